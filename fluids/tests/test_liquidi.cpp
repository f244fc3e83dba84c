#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "CAcqua.h"
#include "CLiquido.h"
#include "Fluidi.h"
#include "if97.h"

#include <thread>
#include <vector>

namespace {

// IAPWS-95 / IF97 values for liquid water at 0.101325 MPa (NIST Chemistry
// WebBook, "Thermophysical properties of fluid systems", water).
TEST(Acqua, ValoriIapwsA1Atm) {
    const CAcqua a;
    struct {
        double t, rho, cp, mu, k;
    } const casi[] = {
        {20.0, 998.21, 4184.1, 1.0016e-3, 0.5984},
        {50.0, 988.03, 4180.6, 0.5465e-3, 0.6435},
        {80.0, 971.79, 4196.8, 0.3544e-3, 0.6701},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(a.Densita(c.t), c.rho, 0.05);
        EXPECT_NEAR(a.CaloreSpecifico(c.t), c.cp, 0.002 * c.cp);
        EXPECT_NEAR(a.Viscosita(c.t), c.mu, 0.005 * c.mu);
        EXPECT_NEAR(a.Conducivita(c.t), c.k, 0.005 * c.k);
    }
    EXPECT_EQ(a.GetIcePoint(), 0.0);
    EXPECT_EQ(a.GetFlashTemp(), CLiquido::kNonInfiammabile);
}

// Pure water's properties on the shared nodes (and between them) are its
// equations' to the last bit, whichever thread first asks for them.
TEST(Acqua, INodiCondivisiDannoLeEquazioni) {
    const auto diretta = [](double t) {
        const if97::Stato s = if97::AcquaLiquida(t);
        return ProprietaAcquaPura{s.rho, s.cp, if97::Viscosita(s.rho, s.T), if97::Conducibilita(s)};
    };
    std::vector<std::thread> thread;
    std::vector<int> diversi(4, 0);
    for (std::size_t n = 0; n < diversi.size(); ++n)
        thread.emplace_back([&, n] {
            const CAcqua acqua;
            for (double t = 0.0; t <= 200.0; t += 0.25) {
                const ProprietaAcquaPura e = diretta(t);
                diversi[n] += acqua.Densita(t) != e.rho || acqua.CaloreSpecifico(t) != e.cp
                              || acqua.Viscosita(t) != e.mu || acqua.Conducivita(t) != e.k;
            }
        });
    for (auto& t : thread)
        t.join();
    for (const int d : diversi)
        EXPECT_EQ(d, 0);
    const ProprietaAcquaPura* nodo = AcquaPuraAlNodo(42.5);
    ASSERT_NE(nodo, nullptr);
    EXPECT_EQ(nodo->rho, diretta(42.5).rho);
    EXPECT_EQ(AcquaPuraAlNodo(42.25), nullptr);
    EXPECT_EQ(AcquaPuraAlNodo(-0.5), nullptr);
    EXPECT_EQ(AcquaPuraAlNodo(200.5), nullptr);
}

// Melinder (2010): the tabulated values at each fit's reference point;
// the freezing points of the salts and alcohols are the fit's, those of the
// glycols ASHRAE's (next test).
TEST(Acqua, SoluzioniPuntoDiRiferimentoMelinder) {
    struct {
        unsigned tipo;
        double x, t, tGelo, rho, cp, k, lnmu;
    } const casi[] = {
        {CAcqua::kEtilenico, 30.8462, 31.728, -14.69, 1034, 3737, 0.472, 0.4705},
        {CAcqua::kPropilenico, 30.7031, 32.7083, -13.19, 1018, 3882, 0.4513, 0.6837},
        {CAcqua::kEtanolo, 29.2361, 8.1578, -19.41, 961.9, 4204, 0.4067, 1.474},
        {CAcqua::kMetanolo, 30.5128, 3.5359, -26.29, 958.1, 3887, 0.4175, 1.153},
        {CAcqua::kGlicerina, 36.1905, 8.9110, -13.0, 1093, 3486, 0.4532, 1.52},
        {CAcqua::kFormiatoPotassio, 29.1447, 5.8908, -20.19, 1189, 3144, 0.5253, 0.8088},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        CAcqua a;
        ASSERT_EQ(a.SetGlicole(c.tipo, c.x), 0);
        EXPECT_NEAR(a.GetIcePoint(), c.tGelo, 0.01);
        EXPECT_DOUBLE_EQ(a.Densita(c.t), c.rho);
        EXPECT_DOUBLE_EQ(a.CaloreSpecifico(c.t), c.cp);
        EXPECT_DOUBLE_EQ(a.Conducivita(c.t), c.k);
        EXPECT_NEAR(a.Viscosita(c.t), std::exp(c.lnmu) * 1e-3, 1e-15);
        EXPECT_EQ(a.GetTMin(), a.GetIcePoint());
    }
}

// ASHRAE Handbook Fundamentals (SI), chapter 31, tables 4 and 5: freezing
// point and volume % of aqueous ethylene and propylene glycol by mass %
// (the tables' rows, read through the SecCool data of CoolProp). Melinder's
// fit freezes up to 3 K colder above 40 %; the published points hold.
TEST(Acqua, GlicoliGeloTabelleAshrae) {
    struct {
        unsigned tipo;
        double massa, volume, tGelo;
    } const casi[] = {
        {CAcqua::kEtilenico, 10, 8.9, -3.2},   {CAcqua::kEtilenico, 20, 18.1, -7.8},
        {CAcqua::kEtilenico, 30, 27.7, -14.1}, {CAcqua::kEtilenico, 40, 37.5, -22.3},
        {CAcqua::kEtilenico, 50, 47.6, -33.8}, {CAcqua::kEtilenico, 60, 57.8, -48.3},
        {CAcqua::kPropilenico, 10, 9.6, -3.3}, {CAcqua::kPropilenico, 20, 19.4, -7.1},
        {CAcqua::kPropilenico, 30, 29.4, -12.7}, {CAcqua::kPropilenico, 40, 39.6, -21.1},
        {CAcqua::kPropilenico, 50, 49.9, -33.5}, {CAcqua::kPropilenico, 60, 60.0, -51.1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.massa);
        CAcqua m;
        ASSERT_EQ(m.SetGlicole(c.tipo, c.massa), 0);
        EXPECT_NEAR(m.GetIcePoint(), c.tGelo, 1e-9);
        // The same solution given by volume (kinds 2 and 3).
        CAcqua v;
        ASSERT_EQ(v.SetGlicole(c.tipo + 2, c.volume), 0);
        EXPECT_NEAR(v.GetFrazioneMassa(), c.massa / 100.0, 1e-9);
        EXPECT_NEAR(v.GetIcePoint(), c.tGelo, 1e-9);
        EXPECT_EQ(v.Densita(20.0), m.Densita(20.0));
    }
}

// ASHRAE Handbook Fundamentals (SI), chapter 31, tables of density, specific
// heat, viscosity and conductivity of industrially inhibited ethylene and
// propylene glycol by volume % (read through the SecCool data of CoolProp).
// The inhibitors add about half a per cent to the density; the tolerances
// are the spread between these tables and Melinder's: density 1 %, specific
// heat 2 %, conductivity 3 %, viscosity 10 % (20 to 80 °C).
TEST(Acqua, GlicoliProprietaTabelleAshrae) {
    struct {
        unsigned tipo;
        double volume, t, rho, cp, mu, k; // mu mPa s, k mW/m K
    } const casi[] = {
        {CAcqua::kEtilenicoVolume, 20, 20, 1029.72, 3815, 1.65, 497},
        {CAcqua::kEtilenicoVolume, 30, 40, 1036.78, 3702, 1.34, 473},
        {CAcqua::kEtilenicoVolume, 40, 60, 1039.61, 3602, 1.17, 444},
        {CAcqua::kEtilenicoVolume, 50, 20, 1073.35, 3281, 3.94, 380},
        {CAcqua::kEtilenicoVolume, 50, 80, 1038.46, 3512, 0.98, 411},
        {CAcqua::kPropilenicoVolume, 20, 20, 1019.01, 3973, 2.02, 492},
        {CAcqua::kPropilenicoVolume, 30, 60, 1006.44, 3958, 1.01, 475},
        {CAcqua::kPropilenicoVolume, 40, 40, 1025.30, 3768, 2.21, 415},
        {CAcqua::kPropilenicoVolume, 50, 20, 1042.87, 3532, 6.65, 362},
        {CAcqua::kPropilenicoVolume, 60, 80, 1003.81, 3603, 1.35, 337},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.volume << " " << c.t);
        CAcqua a;
        ASSERT_EQ(a.SetGlicole(c.tipo, c.volume), 0);
        EXPECT_NEAR(a.Densita(c.t), c.rho, 0.01 * c.rho);
        EXPECT_NEAR(a.CaloreSpecifico(c.t), c.cp, 0.02 * c.cp);
        EXPECT_NEAR(a.Viscosita(c.t) * 1e3, c.mu, 0.10 * c.mu);
        EXPECT_NEAR(a.Conducivita(c.t) * 1e3, c.k, 0.03 * c.k);
    }
}

TEST(Acqua, GlicoleFuoriCorrelazioneRifiutato) {
    CAcqua a;
    EXPECT_EQ(a.SetGlicole(CAcqua::kEtilenico, 70.0), 2);
    EXPECT_EQ(a.SetGlicole(9, 30.0), 1);
    EXPECT_EQ(a.SetGlicole(CAcqua::kEtilenicoVolume, 58.0), 2); // beyond ASHRAE's table
    EXPECT_EQ(a.SetGlicole(CAcqua::kPropilenicoVolume, -5.0), 2);
    EXPECT_EQ(a.GetFrazioneMassa(), 0.0); // still pure water
    // 50 vol % ethylene glycol lies between the rows 49.6 (52 %) and 50.6 (53 %).
    ASSERT_EQ(a.SetGlicole(CAcqua::kEtilenicoVolume, 50.0), 0);
    EXPECT_NEAR(a.GetFrazioneMassa(), 0.524, 1e-9);
}

TEST(Liquidi, FactoryCodici) {
    for (int codice : {3, 32, 0, 12, 48, -1, 69, 36, 43})
        EXPECT_EQ(CreaLiquido(codice, 0, 0.0), nullptr) << codice;
    const auto acqua = CreaLiquido(1, CAcqua::kPropilenico, 30.0);
    ASSERT_NE(acqua, nullptr);
    EXPECT_NEAR(acqua->GetIcePoint(), -12.7, 1.5);
}

// Every liquid of the list gives finite, positive, physically ordered
// values over its whole range, and holds them at the limits outside it.
TEST(Liquidi, OgniCodiceDaValoriFinitiNelCampo) {
    const int codici[] = {1,  2,  10, 11, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33,
                          34, 35, 37, 38, 39, 40, 41, 42, 44, 45, 46, 47, 49, 50, 51, 52, 53,
                          54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68};
    for (int codice : codici) {
        SCOPED_TRACE(codice);
        const auto l = CreaLiquido(codice, 0, 0.0);
        ASSERT_NE(l, nullptr);
        ASSERT_LT(l->GetTMin(), l->GetTMax());
        for (int i = 0; i <= 20; ++i) {
            const double t = l->GetTMin() + (l->GetTMax() - l->GetTMin()) * i / 20.0;
            EXPECT_TRUE(l->InRange(t));
            const double v[] = {l->Densita(t), l->CaloreSpecifico(t), l->Viscosita(t), l->Conducivita(t)};
            for (double x : v) EXPECT_TRUE(std::isfinite(x) && x > 0.0) << t;
            EXPECT_GT(l->Densita(t), 500.0);
            EXPECT_LT(l->Densita(t), 1400.0);
            EXPECT_GT(l->CaloreSpecifico(t), 800.0);
            EXPECT_LT(l->CaloreSpecifico(t), 4500.0);
        }
        EXPECT_FALSE(l->InRange(l->GetTMax() + 1.0));
        EXPECT_EQ(l->Densita(l->GetTMax() + 500.0), l->Densita(l->GetTMax()));
        EXPECT_EQ(l->Viscosita(l->GetTMin() - 500.0), l->Viscosita(l->GetTMin()));
        EXPECT_TRUE(std::isfinite(l->GetIcePoint()));
        EXPECT_TRUE(std::isfinite(l->GetFlashTemp()));
        EXPECT_TRUE(std::isfinite(l->GetTempMax()));
    }
}

// Brines sold by freezing point reach it: HyCool 30 freezes at -30 °C.
TEST(Liquidi, SalamoieAlLoroPuntoDiGelo) {
    EXPECT_NEAR(CreaLiquido(21, 0, 0.0)->GetIcePoint(), -30.0, 0.01);
    EXPECT_NEAR(CreaLiquido(49, 0, 0.0)->GetIcePoint(), -10.0, 0.01);
}

TEST(Liquidi, LiquidoUtenteProprietaFisse) {
    liq l;
    l.coefficienti = {3500.0, 1050.0, 0.004, 0.45};
    l.tMin = -20.0;
    l.tMax = 90.0;
    CLiquido u;
    u.SetProprieta(l);
    EXPECT_EQ(u.Densita(50.0), 1050.0);
    EXPECT_EQ(u.CaloreSpecifico(-10.0), 3500.0);
    EXPECT_EQ(u.Viscosita(0.0), 0.004);
    EXPECT_EQ(u.Conducivita(80.0), 0.45);
    EXPECT_FALSE(u.InRange(95.0));
    liq out;
    u.Proprieta(20.0, out);
    EXPECT_EQ(out.densita(), 1050.0);
}

// The altitude table of the pressure list: 250 m lies midway between
// 1.013 and 0.9546 bar; beyond the table the end value holds.
TEST(Liquidi, InterpTabellaQuote) {
    constexpr std::array<double, 29> kQuote{0, 1.013, 500, 0.9546, 1000, 0.8987, 1500, 0.8456,
                                            2000, 0.795, 2500, 0.7437, 3000, 0.7011, 4000, 0.6164,
                                            5000, 0.5402, 6000, 0.4751, 7000, 0.4106, 8000, 0.356,
                                            9000, 0.3074, 10000, 0.2644, -99.0};
    EXPECT_DOUBLE_EQ(CLiquido::Interp(kQuote, 250.0), (1.013 + 0.9546) / 2.0);
    EXPECT_DOUBLE_EQ(CLiquido::Interp(kQuote, 12000.0), 0.2644);
    EXPECT_DOUBLE_EQ(CLiquido::Interp(kQuote, -10.0), 1.013);
    // A falling table (pressure to altitude) works the same way.
    constexpr std::array<double, 7> kInversa{1.013, 0, 0.9546, 500, 0.8987, 1000, -99.0};
    EXPECT_DOUBLE_EQ(CLiquido::Interp(kInversa, 0.9546), 500.0);
    EXPECT_NEAR(CLiquido::Interp(kInversa, 0.92665), 750.0, 1e-9);
    EXPECT_EQ(CLiquido::Interp(std::span<const double>{}, 1.0), 0.0);
}

} // namespace
