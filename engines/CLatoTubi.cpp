/*
 * Turns Reynolds and Prandtl numbers into Nusselt numbers, and Reynolds number into friction and
 * bend loss factors, for flow inside round tubes. Nusselt picks the regime and calls Laminare,
 * Turbolento or a blend of both. Nothing is stored between calls; the tube's length factor travels
 * in Tubo.
 */
#include "CLatoTubi.h"

#include <algorithm>
#include <cmath>

namespace latoTubi {

namespace {

constexpr double kReLaminare = 2300.0;
constexpr double kReTurbolento = 1e4;

double Laminare(double re, double pr, double dSuL)
{
    const double gz = re * pr * dSuL;
    const double nu1 = 3.66;
    const double nu2 = 1.615 * std::cbrt(gz);
    // nu3 = (2 / (1 + 22 Pr))^1/6 gz^1/2 enters cubed only: gz (2 gz / (1 + 22 Pr))^1/2, no power.
    const double nu3Cubo = gz * std::sqrt(2.0 * gz / (1.0 + 22.0 * pr));
    // Below gz of about 0.081 nu2 drops under 0.7; without the floor its negative cube would pull
    // the sum down.
    const double d2 = std::max(nu2 - 0.7, 0.0);
    return std::cbrt(nu1 * nu1 * nu1 + 0.7 * 0.7 * 0.7 + d2 * d2 * d2 + nu3Cubo);
}

double Turbolento(int correlazione, double re, double pr, const Tubo& tubo, bool riscaldato)
{
    switch (correlazione) {
    case DITTUS_BOELTER:
        return 0.023 * std::pow(re, 0.8) * std::pow(pr, riscaldato ? 0.4 : 0.3);
    case PETUKHOV: {
        const double a = 1.82 * std::log10(re) - 1.64, f = 1.0 / (a * a);
        return (f / 8.0) * re * pr / (1.07 + 12.7 * std::sqrt(f / 8.0) * (std::pow(pr, 2.0 / 3.0) - 1.0));
    }
    case SIEDER_TATE:
        return 0.027 * std::pow(re, 0.8) * std::cbrt(pr);
    // Any code other than the three above lands here, the only branch that uses the tube's length
    // factor.
    default: {
        const double a = 1.8 * std::log10(re) - 1.5, f = 1.0 / (a * a);
        return (f / 8.0) * (re - 1000.0) * pr / (1.0 + 12.7 * std::sqrt(f / 8.0) * (std::pow(pr, 2.0 / 3.0) - 1.0)) * tubo.fattoreLunghezza;
    }
    }
}

} // namespace

Tubo::Tubo(double dSuL) : dSuL(dSuL), fattoreLunghezza(1.0 + std::pow(dSuL, 2.0 / 3.0)) {}

double Nusselt(int correlazione, double re, double pr, const Tubo& tubo, bool riscaldato, double rapportoViscosita)
{
    double nu;
    if (re <= kReLaminare) {
        nu = Laminare(re, pr, tubo.dSuL);
    } else if (re >= kReTurbolento) {
        nu = Turbolento(correlazione, re, pr, tubo, riscaldato);
    } else {
        // Both ends are evaluated at the limits, not at re, which keeps Nu continuous: re 6150
        // gives g = 0.5, their plain average.
        const double g = (re - kReLaminare) / (kReTurbolento - kReLaminare);
        nu = (1.0 - g) * Laminare(kReLaminare, pr, tubo.dSuL) + g * Turbolento(correlazione, kReTurbolento, pr, tubo, riscaldato);
    }
    // A ratio of zero or less skips the correction.
    if (correlazione == SIEDER_TATE && rapportoViscosita > 0.0) nu *= std::pow(rapportoViscosita, 0.14);
    return nu;
}

double Nusselt(int correlazione, double re, double pr, double dSuL, bool riscaldato, double rapportoViscosita)
{
    return Nusselt(correlazione, re, pr, Tubo(dSuL), riscaldato, rapportoViscosita);
}

double Attrito(double re, double rugositaRelativa)
{
    // The floor keeps the divisions below finite for a still liquid.
    re = std::max(re, 1e-3);
    const double a = std::pow(2.457 * std::log(1.0 / (std::pow(7.0 / re, 0.9) + 0.27 * rugositaRelativa)), 16.0);
    const double b = std::pow(37530.0 / re, 16.0);
    // At low re the first term dominates and the result tends to 64/re.
    return 8.0 * std::pow(std::pow(8.0 / re, 12.0) + std::pow(a + b, -1.5), 1.0 / 12.0);
}

double PerditaCurva(double re, double d)
{
    // The bend formula takes the diameter in inches: d = 0.0127 m is 0.5, so at re 10000 the
    // coefficient is 0.1 + 0.9 = 1.0.
    const double pollici = d / 0.0254;
    return 1000.0 / std::max(re, 1.0) + 0.30 * (1.0 + 1.0 / pollici);
}

} // namespace latoTubi
