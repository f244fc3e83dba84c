// Cost of the property library: the reference fluid's density at a
// temperature and pressure, the corresponding-states reduction of a natural
// gas, the isothermal flash of a two-phase mixture and the whole export call.

#include "CLibFile.h"
#include "CPavrel.h"
#include "pavrel.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace pavrel;

const CLibFile& File() {
  static const auto f = [] {
    std::string e;
    return CLibFile::Apri(PAVREL_LIBFILE, e);
  }();
  return *f;
}

std::string Nomi(std::initializer_list<const char*> nomi) {
  std::string s;
  for (const char* n : nomi) {
    std::string c = n;
    c.resize(50, ' ');
    s += c;
  }
  return s;
}

// Gas and liquid propane at a new temperature each time, so that the
// temperature functions are recomputed as in a flash.
void BM_DensitaPropano(benchmark::State& state) {
  const bool liquido = state.range(0) != 0;
  double t = 300;
  for (auto _ : state) {
    CFluidoRif r;
    int e;
    t = t > 320 ? 300 : t + 0.37;
    benchmark::DoNotOptimize(r.REFRHO(liquido ? 60.0 : 3.0, 0, t, 0, e));
  }
}
BENCHMARK(BM_DensitaPropano)->Arg(0)->Arg(1);

// A natural gas (every component above 0.9·Tc or the reference fluid: closed-
// form shape factors) and a gas with butanes and pentane (exact shape factors,
// solved against the reference fluid's saturation).
void BM_RiduzioneStatiCorr5(benchmark::State& state) {
  CPavrel p(File());
  const std::string n = state.range(0) == 0
                            ? Nomi({"METHANE", "ETHANE", "PROPANE", "NITROGEN", "CARBON DIOXIDE"})
                            : Nomi({"METHANE", "ETHANE", "N-BUTANE", "ISOBUTANE", "N-PENTANE"});
  double z[5] = {0.85, 0.06, 0.03, 0.04, 0.02};
  p.LOOKUP(n.data(), 50, z, 5);
  double t = 290;
  for (auto _ : state) {
    double rho;
    t = t > 310 ? 290 : t + 0.37;
    benchmark::DoNotOptimize(p.cs.CSMIX(40, rho, t, z, 0));
    benchmark::DoNotOptimize(rho);
  }
}
BENCHMARK(BM_RiduzioneStatiCorr5)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole export for a single-phase natural gas (look-up, set-up,
// density, flash, both property blocks with transport).
void BM_ClpropGas5(benchmark::State& state) {
  const std::string n = Nomi({"METHANE", "ETHANE", "PROPANE", "NITROGEN", "CARBON DIOXIDE"});
  double props[40], x[5], y[5];
  double t = 290;
  for (auto _ : state) {
    double z[5] = {0.85, 0.06, 0.03, 0.04, 0.02};
    t = t > 310 ? 290 : t + 0.37;
    clprop(n.data(), z, props, t, 40, 5, x, y);
    benchmark::DoNotOptimize(props[20]);
  }
}
BENCHMARK(BM_ClpropGas5)->Unit(benchmark::kMicrosecond);

// Isothermal flash of a five-component mixture inside its two-phase region.
void BM_FlashDuefasi5(benchmark::State& state) {
  CPavrel p(File());
  const std::string n = Nomi({"METHANE", "ETHANE", "PROPANE", "N-BUTANE", "N-PENTANE"});
  double z[5] = {0.4, 0.15, 0.15, 0.15, 0.15};
  p.LOOKUP(n.data(), 50, z, 5);
  double t = 280;
  for (auto _ : state) {
    double k[kMaxComp], l;
    Fasi xy;
    int stato;
    t = t > 290 ? 280 : t + 0.37;
    benchmark::DoNotOptimize(p.fl.FLASHTP(20, t, z, k, xy, l, stato));
    benchmark::DoNotOptimize(l);
  }
}
BENCHMARK(BM_FlashDuefasi5)->Unit(benchmark::kMicrosecond);

}  // namespace
