#include "ADOConn.h"
#include "AmbienteProva.h"
#include "BatteriaTipica.h"
#include "CMultiCalcView.h"
#include "CPluvinaDoc.h"
#include "ColonneMultiCalc.h"

#include <QFile>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace cd = colonne_dati;
namespace cr = colonne_risultati;

namespace {

// A started program with the databases, for the whole run.
CAmbienteProva& Programma()
{
    static CAmbienteProva programma;
    return programma;
}

// The calculation the screen is opened from: the typical coil, rows and
// circuits given, air in standard m3/h with its relative humidity, liquid
// flow in l/h.
void Calcolo(CPluvinaDoc& doc)
{
    doc.OnNewDocument();
    doc.m_geom = BatteriaTipica(3, 8);
    doc.m_geom.passoAletta = 2.5;
    doc.m_geom.idGeometria = 2;
    doc.m_dim = CondizioniTipiche(false);
    doc.m_dim.unitaPortataAria = 11;
    doc.m_dim.tipoUmidita = 1;
    doc.m_dim.tipoDato = 3;
    doc.m_dim.tipoDatoLiquido = 1;
    doc.m_dim.unitaPortataLiquido = 4;
}

// `righe` single-phase rows of varied size, rows, air and water.
void RigheMonofase(CMultiCalcView& vista, int righe)
{
    CParametriGriglia& p = vista.ParametriDati();
    p.SetNumeroRighe(righe + 1);
    for (int i = 0; i < righe; ++i) {
        const int r = i + 2;
        p.SetTesto(r, cd::LUNGHEZZA, QString::number(800 + 100 * (i % 13)));
        p.SetTesto(r, cd::ALTEZZA, QString::number(25 * (12 + i % 9)));
        p.SetTesto(r, cd::T_ARIA, QString::number(i % 10));
        p.SetTesto(r, cd::UMIDITA, QStringLiteral("50"));
        p.SetTesto(r, cd::DOVERE, QString::number(2 + i % 4));
        p.SetTesto(r, cd::PORTATA_ARIA, QString::number(3000 + 10 * i));
        p.SetTesto(r, cd::LATO_TUBI_1, QString::number(70 + i % 15));
        p.SetTesto(r, cd::LATO_TUBI_2, QString::number(1500 + i));
        p.SetTesto(r, cd::LATO_TUBI_3, QString::number(6 + i % 4));
        p.SetTesto(r, cd::PASSO_ALETTE, i % 2 ? QStringLiteral("2.5") : QStringLiteral("3"));
        p.SetTesto(r, cd::TIPO, QStringLiteral("1"));
        p.SetTesto(r, cd::FLUIDO, QStringLiteral("1"));
        vista.SalvaScelteRiga(r);
    }
}

// Runs the screen from the command to the filled result grid (rows loaded,
// rated and written, and priced when the edition prices) on the number of
// threads of the argument.
void Esegui(benchmark::State& stato, CMultiCalcView& vista, int righe)
{
    vista.m_nThread = static_cast<int>(stato.range(0));
    for (auto _ : stato) {
        vista.OnEseguiCalcolo();
        if (vista.ParametriRisultati().Testo(righe + 1, colonne_risultati::SPUNTA) != QLatin1String("1")) {
            stato.SkipWithError("the last row was not rated");
            break;
        }
    }
    stato.counters["righe/s"] =
        benchmark::Counter(static_cast<double>(righe) * static_cast<double>(stato.iterations()), benchmark::Counter::kIsRate);
}

// 1000 single-phase rows on the multi-calculation screen. The argument is
// the number of threads that rate the rows.
void BM_MultiCalcMonofase(benchmark::State& stato)
{
    constexpr int righe = 1000;
    Programma();
    CPluvinaDoc doc;
    Calcolo(doc);
    CMultiCalcView vista(&doc);
    vista.OnInitialUpdate();
    RigheMonofase(vista, righe);
    Esegui(stato, vista, righe);
}
BENCHMARK(BM_MultiCalcMonofase)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same rows with prices on: the edition's price database beside the
// others, every rated row priced through the one price of a rated coil.
void BM_MultiCalcMonofasePrezzi(benchmark::State& stato)
{
    constexpr int righe = 1000;
    Programma();
    static ADOConn prezzi;
    if (!prezzi.IsOpen()) {
        const QString file = Programma().Archivio(QStringLiteral("przinfo2"));
        QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/przinfo2.db"), file);
        if (!prezzi.Open(file)) {
            stato.SkipWithError("the price database does not open");
            return;
        }
    }
    theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Prezzi"), 1);
    CPluvinaDoc doc;
    Calcolo(doc);
    doc.m_maker.ImpostaConnessioni(theApp().m_pConnBatterie, &prezzi);
    CMultiCalcView vista(&doc);
    vista.OnInitialUpdate();
    RigheMonofase(vista, righe);
    Esegui(stato, vista, righe);
    theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Prezzi"), 0);
    if (vista.ParametriRisultati().Testo(3, colonne_risultati::INDICE_PREZZO) == QLatin1String("NA"))
        stato.SkipWithError("the rows were not priced");
}
BENCHMARK(BM_MultiCalcMonofasePrezzi)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Every cell of the result grid's calculation rows, echoes included.
QStringList Risultati(CMultiCalcView& vista, int righe)
{
    QStringList v;
    const CParametriGriglia& r = vista.ParametriRisultati();
    for (int riga = 2; riga <= righe + 1; ++riga)
        for (int c = 1; c <= cr::NUMERO; ++c)
            v << r.Testo(riga, c);
    return v;
}

QByteArray ContenutoFile(const QString& nome)
{
    QFile file(nome);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `righe` rows in turn glycol, water, condenser and evaporator, of varied
// size, rows and air. The grid has no glycol column: the glycol rows take
// the calculation's liquid (water with 30 % ethylene glycol), the water rows
// name a fluid of their own (sea water).
void RigheMiste(CMultiCalcView& vista, int righe)
{
    CParametriGriglia& p = vista.ParametriDati();
    p.SetNumeroRighe(righe + 1);
    for (int i = 0; i < righe; ++i) {
        const int r = i + 2;
        const int tubi = 16 + 8 * (i / 4 % 2); // circuits of even tubes for every kind
        p.SetTesto(r, cd::LUNGHEZZA, QString::number(800 + 100 * (i % 9)));
        p.SetTesto(r, cd::ALTEZZA, QString::number(25 * tubi));
        p.SetTesto(r, cd::DOVERE, QString::number(2 + i % 3));
        p.SetTesto(r, cd::PORTATA_ARIA, QString::number(2500 + 5 * i));
        p.SetTesto(r, cd::PASSO_ALETTE, i % 2 ? QStringLiteral("2.5") : QStringLiteral("3"));
        switch (i % 4) {
        case 0:
        case 1:
            p.SetTesto(r, cd::TIPO, QStringLiteral("1"));
            p.SetTesto(r, cd::FLUIDO, i % 4 == 0 ? QStringLiteral("1") : QStringLiteral("10"));
            p.SetTesto(r, cd::T_ARIA, QString::number(i % 10));
            p.SetTesto(r, cd::UMIDITA, QStringLiteral("50"));
            p.SetTesto(r, cd::LATO_TUBI_1, QString::number(70 + i % 15));
            p.SetTesto(r, cd::LATO_TUBI_2, QString::number(1500 + i));
            p.SetTesto(r, cd::LATO_TUBI_3, QString::number(tubi / 2));
            break;
        case 2:
            p.SetTesto(r, cd::TIPO, QStringLiteral("3"));
            p.SetTesto(r, cd::FLUIDO, i % 8 == 2 ? QStringLiteral("4") : QStringLiteral("16"));
            p.SetTesto(r, cd::T_ARIA, QString::number(30 + i % 4));
            p.SetTesto(r, cd::UMIDITA, QStringLiteral("40"));
            p.SetTesto(r, cd::LATO_TUBI_2, QString::number(45 + i % 3));
            p.SetTesto(r, cd::LATO_TUBI_3, QStringLiteral("25"));
            break;
        default:
            p.SetTesto(r, cd::TIPO, QStringLiteral("2"));
            p.SetTesto(r, cd::FLUIDO, i % 8 == 3 ? QStringLiteral("16") : QStringLiteral("4"));
            p.SetTesto(r, cd::T_ARIA, QStringLiteral("27"));
            p.SetTesto(r, cd::UMIDITA, QStringLiteral("50"));
            p.SetTesto(r, cd::LATO_TUBI_2, QString::number(2 + i % 3));
            p.SetTesto(r, cd::LATO_TUBI_3, QStringLiteral("5"));
            break;
        }
        vista.SalvaScelteRiga(r);
    }
}

// 1000 mixed rows from Run to the filled result grid on the number of
// threads of the argument; every result must equal, character for
// character, what one thread gives rating the rows in their order.
void BM_MultiCalcMisto(benchmark::State& stato)
{
    constexpr int righe = 1000;
    Programma();
    CPluvinaDoc doc;
    Calcolo(doc);
    doc.m_dim.tCondensazione = 40.0;
    doc.m_dim.sottoraffreddamento = 2.0;
    doc.m_dim.tipoGlicole = 0;
    doc.m_dim.glicole = 30.0;
    CMultiCalcView vista(&doc);
    vista.OnInitialUpdate();
    RigheMiste(vista, righe);
    static QStringList seriale;
    static QByteArray fileSeriale;
    if (seriale.isEmpty()) {
        vista.m_nThread = 1;
        vista.OnEseguiCalcolo();
        seriale = Risultati(vista, righe);
        fileSeriale = ContenutoFile(vista.FileRisultati());
    }
    vista.m_nThread = static_cast<int>(stato.range(0));
    for (auto _ : stato) {
        vista.OnEseguiCalcolo();
        stato.PauseTiming();
        const QStringList ottenuti = Risultati(vista, righe);
        stato.ResumeTiming();
        for (qsizetype i = 0; i < ottenuti.size(); ++i) {
            if (ottenuti[i] != seriale[i]) {
                const std::string dove = "row " + std::to_string(2 + i / cr::NUMERO) + ", column "
                                         + std::to_string(1 + i % cr::NUMERO) + ": " + ottenuti[i].toStdString()
                                         + " against " + seriale[i].toStdString() + " in serial order";
                stato.SkipWithError(dove.c_str());
                return;
            }
        }
    }
    // The results file too, once written, is the serial run's byte for byte.
    if (ContenutoFile(vista.FileRisultati()) != fileSeriale) {
        stato.SkipWithError("the results file differs from the serial run's");
        return;
    }
    int valutate = 0;
    for (int r = 2; r <= righe + 1; ++r)
        valutate += vista.ParametriRisultati().Testo(r, cr::SPUNTA) == QLatin1String("1") ? 1 : 0;
    stato.counters["valutate"] = valutate;
    stato.counters["righe/s"] =
        benchmark::Counter(static_cast<double>(righe) * static_cast<double>(stato.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MultiCalcMisto)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

} // namespace

BENCHMARK_MAIN();
