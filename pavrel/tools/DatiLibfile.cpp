#include "DatiLibfile.h"

#include <cmath>
#include <cstring>

namespace pavrel::libfile {

namespace {

using F = FonteSat;

// Liquid viscosity and conductivity, DIPPR equations 101 and 100 [PERRY];
// the upper limits are kept below the critical region because the transport
// set-up fits its effective molar masses there.
const Liquido kAcquaLiq{{-52.843, 3703.6, 5.866, -5.879e-29, 10}, 273.16, 573.0,
                        {-0.432, 0.0057255, -8.078e-6, 1.861e-9, 0}, 273.16, 573.0};
const Liquido kMetanoLiq{{-6.1572, 178.15, -0.95239, -9.0606e-24, 10}, 90.69, 170.0,
                         {0.41768, -0.0024528, 3.5588e-6, 0, 0}, 90.69, 170.0};
const Liquido kPropanoLiq{{-17.156, 646.25, 1.1101, -7.3439e-11, 4}, 85.47, 330.0,
                          {0.26755, -0.00066457, 2.774e-7, 0, 0}, 85.47, 330.0};
const Liquido kAzotoLiq{{16.004, -181.61, -5.1551, 0, 0}, 63.15, 115.0,
                        {0.2654, -0.001677, 0, 0, 0}, 63.15, 115.0};
const Liquido kCO2Liq{{18.775, -402.92, -4.6854, -6.9171e-26, 10}, 216.58, 280.0,
                      {0.4406, -0.0012175, 0, 0, 0}, 216.58, 280.0};

constexpr std::array<double, 4> k0{0, 0, 0, 0};

// Entries of the data file. Entry 3 is propane, the reference fluid; the
// entries with fixed binary factors are 2 methane, 40 isobutane, 91 ethane,
// 94 carbon dioxide and 109 water (whose factor with any partner follows
// the partner's acentric factor, as water's does with hydrocarbons).
// Interaction classes: 1 paraffins and naphthenes, 2 olefins, 3 aromatics,
// 4 nitrogen, oxygen, argon and carbon monoxide, 5 hydrogen sulfide,
// 6 carbon dioxide, 7 ammonia and sulfur dioxide, 8 alcohols, 9 ketones
// and esters, 10 hydrogen and helium, 11 water, chlorinated solvents and
// amides (no class correlation).
// Columns: entry, name, formula, CAS; Tc, Pc, Vc, omega, M, Tb, Ttriple [PPO];
// cp [RPP] (methyl acetate and dimethylformamide: cp(298 K) of [PPO] with a
// mean slope of 0.25 %/K); Hf, S0 [JANAF]; saturation source, Wagner A-D with its Tc, Pc
// [RPP]; sigma, eps/k [RPP]; class; liquid transport [PERRY].
const DatiComponente kComponenti[] = {
  {1, "NITROGEN", "N2", "7727-37-9", 126.20, 33.98, 90.10, 0.037, 28.014, 77.35, 63.15,
   {31.15, -1.357e-2, 2.680e-5, -1.168e-8}, 0.0, 191.61, F::kAncillare, k0, 0, 0,
   3.798, 71.4, 4, &kAzotoLiq},
  {2, "METHANE", "CH4", "74-82-8", 190.56, 45.99, 98.60, 0.011, 16.043, 111.66, 90.69,
   {19.25, 5.213e-2, 1.197e-5, -1.132e-8}, -74.87, 186.25, F::kAncillare, k0, 0, 0,
   3.758, 148.6, 1, &kMetanoLiq},
  {3, "PROPANE", "C3H8", "74-98-6", 369.83, 42.48, 200.0, 0.152, 44.097, 231.02, 85.47,
   {-4.224, 3.063e-1, -1.586e-4, 3.215e-8}, -104.68, 270.31, F::kWagnerRpp,
   {-6.72219, 1.33236, -2.13868, -1.38551}, 369.8, 42.5, 5.118, 237.1, 1, &kPropanoLiq, 293.15, 500.1},
  {4, "ETHYLENE", "C2H4", "74-85-1", 282.34, 50.41, 131.1, 0.087, 28.054, 169.42, 104.0,
   {3.806, 1.566e-1, -8.348e-5, 1.755e-8}, 52.47, 219.32, F::kWagnerRpp,
   {-6.32055, 1.16819, -1.55935, -1.83552}, 282.4, 50.4, 4.163, 224.7, 2, nullptr, 169.42, 567.9},
  {5, "N-BUTANE", "C4H10", "106-97-8", 425.12, 37.96, 255.0, 0.200, 58.123, 272.66, 134.9,
   {9.487, 3.313e-1, -1.108e-4, -2.822e-9}, -125.79, 310.23, F::kWagnerRpp,
   {-6.88709, 1.15157, -1.99873, -3.13003}, 425.2, 38.0, 4.687, 531.4, 1, nullptr, 293.15, 578.8},
  {6, "N-PENTANE", "C5H12", "109-66-0", 469.70, 33.70, 313.0, 0.252, 72.150, 309.22, 143.4,
   {-3.626, 4.873e-1, -2.580e-4, 5.305e-8}, -146.76, 349.56, F::kWagnerRpp,
   {-7.28936, 1.53679, -3.08367, -1.02456}, 469.7, 33.7, 5.784, 341.1, 1, nullptr, 293.15, 626.2},
  {7, "ISOPENTANE", "C5H12", "78-78-4", 460.39, 33.81, 306.0, 0.229, 72.150, 300.99, 113.3,
   {-9.525, 5.066e-1, -2.729e-4, 5.723e-8}, -153.6, 343.7, F::kLeeKesler, k0, 0, 0,
   0, 0, 1, nullptr, 293.15, 620.1},
  {8, "N-HEXANE", "C6H14", "110-54-3", 507.60, 30.25, 371.0, 0.300, 86.177, 341.88, 177.8,
   {-4.413, 5.820e-1, -3.119e-4, 6.494e-8}, -166.9, 388.8, F::kWagnerRpp,
   {-7.46765, 1.44211, -3.28222, -2.50941}, 507.5, 30.1, 5.949, 399.3, 1, nullptr, 293.15, 659.4},
  {9, "N-HEPTANE", "C7H16", "142-82-5", 540.20, 27.40, 428.0, 0.350, 100.204, 371.57, 182.6,
   {-5.146, 6.762e-1, -3.651e-4, 7.658e-8}, -187.8, 428.0, F::kWagnerRpp,
   {-7.67468, 1.37068, -3.53620, -3.20243}, 540.3, 27.4, 0, 0, 1, nullptr, 293.15, 683.7},
  {10, "N-OCTANE", "C8H18", "111-65-9", 568.70, 24.90, 492.0, 0.399, 114.231, 398.82, 216.4,
   {-6.096, 7.712e-1, -4.195e-4, 8.855e-8}, -208.7, 467.1, F::kWagnerRpp,
   {-7.91211, 1.38007, -3.80435, -4.50132}, 568.8, 24.9, 0, 0, 1, nullptr, 293.15, 702.5},
  {11, "N-NONANE", "C9H20", "111-84-2", 594.60, 22.90, 555.0, 0.445, 128.258, 423.97, 219.7,
   {-8.374, 8.729e-1, -4.823e-4, 1.031e-7}, -228.2, 506.5, F::kLeeKesler, k0, 0, 0,
   0, 0, 1, nullptr, 293.15, 717.6},
  {12, "N-DECANE", "C10H22", "124-18-5", 617.70, 21.10, 624.0, 0.490, 142.285, 447.30, 243.5,
   {-7.913, 9.609e-1, -5.288e-4, 1.131e-7}, -249.5, 545.8, F::kWagnerRpp,
   {-8.56523, 1.97756, -5.81971, -0.29982}, 617.7, 21.2, 0, 0, 1, nullptr, 293.15, 730.0},
  {13, "PROPYLENE", "C3H6", "115-07-1", 364.90, 46.00, 184.6, 0.142, 42.081, 225.46, 87.9,
   {3.710, 2.345e-1, -1.160e-4, 2.205e-8}, 20.0, 266.9, F::kWagnerRpp,
   {-6.64231, 1.21857, -1.81005, -2.48212}, 364.9, 46.0, 4.678, 298.9, 2, nullptr, 225.46, 609.1},
  {14, "BENZENE", "C6H6", "71-43-2", 562.05, 48.95, 256.0, 0.210, 78.114, 353.24, 278.7,
   {-33.92, 4.739e-1, -3.017e-4, 7.130e-8}, 82.9, 269.2, F::kWagnerRpp,
   {-6.98273, 1.33213, -2.62863, -3.33399}, 562.2, 48.9, 5.349, 412.3, 3, nullptr, 293.15, 876.5},
  {15, "TOLUENE", "C7H8", "108-88-3", 591.75, 41.08, 316.0, 0.264, 92.141, 383.79, 178.0,
   {-24.35, 5.125e-1, -2.765e-4, 4.911e-8}, 50.2, 320.7, F::kWagnerRpp,
   {-7.28607, 1.38091, -2.83433, -2.79168}, 591.8, 41.0, 0, 0, 3, nullptr, 293.15, 866.9},
  {16, "M-XYLENE", "C8H10", "108-38-3", 617.00, 35.41, 375.0, 0.325, 106.167, 412.27, 225.3,
   {-29.17, 6.297e-1, -3.747e-4, 8.478e-8}, 17.2, 357.7, F::kLeeKesler, k0, 0, 0,
   0, 0, 3, nullptr, 293.15, 864.2},
  {17, "CYCLOHEXANE", "C6H12", "110-82-7", 553.50, 40.73, 308.0, 0.211, 84.161, 353.93, 279.6,
   {-54.54, 6.113e-1, -2.523e-4, 1.321e-8}, -123.4, 297.3, F::kWagnerRpp,
   {-6.96009, 1.31328, -2.75683, -2.45491}, 553.5, 40.7, 6.182, 297.1, 1, nullptr, 293.15, 778.5},
  {18, "OXYGEN", "O2", "7782-44-7", 154.58, 50.43, 73.37, 0.022, 31.999, 90.17, 54.36,
   {28.11, -3.680e-6, 1.746e-5, -1.065e-8}, 0.0, 205.15, F::kLeeKesler, k0, 0, 0,
   3.467, 106.7, 4, nullptr, 90.17, 1141.2},
  {19, "ARGON", "AR", "7440-37-1", 150.86, 48.98, 74.57, -0.002, 39.948, 87.27, 83.81,
   {20.786, 0, 0, 0}, 0.0, 154.85, F::kAncillare, k0, 0, 0, 3.542, 93.3, 4, nullptr},
  {20, "HELIUM", "HE", "7440-59-7", 5.19, 2.27, 57.30, -0.390, 4.003, 4.30, 2.2,
   {20.786, 0, 0, 0}, 0.0, 126.15, F::kNessuna, k0, 0, 0, 2.551, 10.22, 10, nullptr},
  {21, "HYDROGEN", "H2", "1333-74-0", 33.19, 13.13, 64.48, -0.216, 2.016, 20.27, 13.95,
   {27.14, 9.274e-3, -1.381e-5, 7.645e-9}, 0.0, 130.68, F::kNessuna, k0, 0, 0,
   2.827, 59.7, 10, nullptr},
  {22, "CARBON MONOXIDE", "CO", "630-08-0", 132.85, 34.94, 93.10, 0.045, 28.010, 81.66, 68.1,
   {30.87, -1.285e-2, 2.789e-5, -1.272e-8}, -110.53, 197.66, F::kLeeKesler, k0, 0, 0,
   3.690, 91.7, 4, nullptr, 81.66, 788.6},
  {23, "HYDROGEN SULFIDE", "H2S", "7783-06-4", 373.40, 89.63, 98.0, 0.090, 34.082, 212.84, 187.7,
   {31.94, 1.436e-3, 2.432e-5, -1.176e-8}, -20.6, 205.81, F::kLeeKesler, k0, 0, 0,
   3.623, 301.1, 5, nullptr},
  {24, "AMMONIA", "NH3", "7664-41-7", 405.40, 113.53, 72.47, 0.257, 17.031, 239.82, 195.4,
   {27.31, 2.383e-2, 1.707e-5, -1.185e-8}, -45.9, 192.77, F::kLeeKesler, k0, 0, 0,
   2.900, 558.3, 7, nullptr, 293.15, 610.2},
  {25, "SULFUR DIOXIDE", "SO2", "7446-09-5", 430.80, 78.84, 122.0, 0.245, 64.065, 263.13, 197.7,
   {23.85, 6.699e-2, -4.961e-5, 1.328e-8}, -296.84, 248.22, F::kLeeKesler, k0, 0, 0,
   4.112, 335.4, 7, nullptr, 293.15, 1383.0},
  {26, "METHANOL", "CH4O", "67-56-1", 512.64, 80.97, 118.0, 0.565, 32.042, 337.69, 175.5,
   {21.15, 7.092e-2, 2.587e-5, -2.852e-8}, -201.0, 239.9, F::kWagnerRpp,
   {-8.54796, 0.76982, -3.10850, 1.54481}, 512.6, 80.9, 3.626, 481.8, 8, nullptr, 293.15, 791.4},
  {27, "ETHANOL", "C2H6O", "64-17-5", 513.92, 61.48, 167.0, 0.649, 46.069, 351.80, 159.1,
   {9.014, 2.141e-1, -8.390e-5, 1.373e-9}, -234.8, 281.6, F::kWagnerRpp,
   {-8.51838, 0.34163, -5.73683, 8.32581}, 513.9, 61.4, 4.530, 362.6, 8, nullptr, 293.15, 789.3},
  {28, "ISOPROPANOL", "C3H8O", "67-63-0", 508.30, 47.62, 220.0, 0.665, 60.096, 355.41, 185.3,
   {32.43, 1.885e-1, 6.406e-5, -9.261e-8}, -272.6, 309.2, F::kLeeKesler, k0, 0, 0,
   0, 0, 8, nullptr, 293.15, 785.5},
  {29, "ACETONE", "C3H6O", "67-64-1", 508.20, 47.01, 209.0, 0.307, 58.080, 329.22, 178.5,
   {6.301, 2.606e-1, -1.253e-4, 2.038e-8}, -217.1, 295.3, F::kWagnerRpp,
   {-7.45514, 1.20200, -2.43926, -3.35590}, 508.1, 47.0, 4.600, 560.2, 9, nullptr, 293.15, 789.9},
  {30, "ETHYL ACETATE", "C4H8O2", "141-78-6", 523.30, 38.80, 286.0, 0.366, 88.106, 350.21, 189.6,
   {7.235, 4.072e-1, -2.092e-4, 2.855e-8}, -443.6, 359.4, F::kLeeKesler, k0, 0, 0,
   0, 0, 9, nullptr, 293.15, 900.3},
  {31, "METHYL ACETATE", "C3H6O2", "79-20-9", 506.55, 47.50, 228.0, 0.331, 74.079, 330.09, 175.2,
   {21.90, 0.2150, 0, 0}, -411.9, 324.4, F::kLeeKesler, k0, 0, 0, 0, 0, 9, nullptr, 293.15, 934.2},
  {32, "DICHLOROMETHANE", "CH2CL2", "75-09-2", 510.00, 60.80, 185.0, 0.199, 84.933, 312.90, 178.0,
   {12.95, 1.623e-1, -1.302e-4, 4.208e-8}, -95.5, 270.2, F::kLeeKesler, k0, 0, 0,
   4.898, 356.3, 11, nullptr, 293.15, 1326.6},
  {33, "TRICHLOROETHYLENE", "C2HCL3", "79-01-6", 571.00, 49.10, 256.0, 0.213, 131.389, 360.36, 188.4,
   {30.18, 2.287e-1, -2.229e-4, 8.244e-8}, -19.1, 324.8, F::kLeeKesler, k0, 0, 0,
   0, 0, 11, nullptr, 293.15, 1464.2},
  {34, "TETRACHLOROETHYLENE", "C2CL4", "127-18-4", 620.20, 47.60, 290.0, 0.213, 165.834, 394.40, 251.0,
   {45.94, 2.241e-1, -2.276e-4, 8.269e-8}, -10.9, 343.4, F::kLeeKesler, k0, 0, 0,
   0, 0, 11, nullptr, 293.15, 1623.0},
  {35, "DIMETHYLFORMAMIDE", "C3H7NO", "68-12-2", 649.60, 44.20, 262.0, 0.318, 73.095, 426.15, 212.7,
   {23.7, 0.2325, 0, 0}, -191.7, 327.6, F::kLeeKesler, k0, 0, 0, 0, 0, 11, nullptr, 293.15, 948.7},
  {40, "ISOBUTANE", "C4H10", "75-28-5", 407.85, 36.40, 262.7, 0.186, 58.123, 261.34, 113.6,
   {-1.390, 3.847e-1, -1.846e-4, 2.895e-8}, -134.2, 295.6, F::kWagnerRpp,
   {-6.95579, 1.50090, -2.52717, -1.49776}, 408.2, 36.5, 5.278, 330.1, 1, nullptr, 293.15, 557.1},
  {91, "ETHANE", "C2H6", "74-84-0", 305.32, 48.72, 145.5, 0.099, 30.070, 184.55, 90.35,
   {5.409, 1.781e-1, -6.938e-5, 8.713e-9}, -83.85, 229.2, F::kWagnerRpp,
   {-6.34307, 1.01163, -1.19116, -2.03539}, 305.4, 48.8, 4.443, 215.7, 1, nullptr, 184.55, 543.8},
  {94, "CARBON DIOXIDE", "CO2", "124-38-9", 304.12, 73.74, 94.07, 0.225, 44.010, 194.67, 216.59,
   {19.80, 7.344e-2, -5.602e-5, 1.715e-8}, -393.51, 213.79, F::kAncillare, k0, 0, 0,
   3.941, 195.2, 6, &kCO2Liq},
  {109, "WATER", "H2O", "7732-18-5", 647.14, 220.64, 55.95, 0.344, 18.015, 373.15, 273.16,
   {32.24, 1.924e-3, 1.055e-5, -3.596e-9}, -241.83, 188.84, F::kAncillare, k0, 0, 0,
   2.641, 809.1, 11, &kAcquaLiq},
};

// Ancillary equations. Each: ln(p/pc) = (Tc/T) sum n_i tau^t_i and the
// saturated liquid density as published with its equation of state.
double Tau(double t, double tc) { return 1.0 - t / tc; }

double PsatAcqua(double t) {  // Wagner & Pruss (2002), eq. 2.5
  const double tc = 647.096, x = Tau(t, tc);
  const double s = -7.85951783 * x + 1.84408259 * std::pow(x, 1.5) - 11.7866497 * std::pow(x, 3) +
                   22.6807411 * std::pow(x, 3.5) - 15.9618719 * std::pow(x, 4) +
                   1.80122502 * std::pow(x, 7.5);
  return 220.64 * std::exp(tc / t * s);
}
double RholAcqua(double t) {  // Wagner & Pruss (2002), eq. 2.6; rho_c = 322 kg/m3
  const double x = Tau(t, 647.096);
  const double r = 1 + 1.99274064 * std::cbrt(x) + 1.09965342 * std::pow(x, 2.0 / 3) -
                   0.510839303 * std::pow(x, 5.0 / 3) - 1.75493479 * std::pow(x, 16.0 / 3) -
                   45.5170352 * std::pow(x, 43.0 / 3) - 6.74694450e5 * std::pow(x, 110.0 / 3);
  return 322.0 * r / 18.015268;
}
double PsatCO2(double t) {  // Span & Wagner (1996), eq. 3.13
  const double tc = 304.1282, x = Tau(t, tc);
  const double s = -7.0602087 * x + 1.9391218 * std::pow(x, 1.5) - 1.6463597 * x * x -
                   3.2995634 * std::pow(x, 4);
  return 73.773 * std::exp(tc / t * s);
}
double RholCO2(double t) {  // Span & Wagner (1996), eq. 3.14; rho_c = 467.6 kg/m3
  const double x = Tau(t, 304.1282);
  const double s = 1.9245108 * std::pow(x, 0.34) - 0.62385555 * std::pow(x, 0.5) -
                   0.32731127 * std::pow(x, 10.0 / 6) + 0.39245142 * std::pow(x, 11.0 / 6);
  return 467.6 * std::exp(s) / 44.0098;
}
double PsatMetano(double t) {  // Setzmann & Wagner (1991), eq. 3.14
  const double tc = 190.564, x = Tau(t, tc);
  const double s = -6.036219 * x + 1.409353 * std::pow(x, 1.5) - 0.4945199 * x * x -
                   1.443048 * std::pow(x, 4.5);
  return 45.992 * std::exp(tc / t * s);
}
double RholMetano(double t) {  // Setzmann & Wagner (1991), eq. 3.15; rho_c = 162.66 kg/m3
  const double x = Tau(t, 190.564);
  const double s = 1.9906389 * std::pow(x, 0.354) - 0.78756197 * std::sqrt(x) +
                   0.036976723 * std::pow(x, 2.5);
  return 162.66 * std::exp(s) / 16.0428;
}
double PsatAzoto(double t) {  // Span et al. (2000), eq. 6
  const double tc = 126.192, x = Tau(t, tc);
  const double s = -6.12445284 * x + 1.26327220 * std::pow(x, 1.5) - 0.765910082 * std::pow(x, 2.5) -
                   1.77570564 * std::pow(x, 5);
  return 33.958 * std::exp(tc / t * s);
}
double RholAzoto(double t) {  // Span et al. (2000), eq. 7; rho_c = 313.3 kg/m3
  const double x = Tau(t, 126.192);
  const double s = 1.48654237 * std::pow(x, 0.3294) - 0.280476066 * std::pow(x, 4.0 / 6) +
                   0.0894143085 * std::pow(x, 16.0 / 6) - 0.119879866 * std::pow(x, 35.0 / 6);
  return 313.3 * std::exp(s) / 28.01348;
}
double PsatArgon(double t) {  // Tegeler, Span & Wagner (1999), eq. 3.3
  const double tc = 150.687, x = Tau(t, tc);
  const double s = -5.9409785 * x + 1.3553888 * std::pow(x, 1.5) - 0.46497607 * x * x -
                   1.5399043 * std::pow(x, 4.5);
  return 48.63 * std::exp(tc / t * s);
}
double RholArgon(double t) {  // Tegeler, Span & Wagner (1999), eq. 3.4; rho_c = 535.6 kg/m3
  const double x = Tau(t, 150.687);
  const double s = 1.5004262 * std::pow(x, 0.334) - 0.31381290 * std::pow(x, 2.0 / 3) +
                   0.086461622 * std::pow(x, 7.0 / 3) - 0.041477525 * std::pow(x, 4);
  return 535.6 * std::exp(s) / 39.948;
}

const Ancillare kAncillari[] = {
  {"H2O", PsatAcqua, RholAcqua}, {"CO2", PsatCO2, RholCO2}, {"CH4", PsatMetano, RholMetano},
  {"N2", PsatAzoto, RholAzoto},  {"AR", PsatArgon, RholArgon},
};

}  // namespace

const DatiComponente* Componenti(int& n) {
  n = static_cast<int>(std::size(kComponenti));
  return kComponenti;
}

const Ancillare* TrovaAncillare(const char* formula) {
  for (const auto& a : kAncillari)
    if (std::strcmp(a.formula, formula) == 0) return &a;
  return nullptr;
}

}  // namespace pavrel::libfile
