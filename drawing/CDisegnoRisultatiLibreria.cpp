#include "CDisegnoRisultatiLibreria.h"

#include "ApriDisegni.h"
#include "CPluvinaDoc.h"
#include "CVarselJOV.h"

#include <QPainter>
#include <QRect>

void CDisegnoRisultatiLibreria::Prepara()
{
    PreparaDisegno(m_libreria, m_doc);
}

void CDisegnoRisultatiLibreria::Disegna(QPainter& pittore, const QRect& area)
{
    // On white paper, as the drawing control shows it.
    const QRect interno = area.adjusted(3, 3, -3, -3);
    pittore.fillRect(interno, Qt::white);
    m_libreria.DrawInRect(pittore, QRectF(interno), true, 1);
}

bool CDisegnoRisultatiLibreria::SelezionaDisegno(QWidget* genitore)
{
    if (!m_libreria.SelectDrawing(genitore, 0))
        return false;
    m_doc.m_nIdImg = m_libreria.m_nIdImg;
    return true;
}
