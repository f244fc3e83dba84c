// Heat-recovery calculation of the typical run-around pair (two 1.5 x 0.75 m
// coils, 10000 m3/h each, 30 % glycol loop): the search of five solutions
// with rows and circuits free (target under 1 s), the same with the
// verification run and the ecodesign efficiency, and one loop solved for
// given coils.
#include <benchmark/benchmark.h>

#include "CAnelloRecupero.h"
#include "CCalcoloRecupero.h"
#include "CoppiaTipica.h"

namespace {

void CinqueSoluzioni(benchmark::State& state, bool conVerifica)
{
    DatiRecupero d = CoppiaTipica();
    d.efficienzaMin = 35.0;
    d.verifica = conVerifica;
    d.efficienzaEco = conVerifica;
    CCalcoloRecupero calcolo;
    std::size_t soluzioni = 0;
    for (auto _ : state) {
        const EsitoRecupero e = calcolo.Calcola(d);
        soluzioni = e.soluzioni.size();
        benchmark::DoNotOptimize(soluzioni);
    }
    if (soluzioni != EsitoRecupero::MAX_SOLUZIONI) state.SkipWithError("fewer than five solutions");
}

void BM_CinqueSoluzioni(benchmark::State& state) { CinqueSoluzioni(state, false); }
void BM_CinqueSoluzioniConVerificaEdEco(benchmark::State& state) { CinqueSoluzioni(state, true); }

void BM_UnAnello(benchmark::State& state)
{
    const DatiRecupero d = CoppiaTipica(6, 15);
    const auto liquido = CCalcoloRecupero::CreaLiquidoAnello(d);
    CAnelloRecupero anello(*liquido, d.liquido, d.impostazioni, d.pressione);
    anello.Imposta(d.mandata.costruzione, d.ripresa.costruzione);
    const double m = 3160.0 * liquido->Densita(8.5) / 3.6e6;
    int valutazioni = 0;
    for (auto _ : state) {
        const CAnelloRecupero::Esito e = anello.Risolvi(d.mandata.aria, d.ripresa.aria, m);
        valutazioni = e.valutazioni;
        benchmark::DoNotOptimize(e.tIngressoMandata);
    }
    state.counters["ratings"] = valutazioni;
}

} // namespace

BENCHMARK(BM_CinqueSoluzioni)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CinqueSoluzioniConVerificaEdEco)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnAnello)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
