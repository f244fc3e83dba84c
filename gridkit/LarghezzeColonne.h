#pragma once
#include <QString>

class CParametriGriglia;
class CProfilo;

// Column widths a user set, kept per grid in the configuration: integer
// values "C1", "C2", ... under the grid's own section (-1 = the built-in
// width).

// Reads the widths from column 1 on, stopping at the first missing value;
// -1 and values that are not sensible widths keep the grid's own width.
// Returns how many values were read.
int LeggiLarghezzeColonne(const CProfilo& profilo, const QString& sezione, CParametriGriglia& griglia);

// Writes the width of every column of the grid.
void ScriviLarghezzeColonne(CProfilo& profilo, const QString& sezione, const CParametriGriglia& griglia);
