#pragma once
#include <QLineEdit>
#include <algorithm>

// The width at which `campo` shows `testo` whole, in its own font: Qt's least
// width for a line edit holds the font's widest character with the frame and
// text margins; the text and the edit's inner margins take that character's
// place. Never below the least width, so a layout never cuts the field.
inline int LarghezzaPerTesto(const QLineEdit& campo, const QString& testo)
{
    constexpr int MARGINE_INTERNO = 2; // px QLineEdit keeps either side of its text
    const QFontMetrics metriche = campo.fontMetrics();
    const int minima = campo.minimumSizeHint().width();
    return std::max(minima, minima - metriche.maxWidth() + metriche.horizontalAdvance(testo) + 2 * MARGINE_INTERNO);
}
