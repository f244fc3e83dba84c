// Air-side pressure drops, drawing dimensions, frame depth and header allowances.
#include "AmbienteRegole.h"
#include "CampiGeom.h"
#include "DatiCalcolo.h"
#include "PerditeAria.h"
#include "QuoteDisegno.h"
#include "risultato.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Dynamic pressure factor of the connection rule: w^2 x 0.0625 x 100000 / 10332.
double Perdita(double w, double zeta)
{
    return w * w * zeta * 0.0625 * 100000.0 / 10332.0;
}

raccordo Raccordo(int tipo = 0, int forma = 0, double a = 0.0, double b = 0.0)
{
    raccordo r;
    r.tipo = tipo;
    r.variante = forma;
    r.valore1 = a;
    r.valore2 = b;
    return r;
}

} // namespace

TEST(PerditeAria, DuctConnectionsByTheirAreaRatio)
{
    geom g;
    g.lunghezza = 1000;
    g.altezza = 800.0;
    dim d;
    d.tAriaIngresso = 20.0;
    d.umiditaIngresso = 50.0;
    d.pressioneGas = 1.01325;
    risultato r;
    r.velGas = 2.5;
    r.tUscitaGas = 20.0;
    r.urUscitaGas = 50.0;
    struct caso {
        raccordo ingresso, uscita;
        double dpIngresso, dpUscita;
    } casi[] = {
        // A square inlet of a tenth of the face: the table's first point, 81.
        {Raccordo(1, 1, std::sqrt(80000.0)), Raccordo(), Perdita(2.5, 81.0), 0.0},
        // Half the face: 1; kind 2 takes 0.52 of it.
        {Raccordo(1, 1, std::sqrt(400000.0)), Raccordo(), Perdita(2.5, 1.0), 0.0},
        {Raccordo(2, 1, std::sqrt(400000.0)), Raccordo(), Perdita(2.5, 0.52), 0.0},
        // Rectangle of 0.35 of the face: between 5 and 2.25.
        {Raccordo(1, 3, 700.0, 400.0), Raccordo(), Perdita(2.5, 3.625), 0.0},
        // Outlet of half the face: contraction 0.11 at twice the face velocity.
        {Raccordo(), Raccordo(1, 3, 1000.0, 400.0), 0.0, Perdita(5.0, 0.11)},
        // Other outlet kinds: 0.02; a round one of 400 mm.
        {Raccordo(), Raccordo(3, 2, 400.0), 0.0, Perdita(2.5 * 800000.0 / (400.0 * 400.0 * 3.1415 * 0.25), 0.02)},
        // Fitted but without a size: nothing.
        {Raccordo(1, 1, 0.0), Raccordo(1, 1, 0.0), 0.0, 0.0},
    };
    for (caso& c : casi) {
        c.ingresso.valore3 = c.uscita.valore3 = 99.0;
        const double totale = CalcolaDpAttacchiAria(g, d, r, c.ingresso, c.uscita);
        EXPECT_NEAR(c.ingresso.valore3, c.dpIngresso, 1e-9);
        EXPECT_NEAR(c.uscita.valore3, c.dpUscita, 1e-9);
        EXPECT_NEAR(totale, c.dpIngresso + c.dpUscita, 1e-9);
    }
    // Warmer outlet air is lighter and leaves faster.
    raccordo nessuno;
    raccordo uscita = Raccordo(1, 3, 1000.0, 400.0);
    r.tUscitaGas = 40.0;
    CalcolaDpAttacchiAria(g, d, r, nessuno, uscita);
    EXPECT_GT(uscita.valore3, Perdita(5.0, 0.11));
}

TEST(PerditeAria, DropletSeparatorCurves)
{
    struct caso {
        unsigned tipo;
        double v, dp;
    } casi[] = {
        {0, 2.5, 0.0},
        {1, 0.1, 5.0},
        {1, 3.0, (0.6857 * 9 - 0.2743 * 3 + 0.4086) * 9.8},
        {2, 1.0, 5.0},
        {5, 1.0, (0.5143 + 2.7543 - 3.7686) * 9.8},
        {3, 2.5, 0.242424242424227 * 39.0625 - 2.5050505050503 * 15.625 + 11.999999999999 * 6.25 - 8.49927849927647 * 2.5
                     + 0.119047619046138},
        {6, 2.0, 0.300882000823413 * 8 + 6.30375449536306 * 2 - 0.467909171011782},
        {7, 2.0, -1.0},
    };
    for (const caso& c : casi)
        EXPECT_NEAR(CalcolaDpSeparatore(c.v, c.tipo), c.dp, 1e-9) << c.tipo << " " << c.v;
}

using Quote = ProvaRegole;

TEST_F(Quote, CentreDistanceOfTheConnections)
{
    struct caso {
        int geometria, ranghi, tubi, circuiti, misuraUscita;
        double interasse;
    } casi[] = {
        {94, 3, 20, 1, 5, 34.64},        // one circuit, 3 rows: (R - 2) x Pr
        {13, 3, 20, 1, 5, 60.0},         // in-line geometry 13: (R - 1) x Pr
        {2, 8, 20, 80, 5, 130.0},        // two passes on geometry 2
        {1, 7, 20, 70, 8, 120.0},        // two passes, 7 rows, outlet size 8
        {1, 7, 20, 70, 5, 150.0},
        {1, 10, 20, 40, 5, 468.0},       // deep coil, two circuits per tube row: (R - 1) x Pr
        {113, 13, 20, 40, 5, 216.0},     // beyond the table's 12 rows: (R - 3) x Pr
        {94, 4, 20, 10, 5, 104.0},       // [INTERASSI P40] for 4 rows, outlet size 5
        {113, 2, 20, 20, 0, 43.0},       // [INTERASSI P25-A]: a light coil
    };
    for (const caso& c : casi) {
        geom g = BatteriaCatalogo(c.geometria, 2, c.ranghi, c.tubi, 1000, c.circuiti, 2.5);
        g.collettoreIn.dimensione = g.collettoreOut.dimensione = c.misuraUscita;
        g.collettoreIn.diametroEsterno = g.collettoreOut.diametroEsterno = 48.0;
        g.collettoreIn.spessore = g.collettoreOut.spessore = 1.5;
        g.pMaker = &regole;
        EXPECT_DOUBLE_EQ(regole.InterasseAttacchi(g, true), c.interasse) << c.geometria << " " << c.ranghi;
    }
    // A drip tray moves the 25 mm pattern to the heavier table.
    g_bacinella = 1016;
    geom g = BatteriaCatalogo(113, 2, 2, 20, 1000, 20, 2.5);
    g.collettoreOut.dimensione = 0;
    EXPECT_DOUBLE_EQ(regole.InterasseAttacchi(g, true), 53.0);
}

TEST_F(Quote, DrawingDimensions)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE); // P40, 20 tubes, 48 mm headers of size 5
    EXPECT_DOUBLE_EQ(QuotaAltezzaAttacchi(g, 1), 20 * 40 - 48.0);
    geom p50 = BatteriaCatalogo(5, 2, 4, 20, 1000, 10, 2.5);
    p50.collettoreOut.diametroEsterno = 48.0;
    EXPECT_DOUBLE_EQ(QuotaAltezzaAttacchi(p50, 1), 20 * 50 + 5 - 48.0);
    geom uno = BatteriaCatalogo(94, 2, 4, 20, 1000, 1, 2.5);
    EXPECT_DOUBLE_EQ(QuotaAltezzaAttacchi(uno, 1), 19 * 40 + 20.0);
    uno.ranghi = 1;
    uno.tubi = 21;
    EXPECT_DOUBLE_EQ(QuotaAltezzaAttacchi(uno, 1), 19 * 40.0);

    g.lunghezza = 1234;
    EXPECT_DOUBLE_EQ(QuotaMargine(g), 64.0);
    EXPECT_DOUBLE_EQ(MezzoDiametroCollettore(g, true), 75.0);
    g_categoriaFlangia = 4;
    EXPECT_DOUBLE_EQ(MezzoDiametroCollettore(g, false), 76.2);
    EXPECT_DOUBLE_EQ(QuotaCollettore(g, true), 140.0 + 40.0 + 48.0);
    g.collettoreOut.dimensione = 0;
    EXPECT_DOUBLE_EQ(QuotaCollettore(g, false), 85.0 + 40.0 + 48.0);

    // Bottom connection: half the 48.3 mm steel header plus 40 mm.
    EXPECT_DOUBLE_EQ(regole.SpessoreAttaccoBasso(BatteriaPredefinita(regole, 2, MONOFASE)), 65.0);
    geom profonda = BatteriaCatalogo(94, 2, 9, 20, 1000, 10, 2.5);
    EXPECT_EQ(regole.SpessoreAttaccoBasso(profonda), 0.0);
}

TEST_F(Quote, FrameDepthAndItsOptions)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE);
    // 4 rows of 34.64 mm + 40 mm, up to 5 mm: 180; outlet size 5 is position 3: + 30.
    EXPECT_EQ(regole.SpessoreTelaio(g, false, 1), 210);
    EXPECT_EQ(regole.SpessoreTelaio(g, true, 1), 230);
    EXPECT_DOUBLE_EQ(regole.SpessoreTelaioBase(g), 230.0);
    EXPECT_DOUBLE_EQ(regole.QuotaBordoAttacchi(g), (210.0 - 104.0) / 2.0);
    g_cassaTenuta = 1;
    EXPECT_EQ(regole.SpessoreTelaio(g, false, 1), 270);
    g_cassaTenuta = 0;
    g_bacinellaInclinata = 1;
    EXPECT_GE(regole.SpessoreTelaio(g, false, 1), 240);
    g_tipoSeparatore = 3;
    EXPECT_EQ(regole.SpessoreTelaio(g, false, 1), 240 + 180);
    // A depth given with the coil stands over every rule.
    g.telaio.riservato = 333;
    EXPECT_EQ(regole.SpessoreTelaio(g, false, 1), 333);

    // A shallow coil with a sloped tray: at least 160 + 30.
    AzzeraImpostazioni();
    g_bacinellaInclinata = 1;
    geom sottile = BatteriaCatalogo(94, 2, 1, 20, 1000, 10, 2.5);
    sottile.collettoreOut.dimensione = 3;
    EXPECT_EQ(regole.SpessoreTelaio(sottile, false, 1), 190);
}

TEST_F(Quote, FrameDepthOfThe25mmPatternBySupportsAndCircuits)
{
    // 2 rows, 8 circuits on 4 tubes, no trays: under 2000 mm the light rows,
    // from 2000 mm (one intermediate support) the rows 10 mm deeper.
    geom g = BatteriaCatalogo(113, 2, 2, 4, 1999, 8, 2.5);
    g.collettoreOut.dimensione = 2;
    const int leggera = regole.SpessoreTelaio(g, false, 1);
    EXPECT_EQ(leggera, 85 + 30);
    g.lunghezza = 2000;
    EXPECT_EQ(regole.SpessoreTelaio(g, false, 1), leggera + 10);
    // Without a frame row the depth is 0 and the reason says which.
    g.ranghi = 31;
    EXPECT_EQ(regole.SpessoreTelaio(g, false, 1), 0);
    geom p45 = BatteriaCatalogo(94, 2, 4, 20, 1000, 10, 2.5);
    p45.collettoreOut.dimensione = 14;
    EXPECT_EQ(regole.SpessoreTelaio(p45, false, 1), 0);
    EXPECT_EQ(regole.UltimoEsito().codice, REGOLE_SPESSORE_TELAIO);
}

TEST_F(Quote, FrameOfThe45mmPattern)
{
    geom g;
    g.passoTubi = 45.0;
    g.larghezza = 39.0;
    g.ranghi = 4;
    g.tubi = 20;
    g.circuiti = 1;
    g.telaio.spessore = 1.5;
    campi::DiametroEsterno(g.attaccoIn) = campi::DiametroEsterno(g.attaccoOut) = 28.0;
    // One circuit: both connections behind the largest odd number of rows below 4.
    const int r1 = regole.SpessoreTelaio(g, false, 1);
    EXPECT_DOUBLE_EQ(regole.m_layoutPasso45[1], 3 * 39.0);
    EXPECT_DOUBLE_EQ(regole.m_layoutPasso45[9], 3 * 39.0);
    EXPECT_DOUBLE_EQ(regole.m_layoutPasso45[2], 1.0);
    // Core 4 x 39 + 3 + 3 + 1 = 163, + 30 = 193; at the connections 117 + 28 + 20 = 165: R1 195.
    EXPECT_EQ(r1, 195);
    EXPECT_DOUBLE_EQ(regole.m_layoutPasso45[0], 195.0);
}

TEST_F(Quote, RoomForTheHeaderEnds)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE);
    EXPECT_EQ(regole.SpazioCollettori(-1, g), 65.0);
    EXPECT_EQ(regole.SpazioCollettori(4, g), 60.0);
    g_cassaTenuta = 1;
    EXPECT_EQ(regole.SpazioCollettori(-1, g), 75.0);
    g_cassaTenuta = 0;
    g.collettoreOut.dimensione = 10;
    EXPECT_EQ(regole.SpazioCollettori(-1, g), 95.0);
    // Two passes on 5 rows or more raise it to 80.
    geom passi = BatteriaCatalogo(94, 2, 6, 20, 1000, 60, 2.5);
    EXPECT_EQ(regole.SpazioCollettori(-1, passi), 80.0);
    // Steel tubes.
    geom acciaio = BatteriaCatalogo(105, 2, 4, 20, 1000, 10, 2.5);
    EXPECT_EQ(regole.SpazioCollettori(-1, acciaio), 80.0);
    // The 25 mm pattern by weight and circuits, whatever the header size.
    geom p25 = BatteriaPredefinita(regole, 2, MONOFASE);
    p25 = BatteriaCatalogo(113, 2, 2, 20, 1000, 20, 2.5);
    p25.pMaker = &regole;
    Costruisci(regole, p25, CondizioniPredefinite(MONOFASE), MONOFASE);
    p25.collettoreOut.dimensione = 10;
    EXPECT_EQ(regole.SpazioCollettori(-1, p25), 40.0);
    p25.circuiti = 41;
    EXPECT_EQ(regole.SpazioCollettori(-1, p25), 50.0);
}

TEST_F(Quote, HeaderProtrusionBeyondTheFrame)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE); // outlet size 5
    EXPECT_EQ(regole.SporgenzaCollettore(g, 1, false, true), 115);
    EXPECT_EQ(regole.SporgenzaCollettore(g, 4, true, true), 115);
    g_bordoAlto = 1;
    g_cassaTenuta = 1;
    EXPECT_EQ(regole.SporgenzaCollettore(g, 1, false, true), 135);
    g.collettoreOut.dimensione = 12;
    EXPECT_EQ(regole.SporgenzaCollettore(g, 1, false, true), 0);
    g.collettoreOut.dimensione = -1;
    EXPECT_EQ(regole.SporgenzaCollettore(g, 1, false, true), 90); // no size: the options under the 90 mm floor
    // Condenser: the next size of the inlet header; 11 is past the table.
    g.collettoreIn.dimensione = 11;
    EXPECT_EQ(regole.SporgenzaCollettore(g, 3, false, true), 0);
    // Evaporator: the distributors.
    AzzeraImpostazioni();
    geom ed = BatteriaPredefinita(regole, 2, EVAPORATORE);
    ed.diametroDistributore[0] = 22.0;
    // 50 + 22 + the TIPO 2 row of one hole for 6 mm capillaries (25): 97, up to 5 mm: 100.
    EXPECT_EQ(regole.SporgenzaCollettore(ed, 2, false, true), 100);
}
