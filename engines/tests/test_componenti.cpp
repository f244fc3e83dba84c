// Building blocks of the coil engines checked against closed-form limits and
// published values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "CCircuitazione.h"
#include "CEfficienzaAletta.h"
#include "CGeometriaBatteria.h"
#include "CLatoAria.h"
#include "CLatoTubi.h"
#include "ProprietaFluidi.h"
#include "Risolutori.h"
#include "BatteriaTipica.h"

namespace {
geom GeometriaTipica() { return BatteriaTipica(); }
} // namespace

TEST(Risolutori, TrovaLaRadiceDentroLIntervallo)
{
    auto f = [](double x) { return x * x * x - 2.0; };
    const auto e = risolutori::Radice(f, 0.0, 3.0, f(0.0), f(3.0), 1e-14, 1e-13);
    EXPECT_TRUE(e.convergito);
    EXPECT_NEAR(e.x, std::cbrt(2.0), 1e-9);
}

TEST(Risolutori, SenzaCambioDiSegnoNonConverge)
{
    auto f = [](double x) { return x * x + 1.0; };
    EXPECT_FALSE(risolutori::Radice(f, -1.0, 1.0, f(-1.0), f(1.0), 1e-12, 1e-12).convergito);
    double a, b, fa, fb;
    EXPECT_FALSE(risolutori::CercaIntervallo(f, 1.0, 2.0, 0.01, 100.0, a, b, fa, fb));
}

TEST(Risolutori, CercaIntervalloInEntrambeLeDirezioni)
{
    for (double radice : {0.05, 7.0, 60.0}) {
        auto f = [radice](double x) { return std::log(x / radice); };
        double a, b, fa, fb;
        ASSERT_TRUE(risolutori::CercaIntervallo(f, 1.0, 2.0, 0.01, 100.0, a, b, fa, fb)) << radice;
        EXPECT_LE(std::min(a, b), radice);
        EXPECT_GE(std::max(a, b), radice);
    }
}

// A valve on a superheat curve folded back on itself. The residual is
// positive where too little flows; -infinity beyond the most flow the
// circuits carry (u = 3.5).
// - Two roots, f = (u - 1)(u - 2): at u = 1 the residual falls through zero (a
//   valve holds it: more flow, less superheat, the valve closes), at u = 2 it
//   rises (the least disturbance drives the valve away). From every opening
//   the valve reaches u = 1: below 2 directly, above 2 it opens to the
//   circuits' limit and comes back from the closed side.
// - Three roots, f = -(u - 1)(u - 2)(u - 3): u = 1 and 3 hold, u = 2 does not;
//   the valve reaches the stable root on its own side of u = 2.
TEST(Risolutori, LaValvolaRaggiungeLaRadiceStabileDallaSuaApertura)
{
    const double inf = std::numeric_limits<double>::infinity();
    auto limite = [inf](double u, double f) { return u > 3.5 ? -inf : f; };
    const std::function<double(double)> due = [&](double u) { return limite(u, (u - 1.0) * (u - 2.0)); };
    const std::function<double(double)> tre = [&](double u) { return limite(u, -(u - 1.0) * (u - 2.0) * (u - 3.0)); };
    // The engines' predictor: a secant of the last two points, else a guess far off.
    const risolutori::Predittore secante = [](double uA, double fA, double u, double f, bool haPrima) {
        return haPrima && f != fA ? u - f * (u - uA) / (f - fA) : u - 5.0 * f;
    };
    const struct {
        const std::function<double(double)>* f;
        double apertura, radice;
    } casi[] = {{&due, -1.0, 1.0}, {&due, 0.9, 1.0}, {&due, 1.5, 1.0}, {&due, 1.95, 1.0}, {&due, 2.05, 1.0}, {&due, 3.0, 1.0},
                {&due, 3.4, 1.0},  {&tre, 0.0, 1.0}, {&tre, 1.9, 1.0}, {&tre, 2.1, 3.0},  {&tre, 2.9, 3.0},  {&tre, 3.3, 3.0}};
    for (const auto& c : casi) {
        const std::function<double(double)>& f = *c.f;
        const risolutori::Esito e = risolutori::Valvola([&](double u) { return risolutori::Punto{f(u), std::fabs(f(u)) <= 1e-10}; }, secante,
                                                        c.apertura, 0.25, 5.0, 1e-2, 60);
        EXPECT_TRUE(e.convergito) << c.apertura;
        EXPECT_NEAR(e.x, c.radice, 1e-8) << c.apertura;
    }
}

TEST(EfficienzaAletta, AnulareSottileTendeAllAlettaDiritta)
{
    // A thin ring far from the axis behaves as a straight fin: eta = tanh(mL)/(mL).
    const double rb = 10.0, l = 0.01;
    for (double m : {10.0, 100.0, 300.0}) {
        const double atteso = std::tanh(m * l) / (m * l);
        EXPECT_NEAR(CEfficienzaAletta::EfficienzaAnulare(m, rb, rb + l), atteso, 2e-3 * atteso) << m;
    }
}

TEST(EfficienzaAletta, AnulareValoreDiRiferimento)
{
    // Annular fin r2/r1 = 2 with m (r2 - r1) = 1: eta = 0.69 from the Bessel
    // solution (Incropera & DeWitt, Fundamentals of Heat and Mass Transfer, Fig. 3.19).
    EXPECT_NEAR(CEfficienzaAletta::EfficienzaAnulare(1.0 / 0.01, 0.01, 0.02), 0.69, 0.005);
}

TEST(EfficienzaAletta, SettoriVicinoAlMetodoDiSchmidt)
{
    // Schmidt (1949): a hexagonal fin behaves as an annular fin of radius
    // re = rb * 1.27 psi sqrt(beta - 0.3), psi = XM/rb, beta = XL/XM.
    const double rb = 0.00488, pt = 0.025, pl = 0.02165;
    CEfficienzaAletta e;
    e.ImpostaPiastra(rb, pt, pl, true);
    const double xm = pt / 2.0, xl = 0.5 * std::hypot(pt / 2.0, pl);
    const double re = rb * 1.27 * (xm / rb) * std::sqrt(xl / xm - 0.3);
    for (double m : {50.0, 100.0, 200.0}) {
        const double schmidt = CEfficienzaAletta::EfficienzaAnulare(m, rb, re);
        EXPECT_NEAR(e.Efficienza(m), schmidt, 0.03) << m;
        EXPECT_NEAR(e.Efficienza(m), e.EfficienzaSettori(m), 2e-3) << m;
    }
    EXPECT_DOUBLE_EQ(e.Efficienza(0.0), 1.0);
}

namespace {

// Share of the fin length, from the root, below the dew point td where the
// root is at tr and the air at ta, on the straight fin of parameter z by hand:
// its excess over the air falls from the root as cosh(z (1 - s)) / cosh(z).
double FinBagnataAMano(double z, double tr, double ta, double td)
{
    if (!(tr < td)) return 0.0;
    if (!(ta > td)) return 1.0;
    const double c = (td - ta) / (tr - ta) * std::cosh(z);
    return c <= 1.0 ? 1.0 : std::clamp(1.0 - std::acosh(c) / z, 0.0, 1.0);
}

} // namespace

TEST(EfficienzaAletta, SuperficieBagnataDaUnaTemperaturaLocale)
{
    // One element by hand: fluid 8 °C, the tube wall 0.3 of the way from it to
    // the air (Tw = 8 + 0.3 (Ta - 8)), the air crossing it from 24 to 16 °C,
    // fins 90 % of the surface with a dry efficiency of 0.8: the straight fin of
    // that efficiency has z = m L = 0.88801 (tanh z / z = 0.8), cosh z = 1.42089.
    // Along the air's path (u from 0 to 1) the air is at 24 - 8 u and the root
    // at 12.8 - 2.4 u.
    // - Dew point 12 °C: the tube wall is below it over (12 - 10.4) / 2.4 = 2/3
    //   of the path. At u = 1 (air 16, root 10.4) the fin's excess over the air
    //   falls from -5.6 K at the root to -5.6 / 1.42089 = -3.94 K at the tip and
    //   is -4 K (the dew point) where cosh(z (1 - s)) = (4 / 5.6) 1.42089 =
    //   1.01492: s = 1 - acosh(1.01492) / z = 0.8057 of the fin from the root is
    //   wet; at u = 1/3 (root at the dew point) none. Over the path (midpoints,
    //   2000 steps) 0.16357 of the fin is wet, and 0.1 x 2/3 + 0.9 x 0.16357 =
    //   0.21388 of the surface.
    // - Dew point 11 °C: the root at the mean air (20 °C, 11.6 °C) is above it,
    //   yet where the air leaves (root 10.4 °C) it is not: the last quarter of
    //   the path has a wet tube and wet fin roots (0.0212 of the fin).
    const double z = CEfficienzaAletta::ParametroEquivalente(0.8);
    EXPECT_NEAR(z, 0.888015, 1e-5);
    EXPECT_NEAR(FinBagnataAMano(z, 10.4, 16.0, 12.0), 0.8057, 1e-4);
    const struct {
        double rugiada, tubo, aletta;
    } casi[] = {{12.0, 2.0 / 3.0, 0.16357}, {11.0, 0.25, 0.02120}};
    for (const auto& k : casi) {
        constexpr int kPassi = 2000;
        double aletta = 0.0;
        for (int i = 0; i < kPassi; ++i) {
            const double u = (i + 0.5) / kPassi;
            aletta += FinBagnataAMano(z, 12.8 - 2.4 * u, 24.0 - 8.0 * u, k.rugiada) / kPassi;
        }
        EXPECT_NEAR(aletta, k.aletta, 1e-4) << k.rugiada;
        const CEfficienzaAletta::Bagnatura b = CEfficienzaAletta::Bagnata(z, 0.9, 8.0, 0.3, 24.0, 16.0, k.rugiada);
        EXPECT_NEAR(b.tubo, k.tubo, 1e-12) << k.rugiada;
        EXPECT_NEAR(b.aletta, aletta, 1e-3) << k.rugiada; // the engine's four-point quadrature
        EXPECT_NEAR(b.quota, 0.1 * b.tubo + 0.9 * b.aletta, 1e-12) << k.rugiada;
    }
    // Every part wet: the tip where the air enters (24 - 11.2 / 1.42089 = 16.12 °C) below a dew point of 16.5 °C.
    EXPECT_DOUBLE_EQ(CEfficienzaAletta::Bagnata(z, 0.9, 8.0, 0.3, 24.0, 16.0, 16.5).quota, 1.0);
    // The wall above the dew point everywhere: dry; and the share grows
    // continuously from there as the dew point rises (steeply, as a square
    // root, where a tip meets it: the profile is flat there).
    EXPECT_EQ(CEfficienzaAletta::Bagnata(z, 0.9, 8.0, 0.3, 24.0, 16.0, 10.4).quota, 0.0);
    double prima = 0.0;
    for (double rugiada = 10.4; rugiada <= 16.5; rugiada += 0.01) {
        const double q = CEfficienzaAletta::Bagnata(z, 0.9, 8.0, 0.3, 24.0, 16.0, rugiada).quota;
        EXPECT_GE(q, prima) << rugiada;
        EXPECT_LT(q - prima, 0.03) << rugiada;
        prima = q;
    }
    // No jump where the wall (10.4 °C) or the last tip (16.12 °C) meets the dew point.
    EXPECT_LT(CEfficienzaAletta::Bagnata(z, 0.9, 8.0, 0.3, 24.0, 16.0, 10.4 + 1e-9).quota, 1e-8);
    const double punta = 24.0 - 11.2 / std::cosh(z);
    EXPECT_GT(CEfficienzaAletta::Bagnata(z, 0.9, 8.0, 0.3, 24.0, 16.0, punta - 1e-9).quota, 1.0 - 1e-3);
}

TEST(Geometria, SuperficiDellaBatteriaTipica)
{
    CGeometriaBatteria g;
    ASSERT_TRUE(g.Imposta(GeometriaTipica(), 4, 2.1));
    // Hand calculation per metre of tube: fins 2 (Pt Pl - pi Dc^2/4) / Fp,
    // collar pi Dc (1 - t / Fp), Dc = 9.76 mm.
    const double dc = 9.76e-3;
    const double alette = 2.0 * (0.025 * 0.02165 - std::numbers::pi * dc * dc / 4.0) / 2.1e-3;
    const double collare = std::numbers::pi * dc * (1.0 - 0.12 / 2.1);
    EXPECT_NEAR(g.aAlette, 1.5 * alette, 1e-9);
    EXPECT_NEAR(g.aEsterna, 1.5 * (alette + collare), 1e-9);
    EXPECT_NEAR(g.aInterna, 1.5 * std::numbers::pi * 8.82e-3, 1e-12);
    EXPECT_NEAR(g.sigma, (25.0 - 9.76) * (1.0 - 0.12 / 2.1) / 25.0, 1e-9);
    EXPECT_NEAR(g.areaFrontale, 30 * 0.025 * 1.5, 1e-12);
}

TEST(Geometria, RecordSenzaBatteriaRifiutato)
{
    geom g = GeometriaTipica();
    CGeometriaBatteria d;
    g.aletta.spessore = 3.0; // thicker than the fin pitch
    EXPECT_FALSE(d.Imposta(g, 4, 2.1));
    g = GeometriaTipica();
    g.tubo.diametroEsterno = 30.0; // wider than the tube pitch
    EXPECT_FALSE(d.Imposta(g, 4, 2.1));
    g = GeometriaTipica();
    g.lunghezza = 0;
    EXPECT_FALSE(d.Imposta(g, 4, 2.1));
}

TEST(LatoTubi, NusseltContinuoECrescente)
{
    for (int c = 1; c <= 4; ++c) {
        double prima = 0.0;
        for (double re = 100.0; re < 1e5; re *= 1.05) {
            const double nu = latoTubi::Nusselt(c, re, 7.0, 0.01, true, 1.0);
            EXPECT_GT(nu, prima) << c << " " << re;
            if (prima > 0.0) {
                EXPECT_LT(nu, prima * 1.2) << "jump at " << re;
            }
            prima = nu;
        }
    }
}

TEST(LatoTubi, LimitiNoti)
{
    // Fully developed laminar flow: Nu = 3.66 (uniform wall temperature).
    EXPECT_NEAR(latoTubi::Nusselt(2, 10.0, 1.0, 1e-6, true, 1.0), 3.66, 0.02);
    // Gnielinski at Re 1e4, Pr 7 for a long tube: 78.3 (VDI Heat Atlas, G1 eq. 28).
    EXPECT_NEAR(latoTubi::Nusselt(2, 1e4, 7.0, 0.0, true, 1.0), 78.3, 0.3);
    // Dittus-Boelter at Re 1e5, Pr 0.7, heating: 0.023 Re^0.8 Pr^0.4 = 199.3.
    EXPECT_NEAR(latoTubi::Nusselt(1, 1e5, 0.7, 0.0, true, 1.0), 199.3, 0.5);
    // Churchill: laminar 64/Re; smooth turbulent near Blasius 0.316 Re^-0.25.
    EXPECT_NEAR(latoTubi::Attrito(1000.0, 0.0), 0.064, 0.064 * 0.01);
    EXPECT_NEAR(latoTubi::Attrito(1e5, 0.0), 0.316 * std::pow(1e5, -0.25), 0.0006);
}

TEST(LatoAria, RigheDelPassoPerNumeroDiRanghi)
{
    geom g = GeometriaTipica();
    std::array<coeff, 6> righe{};
    for (int r = 0; r < 6; ++r) righe[r] = {0.1 + 0.01 * r, -0.3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 2.1, r + 1};
    CLatoAria::Proprieta p;
    double hPrima = 0.0;
    for (int ranghi : {1, 3, 6, 8}) {
        CGeometriaBatteria geo;
        ASSERT_TRUE(geo.Imposta(g, ranghi, 2.1));
        CLatoAria aria;
        aria.Imposta(geo, &righe);
        const auto c = aria.Calcola(5.0, p);
        const int riga = std::min(ranghi, 6) - 1;
        EXPECT_NEAR(c.j, righe[riga].aSecco * std::pow(c.re, -0.3), 1e-12);
        EXPECT_DOUBLE_EQ(c.jUmido, c.j); // a wet row of zeros means the dry one
        EXPECT_GE(c.h, hPrima);
        hPrima = c.h;
    }
}

TEST(LatoAria, RigheDiDefaultDannoCoefficientiPlausibili)
{
    // Default rows (a 0.14, b -0.31) on a 25 x 21.65 mm coil at 2.5 m/s face
    // velocity: plain-fin coefficients lie around 50-90 W/m2K.
    CGeometriaBatteria geo;
    ASSERT_TRUE(geo.Imposta(GeometriaTipica(), 4, 2.1));
    std::array<coeff, 6> righe{};
    for (int r = 0; r < 6; ++r) righe[r] = RigaCoeffDefault(r + 1, 2.1);
    CLatoAria aria;
    aria.Imposta(geo, &righe);
    CLatoAria::Proprieta p;
    const double g = 1.2 * 2.5 / geo.sigma;
    const auto c = aria.Calcola(g, p);
    EXPECT_GT(c.h, 50.0);
    EXPECT_LT(c.h, 90.0);
    // Wang, Chi & Chang: the correlation alone gives the same order.
    CLatoAria wang;
    wang.Imposta(geo, nullptr);
    const auto w = wang.Calcola(g, p);
    EXPECT_NEAR(w.h / c.h, 1.0, 0.35);
    EXPECT_GT(aria.PerditaCarico(c, g, 1.2, 1.2, 0.0), 20.0);
    EXPECT_LT(aria.PerditaCarico(c, g, 1.2, 1.2, 0.0), 120.0);
    EXPECT_GT(aria.PerditaCarico(c, g, 1.2, 1.2, 1.0), aria.PerditaCarico(c, g, 1.2, 1.2, 0.0));
}

TEST(Circuitazione, CircuitiRegolariUgualiEIndipendenti)
{
    CCircuitazione c;
    ASSERT_TRUE(c.Imposta(30, 4, 10, 1, CCircuitazione::CONTROCORRENTE, true));
    EXPECT_EQ(c.TubiMax(), 12);
    EXPECT_FALSE(c.Ciclico());
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(c.Rappresentante(k), 0);
        const auto* p = c.Percorso(k);
        EXPECT_EQ(p[0].rango, 3);  // enters at the air-outlet row
        EXPECT_EQ(p[11].rango, 0); // leaves at the air-inlet row
    }
}

TEST(Circuitazione, ICircuitiDietroCircuitiUgualiSiRisolvonoUnaVolta)
{
    // 36 x 8 tubes in 144 hairpins, counter-flow: each pair of rows holds 36
    // alike circuits, the later rows' taking their air from the alike
    // circuits before them; with two passes none serves the other pass's.
    struct Caso {
        int passaggi, risolti;
    };
    for (const Caso& k : {Caso{1, 4}, Caso{2, 8}}) {
        CCircuitazione c;
        ASSERT_TRUE(c.Imposta(36, 8, 144, k.passaggi, CCircuitazione::CONTROCORRENTE, true));
        std::vector<int> posto(144);
        for (int i = 0; i < 144; ++i) posto[static_cast<std::size_t>(c.Ordine()[static_cast<std::size_t>(i)])] = i;
        int risolti = 0;
        for (int i = 0; i < 144; ++i) {
            const int s = c.Simile(i);
            risolti += s == i;
            EXPECT_LE(posto[static_cast<std::size_t>(s)], posto[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(c.Passaggio(s), c.Passaggio(i)) << i;
            EXPECT_EQ(c.Percorso(s)[0].rango, c.Percorso(i)[0].rango) << i;
            // Only the circuits of the air-inlet rows depend on no other.
            EXPECT_EQ(c.Rappresentante(i), c.Percorso(i)[1].rango == 0 ? s : i) << i;
        }
        EXPECT_EQ(risolti, k.risolti);
    }
}

TEST(Circuitazione, OgniTuboInUnCircuitoECasiImpossibili)
{
    // Circuits that do not divide the tubes evenly differ by one tube (by a
    // hairpin of two with both connections on one side), the longer first, and
    // every tube carries liquid: 24 x 4 tubes in 10 circuits.
    struct Caso {
        bool stessoLato;
        int lunghi, tubiLunghi, tubiCorti;
    };
    for (const Caso& k : {Caso{true, 8, 10, 8}, Caso{false, 6, 10, 9}}) {
        CCircuitazione c;
        ASSERT_TRUE(c.Imposta(24, 4, 10, 1, CCircuitazione::CONTROCORRENTE, k.stessoLato));
        std::vector<int> conteggio(24 * 4, 0);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(c.TubiDi(i), i < k.lunghi ? k.tubiLunghi : k.tubiCorti) << i;
            for (int t = 0; t < c.TubiDi(i); ++t) {
                const auto cella = c.Percorso(i)[t];
                ++conteggio[cella.rango * 24 + cella.posizione];
                EXPECT_EQ(c.CircuitoDi(cella.rango, cella.posizione), i);
            }
        }
        EXPECT_TRUE(std::all_of(conteggio.begin(), conteggio.end(), [](int n) { return n == 1; }));
    }
    // No circuiting: more circuits than tubes; circuits the passes do not
    // divide; one side with an odd number of tubes (a 3-row coil of 7 tubes a
    // row: 21) or fewer than two tubes a circuit.
    CCircuitazione c;
    EXPECT_FALSE(c.Imposta(10, 2, 21, 1, CCircuitazione::CONTROCORRENTE, false));
    EXPECT_FALSE(c.Imposta(10, 2, 5, 2, CCircuitazione::CONTROCORRENTE, false));
    EXPECT_FALSE(c.Imposta(7, 3, 7, 1, CCircuitazione::CONTROCORRENTE, true));
    EXPECT_TRUE(c.Imposta(7, 3, 7, 1, CCircuitazione::CONTROCORRENTE, false));
    EXPECT_FALSE(c.Imposta(10, 2, 11, 1, CCircuitazione::CONTROCORRENTE, true));
    EXPECT_TRUE(c.Imposta(10, 2, 10, 1, CCircuitazione::CONTROCORRENTE, true));
    // The solving order puts each circuit after the circuits upstream of it.
    ASSERT_TRUE(c.Imposta(7, 5, 6, 2, CCircuitazione::CONTROCORRENTE, false));
    std::vector<int> posizione(6);
    for (std::size_t i = 0; i < c.Ordine().size(); ++i) posizione[c.Ordine()[i]] = static_cast<int>(i);
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < c.TubiDi(k); ++i) {
            const int monte = c.Monte(c.Percorso(k)[i].rango * 7 + c.Percorso(k)[i].posizione);
            if (monte < 0) continue;
            const int d = c.CircuitoDi(monte / 7, monte % 7);
            if (d != k && c.Passaggio(d) == c.Passaggio(k)) {
                EXPECT_LT(posizione[d], posizione[k]);
            }
        }
}

TEST(EfficienzaAletta, ParametroEquivalenteInverteLEfficienza)
{
    // tanh(z) / z = eta from the series end (eta near 1) to the asymptote 1/z,
    // held at z = 50 where that is reached.
    for (double eta : {1e-4, 0.005, 0.02, 0.1, 0.3, 0.5, 0.7, 0.8, 0.9, 0.99, 0.9999}) {
        const double z = CEfficienzaAletta::ParametroEquivalente(eta);
        if (eta < 0.02) EXPECT_EQ(z, 50.0) << eta;
        else EXPECT_NEAR(CEfficienzaAletta::EfficienzaRettilinea(z), eta, 1e-13) << eta;
    }
    EXPECT_EQ(CEfficienzaAletta::ParametroEquivalente(1.0), 0.0);
}

namespace {
// A liquid whose cp rises steeply with temperature (J/kg K), the rest constant.
class LiquidoRipido : public IProprietaLiquido {
public:
    double Cp(double t) const override { return 2000.0 + 40.0 * t + 0.5 * t * t; }
    double Densita(double) const override { return 1000.0; }
    double Viscosita(double) const override { return 1e-3; }
    double Conducibilita(double) const override { return 0.6; }
    double TMin() const override { return -50.0; }
    double TMax() const override { return 150.0; }
};
} // namespace

TEST(TabellaLiquido, TemperaturaDopoInverteLEntalpia)
{
    // The temperature dh above t is exact on the table: within a cell, across
    // many, from outside the table into it and beyond its far end, both ways.
    LiquidoRipido liquido;
    CTabellaLiquido tabella;
    tabella.Prepara(liquido, 0.0, 32.0);
    struct Caso { double t, t2; };
    for (const Caso c : {Caso{3.1, 3.4}, Caso{3.4, 3.1}, Caso{0.0, 32.0}, Caso{32.0, 0.0}, Caso{5.0, 17.25}, Caso{17.25, 5.0},
                         Caso{-10.0, 12.0}, Caso{12.0, -10.0}, Caso{20.0, 45.0}, Caso{45.0, 20.0}, Caso{-8.0, -3.0}, Caso{40.0, 50.0},
                         Caso{-5.0, 40.0}, Caso{7.0, 7.0}}) {
        const double dh = tabella.DeltaEntalpia(c.t, c.t2);
        EXPECT_NEAR(tabella.TemperaturaDopo(c.t, dh), c.t2, 1e-11 * (1.0 + std::fabs(c.t2))) << c.t << " -> " << c.t2;
    }
}

namespace {
// Moist air in a simple closed form: dry air and vapour of constant cp, a
// saturation humidity rising exponentially.
class AriaSemplice : public IProprietaGas {
public:
    double Entalpia(double t, double x) const override { return 1006.0 * t + x * (2.501e6 + 1860.0 * t); }
    double XSatura(double t) const override { return 0.0038 * std::exp(0.0625 * t); }
    double Densita(double, double) const override { return 1.2; }
    double Viscosita(double) const override { return 1.8e-5; }
    double Conducibilita(double) const override { return 0.026; }
    double UmiditaRelativa(double, double) const override { return 50.0; }
    double Umidita(double, double) const override { return 0.01; }
    double Pressione() const override { return 1.013; }
};
} // namespace

TEST(TabellaGas, InverseDaOgniStimaEUmiditaLineare)
{
    AriaSemplice aria;
    CTabellaGas tabella;
    tabella.Prepara(aria, 0.0, 40.0);
    // The inverses give one answer whatever cell the search starts from, near
    // or at either end of the table.
    for (double t : {0.3, 7.77, 19.5, 38.2}) {
        const double h = tabella.Entalpia(t, 0.008), hs = tabella.EntalpiaSatura(t), xs = tabella.XSatura(t);
        for (double stima : {-100.0, 0.0, t - 3.0, t, t + 0.6, 41.0, 300.0}) {
            EXPECT_NEAR(tabella.Temperatura(h, 0.008, stima), t, 1e-9) << t << " from " << stima;
            EXPECT_NEAR(tabella.TemperaturaSatura(hs, stima), t, 1e-9) << t << " from " << stima;
        }
        EXPECT_NEAR(tabella.Rugiada(xs), t, 1e-9) << t;
    }
    // The enthalpy between two humidities at one temperature, inside the table and beyond it.
    for (double t : {-8.0, 0.0, 12.3, 40.0, 55.0})
        EXPECT_NEAR(tabella.DifferenzaUmidita(t, 0.012, 0.004), tabella.Entalpia(t, 0.012) - tabella.Entalpia(t, 0.004), 1e-9) << t;
}

TEST(EfficienzaAletta, OgniFormaLaSuaTabella)
{
    // Shapes asked again, by a new fin or by one going back and forth, after
    // others and after more shapes than are kept, read each its own table.
    auto imposta = [](CEfficienzaAletta& a, int k) {
        const double pt = 0.02 + 0.002 * k;
        if (k % 3 == 0) a.ImpostaAnulare(0.005, 0.5 * pt);
        else a.ImpostaPiastra(0.005, pt, 0.866 * pt, true);
    };
    auto efficienze = [](const CEfficienzaAletta& a) { return std::array<double, 3>{a.Efficienza(20.0), a.Efficienza(80.0), a.Efficienza(300.0)}; };
    std::vector<std::array<double, 3>> prima;
    for (int k = 0; k < 12; ++k) {
        CEfficienzaAletta a;
        imposta(a, k);
        prima.push_back(efficienze(a));
        if (k > 0) EXPECT_NE(prima[static_cast<std::size_t>(k)], prima[static_cast<std::size_t>(k - 1)]) << k;
    }
    CEfficienzaAletta stessa;
    for (int k : {11, 0, 10, 1, 5, 0, 11}) {
        CEfficienzaAletta nuova;
        imposta(nuova, k);
        imposta(stessa, k);
        EXPECT_EQ(efficienze(nuova), prima[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(efficienze(stessa), prima[static_cast<std::size_t>(k)]) << k;
    }
}
