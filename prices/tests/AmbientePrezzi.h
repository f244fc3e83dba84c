#pragma once
#include "ADOConn.h"
#include "CJov.h"
#include "CPluvinaApp.h"
#include "CPrezzatore.h"
#include "DatiCalcolo.h"
#include "Interazione.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toStdString() << '"';
}

// Copies of the coil, price and language databases in a folder of the
// test's own, English as the working language, the JOV edition, the settings
// block at its reset values, the rules object on the copies and every
// message box recorded and answered OK.
class AmbientePrezzi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_cartella.isValid());
        for (const char* nome : {"batterie", "przinfo2", "nimblang"}) {
            const QString file = File(nome);
            ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/%1.db").arg(QLatin1String(nome)), file));
            QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        ASSERT_TRUE(m_batterie.Open(File("batterie")));
        ASSERT_TRUE(m_prezzi.Open(File("przinfo2")));
        ASSERT_TRUE(m_lingua.Open(File("nimblang")));
        ASSERT_TRUE(g_language.Open(QStringLiteral("English"), &m_lingua));
        m_dittaPrecedente = g_nDitta;
        g_nDitta = DITTA_JOV;
        g_datiCalcolo = ImpostazioniCalcolo();
        m_regole.ImpostaConnessioni(&m_batterie, &m_prezzi);
    }

    void TearDown() override
    {
        g_language.Close();
        g_nDitta = m_dittaPrecedente;
    }

    QString File(const char* nome) const { return m_cartella.filePath(QLatin1String(nome) + QStringLiteral(".db")); }

    // The default coil of the price screens: geometry 94, 4 rows of 20
    // tubes, 1000 mm, 10 circuits, of the given fluid kind.
    sceltaBatteria Predefinita(int fluido = sceltaBatteria::AC)
    {
        sceltaBatteria s = m_prezzatore.Predefinita(94, 4, 20, 1000, 10);
        s.fluido = fluido;
        return s;
    }

    static parametriPrezzo Parametri(double moltiplicatore = 1.89)
    {
        parametriPrezzo p;
        p.moltiplicatore = moltiplicatore;
        p.valuta = QStringLiteral("€");
        return p;
    }

    QTemporaryDir m_cartella;
    ADOConn m_batterie, m_prezzi, m_lingua;
    CJov m_regole;
    CPrezzatore m_prezzatore{m_regole, &m_batterie};
    QList<MessaggioMostrato> m_messaggi;
    CSostituisciMessaggi m_sostituto{[this](const MessaggioMostrato& m) {
        m_messaggi << m;
        return IDOK;
    }};
    int m_dittaPrecedente = DITTA_NESSUNA;
};
