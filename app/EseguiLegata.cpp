#include "EseguiLegata.h"

#include "DialettoSql.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlQuery>

namespace {

bool Postgres(const QSqlDriver* driver)
{
    return driver && driver->dbmsType() == QSqlDriver::PostgreSQL;
}

// A server keeps values as the embedded databases do: flags as 0 and 1 in
// integer columns, dates as ISO texts.
QVariant ValorePerServer(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.isNull() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(v.toBool() ? 1 : 0);
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss.zzz"));
    default:
        return v;
    }
}

QSqlError ErroreParametro(const QString& testo)
{
    return QSqlError(testo, testo, QSqlError::StatementError, QStringLiteral("-2147217904"));
}

} // namespace

QSqlError EseguiLegata(QSqlQuery& query, const QString& sql, const QVariantList& valori)
{
    // Qt binds one value per placeholder, so "?n" becomes "?" with the value
    // of position n repeated where it is used.
    QString testo;
    QVariantList legati;
    int prossimo = 0;
    QChar chiusura;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!chiusura.isNull()) {
            if (c == chiusura)
                chiusura = QChar();
            testo += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            chiusura = c;
        } else if (c == QLatin1Char('[')) {
            chiusura = QLatin1Char(']');
        } else if (c == QLatin1Char('?')) {
            qsizetype fine = i + 1;
            while (fine < sql.size() && sql[fine].isDigit())
                ++fine;
            const int posizione = fine > i + 1 ? sql.mid(i + 1, fine - i - 1).toInt() - 1 : prossimo++;
            if (posizione < 0 || posizione >= valori.size())
                return ErroreParametro(QStringLiteral("No value given for parameter %1 of: %2").arg(posizione + 1).arg(sql));
            legati << valori[posizione];
            testo += c;
            i = fine - 1;
            continue;
        }
        testo += c;
    }
    const bool server = Postgres(query.driver());
    if (!query.prepare(server ? DialettoSql::PerPostgres(testo) : testo))
        return query.lastError();
    for (const QVariant& v : legati)
        query.addBindValue(server ? ValorePerServer(v) : v);
    if (!query.exec())
        return query.lastError();
    return QSqlError();
}

QString SqlPerConnessione(const QSqlDatabase& db, const QString& sql)
{
    return Postgres(db.driver()) ? DialettoSql::PerPostgres(sql) : sql;
}
