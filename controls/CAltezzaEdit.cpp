#include "CAltezzaEdit.h"

#include "CTubiEdit.h"

#include <QFocusEvent>
#include <cstdint>

CAltezzaEdit::CAltezzaEdit(QWidget* genitore) : CEditHNum(genitore)
{
    SetLimiti(0, INT16_MAX);
}

// The whole height is read: five-digit heights count in full.
void CAltezzaEdit::OnKillfocus()
{
    int altezza = 0;
    if (!m_pTubi || m_pTubi->PassoTubi() <= 0 || !Leggi(altezza))
        return;
    const int tubi = altezza / m_pTubi->PassoTubi();
    m_pTubi->SetValore(tubi);
    if (!m_bMantieniTesto)
        SetValore(m_pTubi->GetAltezza(tubi));
    m_pTubi->selectAll();
}

void CAltezzaEdit::focusOutEvent(QFocusEvent* evento)
{
    CEditHNum::focusOutEvent(evento);
    if (evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason)
        OnKillfocus();
}
