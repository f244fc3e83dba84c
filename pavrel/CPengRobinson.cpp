#include "CPengRobinson.h"

#include "CMiscela.h"

#include <algorithm>
#include <cmath>

namespace pavrel {

namespace {

constexpr double kOa = 0.45723553, kOb = 0.077796074;
constexpr double kS1 = 2.414213562, kS2 = 0.414213562, kS3 = 2.828427124;
constexpr double kPiGreco = 3.14159265358;

double Mw(double w) { return 0.37464 + 1.54226 * w - 0.26992 * w * w; }

}  // namespace

std::array<double, 3> CUBIC(const std::array<double, 3>& c) {
  const double p = c[2] / 3;
  const double q = c[1] / 3 - p * p;
  const double r = (p * c[1] - c[0]) / 2 - p * p * p;
  const double d = q * q * q + r * r;
  std::array<double, 3> z{};
  if (d >= 0) {
    const double sd = std::sqrt(d);
    const double s = CBRT(r + sd), t = CBRT(r - sd);
    z.fill(s + t - p);
    if (sd > 0) return z;
    z[1] = z[2] = -(s + t) / 2 - p;
  } else {
    const double amp = 2 * CBRT(std::sqrt(-q * q * q));
    double th;
    if (r == 0) th = kPiGreco / 2;
    else {
      th = std::atan(std::sqrt(-d) / r);
      if (th < 0) th += kPiGreco;
    }
    for (int k = 0; k < 3; ++k) z[k] = amp * std::cos(th / 3 + 2 * kPiGreco * k / 3) - p;
  }
  const double mx = std::max({z[0], z[1], z[2]}), mn = std::min({z[0], z[1], z[2]});
  const double terza = z[2];
  z[1] = mx;
  z[0] = mn < 0 ? mx : mn;
  z[2] = terza;
  return z;
}

double LnRidotta(double x) {
  // The polynomial has its minimum near s = 8.6 and rises beyond it; at such
  // low reduced temperatures the vapour pressure stays at that minimum.
  const double s = std::min(x - 1, 8.6), rs = std::sqrt(s);
  return -3.3466262 * s - 0.099145207 * s * rs + 1.01596939 * s * s - 1.032780679 * s * s * rs +
         0.2904927517 * s * s * s + 0.0164073501 * std::pow(s, 4) - 0.00967894565 * std::pow(s, 5) +
         0.00174161549 * std::pow(s, 6) - 0.00015697411 * std::pow(s, 7) + 0.00000587311295 * std::pow(s, 8);
}

int CPengRobinson::PREOS(double p, double t, const double* x, EosOut& out, double* phi, int iph) {
  m_mix.modcur = 1;
  const int nc = m_mix.nc;
  const double rt = kR * t;
  std::array<double, kMaxComp> sa{}, dsa{}, b{}, row{}, drow{};
  for (int i = 0; i < nc; ++i) {
    const Componente& c = m_mix.comp[i];
    const double m = Mw(c.omega), s = std::sqrt(t / c.tc);
    const double k = std::sqrt(kOa / c.pc) * kR * c.tc;
    sa[i] = k * (1 + m * (1 - s));
    dsa[i] = -k * m / (2 * s * c.tc);
    b[i] = kOb * kR * c.tc / c.pc;
  }
  double mm = 0, bm = 0, a = 0, da = 0, d2a = 0;
  for (int i = 0; i < nc; ++i) {
    mm += x[i] * m_mix.comp[i].m;
    bm += x[i] * b[i];
    for (int j = 0; j < nc; ++j) {
      const double kk = m_mix.K(i, j);
      row[i] += x[j] * sa[i] * sa[j] * kk;
      drow[i] += x[j] * sa[j] * kk;
      d2a += 2 * x[i] * x[j] * dsa[i] * dsa[j] * kk;
    }
    a += x[i] * row[i];
    da += 2 * x[i] * dsa[i] * drow[i];
  }
  d2a -= da / (2 * t);
  const double A = a * p / (rt * rt), B = bm * p / rt;
  const auto roots = CUBIC({(B * B + B - A) * B, A - 3 * B * B - 2 * B, B - 1});
  const double z = roots[iph == 1 ? 0 : 1];
  const double lz = std::log((z + kS1 * B) / (z - kS2 * B));
  for (int i = 0; i < nc; ++i) {
    const double bi = b[i] * p / rt, ai = row[i] * p / (rt * rt);
    phi[i] = std::exp((z - 1) * bi / B - std::log(z - B) - A / (kS3 * B) * (2 * ai / A - bi / B) * lz);
  }
  const double v = z * rt / p;
  const double lam = std::log((v + kS1 * bm) / (v - kS2 * bm)) / (kS3 * bm);
  const double den = v * v + 2 * bm * v - bm * bm;
  const double dpdt = kR / (v - bm) - da / den;
  const double dpdr = rt * v * v / ((v - bm) * (v - bm)) - 2 * a * (v + bm) * v * v / (den * den);
  const double sdep = da * lam / kR + std::log(p * (v - bm) / rt);
  const double rho = 1 / v;
  const double cv = t * d2a * lam / kR;
  const double cp = t * v * v * dpdt * dpdt / (dpdr * kR) + cv - 1;
  m_mix.dpdt = dpdt;
  m_mix.dpdrho = dpdr;
  out[1] = mm;
  out[2] = z;
  out[3] = rho;
  out[4] = (t * da - a) * lam / rt + z - 1;
  out[5] = sdep - std::log(z);  // residual entropy at constant T and V, as model 2
  out[6] = cp;
  out[7] = cv;
  out[8] = dpdr;
  out[9] = -(1 - dpdt * t / (dpdr * rho)) * kLbarCal / (rho * cp);
  return 0;
}

void CPengRobinson::PRFUGK(double p, std::array<double, 2>& z, double t, const double* x, const double* y,
                           double* k, int iter) {
  const int nc = m_mix.nc;
  if (iter < 2 || p != m_pCache) {
    m_pCache = p;
    for (int i = 0; i < nc; ++i) {
      const Componente& c = m_mix.comp[i];
      const double pr = p / c.pc, tr = t / c.tc;
      const double al = 1 + Mw(c.omega) * (1 - std::sqrt(tr));
      m_sa[i] = std::sqrt(kOa * pr) * al / tr;
      m_b[i] = kOb * pr / tr;
    }
  }
  std::array<double, kMaxComp> lnphi[2];
  for (int f = 0; f < 2; ++f) {
    const double* c = f == 0 ? x : y;
    std::array<double, kMaxComp> psi{};
    double A = 0, B = 0;
    for (int i = 0; i < nc; ++i) {
      double s = 0;
      for (int j = 0; j < nc; ++j) s += c[j] * m_sa[j] * m_mix.D(i, j);
      psi[i] = m_sa[i] * s;
      A += c[i] * psi[i];
      B += c[i] * m_b[i];
    }
    const auto roots = CUBIC({(B * B + B - A) * B, A - 3 * B * B - 2 * B, B - 1});
    double zz = roots[f];
    if (zz < B) zz = B + 1e-8;
    const double lz = std::log((zz + kS1 * B) / (zz - kS2 * B));
    for (int i = 0; i < nc; ++i)
      lnphi[f][i] = m_b[i] / B * (zz - 1) - std::log(zz - B) - A / (kS3 * B) * (2 * psi[i] / A - m_b[i] / B) * lz;
    z[f] = zz;
    m_A[f] = A;
    m_B[f] = B;
  }
  for (int i = 0; i < nc; ++i) k[i] = std::exp(lnphi[0][i] - lnphi[1][i]);
}

int CPengRobinson::PRPHAS(int iph) const {
  const int f = iph != 0 ? 0 : 1;
  const double prtr = m_B[f] / kOb;
  const double x = (m_A[f] / kOa) / prtr;
  if (x < 1) return 0;
  return prtr > std::exp(LnRidotta(x)) ? 1 : 0;
}

void CPengRobinson::PSCRIT(const double* z, double& ppc, double& tpc, double& pct, double& tct) const {
  const int nc = m_mix.nc;
  std::array<double, kMaxComp> c{}, s{};
  for (int i = 0; i < nc; ++i) {
    const Componente& ci = m_mix.comp[i];
    const double h = kRhoc0 * kZc0 / (ci.rhoc * ci.zc), f = ci.tc / kTc0;
    c[i] = CBRT(h);
    s[i] = f < 0 ? 1 : std::sqrt(f);
  }
  double H = 0, Fs = 0;
  for (int i = 0; i < nc; ++i) {
    if (m_mix.comp[i].salta) continue;
    for (int j = 0; j < nc; ++j) {
      if (m_mix.comp[j].salta) continue;
      const double cc = c[i] + c[j];
      const double w = z[i] * z[j] * cc * cc * cc * m_mix.L(i, j);
      H += w;
      Fs += w * s[i] * s[j] * m_mix.K(i, j);
    }
  }
  const double f = Fs / H, h = H / 8;
  tpc = f * kTc0;
  ppc = f * kPc0 / h;
  double num = 0, den = 0, w = 0;
  for (int i = 0; i < nc; ++i) {
    const Componente& ci = m_mix.comp[i];
    num += z[i] * ci.tc / ci.rhoc;
    den += z[i] / ci.rhoc;
    w += z[i] * ci.omega;
  }
  tct = num / den;
  pct = ppc * (1 + (5.808 + 4.93 * w) * (tct / tpc - 1));
}

int CPengRobinson::PRSAT(double t, double& psat, double& rhol, double& rhov, double& hl, double& hv,
                         double& phil, int i) {
  const Componente& c = m_mix.comp[i];
  if (t >= c.tc || std::fabs(t - c.tc) < 1e-6) {
    psat = c.pc;
    return 0;
  }
  constexpr double kRs = F(0.08314f);
  const double tr = t / c.tc, m = Mw(c.omega);
  const double sa = 1 + m * (1 - std::sqrt(tr));
  const double al = sa * sa;
  psat = std::max(std::exp(LnRidotta(al / tr)) * tr * c.pc, 1e-6);
  const double a = kOa * al * (kRs * c.tc) * (kRs * c.tc) / c.pc;
  const double b = 0.006467965646891207 * c.tc / c.pc;
  const double da = -m * a / (c.tc * std::sqrt(tr) * sa);
  const double rt = kRs * t;
  const double A = a * psat / (rt * rt), B = b * psat / rt;
  const auto roots = CUBIC({(B * B + B - A) * B, A - 3 * B * B - 2 * B, B - 1});
  const double zl = roots[0], zv = roots[1];
  rhol = psat / (rt * zl);
  rhov = psat / (rt * zv);
  if (zl < B) return 1;
  phil = std::exp(zl - 1 - std::log(zl - B) - A / (kS3 * B) * std::log((zl + kS1 * B) / (zl - kS2 * B)));
  auto termini = [&](double rho, double z, double& h, double& s) {
    const double v = 1 / rho;
    const double lam = std::log((v + kS1 * b) / (v - kS2 * b)) / (kS3 * b);
    h = z - 1 + (t * da - a) * lam / rt;
    s = std::log((v - b) * psat / rt) + da * lam / kRs - std::log(F(1.01325f) * z / psat);
  };
  termini(rhol, zl, hl, sL);
  termini(rhov, zv, hv, sV);
  return 0;
}

}  // namespace pavrel
