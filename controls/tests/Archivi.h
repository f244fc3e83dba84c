#pragma once
#include "ADOConn.h"
#include "CPluvinaApp.h"
#include "Interazione.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

// Texts in the failure messages of the tests.
inline void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toStdString() << '"';
}

// The texts of a list, in order.
inline QStringList Testi(const QComboBox& combo)
{
    QStringList testi;
    for (int i = 0; i < combo.count(); ++i)
        testi << combo.itemText(i);
    return testi;
}

// The user chooses the item of a value with the keyboard: a choice of the
// user, not of the program.
inline void Scegli(QComboBox* combo, long valore)
{
    const int indice = combo->findData(QVariant::fromValue<qlonglong>(valore));
    ASSERT_GE(indice, 0) << "value " << valore;
    if (combo->count() == 1) {
        combo->setCurrentIndex(-1);
        QTest::keyClick(combo, Qt::Key_Down);
    } else {
        combo->setCurrentIndex(indice == 0 ? 1 : indice - 1);
        QTest::keyClick(combo, indice == 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    ASSERT_EQ(combo->currentIndex(), indice);
}

// Copies of the template databases in a folder of the test's own, the coil,
// drawing and language connections open on them, the working language open
// and every message box recorded and answered OK.
class Archivi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_cartella.isValid());
        for (const char* nome : {"batterie", "disegni", "nimblang"}) {
            const QString file = File(nome);
            ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/%1.db").arg(QLatin1String(nome)), file));
            QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        ASSERT_TRUE(m_batterie.Open(File("batterie")));
        ASSERT_TRUE(m_disegni.Open(File("disegni")));
        ASSERT_TRUE(m_lingua.Open(File("nimblang")));
        ApriLingua(QStringLiteral("Italiano"));
        m_dittaPrecedente = g_nDitta;
        g_nDitta = DITTA_JOV;
    }

    void TearDown() override
    {
        g_language.Close();
        g_nDitta = m_dittaPrecedente;
    }

    void ApriLingua(const QString& tabella) { ASSERT_TRUE(g_language.Open(tabella, &m_lingua)); }

    QString File(const char* nome) const { return m_cartella.filePath(QLatin1String(nome) + QStringLiteral(".db")); }

    // The content of a database file, to show that nothing was written into it.
    QByteArray Impronta(const char* nome) const
    {
        QFile f(File(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    QTemporaryDir m_cartella;
    ADOConn m_batterie, m_disegni, m_lingua;
    QList<MessaggioMostrato> m_messaggi;
    CSostituisciMessaggi m_sostituto{[this](const MessaggioMostrato& m) {
        m_messaggi << m;
        return IDOK;
    }};
    int m_dittaPrecedente = DITTA_NESSUNA;
};
