#include "CalcoliRisultati.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Every tube belongs to a circuit, as the engines circuit it: the circuits
// share the tubes as evenly as they go (in hairpins of two when both
// connections sit on the same side), and the circuit length is that of the
// longest. A coil whose circuits cannot be formed has neither.
TEST(CalcoliRisultati, TubiMancantiECircuiti)
{
    struct {
        int tubi, ranghi, circuiti;
        bool stessoLato;
        std::optional<int> mancanti;
        double lunghezzaM; // longest circuit at 1000 mm finned length
    } const casi[] = {
        {24, 4, 8, true, 0, 12.0},
        {24, 4, 6, true, 0, 16.0},
        {24, 4, 10, true, 0, 10.0},   // 8 circuits of 10 tubes, 2 of 8
        {24, 4, 10, false, 0, 10.0},  // 6 of 10, 4 of 9
        {30, 3, 7, false, 0, 13.0},   // 6 of 13, 1 of 12
        {96, 4, 31, false, 0, 13.0},  // 12 tubes a circuit would leave 12 unfed
        {96, 4, 31, true, 0, 14.0},
        {1, 1, 1, true, std::nullopt, 0.0},  // one tube cannot turn back to its own side
        {24, 1, 13, true, std::nullopt, 0.0}, // fewer than two tubes a circuit
        {4, 2, 9, false, std::nullopt, 0.0},  // more circuits than tubes
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.tubi << "x" << c.ranghi << "/" << c.circuiti << " " << c.stessoLato);
        EXPECT_EQ(TubiMancanti(c.tubi, c.ranghi, c.circuiti, c.stessoLato), c.mancanti);
        const auto l = LunghezzaCircuito(c.tubi, c.ranghi, c.circuiti, c.stessoLato, 1000.0);
        ASSERT_EQ(l.has_value(), c.mancanti.has_value());
        if (l)
            EXPECT_DOUBLE_EQ(*l, c.lunghezzaM);
    }
}

// No circuits (a record the engine left empty) has nothing to divide by.
TEST(CalcoliRisultati, SenzaCircuitiNessunValore)
{
    for (int circuiti : {0, -3}) {
        EXPECT_FALSE(TubiMancanti(24, 4, circuiti, true).has_value());
        EXPECT_FALSE(LunghezzaCircuito(24, 4, circuiti, true, 1000.0).has_value());
        EXPECT_FALSE(PotenzaPerCircuito(8600.0, circuiti).has_value());
    }
    EXPECT_DOUBLE_EQ(*PotenzaPerCircuito(8600.0, 5), 2.0);
}

// The logarithmic mean temperature difference: the textbook value, its limit
// for equal differences (where (a - b) / ln(a / b) reads 0 / 0), and 0 for
// differences of opposite sign or zero.
TEST(CalcoliRisultati, MediaLogaritmica)
{
    EXPECT_NEAR(MediaLogaritmica(20.0, 10.0), 10.0 / std::log(2.0), 1e-12);
    EXPECT_NEAR(MediaLogaritmica(-20.0, -10.0), -10.0 / std::log(2.0), 1e-12);
    EXPECT_DOUBLE_EQ(MediaLogaritmica(7.5, 7.5), 7.5);
    EXPECT_NEAR(MediaLogaritmica(7.5, 7.5 * (1.0 + 1e-9)), 7.5, 1e-8);
    EXPECT_NEAR(MediaLogaritmica(10.0, 10.001), 10.0005, 1e-6);
    EXPECT_EQ(MediaLogaritmica(10.0, -5.0), 0.0);
    EXPECT_EQ(MediaLogaritmica(0.0, 5.0), 0.0);
    EXPECT_EQ(MediaLogaritmica(5.0, 0.0), 0.0);
}

} // namespace
