// Print-all of a project of 50 calculations to one PDF: the queue read, 50
// data sheets filled from their copies and printed as one job.
#include "ADOConn.h"
#include "CDlgStampa.h"
#include "CPluvinaApp.h"
#include "CProfilo.h"
#include "CStampaJov.h"
#include "CStampaTutti.h"
#include "Interazione.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int CALCOLI = 50;

// Copies of the template databases, a configuration of its own and the JOV
// edition; every dialog answered with a PDF, every message with OK.
struct Ambiente {
    QTemporaryDir cartella;
    ADOConn batterie, calcoli, lingua;
    CProfilo profilo{QStringLiteral("JOV"), cartella.filePath(QStringLiteral("config"))};
    CAmbienteReport report;
    CSostituisciMessaggi messaggi{[](const MessaggioMostrato&) { return IDOK; }};
    CSostituisciModali modali{[](QDialog& d) {
        if (auto* dlg = dynamic_cast<CDlgStampa*>(&d))
            dlg->m_bPdf = 1;
        return static_cast<int>(QDialog::Accepted);
    }};

    Ambiente()
    {
        for (const char* nome : {"batterie", "zoza", "nimblang"}) {
            const QString file = cartella.filePath(QLatin1String(nome) + QStringLiteral(".db"));
            QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/%1.db").arg(QLatin1String(nome)), file);
            QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        batterie.Open(cartella.filePath(QStringLiteral("batterie.db")));
        calcoli.Open(cartella.filePath(QStringLiteral("zoza.db")));
        lingua.Open(cartella.filePath(QStringLiteral("nimblang.db")));
        g_language.Open(QStringLiteral("Italiano"), &lingua);
        profilo.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"), cartella.path());
        profilo.WriteProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath"),
                                   QStringLiteral(PLUVINA_REPORT_DIR));
        report.profilo = &profilo;
        report.connBatterie = &batterie;
        report.connCalcoli = &calcoli;
        report.connLingua = &lingua;
        g_nDitta = DITTA_JOV;
        g_strUserName = QStringLiteral("Prova");
        g_bPdfPrinter = true;
    }

    // Queues the project's calculations as the data sheet's store mode does.
    void Accoda()
    {
        for (int i = 1; i <= CALCOLI; ++i) {
            CFotoCalcolo foto;
            foto.g.codiceBatteria = "AB" + std::to_string(1000 + i);
            foto.g.tubi = 30;
            foto.g.ranghi = 4;
            foto.g.circuiti = 10;
            foto.g.lunghezza = 1000 + 10 * i;
            foto.g.altezza = 750.0;
            foto.d.tAriaIngresso = 25.0;
            foto.d.umiditaIngresso = 50.0;
            foto.d.pressioneGas = 1.013;
            foto.d.portataAria = 10000.0;
            foto.d.tLiquidoIngresso = 7.0;
            foto.d.gas.id = 1;
            foto.d.liquido.id = 1;
            foto.d.liquido.coefficienti = {4190.0, 998.0, 0.0013, 0.58};
            foto.r.potenza = 40000.0 + 100.0 * i;
            foto.r.ranghi = 4;
            foto.r.circuiti = 10;
            foto.r.portataLiquido = 5000.0;
            foto.r.tUscitaGas = 14.0;
            foto.r.urUscitaGas = 90.0;
            foto.r.tUscitaLiquido = 12.0;
            foto.tipoCalcolo = 1;
            foto.idCalcolo = i;
            CDocumentoFoto documento(foto);
            CStampaJov jov(report);
            jov.m_pDoc = &documento;
            jov.m_pRisultato = &foto.r;
            jov.m_pImpostazioni = &foto.impostazioni;
            jov.Stampa(4, 1, i, 0);
        }
    }
};

void StampaTuttiInPdf(benchmark::State& stato)
{
    Ambiente ambiente;
    int fogli = 0;
    for (auto _ : stato) {
        stato.PauseTiming();
        ambiente.Accoda();
        stato.ResumeTiming();
        CStampaTutti tutti(ambiente.report);
        if (!tutti.Stampa(3, 1, 0, 0) || !tutti.Avvisi().isEmpty()) {
            stato.SkipWithError("print-all failed");
            return;
        }
        fogli = tutti.NumeroFogli();
    }
    stato.counters["sheets"] = fogli;
}
BENCHMARK(StampaTuttiInPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
