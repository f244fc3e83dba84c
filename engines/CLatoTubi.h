#pragma once

// Single-phase heat transfer and pressure loss inside round tubes.
//
// Heat transfer, by the tube-side correlation of the calculation settings:
//   1 Dittus-Boelter (1930):  Nu = 0.023 Re^0.8 Pr^n, n = 0.4 heating the fluid, 0.3 cooling it
//   2 Gnielinski (1976):      Nu = (f/8)(Re-1000)Pr / (1+12.7 (f/8)^0.5 (Pr^2/3-1)) (1+(d/L)^2/3),
//                             f = (1.8 log10 Re - 1.5)^-2
//   3 Petukhov-Popov (1970):  Nu = (f/8) Re Pr / (1.07+12.7 (f/8)^0.5 (Pr^2/3-1)),
//                             f = (1.82 log10 Re - 1.64)^-2
//   4 Sieder-Tate (1936):     Nu = 0.027 Re^0.8 Pr^1/3 (mu/mu_wall)^0.14; the wall-viscosity
//                             factor applies in every regime
// The chosen correlation covers Re >= 10000. Below 2300 the flow is laminar and
// developing over each tube length (Gnielinski's superposition for simultaneously
// developing flow, VDI Heat Atlas G1); between 2300 and 10000 Nu is interpolated
// linearly in Re between the laminar value at 2300 and the turbulent one at
// 10000 (Gnielinski 1995), so Nu is continuous and rises with Re.
//
// Pressure loss: Darcy friction factor of Churchill (1977), valid over all regimes;
// 180-degree return bends by Hooper's 2-K method (1981, long-radius return bend,
// K1 = 1000, Kinf = 0.30).
namespace latoTubi {

enum Correlazione { DITTUS_BOELTER = 1, GNIELINSKI = 2, PETUKHOV = 3, SIEDER_TATE = 4 };

// A tube as the correlations see it: inner diameter over length d/L, with the
// length factor 1 + (d/L)^2/3 of Gnielinski's correlation worked out once.
struct Tubo {
    Tubo() = default;
    explicit Tubo(double dSuL);
    double dSuL = 0.0;
    double fattoreLunghezza = 1.0;
};

// Mean Nusselt number over a tube of length l and inner diameter d.
// `riscaldato`: the fluid is heated (wall warmer); `rapportoViscosita`: mu / mu_wall.
double Nusselt(int correlazione, double re, double pr, const Tubo& tubo, bool riscaldato, double rapportoViscosita);
double Nusselt(int correlazione, double re, double pr, double dSuL, bool riscaldato, double rapportoViscosita);

// Darcy friction factor (Churchill 1977) for relative roughness eps/d.
double Attrito(double re, double rugositaRelativa);

// Loss coefficient of one 180-degree return bend, tube inner diameter d (m).
double PerditaCurva(double re, double d);

} // namespace latoTubi
