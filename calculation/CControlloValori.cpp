#include "CControlloValori.h"

#include <cmath>

CControlloValori& CControlloValori::Intervallo(const char* colonna, double valore, double minimo, double massimo)
{
    if (m_errore.isEmpty() && !(std::isfinite(valore) && valore >= minimo && valore <= massimo))
        m_errore = QStringLiteral("%1 = %2").arg(QLatin1String(colonna)).arg(valore);
    return *this;
}

CControlloValori& CControlloValori::Finito(const char* colonna, double valore)
{
    return Intervallo(colonna, valore, -HUGE_VAL, HUGE_VAL);
}

CControlloValori& CControlloValori::Corto(const char* colonna, double valore)
{
    return Intervallo(colonna, valore, -32768.0, 32767.0);
}
