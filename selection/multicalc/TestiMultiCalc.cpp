/*
 * Looks up screen texts in the working language and builds the grid's coil-kind list, one "key,
 * tab, name" line per kind.
 */
#include "TestiMultiCalc.h"

#include "CPluvinaApp.h"

#include <utility>

QString TestoMultiCalc(long id, const char* predefinito)
{
    const QString testo = g_language.GetText(id).trimmed();
    if (!testo.isEmpty() || !predefinito)
        return testo;
    return QString::fromUtf8(predefinito);
}

QString ScelteTipoRiga(const CLanguage* lingua)
{
    static constexpr std::pair<int, long> TIPI[] = {{1, 201213}, {2, 110}, {3, 120}};
    QString scelte;
    // Neither branch passes a default, so a blank text leaves its key with an empty name: "2",
    // tab, newline.
    for (const auto& [chiave, testo] : TIPI)
        scelte += QStringLiteral("%1\t%2\n").arg(chiave).arg(lingua ? lingua->GetText(testo).trimmed() : TestoMultiCalc(testo));
    return scelte;
}
