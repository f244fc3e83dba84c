#ifndef PAVREL_CFLASH_H
#define PAVREL_CFLASH_H

#include "Costanti.h"

#include <array>

namespace pavrel {

class CPavrel;

// Phase compositions: x (liquid) and y (vapour).
struct Fasi {
  std::array<double, kMaxComp> x{}, y{};
};

// Phase equilibrium on Peng-Robinson K-values: the isothermal flash, ideal
// start values, tangent-plane stability tests and the bubble and dew points
// they bracket. Pure feeds take the vapour pressure of the model in force.
class CFlash {
 public:
  explicit CFlash(CPavrel& p) : m_p(p) {}

  // FLASHTP. Codes: 0; 1 no convergence in 50 passes; 2 K-value sums fit no
  // phase state; 3 a Rachford-Rice solution needed more than 25 steps.
  int FLASHTP(double p, double t, const double* z, double* k, Fasi& xy, double& l, int& iphase);
  void KIDEAL(double p, double t, double* k) const;
  void BDEST(double p, double t, const double* z, double& bub, double& dew, double* k) const;

  double STABLQ(double p, double t, Fasi& xy);
  double STABVP(double p, double t, Fasi& xy);
  // Saturation pressure at T (bubble: x holds the feed; dew: y). Codes 0,
  // -1 failure, 3 identical phases.
  int BUBPR(double& p, double t, const double* z, double* k, Fasi& xy, double& l, int& iphase);
  int DEWPR(double& p, double t, const double* z, double* k, Fasi& xy, double& l, int& iphase);
  int BUBT(double p, double& t, const double* z, double* k, Fasi& xy, double& l, int& iphase);
  int DEWT(double p, double& t, const double* z, double* k, Fasi& xy, double& l, int& iphase);

 private:
  int SatPressione(bool bolla, double& p, double t, const double* z, double* k, Fasi& xy, double& l, int& iphase);
  int SatTemperatura(bool bolla, double p, double& t, const double* z, double* k, Fasi& xy, double& l, int& iphase);
  bool Puro() const;
  double Stabilita(bool provaLiquida, double p, double t, Fasi& xy);
  double Test(bool bolla, double p, double t, Fasi& xy) { return bolla ? STABVP(p, t, xy) : STABLQ(p, t, xy); }
  void Innesco(bool bolla, double p, double t, const double* z, double* k, Fasi& xy);
  int Scansione(bool bolla, bool inPressione, double fisso, Fasi& xy, double a, double b, int n, double* lo,
                double* hi, int voluti);
  double Brent(bool bolla, bool inPressione, double a, double fa, double b, double fb, double fisso, Fasi& xy,
               int& iphase);
  int Finale(double p, double t, double* k, Fasi& xy, int& iphase);
  CPavrel& m_p;
};

}  // namespace pavrel

#endif
