#pragma once

class CRegistroSchermate;

// Registers every screen and dialog the main frame opens by class name.
void RegistraSchermate(CRegistroSchermate& registro);
