#pragma once
#include <QString>

// Numbers and texts as the screens show them. Numbers carry the user's
// decimal separator and no group separators; a shown value is only ever a
// text: the records behind it keep their full precision.

// Fixed decimals, as "%.2f" would give them.
QString TestoFisso(double valore, int decimali);
// The value rounded to `decimali` decimals in its shortest form (2.50 shows "2.5").
QString TestoArrotondato(double valore, int decimali);
// What a field shows where a value does not exist (no circuits to divide by,
// no property object for the fluid).
QString TestoMancante();
// The text of a language id in the working language.
QString Testo(long id);
