#include "CGenGridWnd.h"
#include "CParametriGriglia.h"
#include "CStampaGriglia.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int RIGHE = 10000;
constexpr int COLONNE = 20;

// A results-like grid: numbers in most columns, a designation text, a few
// styled columns and banded rows.
void Riempi(CParametriGriglia& g)
{
    std::mt19937 caso(7);
    std::uniform_real_distribution<double> valore(0.0, 1000.0);
    g.BloccaAggiornamenti(true);
    g.SetNumeroColonne(COLONNE);
    g.SetNumeroRighe(RIGHE);
    for (int c = 1; c <= COLONNE; ++c)
        g.SetTesto(0, c, QStringLiteral("Colonna %1").arg(c));
    g.SetStile({1, 3, RIGHE, COLONNE, CIntervalloCelle::Tipo::Colonne},
               CStileCella().Numero(FormatoNumero::Fisso, 2).Allinea(AllineamentoOrizzontale::Destra));
    for (int r = 1; r <= RIGHE; ++r) {
        g.SetTesto(r, 1, QStringLiteral("P60 60x52 5/8 - %1").arg(r));
        g.SetTesto(r, 2, r % 3 ? QStringLiteral("Rame") : QStringLiteral("Alluminio"));
        for (int c = 3; c <= COLONNE; ++c)
            g.SetNumero(r, c, valore(caso));
    }
    for (int r = 2; r <= RIGHE; r += 2)
        g.SetStile({r, 1, r, COLONNE, CIntervalloCelle::Tipo::Righe}, CStileCella().Sfondo(QColor(255, 251, 240)));
    g.SetLarghezzaColonna(1, 150);
    g.BloccaAggiornamenti(false);
}

// Sorting all rows by a numeric column, the grid shown in a window, each
// run on the other direction so that every run moves the rows.
void BM_OrdinaConFinestra(benchmark::State& stato)
{
    CGenGridWnd griglia;
    griglia.Inizializza();
    Riempi(*griglia.Parametri());
    griglia.resize(1000, 700);
    griglia.show();
    QApplication::processEvents();
    bool crescente = true;
    for (auto _ : stato) {
        griglia.Parametri()->OrdinaRighe(7, crescente);
        crescente = !crescente;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OrdinaConFinestra)->Unit(benchmark::kMillisecond);

void BM_OrdinaTesti(benchmark::State& stato)
{
    CParametriGriglia g;
    Riempi(g);
    bool crescente = true;
    for (auto _ : stato) {
        g.OrdinaRighe(1, crescente);
        crescente = !crescente;
    }
}
BENCHMARK(BM_OrdinaTesti)->Unit(benchmark::kMillisecond);

// One scroll step (a page of rows) and the repaint it causes.
void BM_PassoDiScorrimento(benchmark::State& stato)
{
    CGenGridWnd griglia;
    griglia.Inizializza();
    Riempi(*griglia.Parametri());
    griglia.resize(1000, 700);
    griglia.show();
    QApplication::processEvents();
    QScrollBar* barra = griglia.verticalScrollBar();
    for (auto _ : stato) {
        const int prossimo = barra->value() + barra->pageStep();
        barra->setValue(prossimo > barra->maximum() ? 0 : prossimo);
        griglia.viewport()->repaint();
    }
}
BENCHMARK(BM_PassoDiScorrimento)->Unit(benchmark::kMillisecond);

// One A4 landscape page of the grid painted on a 150-dpi picture.
void BM_PaginaSuImmagine(benchmark::State& stato)
{
    CParametriGriglia g;
    Riempi(g);
    g.Stampa().orizzontale = true;
    CStampaGriglia stampa(g);
    const double dpi = 150.0;
    QImage pagina(static_cast<int>(297 / 25.4 * dpi), static_cast<int>(210 / 25.4 * dpi), QImage::Format_RGB32);
    const double mm = dpi / 25.4;
    stampa.Impagina(QSizeF((297 - 20) * mm, (210 - 20) * mm) / (dpi / 96.0));
    int n = 0;
    for (auto _ : stato) {
        pagina.fill(Qt::white);
        QPainter p(&pagina);
        stampa.DisegnaPagina(p, QRectF(pagina.rect()), dpi, n++ % stampa.NumeroPagine());
    }
    stato.counters["pagine"] = stampa.NumeroPagine();
}
BENCHMARK(BM_PaginaSuImmagine)->Unit(benchmark::kMillisecond);

// Pages written into a PDF: a job of 20 pages a run (the document's set-up
// and fonts shared as in a real print); "pagine/s" gives the time a page.
void BM_PagineSuPdf(benchmark::State& stato)
{
    constexpr int PAGINE = 20;
    CParametriGriglia g;
    Riempi(g);
    g.Stampa().orizzontale = true;
    CStampaGriglia stampa(g);
    for (auto _ : stato) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        stampa.PreparaDispositivo(pdf);
        QPainter p(&pdf);
        const double ppi = pdf.logicalDpiX();
        const double mm = ppi / 25.4;
        stampa.Impagina(QSizeF(pdf.width() - 20 * mm, pdf.height() - 20 * mm) / (ppi / 96.0));
        for (int i = 0; i < PAGINE; ++i) {
            if (i > 0)
                pdf.newPage();
            stampa.DisegnaPagina(p, QRectF(0, 0, pdf.width(), pdf.height()), ppi, i);
        }
        p.end();
        benchmark::DoNotOptimize(buffer.size());
    }
    stato.counters["pagine/s"] = benchmark::Counter(PAGINE, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PagineSuPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
