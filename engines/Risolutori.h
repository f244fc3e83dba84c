#pragma once
#include <functional>
#include <limits>

// Bracketing root finders for the engines' outer iterations. Every solver keeps
// its root inside a bracket whose ends have residuals of opposite sign, so it
// cannot run away; each one gives up after a fixed number of evaluations.
namespace risolutori {

struct Esito {
    double x = 0.0;       // last estimate of the root
    double residuo = 0.0; // residual at x
    bool convergito = false;
    bool racchiusa = false; // a change of sign was found (RadiceDaStima)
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

// Root of an f that increases with x, from x0 (near where a root lay before;
// f(x0) is f0 when given): steps the way the sign of f(x0) points, the first
// of the length the slope `pendenza` (f' there; 0 when not known: `passo`)
// predicts with a fifth to spare, each next one the secant of the last two
// points predicts with as much to spare (twice the last where f came no nearer
// to zero), to the first change of sign; inside that step secants of the last
// two points while they fall inside and the bracket shrinks, else Illinois
// false position. Never leaves [xMin, xMax]. Where that way reaches its end
// without a change of sign, it is searched both ways from x0, each step twice
// the last (unless not dueVersi). Converged only when |f| <=
// tolF; `racchiusa` tells a change of sign found; the point returned is the
// last one evaluated. `pendenza` gets the slope of the last two points
// evaluated (kept when there were not two). Each step on the same side is at
// most `crescitaMassima` times the last (a secant through two points whose
// residuals barely differ points far beyond where the function was seen).
Esito RadiceDaStima(const std::function<double(double)>& f, double x0, double& pendenza, double passo, double xMin, double xMax,
                    double tolX, double tolF, int maxValutazioni = 60,
                    double f0 = std::numeric_limits<double>::quiet_NaN(), bool dueVersi = true,
                    double crescitaMassima = std::numeric_limits<double>::infinity());

// A point of the residual a valve follows: its value, and whether the point
// already gives what is asked (within its tolerance).
struct Punto {
    double f = 0.0;
    bool accettato = false;
};

// The root a valve reaches from its opening u0 on a residual f(u) that is
// positive where too little flows (the valve opens further) and negative where
// too much does (it closes; -infinity for a flow the circuits cannot carry):
// from u0 the way the sign of f moves the valve, each step the one prossimo
// predicts (from the last two points of the march when haPrima, else from the
// last alone) but never longer than passoMax nor the wrong way, to the first
// change of sign, and inside that step by Illinois false position (halving
// next to a flow the circuits cannot carry, and giving up when that bracket is
// narrower than larghezzaMinima: no flow gives the asked state). The root so
// reached is a stable one (f falls through it as u grows), and the same from
// every opening between it and the roots on either side; a valve that opens
// from u0 further and further without reaching one (a fold of f below u0 hides
// the roots behind it) comes from the closed side instead, marching up from
// u0 - campo as far as u0 with steps up to a tenth of campo. No point further
// than campo from u0 is tried. Converged only at an accepted point, which is
// the last one evaluated.
using Predittore = std::function<double(double uA, double fA, double u, double f, bool haPrima)>;
Esito Valvola(const std::function<Punto(double)>& valuta, const Predittore& prossimo, double u0, double passoMax, double campo,
              double larghezzaMinima, int maxValutazioni);

} // namespace risolutori
