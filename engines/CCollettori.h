#pragma once
#include "geom.h"
#include "risultato.h"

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
    // counts once its size is chosen and its bore is positive.
    void Imposta(const geom& g, double altezza);

    // Pa lost across both sides by the flow at the headers.
    double Perdita(const risultato::FlussoCollettori& f) const;

    // Headers sized automatically are chosen after the rating from its flow
    // and duty, so the rating leaves them out and records its flow at the
    // headers (r.flussoCollettori). Once sized (g), their loss joins the
    // tube-side pressure drop (and, for a condenser, its saturation drop and
    // the header velocities velocitaBifase[0] and [1]). Counted once however
    // often it runs on the same result: a new sizing replaces the loss
    // counted before (r.dpCollettori). Nothing for a result rated with its
    // headers in.
    static void ContaDopoLaCorsa(const geom& g, risultato& r, bool condensatore);

    // Pa lost by the flow m (kg/s) of density rho (kg/m3) and viscosity mu
    // (Pa s) across one side; 0 without a header.
    static double Perdita(const Lato& lato, double m, double rho, double mu);
    // m/s of that flow in one header of the side; 0 without a header.
    static double Velocita(const Lato& lato, double m, double rho);

    Lato ingresso, uscita;
};
