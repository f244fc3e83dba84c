// The geometry list of a coil screen refilling its dependent lists (tubes,
// fins, fin pitches, headers, frame) and the tube-count edit when the user
// chooses another geometry, on copies of the template databases.
#include "ADOConn.h"
#include "CAltezzaEdit.h"
#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CPluvinaApp.h"
#include "CTubiEdit.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Schermata {
    QTemporaryDir cartella;
    ADOConn batterie, lingua;
    QWidget finestra;
    CGeometriaC* geometria = new CGeometriaC(&finestra);
    CDAOCombo* tubi = new CDAOCombo(&finestra);
    CDAOCombo* alette = new CDAOCombo(&finestra);
    CDAOCombo* passi = new CDAOCombo(&finestra);
    CDAOCombo* collettori = new CDAOCombo(&finestra);
    CDAOCombo* telaio = new CDAOCombo(&finestra);
    CTubiEdit* tubiEdit = new CTubiEdit(&finestra);
    CAltezzaEdit* altezza = new CAltezzaEdit(&finestra);

    Schermata()
    {
        for (const char* nome : {"batterie", "nimblang"}) {
            const QString file = cartella.filePath(QLatin1String(nome) + QStringLiteral(".db"));
            QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/%1.db").arg(QLatin1String(nome)), file);
            QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        batterie.Open(cartella.filePath(QStringLiteral("batterie.db")));
        lingua.Open(cartella.filePath(QStringLiteral("nimblang.db")));
        g_language.Open(QStringLiteral("Italiano"), &lingua);
        g_nDitta = DITTA_JOV;
        tubiEdit->SetAltezza(altezza);
        altezza->SetTubi(tubiEdit);
        altezza->setText(QStringLiteral("1250"));
        telaio->SetColumns(&batterie, 0, 3);
        telaio->Open(QStringLiteral("TELAIO: SPESSORE E MATERIALE"), CDAOCombo::SORGENTE_QUERY, g_nDitta);
        telaio->Load();
        geometria->Init(&batterie, passi, tubi, alette, tubiEdit, telaio, collettori, false);
    }
};

// Made by main while the application lives.
Schermata* g_schermata = nullptr;

void BM_CambioGeometria(benchmark::State& stato)
{
    Schermata& s = *g_schermata;
    const int p40 = s.geometria->findData(94);
    const int p3012 = s.geometria->findData(2);
    bool pari = false;
    for (auto _ : stato) {
        s.geometria->setCurrentIndex((pari = !pari) ? p40 : p3012);
        benchmark::DoNotOptimize(s.geometria->CaricaComboDipendenti());
    }
    stato.counters["tubi"] = s.tubi->count();
    stato.counters["alette"] = s.alette->count();
}
BENCHMARK(BM_CambioGeometria)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        Schermata schermata;
        g_schermata = &schermata;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_language.Close();
    }
    return 0;
}
