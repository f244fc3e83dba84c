#pragma once
#include <QString>

// Language texts of the database layer: what a user is told when a database
// cannot be opened or read, when a database server cannot be reached,
// refuses a save or holds an older layout, and the password box.
enum IdTestoServer : long {
    TS_NON_RAGGIUNGIBILE = 218000,      // %1 server login
    TS_CREDENZIALI_RIFIUTATE = 218010,  // %1 server login
    TS_PROSEGUE_LOCALE = 218020,        // %1 the local file
    TS_PROSEGUE_LOCALE_STRUTTURA = 270000, // %1 the local file
    TS_SOLA_LETTURA_SERVER = 218030,    // %1 server login, %2 the local file
    TS_SOLA_LETTURA_STRUTTURA = 218035, // %1 database login, %2 the local file
    TS_NON_SALVATO_IRRAGGIUNGIBILE = 218040, // %1 server login
    TS_NON_SALVATO_PERSO = 218050,      // %1 server login
    TS_NON_SALVATO_OCCUPATO = 218060,
    TS_NON_SALVATO_RIFIUTATO = 218070,  // %1 server login
    TS_STRUTTURA_VECCHIA = 218080,      // %1 database login
    TS_E_ALTRI = 218090,                // %1 how many more
    TS_MANCANTI = 270010,               // %1 what an earlier version's database lacks (the details)
    TS_DATA_LINK_INUTILE = 218100,      // %1 the Data Link file, %2 the local file
    TS_PASSWORD_IN_CHIARO = 218110,     // %1 the Data Link file
    TS_TITOLO_PASSWORD = 218120,
    TS_CHIEDI_PASSWORD = 218130,        // %1 server login
    TS_PASSWORD_RIFIUTATA = 218140,
    TS_BARRA_STRUTTURA_VECCHIA = 218150, // %1 database login
    TS_QUOTE_NON_LETTE = 218160,
    TS_PASSWORD_NON_DATA = 270020,      // %1 server login
    TS_OCCUPATO = 270030,               // a statement outside a save waited too long for another user's work
    TS_OPERAZIONE_NON_RIUSCITA = 270040, // any other failed statement (what the database said: the details)
    TS_BARRA_PASSWORD_NON_DATA = 270050, // %1 the local file
    // The database layer's own error boxes.
    TS_ERRORE = 230000,                 // the labels of the composed details
    TS_MESSAGGIO = 230010,
    TS_IMPOSSIBILE_APRIRE = 230030,     // %1 the coil database the program cannot start without
    TS_FILE_MANCANTE = 230040,          // %1 the file
    TS_DRIVER_POSTGRESQL = 230050,
    TS_CRITERIO_ERRATO = 230060,        // %1 the criteria, %2 what is wrong with them
    TS_RECORD_ERRORE = 230070,          // %1 code, %2 description, %3 source, %4 file, %5 line
    // What is wrong with a search or filter criterion.
    TS_CRITERIO_VUOTO = 238000,
    TS_CRITERIO_TESTO_INATTESO = 238010, // %1 position
    TS_CRITERIO_MANCA_PARENTESI = 238020,
    TS_CRITERIO_MANCA_CAMPO = 238030,    // %1 position
    TS_CRITERIO_MANCA_NULL = 238040,
    TS_CRITERIO_MANCA_CONFRONTO = 238050, // %1 field
    TS_CRITERIO_MANCA_VALORE = 238060,   // %1 field, %2 comparison
    TS_CRITERIO_COLONNA_ASSENTE = 238070, // %1 column
    // The recordset's own refusals.
    TS_QUERY_SALVATA_ASSENTE = 248000,   // %1 the saved query
    TS_NON_AGGIORNABILE = 248010,
    TS_RIGA_NON_TROVATA = 248020,
    TS_CAMPO_ASSENTE = 248030,           // %1 the field's name or position
};

// The text in the interface language; the layer also serves tools and tests
// that run without the language database, which get the English text.
QString TestoServer(IdTestoServer id);
