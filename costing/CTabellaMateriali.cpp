#include "CTabellaMateriali.h"

#include "ADORecSet.h"

CTabellaMateriali::CTabellaMateriali(ADOConn* batterie)
{
    if (!batterie)
        return;
    ADORecSet rs(batterie);
    if (!rs.Open(adOpenStatic, QStringLiteral("SELECT * FROM MATER"), adLockReadOnly, adCmdText))
        return;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        materiale m;
        m.peso = rs.GetFieldValue(QStringLiteral("PESO")).toDouble();
        m.prezzo = rs.GetFieldValue(QStringLiteral("PREZZO")).toDouble();
        m.prezzo1 = rs.GetFieldValue(QStringLiteral("PREZZO1")).toDouble();
        m.prezzoMt = rs.GetFieldValue(QStringLiteral("PREZZOMT")).toDouble();
        m_righe[rs.GetFieldValue(QStringLiteral("IDMATER")).toInt()] = m;
    }
}

std::optional<CTabellaMateriali::materiale> CTabellaMateriali::Trova(int idMateriale) const
{
    const auto it = m_righe.find(idMateriale);
    if (it == m_righe.end())
        return std::nullopt;
    return it->second;
}
