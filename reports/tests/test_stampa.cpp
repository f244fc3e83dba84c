#include "CLumoDlgStampa.h"
#include "CPluvinaApp.h"
#include "CPrintStatus.h"
#include "IdControllo.h"
#include "CProfilo.h"
#include "CScrittoreRtf.h"
#include "Interazione.h"
#include "NomiStampa.h"
#include "ReportProva.h"
#include "StampaProva.h"
#include "TestoIntero.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QCoreApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The test's own folder as the current folder while it lives, with the
// sample sheet's picture in it.
class CartellaDiLavoro {
public:
    CartellaDiLavoro() : m_precedente(QDir::currentPath())
    {
        QDir().mkpath(m_cartella.filePath(QStringLiteral("immagini")));
        QImage marchio(240, 72, QImage::Format_RGB32);
        marchio.fill(QColor(0x1f, 0x38, 0x64));
        // A white frame and no lettering: the blue the test counts on the
        // printed page must not depend on the machine's fonts.
        QPainter p(&marchio);
        p.setPen(QPen(Qt::white, 6));
        p.drawRect(marchio.rect().adjusted(12, 12, -12, -12));
        p.end();
        marchio.save(m_cartella.filePath(QStringLiteral("immagini/marchio.png")));
        QDir::setCurrent(m_cartella.path());
    }
    ~CartellaDiLavoro() { QDir::setCurrent(m_precedente); }
    QString File(const QString& nome) const { return m_cartella.filePath(nome); }

private:
    QTemporaryDir m_cartella;
    QString m_precedente;
};

int PaginePdf(const QString& file)
{
    const QString info = Esegui(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The texts of the filled grid's visible cells.
QStringList TestiVisibili(const CParametriGriglia& g)
{
    QStringList testi;
    for (int r = 1; r <= g.NumeroRighe(); ++r) {
        if (g.AltezzaRiga(r) == 0 || g.RigaNascosta(r))
            continue;
        for (int c = 1; c <= g.NumeroColonne(); ++c) {
            const QString t = g.TestoMostrato(r, c).trimmed();
            if (!t.isEmpty() && g.StileCompleto(r, c).m_controllo != TipoControllo::Immagine)
                testi << t;
        }
    }
    return testi;
}

// A report of the sample sheet, filled, printing into `cartella`.
class SchedaStampata : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_profilo = std::make_unique<CProfilo>(QStringLiteral("JOV"), m_config.path());
        m_profilo->WriteProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"), m_lavoro.File("pdf"));
        m_profilo->WriteProfileString(QStringLiteral("Path"), QStringLiteral("RTFPath"), m_lavoro.File("rtf"));
        // The file is named after the printed calculation's customer, never the one of the configuration.
        m_profilo->WriteProfileString(QStringLiteral("JOV"), QStringLiteral("CLIENTE"), QStringLiteral("Altro cliente"));
        m_doc.intestazione.cliente = QStringLiteral("A.B. Srl");
        m_dittaPrecedente = g_nDitta;
        g_nDitta = DITTA_JOV;
        CAmbienteReport ambiente;
        ambiente.profilo = m_profilo.get();
        m_report.m_ambiente = ambiente;
        m_report.m_pDoc = &m_doc;
        m_doc.tipo = 2;
        m_report.m_nIdCalcolo = 15;
        RiempiScheda(m_report);
        m_report.m_strModello = FileProva("scheda-prova.ogl");
        ASSERT_TRUE(m_report.OnInitialUpdate()) << m_report.UltimoEsito().messaggio.toStdString();
        m_report.ElaboraDirettive();
    }
    void TearDown() override { g_nDitta = m_dittaPrecedente; }

    CartellaDiLavoro m_lavoro;
    QTemporaryDir m_config;
    std::unique_ptr<CProfilo> m_profilo;
    CDocumentoProva m_doc;
    CReportProva m_report;
    int m_dittaPrecedente = 0;
    std::vector<MessaggioMostrato> m_messaggi;
    CSostituisciMessaggi m_seam{[this](const MessaggioMostrato& m) {
        m_messaggi.push_back(m);
        return IDOK;
    }};
};

TEST_F(SchedaStampata, PdfDiDuePagineNominatoDalCalcolo)
{
    m_report.m_strStampante = QString::fromLatin1(CPrnGridView::STAMPANTE_PDF);
    ASSERT_TRUE(m_report.Print(ID_FILE_PRINT_DIRECT));
    // Edition 2: customer-id-kind, only the first dot dropped.
    const QString file = m_lavoro.File("pdf/AB. Srl-15-EVAP.PDF");
    ASSERT_TRUE(QFileInfo::exists(file)) << QDir(m_lavoro.File("pdf")).entryList().join(',').toStdString();
    if (PaginePdf(file) < 0)
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(PaginePdf(file), 2);

    // The pages as a customer sees them, drawn in the test's own folder (the
    // review folder is shared by every run of this build) and kept for review.
    const QString radice = m_lavoro.File("scheda-prova");
    Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), file, radice});
    for (const QString& pagina : {QStringLiteral("-1.png"), QStringLiteral("-2.png")}) {
        QFile::remove(FileSchermata(QStringLiteral("scheda-prova") + pagina));
        QFile::copy(radice + pagina, FileSchermata(QStringLiteral("scheda-prova") + pagina));
    }
    QImage prima(radice + QStringLiteral("-1.png"));
    ASSERT_FALSE(prima.isNull());
    // The heading's picture is painted (dark blue at the top right).
    int blu = 0;
    for (int x = prima.width() / 2; x < prima.width(); ++x)
        for (int y = 0; y < prima.height() / 10; ++y)
            blu += prima.pixelColor(x, y) == QColor(0x1f, 0x38, 0x64);
    EXPECT_GT(blu, 500);

    // Every text of the sheet is in the PDF, in its page order.
    const QString testo = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    for (const QString& t : TestiVisibili(m_report.Griglia()))
        EXPECT_TRUE(testo.contains(t)) << t.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("/v")));
}

// No output ticked on a machine with no printer: the print dialog offers the
// calculation's PDF in the PDF folder, not print.pdf in the home folder; the
// user who closes it has chosen not to print, which is no failure.
TEST_F(SchedaStampata, SenzaStampanteIlDialogoOffreIlPdfDelCalcolo)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer: no dialog is shown";
    QString proposto;
    {
        CSostituisciModali seam([&](QDialog& d) {
            if (auto* dialogo = qobject_cast<QPrintDialog*>(&d))
                proposto = dialogo->printer()->outputFileName();
            return static_cast<int>(QDialog::Rejected);
        });
        EXPECT_FALSE(m_report.Print(ID_FILE_PRINT_DIRECT));
    }
    EXPECT_EQ(proposto, QFileInfo(m_lavoro.File("pdf/AB. Srl-15-EVAP.PDF")).absoluteFilePath());
    EXPECT_TRUE(m_report.m_bSceltaAnnullata);
    EXPECT_TRUE(m_messaggi.empty());

    // Accepted as offered, the sheet is written there.
    QDir().mkpath(m_lavoro.File("pdf"));
    {
        CSostituisciModali seam([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
        EXPECT_TRUE(m_report.Print(ID_FILE_PRINT_DIRECT));
    }
    EXPECT_TRUE(QFileInfo::exists(proposto));
}

TEST_F(SchedaStampata, RtfLettoDaUnConvertitoreConGliStessiTesti)
{
    m_report.m_strStampante = QString::fromLatin1(CPrnGridView::STAMPANTE_RTF);
    ASSERT_TRUE(m_report.Print(ID_FILE_PRINT_DIRECT));
    const QString file = m_lavoro.File("rtf/AB. Srl-15-EVAP.RTF");
    ASSERT_TRUE(QFileInfo::exists(file)) << QDir(m_lavoro.File("rtf")).entryList().join(',').toStdString();
    // The converter's text output is Latin-1.
    const QString testo = Esegui(QStringLiteral("unrtf"), {QStringLiteral("--text"), file}, true);
    if (testo.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    const QStringList attesi = TestiVisibili(m_report.Griglia());
    ASSERT_GT(attesi.size(), 100);
    for (const QString& t : attesi)
        EXPECT_TRUE(testo.contains(t)) << t.toStdString();
    // Two pages: one page break between them.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("\\page"), 1);
}

// A layout drawn for narrower fonts than the machine has: texts longer than
// their cells in any font. Each is printed whole, and the page, one sheet
// wide as drawn, stays one sheet wide however often it is printed.
TEST(Stampa, TestiPiuLarghiDelleCelleStampatiInteriSulFoglio)
{
    QTemporaryDir cartella;
    QTemporaryDir config;
    CProfilo profilo(QStringLiteral("JOV"), config.path());
    profilo.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"), cartella.path());
    const int ditta = g_nDitta;
    g_nDitta = DITTA_JOV;
    CReportProva r;
    r.m_ambiente.profilo = &profilo;
    const QString lunga = QStringLiteral("Temperatura di bulbo umido dell'aria in ingresso alla batteria (°C)");
    r.Carica(ModelloDi(2, 3, {{1, 1, "Temperatura di bulbo umido dell'aria in ingresso alla batteria (°C)"},
                              {1, 3, "21.46"}, {2, 1, "corta"}},
                       QStringLiteral("colonna 1 larghezza=60\ncolonna 2 larghezza=250\ncolonna 3 larghezza=400\n"
                                      "cella 2 2 \"%1\"\ncopri 2 2 2 3\n")
                           .arg(QString(120, QLatin1Char('W')))));
    r.m_nIdCalcolo = 7;
    r.m_strStampante = QString::fromLatin1(CPrnGridView::STAMPANTE_PDF);
    const QDir uscita(cartella.path());
    for (int volta = 1; volta <= 2; ++volta) {
        // Each print writes its file anew: nothing to replace.
        for (const QString& vecchio : uscita.entryList(QDir::Files))
            QFile::remove(uscita.filePath(vecchio));
        ASSERT_TRUE(r.Print(ID_FILE_PRINT_DIRECT));
        const QStringList scritti = uscita.entryList({QStringLiteral("*.PDF"), QStringLiteral("*.pdf")}, QDir::Files);
        ASSERT_EQ(scritti.size(), 1) << "print " << volta;
        const QString file = uscita.filePath(scritti.front());
        const CParametriGriglia& g = r.Griglia();
        ASSERT_EQ(g.TestoMostrato(1, 1), lunga);
        EXPECT_TRUE(TestoIntero(g, 1, 1));
        EXPECT_TRUE(TestoIntero(g, 2, 2));
        // A column whose own texts fit keeps its width.
        EXPECT_EQ(g.LarghezzaColonna(2), 250);
        const int fogli = PaginePdf(file);
        if (fogli < 0)
            GTEST_SKIP() << "poppler-utils are not installed";
        EXPECT_EQ(fogli, 1) << "print " << volta;
        EXPECT_TRUE(Esegui(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).contains(lunga));
    }
    g_nDitta = ditta;
}

TEST(Stampa, TrePagineAccodateSonoTreFogli)
{
    QTemporaryDir cartella;
    QTemporaryDir config;
    CProfilo profilo(QStringLiteral("JOV"), config.path());
    profilo.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"), cartella.path());
    const int ditta = g_nDitta;
    g_nDitta = DITTA_JOV;
    CReportProva r;
    r.m_ambiente.profilo = &profilo;
    // Three short pages (they would fit one sheet) and a long one that
    // would need two: the recorded starts decide.
    for (const auto& [righe, pagine] : {std::pair{12, 3}, std::pair{80, 3}}) {
        r.Carica(ModelloDi(3 * righe, 3, {{1, 1, "uno"}, {righe + 1, 1, "due"}, {2 * righe + 1, 1, "tre"}}));
        r.m_aPrimeRighe = {static_cast<unsigned>(righe + 1), static_cast<unsigned>(2 * righe + 1),
                           static_cast<unsigned>(3 * righe + 1)};
        r.m_nPagine = 3;
        r.m_nIdCalcolo = righe;
        r.m_strStampante = QString::fromLatin1(CPrnGridView::STAMPANTE_PDF);
        ASSERT_TRUE(r.Print(ID_FILE_PRINT_DIRECT));
        const QString file = QDir(cartella.path()).filePath(QStringLiteral("%1-MONO.PDF").arg(righe));
        ASSERT_TRUE(QFileInfo::exists(file));
        const int fogli = PaginePdf(file);
        if (fogli < 0)
            GTEST_SKIP() << "poppler-utils are not installed";
        EXPECT_EQ(fogli, pagine) << righe << " rows a page";
        const QStringList testi = Esegui(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).split(QLatin1Char('\f'));
        ASSERT_GE(testi.size(), 3);
        EXPECT_TRUE(testi[0].contains(QStringLiteral("uno")));
        EXPECT_TRUE(testi[1].contains(QStringLiteral("due")));
        EXPECT_TRUE(testi[2].contains(QStringLiteral("tre")));
    }
    g_nDitta = ditta;
}

// ------------------------------------------------------------ printers by name

TEST(Stampa, StampanteInesistenteChiedeDoveStampareNonStampaAltrove)
{
    QTemporaryDir cartella;
    CReportProva r;
    r.Carica(ModelloDi(2, 2, {{1, 1, "foglio"}}));
    r.m_strStampante = QStringLiteral("Stampante che non esiste");
    std::vector<QString> messaggi;
    CSostituisciMessaggi seamMessaggi([&](const MessaggioMostrato& m) {
        messaggi.push_back(m.testo);
        return IDOK;
    });
    // The user cancels the print dialog: nothing is printed.
    int dialoghi = 0;
    {
        CSostituisciModali seam([&](QDialog& d) {
            dialoghi += qobject_cast<QPrintDialog*>(&d) != nullptr;
            return static_cast<int>(QDialog::Rejected);
        });
        EXPECT_FALSE(r.Print(ID_FILE_PRINT_DIRECT));
    }
    EXPECT_EQ(dialoghi, 1);
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_TRUE(messaggi[0].contains(QStringLiteral("Stampante che non esiste")));

    // The user picks where to print: it prints there.
    const QString file = cartella.filePath(QStringLiteral("scelta.pdf"));
    {
        CSostituisciModali seam([&](QDialog& d) {
            auto* dialogo = qobject_cast<QPrintDialog*>(&d);
            if (!dialogo)
                return static_cast<int>(QDialog::Rejected);
            dialogo->printer()->setOutputFileName(file);
            return static_cast<int>(QDialog::Accepted);
        });
        EXPECT_TRUE(r.Print(ID_FILE_PRINT_DIRECT));
    }
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST(Stampa, ConIlDialogoSiStampaDoveSceglieLUtente)
{
    QTemporaryDir cartella;
    CReportProva r;
    r.Carica(ModelloDi(2, 2, {{1, 1, "foglio"}}));
    const QString file = cartella.filePath(QStringLiteral("dialogo.pdf"));
    int dialoghi = 0;
    CSostituisciModali seam([&](QDialog& d) {
        auto* dialogo = qobject_cast<QPrintDialog*>(&d);
        dialoghi += dialogo != nullptr;
        if (dialogo)
            dialogo->printer()->setOutputFileName(file);
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_TRUE(r.Print(ID_FILE_PRINT));
    EXPECT_EQ(dialoghi, 1);
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST(Stampa, AggiungiAlPdfAccodaLePagineAlFileScelto)
{
    QTemporaryDir cartella;
    QTemporaryDir config;
    CProfilo profilo(QStringLiteral("JOV"), config.path());
    const QString comune = cartella.filePath(QStringLiteral("offerte/tutte.pdf"));
    profilo.WriteProfileString(QStringLiteral("Options"), QStringLiteral("AddPDF"), comune);
    CDocumentoProva doc;
    doc.aggiungiPdf = true;
    CReportProva r;
    r.m_ambiente.profilo = &profilo;
    r.m_pDoc = &doc;
    r.m_strStampante = QString::fromLatin1(CPrnGridView::STAMPANTE_PDF);
    r.Carica(ModelloDi(2, 2, {{1, 1, "primo"}}));
    ASSERT_TRUE(r.Print(ID_FILE_PRINT_DIRECT));
    r.Carica(ModelloDi(2, 2, {{1, 1, "secondo"}}));
    ASSERT_TRUE(r.Print(ID_FILE_PRINT_DIRECT));
    if (PaginePdf(comune) < 0)
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(PaginePdf(comune), 2);
    const QString testo = Esegui(QStringLiteral("pdftotext"), {comune, QStringLiteral("-")});
    EXPECT_LT(testo.indexOf(QStringLiteral("primo")), testo.indexOf(QStringLiteral("secondo")));
    EXPECT_EQ(QDir(cartella.filePath(QStringLiteral("offerte"))).entryList(QDir::Files).size(), 1)
        << "no page file left beside it";
}

// ------------------------------------------------------------ file names

struct CasoNome {
    const char* cliente;
    const char* revisione;
    int id;
    int tipo; // calculation type; 0: no kind of coil
    const char* documento;
    const char* lingua;
    const char* atteso;
};

class NomePdfCaso : public ::testing::TestWithParam<CasoNome> {};

TEST_P(NomePdfCaso, NomeEFileNellaCartellaScelta)
{
    const CasoNome& c = GetParam();
    const QString nome = NomeStampa({QString::fromUtf8(c.cliente), QString::fromUtf8(c.revisione), c.id,
                                     c.tipo != 0 ? TipoPerNome(c.tipo) : QString(), QString::fromUtf8(c.documento),
                                     QString::fromUtf8(c.lingua)},
                                    QStringLiteral(".PDF"));
    EXPECT_EQ(nome, QString::fromUtf8(c.atteso));
    QTemporaryDir cartella;
    const QString file = FileInCartella(cartella.path(), nome);
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(cartella.path()).absoluteFilePath());
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
}

const CasoNome NOMI[] = {
    {"A.B. Srl", "", 15, 2, "", "", "AB. Srl-15-EVAP.PDF"},
    // Customer, number, kind of coil, kind of document and language: the
    // data sheet and the offer of one calculation, and its two languages,
    // are four files.
    {"Rossi", "", 1, 1, "Scheda tecnica batteria monofase", "Italiano", "Rossi-1-MONO-Scheda tecnica batteria monofase-IT.PDF"},
    {"Rossi", "", 1, 1, "Coil offer", "English", "Rossi-1-MONO-Coil offer-EN.PDF"},
    {"Rossi", "", 1, 1, "Offerta batteria", "Italiano", "Rossi-1-MONO-Offerta batteria-IT.PDF"},
    {"X/Y", "R1", 7, 1, "", "", "X#Y-R1-7-MONO.PDF"},
    {"Cliente", "S. 3/1", 4, 3, "", "", "Cliente-S 3#1-4-COND.PDF"},
    {"", "", 0, 1, "", "", "MONO.PDF"},
    {"", "R2", 5, 1, "", "", "R2-5-MONO.PDF"},
    {"Rossi", "", 9, 4, "", "", "Rossi-9-VAP.PDF"},
    {"Rossi", "", 9, 9, "", "", "Rossi-9-MONO.PDF"},
    {"Rossi", "", 0, 0, "Heat recovery", "English", "Rossi-Heat recovery-EN.PDF"},
    {"", "", 0, 0, "Stampa  tutti\n", "Italiano", "Stampa tutti-IT.PDF"},
    {"../../etc/passwd", "", 1, 1, "", "", "#..#etc#passwd-1-MONO.PDF"},
    {"\"Bianchi\" <S.p.A.>", "", 2, 1, "", "", "#Bianchi# #Sp.A.#-2-MONO.PDF"},
    {"..", "", 3, 1, "", "", "-3-MONO.PDF"},
    {"a\\b:c*d?e|f\tg", "", 4, 1, "", "", "a#b#c#d#e#f#g-4-MONO.PDF"},
    {"Rossi", "", 1, 1, "a/b", "Italiano", "Rossi-1-MONO-a#b-IT.PDF"},
};
INSTANTIATE_TEST_SUITE_P(Casi, NomePdfCaso, ::testing::ValuesIn(NOMI));

// A print's files are named after the customer typed in its own window, in
// every edition: not after a customer the configuration keeps for another
// window or edition.
TEST(NomiStampa, IlClienteDellaFinestraDiStampaNominaIlFile)
{
    QTemporaryDir config;
    CProfilo profilo(QStringLiteral("LUMO"), config.path());
    profilo.WriteProfileString(QStringLiteral("LUMO"), QStringLiteral("CLIENTE"), QStringLiteral("Bianchi"));
    const int ditta = g_nDitta;
    g_nDitta = DITTA_LUMO;
    CStampaProva r;
    r.m_ambiente.profilo = &profilo;
    auto dialogo = std::make_unique<CLumoDlgStampa>(nullptr, r.m_ambiente);
    dialogo->m_strCliente = QStringLiteral("Rossi");
    r.ImpostaDialogo(std::move(dialogo));
    EXPECT_EQ(QFileInfo(r.FileProposto()).fileName(), QStringLiteral("Rossi-MONO-IT.PDF"));
    g_nDitta = ditta;
}

TEST(NomiStampa, UnFileEsistenteDaUnNomeLiberoAccanto)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("Rossi-MONO.PDF"));
    EXPECT_EQ(FileLibero(file), file);
    for (const QString& f : {file, cartella.filePath(QStringLiteral("Rossi-MONO (2).PDF"))}) {
        QFile scritto(f);
        ASSERT_TRUE(scritto.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(FileLibero(file), cartella.filePath(QStringLiteral("Rossi-MONO (3).PDF")));
}

TEST(NomiStampa, RtfENomiVuotiOLunghi)
{
    // The RTF carries what the PDF does.
    EXPECT_EQ(NomeStampa({QStringLiteral("Prova Clienti Srl"), {}, 7, QStringLiteral("MONO"), {}, {}}, QStringLiteral(".RTF")),
              QStringLiteral("Prova Clienti Srl-7-MONO.RTF"));
    EXPECT_EQ(SiglaLingua(QStringLiteral("English")), QStringLiteral("EN"));
    EXPECT_EQ(NomeFileSicuro(QStringLiteral("...")), QStringLiteral("Zoza"));
    const QString lungo = NomeFileSicuro(QString(300, QLatin1Char('x')) + QStringLiteral(".PDF"));
    EXPECT_EQ(lungo.size(), 200);
    EXPECT_TRUE(lungo.endsWith(QStringLiteral(".PDF")));
}

} // namespace

namespace {

TEST_F(SchedaStampata, AnteprimaDelleDuePagine)
{
    int pagine = -1;
    CSostituisciModali seam([&](QDialog& d) {
        auto* anteprima = qobject_cast<QPrintPreviewDialog*>(&d);
        if (!anteprima)
            return static_cast<int>(QDialog::Rejected);
        anteprima->resize(900, 700);
        anteprima->show();
        auto* widget = anteprima->findChild<QPrintPreviewWidget*>();
        widget->updatePreview();
        QCoreApplication::processEvents();
        pagine = widget->pageCount();
        Fotografa(*anteprima, QStringLiteral("anteprima"));
        return static_cast<int>(QDialog::Rejected);
    });
    m_report.Anteprima();
    EXPECT_EQ(pagine, 2);
}

TEST(Stampa, FinestraDiAvanzamentoConAnnulla)
{
    CPrintStatus stato;
    stato.Imposta(QStringLiteral("Zoza Report"), QStringLiteral("NORVA PDF PRINTER 450"),
                  QStringLiteral("/home/utente/PDF/offerta.PDF"));
    stato.Pagina(2, 1, 3);
    stato.show();
    Fotografa(stato, QStringLiteral("avanzamento-stampa"));
    EXPECT_TRUE(TrovaControllo<QLabel>(&stato, 1039)->text().contains(QLatin1String("2")));
    g_bAnnullaStampa = false;
    TrovaControllo<QPushButton>(&stato, IDCANCEL)->click();
    EXPECT_TRUE(g_bAnnullaStampa);
    EXPECT_FALSE(AbortProc());
    g_bAnnullaStampa = false;
    EXPECT_TRUE(AbortProc());
}

} // namespace
