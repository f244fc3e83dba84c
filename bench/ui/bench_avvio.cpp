#include "AvvioProgramma.h"
#include "CPluvinaApp.h"
#include "CRegistroSchermate.h"
#include "RegistraSchermate.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>

// Time from the start of main (the application object) to the main window
// shown on screen, as the program does it, JOV edition, no splash. The
// working folder and configuration persist across runs, as a user's do.
static void BM_AvvioFinoAllaFinestra(benchmark::State& stato)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir radice;
    const QString lavoro = radice.filePath(QStringLiteral("lavoro"));
    QDir().mkpath(lavoro + QStringLiteral("/ARCHIVI"));
    QDir().mkpath(radice.filePath(QStringLiteral("config")));
    qputenv("XDG_CONFIG_HOME", radice.filePath(QStringLiteral("config")).toUtf8());
    qputenv("HOME", radice.path().toUtf8());
    for (const char* db : {"zoza", "batterie", "nimblang", "przinfo2", "disegni"})
        QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/%1.db").arg(QLatin1String(db)),
                    lavoro + QStringLiteral("/ARCHIVI/%1.db").arg(QLatin1String(db)));
    for (const QString& udl : QDir(QStringLiteral(PLUVINA_UDL_DIR)).entryList({QStringLiteral("*.udl")}))
        QFile::copy(QStringLiteral(PLUVINA_UDL_DIR "/") + udl, lavoro + QLatin1Char('/') + udl);
    const QString precedente = QDir::currentPath();
    QDir::setCurrent(lavoro);

    QByteArray nome("pluvina"), edizione("2");
    char* argv[] = {nome.data(), edizione.data()};
    for (auto _ : stato) {
        int argc = 2;
        const auto inizio = std::chrono::steady_clock::now();
        CPluvinaApp app(argc, argv);
        CRegistroSchermate registro;
        RegistraSchermate(registro);
        ImpostaFinestreProgramma(app, registro);
        if (!app.InitInstance()) {
            stato.SkipWithError("the program did not start");
            break;
        }
        if (!QTest::qWaitForWindowExposed(app.FinestraPrincipale())) {
            stato.SkipWithError("the main window was not shown");
            break;
        }
        const auto fine = std::chrono::steady_clock::now();
        stato.SetIterationTime(std::chrono::duration<double>(fine - inizio).count());
        app.ExitInstance();
    }
    QDir::setCurrent(precedente);
}
BENCHMARK(BM_AvvioFinoAllaFinestra)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
