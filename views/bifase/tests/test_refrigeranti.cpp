// The refrigerant-side rules the condenser and evaporator screens share,
// on the program's own refrigerant objects.
#include "Fluidi.h"
#include "Capillari.h"
#include "Refrigeranti.h"
#include "refrigeranti/CFreon.h"

#include <gtest/gtest.h>

namespace {

TEST(Refrigeranti, GruppoSpecialeSoloRefrigeranti)
{
    for (int codice : {4, 5, 12, 13, 14, 15, 16, 36, 43, 48, 72, 78, 79, 80, 81, 82, 83}) {
        EXPECT_TRUE(IsFluidoGruppoSpeciale(codice)) << codice;
        EXPECT_NE(CreaRefrigerante(codice), nullptr) << codice;
    }
    for (int codice : {0, 1, 3, 9, 32, 84, -4})
        EXPECT_FALSE(IsFluidoGruppoSpeciale(codice)) << codice;
}

// Saturation pairs against published tables (dew line), and back.
TEST(Refrigeranti, CoppiaSaturazione)
{
    struct Caso {
        int codice;
        double t, p, tolleranza;
    };
    const Caso casi[] = {{4, 40.0, 10.17, 0.1},  // R134a
                         {16, 45.0, 27.2, 0.4},  // R410A
                         {14, -10.0, 2.91, 0.05}, // ammonia
                         {43, -10.0, 26.5, 0.3}, // CO2
                         {12, 45.0, 17.6, 0.5}}; // R407C, dew
    for (const Caso& c : casi) {
        auto freon = CreaRefrigerante(c.codice);
        ASSERT_NE(freon, nullptr);
        const std::optional<double> p = PressioneSaturazione(*freon, c.t);
        ASSERT_TRUE(p) << c.codice;
        EXPECT_NEAR(*p, c.p, c.tolleranza) << c.codice;
        const std::optional<double> t = TemperaturaSaturazione(*freon, *p);
        ASSERT_TRUE(t) << c.codice;
        EXPECT_NEAR(*t, c.t, 0.05) << c.codice;
    }
    auto freon = CreaRefrigerante(4);
    EXPECT_FALSE(TemperaturaSaturazione(*freon, 0.0));
    EXPECT_FALSE(TemperaturaSaturazione(*freon, -3.0));
}

// Direct expansion: liquid at 38 °C into R404A evaporating at -10 °C flashes
// to about a third of vapour; a liquid colder than the evaporator (quality
// below zero) or no liquid at all (quality 1 or more) is refused.
TEST(Refrigeranti, TitoloIngresso)
{
    auto freon = CreaRefrigerante(13);
    ASSERT_NE(freon, nullptr);
    const std::optional<double> x = TitoloIngresso(*freon, 38.0, -10.0);
    ASSERT_TRUE(x);
    EXPECT_GT(*x, 0.25);
    EXPECT_LT(*x, 0.45);
    EXPECT_FALSE(TitoloIngresso(*freon, -20.0, -10.0));
    EXPECT_FALSE(TitoloIngresso(*freon, 200.0, -10.0));
}

TEST(Refrigeranti, PressioneProgetto)
{
    EXPECT_EQ(PressioneProgettoCondensatore(CODICE_VAPORE, 3.0), 5.0);
    EXPECT_EQ(PressioneProgettoCondensatore(CODICE_VAPORE, 3.04), 5.0);
    EXPECT_EQ(PressioneProgettoCondensatore(4, 10.2), 21.0);
    EXPECT_EQ(PressioneProgettoCondensatore(4, 21.0), 21.0);
    EXPECT_EQ(PressioneProgettoCondensatore(16, 27.0), 42.0);
    EXPECT_FALSE(PressioneProgettoCondensatore(16, 48.0));
    EXPECT_EQ(TemperaturaProgetto(47.0), 55.0);
    EXPECT_EQ(TemperaturaProgetto(45.0), 50.0);
    EXPECT_EQ(TemperaturaProgetto(-12.0), -5.0);
}

} // namespace

namespace {

// A 1 m capillary of 6 mm feeding R404A from 40 °C to -10 °C takes a
// sizeable part of the pressure difference; a longer one takes more, and
// none takes more than the whole difference.
TEST(Capillari, PerditaCresceConLaLunghezza)
{
    auto freon = CreaRefrigerante(13);
    ASSERT_NE(freon, nullptr);
    const double pc = *PressioneSaturazione(*freon, 40.0);
    const double pe = *PressioneSaturazione(*freon, -10.0);
    const double x = *TitoloIngresso(*freon, 38.0, -10.0);
    const std::optional<double> corto = PerditaCapillare(*freon, -10.0, 40.0, x, 500.0, 6, 0.01);
    const std::optional<double> lungo = PerditaCapillare(*freon, -10.0, 40.0, x, 1500.0, 6, 0.01);
    ASSERT_TRUE(corto);
    ASSERT_TRUE(lungo);
    EXPECT_GT(*corto, 0.0);
    EXPECT_GT(*lungo, *corto);
    EXPECT_LT(*lungo, pc - pe);
    EXPECT_FALSE(PerditaCapillare(*freon, 40.0, -10.0, x, 1000.0, 6, 0.01));
    EXPECT_FALSE(PerditaCapillare(*freon, -10.0, 40.0, x, 1000.0, 6, 0.0));
}

TEST(Capillari, MisuraDistributore)
{
    struct Caso {
        int diametro, fori;
        std::optional<double> misura;
    };
    const Caso casi[] = {{8, 31, 42.0}, {5, 31, 35.0}, {5, 41, std::nullopt}, {6, 2, 12.0},
                         {6, 13, 35.0}, {8, 1, std::nullopt}, {7, 4, 12.0}};
    for (const Caso& c : casi)
        EXPECT_EQ(MisuraDistributore(c.diametro, c.fori), c.misura) << c.diametro << " " << c.fori;
}

} // namespace
