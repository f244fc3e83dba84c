#pragma once
// Published reference equations of state of the pure refrigerants and of the
// components of the blends. Residual terms, ideal-gas terms and constants are
// transcribed from the papers cited above each table. The enthalpy and entropy
// offsets of the ideal-gas parts are left out: CFreon sets the IIR reference
// state (h = 200 kJ/kg, s = 1 kJ/kg K for the saturated liquid at 0 °C) itself.

#include "CorrelazioniTrasporto.h"

namespace refrigeranti::fluidi {

// R134a: R. Tillner-Roth, H. D. Baehr, J. Phys. Chem. Ref. Data 23 (1994) 657-729.
inline constexpr TermineIdealePotenza kR134aIdeale[] = {{-9.723916, -0.5}, {-3.92717, -0.75}};
inline constexpr TerminePotenza kR134aResiduo[] = {
    {0.05586817, -0.5, 2, 0, 0}, {0.498223, 0, 1, 0, 0}, {0.02458698, 0, 3, 0, 0},
    {0.0008570145, 0, 6, 0, 0}, {0.0004788584, 1.5, 6, 0, 0}, {-1.800808, 1.5, 1, 0, 0},
    {0.2671641, 2, 1, 0, 0}, {-0.04781652, 2, 2, 0, 0}, {0.01423987, 1, 5, 1, 0},
    {0.3324062, 3, 2, 1, 0}, {-0.007485907, 5, 2, 1, 0}, {0.0001017263, 1, 4, 2, 0},
    {-0.5184567, 5, 1, 2, 0}, {-0.08692288, 5, 4, 2, 0}, {0.2057144, 6, 1, 2, 0},
    {-0.005000457, 10, 2, 2, 0}, {0.0004603262, 10, 4, 2, 0}, {-0.003497836, 10, 1, 3, 0},
    {0.006995038, 18, 5, 3, 0}, {-0.01452184, 22, 3, 3, 0}, {-0.0001285458, 50, 10, 4, 0}};
inline constexpr DatiFluido kR134a{
    "R134a", 0.102032, 8.314471, 374.18, 4978.830171, 374.21, 4.05928e6, 5017.053, 169.85, 0.32684,
    -1.629789, kR134aIdeale, {}, kR134aResiduo, {}, {}, {.sigma = 0.468932, .epsK = 299.363, .viscosita = &trasporto::kViscositaR134a,
     .conducibilita = &trasporto::kConducibilitaR134a, .critici = {1.0 / 1.89202e9, 0.194e-9, 0.0496, 1.03}}};

// R22: A. Kamei, S. W. Beyerlein, R. T. Jacobsen, Int. J. Thermophys. 16 (1995) 1155-1164.
// Transport: corresponding states on R134a, viscosity shape factor of S. A. Klein, M. O.
// McLinden, A. Laesecke, Int. J. Refrig. 20 (1997) 208-217, Lennard-Jones parameters and
// conductivity factors of M. O. McLinden, S. A. Klein, R. A. Perkins, Int. J. Refrig. 23 (2000) 43-63.
inline constexpr TermineIdealePotenza kR22Ideale[] = {{-0.0222800387550675, -1.0}};
inline constexpr TermineEinstein kR22Einstein[] = {
    {1, 11.78545471777306}, {1, 5.240144329059424}, {1, 5.111575732138263},
    {1, 4.589509308276581}, {1, 4.34795618678834}, {1, 3.147982615524174},
    {1, 2.322026780757931}, {1, 1.640223615266927}, {1, 1.437630674663887}};
inline constexpr TerminePotenza kR22Residuo[] = {
    {0.0695645445236, -1, 1, 0, 0}, {25.2275419999, 1.75, 1, 0, 0}, {-202.351148311, 2.25, 1, 0, 0},
    {350.063090302, 2.5, 1, 0, 0}, {-223.134648863, 2.75, 1, 0, 0}, {48.8345904592, 3, 1, 0, 0},
    {0.0108874958556, 5.5, 1, 0, 0}, {0.590315073614, 1.5, 2, 0, 0}, {-0.689043767432, 1.75, 2, 0, 0},
    {0.284224445844, 3.5, 2, 0, 0}, {0.125436457897, 1, 3, 0, 0}, {-0.0113338666416, 4.5, 3, 0, 0},
    {-0.063138895917, 1.5, 4, 0, 0}, {0.00974021015232, 0.5, 5, 0, 0}, {-0.000408406844722, 4.5, 6, 0, 0},
    {0.00074194877357, 1, 7, 0, 0}, {0.000315912525922, 4, 7, 0, 0}, {8.76009723338e-06, 5, 7, 0, 0},
    {-0.000110343340301, -0.5, 8, 0, 0}, {-7.05323356879e-05, 3.5, 8, 0, 0}, {0.23585073151, 5, 2, 2, 0},
    {-0.192640494729, 7, 2, 2, 0}, {0.00375218008557, 12, 2, 2, 0}, {-4.48926036678e-05, 15, 2, 2, 0},
    {0.0198120520635, 3.5, 3, 3, 0}, {-0.0356958425255, 3.5, 4, 2, 0}, {0.0319594161562, 8, 4, 2, 0},
    {2.60284291078e-06, 15, 4, 2, 0}, {-0.00897629021967, 25, 4, 4, 0}, {0.0345482791645, 3, 6, 2, 0},
    {-0.00411831711251, 9, 6, 2, 0}, {0.00567428536529, 19, 6, 4, 0}, {-0.00563368989908, 2, 8, 2, 0},
    {0.00191384919423, 7, 8, 2, 0}, {-0.00178930036389, 13, 8, 4, 0}};
inline constexpr DatiFluido kR22{
    "R22", 0.086468, 8.31451, 369.295, 6058.22, 369.295, 4.99e6, 6058.22, 115.73, 0.22082,
    3.00526140446, kR22Ideale, kR22Einstein, kR22Residuo, {}, {}, {.sigma = 0.4666, .epsK = 284.72, .psi = {1.106, -0.0491, 0.0},
     .chi = {1.075, -0.038574, 0.0, 0.0}, .fint = {7.7817e-4, 1.2536e-6}}};

// R32: R. Tillner-Roth, A. Yokozeki, J. Phys. Chem. Ref. Data 26 (1997) 1273-1328.
// Transport: its own correlations (see CorrelazioniTrasporto.cpp); the conductivity's critical
// enhancement with the cut-off wave number of that correlation.
inline constexpr TermineEinstein kR32Einstein[] = {
    {1.160761, 2.2718538}, {2.645151, 11.914421}, {5.794987, 5.1415638}, {1.129475, 32.768217}};
inline constexpr TerminePotenza kR32Residuo[] = {
    {1.046634, 0.25, 1, 0, 0}, {-0.5451165, 1, 2, 0, 0}, {-0.002448595, -0.25, 5, 0, 0},
    {-0.04877002, -1, 1, 0, 0}, {0.03520158, 2, 1, 0, 0}, {0.00162275, 2, 3, 0, 0},
    {2.377225e-05, 0.75, 8, 0, 0}, {0.029149, 0.25, 4, 0, 0}, {0.003386203, 18, 4, 4, 0},
    {-0.004202444, 26, 4, 3, 0}, {0.0004782025, -1, 8, 1, 0}, {-0.005504323, 25, 3, 4, 0},
    {-0.02418396, 1.75, 5, 1, 0}, {0.4209034, 4, 1, 2, 0}, {-0.4616537, 5, 1, 2, 0},
    {-1.200513, 1, 3, 1, 0}, {-2.59155, 1.5, 1, 1, 0}, {-1.400145, 1, 2, 1, 0},
    {0.8263017, 0.5, 3, 1, 0}};
inline constexpr DatiFluido kR32{
    "R32", 0.052024, 8.314471, 351.255, 8150.0846, 351.255, 5.782e6, 8150.0846, 136.34, 0.2769,
    3.004486, {}, kR32Einstein, kR32Residuo, {}, {}, {.sigma = 0.411, .epsK = 290.0, .viscosita = &trasporto::kViscositaR32,
     .conducibilita = &trasporto::kConducibilitaR32, .critici = {5.582925e-10, 0.194e-9, 0.0496, 1.03}}};

// R125: E. W. Lemmon, R. T. Jacobsen, J. Phys. Chem. Ref. Data 34 (2005) 69-108.
inline constexpr TermineIdealePotenza kR125Ideale[] = {{-49.8651, -0.1}};
inline constexpr TermineEinstein kR125Einstein[] = {{2.303, 0.92578}, {5.086, 2.22895}, {7.3, 5.03283}};
inline constexpr TerminePotenza kR125Residuo[] = {
    {5.28076, 0.669, 1, 0, 0}, {-8.67658, 1.05, 1, 0, 0}, {0.7501127, 2.75, 1, 0, 0},
    {0.7590023, 0.956, 2, 0, 0}, {0.01451899, 1, 4, 0, 0}, {4.777189, 2, 1, 1, 0},
    {-3.330988, 2.75, 1, 1, 0}, {3.775673, 2.38, 2, 1, 0}, {-2.290919, 3.37, 2, 1, 0},
    {0.8888268, 3.47, 3, 1, 0}, {-0.6234864, 2.63, 4, 1, 0}, {-0.04127263, 3.45, 5, 1, 0},
    {-0.08455389, 0.72, 1, 2, 0}, {-0.1308752, 4.23, 5, 2, 0}, {0.008344962, 0.2, 1, 3, 0},
    {-1.532005, 4.5, 2, 2, 1.7}, {-0.05883649, 29, 3, 3, 7}, {0.02296658, 24, 5, 3, 6}};
inline constexpr DatiFluido kR125{
    "R125", 0.1200214, 8.314472, 339.173, 4779.0, 339.173, 3.6177e6, 4779.0, 172.52, 0.3052,
    -1.0, kR125Ideale, kR125Einstein, kR125Residuo, {}, {}, {.sigma = 0.5235, .epsK = 237.077, .viscosita = &trasporto::kViscositaR125,
     .conducibilita = &trasporto::kConducibilitaR125, .critici = {1.0 / 1.7139e9, 0.194e-9, 0.0496, 1.03}}};

// R143a: E. W. Lemmon, R. T. Jacobsen, J. Phys. Chem. Ref. Data 29 (2000) 521-552.
// Transport: corresponding states on R134a with the Lennard-Jones parameters and conductivity
// factors of McLinden et al. (2000, as for R22). The viscosity shape factor is fitted by least
// squares to the check value of M. L. Huber, NISTIR 8209 (2018), Table 7 (103.2252 uPa s at
// 311.3 K, 10.627 mol/L) and, through the blend mixing rule, to the saturated-liquid
// viscosities of R404A and R507A from -40 to 50 °C of V. Z. Geller, D. B. Bivens,
// A. Yokozeki, Proc. Int. Refrig. Conf. Purdue (2000); that of Klein et al. (1997), fitted
// on an earlier R134a reference, leaves those blends 12-19 % low at -30 °C.
// The Eucken factor of the internal conductivity is fitted likewise, through the blends'
// dilute-gas mixing rule (CTrasporto.h), to the saturated-vapour conductivities of R404A and
// R507A from -20 to 40 °C of V. Z. Geller, B. Z. Nemzer, U. V. Cheremnykh, Int. J. Thermophys.
// 22 (2001) 1035-1043 (that of McLinden et al. leaves them 2-6 % high), and the constant of the
// conductivity shape factor raised by 0.01 so that their saturated liquid keeps its agreement
// with the same measurements (within 4.3 %) and the NISTIR 8209 check value (+2.4 %).
inline constexpr TermineIdealePotenza kR143aIdeale[] = {{-16.591049152078973, -0.33}};
inline constexpr TermineEinstein kR143aEinstein[] = {{4.4402, 5.178440800677737}, {3.7515, 2.379596191489546}};
inline constexpr TerminePotenza kR143aResiduo[] = {
    {7.7736443, 0.67, 1, 0, 0}, {-8.70185, 0.833, 1, 0, 0}, {-0.27779799, 1.7, 1, 0, 0},
    {0.1460922, 1.82, 2, 0, 0}, {0.0089581616, 0.35, 5, 0, 0}, {-0.20552116, 3.9, 1, 1, 0},
    {0.10653258, 0.95, 3, 1, 0}, {0.023270816, 0, 5, 1, 0}, {-0.013247542, 1.19, 7, 1, 0},
    {-0.04279387, 7.2, 1, 2, 0}, {0.36221685, 5.9, 2, 2, 0}, {-0.25671899, 7.65, 2, 2, 0},
    {-0.092326113, 7.5, 3, 2, 0}, {0.083774837, 7.45, 4, 2, 0}, {0.017128445, 15.5, 2, 3, 0},
    {-0.01725611, 22, 3, 3, 0}, {0.0049080492, 19, 5, 3, 0}};
inline constexpr DatiFluido kR143a{
    "R143a", 0.084041, 8.314472, 345.857, 5128.45, 345.857, 3.761e6, 5128.45, 161.34, 0.2615,
    -1.0, kR143aIdeale, kR143aEinstein, kR143aResiduo, {}, {}, {.sigma = 0.5025, .epsK = 267.1, .psi = {0.940, 0.0165, 0.0},
     .chi = {1.1879, -0.20541, 0.06487, -0.006473}, .fint = {9.606e-4, 9.401e-07}}};

// R1234yf: M. Richter, M. O. McLinden, E. W. Lemmon, J. Chem. Eng. Data 56 (2011) 3254-3264.
// Conductivity: R. A. Perkins, M. L. Huber (2011), see CorrelazioniTrasporto.cpp, which in blends
// gives its dilute gas in place of the generic Eucken factor (2.5-3.5 % low above 290 K);
// viscosity by corresponding states on R134a.
inline constexpr TermineEinstein kR1234yfEinstein[] = {
    {7.549, 1.951882560826424}, {1.537, 2.384123963572108}, {2.03, 12.13809976892755}, {7.455, 4.770966426532554}};
inline constexpr TerminePotenza kR1234yfResiduo[] = {
    {0.04592563, 1, 4, 0, 0}, {1.546958, 0.32, 1, 0, 0}, {-2.355237, 0.929, 1, 0, 0},
    {-0.4827835, 0.94, 2, 0, 0}, {0.1758022, 0.38, 3, 0, 0}, {-1.210006, 2.28, 1, 2, 0},
    {-0.6177084, 1.76, 3, 2, 0}, {0.6805262, 0.97, 2, 1, 0}, {-0.6968555, 2.44, 2, 2, 0},
    {-0.02695779, 1.05, 7, 1, 0}};
inline constexpr TermineGauss kR1234yfGauss[] = {
    {1.389966, 1.4, 1, 1.02, 1.42, 1.13, 0.712}, {-0.4777136, 3, 1, 1.336, 2.31, 0.67, 0.91},
    {-0.1975184, 3.5, 3, 1.055, 0.89, 0.46, 0.677}, {-1.147646, 1, 3, 5.84, 80, 1.28, 0.718},
    {0.0003428541, 3.5, 2, 16.2, 108, 1.2, 1.64}};
inline constexpr DatiFluido kR1234yf{
    "R1234yf", 0.1140415928, 8.314472, 367.85, 4170.0, 367.85, 3.3822e6, 4170.0, 220.0, 0.276,
    4.944, {}, kR1234yfEinstein, kR1234yfResiduo, kR1234yfGauss, {}, {.sigma = 0.5328, .epsK = 281.14,
     .conducibilita = &trasporto::kConducibilitaR1234yf, .critici = {1.0 / 1.713796e9, 0.194e-9, 0.0496, 1.03}}};

// R1234ze(E): M. Thol, E. W. Lemmon, Int. J. Thermophys. 37 (2016) 28. Viscosity of the pure
// fluid: M. L. Huber, M. J. Assael (2016), see CorrelazioniTrasporto.cpp; in blends, corresponding
// states on R134a with a shape factor fitted to the data of X. Zhao et al., J. Chem. Eng. Data 59
// (2014) 1366-1371.
inline constexpr TermineEinstein kR1234zeEinstein[] = {{9.3575, 1.34113088966911}, {10.717, 5.15538034001459}};
inline constexpr TerminePotenza kR1234zeResiduo[] = {
    {0.03982797, 1, 4, 0, 0}, {1.812227, 0.223, 1, 0, 0}, {-2.537512, 0.755, 1, 0, 0},
    {-0.5333254, 1.24, 2, 0, 0}, {0.1677031, 0.44, 3, 0, 0}, {-1.323801, 2, 1, 2, 0},
    {-0.6694654, 2.2, 3, 2, 0}, {0.8072718, 1.2, 2, 1, 0}, {-0.7740229, 1.5, 2, 2, 0},
    {-0.01843846, 0.9, 7, 1, 0}};
inline constexpr TermineGauss kR1234zeGauss[] = {
    {1.407916, 1.33, 1, 1.0, 1.21, 0.943, 0.728}, {-0.4237082, 1.75, 1, 1.61, 1.37, 0.642, 0.87},
    {-0.2270068, 2.11, 3, 1.24, 0.98, 0.59, 0.855}, {-0.805213, 1, 3, 9.34, 171, 1.2, 0.79},
    {0.00994318, 1.5, 2, 5.78, 47.4, 1.33, 1.3}, {-0.008798793, 1, 1, 3.08, 15.4, 0.64, 0.71}};
inline constexpr DatiFluido kR1234ze{
    "R1234ze(E)", 0.1140415928, 8.314472, 382.52, 4290.0, 382.52, 3.63625e6, 4290.0, 168.62, 0.313,
    3.0, {}, kR1234zeEinstein, kR1234zeResiduo, kR1234zeGauss, {}, {.sigma = 0.5017, .epsK = 292.11,
     .viscosita = &trasporto::kViscositaR1234ze, .conducibilita = &trasporto::kConducibilitaR1234ze,
     .psi = {0.72309634, 0.2235595, -0.04217}, .critici = {1.0 / 1.713796e9, 0.194e-9, 0.0496, 1.03}}};

// CO2: R. Span, W. Wagner, J. Phys. Chem. Ref. Data 25 (1996) 1509-1596.
inline constexpr TermineEinstein kCO2Einstein[] = {
    {1.99427042, 3.15163}, {0.62105248, 6.1119}, {0.41195293, 6.77708}, {1.04028922, 11.32384}, {0.08327678, 27.08792}};
inline constexpr TerminePotenza kCO2Residuo[] = {
    {0.388568232032, 0, 1, 0, 0}, {2.93854759427, 0.75, 1, 0, 0}, {-5.5867188535, 1, 1, 0, 0},
    {-0.767531995925, 2, 1, 0, 0}, {0.317290055804, 0.75, 2, 0, 0}, {0.548033158978, 2, 2, 0, 0},
    {0.122794112203, 0.75, 3, 0, 0}, {2.16589615432, 1.5, 1, 1, 0}, {1.58417351097, 1.5, 2, 1, 0},
    {-0.231327054055, 2.5, 4, 1, 0}, {0.0581169164314, 0, 5, 1, 0}, {-0.553691372054, 1.5, 5, 1, 0},
    {0.489466159094, 2, 5, 1, 0}, {-0.0242757398435, 0, 6, 1, 0}, {0.0624947905017, 1, 6, 1, 0},
    {-0.121758602252, 2, 6, 1, 0}, {-0.370556852701, 3, 1, 2, 0}, {-0.0167758797004, 6, 1, 2, 0},
    {-0.11960736638, 3, 4, 2, 0}, {-0.0456193625088, 6, 4, 2, 0}, {0.0356127892703, 8, 4, 2, 0},
    {-0.00744277271321, 6, 7, 2, 0}, {-0.00173957049024, 0, 8, 2, 0}, {-0.0218101212895, 7, 2, 3, 0},
    {0.0243321665592, 12, 3, 3, 0}, {-0.0374401334235, 16, 3, 3, 0}, {0.143387157569, 22, 5, 4, 0},
    {-0.134919690833, 24, 5, 4, 0}, {-0.0231512250535, 16, 6, 4, 0}, {0.0123631254929, 24, 7, 4, 0},
    {0.00210583219729, 8, 8, 4, 0}, {-0.000339585190264, 2, 10, 4, 0}, {0.00559936517716, 28, 4, 5, 0},
    {-0.000303351180556, 14, 8, 6, 0}};
inline constexpr TermineGauss kCO2Gauss[] = {
    {-213.654886883, 1, 2, 25, 325, 1.16, 1}, {26641.5691493, 0, 2, 25, 300, 1.19, 1},
    {-24027.2122046, 1, 2, 25, 300, 1.19, 1}, {-283.41603424, 3, 3, 15, 275, 1.25, 1},
    {212.472844002, 3, 3, 20, 275, 1.22, 1}};
inline constexpr TermineNonAnalitico kCO2NonAnalitici[] = {
    {-0.666422765408, 3.5, 0.875, 0.3, 0.7, 0.3, 10, 275},
    {0.726086323499, 3.5, 0.925, 0.3, 0.7, 0.3, 10, 275},
    {0.0550686686128, 3.0, 0.875, 0.3, 0.7, 1.0, 12.5, 275}};
inline constexpr DatiFluido kCO2{
    "CO2", 0.0440098, 8.31451, 304.1282, 10624.9063, 304.1282, 7.3773e6, 10624.9063, 216.592, 0.22394,
    2.5, {}, kCO2Einstein, kCO2Residuo, kCO2Gauss, kCO2NonAnalitici, {.sigma = 0.3941, .epsK = 195.2, .viscosita = &trasporto::kViscositaCO2,
     .conducibilita = &trasporto::kConducibilitaCO2, .critici = {0.4e-9, 1.5e-10, 0.052, 1.02}}};

// R23: S. G. Penoncello, E. W. Lemmon, Z. Shan, R. T. Jacobsen, J. Phys. Chem. Ref. Data 32 (2003) 1473-1499.
// Its transport correlations carry their own critical term (qDinv = 0 leaves it alone).
inline constexpr TermineEinstein kR23Einstein[] = {
    {2.371, 2.485858339486724}, {3.237, 4.874821663052594}, {2.61, 7.133477896242144}, {0.8274, 16.4086697650797}};
inline constexpr TerminePotenza kR23Residuo[] = {
    {7.041529, 0.744, 1, 0, 0}, {-8.259512, 0.94, 1, 0, 0}, {0.00805304, 4.3, 1, 0, 0},
    {-0.08617615, 1.46, 2, 0, 0}, {0.00633341, 0.68, 5, 0, 0}, {-0.1863285, 4.8, 1, 1, 0},
    {0.328051, 1.5, 2, 1, 0}, {0.5191023, 2.07, 3, 1, 0}, {0.06916144, 0.09, 5, 1, 0},
    {-0.005045875, 9.6, 1, 2, 0}, {-0.01744221, 0.19, 2, 2, 0}, {-0.05003972, 11.2, 2, 2, 0},
    {0.04729813, 0.27, 4, 2, 0}, {-0.06164031, 1.6, 4, 2, 0}, {0.01583585, 10.3, 4, 2, 0},
    {-0.00179579, 14, 2, 3, 0}, {-0.001099007, 15, 2, 4, 0}};
inline constexpr DatiFluido kR23{
    "R23", 0.07001385, 8.314472, 299.293, 7520.0, 299.293, 4.832e6, 7520.0, 118.02, 0.263,
    2.999, {}, kR23Einstein, kR23Residuo, {}, {}, {.sigma = 0.4278, .epsK = 243.91, .viscosita = &trasporto::kViscositaR23,
     .conducibilita = &trasporto::kConducibilitaR23, .critici = {0.0, 0.0, 1.0, 0.0}}};

// R717 (ammonia): R. Tillner-Roth, F. Harms-Watzenberg, H. D. Baehr, DKV-Tagungsbericht 20 (1993) 167-181.
inline constexpr TermineIdealePotenza kR717Ideale[] = {{11.47434, 1.0 / 3.0}, {-1.296211, -1.5}, {0.5706757, -1.75}};
inline constexpr TerminePotenza kR717Residuo[] = {
    {0.04554431, -0.5, 2, 0, 0}, {0.7238548, 0.5, 1, 0, 0}, {0.0122947, 1, 4, 0, 0},
    {-1.858814, 1.5, 1, 0, 0}, {2.141882e-11, 3, 15, 0, 0}, {-0.0143002, 0, 3, 1, 0},
    {0.3441324, 3, 3, 1, 0}, {-0.2873571, 4, 1, 1, 0}, {2.352589e-05, 4, 8, 1, 0},
    {-0.03497111, 5, 2, 1, 0}, {0.02397852, 3, 1, 2, 0}, {0.001831117, 5, 8, 2, 0},
    {-0.04085375, 6, 1, 2, 0}, {0.2379275, 8, 2, 2, 0}, {-0.03548972, 8, 3, 2, 0},
    {-0.1823729, 10, 2, 2, 0}, {0.02281556, 10, 4, 2, 0}, {-0.006663444, 5, 3, 3, 0},
    {-0.008847486, 7.5, 1, 3, 0}, {0.002272635, 15, 2, 3, 0}, {-0.0005588655, 30, 4, 3, 0}};
inline constexpr DatiFluido kR717{
    "R717", 0.01703026, 8.314471, 405.4, 13211.777154312385, 405.4, 11.333e6, 13211.777154312385, 195.495, 0.25601,
    -1.0, kR717Ideale, {}, kR717Residuo, {}, {}, {.sigma = 0.2957, .epsK = 386.0, .viscosita = &trasporto::kViscositaAmmoniaca,
     .conducibilita = &trasporto::kConducibilitaAmmoniaca}};

// R290 (propane): E. W. Lemmon, M. O. McLinden, W. Wagner, J. Chem. Eng. Data 54 (2009) 3141-3180.
inline constexpr TermineEinstein kR290Einstein[] = {
    {3.043, 1.062478}, {5.874, 3.344237}, {9.337, 5.363757}, {7.922, 11.762957}};
inline constexpr TerminePotenza kR290Residuo[] = {
    {0.042910051, 1, 4, 0, 0}, {1.7313671, 0.33, 1, 0, 0}, {-2.4516524, 0.8, 1, 0, 0},
    {0.34157466, 0.43, 2, 0, 0}, {-0.46047898, 0.9, 2, 0, 0}, {-0.66847295, 2.46, 1, 1, 0},
    {0.20889705, 2.09, 3, 1, 0}, {0.19421381, 0.88, 6, 1, 0}, {-0.22917851, 1.09, 6, 1, 0},
    {-0.60405866, 3.25, 2, 2, 0}, {0.066680654, 4.62, 3, 2, 0}};
inline constexpr TermineGauss kR290Gauss[] = {
    {0.017534618, 0.76, 1, 0.963, 2.33, 0.684, 1.283}, {0.33874242, 2.5, 1, 1.977, 3.47, 0.829, 0.6936},
    {0.22228777, 2.75, 1, 1.917, 3.15, 1.419, 0.788}, {-0.23219062, 3.05, 2, 2.307, 3.19, 0.817, 0.473},
    {-0.09220694, 2.55, 2, 2.546, 0.92, 1.5, 0.8577}, {-0.47575718, 8.4, 4, 3.28, 18.8, 1.426, 0.271},
    {-0.017486824, 6.75, 1, 14.6, 547.8, 1.093, 0.948}};
inline constexpr DatiFluido kR290{
    "R290", 0.04409562, 8.314472, 369.89, 5000.0, 369.89, 4.2512e6, 5000.0, 85.525, 0.1521,
    3.0, {}, kR290Einstein, kR290Residuo, kR290Gauss, {}, {.sigma = 0.49748, .epsK = 263.88, .viscosita = &trasporto::kViscositaPropano,
     .conducibilita = &trasporto::kConducibilitaPropano, .critici = {7.16635e-10, 0.194e-9, 0.0496, 1.03}}};

}  // namespace refrigeranti::fluidi
