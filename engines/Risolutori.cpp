#include "Risolutori.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace risolutori {

namespace {

// x replaces the end of [a, b] whose residual has the sign of fx; the end
// kept twice running has its residual halved (Illinois). `lato` is which end
// was kept last.
void Restringi(double x, double fx, double& a, double& b, double& fa, double& fb, int& lato)
{
    if ((fx > 0.0) == (fb > 0.0)) {
        b = x;
        fb = fx;
        if (lato == 1) fa *= 0.5;
        lato = 1;
    } else {
        a = x;
        fa = fx;
        if (lato == -1) fb *= 0.5;
        lato = -1;
    }
}

} // namespace

Esito Radice(const std::function<double(double)>& f, double a, double b, double fa, double fb,
             double tolX, double tolF, int maxValutazioni)
{
    Esito e;
    if (fa == 0.0) return {a, 0.0, true};
    if (fb == 0.0) return {b, 0.0, true};
    if ((fa > 0.0) == (fb > 0.0) || !std::isfinite(fa) || !std::isfinite(fb)) {
        e.x = std::fabs(fa) < std::fabs(fb) ? a : b;
        e.residuo = std::fabs(fa) < std::fabs(fb) ? fa : fb;
        return e;
    }
    int lato = 0; // which end was kept last: Illinois halves the stale end's residual
    for (int i = 0; i < maxValutazioni; ++i) {
        double x = (a * fb - b * fa) / (fb - fa);
        if (!std::isfinite(x) || x <= std::fmin(a, b) || x >= std::fmax(a, b)) x = 0.5 * (a + b);
        const double fx = f(x);
        e.x = x;
        e.residuo = fx;
        if (!std::isfinite(fx)) return e;
        if (std::fabs(fx) <= tolF) {
            e.convergito = true;
            return e;
        }
        Restringi(x, fx, a, b, fa, fb, lato);
        if (std::fabs(b - a) <= tolX) return e;
    }
    return e;
}

bool CercaIntervallo(const std::function<double(double)>& f, double x0, double fattore, double xMin,
                     double xMax, double& a, double& b, double& fa, double& fb, int maxValutazioni)
{
    a = x0;
    fa = f(a);
    if (!std::isfinite(fa)) return false;
    b = a;
    fb = fa;
    if (fa == 0.0) return true;
    // Try both directions alternately, widening each step, until the sign changes.
    double su = x0, giu = x0, fSu = fa, fGiu = fa;
    for (int i = 0; i < maxValutazioni; ++i) {
        bool mosso = false;
        if (su < xMax) {
            const double x = std::fmin(su * fattore, xMax);
            const double fx = f(x);
            if (!std::isfinite(fx)) return false;
            if ((fx > 0.0) != (fSu > 0.0) || fx == 0.0) {
                a = su; fa = fSu; b = x; fb = fx;
                return true;
            }
            su = x; fSu = fx; mosso = true;
        }
        if (giu > xMin) {
            const double x = std::fmax(giu / fattore, xMin);
            const double fx = f(x);
            if (!std::isfinite(fx)) return false;
            if ((fx > 0.0) != (fGiu > 0.0) || fx == 0.0) {
                a = x; fa = fx; b = giu; fb = fGiu;
                return true;
            }
            giu = x; fGiu = fx; mosso = true;
        }
        if (!mosso) break;
    }
    a = giu; fa = fGiu; b = su; fb = fSu;
    return false;
}

Esito RadiceDaStima(const std::function<double(double)>& f, double x0, double& pendenza, double passo, double xMin, double xMax,
                    double tolX, double tolF, int maxValutazioni, double f0, bool dueVersi, double crescitaMassima)
{
    // The last two points evaluated: the secant of the next step, and the
    // slope for the next search.
    double xA = x0, fA = 0.0, xB = x0, fB = std::isnan(f0) ? 0.0 : f0;
    int valutazioni = 0;
    auto g = [&](double x) {
        ++valutazioni;
        xA = xB;
        fA = fB;
        xB = x;
        fB = f(x);
        return fB;
    };
    auto fine = [&](bool convergito, bool racchiusa) {
        if (valutazioni >= 2 && xB != xA && std::isfinite(fA) && std::isfinite(fB) && fA != fB) pendenza = (fB - fA) / (xB - xA);
        return Esito{xB, fB, convergito, racchiusa};
    };
    // Inside [lo, hi], the residuals at its ends of opposite signs: the secant
    // of the last two points while it falls inside and the bracket keeps
    // shrinking to half in two steps, else false position of the ends with
    // the end kept twice halved (Illinois).
    auto dentro = [&](double lo, double hi, double fLo, double fHi) {
        int lato = 0;
        double ampiezza = hi - lo;
        for (int passi = 0; valutazioni < maxValutazioni; ++passi) {
            const double margine = 1e-3 * (hi - lo);
            double x = fB != fA ? xB - fB * (xB - xA) / (fB - fA) : lo - 1.0;
            if (!(x > lo + margine && x < hi - margine) || (passi % 2 == 0 && passi > 0 && hi - lo > 0.5 * ampiezza)) {
                x = (lo * fHi - hi * fLo) / (fHi - fLo);
                if (!(x > lo && x < hi)) x = 0.5 * (lo + hi);
            }
            if (passi % 2 == 0) ampiezza = hi - lo;
            const double fx = g(x);
            if (!std::isfinite(fx)) return fine(false, true);
            if (std::fabs(fx) <= tolF) return fine(true, true);
            Restringi(x, fx, lo, hi, fLo, fHi, lato);
            if (hi - lo <= tolX) break;
        }
        return fine(false, true);
    };
    if (std::isnan(f0)) g(x0);
    if (!std::isfinite(fB)) return fine(false, false);
    if (std::fabs(fB) <= tolF) return fine(true, true);
    const double fIniziale = fB;
    const double verso = fB > 0.0 ? -1.0 : 1.0;
    double a = x0, fa = fB;
    double salto = pendenza > 0.0 ? 1.2 * std::fabs(fa) / pendenza : passo;
    while (valutazioni < maxValutazioni) {
        const double x = std::clamp(a + verso * salto, xMin, xMax);
        if (x == a) break;
        const double fx = g(x);
        if (!std::isfinite(fx)) return fine(false, false);
        if (std::fabs(fx) <= tolF) return fine(true, true);
        if ((fx > 0.0) != (fa > 0.0)) return verso > 0.0 ? dentro(a, x, fa, fx) : dentro(x, a, fx, fa);
        // Still on the same side: on by the secant where f came nearer to
        // zero, else by twice the last step.
        const double ultimo = std::fabs(x - a);
        salto = std::fabs(fx) < std::fabs(fa)
                    ? std::min(std::max(1.2 * std::fabs(fx) * ultimo / (std::fabs(fa) - std::fabs(fx)), 0.1 * ultimo), crescitaMassima * ultimo)
                    : 2.0 * ultimo;
        a = x;
        fa = fx;
    }
    if (!dueVersi) return fine(false, false);
    // No change of sign that way: both ways from x0, each step twice the last.
    double su = x0, giu = x0, fSu = fIniziale, fGiu = fIniziale;
    for (double s = passo; valutazioni < maxValutazioni && (su < xMax || giu > xMin); s *= 2.0) {
        if (su < xMax) {
            const double x = std::min(x0 + s, xMax);
            const double fx = g(x);
            if (!std::isfinite(fx)) break;
            if (std::fabs(fx) <= tolF) return fine(true, true);
            if ((fx > 0.0) != (fSu > 0.0)) return dentro(su, x, fSu, fx);
            su = x;
            fSu = fx;
        }
        if (giu > xMin && valutazioni < maxValutazioni) {
            const double x = std::max(x0 - s, xMin);
            const double fx = g(x);
            if (!std::isfinite(fx)) break;
            if (std::fabs(fx) <= tolF) return fine(true, true);
            if ((fx > 0.0) != (fGiu > 0.0)) return dentro(x, giu, fx, fGiu);
            giu = x;
            fGiu = fx;
        }
    }
    return fine(false, false);
}

Esito Valvola(const std::function<Punto(double)>& valuta, const Predittore& prossimo, double u0, double passoMax, double campo,
              double larghezzaMinima, int maxValutazioni)
{
    Esito e;
    int n = 0;
    auto prova = [&](double u) {
        ++n;
        const Punto p = valuta(u);
        e.x = u;
        e.residuo = p.f;
        e.convergito = p.accettato;
        return p;
    };
    bool apre = false; // the valve opened from u0
    for (int giro = 0; giro < 2 && n < maxValutazioni; ++giro) {
        if (giro == 1 && !apre) break;
        double u = giro == 0 ? u0 : u0 - campo;
        Punto p = prova(u);
        if (p.accettato) return e;
        const double verso = p.f > 0.0 ? 1.0 : -1.0;
        if (giro == 0) apre = verso > 0.0;
        else if (verso < 0.0) break;
        // The last point and the finite one before it, for the predictor.
        double uA = u, fA = p.f;
        bool haPrima = false;
        auto avanza = [&](double uN, const Punto& pN) {
            if (std::isfinite(p.f)) {
                uA = u;
                fA = p.f;
                haPrima = true;
            }
            u = uN;
            p = pN;
        };
        // From the closed side the steps may be longer: a fold that fits
        // within one of them is left to the opening's own march.
        const double passoMassimo = giro == 0 ? passoMax : std::max(passoMax, 0.1 * campo);
        double lo = 0.0, hi = 0.0, fLo = 0.0, fHi = 0.0;
        bool tra = false;
        while (!tra && n < maxValutazioni) {
            double passo = std::isfinite(p.f) ? verso * (prossimo(uA, fA, u, p.f, haPrima) - u) : passoMassimo;
            passo = std::isfinite(passo) && passo > 0.0 ? std::min(passo, passoMassimo) : passoMassimo;
            const double uN = u + verso * passo;
            if (std::fabs(uN - u0) > campo || (giro == 1 && uN > u0)) break;
            const Punto pN = prova(uN);
            if (pN.accettato) return e;
            if ((pN.f > 0.0) != (verso > 0.0)) {
                tra = true;
                lo = verso > 0.0 ? u : uN;
                hi = verso > 0.0 ? uN : u;
                fLo = verso > 0.0 ? p.f : pN.f;
                fHi = verso > 0.0 ? pN.f : p.f;
            }
            avanza(uN, pN);
        }
        // Inside the step: f > 0 at lo, < 0 (possibly -infinity) at hi. Secants
        // of the last two finite points while they fall inside, else false
        // position (Illinois), or halving next to a flow the circuits cannot
        // carry; closing in on that flow, the valve still opening, what lies
        // behind comes from the closed side.
        // Secants that have not halved the step in two points (a residual
        // flat on one side of a cliff) give way to a halving.
        int lato = 0, passi = 0;
        double ampiezza = hi - lo;
        while (tra && n < maxValutazioni && hi - lo >= (std::isfinite(fHi) ? 1e-12 : larghezzaMinima)) {
            const double margine = 1e-3 * (hi - lo);
            const bool lente = passi % 2 == 0 && passi > 0 && hi - lo > 0.5 * ampiezza;
            if (passi++ % 2 == 0) ampiezza = hi - lo;
            double c = haPrima && std::isfinite(p.f) && p.f != fA && !lente ? prossimo(uA, fA, u, p.f, true) : lo - 1.0;
            if (!(c > lo + margine && c < hi - margine)) c = std::isfinite(fHi) && !lente ? lo + fLo * (hi - lo) / (fLo - fHi) : 0.5 * (lo + hi);
            if (!(c > lo && c < hi)) c = 0.5 * (lo + hi);
            const Punto pc = prova(c);
            if (pc.accettato) return e;
            if (pc.f > 0.0) {
                if (lato == 1) fHi *= 0.5;
                lo = c;
                fLo = pc.f;
                lato = 1;
            } else {
                if (lato == -1) fLo *= 0.5;
                hi = c;
                fHi = pc.f;
                lato = -1;
            }
            avanza(c, pc);
        }
    }
    return e;
}

} // namespace risolutori
