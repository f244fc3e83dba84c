/*
 * Fills the service table that ServiziVista() returns by reference with lambdas, which run only
 * when a screen asks and answer through interface types.
 */
#include "ServiziStampa.h"

#include "CDisegnoVista.h"
#include "CMainFrame.h"
#include "CPluvinaView.h"
#include "CRegistroSchermate.h"
#include "CReportVista.h"

void RegistraServiziStampa()
{
    CServiziVista& s = ServiziVista();
    s.creaReport = [](TipoReport tipo, CPluvinaView* vista) -> std::unique_ptr<CReportCalcolo> {
        CPluvinaDoc* doc = vista ? vista->GetDocument() : DocumentoPrincipale();
        // Only a null view falls back to the main document; a view whose own document is null gets
        // no report, so callers must check the result.
        if (!doc)
            return nullptr;
        return std::make_unique<CReportVista>(tipo, doc);
    };
    s.disegno = [](CPluvinaDoc& doc) -> CDisegnoBatteria* { return CDisegnoVista::Di(doc); };
    s.disegnoRisultati = [](CPluvinaDoc& doc) -> CDisegnoRisultati* { return CDisegnoVista::Di(doc); };
}

void RegistraServiziStampa(CRegistroSchermate& registro)
{
    RegistraServiziStampa();
    // Print-all of the main window (no coil screen active): the queue as it stands.
    registro.RegistraDialogo(QStringLiteral("CStampaTutti"), [](QWidget* frame) {
        // A null frame, or one of another class, casts to null and the main document is used.
        auto* principale = qobject_cast<CMainFrame*>(frame);
        CReportVista tutti(TipoReport::StampaTutti, principale ? principale->Documento() : DocumentoPrincipale());
        tutti.m_bBatch = true;
        if (tutti.Stampa(3, 1, 0, 0) && !tutti.Anteprima())
            tutti.Chiudi();
    });
}
