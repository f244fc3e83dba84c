#pragma once

class CPluvinaDoc;

// Stores the document's records as a new calculation of coil kind `tipo`
// (the row of a batch about to be printed), in one transaction, with the
// air flow `portataAria` in the duty's unit. The id it was stored under, or
// -1 when it could not be stored (nothing is then left in the table).
int SalvaRigaCalcolo(CPluvinaDoc& doc, int tipo, double portataAria);
