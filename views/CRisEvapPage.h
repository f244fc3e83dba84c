#pragma once
#include "CContestoRisultati.h"
#include "CPaginaRisultati.h"

// Refrigerant page of an evaporator: the tube velocities, the distributors
// and their capillaries (the first and, with more than one, the last), the
// outlet header, the refrigerant's bubble, dew, inlet and mean temperatures
// and the equivalent mean temperature difference of a co-current coil, the
// load and length of a circuit and the missing tubes.
class CRisEvapPage : public CPaginaRisultati {
    Q_OBJECT
public:
    enum { ID_CAPILLARI = 1527 };

    CRisEvapPage(const CContestoRisultati& contesto, QWidget* genitore = nullptr);

    void Imposta(risultato* r);
    // The capillary dialog, then the page again.
    void OnCapillari();

private:
    void Costruisci();
    void MostraValori();
    void TemperatureRefrigerante();

    const CContestoRisultati& m_contesto;
    risultato* m_pRisultato = nullptr;
};
