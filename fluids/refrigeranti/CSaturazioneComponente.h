#pragma once
// Saturation pressure and saturated-liquid density of a pure fluid as functions of T,
// tabulated once per process from its equation of state for the fluids that make up the
// blends: the blends' liquid transport evaluates each component as a liquid and must know
// where that liquid stops being stable. Immutable once built; safe on any thread.

#include "DatiFluido.h"

#include <vector>

namespace refrigeranti {

class CSaturazioneComponente {
public:
    // The table of fluid f, built on first use.
    static const CSaturazioneComponente& Di(const DatiFluido& f);

    explicit CSaturazioneComponente(const DatiFluido& f);

    // Pa; the critical pressure from the critical temperature up.
    double Pressione(double T) const;
    // mol/m3; the critical density from the critical temperature up.
    double DensitaLiquido(double T) const;

private:
    // Where the table stops short of the critical point, ln p and the density run linearly
    // to their critical values.
    double Valore(const std::vector<double>& nodi, double critico, double T) const;

    double m_T0 = 0, m_ultimo = 0, m_Tc = 0;  // K: first node, last node, critical point
    std::vector<double> m_lnP, m_rhoL;
    double m_lnPc = 0, m_rhoc = 0;
};

}  // namespace refrigeranti
