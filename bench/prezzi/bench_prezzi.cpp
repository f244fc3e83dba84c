// Recomputing a price list of 1000 lines of mixed sizes and kinds (wanted: under 2 s);
// pricing the 1000 rated rows of a batch grid through the one price of a rated coil.
#include "ADOConn.h"
#include "CJov.h"
#include "CListino.h"
#include "CPluvinaApp.h"
#include "CPrezziJov.h"
#include "DatiCalcolo.h"
#include "PrezzoCalcolo.h"
#include "dim.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>
#include <vector>

namespace {

struct archivi {
    QTemporaryDir cartella;
    ADOConn batterie, prezzi, lingua;

    archivi()
    {
        for (const char* nome : {"batterie", "przinfo2", "nimblang"}) {
            const QString file = cartella.filePath(QLatin1String(nome) + QStringLiteral(".db"));
            QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/%1.db").arg(QLatin1String(nome)), file);
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        }
        batterie.Open(cartella.filePath(QStringLiteral("batterie.db")));
        prezzi.Open(cartella.filePath(QStringLiteral("przinfo2.db")));
        lingua.Open(cartella.filePath(QStringLiteral("nimblang.db")));
        g_language.Open(QStringLiteral("English"), &lingua);
        g_nDitta = DITTA_JOV;
    }
};

void RicalcolaListino(benchmark::State& stato)
{
    archivi db;
    CJov regole;
    regole.ImpostaConnessioni(&db.batterie, &db.prezzi);
    CPrezzatore prezzatore(regole, &db.batterie);
    parametriPrezzo p;
    p.moltiplicatore = 1.89;
    p.flag = 1;
    CListino listino;
    const int righe = static_cast<int>(stato.range(0));
    for (int i = 0; i < righe; ++i) {
        sceltaBatteria s = prezzatore.Predefinita(94, 2 + i % 8, 10 + i % 30, 500 + 10 * (i % 200), 4 + i % 6);
        s.fluido = i % 5 == 4 ? sceltaBatteria::COND : sceltaBatteria::AC;
        s.imballo = i % 4;
        s.quantita = 1 + i % 3;
        listino.Scrivi(0, s, prezzatore.Prezza(s, p, g_datiCalcolo));
    }
    p.moltiplicatore = 2.1;
    for (auto _ : stato)
        benchmark::DoNotOptimize(listino.Ricalcola(prezzatore, p, g_datiCalcolo));
    stato.counters["lines"] = righe;
}
BENCHMARK(RicalcolaListino)->Arg(1000)->Unit(benchmark::kMillisecond);

// The price column of a batch grid: each rated row priced as its data sheet
// prices it (PrezzoCalcolo), the coils of mixed sizes; with the second
// argument 1 inside a batch (CLottoPrezzi, as the batch grids price), with 0
// each row on its own.
void PrezzaRigheGriglia(benchmark::State& stato)
{
    archivi db;
    CJov regole;
    regole.ImpostaConnessioni(&db.batterie, &db.prezzi);
    RegistraPrezzoCalcolo([&db](CMaker& r, const geom& g, const dim& d, int tipo, const rigaOfferta& riga,
                                dettaglioCosti* dettaglio) {
        return PrezzoDelCalcolo(&db.batterie, r, g, d, tipo, riga, dettaglio);
    });
    CPrezzatore prezzatore(regole, &db.batterie);
    parametriPrezzo p;
    p.moltiplicatore = 1.89;
    dim d;
    d.liquido.id = 1;
    std::vector<geom> coil;
    const int righe = static_cast<int>(stato.range(0));
    for (int i = 0; i < righe; ++i) {
        const sceltaBatteria s = prezzatore.Predefinita(94, 2 + i % 8, 10 + i % 30, 500 + 10 * (i % 200), 4 + i % 6);
        coil.push_back(prezzatore.Prezza(s, p, g_datiCalcolo).g);
    }
    rigaOfferta riga;
    riga.moltiplicatore = 1.8;
    riga.valuta = QStringLiteral("€");
    for (auto _ : stato) {
        std::optional<CLottoPrezzi> lotto;
        if (stato.range(1) != 0)
            lotto.emplace();
        for (const geom& g : coil)
            benchmark::DoNotOptimize(PrezzoCalcolo(regole, g, d, 1, riga));
    }
    RegistraPrezzoCalcolo({});
    stato.counters["rows"] = righe;
}
BENCHMARK(PrezzaRigheGriglia)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
