/*
 * Paints a white ground inside the frame and lets the library object, if set, draw on it.
 */
#include "CDisegnoCtl.h"

#include "CVarselJOV.h"

#include <QPainter>

CDisegnoCtl::CDisegnoCtl(QWidget* genitore) : QFrame(genitore)
{
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(160, 110);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CDisegnoCtl::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    // Leaves 3 pixels for the frame: 160 by 110 becomes 154 by 104.
    const QRect interno = rect().adjusted(3, 3, -3, -3);
    p.fillRect(interno, Qt::white);
    if (m_pDisegno)
        m_pDisegno->DrawInRect(p, interno, m_bAdatta, m_nModo);
}
