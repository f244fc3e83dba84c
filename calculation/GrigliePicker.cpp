#include "GrigliePicker.h"

#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "LinguaQt.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLocale>

void ImpostaColonna(CParametriGriglia& griglia, int colonna, const QString& titolo, int pixel,
                    const QFontMetrics& metrica)
{
    griglia.SetTesto(0, colonna, titolo);
    griglia.SetLarghezzaColonna(colonna, std::max(pixel, metrica.horizontalAdvance(titolo) + 12));
}

// Stored dates are year first, with or without the time.
void DateLeggibili(CParametriGriglia& griglia, int colonna)
{
    if (colonna > griglia.NumeroColonne())
        return;
    for (int r = 1; r <= griglia.NumeroRighe(); ++r) {
        const QString testo = griglia.Testo(r, colonna);
        const QDate data = QDate::fromString(testo.left(10), QStringLiteral("yyyy-MM-dd"));
        if (data.isValid())
            griglia.SetTesto(r, colonna, DataInLingua(data, g_strLanguage));
    }
}
