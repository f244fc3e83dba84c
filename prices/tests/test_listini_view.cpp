// The price-list tab driven through its widgets.
#include "AmbientePrezzi.h"
#include "Attivazione.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CFormBatteria.h"
#include "CGenGridWnd.h"
#include "CDlgStampa.h"
#include "CEsportaExcel.h"
#include "CLibroExcel.h"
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
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

// Drives the price-list view much as a user would, by typing into fields, clicking buttons and
// sending commands, then checks the list, the messages, the saved files, the PDF and the exported
// workbook. The fixture builds a new view for each test on its own profile and on the connections
// of the base fixture. Scrivi and Misure put a coil on the form, the Add button or Aggiungi makes
// it a line, and the tests read it back through Listino(). Modal dialogs and questions are
// answered by scoped replacements, which must be in place before the action that raises them.
class ListiniView : public AmbientePrezzi {
protected:
    // The base fixture goes first, because the profile lives in its folder and the view takes its
    // connections. Molt is written before the view is built, so the view finds it from the start.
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
        // Scrivi moves the focus from field to field, which needs an active window. If the view
        // never becomes active, the fatal failure here keeps the test body from running.
        ASSERT_TRUE(MostrataEAttiva(m_vista.get()));
    }

    void TearDown() override
    {
        // The view holds pointers to the connections and the profile, so it is destroyed before
        // the base fixture is taken down.
        m_vista.reset();
        AmbientePrezzi::TearDown();
    }

    // Selecting everything first makes the typed text replace the old one, and the Tab leaves the
    // field so that whatever hangs on the end of editing runs. An empty text types nothing and so
    // leaves the old content in place.
    static void Scrivi(QLineEdit* campo, const QString& testo)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, testo);
        QTest::keyClick(campo, Qt::Key_Tab);
    }

    // Types the sizes one field at a time and checks nothing, so a test can also enter a coil that
    // must be refused.
    void Misure(int ranghi, int tubi, int lunghezza, int circuiti)
    {
        CFormBatteria* f = m_vista->m_form;
        Scrivi(f->m_ranghi, QString::number(ranghi));
        Scrivi(f->m_tubi, QString::number(tubi));
        Scrivi(f->m_lunghezza, QString::number(lunghezza));
        Scrivi(f->m_circuiti, QString::number(circuiti));
    }

    // Looks at any depth below the view and takes the first button with exactly this caption, so
    // the tests depend on the English captions of the screen. When there is none, the failure is
    // recorded and the caller gets nullptr.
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
        // The remainders vary the sizes while keeping them valid. For i = 4 the line is Pos. 5,
        // with quantity 1 + 1 = 2, 6 rows, 14 tubes, length 900 and 5 circuits. Later checks rely
        // on these numbers, so a change here must be carried over to them.
        for (int i = 0; i < 20; ++i) {
            Scrivi(m_vista->m_riferimento, QStringLiteral("Pos. %1").arg(i + 1));
            Scrivi(m_vista->m_quantita, QString::number(1 + i % 3));
            Misure(2 + i % 6, 10 + i, 500 + 100 * i, 5 + i % 4);
            QTest::mouseClick(Pulsante(QStringLiteral("Add")), Qt::LeftButton);
        }
    }

    // What `stampa` printed to PDF through the print dialog (English), as
    // text; empty, with a failure, when it printed no single PDF.
    // The first page is kept as <PNG folder>/<foto>-1.png to be looked at.
    QString StampaInPdf(const std::function<bool()>& stampa, const QString& foto = {})
    {
        const QString cartella = m_cartella.filePath(QStringLiteral("pdf"));
        // The report and PDF folders reach the print code through the profile, so both are set
        // before stampa runs.
        m_profilo->WriteProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath"), QStringLiteral(PLUVINA_REPORT_DIR));
        m_profilo->WriteProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"), cartella);
        QDir().mkpath(cartella);
        // Answers the dialogs raised until the end of this function. The print dialog is filled in
        // through its members and accepted; a dialog of another type is rejected, so the print
        // cannot go ahead on an unexpected question.
        CSostituisciModali dialogo([](QDialog& d) {
            auto* dlg = dynamic_cast<CDlgStampa*>(&d);
            if (!dlg)
                return static_cast<int>(QDialog::Rejected);
            dlg->m_bPdf = 1;
            dlg->m_strLingua = QStringLiteral("English");
            return static_cast<int>(QDialog::Accepted);
        });
        EXPECT_TRUE(stampa());
        const QStringList pdf = QDir(cartella).entryList({QStringLiteral("*.pdf")});
        // The gtest ASSERT macros need a void function, so this one records the failure and
        // returns an empty text by hand. The folder is not emptied between calls: a second print
        // under another file name in the same test would end up here.
        if (pdf.size() != 1) {
            ADD_FAILURE() << pdf.size() << " PDF files";
            return {};
        }
        QProcess testo;
        // With -layout the words printed on one line stay on one line of text, which the footer
        // check needs, and the final dash sends the text to standard output. The wait has no time
        // limit.
        testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QDir(cartella).filePath(pdf.first()),
                                                  QStringLiteral("-")});
        EXPECT_TRUE(testo.waitForFinished(-1));
        if (!foto.isEmpty()) {
            QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
            // Renders page 1 alone, at 70 dpi. The exit code is ignored, so a failed picture does
            // not fail the test.
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-f"),
                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                               QDir(cartella).filePath(pdf.first()),
                               QStringLiteral(PLUVINA_SCREENSHOT_DIR "/%1").arg(foto)});
        }
        return QString::fromUtf8(testo.readAllStandardOutput());
    }

    std::unique_ptr<CProfilo> m_profilo;
    // Declared after the profile it points to, so it would also be destroyed first if TearDown had
    // not already reset it.
    std::unique_ptr<CListiniView> m_vista;
};

} // namespace

TEST_F(ListiniView, AddPricesTheFormsCoilIntoANewLine)
{
    // A copy of the global block from before any pricing. Pricing works through these globals, and
    // the comparison at the end shows that it left nothing behind in them.
    const ImpostazioniCalcolo prima = g_datiCalcolo;
    Scrivi(m_vista->m_riferimento, QStringLiteral("AHU-1"));
    Misure(4, 20, 1000, 10);
    // Typing a size clears the coil depth.
    Scrivi(m_vista->m_form->m_spessore, QStringLiteral("250"));
    // Typing the same 10 again is enough: the 250 entered just before must give way to 0 although
    // the circuits end up unchanged.
    Scrivi(m_vista->m_form->m_circuiti, QStringLiteral("10"));
    EXPECT_EQ(m_vista->m_form->m_spessore->text(), QStringLiteral("0"));

    QTest::mouseClick(Pulsante(QStringLiteral("Add")), Qt::LeftButton);
    ASSERT_EQ(m_vista->Listino().Righe(), 1) << (m_messaggi.isEmpty() ? "" : m_messaggi[0].testo.toStdString());
    double prezzo = 0.0;
    // Prezzo returns false for a line without a price, and the MOTIVO column is then shown as the
    // reason. Lines count from 1, because row 0 of the grid holds the headings.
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
    // 1.5 lies below the minimum of 1.7. The line is still added, the multiplier in force becomes
    // 1.7, and exactly one message names it with two decimals.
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
    // A multiplier of 0 counts as not set: Aggiungi returns false, adds no line and gives one
    // message that leads to the option.
    Scrivi(m_vista->m_moltiplicatore, QStringLiteral("0"));
    Misure(4, 20, 1000, 10);
    EXPECT_FALSE(m_vista->Aggiungi());
    EXPECT_EQ(m_vista->Listino().Righe(), 0);
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("Tools > Options..., tab JOV"))) << m_messaggi[0].testo.toStdString();
}

TEST_F(ListiniView, TwentyLinesSavedClearedReloadedRecomputedAndPrinted)
{
    const ImpostazioniCalcolo prima = g_datiCalcolo;
    Riempi();
    ASSERT_EQ(m_vista->Listino().Righe(), 20) << (m_messaggi.isEmpty() ? "" : m_messaggi[0].testo.toStdString());
    // Kept as the reference for two later checks: the reloaded list must give exactly this total,
    // and the higher multiplier must give more.
    const double totale = m_vista->Listino().Totale();
    EXPECT_GT(totale, 0.0);
    Fotografa(*m_vista, QStringLiteral("listino"));

    // Save through the file dialog.
    const QString file = m_cartella.filePath(QStringLiteral("venti.prc"));
    {
        // The lambda picks the file in the dialog and returns the result that exec would have
        // given. The cast to a reference throws if the dialog is not a file dialog, so a wrong
        // dialog cannot pass unnoticed.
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
        // The braces limit each answer to one click, so the No given here does not reach the
        // second Clear.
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
    // Compared exactly, not nearly: saving and loading must not shift the total by even a rounding
    // error.
    EXPECT_EQ(m_vista->Listino().Totale(), totale);
    EXPECT_EQ(m_vista->m_riferimento->text(), QStringLiteral("Pos. 1"));
    EXPECT_EQ(m_vista->m_form->m_ranghi->text(), QStringLiteral("2"));

    // A click on a line fills the form from it.
    m_vista->OnRigaCliccata(5);
    EXPECT_EQ(m_vista->m_riferimento->text(), QStringLiteral("Pos. 5"));
    // Pos. 5 comes from i = 4 in Riempi, so its length is 500 + 100 * 4 = 900.
    EXPECT_EQ(m_vista->m_form->m_lunghezza->text(), QStringLiteral("900"));

    // A new multiplier reprices every line instead of clearing the prices.
    Scrivi(m_vista->m_moltiplicatore, QStringLiteral("2.5"));
    // Each line is read separately, because a larger total alone would not reveal one line that
    // had lost its price.
    for (int r = 1; r <= 20; ++r) {
        double prezzo = 0.0;
        ASSERT_TRUE(m_vista->Listino().Prezzo(r, prezzo)) << r;
        EXPECT_GT(prezzo, 0.0);
    }
    EXPECT_GT(m_vista->Listino().Totale(), totale);

    // Printed to PDF through the price-list report: the lines' descriptions are in it.
    const QString stampato = StampaInPdf([&] { return m_vista->Stampa(); });
    // Only the first word of the description is looked for, since a longer text may be wrapped or
    // spaced differently on the page.
    EXPECT_TRUE(stampato.contains(m_vista->Listino().Griglia().Testo(1, CListino::DESCRIZIONE).section(QLatin1Char(' '), 0, 0)));
    EXPECT_TRUE(stampato.contains(QStringLiteral("Ref: Pos. 20")));

    // Nothing of the configuration or of the settings block changed.
    EXPECT_EQ(m_profilo->GetProfileInt(QStringLiteral("JOV"), QStringLiteral("Molt"), 0), 189);
    EXPECT_EQ(g_datiCalcolo, prima);
}

// The batch toolbar's print and export buttons serve the list once it has
// lines; prices show in the one money format on screen, in the workbook and
// on paper.
TEST_F(ListiniView, TheToolbarPrintsAndExportsTheListWithPricesInTheMoneyFormat)
{
    const int comandi[] = {CListiniView::ID_STAMPA_GRIGLIA, CListiniView::ID_STAMPA_LISTA,
                           CListiniView::ID_ESPORTA_EXCEL, CListiniView::ID_STAMPA};
    for (int id : comandi) {
        const auto stato = m_vista->OnAggiornaComando(id);
        // The state is tested before it is dereferenced: an empty one would mean that the view
        // does not know the command, which differs from a known command that is disabled.
        ASSERT_TRUE(stato) << id;
        EXPECT_FALSE(stato->abilitato) << id;
    }
    for (int lunghezza : {1000, 2400}) {
        Misure(4, 20, lunghezza, 10);
        ASSERT_TRUE(m_vista->Aggiungi());
    }
    for (int id : comandi)
        EXPECT_TRUE(m_vista->OnAggiornaComando(id)->abilitato) << id;

    // Grouped thousands and two decimals (the C locale's "," and ".").
    const CParametriGriglia& g = m_vista->Listino().Griglia();
    QStringList prezzi;
    for (int r = 1; r <= 2; ++r) {
        double prezzo = 0.0;
        ASSERT_TRUE(m_vista->Listino().Prezzo(r, prezzo));
        const QString mostrato = g.TestoMostrato(r, CListino::PREZZO);
        // Accepts 1,234.56 but neither 1234.56, which lacks the comma, nor 1,234.5, which lacks a
        // decimal.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3}(,\\d{3})*\\.\\d{2}$")).match(mostrato).hasMatch())
            << mostrato.toStdString();
        EXPECT_EQ(QString(mostrato).remove(QLatin1Char(',')).toDouble(), prezzo) << mostrato.toStdString();
        prezzi << mostrato;
    }
    // Without a price of at least 1000 the checks on the thousands comma would prove nothing. The
    // length of 2400 is there to reach it.
    ASSERT_GE(m_vista->Listino().Griglia().Numero(2, CListino::PREZZO), 1000.0) << "a price with thousands to group";

    // "Esporta in Excel": the shown columns with their headers in the print
    // language (the screen speaks English), prices as numbers in the money
    // format, texts as shown.
    m_profilo->WriteProfileString(QStringLiteral("Options"), QStringLiteral("StampaLang"), QStringLiteral("Italiano"));
    const QString libro = m_cartella.filePath(QStringLiteral("listino.xlsx"));
    QStringList aperti;
    // ApriFile() hands out a reference to a shared function, so the former one is kept and put
    // back by hand. The replacement captures the local aperti, which makes it unusable after this
    // test. For that reason no ASSERT, which would return early, may stand between the two
    // assignments.
    const CEsportaExcel::Apritore apriPrima = CEsportaExcel::ApriFile();
    CEsportaExcel::ApriFile() = [&](const QString& file) {
        aperti << file;
        return true;
    };
    {
        CSostituisciModali dialoghi([&](QDialog& d) {
            dynamic_cast<QFileDialog&>(d).selectFile(libro);
            return static_cast<int>(QDialog::Accepted);
        });
        EXPECT_TRUE(m_vista->OnComando(CListiniView::ID_ESPORTA_EXCEL));
    }
    CEsportaExcel::ApriFile() = apriPrima;
    EXPECT_EQ(aperti, QStringList{libro});
    CLibroExcel letto;
    QString errore;
    ASSERT_TRUE(letto.Leggi(libro, errore)) << errore.toStdString();
    QStringList intestazioni;
    for (char c = 'A'; c <= 'I'; ++c)
        intestazioni << letto.Valore(QLatin1Char(c) + QStringLiteral("1")).toString();
    EXPECT_EQ(intestazioni, (QStringList{"Tipo batteria", "€", "Q.tà", "RIF:", "Peso (kg)", "Volume (l)", "Flange",
                                         "Separatore di gocce", "Bacinella"}));
    for (int r = 1; r <= 2; ++r) {
        const QString riga = QString::number(r + 1);
        const QVariant prezzo = letto.Valore(QStringLiteral("B") + riga);
        EXPECT_EQ(prezzo.typeId(), QMetaType::Double) << prezzo.toString().toStdString();
        EXPECT_EQ(prezzo.toDouble(), g.Numero(r, CListino::PREZZO));
        EXPECT_EQ(letto.Formato(QStringLiteral("B") + riga), QStringLiteral("#,##0.00"));
        EXPECT_EQ(letto.Valore(QStringLiteral("C") + riga).toDouble(), 1.0);
        EXPECT_EQ(letto.Valore(QStringLiteral("A") + riga).toString(), g.Testo(r, CListino::DESCRIZIONE));
    }

    // "Stampa": the list on paper with the same prices, each page with its
    // footer of company and program version.
    m_profilo->WriteProfileString(QStringLiteral("Settings"), QStringLiteral("version"), QStringLiteral("Pluvina 9.9"));
    const QString stampato = StampaInPdf([&] { return m_vista->OnComando(CListiniView::ID_STAMPA_LISTA); },
                                             QStringLiteral("listino-pdf"));
    for (const QString& p : prezzi)
        EXPECT_TRUE(stampato.contains(p)) << p.toStdString() << "\n" << stampato.toStdString();
    // trimmed also drops the form feed that pdftotext puts after a page, so the last line left is
    // the footer of the last page.
    const QStringList righe = stampato.trimmed().split(QLatin1Char('\n'));
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_TRUE(righe.back().contains(QStringLiteral("JOV")) && righe.back().contains(QStringLiteral("Pluvina 9.9")))
        << righe.back().toStdString();
}

// Lines not saved are asked for before the program closes: Cancel keeps it
// open, No leaves them, Yes saves them first (and a save given up keeps it
// open); a list saved or loaded as it stands asks nothing.
TEST_F(ListiniView, LinesNotSavedAreAskedForBeforeClosing)
{
    EXPECT_FALSE(m_vista->DaSalvare());
    EXPECT_TRUE(m_vista->PuoChiudere());
    Misure(4, 20, 1000, 10);
    ASSERT_TRUE(m_vista->Aggiungi());
    EXPECT_TRUE(m_vista->DaSalvare());
    // Emptied so that the count of 4 further down covers only the questions asked by chiudi.
    m_messaggi.clear();
    // One attempt to close: risposta answers the question and fileDialogo is the result of the
    // save dialog, should it appear. Both replacements end with the call, so the attempts do not
    // affect each other.
    const auto chiudi = [&](int risposta, int fileDialogo) {
        CSostituisciMessaggi rispondi([&](const MessaggioMostrato& m) {
            m_messaggi.push_back(m);
            return risposta;
        });
        CSostituisciModali dialoghi([&](QDialog& d) {
            dynamic_cast<QFileDialog&>(d).selectFile(m_cartella.filePath(QStringLiteral("uscita.prc")));
            return fileDialogo;
        });
        return m_vista->PuoChiudere();
    };
    EXPECT_FALSE(chiudi(IDCANCEL, QDialog::Accepted));
    // No lets the program close but does not mark the lines as saved, so the next attempt asks
    // again. The first two attempts would accept a save dialog, so a save made wrongly would leave
    // uscita.prc behind for the check below.
    EXPECT_TRUE(chiudi(IDNO, QDialog::Accepted));
    EXPECT_FALSE(chiudi(IDYES, QDialog::Rejected));
    EXPECT_FALSE(QFile::exists(m_cartella.filePath(QStringLiteral("uscita.prc"))));
    EXPECT_TRUE(chiudi(IDYES, QDialog::Accepted));
    ASSERT_EQ(m_messaggi.size(), 4);
    for (const MessaggioMostrato& m : m_messaggi)
        EXPECT_EQ(m.testo, QStringLiteral("The price list has lines that are not saved. Save them before leaving?"));
    EXPECT_TRUE(QFile::exists(m_cartella.filePath(QStringLiteral("uscita.prc"))));
    EXPECT_FALSE(m_vista->DaSalvare());
    EXPECT_TRUE(m_vista->PuoChiudere());
    ASSERT_TRUE(m_vista->ApriListino(m_cartella.filePath(QStringLiteral("uscita.prc"))));
    EXPECT_FALSE(m_vista->DaSalvare());
    // Still 4: neither closing after the save nor loading the file has raised another question.
    EXPECT_EQ(m_messaggi.size(), 4);
}

// Opening another list or clearing this one asks for lines not saved as
// closing does: Cancel keeps them (and opens nothing), No lets them go, Yes
// saves them first (a save given up keeps them).
TEST_F(ListiniView, LinesNotSavedAreAskedForBeforeAnotherListOrClearReplacesThem)
{
    const QString altro = m_cartella.filePath(QStringLiteral("altro.prc"));
    Misure(2, 10, 600, 5);
    ASSERT_TRUE(m_vista->Aggiungi());
    // The file to be opened later holds exactly one line, which tells it apart from the lists of
    // two or more lines built in the loop.
    ASSERT_TRUE(m_vista->SalvaListino(altro));
    enum class Azione { Apri, Azzera };
    struct Caso {
        Azione azione;
        int risposta;
        // Result of the save dialog alone; it matters only when the answer is Yes. The open dialog
        // is accepted in each case.
        int dialogoSalva;
        // True when the lines on screen are expected to be gone afterwards, whether another list
        // or an empty one takes their place.
        bool sostituite;
        bool salvate;
    };
    // The cases share one view, so each starts from what the one before left. The list begins with
    // 1 saved line, and two are added each time: the counts before the action are 3, 5, 7, 3, 3, 5
    // and 2. Reordering the cases changes these counts but not the checks, which use righe.
    for (const Caso& c : {Caso{Azione::Apri, IDCANCEL, QDialog::Accepted, false, false},
                          Caso{Azione::Apri, IDYES, QDialog::Rejected, false, false},
                          Caso{Azione::Apri, IDNO, QDialog::Accepted, true, false},
                          Caso{Azione::Apri, IDYES, QDialog::Accepted, true, true},
                          Caso{Azione::Azzera, IDCANCEL, QDialog::Accepted, false, false},
                          Caso{Azione::Azzera, IDNO, QDialog::Accepted, true, false},
                          Caso{Azione::Azzera, IDYES, QDialog::Accepted, true, true}}) {
        SCOPED_TRACE(testing::Message() << (c.azione == Azione::Apri ? "open " : "clear ") << c.risposta);
        // Two lines added and not saved.
        for (const int lunghezza : {1000, 1200}) {
            Misure(4, 20, lunghezza, 10);
            ASSERT_TRUE(m_vista->Aggiungi());
        }
        const int righe = m_vista->Listino().Righe();
        const QString salvato = m_cartella.filePath(QStringLiteral("salvato.prc"));
        // A file left by an earlier case would make a case without a save look as if it had saved.
        QFile::remove(salvato);
        QStringList domande;
        CSostituisciMessaggi rispondi([&](const MessaggioMostrato& m) {
            domande << m.testo;
            return c.risposta;
        });
        QStringList dialoghi;
        CSostituisciModali file([&](QDialog& d) {
            auto& scelta = dynamic_cast<QFileDialog&>(d);
            // Opening with the answer Yes raises two file dialogs, first to save and then to open.
            // The accept mode tells them apart, so each gets its own file and result.
            const bool salva = scelta.acceptMode() == QFileDialog::AcceptSave;
            dialoghi << (salva ? QStringLiteral("save") : QStringLiteral("open"));
            scelta.selectFile(salva ? salvato : altro);
            return salva ? c.dialogoSalva : static_cast<int>(QDialog::Accepted);
        });
        if (c.azione == Azione::Apri)
            m_vista->OnComando(CListiniView::ID_APRI);
        else
            QTest::mouseClick(Pulsante(QStringLiteral("Clear")), Qt::LeftButton);
        // Comparing the whole list demands exactly one question, so Clear must not add a
        // confirmation of its own after this one.
        ASSERT_EQ(domande, QStringList{QStringLiteral(
                               "The price list has lines that are not saved. Save them before they are replaced?")});
        // Lines that were kept leave the count as it was; otherwise the opened file gives 1 line
        // and Clear gives 0.
        EXPECT_EQ(m_vista->Listino().Righe(), !c.sostituite ? righe : c.azione == Azione::Apri ? 1 : 0);
        // The open dialog may appear only once the lines are free to go, so the question has to
        // come before the choice of a file.
        EXPECT_EQ(dialoghi.contains(QStringLiteral("open")), c.sostituite && c.azione == Azione::Apri);
        EXPECT_EQ(QFile::exists(salvato), c.salvate);
        if (c.salvate) {
            // Read into a separate list to show that the old lines were written before being
            // replaced. In the fourth case the file must hold 3 lines, not the 1 line of the list
            // opened afterwards.
            CListino letto;
            QString errore;
            ASSERT_TRUE(letto.Carica(salvato, errore)) << errore.toStdString();
            EXPECT_EQ(letto.Righe(), righe);
        }
        EXPECT_EQ(m_vista->DaSalvare(), !c.sostituite);
    }
}

TEST_F(ListiniView, ADamagedFileIsRefusedAndTheListKept)
{
    Misure(4, 20, 1000, 10);
    ASSERT_TRUE(m_vista->Aggiungi());
    const QString file = m_cartella.filePath(QStringLiteral("rotto.prc"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The header announces 3 lines and none follows, so reading fails at the first of three, which
    // is the 1/3 in the message.
    f.write("PLUVINA-LISTINO\t1\nCOLONNE\t80\nRIGHE\t3\n");
    f.close();
    // The line not saved may go, but the damaged file replaces nothing.
    CSostituisciMessaggi lascia([&](const MessaggioMostrato& m) {
        m_messaggi.push_back(m);
        return IDNO;
    });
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
    // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the signal
    // is sent by hand.
    emit m_vista->m_valuta->activated(indice);
    const CParametriGriglia& griglia = m_vista->Listino().Griglia();
    EXPECT_EQ(griglia.Testo(0, CListino::PREZZO), QStringLiteral("USD"));
    EXPECT_EQ(griglia.Testo(0, CListino::PARTE_FLANGE), QStringLiteral("Flanges"));
    EXPECT_EQ(griglia.Testo(0, CListino::PARTE_SEPARATORE), QStringLiteral("Droplet separator"));
    EXPECT_EQ(griglia.Testo(0, CListino::PARTE_BACINELLE), QStringLiteral("Drip tray"));
    double dollari = 0.0;
    ASSERT_TRUE(m_vista->Listino().Prezzo(1, dollari));
    // One dollar is worth 0.92 euros here, so 100 euros become about 108.70 dollars. The tolerance
    // of 2.0 leaves room for rounding.
    EXPECT_NEAR(dollari, euro / 0.92, 2.0);
    // The price and the total say the currency the grid says.
    Misure(4, 20, 1000, 10);
    ASSERT_TRUE(m_vista->Aggiungi());
    EXPECT_TRUE(m_vista->m_prezzo->text().startsWith(QStringLiteral("USD "))) << m_vista->m_prezzo->text().toStdString();
    EXPECT_TRUE(m_vista->m_totale->text().startsWith(QStringLiteral("USD "))) << m_vista->m_totale->text().toStdString();
}

// A coil being typed stays in the form when the currency changes: the lines
// are repriced, and "Add" adds the coil typed, not a copy of line 1.
TEST_F(ListiniView, ChangingTheCurrencyKeepsTheCoilBeingTyped)
{
    Misure(4, 20, 1000, 10);
    ASSERT_TRUE(m_vista->Aggiungi());
    Misure(3, 16, 800, 8);
    const int indice = m_vista->m_valuta->findText(QStringLiteral("USD"));
    ASSERT_GE(indice, 0);
    m_vista->m_valuta->setCurrentIndex(indice);
    emit m_vista->m_valuta->activated(indice);
    const CFormBatteria* f = m_vista->m_form;
    EXPECT_EQ(f->m_ranghi->text(), QStringLiteral("3"));
    EXPECT_EQ(f->m_tubi->text(), QStringLiteral("16"));
    EXPECT_EQ(f->m_lunghezza->text(), QStringLiteral("800"));
    EXPECT_EQ(f->m_circuiti->text(), QStringLiteral("8"));
    ASSERT_TRUE(m_vista->Aggiungi());
    ASSERT_EQ(m_vista->Listino().Righe(), 2);
    EXPECT_EQ(m_vista->Listino().Leggi(1).ranghi, 4);
    EXPECT_EQ(m_vista->Listino().Leggi(2).ranghi, 3);
    EXPECT_EQ(m_vista->Listino().Leggi(2).tubi, 16);
    EXPECT_EQ(m_vista->Listino().Leggi(2).circuiti, 8);
}
