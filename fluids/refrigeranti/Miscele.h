#pragma once
// Blend compositions and the binary mixing parameters of the multi-fluid
// Helmholtz mixture model (reducing functions and departure functions).

#include "FluidiPuri.h"

#include <span>

namespace refrigeranti {

struct Componente {
    const DatiFluido* dati;
    double frazioneMassa;
};

// Reducing-function forms: Kunz-Wagner (GERG-2008) or Lemmon-Jacobsen (additive ζ, ξ).
enum class FormaRiduzione { KunzWagner, LemmonJacobsen };

struct CoppiaBinaria {
    const DatiFluido* i;
    const DatiFluido* j;
    FormaRiduzione forma;
    double betaT, gammaT, betaV, gammaV;  // Kunz-Wagner
    double zetaT;                         // Lemmon-Jacobsen, K
    double xiV;                           // Lemmon-Jacobsen, m3/mol
    double F;                             // weight of the departure function
    std::span<const TerminePotenza> partenza;
};

namespace miscele {

// Departure functions: E. W. Lemmon, R. T. Jacobsen, J. Phys. Chem. Ref. Data 33 (2004) 593-620.
inline constexpr TerminePotenza kPartenzaR32R125[] = {
    {-0.0072955, 4.5, 2, 1, 0}, {0.078035, 0.57, 5, 1, 0}, {0.61007, 1.9, 1, 2, 0}, {0.64246, 1.2, 3, 2, 0},
    {0.014965, 0.5, 9, 2, 0}, {-0.34049, 2.6, 2, 3, 0}, {0.085658, 11.4, 3, 3, 0}, {-0.064429, 4.5, 6, 3, 0}};
inline constexpr TerminePotenza kPartenzaR32R134a[] = {
    {0.22909, 1.9, 1, 1, 0}, {0.094074, 0.25, 3, 1, 0}, {0.00039876, 0.07, 8, 1, 0}, {0.021113, 2.0, 1, 2, 0}};
inline constexpr TerminePotenza kPartenzaHFC[] = {
    {-0.013073, 7.4, 1, 1, 0}, {0.018259, 0.35, 3, 1, 0}, {0.0000081299, 10.0, 11, 3, 0}, {0.0078496, 5.3, 2, 2, 0}};

using fluidi::kR1234yf;
using fluidi::kR1234ze;
using fluidi::kR125;
using fluidi::kR134a;
using fluidi::kR143a;
using fluidi::kR32;

// HFC pairs: the published parameters of Lemmon and Jacobsen (2004), as above, with which
// the blends of these pairs reproduce the reference tables computed with the same model.
// HFO pairs, each as far as its published model is at hand:
// - R125/R1234yf, R1234yf/R134a, R1234yf/R1234ze(E), R134a/R1234ze(E): reducing parameters of
//   I. H. Bell, J. Phys. Chem. Ref. Data 51 (2022) 013103 and 52 (2023) 013101. Those models
//   also carry departure functions whose coefficients are not at hand; the pairs run without
//   them (F = 0), which leaves R513A about 0.1 K low in its normal boiling point.
// - R125/R1234ze(E): the parameters for use without a departure function (F = 0) that the
//   CoolProp mixture library (dev/mixtures/mixture_binary_pairs.json) lists under the key
//   Bell-JCED-2025.
// - R32/R1234yf and R32/R1234ze(E), marked "fitted": betaT and gammaT from tools/AdattaCoppie,
//   least squares on the bubble and dew temperatures at 101.325 kPa of ANSI/ASHRAE Standard
//   34-2019, Table D-2 (0.1 K digits), R32/R1234yf on R452A and R449A, R32/R1234ze(E) on R448A,
//   with every other pair as listed here.
inline constexpr CoppiaBinaria kCoppie[] = {
    {&kR32, &kR125, FormaRiduzione::LemmonJacobsen, 1, 1, 1, 1, 28.95, -6.008e-6, 1.0, kPartenzaR32R125},
    {&kR32, &kR134a, FormaRiduzione::LemmonJacobsen, 1, 1, 1, 1, 7.909, -2.039e-6, 1.0, kPartenzaR32R134a},
    {&kR125, &kR134a, FormaRiduzione::LemmonJacobsen, 1, 1, 1, 1, -0.4326, -3.453e-7, 1.0, kPartenzaHFC},
    {&kR125, &kR143a, FormaRiduzione::LemmonJacobsen, 1, 1, 1, 1, 5.551, -4.452e-7, 1.1697, kPartenzaHFC},
    {&kR134a, &kR143a, FormaRiduzione::LemmonJacobsen, 1, 1, 1, 1, 2.324, 6.182e-7, 0.5557, kPartenzaHFC},
    {&kR125, &kR1234yf, FormaRiduzione::KunzWagner, 0.999969, 0.998028, 0.998226, 1.006068, 0, 0, 0, {}},
    {&kR1234yf, &kR134a, FormaRiduzione::KunzWagner, 1.000026, 0.987057, 1.000272, 1.003747, 0, 0, 0, {}},
    {&kR1234yf, &kR1234ze, FormaRiduzione::KunzWagner, 0.998886, 0.999309, 0.999302, 0.99859, 0, 0, 0, {}},
    {&kR134a, &kR1234ze, FormaRiduzione::KunzWagner, 0.998593, 0.992009, 0.998995, 0.998621, 0, 0, 0, {}},
    {&kR32, &kR1234yf, FormaRiduzione::KunzWagner, 1.004530, 0.953422, 1, 1, 0, 0, 0, {}},   // fitted
    {&kR32, &kR1234ze, FormaRiduzione::KunzWagner, 0.936117, 0.954112, 1, 1, 0, 0, 0, {}},   // fitted
    {&kR125, &kR1234ze, FormaRiduzione::KunzWagner, 0.994388, 1.00124, 1.028287, 0.999334, 0, 0, 0, {}},
};

// Nominal compositions (mass fractions) of ASHRAE Standard 34.
inline constexpr Componente kR407C[] = {{&kR32, 0.23}, {&kR125, 0.25}, {&kR134a, 0.52}};
inline constexpr Componente kR404A[] = {{&kR125, 0.44}, {&kR143a, 0.52}, {&kR134a, 0.04}};
inline constexpr Componente kR507A[] = {{&kR125, 0.50}, {&kR143a, 0.50}};
inline constexpr Componente kR410A[] = {{&kR32, 0.50}, {&kR125, 0.50}};
inline constexpr Componente kR407F[] = {{&kR32, 0.30}, {&kR125, 0.30}, {&kR134a, 0.40}};
inline constexpr Componente kR448A[] = {
    {&kR32, 0.26}, {&kR125, 0.26}, {&kR1234yf, 0.20}, {&kR134a, 0.21}, {&kR1234ze, 0.07}};
inline constexpr Componente kR449A[] = {{&kR32, 0.243}, {&kR125, 0.247}, {&kR1234yf, 0.253}, {&kR134a, 0.257}};
inline constexpr Componente kR513A[] = {{&kR1234yf, 0.56}, {&kR134a, 0.44}};
inline constexpr Componente kR452A[] = {{&kR32, 0.11}, {&kR125, 0.59}, {&kR1234yf, 0.30}};

}  // namespace miscele
}  // namespace refrigeranti
