#include "TestiControlli.h"

#include "CPluvinaApp.h"

QString TestoControllo(long id, const char* predefinito)
{
    const QString testo = g_language.GetText(id);
    return testo.trimmed().isEmpty() ? QString::fromUtf8(predefinito) : testo;
}
