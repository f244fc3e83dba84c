#include "ComponenteGas.h"

#include <algorithm>
#include <cmath>

#include "if97.h"

namespace {

constexpr double kLn10 = 2.302585092994046;

// Hyland-Wexler saturation pressure over ice (t < 0 °C) and water
// (ASHRAE Fundamentals, chapter 1, eq. 5 and 6), Pa, T in K.
constexpr std::array<double, 7> kGhiaccio{-5.6745359e3, 6.3925247, -9.6778430e-3, 6.2215701e-7,
                                          2.0747825e-9, -9.4840240e-13, 4.1635019};
constexpr std::array<double, 7> kAcqua{-5.8002206e3, 1.3914993, -4.8640239e-2, 4.1764768e-5,
                                       -1.4452093e-8, 0.0, 6.5459673};
constexpr double kTLimiteHW = 200.0; // top of Hyland-Wexler; IF97 above

double LnHW(const std::array<double, 7>& c, double T) {
    return c[0] / T + c[1] + T * (c[2] + T * (c[3] + T * (c[4] + T * c[5]))) + c[6] * std::log(T);
}

double DlnHW(const std::array<double, 7>& c, double T) {
    return -c[0] / (T * T) + c[2] + T * (2.0 * c[3] + T * (3.0 * c[4] + T * 4.0 * c[5])) + c[6] / T;
}

double PsatPuro(const DatiGas& d, double t) {
    if (t < d.tMin || t > d.tMax) return -1.0;
    switch (d.psat) {
    case DatiGas::PressioneVapore::kAcquaHylandWexler: {
        const double T = t + 273.15;
        if (t > kTLimiteHW) return if97::Psat(T) / 1000.0;
        return std::exp(LnHW(t < 0.0 ? kGhiaccio : kAcqua, T)) / 1000.0;
    }
    case DatiGas::PressioneVapore::kAntoine:
        return std::pow(10.0, d.A - d.B / (d.C + t)) * 0.133322368;
    case DatiGas::PressioneVapore::kDippr101: {
        const double T = t + 273.15;
        return std::exp(d.A + d.B / T + d.C * std::log(T) + d.D * std::pow(T, d.E)) / 1000.0;
    }
    case DatiGas::PressioneVapore::kNessuna: break;
    }
    return -1.0;
}

double DlnPsatPuro(const DatiGas& d, double t) {
    switch (d.psat) {
    case DatiGas::PressioneVapore::kAcquaHylandWexler: {
        const double T = t + 273.15;
        if (t > kTLimiteHW) return std::log(if97::Psat(T + 0.01) / if97::Psat(T - 0.01)) / 0.02;
        return DlnHW(t < 0.0 ? kGhiaccio : kAcqua, T);
    }
    case DatiGas::PressioneVapore::kAntoine: return kLn10 * d.B / ((d.C + t) * (d.C + t));
    case DatiGas::PressioneVapore::kDippr101: {
        const double T = t + 273.15;
        return -d.B / (T * T) + d.C / T + d.D * d.E * std::pow(T, d.E - 1.0);
    }
    case DatiGas::PressioneVapore::kNessuna: break;
    }
    return 0.0;
}

double Dippr102(const std::array<double, 4>& c, double T) {
    return c[0] * std::pow(T, c[1]) / (1.0 + c[2] / T + c[3] / (T * T));
}

// Dilute-gas viscosity, Pa s.
double ViscositaPura(const DatiGas& d, double T) {
    if (d.mu102[0] != 0.0) return Dippr102(d.mu102, T);
    switch (d.trasporto) {
    case DatiGas::Trasporto::kLemmonJacobsen: {
        const double l = std::log(T / d.epsK);
        const double omega = std::exp(0.431 + l * (-0.4623 + l * (0.08406 + l * (0.005341 - 0.00331 * l))));
        return 0.0266958 * std::sqrt(d.M * T) / (d.sigma * d.sigma * omega) * 1e-6;
    }
    case DatiGas::Trasporto::kIapwsDiluito: return if97::Viscosita(0.0, T);
    case DatiGas::Trasporto::kCostante: return d.muFisso;
    case DatiGas::Trasporto::kChung: break;
    }
    // Chung et al. (1988), Poling et al. eq. 9-4.10.
    const double Ts = 1.2593 * T / d.Tc;
    const double omega = 1.16145 * std::pow(Ts, -0.14874) + 0.52487 * std::exp(-0.77320 * Ts) +
                         2.16178 * std::exp(-2.43787 * Ts);
    const double mur = 131.3 * d.dipolo / std::sqrt(d.Vc * d.Tc);
    const double Fc = 1.0 - 0.2756 * d.omega + 0.059035 * std::pow(mur, 4) + d.kappa;
    return 40.785 * Fc * std::sqrt(d.M * T) / (std::pow(d.Vc, 2.0 / 3.0) * omega) * 1e-7;
}

double CpPuro(const DatiGas& d, double T) {
    if (d.cp16[1] != 0.0) {
        const auto& c = d.cp16;
        return (c[0] + std::exp(c[1] / T + c[2] + T * (c[3] + T * c[4]))) / d.M;
    }
    const auto& a = d.cpR;
    return (a[0] + T * (a[1] + T * (a[2] + T * (a[3] + T * a[4])))) * kRu / d.M;
}

// Enthalpy above 0 °C, J/kg: the polynomial in closed form, equation 16 by eight-point
// Gauss-Legendre quadrature (exact to ~1e-9 over the range of the gases' use).
double EntalpiaPura(const DatiGas& d, double T) {
    constexpr double T0 = 273.15;
    if (d.cp16[1] != 0.0) {
        static constexpr double x[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                        0.9602898564975363};
        static constexpr double w[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                        0.1012285362903763};
        const double m = 0.5 * (T + T0), h = 0.5 * (T - T0);
        double s = 0.0;
        for (int i = 0; i < 4; ++i) s += w[i] * (CpPuro(d, m - h * x[i]) + CpPuro(d, m + h * x[i]));
        return s * h;
    }
    const auto& a = d.cpR;
    const auto H = [&a](double t) {
        return t * (a[0] + t * (a[1] / 2 + t * (a[2] / 3 + t * (a[3] / 4 + t * a[4] / 5))));
    };
    return (H(T) - H(T0)) * kRu / d.M;
}

// Dilute-gas conductivity, W/m K.
double ConducibilitaPura(const DatiGas& d, double T) {
    if (d.k102[0] != 0.0) return Dippr102(d.k102, T);
    switch (d.trasporto) {
    case DatiGas::Trasporto::kLemmonJacobsen: {
        const double tau = d.Tc / T;
        const double eta = ViscositaPura(d, T) * 1e6;
        return (d.N1 * eta + d.N2 * std::pow(tau, d.t2) + d.N3 * std::pow(tau, d.t3)) * 1e-3;
    }
    case DatiGas::Trasporto::kIapwsDiluito: return if97::ConducibilitaBase(0.0, T);
    case DatiGas::Trasporto::kCostante: return d.kFisso;
    case DatiGas::Trasporto::kChung: break;
    }
    // Chung et al. (1988), Poling et al. eq. 10-3.14.
    const double cvR = CpPuro(d, T) * d.M / kRu - 1.0;
    const double alfa = cvR - 1.5;
    const double beta = 0.7862 - 0.7109 * d.omega + 1.3168 * d.omega * d.omega;
    const double Tr = T / d.Tc;
    const double Z = 2.0 + 10.5 * Tr * Tr;
    const double psi = 1.0 + alfa * (0.215 + 0.28288 * alfa - 1.061 * beta + 0.26665 * Z) /
                                 (0.6366 + beta * Z + 1.061 * alfa * beta);
    return 3.75 * psi * ViscositaPura(d, T) * kRu / d.M;
}

} // namespace

double CpGasIdeale(const DatiGas& d, double T) { return CpPuro(d, T); }
double EntalpiaGasIdeale(const DatiGas& d, double T) { return EntalpiaPura(d, T); }
double ViscositaGas(const DatiGas& d, double T) { return ViscositaPura(d, T); }
double ConducibilitaGas(const DatiGas& d, double T) { return ConducibilitaPura(d, T); }

void SecondoViriale(const DatiGas& d, double T, double& B, double& dB, double& d2B) {
    constexpr double R = 8.314462618;
    // Critical pressure from Zc = 0.291 - 0.080 omega where no value is tabulated.
    const double Pc = d.Pc > 0.0 ? d.Pc : (0.291 - 0.080 * d.omega) * R * d.Tc / (d.Vc * 1e-6);
    const double mur = 1e5 * d.dipolo * d.dipolo * (Pc / 1e5) / (d.Tc * d.Tc);
    double a = 0.0, b = 0.0;
    switch (d.polarita) {
    case DatiGas::Polarita::kNonPolare: break;
    case DatiGas::Polarita::kChetoneEstere: a = -2.14e-4 * mur - 4.308e-21 * std::pow(mur, 8); break;
    case DatiGas::Polarita::kAlcol:
        a = 0.0878;
        b = 0.00908 + 0.0006957 * mur;
        break;
    }
    // B Pc / (R Tc) = sum c_k Tr^-n_k, its terms as (coefficient, power of 1/Tr).
    const double c[] = {0.1445 + d.omega * 0.0637, -0.330, -0.1385 + d.omega * 0.331, -0.0121 - d.omega * 0.423,
                        -0.000607 - d.omega * 0.008 - b, a};
    const double n[] = {0, 1, 2, 3, 8, 6};
    const double scala = R * d.Tc / Pc, x = d.Tc / T;
    double f = 0.0, f1 = 0.0, f2 = 0.0;  // and its derivatives in T
    for (int k = 0; k < 6; ++k) {
        const double v = c[k] * std::pow(x, n[k]);
        f += v;
        f1 += -n[k] * v / T;
        f2 += n[k] * (n[k] + 1.0) * v / (T * T);
    }
    B = scala * f;
    dB = scala * f1;
    d2B = scala * f2;
}

ComponenteGas::ComponenteGas(const DatiGas& d) { Aggiungi(d, 1.0); }

void ComponenteGas::Svuota() { *this = ComponenteGas(); }

void ComponenteGas::Aggiungi(const DatiGas& d, double kg) {
    if (!(kg > 0.0)) return;
    int i = 0;
    while (i < m_n && m_dati[i] != &d) ++i;
    if (i == m_n) {
        if (m_n == kMax) return;
        m_dati[m_n++] = &d;
    }
    m_kg[i] += kg;
    double massa = 0.0;
    double moli = 0.0;
    for (int k = 0; k < m_n; ++k) {
        massa += m_kg[k];
        moli += m_kg[k] / m_dati[k]->M;
    }
    m_M = massa / moli;
    for (int k = 0; k < m_n; ++k) {
        m_w[k] = m_kg[k] / massa;
        m_y[k] = m_kg[k] / m_dati[k]->M / moli;
    }
}

bool ComponenteGas::Condensabile() const {
    for (int k = 0; k < m_n; ++k)
        if (m_dati[k]->psat == DatiGas::PressioneVapore::kNessuna) return false;
    return m_n > 0;
}

double ComponenteGas::Cp(double t) const {
    double s = 0.0;
    for (int k = 0; k < m_n; ++k) s += m_w[k] * CpPuro(*m_dati[k], t + 273.15);
    return s;
}

double ComponenteGas::Entalpia(double t) const {
    double s = 0.0;
    for (int k = 0; k < m_n; ++k) s += m_w[k] * EntalpiaPura(*m_dati[k], t + 273.15);
    return s;
}

double ComponenteGas::Wilke(const std::array<double, kMax>& mu, const std::array<double, kMax>& v) const {
    double s = 0.0;
    for (int i = 0; i < m_n; ++i) {
        double den = 0.0;
        for (int j = 0; j < m_n; ++j) {
            const double r = 1.0 + std::sqrt(mu[i] / mu[j]) * std::pow(m_dati[j]->M / m_dati[i]->M, 0.25);
            den += m_y[j] * r * r / std::sqrt(8.0 * (1.0 + m_dati[i]->M / m_dati[j]->M));
        }
        s += m_y[i] * v[i] / den;
    }
    return s;
}

double ComponenteGas::Viscosita(double t) const {
    const double T = t + 273.15;
    if (m_n == 1) return ViscositaPura(*m_dati[0], T);
    std::array<double, kMax> mu{};
    for (int i = 0; i < m_n; ++i) mu[i] = ViscositaPura(*m_dati[i], T);
    return Wilke(mu, mu);
}

double ComponenteGas::Conducibilita(double t) const {
    const double T = t + 273.15;
    if (m_n == 1) return ConducibilitaPura(*m_dati[0], T);
    std::array<double, kMax> mu{};
    std::array<double, kMax> k{};
    for (int i = 0; i < m_n; ++i) {
        mu[i] = ViscositaPura(*m_dati[i], T);
        k[i] = ConducibilitaPura(*m_dati[i], T);
    }
    return Wilke(mu, k);
}

double ComponenteGas::Psat(double t) const {
    double s = 0.0;
    for (int i = 0; i < m_n; ++i) {
        const double p = PsatPuro(*m_dati[i], t);
        if (p < 0.0) return -1.0;
        s += m_y[i] * p;
    }
    return m_n > 0 ? s : -1.0;
}

double ComponenteGas::DlnPsat(double t) const {
    if (m_n == 1) return DlnPsatPuro(*m_dati[0], t);
    double s = 0.0;
    double d = 0.0;
    for (int i = 0; i < m_n; ++i) {
        const double p = m_y[i] * PsatPuro(*m_dati[i], t);
        s += p;
        d += p * DlnPsatPuro(*m_dati[i], t);
    }
    return s > 0.0 ? d / s : 0.0;
}

double ComponenteGas::TMinPsat() const {
    double t = -1e9;
    for (int i = 0; i < m_n; ++i) t = std::max(t, m_dati[i]->tMin);
    return t;
}

double ComponenteGas::TMaxPsat() const {
    double t = 1e9;
    for (int i = 0; i < m_n; ++i) t = std::min(t, m_dati[i]->tMax);
    return t;
}

double ComponenteGas::R0() const {
    double s = 0.0;
    for (int i = 0; i < m_n; ++i) {
        const DatiGas& d = *m_dati[i];
        double r;
        if (d.psat == DatiGas::PressioneVapore::kAcquaHylandWexler) {
            r = 2501000.0; // ASHRAE Fundamentals, chapter 1
        } else {
            // Watson's relation from 25 °C to 0 °C.
            const double f = (1.0 - 273.15 / d.Tc) / (1.0 - 298.15 / d.Tc);
            r = d.dHvap25 * std::pow(f, 0.38) * 1000.0 / d.M;
        }
        s += m_w[i] * r;
    }
    return s;
}

double ComponenteGas::CpLiquido() const {
    double s = 0.0;
    for (int i = 0; i < m_n; ++i) s += m_w[i] * m_dati[i]->cpLiquido;
    return s;
}
