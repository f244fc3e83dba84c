#pragma once
#include "CTestoSql.h"

#include <QString>
#include <QStringList>
#include <vector>

class CDatabaseSqlite;

// The schema of one database as SQLite stores it: tables with their columns,
// and the indexes, triggers and views made by CREATE statements, each in the
// order it was created; plus the parameterised saved queries (the rows of
// QUERY_SALVATE) when the database has them.
struct CStrutturaDatabase {
    struct CTabella {
        QString nome;
        QString sql;
        QStringList colonne;                          // names, in order
        std::vector<CTestoSql::CColonna> definizioni; // as the CREATE TABLE text writes them
        QStringList chiave;                           // the primary key's columns, in key order
    };
    struct COggetto {
        QString nome;
        QString tabella;
        QString sql;
    };
    struct CQuerySalvata {
        QString nome;
        QString testo;
    };

    static constexpr const char* TABELLA_QUERY = "QUERY_SALVATE";

    // Reads the schema; throws CErroreSql.
    static CStrutturaDatabase Leggi(CDatabaseSqlite& db);

    const CTabella* Tabella(const QString& nome) const;
    // The table of that database has the column (names without regard to
    // case); throws CErroreSql.
    static bool HaColonna(CDatabaseSqlite& db, const QString& tabella, const QString& colonna);
    static const COggetto* Trova(const std::vector<COggetto>& oggetti, const QString& nome);
    const CQuerySalvata* Query(const QString& nome) const;

    std::vector<CTabella> tabelle;
    std::vector<COggetto> indici; // explicit CREATE INDEX only: keys of the tables are part of them
    std::vector<COggetto> trigger;
    std::vector<COggetto> viste;
    bool haQuerySalvate = false;
    std::vector<CQuerySalvata> querySalvate; // none when the table lacks NOME or TESTO
};
