#ifndef PAVREL_CSTATICORR_H
#define PAVREL_CSTATICORR_H

#include "Costanti.h"

#include <array>

namespace pavrel {

class CMiscela;
class CFluidoRif;

// Equation-of-state result of one phase (elements 1..9 as the phase block
// numbers them; element 0 unused).
using EosOut = std::array<double, 10>;
using Vettore = std::array<double, kMaxComp>;

// Shape factors of one component at one temperature.
struct Forma {
  double f = 1, h = 1, df = 0, dh = 0;
};

// Extended corresponding states with propane as reference fluid: the
// component shape factors, the one-fluid mixture reduction, the phase
// properties and the pure-component saturation of the model.
class CStatiCorr {
 public:
  CStatiCorr(CMiscela& mix, CFluidoRif& rif) : m_mix(mix), m_rif(rif) {}

  // CSMIX. mode < 0: set-up; 0 stable root, 1 liquid-like, 2 vapour-like.
  // Codes: 0; 1 a negative component factor (rho not written); 2 the
  // reduction did not converge or the reference density failed; 5 a
  // negative corresponding temperature.
  int CSMIX(double p, double& rho, double t, const double* z, int mode);
  void CSDERV(const double* z);

  // SHAPEF for slot i: 0, or 1 when the exact factors failed and the
  // generalised ones stand in.
  int SHAPEF(int i, double t, int mode);
  Forma SHAPEG(int i, double t) const;
  Forma SHAPEX(int i, double t, int mode, int& ierr);
  void RHOLC(double t, double& rhol, double& drhol, int i) const;
  void PSATC(double t, double& psat, double& dpsat, int i) const;

  // REFMBW: reference state and mixture residuals at the mixture density.
  void REFMBW(double rho, double t);
  // CSEOS: one phase at (P, T); the code of CSMIX, outputs untouched on error.
  int CSEOS(double p, double t, const double* x, EosOut& out, double* phi, int iph);
  // CSSAT: saturation of slot i by scaling the reference fluid.
  void CSSAT(double t, double& psat, double& rhol, double& rhov, double& hl, double& hv,
             double& sl, double& sv, double& phil, int i);

  // Mixture factors and their logarithmic derivatives.
  double fx = 1, hx = 1, FT = 0, HT = 0, FD = 0, HD = 0;
  // Reference state of the last REFMBW.
  double P0 = 0, P0T = 0, P0R = 0, Z0m1 = 0, Z0T = 0, Z0R = 0, U0 = 0, G0 = 0, CV0 = 0;
  double HRES = 0, SRES = 0;

 private:
  void Pesa(const Forma& a, const Forma& b, double w, int i);
  CMiscela& m_mix;
  CFluidoRif& m_rif;
};

// Real cube root with the sign of x.
double CBRT(double x);

}  // namespace pavrel

#endif
