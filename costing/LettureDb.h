#pragma once
#include <QString>
#include <QVariant>
#include <optional>

class ADOConn;

// Reads of the construction and price tables. Every SQL text is built from
// numbers only; decimal keys are matched within half a unit of their last
// stored decimal, never compared for equality.

// The named column of the first row the query returns; nothing when the query
// failed, returned no row or the column is NULL.
std::optional<QVariant> PrimoValore(ADOConn* conn, const QString& sql, const QString& colonna);
std::optional<double> PrimoNumero(ADOConn* conn, const QString& sql, const QString& colonna);

// "abs(COLONNA - v) < tolleranza", v written with a point whatever the locale.
QString UgualeCirca(const QString& colonna, double valore, double tolleranza = 0.005);
