// The evaporator engine against a measured coil: the R407C evaporator of a
// packaged unit tested at Purdue (A. M. Bahman, E. A. Groll, "Application of
// interleaved circuitry to improve evaporator effectiveness and COP of a packaged
// AC system", Int. J. Refrigeration 79 (2017) 114-129), baseline circuitry. The
// measured points are those of the paper's tests; the coil and fin data those the
// authors publish with their tube-by-tube model in their research repository:
// 1/2" copper tubes (12.7 x 11.73 mm), 31.75 x 27.5 mm staggered, 632 mm finned,
// 4 rows of 18 tubes in 6 circuits of 12, aluminium fins 0.19 mm thick at 12 per
// inch, herringbone wavy with a wave depth of 1/32" (0.79 mm).
//
// What the table's comparison assumes: the fin is the wavy one of the rig, rated
// by the fin correlations (coefficient set 0); 0.944 m3/s (2000 cfm) of air at
// the coil inlet, as dry air rho / (1 + x) of each cubic metre (counted whole
// as dry air it was 1-1.5 % more, and the points read a point higher); the
// suction saturation pressure is the coil outlet's, where the engine takes the
// given pressure; the valve holds 5 K of superheat; the liquid before the valve
// enters at its enthalpy as saturated liquid at its temperature (the expansion
// keeps it). One set of settings rates every point.
//
// The rig's fin lies outside the wavy-fin data (Wang, Jang & Chiou 1999): fin
// pitch over collar diameter 0.162 against 0.177-0.466, wave depth over half
// wave 0.115 against 0.218-0.262 (the engine takes half a wave as a quarter of
// the row pitch, 6.9 mm; the rig's is 6.35 mm). Held at the edges of its data
// the wavy correlation gives j = 0.0064 at point 1, still below the flat fin's
// 0.0091 (Wang, Chi & Chang 2000, inside its data), so the corrugated fin rates
// as the flat one. Taken beyond its data the wavy correlation gave j = 0.0023
// and h = 16.6 W/m2 K, and the points -22 ... +5 %: agreement by an air side a
// quarter of the physics, which the second measured set of the same coil (the
// interleaved circuitry, 36-58 % short in flow with those settings) gave away.
// With the fin rated inside the data the points are rated 40-97 % above the
// measured capacities (mean +61 %).
//
// Points 1 and 5 checked by hand, step by step (PuntiUnoECinqueAMano; figures
// for point 1 / point 5): dry air 1.07 / 1.10 kg/s at 2.61 m/s on the face;
// 93.2 m2 of outer surface per m2 of face, 20.06 times the inner; free flow area
// 0.535 of the face, G = 5.59 / 5.74 kg/m2 s, Re_Dc 3980 / 4200; flat-fin j of
// Wang, Chi & Chang gives h = 65.5 / 65.3 W/m2 K, the engine 63.9 / 64.0 (its
// moist-air properties); dry fin efficiency 0.84 by Schmidt, 0.86 by the
// engine's exact sectors; wet 0.69 / 0.78 with the saturation line's slope in
// the fin parameter. The coil lumped as all wet by the enthalpy potential
// (Threlkeld) gives 27.1 / 32.6 kW, the engine 25.8 / 31.2 (partly dry, with
// its superheated end). Dry U = 42 W/m2 K on the outer surface, of which the
// air film holds 77 % of the resistance, the tube side (the engine's mean
// 3660 / 3550 W/m2 K, the penalty of the blend's glide included) 23 %, the
// wall 0.1 %. R407C (Lemmon's
// 2003 bubble and dew points): 10.55 / 4.51 °C at 655.6 kPa, -6.69 / -13.12 °C
// at 361.5 kPa, the engine within 0.05 K; the given pressure is the dew point
// of the leaving vapour, the inlet (quality 0.44 / 0.30) lies between the
// bubble and dew points of the inlet pressure, higher by the circuit's drop:
// 39 / 51 kPa at the rated flows, where Mueller-Steinhagen & Heck over the
// circuit's straight tubes with the acceleration gives 24 / 34 kPa and with 11
// return bends of Crane's 50 diameters 43 / 60 kPa. The rated coil reaches an
// effectiveness of 0.60 / 0.65 on the enthalpy of saturated air at the outlet's
// dew point (dry NTU 1.32 / 1.27); the measured capacities reach 0.42 / 0.33.
// No modelled effect spans that: at point 1 it would take an air-side
// coefficient near half the correlation's (which holds its data within about
// 15 %), or a tube side five times worse than the boiling model's; at point 5
// more still.
//
// What the data do not establish: the authors' own model of the rig
// (ConLeImpostazioniDelBancoAiPunti1e5, kept as a record of what those
// settings give) takes 1700 and 1742 cfm at points 1 and 5, not 2000, the
// table's suction pressure at the coil inlet (the outlet at 625.3 and 345.6
// kPa), and at point 1 vapour leaving 11.7 K superheated. The second measured
// set of this coil (the interleaved circuitry, its air outlets measured) rules
// those out: at 1700 cfm the line from the inlet air's state to the measured
// outlet's never meets saturation at 5 of its 8 points, and its measured
// refrigerant flows and enthalpies give 3-5 K of superheat. No setting is
// fitted here. The superheated vapour's coefficient (Gnielinski: 597 / 501
// W/m2 K at the rated flows) is a sixth of the tubes' mean, so that every
// kelvin of superheat takes tubes out of evaporation; the rig's superheat at
// the baseline points is not recorded. Near the refrigerant inlet the fin root
// sits near 0 °C at the low-pressure points (+0.3 °C at point 5 by the lumped
// resistances, colder along the coldest circuits): the engine frosts a surface
// below 0 °C (saturation over ice) but does not model the frost's growth; the
// three points that frost are the three rated furthest above their
// measurements, in the order of their frost (IPuntiPiuFreddiBrinanoEScostanoDiPiu). The
// second set, rated with the same settings, agreed within -1 ... +32 % (mean
// +20 %) before the penalty of the blend's glide on boiling, which lowers this
// coil's ratings by 3-4 %. What leaves the baseline a larger gap these data do
// not establish: the maldistribution of its circuitry behind one distributor
// (the paper's subject: the mixed superheat hides circuits that pass liquid
// while others run dry) is one candidate, which the engine, rating a uniform
// face and uniform circuits, does not model; no coefficient is changed for it.
// At the driest points the tubes near the refrigerant inlet are wet at their
// fin roots and dry at the tips: the tube side holds a third of the resistance
// there (low quality, low heat flux), the roots lie a few kelvin at most below
// the dew point, and that part condenses at its own temperature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <vector>

#include "CLatoAria.h"
#include "MisurePurdue.h"

namespace {

using purdue::kPortataAriaMisurata;
using purdue::Impostazioni;
using PuntoPurdue = purdue::Punto;
constexpr const auto& kPuntiPurdue = purdue::kPunti;

// Rates a measured point with the given settings: it rates, at the superheat asked when its flow is not given.
void ValutaPuntoPurdue(CasoEvaporatore& c, const PuntoPurdue& p, bool ondulata, const Impostazioni& im = {})
{
    ASSERT_EQ(purdue::ValutaPunto(c, p, ondulata, im), 0);
    if (im.portata == 0.0) {
        EXPECT_NEAR(c.r.surriscaldamentoUscita, im.surriscaldamento, 0.05);
    }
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
    EXPECT_NEAR(somma / std::size(kPuntiPurdue), 61.0, 3.0);
}

TEST(Misure, LAlettaOndulataNonScendeSottoQuellaPiana)
{
    // Point 1 by hand (PuntiUnoECinqueAMano): the flat fin about 65 W/m2 K inside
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
    // At the driest points (RH 0.2-0.32) the tubes near the refrigerant inlet
    // condense, the fin tips and the tubes of the superheated vapour stay dry.
    // Rated so: partly wet, the sensible ratio above that of every humid point
    // (RH 0.46-0.50). The baseline table gives no air outlets, so no measured
    // sensible ratio: the band 0.75-0.95 is an estimate (a partly wet coil
    // condensing a fifth or less of its heat, short of dry), not data.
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

TEST(Misure, UnaSuperficieBagnataInParteCondensa)
{
    // Point 8's air (28.09 °C) at 522 kPa: at RH 0.205-0.229 the dew point
    // (3.4-5.0 °C) passes the fin roots of the tubes where the refrigerant
    // enters (4.6 °C at RH 0.198, the tube side holding 40 % of the
    // resistance there at its low quality and heat flux). A surface wet even
    // in part condenses: water, a sensible ratio below 1, growing without a
    // jump as the dew point rises; the mean surfaces stay far above it, so
    // the ratio stays near 1.
    double condensaPrima = 0.0, potenzaPrima = 0.0;
    int bagnate = 0;
    for (double ur = 0.205; ur < 0.2295; ur += 0.002) {
        PuntoPurdue p = kPuntiPurdue[7];
        p.ur = ur;
        p.pAspirazione = 522.0;
        CasoEvaporatore c(12, 5.0);
        ValutaPuntoPurdue(c, p, true);
        SCOPED_TRACE(ur);
        if (c.r.quotaBagnata > 0.5) {
            ++bagnate;
            EXPECT_GT(c.r.condensa, 1e-4 * c.r.quotaBagnata);
            EXPECT_LT(c.r.rapportoST, 1.0);
        }
        EXPECT_GE(c.r.condensa, condensaPrima);
        EXPECT_LT(c.r.condensa - condensaPrima, 0.06);
        if (potenzaPrima > 0.0) EXPECT_NEAR(c.r.potenza / potenzaPrima, 1.0, 0.003);
        EXPECT_GT(c.r.rapportoST, 0.99);
        condensaPrima = c.r.condensa;
        potenzaPrima = c.r.potenza;
    }
    EXPECT_GE(bagnate, 8);
}

TEST(Misure, IPuntiPiuFreddiBrinanoEScostanoDiPiu)
{
    // The cold end of the table: points 5, 6 and 8 (suction 361-388 kPa) take
    // the refrigerant in at -7 to -8 °C, the others at -1 to +9 °C. Only those
    // three freeze water on the coil (most of what they condense), and they
    // are the three rated furthest above their measured capacities (+66 ...
    // +98 % against +40 ... +56 %), in the order of their frost: the gap grows
    // with the frost, as frost growth would make it. How much frost the rig's
    // coil carried the data do not say (no test duration, no defrost): at
    // point 5's rate, spread evenly over the whole outer surface at 100-300
    // kg/m3 (an estimate: the usual range of young frost's density, not
    // data of this rig), the layer would grow 0.9-2.7 mm an hour on each face
    // of a 1.93 mm fin gap, closing it within about an hour: such a point
    // cannot be held steady on a clean coil for long. Nothing is fitted to
    // it: the engine rates the clean coil.
    struct Esito {
        double tIngresso, brina, condensa, scarto;
    };
    std::vector<Esito> esiti;
    for (const PuntoPurdue& p : kPuntiPurdue) {
        CasoEvaporatore c(12, 5.0);
        ValutaPuntoPurdue(c, p, true);
        refrigeranti::CFreon& f = *c.freon;
        const double pIngresso = p.pAspirazione / 100.0 + c.r.dpLiquido / 100.0;
        const double bolla = f.BubblePoint(pIngresso) - 273.15, rugiada = f.DewPoint(pIngresso) - 273.15;
        esiti.push_back({bolla + c.d.titoloIngresso * (rugiada - bolla), c.r.brina, c.r.condensa, p.scarto});
        const Esito& e = esiti.back();
        SCOPED_TRACE(p.pAspirazione);
        if (e.tIngresso < -5.0) {
            EXPECT_GT(e.brina, 0.8 * e.condensa);
        } else {
            EXPECT_GT(e.tIngresso, -1.5);
            EXPECT_EQ(e.brina, 0.0);
        }
        std::printf("%5.1f kPa: refrigerant in at %+5.2f C, condensate %5.2f kg/h, frost %5.2f kg/h, rated %+3.0f %%\n", p.pAspirazione,
                    e.tIngresso, e.condensa, e.brina, e.scarto);
    }
    // The frosting points rate furthest above the measurements, in the order of their frost.
    double scartoSenzaBrina = -100.0;
    for (const Esito& e : esiti)
        if (e.brina == 0.0) scartoSenzaBrina = std::max(scartoSenzaBrina, e.scarto);
    for (const Esito& a : esiti) {
        if (a.brina == 0.0) continue;
        EXPECT_GT(a.scarto, scartoSenzaBrina + 5.0);
        for (const Esito& b : esiti) {
            if (b.brina > a.brina) {
                EXPECT_GT(b.scarto, a.scarto);
            }
        }
    }
    // Point 5's frost as a layer over the whole outer surface (Ao = 93.2 m2 a m2 of face), mm an hour.
    const double superficie = 93.2 * 18 * 31.75e-3 * 632e-3;
    for (const double densita : {100.0, 300.0})
        std::printf("point 5's frost at %.0f kg/m3: %.2f mm an hour\n", densita, esiti[4].brina / (densita * superficie) * 1000.0);
    EXPECT_NEAR(esiti[4].brina / (300.0 * superficie) * 1000.0, 0.9, 0.1);
}

// Named: the engine tests build as one unit, where another file's hand calculation has its own constants.
namespace purdue {

// The rig's coil by hand (SI units).
constexpr double kPi = std::numbers::pi;
constexpr double kPt = 0.03175, kPl = 0.0275, kDe = 0.0127, kDi = 0.01174, kL = 0.632, kSf = 0.19e-3, kFp = 0.0254 / 12.0;
constexpr double kDc = kDe + 2.0 * kSf;
constexpr int kTubiRango = 18, kRanghi = 4, kTubiCircuito = 12;
constexpr double kKAletta = 222.0, kKTubo = 339.0; // W/m K, the engines' aluminium and copper
constexpr double kOnda = 0.79e-3, kMezzaOnda = kPl / 4.0; // the wavy fin's depth and half wave (the engine's)
constexpr double kPressioneAria = 101325.0;

// Bubble and dew pressures (bar) of R407C that Lemmon (Int. J. Thermophys. 24
// (2003) 991-1006) publishes with his pseudo-pure equation, at -20, 0 and 20 °C;
// between two rows ln p is taken linear in 1/T (Clausius-Clapeyron).
double TemperaturaR407C(double pBar, bool rugiada)
{
    const double t[] = {253.15, 273.15, 293.15};
    const double bolla[] = {2.7994, 5.6789, 10.3755}, rug[] = {2.1471, 4.6072, 8.8029};
    const double* pp = rugiada ? rug : bolla;
    const int i = pBar < pp[1] ? 0 : 1;
    const double b = std::log(pp[i + 1] / pp[i]) / (1.0 / t[i] - 1.0 / t[i + 1]);
    return 1.0 / (1.0 / t[i] - std::log(pBar / pp[i]) / b) - 273.15;
}

// Moist air (ASHRAE Fundamentals): saturation pressure over water by Alduchov &
// Eskridge's Magnus form, humidity ratio, enthalpy per kg of dry air.
double PressioneSatura(double t) { return 610.94 * std::exp(17.625 * t / (t + 243.04)); }
double Umidita(double t, double ur) { return 0.621945 * ur * PressioneSatura(t) / (kPressioneAria - ur * PressioneSatura(t)); }
double EntalpiaAria(double t, double w) { return 1006.0 * t + w * (2501000.0 + 1860.0 * t); }

// Wang, Chi & Chang (2000) plain fin, N >= 2 rows: Colburn j at Re on the collar diameter.
double JPiana(double re, double dh)
{
    const double n = kRanghi, lr = std::log(re);
    const double p3 = -0.361 - 0.042 * n / lr + 0.158 * std::log(n * std::pow(kFp / kDc, 0.41));
    const double p4 = -1.224 - 0.076 * std::pow(kPl / dh, 1.42) / lr;
    const double p5 = -0.083 + 0.058 * n / lr;
    const double p6 = -5.735 + 1.21 * std::log(re / n);
    return 0.086 * std::pow(re, p3) * std::pow(n, p4) * std::pow(kFp / kDc, p5) * std::pow(kFp / dh, p6) * std::pow(kFp / kPt, -0.93);
}

// Schmidt's (1949) equivalent annular fin for a staggered cell, as a straight fin: tanh(mL)/mL.
double EfficienzaSchmidt(double m)
{
    const double r = kDc / 2.0, xm = kPt / 2.0, xl = 0.5 * std::hypot(kPt / 2.0, kPl);
    const double reR = 1.27 * xm / r * std::sqrt(xl / xm - 0.3);
    const double ml = m * r * (reR - 1.0) * (1.0 + 0.35 * std::log(reR));
    return std::tanh(ml) / ml;
}

// Mueller-Steinhagen & Heck (1986) with Blasius' (Darcy) factors, Pa/m.
struct Fasi {
    double rhoL, rhoV, muL, muV;
};
double GradienteMsh(const Fasi& f, double g, double x)
{
    auto attrito = [&](double rho, double mu) {
        const double re = g * kDi / mu;
        return (re < 1187.0 ? 64.0 / re : 0.3164 * std::pow(re, -0.25)) * g * g / (2.0 * rho * kDi);
    };
    const double a = attrito(f.rhoL, f.muL), b = attrito(f.rhoV, f.muV);
    return (a + 2.0 * (b - a) * x) * std::cbrt(1.0 - x) + b * x * x * x;
}

// Point i of the table rated as the table rates it, checked step by step by
// hand (see the head of the file for what the figures establish).
void VerificaAMano(int i)
{
    const PuntoPurdue& p = kPuntiPurdue[i];
    CasoEvaporatore c(12, 5.0);
    ValutaPuntoPurdue(c, p, true);
    const risultato& r = c.r;
    refrigeranti::CFreon& f = *c.freon;
    const double tubi = kTubiRango * kRanghi;
    SCOPED_TRACE(i + 1);

    // Surfaces: the wavy fin's area by the secant of its wave.
    const double aFrontale = kTubiRango * kPt * kL;
    const double aAlette = 2.0 * (kPt * kPl - kPi * kDc * kDc / 4.0) / kFp * kL * tubi * std::hypot(1.0, kOnda / kMezzaOnda);
    const double aEsterna = aAlette + kPi * kDc * (1.0 - kSf / kFp) * kL * tubi;
    const double aInterna = kPi * kDi * kL * tubi;
    const double sigma = (kPt - kDc) * (kFp - kSf) / (kPt * kFp);
    EXPECT_NEAR(r.superficieTotale / aEsterna, 1.0, 0.002);
    EXPECT_NEAR(r.superficie2 * kRanghi / aInterna, 1.0, 0.002);
    EXPECT_NEAR(aEsterna / aFrontale, 93.2, 0.1);
    EXPECT_NEAR(aEsterna / aInterna, 20.06, 0.05);

    // Air: dry mass of the measured volume, and its enthalpy balance with the rated outlet.
    const double w = Umidita(p.tAria, p.ur);
    const double mSecca = kPortataAriaMisurata * kPressioneAria / (287.055 * (p.tAria + 273.15) * (1.0 + 1.6078 * w));
    const double wUscita = w - r.condensa / 3600.0 / mSecca;
    const double q = r.potenza / 0.86;
    EXPECT_NEAR(mSecca * (EntalpiaAria(p.tAria, w) - EntalpiaAria(r.tUscitaGas, wUscita)) / q, 1.0, 0.01);
    EXPECT_NEAR(r.velGas, kPortataAriaMisurata / aFrontale, 0.01);

    // Air-side coefficient of the flat fin (the wavy one held at its data's
    // edges falls below it), properties at the mean air temperature.
    const double tMedia = 0.5 * (p.tAria + r.tUscitaGas) + 273.15;
    const double mu = 1.716e-5 * std::pow(tMedia / 273.15, 1.5) * (273.15 + 110.4) / (tMedia + 110.4); // Sutherland
    const double cp = (1006.0 + 1860.0 * w) / (1.0 + w), pr = 0.71;
    const double gAria = mSecca * (1.0 + w) / (aFrontale * sigma);
    const double re = gAria * kDc / mu;
    const double dh = 4.0 * aFrontale * sigma * kPl * kRanghi / aEsterna;
    const double h = JPiana(re, dh) * gAria * cp / std::pow(pr, 2.0 / 3.0);
    EXPECT_NEAR(r.tabellaInfo[3][0] / re, 1.0, 0.03);
    EXPECT_NEAR(r.coefficiente3 / h, 1.0, 0.03);

    // Fins: Schmidt's dry efficiency (the engine's sector method is exact), the surface's.
    const double eta = EfficienzaSchmidt(std::sqrt(2.0 * h / (kKAletta * kSf)));
    const double etaO = 1.0 - aAlette / aEsterna * (1.0 - eta);
    EXPECT_NEAR(r.tabellaInfo[2][0], eta, 0.02);
    EXPECT_NEAR(r.tabellaInfo[2][1], etaO, 0.02);

    // Overall, dry: the air film, the tube side at the engine's mean coefficient, the wall.
    const double rParete = aEsterna * std::log(kDe / kDi) / (2.0 * kPi * kKTubo * kL * tubi);
    EXPECT_NEAR(r.resistenzaParete / rParete, 1.0, 0.01);
    const double rAria = 1.0 / (etaO * h), rTubi = aEsterna / (aInterna * r.coefficiente2);
    EXPECT_NEAR(r.coefficiente1 * (rAria + rTubi + rParete), 1.0, 0.03);
    // The air film holds four fifths of the resistance: the tube side cannot hide a factor of two.
    EXPECT_GT(rAria / (rAria + rTubi + rParete), 0.75);

    // R407C at the given pressure: the dew point is the outlet's (the
    // vapour's), the bubble point lies a glide of 6-6.5 K below.
    const double pe = p.pAspirazione / 100.0;
    const double rugiada = TemperaturaR407C(pe, true), bolla = TemperaturaR407C(pe, false);
    EXPECT_NEAR(f.DewPoint(pe) - 273.15, rugiada, 0.1);
    EXPECT_NEAR(f.BubblePoint(pe) - 273.15, bolla, 0.1);
    EXPECT_NEAR(rugiada - bolla, 6.2, 0.3);

    // Pressure drop of a 12-tube circuit, the quality rising evenly from the
    // inlet's to 1 (the short superheated end aside): Mueller-Steinhagen &
    // Heck along the straight tubes, plus 11 return bends between none and
    // Crane's close return bend (50 diameters each), plus the acceleration
    // of the evaporating flow (homogeneous at the inlet, all vapour out).
    const Fasi fasi{1.0 / f.vprimp(pe), 1.0 / f.vbisp(pe), f.vilp(pe), f.vivp(pe)};
    const double g = r.portataLiquido / 3600.0 / r.circuiti / (kPi * kDi * kDi / 4.0);
    const double xIn = c.d.titoloIngresso;
    double medio = 0.0;
    constexpr int kPassi = 200;
    for (int k = 0; k < kPassi; ++k) medio += GradienteMsh(fasi, g, xIn + (1.0 - xIn) * (k + 0.5) / kPassi) / kPassi;
    const double accelerazione = g * g * (1.0 / fasi.rhoV - (xIn / fasi.rhoV + (1.0 - xIn) / fasi.rhoL));
    const double dpMin = medio * kTubiCircuito * kL + accelerazione;
    const double dpMax = medio * (kTubiCircuito * kL + 11 * 50.0 * kDi) + accelerazione;
    EXPECT_GT(r.dpLiquido * 1000.0, dpMin);
    EXPECT_LT(r.dpLiquido * 1000.0, dpMax);

    // Where the refrigerant enters, its temperature lies between the bubble
    // and dew points of the inlet pressure by its quality, and the fin root
    // sits above it by the tube side's share of the resistance: near 0 °C at
    // point 5 (the engine frosts a surface below it over ice, frost growth is
    // not modelled), well above it at point 1.
    const double pIngresso = pe + r.dpLiquido / 100.0;
    const double bollaIn = TemperaturaR407C(pIngresso, false);
    const double tIngresso = bollaIn + xIn * (TemperaturaR407C(pIngresso, true) - bollaIn);
    const double tRadice = tIngresso + (p.tAria - tIngresso) * (rTubi + rParete) / (rAria + rTubi + rParete);
    if (i == 4) EXPECT_NEAR(tRadice, 0.0, 1.0);
    else EXPECT_GT(tRadice, 10.0);

    // Superheated vapour in the tubes (Gnielinski, saturated vapour's properties).
    const double reV = g * kDi / f.vivp(pe), prV = 1000.0 * f.cpbisp(pe) * f.vivp(pe) / f.condvp(pe);
    const double fV = std::pow(0.79 * std::log(reV) - 1.64, -2.0);
    const double hVapore = fV / 8.0 * (reV - 1000.0) * prV / (1.0 + 12.7 * std::sqrt(fV / 8.0) * (std::pow(prV, 2.0 / 3.0) - 1.0)) * f.condvp(pe) / kDi;
    EXPECT_LT(hVapore, 0.2 * r.coefficiente2);

    // The coil lumped as all wet around refrigerant at its mean two-phase
    // temperature, by the enthalpy potential (Threlkeld): the air film
    // cp / (h eta_wet), the fins' parameter raised by the saturation line's
    // slope b_w at the surface; the tube side and wall times its slope b_r at
    // the refrigerant; eps = 1 - exp(-NTU) on the enthalpy of saturated air.
    // The engine's coil, partly dry and with its superheated end, rates a
    // little less.
    auto hSatura = [](double t) { return EntalpiaAria(t, Umidita(t, 1.0)); };
    auto pendenza = [&](double t) { return hSatura(t + 0.5) - hSatura(t - 0.5); };
    const double tRefrigerante = 0.5 * (tIngresso + rugiada);
    const double tSuperficie = tRefrigerante + 0.2 * (tMedia - 273.15 - tRefrigerante);
    const double bW = pendenza(tSuperficie), bR = pendenza(tRefrigerante);
    const double etaUmida = EfficienzaSchmidt(std::sqrt(2.0 * h * bW / (cp * kKAletta * kSf)));
    const double etaOUmida = 1.0 - aAlette / aEsterna * (1.0 - etaUmida);
    const double uH = 1.0 / (cp / (h * etaOUmida) + bR * (rTubi + rParete));
    const double qBagnata = mSecca * -std::expm1(-uH * aEsterna / mSecca) * (EntalpiaAria(p.tAria, w) - hSatura(tRefrigerante));
    EXPECT_GT(qBagnata, q);
    EXPECT_LT(qBagnata, 1.1 * q);

    // Effectiveness on the enthalpy potential of saturated air at the outlet's
    // dew point: rated and measured, and the dry NTU the rating works with.
    const double qMassimo = mSecca * (EntalpiaAria(p.tAria, w) - EntalpiaAria(rugiada, Umidita(rugiada, 1.0)));
    const double ntu = r.coefficiente1 * r.superficieTotale / (mSecca * cp);
    std::printf("point %d: A/Afr %.1f, Ao/Ai %.2f, G %.2f kg/m2 s, Re %.0f, h %.1f (engine %.1f) W/m2 K, eta %.3f (%.3f), "
                "U %.1f W/m2 K, air film %.0f %% of 1/U, dew %.2f bubble %.2f C, dp %.1f kPa (hand %.1f-%.1f), root at inlet %.1f C, "
                "NTU %.2f, effectiveness rated %.2f measured %.2f, dry air %.3f kg/s, tubes h %.0f vapour h %.0f W/m2 K, shares air %.3f tubes %.3f wall %.4f, wet fin %.3f, lumped wet %.1f kW\n",
                i + 1, aEsterna / aFrontale, aEsterna / aInterna, gAria, re, h, r.coefficiente3, eta, r.tabellaInfo[2][0], r.coefficiente1,
                100.0 * rAria / (rAria + rTubi + rParete), rugiada, bolla, r.dpLiquido, dpMin / 1000.0, dpMax / 1000.0, tRadice, ntu, q / qMassimo,
                1000.0 * p.potenza / qMassimo, mSecca, r.coefficiente2, hVapore, rAria / (rAria + rTubi + rParete), rTubi / (rAria + rTubi + rParete),
                rParete / (rAria + rTubi + rParete), etaUmida, qBagnata / 1000.0);
}

} // namespace purdue

TEST(Misure, PuntiUnoECinqueAMano)
{
    for (const int i : {0, 4}) purdue::VerificaAMano(i);
}

TEST(Misure, ConLeImpostazioniDelBancoAiPunti1e5)
{
    // What the authors' own model of the rig takes at points 1 and 5 (their
    // research repository): 1700 and 1742 cfm of air, not 2000; the table's
    // suction pressure read at the coil inlet, the outlet at 625.3 and 345.6 kPa;
    // at point 1 the vapour leaving at 20.75 °C, at point 5 a measured flow of
    // 0.09292 kg/s. Rated so, point 1 falls from +40 % to +27 %; point 5 at its
    // measured flow is rated +8 %, but the engine's coil evaporates it within
    // part of its tubes and leaves it 31 K superheated, where the measured
    // capacity over that flow leaves it 15.5 K superheated.
    constexpr double kCfm = 0.3048 * 0.3048 * 0.3048 / 60.0; // m3/s
    struct Caso {
        int punto;
        Impostazioni im;
        double tUscita; // °C, vapour leaving (0: the superheat given)
        double scarto, surriscaldamento;
    };
    const Caso casi[] = {
        {1, {1700.0 * kCfm, 625.3, 0.0, 0.0}, 20.75, +27.0, 11.7},
        {5, {1742.0 * kCfm, 345.6, 5.0, 0.09292}, 0.0, +8.0, 31.4},
    };
    for (const Caso& k : casi) {
        const PuntoPurdue& p = kPuntiPurdue[k.punto - 1];
        CasoEvaporatore c(12, 5.0);
        Impostazioni im = k.im;
        if (k.tUscita != 0.0) im.surriscaldamento = k.tUscita - c.freon->tsat(im.pUscita / 100.0);
        ValutaPuntoPurdue(c, p, true, im);
        const double scarto = (c.r.potenza / 0.86 / 1000.0 / p.potenza - 1.0) * 100.0;
        EXPECT_NEAR(scarto, k.scarto, 3.0) << k.punto;
        EXPECT_NEAR(c.r.surriscaldamentoUscita, k.surriscaldamento, 1.0) << k.punto;
        std::printf("point %d with the rig's settings: %+.1f %%, %.1f kg/h, superheat %.1f K, air out %.2f C, SHR %.2f\n", k.punto, scarto,
                    c.r.portataLiquido, c.r.surriscaldamentoUscita, c.r.tUscitaGas, c.r.rapportoST);
        if (k.im.portata == 0.0) continue;
        // The superheat the measured capacity gives the measured flow: the
        // vapour's enthalpy from the dew point up by its cp.
        refrigeranti::CFreon& f = *c.freon;
        const double pe = k.im.pUscita / 100.0, rugiada = f.tsat(pe);
        double h = f.hbist(rugiada) - f.hprimt(f.tsat(f.psat(p.tLiquido, 1.0f))), t = rugiada;
        const double dh = 1000.0 * p.potenza / k.im.portata;
        for (; h < dh; t += 0.01) h += 10.0 * f.cpvap(t + 0.005, pe);
        std::printf("  the measured capacity leaves it %.1f K superheated\n", t - rugiada);
        EXPECT_GT(c.r.surriscaldamentoUscita - (t - rugiada), 10.0);
    }
}
