#include "CPetrolio.h"

#include "Componente.h"

#include <algorithm>
#include <cmath>

namespace pavrel {

double PETPSV(double t, double tb, double sg) {
  const double g = F(0.99807578f) * sg;
  const double a = tb / F(341.9f) - 1;
  const double b = (F(10.15f) - F(0.1285f) * tb) * a;
  const double c = 1 / (b + 3870.0);
  const double d = b + tb;
  const double e = (c - F(341.9f) / (3870.0 * d)) / F(0.91165376f);
  const double f = F(341.9f) * (1 / d - e);
  const double h = f / (1 / (b + t) - e);
  const double lnp0 = h * (F(0.1047f) + F(259.8f) / (h + F(55.0f))) - F(6.074f) * std::sqrt(h) - F(140.65f);
  const double q = F(1.0475f) - 1.511e-4 * tb + 7.127e-8 * tb * tb - F(116.4f) / tb;
  const double s = std::sqrt(g / q) - 1;
  const double r = F(341.9f) / tb;
  const double tt = tb / t;
  const double u = lnp0 + (F(3.214f) - F(3.765f) * r * r) * s * (tt * tt * tt - 1);
  return std::exp(u) * F(1.01325f) / F(760.0f);
}

void PETCRT(double tb, double grav, double& sg, double& tc, double& pc, double& rhoc, double& acf, double& mw) {
  const double tbr = F(1.8f) * tb;
  sg = F(141.5f) / (grav + F(131.5f));
  tc = F(10.6443f) * std::exp(F(-5.1747e-4f) * tbr - F(0.54444f) * sg + F(3.5995e-4f) * tbr * sg) *
       std::pow(tbr, F(0.81067f)) * std::pow(sg, F(0.53691f)) / F(1.8f);
  pc = F(6.162e6f) * std::exp(F(-4.725e-3f) * tbr - F(4.8014f) * sg + F(3.1939e-3f) * tbr * sg) *
       std::pow(tbr, F(-0.4844f)) * std::pow(sg, F(4.0846f)) * F(1.01325f) / F(14.696f);
  mw = F(20.486f) * std::exp(1.165e-4 * tbr - F(7.78712f) * sg + F(1.1582e-3f) * tbr * sg) *
       std::pow(tbr, F(1.26007f)) * std::pow(sg, F(4.98308f));
  // The correlation gives the critical volume in ft³/lb-mol; times
  // 1000/16018.4 it is in L/mol, so rhoc is a molar density in mol/L.
  rhoc = 1 / (7.0434e-7 * std::pow(tbr, F(2.3829f)) * std::pow(sg, F(-1.683f)) * 1000.0 / 16018.4091796875);
  acf = -std::log10(PETPSV(F(0.7f) * tc, tb, sg) / pc) - 1;
}

void PETSET(Componente& c, double tb, double grav) {
  c = Componente{};
  c.voce = 0;
  double sg, tc, pc, rhoc, acf, mw;
  PETCRT(tb, grav, sg, tc, pc, rhoc, acf, mw);
  Costanti& k = c.c;
  k[1] = pc;
  k[2] = 1000.0 / rhoc;
  k[3] = tc;
  k[4] = acf;
  k[5] = mw;
  k[6] = tb;
  k[9] = std::min(tc / 1.9, 250.0);
  const double cp[7] = {13.014803, 0.092904278, 9.5691535e-05, -1.3010358e-07, -1.8629703e-11, 7.7087455e-14,
                        -2.6357422e-17};
  for (int i = 0; i < 7; ++i) k[12 + i] = cp[i];
  k[32] = F(0.06354f);
  k[33] = F(-0.7256f);
  k[34] = F(0.2263f);
  k[35] = F(-0.2831f);
  k[50] = 1;
  k[54] = sg;
  c.pc = pc;
  c.rhoc = rhoc;
  c.tc = tc;
  c.omega = acf;
  c.m = mw;
  c.tb = tb;
  c.tmin = k[9];
  c.zc = pc / (tc * F(0.083143f) * rhoc);
  c.classe = 1;
  c.sg = sg;
  c.petrolio = true;
}

}  // namespace pavrel
