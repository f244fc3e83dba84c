#include "Risolutori.h"

#include <cmath>
#include <utility>

namespace risolutori {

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

} // namespace risolutori
