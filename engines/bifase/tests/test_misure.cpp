// The evaporator engine against a measured coil: the R407C evaporator of a
// packaged unit tested at Purdue (A. M. Bahman, E. A. Groll, "Application of
// interleaved circuitry to improve evaporator effectiveness and COP of a packaged
// AC system", Int. J. Refrigeration 79 (2017) 114-129), baseline circuitry. The
// measured points are those of the paper's tests; the coil and fin data those the
// authors publish with their tube-by-tube model in their research repository:
// 1/2" copper tubes (12.7 x 11.73 mm), 31.75 x 27.5 mm staggered, 632 mm finned,
// 4 rows of 18 tubes in 6 circuits of 12, aluminium fins 0.19 mm thick at 12 per
// inch, herringbone wavy with a wave depth of 1/32" (0.79 mm); 0.944 m3/s
// (2000 cfm) of air measured at the coil inlet, the valve holding 5 K of superheat.
//
// What the comparison has to assume: the fin is the wavy one of the rig, rated by
// the wavy-fin correlation (coefficient set 0), whose data stop at 2.98 mm fin
// pitch and 1.8 mm wave depth (the rig's fin lies below both; the engine takes
// half a wave as a quarter of the row pitch, 6.9 mm, the rig's is 6.35 mm); the
// flow is a volume at the inlet air's density (5 % less mass than at the engines'
// standard density); the suction saturation pressure is the coil outlet's, where
// the engine takes the given pressure; the liquid before the valve enters at its
// enthalpy as saturated liquid at its temperature (the expansion keeps it).
//
// Why the catalogue's nearest flat fin misses by 40-110 %: at point 1 the flat
// fin of this geometry gives j = 0.0091 and h = 65.0 W/m2 K by hand (Wang, Chi &
// Chang 2000; Re_Dc 3930 at G = 5.59 kg/m2 s, cp 1035 J/kg K, Pr 0.726), the wavy
// fin of the rig j = 0.0023 and h = 16.6 W/m2 K (Wang, Jang & Chiou 1999, pd/xf
// = 0.115): the measured coil behaves as the second. Fin efficiency (Schmidt,
// 0.83 flat), area (33.47 m2) and the refrigerant side (about 4000 W/m2 K at
// 200 kg/m2 s, four times the air side's conductance) leave the rest as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CasiBifase.h"

namespace {

constexpr double kRhoAriaNormale = 1.2041;           // kg/m3, the engines' standard air
constexpr double kPortataAriaMisurata = 0.943894; // m3/s at the coil inlet (2000 cfm)

struct PuntoPurdue {
    double tAria, ur;      // inlet dry bulb °C, relative humidity 0..1
    double pAspirazione;   // suction saturation pressure, kPa
    double pLiquido, tLiquido; // liquid before the valve, kPa and °C
    double potenza;        // measured capacity, kW
    double scarto;         // the engine's deviation when the table was made, % (a change of it is a change of the engine)
};

// Baseline tests of the paper (dry bulb, RH, suction, liquid -> capacity).
const PuntoPurdue kPuntiPurdue[] = {
    {32.20, 0.502, 655.6, 3097, 61.2, 18.38, -21}, {30.74, 0.263, 522.0, 2917, 56.0, 16.00, -21},
    {30.78, 0.262, 485.5, 2501, 48.6, 16.79, -16}, {28.36, 0.462, 507.5, 2152, 43.2, 18.86, -16},
    {25.86, 0.315, 361.5, 1732, 33.1, 15.81, +6},  {26.50, 0.248, 369.3, 1672, 28.7, 16.72, -8},
    {28.23, 0.466, 485.4, 1705, 34.0, 20.24, -18}, {28.09, 0.198, 387.7, 1653, 31.2, 16.95, -14},
};

// The rig's coil with its fin: wavy, or flat as the catalogue's nearest set.
geom BatteriaPurdue(bool ondulata)
{
    geom g = GeometriaBifase(18, 4, 6, 632, 25.4 / 12.0);
    g.passoTubi = 31.75;
    g.larghezza = 27.5;
    g.altezza = 18 * 31.75;
    g.tubo.diametroEsterno = 12.7;
    g.tubo.spessore = 0.48;
    g.tubo.diametroInterno = 12.7 - 2 * 0.48;
    g.aletta.spessore = 0.19;
    g.idCoeff = 0;
    if (ondulata) {
        g.aletta.valore4 = 1;
        g.aletta.valore2 = 0.79;
    }
    return g;
}

// Rates a measured point with the superheat the valve held.
void ValutaPuntoPurdue(CasoEvaporatore& c, const PuntoPurdue& p, bool ondulata)
{
    c.g = BatteriaPurdue(ondulata);
    refrigeranti::CFreon& f = *c.freon;
    const double pe = p.pAspirazione / 100.0;
    const double te = f.tsat(pe);
    c.d.tEvaporazione = te;
    c.d.pEvaporazione = pe;
    c.d.pCondensazione = p.pLiquido / 100.0;
    c.d.tCondensazione = f.tsat(c.d.pCondensazione);
    c.d.tLiquidoIngresso = te;
    // Saturated liquid at the liquid's temperature: its pressure is the bubble one, hprimt takes the dew temperature of it.
    const double hLiquido = f.hprimt(f.tsat(f.psat(p.tLiquido, 1.0f)));
    c.d.titoloIngresso = (hLiquido - f.hprimt(te)) / (f.hbist(te) - f.hprimt(te));
    c.d.tAriaIngresso = p.tAria;
    c.d.umiditaIngresso = p.ur * 100.0;
    const CGas aria;
    c.d.portataAria = kPortataAriaMisurata * 3600.0 * aria.Densita(p.tAria, p.ur * 100.0, c.d.pressioneGas) / kRhoAriaNormale;
    c.d.surriscaldamento = 5.0;
    ASSERT_EQ(c.Calcola(), 0);
    EXPECT_NEAR(c.r.surriscaldamentoUscita, 5.0, 0.05);
}

} // namespace

TEST(Misure, EvaporatoreR407CDiPurdue)
{
    for (const PuntoPurdue& p : kPuntiPurdue) {
        CasoEvaporatore c(12, 5.0);
        ValutaPuntoPurdue(c, p, true);
        const double scarto = (c.r.potenza / 0.86 / 1000.0 / p.potenza - 1.0) * 100.0;
        EXPECT_LT(std::fabs(scarto), 25.0) << p.tAria << " °C, " << p.pAspirazione << " kPa";
        EXPECT_NEAR(scarto, p.scarto, 5.0) << p.tAria << " °C, " << p.pAspirazione << " kPa";
    }
}

TEST(Misure, LAlettaDecideIlCoefficienteLatoAria)
{
    // Point 1 by hand (see the head of the file): 65.0 W/m2 K flat, 16.6 wavy.
    const struct {
        bool ondulata;
        double h;
    } casi[] = {{false, 65.0}, {true, 16.6}};
    for (const auto& k : casi) {
        CasoEvaporatore c(12, 5.0);
        ValutaPuntoPurdue(c, kPuntiPurdue[0], k.ondulata);
        EXPECT_NEAR(c.r.coefficiente3 / k.h, 1.0, 0.03) << k.ondulata;
    }
    // The flat fin overrates every measured point by more than 40 %.
    for (const PuntoPurdue& p : kPuntiPurdue) {
        CasoEvaporatore c(12, 5.0);
        ValutaPuntoPurdue(c, p, false);
        EXPECT_GT(c.r.potenza / 0.86 / 1000.0, 1.4 * p.potenza) << p.tAria;
    }
}

TEST(Misure, LAriaPiuSeccaBagnaSoloParteDellaBatteria)
{
    // The driest points (RH 0.2-0.32) were measured with a sensible heat ratio
    // of 0.83-0.95: the tubes near the refrigerant inlet condense, the fin tips
    // and the tubes of the superheated vapour stay dry. Rated so: partly wet,
    // the sensible ratio within the measured band's reach, above that of every
    // humid point (RH 0.46-0.50).
    double umidoMassimo = 0.0, seccoMinimo = 1.0;
    for (const PuntoPurdue& p : kPuntiPurdue) {
        CasoEvaporatore c(12, 5.0);
        ValutaPuntoPurdue(c, p, true);
        if (p.ur > 0.4) {
            umidoMassimo = std::max(umidoMassimo, c.r.rapportoST);
            continue;
        }
        seccoMinimo = std::min(seccoMinimo, c.r.rapportoST);
        EXPECT_GT(c.r.quotaBagnata, 50.0) << p.tAria << " °C, " << p.ur;
        EXPECT_LT(c.r.quotaBagnata, 99.0) << p.tAria << " °C, " << p.ur;
        EXPECT_GT(c.r.rapportoST, 0.75) << p.tAria << " °C, " << p.ur;
        EXPECT_LT(c.r.rapportoST, 0.95) << p.tAria << " °C, " << p.ur;
    }
    EXPECT_GT(seccoMinimo, umidoMassimo + 0.1);
}
