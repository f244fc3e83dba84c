// Isothermal flash, stability and saturation points, and the state-function
// flash.

#include "BolleMisurate.h"
#include "Fixture.h"

#include <cmath>

namespace pavrel::prova {
namespace {

// Peng-Robinson fugacities of both phases of a split.
void FugacitaUguali(CPavrel& p, double pr, double t, const Fasi& xy) {
  std::array<double, 2> zz{};
  double k[kMaxComp];
  p.pr.PRFUGK(pr, zz, t, xy.x.data(), xy.y.data(), k, 0);
  for (int i = 0; i < p.mix.nc; ++i) EXPECT_NEAR(xy.x[i] * k[i] / xy.y[i], 1, 2e-4) << "component " << i;
}

TEST(Flash, TwoPhaseSplitBalancesAndEqualisesFugacities) {
  std::vector<double> z{0.5, 0.3, 0.2};
  auto p = Prepara({"METHANE", "PROPANE", "N-BUTANE"}, z);
  double k[kMaxComp], l = -1;
  Fasi xy;
  int stato = -1;
  ASSERT_EQ(p->fl.FLASHTP(20, 250, z.data(), k, xy, l, stato), 0);
  EXPECT_EQ(stato, 2);
  EXPECT_GT(l, 2e-7);
  EXPECT_LT(l, 0.9999998);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(l * xy.x[i] + (1 - l) * xy.y[i], z[i], 1e-6);
  FugacitaUguali(*p, 20, 250, xy);
}

TEST(Flash, SinglePhaseResultsAreLabelledAndCarryTheFeed) {
  std::vector<double> z{0.9, 0.1};
  auto p = Prepara({"METHANE", "ETHANE"}, z);
  double k[kMaxComp], l;
  Fasi xy;
  int stato;
  ASSERT_EQ(p->fl.FLASHTP(10, 300, z.data(), k, xy, l, stato), 0);
  EXPECT_EQ(stato, 0);
  EXPECT_EQ(l, 0.0);
  EXPECT_EQ(xy.x[0], z[0]);
  EXPECT_EQ(xy.y[1], z[1]);
  std::vector<double> w{0.1, 0.9};
  auto q = Prepara({"METHANE", "N-PENTANE"}, w);
  ASSERT_EQ(q->fl.FLASHTP(100, 300, w.data(), k, xy, l, stato), 0);
  EXPECT_EQ(stato, 1);
  EXPECT_EQ(l, 1.0);
}

TEST(Flash, PureFeedAgainstItsVapourPressure) {
  std::vector<double> z{1.0};
  auto p = Prepara({"N-BUTANE"}, z);
  double ps, rl, rv;
  p->PsatPura(300, ps, rl, rv, 0);
  double k[kMaxComp], l;
  Fasi xy;
  int stato;
  struct Caso {
    double p, t;
    int stato;
    double l;
  } casi[] = {{ps, 300, 2, 0.5}, {1.01 * ps, 300, 1, 1.0}, {0.99 * ps, 300, 0, 0.0}, {100, 500, 0, 0.0}};
  for (const auto& c : casi) {
    EXPECT_EQ(p->fl.FLASHTP(c.p, c.t, z.data(), k, xy, l, stato), 0);
    EXPECT_EQ(stato, c.stato) << c.p << " bar " << c.t << " K";
    EXPECT_EQ(l, c.l);
  }
  // Bubble and dew pressures of a pure feed are its vapour pressure, also
  // when one entry is requested twice.
  double pb, pd;
  EXPECT_EQ(p->fl.BUBPR(pb, 300, z.data(), k, xy, l, stato), 0);
  EXPECT_EQ(p->fl.DEWPR(pd, 300, z.data(), k, xy, l, stato), 0);
  EXPECT_EQ(pb, ps);
  EXPECT_EQ(pd, ps);
  std::vector<double> zz{0.5, 0.5};
  auto d = Prepara({"N-BUTANE", "C4H10"}, zz);
  EXPECT_EQ(d->fl.BUBPR(pb, 300, zz.data(), k, xy, l, stato), 0);
  EXPECT_NEAR(pb / ps, 1, 1e-9);
  EXPECT_EQ(d->fl.BUBPR(pb, 500, zz.data(), k, xy, l, stato), -1) << "above the critical temperature";
  EXPECT_EQ(stato, -1);
  double ts;
  EXPECT_EQ(p->fl.BUBT(ps, ts, z.data(), k, xy, l, stato), 0);
  EXPECT_NEAR(ts, 300, 0.01);
}

TEST(Flash, MixtureBubbleAndDewPointsBracketTheTwoPhaseRegion) {
  std::vector<double> z{0.3, 0.7};
  auto p = Prepara({"ETHANE", "N-BUTANE"}, z);
  double k[kMaxComp], l, pb = 0, pd = 0;
  Fasi xy;
  int stato;
  ASSERT_EQ(p->fl.BUBPR(pb, 320, z.data(), k, xy, l, stato), 0);
  EXPECT_EQ(stato, 2);
  ASSERT_EQ(p->fl.DEWPR(pd, 320, z.data(), k, xy, l, stato), 0);
  EXPECT_LT(pd, pb);
  ASSERT_EQ(p->fl.FLASHTP(0.5 * (pb + pd), 320, z.data(), k, xy, l, stato), 0);
  EXPECT_EQ(stato, 2);
  ASSERT_EQ(p->fl.FLASHTP(1.05 * pb, 320, z.data(), k, xy, l, stato), 0);
  EXPECT_EQ(stato, 1);
  ASSERT_EQ(p->fl.FLASHTP(0.95 * pd, 320, z.data(), k, xy, l, stato), 0);
  EXPECT_EQ(stato, 0);
  // The bubble and dew temperatures at those pressures return the temperature.
  double tb = 0, td = 0;
  ASSERT_EQ(p->fl.BUBT(pb, tb, z.data(), k, xy, l, stato), 0);
  EXPECT_NEAR(tb, 320, 0.3);
  ASSERT_EQ(p->fl.DEWT(pd, td, z.data(), k, xy, l, stato), 0);
  EXPECT_NEAR(td, 320, 0.3);
}

TEST(ProprietaFase, OnePhaseBlockIsThePhaseOfTheTwoPhaseBlock) {
  std::vector<double> z{0.9, 0.1};
  auto p = Prepara({"METHANE", "ETHANE"}, z);
  double props[40], prop[20];
  int em;
  ASSERT_EQ(p->prop.PHPROP(10, 300, z.data(), z.data(), 0, 0, 2, props, em), 0);
  ASSERT_EQ(p->prop.PHPROP1(10, 300, z.data(), 2, 2, prop), 0);
  EXPECT_EQ(prop[0], 0);
  for (int i = 1; i < 16; ++i) EXPECT_DOUBLE_EQ(prop[i], props[20 + i]) << i;
  EXPECT_EQ(p->prop.PHPROP(10, 300, z.data(), z.data(), 0, 0, 7, props, em), 2) << "unknown model";
  // Boundary states: ISTATE 2 with L = 0 computes both phases.
  ASSERT_EQ(p->prop.PHPROP(10, 300, z.data(), z.data(), 0, 2, 2, props, em), 0);
  EXPECT_GT(props[3], 0);
  ASSERT_EQ(p->prop.PHPROP(10, 300, z.data(), z.data(), 1.5e-14, 2, 2, props, em), 0);
  EXPECT_EQ(props[3], 0) << "a liquid of 1.5e-14 is not computed";
  EXPECT_EQ(props[0], 1.5e-14);
  // Peng-Robinson blocks follow the same layout.
  ASSERT_EQ(p->prop.PHPROP1(10, 300, z.data(), 2, 1, prop), 0);
  EXPECT_NEAR(prop[3] / props[23], 1, 0.02);
}

// Bubble pressures of binaries with propane: the dilute limit meets
// propane's vapour pressure (Peng-Robinson saturation), the pressure rises
// with the light component, and the tangent-plane test changes sign there.
TEST(Flash, BinaryBubblePressuresWithPropane) {
  for (const auto& [leggero, t] : {std::pair{"METHANE", 277.59}, std::pair{"CARBON DIOXIDE", 270.0}}) {
    double prima = 0;
    for (double x : {1e-5, 0.1, 0.3, 0.5}) {
      std::vector<double> z{x, 1 - x};
      auto p = Prepara({leggero, "PROPANE"}, z);
      double k[kMaxComp], l, pb = 0;
      Fasi xy;
      int stato;
      ASSERT_EQ(p->fl.BUBPR(pb, t, z.data(), k, xy, l, stato), 0) << leggero << " " << x;
      EXPECT_EQ(stato, 2);
      if (x < 1e-4) {
        std::vector<double> u{1.0};
        auto c3 = Prepara({"PROPANE"}, u);
        double ps, rl, rv, hl, hv, phil;
        c3->pr.PRSAT(t, ps, rl, rv, hl, hv, phil, 0);
        EXPECT_NEAR(pb / ps, 1, 0.01) << leggero;
      }
      EXPECT_GT(pb, prima) << leggero << " " << x;
      prima = pb;
      Fasi prova;
      for (int i = 0; i < 2; ++i) prova.x[i] = z[i];
      EXPECT_LT(p->fl.STABVP(1.02 * pb, t, prova), 0) << "liquid stable above the bubble point";
      for (int i = 0; i < 2; ++i) prova.x[i] = z[i];
      EXPECT_GT(p->fl.STABVP(0.98 * pb, t, prova), 0) << "a vapour forms below it";
    }
  }
}

// Bubble pressures of methane + propane against measured equilibria: the
// pressure within 10 %, and the incipient vapour within 0.02 in mole fraction.
class BollaMisurataBUBPR : public ::testing::TestWithParam<BollaMisurata> {};

TEST_P(BollaMisurataBUBPR, BubblePressureAndVapourAgainstMeasured) {
  const BollaMisurata m = GetParam();
  std::vector<double> z{m.x, 1 - m.x};
  auto p = Prepara({m.leggero, "PROPANE"}, z);
  double k[kMaxComp], l, pb = 0;
  Fasi xy;
  int stato;
  ASSERT_EQ(p->fl.BUBPR(pb, m.t, z.data(), k, xy, l, stato), 0);
  EXPECT_EQ(stato, 2);
  EXPECT_NEAR(pb / m.p, 1, 0.10) << pb << " bar";
  EXPECT_NEAR(xy.y[0], m.y, 0.02);
}

INSTANTIATE_TEST_SUITE_P(MetanoPropano, BollaMisurataBUBPR, ::testing::ValuesIn(kMetanoPropano));

// The state-function flash finds again the pressure (or temperature) of a
// state from its density, entropy or enthalpy.
TEST(FlashSP, RoundTripsThroughDensityEnthalpyAndEntropy) {
  struct Caso {
    std::vector<std::string> nomi;
    std::vector<double> z;
    double p, t;
  } casi[] = {
    {{"METHANE", "ETHANE", "PROPANE"}, {0.8, 0.15, 0.05}, 30, 280},       // gas
    {{"PROPANE", "N-BUTANE"}, {0.5, 0.5}, 20, 300},                         // liquid
    {{"METHANE", "PROPANE", "N-BUTANE"}, {0.5, 0.3, 0.2}, 20, 250},         // two phases
    {{"NITROGEN"}, {1.0}, 5, 300},                                           // pure gas
  };
  for (auto& c : casi) {
    auto p = Prepara(c.nomi, c.z);
    double k[kMaxComp], l;
    Fasi xy;
    int stato;
    p->fl.FLASHTP(c.p, c.t, c.z.data(), k, xy, l, stato);
    double valori[6] = {};
    for (int modo : {1, 2, 3}) {
      int inside, e;
      double pp = c.p, tt = c.t;
      valori[modo] = p->fsp.FLASHRS(pp, tt, c.z.data(), 2, l, stato, 0, modo, inside, e);
      ASSERT_EQ(e, 0);
    }
    double x[kMaxComp], y[kMaxComp], pp = 0, tt = 0, ll;
    int ip;
    ASSERT_EQ(p->fsp.FLASH3(c.t, valori[3], c.z.data(), 2, x, y, pp, ll, ip), 0) << c.nomi[0];
    EXPECT_NEAR(pp / c.p, 1, 1e-3) << c.nomi[0];
    EXPECT_EQ(ip, stato);
    ASSERT_EQ(p->fsp.FLASH1(c.t, valori[1], c.z.data(), 2, x, y, pp, ll, ip), 0) << c.nomi[0];
    EXPECT_NEAR(pp / c.p, 1, 1e-3) << c.nomi[0];
    ASSERT_EQ(p->fsp.FLASH5(c.p, valori[2], c.z.data(), 2, x, y, tt, ll, ip), 0) << c.nomi[0];
    EXPECT_NEAR(tt, c.t, 0.05) << c.nomi[0];
  }
}

TEST(FlashSP, PureFeedInsideTheDomeTakesTheLeverRule) {
  std::vector<double> z{1.0};
  auto p = Prepara({"PROPANE"}, z);
  double ps, rl, rv;
  p->rif.SATREF(300, ps, rl, rv);
  const double rho = 2.0;  // between the saturated densities
  double x[1], y[1], pp = 0, l = 0;
  int ip;
  ASSERT_EQ(p->fsp.FLASH3(300, rho, z.data(), 2, x, y, pp, l, ip), 0);
  EXPECT_NEAR(pp / ps, 1, 1e-3);
  EXPECT_NEAR(l, 1 - (1 / rho - 1 / rl) / (1 / rv - 1 / rl), 2e-3);
}

TEST(FlashSP, UnreachableDensityIsAnErrorAndWritesNoPressure) {
  std::vector<double> z{0.5, 0.5};
  auto p = Prepara({"METHANE", "ETHANE"}, z);
  double x[2], y[2], pp = 0, l;
  int ip;
  EXPECT_EQ(p->fsp.FLASH3(300, 500.0, z.data(), 2, x, y, pp, l, ip), 2);
  EXPECT_EQ(pp, -1.0);
  EXPECT_EQ(p->fsp.FLASH3(300, 1.0, z.data(), 7, x, y, pp, l, ip), 6) << "unknown model";
}

}  // namespace
}  // namespace pavrel::prova
