#pragma once

// Language text ids of the steam-condensate systems screen that the shared
// language tables did not have.
enum TestiVapore : long {
    TVP_FONTE_MANCANTE = 166200,   // a row names a source row that does not exist
    TVP_CICLO = 166201,            // a row is fed by its own outlet
    TVP_FONTE_NON_VALIDA = 166202, // the source text is not a list of row numbers
    TVP_RIGA_FERMA = 166203,       // a row failed: the run stops there
    TVP_UMIDITA = 166204,          // humidity outside 0..100 %
    TVP_PRESSIONE = 166205,        // saturation pressure not above 0
    TVP_PORTATA_NULLA = 166206,    // no liquid flow and no outlet temperature
    TVP_PASSO = 166207,            // fin pitch without coefficient rows
    TVP_NON_CONVERGE = 166208,     // the fed flows do not settle
    TVP_SCARTA_RIGHE = 166209,     // ask before a new system replaces the typed rows
    TVP_TIPO_FREON = 166210,       // row, the fluid of a two-phase row that is no refrigerant
    TVP_TIPO_LIQUIDO = 166211,     // the fluid of a single-phase row that is no liquid, row
    TVP_TIPO_BATTERIA = 166212,    // a coil type outside 1..3
    TVP_NON_MEMORIZZATA = 166213,  // a row that could not be stored is not printed
    TVP_NIENTE_DA_STAMPARE = 166214, // no checked row to print
    TVP_GRIGLIA_NON_LETTA = 166215,  // a grid file that could not be read
    TVP_GRIGLIA_NON_SCRITTA = 166216, // a grid file that could not be written
    TVP_STAMPA_RISULTATI = 166217, // caption of the printed results list
    TVP_ID_CALCOLO = 166218,       // "Calcolo n."
    TVP_PORTATA_NEGATIVA = 166219, // a negative liquid flow
    TVP_DATI_RIGA = 166220,        // a row whose sizes are missing
    TVP_LIQUIDO_EVAPORATORE = 202500, // an evaporator's liquid that cannot reach its evaporating state
    TVP_RIGA_RIFIUTATA = 213000,   // a row the engine refused: its cause and what to do
    TVP_FILTRO_SISTEMA = 222011,   // file dialog filter of a system file
    TVP_NOTE_RIGA = 236020,        // caption of the results column with a row's notice or refusal
    TVP_FILE_DEI_CALCOLI_MULTIPLI = 266130, // a grid file of the multiple-calculation screen
    TVP_FILE_DI_ALTRO = 266140,    // a grid file of neither batch screen
    // The system's sheet (data/db/nimblang/seed-7x-selezioni2.sql).
    TVP_FOGLIO_BATTERIA = 277030,  // caption: the coil's number
    TVP_FOGLIO_T_FLUIDO = 277031,
    TVP_FOGLIO_PORTATA_FLUIDO = 277032,
    TVP_FOGLIO_T_FLUIDO_USCITA = 277033,
    TVP_FOGLIO_DP_FLUIDO = 277034,
    TVP_FOGLIO_ARIA_DA = 277035,   // the air taken from the outlet of coil %1
    TVP_FOGLIO_FLUIDO_DA = 277036, // the tube side taken from the outlet of coils %1
};

