#include "TestiStampaRisultati.h"

#include "CLanguage.h"
#include "CPluvinaApp.h"

QString TestoStampaRisultati(long id, const char* predefinito)
{
    return TestoInLingua(g_language, id, predefinito);
}

QString TestoInLingua(const CLanguage& lingua, long id, const char* predefinito)
{
    QString testo = lingua.GetText(id).trimmed();
    if (testo.isEmpty() && &lingua != &g_language)
        testo = g_language.GetText(id).trimmed();
    if (testo.isEmpty() && predefinito)
        testo = QString::fromUtf8(predefinito);
    return testo;
}
