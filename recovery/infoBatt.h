#pragma once
#include <QString>

// One coil's inputs as the heat-recovery screen reads them from a row of its
// input grid and the construction lists of that side, and as a project keeps them.
struct infoBatt {
    int unitaPortata = 0;        // unit the flow was typed in: 0 Sm3/h, 1 Nm3/h, 2 Em3/h, 3 kg/h
    double portata = 0.0;        // air flow, standard m3/h (dry air at 20 °C, 1.013 bar), 2 decimals
    double tempIngresso = 0.0;   // air inlet, °C
    double umiditaIngresso = 0.0; // air inlet relative humidity, %
    int ranghi = 0;              // 0: chosen by the calculation
    int circuiti = 0;            // 0: chosen by the calculation
    double passoAlette = 0.0;    // fin pitch, mm
    int tubi = 0;                // tubes in the face = height / tube pitch, truncated
    int altezza = 0;             // height as typed, mm
    int lunghezza = 0;           // finned length (or overall length), mm
    double portataLiquido = 0.0; // l/h; 0: chosen by the calculation
    QString testoTubo;           // the tube list's code of the chosen tube
    QString testoAletta;         // the fin list's code of the chosen fin
    QString testoTelaio;         // the frame list's code of the chosen frame
    QString testoCollettore;     // the header list's code of the chosen header material
    int codiceTelaio = 0;        // the frame's material id
    double valoreTubo = 0.0;     // the tube's outer diameter, mm
};
