#pragma once
#include <QString>

// Outcome of a construction or cost rule that can fail: a code the caller can
// test and a reason in the working language it can show. The rules never
// throw and never hand back NaN; a failed price is -1 with its reason.
enum CodiceRegole : int {
    REGOLE_OK = 0,
    REGOLE_SENZA_DATABASE,        // the coil or price database is not open
    REGOLE_DATI_BATTERIA,         // rows, tubes, length, pitches or tube not usable
    REGOLE_TABELLA_COLLETTORI,    // no header sizes for the edition, type and material
    REGOLE_MISURA_COLLETTORE,     // no header size can carry the coil
    REGOLE_MISURA_FUORI_TABELLA,  // a header size index outside the header table
    REGOLE_CATEGORIA_PED,         // pressure-equipment category above II
    REGOLE_ARTICOLO,              // article missing from the price list
    REGOLE_TEMPI,                 // workshop operation row missing or unusable
    REGOLE_MATERIALE,             // material missing from MATER
    REGOLE_COSTO_COLLETTORE,      // header cost per kg missing
    REGOLE_SPESSORE_TELAIO,       // frame depth row missing
    REGOLE_BACINELLA,             // drip tray row missing
    REGOLE_CURVE,                 // return-bend price missing
    REGOLE_SALDATURE,             // welding price missing
    REGOLE_ZINCO,                 // zinc price missing
    REGOLE_PESO,                  // the coil weight cannot be computed
    REGOLE_DISTRIBUTORI,          // a distributor beyond the largest outlet class
    REGOLE_FLANGIA,               // no flange of the size, standard and material
    REGOLE_PREZZO_FLANGIA,        // no price for the flange
};

struct esitoRegole {
    int codice = REGOLE_OK;
    QString motivo;

    bool Riuscito() const { return codice == REGOLE_OK; }
};
