#include <gtest/gtest.h>

#include <cmath>

#include "CGas.h"
#include "CMiscela.h"
#include "CVapore.h"
#include "Fluidi.h"
#include "GasCatalogo.h"
#include "if97.h"

namespace {

constexpr double kPAtm = 1.01325; // bar

// ASHRAE Handbook Fundamentals (2017), chapter 1, table 2 (101.325 kPa):
// saturation pressure (kPa, over ice below 0 °C) and humidity ratio at
// saturation. Perfect-gas relations are within 0.7 % of the table (same
// chapter); the saturation pressure formula is the table's own.
TEST(AriaUmida, TabellaAshraeAlLivelloDelMare) {
    const CGas aria;
    struct {
        double t, pws, ws;
    } const casi[] = {
        {-10.0, 0.25987, 0.0016062}, {0.0, 0.61115, 0.0037895}, {20.0, 2.3392, 0.014758},
        {30.0, 4.2467, 0.027329},    {40.0, 7.3844, 0.049141},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(aria.ClPresSat(c.t), c.pws, 5e-4 * c.pws);
        EXPECT_NEAR(aria.ClUmAss(c.t, 100.0, kPAtm) / 1000.0, c.ws, 0.007 * c.ws);
        // Saturated enthalpy per the perfect-gas relation of the chapter (eq. 32).
        const double h = 1006.0 * c.t + c.ws * (2501000.0 + 1860.0 * c.t);
        EXPECT_NEAR(aria.ClEntalpia(c.t, 100.0, kPAtm), h, 0.007 * std::fabs(h) + 100.0);
    }
}

// At altitude: the standard atmosphere of the same chapter (table 1) gives
// 84.556 kPa at 1500 m; saturation at 20 °C follows eq. 23 with that pressure.
TEST(AriaUmida, Altitudine1500m) {
    const CGas aria;
    const double p = 0.84556;
    const double pws = aria.ClPresSat(20.0);
    const double ws = 0.621945 * pws / (84.556 - pws);
    EXPECT_NEAR(aria.ClUmAss(20.0, 100.0, p) / 1000.0, ws, 0.005 * ws);
    EXPECT_GT(aria.ClUmAss(20.0, 50.0, p), aria.ClUmAss(20.0, 50.0, kPAtm));
    EXPECT_LT(aria.Densita(20.0, 0.0, p), aria.Densita(20.0, 0.0, kPAtm));
}

// At 500 m: the standard atmosphere's 95.461 kPa (ASHRAE Fundamentals 2017,
// chapter 1, table 1) and the reference values PsychroLib publishes for it
// (D. Meyer, D. Thevenard, "PsychroLib: a library of psychrometric functions
// to calculate thermodynamic properties of air", J. Open Source Software 4
// (2019) 1137; tests of its SI edition), computed with the perfect-gas
// relations of that chapter: dry bulb 30 °C and wet bulb 25 °C give
// W = 0.0192281 kg/kg; dry bulb -1 °C over ice and wet bulb -5 °C give
// W = 0.00120400 kg/kg; air of W = 0.02 kg/kg at 30 °C weighs 1.08412 kg/m3.
// Those relations omit the enhancement factor (0.4 % on the saturation
// humidity ratio), so W agrees within the 0.7 % the chapter gives for them
// above freezing and 1.5 % below, where the wet-bulb difference amplifies
// it; the wet bulb from W agrees within 0.1 K, the density within 0.05 %.
TEST(AriaUmida, Altitudine500mPsychroLib) {
    const CGas aria;
    const double p = 0.95461;
    EXPECT_NEAR(aria.ClUmSpec(25.0, 30.0, p) / 1000.0, 0.0192281, 0.007 * 0.0192281);
    EXPECT_NEAR(aria.ClUmSpec(-5.0, -1.0, p) / 1000.0, 0.00120400, 0.015 * 0.00120400);
    EXPECT_NEAR(aria.ClTBulboUmido(30.0, aria.ClUmRel(30.0, 19.2281, p), p), 25.0, 0.1);
    EXPECT_NEAR(aria.ClTBulboUmido(-1.0, aria.ClUmRel(-1.0, 1.20400, p), p), -5.0, 0.1);
    EXPECT_NEAR(aria.Densita(30.0, aria.ClUmRel(30.0, 20.0, p), p), 1.08412, 0.0005 * 1.08412);
}

// Relative humidity, humidity ratio, dew point and wet bulb invert each
// other to round-off, over water and over ice and at altitude.
TEST(AriaUmida, InversioniCoerenti) {
    const CGas aria;
    for (double p : {kPAtm, 0.7}) {
        for (double t : {-20.0, -2.0, 5.0, 25.0, 45.0, 80.0}) {
            for (double ur : {5.0, 40.0, 95.0}) {
                SCOPED_TRACE(testing::Message() << p << " " << t << " " << ur);
                const double x = aria.ClUmAss(t, ur, p);
                ASSERT_GT(x, 0.0);
                EXPECT_NEAR(aria.ClUmRel(t, x, p), ur, 1e-9 * ur);
                const double td = aria.ClTRug(t, ur, p);
                EXPECT_NEAR(aria.UmAssSatura(td, p), x, 1e-9 * x);
                const double tw = aria.ClTBulboUmido(t, ur, p);
                EXPECT_LE(td, tw + 1e-9);
                EXPECT_LE(tw, t + 1e-9);
                EXPECT_NEAR(aria.ClUmSpec(tw, t, p), x, 1e-9 * x);
                EXPECT_NEAR(aria.TemperaturaDaEntalpia(aria.Entalpia(t, x), x), t, 1e-9);
            }
        }
    }
}

// ASHRAE Fundamentals (2017), chapter 1, example 2: dry bulb 30 °C, wet
// bulb 25 °C at 101.325 kPa give W = 0.018 kg/kg (humidity ratio 0.01795).
TEST(AriaUmida, BulboUmidoEsempioAshrae) {
    const CGas aria;
    EXPECT_NEAR(aria.ClUmSpec(25.0, 30.0, kPAtm) / 1000.0, 0.01795, 0.00015);
}

// Enthalpy differences at constant humidity follow the specific heats: the
// dry gas's (CaloreSpecifico) plus x times the vapour's (1.86 kJ/kg K for
// water vapour near room temperature, ASHRAE eq. 32).
TEST(AriaUmida, EntalpiaCoerenteConCalori) {
    const CGas aria;
    for (double t : {-10.0, 20.0, 60.0}) {
        const double dt = 1e-3;
        const double dhSecca = (aria.Entalpia(t + dt, 0.0) - aria.Entalpia(t - dt, 0.0)) / (2 * dt);
        EXPECT_NEAR(dhSecca, aria.CaloreSpecifico(t, 0.0, kPAtm), 1e-4);
        EXPECT_NEAR(aria.CaloreSpecifico(t, 50.0, kPAtm), 1006.0, 6.0);
        const double dhUmida = (aria.Entalpia(t + dt, 10.0) - aria.Entalpia(t - dt, 10.0)) / (2 * dt);
        EXPECT_NEAR((dhUmida - dhSecca) / 0.010, 1860.0, 25.0);
    }
    // Latent part: adding 1 g/kg at 0 °C adds r0 / 1000.
    EXPECT_NEAR(aria.Entalpia(0.0, 1.0) - aria.Entalpia(0.0, 0.0), 2501.0, 1e-9);
}

TEST(AriaUmida, StatiImpossibiliDannoErrore) {
    const CGas aria;
    EXPECT_EQ(aria.ClUmAss(110.0, 100.0, kPAtm), CGas::kErrore); // boiling
    EXPECT_EQ(aria.ClUmAss(20.0, -1.0, kPAtm), CGas::kErrore);
    EXPECT_EQ(aria.ClUmAss(20.0, 50.0, 0.0), CGas::kErrore);
    EXPECT_EQ(aria.ClEntalpia(110.0, 100.0, kPAtm), CGas::kErrore);
    EXPECT_EQ(aria.ClTBulboUmido(110.0, 100.0, kPAtm), CGas::kErrore);
    EXPECT_EQ(aria.ClPresSat(500.0), CGas::kErrore);
    EXPECT_EQ(aria.ClUmRel(20.0, -1.0, kPAtm), CGas::kErrore);
    EXPECT_EQ(aria.ClTRug(20.0, 0.0, kPAtm), CGas::kErrore);
    EXPECT_TRUE(std::isfinite(aria.Densita(110.0, 100.0, kPAtm)));
    EXPECT_EQ(aria.ClUmAss(20.0, 0.0, kPAtm), 0.0);
    EXPECT_NEAR(aria.TempBoll(), 99.97, 0.02);
    EXPECT_NEAR(aria.ClRappPesi(), 0.621945, 1e-4);
}

// Dry air at 300 K (Lemmon & Jacobsen 2004): 18.52 uPa s, 26.3 mW/m K;
// density at 20 °C, 1.01325 bar: 1.2041 kg/m3.
TEST(Gas, AriaSecca) {
    const CGas aria;
    EXPECT_NEAR(aria.Viscosita(26.85, kPAtm), 18.52e-6, 0.1e-6);
    EXPECT_NEAR(aria.Conducivita(26.85), 26.3e-3, 0.3e-3);
    EXPECT_NEAR(aria.Densita(20.0, 0.0, kPAtm), 1.2041, 0.002);
    EXPECT_NEAR(aria.PesoMolecolare(), 28.965, 0.01);
}

// Other gases at 300 K, 1 atm (NIST Chemistry WebBook): viscosity.
TEST(Gas, ViscositaGasDiCatalogo) {
    EXPECT_NEAR(CAzoto().Viscosita(26.85, kPAtm), 17.89e-6, 0.2e-6);
    EXPECT_NEAR(CArgon().Viscosita(26.85, kPAtm), 22.7e-6, 0.3e-6);
    EXPECT_NEAR(CMetano().Viscosita(26.85, kPAtm), 11.2e-6, 0.3e-6);
}

// Steam as the gas: IAPWS-IF97 region 2 at 150 °C and 1 bar.
TEST(Gas, VaporeDaIf97) {
    const CVapore v;
    const if97::Stato s = if97::Regione2(423.15, 1e5);
    EXPECT_DOUBLE_EQ(v.Densita(150.0, 0.0, 1.0), s.rho);
    EXPECT_DOUBLE_EQ(v.CaloreSpecifico(150.0, 0.0, 1.0), s.cp);
    // Below saturation the saturated vapour stands in (finite values).
    EXPECT_TRUE(std::isfinite(v.Densita(50.0, 0.0, 1.0)));
}

// Toluene vapour in air: its boiling point and vapour pressure at 20 °C
// (NIST WebBook: 110.6 °C, 2.9 kPa).
TEST(Gas, VaporeSolvente) {
    const CToluene t;
    EXPECT_NEAR(t.TempBoll(), 110.6, 0.3);
    EXPECT_NEAR(t.ClPresSat(20.0), 2.91, 0.05);
    EXPECT_NEAR(t.ClRappPesi(), 92.14 / 28.9647, 1e-9);
    const double x = t.ClUmAss(20.0, 50.0, kPAtm);
    EXPECT_NEAR(t.ClUmRel(20.0, x, kPAtm), 50.0, 1e-9);
    const double tw = t.ClTBulboUmido(20.0, 50.0, kPAtm);
    EXPECT_NEAR(t.ClUmSpec(tw, 20.0, kPAtm), x, 1e-9 * x);
}

// Solvent vapours against the ChemSep pure-component database (DIPPR
// correlations, as carried by the OMChemSim Modelica library): critical
// temperature, critical volume and acentric factor, and the vapour pressure
// of DIPPR equation 101, ln(p/Pa) = A + B/T + C ln T + D T^2, at 0, 25 and
// 60 °C within 2 % (4 % for toluene at 0 and 60 °C, where its Antoine
// constants and ChemSep's fit part).
TEST(Gas, SolventiControChemSep) {
    const struct {
        int codice;
        double Tc, Vc, omega, A, B, C, D;
    } casi[] = {
        {100, 523.2, 286, 0.361, 93.16862, -7073.291, -10.65983, 8.16528e-6},
        {101, 649.6, 262, 0.31771, 68.99879, -7311.388, -6.749791, 3.063845e-6},
        {102, 506.8, 228, 0.323, 83.01817, -6288.581, -9.185862, 7.595367e-6},
        {103, 512.64, 118, 0.565, 73.40342, -6548.076, -7.409987, 5.72492e-6},
        {104, 513.92, 167, 0.649, 88.0754, -7652.06, -9.471507, 5.928087e-6},
        {105, 508.1, 209, 0.307, 72.77713, -5752.936, -7.680083, 6.83076e-6},
        {109, 617.0, 375, 0.327, 97.968, -8164.7, -11.269, 7.2101e-6},
        {110, 571.0, 256, 0.21662, 46.56173, -5021.974, -3.675161, 4.330407e-6},
        {111, 702.25, 480, 0.294204, 133.51, -10671, -16.446, 9.0618e-6},
        {112, 469.7, 311, 0.251, 72.14242, -5265.589, -7.720709, 7.151866e-6},
        {113, 540.2, 428, 0.35, 89.80457, -7084.845, -10.17918, 7.441708e-6},
        {114, 591.75, 316, 0.264, 32.89891, -5013.81, -1.348918, -1.869928e-6},
        {115, 508.3, 220, 0.665, 77.70856, -7630.115, -7.63517, 9.965114e-7},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        const DatiGas* d = CercaGas(c.codice);
        ASSERT_NE(d, nullptr);
        EXPECT_NEAR(d->Tc, c.Tc, 0.001 * c.Tc);
        EXPECT_NEAR(d->Vc, c.Vc, 0.01 * c.Vc);
        EXPECT_NEAR(d->omega, c.omega, 0.01);
        const auto g = CreaGasCalcolatore(c.codice);
        for (double t : {0.0, 25.0, 60.0}) {
            const double T = t + 273.15;
            const double p = std::exp(c.A + c.B / T + c.C * std::log(T) + c.D * T * T) / 1000.0;
            const double tol = (c.codice == 114 && t != 25.0) ? 0.04 : 0.02;
            EXPECT_NEAR(g->ClPresSat(t), p, tol * p) << t;
        }
    }
}

// Dichloromethane: NIST Chemistry WebBook Antoine constants 4.53691,
// 1327.016, -20.474 (log10 p/bar, T/K), here at 20 °C.
TEST(Gas, DiclorometanoNist) {
    const double p = std::pow(10.0, 4.53691 - 1327.016 / (293.15 - 20.474)) * 100.0;
    EXPECT_NEAR(CDicloroMetano().ClPresSat(20.0), p, 1e-6 * p);
}

// The gas-vapour dialog: 100 kg/h of air and 1 kg/h of solvent carry
// 10 g of vapour per kg of gas.
TEST(Miscela, GasEVaporeDiSolvente) {
    CMiscela m;
    m.AddComponent(1, 100.0);
    m.AddComponent(100, 1.0);
    EXPECT_EQ(m.GetComponentIDDescr(0), 52010);
    EXPECT_EQ(m.GetComponentIDDescr(1), 52070);
    EXPECT_EQ(m.GetComponentIDDescr(2), -1);
    EXPECT_EQ(m.GetComponentName(1), "Acetato di etile");
    const CEtilAcetato solo;
    const double ur = m.ClUmRel(20.0, 10.0, kPAtm);
    EXPECT_NEAR(ur, solo.ClUmRel(20.0, 10.0, kPAtm), 1e-9);
    EXPECT_GT(ur, 0.0);
    EXPECT_LT(ur, 100.0);
}

TEST(Miscela, CreaGasCompilaDescrizioni) {
    std::vector<misc> v(2);
    v[0].idGas = 2;
    v[0].kg = 50.0;
    v[1].idGas = 114;
    v[1].kg = 2.0;
    const auto g = CreaGas(3, &v, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(v[0].idDescrizione, 52050);
    EXPECT_EQ(v[1].idDescrizione, 52230);
    EXPECT_NEAR(g->PesoMolecolare(), 28.0134, 1e-9);
    std::vector<misc> vuota;
    const auto g2 = CreaGas(3, &vuota, nullptr);
    ASSERT_NE(g2, nullptr);
    EXPECT_NEAR(g2->PesoMolecolare(), 28.9647, 1e-9); // an empty mixture is air
}

TEST(Gas, FactoryCodici) {
    for (int c : {0, -1, 9, 100})
        EXPECT_EQ(CreaGas(c, nullptr, nullptr), nullptr) << c;
    for (int c = 1; c <= 8; ++c) EXPECT_NE(CreaGas(c, nullptr, nullptr), nullptr) << c;
    EXPECT_NE(CreaGasCalcolatore(115), nullptr);
    EXPECT_EQ(CreaGasCalcolatore(3), nullptr);
}

// The generic gas: its density at 20 °C and 1.013 bar is the record's.
TEST(Gas, GasGenerico) {
    liq l;
    l.coefficienti = {2000.0, 0.8, 1.5e-5, 0.03};
    const auto g = CreaGas(5, nullptr, &l);
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->Densita(20.0, 0.0, 1.013), 0.8, 1e-9);
    EXPECT_NEAR(g->Densita(0.0, 0.0, 1.013), 0.8 * 293.15 / 273.15, 1e-9);
    EXPECT_NEAR(g->CaloreSpecifico(50.0, 0.0, 1.013), 2000.0, 1e-9);
    EXPECT_EQ(g->Viscosita(50.0, 1.0), 1.5e-5);
    EXPECT_EQ(g->Conducivita(50.0), 0.03);
}

} // namespace

namespace {

// The solvent objects of the property calculator show the solvent vapour's own values
// (they showed air's under the solvent's name): its molar mass, the ideal-gas law of its
// molar mass when dilute, and its ideal-gas cp, viscosity and conductivity at 25 °C within
// 3 % and 8 % of the values that ChemSep's correlations give there (ideal-gas cp of
// toluene 104.6 J/(mol K); vapour viscosity 7.0 uPa s, conductivity 11.4 mW/(m K), DIPPR
// equation 102 at 298.15 K).
TEST(Gas, SolventiComeVaporiPuri) {
    const struct {
        int codice;
        double M;
    } casi[] = {{100, 88.106}, {101, 73.095}, {102, 74.079}, {103, 32.042}, {104, 46.069},
                {105, 58.08},  {107, 165.83}, {108, 84.93},  {109, 106.167}, {110, 131.39},
                {111, 138.253}, {112, 72.15}, {113, 100.20}, {114, 92.14},  {115, 60.096}};
    const CGas aria;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        const auto g = CreaGasCalcolatore(c.codice);
        ASSERT_NE(g, nullptr);
        EXPECT_NEAR(g->PesoMolecolare(), c.M, 0.01);
        const double rho = g->Densita(120.0, 0.0, 0.001);
        EXPECT_NEAR(rho / (100.0 * c.M / (8314.462618 * 393.15)), 1.0, 1e-3);
        EXPECT_GT(std::abs(g->Viscosita(60.0, 0.01) / aria.Viscosita(60.0, 0.01) - 1.0), 0.2);
        EXPECT_GT(std::abs(g->CaloreSpecifico(60.0, 0.0, 0.01) / aria.CaloreSpecifico(60.0, 0.0, 0.01) - 1.0), 0.2);
        EXPECT_EQ(g->Proprieta(60.0, 0.0, 0.01).coefficienti[liq::CONDUCIBILITA], g->Conducivita(60.0));
    }
    const CToluene toluene;
    EXPECT_NEAR(toluene.CaloreSpecifico(25.0, 0.0, 0.001) * 0.09214 / 104.6, 1.0, 0.03);
    EXPECT_NEAR(toluene.Viscosita(25.0, 0.01) / 7.0e-6, 1.0, 0.08);
    EXPECT_NEAR(toluene.Conducivita(25.0) / 11.4e-3, 1.0, 0.08);
}

TEST(Gas, SolventiCpDelGasIdealeComeLeTabelle) {
    // Ideal-gas heat capacity at 298.15 K (J/(mol K)) of the NIST Chemistry WebBook (TRC
    // tables and Chao et al.), an independent check of the DIPPR-form constants the vapours
    // carry: within 3 %.
    const struct {
        int codice;
        double cp;
    } casi[] = {{100, 113.6}, {103, 44.06}, {104, 65.2}, {105, 74.5},
                {108, 51.0},  {112, 120.1}, {113, 166.0}, {114, 103.7}};
    for (const auto& c : casi) {
        const auto g = CreaGasCalcolatore(c.codice);
        const double cpMolare = g->CaloreSpecifico(25.0, 0.0, 0.001) * g->PesoMolecolare() / 1000.0;
        EXPECT_NEAR(cpMolare / c.cp, 1.0, 0.03) << c.codice;
    }
}

TEST(Gas, SolventeRealeSottoPressione) {
    // Pentane at 100 °C: the vapour at 5 bar is denser than the ideal gas by the second
    // virial coefficient (about 11 %), and its cp above the ideal-gas cp; at or above the
    // saturation pressure (5.9 bar) the object gives the saturated vapour.
    const CPentano pentano;
    const double ideale = 5e5 * 72.15e-3 / (8.314462618 * 373.15);
    const double rho = pentano.Densita(100.0, 0.0, 5.0);
    EXPECT_GT(rho / ideale, 1.08);
    EXPECT_LT(rho / ideale, 1.16);
    EXPECT_GT(pentano.CaloreSpecifico(100.0, 0.0, 5.0), pentano.CaloreSpecifico(100.0, 0.0, 0.001));
    EXPECT_EQ(pentano.Densita(100.0, 0.0, 20.0), pentano.Densita(100.0, 0.0, pentano.ClPresSat(100.0) / 100.0));
}

}  // namespace
