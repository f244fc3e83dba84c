#include "CorrelazioniTrasporto.h"

#include <cmath>
#include <numbers>

namespace refrigeranti::trasporto {

namespace {

constexpr double kAvogadro = 6.02214076e23;

// n tau^t delta^d
struct Termine {
    double n, t, d;
};

double Somma(const Termine* termini, int n, double tau, double delta) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += termini[i].n * std::pow(tau, termini[i].t) * std::pow(delta, termini[i].d);
    return s;
}

template <int N>
double Somma(const Termine (&termini)[N], double tau, double delta) {
    return Somma(termini, N, tau, delta);
}

// sum b_i x^(i + primo)
template <int N>
double Potenze(const double (&b)[N], double x, int primo) {
    double s = 0.0, potenza = std::pow(x, primo);
    for (double bi : b) {
        s += bi * potenza;
        potenza *= x;
    }
    return s;
}

// Dilute-gas viscosity (Pa s) from a fitted collision integral ln S* = sum a_i (ln T*)^i:
// eta0 = C sqrt(T) / (sigma^2 S*), C in uPa s nm^2 K^-1/2 with the molar mass folded in.
template <int N>
double ViscositaCollisione(double T, double C, double sigma, double epsK, const double (&a)[N]) {
    const double lnT = std::log(T / epsK);
    double lnS = 0.0, potenza = 1.0;
    for (double ai : a) {
        lnS += ai * potenza;
        potenza *= lnT;
    }
    return 1e-6 * C * std::sqrt(T) / (sigma * sigma * std::exp(lnS));
}

// Second viscosity virial coefficient of the Lennard-Jones fluid (Rainwater-Friend theory,
// E. Vogel, C. Kuechenmeister, E. Bich, A. Laesecke, J. Phys. Chem. Ref. Data 27 (1998) 947):
// eta1 rho = eta0 N_A sigma^3 B*(T/epsK) rho, in m3/mol.
constexpr double kBStella[] = {-19.572881, 219.73999, -1015.3226, 2471.01251, -3375.1717,
                               2491.6597,  -787.26086, 14.085455, -0.34664158};
constexpr double kTBStella[] = {0, -0.25, -0.5, -0.75, -1.0, -1.25, -1.5, -2.5, -5.5};

double VirialeViscosita(double T, double sigma, double epsK) {
    const double Ts = T / epsK;
    double b = 0.0;
    for (int i = 0; i < 9; ++i) b += kBStella[i] * std::pow(Ts, kTBStella[i]);
    const double s = sigma * 1e-9;
    return kAvogadro * s * s * s * b;
}

// Free-volume term of the modified Batschinski-Hildebrand form: f delta^d (1/(delta0 - delta) - 1/delta0).
double VolumeLibero(double f, double d, double delta, double delta0) {
    return f * std::pow(delta, d) * (1.0 / (delta0 - delta) - 1.0 / delta0);
}

}  // namespace

double ViscositaChapmanEnskog(double T, double M, double sigma, double epsK) {
    const double Ts = T / epsK;
    const double omega = 1.16145 * std::pow(Ts, -0.14874) + 0.52487 * std::exp(-0.7732 * Ts) +
                         2.16178 * std::exp(-2.43787 * Ts);
    return 2.6696e-8 * std::sqrt(M * 1000.0 * T) / (sigma * sigma * omega);
}

// R134a viscosity: M. L. Huber, A. Laesecke, R. A. Perkins, Ind. Eng. Chem. Res. 42 (2003)
// 3163-3178. Conductivity: R. A. Perkins, A. Laesecke, J. Howley, M. L. V. Ramires,
// A. N. Gurova, L. Cusco, NISTIR 6605 (2000).
namespace {
constexpr double kSigmaR134a = 0.468932, kEpsR134a = 299.363;
constexpr double kOmegaR134a[] = {0.355404, -0.464337, 0.0257353};
constexpr Termine kEtaR134a[] = {{-2.06900719e-05, 0, 1}, {3.56029549e-07, 6, 2}, {2.11101816e-06, 2, 2},
                                 {1.39601415e-05, 0.5, 2}, {-4.5643502e-06, -2, 2}, {-3.51593275e-06, 0, 3}};
constexpr double kLambdaR134a[] = {0.00377406093, 0.010534223865, -0.002952794565, 0.00128672592};
}  // namespace

double ViscositaDiluitaR134a(double T) {
    return ViscositaCollisione(T, 0.021357 * std::sqrt(102.031), kSigmaR134a, kEpsR134a, kOmegaR134a);
}

double ViscositaResiduaR134a(double T, double rho) {
    const double tau = 374.21 / T, delta = rho / 5017.053;
    const double delta0 = 3.163695636 / (1.0 - 0.0890173375 / tau + 0.100035295 / (tau * tau));
    return ViscositaDiluitaR134a(T) * VirialeViscosita(T, kSigmaR134a, kEpsR134a) * rho +
           Somma(kEtaR134a, tau, delta) + VolumeLibero(0.00021476332, 0, delta, delta0);
}

double ConducibilitaDiluitaR134a(double T) { return -0.0105248 + 8.00982e-5 * T; }

double ConducibilitaResiduaR134a(double, double rho) { return Potenze(kLambdaR134a, rho * 0.102032 / 515.249968352, 1); }

// Propane viscosity: E. Vogel, C. Kuechenmeister, E. Bich, A. Laesecke, J. Phys. Chem. Ref.
// Data 27 (1998) 947-970. Conductivity: K. N. Marsh, R. A. Perkins, M. L. V. Ramires,
// J. Chem. Eng. Data 47 (2002) 932-940.
namespace {
constexpr double kSigmaPropano = 0.49748, kEpsPropano = 263.88;
constexpr double kOmegaPropano[] = {0.25104574, -0.47271238, 0.0, 0.060836515};
// e_ij delta^i / Tr^j, uPa s
constexpr Termine kEtaPropano[] = {
    {35.9873030195, -0.0, 2}, {-180.512188564, -1, 2}, {87.7124888223, -2, 2},
    {-105.773052525, -0.0, 3}, {205.319740877, -1, 3}, {-129.210932610, -2, 3},
    {58.9491587759, -0.0, 4}, {-129.740033100, -1, 4}, {76.6280419971, -2, 4},
    {-9.59407868475, -0.0, 5}, {21.0726986598, -1, 5}, {-14.3971968187, -2, 5}};
// (B1 + B2 Tr) delta^i, W/(m K)
constexpr Termine kLambdaPropano[] = {
    {-3.69500e-2, 0, 1}, {4.82798e-2, 1, 1}, {1.48658e-1, 0, 2}, {-1.35636e-1, 1, 2},
    {-1.19986e-1, 0, 3}, {1.17588e-1, 1, 3}, {4.12431e-2, 0, 4}, {-4.36911e-2, 1, 4},
    {-4.86905e-3, 0, 5}, {6.16079e-3, 1, 5}};
}  // namespace

double ViscositaDiluitaPropano(double T) {
    return ViscositaCollisione(T, 0.021357 * std::sqrt(44.09562), kSigmaPropano, kEpsPropano, kOmegaPropano);
}

double ViscositaResiduaPropano(double T, double rho) {
    const double Tr = T / 369.825, delta = rho / 5000.0;
    const double delta0 = 2.50053938863 * (1.0 + 0.860516059264 * std::sqrt(Tr));
    return ViscositaDiluitaPropano(T) * VirialeViscosita(T, kSigmaPropano, kEpsPropano) * rho +
           1e-6 * (Somma(kEtaPropano, Tr, delta) + VolumeLibero(1616.88405374, 1, delta, delta0));
}

double ConducibilitaDiluitaPropano(double T) {
    const double Tr = T / 369.85;
    return -1.24778e-3 + 8.16371e-3 * Tr + 1.99374e-2 * Tr * Tr;
}

double ConducibilitaResiduaPropano(double T, double rho) {
    return Somma(kLambdaPropano, T / 369.85, rho / 5000.0);
}

// Ammonia viscosity: A. Fenghour, W. A. Wakeham, V. Vesovic, J. T. R. Watson, J. Millat,
// E. Vogel, J. Phys. Chem. Ref. Data 24 (1995) 1649-1667 (residual terms in reduced
// variables, Pa s). Conductivity: R. Tufeu, D. Y. Ivanov, Y. Garrabos, B. Le Neindre,
// Ber. Bunsenges. Phys. Chem. 88 (1984) 422-427, background terms.
namespace {
constexpr double kSigmaNH3 = 0.2957, kEpsNH3 = 386.0;
constexpr double kOmegaNH3[] = {4.9931822, -0.61122364, 0.0, 0.18535124, -0.11160946};
constexpr double kBNH3[] = {-1.7999496, 46.692621, -534.60794, 3360.4074, -13019.164, 33414.23, -58711.743,
                            71426.686,  -59834.012, 33652.741, -12027.35, 2434.8205, -208.07957};
constexpr Termine kEtaNH3[] = {{4.005040600989671e-06, 0, 3}, {-1.4107915123955129e-05, 1, 3},
                               {3.4760743039321816e-05, 2, 2}, {4.631310990138071e-06, 2, 4},
                               {-3.937374461785061e-06, 3, 4}, {-1.200075068367531e-05, 4, 2},
                               {1.9284977991745303e-06, 4, 4}};
constexpr double kLambdaDiluitaNH3[] = {0.03589, -0.000175, 4.551e-07, 1.685e-10, -4.828e-13};
constexpr double kLambdaNH3[] = {0.03808645, 0.06647986, -0.0300295, 0.00998779};
}  // namespace

double ViscositaDiluitaAmmoniaca(double T) {
    // The paper's leading constant is 0.021357 with the collision integral scaled by 100.
    return ViscositaCollisione(T, 2.1357 * std::sqrt(17.03026), kSigmaNH3, kEpsNH3, kOmegaNH3);
}

double ViscositaResiduaAmmoniaca(double T, double rho) {
    const double Ts = T / kEpsNH3;
    double b = 0.0;
    for (int i = 0; i < 13; ++i) b += kBNH3[i] * std::pow(Ts, -0.5 * i);
    const double s = kSigmaNH3 * 1e-9;
    return ViscositaDiluitaAmmoniaca(T) * kAvogadro * s * s * s * b * rho +
           Somma(kEtaNH3, 405.4 / T, rho / 13211.8);
}

double ConducibilitaDiluitaAmmoniaca(double T) { return Potenze(kLambdaDiluitaNH3, T, 0); }

double ConducibilitaResiduaAmmoniaca(double, double rho) { return Potenze(kLambdaNH3, rho * 0.01703026 / 235.0, 1); }

// CO2 viscosity: A. Laesecke, C. D. Muzny, J. Phys. Chem. Ref. Data 46 (2017) 013107.
// Conductivity: M. L. Huber, E. A. Sykioti, M. J. Assael, R. A. Perkins, J. Phys. Chem.
// Ref. Data 45 (2016) 013102.
namespace {
constexpr double kAEtaCO2[] = {1749.354893188350, -369.069300007128, 5423856.34887691, -2.21283852168356,
                               -269503.247933569, 73145.021531826,   5.34368649509278};
constexpr double kLambdaDiluitaCO2[] = {1.51874307e-2, 2.80674040e-2, 2.28564190e-2, -7.41624210e-3};
constexpr Termine kLambdaCO2[] = {
    {1.00128e-2, 0, 1}, {4.30829e-3, 1, 1}, {5.60488e-2, 0, 2}, {-3.58563e-2, 1, 2},
    {-8.11620e-2, 0, 3}, {6.71480e-2, 1, 3}, {6.24337e-2, 0, 4}, {-5.22855e-2, 1, 4},
    {-2.06336e-2, 0, 5}, {1.74571e-2, 1, 5}, {2.53248e-3, 0, 6}, {-1.96414e-3, 1, 6}};
}  // namespace

double ViscositaDiluitaCO2(double T) {
    const double a = kAEtaCO2[0] + kAEtaCO2[1] * std::pow(T, 1.0 / 6.0) +
                     kAEtaCO2[2] * std::exp(kAEtaCO2[3] * std::cbrt(T)) +
                     (kAEtaCO2[4] + kAEtaCO2[5] * std::cbrt(T)) / std::exp(std::cbrt(T)) + kAEtaCO2[6] * std::sqrt(T);
    return 1.0055e-3 * std::sqrt(T) / a;
}

double ViscositaResiduaCO2(double T, double rho) {
    constexpr double Tt = 216.592, rhoTL = 1178.53, M = 0.0440098, R = 8.314462618;
    constexpr double gamma = 8.06282737481277, c1 = 0.360603235428487, c2 = 0.121550806591497;
    const double etaTL = std::pow(rhoTL, 2.0 / 3.0) * std::sqrt(R * Tt) / (std::pow(M, 1.0 / 6.0) * std::cbrt(kAvogadro));
    const double Tr = T / Tt, rr = rho * M / rhoTL;
    const double residua = etaTL * (c1 * Tr * rr * rr * rr + (rr * rr + std::pow(rr, gamma)) / (Tr - c2));
    return ViscositaDiluitaCO2(T) * VirialeViscosita(T, 0.378421, 200.760) * rho + residua;
}

double ConducibilitaDiluitaCO2(double T) {
    const double Tr = T / 304.1282;
    return 1e-3 * std::sqrt(Tr) / Potenze(kLambdaDiluitaCO2, 1.0 / Tr, 0);
}

double ConducibilitaResiduaCO2(double T, double rho) {
    return Somma(kLambdaCO2, T / 304.1282, rho * 0.0440098 / 467.6);
}

// R125 viscosity: M. L. Huber, A. Laesecke, Ind. Eng. Chem. Res. 45 (2006) 4447-4453.
// Conductivity: R. A. Perkins, M. L. Huber, J. Chem. Eng. Data 51 (2006) 898-904.
namespace {
constexpr double kSigmaR125 = 0.5235, kEpsR125 = 237.077;
constexpr Termine kEtaR125[] = {{5.677448e-06, 2, 2}, {-5.096662e-06, 1, 3}};
// (B1 + B2 Tr) delta^i
constexpr Termine kLambdaR125[] = {
    {-0.0072941, 0, 1}, {0.01105, 1, 1}, {0.041634, 0, 2}, {-0.028924, 1, 2}, {-0.031149, 0, 3},
    {0.0278399, 1, 3}, {0.0112682, 0, 4}, {-0.01211, 1, 4}, {-0.00138322, 0, 5}, {0.00211196, 1, 5}};
}  // namespace

double ViscositaDiluitaR125(double T) { return ViscositaChapmanEnskog(T, 0.1200214, kSigmaR125, kEpsR125); }

double ViscositaResiduaR125(double T, double rho) {
    const double tau = 339.173 / T, delta = rho / 4779.0;
    const double delta0 = 3.033797 + 0.2992464 / std::sqrt(tau);
    return ViscositaDiluitaR125(T) * VirialeViscosita(T, kSigmaR125, kEpsR125) * rho +
           Somma(kEtaR125, tau, delta) + VolumeLibero(0.0001412564, 1, delta, delta0);
}

double ConducibilitaDiluitaR125(double T) {
    const double Tr = T / 339.173;
    return -0.0046082 + 0.0168688 * Tr + 0.00488345 * Tr * Tr;
}

double ConducibilitaResiduaR125(double T, double rho) {
    return Somma(kLambdaR125, T / 339.173, rho * 0.1200214 / 573.5822706);
}

// R23: Z. Shan, S. G. Penoncello, R. T. Jacobsen, ASHRAE Trans. 106 (2000) 757-767:
// a dilute-gas and a dense-liquid contribution weighted by the reduced density, plus a
// critical term. Densities in mol/L, results in uPa s and mW/(m K) inside.
namespace {
constexpr double kOmegaR23[] = {0.4425728, -0.5138403, 0.1547566, -0.02821844, 0.001578286};

struct LiquidoDenso {
    double C1, C2, DeltaG, rhoL, massimoCritico;
};

double ContributiR23(const LiquidoDenso& c, double diluito, double T, double rho) {
    const double r = rho / 1000.0;
    const double liquido =
        c.C2 * c.rhoL * c.rhoL / (c.rhoL - r) * std::sqrt(T) * std::exp(r / (c.rhoL - r) * c.DeltaG / (8.31451 * T));
    const double critico = c.massimoCritico / (std::cosh(r - 7.5114) * std::cosh(T - 299.293));
    return std::pow((c.rhoL - r) / c.rhoL, c.C1) * diluito + std::pow(r / c.rhoL, c.C1) * liquido + critico;
}
}  // namespace

double ViscositaR23(double T, double rho) {
    constexpr double sigma = 0.4278, epsK = 243.91;
    const double lnT = std::log(T / epsK);
    double lnOmega = 0.0, potenza = 1.0;
    for (double a : kOmegaR23) {
        lnOmega += a * potenza;
        potenza *= lnT;
    }
    // Kinetic theory: 5/16 sqrt(m k T / pi) / (sigma^2 Omega), uPa s with sigma in nm.
    const double m = 0.07001385 / kAvogadro;
    const double diluito = 5.0 / 16.0 * std::sqrt(m * 1.380649e-23 * T / std::numbers::pi) * 1e24 /
                           (sigma * sigma * std::exp(lnOmega));
    return 1e-6 * ContributiR23({1.3163, 0.1832, 771.23, 32.174, 3.967}, diluito, T, rho);
}

double ConducibilitaR23(double T, double rho) {
    return 1e-3 * ContributiR23({0.94215, 0.14914, 2508.58, 68.345, 25.0}, -2.5370 + 0.05366 * T, T, rho);
}

// R32 viscosity: the reference correlation of D. Velliadou, K. D. Antoniadis, M. J. Assael,
// M. L. Huber, Int. J. Thermophys. 43 (2022) 129: a rational dilute-gas fit in Tr = T/Tc
// (uPa s), the Rainwater-Friend initial-density term (sigma 0.411 nm, eps/k 290 K) and a
// residual term in Tr and delta = rho/rhoc. Its check values (Table 4, 300 K): 12.6170 uPa s
// for the dilute gas, 12.6333 for the vapour at 10 kg/m3, 173.431 for the liquid at
// 1100 kg/m3. Conductivity: the correlation NIST distributes with REFPROP 10, attributed there to
// R. A. Perkins and M. L. Huber (2005) and marked unpublished, so without printed check
// values: a dilute-gas polynomial in Tr and a background in (B1 + B2 Tr) delta^i, with its
// own critical-enhancement cut-off (see FluidiPuri.h). The other published formulation for
// R32, the extended corresponding states of M. L. Huber, A. Laesecke, R. A. Perkins, Ind. Eng.
// Chem. Res. 42 (2003) 3163 with its R32 parameters, gives within 3.5 % of the viscosity and
// 6.5 % of the conductivity of both saturated phases from -40 to 60 °C (TrasportoTest).
namespace {
constexpr double kTcR32 = 351.255, kRhocR32 = 8150.0846;
constexpr double kEta0NumR32[] = {0.577885, 10.2498, -4.95882, 14.1485, -0.816434};
constexpr double kEta0DenR32[] = {0.896478, -0.595706, 1.0};
// e Tr^t delta^d, uPa s
constexpr Termine kEtaR32[] = {{1.24655, 0.5, 2.0 / 3.0}, {8.85264, 0.5, 5.0 / 3.0}, {0.587282, -0.5, 14.0 / 3.0},
                               {2.81507e-06, -0.5, 44.0 / 3.0}, {4.4106, -1.5, 8.0 / 3.0}};
constexpr double kLambda0R32[] = {0.0106548, -0.0194174, 0.0254295};
constexpr Termine kLambdaR32[] = {
    {0.0221878, 0, 1}, {-0.0215336, 1, 1}, {0.283523, 0, 2}, {-0.169164, 1, 2}, {-0.297237, 0, 3},
    {0.191614, 1, 3}, {0.105727, 0, 4}, {-0.0665397, 1, 4}, {-0.0123172, 0, 5}, {0.00766378, 1, 5}};
}  // namespace

double ViscositaDiluitaR32(double T) {
    const double Tr = T / kTcR32;
    return 1e-6 * Potenze(kEta0NumR32, Tr, 0) / Potenze(kEta0DenR32, Tr, 0);
}

double ViscositaResiduaR32(double T, double rho) {
    return ViscositaDiluitaR32(T) * VirialeViscosita(T, 0.411, 290.0) * rho +
           1e-6 * Somma(kEtaR32, T / kTcR32, rho / kRhocR32);
}

double ConducibilitaDiluitaR32(double T) { return Potenze(kLambda0R32, T / kTcR32, 0); }

double ConducibilitaResiduaR32(double T, double rho) { return Somma(kLambdaR32, T / kTcR32, rho / kRhocR32); }

// R1234ze(E) viscosity: M. L. Huber, M. J. Assael, Int. J. Refrig. 71 (2016) 39-45: a rational
// dilute-gas fit, the Rainwater-Friend initial-density term (sigma 0.5017 nm, eps/k 340 K) and
// a residual term in delta = rho/rhoc and Tr = T/Tc.
double ViscositaDiluitaR1234ze(double T) {
    const double numeratore = -963382.0 + T * (9614.09 + T * (-13.233 + T * 0.0360562));
    return 1e-6 * numeratore / (122059.0 + T * (-224.741 + T));
}

double ViscositaResiduaR1234ze(double T, double rho) {
    const double Tr = T / 382.513, delta = rho / 4290.0;
    const double d5 = delta * delta * delta * delta * delta;
    const double residuo = std::cbrt(delta * delta) * std::sqrt(Tr) *
                           (8.61691913 + 20.83024738 * delta * delta +
                            (0.5424369 * d5 * delta - 10.49684841 * delta * Tr * Tr - 1.38137689 * d5 * Tr) / Tr);
    return ViscositaDiluitaR1234ze(T) * VirialeViscosita(T, 0.5017, 340.0) * rho + 1e-6 * residuo;
}

// Conductivity of R1234ze(E) and R1234yf: R. A. Perkins, M. L. Huber, J. Chem. Eng. Data 56 (2011)
// 4868-4874, one form for both: a quadratic dilute gas in Tr = T/Tc and a residual
// sum (B1,i + B2,i Tr) (rho/rhoc)^i, i = 1..5, with rhoc in kg/m3.
namespace {
struct ConducibilitaHFO {
    double Tc, rhocMassa;
    double A[3];
    Termine B[10];
};

constexpr double kMolareHFO = 0.1140415928;  // kg/mol, both isomers

constexpr ConducibilitaHFO kConducibilitaZe{
    382.52, 489.24, {-0.0103589, 0.0308929, 0.000230348},
    {{-0.0428296, 0, 1}, {0.0434288, 1, 1}, {0.0927099, 0, 2}, {-0.0605844, 1, 2}, {-0.0702107, 0, 3},
     {0.0440187, 1, 3}, {0.0249708, 0, 4}, {-0.0155082, 1, 4}, {-0.00301838, 0, 5}, {0.0021019, 1, 5}}};

constexpr ConducibilitaHFO kConducibilitaYf{
    367.85, 475.55, {-0.0102778, 0.0291098, 0.000860643},
    {{-0.0368219, 0, 1}, {0.0397166, 1, 1}, {0.0883226, 0, 2}, {-0.077239, 1, 2}, {-0.0705909, 0, 3},
     {0.0664707, 1, 3}, {0.0259026, 0, 4}, {-0.0249071, 1, 4}, {-0.0032295, 0, 5}, {0.00336228, 1, 5}}};

double DiluitaHFO(const ConducibilitaHFO& c, double T) {
    const double Tr = T / c.Tc;
    return c.A[0] + c.A[1] * Tr + c.A[2] * Tr * Tr;
}

double ResiduaHFO(const ConducibilitaHFO& c, double T, double rho) {
    return Somma(c.B, T / c.Tc, rho * kMolareHFO / c.rhocMassa);
}
}  // namespace

double ConducibilitaDiluitaR1234ze(double T) { return DiluitaHFO(kConducibilitaZe, T); }

double ConducibilitaResiduaR1234ze(double T, double rho) { return ResiduaHFO(kConducibilitaZe, T, rho); }

double ConducibilitaDiluitaR1234yf(double T) { return DiluitaHFO(kConducibilitaYf, T); }

double ConducibilitaResiduaR1234yf(double T, double rho) { return ResiduaHFO(kConducibilitaYf, T, rho); }

}  // namespace refrigeranti::trasporto
