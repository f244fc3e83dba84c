#include "CMultiGridWnd.h"

#include "Messaggi.h"

#include <QKeyEvent>

CMultiGridWnd::CMultiGridWnd(QWidget* genitore) : CGenGridWnd(genitore) {}

bool CMultiGridWnd::OnCellaCorrente(int riga, int colonna)
{
    if (riga > 1)
        SendMessage(Destinatario(), WM_CELLA_ATTIVATA, static_cast<WPARAM>(riga), colonna);
    return CGenGridWnd::OnCellaCorrente(riga, colonna);
}

bool CMultiGridWnd::OnClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti)
{
    PostMessage(Destinatario(), WM_RIGA_CLICCATA, static_cast<WPARAM>(riga), colonna);
    // The kit's click handling, not the row-header message of the base.
    return CGrigliaWnd::OnClickCella(riga, colonna, tasti);
}

void CMultiGridWnd::OnPulsanteCella(int riga, int colonna)
{
    SendMessage(Destinatario(), WM_CELLA_SPOSTATA, static_cast<WPARAM>(riga), colonna);
}

bool CMultiGridWnd::OnTastoPremuto(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete && RimuoviRigaCorrente())
        return true;
    return CGenGridWnd::OnTastoPremuto(e);
}

bool CMultiGridWnd::OnTastoRilasciato(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && !e->isAutoRepeat())
        PostMessage(Destinatario(), WM_RIGA_CLICCATA, static_cast<WPARAM>(CellaCorrente().riga),
                    CellaCorrente().colonna);
    return false;
}
