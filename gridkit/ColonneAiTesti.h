#pragma once
#include <functional>
#include <optional>

class CParametriGriglia;
class CStileCella;
class QString;

// The width (pixels) a cell of style `stile` needs to show `testo` whole (a
// wrapping text its longest word). Any thread may measure.
int LarghezzaTestoCella(const CStileCella& stile, const QString& testo);

// A cell's width for its shown text (trimmed) and style, when it was
// measured already (LarghezzaTestoCella); nothing, and it is measured.
using LarghezzaGiaMisurata =
    std::function<std::optional<int>(int riga, int colonna, const CStileCella& stile, const QString& testo)>;

// Widens the columns of `griglia` so that every shown text fits its cell
// whole, in whatever font the machine gives the cell's style (a wrapping text
// its longest word): a cell alone in its column widens that column; a covered
// range that is still too narrow widens its widest column. Hidden rows and
// columns, pictures and check boxes are left as they are; no column narrows.
// With `da` and `a`, only the cells of columns `da` to `a` are measured;
// with `misurata`, the widths it knows are taken as they are.
void AllargaColonneAiTesti(CParametriGriglia& griglia, int da = 1, int a = -1,
                           const LarghezzaGiaMisurata& misurata = {});

// Fits the column headers (row 0) of `griglia` to their texts, in whatever
// font the machine gives their style: a header that does not wrap widens its
// column to its text; one that wraps widens its column to its longest word
// and raises row 0 until the header shows whole. Hidden columns and covered
// header cells are left as they are; nothing narrows or lowers.
void AdattaIntestazioniAiTesti(CParametriGriglia& griglia);
