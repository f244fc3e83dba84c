// Header table, header and connection sizing, circuit layout.
#include "AmbienteRegole.h"
#include "CampiGeom.h"
#include "Circuiti.h"
#include "ClassiFluidi.h"
#include "DatiCalcolo.h"
#include "refrigeranti/CFreon.h"

#include <gtest/gtest.h>

using Collettori = ProvaRegole;

TEST_F(Collettori, CachesTheSizesOfOneTableSmallestFirst)
{
    ASSERT_EQ(regole.CaricaCollettori(2, 3, 1), REGOLE_OK);
    EXPECT_EQ(regole.NumeroCollettori(), 12);
    EXPECT_EQ(regole.m_nomeCollettore[0], QStringLiteral("18 mm"));
    EXPECT_DOUBLE_EQ(regole.m_pDext[5], 48.0);
    EXPECT_DOUBLE_EQ(regole.m_pSpessore[5], 1.5);
    EXPECT_EQ(regole.m_idCollettore[5], 2025); // edition 2, material 1, size 5
    EXPECT_DOUBLE_EQ(regole.m_velMaxCollettore[5][0], 1.8);
    ASSERT_EQ(regole.CaricaCollettori(2, 3, 6), REGOLE_OK);
    EXPECT_EQ(regole.m_nomeCollettore[6], QStringLiteral("DN50"));
}

TEST_F(Collettori, AFailedTableLeavesNothingOfThePreviousOne)
{
    ASSERT_EQ(regole.CaricaCollettori(2, 3, 1), REGOLE_OK);
    EXPECT_EQ(regole.CaricaCollettori(2, 3, 99), REGOLE_TABELLA_COLLETTORI);
    EXPECT_EQ(regole.m_pDext, nullptr);
    EXPECT_EQ(regole.NumeroCollettori(), 0);
    EXPECT_FALSE(regole.UltimoEsito().motivo.isEmpty());
    // Sizing on an empty cache is an error, never the stale sizes.
    geom g = BatteriaCatalogo(94, 2, 4, 20, 1000, 10, 2.5);
    EXPECT_EQ(regole.ScegliCollettoreTubi(g, g.collettoreIn, 1), REGOLE_TABELLA_COLLETTORI);
    EXPECT_EQ(regole.CaricaCollettori(2, 3, 1), REGOLE_OK);
}

TEST_F(Collettori, ConnectionMaterialFollowsTheTube)
{
    struct caso {
        int tubo, telaio, misura, cliente;
        int materiale;
        bool copiaMisura;
    } casi[] = {
        {1, 7, 4, 0, 6, true},    // copper tubes, a sized header, galvanized frame: steel
        {5, 3, 4, 0, 17, true},   // tinned copper, stainless frame: AISI 316
        {1, 7, -1, 0, 18, true},  // no header size yet: brass
        {10, 7, 4, 0, 17, true},  // copper-nickel
        {6, 7, 4, 0, 6, true},    // steel tubes keep their own
        {1, 7, 4, 16, 6, false},  // customer 16 keeps the connection's size
    };
    for (const caso& c : casi) {
        geom g = BatteriaCatalogo(94, 2, 4, 20, 1000, 10, 2.5);
        g.tubo.tipoMateriale = c.tubo;
        g.telaio.tipoMateriale = c.telaio;
        collettore h = g.collettoreIn;
        h.dimensione = c.misura;
        h.diametroEsterno = 42.0;
        h.numero = 2;
        attacco a;
        regole.m_nIdCliente = c.cliente;
        regole.SetMaterialeCollettore(h, a, g, false);
        EXPECT_EQ(a.materiale, c.materiale) << c.tubo;
        EXPECT_EQ(a.diametro == c.misura && campi::DiametroEsterno(a) == 42.0 && a.numero == 2, c.copiaMisura) << c.tubo;
    }
}

TEST(ClassiFluidi, OilsAndRefrigerantFamilies)
{
    const auto olio = [](int id) {
        dim d;
        d.liquido.id = id;
        return CMaker::IsOlio(d);
    };
    for (int id : {2, 11, 25, 31, 33, 35, 37, 42, 59})
        EXPECT_TRUE(olio(id)) << id;
    for (int id : {1, 3, 10, 24, 32, 36, 43, 60})
        EXPECT_FALSE(olio(id)) << id;
    const std::pair<int, int> famiglie[] = {{7, 1}, {15, 1}, {4, 2}, {83, 2}, {5, 3}, {12, 4}, {16, 4},
                                            {80, 4}, {81, 4}, {82, 4}, {13, 0}, {9, 0}};
    for (const auto& [refrigerante, famiglia] : famiglie)
        EXPECT_EQ(CMaker::FamigliaRefrigerante(refrigerante), famiglia) << refrigerante;
    for (int id : {4, 5, 12, 16, 36, 43, 48, 72, 78, 83})
        EXPECT_TRUE(IsFluidoGruppoSpeciale(id)) << id;
    for (int id : {1, 9, 17, 71, 84})
        EXPECT_FALSE(IsFluidoGruppoSpeciale(id)) << id;
}

TEST_F(Collettori, HeaderForTheCircuitsWithTheNarrowerBoreOfKindFive)
{
    ASSERT_EQ(regole.CaricaCollettori(2, 3, 1), REGOLE_OK);
    geom g = BatteriaCatalogo(94, 2, 4, 20, 1000, 36, 2.5);
    // Bore needed 15.08 x 6 x 0.9 = 81.4 mm (DN 90: 84.9 mm); x 0.75 = 67.9 mm (76 mm: 72.1 mm).
    EXPECT_EQ(regole.ScegliCollettore(regole.m_pDext, regole.m_pSpessore, g, g.collettoreIn, 1), REGOLE_OK);
    EXPECT_EQ(g.collettoreIn.dimensione, 8);
    EXPECT_EQ(g.collettoreIn.numero, 1);
    EXPECT_EQ(regole.ScegliCollettore(regole.m_pDext, regole.m_pSpessore, g, g.collettoreIn, 5), REGOLE_OK);
    EXPECT_EQ(g.collettoreIn.dimensione, 7);
    // Beyond the largest bore the count rises: 800 circuits need 384 mm of bore, three 153 mm headers.
    g.circuiti = 800;
    EXPECT_EQ(regole.ScegliCollettore(regole.m_pDext, regole.m_pSpessore, g, g.collettoreIn, 1), REGOLE_OK);
    EXPECT_EQ(g.collettoreIn.numero, 3);
}

TEST_F(Collettori, ConnectionForAFlowAndAVelocity)
{
    ASSERT_EQ(regole.CaricaCollettori(2, 3, 1), REGOLE_OK);
    geom g = BatteriaCatalogo(94, 2, 4, 20, 1000, 10, 2.5);
    attacco a;
    // 2 l/s below 1.5 m/s: bore 39 mm gives 1.67 m/s, 45 mm 1.26 m/s.
    ASSERT_EQ(regole.ScegliAttacco(g, 0.002, a, 1.5), REGOLE_OK);
    EXPECT_EQ(a.diametro, 5);
    EXPECT_EQ(a.numero, 1);
    // 100 l/s: two 153 mm connections carry it.
    ASSERT_EQ(regole.ScegliAttacco(g, 0.1, a, 3.0), REGOLE_OK);
    EXPECT_EQ(a.numero, 2);
    EXPECT_EQ(regole.ScegliAttacco(g, 0.1, a, 0.0), REGOLE_MISURA_COLLETTORE);
}

TEST_F(Collettori, LiquidHeadersByTheWaterVelocityOfTheBand)
{
    struct caso {
        int fluido;
        double t, portata, altezza;
        int misura, collettori, attacchi;
    } casi[] = {
        // 6000 l/h of chilled water: 1.05 m/s in 45 mm, the band limit 0.7 x 1.8 = 1.26.
        {1, 7.0, 6000.0, 800.0, 5, 1, 1},
        // The same hot: the full 1.8 m/s lets 39 mm (1.40 m/s) do.
        {1, 60.0, 6000.0, 800.0, 4, 1, 1},
        // A coil above 2500 mm gets two headers: 1.04 m/s in 32 mm.
        {1, 60.0, 6000.0, 2520.0, 3, 2, 2},
        // Two headers for superheated water above 2100 mm, limit 0.85 x 1.4.
        {1, 130.0, 6000.0, 2200.0, 3, 2, 2},
        // Thermal oil: one header with two connections.
        {26, 150.0, 6000.0, 800.0, 4, 1, 2},
    };
    for (const caso& c : casi) {
        ASSERT_EQ(regole.CaricaCollettori(2, 3, 1), REGOLE_OK);
        geom g = BatteriaCatalogo(94, 2, 4, 20, 1000, 10, 2.5);
        g.altezza = c.altezza;
        dim d;
        d.liquido.id = c.fluido;
        d.tLiquidoIngresso = c.t;
        d.portataLiquido = c.portata;
        regole.m_nPrimoCollettore = 1;
        ASSERT_EQ(regole.DimensionaCollettoriLiquido(g, g.collettoreIn, d, nullptr, g.attaccoIn), REGOLE_OK) << c.t;
        EXPECT_EQ(g.collettoreIn.dimensione, c.misura) << c.t << " " << c.altezza;
        EXPECT_EQ(g.collettoreIn.numero, c.collettori) << c.t << " " << c.altezza;
        EXPECT_EQ(g.attaccoIn.numero, c.attacchi) << c.t << " " << c.altezza;
        EXPECT_EQ(g.attaccoIn.diametro, c.misura);
    }
}

namespace {

// A refrigerant of fixed saturated properties: 200 kJ/kg, 0.8 l/kg liquid,
// 0.03 m3/kg vapour at 10 bar.
class CRefrigeranteFisso : public refrigeranti::CFreon {
public:
    double tsat(double) override { return 40.0; }
    double pre(double) override { return 10.0; }
    double vivap(double, double) override { return 1e-5; }
    double condvap(double, double) override { return 0.01; }
    double cpvap(double, double) override { return 1.0; }
    double vilp(double) override { return 2e-4; }
    double condlp(double) override { return 0.08; }
    double cplp(double) override { return 1.4; }
    double rcondp(double) override { return 200000.0; }
    double vprimp(double) override { return 0.0008; }
    double vbisp(double) override { return 0.03; }
    double cpbisp(double) override { return 1.0; }
    double vivp(double) override { return 1e-5; }
    double condvp(double) override { return 0.01; }
    double vvap(double, double) override { return 0.03; }
    double psat(double, float) override { return 9.9; }
    double hprimt(double) override { return 250000.0; }
    double hbist(double) override { return 420000.0; }
    double BubblePoint(double) override { return 313.15; }
    double DewPoint(double) override { return 313.15; }
    double MidPoint(double) override { return 0.0; }
};

} // namespace

TEST_F(Collettori, TwoPhaseConnectionsAreBoundedBySize)
{
    ASSERT_EQ(regole.CaricaCollettori(2, 3, 1), REGOLE_OK);
    geom g = BatteriaCatalogo(94, 2, 4, 20, 1000, 10, 2.5);
    dim d;
    d.liquido.id = 4;
    d.pCondensazione = 10.0;
    d.tCondensazione = 40.0;
    d.titoloIngresso = 1.0;
    CRefrigeranteFisso r;
    // 40 kW: vapour 1128.4 x sqrt(40000 x 0.0008 / (200000 x 0.4)) = 22.6 mm,
    // the 28 mm size (bore 26); liquid (0.03 / 0.1)^0.25 x 49.65 x sqrt(0.2) =
    // 16.4 mm, the 22 mm size (bore 20).
    ASSERT_EQ(regole.DimensionaCollettoriBifase(g, d, r, 40000.0), REGOLE_OK);
    EXPECT_EQ(g.attaccoIn.diametro, 2);
    EXPECT_EQ(g.attaccoOut.diametro, 1);
    EXPECT_EQ(g.attaccoIn.testo, "28 mm");
    // A load no bore can carry ends with an error, not a search without end.
    EXPECT_EQ(regole.DimensionaCollettoriBifase(g, d, r, 1e12), REGOLE_MISURA_COLLETTORE);
}

TEST(Circuiti, SplitOverDistributors)
{
    struct caso {
        int circuiti, distributori;
        const char* testo;
        std::vector<int> uscite;
    } casi[] = {
        {68, 2, "2x34", {34, 34}},
        {67, 2, "1x34-1x33", {34, 33}},
        {30, 4, "2x8-2x7", {8, 8, 7, 7}},
        {45, 2, "1x23-1x22", {23, 22}},
        {100, 2, "1x34-1x66", {34, 66}},
        {12, 1, "1x12", {12}},
        {24, 3, "3x8", {8, 8, 8}},
    };
    for (const caso& c : casi) {
        geom g;
        g.circuiti = c.circuiti;
        QString testo;
        int n = 0;
        int ultimo = 0;
        ASSERT_EQ(CalcolaCircuiti(&n, &ultimo, &testo, c.distributori, g), REGOLE_OK);
        EXPECT_EQ(testo, QString::fromLatin1(c.testo)) << c.circuiti << "/" << c.distributori;
        for (std::size_t i = 0; i < c.uscite.size(); ++i)
            EXPECT_EQ(g.circuitiDistributori[i], std::vector<int>{c.uscite[i]}) << c.circuiti << " distributor " << i;
    }
    geom g;
    g.circuiti = 40;
    QString testo = QStringLiteral("x");
    EXPECT_EQ(CalcolaCircuiti(nullptr, nullptr, &testo, 0, g), REGOLE_OK);
    EXPECT_TRUE(testo.isEmpty());
    EXPECT_EQ(CalcolaCircuiti(nullptr, nullptr, &testo, 9, g), REGOLE_DATI_BATTERIA);
}

TEST_F(Collettori, DistributorCorrelationIsNotAvailable)
{
    EXPECT_EQ(regole.CorrelazioneDistributore(1, 0.5, -10.0, 0.3, 1.0, 12), -1.0);
}
