#pragma once
// Helmholtz-energy equation of state of a fluid of fixed composition: a pure
// fluid or a multi-fluid mixture (Kunz-Wagner / Lemmon-Jacobsen reducing functions
// plus departure functions). Molar SI units inside: T in K, rho in mol/m3, p in Pa.
// No call allocates.

#include "Miscele.h"

#include <span>

namespace refrigeranti {

class CEquazioneStato {
public:
    static constexpr int kMaxComponenti = 5;

    // Reduced Helmholtz energy and its derivatives in delta (d) and tau (t).
    struct Derivate {
        double a = 0, a_d = 0, a_dd = 0, a_t = 0, a_tt = 0, a_dt = 0;
    };

    // Mass-based properties without reference-state offsets.
    struct Proprieta {
        double p;   // Pa
        double h;   // J/kg
        double s;   // J/(kg K)
        double cv;  // J/(kg K)
        double cp;  // J/(kg K)
        double w;   // m/s
    };

    // 'coppie' holds the binary mixing parameters; the tool that fits them passes trial sets.
    explicit CEquazioneStato(std::span<const Componente> componenti,
                             std::span<const CoppiaBinaria> coppie = miscele::kCoppie);

    // Changes the mole fractions (the incipient phase of a bubble or dew point).
    void ImpostaFrazioniMolari(const double* x);

    int NumeroComponenti() const { return m_n; }
    const double* FrazioniMolari() const { return m_x; }
    const DatiFluido& Dati(int i) const { return *m_dati[i]; }
    double MassaMolare() const { return m_M; }  // kg/mol
    double R() const { return m_R; }            // J/(mol K)
    double Tr() const { return m_Tr; }          // K
    double RhoR() const { return m_rhor; }      // mol/m3

    Derivate Residuo(double tau, double delta) const;
    Derivate Ideale(double tau, double delta) const;  // a, a_t, a_tt

    double Pressione(double T, double rho) const;
    // (d rho / d p) at constant T, mol/(m3 Pa).
    double DensitaSuPressione(double T, double rho) const;
    Proprieta Stato(double T, double rho) const;
    // The same with the residual part at the state already found (Isoterma::ResiduoCompleto).
    Proprieta Stato(double T, double rho, const Derivate& residuo) const;
    // Ideal-gas isobaric heat capacity, J/(mol K).
    double Cp0Molare(double T) const;

    // Density at (T, p) by Newton's method from rhoIniziale; < 0 when it does not converge
    // to a mechanically stable state.
    double Densita(double T, double p, double rhoIniziale) const;

    // Pure fluid: equal pressure and Gibbs energy of both phases at T, refined from the
    // given starting densities (Akasaka's method). False when it does not converge.
    bool SaturazionePura(double T, double& rhoL, double& rhoV) const;

    // The residual part along one isotherm, for the solvers at fixed temperature (below).
    class Isoterma;

    // ln of the fugacity coefficients of every component at (T, rho).
    void LnCoefficientiFugacita(double T, double rho, double* lnPhi) const;

private:
    void CalcolaRiduzione();
    double ResiduoScalare(double tau, double delta) const;

    int m_n = 0;
    const DatiFluido* m_dati[kMaxComponenti] = {};
    double m_x[kMaxComponenti] = {};
    const CoppiaBinaria* m_coppia[kMaxComponenti][kMaxComponenti] = {};
    bool m_invertita[kMaxComponenti][kMaxComponenti] = {};
    double m_Tr = 0, m_rhor = 0, m_M = 0, m_R = 0;
};

// The residual part along one isotherm, for the solvers that work at a fixed temperature
// (density at (T, p), saturation). The temperature factors of the power terms,
// n tau^t exp(-tau^m), are worked out once and summed by the powers of delta they
// multiply, delta^d exp(-delta^l): each evaluation is then a polynomial in delta per l
// and one exponential per l and per Gaussian term. A stack object; nothing allocates.
class CEquazioneStato::Isoterma {
public:
    // 'derivateTau': sums for the tau derivatives too, for ResiduoCompleto.
    Isoterma(const CEquazioneStato& eos, double T, bool derivateTau = false);

    // a, a_d and a_dd at delta; the tau derivatives are left at zero.
    Derivate Residuo(double delta) const;
    // All six, for the properties at a state the isotherm has found (summed term by term
    // where the isotherm was built without derivateTau).
    Derivate ResiduoCompleto(double delta) const;
    // As CEquazioneStato::Densita and SaturazionePura at this temperature.
    double Densita(double p, double rhoIniziale) const;
    bool SaturazionePura(double& rhoL, double& rhoV) const;

    // Highest powers of delta the power terms may carry (d whole); the equation of state's
    // constructor throws std::invalid_argument for a term beyond them.
    static constexpr int kGradoMassimo = 15;
    static constexpr int kLMassimo = 7;

private:
    template <bool ConTau>
    Derivate Valuta(double delta) const;

    const CEquazioneStato& m_eos;
    double m_T, m_tau;
    bool m_derivateTau;
    // By l and d, the sums of the temperature factors f = n tau^t exp(-tau^m) and, with
    // derivateTau, of tau f' and tau^2 f'' (zero where no term).
    double m_c[3][kLMassimo + 1][kGradoMassimo + 1];
    int m_grado[kLMassimo + 1];  // highest d of each l, -1 without terms
    int m_lMassimo = -1;
    bool m_altriTermini = false;  // Gaussian or non-analytic terms, summed term by term
};

}  // namespace refrigeranti
