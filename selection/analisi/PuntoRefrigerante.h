#pragma once
#include <QString>

struct dim;
namespace refrigeranti {
class CFreon;
}

// The refrigerant side of a condenser or evaporator point of the capacity
// analysis, set from its saturation pressure as the screen sets it when
// that pressure is typed: the saturation temperature of the pressure, the
// refrigerant inlet temperature and, for a direct-expansion evaporator, the
// inlet quality of the liquid coming from the condenser at that pressure.

// Statuses of a point whose refrigerant side cannot be set (the engine's
// statuses are positive).
enum StatoPuntoRefrigerante : int {
    PUNTO_SENZA_SATURAZIONE = -1, // no saturation state at the pressure
    PUNTO_TITOLO_IMPOSSIBILE = -2, // the liquid cannot feed the evaporator at that pressure
    PUNTO_PARETE_IMPOSSIBILE = -3  // no tube wall of the coil's family holds the pressure
};

// `tipo` is the TipoBatteria (3 condenser, 2 evaporator). At the pressure of
// `calcolo` (the calculation handed over) the point takes that calculation's
// own saturation state, as its screen set it from what was typed. 0 when
// set, else one of the statuses above.
int ImpostaPressioneSaturazione(dim& d, const dim& calcolo, int tipo, refrigeranti::CFreon& freon, double pBar);

// What a status above means, in the running language; empty for any other.
QString CausaPuntoRefrigerante(int stato);
