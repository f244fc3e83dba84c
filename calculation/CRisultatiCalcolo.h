#pragma once
#include <QString>

class ADOConn;
class CPluvinaDoc;
struct dim;
struct geom;
struct risultato;

// The results row of a stored calculation (table RISULTATI): the offer
// header of the edition, the coil's identity and geometry, the operating
// conditions and the results. One row per calculation, project and kind; a
// new save replaces it.
class CRisultatiCalcolo {
public:
    // Whether the engine's status of a run of this kind (TipoBatteria) comes
    // with results that may be shown, priced and stored: 0, and the remarks
    // the screen shows before the results (single-phase 2008, 2101, 2102,
    // 41100; evaporator 2008, 2101, 10000).
    static bool StatoAccettato(int tipo, int stato);
    // The first value of the results that cannot be stored, or empty. A
    // failed run (status not accepted) has no results to store.
    static QString Controlla(int tipo, const risultato& r);
    // Replaces the row of the document's calculation with these results.
    // False after a database error (shown by the layer).
    static bool SalvaRisultati(ADOConn& conn, CPluvinaDoc& doc, const dim& d, const geom& g, const risultato& r);
    // "operator-00012/1 5": the calculation's designation on the data sheet;
    // empty without a calculation id.
    static QString Designazione(const CPluvinaDoc& doc, const risultato& r);
};
