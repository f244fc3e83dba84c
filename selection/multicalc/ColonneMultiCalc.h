#pragma once

// Columns of the multi-calculation grids. Row 0 holds the captions, row 1
// the units, rows 2 and on one calculation each; data row r and result row r
// belong to the same calculation.
namespace colonne_dati {
enum : int {
    PULSANTE = 1,       // push button: appends a copy of the row
    LUNGHEZZA = 2,      // finned length, mm
    ALTEZZA = 3,        // finned height, mm
    T_ARIA = 4,         // air inlet, °C
    UMIDITA = 5,        // air inlet humidity in the form of dim::tipoUmidita
    DOVERE = 6,         // duty: capacity, air outlet temperature or rows
    PORTATA_ARIA = 7,   // air flow in the unit of dim::unitaPortataAria
    LATO_TUBI_1 = 8,    // liquid inlet °C; condensing or evaporating pressure, bar (a)
    LATO_TUBI_2 = 9,    // liquid outlet °C or flow; condensing or evaporating temperature, °C
    LATO_TUBI_3 = 10,   // required pressure drop kPa or circuits; superheat, K
    PASSO_ALETTE = 11,  // fin pitch, mm
    NOTE = 12,
    RIFERIMENTO = 13,
    POSIZIONE = 14,
    GEOMETRIA = 15,     // construction of the row (ids of the lists)
    TUBO = 16,
    ALETTA = 17,
    TELAIO = 18,
    COLLETTORE = 19,
    TUBO_LISCIO = 20,
    SPIROIDALE = 21,
    TIPO = 22,          // coil kind of the row (1 single-phase, 2 evaporator, 3 condenser); empty = the screen's
    FLUIDO = 23,        // tube-side fluid code of the row; empty = the calculation's
    PORTATA_REFRIGERANTE = 29, // refrigerant flow, kg/h; empty or 0 = computed
    T_CONDENSAZIONE = 30, // evaporator: condensing temperature of the liquid reaching the valve, °C; empty = the calculation's
    NUMERO = 30,
};
} // namespace colonne_dati

namespace colonne_risultati {
enum : int {
    SPUNTA = 1,
    POTENZA = 2,        // kW
    MARGINE = 3,
    T_ARIA_USCITA = 4,
    UR_USCITA = 5,
    VEL_ARIA = 6,
    DP_ARIA = 7,
    T_LIQUIDO_USCITA = 8,
    PORTATA_LIQUIDO = 9,
    VEL_LIQUIDO = 10,
    DP_LIQUIDO = 11,
    INDICE_PREZZO = 12,
    RANGHI = 13,
    CIRCUITI = 14,
    RAPPORTO_ST = 15,
    CONDENSA = 16,
    DESCRIZIONE = 17,
    CODICE = 18,
    SUPERFICIE_RANGO = 19,
    SOTTORAFFREDDAMENTO = 20,
    TITOLO_USCITA = 21,
    COLLETTORE_IN = 22,
    COLLETTORE_OUT = 23,
    VEL_BIFASE = 24,    // 24..27
    T_LIQUIDO_INGRESSO = 28,
    TUBO = 29,
    ALETTA = 30,
    MATERIALE_COLLETTORE = 31,
    TELAIO = 32,
    PORTATA_ARIA = 33,
    T_ARIA = 34,
    UR_ARIA = 35,
    T_LIQUIDO = 36,
    ECO_RISULTATI = 37, // 37..40
    LUNGHEZZA = 41,     // the row's coil, as the data row gave it: finned length, mm
    ALTEZZA = 42,       // and height of its tubes, mm
    NUMERO = 42,
};
} // namespace colonne_risultati
