#pragma once
#include <QString>

struct geom;

// Splits the coil's circuits over nDistributori refrigerant distributors (0 to
// 8): the circuits of the first distributors go to *perDistributore, those of
// the last to *ultimo, the layout text ("2x34", "1x34-1x33") to *testo, and
// each distributor's outlet list of g gets its count. Returns REGOLE_OK, or
// REGOLE_DATI_BATTERIA for more than 8 distributors or fewer circuits than
// distributors (nothing is written then).
int CalcolaCircuiti(int* perDistributore, int* ultimo, QString* testo, int nDistributori, geom& g);
