#include "CMiscela.h"

#include "CLibFile.h"

#include <cmath>
#include <cstring>

namespace pavrel {

namespace {


// Correlation number for a pair of interaction classes (0: none).
constexpr int kTabellaClassi[11][11] = {
  {1, 1, 2, 3, 4, 5, 7, 8, 10, 0, 0},  {1, 1, 0, 3, 0, 5, 0, 0, 0, 0, 0},
  {2, 0, 2, 3, 4, 6, 7, 8, 9, 0, 0},   {3, 3, 3, 3, 0, 6, 7, 12, 11, 0, 0},
  {4, 0, 4, 0, 0, 4, 0, 0, 0, 0, 0},   {5, 5, 6, 6, 4, 0, 12, 13, 0, 0, 0},
  {7, 0, 7, 7, 0, 12, 0, 14, 0, 0, 0}, {8, 0, 8, 12, 0, 13, 14, 0, 0, 0, 0},
  {10, 0, 9, 11, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

// D = (a1 + a2·d) + (a3 + a4·d)·r' + a5·r'², single-precision coefficients.
constexpr double kCorrelazioni[14][5] = {
  {F(1.041f), F(0.11f), F(-0.0403f), F(0.0367f), 0},
  {F(1.017f), F(-0.417f), F(-0.0124f), F(0.0852f), 0},
  {F(1.025f), F(0.317f), F(-0.0385f), F(-0.0258f), 0},
  {F(0.823f), 0, F(0.0673f), 0, F(-0.0051f)},
  {F(0.883f), 0, F(0.0023f), 0, 0},
  {F(0.948f), 0, F(-0.0084f), 0, 0},
  {F(0.982f), 0, F(-0.0241f), 0, 0},
  {F(0.907f), 0, F(0.0109f), 0, 0},
  {F(1.09f), 0, F(-0.1435f), 0, 0},
  {F(0.855f), 0, 0, 0, 0},
  {F(0.965f), 0, 0, 0, 0},
  {F(1.016f), 0, 0, 0, 0},
  {F(0.894f), 0, 0, 0, 0},
  {F(0.848f), 0, 0, 0, 0}};

bool Coppia(int a, int b, int x, int y) { return (a == x && b == y) || (a == y && b == x); }

}  // namespace

void UPCASE(char* s, int len) {
  for (int i = 0; i < len; ++i)
    if (s[i] >= 'a' && s[i] <= 'z') s[i] = static_cast<char>(s[i] - 'a' + 'A');
}

void CMiscela::Deriva(Componente& c) {
  const Costanti& k = c.c;
  c.pc = k[1];
  c.rhoc = 1000.0 / k[2];
  c.tc = k[3];
  c.omega = k[4];
  c.m = k[5];
  c.tb = k[6];
  c.tmin = k[9];
  c.zc = c.pc / (kR * c.rhoc * c.tc);
  c.classe = static_cast<int>(k[50]);
  c.sigma = k[52];
  c.eps = k[53];
  c.lj = c.sigma >= 0.001 && c.eps >= 0.001;
  c.sg = k[54];
  c.petrolio = c.sg > 0.01;
}

int CMiscela::LIBREC(int i, const char* richiesta, bool invariato) {
  const int k = m_file.Cerca(richiesta);
  if (k == 0) return 1;
  Componente& c = comp[i];
  Costanti cost{};
  if (!m_file.LeggiVoce(k, cost, invariato)) return -2;
  // Refusal rule, and the constants the models divide by or index with.
  if (k != kVoceRif && std::fabs(cost[32]) < F(1.0e-5f)) return -1;
  if (!(cost[1] > 0 && cost[2] > 0 && cost[3] > 0 && cost[5] > 0)) return -1;
  const int classe = static_cast<int>(cost[50]);
  if (classe < 1 || classe > 11) return -1;
  c = Componente{};
  c.voce = k;
  c.c = cost;
  Deriva(c);
  return 0;
}

int CMiscela::Cerca(const char* names, int len, double* z, int n) {
  modcur = 2;
  if (n < 1 || n > kMaxComp) return -1;
  nc = n;
  int ierr = 0;
  const bool invariato = m_file.Invariato();
  for (int i = 0; i < n; ++i) {
    const int e = CercaCampo(i, names + static_cast<size_t>(i) * len, len, invariato);
    if (e != 0 && ierr == 0) ierr = e == 1 ? i + 1 : -1;
  }
  ControllaCarica(z);
  return ierr;
}

int CMiscela::CercaCampo(int i, const char* campo, int len, bool invariato) {
  // The caller's field is copied and upper-cased; the caller's array stays as it was.
  char richiesta[kLunNome];
  std::memset(richiesta, ' ', kLunNome);
  std::memcpy(richiesta, campo, std::min(len, kLunNome));
  UPCASE(richiesta, kLunNome);
  return LIBREC(i, richiesta, invariato);
}

void CMiscela::ControllaCarica(double* z) {
  bool sostituito = false;
  for (int i = 0; i < nc; ++i) {
    if (!(z[i] > 0)) {  // also a NaN
      z[i] = F(1.0e-9f);
      sostituito = true;
    }
    kstore[i] = 0;
  }
  if (sostituito) {
    double s = 0;
    for (int i = 0; i < nc; ++i) s += z[i];
    for (int i = 0; i < nc; ++i) z[i] /= s;
  }
  if (nc == 1) z[0] = 1.0;
  isingle = nc == 1 ? 1 : 0;
}

void CMiscela::BIPDEF() {
  for (int i = 0; i < nc; ++i)
    for (int j = 0; j <= i; ++j) {
      const Componente& a = comp[i];
      const Componente& b = comp[j];
      const double r = b.rhoc / a.rhoc;
      double d = 1.0;
      if (j == i || a.voce == b.voce) {
        d = 1.0;
      } else if (a.voce == 109 || b.voce == 109) {
        const Componente& p = a.voce == 109 ? b : a;
        const double w = p.omega;
        const double q = F(0.1805f) + F(3.21f) * w + F(2.437f) * w * w;
        const double rr = F(0.1323f) + F(0.5507f) * w + F(3.5994f) * w * w;
        d = 1 - q + rr * p.tc / p.tb;
      } else {
        const int n = kTabellaClassi[a.classe - 1][b.classe - 1];
        if (n != 0) {
          const double* c = kCorrelazioni[n - 1];
          const double dw = std::fabs(b.omega - a.omega);
          const double rp = std::max(r, 1 / r);
          d = (c[0] + c[1] * dw) + (c[2] + c[3] * dw) * rp + c[4] * rp * rp;
          if (Coppia(a.voce, b.voce, 2, 94)) d = 0.925;
          else if (Coppia(a.voce, b.voce, 3, 40)) d = 1.045;
          else if (Coppia(a.voce, b.voce, 2, 91)) d = 0.99;
          else if (Coppia(a.voce, b.voce, 2, 3)) d = 1.0;
        }
      }
      const int m = Pacco(i, j);
      dij[m] = kij[m] = d;
      double s = std::pow(r, F(1.0f / 3.0f));
      if (s < 1) s = 1 / s;
      lij[m] = 1 + F(0.07f) * std::log(s);
    }
}

int CMiscela::SETBIP(int i, int j, double valore, const char* nome) {
  char n[3] = {nome[0], nome[0] ? nome[1] : ' ', nome[0] && nome[1] ? nome[2] : ' '};
  UPCASE(n, 3);
  std::array<double, kDimTab>* tab = nullptr;
  if (std::memcmp(n, "KIJ", 3) == 0) tab = &kij;
  else if (std::memcmp(n, "LIJ", 3) == 0) tab = &lij;
  else if (std::memcmp(n, "DIJ", 3) == 0) tab = &dij;
  else return 1;
  if (i < 1 || j < 1 || i > nc || j > nc) return 2;
  (*tab)[Pacco(i - 1, j - 1)] = valore;
  return 0;
}

}  // namespace pavrel
