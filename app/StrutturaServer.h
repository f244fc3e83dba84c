#pragma once
#include <QStringList>

class QSqlDatabase;

// What a database on a server lacks of the layout this version of the
// program works with: the local copy of the same database (the template the
// working folder was made from) names its tables and columns. Each missing
// table comes as "TABLE", each missing column of a table that is there as
// "TABLE.COLUMN"; names are compared without regard to case, as the server
// folds them. Empty when nothing is missing, or when the local file cannot
// be read (then there is nothing to compare with).
QStringList StrutturaMancante(const QSqlDatabase& server, const QString& fileLocale);
