#pragma once
#include "TestiControlli.h"

// Language text ids of the calculation reports' own captions and messages
// (the ids the data sheets share with the rest of the program are used as
// they are). TestoControllo gives a text in the working language, or the
// English text given when the language has none.
enum TestoStampe : long {
    // Values that could not be printed.
    TST_AVVISO_VALORI = 186000,
    TST_NON_FINITO = 186010,
    TST_CIRCUITI_ZERO = 186020,
    TST_RICIRCOLO_ZERO = 186030,
    TST_SENZA_GAS = 186040,
    TST_CODICE_IGNOTO = 186050,
    TST_DENSITA_IGNOTA = 186060,
    TST_SENZA_RISULTATI = 186070,
    TST_CODICE_RIGA = 186080,
    TST_DN_IGNOTO = 186090,
    TST_PESO_IGNOTO = 186140,
    // Print-all.
    TST_RIGHE_SALTATE = 186100,
    TST_RIGA_ILLEGGIBILE = 186110,
    TST_CODA_VUOTA = 186120,
    TST_CODA_CONSERVATA = 186130,
    // Queue rows.
    TST_ERRORE_STAMPAJOV = 186200,
    TST_ERRORE_STAMPALUMO = 186210,
    // Offers.
    TST_MOLTIPLICATORE_OFFERTA = 201400, // %1 options tab
    // Excel export.
    TST_EXCEL_FALLITO = 186300,
    TST_EXCEL_NON_APERTO = 186310,
    // Property report.
    TST_REPORT_NON_APERTO = 186400,
    TST_ANTEPRIMA = 186410,
    // The drawing stand-in.
    TST_DISEGNO_NON_DISPONIBILE = 186500,
    // Frost on an evaporator's fins below 0 °C, as its results sheet says it.
    TST_BRINA = 267020,
    TST_AVVISO_BRINA = 267030,
    // A condenser's sheet, or a steam coil's when the condenser is fed with steam.
    TST_SCHEDA_CONDENSATORE = 73260,
    TST_SCHEDA_VAPORE = 214300,
    TST_REFRIGERANTE = 30970,
    TST_FLUIDO = 214310,
    TST_PORTATA_REFRIGERANTE = 187320,
    TST_PORTATA_VAPORE = 214320,
};
