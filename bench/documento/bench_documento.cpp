// Saving and loading one calculation with its results, and loading the
// picker's list of 10 000 stored calculations into its grid.
#include "ADORecSet.h"
#include "AmbienteProva.h"
#include "CElenchiCalcoli.h"
#include "CParametriGriglia.h"
#include "CalcoloProva.h"
#include "RecordsetGriglia.h"

#include <benchmark/benchmark.h>

namespace {

const std::vector<valoreQuota> QUOTE{{1, {}, 1500.0}, {5, QStringLiteral("Ø 42"), 42.0}, {13, {}, 0.0}};

// A calculation of kind `tipo` with every field set, saved once.
struct Salvato {
    explicit Salvato(int tipo) : colonne(ColonnePerTipo(tipo)), r(RisultatoProva(tipo))
    {
        doc.OnNewDocument();
        doc.m_pDisegno = std::make_unique<CDisegnoFinto>(QUOTE);
        RiempiCalcolo(doc, *colonne, 0);
        doc.SalvaCalcolo(*colonne, &r);
    }
    CPluvinaDoc doc;
    std::unique_ptr<CColonneCalcolo> colonne;
    risultato r;
};

void BM_SalvaCalcolo(benchmark::State& stato)
{
    CAmbienteProva ambiente;
    Salvato s(static_cast<int>(stato.range(0)));
    // Changes saved over the calculation: the row, its side rows, its results.
    for (auto _ : stato) {
        if (!s.doc.SalvaCalcolo(*s.colonne, &s.r))
            stato.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SalvaCalcolo)->Arg(TB_MONOFASE)->Arg(TB_CONDENSATORE)->Arg(TB_EVAPORATORE)->Unit(benchmark::kMillisecond);

void BM_CaricaCalcolo(benchmark::State& stato)
{
    CAmbienteProva ambiente;
    Salvato s(static_cast<int>(stato.range(0)));
    CPluvinaDoc letto;
    for (auto _ : stato) {
        if (!letto.CaricaCalcolo(*s.colonne, s.doc.m_nIdCalcolo))
            stato.SkipWithError("load failed");
    }
}
BENCHMARK(BM_CaricaCalcolo)->Arg(TB_MONOFASE)->Arg(TB_CONDENSATORE)->Arg(TB_EVAPORATORE)->Unit(benchmark::kMillisecond);

void BM_ElencoPicker(benchmark::State& stato)
{
    CAmbienteProva ambiente;
    ADOConn& conn = *theApp().m_pConnCalcoli;
    const QString anno = QString::number(QDate::currentDate().year());
    conn.Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                                "INSERT INTO CALCOLI (OPERATORE, Ditta, ANNO, DATA, CLIENTE, RIFERIMENTO, POSIZIONE) "
                                "SELECT ?1, ?2, ?3, ?4 || '-03-14 00:00:00', 'Cliente ' || (i % 300), "
                                "'Rif. ' || i, 'Pos. ' || (i % 12) FROM n"),
                 {g_strUserName, g_nDitta, anno.toInt(), anno});
    CElenchiCalcoli::Filtro filtro;
    filtro.operatore = g_strUserName;
    for (auto _ : stato) {
        ADORecSet rs(&conn);
        CParametriGriglia griglia;
        if (!CElenchiCalcoli::ApriElenco(rs, filtro) || CaricaRecordset(griglia, rs) != 10000)
            stato.SkipWithError("list not loaded");
    }
}
BENCHMARK(BM_ElencoPicker)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
