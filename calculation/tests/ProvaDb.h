#pragma once
#include "ADOConn.h"
#include "ADORecSet.h"
#include "CPluvinaApp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <QVariant>

// Reads from the calculation database of the running program.
inline QVariant Valore(const QString& sql, const QVariantList& valori = {})
{
    ADORecSet rs(theApp().m_pConnCalcoli);
    if (!rs.OpenSql(adOpenStatic, sql, valori, adLockReadOnly) || rs.IsEOF())
        return {};
    return rs.GetFieldValue(0);
}

inline int Conta(const QString& sql, const QVariantList& valori = {})
{
    return Valore(sql, valori).toInt();
}

// Every row of every table of a database file, in a stable order: what a
// failed save must leave exactly as it was.
inline QStringList Contenuto(ADOConn& conn)
{
    QStringList righe;
    ADORecSet tabelle(&conn);
    tabelle.Open(adOpenStatic, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
                 adLockReadOnly, adCmdText);
    for (; !tabelle.IsEOF(); tabelle.MoveNext()) {
        const QString tabella = tabelle.GetFieldValue(0).toString();
        ADORecSet rs(&conn);
        rs.Open(adOpenStatic, QStringLiteral("SELECT * FROM [%1] ORDER BY 1").arg(tabella), adLockReadOnly, adCmdText);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList campi{tabella};
            for (int i = 0; i < rs.GetFieldCount(); ++i)
                campi << rs.GetFieldValue(i).toString();
            righe << campi.join(QLatin1Char('|'));
        }
    }
    return righe;
}

// The bytes of a database file once its journal has been written back.
inline QByteArray Impronta(ADOConn& conn, const QString& file)
{
    conn.Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
