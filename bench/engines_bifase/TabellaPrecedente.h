#pragma once
#include <array>

#include "CFreon.h"

// The engines' refrigerant property table as it was before the tables shared
// their nodes, kept here only to measure the new one against it in the same
// run: every table built from the refrigerant object on nodes of its own.
//
// - Saturation against ln p, on nodes uniform in ln p (one at the reference
//   pressure) with cubic interpolation through the four nearest nodes: bubble and dew temperatures
//   and the saturated liquid and vapour (enthalpy, density, viscosity,
//   conductivity, specific heat). The latent heat and the glide of a blend
//   follow from the two lines.
// - Subcooled liquid against temperature along the bubble line: enthalpy as a
//   cubic Hermite on the node enthalpies and their differences, and the
//   transport properties. A liquid at pressure p lies below the bubble point of p by the
//   enthalpy difference along that line; the pressure's own effect on a
//   liquid's enthalpy (v dp, below 0.1 % of the latent heat in a coil) is left out.
// - Superheated vapour against the superheat above the dew point, at a few
//   pressure levels over the span (the reference pressure one of them, no two
//   more than kLivelloMassimo apart in ln p): enthalpy above the saturated
//   vapour as the integral of cp (Simpson on each interval, Hermite between
//   nodes), density, viscosity and conductivity. Between two levels the values
//   at the same superheat are interpolated linearly in ln p (the density scaled
//   with the pressure first), so that a vapour expanding along the tubes cools
//   as the refrigerant does.
//
// Temperatures °C, pressures bar, enthalpies J/kg, cp J/kg K (the refrigerant
// object gives kJ/kg K), densities kg/m3, viscosities Pa s, conductivities W/m K.
class CTabellaPrecedente {
public:
    struct Saturo {
        double p = 0.0;                       // bar
        int livello = 0;                      // vapour level below p ...
        double peso = 0.0;                    // ... and the weight of the one above
        double tBolla = 0.0, tRugiada = 0.0;
        double hL = 0.0, hV = 0.0;
        double rhoL = 0.0, rhoV = 0.0;
        double muL = 0.0, muV = 0.0;
        double kL = 0.0, kV = 0.0;
        double cpL = 0.0, cpV = 0.0;
    };
    struct Fase {
        double t = 0.0, rho = 0.0, mu = 0.0, k = 0.0, cp = 0.0;
    };

    // Builds the tables for `f` over [pMin, pMax] (bar), subcooled liquid down
    // to tLiquidoMin and superheat up to surriscaldamentoMax (K), at the reference
    // pressure pRif. Keeps the tables already built when the same object and a
    // span inside the built one are asked for. False when the refrigerant
    // cannot be evaluated over the span.
    bool Prepara(refrigeranti::CFreon& f, double pRif, double pMin, double pMax, double tLiquidoMin, double surriscaldamentoMax);

    double PMin() const { return m_pMin; }
    double PMax() const { return m_pMax; }
    double PRif() const { return m_pRif; }
    bool InCampo(double p) const { return p >= m_pMin && p <= m_pMax; }

    void Saturazione(double p, Saturo& s) const;

    // Subcooled liquid of enthalpy h at the saturation s (h <= s.hL), and the
    // enthalpy of a liquid at t.
    double TLiquido(double h, const Saturo& s) const;
    double HLiquido(double t, const Saturo& s) const;
    void Liquido(double t, Fase& f) const;

    // Superheated vapour of enthalpy h at the saturation s (h >= s.hV) and pressure p.
    double TVapore(double h, const Saturo& s) const;
    double HVapore(double t, const Saturo& s) const;
    void Vapore(double t, double p, const Saturo& s, Fase& f) const;

private:
    static constexpr int kNodiP = 13;
    static constexpr int kNodiL = 13;
    static constexpr int kNodiV = 9;
    static constexpr int kLivelliMax = 8;
    static constexpr double kLivelloMassimo = 0.35; // ln p
    enum { T_BOLLA, T_RUGIADA, H_L, H_V, RHO_L, RHO_V, MU_L, MU_V, K_L, K_V, CP_L, CP_V, N_SAT };
    enum { L_H, L_CP, L_RHO, L_MU, L_K, N_LIQ };
    enum { V_H, V_CP, V_RHO, V_MU, V_K, N_VAP };

    bool CostruisciSaturazione(refrigeranti::CFreon& f);
    bool CostruisciLiquido(refrigeranti::CFreon& f, double tMin, double tMax);
    bool CostruisciVapore(refrigeranti::CFreon& f, double dtMax);
    bool CostruisciLivello(refrigeranti::CFreon& f, int livello);
    // The enthalpy nodes above the saturated vapour and their cp at the pressure of s.
    void NodiVapore(const Saturo& s, double* h, double* cp) const;
    double ValoreVapore(int k, const Saturo& s, double dt) const;

    // Hermite interpolation of the enthalpy (with cp as its slope) and its inverse.
    static double Hermite(const double* h, const double* cp, double x0, double passo, int n, double x);
    static double HermiteInverso(const double* h, const double* cp, double x0, double passo, int n, double y);
    static double Lineare(const double* v, double x0, double passo, int n, double x);

    refrigeranti::CFreon* m_f = nullptr;
    double m_pRif = 0.0, m_pMin = 0.0, m_pMax = 0.0;
    double m_u0 = 0.0, m_du = 1.0;          // ln p of the first node and step
    std::array<std::array<double, kNodiP>, N_SAT> m_sat{};
    double m_tL0 = 0.0, m_dtL = 1.0;
    std::array<std::array<double, kNodiL>, N_LIQ> m_liq{};
    std::array<double, kNodiL> m_pendenzaL{}; // d(bubble-line enthalpy)/dT at the nodes
    double m_dtV = 1.0;                       // superheat step, K (first node at 0)
    double m_tRugiadaRif = 0.0;               // dew point at the reference pressure
    int m_livelli = 0;                        // vapour pressure levels, rising
    std::array<double, kLivelliMax> m_uLivello{}; // their ln p
    std::array<std::array<std::array<double, kNodiV>, N_VAP>, kLivelliMax> m_vap{};
};
