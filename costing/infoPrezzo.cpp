#include "infoPrezzo.h"

#include "Numeri.h"

#include <QLocale>
#include <cmath>

QString infoPrezzo::FormatPrezzo(QString& out, bool decimali)
{
    // The process's locale, as the grids show money: the user's unless the
    // program set another.
    return FormatPrezzo(out, decimali, QLocale());
}

QString infoPrezzo::FormatPrezzo(QString& out, bool /*decimali*/, const QLocale& locale)
{
    if (prezzo == 0.0) {
        out = QStringLiteral("0");
        return out;
    }
    if (cambio == 0.0)
        cambio = 1.0;
    // The price as a currency value of four decimals.
    const double valore = static_cast<double>(DoubleToCurrency(prezzo)) / 10000.0;
    // Two decimals, grouped, with the locale's separators and no leading
    // zero. A machine without a locale (C) groups too: its "," and "." never
    // make a price read like another.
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
