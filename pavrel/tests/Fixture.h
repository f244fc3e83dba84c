#ifndef PAVREL_TESTS_FIXTURE_H
#define PAVREL_TESTS_FIXTURE_H

#include "CLibFile.h"
#include "CPavrel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pavrel::prova {

// The component data file written by the build.
inline const CLibFile& FileReale() {
  static const std::unique_ptr<CLibFile> f = [] {
    std::string errore;
    auto p = CLibFile::Apri(PAVREL_LIBFILE, errore);
    if (!p) ADD_FAILURE() << errore;
    return p;
  }();
  return *f;
}

// Names as the export takes them: fields of 50 blank-padded characters.
inline std::string Nomi(const std::vector<std::string>& nomi) {
  std::string s;
  for (const auto& n : nomi) {
    std::string c = n;
    c.resize(50, ' ');
    s += c;
  }
  return s;
}

// Looks the components up in a fresh calculation state.
inline std::unique_ptr<CPavrel> Prepara(const std::vector<std::string>& nomi, std::vector<double>& z,
                                        const CLibFile& file = FileReale()) {
  auto p = std::make_unique<CPavrel>(file);
  const std::string s = Nomi(nomi);
  EXPECT_EQ(p->LOOKUP(s.data(), 50, z.data(), static_cast<int>(nomi.size())), 0);
  return p;
}

// A small data file for the look-up rules: entry records given as name,
// formula and the constants that differ from a plausible default.
struct Voce {
  std::string nome, formula;
  std::map<int, std::string> campi;  // raw 17-character fields by constant number
};

inline std::string CampoE(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%17.8E", v);
  return b;
}

inline std::string ScriviFile(const std::string& nomeFile, const std::vector<Voce>& voci,
                              const std::string& testa = "", const char* separatore = "\n") {
  const auto dir = std::filesystem::temp_directory_path() / ("pavrel_prova_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string percorso = (dir / nomeFile).string();
  std::FILE* f = std::fopen(percorso.c_str(), "wb");
  std::string r = testa.empty() ? std::to_string(voci.size()) : testa;
  if (testa.empty()) r.insert(0, 10 - r.size(), ' ');
  r.resize(1064, ' ');
  std::fputs(r.c_str(), f);
  std::fputs(separatore, f);
  for (const auto& v : voci) {
    std::string rec = v.nome;
    rec.resize(50, ' ');
    std::string fo = v.formula;
    fo.resize(10, ' ');
    rec += fo + std::string(13, ' ');
    for (int k = 1; k <= 57; ++k) {
      double d = 0;
      if (k == 1) d = 40;        // Pc
      if (k == 2) d = 200;       // Vc
      if (k == 3) d = 370;       // Tc
      if (k == 4) d = 0.15;      // omega
      if (k == 5) d = 44;        // M
      if (k == 6) d = 231;       // Tb
      if (k == 21) d = 0.0520297595;
      if (k == 32) d = 0.09;
      if (k == 50) d = 1;
      const auto it = v.campi.find(k);
      rec += it != v.campi.end() ? it->second : CampoE(d);
    }
    rec.resize(1064, ' ');
    std::fputs(rec.c_str(), f);
    std::fputs(separatore, f);
  }
  std::fclose(f);
  return percorso;
}

// d(n·g)/d n_i of a molar quantity g(x) by central differences, with x the
// mole fractions after adding (or removing) d moles of component i.
template <class Funzione>
double DerivataMolare(const std::vector<double>& z, int i, double d, Funzione g) {
  std::vector<double> xp = z, xm = z;
  for (size_t k = 0; k < z.size(); ++k) {
    xp[k] = (z[k] + (static_cast<int>(k) == i ? d : 0)) / (1 + d);
    xm[k] = (z[k] - (static_cast<int>(k) == i ? d : 0)) / (1 - d);
  }
  return ((1 + d) * g(xp) - (1 - d) * g(xm)) / (2 * d);
}

}  // namespace pavrel::prova

#endif
