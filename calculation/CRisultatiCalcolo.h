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
    // The first value of the results that cannot be stored, or empty. A
    // failed run (status not 0) has no results to store.
    static QString Controlla(const risultato& r);
    // Replaces the row of the document's calculation with these results.
    // False after a database error (shown by the layer).
    static bool SalvaRisultati(ADOConn& conn, CPluvinaDoc& doc, const dim& d, const geom& g, const risultato& r);
    // "operator-00012/1 5": the calculation's designation on the data sheet;
    // empty without a calculation id.
    static QString Designazione(const CPluvinaDoc& doc, const risultato& r);
};
