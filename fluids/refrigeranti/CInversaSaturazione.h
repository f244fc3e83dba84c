#pragma once
// Saturation temperature from pressure on one saturation ancillary (bubble or dew line)
// without iterating: 1/T as a cubic Hermite in ln p on nodes evenly spaced in ln p, whose
// values and slopes come from the exact inverse. Intervals where the interpolation would
// stray from the exact inverse by more than 1e-9 K (the last ones below a critical point,
// where the ancillary has fractional powers of 1 - T/Tr) refine the interpolated value by
// Newton's method, so every result is the exact inverse of the ancillary to round-off.
// Built once per refrigerant and line, shared and read-only afterwards.

#include "Ancillare.h"

#include <vector>

namespace refrigeranti {

class CInversaSaturazione {
public:
    // The ancillary 'a' (pBolla or pRugiada of 'anc') over [Tmin, Tmax] in K.
    CInversaSaturazione(const Ancillari& anc, const double* a, double Tmin, double Tmax);

    // Ancillary pressure (Pa) at T (K), and its exact inverse by Newton's method.
    double Pressione(double T) const;
    bool TemperaturaIterativa(double p, double& T) const;
    // The same inverse from the table; false outside [Pressione(Tmin), Pressione(Tmax)].
    bool Temperatura(double p, double& T) const;

private:
    // x = 1/T at ln p = u, and dx/du, from the ancillary at T.
    double Pendenza(double T) const;
    double Newton(double lnp, double x) const;

    const Ancillari& m_anc;
    const double* m_a;
    double m_Tmin, m_Tmax;
    double m_pMin, m_pMax, m_lnpMin, m_lnpMax;
    double m_u0 = 0.0, m_du = 1.0;
    struct Nodo {
        double x, dx;
        bool newton;  // interval starting here refines by Newton
    };
    std::vector<Nodo> m_nodi;
};

}  // namespace refrigeranti
