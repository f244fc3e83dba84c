// The price report of the price page and the price-list report: printed to
// PDF through the report engine, the filled pages checked and kept as PNG.
#include "AmbientePrezzi.h"
#include "CDlgStampaGen.h"
#include "CDlgStampaListini.h"
#include "CFormBatteria.h"
#include "CListino.h"
#include "CParametriGriglia.h"
#include "CPrezziJov.h"
#include "CProfilo.h"
#include "CStampaListiniGrid.h"
#include "CStampaPrezziJov.h"
#include "Numeri.h"
#include "NumeriLingua.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Fixture for the printing tests. On top of the base pricing environment it writes a profile into
// the test's own folder, hands that profile and the open connections to the reports, and makes
// them print to PDF instead of a printer. Each test answers the print dialog through Dialogo,
// prints, then looks at the result twice: as cell texts of the filled grid and as the PDF file on
// disk.
class StampePrezzi : public AmbientePrezzi {
protected:
    void SetUp() override
    {
        AmbientePrezzi::SetUp();
        // The profile has to exist before the first Profilo call below, since each of those calls
        // writes through this pointer.
        m_profilo = std::make_unique<CProfilo>(QStringLiteral("JOV"), m_cartella.path());
        // The multiplier is stored as whole hundredths: 189 here is what the printed report shows
        // as 1.89.
        Profilo("JOV", "Molt", QStringLiteral("189"));
        Profilo("Path", "ReportPath", QStringLiteral(PLUVINA_REPORT_DIR));
        Profilo("Path", "PDFPath", Cartella("pdf"));
        Profilo("Settings", "version", QStringLiteral("Pluvina 1.0"));
        Profilo("OPTIONS", "USERFULLNAME", QStringLiteral("Anna Prova"));
        // The environment holds plain pointers: the profile stays owned by this fixture and the
        // connections by their own members, so a report must not be used after the fixture is
        // gone.
        m_ambiente.profilo = m_profilo.get();
        m_ambiente.connBatterie = &m_batterie;
        m_ambiente.connPrezzi = &m_prezzi;
        m_ambiente.connLingua = &m_lingua;
        // The PDF switch is a global shared by the whole test program, so its previous value is
        // kept and TearDown puts it back for the tests that follow.
        m_pdfPrima = g_bPdfPrinter;
        g_bPdfPrinter = true;
    }

    void TearDown() override
    {
        g_bPdfPrinter = m_pdfPrima;
        AmbientePrezzi::TearDown();
    }

    // Writes one profile entry. A second call for the same entry replaces the first, which is how
    // a test overrides a path set in SetUp; it must do so before it prints.
    void Profilo(const char* sezione, const char* valore, const QString& dato)
    {
        m_profilo->WriteProfileString(QLatin1String(sezione), QLatin1String(valore), dato);
    }

    // Returns the path of a folder inside the test folder and creates it with any missing parents,
    // so a nested name such as modelli/jov works and an existing folder is no error.
    QString Cartella(const char* nome) const
    {
        const QString c = m_cartella.filePath(QLatin1String(nome));
        QDir().mkpath(c);
        return c;
    }

    // The PDF files written so far.
    QStringList Pdf() const
    {
        // The folder is read anew at each call and the iterator promises no order, so first()
        // names a definite file only while there is a single PDF in the folder.
        QStringList file;
        for (QDirIterator i(m_cartella.filePath(QStringLiteral("pdf")), {QStringLiteral("*.pdf")}); i.hasNext();)
            file << i.next();
        return file;
    }

    // Renders a PDF's pages as PNG into the screenshot folder; the page count.
    static int SalvaPng(const QString& pdf, const QString& nome)
    {
        // pdftoppm writes one file per page, adding a dash and the page number to the given name.
        // The result is the number of files in the folder that match this pattern.
        const QString cartella = QStringLiteral(PLUVINA_SCREENSHOT_DIR);
        QDir().mkpath(cartella);
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                       QStringLiteral("70"), pdf, QDir(cartella).filePath(nome)});
        return static_cast<int>(QDir(cartella).entryList({nome + QStringLiteral("-*.png")}).size());
    }

    static QString TestoPdf(const QString& pdf)
    {
        // The final dash sends the text to standard output, and -layout keeps the columns side by
        // side as on the page. The wait has no time limit. If pdftotext cannot be started the
        // result is an empty string, and the contains checks on it fail.
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(-1);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The shown texts of a filled page, by row.
    static QStringList Testi(const CParametriGriglia& g)
    {
        // Collects one entry per non-blank cell, trimmed, leaving out rows that are hidden or have
        // been given height 0. Because the result is a list, contains() on it compares whole
        // cells: "1 Copper 42 mm" is not found in a cell reading "N°1 Copper 42 mm".
        QStringList testi;
        for (int r = 1; r <= g.NumeroRighe(); ++r) {
            if (g.AltezzaRiga(r) == 0 || g.RigaNascosta(r))
                continue;
            for (int c = 1; c <= g.NumeroColonne(); ++c)
                if (const QString t = g.TestoMostrato(r, c).trimmed(); !t.isEmpty())
                    testi << t;
        }
        return testi;
    }

    static void NessunaDirettiva(const QStringList& testi)
    {
        // A directive left unreplaced shows up as a slash and one of these small letters, as in
        // /v51 or /n. The match is case-sensitive, so the slashes that join Italian texts, as in
        // "/Alette" or "/Telaio", do not trip it.
        static const QRegularExpression direttiva(QStringLiteral("/[vdnpg][0-9]?"));
        for (const QString& t : testi)
            EXPECT_FALSE(t.contains(direttiva)) << t.toStdString();
    }

    // The print dialog answered OK with PDF output and the given language.
    std::unique_ptr<CSostituisciModali> Dialogo(const QString& lingua, std::function<void(CDlgStampa&)> extra = {})
    {
        // The caller keeps the returned object in a local variable while it prints. The lambda
        // runs after this function has returned, so it captures the language and the extra step by
        // value.
        return std::make_unique<CSostituisciModali>([lingua, extra](QDialog& d) {
            auto* dlg = dynamic_cast<CDlgStampa*>(&d);
            // Any dialog other than a print dialog is answered with Rejected, so an unexpected
            // question does not pass for a confirmed print.
            if (!dlg)
                return static_cast<int>(QDialog::Rejected);
            dlg->m_bPdf = 1;
            dlg->m_strLingua = lingua;
            // The extra step runs last, so it can overrule the defaults above; the RTF test uses
            // it to turn PDF off again.
            if (extra)
                extra(*dlg);
            return static_cast<int>(QDialog::Accepted);
        });
    }

    // Expected amounts go through the program's own price formatting instead of being typed in the
    // tests. The tests pass true for unit prices and line amounts, and false for the total of a
    // list.
    static QString Formato(double prezzo, bool decimali)
    {
        infoPrezzo p;
        p.prezzo = prezzo;
        QString testo;
        return p.FormatPrezzo(testo, decimali);
    }

    // Declared before m_ambiente, which points to it: members are destroyed in reverse order, so
    // the profile outlives the environment.
    std::unique_ptr<CProfilo> m_profilo;
    CAmbientePrezzi m_ambiente;
    bool m_pdfPrima = false;
};

} // namespace

// ------------------------------------------------------------ price report

TEST_F(StampePrezzi, ThePricePagePrintsItsCoilPriceAndOptions)
{
    CPrezziJov pagina(nullptr, m_ambiente);
    // Printing needs a price: the button starts disabled and is expected to be enabled only once
    // Calcola has produced one.
    EXPECT_FALSE(pagina.m_stampa->isEnabled());
    sceltaBatteria s = Predefinita();
    // These codes come back as texts further down: 1016 as "-Flat drip tray AISI304 1.0 mm",
    // packing 2 as "-Wooden crate", separator type 3 in material 2 as "-3-fold Aluminium".
    s.bacinella = 1016;
    s.imballo = 2;
    s.tipoSeparatore = 3;
    s.materialeSeparatore = 2;
    pagina.m_form->Mostra(s);
    ASSERT_TRUE(pagina.Calcola());
    ASSERT_TRUE(pagina.Esito().Prezzata()) << pagina.Esito().prezzo.motivo.toStdString();
    ASSERT_TRUE(pagina.m_stampa->isEnabled());

    const ImpostazioniCalcolo prima = g_datiCalcolo;
    const auto dialogo = Dialogo(QStringLiteral("English"), [](CDlgStampa& d) {
        // The cast to a reference throws if the page opens another kind of print dialog, so the
        // type of the dialog is checked here as well.
        auto& gen = dynamic_cast<CDlgStampaGen&>(d);
        // The price report offers no preview, no save choice and no layout list.
        EXPECT_TRUE(gen.m_bSenzaAnteprima);
        EXPECT_FALSE(gen.m_bSalvataggio);
        EXPECT_FALSE(gen.m_bUsaElenco);
        gen.m_strCliente = QStringLiteral("Rossi Impianti");
        gen.m_strRiferimento = QStringLiteral("Off. 77/B");
    });
    ASSERT_TRUE(pagina.StampaPrezzo());
    // The coil's options were in force only while it printed.
    EXPECT_EQ(g_datiCalcolo, prima);

    // The filled grid stays readable after printing, so the texts can be compared cell by cell
    // without depending on how the PDF is laid out.
    const QStringList testi = Testi(pagina.Stampa()->Griglia());
    NessunaDirettiva(testi);
    const esitoPrezzo& e = pagina.Esito();
    for (const QString& atteso :
         {QStringLiteral("Rossi Impianti"), QStringLiteral("Off. 77/B"), QString::fromStdString(e.g.codiceBatteria),
          Formato(e.prezzo.prezzo, true), QStringLiteral("1.89"), QStringLiteral("€"),
          QStringLiteral("-Flat drip tray AISI304 1.0 mm"), QStringLiteral("-Wooden crate"),
          QStringLiteral("-3-fold Aluminium"), QStringLiteral("Standard/AG-L"),
          QStringLiteral("N°1 Copper ") + QString::fromStdString(e.g.collettoreOut.testoDimensione)})
        EXPECT_TRUE(testi.contains(atteso)) << atteso.toStdString() << "\n" << testi.join('|').toStdString();
    // Connections of the headers' own size are not listed a second time.
    EXPECT_FALSE(testi.contains(QStringLiteral("1 Copper ") + QString::fromStdString(e.g.collettoreOut.testoDimensione)))
        << testi.join('|').toStdString();
    // The tube text is built from the calculated geometry, outside diameter before wall thickness,
    // both with two decimals, so it follows the coil that was actually priced.
    EXPECT_TRUE(testi.contains(QString::asprintf("%.2f x %.2f mm Copper", e.g.tubo.diametroEsterno, e.g.tubo.spessore)))
        << testi.join('|').toStdString();
    // A price in euro has one price line.
    EXPECT_EQ(testi.count(Formato(e.prezzo.prezzo, true)), 1) << testi.join('|').toStdString();

    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_TRUE(TestoPdf(pdf.first()).contains(QStringLiteral("Rossi Impianti")));
    // The whole price report has to fit on one page.
    EXPECT_EQ(SalvaPng(pdf.first(), QStringLiteral("report-prezzo")), 1);
}

// The price printout shares one layout, under each edition's own logo.
TEST_F(StampePrezzi, EachEditionPrintsThePriceUnderItsOwnLogo)
{
    // One edition: its code, the profile section its multiplier is read from, and the folder under
    // the report directory that holds its logo.
    struct Caso {
        int ditta;
        const char* sezione;
        const char* cartella;
    };
    for (const Caso& c : {Caso{DITTA_JOV, "JOV", "jov"}, Caso{DITTA_LUMO, "LUMO", "lumo"},
                          Caso{DITTA_FENDRIX, "FENDRIX", "fendrix"}}) {
        // The edition is set before the page is built and priced. SetUp has written a multiplier
        // for JOV alone, so each edition gets one in its own section first.
        g_nDitta = c.ditta;
        Profilo(c.sezione, "Molt", QStringLiteral("189"));
        CPrezziJov pagina(nullptr, m_ambiente);
        pagina.m_form->Mostra(Predefinita());
        ASSERT_TRUE(pagina.Calcola());
        ASSERT_TRUE(pagina.Esito().Prezzata()) << c.sezione;
        const auto dialogo = Dialogo(QStringLiteral("English"));
        ASSERT_TRUE(pagina.StampaPrezzo()) << c.sezione;

        const CParametriGriglia& g = pagina.Stampa()->Griglia();
        // The logo is found by cell type instead of by position, so the template may move it.
        // Exactly one picture cell is allowed on the page.
        QStringList immagini;
        for (int r = 1; r <= g.NumeroRighe(); ++r)
            for (int col = 1; col <= g.NumeroColonne(); ++col)
                if (g.StileCompleto(r, col).m_controllo == TipoControllo::Immagine)
                    immagini << g.Testo(r, col).chopped(2); // without the natural-size mark
        ASSERT_EQ(immagini.size(), 1) << c.sezione;
        const QString logo = QDir(QStringLiteral(PLUVINA_REPORT_DIR)).filePath(QLatin1String(c.cartella) + "/logo.svg");
        // Canonical paths are compared, so links or relative steps in either path make no
        // difference.
        EXPECT_EQ(QFileInfo(immagini.first()).canonicalFilePath(), QFileInfo(logo).canonicalFilePath()) << c.sezione;
        if (c.ditta == DITTA_LUMO)
            SalvaPng(Pdf().first(), QStringLiteral("logo-prezzo-lumo"));
        // The PDF is removed at the end of each round, so that Pdf().first() in the next round is
        // the file of that edition.
        for (const QString& f : Pdf())
            QFile::remove(f);
    }
}

TEST_F(StampePrezzi, AFailedPriceCannotBePrinted)
{
    CPrezziJov pagina(nullptr, m_ambiente);
    pagina.m_form->Mostra(Predefinita());
    // With this category the calculation itself succeeds but yields no price: Calcola returns true
    // while Prezzata is false. The button then stays disabled, StampaPrezzo returns false and no
    // file is written. No dialog answer is installed, as the print must stop before asking.
    pagina.m_categoria->setCurrentIndex(3);
    ASSERT_TRUE(pagina.Calcola());
    ASSERT_FALSE(pagina.Esito().Prezzata());
    EXPECT_FALSE(pagina.m_stampa->isEnabled());
    EXPECT_FALSE(pagina.StampaPrezzo());
    EXPECT_TRUE(Pdf().isEmpty());
}

TEST_F(StampePrezzi, PriceReportCodes)
{
    // The codes are asked for directly, without a template or a print. The report takes its
    // answers from the geometry set here and from the global options, so both must be in place
    // before each call.
    CStampaPrezziJov r(m_ambiente.Report());
    geom g;
    g.lunghezza = 3000;
    g.telaio.tipoMateriale = 7;
    // No inlet headers against two outlet headers: label 4 must come back empty, while label 5
    // reads "N°2 Copper 42 mm", material 1 being copper.
    g.collettoreIn.numero = 0;
    g.collettoreOut.numero = 2;
    g.collettoreOut.materiale = 1;
    g.collettoreOut.testoDimensione = "42 mm";
    r.m_pGeom = &g;
    g_attacchiFlangiati = true;
    // Flange material 6 gives the "Fe" that closes each flange text below; the category alone
    // selects the standard in front of it.
    g_materialeFlangia = 6;
    // The options that vary, the code asked for and its text. The tray number carries shape and
    // sheet together: 2016 is sloped and 1011 flat, so codes 74 and 75 never both have a text for
    // the same tray. Code 999 has no value and gives a single blank.
    struct Caso {
        int categoriaFlangia, bacinella, tipoAG;
        bool intermedia;
        int codice;
        const char* atteso;
    };
    for (const Caso& c : {
             Caso{3, 0, 0, false, 71, "-Flanges DIN 2576 PN16 Fe"},  // standard 3: the second name
             Caso{1, 0, 0, false, 71, "-Flanges DIN 2566 PN16 Fe"},  // 1 and 2: the first
             Caso{9, 0, 0, false, 71, "-Flanges DIN 2634 PN25 Fe"},  // 7 and more: the last
             Caso{0, 2016, 0, false, 74, ""},                         // a sloped tray is not flat
             Caso{0, 2016, 0, false, 75, "-Sloped drip tray AISI304 1.0 mm"},
             Caso{0, 1011, 0, false, 75, ""},
             Caso{0, 1011, 0, false, 74, "-Flat drip tray Zn 1.5 mm"},
             Caso{0, 1011, 0, true, 73, "-Intermediate drip tray Zn 2.0 mm"}, // over 2980 mm: 2 mm
             Caso{0, 0, 0, true, 73, "-Intermediate drip tray Galvanised steel 2.0 mm"},
             Caso{0, 0, 1, false, 111, "AGH-H"},
             Caso{0, 0, 0, false, 111, "Standard/AG-L"},
             Caso{0, 0, 0, false, 999, " "},
         }) {
        // Valore reads these globals at the moment of the call, so all four are set again for each
        // case; otherwise a case would inherit the options of the one before it.
        g_categoriaFlangia = c.categoriaFlangia;
        g_bacinella = static_cast<int16_t>(c.bacinella);
        g_bacinellaIntermedia = c.intermedia;
        g_tipoAG = static_cast<int16_t>(c.tipoAG);
        EXPECT_EQ(r.Valore(c.codice), QString::fromUtf8(c.atteso)) << c.codice << " " << c.bacinella;
    }
    EXPECT_EQ(r.Etichetta(4), QString());                   // no inlet headers
    EXPECT_EQ(r.Etichetta(5), QStringLiteral("N°2 Copper 42 mm"));
    EXPECT_EQ(r.Etichetta(6), QStringLiteral(" "));         // no inlet connections
    EXPECT_EQ(r.Etichetta(77), QStringLiteral(" "));
    EXPECT_EQ(r.Etichetta(8), QStringLiteral("KG"));
    // The unit follows the tube material: KG with the default geometry, mt with material 3.
    g.tubo.tipoMateriale = 3;
    EXPECT_EQ(r.Etichetta(8), QStringLiteral("mt"));
}

// The headers are listed once: the connections get a line of their own only
// where one differs from its header in size or number.
TEST_F(StampePrezzi, TheConnectionsLineOnlyWhereAConnectionDiffersFromItsHeader)
{
    CStampaPrezziJov r(m_ambiente.Report());
    geom g;
    // Both sides start with connections equal to their headers in number, material and size. In
    // that state neither line may appear.
    for (auto [h, a] : {std::pair{&g.collettoreIn, &g.attaccoIn}, std::pair{&g.collettoreOut, &g.attaccoOut}}) {
        h->numero = a->numero = 1;
        h->materiale = a->materiale = 1;
        h->testoDimensione = a->testo = "1\" ½";
    }
    r.m_pGeom = &g;
    EXPECT_EQ(r.Etichetta(411), QString());
    EXPECT_EQ(r.Etichetta(511), QString());
    // One differing side is enough to bring out both lines: only the outlet changes to 1", yet 411
    // prints the unchanged inlet as well as 511 the outlet.
    g.attaccoOut.testo = "1\"";
    EXPECT_EQ(r.Etichetta(411), QStringLiteral("1 Copper 1\" ½"));
    EXPECT_EQ(r.Etichetta(511), QStringLiteral("1 Copper 1\""));
    // The outlet size is made equal again first, so that the inlet's number, 2 against 1 header,
    // is the only difference left.
    g.attaccoOut.testo = g.collettoreOut.testoDimensione;
    g.attaccoIn.numero = 2;
    EXPECT_EQ(r.Etichetta(411), QStringLiteral("2 Copper 1\" ½"));
}

// A directive in the middle of a cell keeps what stands around it; an
// accessory row with nothing to print hides.
TEST_F(StampePrezzi, ADirectiveIsReplacedInPlaceAndEmptyRowsHide)
{
    // The template goes into a jov folder because ReportPath, changed below, names the parent and
    // the report looks in the folder of its edition.
    const QString cartella = Cartella("modelli/jov");
    QFile f(QDir(cartella).filePath(QStringLiteral("priceb.ogl")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A minimal template of four rows with text in column 2: a directive between fixed words, an
    // accessory that will be empty, and a code without a value between brackets.
    f.write("pluvina-modello 1\ncarta A4 verticale\ngriglia righe=4 colonne=3\n"
            "cella 1 2 \"Price: /v51 x\"\ncella 2 2 \"/n/v72\"\ncella 3 2 \"<</v999>>\"\n");
    // Closing writes the buffered text to disk before the report opens the template.
    f.close();
    Profilo("Path", "ReportPath", m_cartella.filePath(QStringLiteral("modelli")));
    CStampaPrezziJov r(m_ambiente.Report());
    geom g;
    infoPrezzo p;
    p.moltiplicatore = 2.1;
    p.prezzo = 100.0;
    r.m_pGeom = &g;
    r.m_pPrezzo = &p;
    // Without counterflanges code 72 has nothing to print, so row 2 is expected at height 0. Code
    // 999 in row 3 is replaced by a blank instead, which gives "<< >>".
    g_controflange = false;
    const auto dialogo = Dialogo(QStringLiteral("English"));
    ASSERT_TRUE(r.Stampa(0, 1, 0, 0));
    const CParametriGriglia& griglia = r.Griglia();
    EXPECT_EQ(griglia.Testo(1, 2), QStringLiteral("Price: 2.10 x"));
    EXPECT_EQ(griglia.AltezzaRiga(2), 0);
    EXPECT_EQ(griglia.Testo(3, 2), QStringLiteral("<< >>"));
}

// ------------------------------------------------------------ price-list report

namespace {

// Adds a price list to the printing fixture. The test framework builds a new fixture for each
// test, so each one starts with an empty list.
class StampaListino : public StampePrezzi {
protected:
    // Prices the coil with the calculation settings in force and writes it to the list, returning
    // its row. Row 0 asks for a new line: 25 calls leave 25 rows. A coil that gets no price is
    // written all the same.
    int Aggiungi(sceltaBatteria s, const parametriPrezzo& p = Parametri())
    {
        return m_listino.Scrivi(0, s, m_prezzatore.Prezza(s, p, g_datiCalcolo));
    }

    CListino m_listino;
};

} // namespace

TEST_F(StampaListino, EveryLinePrintsWithItsTextsAndTheTotals)
{
    // Line 1: accessories; 2: an evaporator on two distributors; 3: a condenser;
    // 4: flanges; 5: no price; then enough lines for more than one sheet.
    sceltaBatteria s = Predefinita();
    s.quantita = 2;
    s.riferimento = QStringLiteral("Pos. 1");
    s.bacinella = 1016;
    s.imballo = 2;
    s.tipoSeparatore = 3;
    s.materialeSeparatore = 2;
    s.cassaTenuta = true;
    Aggiungi(s);
    sceltaBatteria ed = Predefinita(sceltaBatteria::ED);
    ed.distributori = 2;
    // Two distributors with five circuits each. Diameter index 0 stands for 5 mm and index 2 for 8
    // mm, so the line prints "5C ø5 + 5C ø8"; the entries after the second are not printed.
    ed.circuitiDistributore = {5, 5, 0, 0, 0, 0};
    ed.diametroDistributore = {0, 2, 1, 1, 1, 1};
    Aggiungi(ed);
    Aggiungi(Predefinita(sceltaBatteria::COND));
    sceltaBatteria fl = Predefinita();
    fl.flange = true;
    fl.categoriaFlangia = 3;
    fl.materialeFlangia = 6;
    fl.controflange = true;
    Aggiungi(fl);
    parametriPrezzo terza = Parametri();
    // Category 3 gets no price, so this line prints "no price" and must stay out of both totals.
    terza.categoriaPED = 3;
    Aggiungi(Predefinita(), terza);
    // Lengths run from 600 to 2500 and quantities repeat 1, 2, 3. The references continue from the
    // row number, i = 19 giving "Pos. 25" on row 25, the last one.
    for (int i = 0; i < 20; ++i) {
        sceltaBatteria a = Predefinita();
        a.lunghezza = 600 + 100 * i;
        a.quantita = 1 + i % 3;
        a.riferimento = QStringLiteral("Pos. %1").arg(i + 6);
        Aggiungi(a);
    }
    ASSERT_EQ(m_listino.Righe(), 25);

    CStampaListiniGrid r(m_ambiente.Report());
    r.m_pGriglia = &m_listino;
    // Printed in Italian while the program works in English.
    const auto dialogo = Dialogo(QStringLiteral("Italiano"), [](CDlgStampa& d) {
        auto& l = dynamic_cast<CDlgStampaListini&>(d);
        l.m_strCliente = QStringLiteral("Rossi Impianti");
        l.m_strOfferta = QStringLiteral("2026/118");
        l.m_strPagamento = QStringLiteral("30 gg d.f.");
    });
    ASSERT_TRUE(r.Stampa(0, 1, 0, 0));
    const QStringList testi = Testi(r.Griglia());
    NessunaDirettiva(testi);

    // The money as Italian writes it.
    const CNumeriInLingua italiano(QStringLiteral("Italiano"));
    // The totals are worked out again from the list itself and compared with those of the report.
    // The Italian number format set just above must stay alive while Formato builds the expected
    // texts.
    double importo = 0.0;
    int quantita = 0;
    for (int riga = 1; riga <= m_listino.Righe(); ++riga) {
        const QString rif = m_listino.Griglia().Testo(riga, CListino::RIFERIMENTO);
        if (!rif.isEmpty())
            EXPECT_TRUE(testi.contains(QStringLiteral("Rif.: ") + rif)) << rif.toStdString();
        double prezzo = 0.0;
        // A line without a price adds neither amount nor quantity, so the total quantity counts
        // priced lines only.
        if (!m_listino.Prezzo(riga, prezzo))
            continue;
        const int q = static_cast<int>(m_listino.Griglia().Numero(riga, CListino::QUANTITA));
        quantita += q;
        // The line amount is the printed unit price times the quantity, to the cent.
        importo += RoundTo(q * prezzo, 2);
        // Unit price, line amount and total in one money format.
        EXPECT_TRUE(testi.contains(Formato(prezzo, true))) << riga;
        EXPECT_TRUE(testi.contains(Formato(RoundTo(q * prezzo, 2), true))) << riga;
    }
    EXPECT_EQ(r.m_nQuantitaTotale, quantita);
    EXPECT_DOUBLE_EQ(r.m_importoTotale, importo);
    EXPECT_TRUE(testi.contains(QString::number(quantita)));
    EXPECT_TRUE(testi.contains(Formato(importo, false)));
    EXPECT_TRUE(testi.contains(QStringLiteral("no price")));
    for (const QString& atteso :
         {QStringLiteral("Rossi Impianti"), QStringLiteral("Offerta n."), QStringLiteral("2026/118"),
          QStringLiteral("30 gg d.f."), QStringLiteral("Anna Prova"),
          QStringLiteral("Bacinella piana AISI304 1,0 mm-Cassa a tenuta standard-A 3 pieghe Alluminio"),
          QStringLiteral("DIN 2576 PN16 Fe-Controflange"),
          // The packing in the print language too.
          QStringLiteral("Gabbia in legno")})
        EXPECT_TRUE(testi.contains(atteso)) << atteso.toStdString() << "\n" << testi.join('|').toStdString();
    // Tubes, fins, frame and header material share one cell, joined by slashes. Only the start and
    // the captions are checked, as the cell holds further values in between.
    const QString tubi = QStringLiteral("Tubi %1 ").arg(m_listino.Griglia().Testo(1, CListino::TESTO_TUBO));
    EXPECT_TRUE(std::any_of(testi.begin(), testi.end(), [&](const QString& t) {
        return t.startsWith(tubi) && t.contains(QStringLiteral("/Alette ")) && t.contains(QStringLiteral("/Telaio "))
               && t.contains(QStringLiteral("/Materiale collettori "));
    })) << testi.join('|').toStdString();
    // The frame's thickness once, after its name.
    const QString telaio = m_listino.Griglia().Testo(1, CListino::TESTO_TELAIO);
    // The list's frame text gets the decimal separator of the print language. The slash expected
    // right after "mm" makes the check fail if the thickness is written a second time.
    EXPECT_TRUE(std::any_of(testi.begin(), testi.end(), [&](const QString& t) {
        return t.contains(QStringLiteral("/Telaio %1 mm/").arg(ConSeparatoreDecimale(telaio)));
    })) << telaio.toStdString() << "\n" << testi.join('|').toStdString();
    EXPECT_TRUE(std::any_of(testi.begin(), testi.end(),
                            [](const QString& t) { return t.endsWith(QStringLiteral("5C ø5 + 5C ø8")); }))
        << testi.join('|').toStdString();

    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 1);
    const QString stampato = TestoPdf(pdf.first());
    // The reference of the last line must be in the file itself, which shows that the rows beyond
    // the first sheet were printed too.
    EXPECT_TRUE(stampato.contains(QStringLiteral("Rif.: Pos. 25")));
    EXPECT_GE(SalvaPng(pdf.first(), QStringLiteral("report-listino")), 2);
}

// The RTF copy of a price list reads its prices and total in the same money
// format as the PDF.
TEST_F(StampaListino, TheRtfCopyShowsTheSameMoney)
{
    // A large coil, three of them, so that the total passes 1000 and needs a thousands separator;
    // an assertion below makes sure that it does.
    sceltaBatteria grande = Predefinita();
    grande.quantita = 3;
    grande.ranghi = 8;
    grande.lunghezza = 2400;
    Aggiungi(grande);
    Aggiungi(Predefinita(sceltaBatteria::COND));
    Profilo("Path", "RTFPath", Cartella("rtf"));
    CStampaListiniGrid r(m_ambiente.Report());
    r.m_pGriglia = &m_listino;
    const auto dialogo = Dialogo(QStringLiteral("Italiano"), [](CDlgStampa& d) {
        // Overrides the PDF default of Dialogo, so this print leaves only the RTF file, in the
        // folder set above.
        d.m_bPdf = 0;
        d.m_bRtf = 1;
        dynamic_cast<CDlgStampaListini&>(d).m_strCliente = QStringLiteral("Rossi");
    });
    ASSERT_TRUE(r.Stampa(0, 1, 0, 0));
    const QStringList rtf = QDir(m_cartella.filePath(QStringLiteral("rtf"))).entryList({QStringLiteral("*.RTF")});
    ASSERT_EQ(rtf.size(), 1);
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), m_cartella.filePath(QStringLiteral("rtf/") + rtf.front())});
    unrtf.waitForFinished(-1);
    const QString testo = QString::fromLatin1(unrtf.readAllStandardOutput());
    // No output is taken to mean that the converter is missing, and the test is skipped from here
    // on. The checks that the RTF file was written have already run by then.
    if (testo.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    const CNumeriInLingua italiano(QStringLiteral("Italiano"));
    for (int riga = 1; riga <= m_listino.Righe(); ++riga) {
        double prezzo = 0.0;
        ASSERT_TRUE(m_listino.Prezzo(riga, prezzo));
        EXPECT_TRUE(testo.contains(Formato(prezzo, true))) << Formato(prezzo, true).toStdString() << "\n" << testo.toStdString();
    }
    ASSERT_GT(r.m_importoTotale, 1000.0) << "a total with a thousands separator";
    EXPECT_TRUE(testo.contains(Formato(r.m_importoTotale, false))) << testo.toStdString();
}

TEST_F(StampaListino, AnEmptyListPrintsOnlyItsFixedParts)
{
    CStampaListiniGrid r(m_ambiente.Report());
    r.m_pGriglia = &m_listino;
    // Until code 5000 has been asked for, the report stands on row 0 of the list, the header row,
    // and a column code returns its caption.
    EXPECT_EQ(r.Valore(5001), m_listino.Griglia().Testo(0, CListino::DESCRIZIONE)); // before the first line: headers
    // Code 5000 moves the report to the next line and prints nothing itself. In an empty list that
    // step goes past the end, so the line codes below are blank while 5008 and 5009 still read 0.
    EXPECT_EQ(r.Valore(5000), QString());
    for (int codice : {5001, 5002, 5003, 5004, 5005, 5006, 5007, 5010, 5018, 5028})
        EXPECT_EQ(r.Valore(codice), QString()) << codice;
    EXPECT_EQ(r.Valore(5008), QStringLiteral("0"));
    EXPECT_EQ(r.Valore(5009), QStringLiteral("0"));
    EXPECT_EQ(r.Valore(4711), QString());
    EXPECT_EQ(r.Etichetta(10000), QString());
    EXPECT_EQ(r.Etichetta(20010), QStringLiteral("Customer"));
}

// "Offerta n." is printed only before an offer number.
TEST_F(StampaListino, TheOfferCaptionOnlyWithItsNumber)
{
    // No number, only blanks, and a real number: blanks must count as no number.
    for (const char* numero : {"", "  ", "2026/118"}) {
        SCOPED_TRACE(numero);
        CStampaListiniGrid r(m_ambiente.Report());
        r.m_pGriglia = &m_listino;
        const auto dialogo = Dialogo(QStringLiteral("Italiano"), [numero](CDlgStampa& d) {
            dynamic_cast<CDlgStampaListini&>(d).m_strOfferta = QString::fromUtf8(numero);
        });
        ASSERT_TRUE(r.Stampa(0, 1, 0, 0));
        const bool conNumero = !QString::fromUtf8(numero).trimmed().isEmpty();
        // The answers of the dialog stay in the report after printing, so code 12 can still be
        // asked for here and compared with the printed cells.
        EXPECT_EQ(r.Valore(12), conNumero ? QStringLiteral("Offerta n.") : QString());
        EXPECT_EQ(Testi(r.Griglia()).contains(QStringLiteral("Offerta n.")), conNumero);
    }
}

// A line's amount is its printed unit price times its quantity, to the
// cent, in every edition: the total is the sum of the amounts printed.
TEST_F(StampaListino, LineAmountsAreTheUnitPriceTimesTheQuantityToTheCent)
{
    Aggiungi(Predefinita());
    Aggiungi(Predefinita());
    // Price and quantity are overwritten in the list, so the expected sums are fixed whatever the
    // coil costs: 3 x 1543.48 = 4630.44, plus 1 x 100.00, makes 4730.44 for 4 pieces.
    m_listino.Griglia().SetValore(1, CListino::PREZZO, CValoreCella(1543.48));
    m_listino.Griglia().SetValore(1, CListino::QUANTITA, CValoreCella(3.0));
    m_listino.Griglia().SetValore(2, CListino::PREZZO, CValoreCella(100.0));
    m_listino.Griglia().SetValore(2, CListino::QUANTITA, CValoreCella(1.0));
    for (int ditta : {DITTA_JOV, DITTA_FENDRIX, DITTA_LUMO}) {
        g_nDitta = ditta;
        CStampaListiniGrid r(m_ambiente.Report());
        r.m_pGriglia = &m_listino;
        r.Valore(5000);
        EXPECT_EQ(r.Valore(5004), Formato(4630.44, true)) << ditta;
        r.Valore(5000);
        EXPECT_EQ(r.Valore(5004), Formato(100.0, true)) << ditta;
        EXPECT_DOUBLE_EQ(r.m_importoTotale, 4730.44) << ditta;
        EXPECT_EQ(r.m_nQuantitaTotale, 4);
    }
}

TEST_F(StampaListino, CircuitAndFlangeTexts)
{
    const int riga = Aggiungi(Predefinita());
    CParametriGriglia& g = m_listino.Griglia();
    CStampaListiniGrid r(m_ambiente.Report());
    r.m_pGriglia = &m_listino;
    // Moves to the only line once. The report reads the list's cells at each request, so the
    // changes made below show in the next call without stepping again.
    r.Valore(5000);
    // An evaporator without distributors: its configuration and a blank.
    g.SetTesto(riga, CListino::CODICE, QStringLiteral("XED 4R"));
    // With configuration 0 and no distributors, code 5018 falls back to the connection text, whose
    // trailing blank is part of the expected value.
    g.SetValore(riga, CListino::CONFIG_GAS, CValoreCella(0.0));
    g.SetValore(riga, CListino::DISTRIBUTORI, CValoreCella(0.0));
    EXPECT_EQ(r.Valore(5018), QStringLiteral("1 inlet - 1 outlet "));
    // Other coils: the flange standard, 1 and 2 the first, 7 and more the last.
    g.SetTesto(riga, CListino::CODICE, QStringLiteral("AC"));
    g.SetValore(riga, CListino::FLANGE, CValoreCella(1.0));
    // Once the coil code no longer names an evaporator, code 5018 gives the flange text instead.
    // Material 17 prints as Inox316.
    g.SetValore(riga, CListino::MAT_FLANGIA, CValoreCella(17.0));
    for (auto [categoria, atteso] : {std::pair{1.0, "DIN 2566 PN16 Inox316"}, std::pair{2.0, "DIN 2566 PN16 Inox316"},
                                     std::pair{7.0, "DIN 2634 PN25 Inox316"}, std::pair{12.0, "DIN 2634 PN25 Inox316"}}) {
        g.SetValore(riga, CListino::CAT_FLANGIA, CValoreCella(categoria));
        EXPECT_EQ(r.Valore(5018), QLatin1String(atteso)) << categoria;
    }
}

// Each edition prints the list with its own template and print dialog.
TEST_F(StampaListino, EachEditionPrintsWithItsTemplate)
{
    sceltaBatteria s = Predefinita();
    s.riferimento = QStringLiteral("Pos. A");
    Aggiungi(s);
    for (int ditta : {DITTA_JOV, DITTA_FENDRIX, DITTA_LUMO}) {
        g_nDitta = ditta;
        CStampaListiniGrid r(m_ambiente.Report());
        r.m_pGriglia = &m_listino;
        // Filled from inside the dialog answer, which holds it by reference; it is therefore
        // declared before that answer and outlives it.
        QString dialogo;
        const auto modale = Dialogo(QStringLiteral("English"), [&](CDlgStampa& d) {
            // The name comes from the object's own meta-object, so it is the class of the dialog
            // actually opened, not the base class of the parameter. LUMO has a dialog of its own;
            // the other two editions share one.
            dialogo = QString::fromLatin1(d.metaObject()->className());
        });
        ASSERT_TRUE(r.Stampa(0, 1, 0, 0)) << ditta;
        EXPECT_EQ(dialogo, ditta == DITTA_LUMO ? QStringLiteral("CLumoDlgStampa") : QStringLiteral("CDlgStampaListini"));
        const QStringList testi = Testi(r.Griglia());
        NessunaDirettiva(testi);
        EXPECT_TRUE(testi.contains(QStringLiteral("Ref: Pos. A"))) << ditta;
        // A new report is built for each edition, so the count starts again from zero and does not
        // add up over the rounds.
        EXPECT_EQ(r.m_nQuantitaTotale, 1) << ditta;
    }
}
