#include "Capillari.h"

#include "Refrigeranti.h"
#include "refrigeranti/CFreon.h"

#include <cmath>

namespace {

struct Fascia {
    int da, a;
    double misura;
};
constexpr Fascia MISURE_5[] = {{2, 4, 12}, {5, 7, 16}, {8, 12, 22}, {13, 25, 28}, {26, 40, 35}};
constexpr Fascia MISURE_6[] = {{2, 2, 12}, {3, 6, 16}, {7, 8, 22}, {9, 12, 28}, {13, 30, 35}};
constexpr Fascia MISURE_8[] = {{2, 3, 16}, {4, 5, 22}, {6, 9, 28}, {10, 30, 35}, {31, 35, 42}};

constexpr double TOLLERANZA_MM = 10.0;
constexpr double TOLLERANZA_PA = 0.01;

} // namespace

std::optional<double> PerditaCapillare(refrigeranti::CFreon& freon, double tEvap, double tCond, double titolo,
                                       double lunghezzaMm, int diametroMm, double portataKgS)
{
    const std::optional<double> pc = PressioneSaturazione(freon, tCond);
    const std::optional<double> pe = PressioneSaturazione(freon, tEvap);
    if (!pc || !pe || !(*pc > *pe) || !(portataKgS > 0.0) || !(lunghezzaMm > 0.0) || diametroMm <= 2)
        return std::nullopt;
    const double Pc = *pc * 1e5;
    const double Pe = *pe * 1e5;
    const double D = (diametroMm - 2) / 1000.0;
    const double G = portataKgS / (D * D * 0.25 * 3.1415);
    const double x = titolo;
    double lo = Pe, hi = Pc;
    double Pm = 0.5 * (lo + hi);
    for (;;) {
        const double pm = Pm / 1e5;
        const double a = 163000.0 / std::pow(Pe + std::trunc(Pm - Pe) + 330.0, 0.72);
        const double r = Pc / Pm;
        const double q = a * r / (a * (r - 1.0) + 1.0);
        const double vl = freon.vprimp(pm), vv = freon.vbisp(pm), ml = freon.vilp(pm), mv = freon.vivp(pm);
        if (vl <= NON_VALUTABILE || vv <= NON_VALUTABILE || ml <= NON_VALUTABILE || mv <= NON_VALUTABILE)
            return std::nullopt;
        const double v = (1.0 - x) * vl + x * vv;
        const double w = G * std::sqrt(v / Pm);
        const double mu = 1.0 / (x / mv + (1.0 - x) / ml);
        const double f = 0.23 * std::pow(G * D / mu, -0.216);
        const double s = Pe / Pm;
        const double C = 2.0 * D / (w * w * f * (1.0 - q));
        const double B = (s - 1.0) - std::log((1.0 - q) * s + q) * q / (1.0 - q);
        const double Lc = (2.0 * D / f * std::log(s / ((1.0 - q) * s + q)) - B * C) * 1000.0;
        if (std::abs(Lc - lunghezzaMm) < TOLLERANZA_MM || std::abs(hi - lo) < TOLLERANZA_PA)
            return pm - Pe / 1e5;
        (Lc > lunghezzaMm ? hi : lo) = Pm;
        Pm = 0.5 * (lo + hi);
    }
}

std::optional<double> MisuraDistributore(int diametroCapillareMm, int fori)
{
    const auto cerca = [fori](const auto& tabella) -> std::optional<double> {
        for (const Fascia& f : tabella)
            if (fori >= f.da && fori <= f.a)
                return f.misura;
        return std::nullopt;
    };
    switch (diametroCapillareMm) {
    case 6: return cerca(MISURE_6);
    case 8: return cerca(MISURE_8);
    default: return cerca(MISURE_5);
    }
}
