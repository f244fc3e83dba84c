#pragma once
#include <optional>

// The few quantities the result pages work out from the records themselves.
// Each returns nothing where the quantity does not exist (no circuits), so
// that a page shows a mark instead of dividing by zero.

// Tubes of the coil that no circuit uses: none on a coil the engines can
// circuit (they share every tube among the circuits); nothing when the
// circuits cannot be formed (more circuits than tubes, or, with inlet and
// outlet connections on the same side, an odd number of tubes or fewer than
// two a circuit), which the engines refuse to rate.
std::optional<int> TubiMancanti(int tubi, int ranghi, int circuiti, bool attacchiStessoLato);

// Tube length of the longest circuit, m: its tubes times the finned length (mm).
std::optional<double> LunghezzaCircuito(int tubi, int ranghi, int circuiti, bool attacchiStessoLato,
                                        double lunghezzaMm);

// Whether a coil whose rows were searched for a duty is larger than the duty
// needs: its surface margin `margine` (%) exceeds the `richiesto` % asked by
// more than kTolleranzaSovradimensionata points. The search chose the fewest
// rows that meet the duty, so such a coil is as near to it as whole rows go
// (one row, a row less that falls short, or the rows its circuits' limits ask
// for), and only another face, fin or fluid brings it nearer.
inline constexpr double kTolleranzaSovradimensionata = 5.0; // points of margin
bool Sovradimensionata(int ranghi, double margine, double richiesto);

// Capacity of one circuit, kW, from the coil's capacity in kcal/h.
std::optional<double> PotenzaPerCircuito(double potenzaKcalh, int circuiti);

// Logarithmic mean of two temperature differences: 0 when either is zero or
// they differ in sign; their common value when they are equal (the limit of
// the mean, where the formula would read 0 / ln 1).
double MediaLogaritmica(double dt1, double dt2);

// Units of the imperial display.
inline double Fahrenheit(double celsius) { return celsius * 9.0 / 5.0 + 32.0; }
inline constexpr double KCALH_PER_KW = 860.0;
inline constexpr double KCALH_PER_BTUH = 0.25216;
inline constexpr double CFM_PER_M3H = 0.5885;
inline constexpr double FPM_PER_MS = 196.85;
inline constexpr double INH2O_PER_PA = 0.00401474213311279;
inline constexpr double KPA_PER_FTH2O = 2.98898;
inline constexpr double GAL_PER_L = 0.26417;
inline constexpr double LB_PER_KG = 2.20462;
