#ifndef PAVREL_CPROPRIETAFASE_H
#define PAVREL_CPROPRIETAFASE_H

namespace pavrel {

class CPavrel;

// Slots of one phase block of twenty values.
enum SlotFase {
  kFrazione = 0, kMassaMolare, kZ, kDensita, kEntalpia, kEntropia, kCp, kRapportoCp, kSuono, kJouleThomson,
  kViscosita, kConducibilita, kPressione, kTemperatura, kVolume, kCv, kStato = 18, kErrore = 19
};

// The twenty values of each phase: equation of state of the chosen model,
// ideal-gas part and transport properties (units: bar, K, mol/L, cal, µP,
// W/(m·K)).
class CProprietaFase {
 public:
  explicit CProprietaFase(CPavrel& p) : m_p(p) {}

  // PHPROP: liquid block in props[0..19], vapour block in props[20..39].
  // Codes: 0; 1 the model failed for a phase (its block keeps only its
  // fraction); 2 unknown model; 3 the speed of sound could not be formed.
  // erroreModello receives the model's own code of a failed phase.
  int PHPROP(double p, double t, const double* x, const double* y, double frac, int istate, int model, double* props,
             int& erroreModello);
  // PHPROP1: one phase (iph 1 liquid root, 2 vapour root) into prop[0..19].
  int PHPROP1(double p, double t, const double* x, int iph, int model, double* prop);

 private:
  // One phase block; 0, 1 model failure (block left zero), 3 sound speed.
  int Fase(double p, double t, const double* x, int iph, int model, double* b, int& erroreModello);
  CPavrel& m_p;
};

}  // namespace pavrel

#endif
