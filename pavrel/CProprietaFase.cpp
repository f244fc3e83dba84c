#include "CProprietaFase.h"

#include "CGasIdeale.h"
#include "CPavrel.h"

#include <cmath>

namespace pavrel {

namespace {
}

int CProprietaFase::Fase(double p, double t, const double* x, int iph, int model, double* b, int& erroreModello) {
  EosOut o{};
  double phi[kMaxComp];
  const int e = m_p.EOS(model, p, t, x, o, phi, iph);
  if (e != 0) {
    // The phase cannot be evaluated: its values stay 0 rather than being
    // formed from an empty result.
    erroreModello = e;
    return 1;
  }
  for (int i = 1; i <= 9; ++i) b[i] = o[i];
  double hrt, sr, cpr;
  IDGAS(m_p.mix, t, x, hrt, sr, cpr);
  const double rt = kRcal * t;
  b[kEntalpia] = (hrt + b[kEntalpia]) * rt;
  b[kEntropia] = (sr + b[kEntropia] + std::log(b[kZ] * kAtm / p)) * kRcal;
  b[kCp] = (cpr + b[kCp]) * kRcal;
  b[kRapportoCp] = b[kCp] / (cpr + b[kRapportoCp] - 1) / kRcal;
  int ierr = 0;
  const double q = b[kSuono] * 100000 * b[kRapportoCp] / b[kMassaMolare];
  if (q > 0) {
    b[kSuono] = std::sqrt(q);
  } else {
    b[kSuono] = 0;
    ierr = 3;
  }
  const double rho = b[kDensita];
  b[kJouleThomson] = -((1 - m_p.mix.dpdt * t / (m_p.mix.dpdrho * rho)) * kLbarCal) / (rho * b[kCp]);
  m_p.tr.TRNSPT(p, rho, t, x, b[kViscosita], b[kConducibilita], model, iph);
  b[kPressione] = p;
  b[kTemperatura] = t;
  b[kVolume] = 1 / rho;
  b[kCv] = b[kCp] / b[kRapportoCp];
  return ierr;
}

int CProprietaFase::PHPROP(double p, double t, const double* x, const double* y, double frac, int istate, int model,
                           double* props, int& erroreModello) {
  int ierr = 0;
  erroreModello = 0;
  for (int i = 0; i < 40; ++i) props[i] = 0;
  props[0] = frac;
  props[20] = 1 - frac;
  const bool entrambe = istate == 2 && (frac == 0 || 1 - frac < 2e-14);
  for (int k = 0; k < 2; ++k) {
    if (!entrambe && !(props[20 * k] >= 2e-14)) continue;
    if (model != 1 && model != 2) return 2;
    const int e = Fase(p, t, k == 0 ? x : y, k + 1, model, props + 20 * k, erroreModello);
    if (e != 0) ierr = e;
  }
  return ierr;
}

int CProprietaFase::PHPROP1(double p, double t, const double* x, int iph, int model, double* prop) {
  for (int i = 0; i < 20; ++i) prop[i] = 0;
  if (model != 1 && model != 2) return 2;
  int e = 0;
  return Fase(p, t, x, iph, model, prop, e);
}

}  // namespace pavrel
