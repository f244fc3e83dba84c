#pragma once
#include "CDisegnoReportLibreria.h"

class CPluvinaDoc;

// The coil drawing of a printed data sheet, on the document's drawing
// library. The open calculation's drawing is dimensioned by the document; a
// queued calculation's (another coil) by the values stored with it. When
// the report is done the library is given back the document's drawing, so
// that the screens never paint a printed row's coil.
class CDisegnoStampa : public CDisegnoReportLibreria {
public:
    CDisegnoStampa(CVarselJOV& libreria, CPluvinaDoc& doc);
    ~CDisegnoStampa() override;
    CDisegnoStampa(const CDisegnoStampa&) = delete;
    CDisegnoStampa& operator=(const CDisegnoStampa&) = delete;

    bool SetDrawingType(int tipo, geom* g, int idDisegno, long idCalcolo) override;

private:
    CVarselJOV& m_disegni;
    CPluvinaDoc& m_doc;
};
