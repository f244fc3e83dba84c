// The calculation reports and the coil drawing as the single-phase screen
// reaches them in the program: the results sheet's print and print-all
// queue, the screen's print-all command, the main window's print-all, the
// Excel export of the print dialog and the drawing area of the form.
#include "ADORecSet.h"
#include "AmbienteProva.h"
#include "ApriDisegni.h"
#include "CCalcoloDlg.h"
#include "CDlgStampa.h"
#include "CDisegnoVista.h"
#include "CEditHNum.h"
#include "CErrorDlg.h"
#include "CEsportaExcel.h"
#include "CLiquidiCombo.h"
#include "CMaker.h"
#include "CParametriGriglia.h"
#include "CSelectCoilGridWnd.h"
#include "CMonoView.h"
#include "CPluvinaDoc.h"
#include "CRegistroSchermate.h"
#include "CReportVista.h"
#include "CRiquadroDisegno.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "CVarselJOV.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Numeri.h"
#include "DigitaCampo.h"
#include "Attivazione.h"
#include "Fotografia.h"
#include "IdControllo.h"
#include "ServiziMono.h"
#include "ServiziStampa.h"
#include "ServiziVista.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PaginePdf(const QString& pdf)
{
    static const QRegularExpression pagine(QStringLiteral("Pages:\\s+(\\d+)"));
    return pagine.match(Esegui(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// The text of page `pagina` (0: every page).
QString TestoPdf(const QString& pdf, int pagina = 0)
{
    QStringList argomenti{QStringLiteral("-layout")};
    if (pagina > 0)
        argomenti << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    return Esegui(QStringLiteral("pdftotext"), argomenti << pdf << QStringLiteral("-"));
}

// The PDF's pages as PNG images for review, <nome>-<page>.png.
void SalvaPng(const QString& pdf, const QString& nome)
{
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), pdf,
                                                   QStringLiteral(PLUVINA_SCREENSHOT_DIR "/") + nome});
}

// Dark pixels in the middle band of a picture: lines drawn, not an empty ground.
int PixelScuri(const QImage& immagine)
{
    int scuri = 0;
    for (int y = immagine.height() / 3; y < immagine.height() * 2 / 3; y += 2)
        for (int x = 0; x < immagine.width(); x += 2)
            scuri += qGray(immagine.pixel(x, y)) < 100;
    return scuri;
}

void Scegli(QComboBox* lista, int indice)
{
    ASSERT_LT(indice, lista->count());
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

// A started program of edition `ditta` on fresh databases with its drawing
// databases, its own PDF and installation folders, the program's report and
// drawing services, the single-phase screen on the document, and a results
// sheet that answers `m_esitoScheda` (2 print, 4 print-all queue). The print
// dialogs are driven as the user does: the first layout of the list, "Export
// to PDF", and whatever `m_spunte` adds, then OK.
class StampaVista : public ::testing::Test {
protected:
    void Avvia(int ditta)
    {
        ASSERT_TRUE(m_cartella.isValid());
        m_ambiente = std::make_unique<CAmbienteProva>(
            ditta, std::vector<std::pair<QString, QString>>{
                       {QStringLiteral("Path/ReportPath"), QStringLiteral(PLUVINA_REPORT_DIR)},
                       {QStringLiteral("Path/PDFPath"), Cartella("pdf")},
                       {QStringLiteral("Path/PDFPathDIRECT"), Cartella("pdfdiretto")},
                       {QStringLiteral("Path/Installation"), Cartella("installazione")},
                       {QStringLiteral("Options/StampaLang"), QStringLiteral("Italiano")}});
        ASSERT_TRUE(m_ambiente->Avviato());
        QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/comp.db"), m_ambiente->Archivio(QStringLiteral("comp")));
        for (const QString& udl : QDir(QStringLiteral(PLUVINA_UDL_DIR)).entryList({QStringLiteral("*.udl")}))
            QFile::copy(QStringLiteral(PLUVINA_UDL_DIR "/") + udl, m_ambiente->Lavoro() + QLatin1Char('/') + udl);

        CServiziVista s;
        s.schedaRisultati = [this](risultato* r, const risultato*, int, int, int) {
            m_schede.push_back(*r);
            return m_esitoScheda;
        };
        m_servizi = std::make_unique<CSostituisciServizi>(s);
        RegistraServiziMono();
        RegistraServiziStampa(m_registro);
        m_modali = std::make_unique<CSostituisciModali>([this](QDialog& d) -> int {
            if (qobject_cast<CCalcoloDlg*>(&d))
                return d.exec();
            if (auto* errore = qobject_cast<CErrorDlg*>(&d)) {
                ADD_FAILURE() << "error box: " << errore->Messaggio().toStdString();
                return IDOK;
            }
            if (auto* dialogo = qobject_cast<CDlgStampa*>(&d))
                return Stampa(*dialogo);
            // The system's printer choice is closed, as a user who wanted paper does.
            if (auto* sistema = qobject_cast<QPrintDialog*>(&d))
                m_proposti << sistema->printer()->outputFileName();
            return IDCANCEL;
        });
        CEsportaExcel::ApriFile() = [this](const QString& file) {
            m_aperti << file;
            return true;
        };

        m_doc = std::make_unique<CPluvinaDoc>();
        m_doc->OnNewDocument();
        ASSERT_TRUE(ApriDisegni(*m_doc));
        m_vista = std::make_unique<CMonoView>(m_doc.get());
        m_vista->resize(1200, 800);
        m_vista->OnInitialUpdate();
        m_vista->show();
        ASSERT_TRUE(MostrataEAttiva(m_vista.get()));
    }

    void TearDown() override
    {
        CEsportaExcel::ApriFile() = nullptr;
        m_vista.reset();
        m_modali.reset();
        m_servizi.reset();
        m_doc.reset();
        m_ambiente.reset();
    }

    QString Cartella(const char* nome) const
    {
        const QString c = m_cartella.filePath(QLatin1String(nome));
        QDir().mkpath(c);
        return c;
    }
    QStringList Pdf() const
    {
        QStringList file;
        for (const QString& f : QDir(Cartella("pdf")).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time))
            file << QDir(Cartella("pdf")).filePath(f);
        return file;
    }

    int Stampa(CDlgStampa& dialogo)
    {
        dialogo.show();
        QApplication::processEvents();
        ++m_dialoghi;
        if (m_dialoghi == 1)
            Fotografa(dialogo, QStringLiteral("dialogo-%1").arg(QLatin1String(dialogo.metaObject()->className())));
        if (auto* anteprima = TrovaControllo<QCheckBox>(&dialogo, 1222))
            anteprima->setChecked(false);
        TrovaControllo<QCheckBox>(&dialogo, 1224)->setChecked(!m_nessunaUscita);
        for (int id : m_spunte)
            if (auto* casella = TrovaControllo<QCheckBox>(&dialogo, id))
                casella->setChecked(true);
        if (!m_cliente.isEmpty())
            ::Scrivi(TrovaControllo<QLineEdit>(&dialogo, 1017), m_cliente);
        if (!m_riferimento.isEmpty())
            ::Scrivi(TrovaControllo<QLineEdit>(&dialogo, 1018), m_riferimento);
        for (const auto& [id, testo] : m_termini)
            ::Scrivi(TrovaControllo<QLineEdit>(&dialogo, id), testo);
        TrovaControllo<QPushButton>(&dialogo, IDOK)->click();
        return dialogo.result();
    }

    // A hot-water coil, 24 tubes x 1200 mm, 4 rows of 8 circuits, air at
    // -5 °C and `portataAria` m3/h, water at 80 °C and 3000 l/h: rated, its
    // results sheet answered with `esito`.
    risultato Calcola(const char* portataAria, int esito)
    {
        CMonoView& v = *m_vista;
        Scrivi(v.m_editTubi, QStringLiteral("24"));
        Scrivi(v.m_numLunghezza, QStringLiteral("1200"));
        Scrivi(v.m_numTAria, QStringLiteral("-5"));
        Scrivi(v.m_numUmidita, QStringLiteral("50"));
        Scrivi(v.m_numPortataAria, QLatin1String(portataAria));
        EXPECT_TRUE(v.m_comboFluido->SelectValue(1));
        v.OnLiquidoCambiato();
        Scegli(v.m_tipoDato, 3);
        Scrivi(v.m_numValore, QStringLiteral("4"));
        Scegli(v.m_selTemperatura, 0);
        Scrivi(v.m_numTLiquido, QStringLiteral("80"));
        Scegli(v.m_unitaPortataLiquido, 4);
        Scrivi(v.m_numPortataLiquido, QStringLiteral("3000"));
        Scegli(v.m_tipoDatoLiquido, 1);
        Scrivi(v.m_numValoreLiquido, QStringLiteral("8"));
        m_schede.clear();
        m_esitoScheda = esito;
        v.Calcola();
        EXPECT_EQ(m_schede.size(), 1u);
        return m_schede.empty() ? risultato{} : m_schede.back();
    }

    static void Scrivi(QLineEdit* campo, const QString& testo)
    {
        ::Scrivi(campo, testo);
        QTest::keyClick(campo, Qt::Key_Tab);
    }

    // The queued rows of the user.
    int RigheCoda()
    {
        ADORecSet rs(theApp().m_pConnCalcoli);
        EXPECT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM STAMPATEMP WHERE OPERATORE = ?1"),
                               {g_strUserName}, adLockReadOnly));
        return static_cast<int>(rs.GetRecordCount());
    }

    // The numbers the data sheet prints of a results record.
    // A number as the Italian sheets write it.
    static QString Italiano(QString numero) { return numero.replace(QLatin1Char('.'), QLatin1Char(',')); }
    static QStringList Numeri(const risultato& r)
    {
        return {Italiano(QString::asprintf("%.2f", r.potenza / 860.0)), QString::asprintf("%.0f", r.portataLiquido),
                Italiano(QString::asprintf("%.2f", r.tUscitaGas))};
    }

    QTemporaryDir m_cartella;
    std::unique_ptr<CAmbienteProva> m_ambiente;
    std::unique_ptr<CSostituisciServizi> m_servizi;
    std::unique_ptr<CSostituisciModali> m_modali;
    CRegistroSchermate m_registro;
    std::unique_ptr<CPluvinaDoc> m_doc;
    std::unique_ptr<CMonoView> m_vista;
    std::vector<risultato> m_schede;
    int m_esitoScheda = 1;
    int m_dialoghi = 0;
    bool m_nessunaUscita = false;
    QStringList m_proposti;
    std::vector<int> m_spunte;
    QString m_cliente, m_riferimento; // typed as the customer and reference of the print, when given
    std::vector<std::pair<int, QString>> m_termini; // typed into the fields of these ids
    QStringList m_aperti;
};

} // namespace

// Print on the results sheet: the JOV dialog, the calculation saved, one PDF
// whose numbers are those of the results the sheet showed, with the coil
// drawing (from the drawing library, not the placeholder) on its last page.
TEST_F(StampaVista, PrintFromTheResultsSheetSavesAndPrintsTheResults)
{
    Avvia(DITTA_JOV);
    m_spunte = {1257}; // "Stampa disegno"
    const risultato r = Calcola("6000", 2);
    ASSERT_GT(r.potenza, 0.0);
    EXPECT_EQ(m_dialoghi, 1);
    EXPECT_GT(m_doc->m_nIdCalcolo, 0) << "the calculation is saved before it is printed";

    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 1);
    const QString testo = TestoPdf(pdf.first());
    for (const QString& numero : Numeri(r))
        EXPECT_TRUE(testo.contains(numero)) << numero.toStdString() << "\n" << testo.toStdString();
    EXPECT_TRUE(testo.contains(QString::fromStdString(m_doc->m_geom.codiceBatteria)));
    EXPECT_FALSE(testo.contains(QRegularExpression(QStringLiteral("/[vd][0-9]"))));
    EXPECT_FALSE(testo.contains(QStringLiteral("-9999"))) << "a weight the rules could not give";
    // Water from the fluid library (the record of a catalogue liquid holds no
    // properties of its own): the density printed is the inlet's, at which
    // the flow's litres are counted.
    const std::unique_ptr<CLiquido> acqua = CreaLiquido(1, 0, 0.0);
    ASSERT_NE(acqua, nullptr);
    EXPECT_TRUE(testo.contains(Italiano(QString::asprintf("%.2f", acqua->Densita(80.0))))) << testo.toStdString();
    // The mass flow at the inlet density, at which the engine took the flow in l/h.
    EXPECT_TRUE(testo.contains(QString::asprintf("%.0f", RoundTo(r.portataLiquido * acqua->Densita(80.0) / 1000.0, 0))))
        << "the liquid's mass flow";
    const int pagine = PaginePdf(pdf.first());
    ASSERT_GE(pagine, 1);
    const QString ultima = TestoPdf(pdf.first(), pagine);
    EXPECT_FALSE(ultima.contains(QStringLiteral("not available"))) << ultima.toStdString();
    SalvaPng(pdf.first(), QStringLiteral("scheda-jov"));

    // The library is given back the document's coil once the report is done.
    CVarselJOV* libreria = LibreriaDisegni(*m_doc);
    ASSERT_NE(libreria, nullptr);
    EXPECT_EQ(libreria->Geometria(), &m_doc->m_geom);
}

// A calculation printed for one customer, then a batch print of the same
// screen for another customer, reference, quantity, multiplier, exchange
// rate and extra: the batch's pages are priced with its own terms, which stay
// the screen's (its next print window opens with them); saved again
// (Ctrl+S), its stored rows keep its own customer and reference.
TEST_F(StampaVista, ASaveKeepsTheCustomerOfItsOwnPrint)
{
    Avvia(DITTA_JOV);
    m_cliente = QStringLiteral("Cliente A");
    m_riferimento = QStringLiteral("Rif A");
    m_termini = {{1025, QStringLiteral("3")}, {1027, QStringLiteral("2.5")}};
    ASSERT_GT(Calcola("6000", 2).potenza, 0.0);
    ASSERT_GT(m_doc->m_nIdCalcolo, 0);
    ASSERT_EQ(m_doc->m_nBatterie, 3);

    m_cliente = QStringLiteral("Cliente B");
    m_riferimento = QStringLiteral("Rif B");
    m_termini = {{1025, QStringLiteral("7")}, {1027, QStringLiteral("3.1")}, {1024, QStringLiteral("1.2")},
                 {1069, QStringLiteral("40")}};
    CReportVista altra(TipoReport::Edizione, m_doc.get());
    ASSERT_TRUE(altra.OpzioniBatch(TB_MONOFASE, QStringLiteral("Italiano")));
    ASSERT_EQ(m_dialoghi, 2);
    EXPECT_EQ(m_doc->m_nBatterie, 7) << "the batch's pages take its own quantity";
    altra.Chiudi();
    EXPECT_EQ(m_doc->m_nBatterie, 7);
    EXPECT_EQ(m_doc->m_moltiplicatore, 3.1);
    EXPECT_EQ(m_doc->m_cambio, 1.2);
    EXPECT_EQ(m_doc->m_extra, 40.0);

    ASSERT_TRUE(m_vista->SalvaCalcolo());
    const int id = m_doc->m_nIdCalcolo;
    const auto valore = [&](const QString& sql) {
        ADORecSet rs(theApp().m_pConnCalcoli);
        EXPECT_TRUE(rs.OpenSql(adOpenStatic, sql, {id}, adLockReadOnly));
        return rs.IsEOF() ? QString() : rs.GetFieldValue(0).toString();
    };
    EXPECT_EQ(valore(QStringLiteral("SELECT CLIENTE FROM CALCOLI WHERE IDCALCOLI = ?1")), QStringLiteral("Cliente A"));
    EXPECT_EQ(valore(QStringLiteral("SELECT CLIENTE FROM RISULTATI WHERE IDCALCOLI = ?1")), QStringLiteral("Cliente A"));
    EXPECT_EQ(valore(QStringLiteral("SELECT RIFERIMENTO FROM CALCOLI WHERE IDCALCOLI = ?1")), QStringLiteral("Rif A"));
    EXPECT_EQ(valore(QStringLiteral("SELECT NBATT FROM CALCOLI WHERE IDCALCOLI = ?1")).toInt(), 7);
}

// The form's drawing area paints the coil drawing of the document's
// library, and the results sheet's drawing page is given the same library.
TEST_F(StampaVista, DrawingAreaShowsTheCoilDrawing)
{
    Avvia(DITTA_JOV);
    Calcola("6000", 1);
    auto* area = TrovaControllo<CRiquadroDisegno>(m_vista.get(), 1251);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->Disegno(), nullptr);
    EXPECT_EQ(area->Disegno(), CDisegnoVista::Di(*m_doc));
    ASSERT_NE(ServiziVista().disegnoRisultati, nullptr);
    EXPECT_NE(ServiziVista().disegnoRisultati(*m_doc), nullptr);
    const QImage immagine = area->grab().toImage();
    EXPECT_GT(PixelScuri(immagine), 30);
    Fotografa(*m_vista, QStringLiteral("mono-con-disegno"));
    Fotografa(*area, QStringLiteral("riquadro-disegno"));
}

// A screen that has no coil of its own yet (a new tab beside one that rated
// a coil, or after "Nuovo") draws nothing and says nothing about a drawing:
// the library still holds the other screen's coil. Its own rating draws it.
TEST_F(StampaVista, NessunDisegnoPrimaDiUnaBatteria)
{
    Avvia(DITTA_JOV);
    Calcola("6000", 1);
    auto* area = TrovaControllo<CRiquadroDisegno>(m_vista.get(), 1251);
    ASSERT_NE(area, nullptr);
    EXPECT_GT(PixelScuri(area->grab().toImage()), 30);

    CMonoView accanto(m_doc.get());
    accanto.resize(1280, 860);
    accanto.OnInitialUpdate();
    accanto.show();
    QApplication::processEvents();
    auto* vuota = TrovaControllo<CRiquadroDisegno>(&accanto, 1251);
    ASSERT_NE(vuota, nullptr);
    EXPECT_EQ(PixelScuri(vuota->grab().toImage()), 0);
    Fotografa(*vuota, QStringLiteral("riquadro-senza-batteria"));
    accanto.hide();

    m_vista->OnNuovo();
    QApplication::processEvents();
    EXPECT_EQ(PixelScuri(area->grab().toImage()), 0);
    Calcola("6000", 1);
    EXPECT_GT(PixelScuri(area->grab().toImage()), 30);
}

// The results sheet's print-all queue (mode 2) twice, then print-all: one
// PDF with both sheets in the order queued, the queue emptied, and the open
// document as the user left it.
TEST_F(StampaVista, QueuedCalculationsPrintAsOnePdfAndTheDocumentStays)
{
    Avvia(DITTA_JOV);
    const risultato primo = Calcola("6000", 4);
    ASSERT_GT(primo.potenza, 0.0);
    const int idPrimo = m_doc->m_nIdCalcolo;
    const risultato secondo = Calcola("9000", 4);
    ASSERT_GT(secondo.potenza, 0.0);
    EXPECT_EQ(RigheCoda(), 2);
    EXPECT_TRUE(Pdf().isEmpty()) << "queueing prints nothing";
    EXPECT_GT(idPrimo, 0);

    const geom geometria = m_doc->m_geom;
    const int id = m_doc->m_nIdCalcolo;
    const double portata = m_doc->m_dim.portataAria;
    std::unique_ptr<CReportCalcolo> tutti = ServiziVista().creaReport(TipoReport::StampaTutti, m_vista.get());
    ASSERT_NE(tutti, nullptr);
    tutti->m_pVista = m_vista.get();
    tutti->m_bBatch = true;
    EXPECT_TRUE(tutti->Stampa(3, 1, 0, 0));
    EXPECT_FALSE(tutti->Anteprima());
    tutti->Chiudi();

    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 1);
    const int pagine = PaginePdf(pdf.first());
    ASSERT_GE(pagine, 2);
    const QString testo = TestoPdf(pdf.first());
    const qsizetype a = testo.indexOf(Numeri(primo).first());
    const qsizetype b = testo.indexOf(Numeri(secondo).first());
    EXPECT_GE(a, 0);
    EXPECT_GT(b, a) << "the sheets in the order queued";
    EXPECT_EQ(RigheCoda(), 0);
    SalvaPng(pdf.first(), QStringLiteral("stampa-tutti"));

    EXPECT_EQ(m_doc->m_nIdCalcolo, id);
    EXPECT_EQ(m_doc->m_dim.portataAria, portata);
    EXPECT_EQ(m_doc->m_geom.lunghezza, geometria.lunghezza);
    EXPECT_EQ(m_doc->m_geom.tubi, geometria.tubi);
    EXPECT_EQ(LibreriaDisegni(*m_doc)->Geometria(), &m_doc->m_geom);
}

// The screen's own print-all command: every calculation of the project
// rated again, queued without a dialog and printed in one PDF.
TEST_F(StampaVista, ScreenPrintAllPrintsTheProject)
{
    Avvia(DITTA_JOV);
    const risultato primo = Calcola("6000", 2);
    const risultato secondo = Calcola("9000", 2);
    ASSERT_GT(secondo.potenza, 0.0);
    for (const QString& f : Pdf())
        QFile::remove(f);
    m_dialoghi = 0;

    EXPECT_TRUE(m_vista->OnComando(CPluvinaView::ID_STAMPA_TUTTI));
    EXPECT_EQ(m_dialoghi, 1) << "one dialog, for the whole print";
    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 1);
    const QString testo = TestoPdf(pdf.first());
    EXPECT_TRUE(testo.contains(Numeri(primo).first())) << testo.toStdString();
    EXPECT_TRUE(testo.contains(Numeri(secondo).first())) << testo.toStdString();
    EXPECT_EQ(RigheCoda(), 0);
}

// The LUMO edition: the results sheet's print takes the edition's own data
// sheet, and its dialog's "Export to EXCEL" writes the workbook of the
// calculation and opens it.
TEST_F(StampaVista, LumoPrintAndExcelExport)
{
    Avvia(DITTA_LUMO);
    m_spunte = {1465}; // "Export to EXCEL"
    const risultato r = Calcola("6000", 2);
    ASSERT_GT(r.potenza, 0.0);
    // Nothing but the warning of values left empty (the run sizes no headers,
    // so the rules cannot weigh the coil).
    for (const auto& m : m_ambiente->m_mostrati)
        if (!m.testo.startsWith(g_language.GetText(186000)))
            ADD_FAILURE() << m.testo.toStdString();
    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 1);
    const QString testo = TestoPdf(pdf.first());
    EXPECT_TRUE(testo.contains(Italiano(QString::asprintf("%.2f", r.potenza / 860.0)))) << testo.toStdString();
    SalvaPng(pdf.first(), QStringLiteral("scheda-lumo"));

    ASSERT_EQ(m_aperti.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(m_aperti.first()));
    const QString fogli = Esegui(QStringLiteral("unzip"), {QStringLiteral("-p"), m_aperti.first(),
                                                           QStringLiteral("xl/sharedStrings.xml")});
    EXPECT_TRUE(fogli.contains(QString::fromStdString(m_doc->m_geom.codiceBatteria))) << fogli.toStdString();
}

// No output ticked, on a machine with no printer, in each edition: the
// system's printer choice offers the calculation's PDF in the PDF folder;
// closed, nothing is written, the calculation the print stored is taken
// back and no warning follows, as nothing failed; the same for the
// project's print-all of the calculation printed to PDF before.
TEST_F(StampaVista, NessunaUscitaSpuntataESceltaChiusa)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer: no choice is asked";
    for (const int ditta : {DITTA_LUMO, DITTA_JOV, DITTA_FENDRIX}) {
        SCOPED_TRACE(ditta);
        TearDown();
        Avvia(ditta);
        m_nessunaUscita = true;
        m_proposti.clear();
        Calcola("6000", 2);
        ASSERT_EQ(m_proposti.size(), 1);
        EXPECT_EQ(QFileInfo(m_proposti.first()).absolutePath(), QFileInfo(Cartella("pdf")).absoluteFilePath());
        // The calculation's number, kind of coil, layout and print language.
        EXPECT_TRUE(QFileInfo(m_proposti.first()).fileName().startsWith(QStringLiteral("1-MONO-")))
            << m_proposti.first().toStdString();
        EXPECT_TRUE(m_proposti.first().endsWith(QStringLiteral("-IT.PDF"))) << m_proposti.first().toStdString();
        EXPECT_EQ(m_doc->m_nIdCalcolo, -1);
        // The whole project, pages gathered first: the same choice, closed.
        m_nessunaUscita = false;
        Calcola("6000", 2);
        ASSERT_GT(m_doc->m_nIdCalcolo, 0);
        for (const QString& f : Pdf())
            QFile::remove(f);
        m_nessunaUscita = true;
        m_vista->OnComando(CPluvinaView::ID_STAMPA_TUTTI);
        EXPECT_EQ(m_proposti.size(), 2);
        EXPECT_TRUE(Pdf().isEmpty());
        for (const auto& m : m_ambiente->m_mostrati)
            ADD_FAILURE() << m.testo.toStdString();
    }
}

// The main window's print-all (no coil screen active) prints the queue as it
// stands.
TEST_F(StampaVista, MainWindowPrintAllPrintsTheQueue)
{
    Avvia(DITTA_JOV);
    const risultato r = Calcola("6000", 4);
    ASSERT_EQ(RigheCoda(), 1);
    ASSERT_TRUE(m_registro.Apri(QStringLiteral("CStampaTutti"), nullptr));
    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_TRUE(TestoPdf(pdf.first()).contains(Numeri(r).first()));
    EXPECT_EQ(RigheCoda(), 0);
}

// The batch loop of the base view: the rows of the optimisation grid marked
// for print, each stored and printed on its own sheet, all in one PDF after
// one print dialog.
TEST_F(StampaVista, MarkedGridRowsPrintAsOneJob)
{
    Avvia(DITTA_JOV);
    Calcola("6000", 1);
    CMonoView& v = *m_vista;
    Scegli(v.m_tipoDato, 2);
    Scrivi(v.m_numValore, QStringLiteral("30"));
    ASSERT_TRUE(v.OnComando(CPluvinaView::ID_OTTIMIZZA));
    CParametriGriglia* p = v.m_griglia->Parametri();
    std::vector<int> righe;
    for (int r = 2; r < p->NumeroRighe(); ++r)
        if (!p->Testo(r, 4).trimmed().isEmpty())
            righe.push_back(r);
    ASSERT_GE(righe.size(), 2u);
    p->SetSolaLettura(false);
    p->SetTesto(righe[0], 2, QStringLiteral("1"));
    p->SetTesto(righe[1], 2, QStringLiteral("1"));
    const QStringList codici{p->Testo(righe[0], 4).trimmed(), p->Testo(righe[1], 4).trimmed()};
    m_dialoghi = 0;

    v.StampaCalcoli(5);
    EXPECT_EQ(m_dialoghi, 1);
    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 1);
    EXPECT_GE(PaginePdf(pdf.first()), 2);
    const QString testo = TestoPdf(pdf.first());
    for (const QString& codice : codici)
        EXPECT_TRUE(testo.contains(codice)) << codice.toStdString() << "\n" << testo.toStdString();
    // Each sheet numbered with the id its row was stored under.
    EXPECT_FALSE(testo.contains(QStringLiteral("S. -1/"))) << testo.toStdString();
    SalvaPng(pdf.first(), QStringLiteral("batch"));
}

// The data sheet of a rated coil prints the weight and the internal volume
// of the coil with the headers the run sized, not the "could not weigh"
// warning; a sheet of a marked optimisation row likewise.
TEST_F(StampaVista, DataSheetPrintsTheWeightWithTheSizedHeaders)
{
    Avvia(DITTA_JOV);
    g_collettoriAutomatici = true;
    const risultato r = Calcola("6000", 2);
    ASSERT_GT(r.potenza, 0.0);
    const geom& g = m_doc->m_geom;
    CMaker& regole = m_doc->m_maker;
    ASSERT_GE(g.collettoreIn.dimensione, 0);
    const double peso = regole.CalcolaPeso(g);
    ASSERT_GT(peso, 0.0);
    ASSERT_GT(regole.CalcolaVolumeInterno(g), 0.0);
    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 1);
    const QString testo = TestoPdf(pdf.first());
    for (const char* avviso : {"could not weigh", "calcolare il peso"})
        EXPECT_FALSE(testo.contains(QLatin1String(avviso))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QString::asprintf("%.0f", peso))) << peso << "\n" << testo.toStdString();
    SalvaPng(pdf.first(), QStringLiteral("scheda-collettori"));
}
