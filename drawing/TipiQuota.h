#pragma once

// What each of the 48 dimension kinds labels in a drawing, its name in the
// language texts and what a usable value looks like.
namespace tipiQuota {

enum class Natura {
    LUNGHEZZA, // a length that must be above 0 to be drawn
    MISURA,    // a length where 0 is a real value
    TESTO,     // given as a text (connection sizes, flange standard)
    NESSUNA,   // the kind gives nothing
};

struct tipoQuota {
    int tipo;
    Natura natura;
    long idTesto; // name of the dimension in the language texts
};

// The kind's entry; a kind outside 1 to 48 gives the entry of kind 18 (nothing).
const tipoQuota& Tipo(int tipo);

// Kinds the drawings know by what they label.
enum : int {
    LUNGHEZZA = 1,
    ALTEZZA = 2,
    PROFONDITA = 3,
    SPORGENZA = 4,
    ATTACCO_INGRESSO = 5,
    ATTACCO_USCITA = 6,
    DISTRIBUTORE = 7,
    INTERASSE = 8,
    ALTEZZA_ATTACCHI = 9,
    SPAZIO_COLLETTORI = 10,
    RAGGIO_FLANGIA = 11,
    FLANGIA = 13,
    LUNGHEZZA_COLLETTORE = 14,
    MARGINE_BACINELLA = 17,
    INTERASSE_VERTICALE = 21,
    SPORGENZA_OPPOSTA = 24,
    SPALLA_ALTO = 25,
    LUNGHEZZA_ATTACCO = 26,
    FUORITUTTO_L = 28,
    ATTACCHI_MODELLO = 30,
    FUORITUTTO_H = 31,
    TELAIO_MODELLO = 33,
    PRIMO_TUBO = 34,
    QUOTA_A = 35,
    QUOTA_B = 36,
    QUOTA_C = 37,
    BORDO_ATTACCHI = 41,
    CORPO_DISTRIBUTORE = 42,
    BORDO_ALTO = 43,
    SPALLA_BASSO = 45,
    ATTACCO_BASSO = 46,
    BORDO_BASSO = 47,
    FLANGIA_TELAIO = 48,
};

} // namespace tipiQuota
