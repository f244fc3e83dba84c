#pragma once
#include <QString>

// Language texts of the reasons the rules give for a missing price, size or
// dimension (ids of the language database; "%1" ... are filled in).
namespace testiRegole {
inline constexpr long SENZA_DATABASE = 79100;      // no coil or price database
inline constexpr long CATEGORIA_PED = 79110;       // %1 category
inline constexpr long ARTICOLO = 79120;            // %1 article
inline constexpr long RIGA_TEMPI = 79130;          // %1 IDTEMPI
inline constexpr long VALORE_TEMPI = 79140;        // %1 IDTEMPI, %2 column
inline constexpr long MATERIALE = 79150;           // %1 material code
inline constexpr long COSTO_COLLETTORE = 79160;    // %1 material, %2 size index + 1
inline constexpr long SPESSORE_TELAIO = 79170;     // %1 row pitch, %2 tube pitch, %3 position, %4 rows
inline constexpr long BACINELLA = 79180;           // %1 tray id
inline constexpr long CURVE = 79190;               // %1 geometry, %2 material
inline constexpr long PESO = 79220;                // weight not computable
inline constexpr long MISURA_COLLETTORE = 79230;   // %1 circuits
inline constexpr long TABELLA_COLLETTORI = 79240;  // %1 edition, %2 type, %3 material
inline constexpr long DISTRIBUTORI = 79250;        // %1 outlets
inline constexpr long DATI_BATTERIA = 79260;       // coil data not usable
inline constexpr long FLANGIA = 79270;             // %1 size index + 1, %2 standard, %3 material
inline constexpr long PREZZO_FLANGIA = 79280;      // %1 article
inline constexpr long MISURA_FUORI_TABELLA = 79290; // %1 size index
inline constexpr long SALDATURE = 248400;          // no welding price for the tube material
inline constexpr long ZINCO = 248410;              // no zinc price for a galvanized coil
} // namespace testiRegole

// The text of one of the ids above in the working language; the English text
// when the language database does not hold it.
QString TestoRegole(long id);
