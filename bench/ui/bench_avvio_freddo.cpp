#include "AvvioProgramma.h"
#include "CMainFrame.h"
#include "CPluvinaApp.h"
#include "CRegistroSchermate.h"
#include "ComandiFrame.h"
#include "RegistraSchermate.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <sys/resource.h>

// A cold start as a user makes one: a new process started in a working
// folder and a configuration made fresh as the installer makes them (the
// databases copied from the templates, the splash shown), timed from the
// command to the first coil screen ready for work, its "Esegue calcolo"
// enabled. Each start runs this program again as a child that starts
// Pluvina as main() does and says when each step of the way was reached,
// and how much processor time it had used once ready (user and system, the
// figure a busy machine disturbs least). The counters give each step's mean
// and the fastest start; `carico` is the machine's load average as the
// benchmark began, to be read beside the times.

namespace {

constexpr const char* FIGLIO = "--avvio-figlio";

long long AdessoNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Milliseconds since the parent gave the command.
double Da(long long inizio)
{
    return static_cast<double>(AdessoNs() - inizio) / 1e6;
}

// Processor time used by this process so far, ms.
double CpuMs()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return ms(uso.ru_utime) + ms(uso.ru_stime);
}

// The child: Pluvina started as main() starts it; each step on its own line.
int Figlio(long long inizio)
{
    std::printf("processo %.2f\n", Da(inizio));
    QByteArray nome("pluvina"), edizione("2");
    char* argv[] = {nome.data(), edizione.data()};
    int argc = 2;
    CPluvinaApp app(argc, argv);
    std::printf("applicazione %.2f\n", Da(inizio));
    CRegistroSchermate registro;
    RegistraSchermate(registro);
    ImpostaFinestreProgramma(app, registro);
    if (!app.InitInstance())
        return 1;
    std::printf("avviato %.2f\n", Da(inizio));
    auto* frame = qobject_cast<CMainFrame*>(app.FinestraPrincipale());
    if (!frame || !QTest::qWaitForWindowExposed(frame))
        return 2;
    std::printf("finestra %.2f\n", Da(inizio));
    QAction* calcola = frame->Azione(ComandiFrame::ID_ESEGUI_CALCOLO);
    QElapsedTimer attesa;
    attesa.start();
    while (calcola && !calcola->isEnabled() && attesa.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!calcola || !calcola->isEnabled())
        return 3;
    std::printf("pronto %.2f\n", Da(inizio));
    std::printf("cpu %.2f\n", CpuMs());
    std::fflush(stdout);
    // Closing is not part of the start.
    std::_Exit(0);
}

void BM_AvvioAFreddo(benchmark::State& stato)
{
    std::map<std::string, double> tappe;
    double carico = 0.0;
    getloadavg(&carico, 1);
    double piuRapido = 0.0;
    double cpuMinima = 0.0;
    for (auto _ : stato) {
        QTemporaryDir radice;
        const QString lavoro = radice.filePath(QStringLiteral("lavoro"));
        QDir().mkpath(lavoro + QStringLiteral("/ARCHIVI"));
        for (const QString& db : QDir(QStringLiteral(PLUVINA_TEMPLATE_DIR)).entryList({QStringLiteral("*.db")}))
            QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/") + db, lavoro + QStringLiteral("/ARCHIVI/") + db);
        for (const QString& udl : QDir(QStringLiteral(PLUVINA_UDL_DIR)).entryList({QStringLiteral("*.udl")}))
            QFile::copy(QStringLiteral(PLUVINA_UDL_DIR "/") + udl, lavoro + QLatin1Char('/') + udl);
        const QString config = radice.filePath(QStringLiteral("config"));
        QDir().mkpath(config + QStringLiteral("/JOV"));
        QFile ini(config + QStringLiteral("/JOV/Pluvina.ini"));
        if (!ini.open(QIODevice::WriteOnly)) {
            stato.SkipWithError("the configuration could not be written");
            break;
        }
        ini.write("[Options]\nFirstRun=0\n");
        ini.close();

        QProcess figlio;
        figlio.setWorkingDirectory(lavoro);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        ambiente.insert(QStringLiteral("HOME"), radice.path());
        figlio.setProcessEnvironment(ambiente);
        const long long inizio = AdessoNs();
        figlio.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(FIGLIO), QString::number(inizio)});
        if (!figlio.waitForFinished(60000) || figlio.exitCode() != 0) {
            stato.SkipWithError(("the program did not get ready: " + figlio.readAllStandardError().left(300).toStdString())
                                    .c_str());
            break;
        }
        double pronto = 0.0;
        double cpu = 0.0;
        for (const QByteArray& riga : figlio.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parti = riga.split(' ');
            if (parti.size() != 2)
                continue;
            tappe[parti[0].toStdString()] += parti[1].toDouble();
            if (parti[0] == "pronto")
                pronto = parti[1].toDouble();
            else if (parti[0] == "cpu")
                cpu = parti[1].toDouble();
        }
        piuRapido = piuRapido == 0.0 ? pronto : std::min(piuRapido, pronto);
        cpuMinima = cpuMinima == 0.0 ? cpu : std::min(cpuMinima, cpu);
        stato.SetIterationTime(pronto / 1000.0);
    }
    // When each step was reached, ms from the command, on average.
    for (const auto& [tappa, somma] : tappe)
        stato.counters[tappa + "_ms"] = somma / static_cast<double>(stato.iterations());
    stato.counters["pronto_min_ms"] = piuRapido;
    stato.counters["cpu_min_ms"] = cpuMinima;
    stato.counters["carico"] = carico;
}
BENCHMARK(BM_AvvioAFreddo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], FIGLIO) == 0)
        return Figlio(std::stoll(argv[2]));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
