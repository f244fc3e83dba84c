#include "CodaStampa.h"

#include "ADOConn.h"
#include "CPluvinaApp.h"

#include <QSqlRecord>
#include <QUuid>

namespace CodaStampa {

const QString& Sessione()
{
    static const QString chiave = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return chiave;
}

bool ConSessione(ADOConn& conn)
{
    return conn.Colonne(QStringLiteral("STAMPATEMP")).contains(QStringLiteral("SESSIONE"));
}

Filtro RigheDelProgramma(ADOConn& conn, int primo)
{
    if (!ConSessione(conn))
        return {QStringLiteral("OPERATORE = ?%1").arg(primo), {g_strUserName}};
    return {QStringLiteral("OPERATORE = ?%1 AND (SESSIONE = ?%2 OR SESSIONE IS NULL)").arg(primo).arg(primo + 1),
            {g_strUserName, Sessione()}};
}

bool Consegna(ADOConn& conn)
{
    // A file only read (its server out of reach) holds none of this program's rows.
    return conn.SolaLettura() || !ConSessione(conn)
           || conn.Execute(QStringLiteral("UPDATE STAMPATEMP SET SESSIONE = NULL WHERE SESSIONE = ?1"), {Sessione()});
}

} // namespace CodaStampa
