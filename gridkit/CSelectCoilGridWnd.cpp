#include "CSelectCoilGridWnd.h"

#include "Messaggi.h"

#include <QKeyEvent>

CSelectCoilGridWnd::CSelectCoilGridWnd(QWidget* genitore) : CGenGridWnd(genitore) {}

bool CSelectCoilGridWnd::OnDoppioClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti)
{
    SendMessage(Destinatario(), WM_GRIGLIA_DOPPIOCLICK, static_cast<WPARAM>(riga), colonna);
    return CGenGridWnd::OnDoppioClickCella(riga, colonna, tasti);
}

void CSelectCoilGridWnd::OnPulsanteCella(int riga, int colonna)
{
    if (colonna == 1)
        SendMessage(Destinatario(), WM_RIGA_RISULTATI, static_cast<WPARAM>(riga), 1);
    else if (colonna == 3)
        SendMessage(Destinatario(), WM_RIGA_VENTILATORE, static_cast<WPARAM>(riga), 3);
}

bool CSelectCoilGridWnd::OnTastoPremuto(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete && RimuoviRigaCorrente())
        return true;
    return CGenGridWnd::OnTastoPremuto(e);
}
