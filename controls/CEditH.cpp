#include "CEditH.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QTimer>

CEditH::CEditH(QWidget* genitore) : QLineEdit(genitore)
{
    setFrame(false);
    CaricaColoriPredefiniti();
    SetBordo(true);
}

// The system's colours: dark shadow border, highlight border when disabled,
// highlight background, window text.
void CEditH::CaricaColoriPredefiniti()
{
    const QPalette sistema = QApplication::palette(this);
    m_crBordo = sistema.color(QPalette::Active, QPalette::Shadow);
    m_crBordoDisabilitato = sistema.color(QPalette::Active, QPalette::Light);
    m_crSfondo = sistema.color(QPalette::Active, QPalette::Light);
    if (!m_bColoriPropri)
        m_crTesto = sistema.color(QPalette::Active, QPalette::WindowText);
    ApplicaColori();
}

void CEditH::ApplicaColori()
{
    m_bApplicaInCorso = true;
    QPalette p = palette();
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(gruppo, QPalette::Base, m_crSfondo);
    p.setColor(QPalette::Active, QPalette::Text, m_crTesto);
    p.setColor(QPalette::Inactive, QPalette::Text, m_crTesto);
    setPalette(p);
    m_bApplicaInCorso = false;
    update();
}

void CEditH::SetTextColor(const QColor& colore)
{
    if (m_bColoriPropri && colore == m_crTesto)
        return;
    m_bColoriPropri = true;
    m_crTesto = colore;
    ApplicaColori();
}

void CEditH::SetStatic()
{
    m_bStatico = true;
    setReadOnly(true);
    setCursor(Qt::ArrowCursor);
}

void CEditH::SetBordo(bool bordo)
{
    m_bBordo = bordo;
    const int margine = bordo ? 1 : 0;
    setContentsMargins(margine, margine, margine, margine);
    update();
}

void CEditH::paintEvent(QPaintEvent* evento)
{
    QLineEdit::paintEvent(evento);
    if (!m_bBordo)
        return;
    QPainter p(this);
    p.setPen(isEnabled() ? m_crBordo : m_crBordoDisabilitato);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CEditH::focusInEvent(QFocusEvent* evento)
{
    QLineEdit::focusInEvent(evento);
    selectAll();
    // A click places the caret after the focus arrives: select again once it has.
    if (evento->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void CEditH::changeEvent(QEvent* evento)
{
    QLineEdit::changeEvent(evento);
    const bool cambioSistema = evento->type() == QEvent::ApplicationPaletteChange
                               || (evento->type() == QEvent::PaletteChange && !m_bApplicaInCorso);
    if (cambioSistema)
        CaricaColoriPredefiniti();
}
