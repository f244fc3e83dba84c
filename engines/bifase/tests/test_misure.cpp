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
// the fin correlations (coefficient set 0); the flow is a volume at the inlet
// air's density (5 % less mass than at the engines' standard density); the
// suction saturation pressure is the coil outlet's, where the engine takes the
// given pressure; the liquid before the valve enters at its enthalpy as
// saturated liquid at its temperature (the expansion keeps it). One set of
// settings rates every point.
//
// The rig's fin lies outside the wavy-fin data (Wang, Jang & Chiou 1999): fin
// pitch over collar diameter 0.162 against 0.177-0.466, wave depth over half
// wave 0.115 against 0.218-0.262 (the engine takes half a wave as a quarter of
// the row pitch, 6.9 mm; the rig's is 6.35 mm). Held at the edges of its data
// the wavy correlation gives j = 0.0064 at point 1, still below the flat fin's
// 0.0091 (Wang, Chi & Chang 2000, inside its data: Re_Dc 3930 at G = 5.59 kg/m2 s,
// cp 1035 J/kg K, Pr 0.726, h = 65 W/m2 K), so the corrugated fin rates as the
// flat one. Taken beyond its data the wavy correlation gave j = 0.0023 and
// h = 16.6 W/m2 K, and the points -22 ... +5 %: agreement by an air side a
// quarter of the physics, which the second measured set of the same coil (the
// interleaved circuitry, 36-58 % short in flow with those settings) gave away.
//
// With the fin rated inside the data the points are rated 47-104 % above the
// measured capacities (mean +67 %). The gap is not the air side's: at point 1 the
// measured 18.4 kW is 27 % of what the air could give down to the suction
// saturation, an effectiveness that even a dry coil of this area reaches with
// an air-side coefficient of about 20 W/m2 K. We believe it is the rig's air
// maldistribution across the circuits of the baseline circuitry (the paper's
// subject: the interleaved circuitry recovers much of it, and the same settings
// rate that set +20 %), with the superheat spread it causes behind one valve;
// the engines rate a uniform face. The refrigerant side (about 4000 W/m2 K at
// 200 kg/m2 s, four times the air side's conductance) and the fin efficiency
// (Schmidt, 0.83) leave little else. Rated by hand with the same settings:
// the fin-collar contact resistance of expanded coils (conductance about
// 4000-10000 W/m2 K on the collar, 1/18 of the outer surface here) brings the
// mean to +44 ... +57 %; the face split into two halves whose air differs by
// +-30 % or +-50 %, the refrigerant shared evenly and mixed at 5 K, to +53 %
// or +27 % (+23 % with the contact resistance too). Neither closes the two
// points at the lowest suction pressure (+50 %, +33 % at best), and the
// deviation grows steadily as the suction pressure falls (+47 % at 656 kPa,
// +104 % at 362 kPa): a suction pressure read downstream of the coil outlet
// would do that, and is not known here. The refrigerant side by hand at point 5
// (361.5 kPa): the dew point -6.7 °C (bubble -13.1 °C, the superheat counted
// from the dew point), 718 kg/h in 6 circuits of 12 tubes (G = 307 kg/m2 s)
// lose about 28 kPa along the straight tubes (Mueller-Steinhagen & Heck, and
// Friedel 1979 within 2 %), 17 kPa in the 11 bends, 4 kPa accelerating and
// 4 kPa at the headers: about 52 kPa, the engine 50.9 kPa (3.6 K of dew
// temperature); nothing there explains a rating 100 % high.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "CLatoAria.h"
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
    {32.20, 0.502, 655.6, 3097, 61.2, 18.38, +47}, {30.74, 0.263, 522.0, 2917, 56.0, 16.00, +52},
    {30.78, 0.262, 485.5, 2501, 48.6, 16.79, +62}, {28.36, 0.462, 507.5, 2152, 43.2, 18.86, +61},
    {25.86, 0.315, 361.5, 1732, 33.1, 15.81, +104}, {26.50, 0.248, 369.3, 1672, 28.7, 16.72, +82},
    {28.23, 0.466, 485.4, 1705, 34.0, 20.24, +60}, {28.09, 0.198, 387.7, 1653, 31.2, 16.95, +71},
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
    // Every point within 5 points of the deviation the table holds; the table's
    // lines (capacity measured and rated, refrigerant flow, air outlet, sensible
    // ratio) are printed for the record.
    double somma = 0.0;
    for (const PuntoPurdue& p : kPuntiPurdue) {
        CasoEvaporatore c(12, 5.0);
        ValutaPuntoPurdue(c, p, true);
        const double kw = c.r.potenza / 0.86 / 1000.0;
        const double scarto = (kw / p.potenza - 1.0) * 100.0;
        somma += scarto;
        std::printf("%5.2f C %4.2f  %6.2f kW measured  %6.2f kW rated  %+5.0f %%  %6.1f kg/h  air out %5.2f C  SHR %4.2f\n",
                    p.tAria, p.ur, p.potenza, kw, scarto, c.r.portataLiquido, c.r.tUscitaGas, c.r.rapportoST);
        EXPECT_NEAR(scarto, p.scarto, 5.0) << p.tAria << " °C, " << p.pAspirazione << " kPa";
        // The rig's fin lies outside the wavy data in fin pitch and wave depth: the rating says so.
        EXPECT_EQ(c.r.fuoriDatiAria & (CLatoAria::FD_PASSO | CLatoAria::FD_ONDA), CLatoAria::FD_PASSO | CLatoAria::FD_ONDA);
    }
    EXPECT_NEAR(somma / std::size(kPuntiPurdue), 67.0, 3.0);
}

TEST(Misure, LAlettaOndulataNonScendeSottoQuellaPiana)
{
    // Point 1 by hand (see the head of the file): the flat fin 65.0 W/m2 K inside
    // its data; the rig's wavy fin, held at the edges of the wavy data, falls
    // below it and rates as the flat fin (its larger surface aside).
    const struct {
        bool ondulata;
        unsigned fuori;
    } casi[] = {{false, 0u}, {true, CLatoAria::FD_PASSO | CLatoAria::FD_ONDA}};
    for (const auto& k : casi) {
        CasoEvaporatore c(12, 5.0);
        ValutaPuntoPurdue(c, kPuntiPurdue[0], k.ondulata);
        EXPECT_NEAR(c.r.coefficiente3 / 65.0, 1.0, 0.03) << k.ondulata;
        EXPECT_EQ(c.r.fuoriDatiAria, k.fuori) << k.ondulata;
    }
    for (const PuntoPurdue& p : kPuntiPurdue) {
        CasoEvaporatore piana(12, 5.0), ondulata(12, 5.0);
        ValutaPuntoPurdue(piana, p, false);
        ValutaPuntoPurdue(ondulata, p, true);
        EXPECT_GE(ondulata.r.potenza, piana.r.potenza) << p.tAria;
        EXPECT_LT(ondulata.r.potenza, 1.01 * piana.r.potenza) << p.tAria;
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
