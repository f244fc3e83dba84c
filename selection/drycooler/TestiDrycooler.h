#pragma once

// Language texts of the dry-cooler screens.
enum TestoDrycooler : long {
    TESTO_TEMPERATURE_ERRATE = 174610,   // the air, liquid or required temperatures cannot be met
    TESTO_NESSUNA_SOLUZIONE = 174620,    // "no solution: %1" with the limit below
    TESTO_LIMITE_VELOCITA = 174630,
    TESTO_LIMITE_LUNGHEZZA = 174640,
    TESTO_LIMITE_DP_GAS = 174650,
    TESTO_LIMITE_VEL_LIQUIDO = 174660,
    TESTO_LIMITE_RESA = 174670,
    TESTO_LIMITE_DIMENSIONI = 174680,
    TESTO_LIMITE_PREZZO = 174685,
    TESTO_NESSUNA_DISPOSIZIONE = 174690, // no fan array fits the coil face
    TESTO_FACCIA_PICCOLA = 267040,       // the same, with the face and the smallest fan
    TESTO_NESSUN_VENTILATORE = 174700,   // arrays fit but no fan rates validly
    TESTO_OFFERTA_NON_SALVATA = 174710,
    TESTO_CERCA_VENTILATORI = 201700,    // the fan dialog's search button
    TESTO_LIMITI_VENTILATORI = 201710,   // no fan within the limits; %1 the sound limit
    TESTO_VENTILAZIONE_PREMENTE = 201720,
    TESTO_VENTILAZIONE_ASPIRANTE = 201730,
    TESTO_ARIA_PIU_CALDA = 201750,       // the air enters as warm as the liquid or warmer
    TESTO_USCITA_PIU_CALDA = 201760,     // the liquid outlet is not below its inlet
    TESTO_COLONNA_STAMPA = 201770,       // caption of the print mark column
    TESTO_TITOLO_STAMPA = 202400,        // title of the grid's print
    TESTO_DP_LIQUIDO_MANCANTE = 215000,  // the liquid pressure drop allowed is 0
    TESTO_SPL_TOTALE = 215010,           // caption of the unit's total sound pressure column
    TESTO_SEGNA_RIGA = 215020,           // Save with no candidate marked
    TESTO_OFFERTA_SALVATA = 215030,      // "offer %1 saved"
    TESTO_VENTILATORI_SCHEDA = 215070,   // "fans: %1" after the coil's description on paper
    TESTO_DP_SUPERATA = 269530,          // %1 units over the required %2 kPa, up to %3 kPa, %4 % accepted
    // Why a run listed nothing, with the figures of a unit the limit refused
    // and what to change (data/db/nimblang/seed-7x-selezioni2.sql).
    TESTO_LIMITE_RESA_CIFRE = 277020,
    TESTO_LIMITE_VELOCITA_CIFRE = 277021,
    TESTO_LIMITE_LUNGHEZZA_CIFRE = 277022,
    TESTO_LIMITE_DP_GAS_CIFRE = 277023,
    TESTO_LIMITE_VEL_LIQUIDO_CIFRE = 277024,
    TESTO_LIMITE_PREZZO_CIFRE = 277025,
    TESTO_LIMITE_SCHERMATA = 277026,
    TESTO_COLONNE_VENTILATORI = 280000,  // the fan grid's ten column captions, every 10 ids
    TESTO_DIAMETRO_IN_PROVA = 280100,    // the fan diameter being rated, %1 mm
    TESTO_PALE_IN_PROVA = 280110,        // its number of blades, %1
    TESTO_IMBOCCHI = 280120,             // the five inlet kinds, every 10 ids
};
