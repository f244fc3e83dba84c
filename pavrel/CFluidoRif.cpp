#include "CFluidoRif.h"

#include "Costanti.h"

#include <cmath>

namespace pavrel {

namespace {

// Coefficients b1 ... b32 of the propane equation (element 0 unused).
constexpr double kB[33] = {0,
  -0.00280433772949, 1.18066610742, -37.5632586049, 5624.37452053, -935475.960469,
  -0.000455740550458, 1.53004433203, -1078.10747551, 221807.209855, 6.62947397074e-05,
  -0.0619935444671, 67.5420796576, 0.0064728375699, -0.680432526158, -97.2616235546,
  0.0509795645909, -0.00100465589959, 0.436369335158, -0.0124935194682, 264475.5879,
  -79442372.6988, -7299.92084452, 538109500.307, 34.5021737668, 9936.66668925,
  -2.16669903607, -161210.342429, -0.00363312699035, 11.0861234289, -0.000133093283755,
  -0.0315770110144, 1.4230838112};

// a_n(T) = sum of b_k·T^e over the terms of a_n; e in half units.
struct Termine {
  int n, k, e2;
};
constexpr Termine kTermini[] = {
  {2, 1, 2}, {2, 2, 1}, {2, 3, 0}, {2, 4, -2}, {2, 5, -4},
  {3, 6, 2}, {3, 7, 0}, {3, 8, -2}, {3, 9, -4},
  {4, 10, 2}, {4, 11, 0}, {4, 12, -2},
  {5, 13, 0},
  {6, 14, -2}, {6, 15, -4},
  {7, 16, -2},
  {8, 17, -2}, {8, 18, -4},
  {9, 19, -4},
  {10, 20, -4}, {10, 21, -6},
  {11, 22, -4}, {11, 23, -8},
  {12, 24, -4}, {12, 25, -6},
  {13, 26, -4}, {13, 27, -8},
  {14, 28, -4}, {14, 29, -6},
  {15, 30, -4}, {15, 31, -6}, {15, 32, -8}};


}  // namespace

void CFluidoRif::Coefficienti(double t) {
  if (std::fabs(t - m_t) < 1e-16) return;
  m_t = t;
  m_rt = kR * t;
  m_a.fill(0);
  m_da.fill(0);
  m_d2a.fill(0);
  m_a[1] = kR * t;
  m_da[1] = kR;
  const double it = 1 / t;
  // Powers of T by half-exponent index e2 + 8 (e2 from -8 to 2).
  double tp[11] = {};
  tp[8] = 1;
  tp[9] = std::sqrt(t);
  tp[10] = t;
  for (int k = 6; k >= 0; k -= 2) tp[k] = tp[k + 2] * it;
  for (const auto& tr : kTermini) {
    const double e = 0.5 * tr.e2;
    const double v = kB[tr.k] * tp[tr.e2 + 8];
    m_a[tr.n] += v;
    m_da[tr.n] += e * v * it;
    m_d2a[tr.n] += e * (e - 1) * v * it * it;
  }
}

StatoRif CFluidoRif::Valuta(double rho, bool derivateT) const {
  StatoRif s;
  const double r2 = rho * rho;
  const double ex = std::exp(-kGamma * r2);
  // Polynomial part.
  double p = 0, dpdr = 0, dpdt = 0, d2 = 0, ar = 0, dar = 0, d2ar = 0;
  double rn = rho;  // rho^n
  for (int n = 1; n <= 9; ++n) {
    p += m_a[n] * rn;
    dpdr += n * m_a[n] * rn / rho;
    if (derivateT) {
      dpdt += m_da[n] * rn;
      d2 += m_d2a[n] * rn;
    }
    if (n >= 2) {
      const double q = rn / rho / (n - 1);
      ar += m_a[n] * q;
      dar += m_da[n] * q;
      d2ar += m_d2a[n] * q;
    }
    rn *= rho;
  }
  // Exponential part: rho^(2m+1)·e, with I_m = ∫ rho^(2m-1) e drho = J_(m-1)/2.
  double j = (1 - ex) / kGamma;  // J_0
  double r2m = r2;              // rho^(2m)
  for (int m = 1; m <= 6; ++m) {
    const double a = m_a[9 + m];
    const double r2m1 = r2m * rho;
    p += ex * a * r2m1;
    dpdr += ex * a * ((2 * m + 1) * r2m - 2 * kGamma * r2m * r2);
    const double im = 0.5 * j;
    ar += a * im;
    if (derivateT) {
      dpdt += ex * m_da[9 + m] * r2m1;
      d2 += ex * m_d2a[9 + m] * r2m1;
    }
    dar += m_da[9 + m] * im;
    d2ar += m_d2a[9 + m] * im;
    j = (-r2m * ex + m * j) / kGamma;  // J_m from J_(m-1)
    r2m *= r2;
  }
  if (p == 0.0) p = 1e-16;
  s.p = p;
  s.dpdr = dpdr;
  s.dpdt = dpdt;
  s.d2pdt2 = d2;
  s.aRes = ar / m_rt;
  s.sRes = -dar / kR;
  s.uRes = (ar - m_t * dar) / m_rt;
  s.cvRes = -m_t * d2ar / kR;
  const double z = p / (rho * m_rt);
  s.g = m_rt * (std::log(rho * m_rt) + s.aRes + z - 1);
  return s;
}

int CFluidoRif::REFPRS(double& p, double rho, double t, double& dpdr, double& g) {
  if (t < 0) return 1;
  Coefficienti(t);
  const StatoRif s = Valuta(rho, false);
  p = s.p;
  dpdr = s.dpdr;
  g = s.g;
  return 0;
}

StatoRif CFluidoRif::Stato(double rho, double t) {
  Coefficienti(t);
  return Valuta(rho, true);
}

double CFluidoRif::REFRHO(double p0, double rhoGuess, double t0, int mode, int& ierr) {
  ierr = 0;
  if (p0 < 0 || t0 < 0) {
    ierr = 1;
    return 0.0;
  }
  constexpr double kRhoMax = 1.25 * kRhot;
  double psat = 0, rl = 0, rv = 0;
  bool satNota = false;
  auto inizio = [&](int m) {
    if (t0 < kTc0) {
      if (!satNota) {
        SATREF(t0, psat, rl, rv);
        satNota = true;
      }
      if (m == 1 || (m <= 0 && p0 >= psat)) return (2 * rl + kRhot) / 3;
      return rv;
    }
    return p0 < kPc0 ? p0 / (kR * t0) : 2 * kRhoc0;
  };
  double rho = (mode == 0 && rhoGuess > 0) ? rhoGuess : inizio(mode);
  double lo = 0, hi = kRhoMax;
  for (int giro = 0; giro < 3; ++giro) {
    const double rhoStart = rho;
    lo = 0;
    hi = kRhoMax;
    for (int it = 0; it < 20; ++it) {
      double pc, dpdr, g;
      REFPRS(pc, rho, t0, dpdr, g);
      if (dpdr <= 0.001 || (mode != 1 && pc <= 0)) break;
      const double d = p0 - pc;
      if (d < 0) hi = rho;
      else if (d > 0) lo = rho;
      else return rho;
      const double rn = rho + d / dpdr;
      if (rn < 0 || rn > kRhoMax) break;
      const double passo = d / dpdr;
      rho = rn;
      if (it >= 1 && (std::fabs(d / p0) <= 1e-6 || std::fabs(passo / rho) <= 1e-6)) return rho;
    }
    if (t0 > kTc0) break;
    if (mode != 0) {
      mode = 0;
      rho = inizio(0);
      continue;
    }
    if (!satNota) {
      rho = inizio(0);
      continue;
    }
    if (rhoStart >= kRhoc0) {
      lo = rl;
      if (hi <= rl) hi = kRhoMax;
    } else {
      if (!(lo < rv)) lo = 0;
      hi = rv;
    }
    break;
  }
  // Bisection.
  for (int it = 0; it < 200; ++it) {
    rho = 0.5 * (lo + hi);
    double pc, dpdr, g;
    REFPRS(pc, rho, t0, dpdr, g);
    const double d = pc - p0;
    if (d > 0) hi = rho;
    else if (d < 0) lo = rho;
    else return rho;
    if (std::fabs(d / p0) <= 1e-4) {
      // Newton steps that stay inside the bracket bring the pressure from
      // the bisection's 1e-4 to round-off.
      for (int k = 0; k < 4; ++k) {
        REFPRS(pc, rho, t0, dpdr, g);
        const double dd = p0 - pc;
        if (dpdr <= 0 || std::fabs(dd / p0) <= 1e-12) break;
        const double rn = rho + dd / dpdr;
        if (rn <= lo || rn >= hi) break;
        rho = rn;
      }
      return rho;
    }
    if (std::fabs(lo / hi - 1) <= 1e-6) break;
  }
  ierr = 5;
  return rho;
}

int CFluidoRif::SATREF(double t, double& psat, double& rhol, double& rhov) {
  return Saturazione(t, psat, rhol, rhov, true);
}

int CFluidoRif::SATRF2(double t, double& psat, double& rhol, double& rhov) {
  return Saturazione(t, psat, rhol, rhov, !m_satNota);
}

int CFluidoRif::Saturazione(double t, double& psat, double& rhol, double& rhov, bool stima) {
  if (t >= kTc0 - 1e-6) {
    psat = kPc0;
    rhol = rhov = kRhoc0;
    return 1;
  }
  const double tr = t / kTc0;
  double rl = m_rhoL, rv = m_rhoV;
  if (stima) {
    // Start: the ln P - 1/T line through the triple and critical points and
    // a Rackett-like liquid density.
    static const double kB = std::log(kPt / kPc0) / (1 / kTt - 1 / kTc0);
    static const double kA = std::log(kPc0) - kB / kTc0;
    psat = std::exp(kA + kB / t);
    rv = psat / (kR * t);
    rl = kRhoc0 / std::pow(kZc0, std::pow(1 - tr, F(2.0f / 7.0f)));
    rl = std::min(rl, kRhot);
    if (tr >= F(0.85f)) rv = rl - 3.75 * kRhoc0 * std::pow(1 - tr, F(0.333f));
  }
  int ierr = 3;
  double pl = 0, pv = 0, dl = 0, dv = 0, gl = 0, gv = 0;
  for (int it = 0; it < 25; ++it) {
    for (int k = 0; k < 25; ++k) {
      REFPRS(pl, rl, t, dl, gl);
      if (dl > 0 && pl > 0) break;
      rl *= F(1.02f);
      if (rl >= kRhot) {
        rl = kRhot;
        REFPRS(pl, rl, t, dl, gl);
        break;
      }
    }
    for (int k = 0; k < 25; ++k) {
      REFPRS(pv, rv, t, dv, gv);
      if (dv > 0) break;
      rv *= F(0.98f);
    }
    const double dg = gl - gv, dp = pl - pv;
    const double det = dl * dv * (1 / rv - 1 / rl);
    if (std::fabs(det) <= 1e-10) {
      ierr = 2;
      break;
    }
    const double del = dv * (dg - dp / rv) / det;
    const double dev = rv * (dg + dl * del / rl) / dv;
    rl = std::max(rl + del, kRhoc0);
    const double rvVecchio = rv;
    rv = std::min(rv + dev, kRhoc0);
    if (rv <= 0) rv = 0.5 * rvVecchio;
    if ((std::fabs(del / rl) < 1e-5 && std::fabs(dev / rv) <= 1e-5) ||
        (tr < F(0.99f) && dg * dg + dp * dp <= 1e-6)) {
      ierr = 0;
      break;
    }
  }
  psat = pv;
  rhol = m_rhoL = rl;
  rhov = m_rhoV = rv;
  m_satNota = true;
  return ierr;
}

}  // namespace pavrel
