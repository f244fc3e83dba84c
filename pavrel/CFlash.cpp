#include "CFlash.h"

#include "CPavrel.h"

#include <algorithm>
#include <cmath>

namespace pavrel {

namespace {

// Light gases above their critical temperature start with K = 100.
void GasLeggeri(const CMiscela& m, double t, double* k) {
  if (m.nc <= 1) return;
  for (int i = 0; i < m.nc; ++i)
    if (m.comp[i].tc < 60 && t > m.comp[i].tc) k[i] = 100;
}
}  // namespace

void CFlash::KIDEAL(double p, double t, double* k) const {
  const CMiscela& m = m_p.mix;
  for (int i = 0; i < m.nc; ++i) {
    const Componente& c = m.comp[i];
    double ps;
    if (t < 1.1 * c.tc) ps = std::pow(c.pc, (1 / t - 1 / c.tb) / (1 / c.tc - 1 / c.tb));
    else {
      const double tr = t / c.tc;
      ps = c.pc * std::exp(7.224 - 2.598 * std::log(tr) - 7.534 / tr);
    }
    k[i] = ps / p;
  }
}

void CFlash::BDEST(double p, double t, const double* z, double& bub, double& dew, double* k) const {
  const int n = m_p.mix.nc;
  if (t > 0) {
    KIDEAL(1, t, k);
    double b = 0, d = 0;
    for (int i = 0; i < n; ++i) {
      b += z[i] * k[i];
      d += z[i] / k[i];
    }
    bub = b;
    dew = 1 / d;
    if (p > 0)
      for (int i = 0; i < n; ++i) k[i] /= p;
    return;
  }
  // Temperature searches: hot and cold points, secant once both exist.
  auto Cerca = [&](bool bolla, double t0) {
    double th = 0, fh = 0, tc = 0, fc = 0, tt = t0, last = t0;
    for (int it = 0; it < 500; ++it) {
      KIDEAL(p, tt, k);
      double s = 0;
      for (int i = 0; i < n; ++i) s += bolla ? z[i] * k[i] : z[i] / k[i];
      const double f = s - 1;
      last = tt;
      if (f == 0 || std::fabs(f) <= 1e-5) break;
      const bool caldo = bolla ? f > 0 : f < 0;
      if (caldo) {
        th = tt;
        fh = f;
      } else {
        tc = tt;
        fc = f;
      }
      double next = caldo ? tt / 1.1 : 1.1 * tt;
      if (th != 0 && tc != 0) next = (tc * fh - th * fc) / (fh - fc);
      if (std::fabs(tt - next) < 0.001 || (tt > 1500 && th == 0)) break;
      tt = next;
    }
    return last;
  };
  double t0 = 0;
  for (int i = 0; i < n; ++i) t0 += z[i] * m_p.mix.comp[i].tb;
  bub = Cerca(true, t0);
  dew = Cerca(false, 1.1 * bub);
}

int CFlash::FLASHTP(double p, double t, const double* z, double* k, Fasi& xy, double& l, int& iphase) {
  CMiscela& m = m_p.mix;
  const int n = m.nc;
  if (m.isingle != 0) {
    const int s = m.isingle - 1;
    for (int i = 0; i < n; ++i) xy.x[i] = xy.y[i] = z[i];
    double ps, rl, rv;
    m_p.PsatPura(t, ps, rl, rv, s);
    const double tc = m.comp[s].tc;
    if (p > ps && t < tc) {
      l = 1;
      iphase = 1;
    } else if (p >= ps && t <= tc) {
      l = 0.5;
      iphase = 2;
    } else {
      l = 0;
      iphase = 0;
    }
    return 0;
  }
  int ierr = 0;
  double pb, pd;
  BDEST(p, t, z, pb, pd, k);
  if (p > pb || p < pd) KIDEAL(0.5 * (pb + pd), t, k);
  GasLeggeri(m, t, k);
  double lPrev = F(0.4f), eps = 1e-6;
  int statoPrev = -1, stato = 0;
  double lNeg = 0, gNeg = -1000, lPos = 0, gPos = 1000;
  bool bisezione = false;
  auto G = [&](double ll, double& dg) {
    double g = 0;
    dg = 0;
    for (int i = 0; i < n; ++i) {
      const double a = 1 - k[i], d = k[i] + ll * a;
      g += z[i] * a / d;
      dg -= z[i] * a * a / (d * d);
    }
    return g;
  };
  std::array<double, 2> zz{};
  for (int pass = 0;; ++pass) {
    double s1 = 0, s2 = 0;
    for (int i = 0; i < n; ++i)
      if (z[i] > 0) {
        s1 += z[i] / k[i];
        s2 += z[i] * k[i];
      }
    double ll = lPrev;
    if (std::fabs(s1 - 1) <= 2e-7 && std::fabs(s1 - s2) < eps) {
      ll = 0;
      stato = 0;
    } else if (s1 >= 1 && s2 >= 1) {
      stato = 2;
      if (bisezione) {
        double dg;
        const double g = G(lPrev, dg);
        if (g > 0) {
          lPos = lPrev;
          gPos = g;
        } else {
          lNeg = lPrev;
          gNeg = g;
        }
        ll = 0.5 * (lPos + lNeg);
      } else {
        const int massimo = pass >= 2 ? 25 : 100;
        for (int it = 0;; ++it) {
          if (it >= massimo) {
            ierr = 3;
            break;
          }
          double dg;
          const double g = G(ll, dg);
          if (it == 0 && pass >= 5) {
            if (pass > 14) eps = 1e-5;
            if (g > 0 && g < gPos) {
              lPos = ll;
              gPos = g;
            } else if (g < 0 && g > gNeg) {
              lNeg = ll;
              gNeg = g;
            }
            if (pass > 14 && lPos * lNeg != 0) bisezione = true;
          }
          const double ln = ll - g / dg;
          const bool fine = std::fabs(g) <= eps || std::fabs(ln / ll - 1) <= eps || !std::isfinite(ln);
          if (std::isfinite(ln)) ll = ln;
          if (fine) break;
        }
      }
    } else if (s2 > 1 && s1 < 1) {
      ll = 0;
      stato = 0;
    } else if (s1 > 1 && s2 < 1) {
      ll = 1;
      stato = 1;
    } else {
      return 2;
    }
    if (ll <= 0) ll = 2e-7;
    if (ll >= 1) ll = 0.9999998;
    double sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
      xy.x[i] = z[i] / ((1 - ll) * k[i] + ll);
      xy.y[i] = k[i] * xy.x[i];
      sx += xy.x[i];
      sy += xy.y[i];
    }
    for (int i = 0; i < n; ++i) {
      xy.x[i] /= sx;
      xy.y[i] /= sy;
    }
    l = ll;
    iphase = stato;
    if (pass >= 4 && stato == statoPrev && std::fabs(ll / lPrev - 1) <= eps) {
      if (stato != 2) {
        iphase = m_p.pr.PRPHAS(stato);
        l = iphase;
        for (int i = 0; i < n; ++i) xy.x[i] = xy.y[i] = z[i];
      }
      return ierr;
    }
    lPrev = ll;
    if (pass + 1 > 50) return 1;
    statoPrev = stato;
    m_p.pr.PRFUGK(p, zz, t, xy.x.data(), xy.y.data(), k, pass + 1);
  }
}

double CFlash::Stabilita(bool provaLiquida, double p, double t, Fasi& xy) {
  CMiscela& m = m_p.mix;
  const int n = m.nc;
  // A liquid-like trial x_i = y_i/K_i against the feed in y, or a
  // vapour-like trial y_i = K_i·x_i against the feed in x.
  double* prova = provaLiquida ? xy.x.data() : xy.y.data();
  const double* carica = provaLiquida ? xy.y.data() : xy.x.data();
  auto Passo = [&](const double* k, int i) { return provaLiquida ? carica[i] / k[i] : carica[i] * k[i]; };
  double k[kMaxComp];
  std::array<double, 2> zz{};
  for (int i = 0; i < n; ++i) prova[i] = Passo(m.kstore.data(), i);
  double s = 1;
  for (int it = 0; it < 50; ++it) {
    m_p.pr.PRFUGK(p, zz, t, xy.x.data(), xy.y.data(), k, it);
    double vecchio[kMaxComp];
    s = 0;
    for (int i = 0; i < n; ++i) {
      vecchio[i] = prova[i];
      prova[i] = Passo(k, i);
      s += prova[i];
    }
    bool fermo = true;
    for (int i = 0; i < n; ++i) {
      prova[i] /= s;
      if (std::fabs(prova[i] / vecchio[i] - 1) > 0.0005) fermo = false;
    }
    if (fermo) break;
  }
  if (s - 1 > 0)
    for (int i = 0; i < n; ++i) m.kstore[i] = k[i];
  return s - 1;
}

double CFlash::STABLQ(double p, double t, Fasi& xy) { return Stabilita(true, p, t, xy); }
double CFlash::STABVP(double p, double t, Fasi& xy) { return Stabilita(false, p, t, xy); }

bool CFlash::Puro() const {
  const CMiscela& m = m_p.mix;
  if (m.nc == 1) return true;
  for (int i = 1; i < m.nc; ++i)
    if (m.comp[i].voce != m.comp[0].voce || m.comp[0].voce == 0) return false;
  return true;
}

void CFlash::Innesco(bool bolla, double p, double t, const double* z, double* k, Fasi& xy) {
  CMiscela& m = m_p.mix;
  const int n = m.nc;
  double kk[kMaxComp];
  KIDEAL(p, t, kk);
  GasLeggeri(m, t, kk);
  double s = 0;
  for (int i = 0; i < n; ++i) s += bolla ? z[i] * kk[i] : z[i] / kk[i];
  for (int i = 0; i < n; ++i) {
    if (bolla) {
      xy.x[i] = z[i];
      xy.y[i] = z[i] * kk[i] / s;
    } else {
      xy.y[i] = z[i];
      xy.x[i] = z[i] / kk[i] / s;
    }
    m.kstore[i] = kk[i];
  }
  std::array<double, 2> zz{};
  m_p.pr.PRFUGK(p, zz, t, xy.x.data(), xy.y.data(), k, 0);
}

int CFlash::Scansione(bool bolla, bool inPressione, double fisso, Fasi& xy, double a, double b, int n, double* lo,
                      double* hi, int voluti) {
  const double h = (b - a) / n;
  auto D = [&](double v) { return inPressione ? Test(bolla, v, fisso, xy) : Test(bolla, fisso, v, xy); };
  double prec = D(a);
  int conta = 0;
  for (int k = 1; k <= n; ++k) {
    const double x = a + k * h;
    const double d = D(x);
    if (prec * d < 0) {
      lo[conta] = x - h;
      hi[conta] = x;
      if (++conta >= voluti) break;
    }
    prec = d;
  }
  return conta;
}

double CFlash::Brent(bool bolla, bool inPressione, double a, double fa, double b, double fb, double fisso, Fasi& xy,
                     int& iphase) {
  auto D = [&](double v) { return inPressione ? Test(bolla, v, fisso, xy) : Test(bolla, fisso, v, xy); };
  if (fa * fb > 0) {
    iphase = -1;
    return b;
  }
  double c = b, fc = fb, d = b - a, e = d;
  for (int it = 0; it < 100; ++it) {
    if (fb * fc > 0) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol1 = 2 * 3e-8 * std::fabs(b) + 0.5 * 1e-7;
    const double xm = 0.5 * (c - b);
    if (std::fabs(xm) <= tol1 || (fb >= 0 && fb <= 1e-7)) {
      iphase = 2;
      return b;
    }
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      const double s = fb / fa;
      double pp, q;
      if (std::fabs(a - c) < 1e-16) {
        pp = 2 * xm * s;
        q = 1 - s;
      } else {
        const double qq = fa / fc, r = fb / fc;
        pp = s * (2 * xm * qq * (qq - r) - (b - a) * (r - 1));
        q = (qq - 1) * (r - 1) * (s - 1);
      }
      if (pp > 0) q = -q;
      pp = std::fabs(pp);
      if (2 * pp < std::min(3 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
        e = d;
        d = pp / q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol1 ? d : (xm >= 0 ? tol1 : -tol1);
    fb = D(b);
  }
  iphase = -1;
  return b;
}

int CFlash::Finale(double p, double t, double* k, Fasi& xy, int& iphase) {
  std::array<double, 2> zz{};
  m_p.pr.PRFUGK(p, zz, t, xy.x.data(), xy.y.data(), k, 0);
  if (std::fabs(zz[0] - zz[1]) < 1e-5) {
    iphase = 0;
    return 3;
  }
  return 0;
}

int CFlash::SatPressione(bool bolla, double& p, double t, const double* z, double* k, Fasi& xy, double& l,
                         int& iphase) {
  CMiscela& m = m_p.mix;
  const int n = m.nc;
  l = bolla ? 1 : 0;
  if (Puro()) {
    for (int i = 0; i < n; ++i) xy.x[i] = xy.y[i] = z[i];
    if (t >= m.comp[0].tc) {
      p = m.comp[0].pc;
      iphase = -1;
      return -1;
    }
    double rl, rv;
    const int e = m_p.PsatPura(t, p, rl, rv, 0);
    iphase = 2;
    return (m.modcur != 1 && m.comp[0].voce == kVoceRif) ? e : 0;
  }
  double pa = 0, pbb = 0, da = 0, db = 0, fdn = 1.01, fup = 1.0101;
  int riprese = 1, iter = 0;
  double pB, pD, kk[kMaxComp];
  BDEST(0, t, z, pB, pD, kk);
  pB *= 0.99;
  pD *= 1.01;
  double ppc, tpc, pct, tct;
  m_p.pr.PSCRIT(z, ppc, tpc, pct, tct);
  if (t >= tpc) {
    const double linea = ppc + (t - tpc) * (pct - ppc) / (tct - tpc);
    const double p0 = bolla ? std::max(linea, pct) : std::min(linea, pct);
    pB = pD = p0;
  }
  for (;;) {
    p = bolla ? pB : pD;
    Innesco(bolla, p, t, z, k, xy);
    bool finale = false;
    for (;;) {
      ++iter;
      if (riprese > 2) {
        iphase = -1;
        return -1;
      }
      if (iter > 500) break;  // on to the scan
      const double d = Test(bolla, p, t, xy);
      const double s = bolla ? d : -d;
      if (s < 0) {
        pbb = p;
        db = d;
        p /= fdn;
      } else if (s > 0) {
        pa = p;
        da = d;
        p *= fup;
      } else if (bolla) {
        pbb = p;
        db = d;
        p /= F(0.95f) * fdn;
      } else {
        pa = p;
        da = d;
        p *= F(0.9501f) * fdn;
      }
      if (p < 0 || p >= 3000) break;  // on to the scan
      if (pa * pbb > 0 && da * db <= 0 && da != 0 && db != 0) {
        finale = true;
        break;
      }
    }
    if (finale) break;
    const double a = bolla ? F(0.2f) * (pD + pB) : F(0.2f) * pD;
    const double b = bolla ? std::min(50 * pB, 1000.0) : F(0.8f) * (pD + pB);
    double lo[3], hi[3];
    const int trovati = Scansione(bolla, true, t, xy, a, b, 100, lo, hi, 3);
    if (trovati == 0) {
      iphase = -1;
      return -1;
    }
    if (trovati == 1) {
      pa = lo[0];
      pbb = hi[0];
      break;
    }
    pa = lo[1];
    pbb = hi[1];
    p = pB = pD = 0.5 * (pa + pbb);
    fdn = 1.101;
    fup = 1.10101;
    ++riprese;
  }
  da = Test(bolla, pa, t, xy);
  db = Test(bolla, pbb, t, xy);
  p = Brent(bolla, true, pa, da, pbb, db, t, xy, iphase);
  int ierr = iphase == -1 ? -1 : 0;
  const int e = Finale(p, t, k, xy, iphase);
  if (e != 0) ierr = e;
  return ierr;
}

int CFlash::SatTemperatura(bool bolla, double p, double& t, const double* z, double* k, Fasi& xy, double& l,
                           int& iphase) {
  CMiscela& m = m_p.mix;
  const int n = m.nc;
  l = bolla ? 1 : 0;
  if (Puro()) {
    for (int i = 0; i < n; ++i) xy.x[i] = xy.y[i] = z[i];
    if (p >= m.comp[0].pc) {
      t = m.comp[0].tc;
      iphase = -1;
      return -1;
    }
    double rl, rv;
    t = m_p.TSATPC(p, rl, rv);
    iphase = 2;
    return 0;
  }
  int iter = 0;
  bool leggero = false;
  double tB, tD, kk[kMaxComp];
  BDEST(p, 0, z, tB, tD, kk);
  double ppc, tpc, pct, tct;
  m_p.pr.PSCRIT(z, ppc, tpc, pct, tct);
  if (!bolla && p >= ppc) tD = std::max(tct, tpc + (p - ppc) * (tct - tpc) / (pct - ppc));
  t = bolla ? tB + 1 : tD - 1;
  if (bolla)
    for (int i = 0; i < n; ++i)
      if (n > 1 && m.comp[i].tc < 60 && t > m.comp[i].tc && xy.y[i] > 0.5) leggero = true;
  Innesco(bolla, p, t, z, k, xy);
  double tdn = 0, ddn = 0, tup = 0, dup = 0;
  bool finale = false;
  for (;;) {
    if (++iter > 20) break;
    const double d = Test(bolla, p, t, xy);
    const double s = bolla ? -d : d;
    if (iter == 1) {
      tdn = tup = t;
      ddn = dup = d;
    }
    if (s < 0 || (bolla && s >= 0 && s < 1e-7)) {
      tdn = t;
      ddn = d;
      t /= 1.01;
    } else {
      tup = t;
      dup = d;
      t *= 1.0101;
    }
    if (t <= 10 || t >= 1500) break;
    if (tdn * tup > 0 && ddn * dup <= 0 && dup != 0 && ddn != 0) {
      finale = !(bolla && leggero);
      break;
    }
  }
  double a = std::min(tdn, tup), b = std::max(tdn, tup);
  if (!finale) {
    double lo[2], hi[2];
    const int trovati = Scansione(bolla, false, p, xy, 80, 1000, 100, lo, hi, 2);
    if (trovati == 0) return -1;
    a = lo[trovati - 1];
    b = hi[trovati - 1];
  }
  const double fa = Test(bolla, p, a, xy), fb = Test(bolla, p, b, xy);
  t = Brent(bolla, false, a, fa, b, fb, p, xy, iphase);
  int ierr = iphase == -1 ? -1 : 0;
  const int e = Finale(p, t, k, xy, iphase);
  if (e != 0) ierr = e;
  return ierr;
}

int CFlash::BUBPR(double& p, double t, const double* z, double* k, Fasi& xy, double& l, int& iphase) {
  return SatPressione(true, p, t, z, k, xy, l, iphase);
}
int CFlash::DEWPR(double& p, double t, const double* z, double* k, Fasi& xy, double& l, int& iphase) {
  return SatPressione(false, p, t, z, k, xy, l, iphase);
}
int CFlash::BUBT(double p, double& t, const double* z, double* k, Fasi& xy, double& l, int& iphase) {
  return SatTemperatura(true, p, t, z, k, xy, l, iphase);
}
int CFlash::DEWT(double p, double& t, const double* z, double* k, Fasi& xy, double& l, int& iphase) {
  return SatTemperatura(false, p, t, z, k, xy, l, iphase);
}

}  // namespace pavrel
