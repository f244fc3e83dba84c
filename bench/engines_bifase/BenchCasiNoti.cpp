// The cases of the randomized tests' table that once ran for seconds
// (evaporating water, R513A and R1234ze(E) far below zero, CO2 near its
// critical point): the whole run of each, sizing included, with its status.
// Target: every one within 0.5 s, or refused at once.
#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(CasoNoto)->DenseRange(0, casuali::CasiNoti() - 1)->Unit(benchmark::kMillisecond)->Iterations(1);
