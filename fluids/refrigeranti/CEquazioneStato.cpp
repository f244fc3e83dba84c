#include "CEquazioneStato.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace refrigeranti {

namespace {

using Derivate = CEquazioneStato::Derivate;

// A state in reduced variables with what every term asks of it.
struct Variabili {
    Variabili(double t, double d) : tau(t), delta(d), lnTau(std::log(t)), lnDelta(std::log(d)) {
        potenzeDelta[0] = 1.0;
        for (int l = 1; l <= CEquazioneStato::Isoterma::kLMassimo; ++l) potenzeDelta[l] = potenzeDelta[l - 1] * d;
    }
    double tau, delta, lnTau, lnDelta;
    double potenzeDelta[CEquazioneStato::Isoterma::kLMassimo + 1];
};

// Power and exponential terms: n delta^d tau^t exp(-delta^l) exp(-tau^m), summed before
// the common factors 1/delta and 1/tau.
void SommaPotenze(std::span<const TerminePotenza> termini, double peso, const Variabili& x, Derivate& r) {
    double a = 0.0, ad = 0.0, add = 0.0, at = 0.0, att = 0.0, adt = 0.0;
    for (const TerminePotenza& k : termini) {
        const double gd = k.l > 0 ? x.potenzeDelta[k.l] : 0.0;
        double esponente = k.d * x.lnDelta + k.t * x.lnTau - gd;
        const double A = k.d - k.l * gd;
        double B = k.t, gt = 0.0;
        if (k.m != 0.0) {
            gt = std::exp(k.m * x.lnTau);
            esponente -= gt;
            B -= k.m * gt;
        }
        const double v = k.n * std::exp(esponente);
        a += v;
        ad += v * A;
        add += v * (A * (A - 1.0) - k.l * k.l * gd);
        at += v * B;
        att += v * (B * (B - 1.0) - k.m * k.m * gt);
        adt += v * A * B;
    }
    const double sd = peso / x.delta, st = peso / x.tau;
    r.a += peso * a;
    r.a_d += sd * ad;
    r.a_dd += sd / x.delta * add;
    r.a_t += st * at;
    r.a_tt += st / x.tau * att;
    r.a_dt += sd / x.tau * adt;
}

// Gaussian bell-shaped terms; without ConTau only a, a_d and a_dd.
template <bool ConTau>
void SommaGauss(std::span<const TermineGauss> termini, const Variabili& x, Derivate& r) {
    const double inversoDelta = 1.0 / x.delta, inversoTau = 1.0 / x.tau;
    for (const TermineGauss& k : termini) {
        const double dd = x.delta - k.epsilon, dt = x.tau - k.gamma;
        const double v = k.n * std::exp(k.d * x.lnDelta + k.t * x.lnTau - k.eta * dd * dd - k.beta * dt * dt);
        const double A = k.d * inversoDelta - 2.0 * k.eta * dd;
        r.a += v;
        r.a_d += v * A;
        r.a_dd += v * (A * A - k.d * inversoDelta * inversoDelta - 2.0 * k.eta);
        if constexpr (ConTau) {
            const double B = k.t * inversoTau - 2.0 * k.beta * dt;
            r.a_t += v * B;
            r.a_tt += v * (B * B - k.t * inversoTau * inversoTau - 2.0 * k.beta);
            r.a_dt += v * A * B;
        }
    }
}

// Second-order forward differentiation in (delta, tau) for the non-analytic terms,
// whose closed-form derivatives are long and error-prone.
struct Getto {
    double v, x, y, xx, yy, xy;  // x = delta, y = tau
};
Getto operator+(Getto a, Getto b) {
    return {a.v + b.v, a.x + b.x, a.y + b.y, a.xx + b.xx, a.yy + b.yy, a.xy + b.xy};
}
Getto operator*(Getto a, Getto b) {
    return {a.v * b.v,
            a.x * b.v + a.v * b.x,
            a.y * b.v + a.v * b.y,
            a.xx * b.v + 2 * a.x * b.x + a.v * b.xx,
            a.yy * b.v + 2 * a.y * b.y + a.v * b.yy,
            a.xy * b.v + a.x * b.y + a.y * b.x + a.v * b.xy};
}
Getto operator*(double c, Getto a) { return {c * a.v, c * a.x, c * a.y, c * a.xx, c * a.yy, c * a.xy}; }
Getto Funzione(Getto a, double f, double f1, double f2) {
    return {f, f1 * a.x, f1 * a.y, f2 * a.x * a.x + f1 * a.xx, f2 * a.y * a.y + f1 * a.yy,
            f2 * a.x * a.y + f1 * a.xy};
}
Getto Pow(Getto a, double p) {
    const double f = std::pow(a.v, p);
    return Funzione(a, f, p * f / a.v, p * (p - 1.0) * f / (a.v * a.v));
}
Getto Exp(Getto a) {
    const double f = std::exp(a.v);
    return Funzione(a, f, f, f);
}

void SommaNonAnalitici(std::span<const TermineNonAnalitico> termini, double tau, double delta, Derivate& r) {
    if (termini.empty()) return;
    // The terms are smooth but their powers are singular exactly at delta = 1.
    if (std::abs(delta - 1.0) < 1e-8) delta = 1.0 + 1e-8;
    const Getto d{delta, 1, 0, 0, 0, 0};
    const Getto t{tau, 0, 1, 0, 0, 0};
    const Getto dm1 = d + Getto{-1, 0, 0, 0, 0, 0};
    const Getto q = dm1 * dm1;
    const Getto tm1 = t + Getto{-1, 0, 0, 0, 0, 0};
    for (const TermineNonAnalitico& k : termini) {
        const Getto theta = Getto{1, 0, 0, 0, 0, 0} + (-1.0) * t + k.A * Pow(q, 0.5 / k.beta);
        const Getto Delta = theta * theta + k.B * Pow(q, k.a);
        const Getto psi = Exp((-k.C) * q + (-k.D) * (tm1 * tm1));
        const Getto v = k.n * (Pow(Delta, k.b) * d * psi);
        r.a += v.v;
        r.a_d += v.x;
        r.a_dd += v.xx;
        r.a_t += v.y;
        r.a_tt += v.yy;
        r.a_dt += v.xy;
    }
}

// The power terms must fit the isotherm's table of powers of delta.
void ControllaPotenze(std::span<const TerminePotenza> termini) {
    using Isoterma = CEquazioneStato::Isoterma;
    for (const TerminePotenza& k : termini)
        if (k.d != std::floor(k.d) || k.d < 0 || k.d > Isoterma::kGradoMassimo || k.l < 0 || k.l > Isoterma::kLMassimo)
            throw std::invalid_argument("equation of state: power term outside the supported powers of delta");
}

Derivate ResiduoPuro(const DatiFluido& f, const Variabili& x) {
    Derivate r;
    SommaPotenze(f.potenze, 1.0, x, r);
    SommaGauss<true>(f.gauss, x, r);
    SommaNonAnalitici(f.nonAnalitici, x.tau, x.delta, r);
    return r;
}

}  // namespace

CEquazioneStato::CEquazioneStato(std::span<const Componente> componenti, std::span<const CoppiaBinaria> coppie) {
    m_n = static_cast<int>(std::min<std::size_t>(componenti.size(), kMaxComponenti));
    double moli = 0.0;
    for (int i = 0; i < m_n; ++i) {
        m_dati[i] = componenti[i].dati;
        m_x[i] = componenti[i].frazioneMassa / m_dati[i]->M;
        moli += m_x[i];
    }
    for (int i = 0; i < m_n; ++i) {
        m_x[i] /= moli;
        ControllaPotenze(m_dati[i]->potenze);
        for (int j = 0; j < m_n; ++j) {
            for (const CoppiaBinaria& c : coppie) {
                if (c.i == m_dati[i] && c.j == m_dati[j]) {
                    m_coppia[i][j] = &c;
                    m_invertita[i][j] = false;
                } else if (c.i == m_dati[j] && c.j == m_dati[i]) {
                    m_coppia[i][j] = &c;
                    m_invertita[i][j] = true;
                }
            }
        }
    }
    for (int i = 0; i < m_n; ++i)
        for (int j = i + 1; j < m_n; ++j)
            if (m_coppia[i][j] != nullptr) ControllaPotenze(m_coppia[i][j]->partenza);
    CalcolaRiduzione();
}

void CEquazioneStato::ImpostaFrazioniMolari(const double* x) {
    std::copy(x, x + m_n, m_x);
    CalcolaRiduzione();
}

void CEquazioneStato::CalcolaRiduzione() {
    // Written pairwise so that both reducing forms add up over i < j; both
    // assume that the mole fractions sum to one.
    double T = 0.0, v = 0.0;
    m_M = 0.0;
    m_R = 0.0;
    for (int i = 0; i < m_n; ++i) {
        const DatiFluido& a = *m_dati[i];
        T += m_x[i] * m_x[i] * a.Tr;
        v += m_x[i] * m_x[i] / a.rhor;
        m_M += m_x[i] * a.M;
        m_R += m_x[i] * a.R;
        for (int j = i + 1; j < m_n; ++j) {
            const DatiFluido& b = *m_dati[j];
            const double xi = m_x[i], xj = m_x[j];
            const CoppiaBinaria* c = m_coppia[i][j];
            if (c != nullptr && c->forma == FormaRiduzione::LemmonJacobsen) {
                T += xi * xj * (a.Tr + b.Tr + c->zetaT);
                v += xi * xj * (1.0 / a.rhor + 1.0 / b.rhor + c->xiV);
                continue;
            }
            double bT = 1, gT = 1, bV = 1, gV = 1;
            if (c != nullptr) {
                bT = m_invertita[i][j] ? 1.0 / c->betaT : c->betaT;
                bV = m_invertita[i][j] ? 1.0 / c->betaV : c->betaV;
                gT = c->gammaT;
                gV = c->gammaV;
            }
            const double vij = std::pow(std::cbrt(1.0 / a.rhor) + std::cbrt(1.0 / b.rhor), 3) / 8.0;
            if (xi + xj > 0.0) {
                T += 2 * xi * xj * bT * gT * (xi + xj) / (bT * bT * xi + xj) * std::sqrt(a.Tr * b.Tr);
                v += 2 * xi * xj * bV * gV * (xi + xj) / (bV * bV * xi + xj) * vij;
            }
        }
    }
    m_Tr = T;
    m_rhor = 1.0 / v;
}

CEquazioneStato::Derivate CEquazioneStato::Residuo(double tau, double delta) const {
    const Variabili x(tau, delta);
    if (m_n == 1) return ResiduoPuro(*m_dati[0], x);
    Derivate r;
    for (int i = 0; i < m_n; ++i) {
        const Derivate ri = ResiduoPuro(*m_dati[i], x);
        r.a += m_x[i] * ri.a;
        r.a_d += m_x[i] * ri.a_d;
        r.a_dd += m_x[i] * ri.a_dd;
        r.a_t += m_x[i] * ri.a_t;
        r.a_tt += m_x[i] * ri.a_tt;
        r.a_dt += m_x[i] * ri.a_dt;
        for (int j = i + 1; j < m_n; ++j) {
            const CoppiaBinaria* c = m_coppia[i][j];
            if (c != nullptr && c->F != 0.0)
                SommaPotenze(c->partenza, m_x[i] * m_x[j] * c->F, x, r);
        }
    }
    return r;
}

CEquazioneStato::Derivate CEquazioneStato::Ideale(double tau, double delta) const {
    Derivate r;
    const double T = m_Tr / tau, rho = delta * m_rhor;
    for (int i = 0; i < m_n; ++i) {
        const DatiFluido& f = *m_dati[i];
        const double ti = f.Tr / T, k = f.Tr / m_Tr;
        double a = std::log(rho / f.rhor) + f.cLogTau * std::log(ti);
        double at = f.cLogTau / ti, att = -f.cLogTau / (ti * ti);
        for (const TermineIdealePotenza& p : f.potenzeIdeali) {
            const double v = p.n * std::pow(ti, p.t);
            a += v;
            at += v * p.t / ti;
            att += v * p.t * (p.t - 1.0) / (ti * ti);
        }
        for (const TermineEinstein& e : f.einstein) {
            const double ex = std::exp(-e.theta * ti);
            a += e.n * std::log1p(-ex);
            at += e.n * e.theta * ex / (1.0 - ex);
            att -= e.n * e.theta * e.theta * ex / ((1.0 - ex) * (1.0 - ex));
        }
        if (m_n > 1) a += std::log(m_x[i]);
        r.a += m_x[i] * a;
        r.a_t += m_x[i] * k * at;
        r.a_tt += m_x[i] * k * k * att;
    }
    r.a_d = 1.0 / delta;
    r.a_dd = -1.0 / (delta * delta);
    return r;
}

double CEquazioneStato::Pressione(double T, double rho) const {
    const double delta = rho / m_rhor;
    return rho * m_R * T * (1.0 + delta * Residuo(m_Tr / T, delta).a_d);
}

double CEquazioneStato::DensitaSuPressione(double T, double rho) const {
    const double delta = rho / m_rhor;
    const Derivate r = Residuo(m_Tr / T, delta);
    return 1.0 / (m_R * T * (1.0 + 2.0 * delta * r.a_d + delta * delta * r.a_dd));
}

CEquazioneStato::Proprieta CEquazioneStato::Stato(double T, double rho) const {
    return Stato(T, rho, Residuo(m_Tr / T, rho / m_rhor));
}

CEquazioneStato::Proprieta CEquazioneStato::Stato(double T, double rho, const Derivate& r) const {
    const double tau = m_Tr / T, delta = rho / m_rhor;
    const Derivate o = Ideale(tau, delta);
    const double RM = m_R / m_M;
    const double num = 1.0 + delta * r.a_d - delta * tau * r.a_dt;
    const double den = 1.0 + 2.0 * delta * r.a_d + delta * delta * r.a_dd;
    const double cvR = -tau * tau * (o.a_tt + r.a_tt);
    Proprieta p;
    p.p = rho * m_R * T * (1.0 + delta * r.a_d);
    p.h = RM * T * (1.0 + tau * (o.a_t + r.a_t) + delta * r.a_d);
    p.s = RM * (tau * (o.a_t + r.a_t) - o.a - r.a);
    p.cv = RM * cvR;
    p.cp = RM * (cvR + num * num / den);
    p.w = std::sqrt(std::max(0.0, RM * T * (den + num * num / cvR)));
    return p;
}

double CEquazioneStato::Cp0Molare(double T) const {
    const double tau = m_Tr / T;
    return m_R * (1.0 - tau * tau * Ideale(tau, 1.0).a_tt);
}

double CEquazioneStato::Densita(double T, double p, double rhoIniziale) const {
    return Isoterma(*this, T).Densita(p, rhoIniziale);
}

bool CEquazioneStato::SaturazionePura(double T, double& rhoL, double& rhoV) const {
    return Isoterma(*this, T).SaturazionePura(rhoL, rhoV);
}

double CEquazioneStato::ResiduoScalare(double tau, double delta) const { return Residuo(tau, delta).a; }

void CEquazioneStato::LnCoefficientiFugacita(double T, double rho, double* lnPhi) const {
    // d(n alpha_r)/dn_i at constant T, V by central differences on the mole numbers
    // (n = 1 mol in V = 1/rho): cheap enough for the bubble and dew solver, exact to ~1e-9.
    CEquazioneStato e = *this;
    const double V = 1.0 / rho;
    const double h = 1e-5;
    const double Z = Pressione(T, rho) / (rho * m_R * T);
    double n[kMaxComponenti];
    for (int i = 0; i < m_n; ++i) {
        double f[2];
        for (int s = 0; s < 2; ++s) {
            double totale = 0.0;
            for (int j = 0; j < m_n; ++j) {
                n[j] = m_x[j] + (j == i ? (s == 0 ? -h : h) : 0.0);
                totale += n[j];
            }
            for (int j = 0; j < m_n; ++j) n[j] /= totale;
            e.ImpostaFrazioniMolari(n);
            f[s] = totale * e.ResiduoScalare(e.m_Tr / T, totale / V / e.m_rhor);
        }
        lnPhi[i] = (f[1] - f[0]) / (2.0 * h) - std::log(Z);
    }
}

CEquazioneStato::Isoterma::Isoterma(const CEquazioneStato& eos, double T, bool derivateTau)
    : m_eos(eos), m_T(T), m_tau(eos.m_Tr / T), m_derivateTau(derivateTau) {
    std::fill(std::begin(m_grado), std::end(m_grado), -1);
    std::fill(&m_c[0][0][0], &m_c[0][0][0] + (derivateTau ? 3 : 1) * (kLMassimo + 1) * (kGradoMassimo + 1), 0.0);
    const double lnTau = std::log(m_tau);
    const auto somma = [&](std::span<const TerminePotenza> termini, double peso) {
        for (const TerminePotenza& k : termini) {
            double esponente = k.t * lnTau, B = k.t, gt = 0.0;
            if (k.m != 0.0) {
                gt = std::exp(k.m * lnTau);
                esponente -= gt;
                B -= k.m * gt;
            }
            const int d = static_cast<int>(k.d);
            const double c = peso * k.n * std::exp(esponente);
            m_c[0][k.l][d] += c;
            if (derivateTau) {
                // tau times and tau^2 times the first and second tau derivatives of the factor
                m_c[1][k.l][d] += c * B;
                m_c[2][k.l][d] += c * (B * (B - 1.0) - k.m * k.m * gt);
            }
            m_grado[k.l] = std::max(m_grado[k.l], d);
            m_lMassimo = std::max(m_lMassimo, k.l);
        }
    };
    for (int i = 0; i < eos.m_n; ++i) {
        const DatiFluido& f = *eos.m_dati[i];
        somma(f.potenze, eos.m_x[i]);
        m_altriTermini = m_altriTermini || !f.gauss.empty() || !f.nonAnalitici.empty();
        for (int j = i + 1; j < eos.m_n; ++j) {
            const CoppiaBinaria* c = eos.m_coppia[i][j];
            if (c != nullptr && c->F != 0.0) somma(c->partenza, eos.m_x[i] * eos.m_x[j] * c->F);
        }
    }
}

CEquazioneStato::Derivate CEquazioneStato::Isoterma::Residuo(double delta) const { return Valuta<false>(delta); }

CEquazioneStato::Derivate CEquazioneStato::Isoterma::ResiduoCompleto(double delta) const {
    return m_derivateTau ? Valuta<true>(delta) : m_eos.Residuo(m_tau, delta);
}

template <bool ConTau>
CEquazioneStato::Derivate CEquazioneStato::Isoterma::Valuta(double delta) const {
    Derivate r;
    // Power terms: for each l, with P(delta) the polynomial of its coefficients and
    // g = delta^l, sum c delta^d exp(-g) = exp(-g) P and its derivatives by Horner's scheme;
    // likewise Q and R of the tau derivatives.
    double g = 1.0;
    for (int l = 0; l <= m_lMassimo; ++l, g *= delta) {
        const int n = m_grado[l];
        if (n < 0) continue;
        const double* c = m_c[0][l];
        double p0 = c[n], p1 = 0.0, p2 = 0.0;  // P, P' and P'' / 2
        for (int d = n - 1; d >= 0; --d) {
            p2 = p2 * delta + p1;
            p1 = p1 * delta + p0;
            p0 = p0 * delta + c[d];
        }
        // Sums of c delta^d times 1, d and d (d - 1).
        const double S0 = p0, S1 = delta * p1, S2 = 2.0 * delta * delta * p2;
        const double E = l == 0 ? 1.0 : std::exp(-g);
        const double lg = l * g;
        r.a += E * S0;
        r.a_d += E * (S1 - lg * S0);
        r.a_dd += E * (S2 - 2.0 * lg * S1 + (lg * lg + lg - l * lg) * S0);
        if constexpr (ConTau) {
            const double *ct = m_c[1][l], *ctt = m_c[2][l];
            double q0 = ct[n], q1 = 0.0, r0 = ctt[n];  // Q, Q' and R
            for (int d = n - 1; d >= 0; --d) {
                q1 = q1 * delta + q0;
                q0 = q0 * delta + ct[d];
                r0 = r0 * delta + ctt[d];
            }
            r.a_t += E * q0;
            r.a_dt += E * (delta * q1 - lg * q0);
            r.a_tt += E * r0;
        }
    }
    r.a_d /= delta;
    r.a_dd /= delta * delta;
    r.a_t /= m_tau;
    r.a_dt /= delta * m_tau;
    r.a_tt /= m_tau * m_tau;
    if (!m_altriTermini) return r;
    const Variabili x(m_tau, delta);
    for (int i = 0; i < m_eos.m_n; ++i) {
        const DatiFluido& f = *m_eos.m_dati[i];
        if (f.gauss.empty() && f.nonAnalitici.empty()) continue;
        Derivate ri;
        SommaGauss<ConTau>(f.gauss, x, ri);
        SommaNonAnalitici(f.nonAnalitici, m_tau, delta, ri);
        r.a += m_eos.m_x[i] * ri.a;
        r.a_d += m_eos.m_x[i] * ri.a_d;
        r.a_dd += m_eos.m_x[i] * ri.a_dd;
        if constexpr (ConTau) {
            r.a_t += m_eos.m_x[i] * ri.a_t;
            r.a_tt += m_eos.m_x[i] * ri.a_tt;
            r.a_dt += m_eos.m_x[i] * ri.a_dt;
        }
    }
    return r;
}

double CEquazioneStato::Isoterma::Densita(double p, double rhoIniziale) const {
    if (!(rhoIniziale > 0.0)) return -1.0;
    const double RT = m_eos.m_R * m_T;
    double rho = rhoIniziale, passoPrima = 0.0;
    for (int k = 0; k < 100; ++k) {
        const double delta = rho / m_eos.m_rhor;
        const Derivate r = Residuo(delta);
        const double pr = rho * RT * (1.0 + delta * r.a_d);
        const double dpdrho = RT * (1.0 + 2.0 * delta * r.a_d + delta * delta * r.a_dd);
        if (!(dpdrho > 0.0)) return -1.0;
        const double passo = std::clamp((p - pr) / dpdrho, -0.5 * rho, rho);
        rho += passo;
        // Newton converges quadratically: once two steps have shrunk that way, the next one
        // would be about passo (passo / passoPrima)^2, below what double precision resolves.
        const double relativo = std::abs(passo) / rho;
        if (relativo < 1e-12) return rho;
        if (k > 0 && relativo < 1e-6 && relativo * (passo / passoPrima) * (passo / passoPrima) < 1e-15) return rho;
        passoPrima = passo;
    }
    return -1.0;
}

bool CEquazioneStato::Isoterma::SaturazionePura(double& rhoL, double& rhoV) const {
    const double rhor = m_eos.m_rhor;
    double dL = rhoL / rhor, dV = rhoV / rhor;
    for (int k = 0; k < 100; ++k) {
        const Derivate L = Residuo(dL), V = Residuo(dV);
        const double JL = dL * (1.0 + dL * L.a_d), JV = dV * (1.0 + dV * V.a_d);
        const double KL = dL * L.a_d + L.a + std::log(dL), KV = dV * V.a_d + V.a + std::log(dV);
        const double JdL = 1.0 + 2.0 * dL * L.a_d + dL * dL * L.a_dd;
        const double JdV = 1.0 + 2.0 * dV * V.a_d + dV * dV * V.a_dd;
        const double KdL = 2.0 * L.a_d + dL * L.a_dd + 1.0 / dL;
        const double KdV = 2.0 * V.a_d + dV * V.a_dd + 1.0 / dV;
        // The liquid pressure carries a cancellation error near 1e-10 at low reduced temperature.
        const bool risolto = std::abs(JV - JL) < 1e-9 * std::abs(JL) && std::abs(KV - KL) < 1e-12 * (1.0 + std::abs(KL));
        if (risolto && k > 0) {
            if (std::abs(dL - dV) < 1e-6 * dL) return false;  // collapsed onto one phase
            rhoL = dL * rhor;
            rhoV = dV * rhor;
            return true;
        }
        const double det = JdV * KdL - JdL * KdV;
        if (!std::isfinite(det) || det == 0.0) return false;
        double pL = ((KV - KL) * JdV - (JV - JL) * KdV) / det;
        double pV = ((KV - KL) * JdL - (JV - JL) * KdL) / det;
        // Damp steps that would leave the physical branches.
        double smorza = 1.0;
        while ((dL + smorza * pL <= 0.0 || dV + smorza * pV <= 0.0) && smorza > 1e-6) smorza *= 0.5;
        dL += smorza * pL;
        dV += smorza * pV;
        if (!(std::isfinite(dL) && std::isfinite(dV))) return false;
        // Steps at round-off level: as close as double precision gets.
        if (std::abs(pL) < 1e-13 * dL && std::abs(pV) < 1e-13 * dV && std::abs(dL - dV) > 1e-6 * dL) {
            rhoL = dL * rhor;
            rhoV = dV * rhor;
            return true;
        }
    }
    return false;
}

}  // namespace refrigeranti
