#include "TabellaPrecedente.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kZeroC = 273.15;
constexpr double kKilo = 1000.0;           // kJ/kg K of the refrigerant object -> J/kg K
constexpr double kSopraRugiada = 0.02;     // K: the vapour at "zero superheat" is taken this far above the dew point
constexpr double kPassiLimite = 12;        // halvings when looking for the lowest valid liquid temperature

bool Valido(double v) { return std::isfinite(v) && v != refrigeranti::CFreon::kFallito; }
bool Positivo(double v) { return Valido(v) && v > 0.0; }

// First of the four nodes around u and the cubic Lagrange weights.
int Pesi4(double u, int n, double w[4])
{
    const int i = std::clamp(static_cast<int>(std::floor(u)) - 1, 0, n - 4);
    const double t = u - i; // 0..3 over the four nodes
    w[0] = -(t - 1.0) * (t - 2.0) * (t - 3.0) / 6.0;
    w[1] = t * (t - 2.0) * (t - 3.0) / 2.0;
    w[2] = -t * (t - 1.0) * (t - 3.0) / 2.0;
    w[3] = t * (t - 1.0) * (t - 2.0) / 6.0;
    return i;
}

} // namespace

bool CTabellaPrecedente::Prepara(refrigeranti::CFreon& f, double pRif, double pMin, double pMax, double tLiquidoMin,
                                   double surriscaldamentoMax)
{
    if (!(pMin > 0.0) || !(pMax > pMin) || !(pRif >= pMin && pRif <= pMax)) return false;
    surriscaldamentoMax = std::max(surriscaldamentoMax, 1.0);
    // The same object may be given again for another fluid at the same address:
    // the dew point of the reference pressure tells them apart.
    const double tRif = f.tsat(pRif);
    if (m_f == &f && pRif == m_pRif && pMin >= m_pMin && pMax <= m_pMax && tLiquidoMin >= m_tL0
        && surriscaldamentoMax <= m_dtV * (kNodiV - 1) && tRif == m_tRugiadaRif)
        return true;
    m_f = nullptr;
    if (!Valido(tRif)) return false;
    m_pRif = pRif;
    m_pMin = pMin;
    m_pMax = pMax;
    m_tRugiadaRif = tRif;
    // Nodes uniform in ln p over the span, one of them at the reference pressure
    // (where the coil's known pressure lies), so that its saturation is exact.
    m_du = (std::log(pMax) - std::log(pMin)) / (kNodiP - 2);
    m_u0 = std::log(pRif) - std::ceil((std::log(pRif) - std::log(pMin)) / m_du - 1e-9) * m_du;
    if (!CostruisciSaturazione(f)) return false;
    const double tLiquidoMax = m_sat[T_BOLLA][kNodiP - 1] + 1.0;
    if (!CostruisciLiquido(f, std::min(tLiquidoMin, m_sat[T_BOLLA][0] - 1.0), tLiquidoMax)) return false;
    if (!CostruisciVapore(f, surriscaldamentoMax)) return false;
    m_f = &f;
    return true;
}

bool CTabellaPrecedente::CostruisciSaturazione(refrigeranti::CFreon& f)
{
    for (int i = 0; i < kNodiP; ++i) {
        const double p = std::exp(m_u0 + i * m_du);
        const double tR = f.tsat(p);
        const double tB = f.BubblePoint(p);
        if (!Valido(tR) || !Positivo(tB)) return false;
        const double v[N_SAT] = {tB - kZeroC,        tR,           f.hprimt(tR), f.hbist(tR),
                                 1.0 / f.vprimp(p),  1.0 / f.vbisp(p), f.vilp(p),  f.vivp(p),
                                 f.condlp(p),        f.condvp(p),  kKilo * f.cplp(p), kKilo * f.cpbisp(p)};
        for (int k = 0; k < N_SAT; ++k) {
            const bool ok = k == T_BOLLA || k == T_RUGIADA || k == H_L || k == H_V ? Valido(v[k]) : Positivo(v[k]);
            if (!ok) return false;
            m_sat[k][i] = v[k];
        }
        if (!(m_sat[H_V][i] > m_sat[H_L][i])) return false;
    }
    return true;
}

bool CTabellaPrecedente::CostruisciLiquido(refrigeranti::CFreon& f, double tMin, double tMax)
{
    // Below its lowest temperature (steam: the triple point) the fluid has no liquid:
    // the table starts at the lowest temperature it can give.
    if (!Positivo(f.psat(tMin, 1.0f))) {
        double lo = tMin, hi = tMax;
        if (!Positivo(f.psat(hi, 1.0f))) return false;
        for (int i = 0; i < kPassiLimite; ++i) {
            const double m = 0.5 * (lo + hi);
            (Positivo(f.psat(m, 1.0f)) ? hi : lo) = m;
        }
        tMin = hi;
    }
    m_tL0 = tMin;
    m_dtL = (tMax - tMin) / (kNodiL - 1);
    for (int i = 0; i < kNodiL; ++i) {
        const double t = tMin + i * m_dtL;
        const double pb = f.psat(t, 1.0f);
        if (!Positivo(pb)) return false;
        // hprimt takes the dew temperature of the pressure.
        const double tDew = f.DewPoint(pb);
        if (!Positivo(tDew)) return false;
        const double v[N_LIQ] = {f.hprimt(tDew - kZeroC), kKilo * f.cplp(pb), 1.0 / f.vprimp(pb), f.vilp(pb), f.condlp(pb)};
        for (int k = 0; k < N_LIQ; ++k) {
            if (!(k == L_H ? Valido(v[k]) : Positivo(v[k]))) return false;
            m_liq[k][i] = v[k];
        }
    }
    // The Hermite slopes of the bubble-line enthalpy are its own differences:
    // along that line dh/dT is not the isobaric cp of the liquid.
    const std::array<double, kNodiL>& h = m_liq[L_H];
    m_pendenzaL[0] = (-3.0 * h[0] + 4.0 * h[1] - h[2]) / (2.0 * m_dtL);
    for (int i = 1; i < kNodiL - 1; ++i) m_pendenzaL[i] = (h[i + 1] - h[i - 1]) / (2.0 * m_dtL);
    m_pendenzaL[kNodiL - 1] = (3.0 * h[kNodiL - 1] - 4.0 * h[kNodiL - 2] + h[kNodiL - 3]) / (2.0 * m_dtL);
    for (double pendenza : m_pendenzaL)
        if (!(pendenza > 0.0)) return false;
    return true;
}

bool CTabellaPrecedente::CostruisciVapore(refrigeranti::CFreon& f, double dtMax)
{
    m_dtV = dtMax / (kNodiV - 1);
    // Levels: the ends of the span and the reference pressure, with even steps
    // in ln p between them.
    const double chiavi[3] = {std::log(m_pMin), std::log(m_pRif), std::log(m_pMax)};
    m_livelli = 0;
    m_uLivello[m_livelli++] = chiavi[0];
    for (int j = 1; j < 3; ++j) {
        const double tratto = chiavi[j] - chiavi[j - 1];
        if (tratto <= 0.0) continue;
        const int n = std::max(1, static_cast<int>(std::ceil(tratto / kLivelloMassimo - 1e-9)));
        for (int i = 1; i <= n && m_livelli < kLivelliMax; ++i) m_uLivello[m_livelli++] = chiavi[j - 1] + tratto * i / n;
    }
    for (int l = 0; l < m_livelli; ++l)
        if (!CostruisciLivello(f, l)) return false;
    return true;
}

bool CTabellaPrecedente::CostruisciLivello(refrigeranti::CFreon& f, int livello)
{
    const double p = std::exp(m_uLivello[livello]);
    const double tRugiada = f.tsat(p);
    if (!Valido(tRugiada)) return false;
    auto& vap = m_vap[livello];
    double cpPrima = 0.0;
    for (int i = 0; i < kNodiV; ++i) {
        const double t = tRugiada + std::max(i * m_dtV, kSopraRugiada);
        const double v[N_VAP] = {0.0, kKilo * f.cpvap(t, p), 1.0 / f.vvap(t, p), f.vivap(t, p), f.condvap(t, p)};
        for (int k = 1; k < N_VAP; ++k) {
            if (!Positivo(v[k])) return false;
            vap[k][i] = v[k];
        }
        // The density as at the reference pressure, for the interpolation between levels.
        vap[V_RHO][i] *= m_pRif / p;
        if (i == 0) {
            vap[V_H][0] = 0.0;
        } else {
            const double cpMedio = kKilo * f.cpvap(tRugiada + (i - 0.5) * m_dtV, p);
            if (!Positivo(cpMedio)) return false;
            vap[V_H][i] = vap[V_H][i - 1] + m_dtV * (cpPrima + 4.0 * cpMedio + v[V_CP]) / 6.0;
        }
        cpPrima = v[V_CP];
    }
    return true;
}

void CTabellaPrecedente::Saturazione(double p, Saturo& s) const
{
    const double u = std::log(p);
    s.p = p;
    int l = 0;
    while (l < m_livelli - 2 && u > m_uLivello[l + 1]) ++l;
    s.livello = l;
    s.peso = m_livelli > 1 ? std::clamp((u - m_uLivello[l]) / (m_uLivello[l + 1] - m_uLivello[l]), 0.0, 1.0) : 0.0;
    double w[4];
    const int i = Pesi4((u - m_u0) / m_du, kNodiP, w);
    auto v = [&](int k) { return w[0] * m_sat[k][i] + w[1] * m_sat[k][i + 1] + w[2] * m_sat[k][i + 2] + w[3] * m_sat[k][i + 3]; };
    s.tBolla = v(T_BOLLA);
    s.tRugiada = v(T_RUGIADA);
    s.hL = v(H_L);
    s.hV = v(H_V);
    s.rhoL = v(RHO_L);
    s.rhoV = v(RHO_V);
    s.muL = v(MU_L);
    s.muV = v(MU_V);
    s.kL = v(K_L);
    s.kV = v(K_V);
    s.cpL = v(CP_L);
    s.cpV = v(CP_V);
}

double CTabellaPrecedente::Lineare(const double* v, double x0, double passo, int n, double x)
{
    const double u = std::clamp((x - x0) / passo, 0.0, static_cast<double>(n - 1));
    const int i = std::min(static_cast<int>(u), n - 2);
    const double t = u - i;
    return v[i] + t * (v[i + 1] - v[i]);
}

double CTabellaPrecedente::Hermite(const double* h, const double* cp, double x0, double passo, int n, double x)
{
    const double u = (x - x0) / passo;
    // Beyond the table the enthalpy goes on with the end slope.
    if (u <= 0.0) return h[0] + (x - x0) * cp[0];
    if (u >= n - 1) return h[n - 1] + (x - x0 - (n - 1) * passo) * cp[n - 1];
    const int i = std::min(static_cast<int>(u), n - 2);
    const double t = u - i, t2 = t * t, t3 = t2 * t;
    return (2.0 * t3 - 3.0 * t2 + 1.0) * h[i] + (t3 - 2.0 * t2 + t) * passo * cp[i] + (-2.0 * t3 + 3.0 * t2) * h[i + 1]
        + (t3 - t2) * passo * cp[i + 1];
}

double CTabellaPrecedente::HermiteInverso(const double* h, const double* cp, double x0, double passo, int n, double y)
{
    if (y <= h[0]) return x0 + (y - h[0]) / cp[0];
    if (y >= h[n - 1]) return x0 + (n - 1) * passo + (y - h[n - 1]) / cp[n - 1];
    int i = 0;
    while (i < n - 2 && h[i + 1] <= y) ++i;
    // Newton from the secant estimate, kept inside a shrinking bracket.
    double a = x0 + i * passo, b = a + passo;
    double x = a + passo * (y - h[i]) / (h[i + 1] - h[i]);
    for (int k = 0; k < 40; ++k) {
        const double r = Hermite(h, cp, x0, passo, n, x) - y;
        if (r == 0.0) return x;
        (r > 0.0 ? b : a) = x;
        const double u = (x - x0) / passo - i;
        const double d = (6.0 * u * u - 6.0 * u) * h[i] / passo + (3.0 * u * u - 4.0 * u + 1.0) * cp[i]
            + (-6.0 * u * u + 6.0 * u) * h[i + 1] / passo + (3.0 * u * u - 2.0 * u) * cp[i + 1];
        const double passoNewton = d > 0.0 ? r / d : passo;
        if (std::fabs(passoNewton) <= 1e-13 * passo) return std::clamp(x - passoNewton, a, b);
        x -= passoNewton;
        if (!(x > a && x < b)) x = 0.5 * (a + b);
    }
    return x;
}

double CTabellaPrecedente::TLiquido(double h, const Saturo& s) const
{
    const double* hl = m_liq[L_H].data();
    const double* cp = m_pendenzaL.data();
    const double hBolla = Hermite(hl, cp, m_tL0, m_dtL, kNodiL, s.tBolla);
    return HermiteInverso(hl, cp, m_tL0, m_dtL, kNodiL, hBolla - (s.hL - h));
}

double CTabellaPrecedente::HLiquido(double t, const Saturo& s) const
{
    const double* hl = m_liq[L_H].data();
    const double* cp = m_pendenzaL.data();
    return s.hL - (Hermite(hl, cp, m_tL0, m_dtL, kNodiL, s.tBolla) - Hermite(hl, cp, m_tL0, m_dtL, kNodiL, t));
}

void CTabellaPrecedente::Liquido(double t, Fase& f) const
{
    f.t = t;
    f.cp = Lineare(m_liq[L_CP].data(), m_tL0, m_dtL, kNodiL, t);
    f.rho = Lineare(m_liq[L_RHO].data(), m_tL0, m_dtL, kNodiL, t);
    f.mu = Lineare(m_liq[L_MU].data(), m_tL0, m_dtL, kNodiL, t);
    f.k = Lineare(m_liq[L_K].data(), m_tL0, m_dtL, kNodiL, t);
}

void CTabellaPrecedente::NodiVapore(const Saturo& s, double* h, double* cp) const
{
    const auto& a = m_vap[s.livello];
    const auto& b = m_vap[std::min(s.livello + 1, m_livelli - 1)];
    for (int i = 0; i < kNodiV; ++i) {
        h[i] = a[V_H][i] + s.peso * (b[V_H][i] - a[V_H][i]);
        cp[i] = a[V_CP][i] + s.peso * (b[V_CP][i] - a[V_CP][i]);
    }
}

double CTabellaPrecedente::ValoreVapore(int k, const Saturo& s, double dt) const
{
    const double a = Lineare(m_vap[s.livello][k].data(), 0.0, m_dtV, kNodiV, dt);
    const double b = Lineare(m_vap[std::min(s.livello + 1, m_livelli - 1)][k].data(), 0.0, m_dtV, kNodiV, dt);
    return a + s.peso * (b - a);
}

double CTabellaPrecedente::TVapore(double h, const Saturo& s) const
{
    double nodi[kNodiV], cp[kNodiV];
    NodiVapore(s, nodi, cp);
    return s.tRugiada + HermiteInverso(nodi, cp, 0.0, m_dtV, kNodiV, h - s.hV);
}

double CTabellaPrecedente::HVapore(double t, const Saturo& s) const
{
    double nodi[kNodiV], cp[kNodiV];
    NodiVapore(s, nodi, cp);
    return s.hV + Hermite(nodi, cp, 0.0, m_dtV, kNodiV, t - s.tRugiada);
}

void CTabellaPrecedente::Vapore(double t, double p, const Saturo& s, Fase& f) const
{
    const double dt = t - s.tRugiada;
    f.t = t;
    f.cp = ValoreVapore(V_CP, s, dt);
    f.rho = ValoreVapore(V_RHO, s, dt) * p / m_pRif;
    f.mu = ValoreVapore(V_MU, s, dt);
    f.k = ValoreVapore(V_K, s, dt);
}
