#include "CInversaSaturazione.h"

#include <algorithm>
#include <cmath>

namespace refrigeranti {

namespace {
constexpr int kNodi = 512;
// Largest difference from the exact inverse that an interval may interpolate with, K.
constexpr double kScartoMassimo = 1e-9;
}  // namespace

CInversaSaturazione::CInversaSaturazione(const Ancillari& anc, const double* a, double Tmin, double Tmax)
    : m_anc(anc), m_a(a), m_Tmin(Tmin), m_Tmax(Tmax) {
    m_pMin = Pressione(Tmin);
    m_pMax = Pressione(Tmax);
    m_lnpMin = std::log(m_pMin);
    m_lnpMax = std::log(m_pMax);
    m_u0 = m_lnpMin;
    m_du = (m_lnpMax - m_lnpMin) / (kNodi - 1);
    m_nodi.resize(kNodi);
    for (int i = 0; i < kNodi; ++i) {
        double T = i == 0 ? Tmin : Tmax;
        if (i > 0 && i < kNodi - 1) TemperaturaIterativa(std::exp(m_u0 + i * m_du), T);
        m_nodi[i] = {1.0 / T, Pendenza(T), false};
    }
    // Each interval checked at its quarter points against the exact inverse.
    for (int i = 0; i + 1 < kNodi; ++i) {
        for (double f : {0.25, 0.5, 0.75}) {
            const double p = std::exp(m_u0 + (i + f) * m_du);
            double esatta = 0.0, tabella = 0.0;
            TemperaturaIterativa(p, esatta);
            Temperatura(p, tabella);
            if (std::abs(tabella - esatta) > kScartoMassimo) m_nodi[i].newton = true;
        }
    }
}

double CInversaSaturazione::Pressione(double T) const {
    const double theta = 1.0 - T / m_anc.Tr;
    if (theta <= 0.0) return m_anc.pr;
    return m_anc.pr * std::exp(m_anc.Tr / T * SerieTheta(m_a, kEsponentiPressione, theta));
}

double CInversaSaturazione::Pendenza(double T) const {
    // ln p = ln pr + Tr x s(theta), theta = 1 - 1/(Tr x): d ln p/dx = Tr s + ds/dtheta / x.
    const double x = 1.0 / T;
    const double theta = 1.0 - T / m_anc.Tr;
    if (theta <= 0.0) return 0.0;
    double ds = 0.0;
    const double s = SerieTheta(m_a, kEsponentiPressione, theta, &ds);
    return 1.0 / (m_anc.Tr * s + ds / x);
}

double CInversaSaturazione::Newton(double lnp, double x) const {
    const double x0 = 1.0 / m_Tmin, x1 = 1.0 / m_Tmax;
    for (int k = 0; k < 50; ++k) {
        const double Tk = 1.0 / x;
        const double theta = 1.0 - Tk / m_anc.Tr;
        double ds = 0.0;
        const double s = SerieTheta(m_a, kEsponentiPressione, theta, &ds);
        const double f = m_anc.Tr * x * s + std::log(m_anc.pr) - lnp;
        const double df = m_anc.Tr * s + ds / x;
        const double passo = f / df;
        x = std::clamp(x - passo, x1, x0);
        if (std::abs(passo) < 1e-12 * x) break;
    }
    return x;
}

bool CInversaSaturazione::TemperaturaIterativa(double p, double& T) const {
    if (!(p >= m_pMin && p <= m_pMax)) return false;
    if (p == m_pMax) {
        T = m_Tmax;
        return true;
    }
    // Started from the straight line of ln p in 1/T between the range ends.
    const double lnp = std::log(p);
    const double x0 = 1.0 / m_Tmin, x1 = 1.0 / m_Tmax;
    T = 1.0 / Newton(lnp, x0 + (x1 - x0) * (lnp - m_lnpMin) / (m_lnpMax - m_lnpMin));
    return true;
}

bool CInversaSaturazione::Temperatura(double p, double& T) const {
    if (!(p >= m_pMin && p <= m_pMax)) return false;
    const double u = (std::log(p) - m_u0) / m_du;
    const int i = std::min(static_cast<int>(u), static_cast<int>(m_nodi.size()) - 2);
    const double t = u - i, t2 = t * t, t3 = t2 * t;
    const Nodo& a = m_nodi[i];
    const Nodo& b = m_nodi[i + 1];
    double x = (2.0 * t3 - 3.0 * t2 + 1.0) * a.x + (t3 - 2.0 * t2 + t) * m_du * a.dx +
               (3.0 * t2 - 2.0 * t3) * b.x + (t3 - t2) * m_du * b.dx;
    if (a.newton) x = Newton(std::log(p), x);
    T = 1.0 / x;
    return true;
}

}  // namespace refrigeranti
