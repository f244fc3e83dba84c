/*
 * Passes the screens' drawing requests to the document's library, bringing the document's m_nIdImg
 * along when the drawing type is set.
 */
#include "CDisegnoVista.h"

#include "ApriDisegni.h"
#include "CPluvinaDoc.h"
#include "CVarselJOV.h"

CDisegnoVista::CDisegnoVista(CPluvinaDoc& doc, CVarselJOV& libreria)
    : QObject(&doc), CDisegnoRisultatiLibreria(libreria, doc), m_documento(doc), m_disegni(libreria)
{
}

CDisegnoVista* CDisegnoVista::Di(CPluvinaDoc& doc)
{
    // The document's child list is the only record of this object: the constructor makes the
    // document its parent, so later calls find it here and the document deletes it.
    if (auto* vista = doc.findChild<CDisegnoVista*>(QString(), Qt::FindDirectChildrenOnly))
        return vista;
    // The library, once made, lives as long as the document.
    CVarselJOV* libreria = LibreriaDisegni(doc);
    return libreria ? new CDisegnoVista(doc, *libreria) : nullptr;
}

bool CDisegnoVista::LoadDrawing(int idDisegno, bool ridisegna, geom* g, int modo)
{
    return m_disegni.LoadDrawing(idDisegno, ridisegna, g, static_cast<short>(modo));
}

void CDisegnoVista::SetDrawingType(int categoria, geom* g, int idDisegno, int idCaricato)
{
    m_disegni.m_nIdImg = m_documento.m_nIdImg;
    m_disegni.SetDrawingType(categoria, g, idDisegno, idCaricato);
}

void CDisegnoVista::CreaElencoQuote(CPluvinaDoc*)
{
    // The caller's document is ignored; the list is built for the one the library itself reports.
    m_disegni.CreaElencoQuote(m_disegni.Documento(), nullptr, true);
}

void CDisegnoVista::SetPeso(double kg)
{
    m_disegni.m_dPeso = kg;
}

int CDisegnoVista::PosizioneLavoro() const
{
    return m_disegni.m_nPosLavoro;
}

void CDisegnoVista::Disegna(QPainter& pittore, const QRect& area)
{
    CDisegnoRisultatiLibreria::Disegna(pittore, area);
}
