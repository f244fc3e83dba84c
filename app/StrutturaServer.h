#pragma once
#include <QStringList>

class QSqlDatabase;

// What a database on a server lacks of the layout this version of the
// program works with: the local copy of the same database (the template the
// working folder was made from) names its tables, columns and their types.
// Each missing table comes as "TABLE", each missing column of a table that
// is there as "TABLE.COLUMN", a column whose server type would not keep
// what the local one keeps (an integer where the program writes fractions)
// as "TABLE.COLUMN (its server type)"; names are compared without regard to
// case, as the server folds them. Empty when nothing is missing, or when
// the local file cannot be read (then there is nothing to compare with).
QStringList StrutturaMancante(const QSqlDatabase& server, const QString& fileLocale);
