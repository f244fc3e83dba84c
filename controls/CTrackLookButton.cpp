#include "CTrackLookButton.h"

#include "CDib.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

QPixmap BitmapProgramma(int id, bool& riuscito)
{
    CDib bitmap;
    riuscito = bitmap.Load(id);
    return riuscito ? QPixmap::fromImage(bitmap.Immagine()) : QPixmap();
}

} // namespace

CTrackLookButton::CTrackLookButton(QWidget* genitore) : QAbstractButton(genitore)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

bool CTrackLookButton::LoadBitmaps(int normale, int evidenziato, int disabilitato)
{
    m_bmpNormale = m_bmpEvidenziato = m_bmpDisabilitato = QPixmap();
    bool riuscito = false;
    m_bmpNormale = BitmapProgramma(normale, riuscito);
    if (riuscito && evidenziato)
        m_bmpEvidenziato = BitmapProgramma(evidenziato, riuscito);
    if (riuscito && disabilitato)
        m_bmpDisabilitato = BitmapProgramma(disabilitato, riuscito);
    updateGeometry();
    update();
    return riuscito;
}

void CTrackLookButton::SetBitmapOnly(bool soloBitmap)
{
    m_bSoloBitmap = soloBitmap;
    updateGeometry();
    update();
}

QSize CTrackLookButton::sizeHint() const
{
    const QSize bitmap = m_bmpNormale.isNull() ? QSize(16, 16) : m_bmpNormale.deviceIndependentSize().toSize();
    if (m_bSoloBitmap)
        return bitmap + QSize(2, 2);
    const int testo = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + 5;
    return QSize(testo + bitmap.width() + 10, std::max(bitmap.height(), fontMetrics().height()) + 4);
}

void CTrackLookButton::Ridisegna()
{
    repaint();
}

// Hot shows the hot bitmap when there is one; disabled shows only the
// disabled bitmap, or none.
const QPixmap* CTrackLookButton::BitmapDaDisegnare() const
{
    if (!isEnabled())
        return m_bmpDisabilitato.isNull() ? nullptr : &m_bmpDisabilitato;
    if ((m_bFuoco || m_bEvidenziato) && !m_bmpEvidenziato.isNull())
        return &m_bmpEvidenziato;
    return m_bmpNormale.isNull() ? nullptr : &m_bmpNormale;
}

void CTrackLookButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const QPalette& pal = palette();
    const QColor chiaro = pal.color(QPalette::Light);
    const QColor ombra = pal.color(QPalette::Dark);
    const auto bordo3d = [&](const QColor& altoSinistra, const QColor& bassoDestra) {
        p.setPen(altoSinistra);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bassoDestra);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    if (m_nBordo == INCASSATO)
        bordo3d(ombra, chiaro);
    else if (m_nBordo == RILEVATO)
        bordo3d(chiaro, ombra);

    QRect interno = m_bSoloBitmap ? r : r.adjusted(5, 2, -5, -2);
    if (isEnabled() && m_bPremuto)
        interno.translate(1, 1);

    if (const QPixmap* bitmap = BitmapDaDisegnare()) {
        QRect area;
        if (m_bSoloBitmap) {
            area = r.adjusted(1, 1, -1, -1);
        } else {
            const int testo = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + 5;
            area = interno.adjusted(testo, 0, 0, 0);
        }
        // Centred on both axes: a smaller bitmap sits in the middle, a larger
        // one shows its middle part.
        const QSize dim = bitmap->deviceIndependentSize().toSize();
        const QRect destinazione(area.x() + std::max(0, (area.width() - dim.width()) / 2),
                                 area.y() + std::max(0, (area.height() - dim.height()) / 2),
                                 std::min(area.width(), dim.width()), std::min(area.height(), dim.height()));
        const QRect origine(std::max(0, (dim.width() - area.width()) / 2),
                            std::max(0, (dim.height() - area.height()) / 2), destinazione.width(),
                            destinazione.height());
        p.drawPixmap(destinazione, *bitmap,
                     QRectF(origine.topLeft() * bitmap->devicePixelRatio(), origine.size() * bitmap->devicePixelRatio())
                         .toRect());
    }

    if (text().isEmpty())
        return;
    const int allineamento = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (!isEnabled()) {
        p.setPen(chiaro);
        p.drawText(interno.translated(1, 1), allineamento, text());
        p.setPen(ombra);
    } else {
        p.setPen(m_bFuoco ? QColor(0, 0, 255) : pal.color(QPalette::WindowText));
    }
    p.drawText(interno, allineamento, text());
}

void CTrackLookButton::enterEvent(QEnterEvent* evento)
{
    QAbstractButton::enterEvent(evento);
    m_bPremuto = isDown();
    m_bEvidenziato = true;
    m_nBordo = m_bPremuto ? INCASSATO : RILEVATO;
    Ridisegna();
}

void CTrackLookButton::Azzera()
{
    m_nBordo = PIATTO;
    m_bPremuto = false;
    m_bEvidenziato = false;
    Ridisegna();
}

void CTrackLookButton::leaveEvent(QEvent* evento)
{
    QAbstractButton::leaveEvent(evento);
    Azzera();
}

// Dragged off while pressed: flat again, and a release there clicks nothing.
void CTrackLookButton::mouseMoveEvent(QMouseEvent* evento)
{
    QAbstractButton::mouseMoveEvent(evento);
    if (m_nBordo != PIATTO && !rect().contains(evento->position().toPoint()))
        Azzera();
    else if (m_nBordo == PIATTO && rect().contains(evento->position().toPoint())) {
        m_bPremuto = isDown();
        m_bEvidenziato = true;
        m_nBordo = m_bPremuto ? INCASSATO : RILEVATO;
        Ridisegna();
    }
}

void CTrackLookButton::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        m_bPremuto = true;
        m_bEvidenziato = false;
        if (hasFocus())
            m_nBordo = INCASSATO;
        else
            setFocus(Qt::MouseFocusReason);
        Ridisegna();
    }
    QAbstractButton::mousePressEvent(evento);
}

void CTrackLookButton::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton && m_bPremuto) {
        m_bPremuto = false;
        m_bEvidenziato = true;
        if (hasFocus())
            m_nBordo = RILEVATO;
        else
            setFocus(Qt::MouseFocusReason);
        Ridisegna();
    }
    QAbstractButton::mouseReleaseEvent(evento);
}

void CTrackLookButton::focusInEvent(QFocusEvent* evento)
{
    m_bFuoco = true;
    m_bEvidenziato = true;
    m_nBordo = m_bPremuto ? INCASSATO : RILEVATO;
    Ridisegna();
    QAbstractButton::focusInEvent(evento);
}

void CTrackLookButton::focusOutEvent(QFocusEvent* evento)
{
    m_nBordo = PIATTO;
    m_bFuoco = false;
    m_bEvidenziato = false;
    Ridisegna();
    QAbstractButton::focusOutEvent(evento);
}
