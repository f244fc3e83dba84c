#include "CLatoAria.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The data of each correlation, as the ranges of its groups. A coil outside
// them is rated on the nearest geometry inside (CGeometriaBatteria::ConPiastra:
// each group held at the edge it passes, on the coil's own collar diameter)
// and the rating says which groups were held (CLatoAria::FuoriDati).
struct Campo {
    double min, max;
    double Dentro(double v) const { return std::clamp(v, min, max); }
    bool Contiene(double v) const { return v >= min * (1.0 - 1e-9) && v <= max * (1.0 + 1e-9); }
};

// Wang, Chi & Chang (2000), "Heat transfer and friction characteristics of
// plain fin-and-tube heat exchangers, part II: Correlation", Int. J. Heat Mass
// Transfer 43, 2693-2700: 74 samples, Re_Dc 300-20000, Dc 6.9-13.6 mm,
// Pt 20.4-31.8 mm, Pl 12.7-32 mm, Fp 1.0-8.7 mm, 1-6 rows. The groups span
// Fp/Dc, Pt/Dc and Pl/Dc from the smallest size over the largest collar to the
// largest size over the smallest collar.
constexpr Campo kRePiana{300.0, 20000.0};
constexpr Campo kPassoPiana{1.0 / 13.6, 8.7 / 6.9};
constexpr Campo kPtPiana{20.4 / 13.6, 31.8 / 6.9};
constexpr Campo kPlPiana{12.7 / 13.6, 32.0 / 6.9};
// Wang, Jang & Chiou (1999), "A heat transfer and friction correlation for
// wavy fin-and-tube heat exchangers", Int. J. Heat Mass Transfer 42, 1919-1924,
// with its ranges as Shah & Sekulic, Fundamentals of Heat Exchanger Design
// (2003), sec. 7.5.4.3, give them: Re_Dc 500-10000, Dc 13.6-16.85 mm,
// Fp 2.98-6.34 mm, 1-6 rows, wave depth 1.8 mm on half waves of 6.87-8.25 mm
// (wave angle 12.3-14.7 deg): Fp/Dc as above, Pd/Xf the tangent of the angle.
constexpr Campo kReOndulata{500.0, 10000.0};
constexpr Campo kPassoOndulata{2.98 / 16.85, 6.34 / 13.6};
constexpr Campo kOndaOndulata{1.8 / 8.25, 1.8 / 6.87};
// Both plate-fin correlations: 1 to 6 rows.
constexpr int kRanghiMaxDati = 6;
// Briggs & Young (1963), "Convection heat transfer and pressure drop of air
// flowing across triangular pitch banks of finned tubes", Chem. Eng. Prog.
// Symp. Ser. 59(41), 1-10: Re_Dc 1100-18000, fin spacing over fin height
// s/l 0.13-0.63, fin spacing over fin thickness s/t 1.01-6.62.
constexpr Campo kReSpirale{1100.0, 18000.0};
constexpr Campo kSpazioAltezza{0.13, 0.63};
constexpr Campo kSpazioSpessore{1.01, 6.62};
// Robinson & Briggs (1966), friction of the same banks: Re_Dc 2000-50000.
constexpr Campo kReAttritoSpirale{2000.0, 50000.0};
// Lowest Re of the coefficient rows (the range the rows are fitted over); their
// two power terms, extrapolated further down, can bend j down and below zero.
constexpr double kReMinRighe = 300.0;

// A factor of Re within the data's Reynolds numbers. Below them the flow
// between the fins is laminar and fully developed, Nu and f Re constant: the
// factor goes on as 1/Re from its value at the lowest Re (the correlations'
// own exponents, in 1/ln Re, run away at the few mm/s of a nearly still
// coil). Above them it keeps its value at the highest.
template <class F>
double NelCampoRe(F fattore, double re, const Campo& campo)
{
    if (re < campo.min) return fattore(campo.min) * campo.min / re;
    return fattore(std::min(re, campo.max));
}

// A factor of Re held at its values at the edges of the data's Reynolds numbers
// (flow across a bank of finned tubes, which has no laminar channel to follow).
template <class F>
double AlBordoRe(F fattore, double re, const Campo& campo)
{
    return fattore(campo.Dentro(re));
}

double Colburn(double a, double b, double c, double d, double re)
{
    return a * std::pow(re, b) + c * std::pow(re, d);
}

// j of a coefficient row (dry or wet terms), laminar below the rows' range.
double ColburnRiga(double a, double b, double c, double d, double re)
{
    return re >= kReMinRighe ? Colburn(a, b, c, d, re) : Colburn(a, b, c, d, kReMinRighe) * kReMinRighe / re;
}

// Wang, Chi & Chang (2000), plain fins: j and f on Re_Dc.
double JWang(const CGeometriaBatteria& g, double re)
{
    const double lr = std::log(re);
    const double n = std::min(g.ranghi, kRanghiMaxDati);
    const double fpDc = g.fp / g.dc, fpDh = g.fp / g.dh, ptPl = g.pt / g.pl;
    if (n == 1) {
        const double p1 = 1.9 - 0.23 * lr, p2 = -0.236 + 0.126 * lr;
        return 0.108 * std::pow(re, -0.29) * std::pow(ptPl, p1) * std::pow(fpDc, -1.084) * std::pow(fpDh, -0.786)
            * std::pow(g.fp / g.pt, p2);
    }
    const double p3 = -0.361 - 0.042 * n / lr + 0.158 * std::log(n * std::pow(fpDc, 0.41));
    const double p4 = -1.224 - 0.076 * std::pow(g.pl / g.dh, 1.42) / lr;
    const double p5 = -0.083 + 0.058 * n / lr;
    const double p6 = -5.735 + 1.21 * std::log(re / n);
    return 0.086 * std::pow(re, p3) * std::pow(n, p4) * std::pow(fpDc, p5) * std::pow(fpDh, p6) * std::pow(g.fp / g.pt, -0.93);
}

double FWang(const CGeometriaBatteria& g, double re)
{
    const double lr = std::log(re);
    const double fpDc = g.fp / g.dc, ptPl = g.pt / g.pl;
    const double f1 = -0.764 + 0.739 * ptPl + 0.177 * fpDc - 0.00758 / std::min(g.ranghi, kRanghiMaxDati);
    const double f2 = -15.689 + 64.021 / lr;
    const double f3 = 1.696 - 15.695 / lr;
    return 0.0267 * std::pow(re, f1) * std::pow(ptPl, f2) * std::pow(fpDc, f3);
}

// Wang, Jang & Chiou (1999), herringbone wavy fins, in the form given by Shah &
// Sekulic, Fundamentals of Heat Exchanger Design (2003), sec. 7.5.4.3: j and f on
// Re_Dc with the wave depth Pd, the projected half-wave length Xf and the ratio
// of the outer surface to the bare tube surface Ao/At. Rows beyond the six of
// the data take the six-row value, as the coefficient rows do.
double JOndulata(const CGeometriaBatteria& g, double re)
{
    const double n = std::min(g.ranghi, kRanghiMaxDati);
    const double plT = g.pl / g.sf, fpDc = g.fp / g.dc, pdXf = g.profonditaOnda / g.semiOnda;
    const double j1 = -0.1707 - 1.374 * std::pow(plT, -0.493) * std::pow(fpDc, -0.886) * std::pow(n, -0.134) * std::pow(pdXf, -0.0296);
    return 1.7910 * std::pow(re, j1) * std::pow(plT, -0.456) * std::pow(n, -0.27) * std::pow(fpDc, -1.343) * std::pow(pdXf, 0.317);
}

double FOndulata(const CGeometriaBatteria& g, double re)
{
    const double n = std::min(g.ranghi, kRanghiMaxDati);
    const double pdXf = g.profonditaOnda / g.semiOnda, fpPt = g.fp / g.pt;
    const double lnA = std::log(g.aEsterna / (std::numbers::pi * g.de * g.lunghezza));
    const double f2 = 0.1714 - 0.07372 * std::pow(g.fp / g.pl, 0.25) * lnA * std::pow(pdXf, -0.2);
    const double f3 = 0.426 * std::pow(fpPt, 0.3) * lnA;
    const double f4 = -10.2192 / std::log(re);
    return 0.05273 * std::pow(re, f2) * std::pow(pdXf, f3) * std::pow(fpPt, f4) * std::pow(lnA, -2.726) * std::pow(g.dh / g.dc, 0.1325)
        * std::pow(n, 0.02305);
}

unsigned FuoriRanghi(const CGeometriaBatteria& g)
{
    return g.ranghi > kRanghiMaxDati ? CLatoAria::FD_RANGHI : 0u;
}

unsigned FuoriRe(double re, const Campo& campo)
{
    return campo.Contiene(re) ? 0u : CLatoAria::FD_REYNOLDS;
}

} // namespace

void CLatoAria::Imposta(const CGeometriaBatteria& g, const std::array<coeff, 6>* righe)
{
    m_g = &g;
    m_righe = righe != nullptr && g.alettatura != CGeometriaBatteria::NUDO;
    if (m_righe) m_riga = (*righe)[std::clamp(g.ranghi, 1, 6) - 1];
    m_fuoriPiana = m_fuoriOndulata = m_fuoriSpirale = 0;
    if (g.alettatura == CGeometriaBatteria::PIASTRA) {
        // The plain fin on the nearest pattern and pitch of its data; the wavy
        // fin on the nearest pitch and wave of its own.
        const double dc = g.dc;
        const double fp = kPassoPiana.Dentro(g.fp / dc) * dc, pt = kPtPiana.Dentro(g.pt / dc) * dc, pl = kPlPiana.Dentro(g.pl / dc) * dc;
        m_piana = g.ConPiastra(fp, pt, pl, 0.0);
        m_fuoriPiana = FuoriRanghi(g) | (kPassoPiana.Contiene(g.fp / dc) ? 0u : FD_PASSO)
            | (kPtPiana.Contiene(g.pt / dc) && kPlPiana.Contiene(g.pl / dc) ? 0u : FD_PASSI_TUBI);
        if (g.profonditaOnda > 0.0) {
            const double pdXf = g.profonditaOnda / g.semiOnda;
            m_ondulata = g.ConPiastra(kPassoOndulata.Dentro(g.fp / dc) * dc, g.pt, g.pl, kOndaOndulata.Dentro(pdXf) * g.semiOnda);
            m_fuoriOndulata = FuoriRanghi(g) | (kPassoOndulata.Contiene(g.fp / dc) ? 0u : FD_PASSO)
                | (kOndaOndulata.Contiene(pdXf) ? 0u : FD_ONDA);
        }
    } else if (g.alettatura == CGeometriaBatteria::SPIROIDALE) {
        const double s = g.fp - g.sf, l = 0.5 * (g.deAletta - g.dc);
        m_spazioAltezza = kSpazioAltezza.Dentro(s / l);
        m_spazioSpessore = kSpazioSpessore.Dentro(s / g.sf);
        m_fuoriSpirale = kSpazioAltezza.Contiene(s / l) && kSpazioSpessore.Contiene(s / g.sf) ? 0u : FD_SPIRALE;
    }
}

CLatoAria::Coefficienti CLatoAria::Calcola(double gm, const Proprieta& p) const
{
    const CGeometriaBatteria& g = *m_g;
    Coefficienti c;
    const double pr = p.mu * p.cp / p.k;
    const double pr23 = std::pow(pr, 2.0 / 3.0);
    c.re = std::max(gm * g.dc / p.mu, 1.0);
    const double re = c.re;
    if (g.alettatura == CGeometriaBatteria::NUDO) {
        // Gnielinski: single tube in cross flow on the streamed length pi d / 2,
        // then the bundle arrangement factor.
        const double a = g.pt / g.de, b = g.pl / g.de;
        const double psi = b >= 1.0 ? 1.0 - std::numbers::pi / (4.0 * a) : 1.0 - std::numbers::pi / (4.0 * a * b);
        const double l = std::numbers::pi * g.de / 2.0;
        const double w = gm * g.sigma / p.rho; // velocity ahead of the bundle
        const double rePsi = std::max(w * l * p.rho / (psi * p.mu), 1.0);
        const double nuLam = 0.664 * std::sqrt(rePsi) * std::cbrt(pr);
        const double nuTur = 0.037 * std::pow(rePsi, 0.8) * pr / (1.0 + 2.443 * std::pow(rePsi, -0.1) * (pr23 - 1.0));
        const double nu0 = 0.3 + std::sqrt(nuLam * nuLam + nuTur * nuTur);
        const double fa = g.sfalsati ? 1.0 + 2.0 / (3.0 * b) : 1.0 + 0.7 * (b / a - 0.3) / (std::pow(psi, 1.5) * (b / a + 0.7) * (b / a + 0.7));
        const double n = g.ranghi;
        const double fattore = n >= 10 ? fa : (1.0 + (n - 1.0) * fa) / n;
        c.h = fattore * nu0 * p.k / l;
        c.hUmido = c.h;
        c.j = c.h * pr23 / (gm * p.cp);
        c.jUmido = c.j;
        const double gap = (g.pt - g.de) / g.de;
        const double fj = g.sfalsati ? (0.25 + 0.118 / std::pow(gap, 1.08)) * std::pow(re, -0.16)
                                     : (0.044 + 0.08 * b / std::pow(gap, 0.43 + 1.13 / b)) * std::pow(re, -0.15);
        // Jakob's factor gives dp = 4 f' N G^2 / (2 rho); expressed as a core friction factor.
        c.f = fj * 4.0 * g.ranghi * g.aMinima / (g.aEsterna * g.ranghi);
        return c;
    }
    if (m_righe) {
        c.j = ColburnRiga(m_riga.aSecco, m_riga.bSecco, m_riga.c, m_riga.d, re);
        const bool umidaVuota = m_riga.aUmido == 0.0 && m_riga.cUmido == 0.0;
        c.jUmido = umidaVuota ? c.j : ColburnRiga(m_riga.aUmido, m_riga.bUmido, m_riga.cUmido, m_riga.dUmido, re);
        const coeff def = RigaCoeffDefault(1, 0.0);
        if (!(c.j > 0.0) || !std::isfinite(c.j)) c.j = ColburnRiga(def.aSecco, def.bSecco, def.c, def.d, re);
        if (!(c.jUmido > 0.0) || !std::isfinite(c.jUmido)) c.jUmido = ColburnRiga(def.aUmido, def.bUmido, def.cUmido, def.dUmido, re);
    } else if (g.alettatura == CGeometriaBatteria::SPIROIDALE) {
        // Briggs & Young, Nu = 0.134 Re^0.681 Pr^1/3 (s/l)^0.2 (s/t)^0.1134, as j = Nu / (Re Pr^1/3).
        const double gruppi = 0.134 * std::pow(m_spazioAltezza, 0.2) * std::pow(m_spazioSpessore, 0.1134);
        c.j = AlBordoRe([&](double r) { return gruppi * std::pow(r, 0.681 - 1.0); }, re, kReSpirale);
        c.jUmido = c.j;
        c.fuoriDati = m_fuoriSpirale | FuoriRe(re, kReSpirale);
    } else {
        // A corrugated fin transfers at least what the flat fin of the same
        // coil does: outside the wavy data (fine pitches, shallow waves) the
        // wavy correlation, even held at its edges, can fall to a fraction of it.
        c.j = NelCampoRe([&](double r) { return JWang(m_piana, r); }, re, kRePiana);
        c.fuoriDati = m_fuoriPiana | FuoriRe(re, kRePiana);
        if (g.profonditaOnda > 0.0) {
            const double jOndulata = NelCampoRe([&](double r) { return JOndulata(m_ondulata, r); }, re, kReOndulata);
            const unsigned fuoriOndulata = m_fuoriOndulata | FuoriRe(re, kReOndulata);
            c.fuoriDati = jOndulata >= c.j ? fuoriOndulata : c.fuoriDati | fuoriOndulata;
            c.j = std::max(c.j, jOndulata);
        }
        c.jUmido = c.j;
    }
    c.h = c.j * gm * p.cp / pr23;
    c.hUmido = c.jUmido * gm * p.cp / pr23;
    if (g.alettatura == CGeometriaBatteria::SPIROIDALE) {
        const double pd = std::hypot(0.5 * g.pt, g.pl);
        const double gruppi = 18.93 * std::pow(g.pt / g.dc, -0.927) * std::pow(g.pt / pd, 0.515);
        const double fr = AlBordoRe([&](double r) { return gruppi * std::pow(r, -0.316); }, re, kReAttritoSpirale);
        // Robinson & Briggs: dp = 2 f N G^2 / rho, written as a core friction factor.
        c.f = fr * 4.0 * g.aMinima / g.aEsterna;
    } else {
        c.f = NelCampoRe([&](double r) { return FWang(m_piana, r); }, re, kRePiana);
        if (g.profonditaOnda > 0.0) c.f = std::max(c.f, NelCampoRe([&](double r) { return FOndulata(m_ondulata, r); }, re, kReOndulata));
    }
    return c;
}

double CLatoAria::PerditaCarico(const Coefficienti& c, double gm, double rhoIn, double rhoOut, double quotaBagnata) const
{
    const CGeometriaBatteria& g = *m_g;
    const double rhoMedio = 0.5 * (rhoIn + rhoOut);
    const double f = c.f * (1.0 + 0.3 * std::clamp(quotaBagnata, 0.0, 1.0));
    const double areaSuMinima = g.aEsterna * g.ranghi / g.aMinima; // = 4 L / Dh
    const double dp = gm * gm / (2.0 * rhoIn)
        * ((1.0 + g.sigma * g.sigma) * (rhoIn / rhoOut - 1.0) + f * areaSuMinima * rhoIn / rhoMedio);
    return std::max(dp, 0.0);
}
