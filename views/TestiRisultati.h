#pragma once

// Texts of the results sheet that no other screen uses.
enum TestoRisultati : long {
    TR_TEMPO_CALCOLO = 167000,
    TR_PERDITA_CARICO = 167010,
    TR_CONDENSA = 167030,
    TR_REYNOLDS = 167040,
    TR_DP_GAS_SECCO = 167050,
    TR_UNITA_IMPERIALI = 167060,
    TR_VENTILATORE = 167070,
    TR_SECONDO_PUNTO = 167080,
    TR_RANGHI = 167100,
    TR_VELOCITA = 167110,
    TR_STAMPA_TUTTI = 167120,
    TR_POTENZA_CIRCUITO = 167130,
    TR_MATERIALE_COLLETTORE_USCITA = 167140,
    TR_MATERIALE_COLLETTORE_INGRESSO = 167150,
    TR_COEFFICIENTI = 167200,
    TR_POTENZE = 167210,
    TR_EFFICIENZE = 167220,
    TR_ARIA_REYNOLDS = 167230,
    TR_DP_SEPARATORE = 167240,
    TR_VEL_COLLETTORE = 167250,
    TR_VALORE_NON_VALIDO = 167260, // also the property calculator's
    TR_SELEZIONE_DISEGNO = 167270,
    TR_NESSUN_DISEGNO = 167280,
    // Why a figure is red: the limit it breaks (data/db/nimblang/seed-7x-schede.sql).
    TR_FUORI_LIMITI = 214210,
    TR_OLTRE_LIMITE = 214220,
    TR_MARGINE_SOTTO = 214230,
    TR_CIRCUITI_DISUGUALI = 214240,
    // The page's warning of the red figures (data/db/nimblang/seed-7x-lumo.sql).
    TR_VALORI_ROSSI = 241000,
    TR_VALORE_ROSSO = 241010,
    TR_GAS_OLTRE_T_MAX = 241020,
    // An evaporator's vapour against the suction line's velocities (data/db/nimblang/seed-7x-selezioni.sql).
    TR_VAPORE_FUORI_LIMITI = 267000,
    TR_VAPORE_OLTRE_LIMITE = 267010,
    // Frost on fins below 0 °C (the same file).
    TR_BRINA = 267020,
    TR_AVVISO_BRINA = 267030,
    // A coil larger than its duty needs, and what would bring it nearer (the same file).
    TR_SOVRADIMENSIONATA = 267200,
    TR_SOVRA_ARIA = 267210,
    TR_SOVRA_POTENZA = 267220,
    TR_SOVRA_UN_RANGO = 267230,
    TR_SOVRA_LIMITI = 267240,
    // Whole rows: one less falls short (data/db/nimblang/seed-7x-selezioni2.sql).
    TR_SOVRA_PASSO_RANGHI = 277000,
    // The air side rated outside its correlation's data (data/db/nimblang/seed-7x-ariafin.sql).
    TR_FUORI_DATI_ARIA = 224000,
};
