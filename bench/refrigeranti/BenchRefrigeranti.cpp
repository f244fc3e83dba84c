// Cost per call of the refrigerant operations that the coil engines repeat.
#include "CRefrigerante.h"
#include "CTrasporto.h"
#include "CreaFreon.h"
#include "DensitaPrecedente.h"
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
// element asks them, through the refrigerant object (density solved, then both properties
// from one evaluation), at the dew pressure of range(1) °C: 0 °C, dilute vapour; 40 °C,
// dense enough for the exact conformal state.
void TrasportoVaporeMiscela(benchmark::State& stato) {
    auto f = CreaFreon(static_cast<int>(stato.range(0)));
    const double p = f->psat(static_cast<double>(stato.range(1)), 2);
    const double t0 = stato.range(1) + 5.0;
    double t = t0;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(f->vivap(t, p) + f->condvap(t, p));
        t = t > t0 + 25.0 ? t0 : t + 0.37;
    }
}

const DatiRefrigerante& Refrigerante(int codice) {
    for (const DatiRefrigerante& d : kRefrigeranti)
        if (d.codice == codice) return d;
    return kRefrigeranti[0];
}

// A blend at the dew pressure of range(1) °C, its vapour states from 5 K above the dew point.
struct VaporeMiscela {
    explicit VaporeMiscela(const benchmark::State& stato)
        : dati(Refrigerante(static_cast<int>(stato.range(0)))),
          eos(dati.componenti),
          trasporto(eos),
          p(CreaFreon(dati.codice)->psat(static_cast<double>(stato.range(1)), 2) * 1e5),
          T0(static_cast<double>(stato.range(1)) + 278.15) {}
    const DatiRefrigerante& dati;
    const CEquazioneStato eos;
    const CTrasporto trasporto;
    const double p, T0;
};

// The same states at a known density, transport alone: both properties from one evaluation,
// and side by side asked one at a time (each finding the equation of state's residual part
// and the conformal state again).
template <bool Insieme>
void TrasportoStatoMiscela(benchmark::State& stato) {
    const VaporeMiscela m(stato);
    const CEquazioneStato& eos = m.eos;
    const CTrasporto& trasporto = m.trasporto;
    const double p = m.p, T0 = m.T0;
    double rho[70];
    for (int k = 0; k < 70; ++k) rho[k] = eos.Densita(T0 + 0.37 * k, p, p / (eos.R() * (T0 + 0.37 * k)));
    int k = 0;
    for (auto _ : stato) {
        const double T = T0 + 0.37 * k;
        if constexpr (Insieme) {
            const CTrasporto::Valori v = trasporto.Proprieta(T, rho[k]);
            benchmark::DoNotOptimize(v.viscosita + v.conducibilita);
        } else {
            benchmark::DoNotOptimize(trasporto.Viscosita(T, rho[k]) + trasporto.Conducibilita(T, rho[k]));
        }
        k = k == 69 ? 0 : k + 1;
    }
}

// Density at (T, p) of the superheated vapour at the dew pressure of range(1) °C, 5 to 30 K
// above it, from the ideal-gas start, and of the liquid 5 to 30 K below the bubble point at
// the same pressure: on the isotherm (the solve the program uses) and side by side as it was,
// Newton's method on the full residual part at every step (Precedente). Both run on today's
// full residual part, itself faster than before: the ratio understates the gain.
template <bool Precedente>
void Densita(benchmark::State& stato) {
    const CEquazioneStato eos(Refrigerante(static_cast<int>(stato.range(0))).componenti);
    auto f = CreaFreon(static_cast<int>(stato.range(0)));
    const double p = f->psat(static_cast<double>(stato.range(1)), 2) * 1e5;
    const double Tvapore = stato.range(1) + 278.15, Tliquido = f->BubblePoint(p / 1e5) - 5.0;
    const double rhoLiquido = 3.0 * eos.RhoR();
    int k = 0;
    for (auto _ : stato) {
        const double Tv = Tvapore + 0.37 * k, Tl = Tliquido - 0.37 * k;
        if constexpr (Precedente) {
            benchmark::DoNotOptimize(DensitaPrecedente(eos, Tv, p, p / (eos.R() * Tv)) +
                                     DensitaPrecedente(eos, Tl, p, rhoLiquido));
        } else {
            benchmark::DoNotOptimize(eos.Densita(Tv, p, p / (eos.R() * Tv)) + eos.Densita(Tl, p, rhoLiquido));
        }
        k = k == 69 ? 0 : k + 1;
    }
    stato.SetLabel(Refrigerante(static_cast<int>(stato.range(0))).nome);
}

// Blend vapour viscosity and conductivity at (T, p), the density solve included, as
// TrasportoVaporeMiscela: as the refrigerant object does it, the solve on the isotherm
// handing the transport its residual part at the state, and side by side as it was
// (Precedente), Newton's method on the full residual part and the transport evaluating it
// again.
template <bool Precedente>
void TrasportoVaporeDaTP(benchmark::State& stato) {
    const VaporeMiscela m(stato);
    const CEquazioneStato& eos = m.eos;
    const CTrasporto& trasporto = m.trasporto;
    const double p = m.p, T0 = m.T0;
    int k = 0;
    for (auto _ : stato) {
        const double T = T0 + 0.37 * k, inizio = p / (eos.R() * T);
        CTrasporto::Valori v{};
        if constexpr (Precedente) {
            v = trasporto.Proprieta(T, DensitaPrecedente(eos, T, p, inizio));
        } else {
            const CEquazioneStato::Isoterma isoterma(eos, T, true);
            const double rho = isoterma.Densita(p, inizio);
            v = trasporto.Proprieta(T, rho, isoterma.ResiduoCompleto(rho / eos.RhoR()));
        }
        benchmark::DoNotOptimize(v.viscosita + v.conducibilita);
        k = k == 69 ? 0 : k + 1;
    }
    stato.SetLabel(m.dati.nome);
}

// The exact conformal state at every density, each property with its own density solve:
// the reference the shortcut of the dilute vapour is checked against.
void TrasportoVaporeMiscelaConformeEsatto(benchmark::State& stato) {
    const CEquazioneStato eos(Refrigerante(static_cast<int>(stato.range(0))).componenti);
    const CTrasporto esatto(eos, true);
    auto f = CreaFreon(static_cast<int>(stato.range(0)));
    const double p = f->psat(static_cast<double>(stato.range(1)), 2) * 1e5;
    const double t0 = stato.range(1) + 5.0;
    double t = t0;
    for (auto _ : stato) {
        const double T = t + 273.15;
        const double rho1 = eos.Densita(T, p, p / (eos.R() * T));
        const double rho2 = eos.Densita(T, p, p / (eos.R() * T));
        benchmark::DoNotOptimize(esatto.Viscosita(T, rho1) + esatto.Conducibilita(T, rho2));
        t = t > t0 + 25.0 ? t0 : t + 0.37;
    }
}

void Miscele(benchmark::internal::Benchmark* b) {
    for (const DatiRefrigerante& r : kRefrigeranti)
        if (r.componenti.size() > 1)
            for (int tRugiada : {0, 40}) b->Args({r.codice, tRugiada});
}

void TuttiADueTemperature(benchmark::internal::Benchmark* b) {
    for (const DatiRefrigerante& r : kRefrigeranti)
        for (int tRugiada : {0, 40}) b->Args({r.codice, tRugiada});
}

void Argomenti(benchmark::internal::Benchmark* b) {
    for (int c : kCodici) b->Arg(c);
}

}  // namespace

BENCHMARK(PressioneSaturazione)->Apply(Argomenti);
BENCHMARK_TEMPLATE(TemperaturaSaturazione, false)->Name("TemperaturaSaturazione")->Apply(TuttiIRefrigeranti);
BENCHMARK_TEMPLATE(TemperaturaSaturazione, true)->Name("TemperaturaSaturazioneNewton")->Apply(TuttiIRefrigeranti);
BENCHMARK_TEMPLATE(Densita, true)->Name("DensitaPrecedente")->Apply(TuttiADueTemperature);
BENCHMARK_TEMPLATE(Densita, false)->Name("Densita")->Apply(TuttiADueTemperature);
BENCHMARK(TrasportoVaporeMiscela)->Apply(Miscele);
BENCHMARK_TEMPLATE(TrasportoVaporeDaTP, true)->Name("TrasportoVaporeDaTPPrecedente")->Apply(Miscele);
BENCHMARK_TEMPLATE(TrasportoVaporeDaTP, false)->Name("TrasportoVaporeDaTP")->Apply(Miscele);
BENCHMARK_TEMPLATE(TrasportoStatoMiscela, true)->Name("TrasportoStatoMiscela")->Apply(Miscele);
BENCHMARK_TEMPLATE(TrasportoStatoMiscela, false)->Name("TrasportoStatoMiscelaSeparate")->Apply(Miscele);
BENCHMARK(TrasportoVaporeMiscelaConformeEsatto)->Apply(Miscele);
BENCHMARK(StatoSurriscaldato)->Apply(Argomenti);
BENCHMARK(EntalpiaLiquidoSaturo)->Apply(Argomenti);
BENCHMARK(TrasportoLiquidoSaturo)->Apply(Argomenti);
