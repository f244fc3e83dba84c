// The price-list tab driven through its widgets.
#include "AmbientePrezzi.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CFormBatteria.h"
#include "CGenGridWnd.h"
#include "CDlgStampa.h"
#include "CListiniView.h"
#include "CParametriGriglia.h"
#include "CProfilo.h"
#include "Fotografia.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

class ListiniView : public AmbientePrezzi {
protected:
    void SetUp() override
    {
        AmbientePrezzi::SetUp();
        m_profilo = std::make_unique<CProfilo>(QStringLiteral("JOV"), m_cartella.path());
        m_profilo->WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Molt"), 189);
        CAmbientePrezzi ambiente;
        ambiente.profilo = m_profilo.get();
        ambiente.connBatterie = &m_batterie;
        ambiente.connPrezzi = &m_prezzi;
        ambiente.connLingua = &m_lingua;
        m_vista = std::make_unique<CListiniView>(nullptr, ambiente);
        m_vista->OnInitialUpdate();
        m_vista->resize(1250, 900);
        m_vista->show();
        m_vista->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_vista.get()));
    }

    void TearDown() override
    {
        m_vista.reset();
        AmbientePrezzi::TearDown();
    }

    static void Scrivi(QLineEdit* campo, const QString& testo)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, testo);
        QTest::keyClick(campo, Qt::Key_Tab);
    }

    void Misure(int ranghi, int tubi, int lunghezza, int circuiti)
    {
        CFormBatteria* f = m_vista->m_form;
        Scrivi(f->m_ranghi, QString::number(ranghi));
        Scrivi(f->m_tubi, QString::number(tubi));
        Scrivi(f->m_lunghezza, QString::number(lunghezza));
        Scrivi(f->m_circuiti, QString::number(circuiti));
    }

    QPushButton* Pulsante(const QString& testo)
    {
        for (QPushButton* p : m_vista->findChildren<QPushButton*>())
            if (p->text() == testo)
                return p;
        ADD_FAILURE() << testo.toStdString();
        return nullptr;
    }

    // 20 lines of several sizes through the form.
    void Riempi()
    {
        for (int i = 0; i < 20; ++i) {
            Scrivi(m_vista->m_riferimento, QStringLiteral("Pos. %1").arg(i + 1));
            Scrivi(m_vista->m_quantita, QString::number(1 + i % 3));
            Misure(2 + i % 6, 10 + i, 500 + 100 * i, 5 + i % 4);
            QTest::mouseClick(Pulsante(QStringLiteral("Add")), Qt::LeftButton);
        }
    }

    std::unique_ptr<CProfilo> m_profilo;
    std::unique_ptr<CListiniView> m_vista;
};

} // namespace

TEST_F(ListiniView, AddPricesTheFormsCoilIntoANewLine)
{
    const ImpostazioniCalcolo prima = g_datiCalcolo;
    Scrivi(m_vista->m_riferimento, QStringLiteral("AHU-1"));
    Misure(4, 20, 1000, 10);
    // Typing a size clears the coil depth.
    Scrivi(m_vista->m_form->m_spessore, QStringLiteral("250"));
    Scrivi(m_vista->m_form->m_circuiti, QStringLiteral("10"));
    EXPECT_EQ(m_vista->m_form->m_spessore->text(), QStringLiteral("0"));

    QTest::mouseClick(Pulsante(QStringLiteral("Add")), Qt::LeftButton);
    ASSERT_EQ(m_vista->Listino().Righe(), 1) << (m_messaggi.isEmpty() ? "" : m_messaggi[0].testo.toStdString());
    double prezzo = 0.0;
    ASSERT_TRUE(m_vista->Listino().Prezzo(1, prezzo)) << m_vista->Listino().Griglia().Testo(1, CListino::MOTIVO).toStdString();
    EXPECT_GT(prezzo, 100.0);
    EXPECT_TRUE(m_vista->m_prezzo->text().startsWith(QStringLiteral("€ ")));
    EXPECT_EQ(m_vista->Listino().Leggi(1).riferimento, QStringLiteral("AHU-1"));
    EXPECT_EQ(m_vista->Listino().Leggi(1).ranghi, 4);
    // The form is ready for the next coil; the settings block is as it was.
    EXPECT_EQ(m_vista->m_form->m_ranghi->text(), QStringLiteral("0"));
    EXPECT_EQ(g_datiCalcolo, prima);

    // Invalid sizes are refused with a message and add nothing.
    Misure(4, 10, 1000, 41);
    QTest::mouseClick(Pulsante(QStringLiteral("Add")), Qt::LeftButton);
    EXPECT_EQ(m_vista->Listino().Righe(), 1);
    ASSERT_FALSE(m_messaggi.isEmpty());
    EXPECT_EQ(m_messaggi.back().testo, QStringLiteral("Invalid input data"));
}

TEST_F(ListiniView, AMultiplierBelowTheMinimumIsRaisedSaidAndUsed)
{
    Scrivi(m_vista->m_moltiplicatore, QStringLiteral("1.5"));
    Misure(4, 20, 1000, 10);
    EXPECT_TRUE(m_vista->Aggiungi());
    EXPECT_EQ(m_vista->Listino().Righe(), 1);
    EXPECT_EQ(m_vista->Moltiplicatore(), 1.7);
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("1.70"))) << m_messaggi[0].testo.toStdString();
}

TEST_F(ListiniView, WithoutAMultiplierAddSaysWhereToSetIt)
{
    Scrivi(m_vista->m_moltiplicatore, QStringLiteral("0"));
    Misure(4, 20, 1000, 10);
    EXPECT_FALSE(m_vista->Aggiungi());
    EXPECT_EQ(m_vista->Listino().Righe(), 0);
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("Opzioni..., tab JOV"))) << m_messaggi[0].testo.toStdString();
}

TEST_F(ListiniView, TwentyLinesSavedClearedReloadedRecomputedAndPrinted)
{
    const ImpostazioniCalcolo prima = g_datiCalcolo;
    Riempi();
    ASSERT_EQ(m_vista->Listino().Righe(), 20) << (m_messaggi.isEmpty() ? "" : m_messaggi[0].testo.toStdString());
    const double totale = m_vista->Listino().Totale();
    EXPECT_GT(totale, 0.0);
    Fotografa(*m_vista, QStringLiteral("listino"));

    // Save through the file dialog.
    const QString file = m_cartella.filePath(QStringLiteral("venti.prc"));
    {
        CSostituisciModali dialoghi([&](QDialog& d) {
            auto& scelta = dynamic_cast<QFileDialog&>(d);
            scelta.selectFile(file);
            return static_cast<int>(QDialog::Accepted);
        });
        ASSERT_TRUE(m_vista->OnComando(CListiniView::ID_SALVA));
    }
    ASSERT_TRUE(QFile::exists(file));

    // "Clear" answered No keeps the list, Yes empties it.
    {
        CSostituisciMessaggi no([](const MessaggioMostrato&) { return IDNO; });
        QTest::mouseClick(Pulsante(QStringLiteral("Clear")), Qt::LeftButton);
    }
    EXPECT_EQ(m_vista->Listino().Righe(), 20);
    {
        CSostituisciMessaggi si([](const MessaggioMostrato&) { return IDYES; });
        QTest::mouseClick(Pulsante(QStringLiteral("Clear")), Qt::LeftButton);
    }
    EXPECT_EQ(m_vista->Listino().Righe(), 0);

    // Loading selects line 1 and puts it on the form.
    ASSERT_TRUE(m_vista->ApriListino(file));
    EXPECT_EQ(m_vista->Listino().Righe(), 20);
    EXPECT_EQ(m_vista->Listino().Totale(), totale);
    EXPECT_EQ(m_vista->m_riferimento->text(), QStringLiteral("Pos. 1"));
    EXPECT_EQ(m_vista->m_form->m_ranghi->text(), QStringLiteral("2"));

    // A click on a line fills the form from it.
    m_vista->OnRigaCliccata(5);
    EXPECT_EQ(m_vista->m_riferimento->text(), QStringLiteral("Pos. 5"));
    EXPECT_EQ(m_vista->m_form->m_lunghezza->text(), QStringLiteral("900"));

    // A new multiplier reprices every line instead of clearing the prices.
    Scrivi(m_vista->m_moltiplicatore, QStringLiteral("2.5"));
    for (int r = 1; r <= 20; ++r) {
        double prezzo = 0.0;
        ASSERT_TRUE(m_vista->Listino().Prezzo(r, prezzo)) << r;
        EXPECT_GT(prezzo, 0.0);
    }
    EXPECT_GT(m_vista->Listino().Totale(), totale);

    // Printed to PDF through the price-list report: the lines' descriptions are in it.
    m_profilo->WriteProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath"), QStringLiteral(PLUVINA_REPORT_DIR));
    m_profilo->WriteProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"), m_cartella.filePath(QStringLiteral("pdf")));
    QDir().mkpath(m_cartella.filePath(QStringLiteral("pdf")));
    CSostituisciModali dialogo([](QDialog& d) {
        auto* dlg = dynamic_cast<CDlgStampa*>(&d);
        if (!dlg)
            return static_cast<int>(QDialog::Rejected);
        dlg->m_bPdf = 1;
        dlg->m_strLingua = QStringLiteral("English");
        return static_cast<int>(QDialog::Accepted);
    });
    ASSERT_TRUE(m_vista->Stampa());
    const QStringList pdf = QDir(m_cartella.filePath(QStringLiteral("pdf"))).entryList({QStringLiteral("*.pdf")});
    ASSERT_EQ(pdf.size(), 1);
    QProcess testo;
    testo.start(QStringLiteral("pdftotext"), {QDir(m_cartella.filePath(QStringLiteral("pdf"))).filePath(pdf.first()),
                                              QStringLiteral("-")});
    ASSERT_TRUE(testo.waitForFinished(20000));
    const QString stampato = QString::fromUtf8(testo.readAllStandardOutput());
    EXPECT_TRUE(stampato.contains(m_vista->Listino().Griglia().Testo(1, CListino::DESCRIZIONE).section(QLatin1Char(' '), 0, 0)));
    EXPECT_TRUE(stampato.contains(QStringLiteral("Ref: Pos. 20")));

    // Nothing of the configuration or of the settings block changed.
    EXPECT_EQ(m_profilo->GetProfileInt(QStringLiteral("JOV"), QStringLiteral("Molt"), 0), 189);
    EXPECT_EQ(g_datiCalcolo, prima);
}

TEST_F(ListiniView, ADamagedFileIsRefusedAndTheListKept)
{
    Misure(4, 20, 1000, 10);
    ASSERT_TRUE(m_vista->Aggiungi());
    const QString file = m_cartella.filePath(QStringLiteral("rotto.prc"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PLUVINA-LISTINO\t1\nCOLONNE\t80\nRIGHE\t3\n");
    f.close();
    EXPECT_FALSE(m_vista->ApriListino(file));
    ASSERT_FALSE(m_messaggi.isEmpty());
    EXPECT_EQ(m_messaggi.back().testo, QStringLiteral("rotto.prc is damaged (1/3): nothing was loaded."));
    EXPECT_EQ(m_vista->Listino().Righe(), 1);
}

TEST_F(ListiniView, ChoosingAnotherCurrencyRepricesAndRenamesThePriceColumn)
{
    Misure(4, 20, 1000, 10);
    ASSERT_TRUE(m_vista->Aggiungi());
    double euro = 0.0;
    ASSERT_TRUE(m_vista->Listino().Prezzo(1, euro));
    const int indice = m_vista->m_valuta->findText(QStringLiteral("USD"));
    ASSERT_GE(indice, 0);
    m_vista->m_valuta->setCurrentIndex(indice);
    emit m_vista->m_valuta->activated(indice);
    const CParametriGriglia& griglia = m_vista->Listino().Griglia();
    EXPECT_EQ(griglia.Testo(0, CListino::PREZZO), QStringLiteral("USD"));
    EXPECT_EQ(griglia.Testo(0, CListino::PARTE_FLANGE), QStringLiteral("Flanges"));
    EXPECT_EQ(griglia.Testo(0, CListino::PARTE_SEPARATORE), QStringLiteral("Droplet separator"));
    EXPECT_EQ(griglia.Testo(0, CListino::PARTE_BACINELLE), QStringLiteral("Drip tray"));
    double dollari = 0.0;
    ASSERT_TRUE(m_vista->Listino().Prezzo(1, dollari));
    EXPECT_NEAR(dollari, euro / 0.92, 2.0);
}
