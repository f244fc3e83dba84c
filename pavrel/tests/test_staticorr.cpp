// Corresponding states: shape factors, the mixture reduction, the phase
// properties and their consistency, the ideal-gas part, the pure-component
// saturation and the petroleum fractions.

#include "CGasIdeale.h"
#include "CPetrolio.h"
#include "Fixture.h"

#include <cmath>

namespace pavrel::prova {
namespace {

TEST(StatiCorr, TheReferenceFluidAloneMapsOntoItself) {
  std::vector<double> z{1.0};
  auto p = Prepara({"PROPANE"}, z);
  double rho = 0;
  ASSERT_EQ(p->cs.CSMIX(20, rho, 300, z.data(), 0), 0);
  EXPECT_EQ(p->cs.fx, 1.0);
  EXPECT_EQ(p->cs.hx, 1.0);
  EXPECT_EQ(p->cs.FT, 0.0);
  EXPECT_EQ(p->cs.HT, 0.0);
  EXPECT_EQ(p->cs.FD, 0.0);
  EXPECT_EQ(p->cs.HD, 0.0);
  CFluidoRif r;
  int e;
  EXPECT_DOUBLE_EQ(rho, r.REFRHO(20, 0, 300, 0, e));
  EosOut o{};
  double phi[1];
  ASSERT_EQ(p->cs.CSEOS(20, 300, z.data(), o, phi, 1), 0);
  EXPECT_NEAR(o[4], p->cs.Z0m1 + p->cs.U0, 1e-12);
}

TEST(StatiCorr, OneComponentInTwoSlotsIsTheComponent) {
  std::vector<double> z1{1.0}, z2{0.5, 0.5}, z3{0.3, 0.3};
  auto a = Prepara({"N-BUTANE"}, z1);
  auto b = Prepara({"N-BUTANE", "N-BUTANE"}, z2);
  double ra = 0, rb = 0;
  ASSERT_EQ(a->cs.CSMIX(5, ra, 330, z1.data(), 0), 0);
  ASSERT_EQ(b->cs.CSMIX(5, rb, 330, z2.data(), 0), 0);
  EXPECT_NEAR(rb / ra, 1, 1e-9);
  EXPECT_NEAR(b->cs.fx / a->cs.fx, 1, 1e-9);
  EXPECT_NEAR(b->cs.hx / a->cs.hx, 1, 1e-9);
  // The sums are not normalised: fractions summing to 0.6 give 0.36·h.
  double rc = 0;
  auto c = Prepara({"N-BUTANE", "N-BUTANE"}, z3);
  c->cs.CSMIX(5, rc, 330, z3.data(), 0);
  EXPECT_NEAR(c->cs.hx / c->mix.comp[0].h, 0.36, 1e-9);
}

// Inside its saturation range every component reproduces its own vapour
// pressure and liquid density correlations through the exact shape factors.
TEST(StatiCorr, EachComponentReproducesItsOwnSaturationCorrelations) {
  const CLibFile& f = FileReale();
  int provati = 0;
  for (int k = 1; k <= f.NumVoci(); ++k) {
    if (k == kVoceRif) continue;
    const std::string nome = f.Nome(k);
    if (nome[0] < 'A' || nome[0] > 'Z') continue;
    std::vector<double> z{1.0};
    auto p = Prepara({nome}, z);
    const Componente& c = p->mix.comp[0];
    if (std::fabs(c.CC(1) - kSenzaSat) < 1e-5) continue;
    const double tlo = std::max(c.CC(5) / c.tc, 0.35), thi = std::min(c.CC(6) / c.tc, 0.9);
    for (double w : {0.05, 0.5, 0.95}) {
      const double t = c.tc * (1.1 * tlo + w * (0.9 * thi - 1.1 * tlo));
      double ps, rl, rv, hl, hv, sl, sv, phil, pc, dpc, rc, drc;
      p->cs.CSSAT(t, ps, rl, rv, hl, hv, sl, sv, phil, 0);
      p->cs.PSATC(t, pc, dpc, 0);
      p->cs.RHOLC(t, rc, drc, 0);
      EXPECT_NEAR(ps / pc, 1, 2e-3) << nome << " at " << t << " K";
      EXPECT_NEAR(rl / rc, 1, 2e-3) << nome << " at " << t << " K";
      EXPECT_LT(rv, rl);
      EXPECT_GT(phil, 0);
    }
    ++provati;
  }
  EXPECT_GT(provati, 30);
}

TEST(StatiCorr, CorrelationsAtTheCriticalPoint) {
  std::vector<double> z{1.0};
  auto p = Prepara({"N-HEXANE"}, z);
  const Componente& c = p->mix.comp[0];
  double ps, dps, rl, drl;
  p->cs.PSATC(c.tc, ps, dps, 0);
  EXPECT_EQ(ps, c.pc);
  p->cs.RHOLC(c.tc, rl, drl, 0);
  EXPECT_EQ(rl, c.rhoc);
}

TEST(StatiCorr, LiquidDensityDerivativeUsesTheCriticalTemperature) {
  // COSTALD component whose seventh coefficient does not hold Tc.
  std::vector<double> z{1.0};
  auto p = Prepara({"TOLUENE"}, z);
  Componente& c = p->mix.comp[0];
  ASSERT_LT(c.CC(11), 1);
  c.c[27] = 1.0;
  for (double tr : {0.5, 0.7, 0.9}) {
    const double t = tr * c.tc, dt = 1e-4 * t;
    double r, d, rp, dp, rm, dm;
    p->cs.RHOLC(t, r, d, 0);
    p->cs.RHOLC(t + dt, rp, dp, 0);
    p->cs.RHOLC(t - dt, rm, dm, 0);
    EXPECT_NEAR(d, (rp - rm) / (2 * dt), 1e-5 * std::fabs(d));
  }
  auto q = Prepara({"WATER"}, z);  // power series
  const double t = 450, dt = 0.01;
  double r, d, rp, dp, rm, dm;
  q->cs.RHOLC(t, r, d, 0);
  q->cs.RHOLC(t + dt, rp, dp, 0);
  q->cs.RHOLC(t - dt, rm, dm, 0);
  EXPECT_NEAR(d, (rp - rm) / (2 * dt), 1e-5 * std::fabs(d));
}

TEST(StatiCorr, ShapeFactorBands) {
  std::vector<double> z{1.0};
  auto p = Prepara({"N-PENTANE"}, z);
  const Componente& c = p->mix.comp[0];
  const double tlo = std::max(c.CC(5) / c.tc, 0.35), thi = std::min(c.CC(6) / c.tc, 0.9);
  p->cs.SHAPEF(0, tlo * c.tc, 0);
  Forma g = p->cs.SHAPEG(0, tlo * c.tc);
  EXPECT_NEAR(c.f, g.f, 1e-12);
  EXPECT_NEAR(c.h, g.h, 1e-12);
  p->cs.SHAPEF(0, thi * c.tc, 0);
  g = p->cs.SHAPEG(0, thi * c.tc);
  EXPECT_NEAR(c.f, g.f, 1e-12);
  // Above 2·Tc the generalised factors stay at their value for Tr = 2.
  const Forma a = p->cs.SHAPEG(0, 2.5 * c.tc), b = p->cs.SHAPEG(0, 3 * c.tc);
  EXPECT_EQ(a.f, b.f);
  EXPECT_EQ(a.h, b.h);
  // Without saturation data the generalised factors hold everywhere.
  auto he = Prepara({"HYDROGEN"}, z);
  he->cs.SHAPEF(0, 25, 0);
  EXPECT_EQ(he->mix.comp[0].f, he->cs.SHAPEG(0, 25).f);
}

// Pressure derivatives, residual enthalpy and fugacity coefficients of the
// corresponding-states phase against finite differences. The components sit
// where their shape factors are closed-form (above 0.9·Tc), so the finite
// differences are free of the iteration noise of the exact factors.
struct CasoConsistenza {
  double p, t;
  int iph;
  double passo, tolleranza;  // relative step of the differences, tolerance
};

class Consistenza : public ::testing::TestWithParam<CasoConsistenza> {};

TEST_P(Consistenza, AnalyticAgainstNumericalDerivatives) {
  const auto c = GetParam();
  const double p = c.p, t = c.t;
  const std::vector<std::string> nomi =
      c.passo > 1e-4 ? std::vector<std::string>{"METHANE", "ETHANE", "N-BUTANE", "NITROGEN"}
                     : std::vector<std::string>{"METHANE", "ETHANE", "CARBON DIOXIDE", "NITROGEN"};
  std::vector<double> z{0.55, 0.2, 0.15, 0.1};
  auto m = Prepara(nomi, z);
  auto Stato = [&](double pp, double tt, const std::vector<double>& x, EosOut& o, double* phi) {
    double zz[4] = {x[0], x[1], x[2], x[3]};
    CPavrel q(FileReale());
    const std::string n = Nomi(nomi);
    q.LOOKUP(n.data(), 50, zz, 4);
    EXPECT_EQ(q.cs.CSEOS(pp, tt, x.data(), o, phi, c.iph), 0);
  };
  EosOut o{};
  double phi[4];
  ASSERT_EQ(m->cs.CSEOS(p, t, z.data(), o, phi, c.iph), 0);
  const double dpdt = m->mix.dpdt, dpdr = m->mix.dpdrho;
  EosOut a{}, b{};
  double fa[4], fb[4];
  const double dp = c.passo * p, dt = c.passo * t;
  Stato(p + dp, t, z, a, fa);
  Stato(p - dp, t, z, b, fb);
  EXPECT_NEAR(dpdr, 2 * dp / (a[3] - b[3]), c.tolleranza * std::fabs(dpdr));
  const double drhodp = (a[3] - b[3]) / (2 * dp);
  Stato(p, t + dt, z, a, fa);
  Stato(p, t - dt, z, b, fb);
  const double drhodt = (a[3] - b[3]) / (2 * dt);
  EXPECT_NEAR(dpdt, -drhodt / drhodp, c.tolleranza * std::fabs(dpdt));
  auto LnPhiMix = [&](const double* f, const std::vector<double>& x) {
    double s = 0;
    for (int i = 0; i < 4; ++i) s += x[i] * std::log(f[i]);
    return s;
  };
  // G_res = H_res - T·S_res, and H_res/RT = -T·d(ln phi)/dT at constant P.
  EXPECT_NEAR(LnPhiMix(phi, z), o[4] - o[5] - std::log(o[2]), 1e-6);
  EXPECT_NEAR(o[4], -t * (LnPhiMix(fa, z) - LnPhiMix(fb, z)) / (2 * dt), c.tolleranza * (std::fabs(o[4]) + 0.1));
  // ln phi_i = d(n·ln phi_mix)/d n_i.
  for (int i = 0; i < 4; ++i) {
    const double num = DerivataMolare(z, i, c.passo, [&](const std::vector<double>& x) {
      Stato(p, t, x, a, fa);
      return LnPhiMix(fa, x);
    });
    EXPECT_NEAR(std::log(phi[i]), num, c.tolleranza * (std::fabs(num) + 0.1)) << "component " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(GasELiquido, Consistenza,
                         ::testing::Values(CasoConsistenza{30, 280, 2, 1e-5, 2e-4},
                                           CasoConsistenza{150, 280, 1, 1e-5, 2e-4},
                                           CasoConsistenza{5, 400, 2, 1e-5, 2e-4},
                                           // exact shape factors of ethane and butane in a liquid
                                           CasoConsistenza{80, 200, 1, 1e-2, 1e-2}));

TEST(StatiCorr, HeatCapacityOfTheReferenceFluidFollowsItsEnthalpy) {
  std::vector<double> z{1.0};
  auto m = Prepara({"PROPANE"}, z);
  for (const auto& [p, t, iph] : {std::tuple{20.0, 300.0, 1}, std::tuple{5.0, 350.0, 2}}) {
    EosOut o{}, a{}, b{};
    double f[1];
    m->cs.CSEOS(p, t, z.data(), o, f, iph);
    const double dt = 1e-4 * t;
    m->cs.CSEOS(p, t + dt, z.data(), a, f, iph);
    m->cs.CSEOS(p, t - dt, z.data(), b, f, iph);
    EXPECT_NEAR(o[6], ((t + dt) * a[4] - (t - dt) * b[4]) / (2 * dt), 1e-4 * (std::fabs(o[6]) + 0.01));
  }
}

TEST(StatiCorr, IdealGasLimit) {
  std::vector<double> z{0.5, 0.3, 0.2};
  auto m = Prepara({"METHANE", "CARBON DIOXIDE", "N-HEXANE"}, z);
  EosOut o{};
  double phi[3];
  ASSERT_EQ(m->cs.CSEOS(1e-5, 400, z.data(), o, phi, 2), 0);
  EXPECT_NEAR(o[2], 1, 1e-6);
  for (int k : {4, 5, 6, 7}) EXPECT_NEAR(o[k], 0, 1e-5) << k;
  for (double f : phi) EXPECT_NEAR(f, 1, 1e-5);
}

TEST(StatiCorr, PressureOutsideTheEquationIsAnError) {
  std::vector<double> z{0.5, 0.5};
  auto m = Prepara({"METHANE", "ETHANE"}, z);
  double rho = -7;
  EXPECT_EQ(m->cs.CSMIX(-5, rho, 300, z.data(), 0), 2);
  EosOut o{};
  o[2] = 123;
  double phi[2] = {9, 9};
  EXPECT_NE(m->cs.CSEOS(-5, 300, z.data(), o, phi, 2), 0);
  EXPECT_EQ(o[2], 123) << "outputs untouched on error";
  EXPECT_EQ(phi[0], 9);
}

TEST(GasIdeale, ReferenceStateAndMixing) {
  std::vector<double> z{0.25, 0.75};
  auto m = Prepara({"METHANE", "NITROGEN"}, z);
  double hrt, sr, cpr;
  IDGAS(m->mix, 298.15, z.data(), hrt, sr, cpr);
  const Componente& a = m->mix.comp[0];
  const Componente& b = m->mix.comp[1];
  EXPECT_NEAR(hrt, (0.25 * a.h298() + 0.75 * b.h298()) / (kRcal * 298.15), 1e-12);
  EXPECT_NEAR(sr, (0.25 * a.s298() + 0.75 * b.s298()) / kRcal - 0.25 * std::log(0.25) - 0.75 * std::log(0.75), 1e-12);
  // Published ideal-gas cp of methane at 298.15 K: 35.69 J/(mol·K) (NIST-JANAF).
  std::vector<double> u{1.0};
  auto c = Prepara({"METHANE"}, u);
  IDGAS(c->mix, 298.15, u.data(), hrt, sr, cpr);
  EXPECT_NEAR(cpr * kRcal * 4.184, 35.69, 0.3);
  // dH/dT = Cp.
  double h1, h2, s1, s2, c1, c2;
  IDGAS(m->mix, 500, z.data(), h1, s1, c1);
  IDGAS(m->mix, 500.01, z.data(), h2, s2, c2);
  EXPECT_NEAR((h2 * 500.01 - h1 * 500) / 0.01, c1 * 500 / 500, 1e-3 * c1 * 500);
}

TEST(Petrolio, FractionsAreCharacterisedAndTheirHeatCapacityWeighted) {
  for (double sg : {0.7, 0.85, 0.95}) EXPECT_NEAR(PETPSV(450, 450, sg), 1.01325, 0.02);
  double sg, tc, pc, rhoc, w, mw;
  PETCRT(450, 10, sg, tc, pc, rhoc, w, mw);
  EXPECT_NEAR(sg, 1.0, 1e-6);
  PETCRT(450, 45, sg, tc, pc, rhoc, w, mw);
  EXPECT_GT(tc, 450);
  EXPECT_GT(mw, 100);
  EXPECT_LT(mw, 200);
  const double zc = pc / (kR * rhoc * tc);
  EXPECT_GT(zc, 0.2) << "critical density as a molar density";
  EXPECT_LT(zc, 0.32);

  CPavrel p(FileReale());
  const std::string nomi = Nomi({"METHANE", "NAPHTHA"});
  double z[2] = {0.5, 0.5}, tb[2] = {0, 450}, grav[2] = {0, 45};
  int tipo[2] = {0, 1};
  ASSERT_EQ(p.LOOKPF(nomi.data(), 50, z, 2, tb, grav, tipo), 0);
  EXPECT_TRUE(p.mix.comp[1].petrolio);
  EXPECT_EQ(p.mix.comp[1].voce, 0);
  EXPECT_LE(p.mix.comp[1].tmin, 250);
  double hrt, sr, cpr, h0, s0, cp0;
  IDGAS(p.mix, 400, z, hrt, sr, cpr);
  double x1[2] = {1, 0};
  IDGAS(p.mix, 400, x1, h0, s0, cp0);
  const Componente& f = p.mix.comp[1];
  const double kw = std::pow(1.8 * f.tb, 0.33333) / f.sg;
  const double cpFraz = CPPETF(1.8 * 400 - 459.67, kw, f.sg) * f.m;
  EXPECT_NEAR(cpr * kRcal, 0.5 * cp0 * kRcal + 0.5 * cpFraz, 1e-9) << "weighted, not replacing the mixture";

  double zz[2] = {0.5, 0.5}, g0[2] = {0, 0};
  EXPECT_EQ(p.LOOKPF(nomi.data(), 50, zz, 2, tb, g0, tipo), 2);
}

TEST(SaturazionePura, SaturationTemperatureInvertsTheVapourPressure) {
  for (const char* n : {"METHANE", "PROPANE", "WATER"}) {
    std::vector<double> z{1.0};
    auto p = Prepara({n}, z);
    for (int modello : {2, 1}) {
      p->mix.modcur = modello;
      const double t = 0.75 * p->mix.comp[0].tc;
      double ps, rl, rv;
      p->PsatPura(t, ps, rl, rv, 0);
      const double ts = p->TSATPC(ps, rl, rv);
      EXPECT_NEAR(ts, t, 2e-3) << n << " model " << modello;
    }
  }
}

}  // namespace
}  // namespace pavrel::prova
