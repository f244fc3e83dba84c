#pragma once
#include <QString>

class CLettoreRiga;
class CRigaScrittura;
class CPluvinaDoc;

// The columns of a stored calculation that belong to its coil kind only:
// what the kind's screen shows as entered (air humidity and flow in their
// units, the tube-side inputs, the refrigerant state). The screen fills an
// object of its kind before a save and reads it back after a load; the
// document stores it together with the common part (CPluvinaDoc::SalvaCalcolo
// and CPluvinaDoc::CaricaCalcolo).
class CColonneCalcolo {
public:
    virtual ~CColonneCalcolo() = default;

    // TipoBatteria of the kind: 1 single-phase, 2 evaporator, 3 condenser.
    virtual int Tipo() const = 0;
    // The first value that cannot be stored (its name and value), or empty.
    virtual QString Controlla() const = 0;
    // Writes the kind's own columns into the row, after the common part (a
    // column they share keeps the kind's value).
    virtual void SalvaCalcolo(CRigaScrittura& riga, const CPluvinaDoc& doc) const = 0;
    // Reads them back from the stored row.
    virtual void CaricaCalcolo(CLettoreRiga& riga, CPluvinaDoc& doc) = 0;
};

// Table and saved query of a coil kind; empty for any other kind.
QString TabellaCalcolo(int tipo);
QString QueryCalcolo(int tipo);
