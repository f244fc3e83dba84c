#pragma once

struct dim;
struct geom;

// Design limits of a coil: the design temperatures and pressures the coil
// screens give the document, which the data sheets print and the stored
// calculation keeps. Temperatures °C, pressures bar.

// Design limits of a single-phase coil between the air and liquid temperatures.
struct LimitiProgetto {
    double tMax = 0.0;
    double tMin = 0.0;
    double pressione = 0.0; // working, maximum and design pressure, bar
};
LimitiProgetto CalcolaLimitiProgetto(double tAria, double tLiquido);

// Design temperature of a run: the next multiple of 5 above t, plus 5 °C.
double TemperaturaProgetto(double t);

// The document's four limits; the values of none: tMin -999, the others -1.
struct LimitiDocumento {
    double tMin = -999.0;
    double tMax = -1.0;
    double pressioneMax = -1.0;
    double pressioneLavoro = -1.0;
};

// The limits of a rated row of kind `tipo` (TB_MONOFASE, TB_CONDENSATORE,
// TB_EVAPORATORE) by the rules of its coil screen, from the row's records
// alone. The design pressure of a refrigerant coil is the one its run gave
// the geometry, else the one its tube family and wall give (none when they
// cannot hold the pressure); the other limits always follow.
LimitiDocumento LimitiProgettoRiga(int tipo, const dim& d, const geom& g);
