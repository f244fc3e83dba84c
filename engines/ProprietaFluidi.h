#pragma once
#include <algorithm>
#include <vector>

// The engines' view of the fluid objects: a few questions that the heat-transfer
// model asks, answered by the property library (see CAdattatoriFluidi for the
// adapters over CLiquido and CGas). Humidity x is in kg of vapour per kg of dry
// gas, enthalpy in J per kg of dry gas, temperatures in °C.
class IProprietaLiquido {
public:
    virtual ~IProprietaLiquido() = default;
    virtual double Cp(double t) const = 0;        // J/kg K
    virtual double Densita(double t) const = 0;   // kg/m3
    virtual double Viscosita(double t) const = 0; // Pa s
    virtual double Conducibilita(double t) const = 0; // W/m K
    virtual double TMin() const = 0;              // validity range, °C
    virtual double TMax() const = 0;
};

class IProprietaGas {
public:
    virtual ~IProprietaGas() = default;
    virtual double Entalpia(double t, double x) const = 0;  // J/kg dry gas
    // Humidity at saturation; a very large value (no condensation possible) when
    // the vapour cannot saturate at t and the working pressure.
    virtual double XSatura(double t) const = 0;
    virtual double Densita(double t, double x) const = 0;   // moist gas, kg/m3
    virtual double Viscosita(double t) const = 0;           // Pa s
    virtual double Conducibilita(double t) const = 0;       // W/m K
    virtual double UmiditaRelativa(double t, double x) const = 0; // %
    virtual double Umidita(double t, double ur) const = 0;  // x from relative humidity %
    virtual double Pressione() const = 0;                   // bar
};

// Moist-gas enthalpy and saturation tabulated from an IProprietaGas over the
// temperature span of a calculation, for the many evaluations of the tube-by-tube
// model: enthalpy is linear in x at fixed t (an ideal mixture), so the table holds
// the dry-gas enthalpy, the vapour enthalpy per kg and the saturation humidity on
// a uniform grid with linear interpolation, and inverts them by bisection of the
// grid. Queries outside the span are clamped to it.
class CTabellaGas {
public:
    // Builds the table over [tMin, tMax], or keeps it when it already covers
    // that span for the same gas and pressure (until Invalida).
    void Prepara(const IProprietaGas& gas, double tMin, double tMax);
    void Invalida() { m_gas = nullptr; }

    double Entalpia(double t, double x) const;
    // Entalpia(t, x1) - Entalpia(t, x2), without its dry-gas part.
    double DifferenzaUmidita(double t, double x1, double x2) const;
    double Cp(double t, double x) const;          // dh/dt at fixed x
    double XSatura(double t) const;
    double EntalpiaSatura(double t) const;
    double PendenzaSatura(double t) const;        // d(h at saturation)/dt
    // Inverse of Entalpia in t; `stima` is a temperature near the answer, where
    // the search starts.
    double Temperatura(double h, double x, double stima) const;
    double TemperaturaSatura(double h, double stima) const; // inverse of EntalpiaSatura
    double Rugiada(double x) const;               // inverse of XSatura

private:
    // (Inline: every property read and every step of the searches takes it.)
    int Indice(double t, double& f) const
    {
        const int n = static_cast<int>(m_hd.size());
        double u = (t - m_t0) / kPasso;
        // (A temperature that is not a number reads the first node rather than outside the table.)
        u = u >= 0.0 ? std::min(u, static_cast<double>(n - 1)) : 0.0;
        const int i = std::min(static_cast<int>(u), n - 2);
        f = u - i;
        return i;
    }
    double EntalpiaTabella(double t, double x) const; // clamped to the table span
    double VaporeTabella(double t) const;             // J per kg of vapour, clamped likewise
    double Fuori(double t) const;                     // how far t lies beyond the table, K
    // Temperature at which the rising grid function valore(i) equals y, clamped
    // to the grid: the cell valore(lo) <= y < valore(lo + 1), which is one
    // whatever the start, found by steps doubling from the cell of `stima`
    // (usually a step or two away) and bisection of the span they close.
    template <class F>
    double Inverti(F valore, double y, double stima) const
    {
        const int n = static_cast<int>(m_hd.size());
        if (y <= valore(0)) return m_t0;
        if (y >= valore(n - 1)) return m_tFine;
        double f;
        int lo = Indice(stima, f), hi = lo + 1;
        if (y < valore(lo)) {
            hi = lo;
            for (int passo = 1;; passo *= 2) {
                lo = std::max(hi - passo, 0);
                if (valore(lo) <= y) break;
                hi = lo;
            }
        } else if (!(y < valore(hi))) {
            lo = hi;
            for (int passo = 1;; passo *= 2) {
                hi = std::min(lo + passo, n - 1);
                if (y < valore(hi)) break;
                lo = hi;
            }
        }
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (valore(mid) <= y ? lo : hi) = mid;
        }
        const double d = valore(hi) - valore(lo);
        return m_t0 + (lo + (d > 0.0 ? (y - valore(lo)) / d : 0.0)) * kPasso;
    }
    const IProprietaGas* m_gas = nullptr;
    static constexpr double kPasso = 0.5; // K between nodes
    double m_p = 0.0, m_t0 = 0.0, m_tFine = 0.0;
    std::vector<double> m_hd, m_hv, m_xs, m_hs;
};

// Liquid properties tabulated over the temperature span of a calculation.
class CTabellaLiquido {
public:
    // Builds the table over [tMin, tMax], or keeps it when it already covers
    // that span for the same liquid (until Invalida).
    void Prepara(const IProprietaLiquido& l, double tMin, double tMax);
    void Invalida() { m_liquido = nullptr; }
    double Cp(double t) const { return Interpola(m_cp, t); }
    double Densita(double t) const { return Interpola(m_rho, t); }
    double Viscosita(double t) const { return Interpola(m_mu, t); }
    double Conducibilita(double t) const { return Interpola(m_k, t); }
    // Sensible enthalpy difference h(t2) - h(t1) = integral of cp, J/kg.
    double DeltaEntalpia(double t1, double t2) const;
    // The temperature whose enthalpy lies dh (J/kg) above that at t: exact on
    // the table (its cp is linear between nodes, constant beyond them).
    double TemperaturaDopo(double t, double dh) const;

private:
    // Nodes on the multiples of kPassoMinimo K (of twice it, four times ...
    // where the span would need more than kNodiMassimi): a wider span has the
    // same nodes where they overlap, so a calculation's figures do not depend
    // on the spans the table was built for before.
    static constexpr double kPassoMinimo = 0.5;
    static constexpr int kNodiMassimi = 512;
    double Interpola(const std::vector<double>& v, double t) const;
    double TFine() const { return m_t0 + m_passo * (m_nodi - 1); }
    // Integral of cp from m_t0 to t (J/kg): quadratic within a cell, linear beyond the table.
    double Entalpia(double t) const;
    const IProprietaLiquido* m_liquido = nullptr;
    double m_t0 = 0.0, m_passo = 1.0;
    int m_nodi = 2;
    std::vector<double> m_cp, m_rho, m_mu, m_k;
    std::vector<double> m_h; // Entalpia at each node
};

// The table reads every rating makes at each tube, inline.
inline double CTabellaGas::VaporeTabella(double t) const
{
    double f;
    const int i = Indice(t, f);
    return m_hv[i] + f * (m_hv[i + 1] - m_hv[i]);
}

inline double CTabellaGas::Cp(double t, double x) const
{
    // Central difference over one grid step: continuous in t (the slope of a
    // single segment would jump at the nodes and upset the iterations); beyond
    // the table, the slope at its end.
    t = std::clamp(t, m_t0 + 0.5 * kPasso, m_tFine - 0.5 * kPasso);
    return (EntalpiaTabella(t + 0.5 * kPasso, x) - EntalpiaTabella(t - 0.5 * kPasso, x)) / kPasso;
}

inline double CTabellaGas::EntalpiaTabella(double t, double x) const
{
    double f;
    const int i = Indice(t, f);
    return m_hd[i] + f * (m_hd[i + 1] - m_hd[i]) + x * (m_hv[i] + f * (m_hv[i + 1] - m_hv[i]));
}

inline double CTabellaGas::XSatura(double t) const
{
    double f;
    const int i = Indice(t, f);
    return m_xs[i] + f * (m_xs[i + 1] - m_xs[i]);
}

inline double CTabellaGas::EntalpiaSatura(double t) const
{
    double f;
    const int i = Indice(t, f);
    return m_hs[i] + f * (m_hs[i + 1] - m_hs[i]);
}

inline double CTabellaGas::PendenzaSatura(double t) const
{
    t = std::clamp(t, m_t0 + 0.5 * kPasso, m_tFine - 0.5 * kPasso);
    return (EntalpiaSatura(t + 0.5 * kPasso) - EntalpiaSatura(t - 0.5 * kPasso)) / kPasso;
}

inline double CTabellaLiquido::Interpola(const std::vector<double>& v, double t) const
{
    // (A temperature that is not a number reads the first node rather than outside the table.)
    double u = (t - m_t0) / m_passo;
    u = u > 0.0 ? std::min(u, static_cast<double>(m_nodi - 1)) : 0.0;
    const int i = std::min(static_cast<int>(u), m_nodi - 2);
    const double f = u - i;
    return v[i] + f * (v[i + 1] - v[i]);
}

inline double CTabellaLiquido::Entalpia(double t) const
{
    const double tFine = TFine();
    if (t >= tFine) return m_h.back() + (t - tFine) * m_cp.back();
    if (!(t > m_t0)) return (t - m_t0) * m_cp.front();
    const int i = std::min(static_cast<int>((t - m_t0) / m_passo), m_nodi - 2);
    const double d = t - (m_t0 + i * m_passo);
    return m_h[i] + d * (m_cp[i] + 0.5 * d * (m_cp[i + 1] - m_cp[i]) / m_passo);
}
