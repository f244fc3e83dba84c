// An R134a evaporator rated by CBattEvap and by hand, as a coil engineer checks
// a selection with the published methods:
// - air side: the coil's coefficient row j = 0.14 Re^-0.31 on the collar
//   diameter, h = j G cp Pr^-2/3; fins by Schmidt's equivalent annular fin
//   (1949) with Gardner's Bessel-function efficiency, as in the single-phase
//   hand calculation;
// - refrigerant side, in stratified-wavy flow at 82 kg/m2 s: the flow-pattern
//   model of Wojtan, Ursenbacher & Thome (2005): Rouhani & Axelsson's void
//   fraction, Biberg's stratified angle, the transitions G_strat and G_wavy of
//   Kattan, Thome & Favrat (1998) with Wojtan's dry angle, the liquid film's
//   convective coefficient 0.0133 Re_delta^0.69 Pr^0.4 k/delta and Cooper's
//   nucleate boiling (1984), the dry arc at the vapour's coefficient; surface
//   tension from the REFPROP correlation of R134a (Mulero, Cachadina & Parra
//   2012), molar mass 102.03 and critical pressure 40.593 bar;
// - each tube a cross-flow pass of air on refrigerant at one temperature
//   (eps = 1 - exp(-NTU)), its coefficient at its own mean quality and heat
//   flux; the two rows of each circuit in counter-flow, iterated.
// The coil: 12 tubes of 9.52 x 0.35 mm copper per row, 2 rows on the 25 x
// 21.65 mm staggered pattern, 0.8 m, 0.12 mm aluminium fins at 2.5 mm; each
// face tube a circuit of its two rows. Dry air at 20 °C, 2500 m3/h; R134a
// overfed as saturated liquid at 0 °C, 0.06 kg/s.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CasiBifase.h"
#include "CellaAMano.h"
#include "CreaFreon.h"
#include "Fluidi.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kG = 9.80665;
constexpr int kTubi = 12;
constexpr double kPt = 0.025, kPl = 0.02165, kDe = 0.00952, kDi = 0.00882, kL = 0.8;
constexpr double kSf = 0.12e-3, kFp = 2.5e-3, kKAletta = 222.0, kKTubo = 339.0;
constexpr double kTe = 0.0, kPortata = 0.06, kTAria = 20.0, kUr = 5.0, kPortataAria = 2500.0;
constexpr double kM = 102.03, kPc = 40.593, kTc = 374.21; // R134a: kg/kmol, bar, K

struct Fasi {
    double rhoL, rhoV, muL, muV, kL, kV, cpL, cpV, hLV, sigma, p;
};

// Boiling coefficient of Wojtan et al. below dry-out, W/m2 K.
double AlfaEbollizione(const Fasi& f, double g, double x, double q)
{
    const double d = kDi;
    const double eps = x / f.rhoV
        / ((1.0 + 0.12 * (1.0 - x)) * (x / f.rhoV + (1.0 - x) / f.rhoL)
           + 1.18 * (1.0 - x) * std::pow(kG * f.sigma * (f.rhoL - f.rhoV), 0.25) / (g * std::sqrt(f.rhoL)));
    auto angolo = [](double e) { // Biberg
        const double l = 1.0 - e;
        return 2.0 * kPi - 2.0 * (kPi * l + std::pow(1.5 * kPi, 1.0 / 3.0) * (1.0 - 2.0 * l + std::cbrt(l) - std::cbrt(e))
                                  - l * e * (1.0 - 2.0 * l) * (1.0 + 4.0 * (l * l + e * e)) / 200.0);
    };
    const double tetaStrat = angolo(eps);
    const double hLD = 0.5 * (1.0 - std::cos((2.0 * kPi - tetaStrat) / 2.0));
    const double aLD = kPi * (1.0 - eps) / 4.0, aVD = kPi * eps / 4.0;
    // x_IA from X_tt = 0.34.
    const double xIA = 1.0 / (std::pow(0.34, 1.0 / 0.875) * std::pow(f.rhoV / f.rhoL, -1.0 / 1.75) * std::pow(f.muL / f.muV, -1.0 / 7.0) + 1.0);
    auto gStrat = [&](double xs, double as, double av) {
        return std::pow(226.3 * 226.3 * as * av * av * f.rhoV * (f.rhoL - f.rhoV) * f.muL * kG / (xs * xs * (1.0 - xs) * kPi * kPi * kPi),
                        1.0 / 3.0)
            + 20.0 * xs;
    };
    double gS;
    if (x >= xIA) {
        gS = gStrat(x, aLD, aVD);
    } else {
        const double eIA = xIA / f.rhoV
            / ((1.0 + 0.12 * (1.0 - xIA)) * (xIA / f.rhoV + (1.0 - xIA) / f.rhoL)
               + 1.18 * (1.0 - xIA) * std::pow(kG * f.sigma * (f.rhoL - f.rhoV), 0.25) / (g * std::sqrt(f.rhoL)));
        gS = gStrat(xIA, kPi * (1.0 - eIA) / 4.0, kPi * eIA / 4.0);
    }
    const double weFr = kG * d * d * f.rhoL / f.sigma;
    const double gW = std::sqrt(16.0 * aVD * aVD * aVD * kG * d * f.rhoL * f.rhoV
                                / (x * x * kPi * kPi * std::sqrt(1.0 - (2.0 * hLD - 1.0) * (2.0 * hLD - 1.0)))
                                * (kPi * kPi / (25.0 * hLD * hLD) / weFr + 1.0))
        + 50.0 - 75.0 * std::exp(-(x * x - 0.97) * (x * x - 0.97) / (x * (1.0 - x)));
    double tetaDry = 0.0;
    if (g <= gS) tetaDry = tetaStrat;
    else if (g < gW) tetaDry = tetaStrat * std::pow((gW - g) / (gW - gS), 0.61) * (x < xIA ? x / xIA : 1.0);
    const double aL = (1.0 - eps) * kPi * d * d / 4.0;
    const double delta = d / 2.0 - std::sqrt(d * d / 4.0 - 2.0 * aL / (2.0 * kPi - tetaDry));
    const double reDelta = 4.0 * g * (1.0 - x) * delta / ((1.0 - eps) * f.muL);
    const double alfaCb = 0.0133 * std::pow(reDelta, 0.69) * std::pow(f.muL * f.cpL / f.kL, 0.4) * f.kL / delta;
    const double pr = f.p / kPc;
    const double alfaNb = 55.0 * std::pow(pr, 0.12) * std::pow(-std::log10(pr), -0.55) * std::pow(kM, -0.5) * std::pow(q, 0.67);
    const double alfaUmido = std::cbrt(alfaNb * alfaNb * alfaNb + alfaCb * alfaCb * alfaCb);
    const double alfaV = 0.023 * std::pow(g * x * d / (eps * f.muV), 0.8) * std::pow(f.muV * f.cpV / f.kV, 0.4) * f.kV / d;
    return (tetaDry * alfaV + (2.0 * kPi - tetaDry) * alfaUmido) / (2.0 * kPi);
}

struct Esito {
    double q, tAria, titolo; // W, °C, outlet quality
};

Esito AMano()
{
    auto r134a = refrigeranti::CreaFreon(4);
    auto gas = CreaGas(1, nullptr, nullptr);
    const double pe = r134a->psat(kTe, 2.0f);
    const double tr = (kTe + 273.15) / kTc;
    const Fasi f{1.0 / r134a->vprimp(pe), 1.0 / r134a->vbisp(pe), r134a->vilp(pe), r134a->vivp(pe), r134a->condlp(pe), r134a->condvp(pe),
                 1000.0 * r134a->cplp(pe), 1000.0 * r134a->cpbisp(pe), r134a->hbist(kTe) - r134a->hprimt(kTe),
                 0.05801 * std::pow(1.0 - tr, 1.241), pe};
    const double mCircuito = kPortata / kTubi, g = mCircuito / (kPi * kDi * kDi / 4.0);

    // Surfaces of one tube and its fin cell; Schmidt's equivalent fin.
    const CellaAMano cella(kPt, kPl, kDe, kDi, kL, kSf, kFp, kKTubo);
    const double dc = cella.dc, aAlette = cella.aAlette, aEsterna = cella.aEsterna, aInterna = cella.aInterna, aMinima = cella.aMinima,
                 rParete = cella.rParete;
    auto etaAletta = [&](double m) { return cella.EtaAletta(m); };

    const double mAria = kPortataAria * gas->Densita(20.0, 0.0, 1.013) / 3600.0, mStriscia = mAria / kTubi;
    const double xAria = 1e-3 * gas->ClUmAss(kTAria, kUr, 1.013);
    double t1 = kTAria - 5.0, t2 = kTAria - 10.0, qA = 0.0, qB = 0.0;
    for (int giro = 0; giro < 60; ++giro) {
        // Air side at the mean air temperature.
        const double tM = 0.5 * (kTAria + t2);
        const double cpSecca = gas->Entalpia(tM + 0.5, 1e3 * xAria) - gas->Entalpia(tM - 0.5, 1e3 * xAria);
        const double cp = cpSecca / (1.0 + xAria), mu = gas->Viscosita(tM, 1.013), k = gas->Conducivita(tM);
        const double gAria = mStriscia * (1.0 + xAria) / aMinima;
        const double h = 0.14 * std::pow(gAria * dc / mu, -0.31) * gAria * cp / std::pow(mu * cp / k, 2.0 / 3.0);
        const double etaO = 1.0 - aAlette / aEsterna * (1.0 - etaAletta(std::sqrt(2.0 * h / (kKAletta * kSf))));
        const double cA = mStriscia * cpSecca;
        // One tube: the heat that reproduces itself through the coefficient at
        // its mean quality and heat flux.
        auto tubo = [&](double tIn, double xIn, double qStima) {
            double q = qStima > 0.0 ? qStima : 0.5 * cA * (tIn - kTe);
            for (int i = 0; i < 200; ++i) {
                const double xMedio = xIn + 0.5 * q / (mCircuito * f.hLV);
                const double alfa = AlfaEbollizione(f, g, xMedio, q / aInterna);
                const double ua = 1.0 / (1.0 / (etaO * h * aEsterna) + rParete + 1.0 / (alfa * aInterna));
                q = 0.5 * q + 0.5 * cA * (tIn - kTe) * -std::expm1(-ua / cA);
            }
            return q;
        };
        // The refrigerant enters the air-outlet row (A), then the air-inlet row (B).
        qA = tubo(t1, 0.0, qA);
        qB = tubo(kTAria, qA / (mCircuito * f.hLV), qB);
        t1 = kTAria - qB / cA;
        t2 = t1 - qA / cA;
    }
    return {kTubi * (qA + qB), t2, (qA + qB) / (mCircuito * f.hLV)};
}

} // namespace

TEST(CalcoloManuale, EvaporatoreStratificatoOndoso)
{
    const Esito atteso = AMano();
    CasoEvaporatore c(4, kTe);
    c.g = GeometriaBifase(kTubi, 2, kTubi, static_cast<int>(kL * 1000.0), kFp * 1000.0);
    c.d.tAriaIngresso = kTAria;
    c.d.umiditaIngresso = kUr;
    c.d.portataAria = kPortataAria;
    c.d.bTempIngresso = false;
    c.d.valoreEvaporatore832 = 0.0;
    c.d.portataLiquido = kPortata;
    ASSERT_EQ(c.Calcola(), 0);
    const double q = c.r.potenza / 0.86;
    EXPECT_NEAR(q, atteso.q, 0.02 * atteso.q);
    EXPECT_NEAR(c.r.tUscitaGas, atteso.tAria, 0.2);
    EXPECT_NEAR(c.r.titoloUscita, atteso.titolo, 0.02);
    EXPECT_EQ(c.r.condensa, 0.0);
    // The circuits are short: the saturation temperature hardly changes, as the hand calculation takes it.
    EXPECT_LT(c.r.dpTemperatura, 0.1);
}
