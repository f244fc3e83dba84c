// Saving and reloading one calculation on a local PostgreSQL server, and
// eight programs saving 200 calculations each on it at once. The benchmark
// starts its own throwaway server (scripts/server-prova) for the run.
#include "AmbienteProva.h"
#include "CalcoloProva.h"
#include "ProvaDb.h"
#include "ServerProva.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The calculation database of a started program, moved to the server.
struct SuServer {
    SuServer() : db(QStringLiteral("zoza"))
    {
        ServerProva::ScriviDataLink(ambiente.Archivi() + QStringLiteral("/zoza.udl"), db.Nome());
        aperto = ambiente.App().m_connCalcoli.Open(ambiente.Archivi() + QStringLiteral("/zoza.mdb"));
    }
    ~SuServer() { ambiente.App().m_connCalcoli.Close(); }
    CAmbienteProva ambiente;
    ServerProva::Database db;
    bool aperto = false;
};

void BM_SalvaERicaricaSuServer(benchmark::State& stato)
{
    SuServer server;
    const int tipo = static_cast<int>(stato.range(0));
    auto colonne = ColonnePerTipo(tipo);
    CPluvinaDoc doc, letto;
    doc.OnNewDocument();
    doc.m_pDisegno = std::make_unique<CDisegnoFinto>(std::vector<valoreQuota>{{1, {}, 1500.0}});
    RiempiCalcolo(doc, *colonne, 0);
    const risultato r = RisultatoProva(tipo);
    if (!server.aperto || !doc.SalvaCalcolo(*colonne, &r))
        stato.SkipWithError("no server or first save failed");
    for (auto _ : stato) {
        if (!doc.SalvaCalcolo(*colonne, &r) || !letto.CaricaCalcolo(*colonne, doc.m_nIdCalcolo))
            stato.SkipWithError("save or load failed");
    }
}
BENCHMARK(BM_SalvaERicaricaSuServer)->Arg(TB_MONOFASE)->Arg(TB_CONDENSATORE)->Arg(TB_EVAPORATORE)->Unit(benchmark::kMillisecond);

// Eight programs, 200 new calculations each, on one server at once; then
// every one of them loaded back. The time is the whole run.
void BM_OttoProgrammiDuecentoCalcoli(benchmark::State& stato)
{
    for (auto _ : stato) {
        SuServer server;
        std::vector<std::unique_ptr<QProcess>> figli;
        for (int i = 0; i < 8; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setWorkingDirectory(server.ambiente.Lavoro());
            p->start(QStringLiteral(FIGLIO_SALVATAGGIO), {QStringLiteral("salva"), QStringLiteral("200"), QString::number(TB_MONOFASE)});
            figli.push_back(std::move(p));
        }
        std::vector<int> salvati;
        int falliti = 0;
        for (auto& p : figli) {
            p->waitForFinished(-1);
            falliti += p->exitCode();
            for (const QByteArray& riga : p->readAllStandardOutput().split('\n'))
                if (riga.startsWith("salvato "))
                    salvati.push_back(riga.split(' ')[1].toInt());
        }
        CColonneMono colonne;
        CPluvinaDoc letto;
        int caricati = 0;
        for (const int id : salvati)
            caricati += letto.CaricaCalcolo(colonne, id) ? 1 : 0;
        stato.counters["salvati"] = static_cast<double>(salvati.size());
        stato.counters["caricati"] = caricati;
        stato.counters["righe"] = Conta(QStringLiteral("SELECT count(*) FROM CALCOLI"));
        if (falliti != 0 || caricati != 1600)
            stato.SkipWithError("a save or a load failed");
    }
}
BENCHMARK(BM_OttoProgrammiDuecentoCalcoli)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir cartella;
    // The server may run as another user (postgres, when this runs as root).
    QFile::setPermissions(cartella.path(), QFile::permissions(cartella.path()) | QFile::ReadOther | QFile::ExeOther);
    const QString dir = cartella.filePath(QStringLiteral("server"));
    QProcess::execute(QStringLiteral(SERVER_PROVA_SCRIPT), {QStringLiteral("start"), dir});
    qputenv("PLUVINA_SERVER_PROVA", QFile::encodeName(dir));
    ServerProva::UsaFilePassword();
    int esito = 0;
    if (const auto motivo = ServerProva::Motivo()) {
        std::fprintf(stderr, "%s\n", qPrintable(*motivo));
        esito = 1;
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    QProcess::execute(QStringLiteral(SERVER_PROVA_SCRIPT), {QStringLiteral("stop"), dir});
    return esito;
}
