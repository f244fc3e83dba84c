#include "AmbienteProva.h"
#include "BatteriaOttimizza.h"
#include "CCalcoloDlg.h"
#include "CDAOCombo.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelectCoilView.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "ServiziVista.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// A started program with the databases and prices, for the whole run.
CAmbienteProva& Programma()
{
    static CAmbienteProva programma(DITTA_JOV, {{QStringLiteral("JOV/Prezzi"), QStringLiteral("1")}});
    return programma;
}

// One optimisation run of the default coil (the chilled-water coil of the
// cases, the screen's own limits: 500-2000 mm, 0.8-5 m/s, 300 Pa, 50 kPa,
// every side ratio): candidates generated, rated, listed, priced, ordered.
// The argument is the number of threads that rate the candidates.
void BM_OttimizzazioneBatteria(benchmark::State& stato)
{
    Programma();
    CSostituisciModali modali([](QDialog& d) { return qobject_cast<CCalcoloDlg*>(&d) ? d.exec() : 0; });
    CServiziVista servizi;
    servizi.schedaRisultati = [](risultato*, const risultato*, int, int, int) { return 1; };
    CSostituisciServizi sostituiti(servizi);
    // The edition's price database beside the others, as the program finds it.
    static ADOConn prezzi;
    if (!prezzi.IsOpen()) {
        const QString file = Programma().Archivio(QStringLiteral("przinfo2"));
        QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/przinfo2.db"), file);
        prezzi.Open(file);
    }
    CPluvinaDoc doc;
    doc.OnNewDocument();
    doc.m_maker.ImpostaConnessioni(theApp().m_pConnBatterie, &prezzi);
    CMonoView mono(&doc);
    mono.resize(1200, 800);
    mono.OnInitialUpdate();
    mono.show();
    QApplication::setActiveWindow(&mono);
    QTest::qWaitForWindowActive(&mono);
    CompilaAcquaRefrigerata(mono);
    mono.Calcola();
    CSelectCoilView vista(&doc);
    mono.CollegaDati(&vista);
    vista.ImpostaTipoBatteria(1, 0);
    vista.OnInitialUpdate();
    SendMessage(&vista, WM_TAB_ATTIVATO, 0, 0);
    vista.m_nThread = static_cast<int>(stato.range(0));
    int righe = 0;
    for (auto _ : stato) {
        vista.OnEsegui();
        righe = vista.RigheRisultato();
    }
    if (righe == 0)
        stato.SkipWithError("no candidate listed");
    stato.counters["righe"] = righe;
}
BENCHMARK(BM_OttimizzazioneBatteria)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
