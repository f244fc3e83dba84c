#include "CTrasporto.h"

#include "CFluidoRif.h"
#include "CGasIdeale.h"
#include "CMiscela.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pavrel {

namespace {

constexpr double kSigma0 = 5.118, kEps0 = 237.1;
constexpr double kCE = 26.69167;
constexpr double kPi = 3.14159265358979;

double Finito(double v, double riserva) { return std::isfinite(v) ? v : riserva; }

}  // namespace

bool RisolviLineare(int n, double* a, double* b) {
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[r * n + c]) > std::fabs(a[p * n + c])) p = r;
    if (!(std::fabs(a[p * n + c]) > 0)) return false;
    if (p != c) {
      for (int j = 0; j < n; ++j) std::swap(a[c * n + j], a[p * n + j]);
      std::swap(b[c], b[p]);
    }
    const double piv = a[c * n + c];
    for (int r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = a[r * n + c] / piv;
      if (f == 0) continue;
      for (int j = c; j < n; ++j) a[r * n + j] -= f * a[c * n + j];
      b[r] -= f * b[c];
    }
  }
  for (int i = 0; i < n; ++i) b[i] /= a[i * n + i];
  return true;
}

double CTrasporto::OMEGA(int l, double ts) {
  // Neufeld, Janzen and Aziz (1972), Lennard-Jones 12-6.
  if (l == 1)
    return 1.06036 / std::pow(ts, 0.15610) + 0.19300 * std::exp(-0.47635 * ts) + 1.03587 * std::exp(-1.52996 * ts) +
           1.76474 * std::exp(-3.89411 * ts);
  return 1.16145 / std::pow(ts, 0.14874) + 0.52487 * std::exp(-0.77320 * ts) + 2.16178 * std::exp(-2.43787 * ts);
}

double CTrasporto::REFCE(double t) const {
  return kCE * std::sqrt(kM0 * t) / (kSigma0 * kSigma0 * OMEGA(2, t / kEps0));
}

double CTrasporto::VISCE(double t, int i) const {
  const Componente& c = m_mix.comp[i];
  return kCE * std::sqrt(c.m * t) / (c.sigma * c.sigma * OMEGA(2, t / c.eps));
}

double CTrasporto::REFVS0(double t) {
  const double l = std::log(t / 263.88);
  const double s = std::exp(0.25104573 - 0.47271237 * l + 0.060836515 * l * l * l);
  return 2.1357e-5 * std::sqrt(44.098 * t) / (0.49748 * 0.49748 * s);
}

double CTrasporto::REFVSR(double t, double rho) {
  constexpr double e[4][3] = {{35.9873030195, -180.512188564, 87.7124888223},
                              {-105.773052525, 205.319740877, -129.21093261},
                              {58.9491587759, -129.7400331, 76.6280419971},
                              {-9.59407868475, 21.0726986598, -14.3971968187}};
  const double d = rho / 5.0, tau = t / 369.82;
  const double d0 = 2.50053938863 * (1 + 0.860516059264 * std::sqrt(tau));
  double s = 0, di = d * d;
  for (int i = 0; i < 4; ++i) {
    s += di * (e[i][0] + e[i][1] / tau + e[i][2] / (tau * tau));
    di *= d;
  }
  return 0.001 * (s + 1616.88405374 * (d / (d0 - d) - d / d0));
}

double CTrasporto::REFVSX(double t, double rho) {
  const double rr = 44.0956 * rho / 220.49, tr = t / 369.85, s = std::sqrt(tr);
  const double rcp = 3.8 * (1 - 0.43606147 * s + tr * s - 0.29344934 * tr * tr * tr * s);
  const double d = std::max(rcp - rr, 0.1);
  const double g = -1.6878563 * tr + 0.45439273 * tr * tr + 0.21049045 * tr * tr * tr;
  const double q = -0.11609666 * rr +
                   rr * rr * (7.9091704e-5 / std::pow(tr, 6) - 0.0049852701 / (tr * tr) - 0.0083112046 / s) -
                   0.0075065251 * rr * rr * rr;
  return 28.811905 * (std::exp(-0.019327193 * g * rr / d) - 1) + q;
}

double CTrasporto::REFVIS(double rho, double t) const {
  constexpr double tt[9] = {0, -0.25, -0.5, -0.75, -1.0, -1.25, -1.5, -2.5, -5.5};
  constexpr double bb[9] = {-19.572881, 219.73999, -1015.3226, 2471.01251, -3375.1717,
                            2491.6597,  -787.26086, 14.085455, -0.34664158};
  const double eta0 = REFVS0(t);
  const double ts = t / 263.88;
  double bs = 0;
  for (int i = 0; i < 9; ++i) bs += bb[i] * std::pow(ts, tt[i]);
  const double be = 0.07414425529 * bs;
  const double de = m_fuoriCampo ? REFVSX(t, rho) : REFVSR(t, rho);
  return (eta0 * (1 + be * rho) + de) * 10000;
}

double CTrasporto::EccessoRif(double rho, double t) const {
  // Taken against the reference correlation's own dilute-gas term, so that
  // the increment vanishes at zero density at any corresponding temperature
  // (light gases map to tens of thousands of kelvin, where the Chapman-Enskog
  // value and the correlation's dilute term part ways).
  return REFVIS(rho, t) - 10000 * REFVS0(t);
}

double CTrasporto::REFCND(double rho, double t) {
  const double d = rho / 5.0, tau = 369.85 / t;
  return d * (20.5364844 + d * d * (-1.68353394 + d * (2.34321305 - 1.05427215 * tau) +
                                    d * d * (0.0692167035 + 0.25283138 * tau)));
}

double CTrasporto::VISMIX(double t, const double* x) const {
  const int n = m_mix.nc;
  double mm[kMaxComp * kMaxComp], eta[kMaxComp * kMaxComp], bik[kMaxComp * kMaxComp];
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) {
      const Componente& a = m_mix.comp[i];
      const Componente& b = m_mix.comp[k];
      const double m = 2 * a.m * b.m / (a.m + b.m);
      const double s = 0.5 * (a.sigma + b.sigma), e = std::sqrt(a.eps * b.eps);
      mm[i * n + k] = m;
      eta[i * n + k] = kCE * std::sqrt(m * t) / (s * s * OMEGA(2, t / e));
      bik[i * n + k] = 32.03 * std::sqrt(m * t) / (s * s * OMEGA(1, t / e));
    }
  double h[kMaxComp * kMaxComp] = {}, b[kMaxComp];
  for (int i = 0; i < n; ++i) {
    b[i] = 1;
    const double mi = m_mix.comp[i].m;
    for (int j = 0; j < n; ++j) {
      const double mj = m_mix.comp[j].m;
      double s = 0;
      for (int k = 0; k < n; ++k) {
        const double mik = mm[i * n + k];
        const double dij = i == j, djk = j == k;
        s += x[k] * (mik * mik / (mi * mj)) *
             ((dij + djk) / (2 * eta[i * n + k]) + (dij - djk) * mj / (m_mix.comp[k].m * bik[i * n + k]));
      }
      h[i * n + j] = s;
    }
  }
  if (!RisolviLineare(n, h, b)) return VISCE(t, 0);
  double r = 0;
  for (int i = 0; i < n; ++i) r += x[i] * b[i];
  return r;
}

namespace {

// Dimensionless Enskog viscosity of a hard-sphere mixture.
double ENSKHS(int n, double ns, const double* sig, const double* m, const double* x) {
  double x2 = 0, x3 = 0;
  for (int i = 0; i < n; ++i) {
    const double s = sig[i * n + i];
    x2 += x[i] * s * s;
    x3 += x[i] * s * s * s;
  }
  x2 *= kPi / 6 * ns;
  x3 *= kPi / 6 * ns;
  double B[kMaxComp * kMaxComp], W[kMaxComp * kMaxComp], P[kMaxComp * kMaxComp], mu[kMaxComp * kMaxComp];
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) {
      const double si = sig[i * n + i], sk = sig[k * n + k], sik = sig[i * n + k];
      const double d = si * sk / (si + sk);
      const double g = 1 / (1 - x3) + 3 * d * x2 / ((1 - x3) * (1 - x3)) +
                       2 * d * d * x2 * x2 / ((1 - x3) * (1 - x3) * (1 - x3));
      const double bb = 2 * kPi / 3 * ns * sik * sik * sik;
      const int q = i * n + k;
      B[q] = bb * g;
      mu[q] = m[k] / (m[i] + m[k]);
      W[q] = std::sqrt(2 * m[i] * mu[q]) * bb / (sik * sik);
      P[q] = B[q] * x[k] * mu[q] * mu[q] / W[q];
    }
  double y[kMaxComp], om = 0;
  for (int i = 0; i < n; ++i) {
    double s = 0, w = 0;
    for (int k = 0; k < n; ++k) {
      s += mu[i * n + k] * x[k] * B[i * n + k];
      w += x[k] * W[i * n + k] * B[i * n + k];
    }
    y[i] = x[i] * (1 + 0.8 * s);
    om += x[i] * w;
  }
  double h[kMaxComp * kMaxComp], b[kMaxComp];
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int k = 0; k < n; ++k) s += P[i * n + k] * (1 + 5 * m[i] / (3 * m[k]));
    for (int j = 0; j < n; ++j)
      h[i * n + j] = 2 * x[i] * ((i == j ? s : 0) - 2.0 / 3.0 * P[i * n + j] * m[i] / m[j]);
    b[i] = y[i];
  }
  if (!RisolviLineare(n, h, b)) return 8 * om / 13.0899694;
  double r = 8 * om / 13.0899694;
  for (int i = 0; i < n; ++i) r += y[i] * b[i];
  return r;
}

}  // namespace

double CTrasporto::ENSKOG(double rho, double t, const double* x) const {
  const int n = m_mix.nc;
  double xx[kMaxComp] = {}, s[kMaxComp] = {}, m[kMaxComp] = {}, sig[kMaxComp * kMaxComp] = {};
  for (int i = 0; i < n; ++i) {
    xx[i] = x[i] > 0 ? x[i] : 1e-8;
    s[i] = CBRT(200 * m_mix.comp[i].h / 1.8418334);
  }
  const double sn = s[n - 1], mn = m_mix.comp[n - 1].m;
  for (int i = 0; i < n; ++i) {
    m[i] = m_mix.comp[i].m / mn;
    s[i] /= sn;
  }
  double sx3 = 0, num = 0;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) {
      const double sik = 0.5 * (s[i] + s[k]);
      sig[i * n + k] = sik;
      sx3 += xx[i] * xx[k] * sik * sik * sik;
      num += xx[i] * xx[k] * sik * sik * sik * sik * std::sqrt(m[i] * m[k] / (m[i] + m[k]));
    }
  const double sxr = std::cbrt(sx3);
  const double q = num / (sxr * sxr * sxr * sxr);
  const double mx = 2 * mn * q * q;
  const double sx = sxr * sn;
  const double nd = 0.0006023 * rho;
  const double emix = ENSKHS(n, nd * sn * sn * sn, sig, m, xx) * 26.693 * std::sqrt(mn * t) / (sn * sn);
  const double uno = 1;
  const double ex = ENSKHS(1, nd * sx * sx * sx, &uno, &uno, &uno) * 26.693 * std::sqrt(mx * t) / (sx * sx);
  return std::max(emix - ex, 0.0);
}

double CTrasporto::XVISC(int i, double rhor) const {
  const Componente& c = m_mix.comp[i];
  if (c.sg == 0) return 1;
  const double kw = std::pow(1.8 * c.tb, 0.3333) / c.sg;
  const double u = (13.9 - kw - 3.5311756) / 0.4906795, v = (rhor - 2.9 - 1.2279506) / 0.2010810;
  return 1.16 + 157430.5625 * std::exp(-(u * u + v * v) / 2);
}

double CTrasporto::LIQVIS(int i, double t, int& flag) const {
  const Componente& c = m_mix.comp[i];
  const double A = c.c[36], B = c.c[37], C = c.c[38], D = c.c[39], E = c.c[40];
  const double lo = c.c[41], hi = c.c[42];
  flag = 0;
  if (std::fabs(A) + std::fabs(B) + std::fabs(C) < 1e-6) {
    flag = 1;
    return 0;
  }
  auto ln = [&](double tt) { return A + B / tt + C * std::log(tt) + D * std::pow(tt, E); };
  if (t > hi) {
    flag = 2;
    t = hi;
  }
  if (t >= lo) return 1e7 * std::exp(ln(t));
  const double elo = 1000 * std::exp(ln(lo));
  return 1e4 * std::pow(std::pow(elo, -0.2661) + (t - lo) / 233, -3.757985719654265);
}

double CTrasporto::LIQCND(int i, double t, int& flag) const {
  const Componente& c = m_mix.comp[i];
  flag = 0;
  if (std::fabs(c.c[43]) + std::fabs(c.c[44]) < 1e-6) {
    flag = 1;
    return 0;
  }
  if (t > c.c[49]) {
    t = c.c[49];
    flag = 2;
  }
  return 1000 * (c.c[43] + t * (c.c[44] + t * (c.c[45] + t * (c.c[46] + t * c.c[47]))));
}

double CTrasporto::CORLEN(double rho, double t) {
  return 5.238e-10 * std::sqrt(2.0943934) * std::sqrt(1.4) *
         std::sqrt(rho * 6.02217e23 * 1000 * 1.437131e-28 / (t / 358.9));
}

double CTrasporto::CRITEN(double rho, double t) const {
  const double dt = (t - 369.85) / 369.85, dr = (rho - 5.0) / 5.0;
  const double e = -(18.66 * dt * dt + 4.25 * dr * dr * dr * dr);
  if (e <= -37) return 0;
  const double d = std::exp(e);
  const StatoRif s = m_rif.Stato(rho, t);
  const double kappa = 1 / (rho * s.dpdr);
  if (kappa < 0) return 0;
  const double eta = REFVIS(rho, t);
  const double c = 1 / (rho * 6.02217e23 * 1.3806e-23 * t);
  if (c < 0) return 0;
  return 1e16 * (1.3806e-23 * t * t / (18.8495564 * eta * CORLEN(rho, t))) * s.dpdt * s.dpdt * std::sqrt(kappa) * d *
         std::sqrt(c);
}

double CTrasporto::CpPuro(int i, double t) const {
  double x[kMaxComp] = {};
  x[i] = 1;
  double h, s, cp;
  IDGAS(m_mix, t, x, h, s, cp);
  return cp * kRJ;
}

void CTrasporto::DefaultLJ(int i) {
  Componente& c = m_mix.comp[i];
  if (c.lj) return;
  c.eps = kEps0 * c.f;
  c.sigma = kSigma0 * CBRT(c.h);
}

CTrasporto::Preparazione CTrasporto::Prepara(int i) {
  Componente& c = m_mix.comp[i];
  Preparazione r;
  double ps, rl0, rv0;
  m_cs.SHAPEF(i, c.tc, 2);
  m_rif.SATREF(c.tc / c.f, ps, rl0, rv0);
  r.rhoth = rl0 / c.h;
  r.metaStar = c.m;
  const double tv = c.c[42];
  if (tv > 1e-6) {
    m_cs.SHAPEF(i, tv, 2);
    DefaultLJ(i);
    const double t0 = tv / c.f;
    m_rif.SATREF(t0, ps, rl0, rv0);
    const double de0 = EccessoRif(rl0, t0);
    const double x = std::sqrt(c.f / kM0) / std::pow(CBRT(c.h), 2);
    int flag;
    const double el = LIQVIS(i, tv, flag);
    const double ece = VISCE(tv, i);
    // A zero or undefined difference leaves the molar mass.
    const double m = (el - ece) / de0 / x;
    if (flag != 1 && std::isfinite(m) && m != 0) r.metaStar = m * m;
  }
  const double tk = c.c[49];
  int flag = 1;
  if (tk > 1e-6) r.ll = LIQCND(i, tk, flag);
  if (flag != 1) {
    r.fitL = true;
    m_cs.SHAPEF(i, tk, 2);
    DefaultLJ(i);
    const double t0 = tk / c.f;
    m_rif.SATREF(t0, ps, rl0, rv0);
    r.ydl0 = kM0 * std::sqrt(c.f / kM0) / std::pow(CBRT(c.h), 2) * REFCND(rl0, t0);
    r.ece = VISCE(tk, i);
    const double b = (1.35558587 - 0.11306676 / (tk / c.tc)) / 10.0;
    r.interno = (CpPuro(i, tk) - F(20.7859f)) * b * r.ece / c.m;
  }
  r.sigma = c.sigma;
  r.eps = c.eps;
  return r;
}

void CTrasporto::TRNSET(const double* z) {
  const int n = m_mix.nc;
  auto& comp = m_mix.comp;
  // The fits depend on the component's constants alone: each thread keeps
  // the last few, keyed by entry and constants, so that a changed record
  // is fitted anew.
  struct Voce {
    int voce;
    Costanti c;
    Preparazione r;
  };
  thread_local std::vector<Voce> memoria;
  Preparazione prep[kMaxComp];
  for (int i = 0; i < n; ++i) {
    const Componente& c = comp[i];
    const auto it = std::find_if(memoria.begin(), memoria.end(),
                                 [&](const Voce& v) { return c.voce != 0 && v.voce == c.voce && v.c == c.c; });
    if (it != memoria.end()) {
      prep[i] = it->r;
      continue;
    }
    prep[i] = Prepara(i);
    if (c.voce == 0) continue;
    if (memoria.size() >= 64) memoria.erase(memoria.begin());
    memoria.push_back({c.voce, c.c, prep[i]});
  }
  double wx = 0, mx = 0;
  for (int i = 0; i < n; ++i) {
    wx += z[i] * comp[i].omega;
    if (z[i] > 0) mx += z[i] * comp[i].m;
  }
  const double xi = wx - kOmega0;
  const double fw = 1 + F(2.186634f) * xi / (1 - F(0.5050059f) * xi);
  for (int i = 0; i < n; ++i) {
    Componente& c = comp[i];
    const Preparazione& r = prep[i];
    c.rhoth = r.rhoth;
    c.metaStar = r.metaStar;
    c.sigma = r.sigma;
    c.eps = r.eps;
    c.mlamStar = c.m / fw;
    if (!r.fitL) continue;
    const double lce = r.interno + 3.1178775 * r.ece / mx;
    const double m = r.ydl0 / (r.ll - lce);
    if (std::isfinite(m) && m != 0) c.mlamStar = m * m;
  }
}

void CTrasporto::TRNSPT(double p, double rho, double t, const double* x, double& visc, double& cond, int model,
                        int iph) {
  const int n = m_mix.nc;
  auto& comp = m_mix.comp;
  if (model != 2) {
    double r = rho;
    m_cs.CSMIX(p, r, t, x, iph);
    rho = r;
  }
  for (int i = 0; i < n; ++i) DefaultLJ(i);
  const double fx = m_cs.fx, hx = m_cs.hx;
  const double t0 = t / fx, rho0 = hx * rho, rr = rho0 / 5.0;
  auto DeltaEta = [&](double r0) {
    double d = EccessoRif(r0, t0);
    if (t0 < 90 || r0 / 5.0 > 3.358) {
      m_fuoriCampo = true;
      d = EccessoRif(r0, t0);
      m_fuoriCampo = false;
    }
    return d;
  };
  const double de0 = DeltaEta(rho0);
  const double dl0 = REFCND(rho0, t0);
  const double edil = VISMIX(t, x);
  const double eE = n > 1 ? ENSKOG(rho, t, x) : 0.0;
  double ps, rl0, rv0;
  m_rif.SATREF(t0, ps, rl0, rv0);
  const double de0s = DeltaEta(rl0);
  const double dl0s = REFCND(rl0, t0);
  double mmix = 0, wx = 0;
  for (int i = 0; i < n; ++i) {
    if (x[i] > 0) mmix += x[i] * comp[i].m;
    wx += x[i] * comp[i].omega;
  }
  const double dw = wx - kOmega0;
  const double fw = 1 + F(2.186634f) * dw / (1 - F(0.5050059f) * dw);
  const double xl = 1 - 0.153 * rr + 0.177 * rr * rr - 0.04245 * rr * rr * rr;
  double me[kMaxComp], ml[kMaxComp], xv[kMaxComp];
  for (int i = 0; i < n; ++i) {
    me[i] = comp[i].m;
    ml[i] = comp[i].m / fw;
    xv[i] = XVISC(i, rr);
  }
  double se = 0, sl = 0;
  for (int i = 0; i < n; ++i) {
    if (!(x[i] > 0)) continue;
    const Componente& c = comp[i];
    const double ti = t0 * c.f, ri = rho0 / c.h;
    const double fe = std::sqrt(c.f / kM0) / std::pow(CBRT(c.h), 2);
    if (c.voce != kVoceRif) {
      if (ti > c.tc) {
        me[i] = c.m;
      } else if (ri >= c.rhoth) {
        const double te = c.c[42];
        int flag = 1;
        if (te > 1e-6 && ti > te) {
          const double a = 1 - ti / c.tc, b = 1 - te / c.tc;
          me[i] = c.m + (c.metaStar - c.m) * a * a / (b * b);
        } else {
          const double el = LIQVIS(i, ti, flag);
          if (flag != 1) {
            const double v = (el - VISCE(ti, i)) / (de0s * fe);
            me[i] = Finito(v * v, c.m);
          }
        }
      }
      if (c.sg > 0) {
        ml[i] = c.m / (fw * fw);
      } else if (ti > c.tc) {
        ml[i] = c.m / fw;
      } else if (ri >= c.rhoth) {
        const double tl = c.c[49];
        int flag = 1;
        if (tl > 1e-6 && ti > tl) {
          ml[i] = c.m / fw + (c.mlamStar - c.m / fw) * std::pow(1 - ti / c.tc, 0.2) / std::pow(1 - tl / c.tc, 0.2);
        } else {
          const double ll = LIQCND(i, ti, flag);
          if (flag != 1) {
            const double cp = CpPuro(i, ti);
            const double fint = (1.35558587 - 0.11306676 / (ti / c.tc)) / 10;
            const double ece = VISCE(ti, i);
            const double v = kM0 * fe * dl0s / (ll - (cp - F(20.7859f)) * fint * ece / c.m - 3.1178775 * ece / mmix);
            ml[i] = Finito(v * v, c.m / fw);
          }
        }
      }
    }
    double te2 = 0, tl2 = 0, tii = 0, tli = 0;
    for (int j = 0; j <= i; ++j) {
      if (!(x[j] > 0)) continue;
      const Componente& cj = comp[j];
      const double fij = std::sqrt(c.f * cj.f) * m_mix.K(i, j);
      const double q = 0.5 * (CBRT(c.h) + CBRT(cj.h));
      const double hij = q * q * q * m_mix.L(i, j);
      const double mij = 2 * me[i] * me[j] / (me[i] + me[j]);
      const double lij = 2 * ml[i] * ml[j] / (ml[i] + ml[j]);
      const double h43 = std::pow(hij, 4.0 / 3.0);
      const double a = x[j] * std::sqrt(fij) * h43 * std::sqrt(mij) * std::sqrt(xv[i] * xv[j]);
      const double b = x[j] * std::sqrt(fij) * h43 / std::sqrt(lij);
      te2 += a;
      tl2 += b;
      if (j == i) {
        tii = a;
        tli = b;
      }
    }
    se += x[i] * (2 * te2 - tii);
    sl += x[i] * (2 * tl2 - tli);
  }
  visc = de0 * se / (hx * hx * std::sqrt(kM0)) + edil + eE;
  const double ltr = 3.1178775 * edil / mmix;
  const double ld = dl0 * xl * std::sqrt(kM0) * sl / (hx * hx);
  double li[kMaxComp];
  for (int i = 0; i < n; ++i) {
    const Componente& c = comp[i];
    const double fint = (1.35558587 - 0.11306676 / (t / c.tc)) / 10;
    li[i] = VISCE(t, i) * (CpPuro(i, t) - F(20.7859f)) * fint / c.m;
  }
  double lint = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      // Monatomic gases have no internal energy to carry: the pair adds nothing.
      const double s = li[i] + li[j];
      if (s > 0) lint += 2 * x[i] * x[j] * li[i] * li[j] / s;
    }
  double lc = 0;
  if (n == 1) {
    const Componente& c = comp[0];
    lc = CRITEN(rho0, t0) * std::sqrt(44.096 * c.f / c.m) / std::pow(CBRT(c.h), 2);
    if (!std::isfinite(lc)) lc = 0;
  }
  cond = 0.001 * (ltr + ld + lint + lc);
}

}  // namespace pavrel
