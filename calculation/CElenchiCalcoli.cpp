#include "CElenchiCalcoli.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CColonneCalcolo.h"
#include "CPluvinaApp.h"

#include <QDate>

namespace {

// A LIKE pattern matching the texts that begin with `testo`, the user's
// own % and _ taken literally.
QString InizioDi(QString testo)
{
    testo.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    testo.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    testo.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return testo + QLatin1Char('%');
}

int PrimoIntero(ADOConn& conn, const QString& sql, const QVariantList& valori)
{
    ADORecSet rs(&conn);
    if (!rs.OpenSql(adOpenStatic, sql, valori, adLockReadOnly) || rs.IsEOF() || rs.GetFieldValue(0).isNull())
        return -1;
    return rs.GetFieldValue(0).toInt();
}

} // namespace

QString CElenchiCalcoli::Tabella(int tipo)
{
    return tipo == OFFERTE ? QStringLiteral("OFFERTE_RIGHE_MONO") : TabellaCalcolo(tipo);
}

bool CElenchiCalcoli::ApriElenco(ADORecSet& rs, const Filtro& filtro)
{
    const QString tabella = Tabella(filtro.tipo);
    if (tabella.isEmpty() && !filtro.progetti)
        return false;
    QString sql;
    QVariantList valori{filtro.operatore, g_nDitta};
    if (filtro.progetti) {
        // A project holds calculations of every kind: it is listed under each
        // kind it holds, besides the one it was opened with.
        sql = QStringLiteral("SELECT IDPROGETTO, '' AS REVNO, DATA, CLIENTE, RIFERIMENTO, '' AS POSIZIONE FROM PROGETTI "
                             "WHERE OPERATORE = ?1 AND Ditta = ?2 AND (TIPOPROGETTO = ?3 OR EXISTS (SELECT 1 FROM "
                             "[CALCOLI PER PROGETTO] L WHERE L.IDPROGETTO = PROGETTI.IDPROGETTO AND L.TIPO = ?3))");
        valori << filtro.tipo;
    } else {
        sql = QStringLiteral("SELECT IDCALCOLI, '' AS REVNO, DATA, CLIENTE, RIFERIMENTO, POSIZIONE FROM %1 "
                             "WHERE OPERATORE = ?1 AND Ditta = ?2")
                  .arg(tabella);
        if (filtro.annoCorrente && filtro.cliente.isEmpty()) {
            valori << QDate::currentDate().year();
            sql += QStringLiteral(" AND ANNO = ?%1").arg(valori.size());
        } else if (filtro.annoCorrente) {
            valori << QStringLiteral("%1-01-01").arg(QDate::currentDate().year());
            sql += QStringLiteral(" AND DATA >= ?%1").arg(valori.size());
        }
    }
    if (!filtro.cliente.isEmpty()) {
        valori << InizioDi(filtro.cliente);
        sql += QStringLiteral(" AND CLIENTE LIKE ?%1 ESCAPE '\\'").arg(valori.size());
    }
    sql += filtro.progetti ? QStringLiteral(" ORDER BY IDPROGETTO DESC") : QStringLiteral(" ORDER BY IDCALCOLI DESC");
    return rs.OpenSql(adOpenKeyset, sql, valori, adLockReadOnly);
}

bool CElenchiCalcoli::ApriRevisioni(ADORecSet& rs, int tipo, int numero)
{
    const QString tabella = Tabella(tipo);
    if (tabella.isEmpty() || !theApp().m_pConnCalcoli)
        return false;
    const int primo = PrimoIntero(*theApp().m_pConnCalcoli,
                                  QStringLiteral("SELECT IDCALCOLIFIRST FROM REVISIONI WHERE (IDCALCOLI = ?1 OR "
                                                 "IDCALCOLIFIRST = ?1) AND TIPOCALCOLO = ?2 ORDER BY IDREVISIONE"),
                                  {numero, tipo});
    return rs.OpenSql(adOpenKeyset,
                      QStringLiteral("SELECT T.IDCALCOLI, REVNO, DATA, CLIENTE, RIFERIMENTO, POSIZIONE, MOTIVO FROM %1 T "
                                     "INNER JOIN REVISIONI ON T.IDCALCOLI = REVISIONI.IDCALCOLI "
                                     "WHERE REVISIONI.TIPOCALCOLO = ?1 AND REVISIONI.IDCALCOLIFIRST = ?2 "
                                     "AND OPERATORE = ?3 ORDER BY REVNO")
                          .arg(tabella),
                      {tipo, primo, g_strUserName}, adLockOptimistic);
}

bool CElenchiCalcoli::ApriCalcoliProgetto(ADORecSet& rs, int tipo, int progetto)
{
    const QString tabella = TabellaCalcolo(tipo);
    if (tabella.isEmpty())
        return false;
    // The revision rows joined are those of the same kind: ids are numbered
    // per table.
    return rs.OpenSql(adOpenKeyset,
                      QStringLiteral("SELECT T.IDCALCOLI, REVNO, T.DATA, PROGETTI.CLIENTE, T.RIFERIMENTO, T.POSIZIONE, "
                                     "MOTIVO, PROGETTI.OPERATORE FROM [CALCOLI PER PROGETTO] L "
                                     "INNER JOIN %1 T ON L.IDCALC = T.IDCALCOLI "
                                     "LEFT JOIN REVISIONI ON T.IDCALCOLI = REVISIONI.IDCALCOLI AND REVISIONI.TIPOCALCOLO = ?3 "
                                     "INNER JOIN PROGETTI ON L.IDPROGETTO = PROGETTI.IDPROGETTO "
                                     "WHERE PROGETTI.OPERATORE = ?1 AND L.IDPROGETTO = ?2 AND L.TIPO = ?3 "
                                     "ORDER BY T.IDCALCOLI DESC")
                          .arg(tabella),
                      {g_strUserName, progetto, tipo}, adLockOptimistic);
}

bool CElenchiCalcoli::ApriVuoto(ADORecSet& rs)
{
    return rs.Open(adOpenKeyset,
                   QStringLiteral("SELECT CALCOLI.IDCALCOLI, REVNO, DATA, CLIENTE, RIFERIMENTO, POSIZIONE, MOTIVO  FROM "
                                  "CALCOLI INNER JOIN REVISIONI ON CALCOLI.IDCALCOLI = REVISIONI.IDCALCOLI WHERE "
                                  "CALCOLI.IDCALCOLI=-1"),
                   adLockOptimistic, adCmdText);
}

bool CElenchiCalcoli::ApriProgettiRecupero(ADORecSet& rs)
{
    return rs.OpenSql(adOpenDynamic,
                      QStringLiteral("SELECT IDPROGETTO, DATA, CLIENTE, DESCR FROM PROGETTI WHERE OPER = ?1 "
                                     "ORDER BY DATA DESC, IDPROGETTO DESC"),
                      {g_strUserName}, adLockOptimistic);
}

int CElenchiCalcoli::ProgettoDelCalcolo(ADOConn& conn, int tipo, int id)
{
    return PrimoIntero(conn,
                       QStringLiteral("SELECT IDPROGETTO FROM [CALCOLI PER PROGETTO] WHERE IDCALC = ?1 AND TIPO = ?2 "
                                      "ORDER BY IDCALCOLIPROG"),
                       {id, tipo});
}

int CElenchiCalcoli::PrimoCalcoloDelProgetto(ADOConn& conn, int tipo, int progetto)
{
    return PrimoIntero(conn,
                       QStringLiteral("SELECT IDCALC FROM [CALCOLI PER PROGETTO] WHERE IDPROGETTO = ?1 AND TIPO = ?2 "
                                      "ORDER BY IDCALCOLIPROG"),
                       {progetto, tipo});
}
