#pragma once
#include <QString>

class CLanguage;

// A text of the working language by id, `predefinito` (English) when the
// language has none. The texts this screen adds are in
// data/db/nimblang/seed-6x-multicalc.sql
// and seed-6x-batch.sql.
QString TestoMultiCalc(long id, const char* predefinito = nullptr);

// The coil kinds a batch row may be, as the choices of its grid list: key 1
// single-phase, 2 evaporator, 3 condenser, each named in `lingua` (the
// working language when none is given).
QString ScelteTipoRiga(const CLanguage* lingua = nullptr);

enum TestoMultiCalcId : long {
    TM_NON_NUMERO = 199010,           // "%1: not a number"
    TM_UMIDITA = 199020,              // humidity outside 0..100 %
    TM_ALTEZZA = 199030,              // height below one tube pitch
    TM_PORTATA_ARIA = 199040,         // air flow not above 0
    TM_PORTATA_LIQUIDO = 199050,      // liquid flow not above 0
    TM_DATO_LIQUIDO = 199060,         // required tube-side value not above 0
    // A value refused with its column, the value and the limit (data/db/nimblang/seed-7x-selezioni2.sql).
    TM_VALORE_RIFIUTATO = 277060,     // "%1 %2: %3"
    TM_LIMITE_ZERO = 277061,          // it must be above 0
    TM_LIMITE_UNO = 277062,           // at least 1
    TM_LIMITE_USCITA_ARIA = 277063,   // the air's inlet temperature: no heat exchanged
    TM_SATURAZIONE = 199070,          // no saturation state
    TM_TIPO = 199080,                 // coil kind not 1, 2 or 3
    TM_FLUIDO = 199090,               // fluid code unknown
    TM_GEOMETRIA = 199100,            // the row's construction cannot be loaded: "%1"
    TM_CONTROLLA_DATI = 199110,       // "Please check input data"
    TM_PASSO_ALETTE = 199120,         // "Passo alette non valido."
    TM_CALCOLO_FALLITO = 199130,      // engine failed: "%1"
    TM_COLONNA_TIPO = 199140,         // caption of the row's coil kind
    TM_COLONNA_FLUIDO = 199150,       // caption of the row's fluid
    TM_FILTRO = 199170,               // file dialog filter
    TM_FILE_NON_CARICATO = 199180,    // "%1 was not loaded: %2"
    TM_FILE_NON_SALVATO = 199190,     // "%1 was not saved: %2"
    TM_SERIE_NON_DEFINITA = 199250,   // liquid series: the values give no duty or no flow
    TM_SERIE_NON_CONVERGE = 199260,   // liquid series: no agreement after the passes allowed
    TM_RISULTATI_NON_SALVATI = 199270, // results file not written
    TM_CALCOLA = 199310,              // the Run button
    TM_COPIA = 199320,                // the button that copies the results
    TM_COSTRUZIONE_MANCANTE = 199510, // "%1 %2 is not in the construction lists"
    TM_TITOLO = 199520,               // inlet vapour quality outside 0..1
    TM_SERIE_IMPOSSIBILE = 199530,    // reversed series: no flow gives the supply temperature
    TM_ALETTATA = 199540,             // coil kind: finned
    TM_SPIROIDALE = 199550,           // coil kind: spiral fin
    TM_GRIGLIA_SCRITTA = 201910,      // "The grid was written to %1"
    TM_SOSTITUIRE_RIGA_DUE = 266010,  // row 2 replaced by another calculation: asked first
    TM_NON_SALVATI = 266100,          // closing with rows not saved to a file: asked first
    TM_FILE_DEL_VAPORE = 266110,      // a grid file of the steam-condensate systems screen
    TM_FILE_DI_ALTRO = 266120,        // a grid file of neither batch screen
    TM_DP_SUPERATA = 215040,          // rows needing more liquid pressure drop than required: "%1"
    TM_PARETI_CAMBIATE = 236010,      // rows whose tube wall the design rules changed, each with why: "%1"
};
