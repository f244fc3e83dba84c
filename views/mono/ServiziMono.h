#pragma once

class CRegistroSchermate;

// Registers the single-phase screen ("CMonoView") and gives the coil
// screens the fluid dialogs built here (air mixing, user gas properties,
// gas-vapour mixture) and, when the program has none yet, the results sheet.
void RegistraSchermataMono(CRegistroSchermate& registro);
void RegistraServiziMono();

