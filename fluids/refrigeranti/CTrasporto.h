#pragma once
// Viscosity and thermal conductivity of a refrigerant at (T, rho).
//
// Pure fluids with published correlations of their own use them (see
// CorrelazioniTrasporto.cpp); the others, and the blends as one fluid of their
// composition, use extended corresponding states (M. L. Huber, A. Laesecke, R. A.
// Perkins, Ind. Eng. Chem. Res. 42 (2003) 3163-3178; S. A. Klein, M. O. McLinden,
// A. Laesecke, Int. J. Refrig. 20 (1997) 208-217): the dilute gas of the fluid itself
// plus the residual part of a reference fluid (R134a or propane) at the conformal state,
// found exactly from equal residual Helmholtz energy and compressibility factor. The
// conductivity adds the simplified Olchowy-Sengers critical enhancement.
// The liquid viscosity of a blend mixes those of its components, each as a liquid at the
// blend's temperature and pressure, logarithmically by mole fraction: one-fluid
// corresponding states on R134a overstate it by 10-25 % for the blends with R32. The liquid
// conductivity mixes the components' likewise, by Li's rule.

#include "CEquazioneStato.h"

#include <memory>
#include <vector>

namespace refrigeranti {

class CTrasporto {
public:
    // 'conformeEsatto': the vapour of a blend too finds its conformal state exactly (the
    // reference its shortcut is checked and timed against).
    explicit CTrasporto(const CEquazioneStato& eos, bool conformeEsatto = false);
    ~CTrasporto();
    CTrasporto(const CTrasporto&) = delete;
    CTrasporto& operator=(const CTrasporto&) = delete;

    double Viscosita(double T, double rho) const;      // Pa s; T in K, rho in mol/m3
    double Conducibilita(double T, double rho) const;  // W/(m K)

private:
    struct Conforme {
        double T0, rho0;  // state of the reference fluid
        double f, h;      // T / T0 and rho0 / rho
    };
    Conforme StatoConforme(double T, double rho) const;
    double ViscositaDiluita(double T) const;
    double Critica(double T, double rho) const;
    double ViscositaLiquidoMiscela(double T, double rho) const;
    double ConducibilitaLiquidoMiscela(double T, double rho) const;
    // Density of component i as a liquid at the blend's T and p (blend density rho).
    double DensitaComponente(std::size_t i, double T, double p, double rho) const;

    struct Puro;
    std::vector<std::unique_ptr<Puro>> m_componenti;  // blends only

    const CEquazioneStato& m_eos;
    CEquazioneStato m_riferimento;
    const CorrelazioneTrasporto* m_viscosita;      // own correlation, or null for ECS
    const CorrelazioneTrasporto* m_conducibilita;
    const CorrelazioneTrasporto* m_viscositaRif;
    const CorrelazioneTrasporto* m_conducibilitaRif;
    double m_M, m_sigma, m_epsK;
    double m_Tc, m_rhoc, m_pc;
    double m_psi[3], m_chi[4], m_fint[2];
    bool m_conformeEsatto;
    ParametriCritici m_critici;
};

}  // namespace refrigeranti
