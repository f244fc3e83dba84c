// The reference fluid (propane) on its 32-term equation: published states,
// the ideal-gas limit and the consistency of its derivatives and integrals.

#include "CFluidoRif.h"
#include "Costanti.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pavrel {
namespace {

// Saturation and single-phase states of propane from the reference equation
// of E.W. Lemmon, M.O. McLinden, W. Wagner, J. Chem. Eng. Data 54 (2009)
// 3141 (as tabulated in the NIST Chemistry WebBook): T K, p bar, mol/L.
TEST(FluidoRif, SaturationAgainstPublishedValues) {
  struct Caso {
    double t, p, rl, rv;
  } casi[] = {
    {231.04, 1.01342, 13.1732, 0.0548016},
    {273.15, 4.74458, 11.9874, 0.234729},
    {300.00, 9.97683, 11.0997, 0.490514},
    {330.00, 19.8284, 9.86171, 1.03768},
    {350.00, 29.5145, 8.70303, 1.74683},
  };
  CFluidoRif r;
  for (const auto& c : casi) {
    double p, rl, rv;
    EXPECT_EQ(r.SATREF(c.t, p, rl, rv), 0) << c.t;
    EXPECT_NEAR(p / c.p, 1, 0.005) << c.t;
    EXPECT_NEAR(rl / c.rl, 1, 0.005) << c.t;
    EXPECT_NEAR(rv / c.rv, 1, 0.005) << c.t;
  }
}

TEST(FluidoRif, SinglePhaseDensitiesAgainstPublishedValues) {
  struct Caso {
    double t, p, rho;
  } casi[] = {
    {300, 1, 0.0407288},   {300, 50, 11.3629},   {400, 50, 2.54476},
    {250, 100, 12.9512},   {450, 200, 7.78613},  {350, 20, 0.893391},
  };
  CFluidoRif r;
  for (const auto& c : casi) {
    int e = -1;
    const double rho = r.REFRHO(c.p, 0, c.t, 0, e);
    EXPECT_EQ(e, 0);
    EXPECT_NEAR(rho / c.rho, 1, 0.005) << c.t << " K " << c.p << " bar";
  }
}

TEST(FluidoRif, RootChoiceAroundTheVapourPressure) {
  CFluidoRif r;
  double ps, rl, rv;
  r.SATREF(300, ps, rl, rv);
  int e;
  EXPECT_NEAR(r.REFRHO(0.99 * ps, 0, 300, 0, e), rv, 0.05 * rv);
  EXPECT_GT(r.REFRHO(1.01 * ps, 0, 300, 0, e), 0.95 * rl);
  // Forced roots on the other side of the vapour pressure (metastable states).
  EXPECT_GT(r.REFRHO(0.99 * ps, 0, 300, 1, e), 0.95 * rl);
  EXPECT_LT(r.REFRHO(1.01 * ps, 0, 300, 2, e), 1.1 * rv);
  EXPECT_EQ(r.REFRHO(-1, 0, 300, 0, e), 0.0);
  EXPECT_EQ(e, 1);
}

TEST(FluidoRif, IdealGasLimit) {
  CFluidoRif r;
  double p, dpdr, g;
  const double rho = 1e-9, t = 350;
  ASSERT_EQ(r.REFPRS(p, rho, t, dpdr, g), 0);
  EXPECT_NEAR(p / (rho * kR * t), 1, 1e-9);
  EXPECT_NEAR(g, kR * t * std::log(rho * kR * t), 1e-7);
  EXPECT_EQ(r.REFPRS(p, rho, -1, dpdr, g), 1);
}

TEST(FluidoRif, SaturationAtAndBelowTheCriticalPoint) {
  CFluidoRif r;
  double p, rl, rv;
  EXPECT_EQ(r.SATREF(kTc0, p, rl, rv), 1);
  EXPECT_EQ(p, kPc0);
  EXPECT_EQ(rl, kRhoc0);
  EXPECT_EQ(rv, kRhoc0);
  ASSERT_EQ(r.SATREF(0.7 * kTc0, p, rl, rv), 0);
  double pl, pv, dl, dv, gl, gv;
  r.REFPRS(pl, rl, 0.7 * kTc0, dl, gl);
  r.REFPRS(pv, rv, 0.7 * kTc0, dv, gv);
  EXPECT_NEAR(pl / pv, 1, 1e-4);
  EXPECT_NEAR(gl - gv, 0, 1e-4 * std::fabs(gv));
  // The second entry starts from this result and finds the same state.
  double p2, rl2, rv2;
  EXPECT_EQ(r.SATRF2(0.7 * kTc0, p2, rl2, rv2), 0);
  EXPECT_NEAR(p2 / p, 1, 1e-4);
}

// Analytic derivatives and residual integrals against finite differences of
// the pressure and of the residual Helmholtz energy.
TEST(FluidoRif, DerivativesAndResidualFunctionsAreConsistent) {
  CFluidoRif r;
  const double stati[][2] = {{0.5, 300}, {11.0, 300}, {5.0, 380}, {13.0, 200}, {2.0, 500}};
  for (const auto& s : stati) {
    const double rho = s[0], t = s[1];
    const StatoRif a = r.Stato(rho, t);
    const double dr = 1e-6 * rho, dt = 1e-4 * t;
    const StatoRif rp = r.Stato(rho + dr, t), rm = r.Stato(rho - dr, t);
    const StatoRif tp = r.Stato(rho, t + dt), tm = r.Stato(rho, t - dt);
    EXPECT_NEAR(a.dpdr, (rp.p - rm.p) / (2 * dr), 1e-6 * std::fabs(a.dpdr) + 1e-8) << rho << " " << t;
    EXPECT_NEAR(a.dpdt, (tp.p - tm.p) / (2 * dt), 1e-6 * std::fabs(a.dpdt) + 1e-8);
    EXPECT_NEAR(a.d2pdt2, (tp.dpdt - tm.dpdt) / (2 * dt), 1e-5 * std::fabs(a.d2pdt2) + 1e-9);
    // Z - 1 = rho·d(A_res/RT)/d rho.
    EXPECT_NEAR(a.p / (rho * kR * t) - 1, rho * (rp.aRes - rm.aRes) / (2 * dr), 1e-6);
    // S_res/R = -d(T·A_res/RT)/dT, U_res/RT = -T·d(A_res/RT)/dT.
    EXPECT_NEAR(a.sRes, -((t + dt) * tp.aRes - (t - dt) * tm.aRes) / (2 * dt), 1e-6);
    EXPECT_NEAR(a.uRes, -t * (tp.aRes - tm.aRes) / (2 * dt), 1e-6);
    // Cv_res/R = T·dS_res/dT at constant density.
    EXPECT_NEAR(a.cvRes, t * (tp.sRes - tm.sRes) / (2 * dt), 1e-5);
  }
}

}  // namespace
}  // namespace pavrel
