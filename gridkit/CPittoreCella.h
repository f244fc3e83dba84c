#pragma once
#include <QFont>
#include <QRectF>
#include <QString>

#include "CStileCella.h"
#include "CValoreCella.h"

class QPainter;
class QPaintDevice;

// Paints one cell (or one covered range) from its composed style, its value
// and its shown text. The grid window's delegate and the page painter both
// paint through it, so the screen, the preview, paper and PDF show the same
// cells. Coordinates are grid pixels (96 per inch) in the painter's current
// transform; fonts are sized so that a point stays a point on any device.
class CPittoreCella {
public:
    struct Opzioni {
        bool biancoNero = false; // black on white, for printers without colour
        bool premuto = false;    // a push button held down
    };

    static void DisegnaSfondo(QPainter& p, const QRectF& rett, const CStileCella& stile, const Opzioni& opzioni);
    // Content (text, check box, button, picture) and the style's borders.
    static void DisegnaContenuto(QPainter& p, const QRectF& rett, const CStileCella& stile,
                                 const CValoreCella& valore, const QString& testo, const Opzioni& opzioni);
    static void Disegna(QPainter& p, const QRectF& rett, const CStileCella& stile, const CValoreCella& valore,
                        const QString& testo, const Opzioni& opzioni)
    {
        DisegnaSfondo(p, rett, stile, opzioni);
        DisegnaContenuto(p, rett, stile, valore, testo, opzioni);
    }

    // The style's font for painting on `dispositivo` in grid pixels.
    static QFont Font(const CStileCella& stile, const QPaintDevice* dispositivo);
    // The width in grid pixels a cell of `stile` needs to show `testo` whole
    // on one line, with the painter's margins. Any thread may measure.
    static double LarghezzaTesto(const CStileCella& stile, const QString& testo);
    // The size in grid pixels a cell of `stile` needs to show `testo` whole,
    // with the painter's margins: on one line, or, where the style wraps,
    // wrapped within a cell `larghezza` wide (wider where a word is longer).
    static QSizeF SpazioTesto(const CStileCella& stile, const QString& testo, double larghezza);
    // The rectangle of a cell's check box.
    static QRectF RettangoloCasella(const QRectF& rett, const CStileCella& stile);
};
