#pragma once

// Text ids the capacity analysis adds (data/db/nimblang/seed-6x-analisi.sql).
enum TestoAnalisi : long {
    TA_DA = 29100,                // "From" over the range edits
    TA_A = 29110,                 // "To"
    TA_PASSO = 29120,             // "Step"
    TA_PORTATA_GPM = 29130,       // caption of a liquid flow in US gallons per minute
    TA_FLUIDO_NON_LETTO = 29140,  // no coil or no fluid to rate
    TA_TROPPI_PUNTI = 29150,      // "%1" points asked, "%2" at most
    TA_PUNTI_FALLITI = 29160,     // heading of the points without a usable result
    TA_PUNTO = 29170,             // "Point %1: %2"
    TA_STATO = 29180,             // "status %1"
    TA_SATURAZIONE = 29190,       // no saturation state at the pressure
    TA_TITOLO = 29195,            // no inlet quality at the evaporating pressure
    TA_PARETE = 202510,           // no tube wall holds the pressure
    TA_NESSUN_INTERVALLO = 215050, // every range fixed: "%1" the rows' captions
};
