// The multi-calculation screen driven headless on a real document and the
// template databases: rows typed into the data grid, rated by Run, compared
// with the same coils rated one by one, stored in grid files, printed to PDF
// and exported to a workbook.
#include "AmbienteProva.h"
#include "ADOConn.h"
#include "CBarraCostruzione.h"
#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CPluvinaApp.h"
#include "CostruzioneCombo.h"
#include "BatteriaTipica.h"
#include "CBattEvap.h"
#include "CBattRefrigerante.h"
#include "CDlgSerieLiquido.h"
#include "CDlgStampaGen.h"
#include "CFileGriglia.h"
#include "CEsportaExcel.h"
#include "CFreon.h"
#include "CGenGridWnd.h"
#include "CLibroExcel.h"
#include "CLiquidiCombo.h"
#include "CMultiCalcView.h"
#include "CMultiGridWnd.h"
#include "CStampaMultiCalcGrid.h"
#include "CStampaRisultati.h"
#include "CLumoDlgStampa.h"
#include "CWaitDialog.h"
#include "CImpostazioniLocali.h"
#include "PareteTubo.h"
#include "PrezzoCalcolo.h"
#include "CPluvinaDoc.h"
#include "CollettoriCorsa.h"
#include "ColonneAiTesti.h"
#include "ColonneMultiCalc.h"
#include "CostruzioneRiga.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Fotografia.h"
#include "MotoriBatteria.h"
#include "Numeri.h"
#include "bifase/Refrigeranti.h"
#include "TestiMultiCalc.h"

#include "IdControllo.h"
#include "Messaggi.h"

#include <QApplication>
#include <atomic>
#include <QCheckBox>
#include <QComboBox>
#include <QPrinter>
#include <QLineEdit>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <memory>
#include <optional>
#include <set>
#include <thread>

namespace cd = colonne_dati;
namespace cr = colonne_risultati;

namespace {

// One coil of a test batch, as the user types it.
struct Caso {
    int tipo = TB_MONOFASE;
    int fluido = 1;
    int lunghezza = 1000;
    int tubi = 16;
    int ranghi = 3;
    double tAria = 0.0;
    double umidita = 50.0;
    double portataAria = 4000.0;
    QString lato1, lato2, lato3; // tube-side cells 8, 9, 10
    double passo = 2.5;
};

constexpr double PASSO_TUBI = 25.0;

// A heating coil on water at `tLiquido` °C, 2000 l/h in 8 circuits.
Caso Acqua(const char* tLiquido = "80")
{
    Caso c;
    c.lato1 = QString::fromLatin1(tLiquido);
    c.lato2 = QStringLiteral("2000");
    c.lato3 = QStringLiteral("8");
    return c;
}

// What the user would compare: the results the grid shows.
const int COLONNE_CONFRONTO[] = {cr::POTENZA, cr::T_ARIA_USCITA, cr::UR_USCITA, cr::DP_ARIA, cr::T_LIQUIDO_USCITA,
                                 cr::PORTATA_LIQUIDO, cr::DP_LIQUIDO};

QString AttesoColonna(int colonna, const risultato& r)
{
    switch (colonna) {
    case cr::POTENZA: return FormatNumero(r.potenza / 860.0, 2);
    case cr::T_ARIA_USCITA: return FormatNumero(r.tUscitaGas, 2);
    case cr::UR_USCITA: return FormatNumero(r.urUscitaGas, 3);
    case cr::DP_ARIA: return FormatNumero(r.dpGas, 1);
    case cr::T_LIQUIDO_USCITA: return FormatNumero(r.tUscitaLiquido, 2);
    case cr::PORTATA_LIQUIDO: return FormatNumero(r.portataLiquido, 2);
    case cr::DP_LIQUIDO: return FormatNumero(r.dpLiquido, 2);
    default: return {};
    }
}

// The fields of the open calculation a batch could change.
QString Impronta(const CPluvinaDoc& doc)
{
    const dim& d = doc.m_dim;
    const geom& g = doc.m_geom;
    QStringList v;
    for (double x : {d.tAriaIngresso, d.umiditaIngresso, d.tAriaUscita, d.portataAria, d.tLiquidoIngresso,
                     d.tLiquidoUscita, d.portataLiquido, d.potenza, d.potenzaLiquido, d.titoloIngresso,
                     d.surriscaldamento, d.pEvaporazione, d.pCondensazione, d.tEvaporazione, d.tCondensazione,
                     d.sottoraffreddamento, d.glicole, g.passoAletta, g.altezza, g.passoTubi})
        v << QString::number(x, 'g', 17);
    for (int x : {d.liquido.id, d.tipoDato, d.tipoDatoLiquido, d.unitaPortataLiquido, d.unitaPortataAria,
                  d.tipoUmidita, d.temperaturaData, d.tipoGlicole, d.sicurezzaPotenza, g.tubi, g.circuiti, g.ranghi,
                  g.lunghezza, g.idCoeff, g.idGeometria, static_cast<int>(g.coefficienti.size())})
        v << QString::number(x);
    v << QString::fromStdString(g.codiceBatteria) << QString::number(g.coeffAttivi[0].pal)
      << QString::number(d.bTempIngresso) << QString::number(g.tuboLiscio) << QString::number(doc.m_nTipoCalcolo);
    return v.join(QLatin1Char('|'));
}

class MultiCalc : public ::testing::Test {
protected:
    // Rates a condenser row at the flow it finds, then at that flow typed and at 0.8 of it.
    void CondensatoreAllaPortataDigitata(double tAria);
    void SetUp() override
    {
        m_ambiente = std::make_unique<CAmbienteProva>();
        ASSERT_TRUE(m_ambiente->Avviato());
        m_doc = std::make_unique<CPluvinaDoc>();
        m_doc->OnNewDocument();
        // The calculation the screen is opened from: the typical coil on
        // coefficient set 1, heating water given by flow in l/h, rows and
        // circuits given, air in standard m3/h with its relative humidity.
        geom& g = m_doc->m_geom;
        g = BatteriaTipica(3, 8);
        g.passoAletta = 2.5;
        g.idGeometria = 2;
        g.tipoGeometria = "P25";
        dim& d = m_doc->m_dim;
        d = CondizioniTipiche(false);
        d.unitaPortataAria = 11;
        d.tipoUmidita = 1;
        d.tipoDato = 3;
        d.tipoDatoLiquido = 1;
        d.unitaPortataLiquido = 4;
        d.tCondensazione = 40.0;
        d.sottoraffreddamento = 2.0;
        m_doc->m_nTipoCalcolo = TB_MONOFASE;
        m_vista = std::make_unique<CMultiCalcView>(m_doc.get());
        m_vista->resize(1400, 800);
        m_vista->OnInitialUpdate();
        m_vista->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_vista.get()));
    }

    void TearDown() override
    {
        m_vista.reset();
        m_doc.reset();
        m_ambiente.reset();
    }

    CParametriGriglia& Dati() { return m_vista->ParametriDati(); }
    CParametriGriglia& Risultati() { return m_vista->ParametriRisultati(); }

    void Scrivi(int riga, const Caso& c)
    {
        CParametriGriglia& p = Dati();
        if (p.NumeroRighe() < riga)
            p.SetNumeroRighe(riga);
        const auto n = [](double v) { return QString::number(v, 'g', 13); };
        p.SetTesto(riga, cd::LUNGHEZZA, QString::number(c.lunghezza));
        p.SetTesto(riga, cd::ALTEZZA, n(c.tubi * PASSO_TUBI));
        p.SetTesto(riga, cd::T_ARIA, n(c.tAria));
        p.SetTesto(riga, cd::UMIDITA, n(c.umidita));
        p.SetTesto(riga, cd::DOVERE, QString::number(c.ranghi));
        p.SetTesto(riga, cd::PORTATA_ARIA, n(c.portataAria));
        p.SetTesto(riga, cd::LATO_TUBI_1, c.lato1);
        p.SetTesto(riga, cd::LATO_TUBI_2, c.lato2);
        p.SetTesto(riga, cd::LATO_TUBI_3, c.lato3);
        p.SetTesto(riga, cd::PASSO_ALETTE, n(c.passo));
        p.SetTesto(riga, cd::TIPO, QString::number(c.tipo));
        p.SetTesto(riga, cd::FLUIDO, QString::number(c.fluido));
        // The calculation's own coil, as the document's row carries it.
        ScriviCostruzioneRiga(p, riga, CostruzioneDi(m_doc->m_geom));
    }

    // The same coil rated alone: its records built from what the row says
    // (on the construction `costruzione`, the calculation's when null), its
    // own engine, its own fluid objects, and the step a screen takes after
    // its rating (headers sized, their loss counted).
    risultato DaSola(const Caso& c, const geom* costruzione = nullptr)
    {
        geom g = costruzione ? *costruzione : m_doc->m_geom;
        g.pRecordset = nullptr;
        g.pMaker = &m_doc->m_maker;
        m_doc->CaricaCoefficienti(&g, false);
        g.lunghezza = c.lunghezza;
        g.tubi = static_cast<int>(c.tubi * PASSO_TUBI / g.passoTubi);
        g.altezza = g.tubi * g.passoTubi;
        g.ranghi = c.ranghi;
        g.passoAletta = c.passo;
        EXPECT_TRUE(g.SelezionaCoefficienti());
        dim d = m_doc->m_dim;
        d.sicurezzaSuperficie = g_sicurezzaSuperficie;
        d.sicurezzaPotenza = static_cast<int>(g_sicurezzaPotenza);
        d.tipoCorrenti = g_tipoCorrenti;
        d.latoAttacchi = g_latoAttacchi;
        if (c.fluido != d.liquido.id) {
            d.liquido = liq{};
            d.liquido.id = c.fluido;
            d.tipoGlicole = 0;
            d.glicole = 0.0;
        }
        d.tAriaIngresso = c.tAria;
        d.umiditaIngresso = c.umidita;
        d.portataAria = c.portataAria;
        std::unique_ptr<CFreon> freon;
        if (c.tipo == TB_MONOFASE) {
            d.tLiquidoIngresso = c.lato1.toDouble();
            d.portataLiquido = c.lato2.toDouble();
            g.circuiti = c.lato3.toInt();
        } else {
            freon = CreaRefrigerante(c.fluido);
            EXPECT_TRUE(freon);
            const double t = c.lato2.toDouble();
            d.tipoDatoLiquido = 0;
            g.circuiti = 0;
            d.portataLiquido = 0.0;
            d.surriscaldamento = c.lato3.toDouble();
            if (c.tipo == TB_CONDENSATORE) {
                d.tCondensazione = t;
                d.pCondensazione = RoundTo(freon->psat(t, 2.0f), 3);
                d.tLiquidoIngresso = t + d.surriscaldamento;
            } else {
                d.tEvaporazione = t;
                d.pEvaporazione = RoundTo(freon->psat(t, 2.0f), 3);
                d.tLiquidoIngresso = t;
                d.bTempIngresso = true;
                d.pCondensazione = freon->psat(d.tCondensazione, 2.0f);
                const double hL = freon->hprimt(d.tCondensazione - d.sottoraffreddamento);
                const double h0 = freon->hprimt(t), hV = freon->hbist(t);
                d.titoloIngresso = (hL - h0) / (hV - h0);
            }
        }
        risultato r;
        auto motore = CreaMotore(c.tipo);
        ImpostaMotore(*motore, c.tipo, d, UsoMotore::Batch);
        if (auto* refrigerante = dynamic_cast<CBattRefrigerante*>(motore.get()))
            refrigerante->SetFreon(freon.get());
        if (auto* evap = dynamic_cast<CBattEvap*>(motore.get()))
            evap->ResetLastRanghi();
        motore->SetInit(&d, &g);
        motore->m_pRisultato = &r;
        motore->m_tipoBatteria = c.tipo;
        motore->Calcolo();
        if (StatoConRisultati(c.tipo, r.errore))
            DimensionaCollettoriCorsa(m_doc->m_maker, g, d, r, c.tipo, freon.get(),
                                      RivalutazioneCon(*motore, d, c.tipo));
        motore->DeleteTipoGas();
        return r;
    }

    std::unique_ptr<CAmbienteProva> m_ambiente;
    std::unique_ptr<CPluvinaDoc> m_doc;
    std::unique_ptr<CMultiCalcView> m_vista;
};

// A mixed batch: single-phase rows on water and sea water, condensers and
// evaporators on R410A and R134a, sizes, rows, air and fluid states varied.
std::vector<Caso> BatchMisto(int n)
{
    std::vector<Caso> casi;
    for (int i = 0; i < n; ++i) {
        Caso c;
        c.lunghezza = 800 + 100 * (i % 7);
        c.tubi = 12 + 2 * (i % 4);
        c.ranghi = 2 + i % 3;
        c.portataAria = 2500.0 + 75.0 * i;
        c.passo = i % 4 == 0 ? 3.0 : 2.5;
        switch (i % 3) {
        case 0:
            c.tipo = TB_MONOFASE;
            c.fluido = i % 2 ? 1 : 2;
            c.tAria = i % 5;
            c.lato1 = QString::number(80 - i % 5);
            c.lato2 = QString::number(1500 + 40 * i);
            c.lato3 = QString::number(c.tubi / 2);
            break;
        case 1:
            c.tipo = TB_CONDENSATORE;
            c.fluido = i % 2 ? 16 : 4;
            c.tAria = 30.0 + i % 4;
            c.umidita = 40.0;
            c.lato2 = QString::number(45 + i % 3);
            c.lato3 = QStringLiteral("25");
            break;
        default:
            c.tipo = TB_EVAPORATORE;
            c.fluido = i % 2 ? 4 : 16;
            c.tAria = 27.0;
            c.lato2 = QString::number(2 + i % 3);
            c.lato3 = QStringLiteral("5");
            break;
        }
        casi.push_back(c);
    }
    return casi;
}

TEST_F(MultiCalc, EveryRowOfAMixedBatchEqualsItsCoilRatedAlone)
{
    const std::vector<Caso> casi = BatchMisto(50);
    for (std::size_t i = 0; i < casi.size(); ++i)
        Scrivi(static_cast<int>(i) + 2, casi[i]);
    const QString prima = Impronta(*m_doc);

    m_vista->OnComando(CMultiCalcView::ID_CALCOLA);

    EXPECT_EQ(Impronta(*m_doc), prima) << "the open calculation was changed by the batch";
    ASSERT_GE(Risultati().NumeroRighe(), 51);
    int valutate = 0;
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const int riga = static_cast<int>(i) + 2;
        const risultato solo = DaSola(casi[i]);
        SCOPED_TRACE(QStringLiteral("row %1, kind %2, fluid %3").arg(riga).arg(casi[i].tipo).arg(casi[i].fluido).toStdString());
        if (!StatoConRisultati(casi[i].tipo, solo.errore)) {
            EXPECT_EQ(Risultati().Testo(riga, cr::SPUNTA), QStringLiteral("0"));
            continue;
        }
        ++valutate;
        EXPECT_EQ(Risultati().Testo(riga, cr::SPUNTA), QStringLiteral("1")) << Risultati().Testo(riga, cr::POTENZA).toStdString();
        for (int colonna : COLONNE_CONFRONTO)
            EXPECT_EQ(Risultati().Testo(riga, colonna), AttesoColonna(colonna, solo)) << "column " << colonna;
    }
    // Nearly every coil of the batch has results: the comparison means something.
    EXPECT_GE(valutate, 48);
    // The computed saturation pressure goes back into the condenser's row.
    const double p = Dati().Numero(3, cd::LATO_TUBI_1);
    EXPECT_NEAR(p, RoundTo(CreaRefrigerante(casi[1].fluido)->psat(casi[1].lato2.toDouble(), 2.0f), 3), 1e-9);
    // The whole result grid went to the clipboard and the results file, with
    // the flow caption of a batch of liquids and refrigerants.
    EXPECT_EQ(Risultati().Testo(1, cr::PORTATA_LIQUIDO), QStringLiteral("dm³/h | kg/h"));
    const QString appunti = QApplication::clipboard()->text();
    EXPECT_TRUE(appunti.contains(Risultati().Testo(2, cr::POTENZA)));
    EXPECT_TRUE(appunti.contains(Risultati().Testo(1, cr::PORTATA_LIQUIDO)));
    EXPECT_TRUE(QFile::exists(m_vista->FileRisultati()));
    EXPECT_TRUE(m_vista->OnAggiornaComando(CMultiCalcView::ID_STAMPA)->abilitato);

    m_vista->GrigliaRisultati()->scrollTo(m_vista->GrigliaRisultati()->model()->index(0, 0));
    Fotografa(*m_vista, QStringLiteral("multicalc_griglia"));
}

// The result cells of rows 2 on, row by row, of two runs. The engines
// converge to their tolerance from where their last row left them: the shown
// figures agree, the engine's own echoes to 1e-5.
void StesseCelle(const QStringList& ottenute, const QStringList& attese)
{
    ASSERT_EQ(ottenute.size(), attese.size());
    for (qsizetype i = 0; i < ottenute.size(); ++i) {
        bool numero = false, altro = false;
        const double a = ottenute[i].toDouble(&numero), b = attese[i].toDouble(&altro);
        if (1 + i % cr::NUMERO >= cr::ECO_RISULTATI && numero && altro)
            EXPECT_NEAR(a, b, 1e-5 * std::max(1.0, std::abs(b))) << "row " << 2 + i / cr::NUMERO << ", column " << 1 + i % cr::NUMERO;
        else
            EXPECT_EQ(ottenute[i], attese[i]) << "row " << 2 + i / cr::NUMERO << ", column " << 1 + i % cr::NUMERO;
    }
}

TEST_F(MultiCalc, RowsRunOnOneCoreGiveTheSameResultsAsOnSeveral)
{
    const std::vector<Caso> casi = BatchMisto(12);
    for (std::size_t i = 0; i < casi.size(); ++i)
        Scrivi(static_cast<int>(i) + 2, casi[i]);
    m_vista->m_nThread = 4;
    m_vista->OnEseguiCalcolo();
    QStringList molti;
    for (int r = 2; r <= 13; ++r)
        for (int c = 1; c <= cr::NUMERO; ++c)
            molti << Risultati().Testo(r, c);
    m_vista->m_nThread = 1;
    m_vista->OnEseguiCalcolo();
    QStringList uno;
    for (int r = 2; r <= 13; ++r)
        for (int c = 1; c <= cr::NUMERO; ++c)
            uno << Risultati().Testo(r, c);
    StesseCelle(molti, uno);
}

// As a run ends the code column is widened to the longest code its rows
// show, in the column's own style: the same width, however many threads
// measured the codes, as every code measured again on the screen's thread.
TEST_F(MultiCalc, TheCodeColumnTakesTheWidthItsLongestCodeNeedsInTheColumnsStyle)
{
    const std::vector<Caso> casi = BatchMisto(12);
    for (std::size_t i = 0; i < casi.size(); ++i)
        Scrivi(static_cast<int>(i) + 2, casi[i]);
    struct Stile {
        const char* nome;
        const char* font;
        double punti;
        int peso;
        bool aCapo;
    };
    const Stile stili[] = {
        {"as it is", nullptr, 0.0, 0, false},
        {"bold, 12 pt", "DejaVu Sans", 12.0, 700, false},
        {"wrapping", "DejaVu Serif", 9.0, 400, true},
    };
    for (const Stile& s : stili) {
        SCOPED_TRACE(s.nome);
        CStileCella stile;
        if (s.font) {
            stile.m_font = QString::fromLatin1(s.font);
            stile.m_dimensione = s.punti;
            stile.m_peso = s.peso;
            stile.m_aCapo = s.aCapo;
        }
        Risultati().SetStile({0, cr::CODICE, Risultati().NumeroRighe(), cr::CODICE, CIntervalloCelle::Tipo::Colonne},
                             stile);
        Risultati().SetLarghezzaColonna(cr::CODICE, 5);
        m_vista->m_nThread = 4;
        m_vista->OnEseguiCalcolo();
        ASSERT_FALSE(Risultati().Testo(2, cr::CODICE).trimmed().isEmpty());
        const int dopoLaCorsa = Risultati().LarghezzaColonna(cr::CODICE);
        EXPECT_GT(dopoLaCorsa, 5);
        Risultati().SetLarghezzaColonna(cr::CODICE, 5);
        AllargaColonneAiTesti(Risultati(), cr::CODICE, cr::CODICE);
        EXPECT_EQ(dopoLaCorsa, Risultati().LarghezzaColonna(cr::CODICE));
    }
}

// A cell's number is the one Qt reads from its text with a comma taken for
// the point, however plainly it is written; a text that is no number, none.
TEST(NumeroCella, ReadsEveryTextAsQtReadsItWithACommaForThePoint)
{
    const auto comeQt = [](QString t) -> std::optional<double> {
        t = t.trimmed();
        if (t.isEmpty())
            return 0.0;
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = t.toDouble(&ok);
        return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    };
    for (const char* testo : {"2.5", "2,5", " 12 ", "-3", "-0", "007", "1500", "0.1", "3.14159265358979323846",
                              "123456789012345678901234567.5", "1e3", "1.", ".5", "-.5", "+4", "-", "", "  ", "abc",
                              "1,2,3", "1.2.3", "12a", "inf", "nan", "1e999", "2,"}) {
        SCOPED_TRACE(testo);
        const auto letto = NumeroCella(QString::fromLatin1(testo));
        const auto atteso = comeQt(QString::fromLatin1(testo));
        ASSERT_EQ(letto.has_value(), atteso.has_value());
        if (atteso) {
            EXPECT_EQ(*letto, *atteso);
            EXPECT_EQ(std::signbit(*letto), std::signbit(*atteso));
        }
    }
}

// The rows name their frame's and headers' materials in the working
// language of the run: a run after the language changed names them in the
// new one, whether its rows are finished on the batch's threads or, in an
// air series, on the screen's.
TEST_F(MultiCalc, EachRunNamesTheMaterialsInTheLanguageInForceWhenItStarts)
{
    // The edition's P25 geometry, copper tube, aluminium fin, galvanised frame and copper headers.
    geom& g = m_doc->m_geom;
    g.idGeometria = 113;
    g.tubo.id = 102;
    g.aletta.id = 11;
    g.telaio.id = 11;
    g.collettoreIn.materiale = g.collettoreOut.materiale = 1;
    const std::vector<Caso> casi = BatchMisto(3);
    for (std::size_t i = 0; i < casi.size(); ++i)
        Scrivi(static_cast<int>(i) + 2, casi[i]);
    const auto materiali = [&] {
        m_vista->OnEseguiCalcolo();
        EXPECT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("1")) << Risultati().Testo(2, cr::POTENZA).toStdString();
        return QStringList{Risultati().Testo(2, cr::TELAIO), Risultati().Testo(2, cr::MATERIALE_COLLETTORE)};
    };
    for (const bool serie : {false, true}) {
        SCOPED_TRACE(serie ? "air series" : "rows on threads");
        TrovaControllo<QCheckBox>(m_vista.get(), 1414)->setChecked(serie);
        ASSERT_TRUE(g_language.Open(QStringLiteral("English"), theApp().m_pConnLang));
        const QStringList inglese = materiali();
        ASSERT_TRUE(g_language.Open(QStringLiteral("Italiano"), theApp().m_pConnLang));
        const QStringList italiano = materiali();
        // The frame's material: the name of the same material type in each language.
        const auto tipo = [&](const CLanguage& lingua, const QString& cella) {
            for (long t = 1; t < 100; ++t)
                if (const QString nome = lingua.GetText(51000 + 10 * t).trimmed(); !nome.isEmpty() && cella.startsWith(nome + QLatin1Char(' ')))
                    return t;
            return 0L;
        };
        CLanguage en, it;
        ASSERT_TRUE(en.Open(QStringLiteral("English"), theApp().m_pConnLang));
        ASSERT_TRUE(it.Open(QStringLiteral("Italiano"), theApp().m_pConnLang));
        const long telaio = tipo(en, inglese[0]);
        ASSERT_GT(telaio, 0) << inglese[0].toStdString();
        EXPECT_NE(en.GetText(51000 + 10 * telaio).trimmed(), it.GetText(51000 + 10 * telaio).trimmed());
        EXPECT_EQ(tipo(it, italiano[0]), telaio) << italiano[0].toStdString();
        EXPECT_NE(inglese[1], italiano[1]);
    }
    ASSERT_TRUE(g_language.Open(QStringLiteral("English"), theApp().m_pConnLang));
}

// The setting that switches the engines' liquid checks off counts from the
// run that starts after it changed, for the rows rated on the batch's threads
// and for their tube walls read on the screen's.
TEST_F(MultiCalc, EachRunChecksTheLiquidAsTheSettingsSayWhenItStarts)
{
    Scrivi(2, Acqua("210"));
    const auto valutata = [&](int saltaControlli) {
        m_ambiente->App().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("SKIPCHECK"), saltaControlli);
        m_vista->OnEseguiCalcolo();
        return Risultati().Testo(2, cr::SPUNTA) == QLatin1String("1");
    };
    EXPECT_FALSE(valutata(999)) << Risultati().Testo(2, cr::POTENZA).toStdString();
    EXPECT_TRUE(valutata(1)) << Risultati().Testo(2, cr::POTENZA).toStdString();
    EXPECT_FALSE(valutata(999)) << Risultati().Testo(2, cr::POTENZA).toStdString();
}

// A price lays its coil's options over the settings block for a moment, as
// the price screens' path does, while the other cores go on rating rows:
// those rows keep the settings they were loaded with, and every result but
// the price index is the one of a run without prices.
TEST_F(MultiCalc, RowsRatedWhileARowIsPricedKeepTheSettingsTheyWereLoadedWith)
{
    const std::vector<Caso> casi = BatchMisto(12);
    for (std::size_t i = 0; i < casi.size(); ++i)
        Scrivi(static_cast<int>(i) + 2, casi[i]);
    m_vista->m_nThread = 4;
    const auto risultati = [&] {
        QStringList v;
        for (int r = 2; r <= 13; ++r)
            for (int c = 1; c <= cr::NUMERO; ++c)
                v << (c == cr::INDICE_PREZZO ? QString() : Risultati().Testo(r, c));
        return v;
    };
    m_vista->OnEseguiCalcolo();
    const QStringList senzaPrezzi = risultati();

    theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Prezzi"), 1);
    std::atomic<int> prezzate = 0;
    RegistraPrezzoCalcolo([&prezzate](CMaker&, const geom& g, const dim&, int, const rigaOfferta&, dettaglioCosti*) {
        ImpostazioniCalcolo opzioni = g_datiCalcolo;
        opzioni.foulingGas = 0.05;
        opzioni.foulingTubi = 0.05;
        const CImpostazioniLocali locali(opzioni);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ++prezzate;
        infoPrezzo p;
        p.prezzo = 1000.0 + g.lunghezza;
        return p;
    });
    m_vista->OnEseguiCalcolo();
    RegistraPrezzoCalcolo({});
    theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Prezzi"), 0);
    EXPECT_GE(prezzate, 6);
    EXPECT_EQ(Risultati().Testo(2, cr::INDICE_PREZZO), QStringLiteral("100"));
    StesseCelle(risultati(), senzaPrezzi);
}

// Rows priced by the edition's rules on the threads that rate them: each
// thread prices with rules of its own, and the rows and their prices are
// those of one thread, cell for cell.
TEST_F(MultiCalc, APricedBatchGivesTheSameRowsAndPricesOnOneCoreAsOnFour)
{
    ADOConn prezzi;
    const QString file = m_ambiente->Archivio(QStringLiteral("przinfo2"));
    QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/przinfo2.db"), file);
    ASSERT_TRUE(prezzi.Open(file));
    m_doc->m_maker.ImpostaConnessioni(theApp().m_pConnBatterie, &prezzi);
    theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Prezzi"), 1);
    // Rows of the construction lists' coil, which the price lists know.
    const std::vector<Caso> casi = BatchMisto(16);
    for (std::size_t i = 0; i < casi.size(); ++i) {
        Scrivi(static_cast<int>(i) + 2, casi[i]);
        m_vista->SalvaScelteRiga(static_cast<int>(i) + 2, false);
    }
    const auto risultati = [&](int thread) {
        m_vista->m_nThread = thread;
        m_vista->OnEseguiCalcolo();
        QStringList v;
        for (int r = 2; r <= 17; ++r)
            for (int c = 1; c <= cr::NUMERO; ++c)
                v << Risultati().Testo(r, c);
        return v;
    };
    const QStringList quattro = risultati(4);
    int prezzate = 0;
    for (int r = 2; r <= 17; ++r)
        prezzate += Risultati().Testo(r, cr::INDICE_PREZZO) != QLatin1String("NA") ? 1 : 0;
    const QStringList uno = risultati(1);
    theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Prezzi"), 0);
    m_doc->m_maker.ImpostaConnessioni(nullptr, nullptr);
    EXPECT_EQ(Risultati().Testo(2, cr::INDICE_PREZZO), QStringLiteral("100"));
    EXPECT_GE(prezzate, 8);
    EXPECT_EQ(quattro, uno);
}

// The results file is written while the screen shows the rows: once asked
// for, it holds the result grid of the last run, cell for cell.
TEST_F(MultiCalc, TheResultsFileHoldsTheResultGridOfTheLastRun)
{
    const std::vector<Caso> casi = BatchMisto(12);
    for (std::size_t i = 0; i < casi.size(); ++i)
        Scrivi(static_cast<int>(i) + 2, casi[i]);
    m_vista->m_nThread = 4;
    m_vista->OnEseguiCalcolo();
    Scrivi(2, Acqua());
    m_vista->OnEseguiCalcolo();
    CParametriGriglia letta;
    const auto esito = CFileGriglia::Carica(letta, m_vista->FileRisultati());
    ASSERT_TRUE(esito.ok) << esito.motivo.toStdString();
    ASSERT_EQ(letta.NumeroRighe(), Risultati().NumeroRighe());
    ASSERT_EQ(letta.NumeroColonne(), Risultati().NumeroColonne());
    for (int r = 0; r <= letta.NumeroRighe(); ++r)
        for (int c = 0; c <= letta.NumeroColonne(); ++c)
            EXPECT_EQ(letta.Testo(r, c), Risultati().Testo(r, c)) << "row " << r << ", column " << c;
}

// Each bad row is refused with its reason; the rows around it are rated,
// the first row included when it is the refused one.
TEST_F(MultiCalc, ARowThatCannotBeRatedIsRefusedWithItsReasonAndTheOthersGoOn)
{
    Caso buono = Acqua();
    struct Rifiuto {
        const char* nome;
        std::function<void(Caso&)> guasta;
        QString motivo;
    };
    const std::vector<Rifiuto> rifiuti = {
        {"humidity above 100 %", [](Caso& c) { c.umidita = 120.0; }, TestoMultiCalc(TM_UMIDITA)},
        {"height below one tube", [](Caso& c) { c.tubi = 0; }, TestoMultiCalc(TM_ALTEZZA)},
        {"no air flow", [](Caso& c) { c.portataAria = 0.0; }, TestoMultiCalc(TM_PORTATA_ARIA)},
        {"unknown refrigerant", [](Caso& c) { c.tipo = TB_CONDENSATORE; c.fluido = 9999; c.lato2 = QStringLiteral("45"); }, TestoMultiCalc(TM_FLUIDO).arg(9999)},
        {"unknown coil kind", [](Caso& c) { c.tipo = 7; }, TestoMultiCalc(TM_TIPO)},
        {"fin pitch without coefficients", [](Caso& c) { c.passo = 9.9; }, TestoMultiCalc(TM_PASSO_ALETTE)},
        {"no liquid flow", [](Caso& c) { c.lato2 = QStringLiteral("0"); }, TestoMultiCalc(TM_PORTATA_LIQUIDO)},
        // The column, the value typed and the limit with what to write.
        {"no circuits", [](Caso& c) { c.lato3 = QStringLiteral("0"); },
         QStringLiteral(" 0: ") + TestoMultiCalc(TM_LIMITE_UNO)},
        {"condenser without saturation", [](Caso& c) { c.tipo = TB_CONDENSATORE; c.fluido = 16; c.lato1 = {}; c.lato2 = {}; }, TestoMultiCalc(TM_SATURAZIONE)},
        // The engine's refusal: the velocity, the limit and the circuits first, its code last for support.
        {"liquid too slow", [](Caso& c) { c.lato2 = QStringLiteral("100"); },
         QStringLiteral("Velocità del liquido 0.06 m/s sotto il minimo di 0.20 m/s con 8 circuiti. Con 2 circuiti il "
                        "liquido scorre a circa 0.22 m/s")},
    };
    int riga = 2;
    for (const Rifiuto& r : rifiuti) {
        Caso c = buono;
        r.guasta(c);
        Scrivi(riga++, c);
    }
    Scrivi(riga, buono);
    Scrivi(riga + 1, buono);
    Dati().SetTesto(riga + 1, cd::T_ARIA, QStringLiteral("abc"));
    const QString prima = Impronta(*m_doc);

    m_vista->OnEseguiCalcolo();

    for (std::size_t i = 0; i < rifiuti.size(); ++i) {
        const int r = static_cast<int>(i) + 2;
        EXPECT_EQ(Risultati().Testo(r, cr::SPUNTA), QStringLiteral("0")) << rifiuti[i].nome;
        EXPECT_TRUE(!rifiuti[i].motivo.isEmpty() && Risultati().Testo(r, cr::POTENZA).contains(rifiuti[i].motivo))
            << rifiuti[i].nome << ": " << Risultati().Testo(r, cr::POTENZA).toStdString();
    }
    EXPECT_EQ(Risultati().Testo(riga, cr::SPUNTA), QStringLiteral("1"));
    EXPECT_EQ(Risultati().Testo(riga, cr::POTENZA), AttesoColonna(cr::POTENZA, DaSola(buono)));
    EXPECT_EQ(Risultati().Testo(riga + 1, cr::POTENZA),
              TestoMultiCalc(TM_NON_NUMERO).arg(Dati().Testo(0, cd::T_ARIA).simplified()));
    EXPECT_EQ(Impronta(*m_doc), prima);
    // A refused row has nothing to print: its box cannot be ticked for the
    // print, until the row is mended and rated.
    EXPECT_FALSE(Risultati().Modificabile(2, cr::SPUNTA));
    EXPECT_FALSE(Risultati().Modificabile(riga + 1, cr::SPUNTA));
    EXPECT_TRUE(Risultati().Modificabile(riga, cr::SPUNTA));
    Fotografa(*m_vista, QStringLiteral("multicalc_rifiuti"));
    Scrivi(2, buono);
    m_vista->OnEseguiCalcolo();
    EXPECT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("1"));
    EXPECT_TRUE(Risultati().Modificabile(2, cr::SPUNTA));
    EXPECT_EQ(Risultati().StileCompleto(2, cr::SPUNTA).m_controllo, TipoControllo::Casella);
}

// Rows searched for a duty their coil cannot reach are refused naming the
// coil's face, the duty asked and what to change (in kW and as an air
// outlet), with the engine's code last; a duty reached is rated.
TEST_F(MultiCalc, ADutyTheCoilCannotReachIsRefusedWithItsFigures)
{
    struct Dovere {
        int tipoDato;
        const char* valore;
        const char* richiesta;
    };
    for (const Dovere& k : {Dovere{1, "5000", "(5000.00 kW)"}, Dovere{2, "79", "(aria in uscita a 79.00 °C)"}}) {
        SCOPED_TRACE(k.tipoDato);
        m_doc->m_dim.tipoDato = k.tipoDato;
        // Back on the batch, it takes the calculation as it is now.
        m_vista->OnTabAttivato();
        Caso c = Acqua();
        Scrivi(2, c);
        Dati().SetTesto(2, cd::DOVERE, QString::fromLatin1(k.valore));
        m_vista->OnEseguiCalcolo();
        const QString motivo = Risultati().Testo(2, cr::POTENZA);
        EXPECT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("0"));
        EXPECT_TRUE(motivo.contains(QStringLiteral("16 tubi per rango da 1000 mm non raggiungono la richiesta ")
                                    + QString::fromUtf8(k.richiesta)))
            << motivo.toStdString();
        EXPECT_TRUE(motivo.contains(QStringLiteral("una batteria più grande"))) << motivo.toStdString();
    }
    m_doc->m_dim.tipoDato = 1;
    m_vista->OnTabAttivato();
    Scrivi(2, Acqua());
    Dati().SetTesto(2, cd::DOVERE, QStringLiteral("10"));
    m_vista->OnEseguiCalcolo();
    EXPECT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("1"));
}

// A decimal comma is read as the point it stands for, and a run leaves what
// was typed as it was typed: the number in the user's form, the kind column's
// unit "1 L, 2 E, 3 C" whole.
TEST_F(MultiCalc, ADecimalCommaIsReadAsAPointAndLeftAsTyped)
{
    Caso c = Acqua();
    Scrivi(2, c);
    Dati().SetTesto(2, cd::PASSO_ALETTE, QStringLiteral("2,5"));
    const QString unita = Dati().Testo(1, cd::DOVERE);
    m_vista->OnEseguiCalcolo();
    EXPECT_EQ(Dati().Testo(2, cd::PASSO_ALETTE), QStringLiteral("2,5"));
    EXPECT_EQ(Dati().Testo(1, cd::DOVERE), unita);
    EXPECT_EQ(Risultati().Testo(2, cr::POTENZA), AttesoColonna(cr::POTENZA, DaSola(c)));
}

// The row's coil kind and fluid read as words from their lists, and take a
// name as a user gives it: typed into the cell ("R410A") or pasted
// ("Condensatore"); the row then rates as that coil on that fluid. A name no
// list holds is refused and the cell keeps its value.
TEST_F(MultiCalc, TheKindAndFluidColumnsShowNamesAndTakeThemTypedOrPasted)
{
    Scrivi(2, Acqua());
    EXPECT_EQ(Dati().TestoMostrato(2, cd::TIPO), g_language.GetText(201213).trimmed());
    EXPECT_EQ(Dati().TestoMostrato(2, cd::FLUIDO), g_language.GetText(CLiquidiCombo::TestoFluido(1)).trimmed());
    EXPECT_TRUE(Dati().Testo(1, cd::TIPO).isEmpty()) << "no legend of codes over a list of words";

    Caso c;
    c.tipo = TB_CONDENSATORE;
    c.fluido = 16;
    c.tAria = 30.0;
    c.umidita = 40.0;
    c.lato2 = QStringLiteral("45");
    c.lato3 = QStringLiteral("25");
    // A condenser's row written as a water coil's: its kind and fluid given below by name.
    Scrivi(3, c);
    Dati().SetTesto(3, cd::TIPO, QStringLiteral("1"));
    Dati().SetTesto(3, cd::FLUIDO, QStringLiteral("1"));
    CMultiGridWnd* griglia = m_vista->GrigliaDati();
    // The cell reached from the keyboard, as a user moves there to type.
    const auto clic = [&](int riga, int colonna) {
        griglia->setFocus();
        ASSERT_TRUE(griglia->SetCellaCorrente(riga, colonna));
        QApplication::processEvents();
    };
    // Typed over the fluid's cell.
    clic(3, cd::FLUIDO);
    for (const QChar ch : QStringLiteral("R410A")) {
        QWidget* fuoco = QApplication::focusWidget();
        QTest::keyClick(fuoco ? fuoco : griglia, ch.toLatin1());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Dati().Testo(3, cd::FLUIDO), QStringLiteral("16"));
    EXPECT_EQ(Dati().TestoMostrato(3, cd::FLUIDO), QStringLiteral("R410A"));
    // Pasted into the kind's cell, in the working language's word.
    clic(3, cd::TIPO);
    QApplication::clipboard()->setText(g_language.GetText(120).trimmed());
    QTest::keyClick(griglia, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Dati().Testo(3, cd::TIPO), QStringLiteral("3"));
    // A name no list holds changes nothing.
    EXPECT_FALSE(Dati().ImpostaDaUtente(2, cd::FLUIDO, QStringLiteral("Brodo")).ok);
    EXPECT_EQ(Dati().Testo(2, cd::FLUIDO), QStringLiteral("1"));

    m_vista->OnEseguiCalcolo();
    ASSERT_EQ(Risultati().Testo(3, cr::SPUNTA), QStringLiteral("1")) << Risultati().Testo(3, cr::POTENZA).toStdString();
    EXPECT_EQ(Risultati().Testo(3, cr::POTENZA), AttesoColonna(cr::POTENZA, DaSola(c)));
    Fotografa(*m_vista, QStringLiteral("multicalc-elenchi"));
}

// A condenser row's refrigerant flow is typed in kg/h: typed back, the flow
// the row finds by itself rates the same state on the same circuits; a
// smaller one leaves the liquid colder. A row's circuits are the fewest
// whose pressure drop stays within the limit at the flow rated: the flow
// found for 2 K of subcooling on fewer circuits may pass the limit where the
// smaller flow typed back, more subcooled, keeps within it on them; that row
// is then rated on the fewer circuits. R410A condensing at 45 °C with 25 K of
// superheat, air at the given temperature and 40 %.
void MultiCalc::CondensatoreAllaPortataDigitata(double tAria)
{
    Caso c;
    c.tipo = TB_CONDENSATORE;
    c.fluido = 16;
    c.tAria = tAria;
    c.umidita = 40.0;
    c.lato2 = QStringLiteral("45");
    c.lato3 = QStringLiteral("25");
    Scrivi(2, c);
    m_vista->OnEseguiCalcolo();
    ASSERT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("1")) << Risultati().Testo(2, cr::POTENZA).toStdString();
    const double potenza = Risultati().Numero(2, cr::POTENZA);
    const double portataKgh = Risultati().Numero(2, cr::PORTATA_LIQUIDO);
    const double sottoraffreddamento = Risultati().Numero(2, cr::SOTTORAFFREDDAMENTO);
    ASSERT_GT(portataKgh, 0.0);

    Scrivi(3, c);
    Dati().SetTesto(3, cd::PORTATA_REFRIGERANTE, QString::number(portataKgh, 'f', 2));
    Scrivi(4, c);
    Dati().SetTesto(4, cd::PORTATA_REFRIGERANTE, QString::number(0.8 * portataKgh, 'f', 2));
    m_vista->OnEseguiCalcolo();
    for (int r : {3, 4})
        ASSERT_EQ(Risultati().Testo(r, cr::SPUNTA), QStringLiteral("1")) << r << ": " << Risultati().Testo(r, cr::POTENZA).toStdString();
    EXPECT_NEAR(Risultati().Numero(3, cr::PORTATA_LIQUIDO), portataKgh, 0.01);
    const double circuiti = Risultati().Numero(2, cr::CIRCUITI);
    if (Risultati().Numero(3, cr::CIRCUITI) == circuiti) {
        EXPECT_NEAR(Risultati().Numero(3, cr::POTENZA), potenza, 0.005 * potenza);
        EXPECT_NEAR(Risultati().Numero(3, cr::SOTTORAFFREDDAMENTO), sottoraffreddamento, 0.05);
    } else {
        EXPECT_LT(Risultati().Numero(3, cr::CIRCUITI), circuiti);
        EXPECT_LE(Risultati().Numero(3, cr::DP_LIQUIDO), g_dpMaxCond * 100.0);
        EXPECT_GT(Risultati().Numero(3, cr::SOTTORAFFREDDAMENTO), sottoraffreddamento);
    }
    EXPECT_NEAR(Risultati().Numero(4, cr::PORTATA_LIQUIDO), 0.8 * portataKgh, 0.01);
    EXPECT_GT(Risultati().Numero(4, cr::SOTTORAFFREDDAMENTO), sottoraffreddamento + 1.0);
    EXPECT_LT(Risultati().Numero(4, cr::POTENZA), potenza);
}

// A steam row is held to the condenser screen's circuit rule: the circuits
// chosen keep the steam within 20 m/s and the feeds per tube (24 tubes x 2
// rows, connections on opposite sides, heating 6000 m3/h from 5 °C at
// 2 bar (a)); a coil whose tubes take no such count (1 tube x 4 rows, at
// most 4 circuits) is refused with the velocity and why no count does, and
// priced at nothing.
TEST_F(MultiCalc, ASteamRowKeepsTheCondenserScreensCircuitLimits)
{
    Caso vapore;
    vapore.tipo = TB_CONDENSATORE;
    vapore.fluido = 9;
    vapore.lunghezza = 1200;
    vapore.tubi = 24;
    vapore.ranghi = 2;
    vapore.tAria = 5.0;
    vapore.portataAria = 6000.0;
    vapore.lato1 = QStringLiteral("2");
    vapore.lato3 = QStringLiteral("0");
    Caso stretto = vapore;
    stretto.tubi = 1;
    stretto.ranghi = 4;
    stretto.portataAria = 1000.0;
    Scrivi(2, vapore);
    Scrivi(3, stretto);
    const int latoPrima = g_latoAttacchi;
    g_latoAttacchi = 2;
    m_vista->OnEseguiCalcolo();
    g_latoAttacchi = latoPrima;

    ASSERT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("1")) << Risultati().Testo(2, cr::POTENZA).toStdString();
    const double velocita = Risultati().Numero(2, cr::VEL_LIQUIDO);
    EXPECT_GT(velocita, 0.0);
    EXPECT_LE(velocita, VELOCITA_MAX_VAPORE);
    EXPECT_LE(Risultati().Numero(2, cr::CIRCUITI), 4 * 24);

    EXPECT_EQ(Risultati().Testo(3, cr::SPUNTA), QStringLiteral("0"));
    const QString motivo = Risultati().Testo(3, cr::POTENZA);
    EXPECT_TRUE(motivo.contains(QStringLiteral("oltre il limite di 20 m/s"))) << motivo.toStdString();
    EXPECT_TRUE(motivo.contains(QStringLiteral("Nessun numero di circuiti"))) << motivo.toStdString();
    EXPECT_EQ(Risultati().Testo(3, cr::INDICE_PREZZO), QStringLiteral("NA"));
}

TEST_F(MultiCalc, ACondenserRowIsRatedAtTheRefrigerantFlowTypedInKgPerHour)
{
    for (double tAria : {25.0, 30.0}) {
        SCOPED_TRACE(tAria);
        CondensatoreAllaPortataDigitata(tAria);
    }
}

// The single-phase screen's duty kind, flow unit and requirement say what
// the duty and tube-side columns hold: a row typed under one meaning loses
// only the numbers whose column now means something else, never reads them
// under the new meaning ("13 °C outlet / 40 kPa" is not "13 rows / 40 circuits").
TEST_F(MultiCalc, RowsBelowTheScreensKeepNoNumberUnderAChangedMeaning)
{
    struct Modo {
        const char* nome;
        int tipoDato, unita, tipoDatoLiquido;
        bool dovere, lato2, lato3; // the cells that keep their numbers
    };
    const Modo modi[] = {
        {"unchanged", 3, 4, 1, true, true, true},
        {"duty from rows to air outlet", 2, 4, 1, false, true, true},
        {"circuits to pressure drop", 3, 4, 0, true, true, false},
        {"flow in l/h to outlet temperature", 3, 0, 1, true, false, true},
        {"all three", 2, 0, 0, false, false, false},
    };
    for (const Modo& m : modi) {
        SCOPED_TRACE(m.nome);
        dim& d = m_doc->m_dim;
        d.tipoDato = 3;
        d.unitaPortataLiquido = 4;
        d.tipoDatoLiquido = 1;
        SendMessage(m_vista.get(), WM_TAB_ATTIVATO, 0, 0);
        Caso acqua = Acqua();
        Scrivi(3, acqua);
        Caso freon = acqua;
        freon.tipo = TB_CONDENSATORE;
        Scrivi(4, freon);
        d.tipoDato = m.tipoDato;
        d.unitaPortataLiquido = m.unita;
        d.tipoDatoLiquido = m.tipoDatoLiquido;
        SendMessage(m_vista.get(), WM_TAB_ATTIVATO, 0, 0);
        EXPECT_EQ(Dati().Testo(3, cd::DOVERE), m.dovere ? QStringLiteral("3") : QString());
        EXPECT_EQ(Dati().Testo(3, cd::LATO_TUBI_2), m.lato2 ? acqua.lato2 : QString());
        EXPECT_EQ(Dati().Testo(3, cd::LATO_TUBI_3), m.lato3 ? acqua.lato3 : QString());
        EXPECT_EQ(Dati().Testo(3, cd::LATO_TUBI_1), acqua.lato1);
        // A condenser row reads the tube-side columns as its own; the duty
        // column means the same on every row.
        EXPECT_EQ(Dati().Testo(4, cd::LATO_TUBI_2), freon.lato2);
        EXPECT_EQ(Dati().Testo(4, cd::LATO_TUBI_3), freon.lato3);
        EXPECT_EQ(Dati().Testo(4, cd::DOVERE), m.dovere ? QStringLiteral("3") : QString());
    }
}

// Rows whose circuits were chosen for a required liquid pressure drop and
// that need more than it are told as the coil screen tells it: the cell
// stands out and the end of the run names the rows; rows within it are plain.
TEST_F(MultiCalc, RowsOverTheRequiredLiquidPressureDropAreTold)
{
    dim& d = m_doc->m_dim;
    d.tipoDatoLiquido = 0;
    SendMessage(m_vista.get(), WM_TAB_ATTIVATO, 0, 0);
    struct Riga {
        const char* dp; // required, kPa
        bool oltre;
    };
    // 2000 l/h through a 16-tube coil: 40 kPa leaves room, 0.2 kPa none even with every tube a circuit.
    const Riga righe[] = {{"40", false}, {"0.2", true}};
    for (int i = 0; i < 2; ++i) {
        Caso c = Acqua();
        c.lato3 = QString::fromLatin1(righe[i].dp);
        Scrivi(i + 2, c);
    }
    m_ambiente->m_mostrati.clear();
    m_vista->OnEseguiCalcolo();
    for (int i = 0; i < 2; ++i) {
        const int r = i + 2;
        SCOPED_TRACE(r);
        ASSERT_EQ(Risultati().Testo(r, cr::SPUNTA), QStringLiteral("1")) << Risultati().Testo(r, cr::POTENZA).toStdString();
        const double dp = Risultati().Testo(r, cr::DP_LIQUIDO).toDouble();
        EXPECT_EQ(dp > QString::fromLatin1(righe[i].dp).toDouble() * (1.0 + g_tollDpLiquido / 100.0), righe[i].oltre) << dp;
        const QColor sfondo = Risultati().StileCompleto(r, cr::DP_LIQUIDO).m_sfondo.value_or(QColor());
        EXPECT_EQ(sfondo == Risultati().StileCompleto(r, cr::DP_ARIA).m_sfondo.value_or(QColor()), !righe[i].oltre);
    }
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    const QString testo = m_ambiente->m_mostrati.front().testo;
    EXPECT_TRUE(testo.startsWith(g_language.GetText(TM_DP_SUPERATA).section(QStringLiteral("%1"), 0, 0)))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("3 (%1 kPa > 0.2 kPa)").arg(Risultati().Testo(3, cr::DP_LIQUIDO))))
        << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("2 ("))) << testo.toStdString();
}

TEST_F(MultiCalc, TheButtonCellAppendsACopyOfItsRowWithTheHiddenColumns)
{
    const Caso c = Acqua("70");
    Scrivi(2, c);
    Dati().SetTesto(2, cd::PORTATA_REFRIGERANTE, QStringLiteral("123"));
    Scrivi(3, c);
    SendMessage(m_vista.get(), WM_CELLA_SPOSTATA, 2, cd::PULSANTE);
    ASSERT_EQ(Dati().NumeroRighe(), 4);
    for (int col = cd::LUNGHEZZA; col <= cd::NUMERO; ++col)
        EXPECT_EQ(Dati().Testo(4, col), Dati().Testo(2, col)) << col;
}

TEST_F(MultiCalc, AnAirSeriesTakesEachCoilsAirFromTheCoilBefore)
{
    Caso c = Acqua();
    Scrivi(2, c);
    Caso d = c;
    d.tAria = 15.0;         // replaced by the first coil's outlet
    d.portataAria = 9999.0; // replaced by the first coil's flow
    Scrivi(3, d);
    TrovaControllo<QCheckBox>(m_vista.get(), 1414)->setChecked(true);
    m_vista->OnEseguiCalcolo();
    ASSERT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("1"));
    ASSERT_EQ(Risultati().Testo(3, cr::SPUNTA), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Dati().Numero(3, cd::T_ARIA), Risultati().Numero(2, cr::T_ARIA_USCITA));
    EXPECT_DOUBLE_EQ(Dati().Numero(3, cd::PORTATA_ARIA), c.portataAria);
    EXPECT_DOUBLE_EQ(Risultati().Numero(3, cr::T_ARIA), Risultati().Numero(2, cr::T_ARIA_USCITA));
}

TEST_F(MultiCalc, ALiquidSeriesRepeatsItsPassesUntilTheJunctionsAgree)
{
    // Three coils the same water passes from the last to the first.
    Caso c = Acqua();
    c.lato2 = QStringLiteral("1500");
    for (int r = 2; r <= 4; ++r)
        Scrivi(r, c);
    TrovaControllo<QCheckBox>(m_vista.get(), 1415)->setChecked(true);
    EXPECT_TRUE(TrovaControllo<QCheckBox>(m_vista.get(), 1414)->isChecked());
    const QString prima = Impronta(*m_doc);
    m_vista->OnEseguiCalcolo();
    const double tolleranza = 0.05 / std::max(1, g_fattoreConvergenza);
    for (int e = 2; e < 4; ++e) {
        ASSERT_EQ(Risultati().Testo(e + 1, cr::SPUNTA), QStringLiteral("1"));
        EXPECT_LT(std::abs(Dati().Numero(e, cd::LATO_TUBI_1) - Risultati().Numero(e + 1, cr::T_LIQUIDO_USCITA)),
                  tolleranza);
    }
    // The liquid cools along the series: each coil gets colder water than the one after it.
    EXPECT_LT(Dati().Numero(2, cd::LATO_TUBI_1), Dati().Numero(3, cd::LATO_TUBI_1));
    EXPECT_EQ(Impronta(*m_doc), prima);
}

TEST_F(MultiCalc, ASavedGridComesBackWholeAndADamagedFileLoadsNothing)
{
    const std::vector<Caso> casi = BatchMisto(6);
    for (std::size_t i = 0; i < casi.size(); ++i)
        Scrivi(static_cast<int>(i) + 2, casi[i]);
    Dati().SetTesto(3, cd::PORTATA_REFRIGERANTE, QStringLiteral("321"));
    const QString file = m_ambiente->Lavoro() + QStringLiteral("/serie.gr1");
    ASSERT_TRUE(m_vista->SalvaGriglia(file));
    QStringList salvate;
    for (int r = 0; r <= Dati().NumeroRighe(); ++r)
        for (int c = 0; c <= Dati().NumeroColonne(); ++c)
            salvate << Dati().Testo(r, c);
    const bool nascosta = Dati().ColonnaNascosta(cd::GEOMETRIA);

    m_vista->OnEseguiCalcolo();
    Dati().SetNumeroRighe(2);
    Dati().SetTesto(2, cd::LUNGHEZZA, QStringLiteral("555"));
    ASSERT_TRUE(m_vista->ApriGriglia(file));
    QStringList lette;
    for (int r = 0; r <= Dati().NumeroRighe(); ++r)
        for (int c = 0; c <= Dati().NumeroColonne(); ++c)
            lette << Dati().Testo(r, c);
    EXPECT_EQ(lette, salvate);
    EXPECT_EQ(Dati().ColonnaNascosta(cd::GEOMETRIA), nascosta);
    EXPECT_EQ(Risultati().NumeroRighe(), 1) << "the results of the grid before stay behind";

    // Damaged copies: cut short, one byte changed, not a grid at all, a newer version.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray buono = f.readAll();
    f.close();
    QByteArray cambiato = buono;
    cambiato[cambiato.size() / 2] = cambiato[cambiato.size() / 2] == '1' ? '2' : '1';
    QByteArray versione = buono;
    versione.replace("\"versione\": 2", "\"versione\": 99");
    versione.replace("\"versione\":1", "\"versione\":99");
    const std::vector<QByteArray> guasti = {buono.left(buono.size() / 3), cambiato, QByteArray("PK\x03\x04 garbage"),
                                            versione};
    Dati().SetTesto(2, cd::LUNGHEZZA, QStringLiteral("777"));
    for (const QByteArray& guasto : guasti) {
        const QString rotto = m_ambiente->Lavoro() + QStringLiteral("/rotto.gr1");
        QFile g(rotto);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(guasto);
        g.close();
        m_ambiente->m_mostrati.clear();
        EXPECT_FALSE(m_vista->ApriGriglia(rotto));
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
        EXPECT_TRUE(m_ambiente->m_mostrati[0].testo.startsWith(
            TestoMultiCalc(TM_FILE_NON_CARICATO).arg(QDir::toNativeSeparators(rotto), QString())));
        EXPECT_EQ(Dati().Testo(2, cd::LUNGHEZZA), QStringLiteral("777"));
        EXPECT_EQ(Dati().NumeroRighe(), 7);
    }
}

TEST_F(MultiCalc, SavingOverAnExistingFileAsksFirst)
{
    const QString file = m_ambiente->Lavoro() + QStringLiteral("/esistente.gr1");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    int domande = 0;
    CSostituisciMessaggi no([&](const MessaggioMostrato& m) {
        domande += m.stile & MB_YESNO ? 1 : 0;
        return IDNO;
    });
    CSostituisciModali scelta([&](QDialog& d) {
        if (auto* dialogo = qobject_cast<QFileDialog*>(&d)) {
            dialogo->selectFile(file);
            return static_cast<int>(QDialog::Accepted);
        }
        return static_cast<int>(QDialog::Rejected);
    });
    m_vista->OnComando(CMultiCalcView::ID_SALVA_GRIGLIA);
    EXPECT_EQ(domande, 1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep"));
}

QString Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(-1))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(MultiCalc, TheResultGridPrintsToPdfAndExportsToAWorkbook)
{
    const std::vector<Caso> casi = BatchMisto(4);
    for (std::size_t i = 0; i < casi.size(); ++i)
        Scrivi(static_cast<int>(i) + 2, casi[i]);
    m_vista->findChild<QLineEdit*>(QStringLiteral("IDC_1017"))->setText(QStringLiteral("Rossi Impianti"));
    m_vista->OnEseguiCalcolo();
    ASSERT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("1"));
    const bool ecoNascosta = Risultati().ColonnaNascosta(cr::T_ARIA);

    const QString pdf = m_ambiente->Lavoro() + QStringLiteral("/griglia.pdf");
    ASSERT_TRUE(m_vista->StampaPdf(pdf));
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    QFile::remove(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/multicalc_griglia.pdf"));
    QFile::copy(pdf, QStringLiteral(PLUVINA_SCREENSHOT_DIR "/multicalc_griglia.pdf"));
    const QString testo = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(testo.contains(QLatin1String("Rossi Impianti")));
    EXPECT_TRUE(testo.contains(Risultati().Testo(2, cr::POTENZA))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(Risultati().Testo(5, cr::T_ARIA_USCITA)));
    // Rows of several coils: the header names none of them, each row its own
    // with its length and height.
    const QStringList righe = testo.split(QLatin1Char('\n'));
    for (int r = 2; r <= 5; ++r) {
        const QString codice = Risultati().Testo(r, cr::CODICE).trimmed();
        ASSERT_FALSE(codice.isEmpty()) << r;
        EXPECT_EQ(testo.count(codice), 1) << codice.toStdString() << "\n" << testo.toStdString();
        for (const QString& riga : righe)
            if (riga.contains(codice))
                EXPECT_TRUE(riga.contains(Dati().Testo(r, cd::LUNGHEZZA))
                            && riga.contains(Risultati().Testo(r, cr::ALTEZZA)))
                    << riga.toStdString();
    }
    EXPECT_FALSE(testo.contains(g_language.GetText(20260).trimmed() + QLatin1Char(' '))) << testo.toStdString();
    EXPECT_EQ(Risultati().ColonnaNascosta(cr::T_ARIA), ecoNascosta) << "the screen shows the columns it showed before";
    EXPECT_FALSE(Risultati().ColonnaNascosta(cr::SPUNTA));

    // The workbook: no coil block for several coils; each row what was typed
    // in it (its length first), then its results (check box, capacity...).
    // A coil screen rating another coil after the run changes nothing of it.
    m_doc->m_geom.codiceBatteria = "5/8-AL-O P40AR 3R-24T-1200A-2.0pa 6C 1 1/2\"";
    QString aperto;
    CEsportaExcel::ApriFile() = [&](const QString& f) {
        aperto = f;
        return true;
    };
    const QString xlsx = m_ambiente->Lavoro() + QStringLiteral("/griglia.xlsx");
    ASSERT_TRUE(m_vista->EsportaExcel(xlsx));
    EXPECT_EQ(aperto, xlsx);
    CLibroExcel libro;
    QString errore;
    ASSERT_TRUE(libro.Leggi(xlsx, errore)) << errore.toStdString();
    EXPECT_FALSE(libro.Valore(QStringLiteral("D2")).isValid());
    // Row 15 the captions, row 16 the units, row 17 the first coil, from B on.
    EXPECT_EQ(libro.Valore(QStringLiteral("B15")).toString(), Dati().Testo(0, cd::LUNGHEZZA));
    EXPECT_EQ(libro.Valore(QStringLiteral("B17")), QVariant(Dati().Numero(2, cd::LUNGHEZZA)));
    EXPECT_EQ(libro.Valore(QStringLiteral("B20")), QVariant(Dati().Numero(5, cd::LUNGHEZZA)));
    QString potenza, codice;
    for (int i = 2; i < 80; ++i) {
        const QString colonna = i < 26 ? QString(QLatin1Char('A' + i))
                                       : QString(QLatin1Char('A' + i / 26 - 1)) + QLatin1Char('A' + i % 26);
        const QString titolo = libro.Valore(colonna + QStringLiteral("15")).toString();
        if (titolo == Risultati().Testo(0, cr::POTENZA) && potenza.isEmpty())
            potenza = colonna;
        if (titolo == Risultati().Testo(0, cr::CODICE))
            codice = colonna;
    }
    ASSERT_FALSE(potenza.isEmpty());
    ASSERT_FALSE(codice.isEmpty());
    // The results are numbers the sheet can sum.
    EXPECT_EQ(libro.Valore(potenza + QStringLiteral("17")), QVariant(Risultati().Numero(2, cr::POTENZA)));
    EXPECT_EQ(libro.Valore(potenza + QStringLiteral("20")), QVariant(Risultati().Numero(5, cr::POTENZA)));
    EXPECT_EQ(libro.Valore(codice + QStringLiteral("20")).toString(), Risultati().Testo(5, cr::CODICE));
    EXPECT_EQ(Risultati().ColonnaNascosta(cr::T_ARIA), ecoNascosta);

    // Rows of one coil: the header and the coil block name it, with its
    // exchange surface (its rows times one row's surface).
    Dati().SetNumeroRighe(3);
    Scrivi(3, casi[0]);
    Dati().SetTesto(3, cd::PORTATA_ARIA, QStringLiteral("2600"));
    m_vista->OnEseguiCalcolo();
    ASSERT_EQ(Risultati().Testo(3, cr::CODICE), Risultati().Testo(2, cr::CODICE));
    ASSERT_TRUE(m_vista->StampaPdf(pdf));
    const QString uno = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const double superficie = Risultati().Numero(2, cr::RANGHI) * Risultati().Numero(2, cr::SUPERFICIE_RANGO);
    ASSERT_GT(superficie, 0.0);
    // As the Italian sheet writes it.
    EXPECT_TRUE(uno.contains(QString::number(superficie, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))
                             + QStringLiteral(" m²")))
        << uno.toStdString();
    ASSERT_TRUE(m_vista->EsportaExcel(xlsx));
    ASSERT_TRUE(libro.Leggi(xlsx, errore)) << errore.toStdString();
    EXPECT_EQ(libro.Valore(QStringLiteral("B2")).toString(), g_language.GetText(20260).trimmed());
    EXPECT_EQ(libro.Valore(QStringLiteral("D2")).toString(), Risultati().Testo(2, cr::CODICE).trimmed());

    // A folder that cannot be written: said, and nothing claimed.
    m_ambiente->m_mostrati.clear();
    EXPECT_FALSE(m_vista->StampaPdf(QStringLiteral("/nonexistent-folder/x.pdf")));
    EXPECT_FALSE(m_vista->EsportaExcel(QStringLiteral("/nonexistent-folder/x.xlsx")));
    EXPECT_EQ(m_ambiente->m_mostrati.size(), 2u);
}

// The workbook speaks the print language whatever the screen speaks: its
// captions, and each row's coil kind and fluid by name as the grid shows
// them, not by their codes.
TEST_F(MultiCalc, TheWorkbookNamesEachRowsKindAndFluidInThePrintLanguage)
{
    const std::vector<Caso> casi = BatchMisto(3);
    for (std::size_t i = 0; i < casi.size(); ++i)
        Scrivi(static_cast<int>(i) + 2, casi[i]);
    m_vista->OnEseguiCalcolo();
    CEsportaExcel::ApriFile() = [](const QString&) { return true; };
    const QString xlsx = m_ambiente->Lavoro() + QStringLiteral("/lingua.xlsx");
    for (const char* nome : {"English", "Italiano"}) {
        SCOPED_TRACE(nome);
        m_ambiente->App().WriteProfileString(QStringLiteral("Options"), QStringLiteral("StampaLang"), QLatin1String(nome));
        CLanguage lingua;
        ASSERT_TRUE(lingua.Open(QLatin1String(nome), theApp().m_pConnLang));
        const auto testo = [&lingua](long id) { return lingua.GetText(id).trimmed(); };
        ASSERT_TRUE(m_vista->EsportaExcel(xlsx));
        CLibroExcel libro;
        QString errore;
        ASSERT_TRUE(libro.Leggi(xlsx, errore)) << errore.toStdString();
        EXPECT_EQ(libro.Valore(QStringLiteral("B15")).toString(), testo(72720)) << "the length's caption";
        QString tipo, fluido;
        QStringList titoli;
        for (char c = 'B'; c <= 'Z'; ++c) {
            const QString titolo = libro.Valore(QLatin1Char(c) + QStringLiteral("15")).toString();
            titoli << titolo;
            if (titolo == testo(199140))
                tipo = QLatin1Char(c);
            if (titolo == testo(199150))
                fluido = QLatin1Char(c);
        }
        ASSERT_FALSE(tipo.isEmpty()) << titoli.join(QLatin1Char('|')).toStdString();
        ASSERT_FALSE(fluido.isEmpty()) << titoli.join(QLatin1Char('|')).toStdString();
        constexpr std::pair<int, long> NOMI_TIPO[] = {{TB_MONOFASE, 201213}, {TB_EVAPORATORE, 110}, {TB_CONDENSATORE, 120}};
        for (std::size_t i = 0; i < casi.size(); ++i) {
            const QString riga = QString::number(17 + i);
            long nomeTipo = 0;
            for (const auto& [codice, id] : NOMI_TIPO)
                if (codice == casi[i].tipo)
                    nomeTipo = id;
            EXPECT_EQ(libro.Valore(tipo + riga).toString(), testo(nomeTipo)) << riga.toStdString();
            EXPECT_EQ(libro.Valore(fluido + riga).toString(), testo(CLiquidiCombo::TestoFluido(casi[i].fluido)))
                << riga.toStdString();
        }
    }
    // The screen keeps its codes and its own language's names.
    EXPECT_EQ(Dati().Testo(2, cd::TIPO), QString::number(casi[0].tipo));
    EXPECT_EQ(Dati().TestoMostrato(2, cd::TIPO), g_language.GetText(201213).trimmed());
}

// The print command: the dialog's fax choice goes to the fax printer, the
// pages carry the inlet columns and the titles of the print language, and
// the screen shows its own columns and titles again afterwards.
TEST_F(MultiCalc, ThePrintCommandFaxesInThePrintLanguageAndTheScreenComesBack)
{
    const std::vector<Caso> casi = BatchMisto(3);
    for (std::size_t i = 0; i < casi.size(); ++i)
        Scrivi(static_cast<int>(i) + 2, casi[i]);
    m_vista->OnEseguiCalcolo();
    const QString altra = g_language.Tabella() == QLatin1String("English") ? QStringLiteral("Italiano")
                                                                            : QStringLiteral("English");
    CLanguage lingua;
    ASSERT_TRUE(lingua.Open(altra, m_ambiente->App().m_pConnLang));
    m_ambiente->App().WriteProfileString(QStringLiteral("Options"), QStringLiteral("FaxPrinter"),
                                         QStringLiteral("FAX-Multi"));
    const QString carta = m_ambiente->Lavoro() + QStringLiteral("/fax.pdf");
    std::vector<QString> stampanti;
    const CStampaRisultati::Apritore apritore = CStampaRisultati::ApriStampante();
    CStampaRisultati::ApriStampante() = [&](const QString& nome, QPrinter& stampante) {
        stampanti.push_back(nome);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(carta);
        return true;
    };
    const auto schermo = [this] {
        QStringList v;
        for (int c = 0; c <= Risultati().NumeroColonne(); ++c)
            v << Risultati().Testo(0, c) << Risultati().Testo(1, c) << QString::number(Risultati().ColonnaNascosta(c))
              << QString::number(Risultati().LarghezzaColonna(c));
        return v.join(QLatin1Char('|')).toStdString();
    };
    const std::string prima = schermo();
    {
        CSostituisciModali modali([&](QDialog& d) {
            auto* dialogo = qobject_cast<CLumoDlgStampa*>(&d);
            if (!dialogo)
                return static_cast<int>(QDialog::Rejected);
            dialogo->show();
            EXPECT_FALSE(TrovaControllo<QCheckBox>(dialogo, 1465)->isVisible()) << "no workbook from this dialog";
            TrovaControllo<QCheckBox>(dialogo, 1225)->setChecked(true);
            TrovaControllo<QLineEdit>(dialogo, 1017)->setText(QStringLiteral("Bianchi Clima"));
            auto* lingue = TrovaControllo<QComboBox>(dialogo, 1070);
            lingue->setCurrentIndex(lingue->findText(altra));
            QTest::mouseClick(TrovaControllo<QPushButton>(dialogo, IDOK), Qt::LeftButton);
            return dialogo->result();
        });
        m_vista->OnComando(CMultiCalcView::ID_STAMPA);
    }
    CStampaRisultati::ApriStampante() = apritore;
    EXPECT_EQ(stampanti, std::vector<QString>{QStringLiteral("FAX-Multi")});
    EXPECT_EQ(schermo(), prima);
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());

    const QString testo =
        Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), carta, QStringLiteral("-")}).simplified();
    if (testo.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                        QStringLiteral("-singlefile"), carta,
                                        QStringLiteral(PLUVINA_SCREENSHOT_DIR "/multicalc_pagina")});
    EXPECT_TRUE(testo.contains(QLatin1String("Bianchi Clima")));
    EXPECT_TRUE(testo.contains(lingua.GetText(128).trimmed()));
    // Titles wrap in their cells: read in the order they were drawn.
    const QString titoli =
        Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), carta, QStringLiteral("-")}).simplified();
    EXPECT_TRUE(titoli.contains(lingua.GetText(72900).trimmed().simplified())) << "titles in the print language";
    EXPECT_TRUE(testo.contains(Risultati().Testo(2, cr::POTENZA)));
    ASSERT_FALSE(Risultati().Testo(2, cr::T_ARIA).isEmpty());
    EXPECT_TRUE(titoli.contains(lingua.GetText(72740).trimmed().simplified())) << "the inlet columns are printed";
}

} // namespace

namespace {

TEST_F(MultiCalc, TheSeriesDialogWritesTheFirstEstimatesAndCancelChangesNothing)
{
    m_doc->m_dim.tipoDato = 1;
    m_doc->m_dim.unitaPortataLiquido = 0;
    // Back on the batch, it takes the calculation as it is now.
    m_vista->OnTabAttivato();
    Caso c = Acqua("7");
    c.tAria = 27.0;
    c.lato2 = QStringLiteral("12");
    for (int r = 2; r <= 4; ++r)
        Scrivi(r, c);
    QStringList prima;
    for (int r = 2; r <= 4; ++r)
        for (int col = cd::LUNGHEZZA; col <= cd::NUMERO; ++col)
            prima << Dati().Testo(r, col);
    bool accetta = false;
    int batterie = 0;
    CSostituisciModali modali([&](QDialog& d) {
        auto* serie = qobject_cast<CDlgSerieLiquido*>(&d);
        if (!serie)
            return static_cast<int>(QDialog::Rejected);
        batterie = serie->Campo(1021)->text().toInt();
        EXPECT_TRUE(serie->Campo(1021)->isReadOnly());
        if (!accetta)
            return static_cast<int>(QDialog::Rejected);
        serie->Campo(1018)->setText(QStringLiteral("30"));
        serie->Campo(1022)->setText(QStringLiteral("6000"));
        serie->accept();
        return serie->result();
    });
    m_vista->OnSerieLiquido();
    EXPECT_EQ(batterie, 3);
    QStringList dopo;
    for (int r = 2; r <= 4; ++r)
        for (int col = cd::LUNGHEZZA; col <= cd::NUMERO; ++col)
            dopo << Dati().Testo(r, col);
    EXPECT_EQ(dopo, prima);
    EXPECT_FALSE(TrovaControllo<QCheckBox>(m_vista.get(), 1414)->isChecked());

    accetta = true;
    m_vista->OnSerieLiquido();
    EXPECT_TRUE(TrovaControllo<QCheckBox>(m_vista.get(), 1414)->isChecked());
    // A cooling series: the air cools coil after coil, each takes a third of the duty.
    for (int r = 2; r <= 4; ++r)
        EXPECT_DOUBLE_EQ(Dati().Numero(r, cd::DOVERE), 10.0);
    EXPECT_DOUBLE_EQ(Dati().Numero(2, cd::T_ARIA), 27.0);
    EXPECT_LT(Dati().Numero(3, cd::T_ARIA), 27.0);
    EXPECT_LT(Dati().Numero(4, cd::T_ARIA), Dati().Numero(3, cd::T_ARIA));
    EXPECT_NEAR(Dati().Numero(4, cd::LATO_TUBI_1), 7.0, 1e-6);
    EXPECT_DOUBLE_EQ(Dati().Numero(2, cd::LATO_TUBI_2), 12.0);
    EXPECT_DOUBLE_EQ(Dati().Numero(3, cd::PORTATA_ARIA), 6000.0);
}

} // namespace

namespace {

// The table of calculations through the report engine: each template row
// takes the next calculation, its position, code, construction and the air
// and liquid sides; rows after the last calculation hide; more calculations
// than a page holds take further pages.
TEST_F(MultiCalc, TheGridReportFillsOneTemplateRowPerCalculation)
{
    m_ambiente->App().WriteProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath"),
                                         QStringLiteral(PLUVINA_REPORT_DIR));
    const std::vector<Caso> casi = BatchMisto(3);
    for (std::size_t i = 0; i < casi.size(); ++i)
        Scrivi(static_cast<int>(i) + 2, casi[i]);
    Dati().SetTesto(3, cd::POSIZIONE, QStringLiteral("A7"));
    m_vista->OnEseguiCalcolo();
    // A row added below the last and never filled.
    Dati().SetNumeroRighe(5);
    Risultati().SetNumeroRighe(5);

    CStampaMultiCalcGrid report(Dati(), Risultati(), QStringLiteral("Rossi Impianti"));
    report.CaricaLingua();
    report.GetNomeReport(report.m_strModello);
    ASSERT_TRUE(report.OnInitialUpdate()) << report.UltimoEsito().messaggio.toStdString();
    report.ElaboraDirettive();
    const CParametriGriglia& g = report.Griglia();
    // The table within its margins: one row above it, one column to its left.
    const auto cella = [&g](int r, int c) { return g.Testo(r + 1, c + 1); };
    EXPECT_EQ(cella(1, 3), QStringLiteral("Rossi Impianti"));
    // Without a position of its own a calculation shows its number.
    EXPECT_EQ(cella(5, 1), QStringLiteral("1"));
    EXPECT_EQ(cella(6, 1), QStringLiteral("A7"));
    EXPECT_EQ(cella(7, 1), QStringLiteral("3"));
    EXPECT_EQ(cella(5, 3), Risultati().Testo(2, cr::CODICE));
    EXPECT_EQ(cella(6, 18), Risultati().Testo(3, cr::POTENZA));
    // Each quantity in its own column, under the caption and the unit the screen's grid gives it.
    struct Colonna {
        int colonna;
        const CParametriGriglia* griglia;
        int sorgente;
        int decimali; // -1: a whole number, rounded
    };
    const Colonna colonne[] = {
        {8, &Dati(), cd::PORTATA_ARIA, -1},          {9, &Dati(), cd::T_ARIA, 1},
        {10, &Dati(), cd::UMIDITA, 0},               {11, &Risultati(), cr::T_ARIA_USCITA, 1},
        {12, &Risultati(), cr::UR_USCITA, 0},        {13, &Risultati(), cr::DP_ARIA, 0},
        {14, &Risultati(), cr::PORTATA_LIQUIDO, -1}, {15, &Dati(), cd::LATO_TUBI_1, 1},
        {16, &Risultati(), cr::T_LIQUIDO_USCITA, 1}, {17, &Risultati(), cr::DP_LIQUIDO, 2},
    };
    for (const Colonna& c : colonne) {
        SCOPED_TRACE(c.colonna);
        EXPECT_EQ(cella(3, c.colonna), c.griglia->Testo(0, c.sorgente));
        EXPECT_EQ(cella(4, c.colonna), c.griglia->Testo(1, c.sorgente));
        for (int r = 2; r <= 4; ++r) {
            const double v = c.griglia->Testo(r, c.sorgente).toDouble();
            const QString atteso = QString::number(v, 'f', std::max(c.decimali, 0));
            EXPECT_EQ(cella(r + 3, c.colonna), atteso) << "row " << r;
        }
    }
    EXPECT_EQ(cella(3, 18), Risultati().Testo(0, cr::POTENZA));
    // A row after the last calculation is blank: the empty row gets no number.
    EXPECT_EQ(cella(8, 1).trimmed(), QString());
    EXPECT_EQ(g.AltezzaRiga(9), 0);
    EXPECT_EQ(g.AltezzaRiga(35), 0);
    EXPECT_GT(g.AltezzaRiga(8), 0);

    int pagine = 0;
    report.PreparaPagine(pagine);
    EXPECT_EQ(pagine, 1);
    const int ultima = CStampaMultiCalcGrid::RIGHE_PER_PAGINA + 3;
    Dati().SetNumeroRighe(ultima);
    Risultati().SetNumeroRighe(ultima);
    report.PreparaPagine(pagine);
    EXPECT_EQ(pagine, 1) << "empty rows take no page";
    Dati().SetTesto(ultima, cd::LUNGHEZZA, QStringLiteral("1000"));
    report.PreparaPagine(pagine);
    EXPECT_EQ(pagine, 2);
}

// "Stampa griglia" to PDF: every calculation of every page in one file
// named after the customer typed in the print dialog, which heads the
// pages, and the user is told where the file is.
TEST_F(MultiCalc, TheGridReportPutsEveryPageIntoOneFileAndSaysWhere)
{
    m_ambiente->App().WriteProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath"),
                                         QStringLiteral(PLUVINA_REPORT_DIR));
    const QString cartella = m_ambiente->Lavoro() + QStringLiteral("/pdf-griglia");
    m_ambiente->App().WriteProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"), cartella);
    for (const int calcoli : {CStampaMultiCalcGrid::RIGHE_PER_PAGINA, 70, 121}) {
        SCOPED_TRACE(calcoli);
        QDir(cartella).removeRecursively();
        Dati().SetNumeroRighe(calcoli + 1);
        Risultati().SetNumeroRighe(calcoli + 1);
        for (int r = 2; r <= calcoli + 1; ++r) {
            Risultati().SetTesto(r, cr::CODICE, QStringLiteral("CX%1Q").arg(r - 1, 3, 10, QLatin1Char('0')));
            Risultati().SetTesto(r, cr::POTENZA, QStringLiteral("%1.25").arg(r));
        }
        m_vista->findChild<QLineEdit*>(QStringLiteral("IDC_1017"))->clear();
        m_ambiente->m_mostrati.clear();
        {
            CSostituisciModali modali([&](QDialog& d) {
                if (!qobject_cast<CDlgStampaGen*>(&d))
                    return static_cast<int>(QDialog::Rejected);
                d.show();
                TrovaControllo<QCheckBox>(&d, 1224)->setChecked(true);
                TrovaControllo<QLineEdit>(&d, 1017)->setText(QStringLiteral("Verdi Termica"));
                QTest::mouseClick(TrovaControllo<QPushButton>(&d, IDOK), Qt::LeftButton);
                return d.result();
            });
            m_vista->OnComando(CMultiCalcView::ID_STAMPA_GRIGLIA);
        }
        const QStringList scritti = QDir(cartella).entryList(QDir::Files);
        ASSERT_EQ(scritti.size(), 1) << scritti.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(scritti[0].contains(QLatin1String("Verdi Termica")));
        const QString pdf = QDir(cartella).filePath(scritti[0]);
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
        EXPECT_TRUE(m_ambiente->m_mostrati[0].testo.contains(QDir::toNativeSeparators(pdf)));
        const QString testo = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (testo.isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed";
        EXPECT_EQ(testo.count(QLatin1String("Verdi Termica")), (calcoli + 29) / 30) << "the customer heads every page";
        // The design conditions head every page too.
        EXPECT_EQ(testo.count(g_language.GetText(20310)), (calcoli + 29) / 30);
        for (int r = 1; r <= calcoli; ++r) {
            const QString codice = QStringLiteral("CX%1Q").arg(r, 3, 10, QLatin1Char('0'));
            EXPECT_EQ(testo.count(codice), 1) << codice.toStdString();
        }
        if (calcoli == 70) {
            QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
            Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-singlefile"),
                                                pdf, QStringLiteral(PLUVINA_SCREENSHOT_DIR "/multicalc_stampa_griglia")});
        }
    }
}

TEST_F(MultiCalc, TheGridReportPrintsNothingWhenItsDialogIsCancelled)
{
    int dialoghi = 0;
    CSostituisciModali modali([&](QDialog&) {
        ++dialoghi;
        return static_cast<int>(QDialog::Rejected);
    });
    m_ambiente->m_mostrati.clear();
    m_vista->OnComando(CMultiCalcView::ID_STAMPA_GRIGLIA);
    EXPECT_EQ(dialoghi, 1);
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());
}

} // namespace

namespace {

// Cancel in the progress window: the rows rated by then keep their results,
// in order from the first, and the open calculation is as it was.
TEST_F(MultiCalc, CancelKeepsTheRowsRatedAndLeavesTheCalculationAsItWas)
{
    constexpr int righe = 400;
    for (int i = 0; i < righe; ++i) {
        Caso c = Acqua();
        c.lunghezza = 800 + 10 * (i % 50);
        Scrivi(i + 2, c);
    }
    const QString prima = Impronta(*m_doc);
    const auto valutate = [&] {
        int n = 0;
        for (int r = 2; r <= Risultati().NumeroRighe(); ++r)
            n += Risultati().Testo(r, cr::SPUNTA) == QLatin1String("1") ? 1 : 0;
        return n;
    };
    bool premuto = false;
    QTimer spia;
    spia.setInterval(1);
    QObject::connect(&spia, &QTimer::timeout, [&] {
        if (premuto || valutate() < 5)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* attesa = qobject_cast<CWaitDialog*>(w); attesa && attesa->isVisible()) {
                QTest::mouseClick(TrovaControllo<QPushButton>(attesa, IDCANCEL), Qt::LeftButton);
                premuto = true;
            }
    });
    spia.start();
    m_vista->m_nThread = 2;
    m_vista->OnEseguiCalcolo();
    spia.stop();
    ASSERT_TRUE(premuto);
    const int n = valutate();
    EXPECT_GE(n, 5);
    EXPECT_LT(n, righe);
    for (int r = 2; r < 2 + n; ++r)
        EXPECT_EQ(Risultati().Testo(r, cr::SPUNTA), QStringLiteral("1")) << r;
    EXPECT_EQ(Impronta(*m_doc), prima);
}

} // namespace

namespace {

// The user picks entry `indice` of a construction list.
void Scegli(CDAOCombo* lista, int indice)
{
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

// The rows' own constructions: each row is built on the geometry, tube, fin,
// frame and header material its lists name, loaded as a coil screen loads
// them, and rated alone on those records it gives the same results.
class CostruzioneRighe : public MultiCalc {
protected:
    ADOConn* Connessione() { return theApp().m_pConnBatterie ? theApp().m_pConnBatterie : &theApp().m_connBatterie; }

    // The coil records of construction `c` through lists of its own, as a coil screen fills them.
    geom DaListe(const CostruzioneRiga& c)
    {
        QWidget modulo;
        CGeometriaC geometria(&modulo);
        CDAOCombo passi(&modulo), tubi(&modulo), alette(&modulo), telaio(&modulo), collettori(&modulo);
        telaio.SetColumns(Connessione(), 0, 2);
        EXPECT_TRUE(telaio.Open(QStringLiteral("TELAIO: SPESSORE E MATERIALE"), CDAOCombo::SORGENTE_QUERY, g_nDitta));
        telaio.Load();
        geometria.Init(Connessione(), &passi, &tubi, &alette, nullptr, &telaio, &collettori, false);
        EXPECT_TRUE(geometria.SelectValue(c.geometria));
        geometria.CaricaComboDipendenti();
        EXPECT_TRUE(tubi.SelectValue(c.tubo));
        EXPECT_TRUE(alette.SelectValue(c.aletta));
        EXPECT_TRUE(telaio.SelectValue(c.telaio));
        EXPECT_TRUE(collettori.SelectValue(c.collettore));
        geom g = m_doc->m_geom;
        CopiaCostruzione({&geometria, &tubi, &alette, &telaio, &collettori}, g, m_doc->m_maker);
        return g;
    }

    // Indices of the geometry list: finned geometries with coefficient rows,
    // other than the calculation's, each on another tube pitch.
    std::vector<int> AltreGeometrie(int quante)
    {
        CGeometriaC* lista = m_vista->BarraCostruzione()->ListaGeometrie();
        std::vector<int> scelte;
        std::set<int> passi;
        for (int i = 0; i < lista->count() && static_cast<int>(scelte.size()) < quante; ++i) {
            lista->setCurrentIndex(i);
            const int passo = lista->RetrieveCol(QStringLiteral("ALTEZZA")).toInt();
            if (lista->RetrieveValue() != m_doc->m_geom.idGeometria && lista->RetrieveCol(QStringLiteral("IDCOEFF")).toInt() > 0
                && passi.insert(passo).second)
                scelte.push_back(i);
        }
        return scelte;
    }

    void RigaCorrente(int riga)
    {
        m_vista->GrigliaDati()->SetCellaCorrente(riga, cd::LUNGHEZZA);
        m_vista->OnRigaCliccata(riga);
    }
};

TEST_F(CostruzioneRighe, EachRowIsRatedOnItsOwnGeometryTubeAndFin)
{
    CBarraCostruzione& barra = *m_vista->BarraCostruzione();
    const std::vector<int> geometrie = AltreGeometrie(2);
    ASSERT_EQ(geometrie.size(), 2u) << "the edition's list offers two other finned geometries";
    const Caso c = Acqua();
    for (int r = 2; r <= 4; ++r)
        Scrivi(r, c);
    // Row 2: another geometry with its standard construction; row 3: a third
    // geometry with another tube and fin where the lists offer them; row 4 the
    // calculation's coil.
    RigaCorrente(2);
    Scegli(barra.ListaGeometrie(), geometrie[0]);
    RigaCorrente(3);
    Scegli(barra.ListaGeometrie(), geometrie[1]);
    if (barra.ListaTubi()->count() > 1)
        Scegli(barra.ListaTubi(), barra.ListaTubi()->count() - 1);
    if (barra.ListaAlette()->count() > 1)
        Scegli(barra.ListaAlette(), barra.ListaAlette()->count() - 1);
    RigaCorrente(4);
    const CostruzioneRiga mostrata = barra.Scelta();
    const auto propria2 = LeggiCostruzioneRiga(Dati(), 2);
    const auto propria3 = LeggiCostruzioneRiga(Dati(), 3);
    ASSERT_TRUE(propria2 && propria3);
    EXPECT_NE(propria2->geometria, propria3->geometria);
    EXPECT_EQ(LeggiCostruzioneRiga(Dati(), 4), CostruzioneDi(m_doc->m_geom));
    const QString prima = Impronta(*m_doc);

    m_vista->OnEseguiCalcolo();

    EXPECT_EQ(Impronta(*m_doc), prima) << "the open calculation was changed by the batch";
    std::vector<QString> potenze;
    for (int r = 2; r <= 4; ++r) {
        SCOPED_TRACE(QStringLiteral("row %1").arg(r).toStdString());
        Caso riga = c;
        riga.passo = Dati().Numero(r, cd::PASSO_ALETTE);
        const geom costruzione = r == 4 ? m_doc->m_geom : DaListe(*LeggiCostruzioneRiga(Dati(), r));
        const risultato solo = DaSola(riga, &costruzione);
        ASSERT_TRUE(StatoConRisultati(TB_MONOFASE, solo.errore)) << solo.errore;
        ASSERT_EQ(Risultati().Testo(r, cr::SPUNTA), QStringLiteral("1")) << Risultati().Testo(r, cr::POTENZA).toStdString();
        for (int colonna : COLONNE_CONFRONTO)
            EXPECT_EQ(Risultati().Testo(r, colonna), AttesoColonna(colonna, solo)) << "column " << colonna;
        EXPECT_TRUE(Risultati().Testo(r, cr::TUBO).startsWith(QString::fromStdString(costruzione.tubo.codice)));
        potenze.push_back(Risultati().Testo(r, cr::POTENZA));
    }
    // Three coils of the same size and duty on three constructions rate differently.
    EXPECT_NE(potenze[0], potenze[2]);
    EXPECT_NE(potenze[1], potenze[2]);
    // The lists show the current row's construction again.
    EXPECT_EQ(barra.Scelta(), mostrata);

    RigaCorrente(3);
    EXPECT_EQ(barra.Scelta(), *propria3);
    Fotografa(*m_vista, QStringLiteral("multicalc_costruzione"));
}

// A run loads the construction lists from the database only for the
// constructions they do not show: once for each such construction, however
// many rows name it, and once to show the current row's again; rows of the
// construction the lists show load them no time. The rows are rated on their
// own constructions all the same.
TEST_F(CostruzioneRighe, TheListsAreLoadedOnceForEachConstructionTheyDoNotShowHoweverManyRowsNameIt)
{
    CBarraCostruzione& barra = *m_vista->BarraCostruzione();
    const std::vector<int> geometrie = AltreGeometrie(2);
    ASSERT_EQ(geometrie.size(), 2u);
    const Caso c = Acqua();
    for (int r = 2; r <= 13; ++r)
        Scrivi(r, c);
    RigaCorrente(2);
    Scegli(barra.ListaGeometrie(), geometrie[1]);
    for (int r = 3; r <= 13; ++r)
        m_vista->SalvaScelteRiga(r);
    RigaCorrente(2);
    const CostruzioneRiga mostrata = barra.Scelta();
    int prima = barra.Caricamenti();
    m_vista->OnEseguiCalcolo();
    EXPECT_EQ(barra.Caricamenti() - prima, 0);
    EXPECT_EQ(barra.Scelta(), mostrata);
    for (int r = 2; r <= 13; ++r)
        ASSERT_EQ(Risultati().Testo(r, cr::SPUNTA), QStringLiteral("1")) << "row " << r;
    const QString potenzaMostrata = Risultati().Testo(2, cr::POTENZA);

    // Rows 8 to 13 on another geometry: its lists are loaded once in the run.
    RigaCorrente(8);
    Scegli(barra.ListaGeometrie(), geometrie[0]);
    const CostruzioneRiga altra = barra.Scelta();
    ASSERT_NE(altra, mostrata);
    for (int r = 9; r <= 13; ++r) {
        ScriviCostruzioneRiga(Dati(), r, altra);
        Dati().SetTesto(r, cd::PASSO_ALETTE, Dati().Testo(8, cd::PASSO_ALETTE));
    }
    RigaCorrente(2);
    prima = barra.Caricamenti();
    m_vista->OnEseguiCalcolo();
    EXPECT_EQ(barra.Caricamenti() - prima, 2);
    EXPECT_EQ(barra.Scelta(), mostrata);
    EXPECT_EQ(Risultati().Testo(2, cr::POTENZA), potenzaMostrata);
    const geom costruzione = DaListe(altra);
    Caso riga = c;
    riga.passo = Dati().Numero(8, cd::PASSO_ALETTE);
    const risultato sola = DaSola(riga, &costruzione);
    ASSERT_TRUE(StatoConRisultati(TB_MONOFASE, sola.errore)) << sola.errore;
    for (int r = 8; r <= 13; ++r) {
        ASSERT_EQ(Risultati().Testo(r, cr::SPUNTA), QStringLiteral("1")) << "row " << r;
        EXPECT_EQ(Risultati().Testo(r, cr::POTENZA), AttesoColonna(cr::POTENZA, sola)) << "row " << r;
    }
}

// The coil-kind button: finned, smooth tube, spiral fin (LUMO edition only),
// finned again; the current row takes each kind with the kind's first
// geometry, and a smooth-tube row is rated without fin pitch.
TEST_F(CostruzioneRighe, TheKindButtonCyclesTheCoilKindOfTheCurrentRow)
{
    CBarraCostruzione& barra = *m_vista->BarraCostruzione();
    const Caso c = Acqua();
    Scrivi(2, c);
    Scrivi(3, c);
    RigaCorrente(3);
    QPushButton* tipo = TrovaControllo<QPushButton>(&barra, 1147);
    ASSERT_TRUE(tipo);
    const QString alettata = tipo->text();
    QTest::mouseClick(tipo, Qt::LeftButton);
    auto riga = LeggiCostruzioneRiga(Dati(), 3);
    ASSERT_TRUE(riga);
    EXPECT_TRUE(riga->liscio);
    EXPECT_EQ(riga->aletta, 0);
    EXPECT_EQ(Dati().Numero(3, cd::PASSO_ALETTE), 0.0);
    EXPECT_EQ(tipo->text(), TestoMultiCalc(189310));
    EXPECT_FALSE(barra.ListaAlette()->isVisible());
    EXPECT_FALSE(barra.ListaPassi()->isVisible());
    // The other row keeps its construction.
    EXPECT_EQ(LeggiCostruzioneRiga(Dati(), 2), CostruzioneDi(m_doc->m_geom));
    Fotografa(*m_vista, QStringLiteral("multicalc_tubo_liscio"));

    m_vista->OnEseguiCalcolo();
    EXPECT_EQ(Risultati().Testo(3, cr::SPUNTA), QStringLiteral("1")) << Risultati().Testo(3, cr::POTENZA).toStdString();
    EXPECT_NE(Risultati().Testo(3, cr::POTENZA), Risultati().Testo(2, cr::POTENZA));

    // Clicking another row shows its construction; back on row 3 the smooth tube again.
    SendMessage(m_vista.get(), WM_RIGA_CLICCATA, 2, cd::LUNGHEZZA);
    EXPECT_FALSE(barra.Scelta().liscio);
    EXPECT_EQ(tipo->text(), alettata);
    SendMessage(m_vista.get(), WM_RIGA_CLICCATA, 3, cd::LUNGHEZZA);
    EXPECT_EQ(barra.Scelta(), *riga);

    m_vista->GrigliaDati()->SetCellaCorrente(3, cd::LUNGHEZZA);
    QTest::mouseClick(tipo, Qt::LeftButton);
    riga = LeggiCostruzioneRiga(Dati(), 3);
    ASSERT_TRUE(riga);
    EXPECT_FALSE(riga->liscio);
    EXPECT_EQ(riga->spiroidale, g_nDitta == DITTA_LUMO);
    EXPECT_GT(Dati().Numero(3, cd::PASSO_ALETTE), 0.0);
}

TEST_F(CostruzioneRighe, ARowWhoseConstructionIsNotInTheListsIsRefusedWithItsReason)
{
    const Caso c = Acqua();
    Scrivi(2, c);
    Scrivi(3, c);
    CostruzioneRiga estranea = CostruzioneDi(m_doc->m_geom);
    estranea.geometria = 987654;
    ScriviCostruzioneRiga(Dati(), 2, estranea);
    m_vista->OnEseguiCalcolo();
    EXPECT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("0"));
    EXPECT_TRUE(Risultati().Testo(2, cr::POTENZA).contains(QStringLiteral("987654")))
        << Risultati().Testo(2, cr::POTENZA).toStdString();
    EXPECT_EQ(Risultati().Testo(3, cr::SPUNTA), QStringLiteral("1"));
}

// Hot water on copper tubes of 0.40 mm of the 60 mm pitch family: at 130 °C
// the row is rated, priced and stored on the 0.75 mm wall its coil screen's
// design-temperature rule gives it, and the run's end says so; at 80 °C the
// row keeps its wall.
TEST_F(CostruzioneRighe, AHotWaterRowIsRatedAndPricedOnTheWallItsCoilScreenGivesIt)
{
    CBarraCostruzione& barra = *m_vista->BarraCostruzione();
    const auto sceltaDove = [](CDAOCombo* lista, const std::function<bool()>& vale) {
        for (int i = 0; i < lista->count(); ++i) {
            lista->setCurrentIndex(i);
            if (vale()) {
                Scegli(lista, i);
                return true;
            }
        }
        return false;
    };
    const char* temperature[] = {"130", "80"};
    for (int r = 2; r <= 3; ++r) {
        Scrivi(r, Acqua(temperature[r - 2]));
        RigaCorrente(r);
        CGeometriaC* geometrie = barra.ListaGeometrie();
        ASSERT_TRUE(sceltaDove(geometrie, [&] { return geometrie->RetrieveCol(QStringLiteral("TIPO")).toString() == QLatin1String("P60"); }));
        CDAOCombo* tubi = barra.ListaTubi();
        ASSERT_TRUE(sceltaDove(tubi, [&] { return tubi->RetrieveCol(5).toInt() == 1 && tubi->RetrieveCol(3).toDouble() == 0.4; }));
    }
    const CostruzioneRiga scelta = *LeggiCostruzioneRiga(Dati(), 2);
    // The rows are priced on the batch's threads at once.
    std::map<int, tuboGeom> prezzati;
    std::mutex prezzatiInUso;
    theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Prezzi"), 1);
    RegistraPrezzoCalcolo([&](CMaker&, const geom& g, const dim& d, int, const rigaOfferta&, dettaglioCosti*) {
        {
            const std::lock_guard blocco(prezzatiInUso);
            prezzati[static_cast<int>(std::lround(d.tLiquidoIngresso))] = g.tubo;
        }
        infoPrezzo p;
        p.prezzo = 1000.0 + 10.0 * g.tubo.spessore;
        return p;
    });
    m_ambiente->m_mostrati.clear();
    m_vista->OnEseguiCalcolo();
    RegistraPrezzoCalcolo({});
    theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Prezzi"), 0);

    // The coil screen's tube for each row: the list's 0.75 mm copper row at 130 °C.
    CostruzioneRiga spessa = scelta;
    {
        const geom g = DaListe(scelta);
        const std::optional<tuboGeom> t = TuboConParete(g.idGeometria, g.tubo, 0.75);
        ASSERT_TRUE(t);
        spessa.tubo = t->id;
    }
    const struct {
        int riga;
        int t;
        CostruzioneRiga costruzione;
        const char* parete;
    } attesi[] = {{2, 130, spessa, "0.75"}, {3, 80, scelta, "0.4"}};
    for (const auto& a : attesi) {
        SCOPED_TRACE(a.riga);
        ASSERT_EQ(Risultati().Testo(a.riga, cr::SPUNTA), QStringLiteral("1"))
            << Risultati().Testo(a.riga, cr::POTENZA).toStdString();
        const geom costruzione = DaListe(a.costruzione);
        Caso riga = Acqua(temperature[a.riga - 2]);
        riga.passo = Dati().Numero(a.riga, cd::PASSO_ALETTE);
        const risultato solo = DaSola(riga, &costruzione);
        ASSERT_TRUE(StatoConRisultati(TB_MONOFASE, solo.errore)) << solo.errore;
        for (int colonna : COLONNE_CONFRONTO)
            EXPECT_EQ(Risultati().Testo(a.riga, colonna), AttesoColonna(colonna, solo)) << "column " << colonna;
        EXPECT_TRUE(Risultati().Testo(a.riga, cr::TUBO).endsWith(QStringLiteral("x%1 mm").arg(QLatin1String(a.parete))))
            << Risultati().Testo(a.riga, cr::TUBO).toStdString();
        // The price reads the tube the row was rated on: its mass per metre and cost.
        ASSERT_TRUE(prezzati.count(a.t));
        EXPECT_EQ(prezzati[a.t].id, costruzione.tubo.id);
        EXPECT_DOUBLE_EQ(prezzati[a.t].valore1, costruzione.tubo.valore1);
        EXPECT_DOUBLE_EQ(prezzati[a.t].costoKgMt, costruzione.tubo.costoKgMt);
        EXPECT_FALSE(Risultati().Testo(a.riga, cr::INDICE_PREZZO).isEmpty());
        EXPECT_NE(Risultati().Testo(a.riga, cr::INDICE_PREZZO), QStringLiteral("NA"));
    }
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    const QString testo = m_ambiente->m_mostrati.front().testo;
    EXPECT_TRUE(testo.contains(QStringLiteral("2: ")) && testo.contains(QStringLiteral("0.75"))
                && testo.contains(QStringLiteral("130 °C")))
        << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("3: "))) << testo.toStdString();
}

// The liquid side given by temperatures across a series: the flow is
// searched so that the liquid entering the last coil at the required supply
// temperature leaves the first at the required return temperature.
TEST_F(MultiCalc, AReversedLiquidSeriesFindsTheFlowThatGivesTheSupplyTemperature)
{
    m_doc->m_dim.unitaPortataLiquido = 0;
    m_vista->OnTabAttivato();
    Caso c = Acqua("7");
    c.tAria = 27.0;
    c.umidita = 50.0;
    c.portataAria = 4000.0;
    c.lato2 = QStringLiteral("12");
    c.lato3 = QStringLiteral("16");
    for (int r = 2; r <= 4; ++r)
        Scrivi(r, c);
    TrovaControllo<QCheckBox>(m_vista.get(), 1415)->setChecked(true);
    const QString prima = Impronta(*m_doc);
    m_ambiente->m_mostrati.clear();

    m_vista->OnEseguiCalcolo();

    ASSERT_TRUE(m_ambiente->m_mostrati.empty()) << m_ambiente->m_mostrati[0].testo.toStdString();
    EXPECT_EQ(Impronta(*m_doc), prima);
    const double tolleranza = 0.05 / std::max(1, g_fattoreConvergenza);
    for (int r = 2; r <= 4; ++r)
        ASSERT_EQ(Risultati().Testo(r, cr::SPUNTA), QStringLiteral("1")) << r;
    // The supply temperature is met at the last coil, the return one leaves the first.
    EXPECT_NEAR(Risultati().Numero(4, cr::T_LIQUIDO_INGRESSO), 7.0, tolleranza);
    EXPECT_DOUBLE_EQ(Dati().Numero(2, cd::LATO_TUBI_2), 12.0);
    // Each coil's outlet is the inlet of the coil the liquid passed before.
    for (int r = 3; r <= 4; ++r)
        EXPECT_EQ(Dati().Testo(r, cd::LATO_TUBI_2), Dati().Testo(r - 1, cd::LATO_TUBI_1)) << r;

    // Every coil rated forwards at the flow found, from the inlet found, gives its outlet.
    m_doc->m_dim.unitaPortataLiquido = 4;
    double potenza = 0.0;
    for (int r = 2; r <= 4; ++r) {
        Caso avanti = c;
        avanti.tAria = Risultati().Numero(r, cr::T_ARIA);
        avanti.umidita = Risultati().Numero(r, cr::UR_ARIA);
        avanti.lato1 = QString::number(Risultati().Numero(r, cr::T_LIQUIDO_INGRESSO), 'g', 13);
        avanti.lato2 = QString::number(Risultati().Numero(r, cr::PORTATA_LIQUIDO), 'g', 13);
        const risultato solo = DaSola(avanti);
        ASSERT_TRUE(StatoConRisultati(TB_MONOFASE, solo.errore)) << r;
        EXPECT_NEAR(solo.tUscitaLiquido, Dati().Numero(r, cd::LATO_TUBI_2), tolleranza) << r;
        EXPECT_NEAR(solo.potenza / 860.0, Risultati().Numero(r, cr::POTENZA), 0.01 * std::abs(solo.potenza / 860.0)) << r;
        potenza += Risultati().Numero(r, cr::POTENZA);
    }
    // The heat the air gave is the heat the water took between 7 and 12 °C.
    const auto acqua = CreaLiquido(1, 0, 0.0);
    ASSERT_TRUE(acqua);
    const double massa = Risultati().Numero(4, cr::PORTATA_LIQUIDO) * acqua->Densita(7.0) / 3.6e6;
    EXPECT_NEAR(potenza, massa * acqua->CaloreSpecifico(9.5) * 5.0 / 1000.0, 0.01 * potenza);
}

TEST_F(MultiCalc, AReversedLiquidSeriesThatNoFlowSatisfiesStopsWithItsMessage)
{
    // Air at 10 °C cannot warm water from 7 to 12 °C, whatever its flow.
    m_doc->m_dim.unitaPortataLiquido = 0;
    m_vista->OnTabAttivato();
    Caso c = Acqua("7");
    c.tAria = 10.0;
    c.lato2 = QStringLiteral("12");
    for (int r = 2; r <= 3; ++r)
        Scrivi(r, c);
    TrovaControllo<QCheckBox>(m_vista.get(), 1415)->setChecked(true);
    const QString prima = Impronta(*m_doc);
    m_ambiente->m_mostrati.clear();

    m_vista->OnEseguiCalcolo();

    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    const QString& testo = m_ambiente->m_mostrati[0].testo;
    EXPECT_TRUE(testo.startsWith(TestoMultiCalc(TM_SERIE_IMPOSSIBILE).section(QLatin1Char('%'), 0, 0))
                || testo == TestoMultiCalc(TM_SERIE_NON_CONVERGE).arg(CMultiCalcView::MAX_PASSATE_SERIE))
        << testo.toStdString();
    EXPECT_EQ(Impronta(*m_doc), prima);
}

// An evaporator row takes the liquid the calculation's condenser gives:
// colder than the evaporating refrigerant it gives no inlet state and the
// row is refused with why, never rated on a made-up condensing temperature.
// A row of the user liquid (3, or 32 the mixture) in a calculation of plain
// water is rated with the calculation's user liquid, as its coil alone would be.
TEST_F(MultiCalc, AUserLiquidRowIsRatedWithTheCalculationsUserLiquid)
{
    ASSERT_EQ(m_doc->m_dim.liquido.id, 1);
    liq utente;
    utente.nome = "Olio diatermico";
    utente.coefficienti = {2100.0, 870.0, 0.012, 0.14};
    for (const int codice : {3, 32}) {
        SCOPED_TRACE(codice);
        utente.id = codice;
        m_doc->m_altroLiquido = utente;
        m_vista->OnTabAttivato();
        Caso c = Acqua();
        c.fluido = codice;
        Scrivi(2, c);
        m_vista->OnEseguiCalcolo();
        ASSERT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("1")) << Risultati().Testo(2, cr::POTENZA).toStdString();
        const liq acqua = m_doc->m_dim.liquido;
        m_doc->m_dim.liquido = utente;
        const risultato solo = DaSola(c);
        m_doc->m_dim.liquido = acqua;
        for (int colonna : COLONNE_CONFRONTO)
            EXPECT_EQ(Risultati().Testo(2, colonna), AttesoColonna(colonna, solo)) << "column " << colonna;
    }
}

TEST_F(MultiCalc, AnEvaporatorRowNeedsLiquidWarmerThanItsEvaporatingTemperature)
{
    struct CasoTitolo {
        const char* nome;
        double tCondensazione, sottoraffreddamento, tEvaporazione;
        bool valutata;
    };
    const CasoTitolo casi[] = {
        {"no condensing temperature", 0.0, 2.0, 2.0, false},
        {"subcooled below the evaporating temperature", 6.0, 2.0, 5.0, false},
        {"liquid from a 40 °C condenser", 40.0, 2.0, 5.0, true},
    };
    for (const CasoTitolo& k : casi) {
        SCOPED_TRACE(k.nome);
        m_doc->m_dim.tCondensazione = k.tCondensazione;
        m_doc->m_dim.sottoraffreddamento = k.sottoraffreddamento;
        m_vista->OnTabAttivato();
        Caso c;
        c.tipo = TB_EVAPORATORE;
        c.fluido = 16;
        c.tAria = 27.0;
        c.lato2 = QString::number(k.tEvaporazione);
        c.lato3 = QStringLiteral("5");
        Scrivi(2, c);
        const QString prima = Impronta(*m_doc);
        m_vista->OnEseguiCalcolo();
        EXPECT_EQ(Impronta(*m_doc), prima);
        if (k.valutata) {
            ASSERT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("1"));
            EXPECT_EQ(Risultati().Testo(2, cr::POTENZA), AttesoColonna(cr::POTENZA, DaSola(c)));
        } else {
            EXPECT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("0"));
            EXPECT_TRUE(Risultati().Testo(2, cr::POTENZA).startsWith(
                TestoMultiCalc(TM_TITOLO).section(QLatin1Char('('), 0, 0)))
                << Risultati().Testo(2, cr::POTENZA).toStdString();
        }
    }
}

// Opened from a refrigerant screen whose pair was typed as a pressure, the
// first row shows the saturation temperature the screen computed to 2
// decimals (9.00, never 8.999766...) and the pressure to 3, as a row's own
// reading writes them; a pair typed as a temperature shows its computed
// pressure rounded too.
TEST_F(MultiCalc, TheScreensSaturationPairIsShownRounded)
{
    struct CasoCoppia {
        const char* nome;
        int tipo;
        double pressione; // bar (a): typed, or 0 for the temperature's
        double temperatura; // °C: typed, or 0 for the pressure's
    };
    const CasoCoppia casi[] = {
        {"condenser, pressure typed", TB_CONDENSATORE, 17.123, 0.0},
        {"condenser, temperature typed", TB_CONDENSATORE, 0.0, 45.0},
        {"evaporator, pressure typed", TB_EVAPORATORE, 5.0, 0.0},
    };
    const auto freon = CreaRefrigerante(16);
    ASSERT_TRUE(freon);
    for (const CasoCoppia& k : casi) {
        SCOPED_TRACE(k.nome);
        const double p = k.pressione > 0.0 ? k.pressione : freon->psat(k.temperatura, 2.0f);
        const double t = k.temperatura != 0.0 ? k.temperatura : freon->tsat(k.pressione);
        ASSERT_NE(RoundTo(k.pressione > 0.0 ? t : p, 2), k.pressione > 0.0 ? t : p);
        dim& d = m_doc->m_dim;
        m_doc->m_nTipoCalcolo = k.tipo;
        d.liquido.id = 16;
        d.surriscaldamento = 5.0;
        if (k.tipo == TB_CONDENSATORE) {
            d.pCondensazione = p;
            d.tCondensazione = t;
        } else {
            d.pEvaporazione = p;
            d.tEvaporazione = t;
        }
        m_vista->OnTabAttivato();
        EXPECT_EQ(Dati().Testo(2, cd::LATO_TUBI_1), QString::number(p, 'f', 3));
        EXPECT_EQ(Dati().Testo(2, cd::LATO_TUBI_2), QString::number(t, 'f', 2));
    }
}

// An evaporator row names the condensing temperature of the liquid reaching
// its valve in its own column; left empty, the calculation's holds.
TEST_F(MultiCalc, AnEvaporatorRowTakesTheCondensingTemperatureItsColumnGives)
{
    m_doc->m_dim.tCondensazione = 0.0;
    m_doc->m_dim.sottoraffreddamento = 2.0;
    m_vista->OnTabAttivato();
    Caso c;
    c.tipo = TB_EVAPORATORE;
    c.fluido = 16;
    c.tAria = 27.0;
    c.lato2 = QStringLiteral("5");
    c.lato3 = QStringLiteral("5");
    Scrivi(2, c);
    Dati().SetTesto(2, cd::T_CONDENSAZIONE, QStringLiteral("40"));
    Scrivi(3, c);
    Scrivi(4, c);
    Dati().SetTesto(4, cd::T_CONDENSAZIONE, QStringLiteral("caldo"));
    EXPECT_FALSE(Dati().Testo(0, cd::T_CONDENSAZIONE).isEmpty()) << "the column has its caption";
    EXPECT_FALSE(Dati().ColonnaNascosta(cd::T_CONDENSAZIONE));

    m_vista->OnEseguiCalcolo();

    ASSERT_EQ(Risultati().Testo(2, cr::SPUNTA), QStringLiteral("1")) << Risultati().Testo(2, cr::POTENZA).toStdString();
    m_doc->m_dim.tCondensazione = 40.0;
    const risultato solo = DaSola(c);
    m_doc->m_dim.tCondensazione = 0.0;
    EXPECT_EQ(Risultati().Testo(2, cr::POTENZA), AttesoColonna(cr::POTENZA, solo));
    EXPECT_EQ(Risultati().Testo(3, cr::SPUNTA), QStringLiteral("0")) << "no condensing temperature anywhere";
    EXPECT_EQ(Risultati().Testo(4, cr::POTENZA),
              TestoMultiCalc(TM_NON_NUMERO).arg(Dati().Testo(0, cd::T_CONDENSAZIONE).simplified()));
    QTableView* griglia = m_vista->GrigliaDati();
    for (int c = 0; c < griglia->model()->columnCount(); ++c)
        if (CParametriGriglia::ColonnaDi(griglia->model()->index(2, c)) == cd::T_CONDENSAZIONE)
            griglia->scrollTo(griglia->model()->index(2, c));
    Fotografa(*m_vista, QStringLiteral("multicalc_condensazione"));
}

} // namespace
