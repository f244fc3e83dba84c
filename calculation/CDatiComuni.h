#pragma once
#include <QString>

class CLettoreRiga;
class CRigaScrittura;
class CPluvinaDoc;

// The part of a stored calculation that the three calculation tables share:
// positions 0 to 41 and the named offer, construction and design columns.
// Written from the document, its records and the calculation settings;
// read back into them.
class CDatiComuni {
public:
    // The first common value that cannot be stored ("COLUMN = value"), or empty.
    static QString Controlla(const CPluvinaDoc& doc);
    // Writes the common columns into the row (not updated here).
    static void Scrivi(CRigaScrittura& riga, const CPluvinaDoc& doc);
    // Reads them back into the document, its records and the calculation
    // settings; fields the row lacks keep their values and are named by the
    // reader. `geometriaSpiroidale`: the coil data list the stored geometry
    // among the spiral-fin ones.
    static void Leggi(CLettoreRiga& riga, CPluvinaDoc& doc, bool geometriaSpiroidale = false);

    // The duty as entered (position 5) for a duty kind, and back; nothing
    // for the kinds that store none.
    static bool DatoComeInserito(const CPluvinaDoc& doc, double& valore);
    static void ImpostaDato(CPluvinaDoc& doc, int tipoDato, double valore);
};
