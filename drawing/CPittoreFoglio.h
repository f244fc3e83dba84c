#pragma once
#include <QRectF>

class CFoglioDisegno;
class QPainter;

// Paints a composed sheet with a painter on any device (screen, printer,
// PDF, SVG, picture) into `riquadro`, in the painter's current coordinates:
// the sheet keeps its proportions and is centred there. Lines keep their
// drawing widths, down to a thin visible line on a small window.
class CPittoreFoglio {
public:
    static void Dipingi(QPainter& p, const CFoglioDisegno& foglio, const QRectF& riquadro);
};
