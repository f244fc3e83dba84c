#pragma once
#include <QString>

#include "DatiRecupero.h"

// What the construction rules give of one coil of a pair.
struct CostruzioneBatteria {
    QString modello;               // designation
    double lunghezzaTotale = 0.0;  // overall length, mm
    double altezzaTotale = 0.0;    // overall height, mm
    double profondita = 0.0;       // frame depth, mm
    double spessoreTelaio = 0.0;   // frame sheet, mm
    double peso = 0.0;             // kg
    double volumeInterno = 0.0;    // tube side, m3
    double prezzo = 0.0;           // EUR with the multiplier; not above 0: none
};

// One coil's share of one solution (or of its verification) as the screen
// keeps it for the report. Fields are numbered as the report's value codes
// know them (slot numbers of the supply coil; the return coil's are their
// pairs, see Slot).
struct recInfo {
    double tAriaUscita = 0.0;      // 9, °C
    double urAriaUscita = 0.0;     // 10, %
    double tLiquidoIngresso = 0.0; // 7, °C
    double tLiquidoUscita = 0.0;   // 8, °C
    double dpAria = 0.0;           // 11, Pa
    double condensa = 0.0;         // 66, kg/h
    double velLiquido = 0.0;       // 5, m/s
    int ranghi = 0;                // 2
    int circuiti = 0;              // 3
    double portataLiquido = 0.0;   // 6, l/h
    double efficienza = 0.0;       // 0, fraction
    double passoAlette = 0.0;      // 14, mm
    double prezzo = 0.0;           // 12, EUR
    double potenza = 0.0;          // 1, kcal/h (kW x 860)
    double velAria = 0.0;          // 59, m/s
    double dpLiquido = 0.0;        // 4, kPa
    double superficie = 0.0;       // 15, m2
    double tubi = 0.0;             // 13
    double peso = 0.0;             // 46, kg
    double volumeInterno = 0.0;    // 47, litres (m3 x 1000)
    double profondita = 0.0;       // 42, mm
    double lunghezza = 0.0;        // 39, finned length, mm
    double lunghezzaTotale = 0.0;  // 17, mm
    double altezzaTotale = 0.0;    // 18, mm
    double altezza = 0.0;          // 40, finned height, mm
    double rapportoSensibile = 1.0; // 41
    double spessoreTubo = 0.0;     // 44, tube wall, mm
    double spessoreAletta = 0.0;   // 43, mm
    double spessoreTelaio = 0.0;   // 45, mm
    double altezzaFrontale = 0.0;  // 62, finned height for the face area, mm
    QString strModello;            // 16
    double efficienzaEco = 0.0;    // 69, fraction (solution)
    double dpAnello = 0.0;         // 70, kPa (solution)
    double rapportoCapacita = 0.0; // 71 (solution)

    // The value of a slot by its supply-side number (0-18, 39-47, 59, 62, 66,
    // 69-71; the text 16 reads 0). The volume reads in m3 as the slot does.
    double Slot(int slot) const;
    // The supply-side number of a return-side slot (19 -> 0 ... 63 -> 62),
    // or the slot itself when it already is one.
    static int SlotMandata(int slot);
};

// The record of one coil of a solution: `lato` rated, `costruzione` from the
// rules; the verification records leave the solution's own values (69-71) at 0.
recInfo CreaRecInfo(const RisultatoLato& lato, const geom& g, const CostruzioneBatteria& costruzione,
                    const SoluzioneRecupero& soluzione, bool verifica);
