#pragma once

// The gas working pressure of the dry-cooler screen as the user enters it:
// unit list entries 0-5 are the program's pressure units (bar, atm, kPa,
// kg/m², mmHg, mmH2O), entry 6 an altitude in metres above sea level, read
// through the screen's altitude tables.
double PressioneGasInBar(double valore, int voce);
// The reverse, rounded as the unit is shown.
double PressioneGasDaBar(double bar, int voce);
