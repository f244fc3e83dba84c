/*
 * Makes the dry-cooler screen available by name through a factory that builds the view on request;
 * registering it also installs the fan-selection dialog as a shared service.
 */
#include "RegistraDrycooler.h"

#include "CDlgSelectFan.h"
#include "CDrycoolerView.h"
#include "CRegistroSchermate.h"
#include "ServiziVista.h"

void RegistraSchermataDrycooler(CRegistroSchermate& registro)
{
    registro.RegistraVista(QStringLiteral("CDrycoolerView"), [](CPluvinaDoc* doc, QWidget* genitore) {
        return new CDrycoolerView(doc, genitore);
    });
    RegistraSelezioneVentilatore();
}

void RegistraSelezioneVentilatore()
{
    ServiziVista().selezioneVentilatore = [](const DatiVentilatore& dati) { MostraSelezioneVentilatore(dati); };
}
