#pragma once
#include <QString>
#include <functional>

class CMaker;
class CParametriGriglia;
struct DatiVentilatore;
struct dim;
struct geom;
struct liq;
struct risultato;

// The columns of a coil result grid that every batch and optimisation
// screen shares (row 0 captions, row 1 units, a candidate from row 2 on):
// 4 coil code, 6 rows, 7 fin pitch, 8 length, 9 height, 10 air velocity,
// 11 air pressure drop, 12 liquid velocity, 13 liquid pressure drop,
// 14 margin, 15 duty, 16-17 air outlet, 18 liquid outlet, 19 liquid flow,
// 20 circuits, 21 sensible ratio, 22 condensate, 23 coil description,
// 24 row depth, 25-26 the two further values, 29 air flow in the unit of
// the duty. Columns 15-26 are hidden: a row's actions read them back.
namespace colonneRisultati {
enum Colonna : int {
    STAMPA = 2, CODICE = 4, PREZZO_RELATIVO = 5, RANGHI = 6, PASSO = 7, LUNGHEZZA = 8, ALTEZZA = 9, VEL_GAS = 10,
    DP_GAS = 11, VEL_LIQ = 12, DP_LIQ = 13, MARGINE = 14, POTENZA = 15, T_GAS = 16, UR_GAS = 17, T_LIQ = 18,
    PORTATA_LIQ = 19, CIRCUITI = 20, RAPPORTO = 21, CONDENSA = 22, DESCRIZIONE = 23, PASSO_RANGHI = 24,
    VALORE160 = 25, VALORE168 = 26, PREZZO = 27, ORE = 28, PORTATA_ARIA = 29,
};
} // namespace colonneRisultati

// Row 0 captions and row 1 units of the shared columns, in the working language.
void IntestaColonneRisultati(CParametriGriglia& p);
// The same with the captions in the language `testo` reads (a print's).
void IntestaColonneRisultati(CParametriGriglia& p, const std::function<QString(long)>& testo);

// A cell as a number: its text when it has one, else its numeric value.
double NumeroCellaRisultati(const CParametriGriglia& p, int riga, int colonna);

// Writes a rated coil into row `riga`: its code and description from the
// construction rules (coil kind `tipo`), the air flow in the duty's unit.
void ScriviColonneRisultati(CParametriGriglia& p, int riga, const risultato& r, const geom& g, const dim& d,
                            CMaker& maker, int tipo, const liq* liquidoCalcolo);

// Reads row `riga` back into the records (the results and the coil's size
// and code, the air flow in standard m3/h).
void LeggiColonneRisultati(const CParametriGriglia& p, int riga, risultato& r, geom& g, dim& d,
                           const liq* liquidoCalcolo);

// What the fan selection of row `riga` is given.
DatiVentilatore VentilatoreRiga(const CParametriGriglia& p, int riga, const dim& d, const liq* liquidoCalcolo);
