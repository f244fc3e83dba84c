#pragma once
#include "PressioneProgetto.h"

class CPluvinaView;

// The tube family, wall and outlet header of a coil screen's form, and the
// selector that moves its tube list to another wall of the same material.
TuboProgetto TuboDellaVista(const CPluvinaView& vista);
SelezionaParete SelettoreParete(CPluvinaView& vista);

// The design pressure a rule of the screen's tube family gives (called with
// the form's tube and its wall selector); a wall the rule moved the tube list
// to is told on the screen's warning line with that pressure.
using RegolaPressione = std::function<std::optional<double>(const TuboProgetto&, const SelezionaParete&)>;
std::optional<double> PressioneProgettoVista(CPluvinaView& vista, const RegolaPressione& regola);
