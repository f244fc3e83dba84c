#include "CVaporeSolvente.h"

#include <algorithm>

CVaporeSolventeBase::CVaporeSolventeBase(int codice) : CGas(codice, 1, codice), m_solvente(*CercaGas(codice)) {}

double CVaporeSolventeBase::PesoMolecolare() const { return m_solvente.M; }

double CVaporeSolventeBase::PressioneVapore(double t, double p) const {
    const double P = std::max(p, 0.0) * 1e5;
    const double ps = ClPresSat(t);
    return ps == kErrore ? P : std::min(P, ps * 1000.0);
}

double CVaporeSolventeBase::Densita(double t, double, double p) const {
    const double T = t + 273.15, P = PressioneVapore(t, p);
    double B = 0.0, dB = 0.0, d2B = 0.0;
    SecondoViriale(m_solvente, T, B, dB, d2B);
    return P * m_solvente.M * 1e-3 / (kRMolare * T + B * P);
}

double CVaporeSolventeBase::CaloreSpecifico(double t, double, double p) const {
    const double T = t + 273.15, P = PressioneVapore(t, p);
    double B = 0.0, dB = 0.0, d2B = 0.0;
    SecondoViriale(m_solvente, T, B, dB, d2B);
    return CpGasIdeale(m_solvente, T) - T * P * d2B / (m_solvente.M * 1e-3);
}

double CVaporeSolventeBase::Viscosita(double t, double) const { return ViscositaGas(m_solvente, t + 273.15); }

double CVaporeSolventeBase::Conducivita(double t) const { return ConducibilitaGas(m_solvente, t + 273.15); }
