#pragma once

class CPluvinaDoc;
class CRegistroSchermate;
struct CContestoRisultati;

// Registers the single-phase screen ("CMonoView") and gives the coil
// screens the fluid dialogs built here (air mixing, user gas properties,
// gas-vapour mixture) and, when the program has none yet, the results sheet.
void RegistraSchermataMono(CRegistroSchermate& registro);
void RegistraServiziMono();

// What the results sheet shows of a document: its records, design limits
// and settings, the construction-rule services and those the coil kind
// `tipo` adds (CServiziVista::serviziRisultati).
CContestoRisultati ContestoRisultati(CPluvinaDoc& doc, int tipo);
