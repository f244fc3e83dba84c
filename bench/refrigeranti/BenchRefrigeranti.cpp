// Cost per call of the refrigerant operations that the coil engines repeat.
#include "CRefrigerante.h"
#include "CTrasporto.h"
#include "CreaFreon.h"
#include "Refrigeranti.h"

#include <benchmark/benchmark.h>

using namespace refrigeranti;

namespace {

// R134a, R410A, CO2, steam, R22, R404A.
constexpr int kCodici[] = {4, 16, 43, 9, 5, 13};

void PressioneSaturazione(benchmark::State& stato) {
    auto f = CreaFreon(static_cast<int>(stato.range(0)));
    double t = -20.0;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(f->psat(t, 2));
        t = t > 20.0 ? -20.0 : t + 0.37;
    }
}

// tsat from its look-up table and, side by side, by Newton's method on the same
// ancillary (the way tsat was computed before the table), for every refrigerant.
template <bool Iterativa>
void TemperaturaSaturazione(benchmark::State& stato) {
    CRefrigerante f(static_cast<int>(stato.range(0)));
    const double p0 = f.psat(-20.0, 2), p1 = f.psat(20.0, 2);
    double p = p0;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(Iterativa ? f.TsatIterativa(p) : f.tsat(p));
        p = p > p1 ? p0 : p + 0.037 * (p1 - p0);
    }
    stato.SetLabel(f.Nome());
}

void TuttiIRefrigeranti(benchmark::internal::Benchmark* b) {
    for (const DatiRefrigerante& r : kRefrigeranti) b->Arg(r.codice);
}

void StatoSurriscaldato(benchmark::State& stato) {
    // One full (T, p) state: density by Newton on the equation of state, then cp.
    auto f = CreaFreon(static_cast<int>(stato.range(0)));
    const double p = f->psat(0.0, 2);
    double t = 10.0;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(f->cpvap(t, p));
        t = t > 30.0 ? 10.0 : t + 0.37;
    }
}

void EntalpiaLiquidoSaturo(benchmark::State& stato) {
    auto f = CreaFreon(static_cast<int>(stato.range(0)));
    double t = -20.0;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(f->hprimt(t));
        t = t > 20.0 ? -20.0 : t + 0.37;
    }
}

void TrasportoLiquidoSaturo(benchmark::State& stato) {
    // Saturated-liquid viscosity and conductivity at one pressure, as a tube element asks.
    auto f = CreaFreon(static_cast<int>(stato.range(0)));
    const double p0 = f->psat(-20.0, 2), p1 = f->psat(20.0, 2);
    double p = p0;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(f->vilp(p) + f->condlp(p));
        p = p > p1 ? p0 : p + 0.037 * (p1 - p0);
    }
}

// Viscosity and conductivity of a blend's superheated vapour at one state, as a tube
// element asks them, through the refrigerant object; and side by side the way they were
// computed before: the density solved for each property and the conformal state found
// exactly for each.
void TrasportoVaporeMiscela(benchmark::State& stato) {
    auto f = CreaFreon(static_cast<int>(stato.range(0)));
    const double p = f->psat(0.0, 2);
    double t = 5.0;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(f->vivap(t, p) + f->condvap(t, p));
        t = t > 30.0 ? 5.0 : t + 0.37;
    }
}

void TrasportoVaporeMiscelaConformeEsatto(benchmark::State& stato) {
    const int codice = static_cast<int>(stato.range(0));
    const DatiRefrigerante* r = nullptr;
    for (const DatiRefrigerante& d : kRefrigeranti)
        if (d.codice == codice) r = &d;
    const CEquazioneStato eos(r->componenti);
    const CTrasporto esatto(eos, true);
    auto f = CreaFreon(codice);
    const double p = f->psat(0.0, 2) * 1e5;
    double t = 5.0;
    for (auto _ : stato) {
        const double T = t + 273.15;
        const double rho1 = eos.Densita(T, p, p / (eos.R() * T));
        const double rho2 = eos.Densita(T, p, p / (eos.R() * T));
        benchmark::DoNotOptimize(esatto.Viscosita(T, rho1) + esatto.Conducibilita(T, rho2));
        t = t > 30.0 ? 5.0 : t + 0.37;
    }
}

void Miscele(benchmark::internal::Benchmark* b) {
    for (const DatiRefrigerante& r : kRefrigeranti)
        if (r.componenti.size() > 1) b->Arg(r.codice);
}

void Argomenti(benchmark::internal::Benchmark* b) {
    for (int c : kCodici) b->Arg(c);
}

}  // namespace

BENCHMARK(PressioneSaturazione)->Apply(Argomenti);
BENCHMARK_TEMPLATE(TemperaturaSaturazione, false)->Name("TemperaturaSaturazione")->Apply(TuttiIRefrigeranti);
BENCHMARK_TEMPLATE(TemperaturaSaturazione, true)->Name("TemperaturaSaturazioneNewton")->Apply(TuttiIRefrigeranti);
BENCHMARK(TrasportoVaporeMiscela)->Apply(Miscele);
BENCHMARK(TrasportoVaporeMiscelaConformeEsatto)->Apply(Miscele);
BENCHMARK(StatoSurriscaldato)->Apply(Argomenti);
BENCHMARK(EntalpiaLiquidoSaturo)->Apply(Argomenti);
BENCHMARK(TrasportoLiquidoSaturo)->Apply(Argomenti);
