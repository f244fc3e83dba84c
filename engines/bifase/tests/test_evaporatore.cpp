// The evaporator engine as the program drives it: direct expansion and liquid
// overfeed, wet and frosting air side, distributors, the load limit and the statuses.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CasiBifase.h"
#include "CasiCasuali.h"
#include "Verifiche.h"

namespace {

// The invariants of a valid evaporator result.
void VerificaEvaporatore(CasoEvaporatore& c)
{
    const double q = c.r.potenza / 0.86;
    EXPECT_GT(q, 0.0);
    // The air leaves between the evaporating temperature and its inlet.
    EXPECT_LT(c.r.tUscitaGas, c.d.tAriaIngresso);
    EXPECT_GT(c.r.tUscitaGas, c.d.tEvaporazione);
    EXPECT_LE(c.r.tUscitaLiquido, c.d.tAriaIngresso);
    EXPECT_GE(c.r.tUscitaLiquido, c.d.tEvaporazione - 1e-6);
    EXPECT_NEAR(-DutyAria(c.d, c.r), q, 1e-6 * q);
    EXPECT_NEAR(c.r.potenzaSensibile + c.r.potenzaLatente, c.r.potenza, 1e-9 * c.r.potenza);
    EXPECT_GE(c.r.dpLiquido, 0.0);
    EXPECT_GE(c.r.dpTemperatura, 0.0);
    VerificaFiniti(c.r);
    VerificaPressioniLungoICircuiti(c.batt);
}

// Refrigerant-side duty (W) of a direct-expansion result, from the refrigerant object.
double DutyRefrigerante(CasoEvaporatore& c)
{
    refrigeranti::CFreon& f = *c.freon;
    const double te = c.d.tEvaporazione, pe = c.d.pEvaporazione;
    const double hIn = f.hprimt(te) + c.d.titoloIngresso * (f.hbist(te) - f.hprimt(te));
    const double hOut = f.hbist(te) + IntegraleCpVapore(f, pe, te, c.r.tUscitaLiquido);
    return c.r.portataLiquido / 3600.0 * (hOut - hIn);
}

} // namespace

TEST(Evaporatore, EspansioneDiretta)
{
    CasoEvaporatore c;
    ASSERT_EQ(c.Calcola(), 0);
    const double q = c.r.potenza / 0.86;
    EXPECT_GT(q, 10000.0);
    EXPECT_NEAR(c.r.surriscaldamentoUscita, 5.0, 0.02);
    EXPECT_NEAR(c.r.tUscitaLiquido, c.d.tEvaporazione + 5.0, 0.02);
    EXPECT_DOUBLE_EQ(c.r.titoloUscita, 1.0);
    EXPECT_EQ(c.r.ranghi, 4);
    EXPECT_EQ(c.r.circuiti, 8);
    VerificaEvaporatore(c);
    EXPECT_NEAR(DutyRefrigerante(c), q, 1e-4 * q);
    // A wet coil: condensate, sensible part below the whole.
    EXPECT_GT(c.r.condensa, 0.0);
    EXPECT_LT(c.r.rapportoST, 1.0);
    EXPECT_GT(c.r.quotaBagnata, 0.0);
    // The given pressure is the outlet one: the inlet is higher, its saturation warmer.
    EXPECT_GT(c.r.dpLiquido, 0.0);
    EXPECT_NEAR(c.r.dpTemperatura, c.freon->tsat(c.d.pEvaporazione + c.r.dpLiquido / 100.0) - c.d.tEvaporazione, 0.01);
    // Velocities: vapour at the outlet, the whole flow as liquid at the inlet.
    const double g = c.r.portataLiquido / 3600.0 / c.r.circuiti / (std::numbers::pi * 0.25 * std::pow(c.g.tubo.diametroInterno * 1e-3, 2));
    EXPECT_NEAR(c.r.velocitaBifase[0], g * c.freon->vvap(c.r.tUscitaLiquido, c.d.pEvaporazione), 0.01 * c.r.velocitaBifase[0]);
    EXPECT_NEAR(c.r.velocitaBifase[1], g * c.freon->vprimp(c.d.pEvaporazione + c.r.dpLiquido / 100.0), 0.01 * c.r.velocitaBifase[1]);
}

TEST(Evaporatore, AlimentazioneAllagata)
{
    // Liquid overfeed: saturated liquid in, the flow that leaves quality 0.25.
    CasoEvaporatore c;
    c.d.bTempIngresso = false;
    c.d.statoRefrigerante808 = 0.25;
    ASSERT_EQ(c.Calcola(), 0);
    EXPECT_NEAR(c.r.titoloUscita, 0.25, 1e-4);
    EXPECT_EQ(c.r.surriscaldamentoUscita, 0.0);
    EXPECT_NEAR(c.r.tUscitaLiquido, c.d.tEvaporazione, 0.01);
    VerificaEvaporatore(c);
    // The duty is the latent heat of the share evaporated (the quarter, within the search's tolerance).
    refrigeranti::CFreon& f = *c.freon;
    const double r = f.hbist(c.d.tEvaporazione) - f.hprimt(c.d.tEvaporazione);
    EXPECT_NEAR(c.r.portataLiquido / 3600.0 * c.r.titoloUscita * r, c.r.potenza / 0.86, 2e-4 * c.r.potenza / 0.86);
    // With the liquid entering subcooled, it takes more heat per kilogram.
    CasoEvaporatore s;
    s.d.bTempIngresso = false;
    s.d.statoRefrigerante808 = 0.25;
    s.d.valoreEvaporatore832 = -5.0;
    ASSERT_EQ(s.Calcola(), 0);
    EXPECT_LT(s.r.portataLiquido, c.r.portataLiquido);
}

TEST(Evaporatore, BatteriaSecca)
{
    // Dry air never reaches its dew point on the fins: no condensate.
    CasoEvaporatore c;
    c.d.umiditaIngresso = 5.0;
    ASSERT_EQ(c.Calcola(), 0);
    EXPECT_EQ(c.r.condensa, 0.0);
    EXPECT_DOUBLE_EQ(c.r.rapportoST, 1.0);
    EXPECT_EQ(c.r.quotaBagnata, 0.0);
    VerificaEvaporatore(c);
}

TEST(Evaporatore, Brina)
{
    // A unit cooler: air at 2 °C, 85 %, refrigerant at -8 °C: the fins frost.
    // (Four circuits: with eight the refrigerant would flow at some 20 kg/m2 s,
    // stratified, and the coil would starve.)
    CasoEvaporatore c;
    c.d.tAriaIngresso = 2.0;
    c.d.umiditaIngresso = 85.0;
    c.g = GeometriaBifase(16, 4, 4, 800, 4.0);
    c.Evaporazione(-8.0);
    ASSERT_EQ(c.Calcola(), 0);
    EXPECT_GT(c.r.condensa, 0.0);
    EXPECT_NEAR(c.r.surriscaldamentoUscita, 5.0, 0.02);
    VerificaEvaporatore(c);
    // The tube walls run below 0 °C: the water freezes on them, most of it as frost.
    EXPECT_GT(c.r.brina, 0.5 * c.r.condensa);
    EXPECT_LE(c.r.brina, c.r.condensa);
    // Refrigerant at 2 °C keeps every wall above 0 °C: water, no frost.
    CasoEvaporatore caldo;
    ASSERT_EQ(caldo.Calcola(), 0);
    EXPECT_GT(caldo.r.condensa, 0.0);
    EXPECT_EQ(caldo.r.brina, 0.0);
}

TEST(Evaporatore, Distributori)
{
    CasoEvaporatore c;
    c.g = GeometriaBifase(16, 4, 16, 800, 2.5);
    c.g.configurazioneCircuiti = 2;
    ASSERT_EQ(c.Calcola(), 0);
    const geom& g = c.g;
    ASSERT_EQ(g.nDistributori, 2);
    int fori = 0;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(g.circuitiDistributori[i].size(), 1u);
        fori += g.circuitiDistributori[i][0];
        // The capillary chosen: the smallest of 5, 6, 8 mm within the reference pressure drop.
        EXPECT_LE(g.dpCapillare[i], CBattEvap::kDpCapillareRiferimento);
        EXPECT_GT(g.dpCapillare[i], 0.0);
        EXPECT_DOUBLE_EQ(g.diametroCapillare2[i], g.diametroCapillare1[i] - 2.0);
        EXPECT_DOUBLE_EQ(g.lunghezzaCapillare[i], CBattEvap::kLunghezzaCapillare);
        // Body diameter from the distributor rows (16, 18, 22 mm plus the outlets for 5, 6, 8 mm capillaries).
        const double attesa = g.diametroCapillare1[i] == 5.0 ? 16.0 : (g.diametroCapillare1[i] == 6.0 ? 18.0 : 22.0);
        EXPECT_DOUBLE_EQ(g.diametroDistributore[i], attesa + g.circuitiDistributori[i][0]);
        EXPECT_DOUBLE_EQ(g.diametroAttaccoDistributore[i], distributori::Misura(g.circuitiDistributori[i][0], g.diametroCapillare1[i]));
        // The load against the nominal capacity (at the reference pressure drop) is below 1.
        EXPECT_GT(g.caricoDistributore[i], 0.0);
        EXPECT_LE(g.caricoDistributore[i], 1.0);
        EXPECT_NEAR(g.potenzaNominaleDistributore[i] * g.caricoDistributore[i], c.r.potenza / 0.86 / 1000.0 / 2.0, 1e-6);
        EXPECT_GT(g.dpDistributore[i], 0.0);
    }
    EXPECT_EQ(fori, 16);
    const double scelto = g.diametroCapillare1[0];
    if (scelto > 5.0) {
        // The next smaller capillary would drop more than the reference.
        const double minore = scelto == 8.0 ? 6.0 : 5.0;
        const double dp = distributori::PerditaCapillare(*c.freon, c.d.tEvaporazione, c.d.tCondensazione, c.d.titoloIngresso,
                                                         CBattEvap::kLunghezzaCapillare, minore, c.r.portataLiquido / 3600.0 / 16.0);
        EXPECT_GT(dp, CBattEvap::kDpCapillareRiferimento);
    }
    // A capillary diameter already in the geometry is kept.
    CasoEvaporatore d;
    d.g.diametroCapillare1[0] = 8.0;
    d.g.lunghezzaCapillare[0] = 700.0;
    ASSERT_EQ(d.Calcola(), 0);
    EXPECT_DOUBLE_EQ(d.g.diametroCapillare1[0], 8.0);
    EXPECT_DOUBLE_EQ(d.g.lunghezzaCapillare[0], 700.0);
    EXPECT_EQ(d.g.nDistributori, 1);
    EXPECT_EQ(d.g.circuitiDistributori[0][0], 8);
}

TEST(Evaporatore, LimiteDiCarico)
{
    // Circuits left to the engine: within the pressure drop and the load per circuit.
    CasoEvaporatore c;
    c.g.circuiti = 0;
    c.batt.m_caricoMax = 1500.0; // kcal/h
    ASSERT_EQ(c.Calcola(), 0);
    EXPECT_LE(c.r.potenza / c.r.circuiti, 1500.0 * (1.0 + 1e-9));
    EXPECT_LE(c.r.dpLiquido, c.batt.m_dpMax * 100.0);
    VerificaEvaporatore(c);
    CasoEvaporatore senza;
    senza.g.circuiti = 0;
    ASSERT_EQ(senza.Calcola(), 0);
    EXPECT_LT(senza.r.circuiti, c.r.circuiti);
}

// Circuits left to the engine and asked equal divide the tubes evenly, in
// hairpins of two with both connections on one side, whatever count the
// pressure drop alone would ask (on 72 or 64 tubes, 7 or 6 of them).
TEST(Evaporatore, CircuitiSceltiUguali)
{
    for (const int tubiRango : {16, 18, 20})
        for (const int ranghi : {3, 4}) {
            SCOPED_TRACE(testing::Message() << tubiRango << " x " << ranghi);
            CasoEvaporatore c;
            c.g = GeometriaBifase(tubiRango, ranghi, 0, 800, 2.5);
            c.d.portataAria = 3600.0 * tubiRango / 16.0;
            c.batt.m_circuitiUguali = true;
            const int s = c.Calcola();
            ASSERT_TRUE(s == 0 || s == STATO_DP_LIQUIDO) << s;
            const int tubi = tubiRango * ranghi;
            ASSERT_GT(c.r.circuiti, 0);
            EXPECT_EQ(tubi % c.r.circuiti, 0) << c.r.circuiti;
            EXPECT_EQ(tubi / c.r.circuiti % 2, 0) << c.r.circuiti;
            if (s == 0)
                EXPECT_LE(c.r.dpLiquido, c.batt.m_dpMax * 100.0);
        }
}

TEST(Evaporatore, DimensionaERipartenzaDeiRanghi)
{
    CasoEvaporatore c;
    DimensionaPerLaPotenza(c, 15.0);
    VerificaEvaporatore(c);
    // The next run starts its row search from the last rows unless reset; the result is the same.
    const int ranghi = c.r.ranghi;
    c.batt.SetInit(&c.d, &c.g);
    c.batt.Calcolo();
    EXPECT_EQ(c.r.ranghi, ranghi);
    c.Calcola(); // resets
    EXPECT_EQ(c.r.ranghi, ranghi);
}

TEST(Evaporatore, PotenzaMonotona)
{
    using E = CasoEvaporatore;
    VerificaPotenzaCrescente<E>({2, 3, 4, 5, 6}, [](E& c, int ranghi) { c.g = GeometriaBifase(16, ranghi, 8, 800, 2.5); });
    VerificaPotenzaCrescente<E>({2000.0, 3000.0, 4000.0, 5000.0}, [](E& c, double aria) { c.d.portataAria = aria; });
    VerificaPotenzaCrescente<E>({3.5, 3.0, 2.5, 2.1}, [](E& c, double passo) { c.g = GeometriaBifase(16, 4, 8, 800, passo); });
    VerificaPotenzaCrescente<E>({8.0, 5.0, 2.0, -1.0}, [](E& c, double te) { c.Evaporazione(te); });
}

TEST(Evaporatore, Stati)
{
    using E = CasoEvaporatore;
    // The asked superheat would take the vapour above the air inlet temperature.
    EXPECT_EQ(StatoDi<E>([](E& c) { c.d.surriscaldamento = 30.0; }), EVAP_SURRISCALDAMENTO);
    EXPECT_EQ(StatoDi<E>([](E& c) { c.d.tAriaIngresso = 1.0; }), STATO_TEMPERATURE); // colder than the refrigerant
    EXPECT_EQ(StatoDi<E>([](E& c) { c.d.titoloIngresso = 1.2; }), STATO_TEMPERATURE);
    {
        // So much flow on so few circuits that no flow the tubes carry leaves the vapour as asked.
        CasoEvaporatore c;
        c.g = GeometriaBifase(16, 4, 2, 800, 2.5);
        c.d.portataAria = 8000.0;
        c.Evaporazione(-10.0);
        EXPECT_EQ(c.Calcola(), EVAP_SURRISCALDAMENTO);
    }
    {
        // A required capacity beyond the largest coil: rated at the flow of that
        // capacity, the refrigerant leaves two-phase (incomplete evaporation, results shown).
        CasoEvaporatore c;
        c.d.tipoDato = 0;
        c.d.potenza = 80000.0 * 0.86;
        c.batt.m_maxRanghi = 4;
        ASSERT_EQ(c.Calcola(), EVAP_EVAPORAZIONE_INCOMPLETA);
        EXPECT_LT(c.r.titoloUscita, 1.0);
        EXPECT_EQ(c.r.ranghi, 4);
        VerificaFiniti(c.r);
    }
    {
        // Just beyond the largest coil, within the capacity tolerance.
        CasoEvaporatore base;
        base.g = GeometriaBifase(16, 4, 8, 800, 2.5);
        ASSERT_EQ(base.Calcola(), 0);
        CasoEvaporatore c;
        c.d.tipoDato = 0;
        c.d.potenza = base.r.potenza * 1.02;
        c.batt.m_maxRanghi = 4;
        EXPECT_EQ(c.Calcola(), EVAP_IN_TOLLERANZA);
        EXPECT_EQ(c.r.ranghi, 4);
    }
    {
        // A required air outlet temperature the largest coil cannot reach.
        CasoEvaporatore c;
        c.d.tipoDato = 2;
        c.d.tAriaUscita = 3.0;
        c.batt.m_maxRanghi = 3;
        EXPECT_EQ(c.Calcola(), EVAP_RESA_NON_RAGGIUNTA);
    }
    {
        CasoEvaporatore c;
        c.d.tipoDato = 0;
        c.d.potenza = 15000.0 * 0.86;
        c.batt.SetProgresso([&](int, int) { c.batt.Abort(true); });
        EXPECT_EQ(c.Calcola(), EVAP_INTERROTTO);
    }
    for (const VoceStato& v : kTabellaStatiEvaporatore)
        EXPECT_EQ(v.risultatoValido, v.codice == STATO_OK || v.codice == EVAP_IN_TOLLERANZA || v.codice == STATO_DP_LIQUIDO
                                         || v.codice == EVAP_EVAPORAZIONE_INCOMPLETA);
}

TEST(Evaporatore, NessunEvaporatoreScaldaLAria)
{
    // R22 at -16.8 °C into 37 x 2 tubes of 3.1 m in 8 circuits, the air at
    // -6.7 °C: 1500 kg/h would need an inlet pressure whose saturation
    // temperature lies near +1 °C, above the air's, and the coil once reported
    // 6 kW with a status 0 while it warmed the air. The circuits cannot carry
    // that flow; the flow the engine finds for the superheat keeps the
    // refrigerant entering colder than the air.
    auto caso = [](double kgh) {
        auto c = std::make_unique<CasoEvaporatore>(5, -16.8);
        c->g = GeometriaBifase(37, 2, 8, 3100, 4.7);
        c->d.tAriaIngresso = -6.7;
        c->d.umiditaIngresso = 88.0;
        c->d.portataAria = 90000.0;
        c->d.portataLiquido = kgh / 3600.0;
        c->Calcola();
        return c;
    };
    EXPECT_EQ(caso(1500.0)->r.errore, EVAP_SURRISCALDAMENTO);
    const auto c = caso(0.0);
    ASSERT_EQ(c->r.errore, 0);
    EXPECT_LT(c->d.tEvaporazione + c->r.dpTemperatura, c->d.tAriaIngresso);
    VerificaEvaporatore(*c);
}

TEST(Evaporatore, LaRicercaDellaPortataTrovaLaBatteriaBenAlimentata)
{
    // 16 short circuits at -20 °C: the flow is stratified at low mass fluxes,
    // where the boiling coefficient grows so fast with the flow that the
    // superheat of 5 K is met three times, near 105, 160 and 227 kg/h. The
    // first is a starved coil, the second unstable; the search, coming down
    // from the flow of an effective coil, stops at the well-fed one, the
    // largest capacity that gives the superheat.
    auto caso = [](double kgh) {
        auto c = std::make_unique<CasoEvaporatore>(4, -20.0);
        c->g = GeometriaBifase(16, 4, 16, 1200, 2.5);
        c->d.tAriaIngresso = -5.0;
        c->d.umiditaIngresso = 60.0;
        c->d.portataLiquido = kgh / 3600.0;
        EXPECT_EQ(c->Calcola(), 0) << kgh;
        return c;
    };
    const auto trovata = caso(0.0);
    EXPECT_NEAR(trovata->r.surriscaldamentoUscita, 5.0, 0.02);
    EXPECT_GT(trovata->r.portataLiquido, 200.0);
    // The superheat each side of the roots: above 5 K below 105 kg/h and
    // between 160 and 227, below 5 K between 105 and 160 and above 227.
    EXPECT_GT(caso(90.0)->r.surriscaldamentoUscita, 5.0);
    EXPECT_LT(caso(130.0)->r.surriscaldamentoUscita, 5.0);
    EXPECT_GT(caso(190.0)->r.surriscaldamentoUscita, 5.0);
    EXPECT_LT(caso(trovata->r.portataLiquido * 1.05)->r.surriscaldamentoUscita, 5.0);
    EXPECT_GT(trovata->r.potenza, caso(105.0)->r.potenza * 1.8);
}

// The flow the search finds for 5 K of superheat, given back on the same
// circuits, rates the same state: capacity within 0.2 %, superheat within
// 0.05 K. Among them a flow near the most the circuits carry (R407C at
// -10 °C on 4 circuits, 35 °C air: 4.6 bar lost over circuits entering at
// nearly the top of their pressure range), which sweeps started afresh, every
// tube in the inlet air, took beyond the tables as if it were too much flow.
TEST(Evaporatore, PortataDataRitrovaLoStatoDellaRicerca)
{
    struct Caso {
        int codice, circuiti;
        double tAria, te;
    };
    const Caso casi[] = {
        {4, 4, 20.0, -10.0}, {4, 6, 35.0, 0.0},  {4, 4, 27.0, 0.0},  {16, 4, 35.0, -10.0}, {16, 6, 20.0, 5.0},
        {16, 0, 27.0, 0.0},  {12, 4, 35.0, -10.0}, {12, 4, 27.0, 5.0}, {12, 6, 35.0, -10.0}, {12, 0, 20.0, -10.0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "refrigerant " << k.codice << ", " << k.circuiti << " circuits, air " << k.tAria << " °C, "
                                        << k.te << " °C");
        auto crea = [&](int circuiti, double portata) {
            auto c = std::make_unique<CasoEvaporatore>(k.codice, k.te);
            c->g.circuiti = circuiti;
            c->d.tAriaIngresso = k.tAria;
            c->d.portataLiquido = portata;
            return c;
        };
        const auto trovata = crea(k.circuiti, 0.0);
        ASSERT_EQ(trovata->Calcola(), 0);
        ASSERT_NEAR(trovata->r.surriscaldamentoUscita, 5.0, 0.02);
        const auto data = crea(trovata->r.circuiti, trovata->r.portataLiquido / 3600.0);
        ASSERT_EQ(data->Calcola(), 0);
        EXPECT_NEAR(data->r.potenza, trovata->r.potenza, 2e-3 * trovata->r.potenza);
        EXPECT_NEAR(data->r.surriscaldamentoUscita, trovata->r.surriscaldamentoUscita, 0.05);
        EXPECT_NEAR(data->r.dpLiquido, trovata->r.dpLiquido, 2e-3 * trovata->r.dpLiquido);
        VerificaEvaporatore(*data);
    }
}

namespace {

// An evaporator that notes which coil its model holds when the largest coil
// of a sizing falls short and is rated at the flow of the required capacity.
class EvaporatoreSonda : public CBattEvap {
public:
    int ranghiProva = 0, circuitiProva = 0, ranghiModello = 0, circuitiModello = 0;

protected:
    int Insufficiente(const Richiesta& rq, Prova& p) override
    {
        ranghiProva = p.ranghi;
        circuitiProva = p.circuiti;
        ranghiModello = Circuitazione().Ranghi();
        circuitiModello = Circuitazione().Circuiti();
        return CBattEvap::Insufficiente(rq, p);
    }
};

} // namespace

TEST(Evaporatore, LaBatteriaCheNonBastaSiValutaSuSeStessa)
{
    // 16 rows of 52 bare tubes asked for more than they give, their circuits
    // chosen for the pressure drop: the search rates 48 circuits after the 49
    // it keeps, and the coil rated at the flow of the capacity (whose outlet
    // quality tells an incomplete evaporation) must be the one it keeps.
    EvaporatoreSonda sonda;
    risultato r;
    ASSERT_EQ(casuali::CalcolaEvaporatore(casuali::kPrimoLargo + 152, sonda, r), EVAP_EVAPORAZIONE_INCOMPLETA);
    EXPECT_EQ(sonda.ranghiModello, sonda.ranghiProva);
    EXPECT_EQ(sonda.circuitiModello, sonda.circuitiProva);
    EXPECT_EQ(sonda.circuitiProva, r.circuiti);
    EXPECT_LT(r.titoloUscita, 1.0);
}

TEST(Evaporatore, UnaRicercaCheEsaurisceIlLavoroSiFermaAlSuoLimite)
{
    // Evaporators of the wider field sized on rows and circuits whose search
    // for their surface margin runs out of its allowance of work, refused
    // for convergence: +1550 rated 1 259 000 tube parts in it (a stalled
    // rating of a coil 22 times as long as the one found, rated again looser
    // past the allowance), +1790 661 000. The same refusal comes at the
    // allowance: the rating under way stops at the end of the sweep that
    // passes it (a sweep of +1550's long coil rates about 38 000 tube parts,
    // of +1790's about 9 000).
    constexpr struct {
        std::uint64_t seme;
        long sweep;
    } kCasi[] = {{1550, 50000}, {1790, 12000}};
    for (const auto& k : kCasi) {
        CBattEvap b;
        risultato r;
        EXPECT_EQ(casuali::CalcolaEvaporatore(casuali::kPrimoLargo + k.seme, b, r), EVAP_CONVERGENZA) << k.seme;
        EXPECT_GT(b.Modello().Lavoro(), CBattRefrigerante::kLavoroMassimo) << k.seme;
        EXPECT_LE(b.Modello().Lavoro(), CBattRefrigerante::kLavoroMassimo + k.sweep) << k.seme;
    }
}
