#include "CPaginaTab.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

CPaginaTab::CPaginaTab(QWidget* schermata, QWidget* genitore) : QScrollArea(genitore)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The screen's own controls take the focus, never the page around them.
    setFocusPolicy(Qt::NoFocus);
    if (schermata)
        ImpostaSchermata(schermata);
}

void CPaginaTab::ImpostaSchermata(QWidget* schermata)
{
    m_schermata = schermata;
    // The screen paints its background as it did when it sat in the tab
    // itself; the view port shows what lies behind it.
    const bool riempie = schermata->autoFillBackground();
    setWidget(schermata);
    schermata->setAutoFillBackground(riempie);
    viewport()->setAutoFillBackground(false);
    schermata->installEventFilter(this);
    connect(schermata, &QObject::destroyed, this, &CPaginaTab::OnSchermataChiusa);
}

CPaginaTab::~CPaginaTab()
{
    // Closing the page closes its screen: nothing more to tell the stack.
    if (m_schermata)
        disconnect(m_schermata, nullptr, this, nullptr);
}

bool CPaginaTab::eventFilter(QObject* oggetto, QEvent* evento)
{
    // A screen that grew while its page was hidden is enlarged by the page
    // as it is shown, inside its own resize; its layout may then keep the
    // old size. Laid out again once shown, at the size it has.
    if (oggetto == m_schermata && evento->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, &CPaginaTab::Ridisponi, Qt::QueuedConnection);
    return QScrollArea::eventFilter(oggetto, evento);
}

bool CPaginaTab::focusNextPrevChild(bool avanti)
{
    // Tab brings the next field into view up or down only: a view that
    // moved sideways would put the user's next click on another field.
    QScrollBar* orizzontale = horizontalScrollBar();
    const int x = orizzontale->value();
    const bool trovato = QScrollArea::focusNextPrevChild(avanti);
    orizzontale->setValue(x);
    return trovato;
}

void CPaginaTab::Ridisponi()
{
    QLayout* layout = m_schermata ? m_schermata->layout() : nullptr;
    if (layout && layout->geometry() != m_schermata->contentsRect()) {
        layout->invalidate();
        layout->activate();
    }
}

void CPaginaTab::OnSchermataChiusa()
{
    emit SchermataChiusa(this);
    hide();
    deleteLater();
}
