#include "PassaggioBifase.h"

#include "CEditHNum.h"
#include "CPluvinaView.h"
#include "CSelEdit.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "TestiVista.h"
#include "refrigeranti/CFreon.h"

#include <memory>

namespace {

constexpr int TIPO_RANGHI = 3;
// "Impostare numero di ranghi e circuiti".
constexpr long TESTO_RANGHI_CIRCUITI = 48908;

} // namespace

bool AnalisiResaAbilitata(const CPluvinaView& vista)
{
    double ranghi = 0.0;
    return vista.m_tipoDato->currentIndex() == TIPO_RANGHI && vista.m_numValore->Leggi(ranghi) && ranghi > 0.0;
}

bool RanghiDati(CPluvinaView& vista)
{
    if (vista.m_tipoDato->currentIndex() == TIPO_RANGHI)
        return true;
    MessageBox(TestoVista(TESTO_RANGHI_CIRCUITI), {}, MB_OK | MB_ICONWARNING);
    return false;
}

bool ConsegnaRefrigerante(QWidget* destinazione, int codice)
{
    auto* multi = dynamic_cast<CMultiCalc*>(destinazione);
    if (!multi)
        return false;
    std::unique_ptr<refrigeranti::CFreon> freon = CreaRefrigerante(codice);
    if (!freon)
        return false;
    const std::unique_ptr<refrigeranti::CFreon> precedente(multi->m_pFreon);
    multi->m_pFreon = freon.release();
    return true;
}

bool DatiAccettati(CPluvinaView& vista)
{
    int idTesto = 0;
    if (vista.LeggiDati(&idTesto))
        return true;
    vista.m_bErrore = 1;
    if (idTesto > 0)
        vista.MostraRifiuto(idTesto);
    else if (idTesto == -1)
        MessageBox(TestoVista(72430), {}, MB_ICONWARNING);
    return false;
}

void PassaBatteria(CPluvinaView& vista, QWidget* destinazione, const std::function<bool()>& prepara)
{
    if (!dynamic_cast<CMultiCalc*>(destinazione) || !prepara())
        return;
    if (ConsegnaRefrigerante(destinazione, vista.m_pDim->liquido.id))
        vista.CPluvinaView::PassaDati(destinazione);
}
