// First estimates of a liquid series: the duty shared equally, the air and
// the liquid stepping the right way whether the series heats or cools.
#include "BatteriaTipica.h"
#include "CLiquido.h"
#include "Fluidi.h"
#include "RicercaPortataSerie.h"
#include "SerieLiquido.h"
#include "liq.h"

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

namespace {

// The flow search of a series given by temperatures: a flow that gives a
// supply temperature on the far side of the required one bounds the flow
// from above, the other side from below; the next flow is the mean of the
// bounds or a step beyond the only one known.
TEST(RicercaPortataSerie, EachPassBoundsTheFlowFromTheSideItsSupplyTemperatureFalls)
{
    struct Passo {
        double tCalcolata, minima, massima, prossima;
    };
    struct CasoRicerca {
        const char* nome;
        double tMandata, tRitorno, prima;
        std::vector<Passo> passi;
    };
    const CasoRicerca casi[] = {
        // The water warms (chilled water): more water, a warmer supply needed.
        {"warming liquid", 7.0, 12.0, 800.0, {{9.0, 0.0, 800.0, 400.0}, {5.0, 400.0, 800.0, 600.0}, {7.5, 400.0, 600.0, 500.0}}},
        {"warming liquid, large flow", 7.0, 12.0, 5000.0, {{8.0, 0.0, 5000.0, 4000.0}, {6.0, 4000.0, 5000.0, 4500.0}}},
        // The water cools (heating): more water, a cooler supply needed.
        {"cooling liquid", 80.0, 60.0, 800.0, {{85.0, 800.0, 0.0, 2800.0}, {78.0, 800.0, 2800.0, 1800.0}}},
        {"cooling liquid, large flow", 80.0, 60.0, 3000.0, {{85.0, 3000.0, 0.0, 6000.0}, {81.0, 6000.0, 0.0, 12000.0}}},
    };
    for (const CasoRicerca& c : casi) {
        SCOPED_TRACE(c.nome);
        CRicercaPortataSerie ricerca(c.tMandata, c.tRitorno, c.prima);
        EXPECT_DOUBLE_EQ(ricerca.Portata(), c.prima);
        for (const Passo& p : c.passi) {
            EXPECT_EQ(ricerca.Passata(p.tCalcolata, 0.05), CRicercaPortataSerie::Esito::Prosegui);
            EXPECT_DOUBLE_EQ(ricerca.Minima(), p.minima);
            EXPECT_DOUBLE_EQ(ricerca.Massima(), p.massima);
            EXPECT_DOUBLE_EQ(ricerca.Portata(), p.prossima);
        }
        EXPECT_EQ(ricerca.Passata(c.tMandata + 0.01, 0.05), CRicercaPortataSerie::Esito::Trovata);
    }
}

TEST(RicercaPortataSerie, ASupplyTemperatureNoFlowGivesEndsTheSearch)
{
    // Always too warm a supply for warming water: the flow falls until no coil can take it.
    CRicercaPortataSerie ricerca(7.0, 12.0, 3000.0);
    int passate = 0;
    CRicercaPortataSerie::Esito esito = CRicercaPortataSerie::Esito::Prosegui;
    while (esito == CRicercaPortataSerie::Esito::Prosegui && passate < 100) {
        esito = ricerca.Passata(9.0, 0.05);
        ++passate;
    }
    EXPECT_EQ(esito, CRicercaPortataSerie::Esito::Impossibile);
    EXPECT_LT(passate, 30);
    // Bounds that meet without the temperature: a jump no flow in between bridges.
    CRicercaPortataSerie salto(7.0, 12.0, 1000.0);
    esito = CRicercaPortataSerie::Esito::Prosegui;
    passate = 0;
    while (esito == CRicercaPortataSerie::Esito::Prosegui && passate < 200) {
        esito = salto.Passata(salto.Portata() > 1234.5 ? 8.0 : 6.0, 0.05);
        ++passate;
    }
    EXPECT_EQ(esito, CRicercaPortataSerie::Esito::Impossibile);
    EXPECT_NEAR(salto.Portata(), 1234.5, 1e-3);
}

TEST(RicercaPortataSerie, TheInletFollowsFromTheOutletTheFlowAndTheHeat)
{
    const auto acqua = CreaLiquido(1, 0, 0.0);
    ASSERT_TRUE(acqua);
    // 2000 l/h of water warmed from 7 to 12 °C.
    const double massa = 2000.0 * acqua->Densita(12.0) / 3.6e6;
    double calore = 0.0; // J/kg between 7 and 12 °C
    for (int i = 0; i < 500; ++i)
        calore += acqua->CaloreSpecifico(7.0 + (i + 0.5) * 0.01) * 0.01;
    const double potenza = massa * calore * 0.86; // kcal/h
    EXPECT_NEAR(TemperaturaIngressoDaBilancio(acqua.get(), liq{}, 12.0, 2000.0, potenza, true), 7.0, 1e-4);
    EXPECT_NEAR(TemperaturaIngressoDaBilancio(acqua.get(), liq{}, 7.0, 2000.0 * acqua->Densita(12.0) / acqua->Densita(7.0),
                                              potenza, false),
                12.0, 1e-4);
    // A user liquid: its record's constant properties.
    liq utente;
    utente.coefficienti[liq::DENSITA] = 1000.0;
    utente.coefficienti[liq::CP] = 4000.0;
    EXPECT_NEAR(TemperaturaIngressoDaBilancio(nullptr, utente, 12.0, 3600.0, 4000.0 * 5.0 * 0.86, true), 7.0, 1e-9);
}

} // namespace
