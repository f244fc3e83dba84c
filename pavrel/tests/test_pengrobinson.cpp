// Peng-Robinson: the cubic solver, the phase properties and their
// consistency, the K-values, and the explicit pure-component saturation.

#include "Fixture.h"

#include <cmath>

namespace pavrel::prova {
namespace {

TEST(Cubic, RootsAndTheirOrder) {
  // (Z - 1)(Z - 2)(Z - 3): three real roots.
  auto r = CUBIC({-6, 11, -6});
  EXPECT_NEAR(r[0], 1, 1e-9);
  EXPECT_NEAR(r[1], 3, 1e-9);
  // (Z + 1)(Z - 2)(Z - 3): the smallest is negative, so both take the largest.
  r = CUBIC({6, 1, -4});
  EXPECT_NEAR(r[0], 3, 1e-9);
  EXPECT_NEAR(r[1], 3, 1e-9);
  // (Z - 2)(Z² + 1): one real root in all three entries.
  r = CUBIC({-2, 1, -2});
  for (double z : r) EXPECT_NEAR(z, 2, 1e-9);
  EXPECT_EQ(CBRT(-8), -2);
  EXPECT_EQ(CBRT(0), 0);
}

TEST(PengRobinson, OneRealRootGivesOnePhase) {
  std::vector<double> z{1.0};
  auto p = Prepara({"METHANE"}, z);
  EosOut a{}, b{};
  double fa[1], fb[1];
  p->pr.PREOS(50, 300, z.data(), a, fa, 1);
  p->pr.PREOS(50, 300, z.data(), b, fb, 2);
  EXPECT_EQ(a[2], b[2]);
  p->pr.PREOS(5, 150, z.data(), a, fa, 1);
  p->pr.PREOS(5, 150, z.data(), b, fb, 2);
  EXPECT_LT(a[2], 0.1 * b[2]) << "liquid and vapour roots below the vapour pressure";
}

// Published vapour pressures (bar), NIST Chemistry WebBook fluid tables
// (reference equations of state): Peng-Robinson's own saturation correlation
// stays within a few percent of them.
TEST(PengRobinson, VapourPressuresAgainstPublishedValues) {
  struct Caso {
    const char* nome;
    double t, p, tolleranza;
  } casi[] = {
    {"METHANE", 150.0, 10.40, 0.03},   {"PROPANE", 300.0, 9.9768, 0.03},
    {"CARBON DIOXIDE", 280.0, 41.607, 0.03}, {"N-BUTANE", 300.0, 2.5760, 0.03},
    {"NITROGEN", 100.0, 7.7828, 0.03}, {"N-HEXANE", 341.88, 1.01325, 0.03},
    {"WATER", 373.124, 1.01325, 0.06},  // a polar fluid: the cubic's known bias
  };
  for (const auto& c : casi) {
    std::vector<double> z{1.0};
    auto p = Prepara({c.nome}, z);
    double ps, rl, rv, hl, hv, phil;
    ASSERT_EQ(p->pr.PRSAT(c.t, ps, rl, rv, hl, hv, phil, 0), 0) << c.nome;
    EXPECT_NEAR(ps / c.p, 1, c.tolleranza) << c.nome;
    // At that pressure the two roots have nearly equal fugacity.
    EosOut a{}, b{};
    double fl[1], fv[1];
    p->pr.PREOS(ps, c.t, z.data(), a, fl, 1);
    p->pr.PREOS(ps, c.t, z.data(), b, fv, 2);
    EXPECT_NEAR(fl[0] / fv[0], 1, 0.01) << c.nome;
    EXPECT_NEAR(phil / fl[0], 1, 1e-3) << c.nome;
  }
}

TEST(PengRobinson, SaturationEdges) {
  std::vector<double> z{1.0};
  auto p = Prepara({"ETHANE"}, z);
  const double tc = p->mix.comp[0].tc;
  double ps = 0, rl = -1, rv = -1, hl, hv, phil;
  p->pr.PRSAT(tc - 5e-7, ps, rl, rv, hl, hv, phil, 0);
  EXPECT_EQ(ps, p->mix.comp[0].pc);
  EXPECT_EQ(rl, -1) << "nothing else written at the critical point";
  p->pr.PRSAT(20, ps, rl, rv, hl, hv, phil, 0);
  EXPECT_EQ(ps, 1e-6);
}

TEST(PengRobinson, DerivativesAndFugacitiesAreConsistent) {
  std::vector<double> z{0.6, 0.3, 0.1};
  const std::vector<std::string> nomi{"METHANE", "CARBON DIOXIDE", "N-PENTANE"};
  auto m = Prepara(nomi, z);
  for (const auto& [p, t, iph] : {std::tuple{40.0, 300.0, 2}, std::tuple{100.0, 220.0, 1}}) {
    EosOut o{};
    double phi[3];
    m->pr.PREOS(p, t, z.data(), o, phi, iph);
    const double dpdt = m->mix.dpdt, dpdr = m->mix.dpdrho;
    auto Rho = [&](double pp, double tt, const std::vector<double>& x, double* f, EosOut& e) {
      m->pr.PREOS(pp, tt, x.data(), e, f, iph);
      return e[3];
    };
    EosOut e{};
    double f1[3], f2[3];
    const double dp = 1e-5 * p, dt = 1e-4 * t;
    const double drdp = (Rho(p + dp, t, z, f1, e) - Rho(p - dp, t, z, f2, e)) / (2 * dp);
    EXPECT_NEAR(dpdr, 1 / drdp, 1e-4 * dpdr);
    EosOut ea{}, eb{};
    const double ra = Rho(p, t + dt, z, f1, ea), rb = Rho(p, t - dt, z, f2, eb);
    EXPECT_NEAR(dpdt, -((ra - rb) / (2 * dt)) / drdp, 1e-4 * std::fabs(dpdt));
    auto G = [&](const double* f, const std::vector<double>& x) {
      double s = 0;
      for (int i = 0; i < 3; ++i) s += x[i] * std::log(f[i]);
      return s;
    };
    EXPECT_NEAR(G(phi, z), o[4] - o[5] - std::log(o[2]), 1e-8);
    EXPECT_NEAR(o[4], -t * (G(f1, z) - G(f2, z)) / (2 * dt), 1e-4 * (std::fabs(o[4]) + 0.01));
    EXPECT_NEAR(o[6], ((t + dt) * ea[4] - (t - dt) * eb[4]) / (2 * dt), 1e-3 * (std::fabs(o[6]) + 0.01));
    for (int i = 0; i < 3; ++i) {
      const double num = DerivataMolare(z, i, 1e-5, [&](const std::vector<double>& x) {
        Rho(p, t, x, f1, e);
        return G(f1, x);
      });
      EXPECT_NEAR(std::log(phi[i]), num, 1e-5 * (std::fabs(num) + 0.1)) << i;
    }
  }
}

TEST(PengRobinson, KValuesOfIdenticalPhasesAndPseudoCriticalPoint) {
  std::vector<double> z{0.7, 0.3};
  auto m = Prepara({"METHANE", "PROPANE"}, z);
  std::array<double, 2> zz{};
  double k[2];
  // Above both critical temperatures one root: K = 1.
  m->pr.PRFUGK(20, zz, 500, z.data(), z.data(), k, 0);
  EXPECT_NEAR(k[0], 1, 1e-12);
  EXPECT_EQ(zz[0], zz[1]);
  // With three roots the two phases differ.
  m->pr.PRFUGK(5, zz, 200, z.data(), z.data(), k, 0);
  EXPECT_LT(zz[0], zz[1]);
  std::vector<double> u{1.0};
  auto pura = Prepara({"PROPANE"}, u);
  double ppc, tpc, pct, tct;
  pura->pr.PSCRIT(u.data(), ppc, tpc, pct, tct);
  EXPECT_NEAR(tpc, pura->mix.comp[0].tc, 1e-9);
  EXPECT_NEAR(tct, pura->mix.comp[0].tc, 1e-9);
}

}  // namespace
}  // namespace pavrel::prova
