#ifndef PAVREL_CGASIDEALE_H
#define PAVREL_CGASIDEALE_H

namespace pavrel {

class CMiscela;

// Ideal-gas enthalpy H/(R·T), entropy S/R (at T and 1 atm, with the entropy
// of mixing) and heat capacity Cp/R of a composition, from the components'
// cp polynomials and their H° and S° at 298.15 K. A petroleum fraction's
// heat capacity comes from its Watson factor and gravity and is weighted by
// its mole fraction in the mixture's.
void IDGAS(const CMiscela& mix, double t, const double* x, double& hrt, double& sr, double& cpr);

// Heat capacity of a petroleum fraction, Btu/(lb·°F), at tf in °F.
double CPPETF(double tf, double kw, double sg);

}  // namespace pavrel

#endif
