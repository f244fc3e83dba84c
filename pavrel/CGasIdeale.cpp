#include "CGasIdeale.h"

#include "CMiscela.h"

#include <cmath>

namespace pavrel {

namespace {

constexpr double kT298 = 298.15;

// Integrals of the cp polynomial: HI(t) = ∫cp dt and SI(t) = ∫cp/t dt.
void Integrali(const double* c, double t, double& hi, double& si) {
  hi = c[1] * t;
  si = c[1] * std::log(t);
  double tk = t;  // t^(k-1)
  for (int k = 2; k <= 7; ++k) {
    si += c[k] * tk / (k - 1);
    tk *= t;
    hi += c[k] * tk / k;
  }
}

}  // namespace

double CPPETF(double tf, double kw, double sg) {
  const double tr = tf + 459.67;
  double c = 0;
  if (sg > 0.7 && sg < 0.885 && kw > 10 && kw < 12.8) {
    const double v = 10000 * (12.8 / kw - 1) * (1 - 10 / kw) * (sg - 0.885) * (sg - 0.7);
    c = v * v;
  }
  const double a = 0.02972 * kw - 0.35644 + c * (0.29502 - 0.24846 / sg);
  const double b = -1e-4 * (2.9247 - 1.5524 * kw + 0.05543 * kw * kw + c * (6.0283 - 5.0694 / sg));
  const double d = -1e-7 * (1.6946 + 0.0884 * c);
  return a + b * tr + d * tr * tr;
}

void IDGAS(const CMiscela& mix, double t, const double* x, double& hrt, double& sr, double& cpr) {
  double c[8] = {};
  double h0 = 0, s0 = 0, smix = 0, cpPetr = 0, xPetr = 0;
  for (int i = 0; i < mix.nc; ++i) {
    const Componente& ci = mix.comp[i];
    if (ci.petrolio) {
      // cal/(g·K) times M gives cal/(mol·K).
      const double tf = 1.8 * t - 459.67;
      const double kw = std::pow(1.8 * ci.tb, 0.33333) / ci.sg;
      cpPetr += x[i] * CPPETF(tf, kw, ci.sg) * ci.m;
      xPetr += x[i];
    }
    for (int k = 1; k <= 7; ++k) c[k] += x[i] * ci.Cp(k);
    h0 += x[i] * ci.h298();
    if (x[i] > 0) {
      s0 += x[i] * ci.s298();
      smix += x[i] * std::log(x[i]);
    }
  }
  double cp = c[7];
  for (int k = 6; k >= 1; --k) cp = cp * t + c[k];
  double hiT, siT, hi0, si0;
  Integrali(c, t, hiT, siT);
  Integrali(c, kT298, hi0, si0);
  hrt = (hiT + h0 - hi0) / (kRcal * t);
  sr = (siT + s0 - si0) / kRcal - smix;
  if (xPetr > 0) {
    // The fractions carry their own heat capacity; the other components keep
    // theirs from the polynomials they bring (a fraction's polynomial is
    // its default set, used only for H and S).
    double cpAltri = 0;
    for (int i = 0; i < mix.nc; ++i) {
      if (mix.comp[i].petrolio) continue;
      double ci = mix.comp[i].Cp(7);
      for (int k = 6; k >= 1; --k) ci = ci * t + mix.comp[i].Cp(k);
      cpAltri += x[i] * ci;
    }
    cp = cpAltri + cpPetr;
  }
  cpr = cp / kRcal;
}

}  // namespace pavrel
