#pragma once
#include <QString>

// A text of the working language by id; `predefinito` (English) when the
// language has none. Texts added by the base view are in
// data/db/nimblang/seed-6x-vista.sql.
QString TestoVista(long id, const char* predefinito = nullptr);

// Text ids the base view adds.
enum TestoBaseVista : long {
    TV_ELABORAZIONE = 168000,      // caption of the run dialog
    TV_CAMPO_NON_VALIDO = 168010,  // "%1: %2" a field and why its value is refused
    TV_FUORI_LIMITI = 168020,      // "%1 must lie between %2 and %3"
    TV_ERRORE_CALCOLO = 168030,    // caption of the engine's error box
    TV_NON_DISPONIBILE = 165000,   // a dialog of another module not yet in the program (main window's text)
    TV_CALCOLO_NON_CARICATO = 168050, // print all: calculation %1 not loaded, not printed
    TV_CODICE_ESECUZIONE = 168060, // the model label without an execution code
    TV_GRADI = 168070,             // caption of check box 1558
    TV_DISEGNO = 168080,           // drawing area without a drawing
    TV_CONFRONTA = 168090,         // caption of button 1145
    TV_CALCOLA_LUNGHEZZA = 168100, // caption of the length-optimisation button
    TV_OTTIMIZZA = 168110,         // caption of the optimisation button
};
