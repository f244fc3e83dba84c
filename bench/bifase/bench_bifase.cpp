#include "AmbienteProva.h"
#include "CCalcoloDlg.h"
#include "CCondView.h"
#include "CEditHNum.h"
#include "CEvapView.h"
#include "CLiquidiCombo.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "DigitaCampo.h"
#include "RisultatiCalcolo.h"
#include "ServiziVista.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>

namespace {

// A typical coil on the screen (24 tubes x 1200 mm, 3 or 4 rows, 8 circuits,
// 6000 m3/h of air): `imposta` fills the refrigerant side, then the user types
// a new air temperature and presses F3, timed from the first key to the
// results handed to the results sheet, through the run dialog.
template <class V>
void Ricalcola(benchmark::State& stato, const char* ranghi, const char* tAria1, const char* tAria2,
               const std::function<void(V&)>& imposta)
{
    CAmbienteProva ambiente;
    if (!ambiente.Avviato()) {
        stato.SkipWithError("the program did not start");
        return;
    }
    int schede = 0;
    CServiziVista servizi;
    servizi.schedaRisultati = [&schede](risultato*, const risultato*, int, int, int) {
        ++schede;
        return 1;
    };
    CSostituisciServizi sostituto(servizi);
    CSostituisciModali modali([](QDialog& d) { return qobject_cast<CCalcoloDlg*>(&d) ? d.exec() : int(IDOK); });
    CPluvinaDoc doc;
    doc.OnNewDocument();
    V vista(&doc);
    vista.resize(1280, 860);
    vista.OnInitialUpdate();
    vista.show();
    QApplication::setActiveWindow(&vista);
    if (!QTest::qWaitForWindowActive(&vista)) {
        stato.SkipWithError("the screen was not shown");
        return;
    }
    Scrivi(vista.m_editTubi, QStringLiteral("24"));
    Scrivi(vista.m_numLunghezza, QStringLiteral("1200"));
    Scrivi(vista.m_numUmidita, QStringLiteral("40"));
    Scrivi(vista.m_numPortataAria, QStringLiteral("6000"));
    vista.m_tipoDato->setCurrentIndex(3);
    emit vista.m_tipoDato->activated(3);
    Scrivi(vista.m_numValore, QString::fromLatin1(ranghi));
    vista.m_tipoDatoLiquido->setCurrentIndex(1);
    Scrivi(vista.m_numValoreLiquido, QStringLiteral("8"));
    imposta(vista);

    bool primo = true;
    for (auto _ : stato) {
        const auto inizio = std::chrono::steady_clock::now();
        Scrivi(vista.m_numTAria, QString::fromLatin1(primo ? tAria1 : tAria2));
        vista.OnComando(CPluvinaView::ID_CALCOLA);
        const auto fine = std::chrono::steady_clock::now();
        stato.SetIterationTime(std::chrono::duration<double>(fine - inizio).count());
        primo = !primo;
    }
    if (schede != static_cast<int>(stato.iterations()))
        stato.SkipWithError("a run showed no results");
}

// An R134a condenser at 45 °C with 3 K subcooling, air at 30/32 °C.
void BM_Condensatore(benchmark::State& stato)
{
    Ricalcola<CCondView>(stato, "3", "30", "32", [](CCondView& v) {
        v.m_comboFluido->SelectValue(4);
        v.OnLiquidoCambiato();
        Scrivi(v.m_editTCondensazione, QStringLiteral("45"));
        v.OnLiquidoAggiorna(true);
        Scrivi(v.m_editSottoraffreddamento, QStringLiteral("3"));
    });
}

// An R404A direct-expansion evaporator at 0 °C fed from 40 °C, air at 27/26 °C.
void BM_Evaporatore(benchmark::State& stato)
{
    Ricalcola<CEvapView>(stato, "4", "27", "26", [](CEvapView& v) {
        v.m_comboFluido->SelectValue(13);
        v.OnLiquidoCambiato();
        Scrivi(v.m_editTEvaporazione, QStringLiteral("0"));
        Scrivi(v.m_editTCondensazione, QStringLiteral("40"));
        Scrivi(v.m_editSurriscaldamento, QStringLiteral("5"));
        Scrivi(v.m_editSottoraffreddamento, QStringLiteral("2"));
    });
}

} // namespace

BENCHMARK(BM_Condensatore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_Evaporatore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

BENCHMARK_MAIN();
