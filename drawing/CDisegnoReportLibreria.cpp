/*
 * Passes the print dialog's requests on to a CVarselJOV it does not own, which must outlive it.
 * Riprendi copies the library's image and drawing ids back after the calls that set, list or
 * select a drawing.
 */
#include "CDisegnoReportLibreria.h"

#include "CVarselJOV.h"

#include <QRectF>

CDisegnoReportLibreria::CDisegnoReportLibreria(CVarselJOV& libreria) : m_libreria(libreria)
{
    Riprendi();
}

void CDisegnoReportLibreria::Riprendi()
{
    m_nIdImg = m_libreria.m_nIdImg;
    m_nIdDisegno = m_libreria.m_nIdDisegno;
}

bool CDisegnoReportLibreria::SetDrawingType(int tipo, geom* g, int idDisegno, long idCalcolo)
{
    // The dialog may have written another image here, so it goes to the library first; the drawing
    // id travels as an argument.
    m_libreria.m_nIdImg = m_nIdImg;
    const bool adatto = m_libreria.SetDrawingType(tipo, g, idDisegno, idCalcolo);
    Riprendi();
    return adatto;
}

void CDisegnoReportLibreria::CreaElencoQuote()
{
    m_libreria.CreaElencoQuote(m_libreria.Documento(), nullptr, true);
    Riprendi();
}

void CDisegnoReportLibreria::CalcolaValoreQuote()
{
    m_libreria.CalcolaValoreQuote(true);
}

void CDisegnoReportLibreria::SelectDrawing(QWidget* genitore)
{
    m_libreria.SelectDrawing(genitore, 0);
    // Brings the user's choice back to where the dialog reads it.
    Riprendi();
}

bool CDisegnoReportLibreria::CaricaValoriQuote(long idCalcolo)
{
    return m_libreria.CaricaValoriQuote(nullptr, idCalcolo);
}

void CDisegnoReportLibreria::Draw(QPainter& p, const QRectF& riquadro)
{
    m_libreria.Draw(p, &riquadro, 0, 0);
}

CLanguage* CDisegnoReportLibreria::ImpostaLingua(CLanguage* lingua)
{
    return m_libreria.ImpostaLingua(lingua);
}

QString CDisegnoReportLibreria::BitmapAttacchi() const
{
    return m_libreria.m_strBitmapAttacchi;
}
