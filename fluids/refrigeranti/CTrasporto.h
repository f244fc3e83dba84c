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
// The dilute-gas conductivity of a blend mixes its components' own, each from its own
// correlation or its own Eucken factor, by Wassiljewa's equation (see DiluitoDiretto); a
// single generic Eucken factor for the blend overstated it by 5-10 % for the blends with R32.
// The liquid viscosity of a blend mixes those of its components, each as a liquid at the
// blend's temperature and pressure (see LiquidoComponente), logarithmically by mole
// fraction: one-fluid corresponding states on R134a overstate it by 10-25 % for the blends
// with R32. The liquid conductivity mixes the components' likewise, by Li's rule, and adds
// the blend's own critical enhancement.

#include "CEquazioneStato.h"

#include <memory>
#include <vector>

namespace refrigeranti {

class CTrasporto {
public:
    struct Valori {
        double viscosita;      // Pa s
        double conducibilita;  // W/(m K)
    };

    // 'conformeEsatto': the vapour of a blend too finds its conformal state exactly (the
    // reference its shortcut is checked and timed against).
    explicit CTrasporto(const CEquazioneStato& eos, bool conformeEsatto = false);
    ~CTrasporto();
    CTrasporto(const CTrasporto&) = delete;
    CTrasporto& operator=(const CTrasporto&) = delete;

    double Viscosita(double T, double rho) const;      // Pa s; T in K, rho in mol/m3
    double Conducibilita(double T, double rho) const;  // W/(m K)
    // Both at one state, the equation of state and the conformal state evaluated once: what
    // a caller that needs both should ask.
    Valori Proprieta(double T, double rho) const;
    // The same with the residual part of the equation of state at (T, rho) already at hand
    // (CEquazioneStato::Isoterma::ResiduoCompleto of the solve that found rho).
    Valori Proprieta(double T, double rho, const CEquazioneStato::Derivate& residuo) const;

private:
    struct Conforme {
        double T0, rho0;  // state of the reference fluid
        double f, h;      // T / T0 and rho0 / rho
    };
    // Dilute gas at T: viscosity (Pa s), conductivity (W/(m K)), ideal-gas cp (J/(mol K)).
    struct Diluito {
        double eta, lambda, cp0;
    };
    enum Richiesta { kViscosita = 1, kConducibilita = 2, kEntrambe = 3, kSenzaCritica = 4 };

    // 'residuo': the residual part at (T, rho) where the caller has it.
    Valori Calcola(double T, double rho, int richiesta, const CEquazioneStato::Derivate* residuo = nullptr) const;
    bool ServeConforme() const { return m_viscosita == nullptr || m_conducibilita == nullptr; }
    // Weight of the exact conformal state against the critical ratios; 'a' (the residual
    // part at the state) is read only where it is above zero.
    double PesoEsatto(double rho) const;
    Conforme StatoConforme(double T, double rho, const CEquazioneStato::Derivate& a) const;
    Diluito DiluitoDiretto(double T) const;
    Diluito DiluitoA(double T) const;
    double ViscositaECS(double rho, double eta0, const Conforme& c) const;
    double ConducibilitaECS(double rho, double lambda0, const Conforme& c) const;
    double Critica(double T, double rho, double eta, double cp0, const CEquazioneStato::Derivate& a) const;
    Valori LiquidoMiscela(double T, double rho, int richiesta, const CEquazioneStato::Derivate* residuo) const;
    // Component i as a liquid at the blend's T and p (blend density rho), or as its saturated
    // liquid where it would be superheated; near its critical temperature, in corresponding
    // states with the blend: its transport and, in rhoi, its density.
    Valori LiquidoComponente(std::size_t i, double T, double p, double rho, int richiesta, double& rhoi) const;

    // (dp/drho)_T / (R T) at the critical enhancement's reference temperature.
    double DerivataRiferimento(double rho) const;

    struct Puro;
    std::vector<std::unique_ptr<Puro>> m_componenti;  // blends only
    // Tables interpolated by cubics: the dilute gas of a blend in T, and
    // DerivataRiferimento in reduced density; empty where not built.
    std::vector<double> m_tabEta, m_tabLambda, m_tabCp0, m_tabRiferimento;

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
