#pragma once
// Fluid-specific viscosity and thermal-conductivity correlations, each transcribed from
// the paper cited in CorrelazioniTrasporto.cpp. T in K, rho in mol/m3, results in Pa s
// and W/(m K), critical enhancement of the conductivity excluded.

#include "DatiFluido.h"

namespace refrigeranti::trasporto {

// Chapman-Enskog dilute-gas viscosity (Pa s) with Neufeld's fit of the Lennard-Jones
// collision integral; M in kg/mol, sigma in nm.
double ViscositaChapmanEnskog(double T, double M, double sigma, double epsK);

double ViscositaDiluitaR134a(double T);
double ViscositaResiduaR134a(double T, double rho);
double ConducibilitaDiluitaR134a(double T);
double ConducibilitaResiduaR134a(double T, double rho);

double ViscositaDiluitaPropano(double T);
double ViscositaResiduaPropano(double T, double rho);
double ConducibilitaDiluitaPropano(double T);
double ConducibilitaResiduaPropano(double T, double rho);

double ViscositaDiluitaAmmoniaca(double T);
double ViscositaResiduaAmmoniaca(double T, double rho);
double ConducibilitaDiluitaAmmoniaca(double T);
double ConducibilitaResiduaAmmoniaca(double T, double rho);

double ViscositaDiluitaCO2(double T);
double ViscositaResiduaCO2(double T, double rho);
double ConducibilitaDiluitaCO2(double T);
double ConducibilitaResiduaCO2(double T, double rho);

double ViscositaDiluitaR125(double T);
double ViscositaResiduaR125(double T, double rho);
double ConducibilitaDiluitaR125(double T);
double ConducibilitaResiduaR125(double T, double rho);

double ViscositaR23(double T, double rho);
double ConducibilitaR23(double T, double rho);

double ViscositaDiluitaR32(double T);
double ViscositaResiduaR32(double T, double rho);
double ConducibilitaDiluitaR32(double T);
double ConducibilitaResiduaR32(double T, double rho);

double ViscositaDiluitaR1234ze(double T);
double ViscositaResiduaR1234ze(double T, double rho);
double ConducibilitaDiluitaR1234ze(double T);
double ConducibilitaResiduaR1234ze(double T, double rho);

double ConducibilitaDiluitaR1234yf(double T);
double ConducibilitaResiduaR1234yf(double T, double rho);

inline constexpr CorrelazioneTrasporto kViscositaR134a{ViscositaDiluitaR134a, ViscositaResiduaR134a};
inline constexpr CorrelazioneTrasporto kConducibilitaR134a{ConducibilitaDiluitaR134a, ConducibilitaResiduaR134a};
inline constexpr CorrelazioneTrasporto kViscositaPropano{ViscositaDiluitaPropano, ViscositaResiduaPropano};
inline constexpr CorrelazioneTrasporto kConducibilitaPropano{ConducibilitaDiluitaPropano, ConducibilitaResiduaPropano};
inline constexpr CorrelazioneTrasporto kViscositaAmmoniaca{ViscositaDiluitaAmmoniaca, ViscositaResiduaAmmoniaca};
inline constexpr CorrelazioneTrasporto kConducibilitaAmmoniaca{ConducibilitaDiluitaAmmoniaca,
                                                               ConducibilitaResiduaAmmoniaca};
inline constexpr CorrelazioneTrasporto kViscositaCO2{ViscositaDiluitaCO2, ViscositaResiduaCO2};
inline constexpr CorrelazioneTrasporto kConducibilitaCO2{ConducibilitaDiluitaCO2, ConducibilitaResiduaCO2};
inline constexpr CorrelazioneTrasporto kViscositaR125{ViscositaDiluitaR125, ViscositaResiduaR125};
inline constexpr CorrelazioneTrasporto kConducibilitaR125{ConducibilitaDiluitaR125, ConducibilitaResiduaR125};
// The R23 correlations are not split into dilute and residual parts and carry their own
// critical enhancement.
inline constexpr CorrelazioneTrasporto kViscositaR23{[](double) { return 0.0; }, ViscositaR23};
inline constexpr CorrelazioneTrasporto kConducibilitaR23{[](double) { return 0.0; }, ConducibilitaR23};
inline constexpr CorrelazioneTrasporto kViscositaR32{ViscositaDiluitaR32, ViscositaResiduaR32};
inline constexpr CorrelazioneTrasporto kConducibilitaR32{ConducibilitaDiluitaR32, ConducibilitaResiduaR32};
inline constexpr CorrelazioneTrasporto kViscositaR1234ze{ViscositaDiluitaR1234ze, ViscositaResiduaR1234ze};
inline constexpr CorrelazioneTrasporto kConducibilitaR1234ze{ConducibilitaDiluitaR1234ze,
                                                             ConducibilitaResiduaR1234ze};
inline constexpr CorrelazioneTrasporto kConducibilitaR1234yf{ConducibilitaDiluitaR1234yf,
                                                             ConducibilitaResiduaR1234yf};

}  // namespace refrigeranti::trasporto
