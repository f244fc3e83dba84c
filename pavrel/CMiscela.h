#ifndef PAVREL_CMISCELA_H
#define PAVREL_CMISCELA_H

#include "Componente.h"

#include <array>

namespace pavrel {

class CLibFile;

// The components of one calculation: the slots filled by the look-up, the
// packed tables of binary factors, and the values that the look-up and the
// equation-of-state routines share with the flash.
class CMiscela {
 public:
  explicit CMiscela(const CLibFile& file) : m_file(file) {}

  // LOOKUP without its set-up steps: reads the NC requests (fields of LEN
  // characters, upper-cased in a copy) and applies the feed check to Z.
  // 0, the 1-based position of the first component not found, or -1 for
  // a refused entry (or n outside 1..20).
  int Cerca(const char* names, int len, double* z, int nc);
  // The feed check: zero, negative or undefined fractions become traces of
  // 1e-9 and only then is the feed rescaled; one component takes z = 1.
  void ControllaCarica(double* z);
  // LIBREC for slot i on a caller's field of len characters.
  int CercaCampo(int i, const char* campo, int len, bool invariato);
  // LIBREC for slot i (0-based) with the request already upper-cased:
  // 0 read, 1 not found, -1 refused, -2 the record could not be read.
  int LIBREC(int i, const char* richiesta, bool invariato);
  // BIPDEF: default KIJ, LIJ, DIJ of every pair.
  void BIPDEF();
  // SETBIP: 0, 1 unknown table name, 2 component number outside 1..NC.
  int SETBIP(int i, int j, double valore, const char* nome);

  const CLibFile& File() const { return m_file; }

  int nc = 0;
  int isingle = 0;  // slot + 1 of the single component, 0 for a mixture
  int modcur = 2;   // model of the last equation-of-state call
  std::array<Componente, kMaxComp> comp{};
  std::array<double, kDimTab> kij{}, lij{}, dij{};
  std::array<double, kMaxComp> kstore{};  // K-values kept by the stability tests
  double dpdt = 0, dpdrho = 0;           // of the last phase evaluated

  double K(int i, int j) const { return kij[Pacco(i, j)]; }
  double L(int i, int j) const { return lij[Pacco(i, j)]; }
  double D(int i, int j) const { return dij[Pacco(i, j)]; }

 private:
  void Deriva(Componente& c);
  const CLibFile& m_file;
};

void UPCASE(char* s, int len);

}  // namespace pavrel

#endif
