#pragma once
#include <array>
#include <cstdint>
#include <string>

// Inlet or outlet fitting of the air side (also called the flanged air
// connection: tipo, forma, lato1, lato2, dp).
struct raccordo {
    int tipo = 0;          // 0 = none, 1 = flanged
    int variante = 0;      // alias forma: 1 square, 2 round, 3 rectangular
    double valore1 = 0.0;  // alias lato1: side 1 or diameter, mm
    double valore2 = 0.0;  // alias lato2: side 2, mm
    double valore3 = 0.0;  // alias dp: air pressure drop, Pa
    std::string descrizione;

    friend bool operator==(const raccordo&, const raccordo&) = default;
};

// The calculation settings block: choices that shape the current calculation
// without being inputs of one screen. The program keeps one instance (see
// app/DatiCalcolo.h, whose g_ names refer to these fields); the engines and
// the drawing library receive its address. Reset values are those of
// CPluvinaApp::ResetDatiCalcolo.
struct ImpostazioniCalcolo {
    raccordo raccordoIn;              // g_raccordoIn (alias g_raccordoIngresso)
    raccordo raccordoOut;             // g_raccordoOut (alias g_raccordoUscita)
    int tipoSeparatore = 0;           // droplet separator 0..6
    double dpSeparatore = 0.0;        // separator pressure drop of the last run, Pa
    int idVoceExtra = -1;             // extra price item (alias g_nOpzioneSpeciale)
    std::string testoVoceExtra;       // its text (alias g_strOpzioneSpeciale)
    int16_t varianteSeparatore = 0;
    int16_t alettaAGH = 0;            // 1 = "AGH-H" fin (alias g_tipoAG)
    double pressioneGas = 1.013;      // gas-side working pressure, bar
    int unitaPressioneGas = 1;        // unit code 1..8 of that pressure
    int sicurezzaSuperficie = 0;      // %
    double sicurezzaPotenza = 0.0;    // %
    int parametroMono1 = 1;           // copied into geom.opzioneProprieta1
    int parametroMono2 = 0;           // copied into geom.opzioneProprieta2
    double foulingTubi = 0.0;         // m2K/W
    double foulingGas = 0.0;          // m2K/W
    int latoAttacchi = 1;             // 1 same side, 2 opposite sides
    bool passoAletteAuto = false;
    int tipoCorrenti = 1;             // 1 counter-flow, 2 co-current, 3 cross-flow
    bool tubiNonFissati = false;
    bool opzioneMono = false;
    int idMaterialeAlette = 0;        // not reset
    int idMaterialeTubi = 0;          // not reset
    int materialeCollettore = -1;     // offset 192: header material code, -1 none
    int categoriaFlangia = 1;         // FLANGE category
    int materialeFlangia = 6;         // FLANGE material
    int16_t tipoMaterialeTelaio = 3;  // TIPOMATER of the frame
    bool controlloMono = true;        // checked by the single-phase screen before a run
    bool controlloBase = false;       // the byte after controlloMono, read by the base view
    double valore224 = 50.0;          // offset 224, read only by the engines
    bool flag232 = false;             // offset 232, read only by the engines
    bool flange = false;              // flanged connections priced (alias g_attacchiFlangiati, g_bFlange)
    bool flangeDoppie = false;        // flanges counted twice (alias g_controflange)
    int stagnatura = 0;               // tinning (alias g_stagnaturaCompleta)
    std::array<bool, 4> opzioniListino{}; // [1] g_bNotaPrezzo1, [2] g_bNotaPrezzo2, [3] g_bCircuito1Passaggio
    bool circuitoDuePassi = false;    // alias g_bCircuito2Passaggi
    int intero248 = 1;                // offset 248, read only by the engines
    int indiceTestoListino = -1;      // text 51000 + 10 x value in the price report
    double tollPotenza = 5.0;         // max capacity difference, %
    double tollTemperatura = 0.35;    // max temperature difference, K
    double dpMaxEvap = 0.4;           // bar
    double dpMaxCond = 0.6;           // bar
    double velMaxVapore = 25.0;       // max steam velocity in the inlet connection, m/s
    double velMaxAcqua = 0.5;         // max water velocity in the outlet connection, m/s
    int fattoreConvergenza = 1;
    double tollDpLiquido = 5.0;       // max liquid pressure-drop difference, %
    bool dpAcquaTempMedia = true;     // liquid pressure drop at the mean temperature
    double valore328 = 20000.0;       // offset 328, read only by the engines
    int satMode = 0;                  // Options\SATMODE
    bool collettoriAutomatici = true; // alias g_diametroCollettoriAuto
    bool leggiHTFS = false;
    bool opzionePrezzi = false;
    int correlazioneTubi = 2;         // tube-side correlation 1..4
    int intero348 = 1;                // offset 348, read only by the engines
    int stampaDestinazioneUso = 0;
    int coeffARI = 1;                 // use COEFFARI (alias g_bAri)
    int spessTelaio = 1;              // alias g_spessoreTelaioAutomatico
    int tipoCircuitoListino = 0;
    int parametroCalcolo1 = 10000;
    int parametroCalcolo2 = 20000;
    int parametroCalcolo3 = 0;
    int parametroCalcolo4 = 100;      // engine row limit (alias g_maxFile)
    int piastreEsterne = 0;
    int bordoAlto = 0;
    int opzioneStampa = 0;
    int16_t codiceBacinella = 16;     // drip tray kind x 1000 + id, 16 = none (alias g_bacinella, g_tipoBacinella)
    int boxCollettori = 0;
    int16_t tipoBox = 0;
    int heresite = 0;
    int separato = 0;                 // not reset (alias g_separatore)
    int bacinellaPiana = 0;
    int bacinellaInclinata = 0;
    int bacinellaIntermedia = 0;
    int daCanale = 0;
    int nPassaggi = 1;
    int16_t tipoCertificazione = 0;
    int16_t materialeBacinella = 3;   // material code of the chosen drip tray
    int imballo = 0;                  // packing priced with the coil, 0 none, 1-3 the crate kind
    int16_t bassaTemperatura = 0;     // 1 = low-temperature construction
    bool supplementoGeometria = false; // geometry surcharge, the "Decap" option of the price list
    std::array<bool, 2> flagCostruzione{}; // two construction flags the price screens carry through

    friend bool operator==(const ImpostazioniCalcolo&, const ImpostazioniCalcolo&) = default;
};
