#pragma once
#include <QString>

class QLocale;

// The price of one coil as CMaker::CalcolaPrezzo computes it: one record per
// screen or report that shows a price, reused for every request.
struct infoPrezzo {
    double cambio = 1.0;         // exchange rate of the chosen currency: the euro price is divided by it; 0 reads as 1
    int flag = 0;                // set to 1 by the JOV report before it asks for a price
    double moltiplicatore = 0.0; // the user's price multiplier (0 = none given)
    double prezzo = 0.0;         // unit selling price in the chosen currency; -1 = no price can be given
    double prezzoLire = 0.0;     // prezzo x 1936.27
    double riservato1 = 0.0;
    double costo = 0.0;          // internal cost (always written as 0.0)
    double riservato2 = 0.0;
    QString valuta;              // name of the chosen currency, shown beside the price
    int extra = 0;               // amount added to the converted price
    int errore = 0;              // flange error: 0, 18 (no flange) or 19 (no flange price)
    QString motivo;              // why prezzo is -1, in the working language; empty with a price

    // The price as text, the one money format of screens, prints and
    // exports: "0" for a price of exactly 0, otherwise two decimals grouped
    // by thousands with the locale's separators (the C locale's are "," and
    // "."). `decimali` is the callers' wish and changes nothing: every price
    // shows its two decimals.
    QString FormatPrezzo(QString& out, bool decimali);
    // The price is in euro already: rate 1 (or 0) and the euro or no currency.
    bool InEuro() const { return (cambio == 1.0 || cambio == 0.0) && (valuta.isEmpty() || valuta == QStringLiteral("€")); }
    QString FormatPrezzo(QString& out, bool decimali, const QLocale& locale);
};
