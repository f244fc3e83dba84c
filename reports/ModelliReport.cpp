/*
 * Lists report names by type through a query and maps a name chosen under one type to its
 * counterpart under another, pairing the two lists by their numeric DESC value.
 */
#include "ModelliReport.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CPluvinaApp.h"

#include <algorithm>

std::vector<std::pair<long, QString>> ModelliDelTipo(ADOConn* batterie, int tipo)
{
    std::vector<std::pair<long, QString>> modelli;
    // A null or closed connection gives the same empty list as a failed query or no rows, so
    // callers cannot tell these apart.
    if (!batterie || !batterie->IsOpen())
        return modelli;
    ADORecSet rs(batterie);
    const QVariantList parametri{tipo, g_nDitta};
    if (!rs.OpenQuery(adOpenStatic, QStringLiteral("ELENCO REPORT PER TIPOREPORT E DITTA"), &parametri, adLockReadOnly))
        return modelli;
    for (; !rs.IsEOF(); rs.MoveNext())
        modelli.emplace_back(rs.GetFieldValue(QStringLiteral("DESC")).toLongLong(),
                             rs.GetFieldValue(QStringLiteral("NOMEREPORT")).toString());
    return modelli;
}

QString ModelloDelTipo(ADOConn* batterie, const QString& modello, int tipoScelto, int tipo)
{
    const auto scelti = ModelliDelTipo(batterie, tipoScelto);
    const auto modelli = ModelliDelTipo(batterie, tipo);
    if (modelli.empty())
        return modello;
    // The name match is exact and case-sensitive; if modello is paired with 2 here, the first
    // entry numbered 2 in modelli wins.
    const auto scelto = std::find_if(scelti.begin(), scelti.end(), [&](const auto& m) { return m.second == modello; });
    if (scelto != scelti.end())
        for (const auto& m : modelli)
            if (m.first == scelto->first)
                return m.second;
    // Reached when modello is not in scelti or its number has no counterpart; front() relies on
    // the empty check above.
    return modelli.front().second;
}
