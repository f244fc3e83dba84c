// The dimension list of a coil's drawing and the drawing itself: the values
// asked of the document for every dimension, the sheet composed, and the list
// with the drawing painted in a coil screen's drawing window (1280 x 900) and
// on an A3 picture at 150 dpi.
#include "Batterie.h"
#include "CImpaginazione.h"
#include "CPittoreFoglio.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr QSizeF A3(420.0, 297.0);

struct caso {
    int tipo, categoria, disegno;
};
constexpr caso CASI[] = {{MONOFASE, 1, 121}, {EVAPORATORE, 2, 202}, {VAPORE, 4, 297}};

void Dipingi(CVarselJOV& d, QImage& immagine, bool adatta)
{
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    d.DrawInRect(p, QRectF(0, 0, immagine.width(), immagine.height()), adatta, CImpaginazione::COMPLETO);
}

void BM_ElencoQuote(benchmark::State& stato)
{
    const caso c = CASI[stato.range(0)];
    auto doc = DocumentoProva(DITTA_JOV, c.tipo);
    CVarselJOV& d = DisegnoProva(*doc, c.categoria, c.disegno);
    for (auto _ : stato) {
        d.CreaElencoQuote(d.Documento(), nullptr, true);
        benchmark::DoNotOptimize(d.m_elencoQuote.data());
    }
}
BENCHMARK(BM_ElencoQuote)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ComponiFoglio(benchmark::State& stato)
{
    const caso c = CASI[stato.range(0)];
    auto doc = DocumentoProva(DITTA_JOV, c.tipo);
    CVarselJOV& d = DisegnoProva(*doc, c.categoria, c.disegno);
    for (auto _ : stato) {
        const CFoglioDisegno f = d.Foglio(A3, CImpaginazione::COMPLETO);
        benchmark::DoNotOptimize(f.Elementi().data());
    }
}
BENCHMARK(BM_ComponiFoglio)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ElencoEDisegnoFinestra(benchmark::State& stato)
{
    const caso c = CASI[stato.range(0)];
    auto doc = DocumentoProva(DITTA_JOV, c.tipo);
    CVarselJOV& d = DisegnoProva(*doc, c.categoria, c.disegno);
    QImage immagine(1280, 900, QImage::Format_RGB32);
    for (auto _ : stato) {
        d.CreaElencoQuote(d.Documento(), nullptr, true);
        Dipingi(d, immagine, true);
        benchmark::DoNotOptimize(immagine.constBits());
    }
}
BENCHMARK(BM_ElencoEDisegnoFinestra)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ElencoEDisegnoA3(benchmark::State& stato)
{
    const caso c = CASI[stato.range(0)];
    auto doc = DocumentoProva(DITTA_JOV, c.tipo);
    CVarselJOV& d = DisegnoProva(*doc, c.categoria, c.disegno);
    QImage immagine(2480, 1754, QImage::Format_RGB32); // A3 at 150 dpi
    immagine.setDotsPerMeterX(5906);
    immagine.setDotsPerMeterY(5906);
    for (auto _ : stato) {
        d.CreaElencoQuote(d.Documento(), nullptr, true);
        Dipingi(d, immagine, false);
        benchmark::DoNotOptimize(immagine.constBits());
    }
}
BENCHMARK(BM_ElencoEDisegnoA3)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
