#pragma once
#include <QString>
#include <source_location>

class QSqlError;

// The composed error box of the database layer: the description, then
// "Error: " code " Msg: " the driver's message (when it says more),
// captioned with the error's source.
void MostraErroreDatabase(const QSqlError& errore, const QString& sorgente);
QString TestoErroreDatabase(const QSqlError& errore);

// The provider's error record for a failed status, with the place in this
// layer that reported it.
void ReportOleDbError(const QSqlError& errore, const QString& sorgente,
                      std::source_location dove = std::source_location::current());
