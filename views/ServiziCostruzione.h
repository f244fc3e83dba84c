#pragma once
#include "CContestoRisultati.h"

class CMaker;

// Tube-side fluid code of steam.
constexpr int CODICE_VAPORE_GEN = 9;

// The results sheet's construction-rule services from the edition's rules:
// the header protrusion of the title, the flanged fittings' and the droplet
// separator's air pressure drops. `maker` must outlive the sheet.
void ImpostaRegoleCostruzione(CServiziRisultati& servizi, CMaker& maker);

// The price sheet's code of a coil of kind `tipo` (TB_*) rated at `d`:
// 1 cooling and 0 heating single-phase coil, 2 steam coil, 3 condenser,
// 4 evaporator (0 for any other kind).
int CodicePrezzi(int tipo, const dim& d);
