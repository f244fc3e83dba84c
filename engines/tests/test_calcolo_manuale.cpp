// A finned water coil rated by CBatteria and by hand, step by step, with the
// lumped methods of the textbooks, as a coil engineer checks a selection:
// - surfaces of the plate-fin cell (Kays & London, Compact Heat Exchangers, 3rd
//   ed., ch. 9), j from the coil's coefficient row, h = j G cp Pr^-2/3;
// - fin efficiency by Schmidt's equivalent annular fin (1949): the hexagonal fin
//   as an annular fin of radius re = 1.27 Xm (Xl/Xm - 0.3)^1/2, whose efficiency
//   is the Bessel-function solution of Gardner (1945) (Incropera & DeWitt,
//   Fundamentals of Heat and Mass Transfer, Table 3.5);
// - water side by Gnielinski (VDI Heat Atlas, G1 eq. 26-28, with the tube-length
//   factor 1 + (d/L)^2/3);
// - each row of tubes a cross-flow pass (air unmixed, water mixed), the rows in
//   counter-flow: the multipass relation of Kays & London (Table 2-2)
//   eps = (K^n - 1)/(K^n - Cr), K = (1 - eps_p Cr)/(1 - eps_p);
// - the wet coil by the enthalpy-potential method of Threlkeld (Thermal
//   Environmental Engineering, 1970) in the effectiveness form of Braun, Klein &
//   Mitchell (1989, ASHRAE Trans. 95(2)), as AHRI Standard 410 rates wet coils:
//   air capacity m_a, water capacity m_w cp_w / c_s with c_s the slope of the
//   saturated-air enthalpy over the water temperatures, the wet fin with
//   m = (2 h b_w / (k t cp))^1/2, and the leaving air on the line from the
//   entering state to the effective surface state.
// The coil: 12 tubes of 15.88 x 0.4 mm copper per row, 4 rows on the 40 x 34.64
// mm staggered pattern, 1 m finned length, 0.12 mm aluminium fins at 2.5 mm, one
// circuit per face tube (four tubes, counter-flow), air-side row j = 0.14 Re^-0.31.
// Water properties and psychrometrics come from the property library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "BatteriaTipica.h"
#include "CBatteria.h"
#include "CellaAMano.h"
#include "Efficienze.h"
#include "Fluidi.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kTubi = 12, kRanghi = 4;
constexpr double kPt = 0.040, kPl = 0.03464, kDe = 0.01588, kDi = 0.01508, kL = 1.0;
constexpr double kSf = 0.12e-3, kFp = 2.5e-3, kKAletta = 222.0, kKTubo = 339.0; // W/m K as the coil database lists them
constexpr double kA = 0.14, kB = -0.31;
constexpr double kP = 1.013; // bar

geom Batteria(int ranghi = kRanghi)
{
    geom g = BatteriaTipica(ranghi, kTubi);
    g.tubi = kTubi;
    g.passoTubi = kPt * 1e3;
    g.altezza = kTubi * kPt * 1e3;
    g.larghezza = kPl * 1e3;
    g.lunghezza = static_cast<int>(kL * 1e3);
    g.passoAletta = kFp * 1e3;
    g.tubo.diametroEsterno = kDe * 1e3;
    g.tubo.spessore = 0.4;
    g.tubo.diametroInterno = kDi * 1e3;
    g.aletta.spessore = kSf * 1e3;
    g.coefficienti.clear();
    for (int r = 0; r < 6; ++r) {
        g.coeffAttivi[r] = {kA, kB, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, kFp * 1e3, r + 1};
        g.coefficienti.push_back(g.coeffAttivi[r]);
    }
    return g;
}

struct Condizioni {
    double tAria, ur, portataAria; // °C, %, standard m3/h (dry air at 20 °C, 1.013 bar)
    double tAcqua, portataAcqua;   // °C, l/h at the inlet temperature
};

struct Esito {
    double q;                      // heat exchanged, W
    double tAria, xAria, tAcqua;   // outlets: °C, kg/kg, °C
};

risultato Motore(const Condizioni& c, int ranghi = kRanghi)
{
    geom g = Batteria(ranghi);
    dim d = CondizioniTipiche(true);
    d.tAriaIngresso = c.tAria;
    d.umiditaIngresso = c.ur;
    d.portataAria = c.portataAria;
    d.tLiquidoIngresso = c.tAcqua;
    d.portataLiquido = c.portataAcqua;
    d.pressioneGas = kP;
    d.latoAttacchi = ranghi % 2 == 0 ? 1 : 0; // a single row's circuits of one tube each end on the other side
    risultato r;
    CBatteria b;
    EXPECT_TRUE(b.SetInit(&d, &g));
    b.m_pRisultato = &r;
    b.Calcolo();
    EXPECT_EQ(r.errore, 0);
    return r;
}

// Effectiveness of n cross-flow passes in counter-flow, eps_p that of one pass.
double EpsRanghiInControcorrente(double epsP, double cr, int n)
{
    const double k = std::pow((1.0 - epsP * cr) / (1.0 - epsP), n);
    return (k - 1.0) / (k - cr);
}

Esito AMano(const Condizioni& c, bool umida)
{
    const auto gas = CreaGas(1, nullptr, nullptr);
    const auto acqua = CreaLiquido(1, 0, 0.0);

    // 1. Flows: dry air from the standard flow; inlet humidity and enthalpy.
    const double mAria = c.portataAria * gas->Densita(20.0, 0.0, kP) / 3600.0;
    const double xIn = 1e-3 * gas->ClUmAss(c.tAria, c.ur, kP);
    const double hIn = gas->Entalpia(c.tAria, 1e3 * xIn);
    const double mAcqua = c.portataAcqua * acqua->Densita(c.tAcqua) / 3.6e6;
    const double mStriscia = mAria / kTubi, mCircuito = mAcqua / kTubi; // one circuit per face tube

    // 2-3. Surfaces of one tube and its fin cell; Schmidt's equivalent annular fin of the hexagonal cell.
    const CellaAMano cella(kPt, kPl, kDe, kDi, kL, kSf, kFp, kKTubo);
    const double dc = cella.dc, aAlette = cella.aAlette, aEsterna = cella.aEsterna, aInterna = cella.aInterna, aMinima = cella.aMinima,
                 rParete = cella.rParete;
    auto etaAletta = [&](double m) { return cella.EtaAletta(m); };

    // Outlets, refined from the inlet state (air properties at the mean air
    // temperature, water at the mean water temperature).
    Esito e{0.0, c.tAria, xIn, c.tAcqua};
    double tSuperficie = c.tAcqua;
    for (int giro = 0; giro < 6; ++giro) {
        // 4. Air side at the mean air temperature.
        const double tA = 0.5 * (c.tAria + e.tAria), xA = 0.5 * (xIn + e.xAria);
        const double cpSecca = gas->Entalpia(tA + 0.5, 1e3 * xA) - gas->Entalpia(tA - 0.5, 1e3 * xA); // J/kg dry air K
        const double cp = cpSecca / (1.0 + xA), mu = gas->Viscosita(tA, kP), k = gas->Conducivita(tA);
        const double g = mStriscia * (1.0 + xIn) / aMinima;
        const double reAria = g * dc / mu;
        const double h = kA * std::pow(reAria, kB) * g * cp / std::pow(mu * cp / k, 2.0 / 3.0);

        // 5. Water side at the mean water temperature.
        const double tW = 0.5 * (c.tAcqua + e.tAcqua);
        const double cpW = acqua->CaloreSpecifico(tW), muW = acqua->Viscosita(tW), kW = acqua->Conducivita(tW);
        const double reW = mCircuito * kDi / (kPi * kDi * kDi / 4.0 * muW), prW = muW * cpW / kW;
        const double xi = std::pow(1.8 * std::log10(reW) - 1.5, -2.0);
        const double nu = xi / 8.0 * (reW - 1000.0) * prW / (1.0 + 12.7 * std::sqrt(xi / 8.0) * (std::pow(prW, 2.0 / 3.0) - 1.0))
            * (1.0 + std::pow(kDi / kL, 2.0 / 3.0));
        const double rInterna = 1.0 / (nu * kW / kDi * aInterna);

        if (!umida) {
            // 6. Dry: conductance of one tube, one pass per row, the rows in counter-flow.
            const double eta = 1.0 - aAlette / aEsterna * (1.0 - etaAletta(std::sqrt(2.0 * h / (kKAletta * kSf))));
            const double ua = 1.0 / (1.0 / (eta * h * aEsterna) + rParete + rInterna);
            const double cA = mStriscia * cpSecca, cW = mCircuito * cpW;
            const double cMin = std::min(cA, cW), cMax = std::max(cA, cW);
            const double eps = EpsRanghiInControcorrente(EpsIncrociate(ua, cA, cW), cMin / cMax, kRanghi);
            const double q = eps * cMin * (c.tAcqua - c.tAria); // per strip
            e.q = q * kTubi;
            e.tAria = c.tAria + q / cA;
            e.tAcqua = c.tAcqua - q / cW;
            continue;
        }
        // 6'. Wet: saturation slopes over the water temperatures (c_s) and at the
        // effective surface temperature (b_w, for the wet fin).
        auto hSat = [&](double t) { return gas->Entalpia(t, gas->UmAssSatura(t, kP)); };
        const double cs = e.tAcqua - c.tAcqua > 0.05 ? (hSat(e.tAcqua) - hSat(c.tAcqua)) / (e.tAcqua - c.tAcqua) : hSat(c.tAcqua + 0.5) - hSat(c.tAcqua - 0.5);
        const double bw = hSat(tSuperficie + 0.5) - hSat(tSuperficie - 0.5);
        const double eta = 1.0 - aAlette / aEsterna * (1.0 - etaAletta(std::sqrt(2.0 * h * bw / (kKAletta * kSf * cpSecca))));
        const double uaUmida = 1.0 / (cpSecca / (eta * h * aEsterna) + cs * (rParete + rInterna)); // kg/s
        const double cA = mStriscia, cW = mCircuito * cpW / cs;
        const double cMin = std::min(cA, cW), cMax = std::max(cA, cW);
        const double eps = EpsRanghiInControcorrente(EpsIncrociate(uaUmida, cA, cW), cMin / cMax, kRanghi);
        const double q = eps * cMin * (hIn - hSat(c.tAcqua)); // per strip
        e.q = q * kTubi;
        e.tAcqua = c.tAcqua + q / (mCircuito * cpW);
        // 7. Leaving air: on the line from the entering state to the saturated
        // state at the effective surface enthalpy, NTU of the whole air path.
        const double hOut = hIn - q / mStriscia;
        const double ntu = eta * h * aEsterna * kRanghi / (mStriscia * cpSecca);
        const double hS = hIn - (hIn - hOut) / (1.0 - std::exp(-ntu));
        double lo = c.tAcqua - 5.0, hi = c.tAria;
        for (int i = 0; i < 60; ++i) (hSat(0.5 * (lo + hi)) < hS ? lo : hi) = 0.5 * (lo + hi);
        tSuperficie = 0.5 * (lo + hi);
        e.tAria = tSuperficie + (c.tAria - tSuperficie) * std::exp(-ntu);
        e.xAria = 1e-3 * (hOut - gas->Entalpia(e.tAria, 0.0)) / ((gas->Entalpia(e.tAria, 1.0) - gas->Entalpia(e.tAria, 0.0)));
    }
    return e;
}

} // namespace

TEST(CalcoloManuale, BatteriaAcquaCaldaSecca)
{
    // Heating: 5000 standard m3/h of air at 0 °C, 50 %, 4000 l/h of water at 80 °C.
    const Condizioni c{0.0, 50.0, 5000.0, 80.0, 4000.0};
    const Esito atteso = AMano(c, false);
    const risultato r = Motore(c);
    EXPECT_NEAR(r.potenza / 0.86, atteso.q, 0.01 * atteso.q);
    EXPECT_NEAR(r.tUscitaGas, atteso.tAria, 0.3);
    EXPECT_NEAR(r.tUscitaLiquido, atteso.tAcqua, 0.3);
    EXPECT_EQ(r.condensa, 0.0);
}

TEST(CalcoloManuale, BatteriaAcquaRefrigerataUmida)
{
    // Cooling and dehumidifying, the whole surface wet: 5000 standard m3/h of air
    // at 27 °C, 65 % (dew point 20 °C), 8000 l/h of water at 7 °C.
    const Condizioni c{27.0, 65.0, 5000.0, 7.0, 8000.0};
    const Esito atteso = AMano(c, true);
    const risultato r = Motore(c);
    const auto gas = CreaGas(1, nullptr, nullptr);
    const double xMotore = 1e-3 * gas->ClUmAss(r.tUscitaGas, r.urUscitaGas, kP);
    EXPECT_NEAR(r.quotaBagnata, 100.0, 1e-9);
    EXPECT_NEAR(r.potenza / 0.86, atteso.q, 0.01 * atteso.q);
    EXPECT_NEAR(r.tUscitaGas, atteso.tAria, 0.3);
    EXPECT_NEAR(xMotore, atteso.xAria, 0.15e-3);
    EXPECT_NEAR(r.tUscitaLiquido, atteso.tAcqua, 0.3);
}

TEST(CalcoloManuale, BatteriaAcquaRefrigerataBagnataInParte)
{
    // 5000 standard m3/h of air at 27 °C, 8000 l/h of water at 10 °C: at 40 %
    // (dew point 12.2 °C) only the tubes near the water inlet have a wall below
    // the dew point, and only their fins' roots; the fins' mean surface lies
    // above it everywhere. That part condenses: some water, a sensible ratio
    // below 1, a small wet share; the air never leaves warmer than the dry coil
    // would let it (the extra heat is latent).
    const risultato secca = Motore({27.0, 0.0, 5000.0, 10.0, 8000.0});
    const risultato r = Motore({27.0, 40.0, 5000.0, 10.0, 8000.0});
    EXPECT_GT(r.condensa, 0.05);
    EXPECT_GT(r.quotaBagnata, 1.0);
    EXPECT_LT(r.quotaBagnata, 25.0);
    EXPECT_LT(r.rapportoST, 1.0);
    EXPECT_GT(r.potenza, secca.potenza);
    EXPECT_GE(r.tUscitaGas, secca.tUscitaGas - 0.02);
    // From dry to wholly wet the wet share and the condensate only grow; the
    // driest air leaves the coil dry, the most humid wets all of it.
    double bagnataPrima = -1.0, condensaPrima = -1.0;
    for (double ur = 30.0; ur <= 70.0; ur += 5.0) {
        const risultato p = Motore({27.0, ur, 5000.0, 10.0, 8000.0});
        EXPECT_GE(p.quotaBagnata, bagnataPrima) << ur;
        EXPECT_GE(p.condensa, condensaPrima) << ur;
        bagnataPrima = p.quotaBagnata;
        condensaPrima = p.condensa;
        // Wholly dry and wholly wet, the coil rates as it did when a tube was
        // either wet or dry (19071.135 W and 29431.669 W then, with the
        // liquid's properties on the table's fixed nodes).
        if (ur == 30.0) {
            EXPECT_EQ(p.condensa, 0.0);
            EXPECT_EQ(p.quotaBagnata, 0.0);
            EXPECT_NEAR(p.potenza / 0.86, 19071.135, 0.01);
        }
        if (ur == 70.0) EXPECT_NEAR(p.potenza / 0.86, 29431.669, 0.01);
    }
    EXPECT_NEAR(bagnataPrima, 100.0, 1e-9);
}

namespace {

// One row of the coil cooling air whose dew point lies between the tube
// wall's temperatures where the air enters and where it leaves, by hand: the
// dry rating; the root along the air's path; the straight fin of the dry
// fin's efficiency, wet from the root as far as its temperature profile lies
// below the dew point; the water it condenses there at the local surface
// temperature, and with the whole wet part at its root's. The air's humidity
// is taken as the inlet's all across (a wet part this small hardly dries it).
struct RadiciAMano {
    double q = 0.0;                          // W, dry
    double radiceIn = 0.0, radiceOut = 0.0;  // °C, tube wall where the air enters and leaves
    double superficieMedia = 0.0;            // °C, mean fin surface at the mean air
    double rugiada = 0.0;
    double quotaTubo = 0.0, quotaAletta = 0.0, quota = 0.0;
    double condensaMin = 0.0, condensaMax = 0.0; // kg/s: at the local surface temperature, at the root's
};

RadiciAMano RadiciBagnateAMano(const Condizioni& c)
{
    const auto gas = CreaGas(1, nullptr, nullptr);
    const auto acqua = CreaLiquido(1, 0, 0.0);
    RadiciAMano e;
    const double mAria = c.portataAria * gas->Densita(20.0, 0.0, kP) / 3600.0;
    const double xIn = 1e-3 * gas->ClUmAss(c.tAria, c.ur, kP);
    const double mAcqua = c.portataAcqua * acqua->Densita(c.tAcqua) / 3.6e6;
    const double mStriscia = mAria / kTubi, mCircuito = mAcqua / kTubi;
    e.rugiada = gas->ClTRug(c.tAria, c.ur, kP);

    const CellaAMano cella(kPt, kPl, kDe, kDi, kL, kSf, kFp, kKTubo);
    const double dc = cella.dc, aAlette = cella.aAlette, aTubo = cella.aTubo, aEsterna = cella.aEsterna;

    // The dry tube, air properties at the mean air temperature, the water's at its own mean.
    double tUscita = c.tAria, tAcqua = c.tAcqua, eta = 0.0, ntu = 0.0, alfa = 0.0, cpSecca = 0.0, h = 0.0;
    for (int giro = 0; giro < 6; ++giro) {
        const double tA = 0.5 * (c.tAria + tUscita);
        cpSecca = gas->Entalpia(tA + 0.5, 1e3 * xIn) - gas->Entalpia(tA - 0.5, 1e3 * xIn);
        const double cp = cpSecca / (1.0 + xIn), mu = gas->Viscosita(tA, kP), k = gas->Conducivita(tA);
        const double g = mStriscia * (1.0 + xIn) / cella.aMinima;
        h = kA * std::pow(g * dc / mu, kB) * g * cp / std::pow(mu * cp / k, 2.0 / 3.0);
        const double cpW = acqua->CaloreSpecifico(tAcqua), muW = acqua->Viscosita(tAcqua), kW = acqua->Conducivita(tAcqua);
        const double reW = mCircuito * kDi / (kPi * kDi * kDi / 4.0 * muW), prW = muW * cpW / kW;
        const double xi = std::pow(1.8 * std::log10(reW) - 1.5, -2.0);
        const double nu = xi / 8.0 * (reW - 1000.0) * prW / (1.0 + 12.7 * std::sqrt(xi / 8.0) * (std::pow(prW, 2.0 / 3.0) - 1.0))
            * (1.0 + std::pow(kDi / kL, 2.0 / 3.0));
        const double rInterna = 1.0 / (nu * kW / kDi * cella.aInterna);
        eta = cella.EtaAletta(std::sqrt(2.0 * h / (kKAletta * kSf)));
        const double rAria = 1.0 / ((1.0 - aAlette / aEsterna * (1.0 - eta)) * h * aEsterna);
        const double ua = 1.0 / (rAria + cella.rParete + rInterna);
        const double cA = mStriscia * cpSecca, cW = mCircuito * cpW;
        e.q = EpsIncrociate(ua, cA, cW) * std::min(cA, cW) * (c.tAria - c.tAcqua);
        tUscita = c.tAria - e.q / cA;
        tAcqua = c.tAcqua + 0.5 * e.q / cW;
        ntu = ua / cA;
        alfa = (cella.rParete + rInterna) / (rAria + cella.rParete + rInterna);
    }
    // Along the air's path u the air falls towards the water as exp(-NTU u), the root with it.
    auto aria = [&](double u) { return tAcqua + (c.tAria - tAcqua) * std::exp(-ntu * u); };
    auto radice = [&](double u) { return tAcqua + alfa * (aria(u) - tAcqua); };
    e.radiceIn = radice(0.0);
    e.radiceOut = radice(1.0);
    const double tMedia = aria(0.5);
    e.superficieMedia = tMedia - eta * (tMedia - radice(0.5));

    // The straight fin of the dry efficiency: tanh(z) / z = eta, by bisection.
    double zLo = 1e-6, zHi = 50.0;
    for (int i = 0; i < 100; ++i) {
        const double z = 0.5 * (zLo + zHi);
        (std::tanh(z) / z > eta ? zLo : zHi) = z;
    }
    const double z = 0.5 * (zLo + zHi);
    // Its temperature at the share s of its length from the root, and the water
    // a square metre at t condenses from the air (Lewis number 1).
    auto profilo = [&](double u, double s) { return aria(u) + (radice(u) - aria(u)) * std::cosh(z * (1.0 - s)) / std::cosh(z); };
    auto flusso = [&](double t) { return h / cpSecca * std::max(0.0, xIn - 1e-3 * gas->UmAssSatura(t, kP)); };
    constexpr int kPassi = 400;
    for (int i = 0; i < kPassi; ++i) {
        const double u = (i + 0.5) / kPassi;
        if (!(radice(u) < e.rugiada)) continue;
        // Where the profile crosses the dew point: cosh(z (1 - s)) = (Td - Ta) / (Tr - Ta) cosh z.
        const double coshCroce = (e.rugiada - aria(u)) / (radice(u) - aria(u)) * std::cosh(z);
        const double s = coshCroce <= 1.0 ? 1.0 : 1.0 - std::acosh(coshCroce) / z;
        e.quotaTubo += 1.0 / kPassi;
        e.quotaAletta += s / kPassi;
        double alette = 0.0;
        for (int j = 0; j < kPassi; ++j) alette += flusso(profilo(u, s * (j + 0.5) / kPassi)) * s / kPassi;
        e.condensaMin += (aTubo * flusso(radice(u)) + aAlette * alette) / kPassi;
        e.condensaMax += (aTubo + aAlette * s) * flusso(radice(u)) / kPassi;
    }
    e.quota = (aTubo * e.quotaTubo + aAlette * e.quotaAletta) / aEsterna;
    e.condensaMin *= kTubi;
    e.condensaMax *= kTubi;
    e.q *= kTubi;
    return e;
}

} // namespace

TEST(CalcoloManuale, BatteriaAcquaBagnataSoloAlleRadici)
{
    // One row: 5000 standard m3/h of air at 27 °C, 41 % (dew point 12.64 °C),
    // 8000 l/h of water at 8 °C. The tube wall runs from 12.33 °C where the air
    // enters to 11.36 °C where it leaves, below the dew point; the fins' mean
    // surface (16.1 °C) lies well above it: the fins are wet at their roots
    // (about 6 % of their length) and dry at their tips. The engine rates
    // that wet part at its mean temperature: its water within 30 % of the
    // water the local surface temperatures condense, and less than the whole
    // wet part would at its root's; its heat is the dry rating's plus the
    // latent heat of that water.
    const Condizioni c{27.0, 41.0, 5000.0, 8.0, 8000.0};
    const RadiciAMano mano = RadiciBagnateAMano(c);
    const risultato r = Motore(c, 1);
    std::printf("roots %.2f..%.2f C, mean fin %.2f C, dew %.2f C; wet share: tube %.3f fin %.3f surface %.3f (engine %.3f); condensate %.3f, "
                "at the roots %.3f kg/h (engine %.3f); dry %.0f W, engine %.0f W\n",
                mano.radiceIn, mano.radiceOut, mano.superficieMedia, mano.rugiada, mano.quotaTubo, mano.quotaAletta, mano.quota,
                r.quotaBagnata / 100.0, 3600.0 * mano.condensaMin, 3600.0 * mano.condensaMax, r.condensa, mano.q, r.potenza / 0.86);
    ASSERT_GT(mano.superficieMedia, mano.rugiada + 3.0);
    ASSERT_LT(mano.radiceIn, mano.rugiada);
    ASSERT_GT(mano.quotaAletta, 0.03);
    ASSERT_LT(mano.quotaAletta, 0.1);
    EXPECT_NEAR(r.quotaBagnata / 100.0, mano.quota, 0.1 * mano.quota);
    EXPECT_NEAR(r.condensa, 3600.0 * mano.condensaMin, 0.3 * 3600.0 * mano.condensaMin);
    EXPECT_LT(r.condensa, 3600.0 * mano.condensaMax);
    EXPECT_LT(r.rapportoST, 0.995);
    const double latente = 2.5e6 * r.condensa / 3600.0;
    EXPECT_NEAR(r.potenza / 0.86, mano.q + latente, 0.01 * mano.q);
}
