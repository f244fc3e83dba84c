#pragma once
#include "geom.h"

// The headers at the two ends of a coil's circuits, as the tube side sees
// them: the whole flow passes each side's headers (several in parallel share
// it, each running its share of the coil height).
//
// Pressure lost across one side, at the velocity v of the full flow of one
// header of bore D and length L:
//   dp = (K + f L / (3 D)) rho v^2 / 2,  K = 1
// K is the branch loss of the tubes' flow turning into or out of the header
// (Idelchik, Handbook of Hydraulic Resistance, dividing and combining tees:
// about one velocity head of the run); the flow along a header falls
// linearly from its full value to nothing, so its friction is a third of the
// full flow's over the same length. f is the Darcy factor of the tubes
// (Churchill, drawn tube).
class CCollettori {
public:
    struct Lato {
        double di = 0.0;        // bore, m (0: no header sized on this side)
        int numero = 0;         // headers in parallel
        double lunghezza = 0.0; // length of one header, m
        bool Presente() const { return di > 0.0 && numero > 0 && lunghezza > 0.0; }
    };

    // From the geometry record and the height the circuits span (m). A side
    // counts once its size is chosen (an automatic size, -1, is chosen only
    // after the rating) and its bore is positive.
    void Imposta(const geom& g, double altezza);

    // Pa lost by the flow m (kg/s) of density rho (kg/m3) and viscosity mu
    // (Pa s) across one side; 0 without a header.
    static double Perdita(const Lato& lato, double m, double rho, double mu);
    // m/s of that flow in one header of the side; 0 without a header.
    static double Velocita(const Lato& lato, double m, double rho);
    // m/s in one header of the side of the flow that runs at vTubi (m/s)
    // through `circuiti` tubes of bore diTubo (m) at the same density: the
    // velocities of a coil rated before its headers were sized.
    static double DaiTubi(const Lato& lato, double vTubi, int circuiti, double diTubo);

    Lato ingresso, uscita;
};
