#pragma once
#include <QColor>
#include <QFont>

// The lettering and colours of the drawings, the same on every device.
namespace CaratteriDisegno {

// Font size the texts are measured at; sizes on the sheet scale from it.
constexpr double ALTEZZA_RIFERIMENTO = 100.0;
inline const QColor COLORE_MANCANTE{200, 0, 0};
inline const QColor COLORE_PACCO{226, 232, 240};
inline const QColor COLORE_COLLETTORE{200, 206, 214};
inline const QColor COLORE_BACINELLA{214, 222, 206};

// A sans-serif font of `pixel` pixels, unhinted, so that its widths scale
// with its size.
QFont Carattere(double pixel, bool grassetto = false);

} // namespace CaratteriDisegno
