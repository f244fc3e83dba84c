#include "RegistraSchermate.h"

#include "ApriDisegni.h"
#include "CAnalisiResaView.h"
#include "CDisegniLumoView.h"
#include "CDlgAutoTestCommon.h"
#include "CGraphView.h"
#include "CListiniView.h"
#include "CMultiCalcViewGen.h"
#include "CMultiCalcView.h"
#include "CPluvinaApp.h"
#include "CPrezziLumoSheet.h"
#include "CRecoveryView.h"
#include "CRegistroSchermate.h"
#include "RegistraDrycooler.h"
#include "CSelectCoilView.h"
#include "CServSheet.h"
#include "CStampaProp.h"
#include "CStampaProprieta.h"
#include "ServiziMono.h"
#include "ServiziStampa.h"
#include "CLanguage.h"
#include "ServiziBifase.h"

// Caption of the property calculator sheet opened from the Tools menu.
constexpr int PROGRAMMI_UTILITA = 165920;

namespace {

// "Stampa" of a property calculator page: the fluid-property report, in the
// language the user chooses, to the printer or a PDF file.
void StampaPaginaProprieta(const CDatiStampaProprieta& dati, QWidget* pagina)
{
    CStampaProp report;
    report.m_pWnd = pagina;
    report.m_nTipo = dati.tipo;
    report.m_valori = dati.valori;
    report.m_formati = dati.formati;
    report.m_didascalie = dati.etichette;
    report.m_percentualeGlicole = dati.percentualeGlicole;
    report.m_tipoGlicole = dati.tipoGlicole;
    report.StampaProprieta();
}

} // namespace

// Each screen module adds its line here, for instance
//   registro.RegistraVista("CMonoView", [](CPluvinaDoc* doc, QWidget* g) { return new CMonoView(doc, g); });
//   registro.RegistraDialogo("CServSheet", [](QWidget* frame) { ... });
// and its target to the program's libraries in app/CMakeLists.txt. Until
// then its tab opens as an empty page and its command says it is not
// available yet.
void RegistraSchermate(CRegistroSchermate& registro)
{
    static const CSostituisciStampaProprieta stampaProprieta(StampaPaginaProprieta);
    registro.RegistraVista("CGraphView", [](CPluvinaDoc*, QWidget* genitore) {
        return new CGraphView(theApp().m_pConnBatterie, genitore);
    });
    registro.RegistraDialogo("CServSheet", [](QWidget* frame) {
        CServSheet foglio(g_language.GetText(PROGRAMMI_UTILITA), frame, 0,
                          {theApp().m_pConnBatterie, theApp().m_pConnCalcoli, &theApp().Profilo()});
        foglio.DoModal();
    });
    registro.RegistraVista("CRecoveryView",
                           [](CPluvinaDoc* doc, QWidget* genitore) { return new CRecoveryView(doc, genitore); });
    registro.RegistraPreparazione([](CPluvinaDoc& doc) { ApriDisegni(doc); });
    registro.RegistraVista("CDisegniLumoView", [](CPluvinaDoc* doc, QWidget* g) { return new CDisegniLumoView(doc, g); });
    RegistraSchermataMono(registro);
    RegistraServiziStampa(registro);
    RegistraSchermateBifase(registro);
    registro.RegistraVista(QStringLiteral("CAnalisiResaView"),
                           [](CPluvinaDoc* doc, QWidget* g) { return new CAnalisiResaView(doc, g); });
    registro.RegistraVista("CMultiCalcView", [](CPluvinaDoc* doc, QWidget* g) { return new CMultiCalcView(doc, g); });
    RegistraSchermataDrycooler(registro);
    registro.RegistraVista("CSelectCoilView", [](CPluvinaDoc* doc, QWidget* g) { return new CSelectCoilView(doc, g); });
    registro.RegistraVista(QStringLiteral("CListiniView"), [](CPluvinaDoc* doc, QWidget* g) {
        return new CListiniView(doc, CAmbientePrezzi::Applicazione(), g);
    });
    CPrezziLumoSheet::Registra(registro);
    registro.RegistraVista(QStringLiteral("CMultiCalcViewGen"),
                           [](CPluvinaDoc* doc, QWidget* g) { return new CMultiCalcViewGen(doc, g); });
    registro.RegistraDialogo(QStringLiteral("CDlgAutoTestCommon"), [](QWidget* frame) { CDlgAutoTestCommon::Apri(frame); });
}
