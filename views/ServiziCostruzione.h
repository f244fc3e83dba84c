#pragma once
#include "CContestoRisultati.h"

class CMaker;

// The results sheet's construction-rule services from the edition's rules:
// the header protrusion of the title, the flanged fittings' and the droplet
// separator's air pressure drops. `maker` must outlive the sheet.
void ImpostaRegoleCostruzione(CServiziRisultati& servizi, CMaker& maker);
