#include "CPavrel.h"

#include "CLibFile.h"
#include "CPetrolio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pavrel {

void CPavrel::Prepara(double* z) {
  mix.BIPDEF();
  double rho = 0;
  cs.CSMIX(0, rho, 0, z, -1);
  tr.TRNSET(z);
}

int CPavrel::EOS(int model, double p, double t, const double* x, EosOut& out, double* phi, int iph) {
  if (model == 1) return pr.PREOS(p, t, x, out, phi, iph);
  if (model == 2) return cs.CSEOS(p, t, x, out, phi, iph);
  return -1;
}

int CPavrel::LOOKUP(const char* names, int len, double* z, int nc) {
  const int ierr = mix.Cerca(names, len, z, nc);
  if (ierr != 0) return ierr;
  Prepara(z);
  return 0;
}

int CPavrel::LOOKPF(const char* names, int len, double* z, int nc, const double* tb, const double* grav,
                    const int* itype) {
  // Components of the file are read as the look-up reads them; a fraction's
  // slot is filled from its boiling point and gravity.
  if (nc < 1 || nc > kMaxComp) return -1;
  // A fraction without its boiling point or gravity: status 2, nothing printed.
  for (int i = 0; i < nc; ++i)
    if (itype[i] == 1 && (tb[i] == 0 || grav[i] == 0)) return 2;
  int ierr = 0;
  const int modello = mix.modcur;
  const bool invariato = mix.File().Invariato();
  for (int i = 0; i < nc; ++i) {
    if (itype[i] == 1) continue;
    const int e = mix.CercaCampo(i, names + static_cast<size_t>(i) * len, len, invariato);
    if (e != 0 && ierr == 0) ierr = e == 1 ? i + 1 : -1;
  }
  for (int i = 0; i < nc; ++i)
    if (itype[i] == 1) PETSET(mix.comp[i], tb[i], grav[i]);
  mix.nc = nc;
  mix.ControllaCarica(z);
  mix.modcur = modello;
  if (ierr != 0) return ierr;
  Prepara(z);
  return 0;
}

int CPavrel::PsatPura(double t, double& psat, double& rhol, double& rhov, int i) {
  const Componente& c = mix.comp[i];
  if (mix.modcur == 1) {
    double hl, hv, phil;
    rhol = rhov = c.rhoc;
    return pr.PRSAT(t, psat, rhol, rhov, hl, hv, phil, i);
  }
  if (c.voce == kVoceRif) return rif.SATREF(t, psat, rhol, rhov);
  if (t >= c.tc) {
    psat = c.pc;
    rhol = rhov = c.rhoc;
    return 1;
  }
  double hl, hv, sl, sv, phil;
  cs.CSSAT(t, psat, rhol, rhov, hl, hv, sl, sv, phil, i);
  return 0;
}

double CPavrel::TSATPC(double p, double& rhol, double& rhov) {
  double lo = mix.comp[0].tmin, hi = mix.comp[0].tc, t = 0.5 * (lo + hi);
  for (int it = 0; it < 200; ++it) {
    t = 0.5 * (lo + hi);
    double ps;
    PsatPura(t, ps, rhol, rhov, 0);
    const double d = p - ps;
    if (d < 0) hi = t;
    else if (d > 0) lo = t;
    if (d == 0 || std::fabs(d) < 1e-5 || std::fabs(hi - lo) <= 1e-4) break;
  }
  return t;
}

}  // namespace pavrel
