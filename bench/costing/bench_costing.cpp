// Pricing one coil through every rule (cost build-up, extras, weight, frame
// depth) on copies of the template databases, caches warm.
#include "AmbienteRegole.h"
#include "DatiCalcolo.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void PrezzoBatteria(benchmark::State& stato, int tipo)
{
    AzzeraImpostazioni();
    CJov regole;
    regole.ImpostaConnessioni(DbBatterie(), DbPrezzi());
    geom g = BatteriaPredefinita(regole, 2, tipo);
    infoPrezzo info;
    info.moltiplicatore = 1.89;
    dettaglioCosti det;
    regole.CalcolaPrezzo(g, info, det, static_cast<short>(tipo), 0);
    for (auto _ : stato) {
        regole.CalcolaPrezzo(g, info, det, static_cast<short>(tipo), 0);
        benchmark::DoNotOptimize(info);
    }
    if (info.prezzo <= 0.0)
        stato.SkipWithError(("no price: " + std::to_string(regole.UltimoEsito().codice) + " "
                             + info.motivo.toStdString()).c_str());
}

void PrezzoConOpzioni(benchmark::State& stato)
{
    AzzeraImpostazioni();
    CJov regole;
    regole.ImpostaConnessioni(DbBatterie(), DbPrezzi());
    geom g = BatteriaPredefinita(regole, 2, 1);
    g_bacinella = 1016;
    g_bacinellaIntermedia = 1;
    g_tipoSeparatore = 3;
    g_materialeSeparatore = 1;
    g_attacchiFlangiati = true;
    g_categoriaFlangia = 2;
    g_materialeFlangia = 6;
    infoPrezzo info;
    info.moltiplicatore = 1.89;
    dettaglioCosti det;
    regole.CalcolaPrezzo(g, info, det, 1, 0);
    for (auto _ : stato) {
        regole.CalcolaPrezzo(g, info, det, 1, 0);
        benchmark::DoNotOptimize(info);
    }
    if (info.prezzo <= 0.0)
        stato.SkipWithError(("no price: " + std::to_string(regole.UltimoEsito().codice) + " "
                             + info.motivo.toStdString()).c_str());
}

} // namespace

BENCHMARK_CAPTURE(PrezzoBatteria, Monofase, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PrezzoBatteria, Evaporatore, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrezzoConOpzioni)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
