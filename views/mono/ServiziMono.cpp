#include "ServiziMono.h"

#include "CAltroLiquido.h"
#include "CDlgMisceleAria.h"
#include "CMonoView.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CRegistroSchermate.h"
#include "CRisultatoSheet.h"
#include "CSolventiInputDlg.h"
#include "DatiCalcolo.h"
#include "Interazione.h"
#include "RisultatiCalcolo.h"
#include "SchedaRisultati.h"
#include "ServiziVista.h"
#include "dim.h"

void RegistraSchermataMono(CRegistroSchermate& registro)
{
    registro.RegistraVista(QStringLiteral("CMonoView"), [](CPluvinaDoc* doc, QWidget* genitore) {
        return new CMonoView(doc, genitore);
    });
    RegistraServiziMono();
}

void RegistraServiziMono()
{
    CServiziVista& s = ServiziVista();
    s.miscelaAria = [](QWidget* genitore) -> std::optional<std::array<double, 3>> {
        CDlgMisceleAria dlg(genitore);
        if (EseguiModale(dlg) != IDOK)
            return std::nullopt;
        return std::array<double, 3>{dlg.m_portataMiscela, dlg.m_temperaturaMiscela, dlg.m_umiditaMiscela};
    };
    s.altroLiquido = [](liq& proprieta, QWidget* genitore) {
        CAltroLiquido dlg(genitore);
        if (!proprieta.nome.empty()) {
            dlg.m_strNome = QString::fromStdString(proprieta.nome);
            dlg.m_densita = std::max(0.0, proprieta.densita());
            dlg.m_viscosita = std::max(0.0, proprieta.viscosita() * 1000.0);
            dlg.m_calSpec = std::max(0.0, proprieta.caloreSpecifico());
            dlg.m_conducibilita = std::max(0.0, proprieta.conducibilita());
        }
        if (EseguiModale(dlg) != IDOK)
            return false;
        proprieta.nome = dlg.m_strNome.left(99).toStdString();
        proprieta.coefficienti[liq::DENSITA] = dlg.GetDensita();
        proprieta.coefficienti[liq::VISCOSITA] = dlg.GetViscosita();
        proprieta.coefficienti[liq::CP] = dlg.GetCalSpec();
        proprieta.coefficienti[liq::CONDUCIBILITA] = dlg.GetConducibilita();
        return true;
    };
    s.miscelaSolventi = [](double tAria, dim& d, QWidget* genitore) -> std::optional<MiscelaSolventi> {
        CSolventiInputDlg dlg(d, genitore);
        dlg.m_temperatura = tAria;
        if (EseguiModale(dlg) != IDOK)
            return std::nullopt;
        return MiscelaSolventi{dlg.m_temperatura, dlg.m_umiditaRelativa, dlg.m_strComposizione, dlg.m_volumeTotale};
    };
    if (!s.schedaRisultati) {
        s.schedaRisultati = [](risultato* r, const risultato* r2, int tempoMs, int, int tipo) -> int {
            CPluvinaDoc* doc = DocumentoPrincipale();
            if (!doc)
                return IDOK;
            CRisultatoSheet foglio(ContestoRisultati(*doc, tipo));
            foglio.m_pRisultato = r;
            foglio.m_pRisultato2 = r2 && r2->potenza > 0.0 ? r2 : nullptr;
            foglio.m_tempoCalcolo = tempoMs;
            foglio.m_nTipo = tipo;
            return foglio.DoModal();
        };
    }
}

