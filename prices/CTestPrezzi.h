#pragma once
#include <QString>
#include <QStringList>

#include "CPrezzatore.h"

class ADOConn;

// The batch price test: every coil row of a prepared workbook (from row 4:
// C geometry, D rows, E tubes, F length, G circuits, H fin pitch, I and J
// header size positions, K/L tube material and wall, M/N fin material and
// thickness, O header material, P/Q frame material and thickness; D1 the
// multiplier) is priced and its price written into column S of a copy. The
// workbook read is left as it was; a row that cannot be priced keeps its S
// and is listed with the reason.
class CTestPrezzi {
public:
    struct esito {
        int righe = 0;        // coil rows read
        int prezzate = 0;     // rows given a price
        QStringList errori;   // one line per row without a price
        QString errore;       // why the test did not run or its copy was not written
        bool Riuscito() const { return errore.isEmpty(); }
    };

    CTestPrezzi(CPrezzatore& prezzatore, ADOConn* batterie);

    // Prices the rows of `ingresso` and writes the priced copy `uscita`.
    // `tipo` is the coil kind the rows are priced as (1 single-phase, ...).
    esito Esegui(const QString& ingresso, const QString& uscita, const parametriPrezzo& base,
                 const ImpostazioniCalcolo& impostazioni, int tipo);

private:
    // The id of the first row of `sql` with the bound values, or -1.
    int Cerca(const QString& sql, const QVariantList& valori);

    CPrezzatore& m_prezzatore;
    ADOConn* m_pBatterie;
};
