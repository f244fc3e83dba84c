#pragma once

class CParametriGriglia;

// Widens the columns of `griglia` so that every shown text that does not wrap
// fits its cell whole, in whatever font the machine gives the cell's style: a
// cell alone in its column widens that column; a covered range that is still
// too narrow widens its widest column. Hidden rows and columns, pictures,
// check boxes and wrapping texts are left as they are; no column narrows.
void AllargaColonneAiTesti(CParametriGriglia& griglia);
