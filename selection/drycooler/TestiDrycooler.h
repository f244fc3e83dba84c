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
    TESTO_NESSUN_VENTILATORE = 174700,   // arrays fit but no fan rates validly
    TESTO_OFFERTA_NON_SALVATA = 174710,
};
