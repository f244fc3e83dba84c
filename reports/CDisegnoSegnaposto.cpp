/*
 * Stands in for the coil drawing by painting a dashed grey frame with a notice and, when
 * SetDrawingType was given a coil, that coil's code below it.
 */
#include "CDisegnoSegnaposto.h"

#include "geom.h"

#include <QFont>
#include <QPainter>
#include <QPen>

bool CDisegnoSegnaposto::SetDrawingType(int, geom* g, int, long)
{
    m_strCodice = g ? QString::fromStdString(g->codiceBatteria) : QString();
    return false;
}

void CDisegnoSegnaposto::Draw(QPainter& p, const QRectF& riquadro)
{
    p.save();
    QPen penna(QColor(0x7f, 0x7f, 0x7f), 2.0, Qt::DashLine);
    p.setPen(penna);
    p.setBrush(Qt::NoBrush);
    p.drawRect(riquadro);
    // 9 points are 9/72 inch, or 3.175 mm, which is 31.75 units, rounded to 32.
    QFont font(QStringLiteral("Arial"));
    // 9 points in a window of 0.1 mm units.
    font.setPixelSize(32);
    p.setFont(font);
    p.setPen(QColor(0x40, 0x40, 0x40));
    QString testo = m_strAvviso;
    if (!m_strCodice.isEmpty())
        testo += QStringLiteral("\n") + m_strCodice;
    p.drawText(riquadro, Qt::AlignCenter | Qt::TextWordWrap, testo);
    p.restore();
}
