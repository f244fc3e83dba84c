#include "CAcquaMare.h"

#include <algorithm>
#include <cmath>

#include "CAcqua.h"
#include "if97.h"

namespace {

constexpr double kS = 35.0; // g/kg

} // namespace

CAcquaMare::CAcquaMare() { SetRange(-1.92, 120.0); }

double CAcquaMare::Densita(double t) const {
    t = Limita(t);
    const double s = kS / 1000.0;
    const ProprietaAcquaPura* nodo = AcquaPuraAlNodo(t);
    return (nodo ? nodo->rho : if97::AcquaLiquida(t).rho) +
           s * (8.020e2 - 2.001 * t + 1.677e-2 * t * t - 3.060e-5 * t * t * t - 1.613e-5 * s * t * t);
}

double CAcquaMare::CaloreSpecifico(double t) const {
    const double T = Limita(t) + 273.15;
    const double S = kS;
    const double A = 5.328 - 9.76e-2 * S + 4.04e-4 * S * S;
    const double B = -6.913e-3 + 7.351e-4 * S - 3.15e-6 * S * S;
    const double C = 9.6e-6 - 1.927e-6 * S + 8.23e-9 * S * S;
    const double D = 2.5e-9 + 1.666e-9 * S - 7.125e-12 * S * S;
    return (A + T * (B + T * (C + T * D))) * 1000.0;
}

double CAcquaMare::Viscosita(double t) const {
    t = Limita(t);
    const double s = kS / 1000.0;
    const double A = 1.541 + 1.998e-2 * t - 9.52e-5 * t * t;
    const double B = 7.974 - 7.561e-2 * t + 4.724e-4 * t * t;
    double acqua = 0.0;
    if (const ProprietaAcquaPura* nodo = AcquaPuraAlNodo(t)) {
        acqua = nodo->mu;
    } else {
        const if97::Stato w = if97::AcquaLiquida(t);
        acqua = if97::Viscosita(w.rho, w.T);
    }
    return acqua * (1.0 + A * s + B * s * s);
}

double CAcquaMare::Conducivita(double t) const {
    t = Limita(t);
    const double S = kS;
    const double l = std::log10(240.0 + 0.0002 * S) +
                     0.434 * (2.3 - (343.5 + 0.037 * S) / (t + 273.15)) *
                         std::pow(1.0 - (t + 273.15) / (647.0 + 0.03 * S), 1.0 / 3.0);
    return std::pow(10.0, l) * 1e-3;
}
