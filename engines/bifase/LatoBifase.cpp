#include "LatoBifase.h"

#include <algorithm>
#include <cmath>

namespace latoBifase {

namespace {

constexpr double kG = 9.80665;
constexpr double kTitoloMin = 1e-6;
constexpr double kDtMin = 0.05; // K, least wall temperature difference of the stratified regime
// Least width in quality of the dryout zone: where the completion correlation
// falls on or below the inception one (high heat and mass fluxes) the
// coefficient still falls to the mist one over a span of quality, so that it
// stays continuous in the quality and the heat flux (a jump there leaves a
// tube's heat without a consistent value).
constexpr double kLarghezzaDryout = 0.02;
// Share of the span from G_wavy to G_strat next to G_wavy over which the
// stratified-wavy dry angle closes linearly (QuotaAsciutta).
constexpr double kQuotaLineare = 0.05;

constexpr double kPi = 3.14159265358979323846;
constexpr double kAtm = 1.01325; // bar

double GungorWinterton(const Fattori& f, double x, double flusso)
{
    const double hL = f.hL * std::pow(1.0 - x, 0.8);
    const double bo = std::max(flusso, 0.0) * f.fBo;
    const double e = 1.0 + 3000.0 * std::pow(bo, 0.86) + f.fConv * std::pow(x / (1.0 - x), 0.75);
    return e * f.e2 * hL;
}

// Molar mass (kg/kmol), normal boiling point (K, a blend's bubble point),
// critical temperature (K) and pressure (bar, a blend's pseudo-critical point),
// from the ASHRAE Handbook - Fundamentals (refrigerant tables).
constexpr Critico kCritici[] = {
    {4, 102.03, 247.08, 374.21, 40.59},  // R134a
    {5, 86.47, 232.34, 369.30, 49.90},   // R22
    {9, 18.015, 373.12, 647.10, 220.64}, // water
    {12, 86.20, 229.55, 359.35, 46.30},  // R407C
    {13, 97.60, 226.95, 345.25, 37.30},  // R404A
    {14, 17.03, 239.82, 405.40, 113.33}, // R717
    {15, 98.86, 226.45, 343.85, 37.10},  // R507A
    {16, 72.58, 221.75, 344.45, 49.01},  // R410A
    {36, 44.10, 231.04, 369.89, 42.51},  // R290
    {43, 44.01, 194.67, 304.13, 73.77},  // R744 (its sublimation point at 1 atm)
    {48, 70.01, 191.13, 299.29, 48.32},  // R23
    {72, 82.10, 227.05, 355.05, 47.50},  // R407F
    {78, 86.30, 227.55, 356.65, 46.70},  // R448A
    {79, 87.20, 227.15, 354.85, 44.50},  // R449A
    {80, 108.40, 243.65, 368.05, 37.70}, // R513A
    {81, 103.50, 226.15, 348.05, 40.00}, // R452A
    {82, 52.02, 221.50, 351.26, 57.82},  // R32
    {83, 114.04, 254.18, 382.51, 36.36}, // R1234ze(E)
};

// Void fraction of Rouhani & Axelsson in Steiner's form for horizontal tubes.
double Vuoto(const Fattori& f, double x)
{
    const double denominatore = (1.0 + 0.12 * (1.0 - x)) * (x / f.rhoV + (1.0 - x) / f.rhoL) + (1.0 - x) * f.vuotoDrift;
    return x / f.rhoV / denominatore;
}

// Stratified angle (rad) of a void fraction, Biberg's explicit approximation.
double AngoloStratificato(double e)
{
    const double l = 1.0 - e;
    return 2.0 * kPi
        - 2.0 * (kPi * l + std::cbrt(1.5 * kPi) * (1.0 - 2.0 * l + std::cbrt(l) - std::cbrt(e))
                 - l * e * (1.0 - 2.0 * l) * (1.0 + 4.0 * (l * l + e * e)) / 200.0);
}

// G_strat at quality x (at least x_IA, below which the line stays level).
double GStrat(const Fattori& f, double x)
{
    if (x <= f.xIA) return f.gStratIA;
    const double e = Vuoto(f, x);
    const double aL = kPi / 4.0 * (1.0 - e), aV = kPi / 4.0 * e;
    return std::cbrt(f.fStratG * aL * aV * aV / (x * x * (1.0 - x))) + 20.0 * x;
}

// G_wavy at quality x with the map's own void fraction and angle there.
double GWavy(const Fattori& f, double x, double e, double tetaStrat)
{
    const double hL = 0.5 * (1.0 - std::cos(0.5 * (2.0 * kPi - tetaStrat)));
    const double aV = kPi / 4.0 * e;
    const double corda = std::sqrt(std::max(1.0 - (2.0 * hL - 1.0) * (2.0 * hL - 1.0), 1e-12));
    const double b = f.fWavyG * aV * aV * aV / (x * x * corda) * (kPi * kPi / (25.0 * hL * hL) * f.frSuWe + 1.0);
    const double y = x * x - 0.97;
    return std::sqrt(b) + 50.0 - 75.0 * std::exp(-y * y / (x * (1.0 - x)));
}

// The stratified-wavy dry angle over the stratified one, s^0.61 of the share
// s = (G_wavy - G) / (G_wavy - G_strat); within kQuotaLineare of G_wavy it
// falls linearly to 0 instead, as the power's slope grows without bound there:
// the heat of a tube whose flow reaches G_wavy along it would otherwise have
// several values (the coefficient rising faster than the heat that sets it).
double QuotaAsciutta(double s)
{
    static const double kPendenza = std::pow(kQuotaLineare, 0.61 - 1.0);
    return s >= kQuotaLineare ? std::pow(s, 0.61) : s * kPendenza;
}

// Mist flow: Groeneveld's form with the constants of Wojtan et al.
double Nebbia(const Fattori& f, double x)
{
    const double reH = f.g * f.d / f.muV * (x + f.rhoV / f.rhoL * (1.0 - x));
    const double z = (f.rhoL / f.rhoV - 1.0) * (1.0 - x);
    const double y = 1.0 - 0.1 * (z > 0.0 ? std::exp(0.4 * std::log(z)) : 0.0);
    return 2e-8 * std::exp(1.97 * std::log(reH) - 1.83 * std::log(y)) * f.prV106 * f.kV / f.d;
}

// The wet-and-dry perimeter coefficient at a quality below dry-out, for the
// nucleate boiling coefficient alfaNb of the heat flux.
double DueFasi(const Fattori& f, double x, double alfaNb, Regime& r)
{
    x = std::clamp(x, 1e-6, 1.0 - 1e-6);
    r.vuoto = Vuoto(f, x);
    const double e = r.vuoto;
    r.tetaStrat = AngoloStratificato(e);
    r.gWavy = GWavy(f, x, e, r.tetaStrat);
    r.gStrat = f.g >= r.gWavy ? 0.0 : GStrat(f, x);
    if (f.g >= r.gWavy) {
        r.tipo = Regime::INTERMITTENTE_ANULARE;
        r.tetaDry = 0.0;
    } else if (f.g <= r.gStrat) {
        r.tipo = Regime::STRATIFICATO;
        r.tetaDry = r.tetaStrat;
    } else {
        // Stratified-wavy; below x_IA slug and stratified-wavy, whose dry arc shrinks with the quality.
        r.tipo = Regime::STRATIFICATO_ONDOSO;
        r.tetaDry = r.tetaStrat * QuotaAsciutta((r.gWavy - f.g) / (r.gWavy - r.gStrat)) * (x < f.xIA ? x / f.xIA : 1.0);
    }
    const double d = f.d;
    const double bagnato = 2.0 * kPi - r.tetaDry;
    const double aL = (1.0 - e) * kPi * d * d / 4.0;
    const double radicando = d * d / 4.0 - 2.0 * aL / std::max(bagnato, 1e-9);
    const double delta = radicando > 0.0 ? 0.5 * d - std::sqrt(radicando) : 0.5 * d;
    const double reDelta = 4.0 * f.g * (1.0 - x) * delta / ((1.0 - e) * f.muL);
    r.alfaCb = 0.0133 * std::exp(0.69 * std::log(reDelta)) * f.prL04 * f.kL / delta;
    r.alfaNb = alfaNb;
    const double alfaUmido = std::cbrt(alfaNb * alfaNb * alfaNb + r.alfaCb * r.alfaCb * r.alfaCb);
    r.alfaV = 0.023 * std::exp(0.8 * std::log(f.g * x * d / (e * f.muV))) * f.prV04 * f.kV / d;
    return (r.tetaDry * r.alfaV + bagnato * alfaUmido) / (2.0 * kPi);
}

double Alfa(const Fattori& f, double x, double flusso, Regime& r, bool tuttoIlRegime)
{
    // Powers of the heat flux by one logarithm (this runs in the innermost
    // loop); x_de only where it is needed.
    const double lnQ = std::log(std::max(flusso, 1e-9)), lnRq = lnQ - f.lnQCritico;
    const double alfaNb = f.cooper * std::exp(0.67 * lnQ);
    const double xDi = 0.58 * std::exp(0.52 - f.aDi * std::exp(0.70 * lnRq));
    auto titoloNebbia = [&] { return std::max(0.61 * std::exp(0.57 - f.aDe * std::exp(0.27 * lnRq)), xDi + kLarghezzaDryout); };
    r.xDi = xDi;
    x = std::clamp(x, 1e-6, 1.0);
    if (x <= xDi) {
        if (tuttoIlRegime) r.xDe = titoloNebbia();
        return DueFasi(f, x, alfaNb, r);
    }
    const double xDe = titoloNebbia();
    r.xDe = xDe;
    if (x >= xDe) {
        r.tipo = Regime::NEBBIA;
        r.alfaMist = Nebbia(f, x);
        return r.alfaMist;
    }
    // Dry-out: from the wet-and-dry coefficient at x_di to the mist one at x_de,
    // linearly in the quality.
    const double aDi = DueFasi(f, xDi, alfaNb, r);
    r.tipo = Regime::DRYOUT;
    r.alfaMist = Nebbia(f, xDe);
    return aDi - (x - xDi) / (xDe - xDi) * (aDi - r.alfaMist);
}

} // namespace

const Critico* CriticoDi(int codice)
{
    for (const Critico& c : kCritici)
        if (c.codice == codice) return &c;
    return nullptr;
}

double TensioneSuperficiale(const Critico& c, double t)
{
    const double tr = std::min(t / c.tCritica, 1.0), tbr = c.tEbollizione / c.tCritica;
    const double q = 0.1196 * (1.0 + tbr * std::log(c.pCritica / kAtm) / (1.0 - tbr)) - 0.279;
    return 1e-3 * std::pow(c.pCritica, 2.0 / 3.0) * std::cbrt(c.tCritica) * q * std::pow(1.0 - tr, 11.0 / 9.0);
}

double AttritoFase(double re)
{
    // The two laws cross at Re = (64 / 0.3164)^(4/3) = 1188 (the paper rounds it to 1187).
    static const double kIncontro = std::pow(64.0 / 0.3164, 4.0 / 3.0);
    re = std::max(re, 1.0);
    return re < kIncontro ? 64.0 / re : 0.3164 / std::sqrt(std::sqrt(re));
}

Fattori Prepara(const Saturazione& s, double g, double d, bool idrocarburo, const Critico* critico)
{
    Fattori f;
    f.g = g;
    const double reLO = std::max(g * d / s.muL, 1.0);
    const double prL = s.muL * s.cpL / s.kL;
    f.a = AttritoFase(reLO) * g * g / (2.0 * s.rhoL * d);
    f.b = AttritoFase(g * d / s.muV) * g * g / (2.0 * s.rhoV * d);
    f.c = std::cbrt(s.rhoV * s.rhoV / (s.rhoL * s.rhoL));
    f.rhoL = s.rhoL;
    f.rhoV = s.rhoV;
    if (!critico) {
        // Condensation, and the boiling of a refrigerant without the map's constants.
        f.aLO = 0.023 * std::pow(reLO, 0.8) * std::pow(prL, 0.4) * s.kL / d;
        f.fA = 1.128 * std::pow(s.rhoL / s.rhoV, 0.3685) * std::pow(s.muL / s.muV, 0.2363) * std::pow(1.0 - s.muV / s.muL, 2.144)
            * std::pow(prL, -0.100);
        f.fJ = g / std::sqrt(kG * d * s.rhoV * (s.rhoL - s.rhoV));
        f.fXtt = std::pow(std::pow(s.muL / s.muV, 0.1) * std::sqrt(s.rhoV / s.rhoL), 1.111);
        const double cT = idrocarburo ? 1.6 : 2.6;
        f.cT3 = 1.0 / (cT * cT * cT);
        f.fStrat = 0.725 * std::pow(s.kL * s.kL * s.kL * s.rhoL * (s.rhoL - s.rhoV) * kG * s.hLV / (s.muL * d), 0.25);
        f.hL = f.aLO;
        f.fConv = 1.12 * std::pow(s.rhoL / s.rhoV, 0.41);
        f.fBo = 1.0 / (g * s.hLV);
        const double frLO = g * g / (s.rhoL * s.rhoL * kG * d);
        f.e2 = frLO < 0.05 ? std::pow(frLO, 0.1 - 2.0 * frLO) : 1.0;
        return f;
    }
    return Prepara(s, g, d, idrocarburo, Gruppi(s, g, d, *critico));
}

GruppiEbollizione Gruppi(const Saturazione& s, double g, double d, const Critico& c)
{
    GruppiEbollizione k;
    k.sigma = TensioneSuperficiale(c, s.t);
    k.validi = k.sigma > 0.0 && s.p > 0.0 && s.p < c.pCritica && s.rhoL > s.rhoV && g > 0.0;
    if (!k.validi) return k;
    const double dRho = s.rhoL - s.rhoV;
    k.xIA = 1.0 / (std::pow(0.34, 1.0 / 0.875) * std::pow(s.rhoV / s.rhoL, -1.0 / 1.75) * std::pow(s.muL / s.muV, -1.0 / 7.0) + 1.0);
    const double weV = g * g * d / (s.rhoV * k.sigma), frV = g * g / (s.rhoV * dRho * kG * d);
    k.aDi = 0.235 * std::pow(weV, 0.17) * std::pow(frV, 0.37) * std::pow(s.rhoV / s.rhoL, 0.25);
    k.aDe = 0.0058 * std::pow(weV, 0.38) * std::pow(frV, 0.15) * std::pow(s.rhoV / s.rhoL, -0.09);
    const double pr = s.p / c.pCritica;
    k.cooper = 55.0 * std::pow(pr, 0.12) * std::pow(-std::log10(pr), -0.55) / std::sqrt(c.massaMolare);
    k.prL04 = std::pow(s.muL * s.cpL / s.kL, 0.4);
    const double prV = s.muV * s.cpV / s.kV;
    k.prV04 = std::pow(prV, 0.4);
    k.prV106 = std::pow(prV, 1.06);
    return k;
}

Fattori Prepara(const Saturazione& s, double g, double d, bool idrocarburo, const GruppiEbollizione& k)
{
    if (!k.validi) return Prepara(s, g, d, idrocarburo, nullptr);
    Fattori f;
    f.g = g;
    f.a = AttritoFase(std::max(g * d / s.muL, 1.0)) * g * g / (2.0 * s.rhoL * d);
    f.b = AttritoFase(g * d / s.muV) * g * g / (2.0 * s.rhoV * d);
    f.c = std::cbrt(s.rhoV * s.rhoV / (s.rhoL * s.rhoL));
    f.rhoL = s.rhoL;
    f.rhoV = s.rhoV;
    f.mappa = true;
    const double dRho = s.rhoL - s.rhoV;
    f.d = d;
    f.muL = s.muL;
    f.muV = s.muV;
    f.kL = s.kL;
    f.kV = s.kV;
    f.vuotoDrift = 1.18 * std::sqrt(std::sqrt(kG * k.sigma * dRho)) / (g * std::sqrt(s.rhoL));
    f.xIA = k.xIA;
    f.fStratG = 226.3 * 226.3 * s.rhoV * dRho * s.muL * kG / (kPi * kPi * kPi);
    f.fWavyG = 16.0 * kG * d * s.rhoL * s.rhoV / (kPi * kPi);
    f.frSuWe = k.sigma / (kG * d * d * s.rhoL);
    f.qCritico = 0.131 * std::sqrt(s.rhoV) * s.hLV * std::sqrt(std::sqrt(kG * dRho * k.sigma));
    f.lnQCritico = std::log(f.qCritico);
    f.aDi = k.aDi;
    f.aDe = k.aDe;
    f.cooper = k.cooper;
    f.prL04 = k.prL04;
    f.prV04 = k.prV04;
    f.prV106 = k.prV106;
    f.gStratIA = GStrat(f, std::nextafter(f.xIA, 1.0));
    return f;
}

double Condensazione(const Fattori& f, double x, double flusso)
{
    x = std::clamp(x, kTitoloMin, 1.0 - kTitoloMin);
    const double lx = std::log(x);
    const double lr = std::log((1.0 - x) / x);
    const double aA = f.aLO * (1.0 + std::exp(0.8170 * lx) * f.fA);
    const double jG = x * f.fJ;
    const double base = 7.5 / (4.3 * f.fXtt * std::exp(0.9 * 1.111 * lr) + 1.0);
    const double jGT = 1.0 / std::cbrt(1.0 / (base * base * base) + f.cT3);
    if (jG >= jGT) return aA;
    // Below the transition, with w = J_G / J_G^T:
    //   alpha = alpha_A w^0.2 + (1 - w) alpha_strat = c1 + c2 dT^-1/4,
    // and dT = flux / alpha, kept at 0.05 K at least. In u = dT^-1/4 =
    // (alpha / flux)^1/4 that is flux u^4 - c2 u - c1 = 0, convex and rising
    // beyond its root: Newton from above (dT = 0.05 K) falls to it steadily.
    const double w = jG / jGT;
    const double c1 = aA * std::exp(0.2 * std::log(w)) + (1.0 - w) * (1.0 - std::exp(0.087 * lx)) * f.aLO;
    const double c2 = (1.0 - w) * f.fStrat / (1.0 + 0.741 * std::exp(0.3321 * lr));
    const double q = std::max(flusso, 0.0);
    const double a = c1 + c2 / std::sqrt(std::sqrt(kDtMin));
    if (q <= kDtMin * a) return a;
    double u = std::sqrt(std::sqrt(a / q));
    for (int i = 0; i < 30; ++i) {
        const double u2 = u * u;
        const double passo = (q * u2 * u2 - c2 * u - c1) / (4.0 * q * u2 * u - c2);
        u -= passo;
        if (std::fabs(passo) <= 0.25e-12 * u) break;
    }
    return q * (u * u) * (u * u);
}

Regime RegimeEbollizione(const Fattori& f, double x, double flusso)
{
    Regime r;
    if (f.mappa) Alfa(f, x, flusso, r, true);
    return r;
}

double Ebollizione(const Fattori& f, double x, double flusso, double hVapore)
{
    if (f.mappa) {
        Regime r;
        return Alfa(f, x, flusso, r, false);
    }
    x = std::clamp(x, kTitoloMin, 1.0);
    if (x <= kTitoloDryOut) return GungorWinterton(f, x, flusso);
    const double hOnset = GungorWinterton(f, kTitoloDryOut, flusso);
    return hOnset - (x - kTitoloDryOut) / (1.0 - kTitoloDryOut) * (hOnset - hVapore);
}

double ConScorrimento(double hBifase, double x, double cpV, double glide, double hLV, double hVapore)
{
    if (!(glide > 0.0) || !(hVapore > 0.0)) return hBifase;
    // Z / h_G = cpV glide / hLV x^0.2 / hVapore: finite as the quality vanishes.
    const double resistenzaVapore = cpV * glide / hLV * std::pow(std::clamp(x, 0.0, 1.0), 0.2) / hVapore;
    return hBifase / (1.0 + hBifase * resistenzaVapore);
}

double GradienteAttrito(const Fattori& f, double x)
{
    x = std::clamp(x, 0.0, 1.0);
    const double gMs = f.a + 2.0 * (f.b - f.a) * x;
    return gMs * std::cbrt(1.0 - x) + f.b * x * x * x;
}

double FlussoQuantitaMoto(const Fattori& f, double x)
{
    // alpha = x / (x + (1-x) c), written without dividing by the vanishing phase's share.
    x = std::clamp(x, 0.0, 1.0);
    const double somma = x + (1.0 - x) * f.c;
    return f.g * f.g * (x * somma / f.rhoV + (1.0 - x) * somma / (f.rhoL * f.c));
}

} // namespace latoBifase
