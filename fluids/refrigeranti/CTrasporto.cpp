#include "CTrasporto.h"

#include "CorrelazioniTrasporto.h"
#include "Refrigeranti.h"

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
    explicit Puro(const DatiFluido* f) : componente{f, 1.0}, eos({&componente, 1}), trasporto(eos) {}
    Componente componente;
    CEquazioneStato eos;
    CTrasporto trasporto;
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
    if (!puro)
        for (int i = 0; i < n; ++i) m_componenti.push_back(std::make_unique<Puro>(&eos.Dati(i)));
}

CTrasporto::Conforme CTrasporto::StatoConforme(double T, double rho) const {
    const DatiFluido& r = m_riferimento.Dati(0);
    Conforme c{T * r.Tc / m_Tc, rho * r.rhoc / m_rhoc, 0, 0};
    const double delta = rho / m_eos.RhoR();
    // In the dilute gas both conditions tend to the same one; the critical ratios serve,
    // and serve the vapour of a blend (see CTrasporto.h), handing over to the exact state
    // linearly in density up to kVaporeDiluito so that the properties stay smooth.
    const double peso = m_conformeEsatto ? 1.0 : std::clamp((rho / m_rhoc - 0.1) / (kVaporeDiluito - 0.1), 0.0, 1.0);
    if (delta > 1e-3 && peso > 0.0) {
        const CEquazioneStato::Derivate a = m_eos.Residuo(m_eos.Tr() / T, delta);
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
            convergente = std::abs(dt) < 1e-11 * tau0 && std::abs(dd) < 1e-11 * delta0;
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

double CTrasporto::ViscositaDiluita(double T) const {
    if (m_viscosita != nullptr) return m_viscosita->diluita(T);
    return trasporto::ViscositaChapmanEnskog(T, m_M, m_sigma, m_epsK);
}

double CTrasporto::Viscosita(double T, double rho) const {
    if (!m_componenti.empty() && rho > m_rhoc) return ViscositaLiquidoMiscela(T, rho);
    if (m_viscosita != nullptr) return m_viscosita->diluita(T) + m_viscosita->residua(T, rho);
    const Conforme c = StatoConforme(T, rho);
    const double M0 = m_riferimento.MassaMolare();
    const double F = std::sqrt(c.f * m_M / M0) * std::pow(c.h, -2.0 / 3.0);
    return ViscositaDiluita(T) + F * m_viscositaRif->residua(c.T0, c.rho0 * Polinomio(m_psi, rho / m_rhoc));
}

double CTrasporto::DensitaComponente(std::size_t i, double T, double p, double rho) const {
    // The liquid root, metastable for the components more volatile than the blend.
    const Puro& c = *m_componenti[i];
    const double inizio = rho * c.eos.Dati(0).rhoc / m_rhoc;
    const double rhoi = c.eos.Densita(T, p, inizio);
    return rhoi > 0.0 ? rhoi : inizio;
}

double CTrasporto::ViscositaLiquidoMiscela(double T, double rho) const {
    const double* x = m_eos.FrazioniMolari();
    const double p = m_eos.Pressione(T, rho);
    double lnEta = 0.0;
    for (std::size_t i = 0; i < m_componenti.size(); ++i)
        lnEta += x[i] * std::log(m_componenti[i]->trasporto.Viscosita(T, DensitaComponente(i, T, p, rho)));
    return std::exp(lnEta);
}

double CTrasporto::ConducibilitaLiquidoMiscela(double T, double rho) const {
    // Li's rule (B. E. Poling, J. M. Prausnitz, J. P. O'Connell, The Properties of Gases and
    // Liquids, 5th ed., sec. 10-12): sum over i, j of phi_i phi_j 2 / (1/lambda_i + 1/lambda_j)
    // with the components' superficial volume fractions phi.
    const double* x = m_eos.FrazioniMolari();
    const double p = m_eos.Pressione(T, rho);
    const std::size_t n = m_componenti.size();
    double lambda[CEquazioneStato::kMaxComponenti], phi[CEquazioneStato::kMaxComponenti];
    double volume = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double rhoi = DensitaComponente(i, T, p, rho);
        lambda[i] = m_componenti[i]->trasporto.Conducibilita(T, rhoi);
        phi[i] = x[i] / rhoi;
        volume += phi[i];
    }
    double somma = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            somma += phi[i] * phi[j] / (volume * volume) * 2.0 / (1.0 / lambda[i] + 1.0 / lambda[j]);
    return somma;
}

double CTrasporto::Conducibilita(double T, double rho) const {
    if (!m_componenti.empty() && rho > m_rhoc) return ConducibilitaLiquidoMiscela(T, rho);
    double lambda;
    if (m_conducibilita != nullptr) {
        lambda = m_conducibilita->diluita(T) + m_conducibilita->residua(T, rho);
    } else {
        // Modified Eucken dilute gas, internal part weighted by fint.
        const double R = m_eos.R(), eta0 = ViscositaDiluita(T);
        const double fint = 1000.0 * (m_fint[0] + m_fint[1] * T);
        const double diluita = eta0 / m_M * (fint * (m_eos.Cp0Molare(T) - 2.5 * R) + 3.75 * R);
        const Conforme c = StatoConforme(T, rho);
        const double M0 = m_riferimento.MassaMolare();
        const double F = std::sqrt(c.f * M0 / m_M) * std::pow(c.h, -2.0 / 3.0);
        lambda = diluita + F * m_conducibilitaRif->residua(c.T0, c.rho0 * Polinomio(m_chi, rho / m_rhoc));
    }
    return lambda + Critica(T, rho);
}

double CTrasporto::Critica(double T, double rho) const {
    if (m_critici.qDinv <= 0.0) return 0.0;
    const double Tref = 1.5 * m_Tc;
    const double chi = m_pc * rho / (m_rhoc * m_rhoc) *
                       (m_eos.DensitaSuPressione(T, rho) - Tref / T * m_eos.DensitaSuPressione(Tref, rho));
    if (!(chi > 0.0)) return 0.0;
    const double xi = m_critici.xi0 * std::pow(chi / m_critici.Gamma, 0.63 / 1.239);
    const double y = xi / m_critici.qDinv;
    if (y < 1e-12) return 0.0;
    const double eta = Viscosita(T, rho);
    const CEquazioneStato::Proprieta s = m_eos.Stato(T, rho);
    const double Omega = 2.0 / std::numbers::pi * ((s.cp - s.cv) / s.cp * std::atan(y) + s.cv / s.cp * y);
    const double r = m_rhoc / rho;
    const double Omega0 = 2.0 / std::numbers::pi * (1.0 - std::exp(-1.0 / (1.0 / y + y * y * r * r / 3.0)));
    return rho * m_M * s.cp * m_critici.RD * kBoltzmann * T / (6.0 * std::numbers::pi * eta * xi) * (Omega - Omega0);
}

}  // namespace refrigeranti
