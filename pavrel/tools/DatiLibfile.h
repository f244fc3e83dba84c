#ifndef PAVREL_DATILIBFILE_H
#define PAVREL_DATILIBFILE_H

// Published constants from which the component data file is written.
// Sources, by group (cited again beside each table in DatiLibfile.cpp):
//  [PPO]  B.E. Poling, J.M. Prausnitz, J.P. O'Connell, The Properties of
//         Gases and Liquids, 5th ed. (2001), Appendix A: Tc, Pc, Vc, omega,
//         M, Tb, triple-point temperatures.
//  [RPP]  R.C. Reid, J.M. Prausnitz, B.E. Poling, The Properties of Gases
//         and Liquids, 4th ed. (1987), Appendix A: ideal-gas cp polynomials
//         and vapour-pressure equations in the Wagner form; Appendix B:
//         Lennard-Jones parameters (Svehla's set).
//  [JANAF] NIST-JANAF Thermochemical Tables / NIST Chemistry WebBook:
//         enthalpy of formation and entropy of the ideal gas at 298.15 K.
//  [PERRY] Perry's Chemical Engineers' Handbook, 8th ed., tables 2-313 and
//         2-315 (DIPPR equations 101 and 100): liquid viscosity and liquid
//         thermal conductivity.
//  [CRC]  CRC Handbook of Chemistry and Physics, liquid densities at 20 °C;
//         saturated liquids at the normal boiling point from the NIST
//         Chemistry WebBook fluid tables.
//  Saturation ancillary equations of the reference equations of state:
//  water: W. Wagner, A. Pruss, J. Phys. Chem. Ref. Data 31 (2002) 387;
//  carbon dioxide: R. Span, W. Wagner, J. Phys. Chem. Ref. Data 25 (1996)
//  1509; methane: U. Setzmann, W. Wagner, J. Phys. Chem. Ref. Data 20 (1991)
//  1061; nitrogen: R. Span et al., J. Phys. Chem. Ref. Data 29 (2000) 1361;
//  argon: Ch. Tegeler, R. Span, W. Wagner, J. Phys. Chem. Ref. Data 28
//  (1999) 779.
//  Generalised correlations: B.I. Lee, M.G. Kesler, AIChE J. 21 (1975) 510
//  (vapour pressure); R.W. Hankinson, G.H. Thomson, AIChE J. 25 (1979) 653
//  (COSTALD liquid density and its characteristic volume); J.F. Ely,
//  H.J.M. Hanley, NBS Technical Note 1039 (1981) (generalised shape factors).

#include <array>

namespace pavrel::libfile {

enum class FonteSat {
  kNessuna,     // no saturation correlations (the marker value)
  kWagnerRpp,   // Wagner coefficients of [RPP] as published
  kLeeKesler,   // Wagner form fitted to Lee-Kesler
  kAncillare    // Wagner and liquid density fitted to the ancillary equations
};

struct Liquido {  // DIPPR 101 viscosity and DIPPR 100 conductivity [PERRY]
  std::array<double, 5> vis{};  // ln(eta/Pa s) = A + B/T + C ln T + D T^E
  double visLo = 0, visHi = 0;
  std::array<double, 5> cnd{};  // W/(m K) = A + B T + C T^2 + D T^3 + E T^4
  double cndLo = 0, cndHi = 0;
};

struct DatiComponente {
  int voce;
  const char* nome;
  const char* formula;
  const char* cas;
  double tc, pc, vc, omega, m, tb, tmin;  // [PPO]: K, bar, cm3/mol, -, g/mol, K, K
  std::array<double, 4> cp;               // [RPP] J/(mol K): A + B T + C T^2 + D T^3
  double hf, s0;                          // [JANAF] kJ/mol, J/(mol K)
  FonteSat sat;
  std::array<double, 4> wagner;  // [RPP] with its own Tc and Pc (kWagnerRpp)
  double tcW, pcW;
  double sigma, eps;  // [RPP] Angstrom, K (0: none)
  int classe;
  const Liquido* liquido;
  // Published liquid density (K, kg/m3) to which the COSTALD characteristic
  // volume is fitted [CRC]; 0 takes the generalised volume.
  double tRho = 0, rhoRif = 0;
};

// Ancillary saturation equations of the reference equations of state: the
// vapour pressure (bar) and the saturated liquid density (mol/L) at T.
struct Ancillare {
  const char* formula;
  double (*psat)(double t);
  double (*rhol)(double t);
};

const DatiComponente* Componenti(int& n);
const Ancillare* TrovaAncillare(const char* formula);

}  // namespace pavrel::libfile

#endif
