#ifndef PAVREL_CFLUIDORIF_H
#define PAVREL_CFLUIDORIF_H

#include <array>

namespace pavrel {

// State of the reference fluid at one density and temperature, with the
// residual functions integrated from zero density at constant temperature.
struct StatoRif {
  double p = 0;       // bar
  double dpdr = 0;    // (dP/drho)_T, bar·L/mol
  double dpdt = 0;    // (dP/dT)_rho, bar/K
  double d2pdt2 = 0;  // bar/K²
  double aRes = 0;    // residual Helmholtz energy A_res/(R·T)
  double sRes = 0;    // residual entropy S_res/R
  double uRes = 0;    // residual internal energy U_res/(R·T)
  double cvRes = 0;   // residual isochoric heat capacity Cv_res/R
  double g = 0;       // R·T·ln f (f the fugacity, bar), L·bar/mol
};

// The reference fluid of the corresponding-states model, propane, on the
// 32-term modified Benedict-Webb-Rubin equation: pressure, density at a
// pressure and saturation. The temperature functions are cached by
// temperature, the last saturation densities kept as the next start; the
// object belongs to one calculation.
class CFluidoRif {
 public:
  // REFPRS: P, (dP/drho)_T and G = R·T·ln f at (rho, T). 1 when T < 0.
  int REFPRS(double& p, double rho, double t, double& dpdr, double& g);
  // Full state at (rho, T), temperature derivatives included.
  StatoRif Stato(double rho, double t);
  // REFRHO: density at (T0, P0); mode 0 stable, 1 liquid-like, 2 vapour-like.
  double REFRHO(double p0, double rhoGuess, double t0, int mode, int& ierr);
  // SATREF computes its starting densities, SATRF2 starts from the last result.
  int SATREF(double t, double& psat, double& rhol, double& rhov);
  int SATRF2(double t, double& psat, double& rhol, double& rhov);

 private:
  void Coefficienti(double t);
  int Saturazione(double t, double& psat, double& rhol, double& rhov, bool stima);
  StatoRif Valuta(double rho, bool derivateT) const;

  double m_t = -1.0;  // temperature of the cached functions
  double m_rt = 0;
  std::array<double, 16> m_a{}, m_da{}, m_d2a{};  // a1..a15 and T-derivatives
  double m_rhoL = 0, m_rhoV = 0;                  // last saturation result
  bool m_satNota = false;
};

}  // namespace pavrel

#endif
