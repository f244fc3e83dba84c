// The points of a sweep: the values of each range and the order in which
// the four ranges combine.
#include "CPuntiAnalisi.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Intervallo = CPuntiAnalisi::Intervallo;

// Reads the values by index from 0 up to NumeroValori() - 1, so each case checks the count and the
// values together.
std::vector<double> Valori(const Intervallo& r)
{
    std::vector<double> v;
    for (int i = 0; i < r.NumeroValori(); ++i)
        v.push_back(r.Valore(i));
    return v;
}

struct CasoIntervallo {
    const char* nome;
    Intervallo r;
    std::vector<double> attesi;
};

TEST(PuntiAnalisi, ValoriDiUnIntervallo)
{
    // Each range is start, end, step. The rounding rows matter because 0.3 / 0.1 in doubles falls
    // just under 3: plain truncation would give three values and lose the end.
    const CasoIntervallo casi[] = {
        {"upward", {20, 30, 5}, {20, 25, 30}},
        {"downward with a negative step", {30, 20, -5}, {30, 25, 20}},
        {"downward with the step typed positive", {30, 20, 5}, {30, 25, 20}},
        {"upward with the step typed negative", {1000, 3000, -1000}, {1000, 2000, 3000}},
        {"an end reached by whole steps despite rounding", {0, 0.3, 0.1}, {0, 0.1, 0.2, 0.3}},
        {"a descending end reached despite rounding", {0.3, 0, -0.1}, {0.3, 0.2, 0.1, 0}},
        {"no step: ten steps", {1000, 2000, 0}, {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000}},
        {"from equal to to: one value whatever the step", {5, 5, 3}, {5}},
        {"a step that does not divide the span stops before the end", {20, 25, 2}, {20, 22, 24}},
    };
    for (const CasoIntervallo& c : casi) {
        const std::vector<double> v = Valori(c.r);
        // Stops the test on a wrong count, because the loop below indexes attesi with positions of
        // v.
        ASSERT_EQ(v.size(), c.attesi.size()) << c.nome;
        for (std::size_t i = 0; i < v.size(); ++i)
            EXPECT_NEAR(v[i], c.attesi[i], 1e-12) << c.nome << " value " << i;
        // The end, when swept, is the value typed, not a neighbour of it.
        if (c.attesi.back() == c.r.a) {
            // Exact on purpose, unlike the tolerance above. The 20 to 25 by 2 case skips it, since
            // its last value is 24.
            EXPECT_EQ(v.back(), c.r.a) << c.nome;
        }
    }
}

// The air flow moves fastest, then the liquid side, then the air
// temperature; the fluid inlet slowest.
TEST(PuntiAnalisi, OrdineDeiPunti)
{
    std::array<Intervallo, 4> r{};
    r[CPuntiAnalisi::T_ARIA] = {20, 30, 5};
    r[CPuntiAnalisi::PORTATA_ARIA] = {1000, 3000, 1000};
    r[CPuntiAnalisi::FLUIDO] = {7, 9, 2};
    r[CPuntiAnalisi::LATO_LIQUIDO] = {500, 600, 100};
    const CPuntiAnalisi punti(r, true);
    // The total is the product of the four counts, 36. Points are numbered from 1, so visti[n - 1]
    // holds point n.
    ASSERT_EQ(punti.Totale(), 3 * 3 * 2 * 2);
    std::vector<std::array<double, 4>> visti;
    for (int n = 1; n <= punti.Totale(); ++n) {
        const CPuntiAnalisi::Punto p = punti.PuntoNumero(n);
        EXPECT_EQ(p.numero, n);
        visti.push_back(p.valore);
    }
    // The arguments follow the index order of the array, not the order in which the ranges move.
    const auto valore = [](double t, double q, double f, double l) { return std::array<double, 4>{t, q, f, l}; };
    EXPECT_EQ(visti[0], valore(20, 1000, 7, 500));
    EXPECT_EQ(visti[1], valore(20, 2000, 7, 500));
    EXPECT_EQ(visti[2], valore(20, 3000, 7, 500));
    EXPECT_EQ(visti[3], valore(20, 1000, 7, 600));
    EXPECT_EQ(visti[6], valore(25, 1000, 7, 500));
    // Position is flow + 3 * liquid + 6 * temperature + 18 * fluid, each counted from 0: here 2 +
    // 3 + 12 + 0 = 17.
    EXPECT_EQ(visti[17], valore(30, 3000, 7, 600));
    EXPECT_EQ(visti[18], valore(20, 1000, 9, 500));
    EXPECT_EQ(visti[35], valore(30, 3000, 9, 600));
}

// Refrigerant coils have no liquid side: its range adds no points.
TEST(PuntiAnalisi, SenzaLatoLiquido)
{
    // The two ranges left at zero start and end on the same value, so each counts as one and the
    // total is that of the air flow alone.
    std::array<Intervallo, 4> r{};
    r[CPuntiAnalisi::PORTATA_ARIA] = {1000, 2000, 500};
    r[CPuntiAnalisi::LATO_LIQUIDO] = {1, 10, 1};
    const CPuntiAnalisi punti(r, false);
    EXPECT_EQ(punti.Totale(), 3);
    EXPECT_EQ(punti.PuntoNumero(3).valore[CPuntiAnalisi::PORTATA_ARIA], 2000);
    // The unused range still fills its slot, with its start value.
    EXPECT_EQ(punti.PuntoNumero(3).valore[CPuntiAnalisi::LATO_LIQUIDO], 1);
}

} // namespace
