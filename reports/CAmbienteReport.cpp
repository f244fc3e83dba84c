#include "CAmbienteReport.h"

#include "CPluvinaApp.h"

#include <QMainWindow>

CAmbienteReport CAmbienteReport::Applicazione()
{
    CAmbienteReport a;
    auto* app = dynamic_cast<CPluvinaApp*>(QCoreApplication::instance());
    // The configuration exists once start-up opened the databases.
    if (!app || !app->m_pConnLang)
        return a;
    a.profilo = &app->Profilo();
    a.connCalcoli = app->m_pConnCalcoli;
    a.connBatterie = app->m_pConnBatterie;
    a.connLingua = app->m_pConnLang;
    a.finestraPrincipale = app->FinestraPrincipale();
    return a;
}
