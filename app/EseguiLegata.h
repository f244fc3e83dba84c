#pragma once
#include <QSqlError>
#include <QString>
#include <QVariantList>

class QSqlDatabase;
class QSqlQuery;

// Prepares and runs `sql` on the query with `valori` bound to its parameters:
// "?1", "?2" ... take the value of that position (the same one may appear more
// than once), a bare "?" the next value. Quoted texts and [names] are left
// alone. On a PostgreSQL connection the text is turned into that dialect
// first (DialettoSql). Returns the error, or one of type NoError.
QSqlError EseguiLegata(QSqlQuery& query, const QString& sql, const QVariantList& valori);

// The text as the connection's database speaks it, for statements run
// without parameters.
QString SqlPerConnessione(const QSqlDatabase& db, const QString& sql);
