#include "AmbienteProva.h"
#include "CCalcoloDlg.h"
#include "CEditHNum.h"
#include "CErrorDlg.h"
#include "CMonoView.h"
#include "CPluvinaDoc.h"
#include "DigitaCampo.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "RisultatiCalcolo.h"
#include "ServiziVista.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>

// A typical chilled-water coil on the screen (24 tubes x 1200 mm, 4 rows,
// 8 circuits, 6000 m3/h of 27 °C air, water at 7 °C and 3000 l/h): the user
// types a new water flow and presses F3; timed from the first key to the
// results handed to the results sheet, through the run dialog.
static void BM_ModificaERicalcola(benchmark::State& stato)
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
    CMonoView vista(&doc);
    vista.resize(1200, 800);
    vista.OnInitialUpdate();
    vista.show();
    QApplication::setActiveWindow(&vista);
    if (!QTest::qWaitForWindowActive(&vista)) {
        stato.SkipWithError("the screen was not shown");
        return;
    }
    Scrivi(vista.m_editTubi, QStringLiteral("24"));
    Scrivi(vista.m_numLunghezza, QStringLiteral("1200"));
    Scrivi(vista.m_numTAria, QStringLiteral("27"));
    Scrivi(vista.m_numUmidita, QStringLiteral("50"));
    Scrivi(vista.m_numPortataAria, QStringLiteral("6000"));
    vista.m_tipoDato->setCurrentIndex(3);
    emit vista.m_tipoDato->activated(3);
    Scrivi(vista.m_numValore, QStringLiteral("4"));
    Scrivi(vista.m_numTLiquido, QStringLiteral("7"));
    vista.m_unitaPortataLiquido->setCurrentIndex(4);
    vista.m_tipoDatoLiquido->setCurrentIndex(1);
    Scrivi(vista.m_numValoreLiquido, QStringLiteral("8"));

    int portata = 3000;
    for (auto _ : stato) {
        const auto inizio = std::chrono::steady_clock::now();
        Scrivi(vista.m_numPortataLiquido, QString::number(portata));
        vista.OnComando(CPluvinaView::ID_CALCOLA);
        const auto fine = std::chrono::steady_clock::now();
        stato.SetIterationTime(std::chrono::duration<double>(fine - inizio).count());
        portata = portata == 3000 ? 3100 : 3000;
    }
    if (schede != static_cast<int>(stato.iterations()))
        stato.SkipWithError("a run showed no results");
}
BENCHMARK(BM_ModificaERicalcola)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

BENCHMARK_MAIN();
