#include "infoPrezzo.h"

#include "Numeri.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

namespace {

// Without the locale's monetary conventions: groups of three joined by ".",
// the decimals after a point.
QString SenzaLocale(double valore, bool decimali)
{
    char testo[64];
    if (decimali)
        std::snprintf(testo, sizeof testo, "%.2f", valore);
    else
        std::snprintf(testo, sizeof testo, "%lld", static_cast<long long>(std::trunc(valore)));
    QString numero = QString::fromLatin1(testo);
    const bool negativo = numero.startsWith(QLatin1Char('-'));
    if (negativo)
        numero.remove(0, 1);
    const qsizetype punto = numero.indexOf(QLatin1Char('.'));
    QString intero = punto < 0 ? numero : numero.left(punto);
    const QString decimale = punto < 0 ? QString() : numero.mid(punto);
    for (qsizetype i = intero.size() - 3; i > 0; i -= 3)
        intero.insert(i, QLatin1Char('.'));
    return (negativo ? QStringLiteral("-") : QString()) + intero + decimale;
}

} // namespace

QString infoPrezzo::FormatPrezzo(QString& out, bool decimali)
{
    return FormatPrezzo(out, decimali, QLocale::system());
}

QString infoPrezzo::FormatPrezzo(QString& out, bool decimali, const QLocale& locale)
{
    if (prezzo == 0.0) {
        out = QStringLiteral("0");
        return out;
    }
    if (cambio == 0.0)
        cambio = 1.0;
    // The price as a currency value of four decimals.
    const double valore = static_cast<double>(DoubleToCurrency(prezzo)) / 10000.0;
    if (locale.language() == QLocale::C) {
        out = SenzaLocale(valore, decimali);
        return out;
    }
    // Two decimals, grouped, with the locale's separators and no leading zero.
    QLocale formato(locale);
    formato.setNumberOptions(QLocale::DefaultNumberOptions);
    out = formato.toString(valore, 'f', 2);
    if (std::fabs(valore) < 1.0) {
        const qsizetype zero = out.indexOf(QLatin1Char('0'));
        if (zero >= 0 && zero + 1 < out.size() && out.at(zero + 1) == formato.decimalPoint().at(0))
            out.remove(zero, 1);
    }
    return out;
}
