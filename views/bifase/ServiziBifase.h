#pragma once

class CRegistroSchermate;

// Registers the condenser ("CCondView") and evaporator ("CEvapView") screens.
void RegistraSchermateBifase(CRegistroSchermate& registro);
