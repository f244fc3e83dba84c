#include "LettureDb.h"

#include "ADORecSet.h"

std::optional<QVariant> PrimoValore(ADOConn* conn, const QString& sql, const QString& colonna)
{
    if (!conn)
        return std::nullopt;
    ADORecSet rs(conn);
    if (!rs.Open(adOpenStatic, sql, adLockReadOnly, adCmdText) || rs.IsEOF())
        return std::nullopt;
    QVariant valore = rs.GetFieldValue(colonna);
    if (valore.isNull())
        return std::nullopt;
    return valore;
}

std::optional<double> PrimoNumero(ADOConn* conn, const QString& sql, const QString& colonna)
{
    const std::optional<QVariant> valore = PrimoValore(conn, sql, colonna);
    if (!valore)
        return std::nullopt;
    bool ok = false;
    const double numero = valore->toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return numero;
}

QString UgualeCirca(const QString& colonna, double valore, double tolleranza)
{
    return QStringLiteral("abs(%1 - %2) < %3")
        .arg(colonna, QString::number(valore, 'f', 6), QString::number(tolleranza, 'f', 6));
}
