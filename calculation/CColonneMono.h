#pragma once
#include "CColonneCalcolo.h"

// Own columns of a single-phase calculation (table CALCOLI), as the
// single-phase screen shows them. With the user liquid (3) or the liquid
// mixture (32) the row also keeps the document's user liquid.
class CColonneMono : public CColonneCalcolo {
public:
    double umidita = 0.0;          // 8: air inlet humidity in the humidity list's unit
    double portataAria = 0.0;      // 10: air flow in the flow list's unit
    double tLiquido = 0.0;         // 12: liquid temperature as entered, °C
    double datoLiquido2 = 0.0;     // 13: outlet temperature or flow as entered
    int modoLiquido = 0;           // 14: liquid mode code (unit + 10 x selector + 11)
    double datoLiquido = 0.0;      // 15: circuits, or the required liquid pressure drop, kPa
    int tipoDatoRichiesto = 0;     // 16 (stored + 1): 0 pressure drop, 1 circuits given
    double percGlicole = 0.0;      // 18: glycol %, stored as its whole part
    int tipoGlicole = 0;           // 19: glycol kind

    int Tipo() const override { return 1; }
    QString Controlla() const override;
    void SalvaCalcolo(CRigaScrittura& riga, const CPluvinaDoc& doc) const override;
    void CaricaCalcolo(CLettoreRiga& riga, CPluvinaDoc& doc) override;
};
