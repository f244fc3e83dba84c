// Transport correlations and the viscosity and conductivity of a phase.

#include "Fixture.h"

#include <cmath>

namespace pavrel::prova {
namespace {

TEST(Trasporto, CollisionIntegralsAndDiluteGas) {
  // Neufeld et al. (1972) reproduce the tabulated Lennard-Jones integrals:
  // Omega(2,2)* = 1.0 at T* about 2.5 (1.093 at T* = 2.5 in Hirschfelder's table).
  EXPECT_NEAR(CTrasporto::OMEGA(2, 2.5), 1.093, 0.003);
  EXPECT_NEAR(CTrasporto::OMEGA(1, 2.5), 0.9996, 0.003);
  std::vector<double> z{1.0};
  auto p = Prepara({"NITROGEN"}, z);
  // Nitrogen at 300 K: 17.90 µPa·s (Lemmon and Jacobsen, 2004) within 3 %.
  EXPECT_NEAR(p->tr.VISCE(300, 0) / 179.0, 1, 0.03);
  EXPECT_NEAR(p->tr.VISMIX(300, z.data()), p->tr.VISCE(300, 0), 1e-9);
  EXPECT_EQ(p->tr.ENSKOG(10, 300, z.data()), 0.0);
}

TEST(Trasporto, LinearSolverPivots) {
  // A zero in the first pivot position: elimination without row exchange
  // would divide by it.
  double a[9] = {0, 2, 1, 1, 1, 1, 2, 1, 0};
  double b[3] = {3, 3, 3};
  ASSERT_TRUE(RisolviLineare(3, a, b));
  EXPECT_NEAR(b[0], 1, 1e-12);
  EXPECT_NEAR(b[1], 1, 1e-12);
  EXPECT_NEAR(b[2], 1, 1e-12);
  double s[4] = {1, 2, 2, 4}, t[2] = {1, 2};
  EXPECT_FALSE(RisolviLineare(2, s, t));
}

TEST(Trasporto, ReferenceFluidCorrelations) {
  // The extended residual viscosity caps its denominator at the close-packed density.
  for (double rho : {10.0, 19.0, 25.0, 60.0}) EXPECT_TRUE(std::isfinite(CTrasporto::REFVSX(200, rho))) << rho;
  EXPECT_EQ(CTrasporto::REFCND(0, 300), 0.0);
  std::vector<double> z{1.0};
  auto p = Prepara({"PROPANE"}, z);
  EXPECT_EQ(p->tr.CRITEN(1, 1000), 0.0) << "far from the critical point";
  EXPECT_GT(p->tr.CRITEN(5, 372), 0.0) << "near it";
  // LIQVIS continues smoothly below its lower limit.
  auto m = Prepara({"METHANE"}, z);
  const double lo = m->mix.comp[0].c[41];
  int f;
  EXPECT_NEAR(m->tr.LIQVIS(0, lo - 1e-6, f) / m->tr.LIQVIS(0, lo, f), 1, 1e-5);
  EXPECT_EQ(f, 0);
  m->tr.LIQVIS(0, 1000, f);
  EXPECT_EQ(f, 2);
  auto h = Prepara({"HELIUM"}, z);
  EXPECT_EQ(h->tr.LIQVIS(0, 4, f), 0.0);
  EXPECT_EQ(f, 1);
}

TEST(Trasporto, ComponentsWithoutCorrelationsKeepTheirMolarMass) {
  std::vector<double> z{0.5, 0.5};
  auto p = Prepara({"N-OCTANE", "TOLUENE"}, z);
  double wx = 0;
  for (int i = 0; i < 2; ++i) wx += z[i] * p->mix.comp[i].omega;
  const double xi = wx - kOmega0;
  const double fw = 1 + static_cast<double>(2.186634f) * xi / (1 - static_cast<double>(0.5050059f) * xi);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(p->mix.comp[i].metaStar, p->mix.comp[i].m);
    EXPECT_NEAR(p->mix.comp[i].mlamStar, p->mix.comp[i].m / fw, 1e-12);
  }
}

TEST(Trasporto, MonatomicGasesHaveAFiniteConductivity) {
  for (auto nomi : {std::vector<std::string>{"ARGON"}, std::vector<std::string>{"HELIUM"},
                    std::vector<std::string>{"ARGON", "HELIUM"}, std::vector<std::string>{"ARGON", "NITROGEN"}}) {
    std::vector<double> z(nomi.size(), 1.0 / nomi.size());
    auto p = Prepara(nomi, z);
    EosOut o{};
    double phi[2];
    ASSERT_EQ(p->cs.CSEOS(1, 300, z.data(), o, phi, 2), 0);
    double visc = 0, cond = 0;
    p->tr.TRNSPT(1, o[3], 300, z.data(), visc, cond, 2, 2);
    EXPECT_TRUE(std::isfinite(cond)) << nomi[0];
    EXPECT_GT(cond, 0.005);
    EXPECT_GT(visc, 150);
  }
  // Argon at 300 K and 1 bar: 17.8 mW/(m·K) (Lemmon and Jacobsen, 2004).
  std::vector<double> z{1.0};
  auto a = Prepara({"ARGON"}, z);
  EosOut o{};
  double phi[1], visc, cond;
  a->cs.CSEOS(1, 300, z.data(), o, phi, 2);
  a->tr.TRNSPT(1, o[3], 300, z.data(), visc, cond, 2, 2);
  EXPECT_NEAR(cond / 0.0178, 1, 0.1);
  EXPECT_NEAR(visc / 227.0, 1, 0.1);
}

// Helium maps onto the reference fluid at some 20,000 K: the dense-fluid
// increment must still vanish with the density. Published viscosity at
// 300 K and 1 bar: 19.9 µPa·s (NIST Chemistry WebBook, helium).
TEST(Trasporto, LightGasesKeepTheirDiluteViscosity) {
  std::vector<double> z{1.0};
  auto h = Prepara({"HELIUM"}, z);
  EosOut o{};
  double phi[1], visc, cond;
  ASSERT_EQ(h->cs.CSEOS(1, 300, z.data(), o, phi, 2), 0);
  h->tr.TRNSPT(1, o[3], 300, z.data(), visc, cond, 2, 2);
  EXPECT_NEAR(visc / 199.0, 1, 0.1);
  EXPECT_NEAR(h->tr.EccessoRif(0, 300 / h->cs.fx), 0, 1e-9);
}

}  // namespace
}  // namespace pavrel::prova
