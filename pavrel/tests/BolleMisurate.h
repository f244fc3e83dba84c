#ifndef PAVREL_TESTS_BOLLEMISURATE_H
#define PAVREL_TESTS_BOLLEMISURATE_H

#include <ostream>

namespace pavrel::prova {

// A measured vapour-liquid equilibrium of a binary with propane: T in K, p in
// bar, mole fractions of the light component in the liquid (x) and in the
// vapour (y).
struct BollaMisurata {
  const char* leggero;
  double t, p, x, y;
};

inline void PrintTo(const BollaMisurata& m, std::ostream* os) {
  *os << m.leggero << " " << m.t << " K " << m.p << " bar x " << m.x << " y " << m.y;
}

// Methane + propane: E.F. May, J.Y. Guo, J.H. Oakley, T.J. Hughes,
// B.F. Graham, K.N. Marsh, S.H. Huang, J. Chem. Eng. Data 60 (2015) 3606,
// Table 6 (p in kPa there; y there is propane's). Every isotherm of the table
// from 203 K to 283 K and the 243.6 K isotherm from x = 0.07 to 0.70. Left
// out: the 243.6 K point at 83.2 bar (x = 0.738, y = 0.907), where the phases
// differ by less than 0.2 in composition and the mixture critical point is
// near.
inline constexpr BollaMisurata kMetanoPropano[] = {
  {"METHANE", 203.40, 35.76, 0.5952, 0.9838},
  {"METHANE", 213.38, 41.08, 0.5614, 0.9755},
  {"METHANE", 223.54, 46.22, 0.5333, 0.9632},
  {"METHANE", 233.67, 51.19, 0.5077, 0.9482},
  {"METHANE", 243.62, 8.91, 0.0710, 0.7924},
  {"METHANE", 243.62, 39.09, 0.3442, 0.9257},
  {"METHANE", 243.62, 64.02, 0.5565, 0.9274},
  {"METHANE", 243.62, 79.43, 0.6961, 0.9145},
  {"METHANE", 253.59, 61.00, 0.4708, 0.9053},
  {"METHANE", 263.51, 65.97, 0.4623, 0.8803},
  {"METHANE", 273.48, 71.02, 0.4589, 0.8386},
  {"METHANE", 283.38, 76.30, 0.4586, 0.7955},
};

}  // namespace pavrel::prova

#endif
