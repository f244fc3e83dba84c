#include "CTabellaRefrigerante.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kZeroC = 273.15;
constexpr double kPassiLimite = 12;        // halvings when looking for the lowest valid liquid temperature
constexpr int kNodiMin = 4;                // saturation nodes of the shortest table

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

// Where x lies on n nodes from x0 (node i and the share t of the way to the
// next), held at the ends beyond them: found once for the several values read there.
struct Tratto {
    int i;
    double t;
    template <class V>
    double Valore(const V& v) const
    {
        return v[i] + t * (v[i + 1] - v[i]);
    }
};

Tratto TrattoNodi(double x0, double passo, int n, double x)
{
    const double u = std::clamp((x - x0) / passo, 0.0, static_cast<double>(n - 1));
    const int i = std::min(static_cast<int>(u), n - 2);
    return {i, u - i};
}

// Cubic Hermite of the nodes (values h, slopes d) on one interval, t in 0..1.
double HermiteTratto(double h0, double d0, double h1, double d1, double passo, double t)
{
    const double t2 = t * t, t3 = t2 * t;
    return (2.0 * t3 - 3.0 * t2 + 1.0) * h0 + (t3 - 2.0 * t2 + t) * passo * d0 + (-2.0 * t3 + 3.0 * t2) * h1 + (t3 - t2) * passo * d1;
}

// Hermite interpolation on n nodes from x0 of an enthalpy (node values h(i),
// slopes d(i)); beyond the nodes the enthalpy goes on with the end slope.
template <class Nodo>
double HermiteNodi(Nodo nodo, double x0, double passo, int n, double x)
{
    const double u = (x - x0) / passo;
    double h0, d0, h1, d1;
    if (u <= 0.0) {
        nodo(0, h0, d0);
        return h0 + (x - x0) * d0;
    }
    if (u >= n - 1) {
        nodo(n - 1, h1, d1);
        return h1 + (x - x0 - (n - 1) * passo) * d1;
    }
    const int i = std::min(static_cast<int>(u), n - 2);
    nodo(i, h0, d0);
    nodo(i + 1, h1, d1);
    return HermiteTratto(h0, d0, h1, d1, passo, u - i);
}

// Its inverse: the x where the enthalpy is y (rising nodes).
template <class Nodo>
double HermiteNodiInverso(Nodo nodo, double x0, double passo, int n, double y)
{
    double h0, d0, h1, d1;
    nodo(0, h0, d0);
    if (y <= h0) return x0 + (y - h0) / d0;
    nodo(n - 1, h1, d1);
    if (y >= h1) return x0 + (n - 1) * passo + (y - h1) / d1;
    // The interval whose ends bracket y.
    int lo = 0, hi = n - 1;
    while (hi - lo > 1) {
        const int m = (lo + hi) / 2;
        double hm, dm;
        nodo(m, hm, dm);
        (hm <= y ? lo : hi) = m;
    }
    const int i = lo;
    nodo(i, h0, d0);
    nodo(i + 1, h1, d1);
    // Newton from the secant estimate, kept inside a shrinking bracket.
    double a = 0.0, b = 1.0;
    double t = (y - h0) / (h1 - h0);
    for (int k = 0; k < 40; ++k) {
        const double r = HermiteTratto(h0, d0, h1, d1, passo, t) - y;
        if (r == 0.0) break;
        (r > 0.0 ? b : a) = t;
        const double d = (6.0 * t * t - 6.0 * t) * h0 / passo + (3.0 * t * t - 4.0 * t + 1.0) * d0
            + (-6.0 * t * t + 6.0 * t) * h1 / passo + (3.0 * t * t - 2.0 * t) * d1;
        const double passoNewton = d > 0.0 ? r / (d * passo) : 1.0;
        if (std::fabs(passoNewton) <= 1e-13) {
            t = std::clamp(t - passoNewton, a, b);
            break;
        }
        t -= passoNewton;
        if (!(t > a && t < b)) t = 0.5 * (a + b);
    }
    return x0 + (i + t) * passo;
}

} // namespace

bool CTabellaRefrigerante::Prepara(refrigeranti::CFreon& f, double pRif, double pMin, double pMax, double tLiquidoMin,
                                   double surriscaldamentoMax)
{
    return Prepara(CNodiRefrigerante::Condivisi(f), f, pRif, pMin, pMax, tLiquidoMin, surriscaldamentoMax);
}

bool CTabellaRefrigerante::Prepara(std::shared_ptr<CNodiRefrigerante> nodi, refrigeranti::CFreon& f, double pRif, double pMin,
                                   double pMax, double tLiquidoMin, double surriscaldamentoMax)
{
    if (!nodi || !(pMin > 0.0) || !(pMax > pMin) || !(pRif >= pMin && pRif <= pMax)) return false;
    surriscaldamentoMax = std::max(surriscaldamentoMax, 1.0);
    // The table is a function of the nodes and the span only: the same span on the same nodes is the same table.
    if (m_f && nodi == m_nodi && &f == m_f && pRif == m_pRif && pMin == m_pMin && pMax == m_pMax
        && tLiquidoMin == m_tLiquidoMin && surriscaldamentoMax == m_surriscaldamentoMax)
        return true;
    m_f = nullptr;
    m_nodi = std::move(nodi);
    m_pRif = pRif;
    m_pMin = pMin;
    m_pMax = pMax;
    m_tLiquidoMin = tLiquidoMin;
    m_surriscaldamentoMax = surriscaldamentoMax;

    // The liquid reaches from below the bubble point of the lowest pressure (or
    // from the lowest temperature at which the fluid has a liquid, steam's
    // triple point) to above that of the highest.
    const double tBollaMin = f.BubblePoint(pMin) - kZeroC, tBollaMax = f.BubblePoint(pMax) - kZeroC;
    if (!Valido(tBollaMin) || !Valido(tBollaMax)) return false;
    double tMin = std::min(tLiquidoMin, tBollaMin - 1.0);
    const double tMax = tBollaMax + 1.0;
    if (!Positivo(f.psat(tMin, 1.0f))) {
        double lo = tMin, hi = tMax;
        if (!Positivo(f.psat(hi, 1.0f))) return false;
        for (int i = 0; i < kPassiLimite; ++i) {
            const double m = 0.5 * (lo + hi);
            (Positivo(f.psat(m, 1.0f)) ? hi : lo) = m;
        }
        tMin = hi;
    }
    const double pBassa = f.psat(tMin, 1.0f), pAlta = f.psat(tMax, 1.0f);
    const double uMin = std::log(pMin), uMax = std::log(pMax);
    const double uBasso = std::min(uMin, std::log(pBassa));
    const double uAlto = Positivo(pAlta) ? std::max(uMax, std::log(pAlta)) : uMax;
    m_f = &f;
    if (!CostruisciSaturazione(uMin, uMax, uBasso, uAlto) || !CostruisciLiquido(tMin, tMax) || !CostruisciVapore(surriscaldamentoMax)) {
        m_f = nullptr;
        return false;
    }
    return true;
}

bool CTabellaRefrigerante::CostruisciSaturazione(double uMin, double uMax, double uBasso, double uAlto)
{
    // Every node inside the span must be there; of those beyond it (for the
    // liquid and the four-node interpolation) the ones the fluid cannot give
    // end the table.
    const double du = Nodi::kPassoLnP;
    const int primo = static_cast<int>(std::floor(uBasso / du)) - 1, ultimo = static_cast<int>(std::floor(uAlto / du)) + 2;
    const int dentroDa = static_cast<int>(std::ceil(uMin / du)), dentroA = static_cast<int>(std::floor(uMax / du));
    int da = dentroDa, a = dentroDa - 1;
    for (int i = dentroDa; i <= dentroA; ++i) {
        if (!m_nodi->NodoSaturo(i, *m_f)) return false;
        a = i;
    }
    while (da > primo && m_nodi->NodoSaturo(da - 1, *m_f)) --da;
    while (a < ultimo && m_nodi->NodoSaturo(a + 1, *m_f)) ++a;
    m_i0 = da;
    m_nSat = a - da + 1;
    if (m_nSat < kNodiMin) return false;
    // The nodes lie side by side in the store.
    m_sat = m_nodi->NodoSaturo(da, *m_f);
    for (int i = 1; i < m_nSat; ++i)
        if (!(m_sat[i][Nodi::T_BOLLA] > m_sat[i - 1][Nodi::T_BOLLA])) return false;
    return true;
}

double CTabellaRefrigerante::ValoreSaturo(int k, double x) const
{
    double w[4];
    const int i = Pesi4(x, m_nSat, w);
    return w[0] * m_sat[i][k] + w[1] * m_sat[i + 1][k] + w[2] * m_sat[i + 2][k] + w[3] * m_sat[i + 3][k];
}

double CTabellaRefrigerante::PosizioneBolla(double t, int& tratto) const
{
    // The interval of nodes around t (the caller asks for rising t), then the
    // cubic solved there by regula falsi (Illinois).
    while (tratto < m_nSat - 2 && m_sat[tratto + 1][Nodi::T_BOLLA] <= t) ++tratto;
    double a = tratto, b = tratto + 1.0;
    double fa = m_sat[tratto][Nodi::T_BOLLA] - t, fb = m_sat[tratto + 1][Nodi::T_BOLLA] - t;
    if (fa >= 0.0) return a;
    if (fb <= 0.0) return b;
    double x = a;
    int lato = 0;
    for (int k = 0; k < 100 && b - a > 1e-13; ++k) {
        x = (a * fb - b * fa) / (fb - fa);
        const double fx = ValoreSaturo(Nodi::T_BOLLA, x) - t;
        if (std::fabs(fx) < 1e-12) break;
        if (fx < 0.0) {
            a = x;
            fa = fx;
            if (lato < 0) fb *= 0.5;
            lato = -1;
        } else {
            b = x;
            fb = fx;
            if (lato > 0) fa *= 0.5;
            lato = 1;
        }
    }
    return x;
}

bool CTabellaRefrigerante::CostruisciLiquido(double tMin, double tMax)
{
    // Nodes every kPassoLiquido K over the span, inside the bubble temperatures
    // of the saturation nodes.
    const double tPrimo = m_sat[0][Nodi::T_BOLLA], tUltimo = m_sat[m_nSat - 1][Nodi::T_BOLLA];
    int da = static_cast<int>(std::floor(tMin / kPassoLiquido)), a = static_cast<int>(std::ceil(tMax / kPassoLiquido));
    while (da * kPassoLiquido < tPrimo) ++da;
    while (a * kPassoLiquido > tUltimo) --a;
    m_nL = a - da + 1;
    if (m_nL < 3) return false;
    m_tL0 = da * kPassoLiquido;
    for (auto& v : m_liq) v.resize(m_nL);
    m_pendenzaL.resize(m_nL);
    static constexpr int kDaSaturo[N_LIQ] = {Nodi::H_L, Nodi::CP_L, Nodi::RHO_L, Nodi::MU_L, Nodi::K_L};
    int tratto = 0;
    for (int i = 0; i < m_nL; ++i) {
        const double x = PosizioneBolla(m_tL0 + i * kPassoLiquido, tratto);
        for (int k = 0; k < N_LIQ; ++k) m_liq[k][i] = ValoreSaturo(kDaSaturo[k], x);
        for (int k = L_CP; k < N_LIQ; ++k)
            if (!(m_liq[k][i] > 0.0)) return false;
    }
    // The Hermite slopes of the bubble-line enthalpy are its own differences:
    // along that line dh/dT is not the isobaric cp of the liquid.
    const std::vector<double>& h = m_liq[L_H];
    const int n = m_nL;
    m_pendenzaL[0] = (-3.0 * h[0] + 4.0 * h[1] - h[2]) / (2.0 * kPassoLiquido);
    for (int i = 1; i < n - 1; ++i) m_pendenzaL[i] = (h[i + 1] - h[i - 1]) / (2.0 * kPassoLiquido);
    m_pendenzaL[n - 1] = (3.0 * h[n - 1] - 4.0 * h[n - 2] + h[n - 3]) / (2.0 * kPassoLiquido);
    for (double pendenza : m_pendenzaL)
        if (!(pendenza > 0.0)) return false;
    return true;
}

bool CTabellaRefrigerante::CostruisciVapore(double surriscaldamentoMax)
{
    // The levels of the grid around the span, and one at the reference pressure
    // itself, where the coil's known state lies.
    const double dl = Nodi::kPassoLivello, uRif = std::log(m_pRif);
    const int primo = static_cast<int>(std::floor(std::log(m_pMin) / dl));
    const int ultimo = std::max(primo + 1, static_cast<int>(std::ceil(std::log(m_pMax) / dl)));
    m_nV = std::min(Nodi::kNodiVapore, std::max(3, static_cast<int>(std::ceil(surriscaldamentoMax / Nodi::kPassoSurriscaldamento)) + 1));
    m_uLivello.clear();
    m_jLivello.clear();
    m_lRif = -1;
    for (int j = primo; j <= ultimo; ++j) {
        const double u = Nodi::LnPLivello(j);
        if (m_lRif < 0 && u >= uRif) {
            m_lRif = static_cast<int>(m_uLivello.size());
            m_uLivello.push_back(uRif);
            m_jLivello.push_back(kLivelloEsatto);
        }
        if (u == uRif) continue;
        m_uLivello.push_back(u);
        m_jLivello.push_back(j);
    }
    m_livelli.assign(m_uLivello.size(), nullptr);
    m_livelloRif = m_nodi->LivelloVaporeA(m_pRif, m_nV, *m_f);
    m_livelli[m_lRif] = m_livelloRif.get();
    return m_livelloRif != nullptr;
}

const CNodiRefrigerante::Livello& CTabellaRefrigerante::Livello(int l) const
{
    if (!m_livelli[l]) {
        // (Every level but the reference one is on the grid.)
        const Nodi::Livello* livello = m_nodi->LivelloVapore(m_jLivello[l], m_nV, *m_f);
        m_livelli[l] = livello ? livello : &Livello(l < m_lRif ? l + 1 : l - 1);
    }
    return *m_livelli[l];
}

void CTabellaRefrigerante::Saturazione(double p, Saturo& s) const
{
    const double u = std::log(p);
    s.p = p;
    const int nLivelli = static_cast<int>(m_uLivello.size());
    int l = 0;
    while (l < nLivelli - 2 && u > m_uLivello[l + 1]) ++l;
    s.livello = l;
    s.peso = std::clamp((u - m_uLivello[l]) / (m_uLivello[l + 1] - m_uLivello[l]), 0.0, 1.0);
    double w[4];
    const int i = Pesi4(u / Nodi::kPassoLnP - m_i0, m_nSat, w);
    auto v = [&](int k) { return w[0] * m_sat[i][k] + w[1] * m_sat[i + 1][k] + w[2] * m_sat[i + 2][k] + w[3] * m_sat[i + 3][k]; };
    s.tBolla = v(Nodi::T_BOLLA);
    s.tRugiada = v(Nodi::T_RUGIADA);
    s.hL = v(Nodi::H_L);
    s.hV = v(Nodi::H_V);
    s.rhoL = v(Nodi::RHO_L);
    s.rhoV = v(Nodi::RHO_V);
    s.muL = v(Nodi::MU_L);
    s.muV = v(Nodi::MU_V);
    s.kL = v(Nodi::K_L);
    s.kV = v(Nodi::K_V);
    s.cpL = v(Nodi::CP_L);
    s.cpV = v(Nodi::CP_V);
}

double CTabellaRefrigerante::TLiquido(double h, const Saturo& s) const
{
    const double* hl = m_liq[L_H].data();
    const double* d = m_pendenzaL.data();
    auto nodo = [&](int i, double& hi, double& di) {
        hi = hl[i];
        di = d[i];
    };
    const double hBolla = HermiteNodi(nodo, m_tL0, kPassoLiquido, m_nL, s.tBolla);
    return HermiteNodiInverso(nodo, m_tL0, kPassoLiquido, m_nL, hBolla - (s.hL - h));
}

double CTabellaRefrigerante::HLiquido(double t, const Saturo& s) const
{
    const double* hl = m_liq[L_H].data();
    const double* d = m_pendenzaL.data();
    auto nodo = [&](int i, double& hi, double& di) {
        hi = hl[i];
        di = d[i];
    };
    return s.hL - (HermiteNodi(nodo, m_tL0, kPassoLiquido, m_nL, s.tBolla) - HermiteNodi(nodo, m_tL0, kPassoLiquido, m_nL, t));
}

void CTabellaRefrigerante::Liquido(double t, Fase& f) const
{
    const Tratto tr = TrattoNodi(m_tL0, kPassoLiquido, m_nL, t);
    f.t = t;
    f.cp = tr.Valore(m_liq[L_CP]);
    f.rho = tr.Valore(m_liq[L_RHO]);
    f.mu = tr.Valore(m_liq[L_MU]);
    f.k = tr.Valore(m_liq[L_K]);
}

void CTabellaRefrigerante::NodoVapore(const Nodi::Livello& a, const Nodi::Livello& b, double peso, int i, double& h, double& cp)
{
    h = a.v[Nodi::V_H][i] + peso * (b.v[Nodi::V_H][i] - a.v[Nodi::V_H][i]);
    cp = a.v[Nodi::V_CP][i] + peso * (b.v[Nodi::V_CP][i] - a.v[Nodi::V_CP][i]);
}

double CTabellaRefrigerante::TVapore(double h, const Saturo& s) const
{
    // The two levels are looked up once, not at every node the search reads.
    const Nodi::Livello& a = Livello(s.livello);
    const Nodi::Livello& b = Livello(s.livello + 1);
    auto nodo = [&](int i, double& hi, double& cp) { NodoVapore(a, b, s.peso, i, hi, cp); };
    return s.tRugiada + HermiteNodiInverso(nodo, 0.0, Nodi::kPassoSurriscaldamento, m_nV, h - s.hV);
}

double CTabellaRefrigerante::HVapore(double t, const Saturo& s) const
{
    const Nodi::Livello& a = Livello(s.livello);
    const Nodi::Livello& b = Livello(s.livello + 1);
    auto nodo = [&](int i, double& hi, double& cp) { NodoVapore(a, b, s.peso, i, hi, cp); };
    return s.hV + HermiteNodi(nodo, 0.0, Nodi::kPassoSurriscaldamento, m_nV, t - s.tRugiada);
}

void CTabellaRefrigerante::Vapore(double t, double p, const Saturo& s, Fase& f) const
{
    const Nodi::Livello& la = Livello(s.livello);
    const Nodi::Livello& lb = Livello(s.livello + 1);
    const Tratto tr = TrattoNodi(0.0, Nodi::kPassoSurriscaldamento, m_nV, t - s.tRugiada);
    auto valore = [&](int k) {
        const double a = tr.Valore(la.v[k]), b = tr.Valore(lb.v[k]);
        return a + s.peso * (b - a);
    };
    f.t = t;
    f.cp = valore(Nodi::V_CP);
    f.mu = valore(Nodi::V_MU);
    f.k = valore(Nodi::V_K);
    // The density over the pressure, between the levels.
    const double a = tr.Valore(la.v[Nodi::V_RHO]) / la.p;
    const double b = tr.Valore(lb.v[Nodi::V_RHO]) / lb.p;
    f.rho = p * (a + s.peso * (b - a));
}
