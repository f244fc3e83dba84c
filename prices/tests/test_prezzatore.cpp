// A coil priced by its construction alone.
#include "AmbientePrezzi.h"
#include "CCollCombo.h"
#include "CPrezziJov.h"
#include "PrezzoCalcolo.h"
#include "dim.h"
#include "Numeri.h"

namespace {

class Prezzatore : public AmbientePrezzi {};

} // namespace

TEST_F(Prezzatore, EachFluidKindOfTheDefaultCoilGetsAPriceWeightAndName)
{
    for (int fluido : {sceltaBatteria::AC, sceltaBatteria::AR, sceltaBatteria::VAP, sceltaBatteria::COND,
                       sceltaBatteria::ED, sceltaBatteria::AS, sceltaBatteria::OIL}) {
        SCOPED_TRACE(fluido);
        sceltaBatteria s = Predefinita(fluido);
        if (fluido == sceltaBatteria::ED)
            s.distributori = 1;
        const ImpostazioniCalcolo prima = g_datiCalcolo;
        const esitoPrezzo e = m_prezzatore.Prezza(s, Parametri(), g_datiCalcolo);
        ASSERT_TRUE(e.Costruita()) << e.errore.toStdString();
        EXPECT_TRUE(e.Prezzata()) << e.prezzo.motivo.toStdString();
        EXPECT_GT(e.prezzo.prezzo, 100.0);
        EXPECT_GT(e.peso, 10.0);
        EXPECT_GT(e.volumeLitri, 0.0);
        EXPECT_FALSE(e.descrizione.isEmpty());
        EXPECT_TRUE(e.codice.startsWith(e.descrizione));
        EXPECT_GT(e.dettaglio[dettaglioCosti::TOTALE], 0.0);
        EXPECT_GE(e.misuraIn, 0);
        // The coil's options were in force only while it was priced.
        EXPECT_EQ(g_datiCalcolo, prima);
    }
}

TEST_F(Prezzatore, ThePriceFollowsTheMultiplierAndTheCurrency)
{
    const sceltaBatteria s = Predefinita();
    const esitoPrezzo base = m_prezzatore.Prezza(s, Parametri(1.89), g_datiCalcolo);
    const esitoPrezzo alto = m_prezzatore.Prezza(s, Parametri(2.5), g_datiCalcolo);
    ASSERT_TRUE(base.Prezzata() && alto.Prezzata());
    EXPECT_GT(alto.prezzo.prezzo, base.prezzo.prezzo);
    parametriPrezzo dollari = Parametri(1.89);
    dollari.cambio = 0.92;
    const esitoPrezzo usd = m_prezzatore.Prezza(s, dollari, g_datiCalcolo);
    EXPECT_NEAR(usd.prezzo.prezzo, base.prezzo.prezzo / 0.92, 1.0);
}

TEST_F(Prezzatore, ACoilTheRulesCannotPriceSaysWhy)
{
    // Pressure-equipment category III gives no price.
    parametriPrezzo p = Parametri();
    p.categoriaPED = 3;
    const esitoPrezzo terza = m_prezzatore.Prezza(Predefinita(), p, g_datiCalcolo);
    EXPECT_TRUE(terza.Costruita());
    EXPECT_FALSE(terza.Prezzata());
    EXPECT_FALSE(terza.prezzo.motivo.isEmpty());

    // A tube the coil database lacks: refused before pricing, naming it.
    sceltaBatteria s = Predefinita();
    s.idTubo = 9999;
    const esitoPrezzo senzaTubo = m_prezzatore.Prezza(s, Parametri(), g_datiCalcolo);
    EXPECT_FALSE(senzaTubo.Costruita());
    EXPECT_EQ(senzaTubo.errore, QStringLiteral("Table TUBI has no row 9999: the coil cannot be built."));

    // An article missing from the price list: -1 with the rules' reason.
    m_prezzi.Execute(QStringLiteral("DELETE FROM PREZZIJOV WHERE IDARTICOLO = 1202"));
    m_regole.SvuotaCache();
    const esitoPrezzo senzaArticolo = m_prezzatore.Prezza(Predefinita(), Parametri(), g_datiCalcolo);
    EXPECT_EQ(senzaArticolo.prezzo.prezzo, -1.0);
    EXPECT_TRUE(senzaArticolo.prezzo.motivo.contains(QStringLiteral("1202"))) << senzaArticolo.prezzo.motivo.toStdString();
}

TEST_F(Prezzatore, DimensionsDistributorsAndTinningAreCheckedFirst)
{
    struct caso {
        int ranghi, tubi, circuiti, fluido, distributori;
        std::array<int, 6> circuitiDistributore;
        const char* errore;
        int ultimo; // circuits of the last distributor after the check
    };
    const caso casi[] = {
        {2, 3, 7, sceltaBatteria::AC, 0, {}, "Invalid input data", 0},
        {2, 3, 6, sceltaBatteria::AC, 0, {}, "", 0},
        {0, 3, 2, sceltaBatteria::AC, 0, {}, "Invalid input data", 0},
        {4, 10, 24, sceltaBatteria::ED, 3, {10, 10, 5}, "", 4},
        {4, 10, 40, sceltaBatteria::ED, 1, {}, "At most 34 capillaries per distributor", 40},
        {4, 10, 40, sceltaBatteria::ED, 3, {13, 13}, "", 14},
        {4, 10, 40, sceltaBatteria::ED, 3, {35, 1}, "At most 34 capillaries per distributor", 4},
        {4, 10, 20, sceltaBatteria::ED, 2, {0}, "Distributor data not correct", 20},
        {4, 10, 20, sceltaBatteria::ED, 2, {25}, "Distributor data not correct", -5},
        {4, 10, 20, sceltaBatteria::ED, 0, {}, "", 20}, // no distributor counts as one
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.circuiti);
        sceltaBatteria s = Predefinita(c.fluido);
        s.ranghi = c.ranghi;
        s.tubi = c.tubi;
        s.circuiti = c.circuiti;
        s.distributori = c.distributori;
        s.circuitiDistributore = c.circuitiDistributore;
        EXPECT_EQ(m_prezzatore.Verifica(s), QString::fromUtf8(c.errore));
        if (c.fluido == sceltaBatteria::ED) {
            EXPECT_EQ(s.circuitiDistributore[static_cast<std::size_t>(s.distributori - 1)], c.ultimo);
        }
    }

    sceltaBatteria stagnata = Predefinita();
    stagnata.stagnatura = true;
    const esitoPrezzo e = m_prezzatore.Prezza(stagnata, Parametri(), g_datiCalcolo);
    EXPECT_EQ(e.errore, QStringLiteral("Tinning requires tubes and fins of copper for tinning and a galvanised steel "
                                       "or copper frame"));
}

TEST_F(Prezzatore, TheCoilTypeCodeNamesEveryConstructionChoice)
{
    sceltaBatteria s = Predefinita();
    s.tipoSeparatore = 3;
    s.materialeSeparatore = 1;
    s.imballo = 2;
    s.bacinella = 1016;
    s.cassaTenuta = true;
    s.spessore = 250;
    s.flange = true;
    s.categoriaFlangia = 5;
    s.materialeFlangia = 6;
    const esitoPrezzo e = m_prezzatore.Prezza(s, Parametri(), g_datiCalcolo);
    ASSERT_TRUE(e.Costruita()) << e.errore.toStdString();
    EXPECT_TRUE(e.codice.endsWith(QStringLiteral("-O3123F80102501560"))) << e.codice.toStdString();
    EXPECT_TRUE(e.descrizione.endsWith(QStringLiteral(" S= 250 mm")));

    sceltaBatteria ed = Predefinita(sceltaBatteria::ED);
    ed.ranghi = 8;
    ed.circuiti = 46;
    ed.distributori = 2;
    ed.circuitiDistributore = {34, 0};
    ed.diametroDistributore = {1, 2, 1, 1, 1, 1};
    const esitoPrezzo evaporatore = m_prezzatore.Prezza(ed, Parametri(), g_datiCalcolo);
    ASSERT_TRUE(evaporatore.Costruita()) << evaporatore.errore.toStdString();
    EXPECT_TRUE(evaporatore.codice.contains(QStringLiteral("-a221-bC2-i0-o2-D2"))) << evaporatore.codice.toStdString();

    sceltaBatteria liscio = Predefinita();
    liscio.tuboLiscio = true;
    EXPECT_TRUE(m_prezzatore.Prezza(liscio, Parametri(), g_datiCalcolo).codice.contains(QStringLiteral("-AFFFFFFFF-")));
}

// The coil is named with its header sizes as the price form shows them
// (2" where the form lists 2"), sized by the rules or chosen by hand, so the
// price printout's title says what the screen says.
TEST_F(Prezzatore, TheNameGivesTheHeaderSizesAsTheFormShowsThem)
{
    for (const int fluido : {sceltaBatteria::AR, sceltaBatteria::AC, sceltaBatteria::VAP}) {
        for (const bool automatico : {true, false}) {
            SCOPED_TRACE(QStringLiteral("fluid %1, automatic %2").arg(fluido).arg(automatico).toStdString());
            sceltaBatteria s = Predefinita(fluido);
            s.autoSize = automatico;
            s.misuraIn = s.misuraOut = 5;
            s.collettoriIn = s.collettoriOut = 1;
            const esitoPrezzo e = m_prezzatore.Prezza(s, Parametri(), g_datiCalcolo);
            ASSERT_TRUE(e.Costruita()) << e.errore.toStdString();
            ASSERT_GE(e.misuraIn, 0);
            const QString mostrata = CCollCombo::TestoDimensione(
                m_regole.m_nomeCollettore[static_cast<std::size_t>(e.misuraIn)], fluido);
            EXPECT_EQ(QString::fromStdString(e.g.collettoreIn.testoDimensione), mostrata);
            EXPECT_TRUE(QString::fromStdString(e.g.codiceBatteria).contains(QStringLiteral("C ") + mostrata))
                << e.g.codiceBatteria;
            EXPECT_TRUE(e.descrizione.contains(mostrata)) << e.descrizione.toStdString();
        }
    }
}

TEST_F(Prezzatore, FrameSheetThicknessByWeightAndLength)
{
    struct caso {
        int materiale, lunghezza, ranghi;
        double peso, spessore;
    };
    const caso casi[] = {
        {7, 1000, 4, 100.0, 1.5}, {7, 1000, 4, 301.0, 2.0}, {7, 1000, 4, 501.0, 2.5}, {7, 1000, 12, 100.0, 2.0},
        {3, 7001, 4, 100.0, 3.0}, {17, 5001, 4, 100.0, 2.5}, {7, 3001, 4, 100.0, 2.0}, {2, 1000, 4, 100.0, 2.0},
        {2, 1000, 4, 501.0, 3.0}, {1, 9000, 4, 900.0, 2.0},
    };
    for (const caso& c : casi)
        EXPECT_EQ(CPrezzatore::SpessoreTelaioAutomatico(c.materiale, c.lunghezza, c.ranghi, c.peso), c.spessore)
            << c.materiale << " " << c.lunghezza << " " << c.peso;
}

// The flange and drip-tray parts a price-list line shows are the amounts
// those extras add to the price (a separator also adds weight, so the price
// grows by more than its part).
TEST_F(Prezzatore, ThePricePartsAreWhatTheExtrasAddToThePrice)
{
    const sceltaBatteria nudo = Predefinita();
    for (double moltiplicatore : {1.7, 1.89, 2.4}) {
        SCOPED_TRACE(moltiplicatore);
        const esitoPrezzo base = m_prezzatore.Prezza(nudo, Parametri(moltiplicatore), g_datiCalcolo);
        sceltaBatteria s = nudo;
        s.flange = true;
        s.categoriaFlangia = 5;
        s.materialeFlangia = 6;
        const esitoPrezzo flange = m_prezzatore.Prezza(s, Parametri(moltiplicatore), g_datiCalcolo);
        s = nudo;
        s.bacinella = 1016;
        const esitoPrezzo bacinella = m_prezzatore.Prezza(s, Parametri(moltiplicatore), g_datiCalcolo);
        ASSERT_TRUE(base.Prezzata() && flange.Prezzata() && bacinella.Prezzata());
        EXPECT_GT(flange.parteFlange, 0.0);
        EXPECT_GT(bacinella.parteBacinelle, 0.0);
        // The price is rounded to the whole euro, the part to a tenth.
        EXPECT_NEAR(flange.prezzo.prezzo - base.prezzo.prezzo, flange.parteFlange, 1.05);
        EXPECT_NEAR(bacinella.prezzo.prezzo - base.prezzo.prezzo, bacinella.parteBacinelle, 1.05);
    }
}

// A coil from a calculation's results gets thicker outlet headers by its tube
// wall, saturation pressure and geometry; otherwise only "reinforced" adds
// half a millimetre to both headers.
TEST_F(Prezzatore, HeaderReinforcement)
{
    struct Caso {
        const char* nome;
        bool daRisultati, rinforzati, monofase;
        int geometria, materialeTubo;
        double parete, pressione, dextOut;
        double attesoDext, attesoSpessore, attesoSpessoreIn;
    };
    for (const Caso& c : {
             Caso{"geometry 2, 0.4 mm tube, evaporator", true, false, false, 2, 1, 0.4, 5.0, 48.0, 54.0, 3.0, 1.5},
             Caso{"geometry 2, single-phase, 54 mm", true, false, true, 2, 1, 0.4, 5.0, 54.0, 54.0, 3.0, 1.5},
             Caso{"geometry 2, high pressure only", true, false, false, 2, 1, 0.3, 27.0, 42.0, 42.0, 2.0, 1.5},
             Caso{"geometry 2, neither", true, false, false, 2, 1, 0.3, 20.0, 48.0, 48.0, 1.5, 1.5},
             Caso{"geometry 94, copper, 0.45 mm", true, false, false, 94, 1, 0.45, 5.0, 42.0, 42.0, 2.0, 1.5},
             Caso{"geometry 94, stainless tube", true, false, false, 94, 3, 0.45, 5.0, 48.0, 48.0, 1.5, 1.5},
             Caso{"geometry 13, 1.0 mm at 17 bar", true, false, false, 13, 5, 1.0, 17.0, 48.0, 54.0, 3.0, 1.5},
             Caso{"geometry 13, 0.9 mm at 17 bar", true, false, false, 13, 5, 0.9, 17.0, 48.0, 48.0, 1.5, 1.5},
             Caso{"reinforced by the user", false, true, true, 94, 1, 0.45, 30.0, 48.0, 48.0, 2.0, 2.0},
             Caso{"not reinforced", false, false, true, 94, 1, 0.45, 30.0, 48.0, 48.0, 1.5, 1.5},
         }) {
        sceltaBatteria s;
        s.daRisultati = c.daRisultati;
        s.rinforzati = c.rinforzati;
        s.monofase = c.monofase;
        s.pressioneSaturazione = c.pressione;
        geom g;
        g.idGeometria = c.geometria;
        g.tubo.tipoMateriale = c.materialeTubo;
        g.tubo.spessore = c.parete;
        g.collettoreIn.diametroEsterno = 48.0;
        g.collettoreIn.spessore = 1.5;
        g.collettoreOut.diametroEsterno = c.dextOut;
        g.collettoreOut.spessore = 1.5;
        CPrezzatore::Rinforza(s, g);
        EXPECT_DOUBLE_EQ(g.collettoreOut.diametroEsterno, c.attesoDext) << c.nome;
        EXPECT_DOUBLE_EQ(g.collettoreOut.spessore, c.attesoSpessore) << c.nome;
        EXPECT_DOUBLE_EQ(g.collettoreIn.spessore, c.attesoSpessoreIn) << c.nome;
    }
}

// A batch prices every row as the row is priced on its own, price, reason and
// cost breakdown alike; what it read of the coil database serves its rows
// while it is open, and the next batch reads the database afresh.
TEST_F(Prezzatore, ABatchPricesEveryRowAsOnItsOwn)
{
    struct Riga {
        geom g;
        int tipo;
    };
    std::vector<Riga> righe;
    for (int i = 0; i < 12; ++i) {
        sceltaBatteria s = m_prezzatore.Predefinita(94, 2 + i % 6, 10 + i, 500 + 100 * i, 4 + i % 4);
        const bool condensatore = i % 3 == 2;
        s.fluido = condensatore ? sceltaBatteria::COND : sceltaBatteria::AC;
        righe.push_back({m_prezzatore.Prezza(s, Parametri(), g_datiCalcolo).g, condensatore ? 3 : 1});
    }
    // One row the rules cannot price, with its reason.
    righe.push_back(righe.front());
    righe.back().g.lunghezza = 90000;
    dim d;
    d.liquido.id = 1;
    rigaOfferta offerta;
    offerta.moltiplicatore = 1.8;
    offerta.valuta = QStringLiteral("€");
    const auto prezza = [&](const Riga& r) {
        std::pair<infoPrezzo, dettaglioCosti> p;
        p.first = PrezzoDelCalcolo(&m_batterie, m_regole, r.g, d, r.tipo, offerta, &p.second);
        return p;
    };
    std::vector<std::pair<infoPrezzo, dettaglioCosti>> soli;
    for (const Riga& r : righe)
        soli.push_back(prezza(r));
    ASSERT_GT(soli.front().first.prezzo, 0.0);

    {
        const CLottoPrezzi lotto;
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const auto [prezzo, dettaglio] = prezza(righe[i]);
            EXPECT_EQ(prezzo.prezzo, soli[i].first.prezzo) << i;
            EXPECT_EQ(prezzo.motivo, soli[i].first.motivo) << i;
            EXPECT_EQ(dettaglio.b, soli[i].second.b) << i;
            // Rows read by the batch serve it to its end.
            if (i == 0)
                ASSERT_TRUE(m_batterie.Execute(QStringLiteral("DELETE FROM GEOMETRIE WHERE IDGEOMETRIA = 94")));
        }
    }
    const CLottoPrezzi prossimo;
    const infoPrezzo dopo = prezza(righe.front()).first;
    EXPECT_LT(dopo.prezzo, 0.0);
    EXPECT_FALSE(dopo.motivo.isEmpty());
}
