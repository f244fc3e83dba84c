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

namespace casuali {

enum class Motore { MONOFASE, CONDENSATORE, EVAPORATORE };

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

// Cases found by wider random runs that once ran for seconds (automatic
// circuits, evaporating water, a blend far below its usual range, CO2 close
// to its critical point), kept as a table beside the seeds.
int CasiNoti();
Motore MotoreNoto(int i);
Esito EseguiNoto(int i);

} // namespace casuali
