#pragma once
#include "ADOConn.h"
#include "CPluvinaApp.h"
#include "CProfilo.h"
#include "CStampa.h"
#include "DatiCalcolo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "ReportProva.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <tuple>

// A main window that records the private messages it receives.
class CFinestraProva : public QWidget {
public:
    std::vector<std::tuple<int, WPARAM, LPARAM>> ricevuti;
    int Quanti(int messaggio) const
    {
        return static_cast<int>(std::count_if(ricevuti.begin(), ricevuti.end(),
                                               [&](const auto& m) { return std::get<0>(m) == messaggio; }));
    }

protected:
    bool event(QEvent* e) override
    {
        if (const int n = CMessaggio::NumeroDi(e)) {
            auto* m = static_cast<CMessaggio*>(e);
            ricevuti.emplace_back(n, m->wParam(), m->lParam());
            return true;
        }
        return QWidget::event(e);
    }
};

// Copies of the template databases in a folder of the test's own with
// their connections open, the working language Italian, a configuration of
// the test's own pointing the PDF and RTF folders into that folder, the JOV
// edition, the user "Prova", a recording main window, and every message box
// recorded and answered OK.
class AmbienteProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_cartella.isValid());
        for (const char* nome : {"batterie", "zoza", "nimblang"}) {
            const QString file = File(nome);
            ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/%1.db").arg(QLatin1String(nome)), file));
            QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        ASSERT_TRUE(m_batterie.Open(File("batterie")));
        ASSERT_TRUE(m_calcoli.Open(File("zoza")));
        ASSERT_TRUE(m_lingua.Open(File("nimblang")));
        ASSERT_TRUE(g_language.Open(QStringLiteral("Italiano"), &m_lingua));
        m_profilo = std::make_unique<CProfilo>(QStringLiteral("JOV"), m_cartella.filePath(QStringLiteral("config")));
        Scrivi("Path", "PDFPath", Cartella("pdf"));
        Scrivi("Path", "PDFPathDIRECT", Cartella("pdfdiretto"));
        Scrivi("Path", "RTFPath", Cartella("rtf"));
        Scrivi("Options", "StampaLang", QStringLiteral("Italiano"));
        m_ambiente.profilo = m_profilo.get();
        m_ambiente.connBatterie = &m_batterie;
        m_ambiente.connCalcoli = &m_calcoli;
        m_ambiente.connLingua = &m_lingua;
        m_ambiente.finestraPrincipale = &m_finestra;
        m_ditta = g_nDitta;
        g_nDitta = DITTA_JOV;
        m_utente = g_strUserName;
        g_strUserName = QStringLiteral("Prova");
        m_pdf = g_bPdfPrinter;
        g_bPdfPrinter = true;
        m_impostazioni = g_datiCalcolo;
    }

    void TearDown() override
    {
        g_language.Close();
        g_nDitta = m_ditta;
        g_strUserName = m_utente;
        g_bPdfPrinter = m_pdf;
        g_datiCalcolo = m_impostazioni;
    }

    QString File(const char* nome) const { return m_cartella.filePath(QLatin1String(nome) + QStringLiteral(".db")); }
    QString Cartella(const char* nome) const { return m_cartella.filePath(QLatin1String(nome)); }
    QStringList FileIn(const char* nome) const
    {
        return QDir(Cartella(nome)).entryList(QDir::Files, QDir::Name);
    }
    void Scrivi(const char* sezione, const char* valore, const QString& dato)
    {
        m_profilo->WriteProfileString(QLatin1String(sezione), QLatin1String(valore), dato);
    }
    QString Leggi(const char* sezione, const char* valore) const
    {
        return m_profilo->GetProfileString(QLatin1String(sezione), QLatin1String(valore));
    }

    QTemporaryDir m_cartella;
    ADOConn m_batterie, m_calcoli, m_lingua;
    std::unique_ptr<CProfilo> m_profilo;
    CAmbienteReport m_ambiente;
    CFinestraProva m_finestra;
    std::vector<MessaggioMostrato> m_messaggi;
    CSostituisciMessaggi m_seam{[this](const MessaggioMostrato& m) {
        m_messaggi.push_back(m);
        return IDOK;
    }};

private:
    int m_ditta = 0;
    QString m_utente;
    bool m_pdf = false;
    ImpostazioniCalcolo m_impostazioni;
};

