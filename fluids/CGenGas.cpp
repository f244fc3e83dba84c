#include "CGenGas.h"

CGenGas::CGenGas() : CGas(5, 1, 4), m_dati(*CercaGas(1)) {}

void CGenGas::SetProperty(liq l) {
    m_dati = *CercaGas(1);
    m_dati.codice = 5;
    m_dati.nome = "Gas generico";
    m_dati.idTesto = -1;
    if (l.densita() > 0.0) m_dati.M = l.densita() * kRu * 293.15 / 101300.0;
    if (l.caloreSpecifico() > 0.0) m_dati.cpR = {l.caloreSpecifico() * m_dati.M / kRu, 0, 0, 0, 0};
    if (l.viscosita() > 0.0 && l.conducibilita() > 0.0) {
        m_dati.trasporto = DatiGas::Trasporto::kCostante;
        m_dati.muFisso = l.viscosita();
        m_dati.kFisso = l.conducibilita();
    }
    m_gas = ComponenteGas(m_dati);
}
