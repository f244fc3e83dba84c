#include "if97.h"

#include <array>
#include <algorithm>
#include <cmath>

// Coefficients: W. Wagner et al., "The IAPWS Industrial Formulation 1997 for
// the Thermodynamic Properties of Water and Steam", J. Eng. Gas Turbines
// Power 122 (2000) 150-182, and the IAPWS revised release of 2007 (tables
// cited by number below).
namespace if97 {
namespace {

struct Termine {
    int I;
    int J;
    double n;
};

// Region 1, table 2.
constexpr std::array<Termine, 34> kR1{{
    {0, -2, 0.14632971213167},     {0, -1, -0.84548187169114},
    {0, 0, -0.37563603672040e1},   {0, 1, 0.33855169168385e1},
    {0, 2, -0.95791963387872},     {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},  {0, 5, 0.81214629983568e-3},
    {1, -9, 0.28319080123804e-3},  {1, -7, -0.60706301565874e-3},
    {1, -1, -0.18990068218419e-1}, {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},  {1, 3, -0.52838357969930e-4},
    {2, -3, -0.47184321073267e-3}, {2, 0, -0.30001780793026e-3},
    {2, 1, 0.47661393906987e-4},   {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15},{3, -4, -0.31679644845054e-4},
    {3, 0, -0.28270797985312e-5},  {3, 6, -0.85205128120103e-9},
    {4, -5, -0.22425281908000e-5}, {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12},{5, -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8},{8, -6, -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18},{23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22},{30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23},{32, -41, -0.93537087292458e-25},
}};

// Region 2, ideal-gas part, table 10 (J, n).
constexpr std::array<Termine, 9> kR2Ideale{{
    {0, 0, -0.96927686500217e1}, {0, 1, 0.10086655968018e2},
    {0, -5, -0.56087911283020e-2}, {0, -4, 0.71452738081455e-1},
    {0, -3, -0.40710498223928}, {0, -2, 0.14240819171444e1},
    {0, -1, -0.43839511319450e1}, {0, 2, -0.28408632460772},
    {0, 3, 0.21268463753307e-1},
}};

// Region 2, residual part, table 11.
constexpr std::array<Termine, 43> kR2Residuo{{
    {1, 0, -0.17731742473213e-2},  {1, 1, -0.17834862292358e-1},
    {1, 2, -0.45996013696365e-1},  {1, 3, -0.57581259083432e-1},
    {1, 6, -0.50325278727930e-1},  {2, 1, -0.33032641670203e-4},
    {2, 2, -0.18948987516315e-3},  {2, 4, -0.39392777243355e-2},
    {2, 7, -0.43797295650573e-1},  {2, 36, -0.26674547914087e-4},
    {3, 0, 0.20481737692309e-7},   {3, 1, 0.43870667284435e-6},
    {3, 3, -0.32277677238570e-4},  {3, 6, -0.15033924542148e-2},
    {3, 35, -0.40668253562649e-1}, {4, 1, -0.78847309559367e-9},
    {4, 2, 0.12790717852285e-7},   {4, 3, 0.48225372718507e-6},
    {5, 7, 0.22922076337661e-5},   {6, 3, -0.16714766451061e-10},
    {6, 16, -0.21171472321355e-2}, {6, 35, -0.23895741934104e2},
    {7, 0, -0.59059564324270e-17}, {7, 11, -0.12621808899101e-5},
    {7, 25, -0.38946842435739e-1}, {8, 8, 0.11256211360459e-10},
    {8, 36, -0.82311340897998e1},  {9, 13, 0.19809712802088e-7},
    {10, 4, 0.10406965210174e-18}, {10, 10, -0.10234747095929e-12},
    {10, 14, -0.10018179379511e-8},{16, 29, -0.80882908646985e-10},
    {16, 50, 0.10693031879409},    {18, 57, -0.33662250574171},
    {20, 20, 0.89185845355421e-24},{20, 35, 0.30629316876232e-12},
    {20, 48, -0.42002467698208e-5},{21, 21, -0.59056029685639e-25},
    {22, 53, 0.37826947613457e-5}, {23, 39, -0.12768608934681e-14},
    {24, 26, 0.73087610595061e-28},{24, 40, 0.55414715350778e-16},
    {24, 58, -0.94369707241210e-6},
}};

// Region 4, table 34.
constexpr std::array<double, 10> kR4{
    0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2,
    0.12020824702470e5,  -0.32325550322333e7, 0.14915108613530e2,
    -0.48232657361591e4, 0.40511340542057e6,  -0.23855557567849,
    0.65017534844798e3};

// Boundary B23, table 1.
constexpr std::array<double, 5> kB23{0.34805185628969e3, -0.11671859879975e1,
                                     0.10192970039326e-2, 0.57254459862746e3,
                                     0.13918839778870e2};

// Backward T1(p,h), table 6.
constexpr std::array<Termine, 20> kT1ph{{
    {0, 0, -0.23872489924521e3}, {0, 1, 0.40421188637945e3},
    {0, 2, 0.11349746881718e3},  {0, 6, -0.58457616048039e1},
    {0, 22, -0.15285482413140e-3}, {0, 32, -0.10866707695377e-5},
    {1, 0, -0.13391744872602e2}, {1, 1, 0.43211039183559e2},
    {1, 2, -0.54010067170506e2}, {1, 3, 0.30535892203916e2},
    {1, 4, -0.65964749423638e1}, {1, 10, 0.93965400878363e-2},
    {1, 32, 0.11573647505340e-6}, {2, 10, -0.25858641282073e-4},
    {2, 32, -0.40644363084799e-8}, {3, 10, 0.66456186191635e-7},
    {3, 32, 0.80670734103027e-10}, {4, 32, -0.93477771213947e-12},
    {5, 32, 0.58265442020601e-14}, {6, 32, -0.15020185953503e-16},
}};

// Backward T2a(p,h), table 20.
constexpr std::array<Termine, 34> kT2aph{{
    {0, 0, 0.10898952318288e4},  {0, 1, 0.84951654495535e3},
    {0, 2, -0.10781748091826e3}, {0, 3, 0.33153654801263e2},
    {0, 7, -0.74232016790248e1}, {0, 20, 0.11765048724356e2},
    {1, 0, 0.18445749355790e1},  {1, 1, -0.41792700549624e1},
    {1, 2, 0.62478196935812e1},  {1, 3, -0.17344563108114e2},
    {1, 7, -0.20058176862096e3}, {1, 9, 0.27196065473796e3},
    {1, 11, -0.45511318285818e3}, {1, 18, 0.30919688604755e4},
    {1, 44, 0.25226640357872e6}, {2, 0, -0.61707422868339e-2},
    {2, 2, -0.31078046629583},   {2, 7, 0.11670873077107e2},
    {2, 36, 0.12812798404046e9}, {2, 38, -0.98554909623276e9},
    {2, 40, 0.28224546973002e10}, {2, 42, -0.35948971410703e10},
    {2, 44, 0.17227349913197e10}, {3, 24, -0.13551334240775e5},
    {3, 44, 0.12848734664650e8}, {4, 12, 0.13865724283226e1},
    {4, 32, 0.23598832556514e6}, {4, 44, -0.13105236545054e8},
    {5, 32, 0.73999835474766e4}, {5, 36, -0.55196697030060e6},
    {5, 42, 0.37154085996233e7}, {6, 34, 0.19127729239660e5},
    {6, 44, -0.41535164835634e6}, {7, 28, -0.62459855192507e2},
}};

// Backward T2b(p,h), table 21.
constexpr std::array<Termine, 38> kT2bph{{
    {0, 0, 0.14895041079516e4},  {0, 1, 0.74307798314034e3},
    {0, 2, -0.97708318797837e2}, {0, 12, 0.24742464705674e1},
    {0, 18, -0.63281320016026},  {0, 24, 0.11385952129658e1},
    {0, 28, -0.47811863648625},  {0, 40, 0.85208123431544e-2},
    {1, 0, 0.93747147377932},    {1, 2, 0.33593118604916e1},
    {1, 6, 0.33809355601454e1},  {1, 12, 0.16844539671904},
    {1, 18, 0.73875745236695},   {1, 24, -0.47128737436186},
    {1, 28, 0.15020273139707},   {1, 40, -0.21764114219750e-2},
    {2, 2, -0.21810755324761e-1}, {2, 8, -0.10829784403677},
    {2, 18, -0.46333324635812e-1}, {2, 40, 0.71280351959551e-4},
    {3, 1, 0.11032831789999e-3}, {3, 2, 0.18955248387902e-3},
    {3, 12, 0.30891541160537e-2}, {3, 24, 0.13555504554949e-2},
    {4, 2, 0.28640237477456e-6}, {4, 12, -0.10779857357512e-4},
    {4, 18, -0.76462712454814e-4}, {4, 24, 0.14052392818316e-4},
    {4, 28, -0.31083814331434e-4}, {4, 40, -0.10302738212103e-5},
    {5, 18, 0.28217281635040e-6}, {5, 24, 0.12704902271945e-5},
    {5, 40, 0.73803353468292e-7}, {6, 28, -0.11030139238909e-7},
    {7, 2, -0.81456365207833e-13}, {7, 28, -0.25180545682962e-10},
    {9, 1, -0.17565233969407e-17}, {9, 40, 0.86934156344163e-14},
}};

// Backward T2c(p,h), table 22.
constexpr std::array<Termine, 23> kT2cph{{
    {-7, 0, -0.32368398555242e13}, {-7, 4, 0.73263350902181e13},
    {-6, 0, 0.35825089945447e12},  {-6, 2, -0.58340131851590e12},
    {-5, 0, -0.10783068217470e11}, {-5, 2, 0.20825544563171e11},
    {-2, 0, 0.61074783564516e6},   {-2, 1, 0.85977722535580e6},
    {-1, 0, -0.25745723604170e5},  {-1, 2, 0.31081088422714e5},
    {0, 0, 0.12082315865936e4},    {0, 1, 0.48219755109255e3},
    {1, 4, 0.37966001272486e1},    {1, 8, -0.10842984880077e2},
    {2, 4, -0.45364172676660e-1},  {6, 0, 0.14559115658698e-12},
    {6, 1, 0.11261597407230e-11},  {6, 4, -0.17804982240686e-10},
    {6, 10, 0.12324579690832e-6},  {6, 12, -0.11606921130984e-5},
    {6, 16, 0.27846367088554e-4},  {6, 20, -0.59270038474176e-3},
    {6, 22, 0.12918582991878e-2},
}};

// Powers x^k for k in [kMin, kMax] by repeated multiplication (no pow()).
template <int kMin, int kMax>
struct Potenze {
    std::array<double, kMax - kMin + 1> v{};
    explicit Potenze(double x) {
        v[-kMin] = 1.0;
        for (int k = 1; k <= kMax; ++k) v[k - kMin] = v[k - 1 - kMin] * x;
        const double inv = 1.0 / x;
        for (int k = -1; k >= kMin; --k) v[k - kMin] = v[k + 1 - kMin] * inv;
    }
    double operator[](int k) const { return v[k - kMin]; }
};

// Dimensionless Gibbs energy and its derivatives.
struct Gibbs {
    double g = 0, gp = 0, gpp = 0, gt = 0, gtt = 0, gpt = 0;
};

// Sum of n a^I b^J with its derivatives in a and b, for polynomial forms
// with a = f(pi), b = g(tau). da, db: d a/d pi and d b/d tau.
template <std::size_t N, int aMin, int aMax, int bMin, int bMax>
Gibbs SommaGibbs(const std::array<Termine, N>& t, double a, double b, double da, double db) {
    const Potenze<aMin - 2, aMax> pa(a);
    const Potenze<bMin - 2, bMax> pb(b);
    Gibbs r;
    for (const Termine& k : t) {
        const double na = k.n * pa[k.I];
        const double naI1 = k.n * k.I * pa[k.I - 1];
        r.g += na * pb[k.J];
        r.gp += naI1 * pb[k.J];
        r.gpp += k.n * k.I * (k.I - 1) * pa[k.I - 2] * pb[k.J];
        r.gt += na * k.J * pb[k.J - 1];
        r.gtt += na * k.J * (k.J - 1) * pb[k.J - 2];
        r.gpt += naI1 * k.J * pb[k.J - 1];
    }
    r.gp *= da;
    r.gpp *= da * da;
    r.gpt *= da * db;
    r.gt *= db;
    r.gtt *= db * db;
    return r;
}

template <std::size_t N, int aMin, int aMax, int bMin, int bMax>
double SommaSemplice(const std::array<Termine, N>& t, double a, double b) {
    const Potenze<aMin, aMax> pa(a);
    const Potenze<bMin, bMax> pb(b);
    double s = 0.0;
    for (const Termine& k : t) s += k.n * pa[k.I] * pb[k.J];
    return s;
}

constexpr double kPStar1 = 16.53e6;
constexpr double kTStar1 = 1386.0;
constexpr double kPStar2 = 1.0e6;
constexpr double kTStar2 = 540.0;

} // namespace

double Psat(double T) {
    const auto& n = kR4;
    const double th = T + n[8] / (T - n[9]);
    const double A = th * th + n[0] * th + n[1];
    const double B = n[2] * th * th + n[3] * th + n[4];
    const double C = n[5] * th * th + n[6] * th + n[7];
    const double x = 2.0 * C / (-B + std::sqrt(B * B - 4.0 * A * C));
    const double x2 = x * x;
    return x2 * x2 * 1e6;
}

double Tsat(double p) {
    const auto& n = kR4;
    const double b = std::sqrt(std::sqrt(p / 1e6));
    const double E = b * b + n[2] * b + n[5];
    const double F = n[0] * b * b + n[3] * b + n[6];
    const double G = n[1] * b * b + n[4] * b + n[7];
    const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
    return 0.5 * (n[9] + D - std::sqrt((n[9] + D) * (n[9] + D) - 4.0 * (n[8] + n[9] * D)));
}

double PB23(double T) { return (kB23[0] + kB23[1] * T + kB23[2] * T * T) * 1e6; }

double TB23(double p) { return kB23[3] + std::sqrt((p / 1e6 - kB23[4]) / kB23[2]); }

int Regione(double T, double p) {
    if (!(T >= Tmin && T <= Tmax && p > 0.0 && p <= pmax)) return 0;
    if (T <= T13) return p >= Psat(T) ? 1 : 2;
    return p <= PB23(T) ? 2 : 0;
}

Stato AcquaLiquida(double t) {
    constexpr double kPAtm = 101325.0; // Pa
    const double T = t + 273.15;
    return Regione1(T, T > 373.0 ? std::max(kPAtm, Psat(T)) : kPAtm);
}

Stato Regione1(double T, double p) {
    const double pi = p / kPStar1;
    const double tau = kTStar1 / T;
    // a = 7.1 - pi (d a/d pi = -1), b = tau - 1.222.
    const Gibbs G = SommaGibbs<34, 0, 32, -41, 17>(kR1, 7.1 - pi, tau - 1.222, -1.0, 1.0);
    Stato s;
    s.regione = 1;
    s.T = T;
    s.p = p;
    s.v = R * T / kPStar1 * G.gp;
    s.rho = 1.0 / s.v;
    s.h = R * T * tau * G.gt;
    s.u = R * T * (tau * G.gt - pi * G.gp);
    s.s = R * (tau * G.gt - G.g);
    s.cp = -R * tau * tau * G.gtt;
    const double a = G.gp - tau * G.gpt;
    s.cv = R * (-tau * tau * G.gtt + a * a / G.gpp);
    s.w = std::sqrt(R * T * G.gp * G.gp / (a * a / (tau * tau * G.gtt) - G.gpp));
    const double dvdp = R * T / (kPStar1 * kPStar1) * G.gpp;
    s.drhodp = -dvdp / (s.v * s.v);
    return s;
}

Stato Regione2(double T, double p) {
    const double pi = p / kPStar2;
    const double tau = kTStar2 / T;
    Gibbs g0;
    {
        const Potenze<-7, 3> pt(tau);
        g0.g = std::log(pi);
        for (const Termine& k : kR2Ideale) {
            g0.g += k.n * pt[k.J];
            g0.gt += k.n * k.J * pt[k.J - 1];
            g0.gtt += k.n * k.J * (k.J - 1) * pt[k.J - 2];
        }
        g0.gp = 1.0 / pi;
        g0.gpp = -1.0 / (pi * pi);
    }
    const Gibbs gr = SommaGibbs<43, 1, 24, 0, 58>(kR2Residuo, pi, tau - 0.5, 1.0, 1.0);
    Stato s;
    s.regione = 2;
    s.T = T;
    s.p = p;
    s.v = R * T / kPStar2 * (g0.gp + gr.gp);
    s.rho = 1.0 / s.v;
    s.h = R * T * tau * (g0.gt + gr.gt);
    s.u = s.h - p * s.v;
    s.s = R * (tau * (g0.gt + gr.gt) - (g0.g + gr.g));
    const double gtt = g0.gtt + gr.gtt;
    s.cp = -R * tau * tau * gtt;
    const double a = 1.0 + pi * gr.gp - tau * pi * gr.gpt;
    const double b = 1.0 - pi * pi * gr.gpp;
    s.cv = R * (-tau * tau * gtt - a * a / b);
    s.w = std::sqrt(R * T * (1.0 + 2.0 * pi * gr.gp + pi * pi * gr.gp * gr.gp) /
                    (b + a * a / (tau * tau * gtt)));
    const double dvdp = R * T / (kPStar2 * kPStar2) * (g0.gpp + gr.gpp);
    s.drhodp = -dvdp / (s.v * s.v);
    return s;
}

Stato Proprieta(double T, double p) {
    switch (Regione(T, p)) {
    case 1: return Regione1(T, p);
    case 2: return Regione2(T, p);
    default: return Stato{};
    }
}

Stato LiquidoSaturo(double T) { return Regione1(T, Psat(T)); }

Stato VaporeSaturo(double T) { return Regione2(T, Psat(T)); }

double T1_ph(double p, double h) {
    return SommaSemplice<20, 0, 6, 0, 32>(kT1ph, p / 1e6, h / 2500e3 + 1.0);
}

double T2_ph(double p, double h) {
    const double pi = p / 1e6;
    const double eta = h / 2000e3;
    if (pi <= 4.0) return SommaSemplice<34, 0, 7, 0, 44>(kT2aph, pi, eta - 2.1);
    // Boundary 2b/2c, eq. 21 (h in kJ/kg).
    const double h2bc =
        0.26526571908428e4 + std::sqrt((pi - 0.45257578905948e1) / 0.12809002730136e-3);
    if (h / 1e3 >= h2bc) return SommaSemplice<38, 0, 9, 0, 40>(kT2bph, pi - 2.0, eta - 2.6);
    return SommaSemplice<23, -7, 6, 0, 22>(kT2cph, pi + 25.0, eta - 1.8);
}

double T_ph(double p, double h) {
    if (!(p > 0.0 && p <= pmax)) return 0.0;
    int regione = 0;
    const double pLim = Psat(T13);
    if (p <= pLim) {
        if (p < Psat(Tmin)) {
            regione = 2;
        } else {
            const double ts = Tsat(p);
            if (h <= Regione1(ts, p).h) regione = 1;
            else if (h >= Regione2(ts, p).h) regione = 2;
        }
    } else {
        if (h <= Regione1(T13, p).h) regione = 1;
        else if (p <= PB23(Tmax) && h >= Regione2(TB23(p), p).h) regione = 2;
    }
    if (regione == 0) return 0.0;
    double T = regione == 1 ? T1_ph(p, h) : T2_ph(p, h);
    for (int i = 0; i < 3; ++i) {
        const Stato s = regione == 1 ? Regione1(T, p) : Regione2(T, p);
        const double dT = (s.h - h) / s.cp;
        T -= dT;
        if (std::fabs(dT) < 1e-12 * T) break;
    }
    if (T < Tmin - 1e-9 || T > Tmax + 1e-9) return 0.0;
    return T;
}

namespace {

// IAPWS 2008 viscosity, tables 1 and 2.
constexpr std::array<double, 4> kH0{1.67752, 2.20462, 0.6366564, -0.241605};
constexpr std::array<std::array<double, 7>, 6> kH1{{
    {5.20094e-1, 2.22531e-1, -2.81378e-1, 1.61913e-1, -3.25372e-2, 0.0, 0.0},
    {8.50895e-2, 9.99115e-1, -9.06851e-1, 2.57399e-1, 0.0, 0.0, 0.0},
    {-1.08374, 1.88797, -7.72479e-1, 0.0, 0.0, 0.0, 0.0},
    {-2.89555e-1, 1.26613, -4.89837e-1, 0.0, 6.98452e-2, 0.0, -4.35673e-3},
    {0.0, 0.0, -2.57040e-1, 0.0, 0.0, 8.72102e-3, 0.0},
    {0.0, 1.20573e-1, 0.0, 0.0, 0.0, 0.0, -5.93264e-4},
}};

// IAPWS 2011 thermal conductivity, tables 1, 2 and 6.
constexpr std::array<double, 5> kL0{2.443221e-3, 1.323095e-2, 6.770357e-3, -3.454586e-3,
                                    4.096266e-4};
constexpr std::array<std::array<double, 6>, 5> kL1{{
    {1.60397357, -0.646013523, 0.111443906, 0.102997357, -0.0504123634, 0.00609859258},
    {2.33771842, -2.78843778, 1.53616167, -0.463045512, 0.0832827019, -0.00719201245},
    {2.19650529, -4.54580785, 3.55777244, -1.40944978, 0.275418278, -0.0205938816},
    {-1.21051378, 1.60812989, -0.621178141, 0.0716373224, 0.0, 0.0},
    {-2.7203370, 4.57586331, -3.18369245, 1.1168348, -0.19268305, 0.012913842},
}};
constexpr std::array<std::array<double, 5>, 6> kAZeta{{
    {6.53786807199516, 6.52717759281799, 5.35500529896124, 1.55225959906681, 1.11999926419994},
    {-5.61149954923348, -6.30816983387575, -3.96415689925446, 0.464621290821181,
     0.595748562571649},
    {3.39624167361325, 8.08379285492595, 8.91990208918795, 8.93237374861479, 9.88952565078920},
    {-2.27492629730878, -9.82240510197603, -12.0338729505790, -11.0321960061126,
     -10.3255051147040},
    {10.2631854662709, 12.1358413791395, 9.19494865194302, 6.16780999933360, 4.66861294457414},
    {1.97815050331519, -5.54349664571295, -2.16866274479712, -0.965458722086812,
     -0.503243546373828},
}};
constexpr std::array<double, 4> kZetaLimiti{0.310559006, 0.776397516, 1.242236025, 1.863354037};

// exp(rho_ * sum_i (1/T_ - 1)^i sum_j c[i][j] (rho_ - 1)^j)
template <std::size_t NI, std::size_t NJ>
double Residuo(const std::array<std::array<double, NJ>, NI>& c, double Tr, double rr) {
    const double x = 1.0 / Tr - 1.0;
    const double y = rr - 1.0;
    double somma = 0.0;
    double xi = 1.0;
    for (std::size_t i = 0; i < NI; ++i) {
        double interna = 0.0;
        for (std::size_t j = NJ; j-- > 0;) interna = interna * y + c[i][j];
        somma += xi * interna;
        xi *= x;
    }
    return std::exp(rr * somma);
}

// Dilute-gas term: sqrt(Tr) / sum_k c[k] / Tr^k.
template <std::size_t N>
double Diluito(const std::array<double, N>& c, double Tr) {
    double d = 0.0;
    double ti = 1.0;
    for (double ck : c) {
        d += ck * ti;
        ti /= Tr;
    }
    return std::sqrt(Tr) / d;
}

} // namespace

double Viscosita(double rho, double T) {
    const double Tr = T / Tc;
    return 100.0 * Diluito(kH0, Tr) * Residuo(kH1, Tr, rho / rhoc) * 1e-6;
}

double ConducibilitaBase(double rho, double T) {
    const double Tr = T / Tc;
    return Diluito(kL0, Tr) * Residuo(kL1, Tr, rho / rhoc) * 1e-3;
}

double Conducibilita(const Stato& st) {
    const double base = ConducibilitaBase(st.rho, st.T);
    // Critical enhancement lambda2, section 2.6 with the IF97 reference
    // derivative of section 3.
    constexpr double kLambda = 177.8514;
    constexpr double kQD = 1.0 / 0.40;   // 1/nm
    constexpr double kNu = 0.630;
    constexpr double kGamma = 1.239;
    constexpr double kXi0 = 0.13;        // nm
    constexpr double kGamma0 = 0.06;
    constexpr double kTRr = 1.5;
    constexpr double kR = 461.51805;     // gas constant of the 2011 release
    const double Tr = st.T / Tc;
    const double rr = st.rho / rhoc;
    std::size_t j = 0;
    while (j < kZetaLimiti.size() && rr > kZetaLimiti[j]) ++j;
    double invZetaR = 0.0;
    for (std::size_t i = kAZeta.size(); i-- > 0;) invZetaR = invZetaR * rr + kAZeta[i][j];
    const double zeta = st.drhodp * pc / rhoc;
    const double dchi = rr * (zeta - kTRr / Tr / invZetaR);
    if (!(dchi > 0.0)) return base;
    const double y = kQD * kXi0 * std::pow(dchi / kGamma0, kNu / kGamma);
    if (y < 1.2e-7) return base;
    double cp = st.cp;
    if (cp < 0.0 || cp > 1e16) cp = 1e16;
    const double invk = st.cv / cp;
    const double Z = 2.0 / (3.14159265358979323846 * y) *
                     ((1.0 - invk) * std::atan(y) + invk * y -
                      (1.0 - std::exp(-1.0 / (1.0 / y + y * y / (3.0 * rr * rr)))));
    const double muBar = Viscosita(st.rho, st.T) / 1e-6;
    const double l2 = kLambda * rr * (cp / kR) * Tr / muBar * Z;
    return base + l2 * 1e-3;
}

} // namespace if97
