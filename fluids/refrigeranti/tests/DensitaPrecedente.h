#pragma once
// The density solve as it was before the isotherm: Newton's method on the full residual
// part (all six derivatives of every term at every iteration), stopping one iteration after
// a relative step of 1e-12. The reference the isotherm's solve is checked and timed against.

#include "CEquazioneStato.h"

#include <algorithm>
#include <cmath>

namespace refrigeranti {

inline double DensitaPrecedente(const CEquazioneStato& eos, double T, double p, double rhoIniziale) {
    const double tau = eos.Tr() / T;
    double rho = rhoIniziale;
    for (int k = 0; k < 100; ++k) {
        const double delta = rho / eos.RhoR();
        const CEquazioneStato::Derivate r = eos.Residuo(tau, delta);
        const double pr = rho * eos.R() * T * (1.0 + delta * r.a_d);
        const double dpdrho = eos.R() * T * (1.0 + 2.0 * delta * r.a_d + delta * delta * r.a_dd);
        if (!(dpdrho > 0.0)) return -1.0;
        const double passo = std::clamp((p - pr) / dpdrho, -0.5 * rho, rho);
        rho += passo;
        if (std::abs(passo) < 1e-12 * rho) return rho;
    }
    return -1.0;
}

}  // namespace refrigeranti
