#ifndef PAVREL_CPENGROBINSON_H
#define PAVREL_CPENGROBINSON_H

#include "CStatiCorr.h"

#include <array>

namespace pavrel {

class CMiscela;

// Real roots of Z³ + c2·Z² + c1·Z + c0 = 0 (c = {c0, c1, c2}): with one
// real root all three entries hold it; with three, [1] holds the largest,
// [0] the smallest (the largest too when the smallest is negative).
std::array<double, 3> CUBIC(const std::array<double, 3>& c);

// Peng-Robinson (1976) equation of state: the phase properties of model 1,
// the K-values of the flash, the pseudo-critical point of a mixture and the
// explicit saturation of a pure component.
class CPengRobinson {
 public:
  explicit CPengRobinson(CMiscela& mix) : m_mix(mix) {}

  // PREOS: one phase at (P, T); iph 1 liquid root, 2 vapour root.
  int PREOS(double p, double t, const double* x, EosOut& out, double* phi, int iph);
  // PRFUGK: K_i = phi_i(liquid x)/phi_i(vapour y); z gets both roots.
  void PRFUGK(double p, std::array<double, 2>& z, double t, const double* x, const double* y, double* k, int iter);
  void PSCRIT(const double* z, double& ppc, double& tpc, double& pct, double& tct) const;
  // PRSAT for slot i: 0, or 1 when the liquid root lies below B.
  int PRSAT(double t, double& psat, double& rhol, double& rhov, double& hl, double& hv, double& phil, int i);
  // PRPHAS: 1 liquid, 0 vapour for the phase of the last PRFUGK (iph 0 vapour).
  int PRPHAS(int iph) const;

  double sL = 0, sV = 0;  // entropy terms of the last PRSAT

 private:
  CMiscela& m_mix;
  double m_pCache = -1;
  std::array<double, kMaxComp> m_sa{}, m_b{};
  std::array<double, 2> m_A{}, m_B{};
};

// ln r of the reduced vapour pressure over reduced temperature, X = alpha/Tr.
double LnRidotta(double x);

}  // namespace pavrel

#endif
