// The cases of the randomized tests' table that once ran for seconds
// (evaporating water, R513A and R1234ze(E) far below zero, CO2 near its
// critical point), and the slowest plausible random seeds of wider runs
// (vicini_casuali): the whole run of each, sizing included, with its status.
// Target: every one within 0.5 s, or refused at once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "CasiCasuali.h"

namespace {

void CasoNoto(benchmark::State& state)
{
    const int i = static_cast<int>(state.range(0));
    casuali::Esito e;
    for (auto _ : state) e = casuali::EseguiNoto(i);
    state.SetLabel(e.descrizione + ": status " + std::to_string(e.stato) + (e.violazione.empty() ? "" : ", " + e.violazione)
                   + " (target 500 ms)");
}

// Seeds: single-phase sizings on condensing air and a refused water heater
// whose inlet searches walked the liquid's table cell by cell (0.8-1.2 s),
// an evaporator and a condenser sized near their work allowance. Instructions
// (valgrind --tool=callgrind) before and after alike circuits behind alike
// circuits were solved once: 3652 4.64 -> 4.15 billion (rows and circuits
// searched on 3 passes, its circuits of unequal lengths), 2940 2.86 -> 1.10,
// 2270 0.80 -> 0.17, 3468 0.59 -> 0.22; the refrigerant seeds as before.
// The slowest plausible seeds of the wider field (kPrimoLargo on; 3000
// single-phase, 600 of each refrigerant engine, CPU seconds on a machine
// loaded three times over): a thermal-oil heater on 416 mm tubes whose
// trickle of oil settles at the air's temperature within a few tubes,
// refused after its inlet search (0.56 s), each circuit marched forwards
// again and again where its shooting cannot resolve it; an R134a evaporator
// sized on rows and circuits (1.06 s) and a desuperheating condenser sized
// on rows and circuits at a given flow (0.67 s). Seed 3652 rates 315 coils:
// 52 of rows and circuits (the circuits chosen on the flow, which moves the
// choice 30 -> 93 -> 27 before their search settles on 39), each with the
// flow that gives both liquid temperatures (3-10 ratings), each rating two
// passes over the air's properties, each pass its three liquid passes twice
// over, 34 circuits not alike another solved by 3.3 marches each. Each row
// count after the first now settles its circuits from the last count's,
// scaled to its tubes: 3652 rates 27 coils (1.07 -> 0.30 s), 2940 0.27 -> 0.15 s.
// The refrigerant sizings rated every coil of their search twice (again for
// the minimum coil, without the margins) and the chosen coil's flow searched
// afresh from another coil's flow twice (before its results and after its
// surface margin): 2092 rated 704 000 tube parts, 978 827 000; each coil is
// now rated once and the chosen one from its own flow (473 000, 466 000;
// CPU s at a load of 8-10 on 8 cores: 2092 0.70-0.71 -> 0.45, 978 0.84-0.85
// -> 0.49, 870 0.34-0.35 -> 0.20-0.21). 2092 falls short of its duty at any
// length (a longer coil's pressure drop takes more flow than its surface
// gains): its surface margin went on to a coil 52 times as long, whose flow
// search failed, after the one 4 times as long already fell shorter; it now
// stops there (instructions: 2092 3.85 -> 1.98 billion, 978 4.71 -> 2.66).
// A wider run (seeds 1200-1598 of the wider field) found two evaporators
// slower still, both refused after searching rows, circuits and flow:
// 1550 (1.5 s CPU) and 1316 (0.9-1.1 s); with +28 and +152 (0.8-0.9 s) they
// spent their time on flow searches started far from their answers (each
// row count from the last one's flow, each length of the surface margin from
// the flow of another length, a new row count's sweeps from the inlet air in
// every tube) and on rating the chosen coil again. Instructions (callgrind)
// before and after these start nearer: +1316 3.71 -> 2.19 billion, +28 3.68
// -> 2.21, +152 4.82 -> 4.08, 2092 2.30 -> 1.72, +978 2.02 -> 1.50, 870 1.02
// -> 0.67, +78 2.20 -> 1.86; +1550 3.86 -> 4.51 (refused as before: its
// surface margin stalls on a coil many times as long until that search's
// allowance is spent). Seeds 1600-1998 of the wider field add the slowest
// evaporators that rate (+1698, now rating: 3.64; +1874 2.23 -> 2.19), two
// refused once the sizing's or the margin's allowance is spent (+1866 3.04
// -> 3.19, +1790 4.28 -> 3.25) and the slowest condenser (+1900 2.24 -> 1.87).
// Where running out of the allowance refuses the calculation whatever the
// rating under way gives (the search for the surface margin), that rating
// now stops at the allowance instead of running on (a stalled rating was
// rated again, looser, with work of its own): +1550 4.51 -> 3.01 billion
// instructions (its margin 1 259 000 -> 611 000 tube parts), +1790 3.25 ->
// 3.06 (661 000 -> 609 000); the same refusals.
constexpr struct {
    casuali::Motore motore;
    std::uint64_t seme;
} kSemiLenti[] = {
    {casuali::Motore::MONOFASE, 3652},    {casuali::Motore::MONOFASE, 2940},     {casuali::Motore::MONOFASE, 2270},
    {casuali::Motore::MONOFASE, 3468},    {casuali::Motore::EVAPORATORE, 2092}, {casuali::Motore::CONDENSATORE, 870},
    {casuali::Motore::MONOFASE, casuali::kPrimoLargo + 1080}, {casuali::Motore::EVAPORATORE, casuali::kPrimoLargo + 978},
    {casuali::Motore::CONDENSATORE, casuali::kPrimoLargo + 78},  {casuali::Motore::EVAPORATORE, casuali::kPrimoLargo + 1550},
    {casuali::Motore::EVAPORATORE, casuali::kPrimoLargo + 1316}, {casuali::Motore::EVAPORATORE, casuali::kPrimoLargo + 28},
    {casuali::Motore::EVAPORATORE, casuali::kPrimoLargo + 152},  {casuali::Motore::EVAPORATORE, casuali::kPrimoLargo + 1698},
    {casuali::Motore::EVAPORATORE, casuali::kPrimoLargo + 1874}, {casuali::Motore::EVAPORATORE, casuali::kPrimoLargo + 1866},
    {casuali::Motore::EVAPORATORE, casuali::kPrimoLargo + 1790}, {casuali::Motore::CONDENSATORE, casuali::kPrimoLargo + 1900},
};

void SemeLento(benchmark::State& state)
{
    const auto& k = kSemiLenti[state.range(0)];
    casuali::Esito e;
    for (auto _ : state) e = casuali::Esegui(k.motore, k.seme);
    state.SetLabel(std::string(casuali::NomeMotore(k.motore)) + " " + std::to_string(k.seme) + ": status " + std::to_string(e.stato)
                   + " (target 500 ms)");
}

} // namespace

BENCHMARK(CasoNoto)->DenseRange(0, casuali::CasiNoti() - 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SemeLento)->DenseRange(0, static_cast<int>(std::size(kSemiLenti)) - 1)->Unit(benchmark::kMillisecond)->Iterations(1);
