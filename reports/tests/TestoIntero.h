#pragma once
#include "CParametriGriglia.h"
#include "CPittoreCella.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

// Whether the shown text of cell (r, c) fits the cell, with the columns it
// covers and the painter's margins, at the grid's own 96 dpi; what it lacks
// is told as "<text>: <needed> of <width> px".
inline ::testing::AssertionResult TestoIntero(const CParametriGriglia& g, int r, int c)
{
    int ultima = c;
    if (const CIntervalloCelle* copertura = g.Copertura(r, c))
        ultima = copertura->ultimaColonna;
    int larghezza = 0;
    for (int k = c; k <= ultima; ++k)
        larghezza += g.LarghezzaColonna(k);
    const QImage pagina(1, 1, QImage::Format_RGB32);
    const QFontMetricsF metriche(CPittoreCella::Font(g.StileCompleto(r, c), &pagina), &pagina);
    const QString testo = g.TestoMostrato(r, c).trimmed();
    const double serve = metriche.horizontalAdvance(testo) + 4.0;
    if (serve <= larghezza)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << testo.toStdString() << ": " << serve << " of " << larghezza << " px";
}
