#pragma once
#include <QString>
#include <cstdint>
#include <memory>

class CGenBatt;
struct dim;

// The coil engines as the run dialog and the batch loop make them: one engine
// per coil kind (TipoBatteria 1 single-phase, 2 evaporator, 3 condenser),
// set up from the calculation settings and the configuration.

// A new engine of the kind, or null for any other kind.
std::unique_ptr<CGenBatt> CreaMotore(int tipo);

// Who runs the engine: the run dialog doubles the condenser's temperature
// tolerance, the batch does not.
enum class UsoMotore { Dialogo, Batch };

// Writes the set-up members of an engine of `tipo` from the calculation
// settings (tolerances, pressure-drop limits, convergence, tube passes,
// correlation, calculation mode, drip tray, settings block); `d` gives the
// fluid that decides the evaporator's load limit.
void ImpostaMotore(CGenBatt& batt, int tipo, const dim& d, UsoMotore uso);

// Calculation mode of the edition: 2 in the LUMO edition, else the
// configuration value JOV\TipoCalcolo (0 when missing).
int ModoCalcoloEdizione();
// Drip tray handed to the engines: 0 none, 1 sloped, 2 flat (flat wins).
int16_t BacinellaMotore();

// Whether a status of an engine of `tipo` comes with results that may be
// shown, priced and stored, and the cause it stands for (empty when the
// status is not one the engine sets).
bool StatoConRisultati(int tipo, int stato);
QString CausaStato(int tipo, int stato);
// A refused rating's cause in the working language, never empty: a status
// that names no cause says the engine gave no result.
QString CausaRifiuto(int tipo, int stato);
// The refusal told to the user: its cause, then the engine's code for support.
QString MotivoRifiuto(int tipo, int stato);
// The status an engine of `tipo` writes when the user stopped it.
int StatoInterrotto(int tipo);
