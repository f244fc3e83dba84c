#include "AmbienteProva.h"
#include "BatteriaTipica.h"
#include "CMultiCalcView.h"
#include "CPluvinaDoc.h"
#include "ColonneMultiCalc.h"

#include <benchmark/benchmark.h>

namespace cd = colonne_dati;
namespace cr = colonne_risultati;

namespace {

// A started program with the databases, for the whole run.
CAmbienteProva& Programma()
{
    static CAmbienteProva programma;
    return programma;
}

// Run on the multi-calculation screen with `righe` single-phase rows of
// varied size, rows, air and water, from the command to the filled result
// grid (rows loaded, rated, written and priced). The argument is the number
// of threads that rate the rows.
void BM_MultiCalcMonofase(benchmark::State& stato)
{
    constexpr int righe = 1000;
    Programma();
    CPluvinaDoc doc;
    doc.OnNewDocument();
    doc.m_geom = BatteriaTipica(3, 8);
    doc.m_geom.passoAletta = 2.5;
    doc.m_geom.idGeometria = 2;
    doc.m_dim = CondizioniTipiche(false);
    doc.m_dim.unitaPortataAria = 11;
    doc.m_dim.tipoUmidita = 1;
    doc.m_dim.tipoDato = 3;
    doc.m_dim.tipoDatoLiquido = 1;
    doc.m_dim.unitaPortataLiquido = 4;
    CMultiCalcView vista(&doc);
    vista.OnInitialUpdate();
    CParametriGriglia& p = vista.ParametriDati();
    p.SetNumeroRighe(righe + 1);
    for (int i = 0; i < righe; ++i) {
        const int r = i + 2;
        p.SetTesto(r, cd::LUNGHEZZA, QString::number(800 + 100 * (i % 13)));
        p.SetTesto(r, cd::ALTEZZA, QString::number(25 * (12 + i % 9)));
        p.SetTesto(r, cd::T_ARIA, QString::number(i % 10));
        p.SetTesto(r, cd::UMIDITA, QStringLiteral("50"));
        p.SetTesto(r, cd::DOVERE, QString::number(2 + i % 4));
        p.SetTesto(r, cd::PORTATA_ARIA, QString::number(3000 + 10 * i));
        p.SetTesto(r, cd::LATO_TUBI_1, QString::number(70 + i % 15));
        p.SetTesto(r, cd::LATO_TUBI_2, QString::number(1500 + i));
        p.SetTesto(r, cd::LATO_TUBI_3, QString::number(6 + i % 4));
        p.SetTesto(r, cd::PASSO_ALETTE, i % 2 ? QStringLiteral("2.5") : QStringLiteral("3"));
        p.SetTesto(r, cd::TIPO, QStringLiteral("1"));
        p.SetTesto(r, cd::FLUIDO, QStringLiteral("1"));
        vista.SalvaScelteRiga(r);
    }
    vista.m_nThread = static_cast<int>(stato.range(0));
    for (auto _ : stato) {
        vista.OnEseguiCalcolo();
        if (vista.ParametriRisultati().Testo(righe + 1, cr::SPUNTA) != QLatin1String("1")) {
            stato.SkipWithError("the last row was not rated");
            break;
        }
    }
    stato.counters["righe/s"] =
        benchmark::Counter(static_cast<double>(righe) * static_cast<double>(stato.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MultiCalcMonofase)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
