#include "CRisultatoSheet.h"
#include "BatchProva.h"
#include "VistaProva.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// A started program with the databases, for the whole run.
CAmbienteProva& Programma()
{
    static CAmbienteProva programma;
    return programma;
}

// "Calculate" on a single-phase screen until the results sheet is on screen:
// reading and checking the form, the preparation, the run dialog with the
// engine on its thread, the sheet built and shown.
void BM_CalcolaFinoAiRisultati(benchmark::State& stato)
{
    const bool soloDialogo = stato.range(0) == 0;
    Programma();
    CPluvinaDoc doc;
    CVistaProva vista(&doc);
    vista.OnInitialUpdate();
    vista.NuovoCalcolo();
    vista.resize(1100, 720);
    vista.show();
    QApplication::setActiveWindow(&vista);
    CompilaBatteriaProva(vista);
    std::chrono::steady_clock::time_point mostrato;
    int schede = 0;
    CSostituisciModali modali([&](QDialog& d) -> int {
        auto* foglio = qobject_cast<CRisultatoSheet*>(&d);
        if (!foglio)
            return d.exec();
        if (!soloDialogo) {
            foglio->OnInitDialog();
            foglio->show();
            QApplication::processEvents();
        }
        mostrato = std::chrono::steady_clock::now();
        ++schede;
        return IDOK;
    });
    for (auto _ : stato) {
        const auto inizio = std::chrono::steady_clock::now();
        vista.OnComando(CPluvinaView::ID_CALCOLA);
        stato.SetIterationTime(std::chrono::duration<double>(mostrato - inizio).count());
    }
    if (schede != static_cast<int>(stato.iterations()))
        stato.SkipWithError("a run showed no results");
}
// Argument 1: the whole way; 0: up to the sheet, without building it.
BENCHMARK(BM_CalcolaFinoAiRisultati)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// 200 candidate coils rated through the batch loop the optimisation runs on
// (independent rows, rows loaded ahead, one engine per thread). The argument
// is the number of threads.
void BM_Batch200Candidati(benchmark::State& stato)
{
    Programma();
    CBatchCandidati batch(200);
    batch.m_nThread = static_cast<int>(stato.range(0));
    for (auto _ : stato) {
        batch.EseguiCalcolo();
        if (batch.m_potenze.size() != 200u) {
            stato.SkipWithError("not every candidate was rated");
            break;
        }
    }
    stato.counters["righe/s"] = benchmark::Counter(200.0 * static_cast<double>(stato.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Batch200Candidati)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
