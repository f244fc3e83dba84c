#pragma once
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "CValoreCella.h"

class CMaker;
class CParametriGriglia;
struct dim;
struct geom;
struct risultato;

// One rated coil of kind `tipo` written into row `riga` of a result grid of
// the multi-calculation's layout (colonne_risultati): its figures as the
// screen shows them, its code and construction and the inlet conditions it
// was rated at, from the records it was rated with. The screen writes its
// rows so; a batch screen of its own layout fills such a grid to print its
// rows as the multi-calculation's table.
void ScriviRisultatiRiga(CParametriGriglia& p, int riga, int tipo, const dim& d, const geom& g, const risultato& x);

// The same cells by column, worked out anywhere (a batch's thread, say):
// the coil's description from `regole` (none without), the materials named
// by the language texts `testo` gives.
using CelleRisultati = std::vector<std::pair<int, CValoreCella>>;
CelleRisultati CelleRisultatiRiga(int tipo, const dim& d, const geom& g, const risultato& x, CMaker* regole,
                                  const std::function<QString(long)>& testo);
// Those cells into row `riga`.
void ScriviCelleRisultati(CParametriGriglia& p, int riga, const CelleRisultati& celle);
