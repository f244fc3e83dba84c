#ifndef PAVREL_COSTANTI_H
#define PAVREL_COSTANTI_H

// Constants shared by the property library. Literals that the library holds
// in single precision are written as float literals widened to double, so
// that they carry the same value (1.041f is 1.0410000085830688).
namespace pavrel {

// A single-precision literal of the library as the double it carries.
constexpr double F(float x) { return x; }

constexpr int kMaxComp = 20;   // component slots
constexpr int kMaxVoci = 300;  // entries of the component data file
constexpr int kDimTab = kMaxComp * (kMaxComp + 1) / 2;
constexpr int kLunNome = 50;   // length of a request field
constexpr int kNumCostanti = 57;

constexpr double kR = 0.0831434;    // L·bar/(mol·K)
constexpr double kRcal = 1.98716;   // cal/(mol·K), thermochemical
constexpr double kLbarCal = 23.901; // cal per L·bar
constexpr double kRJ = 8.31434;     // J/(mol·K)
constexpr double kAtm = F(1.01325f); // bar

// Reference fluid (propane) of the corresponding-states model.
constexpr double kTc0 = 369.85;
constexpr double kPc0 = 42.4766;
constexpr double kRhoc0 = 5.0;
constexpr double kZc0 = 0.276264991;
constexpr double kOmega0 = 0.152438588;
constexpr double kM0 = 44.096;
constexpr double kGamma = 0.04;
constexpr double kPt = 1.685e-9;
constexpr double kRhot = 16.636;
constexpr double kTt = 85.47;
constexpr int kVoceRif = 3;  // file entry of the reference fluid

// First vapour-pressure coefficient that marks "no saturation data".
constexpr double kSenzaSat = 0.0520297595;

// Packed symmetric index of the pair (i, j), 0-based slots.
constexpr int Pacco(int i, int j) {
  return i >= j ? i * (i + 1) / 2 + j : j * (j + 1) / 2 + i;
}

}  // namespace pavrel

#endif
