#ifndef PAVREL_CFLASHSP_H
#define PAVREL_CFLASHSP_H

#include "CFlash.h"

namespace pavrel {

class CPavrel;

// The state-function flash: the pressure (modes 1-3, T given) or the
// temperature (modes 4-5, P given) at which the feed, split by the isothermal
// flash, has a given molar entropy (1, 4), enthalpy (2, 5) or density (3).
class CFlashSP {
 public:
  explicit CFlashSP(CPavrel& p) : m_p(p) {}

  // FLASHSP; the unknown is passed as -1. Codes: 0; 1 the bisection did not
  // converge in 50 steps; 2 no sign change over the bracket (unknown not
  // written); 3 a non-positive result. The phase compositions of the last
  // evaluation are in Finali().
  int FLASHSP(double& t, double spec, const double* z, int model, double& l, int& iphase, int mode, double& p);
  // FLASHRS: residual of one trial point; see the codes of the Part.
  double FLASHRS(double& p, double& t, const double* z, int model, double& l, int& iphase, double spec, int mode,
                 int& inside, int& ierr);
  // Drivers of modes 1, 3 and 5; model 1 Peng-Robinson, 2 corresponding
  // states, anything else code 6 with nothing written.
  int FLASH1(double t, double spec, const double* z, int model, double* x, double* y, double& p, double& l, int& iphase);
  int FLASH3(double t, double spec, const double* z, int model, double* x, double* y, double& p, double& l, int& iphase);
  int FLASH5(double p, double spec, const double* z, int model, double* x, double* y, double& t, double& l, int& iphase);

  const Fasi& Finali() const { return m_finali; }
  int ErroreValutazione() const { return m_erroreRS; }

 private:
  // A driver: the given variable, the unknown (written), the rest as FLASHSP.
  int Driver(int mode, double noto, double& ignoto, double spec, const double* z, int model, double* x, double* y,
             double& l, int& iphase);
  double Valore(int mode, double p, double t, const double* x, int model, int iph, double& rho, int& e);
  CPavrel& m_p;
  Fasi m_finali;
  int m_erroreRS = 0;
};

}  // namespace pavrel

#endif
