#pragma once
#include <QString>

class CParametriGriglia;
class QFontMetrics;

// What the pickers' grids share: a column's title and width (never narrower
// than its title), and the stored dates of a column shown as the user
// writes dates.
void ImpostaColonna(CParametriGriglia& griglia, int colonna, const QString& titolo, int pixel,
                    const QFontMetrics& metrica);
void DateLeggibili(CParametriGriglia& griglia, int colonna);
