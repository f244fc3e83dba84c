#include "AmbienteProva.h"
#include "CAnalisiResaView.h"
#include "CCondView.h"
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
#include <functional>
#include <string>

namespace {

void ScriviCampo(QLineEdit* campo, const char* testo)
{
    Scrivi(campo, QString::fromLatin1(testo));
    QTest::keyClick(campo, Qt::Key_Tab);
}

void ScegliVoce(QComboBox* lista, int indice)
{
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

// 24 tubes x 1200 mm and 6000 m3/h on a screen of kind V, the rest of the
// coil typed by `batteria`, swept over 100 points
// typed by `intervalli` (air flow x a slower input, ten values each). Timed
// from the Calculate command to the filled grid and chart, on `threads`
// cores (0: every core).
template <class V>
void Misura(benchmark::State& stato, const std::function<void(V&)>& batteria,
            const std::function<void(CAnalisiResaView&)>& intervalli)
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
    V vista(&doc);
    vista.resize(1280, 860);
    vista.OnInitialUpdate();
    vista.show();
    QApplication::setActiveWindow(&vista);
    if (!QTest::qWaitForWindowActive(&vista)) {
        stato.SkipWithError("the screen was not shown");
        return;
    }
    ScriviCampo(vista.m_editTubi, "24");
    ScriviCampo(vista.m_numLunghezza, "1200");
    ScriviCampo(vista.m_numPortataAria, "6000");
    batteria(vista);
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
    intervalli(analisi);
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

// Typed as the user does: from, to (which propose a step), then the step.
void Intervallo(CAnalisiResaView& analisi, CPuntiAnalisi::Asse asse, const char* da, const char* a, const char* passo)
{
    ScriviCampo(analisi.Campo(asse, 0), da);
    ScriviCampo(analisi.Campo(asse, 1), a);
    ScriviCampo(analisi.Campo(asse, 2), passo);
}

} // namespace

// A typical chilled-water coil (24 tubes x 1200 mm, 4 rows, 8 circuits,
// water at 7 °C and 4000 l/h) over air flow 4000 to 8500 m3/h x air inlet
// 20 to 38 °C.
static void BM_Analisi100Punti(benchmark::State& stato)
{
    Misura<CMonoView>(
        stato,
        [](CMonoView& v) {
            ScriviCampo(v.m_numTAria, "27");
            ScriviCampo(v.m_numUmidita, "50");
            v.m_comboFluido->SelectValue(1);
            v.OnLiquidoCambiato();
            ScegliVoce(v.m_tipoDato, 3);
            ScriviCampo(v.m_numValore, "4");
            ScriviCampo(v.m_numTLiquido, "7");
            ScegliVoce(v.m_unitaPortataLiquido, 4);
            ScriviCampo(v.m_numPortataLiquido, "4000");
            ScegliVoce(v.m_tipoDatoLiquido, 1);
            ScriviCampo(v.m_numValoreLiquido, "8");
        },
        [](CAnalisiResaView& a) {
            Intervallo(a, CPuntiAnalisi::PORTATA_ARIA, "4000", "8500", "500");
            Intervallo(a, CPuntiAnalisi::T_ARIA, "20", "38", "2");
        });
}
BENCHMARK(BM_Analisi100Punti)->Arg(1)->Arg(4)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// An R410A condenser (the same coil, 3 rows, air at 30 °C) over air flow
// 4000 to 8500 m3/h x condensing pressure 22 to 31 bar (a).
static void BM_AnalisiCondensatore100Punti(benchmark::State& stato)
{
    Misura<CCondView>(
        stato,
        [](CCondView& v) {
            ScriviCampo(v.m_numTAria, "30");
            ScriviCampo(v.m_numUmidita, "40");
            ScegliVoce(v.m_tipoDato, 3);
            ScriviCampo(v.m_numValore, "3");
            ScegliVoce(v.m_tipoDatoLiquido, 1);
            ScriviCampo(v.m_numValoreLiquido, "8");
            v.m_comboFluido->SelectValue(16);
            v.OnLiquidoCambiato();
            ScriviCampo(v.m_editTCondensazione, "45");
        },
        [](CAnalisiResaView& a) {
            Intervallo(a, CPuntiAnalisi::PORTATA_ARIA, "4000", "8500", "500");
            Intervallo(a, CPuntiAnalisi::FLUIDO, "22", "31", "1");
        });
}
BENCHMARK(BM_AnalisiCondensatore100Punti)->Arg(1)->Arg(4)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
