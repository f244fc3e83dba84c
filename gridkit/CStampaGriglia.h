#pragma once
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <vector>

class CParametriGriglia;
class QPainter;
class QPagedPaintDevice;

// Lays a grid out on pages and paints them through a QPainter: the one path
// for the print preview, paper, PDF and pictures. Sizes are the grid's pixels
// (96 per inch) times the print zoom; margins, headers, lines, frame, centring
// and colours follow the grid's print properties. Rows that do not fit go to
// the next page, columns that do not fit to a further band of pages (each
// band printed top to bottom before the next); the rows a caller fixes as
// page starts replace the computed breaks.
class CStampaGriglia {
public:
    struct Pagina {
        int primaRiga = 1;
        int ultimaRiga = 0;
        int primaColonna = 1;
        int ultimaColonna = 0;
    };
    // Paints what a page carries besides the grid (a header block, a logo,
    // a footer); `foglio` is the whole sheet in the painter's coordinates.
    using Decorazione = std::function<void(QPainter& p, int pagina, const QRectF& foglio)>;

    explicit CStampaGriglia(const CParametriGriglia& griglia);

    // Splits the grid into pages whose grid area is `area` grid pixels (the
    // printable part of the sheet, divided by the zoom).
    void Impagina(const QSizeF& area);
    const std::vector<Pagina>& Pagine() const { return m_pagine; }
    int NumeroPagine() const { return static_cast<int>(m_pagine.size()); }

    // Paints page `pagina` (from 0) of the last layout into `foglio`, the
    // whole sheet in painter coordinates, `pixelPerPollice` painter units to
    // the inch: margins, zoom and centring as the print properties say.
    void DisegnaPagina(QPainter& p, const QRectF& foglio, double pixelPerPollice, int pagina) const;

    // Paints rows r1..r2 and columns c1..c2 with their top-left corner at
    // `origine` (grid pixels in the painter's transform), with the column
    // header row and the row header column when asked. Returns the size
    // painted.
    QSizeF DisegnaIntervallo(QPainter& p, const QPointF& origine, int r1, int r2, int c1, int c2,
                             bool testataColonne, bool testataRighe) const;
    QSizeF DimensioneIntervallo(int r1, int r2, int c1, int c2, bool testataColonne, bool testataRighe) const;

    // Prints every page on the device (a printer or a PDF writer): paper,
    // orientation and zero device margins from the print properties, one
    // sheet per page, `decorazione` on each. False when the device cannot be
    // painted on.
    bool Stampa(QPagedPaintDevice& dispositivo, const Decorazione& decorazione = {});
    // Gives the device the paper and orientation of the print properties.
    void PreparaDispositivo(QPagedPaintDevice& dispositivo) const;

private:
    std::vector<std::pair<int, int>> Fasce(int primo, int ultimo, double disponibile, bool righe,
                                           const std::vector<int>& inizi) const;
    double Scala() const;

    const CParametriGriglia& m_griglia;
    std::vector<Pagina> m_pagine;
};
