#pragma once
#include "PressioneProgetto.h"

class CPluvinaView;

// The tube family, wall and outlet header of a coil screen's form, and the
// selector that moves its tube list to another wall of the same material.
TuboProgetto TuboDellaVista(const CPluvinaView& vista);
SelezionaParete SelettoreParete(CPluvinaView& vista);
