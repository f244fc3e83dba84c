#include "CVapore.h"

#include <algorithm>

#include "if97.h"

namespace {

constexpr double kPAtmBar = 1.01325; // bar

// Region-2 state at (t °C, p bar), brought onto the saturated vapour when
// (t, p) is not superheated and into IF97's range.
if97::Stato Vapore(double t, double p) {
    const double T = std::clamp(t + 273.15, if97::Tmin, if97::Tmax);
    double P = std::clamp(p * 1e5, 1.0, 0.999 * if97::pc);
    if (T <= if97::T13 && P > if97::Psat(T)) P = if97::Psat(T);
    if (T > if97::T13) P = std::min(P, if97::PB23(T));
    return if97::Regione2(T, P);
}

} // namespace

CVapore::CVapore() : CGas(4, 4, 4) {}

double CVapore::Densita(double t, double, double p) const { return Vapore(t, p).rho; }

double CVapore::CaloreSpecifico(double t, double, double p) const { return Vapore(t, p).cp; }

double CVapore::Viscosita(double t, double p) const {
    const if97::Stato s = Vapore(t, p);
    return if97::Viscosita(s.rho, s.T);
}

double CVapore::Conducivita(double t) const { return if97::Conducibilita(Vapore(t, kPAtmBar)); }
