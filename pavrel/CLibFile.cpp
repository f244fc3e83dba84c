#include "CLibFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pavrel {

namespace {
constexpr long kLunRecord = 1064;
constexpr int kInizioCostanti = 73;  // 0-based offset of constant 1
constexpr int kLunCampo = 17;
constexpr long kLunUsata = kInizioCostanti + kNumCostanti * kLunCampo;  // 1042
}  // namespace

namespace {
constexpr int kPotMax = 40;
// Powers of ten from 1e-40 to 1e40, exact as decimal literals are.
const std::array<double, 2 * kPotMax + 1> kPotenze = [] {
  std::array<double, 2 * kPotMax + 1> p{};
  for (int e = -kPotMax; e <= kPotMax; ++e) {
    char b[16];
    std::snprintf(b, sizeof b, "1e%d", e);
    p[e + kPotMax] = std::strtod(b, nullptr);
  }
  return p;
}();
}  // namespace

bool LeggiCampoE(const char* campo, int lun, double& valore) {
  char buf[40];
  int n = 0;
  for (int i = 0; i < lun; ++i)
    if (campo[i] != ' ') {
      if (n >= 38) return false;
      buf[n++] = campo[i];
    }
  if (n == 0) {  // a blank field reads as zero
    valore = 0.0;
    return true;
  }
  buf[n] = '\0';
  int i = 0;
  double segno = 1.0;
  if (buf[i] == '+' || buf[i] == '-') segno = buf[i++] == '-' ? -1.0 : 1.0;
  double mantissa = 0.0;
  int cifre = 0, decimali = 0;
  bool punto = false;
  for (; buf[i]; ++i) {
    if (buf[i] >= '0' && buf[i] <= '9') {
      mantissa = mantissa * 10.0 + (buf[i] - '0');
      ++cifre;
      if (punto) ++decimali;
    } else if (buf[i] == '.' && !punto) {
      punto = true;
    } else {
      break;
    }
  }
  if (cifre == 0) return false;
  int esponente = 0;
  if (buf[i]) {
    if (buf[i] == 'E' || buf[i] == 'e' || buf[i] == 'D' || buf[i] == 'd') ++i;
    else if (buf[i] != '+' && buf[i] != '-') return false;
    int se = 1;
    if (buf[i] == '+' || buf[i] == '-') se = buf[i++] == '-' ? -1 : 1;
    if (!buf[i]) return false;
    int e = 0;
    for (; buf[i]; ++i) {
      if (buf[i] < '0' || buf[i] > '9' || e > 1000) return false;
      e = e * 10 + (buf[i] - '0');
    }
    esponente = se * e;
  }
  if (!punto) decimali = 8;  // implied decimals of the exponent-form edit
  const int e = esponente - decimali;
  valore = segno * mantissa * (e >= -kPotMax && e <= kPotMax ? kPotenze[e + kPotMax] : std::pow(10.0, e));
  return std::isfinite(valore);
}

CLibFile::~CLibFile() {
  if (m_fd >= 0) ::close(m_fd);
}

bool CLibFile::LeggiRecord(int n, char* rec) const {
  std::memset(rec, ' ', kLunRecord);
  const ssize_t letti = ::pread(m_fd, rec, kLunRecord, (n - 1) * m_passo);
  if (letti < kLunUsata) return false;  // a record cut short loses constants
  for (ssize_t i = 0; i < letti; ++i)
    if (rec[i] == '\n' || rec[i] == '\r') return false;
  return true;
}

std::unique_ptr<CLibFile> CLibFile::Apri(const std::string& percorso, std::string& errore) {
  std::unique_ptr<CLibFile> f(new CLibFile);
  f->m_percorso = percorso;
  f->m_fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC);
  if (f->m_fd < 0) {
    errore = "cannot open the component data file " + percorso + ": " + std::strerror(errno);
    return nullptr;
  }
  // Records may be followed by a line end; the first record tells which.
  char testa[kLunRecord + 2];
  const ssize_t letti = ::pread(f->m_fd, testa, sizeof testa, 0);
  if (letti < 10) {
    errore = "the first record of " + percorso + " cannot be read";
    return nullptr;
  }
  f->m_passo = kLunRecord;
  if (letti > kLunRecord && testa[kLunRecord] == '\n') f->m_passo = kLunRecord + 1;
  if (letti > kLunRecord + 1 && testa[kLunRecord] == '\r' && testa[kLunRecord + 1] == '\n')
    f->m_passo = kLunRecord + 2;
  long voci = 0;
  bool cifre = false;
  for (int i = 0; i < 10; ++i) {
    const char ch = testa[i];
    if (ch == ' ') continue;
    if (ch < '0' || ch > '9') {
      cifre = false;
      break;
    }
    cifre = true;
    voci = voci * 10 + (ch - '0');
    if (voci > 1000000) break;
  }
  if (!cifre) {
    errore = "the first record of " + percorso + " does not hold the number of entries";
    return nullptr;
  }
  if (voci > kMaxVoci) {
    errore = percorso + " lists " + std::to_string(voci) + " entries; at most 300 are allowed";
    return nullptr;
  }
  char rec[kLunRecord];
  for (int k = 1; k <= voci; ++k) {
    if (!f->LeggiRecord(k + 1, rec)) {
      errore = "entry " + std::to_string(k) + " of " + percorso + " cannot be read";
      return nullptr;
    }
    f->m_indice.push_back({std::string(rec, 50), std::string(rec + 50, 10)});
  }
  // The constants of every entry as the file holds them now; a record is
  // read again from the file whenever the file has changed since.
  f->m_costanti.resize(voci);
  f->m_valide.resize(voci);
  for (int k = 1; k <= voci; ++k) f->m_valide[k - 1] = f->LeggiDalFile(k, f->m_costanti[k - 1]);
  f->m_firma = f->Firma();
  return f;
}

CLibFile::FirmaFile CLibFile::Firma() const {
  struct stat st {};
  if (::fstat(m_fd, &st) != 0) return {};
  return {static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
          static_cast<long long>(st.st_mtim.tv_nsec), static_cast<long long>(st.st_ino)};
}

int CLibFile::Cerca(const char* richiesta) const {
  const bool codaVuota = std::all_of(richiesta + 10, richiesta + kLunNome, [](char c) { return c == ' '; });
  for (int k = 0; k < NumVoci(); ++k) {
    if (codaVuota && std::memcmp(richiesta, m_indice[k].formula.data(), 10) == 0) return k + 1;
    if (std::memcmp(richiesta, m_indice[k].nome.data(), kLunNome) == 0) return k + 1;
  }
  return 0;
}

bool CLibFile::Invariato() const { return Firma() == m_firma; }

bool CLibFile::LeggiVoce(int k, Costanti& c, bool invariato) const {
  if (k < 1 || k > NumVoci()) return false;
  if (invariato) {
    c = m_costanti[k - 1];
    return m_valide[k - 1];
  }
  return LeggiDalFile(k, c);
}

bool CLibFile::LeggiDalFile(int k, Costanti& c) const {
  char rec[kLunRecord];
  if (!LeggiRecord(k + 1, rec)) return false;
  c[0] = 0;
  for (int i = 1; i <= kNumCostanti; ++i)
    if (!LeggiCampoE(rec + kInizioCostanti + (i - 1) * kLunCampo, kLunCampo, c[i])) return false;
  return true;
}

}  // namespace pavrel
