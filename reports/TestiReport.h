#pragma once
#include "TestiControlli.h"

// Language text ids of the report engine's own captions and messages (the
// ids the print dialogs share with the rest of the program are used as
// they are). TestoControllo gives a text in the working language, or the
// English text given when the language has none.
enum TestoReport : long {
    // Template files.
    TR_MODELLO_RIGA = 184010,
    TR_MODELLO_NON_MODELLO = 184020,
    TR_MODELLO_VERSIONE = 184030,
    TR_MODELLO_PAROLA = 184040,
    TR_MODELLO_ATTRIBUTO = 184050,
    TR_MODELLO_NUMERO = 184060,
    TR_MODELLO_FUORI = 184070,
    TR_MODELLO_SENZA_GRIGLIA = 184080,
    TR_MODELLO_GRIGLIA_DOPPIA = 184090,
    TR_MODELLO_TROPPO_GRANDE = 184100,
    TR_MODELLO_STILE_IGNOTO = 184110,
    TR_MODELLO_STILE_DOPPIO = 184120,
    TR_MODELLO_VIRGOLETTE = 184130,
    TR_MODELLO_COPERTURA = 184140,
    TR_MODELLO_MANCA = 184150,
    TR_MODELLO_DUE_VALORI = 184160,
    TR_MODELLO_UTF8 = 184170,
    TR_MODELLO_VUOTO = 184180,
    TR_FILE_NON_LEGGIBILE = 184190,
    TR_FILE_NON_SCRIVIBILE = 184200,
    TR_FILE_ESISTENTE = 184205,
    // Print loop.
    TR_ERRORE_STAMPANTE = 184300,
    TR_AVVIO_FALLITO = 184310,
    TR_STAMPA_IN_CORSO = 184320,
    TR_STAMPA_SU = 184330,
    TR_PAGINA_DI = 184340,
    TR_TITOLO_STAMPA = 184350,
    TR_PDF_NON_UNITO = 184360,
    // Print driver.
    TR_SENZA_DIALOGO = 184370,
    TR_SALVATAGGIO_FALLITO = 184380,
    TR_REPORT_MANCANTE = 184390,
    TR_ERRORE_FILE = 184395,
    // Print dialogs.
    TR_OK = 310,
    TR_ANTEPRIMA = 184400,
    TR_ESPORTA_PDF = 184410,
    TR_STAMPANTE_PDF = 184420,
    TR_ESPORTA_RTF = 184430,
    TR_FAX = 184440,
    TR_MODIFICA_REPORT = 184450,
    TR_NON_STAMPARE = 184460,
    TR_EMAIL = 184470,
    TR_ESPORTA_HTML = 184480,
    TR_AGGIUNGI_PDF = 184490,
    TR_ESPORTA_EXCEL = 184500,
    TR_MOTIVO_REVISIONE = 184510,
    TR_SCEGLI_PDF = 184520,
    TR_FILTRO_PDF = 184530,
    TR_USCITE = 184540,
    TR_NOTE_CTRL_INVIO = 184550,
    TR_QUANTITA = 184560,
    TR_EXTRA = 184570,
    TR_TIPO_OFFERTA = 184580,
    TR_FILE_HTML = 184590,
    TR_STAMPA_COME_PROPRIA = 184610, // the print-all window: each calculation as its own print
    TR_PROGETTO_CORRENTE = 184600, // "%1" the number, "%2" the customer of the project a new calculation goes into
    TR_MOLTIPLICATORE_FUORI = 212010, // %1 typed, %2 minimum, %3 maximum
    TR_SENZA_MOLTIPLICATORE = 212030, // %1 options tab
};
