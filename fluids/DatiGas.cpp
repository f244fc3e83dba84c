#include <array>

#include "ComponenteGas.h"

// Gases and vapours by gas code.
// - Molar masses, critical constants, acentric factors, dipole moments and
//   ideal-gas cp polynomials: B.E. Poling, J.M. Prausnitz, J.P. O'Connell,
//   "The Properties of Gases and Liquids", 5th ed., appendices A and C.
// - Solvent vapours: ideal-gas cp by equation 16, dilute-vapour viscosity and
//   conductivity by DIPPR equation 102 and critical pressures of the ChemSep
//   pure-component database (as carried by the OMChemSim Modelica library); for
//   dimethylformamide, perchloroethylene and dichloromethane, which it does not carry
//   here, cp(298 K) with a mean slope of 0.25 %/K, the transport of Chung et al. and
//   the critical pressure from Zc = 0.291 - 0.080 omega. Polar classes of Tsonopoulos' second virial coefficient as in
//   Poling et al., sec. 4-5 (DMF taken with the ketones and esters, the chlorinated
//   solvents without a polar term).
// - Air: cp polynomial of dry air; dilute-gas viscosity and conductivity of
//   air, nitrogen and argon: E.W. Lemmon, R.T Jacobsen, Int. J. Thermophys.
//   25 (2004) 21-69, table of collision parameters and dilute-gas terms.
// - Vapour pressures. DIPPR equation 101 of the ChemSep pure-component
//   database (as carried by the OMChemSim Modelica library) for
//   dimethylformamide, trichloroethylene and decalin (cis, with its critical
//   data); dichloromethane: the NIST Chemistry WebBook's Antoine constants
//   (bar, K; 233-313 K) turned to mmHg and °C; the others: Antoine
//   constants recorded from Lange's Handbook of Chemistry, which the tests
//   check against ChemSep within 2 % from 0 to 60 °C (toluene 4 %).
//   Perchloroethylene's constants could not be checked.
// - Enthalpies of vaporisation at 25 °C and liquid specific heats: recorded
//   figures, within 2 % of ChemSep's DIPPR correlations (106 and 16).
// - Water vapour: Hyland-Wexler saturation pressure (ASHRAE Fundamentals),
//   latent heat 2501 kJ/kg at 0 °C, dilute-gas transport of IAPWS.
namespace {

using T = DatiGas::Trasporto;
using V = DatiGas::PressioneVapore;
using Pol = DatiGas::Polarita;


// cp/R polynomial from cp at 298.15 K (J/mol K) with a slope of 0.25 %/K.
constexpr std::array<double, 5> CpLineare(double cp298) {
    return {cp298 / kRMolare * (1.0 - 0.0025 * 298.15), cp298 / kRMolare * 0.0025, 0.0, 0.0, 0.0};
}

constexpr DatiGas kAcquaVapore{4, "Vapore", 52130, 18.01528,
    {4.395, -4.186e-3, 1.405e-5, -1.564e-8, 0.632e-11}, T::kIapwsDiluito,
    647.096, 55.9, 0.344, 1.8, 0.076, 0, 0, 0, 0, 0, 0, 0,
    V::kAcquaHylandWexler, 0, 0, 0, -100.0, 373.9, 43990.0, 4186.0};

constexpr std::array<DatiGas, 22> kGas{{
    {1, "Aria", 52010, 28.9647, {3.653, -1.337e-3, 3.294e-6, -1.913e-9, 0.2763e-12},
     T::kLemmonJacobsen, 132.6312, 84.7, 0.0335, 0, 0, 0.360, 103.3, 1.308, 1.405, -1.1, -1.036, -0.3,
     V::kNessuna, 0, 0, 0, 0, 0, 0, 0},
    {2, "Azoto", 52050, 28.0134, {3.539, -0.261e-3, 0.007e-5, 0.157e-8, -0.099e-11},
     T::kLemmonJacobsen, 126.192, 89.2, 0.037, 0, 0, 0.3656, 98.94, 1.511, 2.117, -1.0, -3.332, -0.7,
     V::kNessuna, 0, 0, 0, 0, 0, 0, 0},
    kAcquaVapore,
    {6, "Metano", -1, 16.043, {4.568, -8.975e-3, 3.631e-5, -3.407e-8, 1.091e-11},
     T::kChung, 190.56, 98.6, 0.011, 0, 0, 0, 0, 0, 0, 0, 0, 0, V::kNessuna, 0, 0, 0, 0, 0, 0, 0},
    {7, "Idrogeno", -1, 2.016, {2.883, 3.681e-3, -0.772e-5, 0.692e-8, -0.213e-11},
     T::kChung, 33.19, 64.1, -0.216, 0, 0, 0, 0, 0, 0, 0, 0, 0, V::kNessuna, 0, 0, 0, 0, 0, 0, 0},
    {8, "Argon", 52250, 39.948, {2.5, 0, 0, 0, 0},
     T::kLemmonJacobsen, 150.687, 74.6, -0.002, 0, 0, 0.335, 143.2, 0.8158, -0.4320, -0.77, 0.0, 0.0,
     V::kNessuna, 0, 0, 0, 0, 0, 0, 0},
    {100, "Acetato di etile", 52070, 88.106, {}, T::kChung, 523.3, 286, 0.366, 1.8, 0,
     0, 0, 0, 0, 0, 0, 0, V::kAntoine, 7.10179, 1244.95, 217.881, -60, 140, 35600, 1920, 0, 0, 0, 0, {97183, -1121.4, 13.827, -0.0012343, 3.6158e-7},
     {3.4514e-6, 0.35236, 732.29, -3982.4}, {2.3264e-7, 1.902, 102.58, -17015}, 3830000.0, Pol::kChetoneEstere},
    {101, "Dimetilformammide", 52120, 73.095, CpLineare(93.0), T::kChung, 649.6, 262, 0.318, 3.8, 0,
     0, 0, 0, 0, 0, 0, 0, V::kDippr101, 68.99879, -7311.388, -6.749791, -40, 210, 47600, 2060, 0, 0,
     3.063845e-6, 2, {}, {}, {}, 0.0, Pol::kChetoneEstere},
    {102, "Acetato di metile", 52090, 74.079, {}, T::kChung, 506.6, 228, 0.331, 1.7, 0,
     0, 0, 0, 0, 0, 0, 0, V::kAntoine, 7.06524, 1157.63, 219.726, -60, 120, 32300, 1920, 0, 0, 0, 0, {62235, -685.05, 12.348, 0.00012363, -8.5641e-8},
     {1.3226e-6, 0.48849, 504.21, 4.2341}, {-23257, -0.1738, 1.0287e7, -6.9243e10}, 4690000.0, Pol::kChetoneEstere},
    {103, "Metanolo", 52100, 32.042, {}, T::kChung, 512.6, 118, 0.565, 1.7, 0.215,
     0, 0, 0, 0, 0, 0, 0, V::kAntoine, 8.08097, 1582.271, 239.726, -60, 130, 37400, 2530, 0, 0, 0, 0, {36313.16, -680.4577, 11.10203, 0.000756766, -2.902645e-7},
     {3.0654e-7, 0.69658, 204.87, 24.304}, {7.8368e-7, 1.7569, 108.12, -21101}, 8097000.0, Pol::kAlcol},
    {104, "Etanolo", 52110, 46.069, {}, T::kChung, 513.9, 167, 0.645, 1.7, 0.175,
     0, 0, 0, 0, 0, 0, 0, V::kAntoine, 8.20417, 1642.89, 230.300, -60, 140, 42300, 2440, 0, 0, 0, 0, {44530, -660.89, 12.153, 0.000019532, -1.5636e-8},
     {1.2467e-7, 0.7862, 76.034, -2017.3}, {-0.01001, 0.64925, -7360.5, -255250}, 6148000.0, Pol::kAlcol},
    {105, "Acetone", 52080, 58.08, {}, T::kChung, 508.1, 209, 0.307, 2.9, 0,
     0, 0, 0, 0, 0, 0, 0, V::kAntoine, 7.11714, 1210.595, 229.664, -60, 120, 31300, 2160, 0, 0, 0, 0, {52915, -669.27, 12.201, 0.00012839, -5.8844e-8},
     {3.1012e-8, 0.97616, 23.042, 14.834}, {-26.882, 0.9036, -1.2095e8, -6.0879e8}, 4700000.0, Pol::kChetoneEstere},
    {106, "Acqua", 50090, 18.01528, {4.395, -4.186e-3, 1.405e-5, -1.564e-8, 0.632e-11},
     T::kIapwsDiluito, 647.096, 55.9, 0.344, 1.8, 0.076, 0, 0, 0, 0, 0, 0, 0,
     V::kAcquaHylandWexler, 0, 0, 0, -100.0, 373.9, 43990.0, 4186.0},
    {107, "Percloroetilene", 52140, 165.83, CpLineare(95.0), T::kChung, 620.2, 290, 0.213, 0, 0,
     0, 0, 0, 0, 0, 0, 0, V::kAntoine, 6.97683, 1386.92, 217.53, -40, 180, 39700, 860, 0, 0, 0, 0, {}, {}, {}, 0.0, Pol::kNonPolare},
    {108, "Diclorometano", 52150, 84.93, CpLineare(51.0), T::kChung, 510.0, 185, 0.199, 1.6, 0,
     0, 0, 0, 0, 0, 0, 0, V::kAntoine, 7.412007, 1327.016, 252.676, -60, 100, 28800, 1190, 0, 0, 0, 0, {}, {}, {}, 0.0, Pol::kNonPolare},
    {109, "Dimetilbenzene", 52160, 106.167, {}, T::kChung, 617.0, 376, 0.326, 0.3, 0,
     0, 0, 0, 0, 0, 0, 0, V::kAntoine, 7.00908, 1462.266, 215.105, -40, 200, 42700, 1720, 0, 0, 0, 0, {62092, -572.21, 12.975, 0.000062577, -3.7811e-8},
     {7.2954e-8, 0.8097, 14.386, 8844.3}, {2.8001e-9, 2.4298, -575.12, 122260}, 3541000.0, Pol::kNonPolare},
    {110, "Tricloroetilene", 52170, 131.39, {}, T::kChung, 571.0, 256, 0.213, 0.8, 0,
     0, 0, 0, 0, 0, 0, 0, V::kDippr101, 46.56173, -5021.974, -3.675161, -40, 150, 34500, 950, 0, 0,
     4.330407e-6, 2, {56305, -500.68, 11.893, -0.00053611, 1.6998e-7},
     {1.5903e-7, 0.76088, 56.852, 7589.2}, {0.00050539, 0.6741, 584.61, 3177.4}, 4910000.0, Pol::kNonPolare},
    {111, "Decalina", 52200, 138.253, {}, T::kChung, 702.25, 480, 0.294, 0, 0,
     0, 0, 0, 0, 0, 0, 0, V::kDippr101, 133.51, -10671, -16.446, -30, 250, 50500, 1680, 0, 0,
     9.0618e-6, 2, {90923, -788.66, 14.021, -0.00046171, 1.235e-7},
     {7.2745e-7, 0.51364, 404.18, 49.274}, {1.7593e-6, 1.7742, 317.62, 37605}, 3242400.0, Pol::kNonPolare},
    {112, "Pentano", 52210, 72.15, {}, T::kChung, 469.7, 311, 0.251, 0, 0,
     0, 0, 0, 0, 0, 0, 0, V::kAntoine, 6.87632, 1075.78, 233.205, -60, 100, 26400, 2330, 0, 0, 0, 0, {81062, -706.86, 12.962, -0.000049298, 2.8357e-9},
     {5.9173e-8, 0.85109, 8.4138, 3723.2}, {-603.2, 0.74698, -8.1823e8, -8.7865e9}, 3370000.0, Pol::kNonPolare},
    {113, "Eptano", 52220, 100.20, {}, T::kChung, 540.2, 428, 0.349, 0, 0,
     0, 0, 0, 0, 0, 0, 0, V::kAntoine, 6.89677, 1264.90, 216.544, -60, 160, 36600, 2240, 0, 0, 0, 0, {109310, -704.2, 13.352, -0.00017922, 4.6992e-8},
     {2.6134e-8, 0.948, -37.497, 9005.3}, {-0.076333, 0.38025, -7539.9, -2646800}, 2740000.0, Pol::kNonPolare},
    {114, "Toluene", 52230, 92.14, {}, T::kChung, 591.8, 316, 0.263, 0.4, 0,
     0, 0, 0, 0, 0, 0, 0, V::kAntoine, 6.95464, 1344.8, 219.482, -50, 170, 38000, 1700, 0, 0, 0, 0, {47225, -565.85, 12.856, 0.000005535, -1.998e-8},
     {8.5581e-7, 0.49514, 307.82, 1891.6}, {6.541e-6, 1.4227, 190.97, 21890}, 4108000.0, Pol::kNonPolare},
    {115, "Isopropanolo", 52240, 60.096, {}, T::kChung, 508.3, 220, 0.665, 1.7, 0.143,
     0, 0, 0, 0, 0, 0, 0, V::kAntoine, 8.11778, 1580.92, 219.61, -60, 140, 45400, 2600, 0, 0, 0, 0, {52738, -555.28, 12.347, 0.000094247, -4.5945e-8},
     {1.9931e-7, 0.72329, 178.01, -15.318}, {0.0028843, 0.91609, 11082, -222500}, 4762000.0, Pol::kAlcol},
}};

} // namespace

const DatiGas* CercaGas(int codice) {
    for (const DatiGas& d : kGas)
        if (d.codice == codice) return &d;
    return nullptr;
}
