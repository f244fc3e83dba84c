#pragma once
#include <QString>
#include <vector>

// Reading of the SQL texts that SQLite keeps for the objects of a schema.
namespace CTestoSql {

struct CColonna {
    QString nome;        // as SQLite compares it: unquoted
    QString definizione; // the column's definition as written, name first
};

// The text in a form where two definitions of the same object compare equal
// whatever their spacing, comments, quoting of names and case of keywords.
QString Normalizza(const QString& sql);

// The columns of a CREATE TABLE text, in order, without the table
// constraints (PRIMARY KEY (...), UNIQUE (...), CHECK, FOREIGN KEY).
std::vector<CColonna> Colonne(const QString& creaTabella);

// Whether a column so defined can be added to an existing table (SQLite adds
// no PRIMARY KEY or UNIQUE column).
bool Aggiungibile(const QString& definizione);

// A name quoted for use in SQL.
QString Citato(const QString& nome);

} // namespace CTestoSql
