#pragma once

class CMaker;
struct dim;
struct geom;
struct risultato;
namespace refrigeranti {
class CFreon;
}

// The headers and connections of a coil just rated, sized by the edition's
// construction rules as the last step of the rating (the run dialog and the
// base view's batch rows call it once the rating has results), so that the
// results sheet, the stored calculation and the data sheet carry the header
// sizes, the coil's weight and its internal volume:
// - a liquid coil by its tube-side flow (l/h) and velocity;
// - a refrigerant condenser by its duty (inlet header from the capacity
//   table, outlet header from the inlet's size), its connections by the
//   refrigerant and the duty;
// - a steam coil by the steam velocity in its tubes (inlet) and the
//   condensate rule (outlet);
// - an evaporator, fed through the distributors the engine chose, by its
//   suction header from the capacity table, its connections (direct
//   expansion) by the refrigerant and the duty; it has no inlet header.
// Connections the refrigerant's state cannot size keep the headers' sizes.
// With sizes chosen by hand (g_collettoriAutomatici clear) the counts and
// sizes typed stay and only their diameters and walls come from the table.
// Then the coil code and description, which carry the header sizes, and
// the headers' loss in the tube-side pressure drop of `r` (single-phase coils
// and condensers, CCollettori::ContaDopoLaCorsa): the one step after a rating
// that the screens and every batch path take, so that each shows the same
// result for the same coil.
//
// `tipo` is the TipoBatteria of the rating; `freon` the refrigerant of a
// condenser or evaporator (may be null: the connections then follow the
// headers). REGOLE_OK, or the rules' code with `g` and `r` left as they were
// (the reason in the rules' UltimoEsito()).
int DimensionaCollettoriCorsa(CMaker& regole, geom& g, const dim& d, risultato& r, int tipo,
                              refrigeranti::CFreon* freon);

// Header sizes typed by hand, before a rating: their diameters and walls from
// the table, so that the engine rates the headers named (the header and
// connection records of `g` change, nothing else). REGOLE_OK, or the rules'
// code with `g` left as it was.
int DiametriCollettoriManuali(CMaker& regole, geom& g);
