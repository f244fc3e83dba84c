#include "StampeMemorizzate.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CPluvinaApp.h"
#include "CTransazione.h"
#include "CodaStampa.h"

#include <vector>

bool MemorizzaStampa(ADOConn& conn, int tipo, int idCalcolo, const StampaMemorizzata& stampa)
{
    return conn.Execute(QStringLiteral("UPDATE RISULTATI SET LANGUAGE = ?1, REPORT = ?2, DATICALCOLO = ?3 "
                                       "WHERE IDCALCOLI = ?4 AND TIPOTABELLA = ?5"),
                        {stampa.lingua, stampa.report, QString::fromUtf8(stampa.foto), idCalcolo, tipo});
}

std::optional<int> AccodaProgetto(ADOConn& conn, int idProgetto, QStringList* senzaStampa)
{
    struct Calcolo {
        int tipo = 0, id = 0;
        StampaMemorizzata stampa;
    };
    std::vector<Calcolo> calcoli;
    {
        ADORecSet rs(&conn);
        if (!rs.OpenSql(adOpenStatic,
                        QStringLiteral("SELECT C.TIPO, C.IDCALC, R.LANGUAGE, R.REPORT, R.DATICALCOLO "
                                       "FROM [CALCOLI PER PROGETTO] C LEFT JOIN RISULTATI R "
                                       "ON R.IDCALCOLI = C.IDCALC AND R.TIPOTABELLA = C.TIPO "
                                       "WHERE C.IDPROGETTO = ?1 ORDER BY C.IDCALCOLIPROG"),
                        {idProgetto}, adLockReadOnly))
            return std::nullopt;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            Calcolo c;
            c.tipo = rs.GetFieldValue(0).toInt();
            c.id = rs.GetFieldValue(1).toInt();
            c.stampa = {rs.GetFieldValue(2).toString(), rs.GetFieldValue(3).toString(),
                        rs.GetFieldValue(4).toString().toUtf8()};
            calcoli.push_back(std::move(c));
        }
    }
    // The rows are this program's (on a file whose queue keeps whose they are).
    const bool sessione = CodaStampa::ConSessione(conn);
    CTransazione transazione(conn);
    if (!transazione.Aperta())
        return std::nullopt;
    int accodate = 0;
    for (const Calcolo& c : calcoli) {
        if (c.stampa.foto.isEmpty()) {
            if (senzaStampa)
                *senzaStampa << QString::number(c.id);
            continue;
        }
        QVariantList valori{c.tipo, g_strUserName, c.stampa.report, c.stampa.lingua, c.id, QString::fromUtf8(c.stampa.foto)};
        if (sessione)
            valori << CodaStampa::Sessione();
        if (!conn.Execute(sessione ? QStringLiteral("INSERT INTO STAMPATEMP (TIPOST, OPERATORE, REPORT, LANGUAGE, IDCALCOLI, "
                                                    "DATICALCOLO, SESSIONE) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
                                   : QStringLiteral("INSERT INTO STAMPATEMP (TIPOST, OPERATORE, REPORT, LANGUAGE, IDCALCOLI, "
                                                    "DATICALCOLO) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
                          valori))
            return std::nullopt;
        ++accodate;
    }
    if (!transazione.Conferma())
        return std::nullopt;
    return accodate;
}

std::optional<qint64> UltimaInCoda(ADOConn& conn)
{
    const CodaStampa::Filtro coda = CodaStampa::RigheDelProgramma(conn);
    ADORecSet rs(&conn);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT Max(rowid) FROM STAMPATEMP WHERE %1").arg(coda.condizione),
                    coda.parametri, adLockReadOnly))
        return std::nullopt;
    return rs.IsEOF() ? 0 : rs.GetFieldValue(0).toLongLong();
}

bool TogliDallaCoda(ADOConn& conn, qint64 dopo)
{
    const CodaStampa::Filtro coda = CodaStampa::RigheDelProgramma(conn, 2);
    return conn.Execute(QStringLiteral("DELETE FROM STAMPATEMP WHERE rowid > ?1 AND %1").arg(coda.condizione),
                        QVariantList{dopo} + coda.parametri);
}
