#include "ServiziVista.h"

#include "CMainFrame.h"
#include "Interazione.h"
#include "TestiVista.h"

#include <QApplication>

CServiziVista& ServiziVista()
{
    static CServiziVista servizi;
    return servizi;
}

CSostituisciServizi::CSostituisciServizi(CServiziVista servizi) : m_precedenti(std::exchange(ServiziVista(), std::move(servizi)))
{
}

CSostituisciServizi::~CSostituisciServizi()
{
    ServiziVista() = std::move(m_precedenti);
}

void ServizioMancante(const QString& nome)
{
    MessageBox(TestoVista(TV_NON_DISPONIBILE, "\"%1\" is not available yet in this version of the program.").arg(nome),
               {}, MB_OK | MB_ICONINFORMATION);
}

CPluvinaDoc* DocumentoPrincipale()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<CMainFrame*>(w))
            return frame->Documento();
    }
    return nullptr;
}
