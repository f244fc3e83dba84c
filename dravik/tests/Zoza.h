// A calculation database as an older version of the program left it: a
// table, columns, an index, a trigger and saved queries missing or out of
// date, rows without edition or year, and objects of the user's own.
#pragma once
#include "Archivio.h"

struct CalcoloVecchio {
    const char* tabella;
    const char* data;  // nullptr: no date
    int geometria;
    int ditta;         // -1: NULL
    int anno;          // -1: NULL
    int dittaAttesa;   // -1: stays NULL
    int annoAtteso;    // -1: stays NULL
};

// Edition by the geometry's own: 1 JOV only, 83 and 85 FENDRIX only, 6 LUMO
// only, 94 and 84 offered by two editions (the first wins), 999 unknown.
inline const CalcoloVecchio CALCOLI_VECCHI[] = {
    {"CALCOLI", "2019-03-04 10:00:00", 1, -1, 0, 2, 2019},
    {"CALCOLI", "2020-05-06 11:00:00", 83, 0, -1, 3, 2020},
    {"CALCOLI", "2021-01-02 00:00:00", 6, -1, 2015, 1, 2015},
    {"CALCOLI", "2022-07-08 09:00:00", 94, -1, 0, 1, 2022},
    {"CALCOLI", nullptr, 999, -1, 0, -1, 0},
    {"CALCOLI", "2018-12-31 23:59:59", 13, 3, 0, 3, 2018},
    {"CALCOLICOND", "2017-02-03 00:00:00", 84, -1, 0, 1, 2017},
    {"CALCOLIEVAP", "2016-02-03 00:00:00", 85, 0, -1, 3, 2016},
};

inline QVariant Nullo(int v)
{
    return v < 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(v);
}

// Makes `file` (a copy of the template) old; true when done.
inline void InvecchiaZoza(const QString& file)
{
    Connessione c(file);
    ASSERT_TRUE(c.Aperta());
    c.Esegui(QStringList{
        QStringLiteral("DROP TABLE STANDARD"),
        QStringLiteral("DROP INDEX CALCOLI_OPERATORE"),
        QStringLiteral("ALTER TABLE CALCOLI DROP COLUMN COLLETTOREOUTAUTO"),
        QStringLiteral("ALTER TABLE CALCOLI DROP COLUMN COLLETTOREINAUTO"),
        QStringLiteral("ALTER TABLE CALCOLI DROP COLUMN FOULINGARIA"),
        QStringLiteral("ALTER TABLE CALCOLI DROP COLUMN FOULINGTUBI"),
        QStringLiteral("ALTER TABLE CALCOLI DROP COLUMN PLAV"),
        QStringLiteral("ALTER TABLE CALCOLI DROP COLUMN PMAX"),
        QStringLiteral("ALTER TABLE PROGETTI DROP COLUMN RIFERIMENTO"),
        QStringLiteral("ALTER TABLE CALCOLI DROP COLUMN TIMBRO"),
        QStringLiteral("ALTER TABLE CALCOLI DROP COLUMN ORASALVATAGGIO"),
        QStringLiteral("ALTER TABLE CALCOLICOND DROP COLUMN TIMBRO"),
        QStringLiteral("ALTER TABLE CALCOLICOND DROP COLUMN ORASALVATAGGIO"),
        QStringLiteral("ALTER TABLE RISULTATI DROP COLUMN LANGUAGE"),
        QStringLiteral("ALTER TABLE RISULTATI DROP COLUMN REPORT"),
        QStringLiteral("ALTER TABLE RISULTATI DROP COLUMN DATICALCOLO"),
        QStringLiteral("DROP TRIGGER OFFERTERIGHEMONO_ANNO_UPD"),
        QStringLiteral("DROP INDEX REVISIONI_CATENA"),
        QStringLiteral("CREATE INDEX REVISIONI_CATENA ON REVISIONI (IDCALCOLIFIRST)"),
        QStringLiteral("CREATE INDEX CALCOLI_NOTE ON CALCOLI (NOTE)"),
        QStringLiteral("UPDATE QUERY_SALVATE SET TESTO = 'SELECT * FROM CALCOLI WHERE IDCALCOLI = ?1 ORDER BY DATA' "
                       "WHERE NOME = 'CALCOLI PER IDCALCOLO'"),
        QStringLiteral("DELETE FROM QUERY_SALVATE WHERE NOME = 'CALCOLIEVAP PER IDCALCOLO'"),
        QStringLiteral("INSERT INTO QUERY_SALVATE VALUES ('MIE OFFERTE', 'SELECT * FROM OFFERTE_TESTA WHERE CLIENTE = ?1')"),
        QStringLiteral("CREATE VIEW [MIA VISTA] AS SELECT OPERATORE, count(*) AS N FROM CALCOLI GROUP BY OPERATORE"),
        QStringLiteral("CREATE TABLE MIA_TABELLA (A INTEGER, B TEXT)"),
        QStringLiteral("CREATE INDEX MIA_TABELLA_A ON MIA_TABELLA (A)"),
        QStringLiteral("INSERT INTO MIA_TABELLA VALUES (1, 'mine'), (2, 'also mine')"),
        QStringLiteral("INSERT INTO PROGETTI (Ditta, DATA, TIPOPROGETTO, OPERATORE, CLIENTE) "
                       "VALUES (2, '2020-01-01 00:00:00', 1, 'ANNA', 'Rossi'), (3, '2021-01-01 00:00:00', 1, 'BRUNO', 'Bianchi')"),
        QStringLiteral("INSERT INTO [CALCOLI PER PROGETTO] (IDPROGETTO, IDCALC, TIPO) VALUES (1, 1, 1), (1, 2, 1), (2, 7, 3)"),
        QStringLiteral("INSERT INTO REVISIONI (IDCALCOLI, IDCALCOLIFIRST, TIPOCALCOLO, REVNO, MOTIVO) VALUES (2, 1, 1, 1, 'fin pitch')"),
        QStringLiteral("INSERT INTO OFFERTE_TESTA (CLIENTE) VALUES ('Rossi')"),
    });
    for (const auto& r : CALCOLI_VECCHI)
        c.Esegui(QStringLiteral("INSERT INTO %1 (OPERATORE, DATA, GEOMETRIA, Ditta, ANNO, NOTE, PASSOALETTA) "
                                "VALUES ('ANNA', ?, ?, ?, ?, 'note, with ''quotes''', 2.1)")
                     .arg(QLatin1String(r.tabella)),
                 {r.data ? QVariant(QString::fromLatin1(r.data)) : QVariant(QMetaType(QMetaType::QString)),
                  r.geometria, Nullo(r.ditta), Nullo(r.anno)});
    c.Esegui(QStringLiteral("INSERT INTO RISULTATI (IDCALCOLI) SELECT IDCALCOLI FROM CALCOLI"));
}
