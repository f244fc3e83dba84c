#ifndef PAVREL_CPETROLIO_H
#define PAVREL_CPETROLIO_H

namespace pavrel {

struct Componente;

// Critical constants of a petroleum fraction from its average boiling point
// (K) and gravity (°API): Riazi-Daubert type correlations in °R and psia.
// rhoc is the critical molar density in mol/L.
void PETCRT(double tb, double grav, double& sg, double& tc, double& pc, double& rhoc, double& acf, double& mw);
// Vapour pressure (bar) of a fraction at t (K).
double PETPSV(double t, double tb, double sg);
// Fills a slot with a petroleum fraction (entry number 0).
void PETSET(Componente& c, double tb, double grav);

}  // namespace pavrel

#endif
