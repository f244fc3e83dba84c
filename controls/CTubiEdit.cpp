#include "CTubiEdit.h"

#include "CAltezzaEdit.h"
#include "Interazione.h"
#include "NumeriUtente.h"
#include "TestiControlli.h"

#include <QFocusEvent>
#include <cstdint>

CTubiEdit::CTubiEdit(QWidget* genitore) : CEditHNum(genitore)
{
    SetLimiti(0, INT16_MAX);
}

// A pitch of 0 (no geometry chosen yet) leaves the height as typed.
void CTubiEdit::AggiornaAltezza()
{
    int tubi = 0;
    if (!m_pAltezza || m_nPassoTubi <= 0 || !Leggi(tubi))
        return;
    const int altezza = GetAltezza(tubi);
    if (altezza > m_pAltezza->Massimo()) {
        MessageBox(TestoControllo(TC_ALTEZZA_FUORI_CAMPO,
                                  "%1 tubes at a pitch of %2 mm make %3 mm, more than the height field holds (at "
                                  "most %4 mm): the height is left as it was.")
                       .arg(tubi)
                       .arg(m_nPassoTubi)
                       .arg(altezza)
                       .arg(TestoNumero(m_pAltezza->Massimo())),
                   {}, MB_ICONWARNING);
        return;
    }
    m_pAltezza->SetValore(altezza);
    m_pAltezza->selectAll();
}

void CTubiEdit::AggiornaDaAltezza()
{
    int altezza = 0;
    if (!m_pAltezza || m_nPassoTubi <= 0 || !m_pAltezza->Leggi(altezza))
        return;
    SetValore(altezza / m_nPassoTubi);
    selectAll();
}

void CTubiEdit::focusOutEvent(QFocusEvent* evento)
{
    CEditHNum::focusOutEvent(evento);
    if (evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason)
        AggiornaAltezza();
}
