#pragma once
#include <functional>

// Bracketing root finders for the engines' outer iterations. Every solver keeps
// its root inside a bracket whose ends have residuals of opposite sign, so it
// cannot run away; each one gives up after a fixed number of evaluations.
namespace risolutori {

struct Esito {
    double x = 0.0;       // last estimate of the root
    double residuo = 0.0; // residual at x
    bool convergito = false;
};

// Root of f in [a, b] where f(a) and f(b) have opposite signs (or one is zero):
// Illinois false position (the residual of an end kept twice is halved), which
// keeps the bracket and converges superlinearly. Converged only when |f| <=
// tolF; it also stops, not converged, when the bracket is narrower than tolX (a
// residual that jumps there, or one too steep to resolve).
Esito Radice(const std::function<double(double)>& f, double a, double b, double fa, double fb,
             double tolX, double tolF, int maxValutazioni = 60);

// Finds a bracket for a monotone f starting at x0 > 0 and moving geometrically
// (factor > 1) towards the sign change, never leaving [xMin, xMax]. Returns false
// when f has one sign over the whole range; a, b, fa, fb then hold the end reached.
bool CercaIntervallo(const std::function<double(double)>& f, double x0, double fattore, double xMin,
                     double xMax, double& a, double& b, double& fa, double& fb, int maxValutazioni = 40);

} // namespace risolutori
