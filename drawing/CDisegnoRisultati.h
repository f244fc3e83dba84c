#pragma once

class QPainter;
class QRect;
class QWidget;

// What the drawing page asks of the coil drawing library: prepare the
// document's drawing (its type, dimension list and values), paint it, and
// let the user pick another drawing. The program gives the page one when
// the library is there; without one the page says there is no drawing.
class CDisegnoRisultati {
public:
    virtual ~CDisegnoRisultati() = default;

    virtual void Prepara() = 0;
    virtual void Disegna(QPainter& pittore, const QRect& area) = 0;
    // True when the user chose another drawing.
    virtual bool SelezionaDisegno(QWidget* genitore) = 0;
};
