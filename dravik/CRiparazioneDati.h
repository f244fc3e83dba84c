#pragma once
#include "Avanzamento.h"

#include <QString>

class CDatabaseSqlite;
struct CResocontoSincronizzazione;

// Repairs of the rows of the calculation database that older versions of
// the program left incomplete: a calculation without an edition takes the
// edition of its geometry, one without a year takes the year of its date.
class CRiparazioneDati {
public:
    // `fileBatterie`: the coil database that says which editions offer
    // each geometry.
    CRiparazioneDati(CDatabaseSqlite& db, const QString& fileBatterie);

    // Runs the repairs inside the caller's transaction, telling
    // `avanzamento` before each statement. False when it was stopped there.
    // Throws CErroreSql.
    bool Esegui(const Avanzamento& avanzamento, CResocontoSincronizzazione& resoconto);

private:
    bool PreparaEdizioni(CResocontoSincronizzazione& resoconto);
    bool Colonne(const QString& tabella, std::initializer_list<const char*> colonne);

    CDatabaseSqlite& m_db;
    QString m_fileBatterie;
};
