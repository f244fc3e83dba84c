#include "CNodiRefrigerante.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <typeindex>

namespace {

constexpr double kNodiZeroC = 273.15;
constexpr double kNodiKilo = 1000.0; // kJ/kg K of the refrigerant object -> J/kg K

bool NodoValido(double v) { return std::isfinite(v) && v != refrigeranti::CFreon::kFallito; }
bool NodoPositivo(double v) { return NodoValido(v) && v > 0.0; }

// What tells two fluids apart: the class of the object and its saturation
// pressures at a few temperatures (objects of one class may stand for
// different refrigerants).
using ImprontaFluido = std::tuple<std::type_index, double, double, double>;

ImprontaFluido Impronta(refrigeranti::CFreon& f)
{
    auto valore = [](double v) { return std::isfinite(v) ? v : refrigeranti::CFreon::kFallito; };
    return {std::type_index(typeid(f)), valore(f.psat(0.0, 1.0f)), valore(f.psat(0.0, 2.0f)), valore(f.psat(-20.0, 2.0f))};
}

} // namespace

CNodiRefrigerante::CNodiRefrigerante() = default;
CNodiRefrigerante::~CNodiRefrigerante() = default;

std::shared_ptr<CNodiRefrigerante> CNodiRefrigerante::Condivisi(refrigeranti::CFreon& f)
{
    static std::mutex registroMutex;
    static std::map<ImprontaFluido, std::shared_ptr<CNodiRefrigerante>> registro;
    const ImprontaFluido chiave = Impronta(f);
    const std::lock_guard<std::mutex> blocco(registroMutex);
    std::shared_ptr<CNodiRefrigerante>& nodi = registro[chiave];
    if (!nodi) nodi = std::make_shared<CNodiRefrigerante>();
    return nodi;
}

bool CNodiRefrigerante::CalcolaSaturo(int i, refrigeranti::CFreon& f, Saturo& v) const
{
    const double p = std::exp(LnP(i));
    const double tR = f.tsat(p);
    if (!NodoValido(tR) || f.Errore() != 0.0) return false;
    const double tB = f.BubblePoint(p);
    if (!NodoPositivo(tB)) return false;
    // The states at p first, which the object keeps for the calls after them
    // at the same pressure; the saturated vapour's enthalpy from them through
    // the latent heat (hbist would find the vapour again at the pressure of its
    // own dew-line inverse).
    v[T_BOLLA] = tB - kNodiZeroC;
    v[T_RUGIADA] = tR;
    v[RHO_L] = 1.0 / f.vprimp(p);
    v[RHO_V] = 1.0 / f.vbisp(p);
    v[MU_L] = f.vilp(p);
    v[MU_V] = f.vivp(p);
    v[K_L] = f.condlp(p);
    v[K_V] = f.condvp(p);
    v[CP_L] = kNodiKilo * f.cplp(p);
    v[CP_V] = kNodiKilo * f.cpbisp(p);
    const double latente = f.rcondp(p);
    v[H_L] = f.hprimt(tR);
    v[H_V] = NodoValido(latente) && NodoValido(v[H_L]) ? v[H_L] + latente : refrigeranti::CFreon::kFallito;
    for (int k = 0; k < N_SAT; ++k) {
        const bool ok = k == T_BOLLA || k == T_RUGIADA || k == H_L || k == H_V ? NodoValido(v[k]) : NodoPositivo(v[k]);
        if (!ok) return false;
    }
    return v[H_V] > v[H_L];
}

const CNodiRefrigerante::Saturo* CNodiRefrigerante::NodoSaturo(int i, refrigeranti::CFreon& f)
{
    if (i < kIndiceMin || i > kIndiceMax) return nullptr;
    const int k = i - kIndiceMin;
    const signed char stato = m_statoSaturo[k].load(std::memory_order_acquire);
    if (stato == PRONTO) return &m_saturo[k];
    if (stato == MANCANTE) return nullptr;
    // Computed outside the lock: two threads may compute the same node, and
    // both find the same values.
    Saturo v;
    const bool ok = CalcolaSaturo(i, f, v);
    const std::lock_guard<std::mutex> blocco(m_scrittura);
    if (m_statoSaturo[k].load(std::memory_order_relaxed) == ASSENTE) {
        if (ok) m_saturo[k] = v;
        m_statoSaturo[k].store(ok ? PRONTO : MANCANTE, std::memory_order_release);
    }
    return m_statoSaturo[k].load(std::memory_order_relaxed) == PRONTO ? &m_saturo[k] : nullptr;
}

int CNodiRefrigerante::CalcolaVapore(const Livello& l, int da, int a, refrigeranti::CFreon& f,
                                     std::array<std::array<double, kNodiVapore>, N_VAP>& v)
{
    int fine = da;
    for (; fine < a; ++fine) {
        const double t = l.tRugiada + std::max(fine * kPassoSurriscaldamento, kSopraRugiada);
        const double cp = kNodiKilo * f.cpvap(t, l.p), rho = 1.0 / f.vvap(t, l.p), mu = f.vivap(t, l.p), k = f.condvap(t, l.p);
        if (!NodoPositivo(cp) || !NodoPositivo(rho) || !NodoPositivo(mu) || !NodoPositivo(k)) break;
        v[V_CP][fine] = cp;
        v[V_RHO][fine] = rho;
        v[V_MU][fine] = mu;
        v[V_K][fine] = k;
    }
    if (fine < 3) return fine;
    // The enthalpy above the saturated vapour: Simpson's rule on each interval.
    for (int i = da; i < fine; ++i) {
        if (i == 0) {
            v[V_H][0] = 0.0;
            continue;
        }
        const double cpMedio = kNodiKilo * f.cpvap(l.tRugiada + (i - 0.5) * kPassoSurriscaldamento, l.p);
        if (!NodoPositivo(cpMedio)) return i;
        v[V_H][i] = v[V_H][i - 1] + kPassoSurriscaldamento * (v[V_CP][i - 1] + 4.0 * cpMedio + v[V_CP][i]) / 6.0;
    }
    return fine;
}

CNodiRefrigerante::Livello* CNodiRefrigerante::LivelloDellaGriglia(int j, refrigeranti::CFreon& f)
{
    const int k = j - kLivelloMin;
    std::atomic<Livello*>& posto = m_livello[k];
    std::atomic<signed char>& stato = m_statoLivello[k];
    Livello* l = posto.load(std::memory_order_acquire);
    if (l) return l;
    if (stato.load(std::memory_order_acquire) == MANCANTE) return nullptr;
    const double p = std::exp(LnPLivello(j));
    const double tR = f.tsat(p);
    const bool ok = NodoValido(tR) && f.Errore() == 0.0;
    const std::lock_guard<std::mutex> blocco(m_scrittura);
    l = posto.load(std::memory_order_relaxed);
    if (l) return l;
    if (!ok) {
        stato.store(MANCANTE, std::memory_order_release);
        return nullptr;
    }
    m_livelliCreati.push_back(std::make_unique<Livello>());
    l = m_livelliCreati.back().get();
    l->p = p;
    l->tRugiada = tR;
    posto.store(l, std::memory_order_release);
    return l;
}

const CNodiRefrigerante::Livello* CNodiRefrigerante::LivelloVapore(int j, int n, refrigeranti::CFreon& f)
{
    if (j < kLivelloMin || j > kLivelloMax || n > kNodiVapore) return nullptr;
    Livello* l = LivelloDellaGriglia(j, f);
    return l ? Estendi(*l, n, f) : nullptr;
}

std::shared_ptr<const CNodiRefrigerante::Livello> CNodiRefrigerante::LivelloVaporeA(double p, int n, refrigeranti::CFreon& f)
{
    if (!(p > 0.0) || n > kNodiVapore) return nullptr;
    std::shared_ptr<Livello> l;
    {
        const std::lock_guard<std::mutex> blocco(m_scrittura);
        if (const auto it = m_livelliEsatti.find(p); it != m_livelliEsatti.end()) l = it->second;
    }
    if (!l) {
        const double tR = f.tsat(p);
        if (!NodoValido(tR) || f.Errore() != 0.0) return nullptr;
        auto nuovo = std::make_shared<Livello>();
        nuovo->p = p;
        nuovo->tRugiada = tR;
        const std::lock_guard<std::mutex> blocco(m_scrittura);
        std::shared_ptr<Livello>& posto = m_livelliEsatti[p];
        if (!posto) {
            posto = std::move(nuovo);
            m_ordineEsatti.push_back(p);
            // The oldest goes (a table still using it keeps it).
            if (m_ordineEsatti.size() > kLivelliEsatti) {
                m_livelliEsatti.erase(m_ordineEsatti.front());
                m_ordineEsatti.pop_front();
            }
        }
        l = posto;
    }
    return Estendi(*l, n, f) ? l : nullptr;
}

const CNodiRefrigerante::Livello* CNodiRefrigerante::Estendi(Livello& l, int n, refrigeranti::CFreon& f)
{
    n = std::max(n, 3);
    for (;;) {
        const int pronti = l.pronti.load(std::memory_order_acquire);
        if (pronti >= n) return &l;
        if (l.finito.load(std::memory_order_acquire)) return nullptr;
        // The nodes before `pronti` are published and never written again: the
        // new ones are computed from a copy of them outside the lock.
        std::array<std::array<double, kNodiVapore>, N_VAP> v;
        for (int q = 0; q < N_VAP; ++q) std::copy_n(l.v[q].begin(), pronti, v[q].begin());
        const int fatti = CalcolaVapore(l, pronti, n, f, v);
        const std::lock_guard<std::mutex> blocco(m_scrittura);
        if (l.pronti.load(std::memory_order_relaxed) != pronti) continue; // another thread got there first
        // The first interval's enthalpy needs the third node: a level that cannot give it has none.
        const int validi = fatti < 3 ? 0 : fatti;
        for (int q = 0; q < N_VAP; ++q)
            std::copy(v[q].begin() + pronti, v[q].begin() + std::max(pronti, validi), l.v[q].begin() + pronti);
        if (validi < n) l.finito.store(true, std::memory_order_release);
        l.pronti.store(std::max(pronti, validi), std::memory_order_release);
    }
}
