#include "CTrasporto.h"

#include "CSaturazioneComponente.h"
#include "CorrelazioniTrasporto.h"
#include "Refrigeranti.h"
#include "TabellaUniforme.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace refrigeranti {

namespace {

constexpr double kBoltzmann = 1.380649e-23;
// Reduced density (rho / rhoc) above which the vapour of a blend takes its exact conformal
// state; below a tenth it takes the critical ratios. Nearer the critical point the ratios
// would move the viscosity by 5-8 %.
constexpr double kVaporeDiluito = 0.25;
// Reduced temperature T / Tc,i from which a blend's component, as a liquid, passes to the
// blend's density in corresponding states (see LiquidoComponente).
constexpr double kInizioPassaggio = 0.9;

// Nodes of the blends' dilute-gas table, K, and of the reference-temperature derivative
// in reduced density (to 4, past any liquid).
constexpr double kInizioTabella = 120.0, kPassoTabella = 5.0;
constexpr int kNodiTabella = 117;  // to 700 K
constexpr double kPassoDelta = 0.05;
constexpr int kNodiDelta = 81;

std::span<const Componente> Riferimento(const DatiFluido& f) {
    return f.trasporto.riferimento == RiferimentoECS::Propano ? std::span<const Componente>(refrigeranti_puri::kR290)
                                                              : std::span<const Componente>(refrigeranti_puri::kR134a);
}

template <int N>
double Polinomio(const double (&c)[N], double x) {
    double s = 0.0;
    for (int i = N - 1; i >= 0; --i) s = s * x + c[i];
    return s;
}

}  // namespace

struct CTrasporto::Puro {
    explicit Puro(const DatiFluido* f)
        : componente{f, 1.0}, eos({&componente, 1}), trasporto(eos), saturazione(CSaturazioneComponente::Di(*f)) {}
    Componente componente;
    CEquazioneStato eos;
    CTrasporto trasporto;
    const CSaturazioneComponente& saturazione;
};

CTrasporto::~CTrasporto() = default;

CTrasporto::CTrasporto(const CEquazioneStato& eos, bool conformeEsatto)
    : m_eos(eos),
      // Blends take R134a, the reference of most of their components.
      m_riferimento(eos.NumeroComponenti() == 1 ? Riferimento(eos.Dati(0))
                                                : std::span<const Componente>(refrigeranti_puri::kR134a)) {
    const int n = eos.NumeroComponenti();
    const DatiTrasporto& proprio = eos.Dati(0).trasporto;
    const bool puro = n == 1;
    m_viscosita = puro ? proprio.viscosita : nullptr;
    m_conducibilita = puro ? proprio.conducibilita : nullptr;
    m_viscositaRif = m_riferimento.Dati(0).trasporto.viscosita;
    m_conducibilitaRif = m_riferimento.Dati(0).trasporto.conducibilita;
    m_M = eos.MassaMolare();
    // One-fluid Lennard-Jones parameters and critical point of a blend.
    double s3 = 0.0, es3 = 0.0, pc = 0.0;
    for (int i = 0; i < n; ++i) {
        const DatiFluido& d = eos.Dati(i);
        const double v = eos.FrazioniMolari()[i] * d.trasporto.sigma * d.trasporto.sigma * d.trasporto.sigma;
        s3 += v;
        es3 += v * d.trasporto.epsK;
        pc += eos.FrazioniMolari()[i] * d.pc;
    }
    m_sigma = std::cbrt(s3);
    m_epsK = es3 / s3;
    m_Tc = puro ? eos.Dati(0).Tc : eos.Tr();
    m_rhoc = puro ? eos.Dati(0).rhoc : eos.RhoR();
    m_pc = pc;
    const DatiTrasporto generico{};
    const DatiTrasporto& ecs = puro ? proprio : generico;
    std::copy(std::begin(ecs.psi), std::end(ecs.psi), m_psi);
    std::copy(std::begin(ecs.chi), std::end(ecs.chi), m_chi);
    std::copy(std::begin(ecs.fint), std::end(ecs.fint), m_fint);
    m_critici = ecs.critici;
    m_conformeEsatto = puro || conformeEsatto;
    if (m_critici.qDinv > 0.0) {
        const double tauRif = eos.Tr() / (1.5 * m_Tc);
        m_tabRiferimento.push_back(1.0);  // the ideal gas
        for (int k = 1; k < kNodiDelta; ++k) {
            const double delta = k * kPassoDelta;
            const CEquazioneStato::Derivate a = eos.Residuo(tauRif, delta);
            m_tabRiferimento.push_back(1.0 + 2.0 * delta * a.a_d + delta * delta * a.a_dd);
        }
    }
    if (puro) return;
    for (int i = 0; i < n; ++i) m_componenti.push_back(std::make_unique<Puro>(&eos.Dati(i)));
    for (int k = 0; k < kNodiTabella; ++k) {
        const Diluito d = DiluitoDiretto(kInizioTabella + k * kPassoTabella);
        m_tabEta.push_back(d.eta);
        m_tabLambda.push_back(d.lambda);
        m_tabCp0.push_back(d.cp0);
    }
}

double CTrasporto::DerivataRiferimento(double rho) const {
    const double x = rho / m_eos.RhoR() / kPassoDelta;
    if (!m_tabRiferimento.empty() && x <= kNodiDelta - 1.0) return CubicaTabella(m_tabRiferimento, x);
    const double delta = rho / m_eos.RhoR();
    const CEquazioneStato::Derivate a = m_eos.Residuo(m_eos.Tr() / (1.5 * m_Tc), delta);
    return 1.0 + 2.0 * delta * a.a_d + delta * delta * a.a_dd;
}

CTrasporto::Conforme CTrasporto::StatoConforme(double T, double rho, const CEquazioneStato::Derivate& a) const {
    const DatiFluido& r = m_riferimento.Dati(0);
    Conforme c{T * r.Tc / m_Tc, rho * r.rhoc / m_rhoc, 0, 0};
    const double delta = rho / m_eos.RhoR();
    const double peso = PesoEsatto(rho);
    if (peso > 0.0) {
        const double Zm1 = delta * a.a_d;
        double tau0 = r.Tr / c.T0, delta0 = c.rho0 / r.rhor;
        bool convergente = false;
        for (int k = 0; k < 30 && !convergente; ++k) {
            const CEquazioneStato::Derivate b = m_riferimento.Residuo(tau0, delta0);
            const double F1 = b.a - a.a, F2 = delta0 * b.a_d - Zm1;
            const double J11 = b.a_t, J12 = b.a_d, J21 = delta0 * b.a_dt, J22 = b.a_d + delta0 * b.a_dd;
            const double det = J11 * J22 - J12 * J21;
            if (!(std::abs(det) > 0.0)) break;
            double dt = (F1 * J22 - F2 * J12) / det, dd = (J11 * F2 - J21 * F1) / det;
            // Keep each step within a fifth of the current value.
            const double scala = std::max({1.0, std::abs(dt) / (0.2 * tau0), std::abs(dd) / (0.2 * delta0)});
            dt /= scala;
            dd /= scala;
            tau0 -= dt;
            delta0 -= dd;
            // Newton converges quadratically: after a step of 1e-7 the error is of its square.
            convergente = std::abs(dt) < 1e-7 * tau0 && std::abs(dd) < 1e-7 * delta0;
        }
        const double T0 = r.Tr / tau0, rho0 = delta0 * r.rhor;
        // A solution far from the critical-point scaling is a wrong root: keep the scaling.
        if (convergente && std::abs(std::log(T0 / c.T0)) < 0.3 && std::abs(std::log(rho0 / c.rho0)) < 0.3) {
            c.T0 += peso * (T0 - c.T0);
            c.rho0 += peso * (rho0 - c.rho0);
        }
    }
    c.f = T / c.T0;
    c.h = c.rho0 / rho;
    return c;
}

double CTrasporto::PesoEsatto(double rho) const {
    // In the dilute gas both conditions tend to the same one; the critical ratios serve,
    // and serve the vapour of a blend (see CTrasporto.h), handing over to the exact state
    // linearly in density up to kVaporeDiluito so that the properties stay smooth.
    if (rho / m_eos.RhoR() <= 1e-3) return 0.0;
    return m_conformeEsatto ? 1.0 : std::clamp((rho / m_rhoc - 0.1) / (kVaporeDiluito - 0.1), 0.0, 1.0);
}

CTrasporto::Diluito CTrasporto::DiluitoDiretto(double T) const {
    Diluito d;
    d.eta = m_viscosita != nullptr ? m_viscosita->diluita(T) : trasporto::ViscositaChapmanEnskog(T, m_M, m_sigma, m_epsK);
    d.cp0 = m_eos.Cp0Molare(T);
    const double R = m_eos.R();
    if (m_conducibilita != nullptr) {
        d.lambda = m_conducibilita->diluita(T);
    } else if (m_componenti.empty()) {
        // Modified Eucken dilute gas, internal part weighted by fint.
        const double fint = 1000.0 * (m_fint[0] + m_fint[1] * T);
        d.lambda = d.eta / m_M * (fint * (d.cp0 - 2.5 * R) + 3.75 * R);
    } else {
        // Each component's own dilute gas (its correlation, or its own Eucken factor) mixed by
        // Wassiljewa's equation with the Phi of Mason and Saxena (B. E. Poling, J. M. Prausnitz,
        // J. P. O'Connell, The Properties of Gases and Liquids, 5th ed., sec. 10-6).
        const std::size_t n = m_componenti.size();
        const double* x = m_eos.FrazioniMolari();
        Diluito di[CEquazioneStato::kMaxComponenti];
        for (std::size_t i = 0; i < n; ++i) di[i] = m_componenti[i]->trasporto.DiluitoDiretto(T);
        d.lambda = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            double denominatore = 0.0;
            for (std::size_t j = 0; j < n; ++j) {
                const double Mij = m_componenti[i]->trasporto.m_M / m_componenti[j]->trasporto.m_M;
                const double a = 1.0 + std::sqrt(di[i].eta / di[j].eta) * std::pow(Mij, -0.25);
                denominatore += x[j] * a * a / std::sqrt(8.0 * (1.0 + Mij));
            }
            d.lambda += x[i] * di[i].lambda / denominatore;
        }
    }
    return d;
}

CTrasporto::Diluito CTrasporto::DiluitoA(double T) const {
    const double x = (T - kInizioTabella) / kPassoTabella;
    if (m_tabEta.empty() || !(x >= 0.0 && x <= kNodiTabella - 1.0)) return DiluitoDiretto(T);
    return {CubicaTabella(m_tabEta, x), CubicaTabella(m_tabLambda, x), CubicaTabella(m_tabCp0, x)};
}

double CTrasporto::ViscositaECS(double rho, double eta0, const Conforme& c) const {
    const double M0 = m_riferimento.MassaMolare();
    const double F = std::sqrt(c.f * m_M / M0) * std::pow(c.h, -2.0 / 3.0);
    return eta0 + F * m_viscositaRif->residua(c.T0, c.rho0 * Polinomio(m_psi, rho / m_rhoc));
}

double CTrasporto::ConducibilitaECS(double rho, double lambda0, const Conforme& c) const {
    const double M0 = m_riferimento.MassaMolare();
    const double F = std::sqrt(c.f * M0 / m_M) * std::pow(c.h, -2.0 / 3.0);
    return lambda0 + F * m_conducibilitaRif->residua(c.T0, c.rho0 * Polinomio(m_chi, rho / m_rhoc));
}

CTrasporto::Valori CTrasporto::Calcola(double T, double rho, int richiesta, const CEquazioneStato::Derivate* residuo) const {
    if (!m_componenti.empty() && rho > m_rhoc) return LiquidoMiscela(T, rho, richiesta, residuo);
    const bool conducibilita = (richiesta & kConducibilita) != 0;
    const bool critica = conducibilita && m_critici.qDinv > 0.0 && (richiesta & kSenzaCritica) == 0;
    // The critical enhancement needs the viscosity too.
    const bool viscosita = (richiesta & kViscosita) != 0 || critica;
    const bool ecs = (viscosita && m_viscosita == nullptr) || (conducibilita && m_conducibilita == nullptr);
    // The residual Helmholtz energy at the state, shared by the conformal state and the
    // critical enhancement.
    CEquazioneStato::Derivate a;
    if (residuo != nullptr) a = *residuo;
    else if (critica || (ecs && PesoEsatto(rho) > 0.0)) a = m_eos.Residuo(m_eos.Tr() / T, rho / m_eos.RhoR());
    const Diluito d = ecs || critica ? DiluitoA(T) : Diluito{};
    const Conforme c = ecs ? StatoConforme(T, rho, a) : Conforme{};
    Valori v{0.0, 0.0};
    if (viscosita)
        v.viscosita = m_viscosita != nullptr ? m_viscosita->diluita(T) + m_viscosita->residua(T, rho)
                                             : ViscositaECS(rho, d.eta, c);
    if (conducibilita) {
        v.conducibilita = m_conducibilita != nullptr ? m_conducibilita->diluita(T) + m_conducibilita->residua(T, rho)
                                                     : ConducibilitaECS(rho, d.lambda, c);
        if (critica) v.conducibilita += Critica(T, rho, v.viscosita, d.cp0, a);
    }
    return v;
}

double CTrasporto::Viscosita(double T, double rho) const { return Calcola(T, rho, kViscosita).viscosita; }

double CTrasporto::Conducibilita(double T, double rho) const { return Calcola(T, rho, kConducibilita).conducibilita; }

CTrasporto::Valori CTrasporto::Proprieta(double T, double rho) const { return Calcola(T, rho, kEntrambe); }

CTrasporto::Valori CTrasporto::Proprieta(double T, double rho, const CEquazioneStato::Derivate& residuo) const {
    return Calcola(T, rho, kEntrambe, &residuo);
}

CTrasporto::Valori CTrasporto::LiquidoComponente(std::size_t i, double T, double p, double rho, int richiesta,
                                                double& rhoi) const {
    // Each component as a liquid of its own at the blend's T and p, where that liquid is
    // stable. A component more volatile than the blend would be superheated at the blend's
    // pressure, metastable and, towards its spinodal, without a liquid root at all (the
    // viscosity jumped by up to 14 % there): it is taken as its saturated liquid instead.
    // Over the last tenth below its critical temperature, where its own liquid thins out
    // although the blend around it does not, it passes smoothly to the blend's density in
    // corresponding states (rho rhoc,i / rhoc), which it keeps above; the saturated-liquid
    // viscosities of R404A, R407C and R410A at 60 °C then stay within 5 % of the measured.
    const Puro& c = *m_componenti[i];
    const DatiFluido& f = c.eos.Dati(0);
    const double corrispondente = rho * f.rhoc / m_rhoc;
    const double u = std::clamp((T / f.Tc - kInizioPassaggio) / (1.0 - kInizioPassaggio), 0.0, 1.0);
    if (u >= 1.0) {
        rhoi = corrispondente;
        return c.trasporto.Calcola(T, rhoi, richiesta);
    }
    // From the dense side Newton's method stays on the liquid branch. The tau sums serve
    // only the residual part handed on below, outside the passage.
    const CEquazioneStato::Isoterma isoterma(c.eos, T, u <= 0.0);
    const double inizio = 1.02 * c.saturazione.DensitaLiquido(T);
    const double trovata = isoterma.Densita(std::max(p, c.saturazione.Pressione(T)), inizio);
    if (u <= 0.0 && trovata > 0.0) {
        rhoi = trovata;
        const CEquazioneStato::Derivate a = isoterma.ResiduoCompleto(rhoi / c.eos.RhoR());
        return c.trasporto.Calcola(T, rhoi, richiesta, &a);
    }
    const double proprio = trovata > 0.0 ? trovata : inizio;
    rhoi = proprio + u * u * (3.0 - 2.0 * u) * (corrispondente - proprio);
    return c.trasporto.Calcola(T, rhoi, richiesta);
}

CTrasporto::Valori CTrasporto::LiquidoMiscela(double T, double rho, int richiesta,
                                             const CEquazioneStato::Derivate* residuo) const {
    // Viscosity: the components' logarithmically by mole fraction. Conductivity: Li's rule
    // (B. E. Poling, J. M. Prausnitz, J. P. O'Connell, The Properties of Gases and Liquids,
    // 5th ed., sec. 10-12), sum over i, j of phi_i phi_j 2 / (1/lambda_i + 1/lambda_j) with the
    // components' superficial volume fractions phi; then the blend's own critical enhancement
    // (the components' belongs to states the blend is not in).
    const double* x = m_eos.FrazioniMolari();
    const double delta = rho / m_eos.RhoR();
    const double p = residuo != nullptr ? rho * m_eos.R() * T * (1.0 + delta * residuo->a_d) : m_eos.Pressione(T, rho);
    const std::size_t n = m_componenti.size();
    double lambda[CEquazioneStato::kMaxComponenti], phi[CEquazioneStato::kMaxComponenti];
    const bool conducibilita = (richiesta & kConducibilita) != 0;
    const bool critica = conducibilita && m_critici.qDinv > 0.0 && (richiesta & kSenzaCritica) == 0;
    const bool viscosita = (richiesta & kViscosita) != 0 || critica;
    const int richiestaComponenti = (viscosita ? kViscosita : 0) | (conducibilita ? kConducibilita : 0) | kSenzaCritica;
    double lnEta = 0.0, volume = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        double rhoi = 0.0;
        const Valori vi = LiquidoComponente(i, T, p, rho, richiestaComponenti, rhoi);
        if (viscosita) lnEta += x[i] * std::log(vi.viscosita);
        lambda[i] = vi.conducibilita;
        phi[i] = x[i] / rhoi;
        volume += phi[i];
    }
    double somma = 0.0;
    for (std::size_t i = 0; conducibilita && i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            somma += phi[i] * phi[j] / (volume * volume) * 2.0 / (1.0 / lambda[i] + 1.0 / lambda[j]);
    const double eta = viscosita ? std::exp(lnEta) : 0.0;
    if (critica)
        somma += Critica(T, rho, eta, DiluitoA(T).cp0, residuo != nullptr ? *residuo : m_eos.Residuo(m_eos.Tr() / T, delta));
    return {eta, somma};
}

double CTrasporto::Critica(double T, double rho, double eta, double cp0, const CEquazioneStato::Derivate& a) const {
    const double R = m_eos.R(), tau = m_eos.Tr() / T, delta = rho / m_eos.RhoR();
    const double den = 1.0 + 2.0 * delta * a.a_d + delta * delta * a.a_dd;  // (dp/drho)_T / (R T)
    const double chi = m_pc * rho / (m_rhoc * m_rhoc) / (R * T) * (1.0 / den - 1.0 / DerivataRiferimento(rho));
    if (!(chi > 0.0)) return 0.0;
    const double xi = m_critici.xi0 * std::pow(chi / m_critici.Gamma, 0.63 / 1.239);
    const double y = xi / m_critici.qDinv;
    if (y < 1e-12) return 0.0;
    // cp and cv from the residual derivatives and the ideal-gas cp0.
    const double num = 1.0 + delta * a.a_d - delta * tau * a.a_dt;
    const double cvR = cp0 / R - 1.0 - tau * tau * a.a_tt;
    const double cpR = cvR + num * num / den;
    const double cp = cpR * R / m_M;  // J/(kg K)
    const double Omega = 2.0 / std::numbers::pi * ((cpR - cvR) / cpR * std::atan(y) + cvR / cpR * y);
    const double r = m_rhoc / rho;
    const double Omega0 = 2.0 / std::numbers::pi * (1.0 - std::exp(-1.0 / (1.0 / y + y * y * r * r / 3.0)));
    return rho * m_M * cp * m_critici.RD * kBoltzmann * T / (6.0 * std::numbers::pi * eta * xi) * (Omega - Omega0);
}

}  // namespace refrigeranti
