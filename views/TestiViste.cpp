#include "TestiViste.h"

#include "CPluvinaApp.h"
#include "NumeriUtente.h"
#include "Numeri.h"

#include <QLocale>

QString TestoFisso(double valore, int decimali)
{
    QString testo = QLocale::c().toString(valore, 'f', decimali);
    // A value that rounds to zero shows without its sign.
    if (testo.startsWith(QLatin1Char('-')) && testo.mid(1).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
        testo.remove(0, 1);
    if (QLocale().decimalPoint() == QStringLiteral(","))
        testo.replace(QLatin1Char('.'), QLatin1Char(','));
    return testo;
}

QString TestoArrotondato(double valore, int decimali)
{
    return TestoNumero(ValoreArrotondato(valore, decimali));
}

double ValoreArrotondato(double valore, int decimali)
{
    return QLocale::c().toString(RoundTo(valore, decimali), 'f', decimali).toDouble();
}

QString TestoMancante()
{
    return QStringLiteral("—");
}

QString Testo(long id)
{
    return g_language.GetText(id);
}
