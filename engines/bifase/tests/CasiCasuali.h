#pragma once
// Random coils and operating points for the three coil engines, as a new user
// or a corrupted record could give them, and the checks every result must pass.
//
// A case is fixed by its engine and a 64-bit seed. Half of the seeds give a
// plausible case (every duty kind, fluid and geometry kind, within what such
// coils are built for); the other half take a plausible case and spoil one to
// three of its inputs with a hostile value (0, negative, NaN, infinities,
// 1e12, INT_MAX, swapped temperatures, unknown codes). The run must end with a
// status of the engine's table; a status that comes with results must give a
// physically consistent coil (finite numbers, outlets between the inlets, the
// heat flowing from the warmer stream, air-side and tube-side duties equal).
#include <cstdint>
#include <string>
#include <vector>

#include "risultato.h"

class CBattEvap;

namespace casuali {

enum class Motore { MONOFASE, CONDENSATORE, EVAPORATORE };

// Seeds from here up draw from a wider field of plausible coils: up to 80
// tubes a row, 10 rows and 4 m, face velocities up to 20 m/s (half of them
// above 6 m/s), and single-phase coolers on saturated air up to 70 °C or on
// hot air over pressurised water up to 130 °C. The seeds below keep the
// cases they always gave.
inline constexpr std::uint64_t kPrimoLargo = std::uint64_t{1} << 32;
// The engine's name in the tests' names.
inline const char* NomeMotore(Motore m)
{
    static const char* const nomi[] = {"Monofase", "Condensatore", "Evaporatore"};
    return nomi[static_cast<int>(m)];
}

struct Esito {
    int stato = 0;
    bool valido = false;         // the status comes with results
    std::string descrizione;     // what the case is (for the report of a failure)
    std::string violazione;      // empty when every check holds
};

// Builds the case of `seme` for the engine, rates it and checks the result.
Esito Esegui(Motore motore, std::uint64_t seme);
// What the case of `seme` is, without rating it.
std::string Descrivi(Motore motore, std::uint64_t seme);
// Every input of the case, one per line (to rebuild a failing case by hand).
std::string Dettagli(Motore motore, std::uint64_t seme);
// Rates the evaporator case of `seme` on the engine given (a test's own
// subclass of the engine) as Esegui would, without the checks: its status.
int CalcolaEvaporatore(std::uint64_t seme, CBattEvap& b, risultato& r);

// The figures of a rating, to compare two builds of the engines: its status,
// then the coil and the results a screen shows (rows, circuits, fin pitch,
// capacities, outlets, flows, pressure drops, coefficients).
std::vector<double> Impronta(int stato, const risultato& r);
// Those of the case of `seme`.
std::vector<double> Impronta(Motore motore, std::uint64_t seme);

// Cases found by wider random runs that once ran for seconds (automatic
// circuits, evaporating water, a blend far below its usual range, CO2 close
// to its critical point), kept as a table beside the seeds.
int CasiNoti();
Motore MotoreNoto(int i);
Esito EseguiNoto(int i);

// The inputs of a plausible case whose neighbours the continuity checks rate:
// the air flow, the air inlet temperature (in kelvin), the inlet humidity, and
// the tube side's own (a refrigerant's condensing or evaporating pressure, a
// liquid's inlet temperature in kelvin).
enum class Ingresso { PORTATA_ARIA, T_ARIA, UMIDITA, TUBI };
inline constexpr Ingresso kIngressi[] = {Ingresso::PORTATA_ARIA, Ingresso::T_ARIA, Ingresso::UMIDITA, Ingresso::TUBI};
const char* NomeIngresso(Ingresso i);

// A rating of the case of `seme` with one input moved by the relative step
// `scostamento` (0: as generated).
struct Valutazione {
    int stato = 0;
    bool valido = false;     // the status comes with results
    bool convergenza = false; // the engine's status for an iteration that did not converge
    double potenza = 0.0;    // kcal/h
    int ranghi = 0, circuiti = 0;
    double passo = 0.0;      // fin pitch, mm
    std::string violazione;  // a broken invariant of a result (empty when every check holds)
};
Valutazione Vicino(Motore motore, std::uint64_t seme, Ingresso ingresso, double scostamento);

// The neighbours of the case of `seme`, when it rates: each input moved by
// +-kPassi. A neighbour must rate too, or be refused for a limit its input
// passed (not for an iteration that did not converge), and then be refused
// still when moved further the same way; what it rates keeps every
// invariant; with rows, circuits and fin pitch unchanged its capacity moves
// continuously: a change above kSaltoMinimo at the smaller step shrinks
// below kRiduzione of itself when the step is a hundred times smaller, and
// an air flow moved by a step moves it by at most kRispostaPortata steps
// (0.1 % at 1e-4, 1 % at 1e-3).
inline constexpr double kPassi[] = {1e-4, 1e-3};
inline constexpr double kSaltoMinimo = 1e-3;
inline constexpr double kRiduzione = 0.3;
inline constexpr double kRispostaPortata = 10.0;
struct Vicinato {
    bool centroValido = false;
    int vicini = 0;          // neighbours rated
    int limiti = 0;          // of them refused for a limit
    std::string guasti;      // one line per fault (empty: none)
};
Vicinato ControllaVicini(Motore motore, std::uint64_t seme);

} // namespace casuali
