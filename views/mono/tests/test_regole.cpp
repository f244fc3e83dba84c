// The single-phase screen's rules: stored codes, limits, engine statuses and
// the length fitting to a customer model.
#include "RegoleMono.h"

#include <gtest/gtest.h>

namespace {

// Every liquid mode survives the stored code: inlet mode with the outlet
// temperature or any of the five flows, outlet mode with any flow.
TEST(RegoleMono, ModoLiquidoAndataERitorno)
{
    for (int temperatura : {0, 1}) {
        const int voci = temperatura == 0 ? 6 : 5;
        for (int unita = 0; unita < voci; ++unita) {
            const int modo = ModoLiquido(temperatura, unita);
            const SelezioniLiquido s = DecodificaModoLiquido(CodiceModoLiquido(modo, temperatura));
            ASSERT_TRUE(s.selTemperatura);
            EXPECT_EQ(*s.selTemperatura, temperatura);
            EXPECT_EQ(s.selUnita, unita) << temperatura;
        }
    }
    // Outlet mode with the fourth flow unit: u = 4, stored 25, shown on the fourth entry.
    EXPECT_EQ(ModoLiquido(1, 3), 4);
    EXPECT_EQ(CodiceModoLiquido(4, 1), 25);
    EXPECT_EQ(ModoLiquido(1, 0), 1); // the first outlet-mode entry is a flow, not the outlet temperature
    // A row of the older form keeps the temperature selector as it is.
    const SelezioniLiquido vecchia = DecodificaModoLiquido(3);
    EXPECT_FALSE(vecchia.selTemperatura);
    EXPECT_EQ(vecchia.selUnita, 2);
}

TEST(RegoleMono, VoceGlicole)
{
    struct Caso {
        int codice;
        double percentuale;
        std::optional<int> voce;
    };
    for (const Caso& c : {Caso{3, 30.0, 3}, Caso{3, 0.0, std::nullopt}, Caso{0, 25.0, 0}, Caso{21, 0.0, 2},
                          Caso{22, 0.0, 3}, Caso{11, 0.0, 0}, Caso{15, 0.0, 1}}) {
        EXPECT_EQ(VoceGlicole(c.codice, c.percentuale), c.voce) << c.codice;
    }
}

TEST(RegoleMono, VelocitaMaxAcqua)
{
    struct Caso {
        int materiale;
        double t, v;
    };
    for (const Caso& c : {Caso{1, 50.0, 1.65}, Caso{5, 30.0, 2.0}, Caso{1, 100.0, 2.0}, Caso{1, 120.0, 1.15},
                          Caso{10, 60.0, 2.0}, Caso{6, 101.0, 1.5}, Caso{17, 99.0, 2.2}, Caso{3, 150.0, 2.0},
                          Caso{2, 150.0, 2.5}}) {
        EXPECT_DOUBLE_EQ(VelocitaMaxAcqua(c.materiale, c.t), c.v) << c.materiale << " " << c.t;
    }
}

TEST(RegoleMono, LimitiProgetto)
{
    struct Caso {
        double ta, tl, tMax, tMin, p;
    };
    for (const Caso& c : {Caso{27.0, 7.0, 90.0, -10.0, 15.0}, Caso{-15.0, 90.0, 95.0, -20.0, 15.0},
                          Caso{20.0, 130.0, 135.0, -10.0, 10.0}, Caso{-7.5, 60.0, 90.0, -10.0, 15.0},
                          Caso{-22.0, 50.0, 90.0, -25.0, 15.0}}) {
        const LimitiProgetto l = CalcolaLimitiProgetto(c.ta, c.tl);
        EXPECT_DOUBLE_EQ(l.tMax, c.tMax) << c.ta << " " << c.tl;
        EXPECT_DOUBLE_EQ(l.tMin, c.tMin) << c.ta << " " << c.tl;
        EXPECT_DOUBLE_EQ(l.pressione, c.p) << c.ta << " " << c.tl;
    }
}

// The number shown for a status is its remainder by 1000 (2008 is 8 of
// kind 2, not 2006; 10000 is 0 of kind 10).
TEST(RegoleMono, NumeroErroreModulo1000)
{
    struct Caso {
        int stato, numero, tipo;
    };
    for (const Caso& c : {Caso{2008, 8, 2}, Caso{2102, 102, 2}, Caso{3005, 5, 3}, Caso{7001, 1, 7}, Caso{10000, 0, 10},
                          Caso{41100, 100, 41}}) {
        const ErroreMotore e = DecodificaStato(c.stato);
        EXPECT_EQ(e.numero, c.numero) << c.stato;
        EXPECT_EQ(e.tipo, c.tipo) << c.stato;
    }
    for (int s : {0, 2008, 2101, 2102, 41100})
        EXPECT_TRUE(StatoAccettato(s)) << s;
    for (int s : {3005, 1001, 7001, 8001, 5002})
        EXPECT_FALSE(StatoAccettato(s)) << s;
    EXPECT_EQ(TestiErroreMotore(3, 5, -1).testo, 70050);
    EXPECT_EQ(TestiErroreMotore(8, 1, -1).testo, -1);
    EXPECT_EQ(TestiErroreMotore(15, 0, -1).dettaglio, 70086);
    EXPECT_EQ(TestiErroreMotore(100, 41030, 41040).testo, 41030);
    EXPECT_EQ(TestiErroreMotore(55, 0, -1).testo, 70010);
}

TEST(RegoleMono, NotaRisultato)
{
    struct Caso {
        double tUscita, st, passo;
        int stato, nota;
    };
    for (const Caso& c : {Caso{85.0, 0.0, 2.0, 0, 41160}, Caso{30.0, 1.0, 2.0, 0, 0}, Caso{30.0, 0.25, 2.8, 0, 41120},
                          Caso{30.0, 0.45, 2.1, 0, 41140}, Caso{30.0, 0.15, 3.5, 0, 41150},
                          Caso{30.0, 0.15, 2.1, 0, 41120}, Caso{30.0, 0.04, 2.0, 0, 0}, Caso{90.0, 0.0, 2.0, 41100, 41100}}) {
        EXPECT_EQ(NotaRisultato(c.tUscita, c.st, c.passo, c.stato), c.nota) << c.st << " " << c.passo;
    }
}

// The fittings never wrap round: a model shorter than the drawing's
// dimensions gives no length (the loop used to run away on an unsigned length).
TEST(RegoleMono, AdattamentoLunghezza)
{
    EXPECT_EQ(LunghezzaCliente2(1500, 60.7, 80.0, 1600.0), 1460);
    EXPECT_EQ(LunghezzaCliente2(1000, 60.0, 80.0, 1600.0), 1000);
    EXPECT_EQ(LunghezzaCliente2(1500, 60.0, 80.0, 0.0), std::nullopt);
    EXPECT_EQ(LunghezzaCliente2(1500, 60.0, 80.0, 140.0), std::nullopt);

    EXPECT_EQ(LunghezzaModello(1200, 50, 60.4, 80.0, 0.0, 0.0), 1050);     // 1200 - 70 - 80
    EXPECT_EQ(LunghezzaModello(1200, 68, 60.4, 80.0, 0.0, 0.0), 1040);
    EXPECT_EQ(LunghezzaModello(1200, 71, 0.0, 80.0, 25.0, 40.0), 930);     // x = 50 + 85 + 25 + 30
    EXPECT_EQ(LunghezzaModello(1200, 73, 0.0, 80.0, 25.0, 40.0), 900);     // x = 50 + 85 + 80 = 215
    EXPECT_EQ(LunghezzaModello(0, 50, 60.0, 80.0, 0.0, 0.0), std::nullopt);
    EXPECT_EQ(LunghezzaModello(100, 71, 0.0, 80.0, 25.0, 40.0), std::nullopt);
}

} // namespace
