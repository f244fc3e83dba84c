#pragma once
// The program as a user starts it, for the tests that drive the whole main
// window: a working folder made from the template databases, the screens the
// program registers, and the start-up function main() runs.
#include "AvvioProgramma.h"
#include "Attivazione.h"
#include "CCondView.h"
#include "CLiquidiCombo.h"
#include "CMainFrame.h"
#include "CMonoView.h"
#include "CPluvinaApp.h"
#include "CRegistroSchermate.h"
#include "Interazione.h"
#include "RegistraSchermate.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

// Typed as the user does, leaving the field with Tab.
inline void Scrivi(QLineEdit* campo, const char* testo)
{
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, QString::fromLatin1(testo));
    QTest::keyClick(campo, Qt::Key_Tab);
}

inline void Scegli(QComboBox* lista, int indice)
{
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

// A single-phase chilled-water coil typed on the Mono screen, given by its
// rows and circuits (text as typed), from which the capacity analysis starts.
inline void BatteriaMonofase(CMonoView& mono, const char* ranghi, const char* circuiti)
{
    Scrivi(mono.m_editTubi, "24");
    Scrivi(mono.m_numLunghezza, "1200");
    Scrivi(mono.m_numTAria, "27");
    Scrivi(mono.m_numUmidita, "50");
    Scrivi(mono.m_numPortataAria, "6000");
    ASSERT_TRUE(mono.m_comboFluido->SelectValue(1));
    mono.OnLiquidoCambiato();
    Scegli(mono.m_tipoDato, 3);
    Scrivi(mono.m_numValore, ranghi);
    Scegli(mono.m_selTemperatura, 0);
    Scrivi(mono.m_numTLiquido, "7");
    Scegli(mono.m_unitaPortataLiquido, 4);
    Scrivi(mono.m_numPortataLiquido, "4000");
    Scegli(mono.m_tipoDatoLiquido, 1);
    Scrivi(mono.m_numValoreLiquido, circuiti);
}

// The same coil given by its duty, 30 kW with 50 kPa on the tube side: the
// coil the optimisation starts from (it is not offered on a coil given by rows).
inline void BatteriaMonofasePerResa(CMonoView& mono)
{
    BatteriaMonofase(mono, "5", "9");
    Scegli(mono.m_tipoDato, 1);
    Scrivi(mono.m_numValore, "30");
    Scegli(mono.m_tipoDatoLiquido, 0);
    Scrivi(mono.m_numValoreLiquido, "50");
}

// An air-cooled condenser typed on the Cond screen, given by its rows (3) and
// circuits (8).
inline void Condensatore(CCondView& cond)
{
    Scrivi(cond.m_editTubi, "24");
    Scrivi(cond.m_numLunghezza, "1200");
    Scrivi(cond.m_numTAria, "30");
    Scrivi(cond.m_numPortataAria, "6000");
    ASSERT_TRUE(cond.m_comboFluido->SelectValue(16));
    cond.OnLiquidoCambiato();
    Scegli(cond.m_tipoDato, 3);
    Scrivi(cond.m_numValore, "3");
    Scegli(cond.m_tipoDatoLiquido, 1);
    Scrivi(cond.m_numValoreLiquido, "8");
    Scrivi(cond.m_editTCondensazione, "45");
}

// The program as a user starts it (JOV edition, no splash) on a working
// folder made from the template databases, with the screens it registers.
class Programma : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QString lavoro = m_radice.filePath(QStringLiteral("lavoro"));
        QDir().mkpath(lavoro + QStringLiteral("/ARCHIVI"));
        QDir().mkpath(m_radice.filePath(QStringLiteral("config")));
        qputenv("XDG_CONFIG_HOME", m_radice.filePath(QStringLiteral("config")).toUtf8());
        qputenv("HOME", m_radice.path().toUtf8());
        for (const QString& db : QDir(QStringLiteral(PLUVINA_TEMPLATE_DIR)).entryList({QStringLiteral("*.db")}))
            QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/") + db, lavoro + QStringLiteral("/ARCHIVI/") + db);
        // The Data Link files of the drawing databases, as the installation puts them.
        for (const QString& udl : QDir(QStringLiteral(PLUVINA_UDL_DIR)).entryList({QStringLiteral("*.udl")}))
            QFile::copy(QStringLiteral(PLUVINA_UDL_DIR "/") + udl, lavoro + QLatin1Char('/') + udl);
        m_cartellaPrecedente = QDir::currentPath();
        QDir::setCurrent(lavoro);
    }
    void TearDown() override { QDir::setCurrent(m_cartellaPrecedente); }

    // Runs `prova` on the started program's frame, of edition `ditta` (none:
    // started with no edition argument, as from the desktop).
    void Avvia(const std::function<void(CMainFrame&)>& prova, std::optional<int> ditta = DITTA_JOV)
    {
        QByteArray nome("pluvina"), edizione(QByteArray::number(ditta.value_or(0)));
        char* argv[] = {nome.data(), edizione.data()};
        int argc = ditta ? 2 : 1;
        CPluvinaApp app(argc, argv);
        CRegistroSchermate registro;
        RegistraSchermate(registro);
        ImpostaFinestreProgramma(app, registro);
        ASSERT_TRUE(app.InitInstance());
        auto* frame = qobject_cast<CMainFrame*>(app.FinestraPrincipale());
        ASSERT_NE(frame, nullptr);
        prova(*frame);
        app.ExitInstance();
    }

    // Every modal dialog is recorded by class in `aperti`, pictured and cancelled.
    static CSostituisciModali RegistraDialoghi(QStringList& aperti)
    {
        return CSostituisciModali([&aperti](QDialog& dialogo) {
            aperti.append(QString::fromLatin1(dialogo.metaObject()->className()));
            dialogo.resize(dialogo.sizeHint().expandedTo(QSize(800, 600)));
            SalvaSchermata(dialogo, aperti.last());
            return static_cast<int>(QDialog::Rejected);
        });
    }

    static void SalvaSchermata(QWidget& finestra, const QString& nome)
    {
        const QString cartella = qEnvironmentVariable("PLUVINA_SCHERMATE");
        if (cartella.isEmpty())
            return;
        QDir().mkpath(cartella);
        finestra.grab().save(QDir(cartella).filePath(nome + QStringLiteral(".png")));
    }

    QTemporaryDir m_radice;
    QString m_cartellaPrecedente;
    std::vector<MessaggioMostrato> m_mostrati;
    CSostituisciMessaggi m_messaggi{[this](const MessaggioMostrato& m) {
        m_mostrati.push_back(m);
        return IDOK;
    }};
};
