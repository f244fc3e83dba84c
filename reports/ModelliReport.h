#pragma once
#include <QString>
#include <utility>
#include <vector>

class ADOConn;

// The report layouts the coil database lists for a report kind (1
// single-phase, 2 evaporator, 3 condenser) in the running edition: (name
// text id, file), in list order; none without the database.
std::vector<std::pair<long, QString>> ModelliDelTipo(ADOConn* batterie, int tipo);

// The layout of kind `tipo` that is the same sheet as `modello` of kind
// `tipoScelto` (the data sheet, the offer...), else the kind's first one.
QString ModelloDelTipo(ADOConn* batterie, const QString& modello, int tipoScelto, int tipo);
