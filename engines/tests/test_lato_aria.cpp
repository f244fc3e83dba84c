// Air side of plate fins: the fin kind read from the fin record, the corrugated
// surface of wavy (herringbone) fins and their j and f factors of Wang, Jang &
// Chiou (1999), "A heat transfer and friction correlation for wavy fin-and-tube
// heat exchangers", Int. J. Heat Mass Transfer 42, 1919-1924; the factors below
// the Reynolds numbers of the data.
#include <gtest/gtest.h>

#include <cmath>

#include "BatteriaTipica.h"
#include "CBatteria.h"
#include "CGeometriaBatteria.h"
#include "CLatoAria.h"

namespace {

// 5/8" copper tubes (0.4 mm wall) on the 38.1 x 33 mm staggered pattern of the
// wavy-fin data, 0.12 mm aluminium fins at 3 mm pitch: inside the ranges of the
// wavy correlation (Dc 16.12 mm, Fp 3 mm, wave angle 12.3 deg).
geom GeometriaDati(bool ondulata)
{
    geom g = BatteriaTipica();
    g.tubi = 20;
    g.passoTubi = 38.1;
    g.altezza = 20 * 38.1;
    g.larghezza = 33.0;
    g.lunghezza = 1200;
    g.passoAletta = 3.0;
    for (auto& r : g.coeffAttivi) r.pal = 3.0;
    for (auto& r : g.coefficienti) r.pal = 3.0;
    g.tubo.diametroEsterno = 15.88;
    g.tubo.spessore = 0.4;
    g.tubo.diametroInterno = 15.08;
    g.aletta.spessore = 0.12;
    g.aletta.valore4 = ondulata ? 1 : 0; // PROFILO of the fin list
    g.aletta.valore2 = ondulata ? 1.8 : 0.0; // PROFONDITAONDA, mm
    return g;
}

CLatoAria::Coefficienti Fattori(const CGeometriaBatteria& geo, double re, const std::array<coeff, 6>* righe = nullptr)
{
    CLatoAria aria;
    aria.Imposta(geo, righe);
    CLatoAria::Proprieta p;
    return aria.Calcola(re * p.mu / geo.dc, p);
}

} // namespace

TEST(AlettaOndulata, ProfiloDalRecordDellAletta)
{
    // Profile code 1 makes a wavy fin whose fins are longer by the secant of the
    // wave angle: two waves to the 33 mm row pitch, Xf = 8.25 mm, Pd = 1.8 mm.
    CGeometriaBatteria liscia, ondulata;
    ASSERT_TRUE(liscia.Imposta(GeometriaDati(false), 4, 3.0));
    ASSERT_TRUE(ondulata.Imposta(GeometriaDati(true), 4, 3.0));
    EXPECT_EQ(liscia.profonditaOnda, 0.0);
    EXPECT_DOUBLE_EQ(ondulata.profonditaOnda, 1.8e-3);
    EXPECT_DOUBLE_EQ(ondulata.semiOnda, 8.25e-3);
    EXPECT_NEAR(ondulata.aAlette / liscia.aAlette, std::hypot(8.25, 1.8) / 8.25, 1e-12);
    EXPECT_NEAR(ondulata.aEsterna - ondulata.aAlette, liscia.aEsterna - liscia.aAlette, 1e-15);
    EXPECT_DOUBLE_EQ(ondulata.aMinima, liscia.aMinima);

    // A wavy fin without its depth takes the 1.8 mm of the correlation's data; a
    // profile code on a spiral fin or a bare tube changes nothing.
    geom senzaProfondita = GeometriaDati(true);
    senzaProfondita.aletta.valore2 = 0.0;
    CGeometriaBatteria g;
    ASSERT_TRUE(g.Imposta(senzaProfondita, 4, 3.0));
    EXPECT_DOUBLE_EQ(g.profonditaOnda, 1.8e-3);
    geom spirale = GeometriaDati(true);
    spirale.spiroidale = true;
    ASSERT_TRUE(g.Imposta(spirale, 4, 3.0));
    EXPECT_EQ(g.profonditaOnda, 0.0);
    geom nudo = GeometriaDati(true);
    nudo.tuboLiscio = true;
    ASSERT_TRUE(g.Imposta(nudo, 4, 3.0));
    EXPECT_EQ(g.profonditaOnda, 0.0);
}

TEST(AlettaOndulata, ColburnComeLeRigheDelDatabase)
{
    // The coefficient rows of the wavy sets are fitted (data/tools/coefficienti.py)
    // to the same correlation, held inside its data and never below the plain fin
    // of any thickness the catalogue offers (a thicker fin narrows the channels and
    // raises the plain fin's j by up to a fifth), over the Re of the wavy data: j
    // without rows, for the set's own fin, stays within the fit's 3.7 % of the
    // rows or below them.
    struct Caso {
        double pt, pl, de, sf, fp;
        int ranghi;
        double a, b, c, d; // ASECCO, BSECCO, C, D of the seed row
    };
    const Caso casi[] = {
        {40.0, 34.64, 15.88, 0.11, 3.0, 2, -9.456906e-01, -0.7732, 1.526370e+00, -0.5940}, // set 4
        {40.0, 34.64, 15.88, 0.11, 3.0, 4, 5.269455e-01, -0.4810, 0.0, 0.0},               // set 4
        {60.0, 30.0, 15.88, 0.11, 4.0, 3, 1.898858e-01, -0.3435, 3.678933e+02, -1.6560},    // set 8
        {60.0, 52.0, 19.05, 0.15, 2.5, 6, 4.848993e-01, -0.4643, 0.0, 0.0},                 // set 7
    };
    for (const Caso& c : casi) {
        geom g = GeometriaDati(true);
        g.passoTubi = c.pt;
        g.larghezza = c.pl;
        g.tubo.diametroEsterno = c.de;
        g.tubo.diametroInterno = c.de - 0.8;
        g.aletta.spessore = c.sf;
        CGeometriaBatteria geo;
        ASSERT_TRUE(geo.Imposta(g, c.ranghi, c.fp));
        for (double re : {600.0, 1500.0, 4500.0}) {
            const double jRiga = c.a * std::pow(re, c.b) + c.c * std::pow(re, c.d);
            const double j = Fattori(geo, re).j;
            EXPECT_LT(j / jRiga, 1.037) << c.pt << "x" << c.pl << " N " << c.ranghi << " Re " << re;
            EXPECT_GT(j / jRiga, 0.6) << c.pt << "x" << c.pl << " N " << c.ranghi << " Re " << re;
        }
    }
}

TEST(AlettaOndulata, AttritoNeiCampiDeiDati)
{
    // Inside the data: the friction factor falls with Re, rises with the wave
    // depth and lies above the flat fin's of the same pattern, by less than half.
    CGeometriaBatteria liscia, ondulata, profonda;
    ASSERT_TRUE(liscia.Imposta(GeometriaDati(false), 2, 3.0));
    ASSERT_TRUE(ondulata.Imposta(GeometriaDati(true), 2, 3.0));
    geom g = GeometriaDati(true);
    g.aletta.valore2 = 2.1;
    ASSERT_TRUE(profonda.Imposta(g, 2, 3.0));
    double prima = 1.0;
    for (double re : {600.0, 1000.0, 2000.0, 4000.0, 8000.0}) {
        const double f = Fattori(ondulata, re).f;
        EXPECT_LT(f, prima) << re;
        prima = f;
        EXPECT_GT(Fattori(profonda, re).f, f) << re;
    }
    for (double re : {2000.0, 4000.0, 8000.0}) {
        const double rapporto = Fattori(ondulata, re).f / Fattori(liscia, re).f;
        EXPECT_GT(rapporto, 1.03) << re;
        EXPECT_LT(rapporto, 1.4) << re;
    }
}

TEST(AlettaOndulata, AttritoMaiSottoLAlettaPiana)
{
    // The 60 x 52 pattern lies far outside the wavy data (wave angle 7.9 deg,
    // Ao/At about 40): there the correlation would give about a third of the flat
    // fin's friction, less than the laminar friction of the fin channels alone.
    geom gl = GeometriaDati(false), go = GeometriaDati(true);
    for (geom* g : {&gl, &go}) {
        g->passoTubi = 60.0;
        g->larghezza = 52.0;
    }
    CGeometriaBatteria liscia, ondulata;
    ASSERT_TRUE(liscia.Imposta(gl, 4, 3.0));
    ASSERT_TRUE(ondulata.Imposta(go, 4, 3.0));
    for (double re : {1000.0, 4000.0}) EXPECT_DOUBLE_EQ(Fattori(ondulata, re).f, Fattori(liscia, re).f) << re;
}

TEST(AlettaOndulata, PerditaDiCaricoDellaBatteriaOltreQuellaPiana)
{
    // The same coil with flat and with wavy fins, at the same air flow and the same
    // coefficient rows: the heat transfer follows the rows (plus the corrugated
    // surface), the air pressure drop that of the wavy fin.
    auto calcola = [](bool ondulata, risultato& r) {
        geom g = GeometriaDati(ondulata);
        dim d = CondizioniTipiche(true);
        d.portataAria = 8000.0; // 2.5 m/s through the face
        CBatteria b;
        EXPECT_TRUE(b.SetInit(&d, &g));
        b.m_pRisultato = &r;
        b.Calcolo();
        return r.errore;
    };
    risultato liscia, ondulata;
    ASSERT_EQ(calcola(false, liscia), 0);
    ASSERT_EQ(calcola(true, ondulata), 0);
    EXPECT_DOUBLE_EQ(ondulata.velGas, liscia.velGas);
    EXPECT_GT(ondulata.dpGasSecco, 1.05 * liscia.dpGasSecco);
    EXPECT_GT(ondulata.dpGas, 1.05 * liscia.dpGas);
    EXPECT_GT(ondulata.potenza, liscia.potenza);
    EXPECT_LT(ondulata.potenza, 1.05 * liscia.potenza);
}

TEST(LatoAriaLaminare, SottoIDatiFattoriComeInUnCanaleLaminare)
{
    // Below the lowest Re of the data (300 flat, 500 wavy) f, and the flat fin's
    // j, go on as 1/Re (the wavy f never below the flat one's), continuous where
    // they take over from the correlations.
    for (bool ondulata : {false, true}) {
        CGeometriaBatteria geo;
        ASSERT_TRUE(geo.Imposta(GeometriaDati(ondulata), 4, 3.0));
        const double reMin = ondulata ? 500.0 : 300.0;
        const auto sopra = Fattori(geo, reMin * 1.0001), sotto = Fattori(geo, reMin * 0.9999);
        EXPECT_NEAR(sotto.f / sopra.f, 1.0, 1e-3) << ondulata;
        EXPECT_NEAR(sotto.j / sopra.j, 1.0, 1e-3) << ondulata;
    }
    CGeometriaBatteria piana;
    ASSERT_TRUE(piana.Imposta(GeometriaDati(false), 4, 3.0));
    const auto a = Fattori(piana, 250.0), b = Fattori(piana, 25.0);
    EXPECT_NEAR(b.f / a.f, 10.0, 1e-9);
    EXPECT_NEAR(b.j / a.j, 10.0, 1e-9);
}

TEST(LatoAriaLaminare, PortateDAriaMinimeDannoPerditeMinime)
{
    // 20 and 1 standard m3/h through the 1.1 m2 face of the typical coil (a few
    // mm/s): a valid rating with a pressure drop of a fraction of a pascal. The
    // correlations taken down to such Re gave hundreds of pascals, and at
    // 1 m3/h an infinite friction factor (a convergence error).
    for (int idCoeff : {1, -3})
        for (double portata : {20.0, 1.0}) {
            geom g = BatteriaTipica();
            g.idCoeff = idCoeff;
            dim d = CondizioniTipiche(false);
            d.portataAria = portata;
            d.portataLiquido = 300.0;
            risultato r;
            CBatteria b;
            ASSERT_TRUE(b.SetInit(&d, &g));
            b.m_pRisultato = &r;
            b.m_saltaControlli = true;
            b.Calcolo();
            EXPECT_EQ(r.errore, 0) << idCoeff << " " << portata;
            EXPECT_GT(r.dpGas, 0.0);
            EXPECT_LT(r.dpGas, 0.1) << idCoeff << " " << portata;
            EXPECT_GT(r.potenza, 0.0);
        }
}

TEST(LatoAriaLaminare, RigheDeiCoefficientiSottoIlLoroCampo)
{
    // A row fitted over Re 300-5000 whose two terms, extrapolated, would turn j
    // negative below Re 2 (a row of the shipped coefficient set 2, 1.8 mm pitch).
    CGeometriaBatteria geo;
    ASSERT_TRUE(geo.Imposta(BatteriaTipica(), 4, 2.1));
    std::array<coeff, 6> righe{};
    for (int r = 0; r < 6; ++r)
        righe[r] = coeff{-1.20771, -0.8317, 1.104172, -0.575, -1.147324, -0.8317, 1.048963, -0.575, 2.1, r + 1};
    const auto a300 = Fattori(geo, 300.0, &righe);
    EXPECT_NEAR(a300.j, -1.20771 * std::pow(300.0, -0.8317) + 1.104172 * std::pow(300.0, -0.575), 1e-12);
    double jPrecedente = a300.j;
    for (double re : {200.0, 50.0, 10.0, 2.0, 1.0}) {
        const auto a = Fattori(geo, re, &righe);
        EXPECT_GT(a.j, jPrecedente) << re;  // j keeps rising as the flow slows
        EXPECT_NEAR(a.j * re, a300.j * 300.0, 1e-12) << re; // h constant
        EXPECT_GT(a.jUmido, 0.0) << re;
        jPrecedente = a.j;
    }
}

namespace {

// A coil with one group set to a value: which group, and how the coil gets it.
struct Limite {
    const char* gruppo;
    double bordo;     // the edge of the data
    double oltre;     // a value beyond it
    unsigned bit;     // what the coefficients say beyond it
    bool ondulata;    // wavy fin (else flat)
    void (*imposta)(geom& g, double& passo, double valore);
};

// Collar diameter of GeometriaDati: 15.88 mm tube, 0.12 mm fins.
constexpr double kDc = 15.88 + 0.24;

const Limite kLimitiPiastra[] = {
    {"flat Fp/Dc low", 1.0 / 13.6, 0.05, CLatoAria::FD_PASSO, false, [](geom& g, double& p, double v) {
         g.aletta.spessore = 0.06; // thin enough for the finest pitch
         p = v * (15.88 + 0.12);
     }},
    {"flat Fp/Dc high", 8.7 / 6.9, 1.6, CLatoAria::FD_PASSO, false, [](geom&, double& p, double v) { p = v * kDc; }},
    {"flat Pt/Dc low", 20.4 / 13.6, 1.3, CLatoAria::FD_PASSI_TUBI, false, [](geom& g, double&, double v) { g.passoTubi = v * kDc; }},
    {"flat Pt/Dc high", 31.8 / 6.9, 5.5, CLatoAria::FD_PASSI_TUBI, false, [](geom& g, double&, double v) { g.passoTubi = v * kDc; }},
    {"flat Pl/Dc low", 12.7 / 13.6, 0.8, CLatoAria::FD_PASSI_TUBI, false, [](geom& g, double&, double v) { g.larghezza = v * kDc; }},
    {"flat Pl/Dc high", 32.0 / 6.9, 5.5, CLatoAria::FD_PASSI_TUBI, false, [](geom& g, double&, double v) { g.larghezza = v * kDc; }},
    {"wavy Fp/Dc low", 2.98 / 16.85, 0.13, CLatoAria::FD_PASSO, true, [](geom&, double& p, double v) { p = v * kDc; }},
    {"wavy Fp/Dc high", 6.34 / 13.6, 0.6, CLatoAria::FD_PASSO, true, [](geom&, double& p, double v) { p = v * kDc; }},
    {"wavy Pd/Xf low", 1.8 / 8.25, 0.15, CLatoAria::FD_ONDA, true, [](geom& g, double&, double v) { g.aletta.valore2 = v * g.larghezza / 4.0; }},
    {"wavy Pd/Xf high", 1.8 / 6.87, 0.32, CLatoAria::FD_ONDA, true, [](geom& g, double&, double v) { g.aletta.valore2 = v * g.larghezza / 4.0; }},
};

} // namespace

TEST(LatoAriaNeiDati, OgniGruppoTenutoAlBordoDeiDati)
{
    // At the edge of the data a group is inside it; beyond, the coil is rated as
    // at the edge (the same j and f) and the coefficients say which group was held.
    constexpr double kRe = 2000.0;
    for (const Limite& l : kLimitiPiastra) {
        auto coefficienti = [&](double valore) {
            geom g = GeometriaDati(l.ondulata);
            double passo = 3.0;
            l.imposta(g, passo, valore);
            CGeometriaBatteria geo;
            EXPECT_TRUE(geo.Imposta(g, 4, passo)) << l.gruppo;
            return Fattori(geo, kRe);
        };
        const auto bordo = coefficienti(l.bordo), oltre = coefficienti(l.oltre);
        EXPECT_EQ(bordo.fuoriDati & l.bit, 0u) << l.gruppo;
        EXPECT_EQ(oltre.fuoriDati & l.bit, l.bit) << l.gruppo;
        EXPECT_NEAR(oltre.j / bordo.j, 1.0, 1e-9) << l.gruppo;
        // (A wavy fin's friction is never below the flat fin's, whose own data differ.)
        if (!l.ondulata) EXPECT_NEAR(oltre.f / bordo.f, 1.0, 1e-9) << l.gruppo;
    }
}

TEST(LatoAriaNeiDati, RanghiEReynoldsAlBordoDeiDati)
{
    for (bool ondulata : {false, true}) {
        // Rows beyond the six of the data rate as six.
        CGeometriaBatteria sei, otto;
        ASSERT_TRUE(sei.Imposta(GeometriaDati(ondulata), 6, 3.0));
        ASSERT_TRUE(otto.Imposta(GeometriaDati(ondulata), 8, 3.0));
        EXPECT_EQ(Fattori(sei, 2000.0).fuoriDati, 0u) << ondulata;
        EXPECT_EQ(Fattori(otto, 2000.0).fuoriDati, unsigned{CLatoAria::FD_RANGHI}) << ondulata;
        EXPECT_NEAR(Fattori(otto, 2000.0).j / Fattori(sei, 2000.0).j, 1.0, 1e-12) << ondulata;

        // Re: laminar (h constant) below the data, j held above it.
        CGeometriaBatteria geo;
        ASSERT_TRUE(geo.Imposta(GeometriaDati(ondulata), 4, 3.0));
        const double reMin = ondulata ? 500.0 : 300.0, reMax = ondulata ? 10000.0 : 20000.0;
        EXPECT_EQ(Fattori(geo, reMin).fuoriDati, 0u) << ondulata;
        EXPECT_EQ(Fattori(geo, reMax).fuoriDati, 0u) << ondulata;
        EXPECT_EQ(Fattori(geo, 0.5 * reMin).fuoriDati, unsigned{CLatoAria::FD_REYNOLDS}) << ondulata;
        EXPECT_EQ(Fattori(geo, 2.0 * reMax).fuoriDati, unsigned{CLatoAria::FD_REYNOLDS}) << ondulata;
        EXPECT_NEAR(Fattori(geo, 0.5 * reMin).j * 0.5, Fattori(geo, reMin).j, 1e-12) << ondulata;
        EXPECT_NEAR(Fattori(geo, 2.0 * reMax).j, Fattori(geo, reMax).j, 1e-12) << ondulata;
    }
}

TEST(LatoAriaNeiDati, AlettaSpiraleAlBordoDeiDati)
{
    // The spiral fin of the catalogue (1" tubes on 60 x 52 mm): 0.4 mm fins at
    // 3 mm pitch lie inside Briggs & Young's data, at 8 mm the spacing is 19
    // fin thicknesses (data: up to 6.62) and is held there; Re is held at both ends.
    geom g = GeometriaDati(false);
    g.spiroidale = true;
    g.passoTubi = 60.0;
    g.larghezza = 52.0;
    g.tubo.diametroEsterno = 25.4;
    g.tubo.diametroInterno = 21.4;
    g.aletta.spessore = 0.4;
    CGeometriaBatteria stretta, larga;
    ASSERT_TRUE(stretta.Imposta(g, 4, 3.0));
    ASSERT_TRUE(larga.Imposta(g, 4, 8.0));
    EXPECT_EQ(Fattori(stretta, 5000.0).fuoriDati, 0u);
    EXPECT_EQ(Fattori(larga, 5000.0).fuoriDati, unsigned{CLatoAria::FD_SPIRALE});
    EXPECT_EQ(Fattori(stretta, 1100.0).fuoriDati, 0u);
    EXPECT_EQ(Fattori(stretta, 500.0).fuoriDati, unsigned{CLatoAria::FD_REYNOLDS});
    EXPECT_EQ(Fattori(stretta, 18000.0).fuoriDati, 0u);
    EXPECT_EQ(Fattori(stretta, 30000.0).fuoriDati, unsigned{CLatoAria::FD_REYNOLDS});
    EXPECT_NEAR(Fattori(stretta, 500.0).j, Fattori(stretta, 1100.0).j, 1e-12);
    EXPECT_NEAR(Fattori(stretta, 30000.0).j, Fattori(stretta, 18000.0).j, 1e-12);
    // s/t held at 6.62: the wide pitch rates as that spacing, s/l as its own.
    const double s = 8.0 - 0.4, l = 0.5 * (larga.deAletta - larga.dc) * 1e3;
    ASSERT_GT(s / l, 0.13);
    ASSERT_LT(s / l, 0.63);
    EXPECT_NEAR(Fattori(larga, 5000.0).j, 0.134 * std::pow(s / l, 0.2) * std::pow(6.62, 0.1134) * std::pow(5000.0, -0.319), 1e-12);
}

TEST(LatoAriaNeiDati, OndulataMaiSottoLaPiana)
{
    // Outside its data the wavy correlation, even held at its edges, can fall
    // well below the flat fin (the fine pitch and shallow wave of a packaged
    // unit's evaporator: 2.12 mm on 13.1 mm collars, 0.79 mm waves): the flat fin
    // rates it, and the coefficients say the wavy data were left.
    geom gl = GeometriaDati(false), go = GeometriaDati(true);
    for (geom* g : {&gl, &go}) {
        g->passoTubi = 31.75;
        g->larghezza = 27.5;
        g->tubo.diametroEsterno = 12.7;
        g->tubo.diametroInterno = 11.74;
        g->aletta.spessore = 0.19;
    }
    go.aletta.valore2 = 0.79;
    CGeometriaBatteria liscia, ondulata;
    ASSERT_TRUE(liscia.Imposta(gl, 4, 2.117));
    ASSERT_TRUE(ondulata.Imposta(go, 4, 2.117));
    for (double re : {600.0, 1000.0, 3930.0, 8000.0}) {
        const auto l = Fattori(liscia, re), o = Fattori(ondulata, re);
        EXPECT_DOUBLE_EQ(o.j, l.j) << re;
        EXPECT_EQ(l.fuoriDati, 0u) << re;
        EXPECT_EQ(o.fuoriDati, unsigned{CLatoAria::FD_PASSO | CLatoAria::FD_ONDA}) << re;
    }
    // Point 1 of the measured coil by hand: j 0.0091 flat (Wang, Chi & Chang 2000 inside its data).
    EXPECT_NEAR(Fattori(ondulata, 3930.0).j, 0.0091, 0.0002);
}
