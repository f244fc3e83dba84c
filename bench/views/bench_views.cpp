// Opening the results sheet of a rated single-phase coil, and the curves of
// the property graph (200 points each).
#include "ADOConn.h"
#include "BatteriaTipica.h"
#include "CAcqua.h"
#include "CBatteria.h"
#include "CPluvinaApp.h"
#include "CRisultatoSheet.h"
#include "CurveFluido.h"
#include "Fluidi.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Calcolo {
    QTemporaryDir cartella;
    ADOConn lingua;
    geom g = BatteriaTipica(0, 10);
    dim d = CondizioniTipiche(true);
    risultato r;
    ImpostazioniCalcolo imp;
    double pressioneMax = -1.0, pressioneLavoro = -1.0, tMax = -1.0, tMin = -45.0;

    Calcolo()
    {
        const QString file = cartella.filePath(QStringLiteral("nimblang.db"));
        QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/nimblang.db"), file);
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        lingua.Open(file);
        g_language.Open(QStringLiteral("Italiano"), &lingua);
        g_nDitta = DITTA_JOV;
        d.tipoDato = 0;
        d.potenza = 40000.0;
        d.sicurezzaSuperficie = 10;
        d.unitaPortataAria = 11;
        CBatteria batt;
        batt.SetInit(&d, &g);
        batt.m_pRisultato = &r;
        batt.m_pImpostazioni = &imp;
        batt.Calcolo();
    }
};

Calcolo* g_calcolo = nullptr;

// Built, filled and shown with its layout done: what the user waits for after a run.
void BM_AperturaRisultati(benchmark::State& stato)
{
    Calcolo& c = *g_calcolo;
    CContestoRisultati contesto;
    contesto.pGeom = &c.g;
    contesto.pDim = &c.d;
    contesto.limiti = {&c.pressioneMax, &c.pressioneLavoro, &c.tMax, &c.tMin};
    contesto.pImpostazioni = &c.imp;
    for (auto _ : stato) {
        CRisultatoSheet foglio(contesto);
        foglio.m_pRisultato = &c.r;
        foglio.m_nTipo = TB_MONOFASE;
        foglio.OnInitDialog();
        foglio.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(foglio.windowTitle());
    }
}
BENCHMARK(BM_AperturaRisultati)->Unit(benchmark::kMillisecond);

void BM_CurvaLiquido(benchmark::State& stato)
{
    const auto glicole = CreaLiquido(1, CAcqua::kEtilenico, 40.0);
    for (auto _ : stato)
        benchmark::DoNotOptimize(CurvaLiquido(*glicole, PG_VISCOSITA, glicole->GetTMin(), glicole->GetTMax(), 200));
}
BENCHMARK(BM_CurvaLiquido)->Unit(benchmark::kMillisecond);

// A refrigerant's saturation curve and its saturated-liquid density: each
// point solves the saturation state afresh (a new object every run).
void BM_CurvaSaturazione(benchmark::State& stato)
{
    const auto proprieta = static_cast<ProprietaGrafico>(stato.range(0));
    for (auto _ : stato) {
        const auto freon = CreaRefrigerante(16);
        benchmark::DoNotOptimize(CurvaRefrigerante(*freon, proprieta, FG_LIQUIDO, -50.0, 62.0, 200));
    }
}
BENCHMARK(BM_CurvaSaturazione)->Arg(PG_PRESSIONE_SATURAZIONE)->Arg(PG_DENSITA)->Arg(PG_CONDUCIBILITA)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Calcolo calcolo;
    g_calcolo = &calcolo;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_language.Close();
    return 0;
}
