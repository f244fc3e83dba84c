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

// What the engines' set-up reads from the configuration, which a batch
// reads once when its run starts rather than for each row.
struct ConfigurazioneMotore {
    int modoCalcolo = 0;         // ModoCalcoloEdizione
    bool saltaControlli = false; // Options\SKIPCHECK = 1: the single-phase engine skips its input checks
};
ConfigurazioneMotore LeggiConfigurazioneMotore();

// Writes the set-up members of an engine of `tipo` from the calculation
// settings (tolerances, pressure-drop limits, convergence, tube passes,
// correlation, calculation mode, drip tray, settings block, equal circuits
// where the engine chooses them); `d` gives the
// fluid that decides the evaporator's load limit. The configuration is
// read now unless given.
void ImpostaMotore(CGenBatt& batt, int tipo, const dim& d, UsoMotore uso);
void ImpostaMotore(CGenBatt& batt, int tipo, const dim& d, UsoMotore uso, const ConfigurazioneMotore& configurazione);

// Further limits of the circuits a refrigerant engine chooses and rates
// (0: none): the tube velocity, m/s, and the circuits fed per tube of a row.
// A steam coil keeps them wherever it is rated.
struct LimitiCircuiti {
    double velocitaMax = 0.0;
    int perTuboMax = 0;
};
// Gives the limits to a refrigerant engine (none to any other kind), so
// that an engine rating rows of several fluids holds each row to its own.
void ImpostaLimitiCircuiti(CGenBatt& batt, const LimitiCircuiti& limiti);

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
// The refusal told to the user: its cause in words; the engine's code, for
// support, only for a status that names no cause.
QString MotivoRifiuto(int tipo, int stato);
// The status an engine of `tipo` writes when the user stopped it.
int StatoInterrotto(int tipo);
