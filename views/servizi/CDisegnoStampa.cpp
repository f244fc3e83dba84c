/*
 * Dimensions a printed sheet's drawing from the document or from stored values, depending on whose
 * geometry is passed.
 */
#include "CDisegnoStampa.h"

#include "ApriDisegni.h"
#include "CPluvinaDoc.h"
#include "CVarselJOV.h"

CDisegnoStampa::CDisegnoStampa(CVarselJOV& libreria, CPluvinaDoc& doc)
    : CDisegnoReportLibreria(libreria), m_disegni(libreria), m_doc(doc)
{
}

CDisegnoStampa::~CDisegnoStampa()
{
    PreparaDisegno(m_disegni, m_doc);
}

bool CDisegnoStampa::SetDrawingType(int tipo, geom* g, int idDisegno, long idCalcolo)
{
    const bool adatto = CDisegnoReportLibreria::SetDrawingType(tipo, g, idDisegno, idCalcolo);
    // Addresses are compared, not contents: a copy of the document's geometry counts as queued,
    // and null as the open calculation.
    if (!g || g == &m_doc.m_geom) {
        CreaElencoQuote();
    } else {
        // The document knows nothing of a queued coil: its stored values.
        m_disegni.CreaElencoQuote(nullptr, nullptr, false);
        m_disegni.CaricaValoriQuote(nullptr, idCalcolo);
    }
    return adatto;
}
