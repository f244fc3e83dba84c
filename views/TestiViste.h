#pragma once
#include <QString>

// Numbers and texts as the screens show them. Numbers carry the user's
// decimal separator and no group separators; a shown value is only ever a
// text: the records behind it keep their full precision.

// Fixed decimals, as "%.2f" would give them.
QString TestoFisso(double valore, int decimali);
// The value rounded to `decimali` decimals in its shortest form (2.50 shows "2.5").
QString TestoArrotondato(double valore, int decimali);
// The value rounded to `decimali` decimals (RoundTo) as the double nearest
// that decimal figure, for a number field to show it as the figure: RoundTo's
// sum of whole and decimal parts can land one unit of the last binary place
// off (1 + 0.64 gives 1.6400000000000001).
double ValoreArrotondato(double valore, int decimali);
// What a field shows where a value does not exist (no circuits to divide by,
// no property object for the fluid).
QString TestoMancante();
// The text of a language id in the working language.
QString Testo(long id);
