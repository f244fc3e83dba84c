#include "SchedaRisultati.h"

#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CRisultatoSheet.h"
#include "DatiCalcolo.h"
#include "LimitiProgetto.h"
#include "ServiziCostruzione.h"
#include "ServiziVista.h"

#include <QApplication>

int MostraSchedaRisultati(CPluvinaDoc& doc, risultato* r, const risultato* r2, int tempoMs, int tipo,
                          QWidget* genitore)
{
    return MostraSchedaRisultati(doc, doc.m_geom, doc.m_dim, r, r2, tempoMs, tipo, genitore);
}

int MostraSchedaRisultati(CPluvinaDoc& doc, geom& g, dim& d, risultato* r, const risultato* r2, int tempoMs, int tipo,
                          QWidget* genitore)
{
    CContestoRisultati contesto = ContestoRisultati(doc, tipo);
    // A screen's own coil has its own design limits, as its printed page
    // gives them; the document's belong to the calculation it holds.
    LimitiDocumento propri = LimitiProgettoRiga(tipo, d, g);
    if (&d != &doc.m_dim) {
        // A screen's own coil: the document's second circuit is not its.
        contesto.pGeom = &g;
        contesto.pDim = &d;
        contesto.pDim2 = nullptr;
        contesto.pDisegno = nullptr;
        contesto.limiti = {&propri.pressioneMax, &propri.pressioneLavoro, &propri.tMax, &propri.tMin};
    }
    CRisultatoSheet foglio(contesto, genitore);
    foglio.m_pRisultato = r;
    foglio.m_pRisultato2 = r2 && r2->ranghi != 0 ? r2 : nullptr;
    foglio.m_tempoCalcolo = tempoMs;
    foglio.m_nTipo = tipo;
    return foglio.DoModal();
}

CContestoRisultati ContestoRisultati(CPluvinaDoc& doc, int tipo)
{
    CContestoRisultati contesto;
    contesto.pGeom = &doc.m_geom;
    contesto.pDim = &doc.m_dim;
    contesto.pDim2 = &doc.m_dim2;
    contesto.pLiquidoCalcolo = &doc.m_liquidoCalcolo;
    contesto.limiti = {&doc.m_pressioneMax, &doc.m_pressioneLavoro, &doc.m_tMax, &doc.m_tMin};
    contesto.pImpostazioni = &g_datiCalcolo;
    contesto.pProfilo = &theApp().Profilo();
    contesto.pStampaDisegno = &doc.m_bStampaDisegno;
    ImpostaRegoleCostruzione(contesto.servizi, doc.m_maker);
    if (const auto& disegno = ServiziVista().disegnoRisultati)
        contesto.pDisegno = disegno(doc);
    if (const auto& ventilatore = ServiziVista().selezioneVentilatore)
        contesto.servizi.ventilatore = [ventilatore](double portata, double tAria, double dp, int l, int h) {
            ventilatore({portata, tAria, dp, l, h});
        };
    if (const auto& prezzi = ServiziVista().prezziRisultati)
        contesto.servizi.prezzi = [prezzi, &doc, tipo](const geom& g, const dim& d, int codice) {
            prezzi(doc, g, d, tipo, codice, QApplication::activeWindow());
        };
    if (const auto& altri = ServiziVista().serviziRisultati)
        altri(contesto.servizi, tipo, doc);
    return contesto;
}
