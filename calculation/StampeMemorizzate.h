#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class ADOConn;

// The sheet a calculation's print printed, kept with its stored results: the
// print language, the layout and the full copy of the calculation as the
// print-queue row keeps it. "Stampa Tutti" queues these copies, so that it
// prints each calculation from the store exactly as its own print did,
// whatever the screens hold now.

struct StampaMemorizzata {
    QString lingua;
    QString report;
    QByteArray foto; // CFotoCalcolo::Json
};

// Keeps `stampa` with the results of calculation `idCalcolo` of kind `tipo`
// (a statement of its own: the results row was written by the save before
// the print). False, after the layer has said why, when it could not.
bool MemorizzaStampa(ADOConn& conn, int tipo, int idCalcolo, const StampaMemorizzata& stampa);

// Puts into this program's print queue (CodaStampa.h) the kept sheet of every calculation of
// project `idProgetto`, of every kind, in the project's order. The
// calculations with no kept sheet (stored by a version that kept none) are
// named by their ids in `senzaStampa`. Nothing, after the layer has said why,
// when the queue could not be written: then the queue is as it was.
// The number of sheets queued.
std::optional<int> AccodaProgetto(ADOConn& conn, int idProgetto, QStringList* senzaStampa);

// The last row of this program's print queue (0 when it is empty), and the rows
// queued after it taken back: a print-all that printed nothing leaves the
// queue as it found it. Nothing, after the layer has said why, on failure.
std::optional<qint64> UltimaInCoda(ADOConn& conn);
bool TogliDallaCoda(ADOConn& conn, qint64 dopo);
