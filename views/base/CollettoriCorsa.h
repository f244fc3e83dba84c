#pragma once

#include <functional>

class CGenBatt;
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
//
// With the automatic fin pitch (dim::passoAutomatico) the coil first takes
// the pitch the engine chose (risultato::passoAlette) and its coefficient rows.
//
// A single-phase coil whose circuits the engine chose for a required tube-side
// pressure drop left its automatic headers out of that choice: when their
// loss takes it past the requirement (and its tolerance), `rivaluta` rates it
// again with the headers sized counted (the engine then leaves them their
// share), and the headers are sized again for the circuits it chose, a few
// times at most, until the headers rated are those sized. `rivaluta` rates
// `g` with its headers into `r`, true with results; without it the coil
// stays as first rated.
using RivalutazioneCorsa = std::function<bool(geom& g, risultato& r)>;

// A liquid coil whose circuits were chosen for a required pressure drop
// (dim::potenzaLiquido, kPa) and that needs more than it, beyond the tolerance
// allowed: shown, but not as if it met the requirement.
bool DpLiquidoOltreRichiesto(const dim& d, const risultato& r);

// The rating again by `motore` (set up as for the first rating) of the coil
// of kind `tipo` on the conditions `d`, the headers of `g` counted.
RivalutazioneCorsa RivalutazioneCon(CGenBatt& motore, dim& d, int tipo);
int DimensionaCollettoriCorsa(CMaker& regole, geom& g, const dim& d, risultato& r, int tipo,
                              refrigeranti::CFreon* freon, const RivalutazioneCorsa& rivaluta = {});

// A single-phase coil's connections in the material the rules give them for
// its tubes, frame and sized headers: what its rating leaves them, whatever
// the construction they were copied from held.
void MaterialeAttacchiMonofase(CMaker& regole, geom& g);

// Header sizes typed by hand, before a rating: their diameters and walls from
// the table, so that the engine rates the headers named (the header and
// connection records of `g` change, nothing else). REGOLE_OK, or the rules'
// code with `g` left as it was.
int DiametriCollettoriManuali(CMaker& regole, geom& g);
