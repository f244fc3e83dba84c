#include "ProprietaFluidi.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kXProva = 0.01;     // humidity at which the vapour enthalpy is sampled
constexpr double kXNessunaSat = 10.0; // "no saturation" humidity, kg/kg
}

void CTabellaGas::Prepara(const IProprietaGas& gas, double tMin, double tMax)
{
    tMin = std::floor(tMin) - 2.0;
    tMax = std::ceil(tMax) + 2.0;
    if (m_gas == &gas && m_p == gas.Pressione() && tMin >= m_t0 && tMax <= m_tFine && !m_hd.empty()) return;
    if (m_gas == &gas && m_p == gas.Pressione() && !m_hd.empty()) {
        tMin = std::min(tMin, m_t0);
        tMax = std::max(tMax, m_tFine);
    }
    m_gas = &gas;
    m_p = gas.Pressione();
    m_t0 = tMin;
    m_tFine = tMax;
    const int n = static_cast<int>(std::lround((tMax - tMin) / kPasso)) + 1;
    m_hd.resize(n);
    m_hv.resize(n);
    m_xs.resize(n);
    m_hs.resize(n);
    for (int i = 0; i < n; ++i) {
        const double t = tMin + i * kPasso;
        m_hd[i] = gas.Entalpia(t, 0.0);
        m_hv[i] = (gas.Entalpia(t, kXProva) - m_hd[i]) / kXProva;
        double xs = gas.XSatura(t);
        if (!(xs >= 0.0) || xs > kXNessunaSat) xs = kXNessunaSat;
        // Saturation humidity never falls with temperature.
        if (i > 0) xs = std::max(xs, m_xs[i - 1]);
        m_xs[i] = xs;
        m_hs[i] = m_hd[i] + xs * m_hv[i];
    }
}

double CTabellaGas::Entalpia(double t, double x) const
{
    // Beyond the table the enthalpy goes on with the end slope, so that it stays invertible.
    const double fuori = Fuori(t);
    return fuori == 0.0 ? EntalpiaTabella(t, x) : EntalpiaTabella(t, x) + fuori * Cp(t, x);
}

double CTabellaGas::DifferenzaUmidita(double t, double x1, double x2) const
{
    // Linear in x at fixed t, beyond the table too (as Entalpia and Cp are).
    double hv = VaporeTabella(t);
    if (const double fuori = Fuori(t); fuori != 0.0) {
        const double tc = std::clamp(t, m_t0 + 0.5 * kPasso, m_tFine - 0.5 * kPasso);
        hv += fuori * (VaporeTabella(tc + 0.5 * kPasso) - VaporeTabella(tc - 0.5 * kPasso)) / kPasso;
    }
    return (x1 - x2) * hv;
}

double CTabellaGas::Fuori(double t) const
{
    return t < m_t0 ? t - m_t0 : (t > m_tFine ? t - m_tFine : 0.0);
}

double CTabellaGas::Temperatura(double h, double x, double stima) const
{
    const int n = static_cast<int>(m_hd.size());
    auto hAt = [&](int i) { return m_hd[i] + x * m_hv[i]; };
    if (h <= hAt(0)) return m_t0 - (hAt(0) - h) / Cp(m_t0, x);
    if (h >= hAt(n - 1)) return m_tFine + (h - hAt(n - 1)) / Cp(m_tFine, x);
    return Inverti(hAt, h, stima);
}

double CTabellaGas::TemperaturaSatura(double h, double stima) const
{
    return Inverti([&](int i) { return m_hs[i]; }, h, stima);
}

double CTabellaGas::Rugiada(double x) const
{
    if (x <= m_xs[0]) return m_t0 - 50.0;
    return Inverti([&](int i) { return m_xs[i]; }, x, 0.5 * (m_t0 + m_tFine));
}

void CTabellaLiquido::Prepara(const IProprietaLiquido& l, double tMin, double tMax)
{
    if (!(tMax > tMin)) tMax = tMin + 1.0;
    if (m_liquido == &l) {
        if (tMin >= m_t0 && tMax <= TFine()) return;
        tMin = std::min(tMin, m_t0);
        tMax = std::max(tMax, TFine());
    }
    m_liquido = &l;
    m_passo = kPassoMinimo;
    while ((tMax - tMin) / m_passo > kNodiMassimi - 2) m_passo *= 2.0;
    m_t0 = std::floor(tMin / m_passo) * m_passo;
    m_nodi = std::max(2, static_cast<int>(std::ceil((tMax - m_t0) / m_passo)) + 1);
    m_cp.resize(m_nodi);
    m_rho.resize(m_nodi);
    m_mu.resize(m_nodi);
    m_k.resize(m_nodi);
    for (int i = 0; i < m_nodi; ++i) {
        const double t = m_t0 + i * m_passo;
        m_cp[i] = l.Cp(t);
        m_rho[i] = l.Densita(t);
        m_mu[i] = l.Viscosita(t);
        m_k[i] = l.Conducibilita(t);
    }
    m_h.assign(m_nodi, 0.0);
    for (int i = 1; i < m_nodi; ++i) m_h[i] = m_h[i - 1] + 0.5 * (m_cp[i - 1] + m_cp[i]) * m_passo;
}

double CTabellaLiquido::DeltaEntalpia(double t1, double t2) const
{
    // cp is piecewise linear in the table and constant beyond it: exact for it.
    return Entalpia(t2) - Entalpia(t1);
}

double CTabellaLiquido::TemperaturaDopo(double t, double dh) const
{
    // The cell where the enthalpy h(t) + dh lies (cp > 0: h grows with t),
    // then its quadratic solved; linear beyond the table.
    const double h = Entalpia(t) + dh;
    if (h >= m_h.back()) return TFine() + (h - m_h.back()) / m_cp.back();
    if (!(h > 0.0)) return m_t0 + h / m_cp.front();
    // The nodes around h: a tube moves its liquid by a few cells at most, so
    // steps doubling from the cell of t close the span searched.
    const auto inizio = m_h.begin(), fine = m_h.end();
    double u = (t - m_t0) / m_passo;
    u = u > 0.0 ? std::min(u, static_cast<double>(m_nodi - 1)) : 0.0;
    int lo = static_cast<int>(u), hi = lo + 1;
    if (m_h[lo] > h) {
        hi = lo;
        for (int passo = 1; lo > 0 && m_h[lo] > h; passo *= 2) {
            hi = lo;
            lo = std::max(lo - passo, 0);
        }
    } else {
        for (int passo = 1; hi < m_nodi && !(m_h[hi] > h); passo *= 2) {
            lo = hi;
            hi = std::min(hi + passo, m_nodi);
        }
    }
    const int i = std::clamp(static_cast<int>(std::upper_bound(inizio + lo, hi < m_nodi ? inizio + hi + 1 : fine, h) - inizio) - 1, 0, m_nodi - 2);
    const double resto = h - m_h[i], cp0 = m_cp[i], pendenza = (m_cp[i + 1] - cp0) / m_passo;
    // cp0 d + pendenza d^2 / 2 = resto, in the form without cancellation.
    const double d = 2.0 * resto / (cp0 + std::sqrt(std::max(cp0 * cp0 + 2.0 * pendenza * resto, 0.0)));
    return m_t0 + i * m_passo + std::min(d, m_passo);
}
