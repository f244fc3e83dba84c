// Ratings of a typical R410A condenser and R134a direct-expansion evaporator
// (the cases of the engine tests), rows and circuits given, the refrigerant
// flow found by the engine; and the sizing of the same coils for a capacity,
// and of larger ones (a 40-tube, 2 m condenser for 60 kW, a 32-tube, 1.5 m
// evaporator for 40 kW), rows, circuits and flow all found by the engine.
// Targets: a rating under 2 ms; a sizing of an evaporator with its flow search,
// and of a condenser with its circuits, under 0.5 s each.
#include <benchmark/benchmark.h>

#include <string>

#include "CasiBifase.h"

namespace {

std::string Esito(const risultato& r)
{
    return "status " + std::to_string(r.errore) + ", " + std::to_string(r.potenza / 860.0) + " kW, " + std::to_string(r.portataLiquido) + " kg/h";
}

// Every rating after the first finds the property tables already built.
template <class Caso>
void Rating(benchmark::State& state)
{
    Caso c;
    for (auto _ : state) c.Calcola();
    state.SetLabel(Esito(c.r) + " (target 2 ms)");
}

// A new engine each time: the property tables are built for every rating.
template <class Caso>
void RatingNuovoMotore(benchmark::State& state)
{
    for (auto _ : state) {
        Caso c;
        c.Calcola();
    }
}

// Sizing: the rows and circuits for a capacity (20 kW condenser, 15 kW
// evaporator), the circuits left to the engine; with a coil of `tubi` tubes
// per row, `lunghezza` mm long, and `aria` standard m3/h when given.
template <class Caso>
void DimensionamentoDi(benchmark::State& state, int tubi, int lunghezza, double aria)
{
    Caso c;
    if (tubi > 0) {
        c.g = GeometriaBifase(tubi, 4, 0, lunghezza, c.g.passoAletta);
        c.d.portataAria = aria;
    }
    c.d.tipoDato = 0;
    c.d.potenza = state.range(0) * 860.0;
    c.g.circuiti = 0;
    for (auto _ : state) {
        c.g.circuiti = 0;
        c.Calcola();
    }
    state.SetLabel(Esito(c.r) + ", " + std::to_string(c.r.ranghi) + " rows, " + std::to_string(c.r.circuiti) + " circuits (target 500 ms)");
}

template <class Caso>
void Dimensionamento(benchmark::State& state)
{
    DimensionamentoDi<Caso>(state, 0, 0, 0.0);
}

void CondensatoreGrande(benchmark::State& state)
{
    DimensionamentoDi<CasoCondensatore>(state, 40, 2000, 25000.0);
}

void EvaporatoreGrande(benchmark::State& state)
{
    DimensionamentoDi<CasoEvaporatore>(state, 32, 1500, 10000.0);
}

} // namespace

BENCHMARK_TEMPLATE(Rating, CasoCondensatore)->Name("CondensatoreR410A")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Rating, CasoEvaporatore)->Name("EvaporatoreR134a")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(RatingNuovoMotore, CasoCondensatore)->Name("CondensatoreR410A_nuovoMotore")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(RatingNuovoMotore, CasoEvaporatore)->Name("EvaporatoreR134a_nuovoMotore")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Dimensionamento, CasoCondensatore)->Name("CondensatoreR410A_dimensionamento")->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Dimensionamento, CasoEvaporatore)->Name("EvaporatoreR134a_dimensionamento")->Arg(15)->Unit(benchmark::kMillisecond);
BENCHMARK(CondensatoreGrande)->Name("CondensatoreR410A_40x2000_dimensionamento")->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaporatoreGrande)->Name("EvaporatoreR134a_32x1500_dimensionamento")->Arg(40)->Unit(benchmark::kMillisecond);
