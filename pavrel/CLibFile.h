#ifndef PAVREL_CLIBFILE_H
#define PAVREL_CLIBFILE_H

#include "Componente.h"

#include <memory>
#include <string>
#include <vector>

namespace pavrel {

// The component data file: fixed-length text records read by number.
// Record 1 holds the number of entries in characters 1-10; record k+1 holds
// entry k as name (50), formula (10), identifier (13) and 57 constants of
// 17 characters each. Records may be followed by a line end.
//
// The index (names and formulas) is read when the file is opened and never
// changes afterwards, so one open file serves any number of threads. The
// constants are read at open too and served from memory while the file is
// unchanged; once it has been rewritten each record is read again, by
// position, whenever a component is looked up.
class CLibFile {
 public:
  ~CLibFile();
  CLibFile(const CLibFile&) = delete;
  CLibFile& operator=(const CLibFile&) = delete;

  // Opens the file and reads its index. Null with a message on failure:
  // missing file, unreadable first record, more than 300 entries, a
  // truncated index record. The file is never created.
  static std::unique_ptr<CLibFile> Apri(const std::string& percorso, std::string& errore);

  int NumVoci() const { return static_cast<int>(m_indice.size()); }
  const std::string& Percorso() const { return m_percorso; }

  // Entry (1-based) matching a request of 50 upper-case characters: the
  // formula padded with blanks, or else the name, tried entry by entry in
  // file order. 0 when none matches.
  int Cerca(const char* richiesta) const;

  // True while the file is the one read at open.
  bool Invariato() const;
  // The constants of entry k, as the file holds them at this moment (from
  // memory when the caller has just found the file unchanged). False when
  // the record is short or a field is not a number.
  bool LeggiVoce(int k, Costanti& c, bool invariato) const;
  bool LeggiVoce(int k, Costanti& c) const { return LeggiVoce(k, c, Invariato()); }

  // Name and formula of entry k as stored (blank padded).
  const std::string& Nome(int k) const { return m_indice[k - 1].nome; }
  const std::string& Formula(int k) const { return m_indice[k - 1].formula; }

 private:
  struct Chiave {
    std::string nome;     // 50 characters
    std::string formula;  // 10 characters
  };
  // Size, modification time and inode: a change means the file was rewritten.
  struct FirmaFile {
    long long dimensione = -1, sec = 0, nsec = 0, inode = 0;
    bool operator==(const FirmaFile&) const = default;
  };
  CLibFile() = default;
  bool LeggiRecord(int n, char* rec) const;  // rec: 1064 characters
  bool LeggiDalFile(int k, Costanti& c) const;
  FirmaFile Firma() const;

  int m_fd = -1;
  long m_passo = 1064;  // bytes from one record to the next
  std::string m_percorso;
  std::vector<Chiave> m_indice;
  std::vector<Costanti> m_costanti;  // read at open, valid while the file is unchanged
  std::vector<char> m_valide;
  FirmaFile m_firma;
};

// Reads a 17-character exponent-form field: blanks ignored, a field
// without a decimal point has eight implied decimals. False when the field
// is not a number.
bool LeggiCampoE(const char* campo, int lun, double& valore);

}  // namespace pavrel

#endif
