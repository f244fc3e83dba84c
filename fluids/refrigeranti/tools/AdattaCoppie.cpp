// Fits the binary parameters marked "fitted" in Miscele.h to the bubble and dew temperatures
// at 101.325 kPa of ANSI/ASHRAE Standard 34-2019, Table D-2, by Gauss-Newton least squares,
// every other pair as listed there, and prints them for Miscele.h:  adatta_coppie

#include "CEquilibrioLV.h"
#include "Refrigeranti.h"

#include <cmath>
#include <cstdio>
#include <vector>

using namespace refrigeranti;

namespace {

struct Obiettivo {
    std::span<const Componente> miscela;
    double bolla, rugiada;  // °C at 101.325 kPa
};

// Bubble or dew temperature (°C) at 101.325 kPa by bisection on the full equations.
double Ebollizione(std::span<const Componente> miscela, std::span<const CoppiaBinaria> coppie, bool bolla) {
    const CEquazioneStato eos(miscela, coppie);
    const CEquilibrioLV vle(eos);
    double basso = 200.0, alto = 260.0;
    for (int k = 0; k < 40; ++k) {
        const double T = 0.5 * (basso + alto);
        CEquilibrioLV::Punto p;
        if (!vle.Risolvi(T, bolla, p)) return NAN;
        (p.p > 101325.0 ? alto : basso) = T;
    }
    return 0.5 * (basso + alto) - 273.15;
}

std::vector<double> Residui(const std::vector<Obiettivo>& obiettivi, std::span<const CoppiaBinaria> coppie) {
    std::vector<double> r;
    for (const Obiettivo& o : obiettivi) {
        r.push_back(Ebollizione(o.miscela, coppie, true) - o.bolla);
        r.push_back(Ebollizione(o.miscela, coppie, false) - o.rugiada);
    }
    return r;
}

// Gauss-Newton on the parameters pointed to, with forward-difference Jacobians.
// Steps are limited to passoMassimo: the phase-equilibrium solver needs starts near a solution.
void Adatta(std::vector<CoppiaBinaria>& coppie, const std::vector<double*>& parametri,
            const std::vector<Obiettivo>& obiettivi, double passoMassimo) {
    const std::size_t n = parametri.size();
    for (int iterazione = 0; iterazione < 60; ++iterazione) {
        const std::vector<double> r = Residui(obiettivi, coppie);
        std::vector<std::vector<double>> J(r.size(), std::vector<double>(n));
        for (std::size_t j = 0; j < n; ++j) {
            const double h = 1e-4;
            *parametri[j] += h;
            const std::vector<double> rh = Residui(obiettivi, coppie);
            *parametri[j] -= h;
            for (std::size_t i = 0; i < r.size(); ++i) J[i][j] = (rh[i] - r[i]) / h;
        }
        // Normal equations, n <= 2.
        double A[2][2] = {}, b[2] = {};
        for (std::size_t i = 0; i < r.size(); ++i)
            for (std::size_t j = 0; j < n; ++j) {
                b[j] -= J[i][j] * r[i];
                for (std::size_t k = 0; k < n; ++k) A[j][k] += J[i][j] * J[i][k];
            }
        double passo[2] = {};
        if (n == 1) {
            passo[0] = b[0] / A[0][0];
        } else {
            const double det = A[0][0] * A[1][1] - A[0][1] * A[1][0];
            passo[0] = (b[0] * A[1][1] - b[1] * A[0][1]) / det;
            passo[1] = (A[0][0] * b[1] - A[1][0] * b[0]) / det;
        }
        double massimo = 0.0;
        for (std::size_t j = 0; j < n; ++j) massimo = std::max(massimo, std::abs(passo[j]));
        const double scala = massimo > passoMassimo ? passoMassimo / massimo : 1.0;
        for (std::size_t j = 0; j < n; ++j) *parametri[j] += scala * passo[j];
        if (massimo < 1e-7) break;
    }
    for (const Obiettivo& o : obiettivi)
        std::printf("  %-6s bubble %8.3f (%8.3f)  dew %8.3f (%8.3f)\n", "", Ebollizione(o.miscela, coppie, true), o.bolla,
                    Ebollizione(o.miscela, coppie, false), o.rugiada);
}

CoppiaBinaria* Coppia(std::vector<CoppiaBinaria>& coppie, const DatiFluido& a, const DatiFluido& b) {
    for (CoppiaBinaria& c : coppie)
        if (c.i == &a && c.j == &b) return &c;
    return nullptr;
}

}  // namespace

int main() {
    using namespace miscele;
    std::vector<CoppiaBinaria> coppie(std::begin(kCoppie), std::end(kCoppie));

    // R32/R1234yf: betaT and gammaT on the two blends that hold it with known pairs.
    CoppiaBinaria* c = Coppia(coppie, fluidi::kR32, fluidi::kR1234yf);
    Adatta(coppie, {&c->betaT, &c->gammaT}, {{kR452A, -47.0, -43.2}, {kR449A, -46.0, -39.9}}, 0.02);
    std::printf("R32/R1234yf betaT = %.6f gammaT = %.6f\n", c->betaT, c->gammaT);

    // R32/R1234ze(E): betaT and gammaT on the bubble and dew points of R448A, the one blend
    // that holds it.
    CoppiaBinaria* a = Coppia(coppie, fluidi::kR32, fluidi::kR1234ze);
    Adatta(coppie, {&a->betaT, &a->gammaT}, {{kR448A, -45.9, -39.8}}, 0.02);
    std::printf("R32/R1234ze(E) betaT = %.6f gammaT = %.6f\n", a->betaT, a->gammaT);
    return 0;
}
