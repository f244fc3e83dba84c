#include "AmbienteProva.h"
#include "CAnalisiResaView.h"
#include "CCalcoloDlg.h"
#include "CEditHNum.h"
#include "CLiquidiCombo.h"
#include "CMonoView.h"
#include "CPluvinaDoc.h"
#include "DigitaCampo.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "Messaggi.h"
#include "ServiziVista.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

// A capacity sweep of 100 points (air flow 4000 to 8500 m3/h in ten steps x
// air inlet 20 to 38 °C in ten) of a typical chilled-water coil: 24 tubes x
// 1200 mm, 4 rows, 8 circuits, water at 7 °C and 4000 l/h. Timed from the
// Calculate command to the filled grid and chart, on `threads` cores
// (0: every core).
static void BM_Analisi100Punti(benchmark::State& stato)
{
    CAmbienteProva ambiente;
    if (!ambiente.Avviato()) {
        stato.SkipWithError("the program did not start");
        return;
    }
    CServiziVista servizi;
    servizi.schedaRisultati = [](risultato*, const risultato*, int, int, int) { return 1; };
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
    vista.m_comboFluido->SelectValue(1);
    vista.OnLiquidoCambiato();
    vista.m_tipoDato->setCurrentIndex(3);
    emit vista.m_tipoDato->activated(3);
    Scrivi(vista.m_numValore, QStringLiteral("4"));
    Scrivi(vista.m_numTLiquido, QStringLiteral("7"));
    vista.m_unitaPortataLiquido->setCurrentIndex(4);
    Scrivi(vista.m_numPortataLiquido, QStringLiteral("4000"));
    vista.m_tipoDatoLiquido->setCurrentIndex(1);
    emit vista.m_tipoDatoLiquido->activated(1);
    Scrivi(vista.m_numValoreLiquido, QStringLiteral("8"));
    QTest::keyClick(vista.m_numValoreLiquido, Qt::Key_Tab);
    if (!vista.VerificaRanghiCircuiti()) {
        stato.SkipWithError("the coil was refused");
        return;
    }

    CAnalisiResaView analisi(&doc);
    vista.PassaDati(&analisi);
    analisi.OnInitialUpdate();
    analisi.resize(1280, 860);
    analisi.show();
    SendMessage(&analisi, WM_TAB_ATTIVATO, 0, 0);
    analisi.m_nThread = static_cast<int>(stato.range(0));
    QApplication::setActiveWindow(&analisi);
    if (!QTest::qWaitForWindowActive(&analisi)) {
        stato.SkipWithError("the analysis was not shown");
        return;
    }
    // Typed as the user does: from, to (which propose a step), then the step.
    const auto imposta = [&](CPuntiAnalisi::Asse asse, const char* da, const char* a, const char* passo) {
        const char* testi[] = {da, a, passo};
        for (int quale = 0; quale < 3; ++quale) {
            Scrivi(analisi.Campo(asse, quale), QString::fromLatin1(testi[quale]));
            QTest::keyClick(analisi.Campo(asse, quale), Qt::Key_Tab);
        }
    };
    imposta(CPuntiAnalisi::PORTATA_ARIA, "4000", "8500", "500");
    imposta(CPuntiAnalisi::T_ARIA, "20", "38", "2");
    for (auto _ : stato) {
        const auto inizio = std::chrono::steady_clock::now();
        analisi.OnComando(CAnalisiResaView::ID_CALCOLA);
        const auto fine = std::chrono::steady_clock::now();
        stato.SetIterationTime(std::chrono::duration<double>(fine - inizio).count());
        if (analisi.Righe().size() != 100u) {
            stato.SkipWithError(("the sweep gave " + std::to_string(analisi.Righe().size()) + " rows, not 100").c_str());
            return;
        }
    }
    stato.counters["punti"] = 100;
}
BENCHMARK(BM_Analisi100Punti)->Arg(1)->Arg(4)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
