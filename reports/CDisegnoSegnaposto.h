#pragma once
#include <QString>

#include "CJovDlgStampa.h"

// What a data sheet shows where the coil drawing goes while the program has
// no drawing library: a framed area that says so, with the coil's code.
class CDisegnoSegnaposto : public CDisegnoReport {
public:
    bool SetDrawingType(int, geom* g, int, long) override;
    void CreaElencoQuote() override {}
    void CalcolaValoreQuote() override {}
    void SelectDrawing(QWidget*) override {}
    void Draw(QPainter& p, const QRectF& riquadro) override;

    QString m_strAvviso; // the sentence in the frame, in the report language
    QString m_strCodice; // the coil's code
};
