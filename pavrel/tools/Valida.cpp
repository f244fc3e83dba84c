// Checks a component data file before the property library is given it.
//
//   pavrel_valida LIBFILE
//
// Reports every problem found and exits with 1 when there is any: the file
// must open (at most 300 entries, every record complete), every field of a
// reachable entry must be a number, entry 3 must be propane, the entries with
// fixed binary factors must be reachable components, constants must lie in
// physical ranges, interaction classes in 1..11, the saturation correlations
// must meet the critical point and the normal boiling point, the liquid
// density must fall with temperature, and no two reachable entries may share
// a name.

#include "CLibFile.h"
#include "CPavrel.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

using namespace pavrel;

namespace {

int g_errori = 0;

void Errore(int k, const std::string& nome, const std::string& testo) {
  std::printf("entry %d (%s): %s\n", k, nome.c_str(), testo.c_str());
  ++g_errori;
}

bool Raggiungibile(const std::string& s) {
  for (char c : s)
    if (c >= 'a' && c <= 'z') return false;
  return s.find_first_not_of(' ') != std::string::npos;
}

std::string Tagliato(const std::string& s) {
  const auto e = s.find_last_not_of(' ');
  return e == std::string::npos ? "" : s.substr(0, e + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIBFILE\n", argv[0]);
    return 2;
  }
  std::string errore;
  const auto file = CLibFile::Apri(argv[1], errore);
  if (!file) {
    std::printf("%s\n", errore.c_str());
    return 1;
  }
  std::set<std::string> nomi;
  int componenti = 0;
  for (int k = 1; k <= file->NumVoci(); ++k) {
    const std::string nome = Tagliato(file->Nome(k));
    if (!Raggiungibile(file->Nome(k)) && !Raggiungibile(file->Formula(k))) continue;
    Costanti c{};
    if (!file->LeggiVoce(k, c)) {
      Errore(k, nome, "a constant is not a number");
      continue;
    }
    if (!nomi.insert(nome).second) Errore(k, nome, "the name is used by an earlier entry");
    ++componenti;
    CPavrel p(*file);
    std::string richiesta = file->Nome(k);
    double z = 1;
    if (p.LOOKUP(richiesta.data(), kLunNome, &z, 1) != 0 || p.mix.comp[0].voce != k) {
      Errore(k, nome, "cannot be found by its name or is refused");
      continue;
    }
    const Componente& ci = p.mix.comp[0];
    if (!(ci.tc > 0 && ci.pc > 0 && ci.rhoc > 0 && ci.m > 0 && ci.tb > 0 && ci.tb < ci.tc))
      Errore(k, nome, "critical constants, molar mass or boiling point out of range");
    if (!(ci.omega > -0.5 && ci.omega < 1.5)) Errore(k, nome, "acentric factor out of range");
    if (!(ci.zc > 0.1 && ci.zc < 0.5)) Errore(k, nome, "critical compressibility out of range");
    if (ci.lj != (ci.sigma > 0) || ci.lj != (ci.eps > 0)) Errore(k, nome, "one Lennard-Jones parameter without the other");
    double cp = 0;
    for (int j = 7; j >= 1; --j) cp = cp * 298.15 + ci.Cp(j);
    if (!(cp >= 2.4 * kRcal && cp < 150)) Errore(k, nome, "ideal-gas heat capacity at 298.15 K out of range");
    if (std::fabs(ci.CC(1) - kSenzaSat) < 1e-5) continue;
    double ps, dps;
    p.cs.PSATC(ci.tc * (1 - 1e-9), ps, dps, 0);
    if (std::fabs(ps / ci.pc - 1) > 1e-3) Errore(k, nome, "vapour pressure does not reach Pc at Tc");
    if (ci.tb > ci.CC(5)) {
      p.cs.PSATC(ci.tb, ps, dps, 0);
      if (std::fabs(ps / 1.01325 - 1) > 0.1) Errore(k, nome, "vapour pressure at the boiling point is not 1 atm");
    }
    double r1, d1, r2, d2;
    p.cs.RHOLC(ci.CC(5), r1, d1, 0);
    p.cs.RHOLC(0.95 * ci.tc, r2, d2, 0);
    if (!(r1 > r2 && r2 > ci.rhoc && d1 < 0 && d2 < 0)) Errore(k, nome, "liquid density does not fall towards the critical point");
  }
  auto Fissa = [&](int k, const char* atteso) {
    if (k > file->NumVoci() || Tagliato(file->Nome(k)) != atteso)
      Errore(k, atteso, "the entry with fixed binary factors is not where it must be");
  };
  Fissa(3, "PROPANE");
  Fissa(2, "METHANE");
  Fissa(40, "ISOBUTANE");
  Fissa(91, "ETHANE");
  Fissa(94, "CARBON DIOXIDE");
  Fissa(109, "WATER");
  std::printf("%s: %d entries, %d components, %d problems\n", argv[1], file->NumVoci(), componenti, g_errori);
  return g_errori == 0 ? 0 : 1;
}
