#pragma once

class CRegistroSchermate;

// Registers the dry-cooler screen ("CDrycoolerView") and gives the coil
// screens the fan selection dialog (the fan-selection service).
void RegistraSchermataDrycooler(CRegistroSchermate& registro);
void RegistraSelezioneVentilatore();
