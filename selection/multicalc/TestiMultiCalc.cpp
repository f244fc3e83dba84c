#include "TestiMultiCalc.h"

#include "CPluvinaApp.h"

QString TestoMultiCalc(long id, const char* predefinito)
{
    const QString testo = g_language.GetText(id).trimmed();
    if (!testo.isEmpty() || !predefinito)
        return testo;
    return QString::fromUtf8(predefinito);
}
