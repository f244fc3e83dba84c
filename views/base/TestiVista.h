#pragma once
#include <QString>

// A text of the working language by id; `predefinito` (English) when the
// language has none. Texts added by the base view are in
// data/db/nimblang/seed-6x-vista.sql (and seed-6x-collettori.sql,
// seed-6x-batch.sql).
QString TestoVista(long id, const char* predefinito = nullptr);

// Text ids the base view adds.
enum TestoBaseVista : long {
    TV_ELABORAZIONE = 168000,      // caption of the run dialog
    TV_CAMPO_NON_VALIDO = 168010,  // "%1: %2" a field and why its value is refused
    TV_ERRORE_CALCOLO = 168030,    // a failed run whose status names no cause
    TV_NON_DISPONIBILE = 165000,   // a dialog of another module not yet in the program (main window's text)
    TV_SENZA_STAMPA = 168050,      // print all: "%1" the project's calculations whose print kept no sheet
    TV_COLLETTORI_NON_DIMENSIONATI = 168070, // "%1": why the rules could not size the headers of a run
    TV_BATCH_NON_AVVIATO = 201920, // a batch whose engines refuse its first row
    TV_FUORI_CAMPO_BATTERIA = 202100, // "%1" a value outside "%2" up to (not including) "%3" that a coil takes
    TV_CIRCUITI_AMMESSI = 202150,  // the circuits a coil takes: most, passes, tubes per row, rows, same-side note
    TV_CIRCUITI_STESSO_LATO = 202151, // the same-side note of both circuit limits
    TV_CIRCUITI_UN_PASSAGGIO = 202153, // TV_CIRCUITI_AMMESSI for one tube-side pass
    TV_VELOCITA_FRONTALE = 202152, // face velocity limit (m/s), face (m²), most air flow (m³/h at the inlet)
    TV_CIRCUITI_DISPARI = 202650,  // no circuits: tubes per row, rows, odd in all with the connections on one side
    TV_TITOLO_INGRESSO = 202651,   // an evaporator's inlet vapour quality that the refrigerant's states do not give
    TV_UMIDITA_FUORI = 202652,     // "%1" the humidity typed, whose relative humidity falls outside 0 … 100 %
    TV_CAUSA_CON_CODICE = 222000,  // "%1 (code %2)": a refusal's cause, then the engine's code for support
    TV_NESSUN_RISULTATO = 222001,  // the cause of a refusal whose status names none
    TV_DEFINITO_UTENTE = 222010,   // the gas list's user-defined gas
    TV_SCELTA_CAMBIATA = 223020,   // "%1" a field a rule changed from "%2" to "%3" for "%4"
    TV_PER_TEMPERATURE = 223030,   // the design temperature "%1" °C, as the reason
    TV_PER_PRESSIONE = 223040,     // the design pressure "%1" bar the tubes must hold, as the reason
    TV_PARETE_CAMBIATA = 236000,   // a batch row's tube wall a rule changed from "%1" to "%2" mm for "%3"
    // A rating refused for its tube velocity, with its figures (data/db/nimblang/seed-7x-selezioni.sql).
    TV_VELOCITA_SOTTO = 267100,    // velocity, minimum, circuits
    TV_VELOCITA_SOPRA = 267110,    // velocity, maximum, circuits
    TV_VELOCITA_CON_CIRCUITI = 267120, // circuits that would do, the velocity then, the limit
    TV_VELOCITA_NESSUN_CIRCUITO_BASSA = 267130, // velocity on one circuit, flow needed, flow now
    TV_VELOCITA_NESSUN_CIRCUITO_ALTA = 267140,  // most circuits, velocity on them, flow allowed, flow now
    // Rows given beyond what the coil rates with (data/db/nimblang/seed-7x-selezioni2.sql).
    TV_RANGHI_FUORI_PORTATA = 277040, // rows asked, the most rows the coil rates with
    // Temperatures refused with their figures and what to change (the same file).
    TV_USCITA_ARIA_RAFFREDDATA = 277050, // air outlet asked, air inlet, fluid inlet
    TV_USCITA_ARIA_RISCALDATA = 277051,  // air outlet asked, air inlet, fluid inlet
    TV_USCITA_LIQUIDO_VICINA = 277052,   // liquid outlet, air inlet, the warmest outlet allowed
    TV_CORRENTI_PARALLELE_FREDDO = 277053, // liquid outlet, air outlet asked
    TV_CORRENTI_PARALLELE_CALDO = 277054,  // liquid outlet, air outlet asked
    TV_VAPORE_LATO_ARIA = 277055,        // steam on the fins at %1 °C, the least temperature %2 °C
    TV_EVAPORAZIONE_SOPRA_ARIA = 277056, // evaporating temperature (+ superheat), air inlet
    TV_RESA_NON_RAGGIUNTA = 277057,      // tubes per row, length, the duty asked: not reached
    TV_RICHIESTA_ARIA = 277058,          // the duty asked: the air leaving at %1 °C
    TV_RICHIESTA_POTENZA = 277059,       // the duty asked: %1 kW
};
