// The data sheets of every edition and coil kind, printed from a fixture
// calculation: every directive of every layout is replaced, the sheet shows
// the results record's numbers, and the PDF pages are kept as PNG images to
// be looked at.
#include "AmbienteProva.h"
#include "CDlgStampa.h"
#include "CFileModello.h"
#include "CJovDlgStampa.h"
#include "CLanguage.h"
#include "CStampLumo.h"
#include "CStampaJov.h"
#include "NumeriLingua.h"
#include "CalcoloProva.h"
#include "CMaker.h"
#include "PrezzoCalcolo.h"
#include "Pressione.h"
#include "TestoIntero.h"

#include <QDirIterator>
#include <QFile>
#include <QPrintDialog>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <tuple>
#include <utility>

namespace {

// `report` prints the calculation `calcolo` of `documento`.
void SuCalcolo(CStampaCalcolo& report, CalcoloProva& calcolo, CDocumentoFoto& documento)
{
    report.m_pDoc = &documento;
    report.m_pGeom = &calcolo.foto.g;
    report.m_pDim = &calcolo.foto.d;
    report.m_pRisultato = &calcolo.foto.r;
    report.m_pImpostazioni = &calcolo.foto.impostazioni;
}

QStringList TestiCelle(const CParametriGriglia& g)
{
    QStringList testi;
    for (int r = 1; r <= g.NumeroRighe(); ++r) {
        if (g.AltezzaRiga(r) == 0 || g.RigaNascosta(r))
            continue;
        for (int c = 1; c <= g.NumeroColonne(); ++c) {
            const QString t = g.TestoMostrato(r, c).trimmed();
            if (!t.isEmpty())
                testi << t;
        }
    }
    return testi;
}

// Renders the PDF's pages into `cartella` as <nome>-<page>.png.
void SalvaPng(const QString& pdf, const QString& cartella, const QString& nome)
{
    QDir().mkpath(cartella);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                       QDir(cartella).filePath(nome)});
}

struct Scheda {
    int ditta;
    int tipo;
    const char* layout;
    const char* lingua;
};

class Schede : public AmbienteProva, public ::testing::WithParamInterface<Scheda> {
protected:
    void SetUp() override
    {
        AmbienteProva::SetUp();
        Scrivi("Path", "ReportPath", QStringLiteral(PLUVINA_REPORT_DIR));
        Scrivi("Settings", "version", QStringLiteral("Pluvina 1.0"));
    }

    // The sheet `s` of the calculation printed to PDF, the print dialog
    // answered with its layout and language (and by `opzioni`); null when
    // nothing was printed.
    std::unique_ptr<CStampaCalcolo> Stampa(const Scheda& s, CalcoloProva& calcolo, CDocumentoFoto& documento,
                                           const std::function<void(CDlgStampa&)>& opzioni = {})
    {
        std::unique_ptr<CStampaCalcolo> report;
        if (s.ditta == DITTA_LUMO)
            report = std::make_unique<CStampLumo>(m_ambiente);
        else
            report = std::make_unique<CStampaJov>(m_ambiente);
        report->m_pDoc = &documento;
        report->m_pRisultato = &calcolo.foto.r;
        report->m_pImpostazioni = &calcolo.foto.impostazioni;
        CSostituisciModali modali{[&](QDialog& d) {
            auto* dlg = dynamic_cast<CDlgStampa*>(&d);
            if (!dlg)
                return static_cast<int>(QDialog::Rejected);
            dlg->m_strNomeReport = QLatin1String(s.layout);
            dlg->m_strLingua = QLatin1String(s.lingua);
            dlg->m_bPdf = 1;
            if (opzioni)
                opzioni(*dlg);
            return static_cast<int>(QDialog::Accepted);
        }};
        if (!report->Stampa(3, s.tipo, 42, 0))
            report.reset();
        return report;
    }
};

TEST_P(Schede, EveryDirectiveIsReplacedAndTheSheetShowsTheResults)
{
    const Scheda s = GetParam();
    g_nDitta = s.ditta;
    CalcoloProva calcolo(s.tipo, s.ditta);
    calcolo.foto.tipoCalcolo = s.tipo;
    calcolo.foto.idCalcolo = 42;
    calcolo.foto.tMin = -20.0;
    calcolo.foto.tMax = 90.0;
    calcolo.foto.pMax = 30.0;
    calcolo.foto.pLav = 20.0;
    calcolo.foto.r.margine = 5.034;
    CDocumentoFoto documento(calcolo.foto);

    const std::unique_ptr<CStampaCalcolo> report = Stampa(s, calcolo, documento);
    ASSERT_TRUE(report) << s.layout;

    const QStringList testi = TestiCelle(report->Griglia());
    static const QRegularExpression direttiva(QStringLiteral("/[vd][0-9]"));
    for (const QString& t : testi)
        EXPECT_FALSE(t.contains(direttiva)) << s.layout << ": " << t.toStdString();
    EXPECT_TRUE(report->Avvisi().isEmpty()) << s.layout << ": " << report->Avvisi().join('\n').toStdString();

    // The results record's numbers, as the codes print them (rounded: 750.6 mm,
    // 123.9 Pa) in the sheet's language.
    const QString virgola = LocaleNumeri(QLatin1String(s.lingua)).decimalPoint();
    const auto decimale = [&](const char* numero) { return QString::fromLatin1(numero).replace(QLatin1Char('.'), virgola); };
    const QString aria = decimale(s.ditta == DITTA_LUMO ? "21.5" : "21.46");
    for (const QString& atteso : {decimale("50.00"), QStringLiteral("AB1234"), aria, QStringLiteral("1000"),
                                  QStringLiteral("751"), QStringLiteral("124")})
        EXPECT_TRUE(testi.contains(atteso)) << s.layout << " lacks " << atteso.toStdString();
    const QString portata = s.tipo == 1 ? QStringLiteral("5000") : QStringLiteral("360");
    EXPECT_TRUE(testi.contains(portata)) << s.layout;
    // The coil's margin over the duty, as the results sheet shows it (data sheets only).
    if (!QByteArray(s.layout).contains("off")) {
        EXPECT_TRUE(testi.contains(decimale("5.03"))) << s.layout << " lacks the margin";
    }
    // The captions are in the chosen language.
    const QString titolo = QLatin1String(s.lingua) == QLatin1String("English") ? QStringLiteral("Air side")
                                                                               : QStringLiteral("Lato aria");
    EXPECT_TRUE(testi.contains(titolo)) << s.layout;

    const QStringList pdf = FileIn("pdf");
    ASSERT_EQ(pdf.size(), 1);
    SalvaPng(QDir(Cartella("pdf")).filePath(pdf.first()), QStringLiteral(PLUVINA_SCREENSHOT_DIR "/schede"),
             QStringLiteral("%1-%2").arg(QFileInfo(QLatin1String(s.layout)).baseName(), QLatin1String(s.lingua)));
}

INSTANTIATE_TEST_SUITE_P(
    EdizioniETipi, Schede,
    ::testing::Values(Scheda{DITTA_JOV, 1, "jovmono.ogl", "Italiano"}, Scheda{DITTA_JOV, 2, "jovevap.ogl", "English"},
                      Scheda{DITTA_JOV, 3, "jovcond.ogl", "Italiano"},
                      Scheda{DITTA_FENDRIX, 1, "fenmono.ogl", "English"},
                      Scheda{DITTA_FENDRIX, 2, "fenevap.ogl", "Italiano"},
                      Scheda{DITTA_FENDRIX, 3, "fencond.ogl", "English"},
                      Scheda{DITTA_LUMO, 1, "lumomono.ogl", "English"},
                      Scheda{DITTA_LUMO, 2, "lumoevap.ogl", "Italiano"},
                      Scheda{DITTA_LUMO, 3, "lumocond.ogl", "English"},
                      Scheda{DITTA_JOV, 1, "jovoffmono.ogl", "Italiano"},
                      Scheda{DITTA_FENDRIX, 2, "fenoffevap.ogl", "English"},
                      Scheda{DITTA_JOV, 3, "jovoffcond.ogl", "English"}),
    [](const ::testing::TestParamInfo<Scheda>& i) {
        return QFileInfo(QLatin1String(i.param.layout)).baseName().toStdString() + "_" + i.param.lingua;
    });

// Every row of a data sheet that shows is labelled and filled: a caption has
// its value beside it and a value its caption, a unit stands in the unit
// column, never inside the caption or the value. A cooling coil with humid air and one
// safety margin set, and a heater with dry air (no wet bulb, no condensate),
// both as printed: the rows that have nothing to show go as a whole.
TEST_P(Schede, EveryRowShownIsLabelledAndFilled)
{
    const Scheda s = GetParam();
    g_nDitta = s.ditta;
    CParametriGriglia modello;
    ASSERT_TRUE(CFileModello::Carica(modello, QDir(QStringLiteral(PLUVINA_REPORT_DIR "/") + (s.ditta == DITTA_JOV ? "jov"
                                                               : s.ditta == DITTA_LUMO ? "lumo" : "fendrix"))
                                                  .filePath(QLatin1String(s.layout)))
                    .ok);
    static const QRegularExpression unitaNellEtichetta(
        QStringLiteral("\\((%|°C|K|kg/h|bar a|bar abs|m/s|m³/h|Pa|kPa|mm)\\)\\s*$"));
    // (A header's size is named as the header list names it, "35 mm" too.)
    static const QRegularExpression unitaNelValore(QStringLiteral("^-?[0-9.]+\\s*(%|°C|K|kg/h|bar|m/s|Pa|kPa)$"));
    for (const bool riscaldante : {false, true}) {
        SCOPED_TRACE(riscaldante ? "heater, dry air" : "cooler, humid air");
        CalcoloProva calcolo(s.tipo, s.ditta);
        calcolo.foto.tMin = -20.0;
        calcolo.foto.tMax = 90.0;
        calcolo.foto.pMax = 30.0;
        calcolo.foto.pLav = 20.0;
        calcolo.foto.g.testiDistributori[0] = "D1/2";
        if (riscaldante) {
            calcolo.foto.d.umiditaIngresso = 0.0;
            calcolo.foto.d.tLiquidoIngresso = 70.0;
            calcolo.foto.r.tUscitaGas = 35.0;
            calcolo.foto.r.condensa = 0.0;
            calcolo.foto.d.sicurezzaSuperficie = 0;
        }
        CDocumentoFoto documento(calcolo.foto);
        const std::unique_ptr<CStampaCalcolo> report = Stampa(s, calcolo, documento);
        ASSERT_TRUE(report) << s.layout;
        const CParametriGriglia& g = report->Griglia();
        // The technical rows: up to the construction list, which runs on
        // over as many rows as it needs.
        for (int r = 1; r <= modello.NumeroRighe() && !modello.Testo(r, 2).contains(QLatin1String("/p")); ++r) {
            if (g.AltezzaRiga(r) == 0 || g.RigaNascosta(r))
                continue;
            for (const int c : {2, 6}) {
                // A caption cell of the layout beside a figure of its own
                // (the figures stand right-aligned; the offer's texts left).
                const CIntervalloCelle* copertura = modello.Copertura(r, c);
                if (!modello.Testo(r, c).contains(QLatin1String("/d")) || !modello.Testo(r, c + 1).contains(QLatin1String("/v"))
                    || (copertura && copertura->ultimaColonna > c)
                    || modello.StileCompleto(r, c + 1).m_allineamento != AllineamentoOrizzontale::Destra)
                    continue;
                const QString etichetta = g.TestoMostrato(r, c).trimmed();
                const QString valore = g.TestoMostrato(r, c + 1).trimmed();
                EXPECT_EQ(etichetta.isEmpty(), valore.isEmpty())
                    << s.layout << " row " << r << ": \"" << etichetta.toStdString() << "\" \"" << valore.toStdString() << "\"";
                EXPECT_FALSE(etichetta.contains(unitaNellEtichetta)) << s.layout << " row " << r << ": " << etichetta.toStdString();
                EXPECT_FALSE(valore.contains(unitaNelValore)) << s.layout << " row " << r << ": " << valore.toStdString();
            }
        }
    }
}

// No output ticked prints on a printer, chosen in the printer dialog; a user
// who closes that dialog has printed nothing, and is not told of values
// missing from a sheet that was never printed. A sheet that is printed names
// them.
TEST_F(Schede, PrinterChoiceClosedWarnsOfNothing)
{
    g_nDitta = DITTA_JOV;
    CalcoloProva calcolo(1);
    calcolo.foto.g.circuiti = 0; // the circuit length cannot be printed
    calcolo.foto.r.circuiti = 0;
    CDocumentoFoto documento(calcolo.foto);
    for (const bool pdf : {false, true}) {
        SCOPED_TRACE(pdf ? "PDF ticked" : "no output ticked");
        m_messaggi.clear();
        CStampaJov report(m_ambiente);
        report.m_pDoc = &documento;
        report.m_pRisultato = &calcolo.foto.r;
        report.m_pImpostazioni = &calcolo.foto.impostazioni;
        int sceltaStampante = 0;
        CSostituisciModali modali{[&](QDialog& d) {
            if (auto* dlg = dynamic_cast<CDlgStampa*>(&d)) {
                dlg->m_strNomeReport = QStringLiteral("jovmono.ogl");
                dlg->m_strLingua = QStringLiteral("Italiano");
                dlg->m_bPdf = pdf ? 1 : 0;
                return static_cast<int>(QDialog::Accepted);
            }
            sceltaStampante += qobject_cast<QPrintDialog*>(&d) != nullptr;
            return static_cast<int>(QDialog::Rejected);
        }};
        report.Stampa(3, 1, 42, 0);
        EXPECT_EQ(sceltaStampante, pdf ? 0 : 1);
        ASSERT_EQ(m_messaggi.size(), pdf ? 1u : 0u) << (m_messaggi.empty() ? std::string() : m_messaggi.front().testo.toStdString());
        if (pdf) {
            EXPECT_TRUE(m_messaggi.front().testo.contains(QStringLiteral("/v960"))) << m_messaggi.front().testo.toStdString();
        }
    }
}

// The coil code of a steam condenser names its headers and connections: the
// longest code a sheet prints. Every data sheet and offer gives it a cell
// wide enough for the whole of it.
TEST_P(Schede, TheWholeCoilCodeFitsItsCell)
{
    const Scheda s = GetParam();
    g_nDitta = s.ditta;
    CalcoloProva calcolo(s.tipo, s.ditta);
    const QString codice = QStringLiteral("CU-AL-FE P40VAP 4R-32T-2500A-2.5pa 16C 76 mm 2\" GAS - 42 mm 1 1/4\" GAS");
    calcolo.foto.g.codiceBatteria = codice.toStdString();
    CDocumentoFoto documento(calcolo.foto);
    const std::unique_ptr<CStampaCalcolo> report = Stampa(s, calcolo, documento);
    ASSERT_TRUE(report) << s.layout;

    const CParametriGriglia& g = report->Griglia();
    bool trovato = false;
    for (int r = 1; r <= g.NumeroRighe(); ++r)
        for (int c = 1; c <= g.NumeroColonne(); ++c) {
            if (g.TestoMostrato(r, c).trimmed() != codice)
                continue;
            trovato = true;
            EXPECT_TRUE(TestoIntero(g, r, c)) << s.layout << " row " << r;
        }
    EXPECT_TRUE(trovato) << s.layout;
}

// The labels of a sheet sit in their own column beside their values: each
// shows whole in its cell, in the sheet's language.
TEST_P(Schede, EveryLabelFitsItsCell)
{
    const Scheda s = GetParam();
    g_nDitta = s.ditta;
    CalcoloProva calcolo(s.tipo, s.ditta);
    CDocumentoFoto documento(calcolo.foto);
    const std::unique_ptr<CStampaCalcolo> report = Stampa(s, calcolo, documento);
    ASSERT_TRUE(report) << s.layout;

    const CParametriGriglia& g = report->Griglia();
    for (int r = 1; r <= g.NumeroRighe(); ++r) {
        if (g.AltezzaRiga(r) == 0 || g.RigaNascosta(r))
            continue;
        for (const int c : {2, 6}) {
            const QString testo = g.TestoMostrato(r, c).trimmed();
            if (!testo.isEmpty() && !g.StileCompleto(r, c).m_aCapo.value_or(false))
                EXPECT_TRUE(TestoIntero(g, r, c)) << s.layout << " row " << r;
        }
    }
}

// Each edition's logo heads its sheets and offers: a picture cell at the top
// naming the edition's own vector logo, which lies beside the layout.
TEST_P(Schede, TheEditionsLogoHeadsTheSheet)
{
    const Scheda s = GetParam();
    g_nDitta = s.ditta;
    CalcoloProva calcolo(s.tipo, s.ditta);
    CDocumentoFoto documento(calcolo.foto);
    const std::unique_ptr<CStampaCalcolo> report = Stampa(s, calcolo, documento);
    ASSERT_TRUE(report) << s.layout;
    const CParametriGriglia& g = report->Griglia();
    QString logo;
    for (int r = 1; r <= 3 && logo.isEmpty(); ++r)
        for (int c = 1; c <= g.NumeroColonne(); ++c)
            if (g.StileCompleto(r, c).m_controllo == TipoControllo::Immagine && g.Testo(r, c).contains(QLatin1String("logo.svg")))
                logo = g.Testo(r, c);
    ASSERT_FALSE(logo.isEmpty()) << s.layout << " has no logo at its top";
    logo.remove(QLatin1String("#N"));
    EXPECT_TRUE(QFileInfo::exists(logo)) << logo.toStdString();
    const QString edizione = s.ditta == DITTA_JOV ? QStringLiteral("jov") : s.ditta == DITTA_FENDRIX ? QStringLiteral("fendrix")
                                                                                                      : QStringLiteral("lumo");
    EXPECT_EQ(QFileInfo(logo).dir().dirName(), edizione);
}

// The offer's terms and the coil ordered are texts: each shows whole, from
// the left of its cell, in either language.
TEST_F(Schede, OfferTermsShowWhole)
{
    g_nDitta = DITTA_JOV;
    const QStringList termini{QStringLiteral("Franco nostro stabilimento di Castelfranco Veneto"),
                              QStringLiteral("Rimessa diretta a 60 giorni data fattura fine mese"),
                              QStringLiteral("4-5 settimane dalla conferma d'ordine")};
    for (const char* layout : {"jovoffmono.ogl", "jovmono.ogl"}) {
        for (const char* lingua : {"Italiano", "English"}) {
            SCOPED_TRACE(std::string(layout) + " " + lingua);
            CalcoloProva calcolo(1);
            calcolo.foto.g.descrizioneBatteria = "CU-AL 4R-24T-1200A 2.5 passo";
            CDocumentoFoto documento(calcolo.foto);
            CStampaJov report(m_ambiente);
            report.m_pDoc = &documento;
            report.m_pRisultato = &calcolo.foto.r;
            report.m_pImpostazioni = &calcolo.foto.impostazioni;
            CSostituisciModali modali{[&](QDialog& d) {
                auto* dlg = dynamic_cast<CJovDlgStampa*>(&d);
                if (!dlg)
                    return static_cast<int>(QDialog::Rejected);
                dlg->m_strNomeReport = QLatin1String(layout);
                dlg->m_strLingua = QLatin1String(lingua);
                dlg->m_bPdf = 1;
                dlg->m_strMerceResa = termini[0];
                dlg->m_strPagamento = termini[1];
                dlg->m_strConsegna = termini[2];
                dlg->m_nQuantita = 1;
                return static_cast<int>(QDialog::Accepted);
            }};
            ASSERT_TRUE(report.Stampa(3, 1, 42, 0));
            const CParametriGriglia& g = report.Griglia();
            int trovati = 0;
            for (int r = 1; r <= g.NumeroRighe(); ++r)
                for (int c = 1; c <= g.NumeroColonne(); ++c) {
                    const QString t = g.TestoMostrato(r, c).trimmed();
                    if (!termini.contains(t) && !t.contains(QLatin1String("CU-AL 4R-24T")))
                        continue;
                    ++trovati;
                    EXPECT_TRUE(TestoIntero(g, r, c)) << "row " << r;
                    EXPECT_NE(g.StileCompleto(r, c).m_allineamento, AllineamentoOrizzontale::Destra) << "row " << r;
                }
            EXPECT_EQ(trovati, 4);
        }
    }
}

// The construction section lists the coil itself, one entry a row, in the
// sheet's language, and ends.
TEST_F(Schede, ConstructionListsTheCoil)
{
    g_nDitta = DITTA_JOV;
    for (const auto& [lingua, tubi, telaio, collettori, diametro] :
         {std::tuple{"Italiano", "Tubi: ", "Materiale telaio: ", "Collettore ingresso: 35 mm", "12,7"},
          std::tuple{"English", "Tubes: ", "Frame material: ", "Inlet header: 35 mm", "12.7"}}) {
        SCOPED_TRACE(lingua);
        CalcoloProva calcolo(1);
        CDocumentoFoto documento(calcolo.foto);
        const std::unique_ptr<CStampaCalcolo> report =
            Stampa({DITTA_JOV, 1, "jovoffmono.ogl", lingua}, calcolo, documento);
        ASSERT_TRUE(report);
        const QStringList testi = TestiCelle(report->Griglia());
        const auto riga = [&](const char* inizio) {
            for (const QString& t : testi)
                if (t.startsWith(QLatin1String(inizio)))
                    return t;
            return QString();
        };
        EXPECT_TRUE(riga(tubi).contains(QLatin1String(diametro))) << riga(tubi).toStdString();
        EXPECT_FALSE(riga(telaio).isEmpty());
        // Each entry once: the list ends.
        EXPECT_EQ(std::count_if(testi.begin(), testi.end(),
                                [&](const QString& t) { return t.startsWith(QLatin1String(collettori)); }),
                  1)
            << testi.join('|').toStdString();
    }
}

// A drawing library that notes the language it draws in.
class DisegnoProva : public CDisegnoReport {
public:
    bool SetDrawingType(int, geom*, int, long) override { return true; }
    void CreaElencoQuote() override {}
    void CalcolaValoreQuote() override {}
    void SelectDrawing(QWidget*) override {}
    void Draw(QPainter& p, const QRectF& riquadro) override
    {
        lingue << (m_pLingua ? m_pLingua->Tabella() : QString());
        p.fillRect(riquadro, Qt::black);
    }
    CLanguage* ImpostaLingua(CLanguage* lingua) override { return std::exchange(m_pLingua, lingua); }
    QStringList lingue;
    CLanguage* m_pLingua = nullptr;
};

// The drawing of a data sheet speaks the sheet's language, and the RTF
// carries it as the PDF does.
TEST_F(Schede, TheDrawingInTheSheetsLanguageInPdfAndRtf)
{
    g_nDitta = DITTA_JOV;
    const auto figure = [this] {
        const QStringList rtf = FileIn("rtf");
        if (rtf.size() != 1)
            return -1;
        QFile f(QDir(Cartella("rtf")).filePath(rtf.first()));
        return f.open(QIODevice::ReadOnly) ? static_cast<int>(f.readAll().count("\\pict")) : -1;
    };
    int conDisegno = 0;
    for (const char* stampa : {"0", "1"}) {
        // The calculation's own choice; the configuration's says the opposite.
        Scrivi("JOV", "StampaDisegno", QLatin1String(stampa) == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
        CalcoloProva calcolo(1);
        calcolo.foto.stampaDisegno = QLatin1String(stampa) == QLatin1String("1");
        CDocumentoFoto documento(calcolo.foto);
        DisegnoProva disegno;
        CStampaJov report(m_ambiente);
        report.m_pDoc = &documento;
        report.m_pRisultato = &calcolo.foto.r;
        report.m_pImpostazioni = &calcolo.foto.impostazioni;
        report.m_pDisegno = &disegno;
        CSostituisciModali modali{[&](QDialog& d) {
            auto* dlg = dynamic_cast<CDlgStampa*>(&d);
            if (!dlg)
                return static_cast<int>(QDialog::Rejected);
            dlg->m_strNomeReport = QStringLiteral("jovmono.ogl");
            dlg->m_strLingua = QStringLiteral("English");
            dlg->m_bPdf = 1;
            dlg->m_bRtf = 1;
            return static_cast<int>(QDialog::Accepted);
        }};
        ASSERT_TRUE(report.Stampa(3, 1, 42, 0));
        if (QLatin1String(stampa) == QLatin1String("0")) {
            EXPECT_TRUE(disegno.lingue.isEmpty());
            conDisegno = figure();
            continue;
        }
        // Drawn once on the PDF's page and once for the RTF, both in English.
        EXPECT_EQ(disegno.lingue, (QStringList{QStringLiteral("English"), QStringLiteral("English")}));
        EXPECT_EQ(figure(), conDisegno + 1);
    }
}

// The LUMO data sheet asked to carry the drawing gives it a sheet of its
// own after the sheet's own pages, which print as they do without it: the
// drawing never covers the figures of the last sheet.
TEST_F(Schede, TheLumoDrawingHasASheetOfItsOwn)
{
    g_nDitta = DITTA_LUMO;
    QStringList pagine[2];
    for (const bool conDisegno : {false, true}) {
        SCOPED_TRACE(conDisegno ? "with the drawing" : "without it");
        for (const QString& f : FileIn("pdf"))
            QFile::remove(QDir(Cartella("pdf")).filePath(f));
        CalcoloProva calcolo(2, DITTA_LUMO);
        calcolo.foto.stampaDisegno = conDisegno;
        CDocumentoFoto documento(calcolo.foto);
        DisegnoProva disegno;
        CStampLumo report(m_ambiente);
        SuCalcolo(report, calcolo, documento);
        report.m_pDisegno = &disegno;
        CSostituisciModali modali{[&](QDialog& d) {
            auto* dlg = dynamic_cast<CDlgStampa*>(&d);
            if (!dlg)
                return static_cast<int>(QDialog::Rejected);
            dlg->m_strNomeReport = QStringLiteral("lumoevap.ogl");
            dlg->m_strLingua = QStringLiteral("Italiano");
            dlg->m_bPdf = 1;
            return static_cast<int>(QDialog::Accepted);
        }};
        ASSERT_TRUE(report.Stampa(3, 2, 42, 0));
        EXPECT_EQ(disegno.lingue.size(), conDisegno ? 1 : 0);
        const QStringList pdf = FileIn("pdf");
        ASSERT_EQ(pdf.size(), 1);
        const QString file = QDir(Cartella("pdf")).filePath(pdf.front());
        SalvaPng(file, QStringLiteral(PLUVINA_SCREENSHOT_DIR), conDisegno ? QStringLiteral("lumo-disegno")
                                                                          : QStringLiteral("lumo-senza-disegno"));
        QProcess testo;
        testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        ASSERT_TRUE(testo.waitForFinished(-1));
        QStringList& fogli = pagine[conDisegno ? 1 : 0];
        fogli = QString::fromUtf8(testo.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!fogli.isEmpty() && fogli.back().trimmed().isEmpty())
            fogli.removeLast();
    }
    ASSERT_FALSE(pagine[0].isEmpty());
    ASSERT_EQ(pagine[1].size(), pagine[0].size() + 1);
    for (int i = 0; i < pagine[0].size(); ++i)
        EXPECT_EQ(pagine[1][i].simplified(), pagine[0][i].simplified()) << i;
    for (const char* sezione : {"Prestazioni", "Lato aria", "Lato tubi"})
        EXPECT_FALSE(pagine[1].back().contains(QLatin1String(sezione))) << pagine[1].back().toStdString();
}

// A value a code cannot print leaves its cell empty; the report names the
// cells in one warning and the sheet is still printed.
TEST_F(Schede, AValueThatCannotBePrintedIsNamedInAWarning)
{
    g_nDitta = DITTA_JOV;
    CalcoloProva calcolo(2);
    calcolo.foto.g.circuiti = 0;
    calcolo.foto.r.circuiti = 0;
    CDocumentoFoto documento(calcolo.foto);
    CStampaJov report(m_ambiente);
    report.m_pDoc = &documento;
    report.m_pRisultato = &calcolo.foto.r;
    report.m_pImpostazioni = &calcolo.foto.impostazioni;
    CSostituisciModali modali{[&](QDialog& d) {
        if (auto* dlg = dynamic_cast<CDlgStampa*>(&d)) {
            dlg->m_strNomeReport = QStringLiteral("jovevap.ogl");
            dlg->m_bPdf = 1;
        }
        return static_cast<int>(QDialog::Accepted);
    }};
    ASSERT_TRUE(report.Stampa(3, 2, 42, 0));
    EXPECT_EQ(FileIn("pdf").size(), 1);
    ASSERT_EQ(m_messaggi.size(), 1u);
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("/v950")));
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("/v960")));
}

// An offer printed with prices on but no multiplier leaves its unit price
// empty and says which value is missing and where it is set; with prices off
// the empty price is what was asked for and nothing is said.
TEST_F(Schede, AnOfferWithoutItsMultiplierSaysSo)
{
    struct Caso {
        int ditta;
        const char* sezione;
        const char* prezzi;
        double moltiplicatore;
        const char* scheda; // the options tab named; null = no warning
    };
    const Caso casi[] = {
        {DITTA_JOV, "JOV", "1", 0.0, "JOV"},
        {DITTA_FENDRIX, "FENDRIX", "1", 0.0, "FEN.DRIX"},
        {DITTA_JOV, "JOV", "0", 0.0, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.sezione + std::string(" prezzi ") + c.prezzi);
        g_nDitta = c.ditta;
        Scrivi(c.sezione, "Prezzi", QLatin1String(c.prezzi));
        CalcoloProva calcolo(1, c.ditta);
        CDocumentoFoto documento(calcolo.foto);
        CStampaJov report(m_ambiente);
        report.m_pDoc = &documento;
        report.m_pRisultato = &calcolo.foto.r;
        report.m_pImpostazioni = &calcolo.foto.impostazioni;
        CSostituisciModali modali{[&](QDialog& d) {
            if (auto* dlg = dynamic_cast<CJovDlgStampa*>(&d)) {
                dlg->m_strNomeReport = c.ditta == DITTA_JOV ? QStringLiteral("jovoffmono.ogl")
                                                            : QStringLiteral("fenoffmono.ogl");
                dlg->m_dMoltiplicatore = c.moltiplicatore;
                dlg->m_bPdf = 1;
            }
            return static_cast<int>(QDialog::Accepted);
        }};
        m_messaggi.clear();
        ASSERT_TRUE(report.Stampa(3, 1, 42, 0));
        if (!c.scheda) {
            EXPECT_TRUE(report.Avvisi().isEmpty()) << report.Avvisi().join('\n').toStdString();
            continue;
        }
        // The warning of unprintable values, beside any question about the file.
        const auto avviso = std::find_if(m_messaggi.begin(), m_messaggi.end(), [](const auto& m) {
            return m.testo.contains(QStringLiteral("/v91"));
        });
        ASSERT_NE(avviso, m_messaggi.end());
        const QString& testo = avviso->testo;
        EXPECT_TRUE(testo.contains(QStringLiteral("\"Moltiplicatore\""))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("Strumenti > Opzioni"))) << testo.toStdString();
        // The message leads, its code follows for support.
        EXPECT_TRUE(testo.contains(QLatin1String(c.scheda) + QStringLiteral(" (codice /v91)"))) << testo.toStdString();
    }
}

// Construction rules with nothing of their own: the price comes from the one
// price of the coil.
class CRegoleVuote : public CMaker {
public:
    risultatoPED CalcolaCategoriaPED(const geom&, double, double, int, double, double, int, int) override { return {}; }
    short TipoCollettore(const geom&) override { return 0; }
    void CaricaCollettoriMateriale(int, int) override {}
};

// An offer of two coils prints the unit price, the quantity and the total,
// each price with the currency chosen; in another currency both are the euro
// price converted at the exchange rate.
TEST_F(Schede, AnOfferOfTwoCoilsPrintsUnitPriceQuantityAndTotalInItsCurrency)
{
    g_nDitta = DITTA_JOV;
    Scrivi("JOV", "Prezzi", QStringLiteral("1"));
    // The one price of the coil: 1,543 euro, in the currency asked for at its rate.
    struct PrezzoFisso {
        PrezzoFisso()
        {
            RegistraPrezzoCalcolo([](CMaker&, const geom&, const dim&, int, const rigaOfferta& riga, dettaglioCosti*) {
                infoPrezzo p;
                p.moltiplicatore = riga.moltiplicatore;
                p.cambio = riga.cambio;
                p.valuta = riga.valuta;
                p.prezzo = 1543.0 / riga.cambio;
                return p;
            });
        }
        ~PrezzoFisso() { RegistraPrezzoCalcolo({}); }
    } prezzoFisso;
    CRegoleVuote regole;
    struct Letto {
        QString quantita, unitario, totale;
    };
    const auto stampa = [&](const QString& valuta, double cambio) {
        CalcoloProva calcolo(1);
        calcolo.foto.g.pMaker = &regole;
        CDocumentoFoto documento(calcolo.foto);
        const std::unique_ptr<CStampaCalcolo> report =
            Stampa({DITTA_JOV, 1, "jovoffmono.ogl", "Italiano"}, calcolo, documento, [&](CDlgStampa& d) {
                auto& dlg = dynamic_cast<CJovDlgStampa&>(d);
                dlg.m_dMoltiplicatore = 1.8;
                dlg.m_strValuta = valuta;
                dlg.m_dCambio = cambio;
                dlg.m_nQuantita = 2;
            });
        Letto letto;
        EXPECT_NE(report, nullptr);
        if (!report)
            return letto;
        const CParametriGriglia& g = report->Griglia();
        for (int r = 1; r <= g.NumeroRighe(); ++r) {
            if (g.RigaNascosta(r) || g.AltezzaRiga(r) == 0)
                continue;
            const QString etichetta = g.TestoMostrato(r, 2).trimmed();
            const QString valore = g.TestoMostrato(r, 3).trimmed();
            if (etichetta == QStringLiteral("Quantità"))
                letto.quantita = valore;
            else if (etichetta == QStringLiteral("Prezzo unitario"))
                letto.unitario = valore;
            else if (etichetta == QStringLiteral("Prezzo totale"))
                letto.totale = valore;
        }
        EXPECT_TRUE(report->Avvisi().isEmpty()) << report->Avvisi().join('\n').toStdString();
        return letto;
    };
    // The amount of a printed price in `valuta`, or -1 without that currency.
    const auto importo = [](QString testo, const QString& valuta) {
        if (!testo.startsWith(valuta + QLatin1Char(' ')))
            return -1.0;
        return testo.mid(valuta.size() + 1).remove(QLatin1Char(',')).toDouble();
    };
    const Letto euro = stampa(QStringLiteral("€"), 1.0);
    const Letto dollari = stampa(QStringLiteral("USD"), 1.25);
    for (const auto& [letto, valuta] : {std::pair{euro, QStringLiteral("€")}, std::pair{dollari, QStringLiteral("USD")}}) {
        SCOPED_TRACE(valuta.toStdString());
        EXPECT_TRUE(letto.quantita.startsWith(QStringLiteral("2 "))) << letto.quantita.toStdString();
        const double unitario = importo(letto.unitario, valuta);
        ASSERT_GT(unitario, 0.0) << letto.unitario.toStdString();
        EXPECT_NEAR(importo(letto.totale, valuta), 2.0 * unitario, 0.005) << letto.totale.toStdString();
    }
    EXPECT_NEAR(importo(dollari.unitario, QStringLiteral("USD")), importo(euro.unitario, QStringLiteral("€")) / 1.25, 0.005);
}

// The offer number's multiplier mark never goes below zero, and the LUMO
// sheet prints the air pressure in the settings' unit with the program's
// factors.
TEST_F(Schede, OfferNumberAndLumoPressureUnits)
{
    CalcoloProva calcolo(1);
    calcolo.foto.idCalcolo = 42;
    calcolo.foto.idProgetto = 7;
    CDocumentoFoto documento(calcolo.foto);
    CStampaJov jov(m_ambiente);
    jov.m_pDoc = &documento;
    jov.m_pImpostazioni = &calcolo.foto.impostazioni;
    for (const auto& [moltiplicatore, marca] : {std::pair{1.5, " 00"}, std::pair{2.145, " 100"}}) {
        calcolo.foto.moltiplicatore = moltiplicatore;
        EXPECT_TRUE(jov.NumeroOfferta().endsWith(QLatin1String(marca))) << jov.NumeroOfferta().toStdString();
    }

    g_nDitta = DITTA_LUMO;
    CStampLumo lumo(m_ambiente);
    SuCalcolo(lumo, calcolo, documento);
    calcolo.foto.impostazioni.pressioneGas = 1.01325;
    const struct {
        int unita;
        const char* atteso;
    } casi[] = {{UP_BAR, "1.013"}, {UP_KPA, "101.3"}, {UP_MMHG, "760"}, {UP_MMH2O, "10332"}, {UP_KG_M2, "10332"}};
    for (const auto& c : casi) {
        calcolo.foto.impostazioni.unitaPressioneGas = c.unita;
        const std::optional<CValoreCodice> v = lumo.ValoreLumo(16);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->testo, QLatin1String(c.atteso)) << c.unita;
    }
}

// The offer number of both editions names the project only while one is
// open: a calculation outside any project never prints a "-1".
TEST_F(Schede, OfferNumberNamesTheProjectOnlyWhenOneIsOpen)
{
    CalcoloProva calcolo(1);
    calcolo.foto.idCalcolo = 123;
    calcolo.foto.moltiplicatore = 1.95;
    calcolo.foto.r.margine = 4.7;
    calcolo.foto.impostazioni.tipoCorrenti = 2;
    CDocumentoFoto documento(calcolo.foto);
    const struct {
        int progetto;
        const char* jov;
        const char* lumo;
    } casi[] = {
        {7, "EC Prova-7-00123/1 4 00", "EC Prova-7-000123 4"},
        {-1, "EC Prova-00123/1 4 00", "EC Prova-000123 4"},
    };
    const auto collega = [&](CStampaCalcolo& report) {
        report.m_pDoc = &documento;
        report.m_pGeom = &calcolo.foto.g;
        report.m_pDim = &calcolo.foto.d;
        report.m_pRisultato = &calcolo.foto.r;
        report.m_pImpostazioni = &calcolo.foto.impostazioni;
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.progetto);
        calcolo.foto.idProgetto = c.progetto;
        g_nDitta = DITTA_JOV;
        CStampaJov jov(m_ambiente);
        collega(jov);
        const std::optional<CValoreCodice> offerta = jov.ValoreJov(60);
        ASSERT_TRUE(offerta);
        EXPECT_EQ(offerta->testo, QLatin1String(c.jov));

        g_nDitta = DITTA_LUMO;
        CStampLumo lumo(m_ambiente);
        collega(lumo);
        const std::optional<CValoreCodice> numero = lumo.ValoreLumo(60);
        ASSERT_TRUE(numero);
        EXPECT_EQ(numero->testo, QLatin1String(c.lumo));
    }
}

// The offer's total is the unit price it prints, cents and all, times the
// quantity: 3 coils at USD 2,572.83 make 7,718.49, whatever fraction of a
// cent the unit price carried.
TEST_F(Schede, TheOffersTotalIsTheUnitPricePrintedTimesTheQuantity)
{
    CalcoloProva calcolo(1);
    CDocumentoFoto documento(calcolo.foto);
    g_nDitta = DITTA_JOV;
    CStampaJov jov(m_ambiente);
    SuCalcolo(jov, calcolo, documento);
    jov.m_prezzo.prezzo = 2572.8266;
    jov.m_prezzo.valuta = QStringLiteral("USD");
    jov.m_offerta.quantita = 3;
    const std::optional<CValoreCodice> totale = jov.ValoreJov(1170);
    ASSERT_TRUE(totale);
    EXPECT_EQ(totale->testo, QStringLiteral("USD ") + Denaro(7718.49));
}

// Every layout under data/reports uses only codes its report knows.
TEST(Layout, EveryCalculationLayoutReadsWithoutFault)
{
    QDirIterator it(QStringLiteral(PLUVINA_REPORT_DIR), {QStringLiteral("*.ogl")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int letti = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        CParametriGriglia griglia;
        const CFileModello::Esito e = CFileModello::Leggi(f.readAll(), QFileInfo(file).fileName(), griglia);
        EXPECT_TRUE(e.ok) << e.messaggio.toStdString();
        ++letti;
    }
    EXPECT_GE(letti, 18);
}

} // namespace
