#include "CVistaTab.h"

bool CVistaTab::OnComando(int id)
{
    const auto gestore = m_comandi.find(id);
    if (gestore == m_comandi.end())
        return false;
    // A copy: the handler may replace the screen's own table.
    const std::function<void()> esegui = gestore->second;
    esegui();
    return true;
}

void CVistaTab::GestisciComandi(std::initializer_list<int> ids, const std::function<void()>& gestore)
{
    for (const int id : ids)
        GestisciComando(id, gestore);
}
