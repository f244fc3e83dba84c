#include "ServiziBifase.h"

#include "CCondView.h"
#include "CContestoRisultati.h"
#include "CDlgCalcoloPED.h"
#include "CDlgCapillari.h"
#include "CEvapView.h"
#include "CInputDiamCollDlg.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CRegistroSchermate.h"
#include "Interazione.h"
#include "ServiziVista.h"

#include <QApplication>

void RegistraSchermateBifase(CRegistroSchermate& registro)
{
    registro.RegistraVista(QStringLiteral("CCondView"),
                           [](CPluvinaDoc* doc, QWidget* genitore) { return new CCondView(doc, genitore); });
    registro.RegistraVista(QStringLiteral("CEvapView"),
                           [](CPluvinaDoc* doc, QWidget* genitore) { return new CEvapView(doc, genitore); });
    // The free calculator of the Tools menu works on the program's document.
    registro.RegistraDialogo(QStringLiteral("CDlgCalcoloPED"), [](QWidget* frame) {
        if (CPluvinaDoc* doc = DocumentoPrincipale()) {
            CDlgCalcoloPED dlg(*doc, false, frame);
            EseguiModale(dlg);
        }
    });
    RegistraServiziBifase();
}

void RegistraServiziBifase()
{
    CServiziVista& s = ServiziVista();
    if (!s.diametriCollettori)
        s.diametriCollettori = [](int materiale, int tipo, geom& g, QWidget* genitore) {
            const CPluvinaDoc* doc = DocumentoPrincipale();
            const bool espansioneDiretta = doc && doc->m_dim.bTempIngresso;
            const bool monofase = doc && doc->m_nTipoCalcolo == 1;
            CInputDiamCollDlg dlg(g, materiale, tipo, espansioneDiretta, monofase, theApp().m_pConnBatterie, genitore);
            EseguiModale(dlg);
        };
    if (!s.serviziRisultati)
        s.serviziRisultati = [](CServiziRisultati& servizi, int tipo, CPluvinaDoc& doc) {
            // The category of the rated coil, on the dialog's own copy.
            servizi.ped = [&doc] {
                CDlgCalcoloPED dlg(doc, true, QApplication::activeWindow());
                EseguiModale(dlg);
            };
            if (tipo != TB_EVAPORATORE)
                return;
            servizi.capillari = [&doc](risultato& r) {
                CDlgCapillari dlg(doc.m_geom, doc.m_dim, r, theApp().m_pConnBatterie, QApplication::activeWindow());
                EseguiModale(dlg);
            };
        };
}
