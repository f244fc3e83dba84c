#pragma once
#include "CColonneCalcolo.h"

// Own columns of a condenser calculation (table CALCOLICOND), as the
// condenser screen shows them.
class CColonneCond : public CColonneCalcolo {
public:
    double umidita = 0.0;             // 8: air inlet humidity in the humidity list's unit
    double portataAria = 0.0;         // 10: air flow in the flow list's unit
    double portataRefrigerante = 0.0; // 13: refrigerant flow in the unit of 14
    int unitaPortata = 0;             // 14 (stored + 1): index of the refrigerant flow unit list
    double circuiti = 0.0;            // 15: number of circuits
    bool circuitiDati = false;        // 16: 2 when the circuits are given, else 1
    double tCondensazione = 0.0;      // 43: condensing temperature, °C
    double pCondensazione = 0.0;      // 45: condensing pressure, bar absolute
    bool pressioneData = false;       // 47: 2 the pressure is given, 1 the temperature
    double surriscaldamento = 0.0;    // 48: superheat, K
    double sottoraffreddamento = 0.0; // 49: subcooling, K

    int Tipo() const override { return 3; }
    QString Controlla() const override;
    void SalvaCalcolo(CRigaScrittura& riga, const CPluvinaDoc& doc) const override;
    void CaricaCalcolo(CLettoreRiga& riga, CPluvinaDoc& doc) override;
};
