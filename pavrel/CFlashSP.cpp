#include "CFlashSP.h"

#include "CGasIdeale.h"
#include "CPavrel.h"

#include <algorithm>
#include <cmath>

namespace pavrel {

namespace {
}  // namespace

// Entropy (cal/(mol·K)), enthalpy (cal/mol) or density (mol/L) of one phase.
double CFlashSP::Valore(int mode, double p, double t, const double* x, int model, int iph, double& rho, int& e) {
  EosOut o{};
  double phi[kMaxComp];
  e = m_p.EOS(model, p, t, x, o, phi, iph);
  rho = o[3];
  if (e != 0) return 0;
  double hrt, sr, cpr;
  IDGAS(m_p.mix, t, x, hrt, sr, cpr);
  if (mode == 1 || mode == 4) return kRcal * (sr + o[5] + std::log(kAtm * o[2] / p));
  if (mode == 2 || mode == 5) return kRcal * t * (hrt + o[4]);
  return o[3];
}

double CFlashSP::FLASHRS(double& p, double& t, const double* z, int model, double& l, int& iphase, double spec,
                         int mode, int& inside, int& ierr) {
  CMiscela& m = m_p.mix;
  ierr = 0;
  inside = 0;
  bool leva = false;
  double f = 0;
  if (m.nc == 1) {
    const Componente& c = m.comp[0];
    double y1 = 0, y2 = 0;  // property of the saturated liquid and vapour
    if (mode == 3 && t < c.tc) {
      double psat, k[kMaxComp];
      Fasi xy;
      double ll;
      int ip;
      m_p.fl.BUBPR(psat, t, z, k, xy, ll, ip);
      int e1, e2;
      double rl, rv;
      Valore(3, psat, t, z, model, 1, rl, e1);
      Valore(3, psat, t, z, model, 2, rv, e2);
      if (e1) ierr = 1;
      if (e2) ierr = 2;
      if (rv <= spec && spec <= rl) {
        inside = 1;
        p = psat;
        f = (1 / spec - 1 / rl) / (1 / rv - 1 / rl);
        leva = true;
      }
    } else if (mode == 4 || mode == 5 || ((mode == 1 || mode == 2) && t < c.tc)) {
      double ts = t, ps = p;
      if (mode == 1 || mode == 2) {
        double rl, rv;
        m_p.PsatPura(t, ps, rl, rv, 0);
      } else {
        double k[kMaxComp], ll;
        Fasi xy;
        int ip;
        if (m_p.fl.BUBT(p, ts, z, k, xy, ll, ip) != 0) ierr = mode == 4 ? 3 : 6;
      }
      int e1, e2;
      double r;
      y1 = Valore(mode, ps, ts, z, model, 1, r, e1);
      y2 = Valore(mode, ps, ts, z, model, 2, r, e2);
      if (e1) ierr = mode == 4 ? 4 : (mode == 5 ? 7 : ierr);
      if (e2) ierr = mode == 4 ? 5 : (mode == 5 ? 8 : ierr);
      if ((mode == 1 || mode == 4) ? ((y1 <= spec && spec <= y2) || (y2 < spec && spec < y1))
                                   : (std::min(y1, y2) <= spec && spec <= std::max(y1, y2))) {
        inside = 1;
        f = (spec - y1) / (y2 - y1);
        leva = true;
        if (mode <= 2) p = ps;
        else t = ts;
      }
    }
  }
  double k[kMaxComp];
  Fasi xy;
  if (m_p.fl.FLASHTP(p, t, z, k, xy, l, iphase) != 0) ierr = 9;
  double q[2], r[2];
  for (int ph = 0; ph < 2; ++ph) {
    int e;
    q[ph] = Valore(mode, p, t, ph == 0 ? xy.x.data() : xy.y.data(), model, ph + 1, r[ph], e);
    if (e != 0) ierr = 10;
    if (p < 0 || r[ph] < 0) {  // a negative density is a negative Z
      ierr = 11;
      return 1e16;
    }
  }
  if (leva) l = 1 - f;
  double ris;
  if (mode == 3) ris = 1 / (l / q[0] + (1 - l) / q[1]);
  else ris = l * q[0] + (1 - l) * q[1];
  if (!std::isfinite(ris)) {
    ierr = 11;
    return 1e16;
  }
  m_finali = xy;
  return ris - spec;
}

int CFlashSP::FLASHSP(double& t, double spec, const double* z, int model, double& l, int& iphase, int mode,
                      double& p) {
  CMiscela& m = m_p.mix;
  const bool inT = mode >= 4;
  double lo, hi;
  if (inT) {
    lo = 1100;
    for (int i = 0; i < m.nc; ++i) lo = std::min(lo, m.comp[i].tmin);
    hi = 1100;
  } else {
    lo = 1e-6;
    hi = 3050;
  }
  if (mode == 2) {
    double k[kMaxComp], ll;
    Fasi xy;
    int ip;
    double p1 = 0, p2 = 0;
    if (m_p.fl.DEWPR(p1, t, z, k, xy, ll, ip) != 0) {
      hi = 0;
      for (int i = 0; i < m.nc; ++i) hi += z[i] * m.comp[i].pc;
    } else {
      int e1 = 0, e2 = 0, eb;
      double r;
      const double h1 = Valore(2, p1, t, xy.x.data(), model, 1, r, e1);
      eb = m_p.fl.BUBPR(p2, t, z, k, xy, ll, ip);
      const double h2 = Valore(2, p2, t, xy.y.data(), model, 2, r, e2);
      if (e1 == 0 && e2 == 0 && eb == 0) {
        if (spec < h1) {
          hi = F(1.1f) * p1;
        } else if (spec <= h2) {
          lo = F(0.9f) * p1;
          hi = F(1.1f) * p2;
        } else {
          lo = F(0.9f) * p2;
          hi = 3100;
        }
      }
    }
  }
  auto Valuta = [&](double v, int& inside, double& ricordato) {
    double pp = inT ? p : v, tt = inT ? v : t;
    int e;
    const double r = FLASHRS(pp, tt, z, model, l, iphase, spec, mode, inside, e);
    m_erroreRS = e;
    if (inside) ricordato = inT ? tt : pp;
    return r;
  };
  for (int tentativo = 0; tentativo < 2; ++tentativo) {
    int inHi, inLo;
    double ricordato = 0;
    const double rhi = Valuta(hi, inHi, ricordato);
    const double rlo = Valuta(lo, inLo, ricordato);
    double ris;
    int ierr = 0;
    if (inLo) {
      ris = ricordato;
    } else if (rhi * rlo < 0) {
      double base = rlo < 0 ? lo : hi;
      double delta = (rlo < 0 ? hi : lo) - base;
      double x = base, xPrec = base;
      ierr = 1;
      for (int it = 0; it < 50; ++it) {
        delta /= 2;
        x = base + delta;
        int in;
        double rc;
        const double r = Valuta(x, in, rc);
        if (r <= 0) base = x;
        if ((it > 0 && std::fabs(x - xPrec) < 1e-5) || r == 0 || std::fabs(delta) < 1e-5) {
          ierr = 0;
          break;
        }
        xPrec = x;
      }
      ris = x;
    } else {
      if (tentativo == 1) return 2;
      if (mode == 2) {
        lo = 1e-6;
        hi = 3000;
      } else {
        const double d = (hi - lo) / 20;
        lo += d;
        hi -= d;
      }
      continue;
    }
    if (inT) t = ris;
    else p = ris;
    if (p <= 0 || t <= 0) ierr = 3;
    return ierr;
  }
  return 2;
}

int CFlashSP::Driver(int mode, double noto, double& ignoto, double spec, const double* z, int model, double* x,
                     double* y, double& l, int& iphase) {
  ignoto = -1.0;
  if (model != 1 && model != 2) return 6;
  const int e = mode >= 4 ? FLASHSP(ignoto, spec, z, model, l, iphase, mode, noto)
                          : FLASHSP(noto, spec, z, model, l, iphase, mode, ignoto);
  for (int i = 0; i < m_p.mix.nc; ++i) {
    x[i] = m_finali.x[i];
    y[i] = m_finali.y[i];
  }
  return e;
}

int CFlashSP::FLASH1(double t, double spec, const double* z, int model, double* x, double* y, double& p, double& l,
                     int& iphase) {
  return Driver(1, t, p, spec, z, model, x, y, l, iphase);
}

int CFlashSP::FLASH3(double t, double spec, const double* z, int model, double* x, double* y, double& p, double& l,
                     int& iphase) {
  return Driver(3, t, p, spec, z, model, x, y, l, iphase);
}

int CFlashSP::FLASH5(double p, double spec, const double* z, int model, double* x, double* y, double& t, double& l,
                     int& iphase) {
  return Driver(5, p, t, spec, z, model, x, y, l, iphase);
}

}  // namespace pavrel
