#pragma once
#include "CContestoRisultati.h"
#include "CPaginaRisultati.h"

// Refrigerant page of a condenser (or steam coil): inlet and outlet headers
// and connections with their materials, the vapour and liquid velocities in
// the headers and the tubes, the superheated inlet temperature, the outlet
// subcooling (the superheat left by a desuperheater) and quality, the
// pressure drop as a temperature drop, the missing tubes and the length of
// a circuit.
class CRisCondPage : public CPaginaRisultati {
    Q_OBJECT
public:
    CRisCondPage(const CContestoRisultati& contesto, QWidget* genitore = nullptr);

    void Imposta(const risultato* r, int tipo);

private:
    void Costruisci();
    void MostraValori();

    const CContestoRisultati& m_contesto;
    const risultato* m_pRisultato = nullptr;
};
