#pragma once
#include "PrezzoCalcolo.h"

class CMaker;
class CPluvinaDoc;

// The price of a batch grid's row: the coil `g` rated at `d` as a coil of
// kind `tipo`, priced through the one price of a rated coil (PrezzoCalcolo)
// for the calculation's customer, in euro, at the grid's multiplier and the
// row's pressure-equipment category. Its data sheet and offer, and the price
// screen, give the same price for the same multiplier.
infoPrezzo PrezzoGriglia(CPluvinaDoc& doc, const geom& g, const dim& d, int tipo, double moltiplicatore,
                         int categoriaPED, dettaglioCosti* dettaglio = nullptr);
// The same price by the rules `regole` for the customer `cliente` (a
// batch's thread prices with rules of its own).
infoPrezzo PrezzoGriglia(CMaker& regole, int cliente, const geom& g, const dim& d, int tipo, double moltiplicatore,
                         int categoriaPED, dettaglioCosti* dettaglio = nullptr);

// The pressure-equipment category of a batch row printed as a calculation of
// its own (kind `tipo`): its coil `g` at its own design limits, as its coil
// screen would give them; -1 for a fluid outside the table.
int CategoriaRiga(CMaker& regole, int tipo, const dim& d, const geom& g);
