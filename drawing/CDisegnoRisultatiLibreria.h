#pragma once
#include "CDisegnoRisultati.h"

class CPluvinaDoc;
class CVarselJOV;

// The results sheet's drawing page on the drawing library: the drawing of
// the document's coil, painted to fill the page, and the library's picker,
// whose choice becomes the document's drawing image.
class CDisegnoRisultatiLibreria : public CDisegnoRisultati {
public:
    CDisegnoRisultatiLibreria(CVarselJOV& libreria, CPluvinaDoc& doc) : m_libreria(libreria), m_doc(doc) {}

    void Prepara() override;
    void Disegna(QPainter& pittore, const QRect& area) override;
    bool SelezionaDisegno(QWidget* genitore) override;

private:
    CVarselJOV& m_libreria;
    CPluvinaDoc& m_doc;
};
