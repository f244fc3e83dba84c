#ifndef PAVREL_CPAVREL_H
#define PAVREL_CPAVREL_H

#include "CFlash.h"
#include "CFlashSP.h"
#include "CFluidoRif.h"
#include "CMiscela.h"
#include "CPengRobinson.h"
#include "CProprietaFase.h"
#include "CStatiCorr.h"
#include "CTrasporto.h"

namespace pavrel {

class CLibFile;

// The working state of one property calculation: component slots, binary
// factors, the reference fluid's caches and every model's working values.
// Each call of the export builds its own, so calls in different threads
// share nothing but the read-only component data file.
class CPavrel {
 public:
  explicit CPavrel(const CLibFile& file)
      : mix(file), cs(mix, rif), pr(mix), tr(mix, rif, cs), fl(*this), fsp(*this), prop(*this) {}
  CPavrel(const CPavrel&) = delete;
  CPavrel& operator=(const CPavrel&) = delete;

  // LOOKUP: the components of names (nc fields of len characters), the feed
  // check on z and, when all were found, the set-up of the models.
  // 0, the 1-based position of a component not found, or -1 (refused).
  int LOOKUP(const char* names, int len, double* z, int nc);
  // LOOKPF: as LOOKUP, with itype[i] == 1 marking a petroleum fraction given
  // by its boiling point tb (K) and gravity grav (°API); 2 for a fraction
  // without them.
  int LOOKPF(const char* names, int len, double* z, int nc, const double* tb, const double* grav, const int* itype);

  // Vapour pressure and saturated densities of slot i at t by the model in
  // force (Peng-Robinson for model 1, the reference fluid for its own entry,
  // corresponding states otherwise). Pc at or above Tc.
  int PsatPura(double t, double& psat, double& rhol, double& rhov, int i);
  // TSATPC: saturation temperature of slot 0 at p.
  double TSATPC(double p, double& rhol, double& rhov);

  // The equation-of-state routine of a model: 1 Peng-Robinson, 2 corresponding
  // states; -1 for any other model code.
  int EOS(int model, double p, double t, const double* x, EosOut& out, double* phi, int iph);

  CMiscela mix;
  CFluidoRif rif;
  CStatiCorr cs;
  CPengRobinson pr;
  CTrasporto tr;
  CFlash fl;
  CFlashSP fsp;
  CProprietaFase prop;

 private:
  void Prepara(double* z);
};

}  // namespace pavrel

#endif
