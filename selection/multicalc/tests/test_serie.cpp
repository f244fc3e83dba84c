// First estimates of a liquid series: the duty shared equally, the air and
// the liquid stepping the right way whether the series heats or cools.
#include "BatteriaTipica.h"
#include "SerieLiquido.h"

#include <gtest/gtest.h>

namespace {

dim Condizioni(int tipoDato, int unitaLiquido)
{
    dim d = CondizioniTipiche(false);
    d.unitaPortataAria = 11;
    d.tipoDato = tipoDato;
    d.unitaPortataLiquido = unitaLiquido;
    return d;
}

struct CasoSerie {
    const char* nome;
    double tAria, tLiquido, datoLiquido;
    int unita;
    double verso; // +1 the air warms along the rows, -1 it cools
};

TEST(SerieLiquido, TheAirAndTheLiquidStepTheWayTheSeriesHeatsOrCools)
{
    const CasoSerie casi[] = {
        {"heating, temperatures given", 0.0, 80.0, 60.0, 0, 1.0},
        {"cooling, temperatures given", 27.0, 7.0, 12.0, 0, -1.0},
        {"heating, flow given in l/h", 0.0, 80.0, 1500.0, 4, 1.0},
        {"cooling, flow given in kg/h", 27.0, 7.0, 5000.0, 2, -1.0},
    };
    for (const CasoSerie& c : casi) {
        SCOPED_TRACE(c.nome);
        const dim d = Condizioni(1, c.unita);
        DatiSerieLiquido s{c.tAria, 30.0, c.tLiquido, c.datoLiquido, 6000.0, 3};
        const auto stime = StimaSerieLiquido(s, d);
        ASSERT_TRUE(stime);
        ASSERT_EQ(stime->size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const StimaBatteria& b = (*stime)[i];
            EXPECT_DOUBLE_EQ(*b.dovere, 10.0);
            EXPECT_DOUBLE_EQ(*b.portataAria, 6000.0);
            if (i > 0) {
                // Each coil's air is the coil before it, warmer or colder by the same share.
                EXPECT_GT((*b.tAria - *(*stime)[i - 1].tAria) * c.verso, 0.0);
                // The liquid enters each coil from the coil after it.
                if (c.unita == 0) {
                    EXPECT_NEAR(*(*stime)[i - 1].tLiquido, *b.latoLiquido, 1e-9);
                }
                EXPECT_GT((*b.tLiquido - *(*stime)[i - 1].tLiquido) * c.verso, 0.0);
            }
        }
        // The liquid enters the series at the last coil at its inlet temperature.
        EXPECT_NEAR(*stime->back().tLiquido, c.tLiquido, 1e-6);
        if (c.unita == 0)
            EXPECT_DOUBLE_EQ(*stime->front().latoLiquido, c.datoLiquido);
        else
            for (const StimaBatteria& b : *stime)
                EXPECT_DOUBLE_EQ(*b.latoLiquido, c.datoLiquido);
    }
}

TEST(SerieLiquido, ValuesThatLeaveTheSeriesUndefinedGiveNoEstimate)
{
    struct Caso {
        const char* nome;
        DatiSerieLiquido s;
        int unita;
    };
    const Caso casi[] = {
        {"equal liquid temperatures", {0.0, 30.0, 80.0, 80.0, 6000.0, 3}, 0},
        {"outlet on the wrong side", {0.0, 30.0, 80.0, 90.0, 6000.0, 3}, 0},
        {"no air flow", {0.0, 30.0, 80.0, 60.0, 0.0, 3}, 0},
        {"no liquid flow", {0.0, 30.0, 80.0, 0.0, 6000.0, 3}, 4},
        {"no duty", {0.0, 0.0, 80.0, 60.0, 6000.0, 3}, 0},
        {"no coil", {0.0, 30.0, 80.0, 60.0, 6000.0, 0}, 0},
    };
    for (const Caso& c : casi)
        EXPECT_FALSE(StimaSerieLiquido(c.s, Condizioni(1, c.unita))) << c.nome;
}

TEST(SerieLiquido, AnAirOutletTemperatureSharesItsRiseAndIsEachCoilsDuty)
{
    const dim d = Condizioni(2, 0);
    const auto stime = StimaSerieLiquido({10.0, 25.0, 80.0, 60.0, 6000.0, 3}, d);
    ASSERT_TRUE(stime);
    EXPECT_NEAR(*(*stime)[0].dovere, 15.0, 1e-9);
    EXPECT_NEAR(*(*stime)[2].dovere, 25.0, 0.2);
}

TEST(SerieLiquido, WithRowsGivenOnlyTheLiquidTemperaturesAreSet)
{
    const auto portata = StimaSerieLiquido({20.0, 0.0, 70.0, 1500.0, 6000.0, 3}, Condizioni(3, 4));
    ASSERT_TRUE(portata);
    // From the liquid inlet towards the air, a fifth of their difference per coil.
    EXPECT_DOUBLE_EQ(*(*portata)[2].tLiquido, 70.0);
    EXPECT_DOUBLE_EQ(*(*portata)[1].tLiquido, 60.0);
    EXPECT_DOUBLE_EQ(*(*portata)[0].tLiquido, 50.0);
    EXPECT_FALSE((*portata)[0].tAria);
    EXPECT_FALSE((*portata)[0].dovere);

    const auto temperature = StimaSerieLiquido({20.0, 0.0, 70.0, 55.0, 6000.0, 3}, Condizioni(3, 0));
    ASSERT_TRUE(temperature);
    EXPECT_DOUBLE_EQ(*(*temperature)[2].tLiquido, 70.0);
    EXPECT_DOUBLE_EQ(*(*temperature)[0].latoLiquido, 55.0);
    EXPECT_DOUBLE_EQ(*(*temperature)[1].tLiquido, 0.0);
}

} // namespace
