#pragma once
#include <QString>

// Texts of the controls by id in the working language. The controls also
// serve the database tool, which may run without a language table: then, or
// when the table has no text for the id, the English text given is shown.
QString TestoControllo(long id, const char* predefinito);

// Text ids of the controls' own texts.
enum TestoControlli : long {
    TC_ANNULLA = 70080,
    // The other language of the tables that hold one: the text of a row is
    // the base plus the row's id.
    TC_BASE_TIPO_FLANGIA = 213100,    // [TIPO FLANGE] by IDTIPOFLANGIA
    TC_BASE_TIPO_COLLETTORI = 213120, // [TIPO COLLETTORI] by IDTIPOCOLL
    TC_BASE_PROFILO_ALETTA = 230200,  // a fin's profile by ALETTE.PROFILO
    TC_BASE_GEOMETRIA = 284100,       // a geometry's description by GEOMETRIE.IDGEOMETRIA
    TC_BASE_OPZIONE = 213130,         // the drawing options (OPZIONI) by IDOPZIONE
    TC_BASE_CLIENTE = 213150,         // CLIENTI by IDCLIENTE
    TC_IN_CORSO = 79600,
    TC_PREMI_ANNULLA = 79610,
    TC_TITOLO_ERRORE = 79620,
    TC_NUMERO_MANCANTE = 79630,
    TC_NON_NUMERO = 79631,
    TC_NON_INTERO = 79632,
    TC_TROPPO_GRANDE = 79633,
    TC_TROPPO_PICCOLO = 79634,
    TC_ALTEZZA_FUORI_CAMPO = 79635,
    TC_SENZA_SEGNO = 79636,
    TC_NON_INTERO_ESPONENTE = 201002,
    TC_TITOLO_MODELLI = 79640,
    TC_MODELLO_LARGHEZZA = 79641,
    TC_MODELLO_ALTEZZA = 79642,
    TC_ESECUZIONE = 79643,
    TC_TIPO_FLANGIA = 79644,
    TC_DIMENSIONI = 79645,
    TC_TITOLO_KALVENTRA = 79646,
    TC_TITOLO_MATERIALI = 79650,
    TC_MATERIALE_TUBO = 79651,
    TC_MATERIALE_ALETTA = 79652,
    TC_MATERIALE_COLLETTORE = 79653,
    TC_MATERIALE_TELAIO = 79654,
    TC_ELIMINA_DOPO_SALVATAGGIO = 79660,
    TC_ESPORTA = 79661,
    TC_NOME = 79662,
    TC_FILE = 79663,
    TC_IMPORTA_ARCHIVIO = 79670,
    TC_SFOGLIA = 79671,
    TC_FILE_CABINET = 79672,
    // Filters of the file dialogs.
    TC_FILTRO_GRIGLIA = 199170, // a grid of the multiple calculations (*.gr1)
    TC_FILTRO_BITMAP = 230100,
    TC_FILTRO_DWG = 230110,
};
