#pragma once
#include <vector>

#include "liq.h"
#include "misc.h"

class CMisceleLiq;

// Operating conditions of one calculation: air side, tube side, the duty asked
// for, the settings an engine needs, the candidate fin pitches and the gas
// mixture. Aliases are the names other parts of the program use for a field.
struct dim {
    // Air flow unit codes are 10 x unit + reference + 11 (see ConvertiPortataAria).
    double tAriaIngresso = 0.0;    // air inlet temperature, °C (alias: tIngressoGas)
    double umiditaIngresso = 0.0;  // inlet relative humidity, % 0..100 (alias: urIngressoGas)
    double tAriaUscita = 0.0;      // required air outlet temperature, °C, duty kind 2 (alias: tUscitaGas)
    double portataAria = 0.0;      // air flow, standard m3/h
    double tLiquidoIngresso = 0.0; // tube-side inlet, °C (refrigerant: saturation + superheat)
    double tLiquidoUscita = 0.0;   // tube-side outlet, °C
    double portataLiquido = 0.0;   // tube-side flow: l/h for liquids, kg/s for refrigerants (PortataRefrigerante.h)
    liq liquido;                   // tube-side fluid; id 3 or 32 = the user liquid
    liq gas;                       // air-side gas: 1 air, 2 N2, 3 mixture, 4 steam, 5 user, 6 CH4, 7 H2, 8 Ar
                                   // (gas.densita() is the air density at the inlet, alias densitaGas)
    std::vector<misc> miscela;     // components of a gas mixture (gas code 3)
    double potenza = 0.0;          // required duty, kcal/h (alias: potenzaRichiesta)
    double potenzaLiquido = 0.0;   // required tube-side value when tipoDatoLiquido is 0
                                   // (alias: datoLiquido, required pressure drop, kPa)
    int tipoDato = 0;              // duty kind: 0/1/4 duty, 2 air outlet temperature, 3 rows
                                   // (alias: tipoCalcolo)
    bool passoAutomatico = false;  // engine chooses the fin pitch among passiAletta
                                   // (alias: usaCoeffDocumento)
    int battMin = 0;               // Options\BattMin for the optimisation commands
    std::vector<double> passiAletta; // candidate fin pitches, mm
    double pressioneGas = 0.0;     // gas-side pressure, bar
    int sicurezzaSuperficie = 0;   // surface safety margin, %
    int sicurezzaPotenza = 0;      // capacity safety margin, %
    int tipoCorrenti = 0;          // 1 counter-flow, 2 co-current, 3 cross-flow
    int latoAttacchi = 0;          // 1 same side, 2 opposite sides
    double glicole = 0.0;          // glycol % (alias: percGlicole)
    int tipoGlicole = 0;           // glycol kind
    int unitaPortataLiquido = 0;   // 0 outlet temperature given; 1 kg/s, 2 kg/h, 3 l/s, 4 l/h, 5 USgpm
    int tipoDatoLiquido = 0;       // 0 required value in potenzaLiquido, 1 circuits in geom.circuiti
                                   // (alias: tipoDatoRichiesto)
    int unitaPortataAria = 0;      // 10 x unit index + reference index + 11
    int tipoUmidita = 0;           // 1 relative, 2 dew point, 3 absolute, 4 wet bulb
    int temperaturaData = 0;       // 0 inlet given, 1 outlet given (alias: tipoTemperaturaData)

    // Refrigerant state written by the condenser and evaporator screens.
    double titoloIngresso = 0.0;     // offset 760: inlet vapour quality
    double surriscaldamento = 0.0;   // offset 768: superheat, K
    double pEvaporazione = 0.0;      // offset 776: evaporating pressure, bar
    double pCondensazione = 0.0;     // offset 784: condensing (saturation) pressure, bar
    double tEvaporazione = 0.0;      // offset 792: evaporating temperature, °C
    double tCondensazione = 0.0;     // offset 800: condensing (saturation) temperature, °C
    double statoRefrigerante808 = 0.0; // offset 808
    double sottoraffreddamento = 0.0;  // offset 816: subcooling, K

    bool flagCondensatore = false;   // offset 824: written by the condenser screen
    bool variato = false;            // offset 825
    double valoreEvaporatore832 = 0.0; // offset 832: written by the evaporator screen
    bool bTempIngresso = true;       // offset 840: refrigerant condition given at the coil inlet
    bool flagEvaporatore841 = true;  // offset 841
    double valore848 = 0.0;          // offset 848
    CMisceleLiq* pMiscelaLiquido = nullptr; // the document's liquid mixture for user liquids
};
