#pragma once
#include <QObject>

#include "CDisegnoRisultatiLibreria.h"
#include "ServiziVista.h"

// The document's drawing library as the coil screens use it: the drawing
// area beside the construction options, and the results sheet's drawing
// page (CDisegnoRisultatiLibreria). One lives with each document that has a
// library, as a child of it, made on first use by Di.
class CDisegnoVista : public QObject, public CDisegnoRisultatiLibreria, public CDisegnoBatteria {
    Q_OBJECT
public:
    // The document's own; null while it has no drawing library.
    static CDisegnoVista* Di(CPluvinaDoc& doc);

    bool LoadDrawing(int idDisegno, bool ridisegna, geom* g, int modo) override;
    void SetDrawingType(int categoria, geom* g, int idDisegno, int idCaricato) override;
    void CreaElencoQuote(CPluvinaDoc* doc) override;
    void SetPeso(double kg) override;
    int PosizioneLavoro() const override;
    // The drawing on white paper, sized so that its texts stay legible (the
    // same painting for the screen's area and the results sheet's page).
    void Disegna(QPainter& pittore, const QRect& area) override;

private:
    CDisegnoVista(CPluvinaDoc& doc, CVarselJOV& libreria);

    CPluvinaDoc& m_documento;
    CVarselJOV& m_disegni;
};
