#ifndef PAVREL_COMPONENTE_H
#define PAVREL_COMPONENTE_H

#include "Costanti.h"

#include <array>

namespace pavrel {

// The 57 constants of one entry of the component data file, numbered as in
// the file (element 0 unused).
using Costanti = std::array<double, kNumCostanti + 1>;

// One component slot: the entry read from the data file, the values derived
// from it, and the per-component working values of the models.
struct Componente {
  int voce = 0;  // entry number in the file (0: none)
  Costanti c{};

  // Derived when the record is read.
  double pc = 0, rhoc = 0, tc = 0, omega = 0, m = 0, tb = 0, tmin = 0;
  double zc = 0;
  int classe = 0;
  bool lj = false;        // Lennard-Jones parameters present
  bool petrolio = false;  // petroleum fraction (SG > 0.01)
  double sigma = 0, eps = 0, sg = 0;

  // Corresponding-states model.
  bool salta = false;  // mole fraction <= 0 at set-up
  double tau = 0, v = 0;
  double f = 1, h = 1, df = 0, dh = 0, ff = 0, hh = 0;
  double s = 1, q = 1, pp = 0, qq = 0;

  // Transport set-up.
  double rhoth = 0, metaStar = 0, mlamStar = 0;

  // Ideal-gas heat capacity polynomial (cal/(mol·K)), H° and S° at 298.15 K.
  double Cp(int k) const { return c[11 + k]; }  // k = 1..7
  double h298() const { return c[19]; }
  double s298() const { return c[20]; }
  double CC(int k) const { return c[20 + k]; }  // k = 1..15
};

}  // namespace pavrel

#endif
