#pragma once

// IAPWS-IF97 water and steam, regions 1 (compressed liquid), 2 (steam) and
// 4 (saturation line), with the IAPWS 2008 viscosity and 2011 thermal
// conductivity formulations evaluated on IF97 states.
//
// Units are SI base units throughout: temperature K, pressure Pa, specific
// quantities per kg (J/kg, J/kg K, m3/kg), density kg/m3, viscosity Pa s,
// conductivity W/m K. Nothing allocates; every call is pure.
//
// Range: 273.15 K <= T <= 1073.15 K, p <= 100 MPa, outside region 3
// (T > 623.15 K above the B23 boundary) and region 5. Callers check with
// Regione(); the property functions do not check and must not be used
// outside the range they state.
namespace if97 {

constexpr double R = 461.526;        // specific gas constant, J/kg K
constexpr double Tc = 647.096;       // critical temperature, K
constexpr double pc = 22.064e6;      // critical pressure, Pa
constexpr double rhoc = 322.0;       // critical density, kg/m3
constexpr double Tt = 273.16;        // triple-point temperature, K
constexpr double pt = 611.657;       // triple-point pressure, Pa
constexpr double Tmin = 273.15;      // lowest temperature of regions 1 and 2, K
constexpr double T13 = 623.15;       // upper limit of region 1, K
constexpr double Tmax = 1073.15;     // upper limit of region 2, K
constexpr double pmax = 100e6;       // highest pressure, Pa

// One thermodynamic state of region 1 or 2.
struct Stato {
    double T = 0.0;      // K
    double p = 0.0;      // Pa
    double rho = 0.0;    // kg/m3
    double v = 0.0;      // m3/kg
    double h = 0.0;      // J/kg (zero at the triple-point liquid, as IF97)
    double s = 0.0;      // J/kg K
    double u = 0.0;      // J/kg
    double cp = 0.0;     // J/kg K
    double cv = 0.0;     // J/kg K
    double w = 0.0;      // speed of sound, m/s
    double drhodp = 0.0; // (d rho / d p) at constant T, kg/m3 Pa
    int regione = 0;     // 1 or 2
};

// Region of (T, p): 1, 2, or 0 when the point lies outside regions 1 and 2
// (region 3, region 5, or outside the range). On the saturation line the
// liquid side (1) is returned.
int Regione(double T, double p);

// Saturation pressure (Pa) at T (K), 273.15 K <= T <= Tc (region 4, eq. 30).
double Psat(double T);
// Saturation temperature (K) at p (Pa), 611.213 Pa <= p <= pc (eq. 31).
double Tsat(double p);

// Boundary between regions 2 and 3: pressure (Pa) at T (K) and its inverse.
double PB23(double T);
double TB23(double p);

// Forward equations: the full state at (T, p) in the region named.
Stato Regione1(double T, double p);
Stato Regione2(double T, double p);
// State in whichever of regions 1 and 2 holds (T, p); regione 0 when none.
Stato Proprieta(double T, double p);

// Liquid water at t (°C) as the liquid-side fluids take it: at 1 atm, or on the
// saturation line above 100 °C.
Stato AcquaLiquida(double t);

// Saturated liquid and saturated vapour at T (K), 273.15 K <= T <= 623.15 K.
Stato LiquidoSaturo(double T);
Stato VaporeSaturo(double T);

// Temperature (K) at (p, h) in region 1 or 2: the IF97 backward equation
// refined by Newton steps on the forward equation, so that the forward
// enthalpy at the result matches h to round-off. Returns 0 when (p, h) is
// in neither region (two-phase, region 3, or out of range).
double T_ph(double p, double h);
// The backward equations alone (T1(p,h) eq. 11; T2a/T2b/T2c(p,h) eq. 22-24).
double T1_ph(double p, double h);
double T2_ph(double p, double h);

// Dynamic viscosity (Pa s) at density rho (kg/m3) and T (K): IAPWS 2008,
// industrial form (critical enhancement factor taken as 1).
double Viscosita(double rho, double T);
// Thermal conductivity (W/m K) of an IF97 state: IAPWS 2011, industrial
// form, critical enhancement included.
double Conducibilita(const Stato& st);
// The same without the critical enhancement (lambda0 * lambda1), W/m K.
double ConducibilitaBase(double rho, double T);

} // namespace if97
