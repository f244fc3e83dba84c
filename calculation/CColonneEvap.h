#pragma once
#include "CColonneCalcolo.h"

// Own columns of an evaporator calculation (table CALCOLIEVAP), as the
// evaporator screen shows them. In overfeed the condensing columns hold the
// overfeed values (circulation ratio, liquid temperature, overfeed flag).
class CColonneEvap : public CColonneCalcolo {
public:
    double umidita = 0.0;             // 8: air inlet humidity in the humidity list's unit
    double portataAria = 0.0;         // 10: air flow in the flow list's unit
    bool sovralimentato = false;      // 13: 0.0 direct expansion, 1.0 overfeed
    double circuiti = 0.0;            // 15: circuits value
    bool circuitiDati = false;        // 16: 2 when the circuits are given, else 1
    double tEvaporazione = 0.0;       // 42: evaporating temperature, °C
    double tCondensazione = 0.0;      // 43: condensing temperature, °C (-1 in overfeed)
    double pEvaporazione = 0.0;       // 44: evaporating pressure, bar absolute
    double pCondensazione = 0.0;      // 45: condensing pressure, or the circulation ratio
    int direzioneEvaporazione = 0;    // 46 (stored + 1)
    int direzioneCondensazione = 0;   // 47 (stored + 1)
    double surriscaldamento = 0.0;    // 48: superheat, K, or the overfeed liquid temperature
    double sottoraffreddamento = 0.0; // 49: subcooling, K, or -1 for the overfeed flag
    double diametroCapillare = 0.0;   // DIAMCAP: connection size of the first distributor, mm
    double lunghezzaCapillare = 0.0;  // LENCAP: capillary length of the first distributor, mm
    int configurazioneCircuiti = 0;   // IDVALUTA: gas-circuit configuration 0-6

    int Tipo() const override { return 2; }
    QString Controlla() const override;
    void SalvaCalcolo(CRigaScrittura& riga, const CPluvinaDoc& doc) const override;
    void CaricaCalcolo(CLettoreRiga& riga, CPluvinaDoc& doc) override;
};
