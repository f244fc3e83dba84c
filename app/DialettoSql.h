#pragma once
#include <QString>
#include <QStringList>

// The program's SQL is written once, in the dialect of its embedded SQLite
// databases (with the bracketed [names] and iif() of the databases it came
// from). A shared server speaks PostgreSQL; these functions turn the one into
// the other, so that no statement needs a second copy.
//
// On the server every name is kept in lower case: bracketed and quoted names
// are lower-cased and quoted, plain names are folded by the server itself.
namespace DialettoSql {

// One statement for PostgreSQL: [names] and "names", iif(), two-argument
// min()/max(), ifnull(), instr(), group_concat(), last_insert_rowid(), LIKE (which ignores case in
// SQLite), "x IS ?" comparisons, COLLATE NOCASE, INSERT OR IGNORE, the date
// functions strftime()/date()/datetime(), and the REAL/BLOB/autonumber column
// types of table definitions. Parameters and quoted texts are left alone.
QString PerPostgres(const QString& sql);

// A script of schema and seed statements (as data/db/*/*.sql hold them)
// split into single statements, each ready for PostgreSQL. A trigger becomes
// a trigger function and its trigger.
QStringList ScriptPerPostgres(const QString& script);

// The statements of a script, split at the semicolons that end them (not
// those inside texts, comments or a trigger's body).
QStringList DividiScript(const QString& script);

} // namespace DialettoSql
