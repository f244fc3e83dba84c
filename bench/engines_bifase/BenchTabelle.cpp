// The refrigerant property tables of the condenser and evaporator engines,
// built for the span of a condenser (45 °C, 25 K superheat, 35 °C air) and of
// an evaporator (2 °C, 27 °C air), for a pure refrigerant and blends, side by
// side with the table as it was before its nodes were shared (Precedente):
// - Precedente: every new set of conditions builds its own table;
// - Nuova: the same on nodes of its own (nothing built before: a new fluid);
// - Vicina: the conditions of each row a little apart from the last (a batch
//   stepping its condensing or evaporating temperature by 0.01 K over 5 K):
//   the saturation and most vapour nodes are there, the level at the row's
//   own pressure is new;
// - Ripetuta: a row with the conditions of one already rated, on another
//   engine (another thread's copy).
// Target: a new set of conditions under 0.5 ms, or reused between close rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "CTabellaRefrigerante.h"
#include "CreaFreon.h"
#include "TabellaPrecedente.h"

namespace {

struct CampoBench {
    double pRif, pMin, pMax, tLiquidoMin, surriscaldamentoMax;
};

// The span the engines ask for at a condensing or evaporating (dew) temperature t.
CampoBench CampoDi(refrigeranti::CFreon& f, bool condensatore, double t)
{
    const double p = f.psat(t, 2.0f);
    if (condensatore) return {p, 0.5 * p, 1.02 * p, std::min(35.0, t) - 2.0, 25.0 + 2.0};
    return {p, 0.95 * p, std::min(2.5 * p, f.psat(27.0, 2.0f)), t - 2.0, 27.0 - t + 2.0};
}

const char* NomeBench(int codice)
{
    switch (codice) {
    case 4: return "R134a";
    case 16: return "R410A";
    case 13: return "R404A";
    default: return "R448A";
    }
}

// The temperature of row k of a batch stepping 0.01 K over 5 K.
double TemperaturaRiga(bool condensatore, long k) { return (condensatore ? 45.0 : 2.0) + 0.01 * static_cast<double>(k % 500); }

void Precedente(benchmark::State& state, int codice, bool condensatore)
{
    auto f = refrigeranti::CreaFreon(codice);
    long k = 0;
    for (auto _ : state) {
        const CampoBench c = CampoDi(*f, condensatore, TemperaturaRiga(condensatore, k++));
        CTabellaPrecedente t;
        if (!t.Prepara(*f, c.pRif, c.pMin, c.pMax, c.tLiquidoMin, c.surriscaldamentoMax)) state.SkipWithError("table");
    }
    state.SetLabel(NomeBench(codice));
}

void Nuova(benchmark::State& state, int codice, bool condensatore)
{
    auto f = refrigeranti::CreaFreon(codice);
    long k = 0;
    for (auto _ : state) {
        const CampoBench c = CampoDi(*f, condensatore, TemperaturaRiga(condensatore, k++));
        CTabellaRefrigerante t;
        if (!t.Prepara(std::make_shared<CNodiRefrigerante>(), *f, c.pRif, c.pMin, c.pMax, c.tLiquidoMin, c.surriscaldamentoMax))
            state.SkipWithError("table");
    }
    state.SetLabel(NomeBench(codice));
}

void Vicina(benchmark::State& state, int codice, bool condensatore)
{
    auto f = refrigeranti::CreaFreon(codice);
    auto nodi = std::make_shared<CNodiRefrigerante>();
    CTabellaRefrigerante t;
    // The first row of the batch.
    const CampoBench c0 = CampoDi(*f, condensatore, TemperaturaRiga(condensatore, 0));
    t.Prepara(nodi, *f, c0.pRif, c0.pMin, c0.pMax, c0.tLiquidoMin, c0.surriscaldamentoMax);
    long k = 1;
    for (auto _ : state) {
        const CampoBench c = CampoDi(*f, condensatore, TemperaturaRiga(condensatore, k++) + 1e-7 * static_cast<double>(k / 500));
        if (!t.Prepara(nodi, *f, c.pRif, c.pMin, c.pMax, c.tLiquidoMin, c.surriscaldamentoMax)) state.SkipWithError("table");
    }
    state.SetLabel(NomeBench(codice));
}

void Ripetuta(benchmark::State& state, int codice, bool condensatore)
{
    auto f = refrigeranti::CreaFreon(codice);
    auto nodi = std::make_shared<CNodiRefrigerante>();
    const CampoBench c = CampoDi(*f, condensatore, TemperaturaRiga(condensatore, 0));
    CTabellaRefrigerante prima;
    prima.Prepara(nodi, *f, c.pRif, c.pMin, c.pMax, c.tLiquidoMin, c.surriscaldamentoMax);
    for (auto _ : state) {
        CTabellaRefrigerante t;
        if (!t.Prepara(nodi, *f, c.pRif, c.pMin, c.pMax, c.tLiquidoMin, c.surriscaldamentoMax)) state.SkipWithError("table");
    }
    state.SetLabel(NomeBench(codice));
}

void RegistraTabelle()
{
    for (int codice : {4, 16, 13, 78})
        for (bool condensatore : {true, false}) {
            const std::string nome = std::string(condensatore ? "Condensatore" : "Evaporatore") + NomeBench(codice) + "/";
            benchmark::RegisterBenchmark((nome + "Precedente").c_str(), Precedente, codice, condensatore)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((nome + "Nuova").c_str(), Nuova, codice, condensatore)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((nome + "Vicina").c_str(), Vicina, codice, condensatore)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((nome + "Ripetuta").c_str(), Ripetuta, codice, condensatore)->Unit(benchmark::kMillisecond);
        }
}

const int kTabelleRegistrate = (RegistraTabelle(), 0);

} // namespace
