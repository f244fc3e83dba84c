// Writes the component data file of the property library from the published
// constants of DatiLibfile.cpp.
//
//   pavrel_scrivi_libfile OUTPUT
//
// The vapour-pressure and liquid-density coefficients are fitted here, by
// linear least squares, to the published equations named for each component
// (its own ancillary equations, the Wagner equation of [RPP] re-expressed with
// the file's critical constants, or the Lee-Kesler correlation); the COSTALD
// form takes the generalised characteristic volume of Hankinson and Thomson.

#include "DatiLibfile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace pavrel::libfile;

constexpr int kVoci = 109;
constexpr double kCal = 4.184;     // J per thermochemical calorie
constexpr double kRbar = 0.0831434;

// Generalised shape-factor coefficients: J.F. Ely and H.J.M. Hanley (1981),
// theta = 1 + dw (0.090569 - 0.862762 ln Tr) and
// phi = 1 - dw (0.394901 * 0.523 - 0.935261 * 0.256 ln Tr), their V+ terms
// taken at the liquid-like reduced volume V+ = 0.5.
constexpr std::array<double, 4> kForma{0.090569, -0.862762, 0.206533, -0.239427};

// Solves the least-squares problem sum_k (sum_j a_j x_kj - y_k)^2 for four a_j.
std::array<double, 4> Minimi(const std::vector<std::array<double, 4>>& x, const std::vector<double>& y) {
  double m[4][5] = {};
  for (size_t k = 0; k < x.size(); ++k)
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) m[i][j] += x[k][i] * x[k][j];
      m[i][4] += x[k][i] * y[k];
    }
  for (int c = 0; c < 4; ++c) {
    int p = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(m[r][c]) > std::fabs(m[p][c])) p = r;
    for (int j = 0; j < 5; ++j) std::swap(m[c][j], m[p][j]);
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      const double f = m[r][c] / m[c][c];
      for (int j = c; j < 5; ++j) m[r][j] -= f * m[c][j];
    }
  }
  return {m[0][4] / m[0][0], m[1][4] / m[1][1], m[2][4] / m[2][2], m[3][4] / m[3][3]};
}

// Least-squares fit of four coefficients over 201 temperatures from t1 to t2;
// riga fills the regressors and the value at one temperature.
std::array<double, 4> Adatta(double t1, double t2,
                             const std::function<void(double, std::array<double, 4>&, double&)>& riga) {
  std::vector<std::array<double, 4>> x(201);
  std::vector<double> y(201);
  for (int k = 0; k <= 200; ++k) riga(t1 + (t2 - t1) * k / 200.0, x[k], y[k]);
  return Minimi(x, y);
}

// Wagner form ln(p/Pc) = (A t + B t^1.5 + C t^3 + D t^6)/(1 - t), t = 1 - T/Tc.
std::array<double, 4> FitWagner(const std::function<double(double)>& psat, double tc, double pc,
                                double t1, double t2) {
  return Adatta(t1, t2, [&](double t, std::array<double, 4>& x, double& y) {
    const double tau = 1 - t / tc;
    x = {tau, std::pow(tau, 1.5), std::pow(tau, 3), std::pow(tau, 6)};
    y = std::log(psat(t) / pc) * (1 - tau);
  });
}

// Power series rho/rhoc = 1 + (a t^0.33 + c t^2 + d t^3)/(1 + b t^0.67), made
// linear by multiplying out the denominator.
std::array<double, 4> FitDensita(const std::function<double(double)>& rhol, double tc, double rhoc,
                                 double t1, double t2) {
  return Adatta(t1, t2, [&](double t, std::array<double, 4>& x, double& y) {
    const double tau = 1 - t / tc;
    y = rhol(t) / rhoc - 1;
    x = {std::pow(tau, 0.33), -y * std::pow(tau, 0.67), tau * tau, tau * tau * tau};
  });
}

double LeeKesler(double t, double tc, double pc, double w) {
  const double tr = t / tc, l = std::log(tr), t6 = std::pow(tr, 6);
  const double f0 = 5.92714 - 6.09648 / tr - 1.28862 * l + 0.169347 * t6;
  const double f1 = 15.2518 - 15.6875 / tr - 13.4721 * l + 0.43577 * t6;
  return pc * std::exp(f0 + w * f1);
}

// V/V* of the COSTALD equation at a reduced temperature.
double VolumeCostald(double tr, double w) {
  const double x = 1 - tr;
  const double vr0 = 1 - 1.52816 * std::cbrt(x) + 1.43907 * std::pow(x, 2.0 / 3) - 0.81446 * x +
                     0.190454 * std::pow(x, 4.0 / 3);
  const double vd = (-0.296123 + 0.386914 * tr - 0.0427258 * tr * tr - 0.0480645 * tr * tr * tr) / (tr - 1.00001);
  return vr0 * (1 - w * vd);
}

std::string Campo(const char* s, size_t n) {
  std::string r(s);
  r.resize(n, ' ');
  return r;
}

std::string Costanti(const DatiComponente& d) {
  std::array<double, 58> c{};
  c[1] = d.pc;
  c[2] = d.vc;
  c[3] = d.tc;
  c[4] = d.omega;
  c[5] = d.m;
  c[6] = d.tb;
  c[9] = d.tmin;
  for (int k = 0; k < 4; ++k) c[12 + k] = d.cp[k] / kCal;
  c[19] = d.hf * 1000.0 / kCal;
  c[20] = d.s0 / kCal;
  const double rhoc = 1000.0 / d.vc;
  if (d.sat == FonteSat::kNessuna) {
    c[21] = 0.0520297595;
  } else {
    std::function<double(double)> psat;
    const Ancillare* anc = d.sat == FonteSat::kAncillare ? TrovaAncillare(d.formula) : nullptr;
    double t1 = d.tmin;
    if (anc) {
      psat = anc->psat;
    } else if (d.sat == FonteSat::kWagnerRpp) {
      const auto w = d.wagner;
      const double tcw = d.tcW, pcw = d.pcW;
      psat = [w, tcw, pcw](double t) {
        const double x = 1 - t / tcw;
        return pcw * std::exp((w[0] * x + w[1] * std::pow(x, 1.5) + w[2] * x * x * x + w[3] * std::pow(x, 6)) /
                              (1 - x));
      };
    } else {
      const double tc = d.tc, pc = d.pc, om = d.omega;
      psat = [tc, pc, om](double t) { return LeeKesler(t, tc, pc, om); };
      t1 = std::max(d.tmin, 0.45 * d.tc);
    }
    const double t2 = 0.995 * std::min(d.tc, d.sat == FonteSat::kWagnerRpp ? d.tcW : d.tc);
    const auto w = FitWagner(psat, d.tc, d.pc, t1, t2);
    for (int k = 0; k < 4; ++k) c[21 + k] = w[k];
    c[25] = t1;
    c[26] = d.tc;
    if (anc) {
      const auto r = FitDensita(anc->rhol, d.tc, rhoc, t1, t2);
      for (int k = 0; k < 4; ++k) c[27 + k] = r[k];
      c[31] = 1.0;
    } else {
      // COSTALD: CC7 the critical temperature, CC8 omega_SRK (taken as the
      // acentric factor), CC9 the characteristic volume V* in L/mol.
      const double om = d.omega;
      c[27] = d.tc;
      c[28] = om;
      c[29] = kRbar * d.tc / d.pc * (0.2905331 - 0.08057958 * om + 0.02276965 * om * om);
      if (d.rhoRif > 0) c[29] = d.m / d.rhoRif / VolumeCostald(d.tRho / d.tc, om);
      c[31] = 0.0;
    }
  }
  for (int k = 0; k < 4; ++k) c[32 + k] = kForma[k];
  if (d.liquido) {
    for (int k = 0; k < 5; ++k) c[36 + k] = d.liquido->vis[k];
    c[41] = d.liquido->visLo;
    c[42] = d.liquido->visHi;
    for (int k = 0; k < 5; ++k) c[43 + k] = d.liquido->cnd[k];
    c[48] = d.liquido->cndLo;
    c[49] = d.liquido->cndHi;
  }
  c[50] = d.classe;
  c[52] = d.sigma;
  c[53] = d.eps;
  std::string r;
  char buf[32];
  for (int k = 1; k <= 57; ++k) {
    std::snprintf(buf, sizeof buf, "%17.8E", c[k]);
    r += buf;
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  int n = 0;
  const DatiComponente* dati = Componenti(n);
  std::vector<std::string> record(kVoci + 1);
  char testa[16];
  std::snprintf(testa, sizeof testa, "%10d", kVoci);
  record[0] = Campo(testa, 1064);
  for (int k = 1; k <= kVoci; ++k)  // a free entry can never be found: lower-case keys
    record[k] = Campo("free entry", 50) + Campo("free", 10) + Campo("", 13) + std::string(57 * 17, ' ');
  for (int i = 0; i < n; ++i) {
    const auto& d = dati[i];
    record[d.voce] = Campo(d.nome, 50) + Campo(d.formula, 10) + Campo(d.cas, 13) + Costanti(d);
  }
  for (int k = 1; k <= kVoci; ++k)
    if (record[k].compare(0, 10, "free entry") == 0)
      for (int j = 0; j < 57; ++j) record[k].replace(73 + j * 17, 17, "   0.00000000E+00");
  const std::string tmp = std::string(argv[1]) + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    std::perror(tmp.c_str());
    return 1;
  }
  bool ok = true;
  for (auto& r : record) {
    r.resize(1064, ' ');
    ok = ok && std::fwrite(r.data(), 1, r.size(), f) == r.size() && std::fputc('\n', f) != EOF;
  }
  ok = std::fclose(f) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), argv[1]) != 0) {
    std::perror(argv[1]);
    std::remove(tmp.c_str());
    return 1;
  }
  return 0;
}
