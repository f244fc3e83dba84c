// The refrigerant-side rules the condenser and evaporator screens share,
// on the program's own refrigerant objects.
#include "Fluidi.h"
#include "Capillari.h"
#include "PressioneProgetto.h"
#include "Refrigeranti.h"
#include "refrigeranti/CFreon.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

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
// A steam coil in category 4 is built for 1 bar less at a time while that
// still covers the condensing pressure + 1 bar: here the category drops to 3
// at 20 bar, reached from 27 bar when condensing at 15 bar but not at 25.
TEST(Refrigeranti, CategoriaVaporeAbbassaLaPressioneDiProgetto)
{
    struct Caso {
        double pressione, pCondensazione;
        bool ammessa;
        double pressioneFinale;
    } const casi[] = {{27.0, 15.0, true, 20.0}, {27.0, 25.0, false, 26.0}, {18.0, 16.0, true, 18.0}};
    for (const Caso& c : casi) {
        double pressione = c.pressione;
        const bool ammessa =
            CategoriaVaporeAmmessa(pressione, c.pCondensazione, [&pressione] { return pressione > 20.0 ? 4 : 3; });
        EXPECT_EQ(ammessa, c.ammessa) << c.pressione << " " << c.pCondensazione;
        EXPECT_EQ(pressione, c.pressioneFinale) << c.pressione << " " << c.pCondensazione;
    }
}

// The pair's other value is rounded up to 2 decimals, but a value already at
// 2 decimals stays as it is, whatever its binary noise (1.1 * 100 is
// 110.00000000000001).
TEST(Refrigeranti, ValoreCoppiaArrotondaPerEccessoSenzaRumore)
{
    const struct {
        double valore, atteso;
    } casi[] = {{1.1, 1.1}, {0.29, 0.29}, {4.35, 4.35}, {120.21, 120.21}, {1.101, 1.11}, {1.1000001, 1.11},
                {-3.456, -3.45}, {0.0, 0.0}};
    for (const auto& c : casi)
        EXPECT_DOUBLE_EQ(ValoreCoppia(c.valore), c.atteso) << c.valore;
}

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

TEST(Refrigeranti, TemperaturaProgetto)
{
    EXPECT_EQ(TemperaturaProgetto(47.0), 55.0);
    EXPECT_EQ(TemperaturaProgetto(45.0), 50.0);
    EXPECT_EQ(TemperaturaProgetto(-12.0), -5.0);
}

// A tube list holding the walls 0.3 ... 1.0 mm of one material.
struct ListaTubi {
    double parete;
    double Seleziona(double w)
    {
        for (double d : {0.3, 0.35, 0.4, 0.5, 0.6, 0.75, 1.0})
            if (std::abs(d - w) < 1e-9)
                parete = d;
        return parete;
    }
};

struct CasoPressione {
    const char* nome;
    TuboProgetto tubo;
    double p;             // condensing (condenser) or evaporating pressure, bar abs
    bool evaporatore;
    std::optional<double> ps;
    double pareteFinale;
};

// The design pressure follows the wall finally selected and always holds
// the working pressure; a family that cannot hold it refuses the coil.
TEST(Refrigeranti, PressioneProgettoPerFamiglia)
{
    const TuboProgetto p3012{"P3012", 30.0, 1, 0.4, 0.0, 0.0};
    const TuboProgetto p3012sottile{"P3012", 30.0, 1, 0.35, 0.0, 0.0};
    const TuboProgetto p30{"P30", 30.0, 1, 0.5, 0.0, 0.0};
    const TuboProgetto p40{"P40", 40.0, 1, 0.35, 0.0, 0.0};
    const TuboProgetto p40inox{"P40", 40.0, 3, 0.5, 0.0, 0.0};
    const TuboProgetto p40acciaio{"P40", 40.0, 10, 0.4, 0.0, 0.0};
    const TuboProgetto p25{"P25", 25.0, 1, 0.3, 0.0, 0.0};
    const TuboProgetto p25collettore22{"P25", 25.0, 1, 0.5, 22.0, 1.0};
    const TuboProgetto p50{"P50", 50.0, 1, 0.35, 0.0, 0.0};
    const TuboProgetto p50spesso{"P50", 50.0, 1, 0.75, 0.0, 0.0};
    const TuboProgetto p40aisi{"P40", 40.0, 6, 0.5, 0.0, 0.0};
    const CasoPressione casi[] = {
        {"P3012 0.4 mm at 25 bar keeps its row", p3012, 25.0, false, 26.0, 0.4},
        {"P3012 0.35 mm at 30 bar takes 0.6 mm", p3012sottile, 30.0, false, 42.0, 0.6},
        {"P3012 0.4 mm at 30 bar: the 0.6 mm wall's pressure", p3012, 30.0, false, 42.0, 0.6},
        {"P30 copper at 33 bar", p30, 33.0, false, std::nullopt, 0.5},
        {"P30 copper at 25 bar takes 1.0 mm", p30, 25.0, false, 32.0, 1.0},
        {"P40 copper at 18 bar", p40, 18.0, false, 21.0, 0.35},
        {"P40 copper at 23 bar takes 0.75 mm", p40, 23.0, false, 42.0, 0.75},
        {"P40 copper at 30 bar takes 1.0 mm", p40, 30.0, false, 42.0, 1.0},
        {"P40 copper at 45 bar", p40, 45.0, false, std::nullopt, 1.0},
        {"P40 stainless at 20 bar", p40inox, 20.0, false, 25.0, 0.5},
        {"P40 stainless at 27 bar", p40inox, 27.0, false, 42.0, 0.5},
        {"P40 steel at 25 bar", p40acciaio, 25.0, false, std::nullopt, 0.4},
        {"P25 0.3 mm, header not sized", p25, 20.0, false, 26.0, 0.3},
        {"P25 header 22 x 1.0", p25collettore22, 20.0, false, 39.0, 0.5},
        {"P50 copper at 15 bar", p50, 15.0, false, 21.0, 0.35},
        {"P50 thick wall at 15 bar", p50spesso, 15.0, false, 16.0, 0.75},
        {"P50 thick wall at 20 bar holds less", p50spesso, 20.0, false, std::nullopt, 0.75},
        {"evaporator P3012 0.35 mm at 24 bar takes 0.4 mm", p3012sottile, 24.0, true, 26.0, 0.4},
        {"evaporator P3012 0.4 mm at 24 bar", p3012, 24.0, true, 26.0, 0.4},
        {"evaporator P3012 at 27 bar takes 0.6 mm", p3012, 27.0, true, 42.0, 0.6},
        {"evaporator P40 copper, CO2 at -10 °C", p40, 26.5, true, 42.0, 1.0},
        {"evaporator P40 copper at 4 bar", p40, 4.0, true, 21.0, 0.35},
        {"evaporator P30 copper at 33 bar", p30, 33.0, true, std::nullopt, 0.5},
        {"evaporator, tube material 6", p40aisi, 8.0, true, 25.0, 0.5},
        {"evaporator P25 at 27 bar takes 0.5 mm", p25, 27.0, true, 42.0, 0.5},
    };
    for (const CasoPressione& c : casi) {
        ListaTubi lista{c.tubo.parete};
        const SelezionaParete seleziona = [&lista](double w) { return lista.Seleziona(w); };
        const std::optional<double> ps = c.evaporatore
                                             ? PressioneProgettoEvaporatore(c.tubo, c.p, c.p + 15.0, seleziona)
                                             : PressioneProgettoCondensatore(c.tubo, c.p, false, seleziona);
        EXPECT_EQ(ps, c.ps) << c.nome;
        EXPECT_DOUBLE_EQ(lista.parete, c.pareteFinale) << c.nome;
    }
    ListaTubi lista{0.35};
    const SelezionaParete seleziona = [&lista](double w) { return lista.Seleziona(w); };
    EXPECT_EQ(PressioneProgettoCondensatore(p40, 3.0, true, seleziona), 5.0);
    EXPECT_EQ(PressioneProgettoCondensatore(p40, 3.04, true, seleziona), 5.0);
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
