#include "RicercaLunghezza.h"

#include <gtest/gtest.h>

namespace {

// The length search on faces of a 25 mm tube pitch with standard air (no
// density or humidity correction): where it stops, how many faces it
// evaluated and what face it leaves.
TEST(RicercaLunghezza, DoveSiFerma)
{
    struct Caso {
        const char* nome;
        double portata;
        double rapporto;
        double velMin, velMax;
        int altezzaMax;
        int valutazioni, cercata, lunghezza, tubi;
    } const casi[] = {
        // 500 x 500 mm: 2700 m3/h is 3 m/s, inside the window at once.
        {"subito nella finestra", 2700.0, 1.0, 0.8, 6.0, 1920, 1, 500, 500, 20},
        // Too slow at the lower bound: one step down is below the bound.
        {"sotto la finestra al limite", 100.0, 1.0, 0.8, 6.0, 1920, 1, 300, 500, 20},
        // Taller than allowed and too fast: one face only.
        {"faccia troppo alta", 100000.0, 1.0, 0.8, 6.0, 100, 1, 500, 500, 20},
        // Too fast up to 1900 mm: 500, 700, ... 1900, then past the upper bound.
        {"sempre troppo veloce", 40000.0, 2.0, 0.8, 6.0, 1920, 8, 2100, 1900, 38},
        // The window lies between 500 and 700 mm: up, down, up and stop.
        {"finestra piu stretta di un passo", 9000.0, 1.0, 6.0, 9.0, 1920, 3, 700, 500, 20},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ParametriRicercaLunghezza p;
        p.portataAria = c.portata;
        p.rapporto = c.rapporto;
        p.velMin = c.velMin;
        p.velMax = c.velMax;
        p.altezzaMax = c.altezzaMax;
        p.passoTubi = 25.0;
        const EsitoRicercaLunghezza e = CercaLunghezza(p);
        EXPECT_EQ(e.valutazioni, c.valutazioni);
        EXPECT_EQ(e.lunghezzaCercata, c.cercata);
        EXPECT_EQ(e.lunghezza, c.lunghezza);
        EXPECT_EQ(e.tubi, c.tubi);
        EXPECT_DOUBLE_EQ(e.altezza, c.tubi * 25.0);
    }
}

// Whole tubes: 500 mm at ratio 3 on a 25 mm pitch is 6 tubes, 150 mm high;
// the velocity is that of humid air at the inlet density.
TEST(RicercaLunghezza, TubiInteriEVelocita)
{
    ParametriRicercaLunghezza p;
    p.rapporto = 3.0;
    p.passoTubi = 25.0;
    p.portataAria = 270.0;
    p.fattoreDensita = 1.1;
    p.umiditaAssoluta = 0.01;
    const EsitoRicercaLunghezza e = CercaLunghezza(p);
    EXPECT_EQ(e.tubi, 6);
    EXPECT_DOUBLE_EQ(e.altezza, 150.0);
    EXPECT_NEAR(VelocitaFrontale(270.0, 500, 150.0, 1.1, 0.01), 270.0 / 3600.0 / 0.075 * 1.1 * 1.01, 1e-12);
}

} // namespace
