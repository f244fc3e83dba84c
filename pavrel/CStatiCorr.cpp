#include "CStatiCorr.h"

#include "CFluidoRif.h"
#include "CMiscela.h"

#include <cmath>

namespace pavrel {

double CBRT(double x) {
  const double r = std::pow(std::fabs(x), 1.0 / 3.0);
  return x < 0 ? -r : r;
}

void CStatiCorr::PSATC(double t, double& psat, double& dpsat, int i) const {
  const Componente& c = m_mix.comp[i];
  if (t >= c.tc) {
    psat = c.pc;
    dpsat = -c.CC(1) * c.pc / c.tc;
    return;
  }
  const double tau = 1 - t / c.tc;
  const double st = std::sqrt(tau);
  const double s = (c.CC(1) * tau + c.CC(2) * tau * st + c.CC(3) * tau * tau * tau +
                    c.CC(4) * std::pow(tau, 6)) / (1 - tau);
  psat = s < -86 ? 0.0 : c.pc * std::exp(s);
  dpsat = -psat * (s + c.CC(1) + 1.5 * c.CC(2) * st + 3 * c.CC(3) * tau * tau + 6 * c.CC(4) * std::pow(tau, 5)) /
          (c.tc * (1 - tau));
}

void CStatiCorr::RHOLC(double t, double& rhol, double& drhol, int i) const {
  const Componente& c = m_mix.comp[i];
  if (t >= c.tc) {
    rhol = c.rhoc;
    drhol = -1e10;
    return;
  }
  const double tau = 1 - t / c.tc;
  if (c.CC(11) >= 1) {
    const double t33 = std::pow(tau, 0.33), t67 = std::pow(tau, 0.67);
    const double n = c.CC(7) * t33 + c.CC(9) * tau * tau + c.CC(10) * tau * tau * tau;
    const double d = 1 + c.CC(8) * t67;
    const double dn = 0.33 * c.CC(7) * t33 / tau + 2 * c.CC(9) * tau + 3 * c.CC(10) * tau * tau;
    const double dd = 0.67 * c.CC(8) * t67 / tau;
    rhol = c.rhoc * (1 + n / d);
    drhol = -c.rhoc * (d * dn - n * dd) / (d * d * c.tc);
    return;
  }
  // COSTALD (Hankinson-Thomson): CC9 the characteristic volume, CC8 omega_SRK.
  const double tr = t / c.tc;
  const double t13 = std::cbrt(tau);
  const double vr0 = 1 - 1.52816 * t13 + 1.43907 * t13 * t13 - 0.81446 * tau + 0.190454 * t13 * tau;
  const double vrd = (-0.296123 + 0.386914 * tr - 0.0427258 * tr * tr - 0.0480645 * tr * tr * tr) / (tr - 1.00001);
  const double v = c.CC(9) * vr0 * (1 - c.CC(8) * vrd);
  rhol = 1 / v;
  const double dvr0 = -(-1.52816 / 3 / (t13 * t13) + 1.43907 * 2 / 3 / t13 - 0.81446 + 0.190454 * 4 / 3 * t13);
  const double dvrd = (0.386914 - 0.0854516 * tr - 0.1441935 * tr * tr - vrd) / (tr - 1.00001);
  const double dv = c.CC(9) * (dvr0 * (1 - c.CC(8) * vrd) - vr0 * c.CC(8) * dvrd);
  // d/dT = (d/dTr)/Tc: the component's critical temperature, whatever the
  // file holds in its seventh coefficient.
  drhol = -dv / (c.tc * v * v);
}

Forma CStatiCorr::SHAPEG(int i, double t) const {
  const Componente& c = m_mix.comp[i];
  const double dw = c.omega - kOmega0;
  const double tr = std::min(t / c.tc, 2.0);
  const double l = std::log(tr);
  const double theta = 1 + dw * (c.CC(12) + c.CC(13) * l);
  double phi = 1 - dw * (c.CC(14) + c.CC(15) * l);
  if (c.petrolio) phi += 0.1184 * dw * l * l;
  Forma r;
  r.f = theta * c.tau;
  r.h = phi * c.v;
  r.df = dw * c.CC(13) / theta;
  r.dh = -dw * c.CC(15) / phi;
  if (c.petrolio) r.dh += 2 * 0.1184 * dw * l / tr;
  return r;
}

Forma CStatiCorr::SHAPEX(int i, double t, int mode, int& ierr) {
  const Componente& c = m_mix.comp[i];
  ierr = 0;
  double rl, drl, ps, dps;
  RHOLC(t, rl, drl, i);
  PSATC(t, ps, dps, i);
  const double dw = c.omega - kOmega0;
  double f0 = (mode == 0 || mode == 2) ? (1 + dw * (kSenzaSat - 0.749818836 * std::log(t / c.tc))) * c.tau : c.f;
  double p0s, rl0, rv0;
  auto residuo = [&](double f, bool prima) {
    if (prima) m_rif.SATREF(t / f, p0s, rl0, rv0);
    else m_rif.SATRF2(t / f, p0s, rl0, rv0);
    return ps * rl0 / (p0s * rl) - f;
  };
  double g0 = residuo(f0, true);
  double f1 = f0 * (1 + 1e-4);
  bool ok = false;
  double f2 = f1;
  for (int it = 0; it < 200; ++it) {
    const double g1 = residuo(f1, false);
    if (g1 == g0) break;
    f2 = f1 - g1 * (f1 - f0) / (g1 - g0);
    if (!std::isfinite(f2) || std::fabs(f2) < 1e-5) break;
    if (std::fabs((f2 - f1) / f2) < 1e-5) {
      ok = true;
      break;
    }
    f0 = f1;
    g0 = g1;
    f1 = f2;
  }
  if (!ok) {
    ierr = 1;
    return SHAPEG(i, t);
  }
  Forma r;
  r.f = f2;
  r.h = rl0 / rl;
  if (mode != 1 && mode != 2) {
    const double t0 = t / f1;
    const double d = 0.001 * t0;
    double pa, la, va, pb, lb, vb;
    m_rif.SATRF2(t0 + d, pa, la, va);
    m_rif.SATRF2(t0 - d, pb, lb, vb);
    const double dl = std::log((t0 + d) / (t0 - d));
    const double s1 = std::log(pa / pb) / dl;
    const double s3 = std::log(la / lb) / dl;
    const double s2 = t * dps / ps;
    const double s4 = t * drl / rl;
    r.df = (s2 - s1 + s3 - s4) / (1 + s3 - s1);
    r.dh = (1 - r.df) * s3 - s4;
  }
  return r;
}

void CStatiCorr::Pesa(const Forma& a, const Forma& b, double w, int i) {
  Componente& c = m_mix.comp[i];
  c.f = w * a.f + (1 - w) * b.f;
  c.h = w * a.h + (1 - w) * b.h;
  c.df = w * a.df + (1 - w) * b.df;
  c.dh = w * a.dh + (1 - w) * b.dh;
}

int CStatiCorr::SHAPEF(int i, double t, int mode) {
  Componente& c = m_mix.comp[i];
  int ierr = 0;
  if (c.voce == kVoceRif) {
    c.f = c.h = 1;
    c.df = c.dh = 0;
    return 0;
  }
  if (std::fabs(c.CC(1) - kSenzaSat) < 1e-5) {
    Pesa(SHAPEG(i, t), Forma{}, 1, i);
    return 0;
  }
  const double tr = t / c.tc;
  const double tlo = std::max(c.CC(5) / c.tc, 0.35), thi = std::min(c.CC(6) / c.tc, 0.9);
  const double t1 = 1.1 * tlo, t2 = 0.9 * thi;
  if (tr >= t1 && tr < t2) {
    Pesa(SHAPEX(i, t, mode, ierr), Forma{}, 1, i);
  } else if (tr < tlo || tr > thi) {
    Pesa(SHAPEG(i, t), Forma{}, 1, i);
  } else if (tr < t1) {
    const Forma g = SHAPEG(i, tlo * c.tc);
    const Forma e = SHAPEX(i, t1 * c.tc, mode, ierr);
    Pesa(e, g, (tr - tlo) / (t1 - tlo), i);
  } else {
    const Forma e = SHAPEX(i, t2 * c.tc, mode, ierr);
    const Forma g = SHAPEG(i, thi * c.tc);
    Pesa(g, e, (tr - t2) / (thi - t2), i);
  }
  return ierr;
}

int CStatiCorr::CSMIX(double p, double& rho, double t, const double* z, int mode) {
  const int nc = m_mix.nc;
  auto& comp = m_mix.comp;
  if (mode < 0) {
    for (int i = 0; i < nc; ++i) {
      Componente& c = comp[i];
      c.salta = !(z[i] > 0);
      c.v = kZc0 * kRhoc0 / (c.zc * c.rhoc);
      c.tau = c.tc / kTc0;
      c.ff = c.hh = 0;
    }
    return 0;
  }
  int ierr = 0;
  for (int j = 0; j < nc; ++j) SHAPEF(j, t, 2);
  fx = hx = 1;
  bool converge = false;
  double t0 = t, p0 = p;
  for (int pass = 0; pass < 20; ++pass) {
    const double fxv = fx, hxv = hx;
    for (int i = 0; i < nc; ++i) {
      Componente& c = comp[i];
      if (c.salta) continue;
      if (c.f < 0) return 1;
      c.s = std::sqrt(c.f);
      c.q = CBRT(c.h);
    }
    double sh = 0, sfh = 0;
    for (int i = 0; i < nc; ++i) {
      if (comp[i].salta) continue;
      for (int j = 0; j <= i; ++j) {
        if (comp[j].salta) continue;
        const double qq = comp[i].q + comp[j].q;
        const double w = (i == j ? 1.0 : 2.0) * z[i] * z[j] * qq * qq * qq * m_mix.L(i, j);
        sh += w;
        sfh += w * comp[i].s * comp[j].s * m_mix.K(i, j);
      }
    }
    fx = sfh / sh;
    hx = sh / 8;
    t0 = t / fx;
    p0 = p * hx / fx;
    for (int i = 0; i < nc; ++i)
      if (!comp[i].salta) SHAPEF(i, t0 * comp[i].f, 1);
    if (std::fabs(fx / fxv - 1) <= 1e-5 && std::fabs(hx / hxv - 1) <= 1e-5) {
      converge = true;
      break;
    }
  }
  if (!converge || !std::isfinite(fx) || !std::isfinite(hx)) ierr = 2;
  int e = 0;
  const double rho0 = m_rif.REFRHO(p0, 0, t0, mode, e);
  if (e != 0 || !(rho0 > 0)) ierr = 2;
  rho = rho0 / hx;
  for (int i = 0; i < nc; ++i) {
    if (comp[i].salta) continue;
    double ti = t0 * comp[i].f;
    if (ti < 0) {
      ti = 10;
      ierr = 5;
    }
    SHAPEF(i, ti, 3);  // a failed exact factor falls back on the generalised one
  }
  CSDERV(z);
  return ierr;
}

void CStatiCorr::CSDERV(const double* z) {
  const int nc = m_mix.nc;
  auto& comp = m_mix.comp;
  double m[4][4] = {};
  Vettore u{}, v{};
  for (int i = 0; i < nc; ++i) {
    Componente& ci = comp[i];
    if (ci.salta) continue;
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    for (int j = 0; j < nc; ++j) {
      const Componente& cj = comp[j];
      if (cj.salta) continue;
      const double fij = ci.s * cj.s * m_mix.K(i, j);
      const double cij = 0.5 * (ci.q + cj.q);
      const double hij = cij * cij * cij * m_mix.L(i, j);
      s0 += z[j] * hij * ci.q / cij;
      s1 += z[j] * hij * fij * ci.q / cij;
      s2 += z[j] * hij * fij;
      s3 += z[j] * hij;
    }
    u[i] = s2 / (hx * fx);
    v[i] = s3 / hx;
    const double a = 1 - ci.df, b = ci.dh, e = -ci.ff, d = 1 + ci.hh;
    const double det = a * d - b * e;
    const double w[3] = {z[i] * s0 / (hx * det), z[i] * s1 / (hx * fx * det), z[i] * s2 / (hx * fx * det)};
    for (int r = 1; r <= 3; ++r) {
      m[r][0] += a * w[r - 1];
      m[r][1] += e * w[r - 1];
      m[r][2] += d * w[r - 1];
      m[r][3] += b * w[r - 1];
    }
  }
  const double x1 = m[2][3] + m[3][2], x2 = m[2][0] + m[3][1];
  const double dd = 1 / (x1 * m[1][0] - x2 * m[1][3]);
  FT = 1 - dd * m[1][0];
  HT = (1 - FT) * m[1][3] / m[1][0];
  FD = (m[1][0] - x2) * dd;
  HD = (1 - FD * m[1][3]) / m[1][0] - 1;
  for (int i = 0; i < nc; ++i) {
    if (comp[i].salta) {
      comp[i].pp = comp[i].qq = 0;
      continue;
    }
    const double up = 2 * (u[i] - 1), vp = 2 * (v[i] - 1);
    comp[i].pp = (m[1][0] * up - x2 * vp) * dd;
    comp[i].qq = (x1 * vp - m[1][3] * up) * dd;
  }
}

void CStatiCorr::REFMBW(double rho, double t) {
  const double t0 = t / fx, rho0 = hx * rho;
  const StatoRif s = m_rif.Stato(rho0, t0);
  P0 = s.p;
  P0T = s.dpdt;
  P0R = s.dpdr;
  const double z0 = P0 / (rho0 * kR * t0);
  CV0 = s.cvRes;
  Z0m1 = z0 - 1;
  Z0R = (P0R / (kR * t0) - z0) / rho0;
  Z0T = (P0T / P0 - 1 / t0) * z0;
  U0 = s.uRes;
  G0 = Z0m1 + U0 - s.sRes;
  SRES = s.sRes - FT * U0 - HT * Z0m1;
  HRES = (1 - HT) * Z0m1 + (1 - FT) * U0;
}

int CStatiCorr::CSEOS(double p, double t, const double* x, EosOut& out, double* phi, int iph) {
  m_mix.modcur = 2;
  double rho = 0;
  const int ierr = CSMIX(p, rho, t, x, iph);
  if (ierr != 0) return ierr;
  REFMBW(rho, t);
  const double z = p / (rho * kR * t);
  Z0m1 = z - 1;
  P0 = hx * p / fx;
  const double t0 = t / fx, rho0 = hx * rho;
  const double pr = P0R * rho0 / P0, pt = P0T * t0 / P0;
  const double dpdt = (pr * HT + pt * (1 - FT) + FT - HT) * p / t;
  const double dpdr = (pr * (1 + HD) - pt * FD + FD - HD) * p / rho;
  m_mix.dpdt = dpdt;
  m_mix.dpdrho = dpdr;
  out[8] = dpdr;
  const double cv = CV0 * (1 - (2 - FT) * FT) - 2 * HT * (1 - FT) * t0 * Z0T - HT * HT * rho0 * Z0R -
                    (2 - HT) * HT * Z0m1;
  out[7] = cv;
  const double cp = t * dpdt * dpdt / (rho * rho * dpdr * kR) + cv - 1;
  out[6] = cp;
  for (int i = 0; i < m_mix.nc; ++i) {
    const Componente& c = m_mix.comp[i];
    // P_i is n·d ln f_x/d n_i and goes with the residual energy, Q_i is
    // n·d ln h_x/d n_i and goes with Z - 1: ln phi_i = d(n·A_res/RT)/d n_i - ln Z.
    phi[i] = std::exp(Z0m1 * c.qq + U0 * c.pp + G0) / z;
  }
  double m = 0;
  for (int i = 0; i < m_mix.nc; ++i) m += x[i] * m_mix.comp[i].m;
  out[1] = m;
  out[2] = z;
  out[3] = rho;
  out[4] = HRES;
  out[5] = SRES;
  out[9] = -(1 - dpdt * t / (dpdr * rho)) * kLbarCal / (rho * cp);
  return 0;
}

void CStatiCorr::CSSAT(double t, double& psat, double& rhol, double& rhov, double& hl, double& hv,
                       double& sl, double& sv, double& phil, int i) {
  const Componente& c = m_mix.comp[i];
  SHAPEF(i, t, 0);
  fx = c.f;
  hx = c.h;
  FT = c.df;
  HT = c.dh;
  FD = HD = 0;
  const double t0 = t / fx;
  double p0, rl0, rv0;
  m_rif.SATREF(t0, p0, rl0, rv0);
  psat = fx * p0 / hx;
  rhol = rl0 / hx;
  rhov = rv0 / hx;
  REFMBW(rhol, t);
  phil = std::exp(G0) / (P0 / (kR * rl0 * t0));
  hl = HRES;
  sl = SRES;
  REFMBW(rhov, t);
  hv = HRES;
  sv = SRES;
}

}  // namespace pavrel
