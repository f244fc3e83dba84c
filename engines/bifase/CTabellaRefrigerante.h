#pragma once
#include <array>
#include <memory>
#include <vector>

#include "CFreon.h"
#include "CNodiRefrigerante.h"

// Refrigerant (or steam) properties over the pressure and temperature span of
// one calculation, for the many evaluations of the tube-by-tube model. Every
// value comes from the refrigerant object, through the nodes of that fluid
// shared in the process (CNodiRefrigerante): a table for conditions inside a
// span already tabulated costs no property call, and is the same table,
// to the last bit, as one built on fresh nodes. Nothing here models a fluid.
//
// - Saturation against ln p, cubic through the four nearest nodes (a step of
//   1/16 in ln p): bubble and dew temperatures and the saturated liquid and
//   vapour (enthalpy, density, viscosity, conductivity, specific heat). The
//   latent heat and the glide of a blend follow from the two lines.
// - Subcooled liquid against temperature along the bubble line, on nodes every
//   kPassoLiquido K read off the saturation (the saturated liquid at the
//   bubble pressure of each node's temperature): enthalpy as a cubic Hermite on
//   the node enthalpies and their differences, the other properties linear. A
//   liquid at pressure p lies below the bubble point of p by the enthalpy
//   difference along that line; the pressure's own effect on a liquid's
//   enthalpy (v dp, below 0.1 % of the latent heat in a coil) is left out.
// - Superheated vapour against the superheat above the dew point, on pressure
//   levels: enthalpy above the saturated vapour (the integral
//   of cp, Hermite between nodes), density, viscosity and conductivity; one
//   level at the reference pressure, where the coil's known state lies, built
//   with the table, the others (1/8 apart in ln p) when a state first needs
//   them. Between two levels the values at the same superheat are
//   interpolated linearly in ln p (the density over the pressure), so that a
//   vapour expanding along the tubes cools as the refrigerant does.
//
// What is used of a span depends only on the span asked for, so the table of
// a calculation never depends on the calculations before it.
//
// Temperatures °C, pressures bar, enthalpies J/kg, cp J/kg K (the refrigerant
// object gives kJ/kg K), densities kg/m3, viscosities Pa s, conductivities W/m K.
class CTabellaRefrigerante {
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
    // pressure pRif, on the nodes of the fluid shared in the process (or on
    // `nodi`). False when the refrigerant cannot be evaluated over the span.
    // f must outlive the use of the table: vapour levels away from the
    // reference pressure are computed with it when first needed.
    bool Prepara(refrigeranti::CFreon& f, double pRif, double pMin, double pMax, double tLiquidoMin, double surriscaldamentoMax);
    bool Prepara(std::shared_ptr<CNodiRefrigerante> nodi, refrigeranti::CFreon& f, double pRif, double pMin, double pMax,
                 double tLiquidoMin, double surriscaldamentoMax);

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

    static constexpr double kPassoLiquido = 1.0; // K

private:
    using Nodi = CNodiRefrigerante;
    enum { L_H, L_CP, L_RHO, L_MU, L_K, N_LIQ };

    bool CostruisciSaturazione(double uMin, double uMax, double uBasso, double uAlto);
    bool CostruisciLiquido(double tMin, double tMax);
    bool CostruisciVapore(double surriscaldamentoMax);
    // Saturation value k at x, in nodes from the first of the table.
    double ValoreSaturo(int k, double x) const;
    // Where the bubble line reaches t, in nodes from the first (inside the table).
    double PosizioneBolla(double t, int& tratto) const;
    // Vapour level l of the table (a level the fluid cannot give stands in for by its neighbour towards the reference).
    const Nodi::Livello& Livello(int l) const;
    // Vapour enthalpy above the saturated vapour and cp at node i, between the
    // levels a and b (the share peso of the way to b).
    static void NodoVapore(const Nodi::Livello& a, const Nodi::Livello& b, double peso, int i, double& h, double& cp);

    std::shared_ptr<CNodiRefrigerante> m_nodi;
    refrigeranti::CFreon* m_f = nullptr;
    double m_pRif = 0.0, m_pMin = 0.0, m_pMax = 0.0, m_tLiquidoMin = 0.0, m_surriscaldamentoMax = 0.0;
    // Saturation: m_nSat nodes from global node m_i0.
    int m_i0 = 0, m_nSat = 0;
    const Nodi::Saturo* m_sat = nullptr;
    // Liquid: nodes every kPassoLiquido K from m_tL0.
    double m_tL0 = 0.0;
    int m_nL = 0;
    std::array<std::vector<double>, N_LIQ> m_liq;
    std::vector<double> m_pendenzaL;          // d(bubble-line enthalpy)/dT at the nodes
    // Vapour: levels at rising ln p (m_uLivello), m_nV superheat nodes each;
    // those of the grid by their number on it, m_lRif the one at the reference pressure.
    static constexpr int kLivelloEsatto = -1000000;
    int m_nV = 0, m_lRif = 0;
    std::vector<double> m_uLivello;
    std::vector<int> m_jLivello;
    mutable std::vector<const Nodi::Livello*> m_livelli; // null until first needed
    std::shared_ptr<const Nodi::Livello> m_livelloRif;
};
