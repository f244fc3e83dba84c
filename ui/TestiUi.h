#pragma once

// Language text ids of the main window's own messages and captions that the
// rest of the program does not share.
enum TestoUi : long {
    TESTO_NON_DISPONIBILE = 165000,           // "%1" is not available yet
    TESTO_SCHERMATA_NON_DISPONIBILE = 165010, // subtitle of a screen still to come
    TESTO_NOME_LINGUA_VUOTO = 165500,         // a new language needs a name
    TESTO_LINGUA_ESISTENTE = 165510,          // language "%1" exists already
    TESTO_TROVA = 165600,                     // find dialog: caption
    TESTO_TROVA_COSA = 165610,                // "Find:"
    TESTO_SOSTITUISCI_CON = 165620,           // "Replace with:"
    TESTO_MAIUSCOLE = 165630,                 // "Match case"
    TESTO_TROVA_SUCCESSIVO = 165640,          // "Find next"
    TESTO_SOSTITUISCI = 165650,               // "Replace"
    TESTO_SOSTITUISCI_TUTTO = 165660,         // "Replace all"
    TESTO_CHIUDI = 165670,                    // "Close"
    TESTO_NON_TROVATO = 165680,               // "%1" was not found
    TESTO_SOSTITUITI = 165690,                // %1 texts replaced
    TESTO_SCORCIATOIE = 165820,               // title of the Shortcuts bar
    TESTO_GESTIONE_ARCHIVI = 213039,          // title of the database sheet
    TESTO_GENERALE = 165830,                  // its page; the first group of the properties
    TESTO_AVANZATE = 165840,                  // group of the advanced engine options
    TESTO_REPORT_EDITOR = 165910,             // tab and toolbar of the report window
    TESTO_RECUPERO = 78850,                   // menu item and tab of the heat-recovery screen
    TESTO_DOCUMENTO_MANCANTE = 201420,        // document "%1" is not in folder %2
    TESTO_DOCUMENTO_NON_APERTO = 201430,      // document %1 found but no viewer opened it
    TESTO_MOLTIPLICATORE_FUORI = 269500,      // options: multiplier %1 outside %2 to %3
    TESTO_MOLTIPLICATORE_GRUPPO = 269510,     // LUMO options: %1's multiplier %2 outside %3 to %4
    TESTO_NON_IN_SCHEDA = 280300,             // a greyed command: not on the tab "%1"
    TESTO_PREZZI_SPENTI = 280310,             // a greyed command: prices are off in the options
};
