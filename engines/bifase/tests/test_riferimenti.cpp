// Published worked cases of refrigerant coils reproduced by the engines.
//
// Both are effectiveness-NTU problems in which the refrigerant changes phase at
// one temperature (capacity ratio 0, so that eps = 1 - exp(-NTU) whatever the
// flow arrangement) and the coil is given by its conductance UA. The engines
// compute UA from their own correlations; here the air-side coefficient rows of
// the coil are scaled until the conductance the engine reports (risultato
// coefficiente1 x superficieTotale) is the problem's, and the duty and the air
// outlet temperature are then compared with the published answers, to the
// figures they are given with. The coils have many short circuits, so that the
// saturation temperature hardly falls along the tubes, and dry air.
#include <gtest/gtest.h>

#include <cmath>

#include "CasiBifase.h"
#include "Verifiche.h"

namespace {

constexpr double kRhoStandard = 1.2041; // kg/m3, dry air at 20 °C and 1.013 bar (the engines' standard flow)

// Scales the air-side coefficients of every row of the coil by s.
void ScalaCoefficienti(geom& g, double s)
{
    for (coeff& c : g.coeffAttivi) {
        c.aSecco *= s;
        c.aUmido *= s;
    }
    for (coeff& c : g.coefficienti) {
        c.aSecco *= s;
        c.aUmido *= s;
    }
}

// Runs the case with its air-side coefficients scaled so that the conductance
// the engine reports is ua (W/K) within 0.05 %.
template <class Caso>
void ConConduttanza(Caso& c, double ua)
{
    double scala = 1.0;
    const geom base = c.g;
    for (int i = 0; i < 30; ++i) {
        c.g = base;
        ScalaCoefficienti(c.g, scala);
        ASSERT_EQ(c.Calcola(), 0);
        const double uaMotore = c.r.coefficiente1 * c.r.superficieTotale;
        if (std::fabs(uaMotore / ua - 1.0) < 5e-4) return;
        // The conductance follows the air-side coefficient less than in
        // proportion (the fins and the tube side): a damped correction.
        scala *= std::pow(ua / uaMotore, 1.3);
    }
    FAIL() << "the conductance did not settle";
}

} // namespace

TEST(Riferimenti, CondensatoreIncropera)
{
    // Incropera, DeWitt, Bergman & Lavine, Fundamentals of Heat and Mass
    // Transfer, 7th ed., ch. 11 problems: a plate-fin condenser of 0.25 m2
    // frontal area condenses 0.015 kg/s of saturated refrigerant vapour at 45 °C
    // (hfg = 135 kJ/kg), air entering at 30 °C and 2 m/s, U = 50 W/m2 K. The
    // NTU method gives q = 2025 W, an air outlet temperature of 33.5 °C and an
    // area of 3.07 m2, i.e. UA = 153.5 W/K (air at 300 K: rho 1.1614 kg/m3,
    // cp 1007 J/kg K, from the book's table A.4).
    const double mAria = 1.1614 * 2.0 * 0.25;
    const double q = 0.015 * 135e3;
    const double cAria = mAria * 1007.0;
    const double ntu = -std::log(1.0 - q / (cAria * 15.0));
    const double ua = ntu * cAria;
    ASSERT_NEAR(ua / 50.0, 3.07, 0.005);

    // The engine: R134a condensing at 45 °C from saturated vapour, the flow
    // found that leaves it saturated liquid; 2 rows of 20 tubes on a 25 mm
    // pitch and 0.5 m long (0.25 m2), 20 circuits.
    CasoCondensatore c(4, 45.0, 0.0);
    c.g = GeometriaBifase(20, 2, 20, 500, 3.0);
    c.d.tAriaIngresso = 30.0;
    c.d.umiditaIngresso = 0.0;
    c.d.portataAria = mAria / kRhoStandard * 3600.0;
    c.d.sottoraffreddamento = 0.0;
    ConConduttanza(c, ua);
    const double qMotore = c.r.potenza / 0.86;
    EXPECT_NEAR(qMotore, q, 0.01 * q);
    EXPECT_NEAR(c.r.tUscitaGas, 33.5, 0.05);
    EXPECT_LT(c.r.dpTemperatura, 0.02);
    EXPECT_NEAR(c.r.titoloUscita, 0.0, 1e-9);
}

TEST(Riferimenti, EvaporatoreCengel)
{
    // Finned-tube evaporator of the NTU-method problem in the style of Çengel &
    // Ghajar, Heat and Mass Transfer, ch. 11 (published with its solution at
    // smartsolve.ai, "In a finned-type evaporator, refrigerant R-134a enters
    // the tubes as a saturated liquid at 6 °C..."): R134a evaporating at 6 °C
    // (hfg = 194 kJ/kg), 0.75 kg/s of air (cp 1005 J/kg K) entering at 25 °C,
    // UA = 150 W/m2 K x 3.5 m2. Answers: about 7190 W, air leaving at about
    // 15.5 °C, about 0.0371 kg/s evaporated.
    const double ua = 150.0 * 3.5;
    const double mAria = 0.75;

    // The engine: saturated liquid overfed at 0.4 kg/s into 2 rows of 20 tubes,
    // each tube a circuit of its own (connections on both sides): 160 kg/m2 s,
    // the flow annular and the tube side far from limiting the conductance.
    CasoEvaporatore c(4, 6.0);
    c.g = GeometriaBifase(20, 2, 40, 500, 3.0);
    c.d.latoAttacchi = 0;
    c.d.tAriaIngresso = 25.0;
    c.d.umiditaIngresso = 10.0; // dew point well below the tubes: a dry coil, as in the problem
    c.d.portataAria = mAria / kRhoStandard * 3600.0;
    c.d.bTempIngresso = false;
    c.d.portataLiquido = 0.4;
    ConConduttanza(c, ua);
    const double q = c.r.potenza / 0.86;
    EXPECT_NEAR(q, 7190.0, 0.01 * 7190.0);
    EXPECT_NEAR(c.r.tUscitaGas, 15.5, 0.05);
    EXPECT_EQ(c.r.condensa, 0.0);
    EXPECT_LT(c.r.dpTemperatura, 0.02);
    // The mass evaporated, at the problem's latent heat.
    EXPECT_NEAR(q / 194e3, 0.0371, 0.0004);
    EXPECT_NEAR(c.r.portataLiquido / 3600.0 * c.r.titoloUscita, q / (c.freon->hbist(6.0) - c.freon->hprimt(6.0)), 1e-4);
}
