// The export of the property library.
//
// Each call builds its own calculation state (CPavrel) on the stack, so calls
// from different threads share nothing but the component data file, which is
// opened once under a lock and only read afterwards.

#include "pavrel.h"

#include "CLibFile.h"
#include "CPavrel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <string>

namespace {

using namespace pavrel;

// The data file: PAVREL_LIBFILE, or LIBFILE beside this library.
std::string PercorsoLibfile() {
  if (const char* e = std::getenv("PAVREL_LIBFILE"); e && *e) return e;
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&clprop), &info) && info.dli_fname) {
    std::string s = info.dli_fname;
    const auto barra = s.find_last_of('/');
    return (barra == std::string::npos ? std::string(".") : s.substr(0, barra)) + "/LIBFILE";
  }
  return "LIBFILE";
}

// OPENLB: opened on first use; a failed open is tried again by the next call.
// A failure is the caller's to report (PAVREL_DATI): the library prints nothing.
const CLibFile* OPENLB() {
  static std::mutex m;
  static std::unique_ptr<CLibFile> file;
  std::lock_guard<std::mutex> lock(m);
  if (!file) {
    std::string errore;
    file = CLibFile::Apri(PercorsoLibfile(), errore);
  }
  return file.get();
}

// Upper temperature of the models: the ideal-gas heat-capacity polynomials of
// the data file are fitted up to 1500 K (Reid, Prausnitz and Poling,
// Appendix A), and a sixth-degree polynomial means nothing far beyond.
constexpr double kTMax = 1500.0;

// The caller's temperature lies where the models hold: not below the lowest
// temperature bound of the requested components, not above kTMax.
bool NelCampo(const CPavrel& c, double t) {
  double tmin = c.mix.comp[0].tmin;
  for (int i = 1; i < c.mix.nc; ++i) tmin = std::min(tmin, c.mix.comp[i].tmin);
  return t >= tmin && t <= kTMax;
}

int ControllaIngresso(const char* names, const double* z, double t, double p, int nc) {
  if (nc < 1 || nc > kMaxComp) return PAVREL_NC;
  if (!names || !z) return PAVREL_NOME;
  for (int i = 0; i < nc; ++i) {
    const char* campo = names + static_cast<size_t>(i) * kLunNome;
    if (std::memchr(campo, '\0', kLunNome)) return PAVREL_NOME;
    bool vuoto = true;
    for (int k = 0; k < kLunNome; ++k) vuoto = vuoto && campo[k] == ' ';
    if (vuoto) return PAVREL_NOME;
  }
  bool positivo = false;
  for (int i = 0; i < nc; ++i) {
    if (!std::isfinite(z[i]) || z[i] < 0) return PAVREL_COMPOSIZIONE;
    positivo = positivo || z[i] > 0;
  }
  if (!positivo) return PAVREL_COMPOSIZIONE;
  if (!(std::isfinite(t) && t > 0 && std::isfinite(p) && p > 0)) return PAVREL_STATO;
  return PAVREL_OK;
}

int CodiceRiduzione(int e) { return e == 5 ? PAVREL_TEMPERATURA_CS : PAVREL_RIDUZIONE; }

}  // namespace

extern "C" int32_t clprop(const char* names, double* z, double* props, double t, double p, int32_t nc, double* x,
                          double* y) {
  if (!props) return 0;
  const int ingresso = ControllaIngresso(names, z, t, p, nc);
  if (ingresso != PAVREL_OK) {
    props[kErrore] = ingresso;
    return 0;
  }
  const CLibFile* file = OPENLB();
  if (!file) {
    props[kErrore] = PAVREL_DATI;
    return 0;
  }
  CPavrel c(*file);
  if (c.LOOKUP(names, kLunNome, z, nc) != 0) {
    props[kErrore] = PAVREL_COMPONENTE;
    return 0;
  }
  if (!NelCampo(c, t)) {
    props[kErrore] = PAVREL_CAMPO;
    return 0;
  }
  // Every step runs; the status is that of the first step that failed.
  int stato = PAVREL_OK;
  double rho = 0;
  if (const int e = c.cs.CSMIX(p, rho, t, z, 0); e != 0) stato = CodiceRiduzione(e);
  // The phase split at the caller's temperature and pressure, at which the
  // properties are evaluated.
  double k[kMaxComp];
  Fasi xy;
  double l = 0;
  int iphase = 0;
  const int ef = c.fl.FLASHTP(p, t, z, k, xy, l, iphase);
  if (ef == 2) {
    // No phase state fits the K-values: the feed is taken as one phase,
    // liquid-like when its corresponding state is denser than the critical.
    for (int i = 0; i < nc; ++i) xy.x[i] = xy.y[i] = z[i];
    iphase = rho * c.cs.hx > kRhoc0 ? 1 : 0;
    l = iphase;
  }
  if (ef != 0 && stato == PAVREL_OK) stato = ef == 2 ? PAVREL_FLASH_SOMME : PAVREL_FLASH;
  int erroreModello = 0;
  double valori[40] = {};
  const int ep = c.prop.PHPROP(p, t, xy.x.data(), xy.y.data(), l, iphase, 2, valori, erroreModello);
  if (ep == 1 && stato == PAVREL_OK) stato = CodiceRiduzione(erroreModello);
  if (ep == 3 && stato == PAVREL_OK) stato = PAVREL_FASE;
  props[kErrore] = stato;
  // A reduction or flash that failed leaves values that mean nothing: the
  // caller gets the status alone. A speed of sound that could not be formed
  // spoils that slot only.
  if (stato != PAVREL_OK && stato != PAVREL_FASE) return 0;
  std::copy(valori, valori + 40, props);
  for (int i = 0; i < nc; ++i) {
    if (x) x[i] = xy.x[i];
    if (y) y[i] = xy.y[i];
  }
  props[kStato] = iphase;
  props[kErrore] = stato;
  return 0;
}
