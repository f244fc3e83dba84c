#pragma once

struct geom;

// The finned length, for one length-to-height ratio, whose air face velocity
// falls inside a velocity window: the search starts from the lower bound and
// steps the length up (face too small, velocity too high) or down (face too
// large) until the velocity is in the window, the face is taller than
// allowed, a bound is passed, or three alternating moves show the window is
// narrower than one step.
struct ParametriRicercaLunghezza {
    int lunghezzaMin = 500;       // mm: lower bound and start
    int lunghezzaMax = 2000;      // mm
    int passo = 200;              // mm
    int altezzaMax = 1920;        // mm
    double velMin = 0.8;          // m/s
    double velMax = 6.0;          // m/s
    double rapporto = 1.0;        // length / height
    double passoTubi = 25.0;      // mm
    double portataAria = 0.0;     // standard m3/h
    double fattoreDensita = 1.0;  // standard density / inlet density
    double umiditaAssoluta = 0.0; // kg water / kg dry air at the inlet
};

struct EsitoRicercaLunghezza {
    // The last face evaluated.
    int tubi = 0;
    int lunghezza = 0;
    double altezza = 0.0;
    double velocita = 0.0;
    // The search variable at the stop: the face's length when the window was
    // met, one step beyond it otherwise.
    int lunghezzaCercata = 0;
    int valutazioni = 0;
};

// Face velocity, m/s, of a standard air flow through a face of `lunghezza` x
// `altezza` mm at the inlet state.
double VelocitaFrontale(double portataAria, int lunghezza, double altezza, double fattoreDensita,
                        double umiditaAssoluta);

EsitoRicercaLunghezza CercaLunghezza(const ParametriRicercaLunghezza& p);

// The search on a coil: the tube pitch from `g` and the standard air flow
// `portataAria` complete `p`; the last face evaluated goes into `g` (length,
// tubes, height). Returns the length searched (lunghezzaCercata).
int CercaLunghezzaBatteria(ParametriRicercaLunghezza p, geom& g, double portataAria);
