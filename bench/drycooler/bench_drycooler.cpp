#include "AmbienteProva.h"
#include "CDrycoolerView.h"
#include "CEditHNum.h"
#include "CLiquidiCombo.h"
#include "CParametriGriglia.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CSelectCoilGridWnd.h"
#include "IdControllo.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// 100 kW of 30 % ethylene glycol from 45 to 40 °C against air at 35 °C: the
// whole selection (every side ratio, length and face velocity of the default
// windows, each kept candidate fitted with its fans and priced), timed from
// the command to the filled grid.
static void BM_SelezioneCompleta(benchmark::State& stato)
{
    CAmbienteProva ambiente;
    if (!ambiente.Avviato()) {
        stato.SkipWithError("the program did not start");
        return;
    }
    CPluvinaDoc doc;
    doc.OnNewDocument();
    CDrycoolerView vista(&doc);
    vista.resize(1500, 900);
    vista.OnInitialUpdate();
    vista.show();
    QApplication::processEvents();
    vista.m_comboFluido->SelectValue(1);
    vista.OnLiquidoCambiato();
    const std::pair<int, double> campi[] = {{1076, 30.0}, {1018, 100.0}, {1020, 35.0}, {1021, 40.0},
                                            {1022, 45.0}, {1023, 40.0}, {1025, 50.0}};
    for (const auto& [id, valore] : campi)
        TrovaControllo<CEditHNum>(&vista, id)->SetValore(valore);
    vista.m_tipoCalcolo->setCurrentIndex(1);
    int candidati = 0;
    for (auto _ : stato) {
        vista.OnComando(CDrycoolerView::ID_ESEGUI);
        candidati = vista.Griglia()->Parametri()->NumeroRighe() - 1;
    }
    stato.counters["candidati"] = candidati;
    stato.counters["righe"] = vista.m_nRigheCaricate;
    if (candidati < 1)
        stato.SkipWithError("no candidate listed");
}
BENCHMARK(BM_SelezioneCompleta)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
