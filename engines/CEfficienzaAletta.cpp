#include "CEfficienzaAletta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Exponentially scaled modified Bessel functions, polynomial approximations of
// Abramowitz & Stegun 9.8.1-9.8.8 (|error| < 2e-7 relative):
// I0e(x) = e^-x I0(x), I1e(x) = e^-x I1(x), K0e(x) = e^x K0(x), K1e(x) = e^x K1(x).
double I0e(double x)
{
    if (x < 3.75) {
        const double t = (x / 3.75) * (x / 3.75);
        const double i0 = 1.0 + t * (3.5156229 + t * (3.0899424 + t * (1.2067492 + t * (0.2659732 + t * (0.0360768 + t * 0.0045813)))));
        return i0 * std::exp(-x);
    }
    const double t = 3.75 / x;
    return (0.39894228 + t * (0.01328592 + t * (0.00225319 + t * (-0.00157565 + t * (0.00916281 + t * (-0.02057706 + t * (0.02635537 + t * (-0.01647633 + t * 0.00392377)))))))) / std::sqrt(x);
}

double I1e(double x)
{
    if (x < 3.75) {
        const double t = (x / 3.75) * (x / 3.75);
        const double i1 = x * (0.5 + t * (0.87890594 + t * (0.51498869 + t * (0.15084934 + t * (0.02658733 + t * (0.00301532 + t * 0.00032411))))));
        return i1 * std::exp(-x);
    }
    const double t = 3.75 / x;
    return (0.39894228 + t * (-0.03988024 + t * (-0.00362018 + t * (0.00163801 + t * (-0.01031555 + t * (0.02282967 + t * (-0.02895312 + t * (0.01787654 - t * 0.00420059)))))))) / std::sqrt(x);
}

double K0e(double x)
{
    if (x <= 2.0) {
        const double t = x * x / 4.0;
        const double i0 = I0e(x) * std::exp(x);
        const double k0 = -std::log(x / 2.0) * i0 + (-0.57721566 + t * (0.42278420 + t * (0.23069756 + t * (0.03488590 + t * (0.00262698 + t * (0.00010750 + t * 0.0000074))))));
        return k0 * std::exp(x);
    }
    const double t = 2.0 / x;
    return (1.25331414 + t * (-0.07832358 + t * (0.02189568 + t * (-0.01062446 + t * (0.00587872 + t * (-0.00251540 + t * 0.00053208)))))) / std::sqrt(x);
}

double K1e(double x)
{
    if (x <= 2.0) {
        const double t = x * x / 4.0;
        const double i1 = I1e(x) * std::exp(x);
        const double k1 = std::log(x / 2.0) * i1 + (1.0 / x) * (1.0 + t * (0.15443144 + t * (-0.67278579 + t * (-0.18156897 + t * (-0.01919402 + t * (-0.00110404 - t * 0.00004686))))));
        return k1 * std::exp(x);
    }
    const double t = 2.0 / x;
    return (1.25331414 + t * (0.23498619 + t * (-0.03655620 + t * (0.01504268 + t * (-0.00780353 + t * (0.00325614 - t * 0.00068245)))))) / std::sqrt(x);
}

} // namespace

double CEfficienzaAletta::EfficienzaAnulare(double m, double rb, double re)
{
    if (re <= rb * (1.0 + 1e-9)) return 1.0;
    const double a = m * rb, b = m * re;
    if (b < 1e-6) return 1.0;
    // eta = 2 rb / (m (re^2 - rb^2)) * (K1(a) I1(b) - I1(a) K1(b)) / (I0(a) K1(b) + K0(a) I1(b)),
    // written with scaled functions (both terms divided by e^(b-a)) so that no
    // exponential overflows.
    const double s = std::exp(2.0 * (a - b));
    const double num = K1e(a) * I1e(b) - s * I1e(a) * K1e(b);
    const double den = s * I0e(a) * K1e(b) + K0e(a) * I1e(b);
    const double eta = 2.0 * rb / (m * (re * re - rb * rb)) * num / den;
    return std::clamp(eta, 0.0, 1.0);
}

void CEfficienzaAletta::ImpostaAnulare(double rb, double re)
{
    const std::array<double, 4> forma{rb, re, 0.0, 2.0};
    if (forma == m_forma) return;
    m_forma = forma;
    m_rb = rb;
    m_nSettori = 1;
    m_re[0] = std::max(re, rb);
    m_peso[0] = 1.0;
    Tabula();
}

void CEfficienzaAletta::ImpostaPiastra(double rb, double pt, double pl, bool sfalsati)
{
    const std::array<double, 4> forma{rb, pt, pl, sfalsati ? 1.0 : 0.0};
    if (forma == m_forma) return;
    m_forma = forma;
    m_rb = rb;
    // Neighbouring tubes: the cell boundary in a direction is the nearest
    // perpendicular bisector of the segments to them.
    struct Vicino { double x, y; };
    std::array<Vicino, 4> vicini{};
    int n = 0;
    if (sfalsati) {
        vicini[n++] = {0.0, pt};
        vicini[n++] = {pl, 0.5 * pt};
        vicini[n++] = {2.0 * pl, 0.0};
    } else {
        vicini[n++] = {0.0, pt};
        vicini[n++] = {pl, 0.0};
    }
    m_nSettori = kSettori;
    double totale = 0.0;
    const double passo = 0.5 * std::numbers::pi / kSettori; // the cell is symmetric in both axes
    for (int i = 0; i < kSettori; ++i) {
        const double th = (i + 0.5) * passo;
        const double dx = std::cos(th), dy = std::sin(th);
        double re = 1e30;
        for (int k = 0; k < n; ++k) {
            const double proiezione = vicini[k].x * dx + vicini[k].y * dy;
            if (proiezione > 1e-12)
                re = std::min(re, 0.5 * (vicini[k].x * vicini[k].x + vicini[k].y * vicini[k].y) / proiezione);
        }
        re = std::max(re, rb);
        m_re[i] = re;
        m_peso[i] = 0.5 * passo * (re * re - rb * rb);
        totale += m_peso[i];
    }
    for (int i = 0; i < kSettori; ++i) m_peso[i] = totale > 0.0 ? m_peso[i] / totale : 1.0 / kSettori;
    Tabula();
}

double CEfficienzaAletta::EfficienzaSettori(double m) const
{
    double eta = 0.0;
    for (int i = 0; i < m_nSettori; ++i) eta += m_peso[i] * EfficienzaAnulare(m, m_rb, m_re[i]);
    return eta;
}

void CEfficienzaAletta::Tabula()
{
    // A thread's ratings ask for the same few fin shapes again and again (a
    // search over rows and lengths, a new engine for each coil): the tables of
    // the last shapes are kept and reused.
    struct Nota {
        bool usata = false;
        std::array<double, 4> forma{};
        std::array<double, kNodi> tabella{};
    };
    constexpr int kNote = 8;
    thread_local std::array<Nota, kNote> note{};
    thread_local int prossima = 0;
    for (const Nota& n : note)
        if (n.usata && n.forma == m_forma) {
            m_tabella = n.tabella;
            return;
        }
    for (int i = 0; i < kNodi; ++i) {
        const double u = static_cast<double>(i) / (kNodi - 1);
        if (i == kNodi - 1) {
            m_tabella[i] = 0.0;
            continue;
        }
        const double x = u / (1.0 - u);
        m_tabella[i] = i == 0 ? 1.0 : EfficienzaSettori(x / m_rb);
    }
    note[static_cast<std::size_t>(prossima)] = {true, m_forma, m_tabella};
    prossima = (prossima + 1) % kNote;
}

double CEfficienzaAletta::Efficienza(double m) const
{
    if (!(m > 0.0) || m_rb <= 0.0) return 1.0;
    // u = x / (1 + x) written so that an endless x (an endless coefficient) reads the last node.
    const double u = (kNodi - 1) / (1.0 + 1.0 / (m * m_rb));
    const int i = std::min(static_cast<int>(u), kNodi - 2);
    const double f = u - i;
    return m_tabella[i] + f * (m_tabella[i + 1] - m_tabella[i]);
}

double CEfficienzaAletta::EfficienzaRettilinea(double z)
{
    return z < 1e-6 ? 1.0 - z * z / 3.0 : std::tanh(z) / z;
}

double CEfficienzaAletta::ParametroEquivalente(double eta)
{
    if (!(eta < 1.0)) return 0.0;
    if (!(eta > 0.0)) return kZMassimo;
    // Halley's steps on tanh(z)/z - eta, which falls and is convex in z, from
    // a start within 2 % of the root: z^2 = 3 e / (eta^2 (1 + 0.8 e + 1.2 e^2)),
    // e = 1 - eta, which follows the series near eta = 1 to its second term and
    // the asymptote 1/eta far from it. Two or three steps.
    const double e = 1.0 - eta;
    double z = std::min(std::sqrt(3.0 * e / (eta * eta * (1.0 + e * (0.8 + 1.2 * e)))), 2.0 * kZMassimo);
    for (int i = 0; i < 30; ++i) {
        const double t = std::tanh(z), s = 1.0 - t * t, f = t / z - eta;
        const double df = (s * z - t) / (z * z);
        const double d2f = -2.0 * (t * s + df) / z;
        const double newton = f / df;
        const double passo = newton / (1.0 - 0.5 * newton * d2f / df);
        z = std::clamp(z - passo, 0.5 * z, 2.0 * z);
        if (std::fabs(passo) <= 1e-12 * z) break;
    }
    return std::min(z, kZMassimo);
}

CEfficienzaAletta::Bagnatura CEfficienzaAletta::Bagnata(double z, double quotaAlette, double tFluido, double alfa, double tAriaIn, double tAriaOut,
                                                       double rugiada)
{
    Bagnatura b;
    const double pIn = tFluido + alfa * (tAriaIn - tFluido), pOut = tFluido + alfa * (tAriaOut - tFluido);
    if (!(std::min(pIn, pOut) < rugiada)) return b;
    // Along the air's path u (0 where it enters, 1 where it leaves) the root
    // and the air move linearly; the stretch [u0, u1] has its root below the
    // dew point, the rest is dry.
    double u0 = 0.0, u1 = 1.0;
    if (std::fabs(pIn - pOut) > 1e-12) {
        const double uRugiada = std::clamp((rugiada - pIn) / (pOut - pIn), 0.0, 1.0);
        (pOut < pIn ? u0 : u1) = uRugiada;
    }
    b.tubo = u1 - u0;
    const double tTubo = pIn + 0.5 * (u0 + u1) * (pOut - pIn); // the wet wall's mean
    double tAlette = 0.0; // the wet stretches' temperatures times their lengths
    if (quotaAlette > 0.0) {
        // The fin's tip along the path is linear in u too: below the dew point
        // at both ends, the whole surface is wet.
        // A rating asks with one z (its coil's dry fin) again and again.
        thread_local double zPrima = -1.0, coshPrima = 1.0, sinhPrima = 0.0;
        const double zz = std::min(z, kZMassimo);
        if (zz != zPrima) {
            zPrima = zz;
            coshPrima = std::cosh(zz);
            sinhPrima = std::sinh(zz);
        }
        const double coshZ = coshPrima, sinhZ = sinhPrima;
        const double puntaIn = tAriaIn - (tAriaIn - pIn) / coshZ, puntaOut = tAriaOut - (tAriaOut - pOut) / coshZ;
        if (std::max(puntaIn, puntaOut) < rugiada) {
            b.tubo = b.aletta = b.quota = 1.0;
            b.temperatura = tTubo;
            return b;
        }
        // The fin at each point of that stretch: wet from the root as far as
        // its dry profile lies below the dew point (cosh(z (1 - s)) = r cosh z,
        // r the dew point's share of the root's excess over the air), wholly
        // where even the air is below it. Gauss-Legendre over the stretch,
        // whose ends move continuously. The mean of the profile over the wet
        // length s from the root is Ta + (Tr - Ta) (sinh z - sinh(z (1 - s))) / (z s cosh z).
        constexpr double kNodo[] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563, 0.8611363115940526};
        constexpr double kPeso[] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461, 0.3478548451374538};
        const double centro = 0.5 * (u0 + u1), semi = 0.5 * (u1 - u0);
        for (int i = 0; i < 4; ++i) {
            const double u = centro + semi * kNodo[i];
            const double tAria = tAriaIn + u * (tAriaOut - tAriaIn), radice = pIn + u * (pOut - pIn);
            // s and sinh(z (1 - s)): where the fin is partly wet z (1 - s) = acosh c,
            // whose sinh is sqrt(c^2 - 1).
            double s = 1.0, sinhResto = 0.0;
            if (tAria > rugiada && zz > 0.0) {
                const double c = (rugiada - tAria) / (radice - tAria) * coshZ;
                if (c > 1.0) {
                    const double a = std::acosh(c);
                    if (a >= zz) {
                        s = 0.0;
                        sinhResto = sinhZ;
                    } else {
                        s = 1.0 - a / zz;
                        sinhResto = std::sqrt((c - 1.0) * (c + 1.0));
                    }
                }
            }
            const double profilo = zz > 1e-6 ? (sinhZ - sinhResto) / (zz * coshZ) : s;
            b.aletta += kPeso[i] * semi * s;
            tAlette += kPeso[i] * semi * (s * tAria + (radice - tAria) * profilo);
        }
        b.aletta = std::clamp(b.aletta, 0.0, 1.0);
    }
    b.quota = (1.0 - quotaAlette) * b.tubo + quotaAlette * b.aletta;
    b.temperatura = b.quota > 0.0 ? ((1.0 - quotaAlette) * b.tubo * tTubo + quotaAlette * tAlette) / b.quota : tTubo;
    return b;
}

double CEfficienzaAletta::EfficienzaSuperficieUmida(double m, const Bagnatura& b, double quotaAlette) const
{
    if (!(b.quota > 0.0) || !(b.aletta > 0.0)) return 1.0;
    const double eta = Efficienza(m);
    const double etaTratto = b.aletta >= 1.0 ? eta : EfficienzaRettilinea(b.aletta * ParametroEquivalente(eta));
    return 1.0 - quotaAlette * b.aletta / b.quota * (1.0 - etaTratto);
}
