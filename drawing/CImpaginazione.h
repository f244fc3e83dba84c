#pragma once
#include "CFoglioDisegno.h"
#include "DatiDisegno.h"

#include <QStringList>

// Lays a coil's drawing out on a sheet: chooses the largest standard scale
// at which the front and side views with their dimensions fit, places the
// views side by side in first-angle projection, stacks each side's
// dimension lines so that no two texts meet, and adds the notes (connection
// sizes, flanges, missing dimensions) and the title block.
class CImpaginazione {
public:
    enum Modo : int {
        SOLO_VISTE = 0,      // outlines only (small previews)
        COMPLETO = 1,        // views, dimensions, notes, title block and border
        SENZA_CARTIGLIO = 2, // views, dimensions and notes
    };

    // The standard scales tried, 1 : n.
    static constexpr double SCALE[] = {1, 2, 2.5, 5, 10, 15, 20, 25, 30, 40, 50, 75, 100, 150, 200, 250, 500};

    static CFoglioDisegno Componi(const datiDisegno& dati, QSizeF formato, int modo);
    // The sheet shown when no drawing can be made: a title and its reasons.
    static CFoglioDisegno Segnaposto(QSizeF formato, const QString& titolo, const QStringList& motivi);

    // "1:20", "1:2.5".
    static QString TestoScala(double scala);
};
