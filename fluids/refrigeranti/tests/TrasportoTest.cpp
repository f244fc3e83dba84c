// Viscosity and thermal conductivity against the check values printed in the papers of
// the correlations, and the blends against measured saturated viscosities.

#include "CTrasporto.h"
#include "CreaFreon.h"
#include "Refrigeranti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace refrigeranti;

namespace {

struct Controllo {
    const DatiFluido* fluido;
    double T;        // K
    double rho;      // kg/m3
    bool viscosita;  // else conductivity
    double valore;   // Pa s or W/(m K)
    double tolleranza;
};

// Fenghour et al. (1995) Table 6; Tufeu et al. (1984) background with the generic critical
// enhancement against 452.23 mW/(m K) from the full correlation; Laesecke and Muzny (2017)
// Table 8; Huber et al. (2016) Table 6; Perkins and Huber (2006); Perkins and Huber (2011)
// Table 4 (R1234ze(E); R1234yf, whose table is not at hand, at the paper's equations worked by
// hand: dilute gas, and a cold liquid where the critical enhancement is below 0.3 %); Marsh et al. (2002) dilute gas; Shan et al. (2000) check values. R143a, by
// corresponding states, against the check values of the reference model of M. L. Huber,
// NISTIR 8209 (2018), Tables 7 and 9.
const Controllo kControlli[] = {
    {&fluidi::kR717, 200, 3.9 * 0.01703026, true, 6.95e-6, 1e-3},
    {&fluidi::kR717, 200, 42754.4 * 0.01703026, true, 507.28e-6, 1e-3},
    {&fluidi::kR717, 398, 7044.7 * 0.01703026, true, 17.67e-6, 1e-3},
    {&fluidi::kR717, 398, 21066.7 * 0.01703026, true, 43.95e-6, 1e-3},
    {&fluidi::kR717, 310, 34320 * 0.01703026, false, 0.45223, 3e-3},
    {&fluidi::kCO2, 100, 1e-5, true, 5.3757e-6, 1e-4},
    {&fluidi::kCO2, 220, 3, true, 11.104e-6, 1e-4},
    {&fluidi::kCO2, 225, 1150, true, 222.18e-6, 1e-4},
    {&fluidi::kCO2, 300, 65, true, 15.563e-6, 1e-4},
    {&fluidi::kCO2, 300, 1400, true, 505.94e-6, 1e-4},
    {&fluidi::kCO2, 700, 1200, true, 229.80e-6, 1e-4},
    {&fluidi::kCO2, 250, 1e-6, false, 12.99e-3, 1e-3},
    {&fluidi::kCO2, 250, 2, false, 13.05e-3, 1e-3},
    {&fluidi::kCO2, 250, 1058, false, 140.00e-3, 1e-4},
    {&fluidi::kCO2, 310, 400, false, 73.04e-3, 1e-4},
    {&fluidi::kR125, 200, 1e-13, false, 7.0368e-3, 1e-4},
    {&fluidi::kR125, 341, 600, false, 56.564e-3, 2e-4},
    {&fluidi::kR1234ze, 250, 2.80451, false, 9.8503e-3, 1e-4},
    {&fluidi::kR1234ze, 300, 4.67948, false, 13.933e-3, 1e-4},
    {&fluidi::kR1234ze, 250, 1349.37, false, 100.66e-3, 2e-4},
    {&fluidi::kR1234ze, 300, 1233.82, false, 85.389e-3, 2e-4},
    {&fluidi::kR1234yf, 300, 1e-13, false, 14.0351e-3, 1e-4},
    {&fluidi::kR1234yf, 250, 1280.0, false, 85.064e-3, 3e-3},
    {&fluidi::kR290, 368, 1e-8, false, 26.6135e-3, 1e-4},
    {&fluidi::kR23, 180, 21097 * 0.07001385, true, 353.88e-6, 2e-4},
    {&fluidi::kR23, 420, 7564 * 0.07001385, true, 39.459e-6, 2e-4},
    {&fluidi::kR23, 370, 32.62 * 0.07001385, true, 18.213e-6, 2e-4},
    {&fluidi::kR23, 180, 21097 * 0.07001385, false, 143.19e-3, 2e-4},
    {&fluidi::kR23, 420, 7564 * 0.07001385, false, 50.19e-3, 2e-4},
    {&fluidi::kR23, 370, 32.62 * 0.07001385, false, 17.455e-3, 2e-4},
    {&fluidi::kR143a, 311.3, 10627 * 0.084041, true, 103.2252e-6, 0.01},
    {&fluidi::kR143a, 311.27, 10628.9 * 0.084041, false, 65.5116e-3, 0.04},
};

TEST(Trasporto, ValoriDiControlloDelleCorrelazioni) {
    for (const Controllo& c : kControlli) {
        const Componente k{c.fluido, 1.0};
        const CEquazioneStato eos({&k, 1});
        const CTrasporto t(eos);
        const double rho = c.rho / c.fluido->M;
        const double v = c.viscosita ? t.Viscosita(c.T, rho) : t.Conducibilita(c.T, rho);
        EXPECT_NEAR(v / c.valore, 1.0, c.tolleranza) << c.fluido->nome << " " << c.T << " " << c.rho;
    }
}

TEST(Trasporto, MiscelaSaturaComeLeMisure) {
    // Saturated liquid (bubble line) and vapour (dew line), within 5 %: viscosities (uPa s) of
    // V. Z. Geller, D. B. Bivens, A. Yokozeki, Proc. Int. Refrig. Conf. Purdue (2000) and
    // conductivities (mW/(m K)) of V. Z. Geller, B. Z. Nemzer, U. V. Cheremnykh, Int. J.
    // Thermophys. 22 (2001) 1035-1043, their correlations at the saturated densities.
    struct Misura {
        int codice;
        double t;  // °C
        bool liquido;
        bool viscosita;  // else conductivity
        double valore;
    };
    const Misura misure[] = {
        {16, -30, true, true, 238.61},  {16, -30, false, true, 10.37}, {16, 60, true, true, 70.71},
        {16, 60, false, true, 19.19},   {12, -30, true, true, 304.18}, {12, 60, true, true, 95.96},
        {12, 60, false, true, 16.38},   {13, -40, true, true, 297.42}, {13, -30, true, true, 261.08},
        {13, 0, true, true, 175.38},    {13, 40, true, true, 101.43},  {13, 60, true, true, 73.92},
        {15, -40, true, true, 317.78},  {15, -30, true, true, 275.96}, {15, 0, true, true, 180.34},
        {15, 40, true, true, 102.84},   {15, -30, false, true, 9.83},  {15, 0, false, true, 11.34},
        {13, -20, true, false, 83.07},  {13, 20, true, false, 69.69},  {13, 40, true, false, 62.39},
        {13, -20, false, false, 10.52}, {13, 20, false, false, 14.88}, {13, 40, false, false, 18.01},
        {15, -20, true, false, 82.34},  {15, 20, true, false, 67.49},  {15, 40, true, false, 59.70},
        {15, -20, false, false, 10.51}, {15, 20, false, false, 14.79}, {15, 40, false, false, 17.87}};
    for (const Misura& m : misure) {
        auto f = CreaFreon(m.codice);
        const double p = f->psat(m.t, m.liquido ? 1 : 2);
        const double v = m.viscosita ? (m.liquido ? f->vilp(p) : f->vivp(p)) * 1e6
                                     : (m.liquido ? f->condlp(p) : f->condvp(p)) * 1e3;
        EXPECT_NEAR(v / m.valore, 1.0, 0.05) << m.codice << " " << m.t << " " << m.liquido << " " << m.viscosita;
    }
}

TEST(Trasporto, MisceleSatureContinueInTemperatura) {
    // Along the bubble and dew lines of every blend from -40 to 64.9 °C (the end of the blends'
    // tables) in steps of 0.1 K, the slope of the log of each property changes by less than
    // 0.05 % from one step to the next. A blend's liquid used to take a volatile component as a
    // superheated liquid at the blend's pressure, and to fall back to a density up to 15 % low
    // where that liquid was not found: its viscosity jumped by 10-14 % near 55-60 °C (R404A,
    // R507A, R407C, R448A, R449A, R452A) and by 1.6 % at 42.4 °C (R404A).
    for (const DatiRefrigerante& r : kRefrigeranti) {
        if (r.componenti.size() == 1) continue;
        const int codice = r.codice;
        auto f = CreaFreon(codice);
        for (const bool liquido : {true, false}) {
            double precedente[2] = {0.0, 0.0}, pendenza[2] = {0.0, 0.0};
            for (int k = 0; k <= 1049; ++k) {
                const double t = -40.0 + 0.1 * k;
                const double p = f->psat(t, liquido ? 1 : 2);
                const double v[2] = {liquido ? f->vilp(p) : f->vivp(p), liquido ? f->condlp(p) : f->condvp(p)};
                for (int q = 0; q < 2; ++q) {
                    ASSERT_GT(v[q], 0.0) << codice << " " << t;
                    const double d = k > 0 ? std::log(v[q] / precedente[q]) : 0.0;
                    if (k > 1) {
                        EXPECT_LT(std::abs(d - pendenza[q]), 5e-4)
                            << codice << (liquido ? " liquid " : " vapour ") << t << (q == 0 ? " viscosity" : " conductivity");
                    }
                    pendenza[q] = d;
                    precedente[q] = v[q];
                }
            }
        }
    }
}

TEST(Trasporto, R1234zeLiquidoSaturoDallaSuaCorrelazione) {
    // Saturated liquid viscosity (uPa s) of the dedicated correlation of Huber and Assael (2016)
    // at the densities of the Thol-Lemmon equation, within its stated 2 % uncertainty band; the
    // corresponding-states estimate that served before gave 538 at -40 °C (+21 %).
    const double righe[][2] = {{-40.0, 445.0}, {0.0, 262.0}, {40.0, 158.0}};
    auto f = CreaFreon(83);
    for (const auto& r : righe) {
        const double p = f->psat(r[0], 2);
        EXPECT_NEAR(f->vilp(p) * 1e6 / r[1], 1.0, 0.015) << r[0];
    }
    // Dilute gas: the paper's rational fit, 11.78 uPa s at 300 K, through the vapour at 0.1 bar.
    EXPECT_NEAR(f->vivap(26.85, 0.1) * 1e6, 11.8, 0.1);
}

TEST(Trasporto, R32DalleSueCorrelazioni) {
    // Viscosity: the check values of D. Velliadou, K. D. Antoniadis, M. J. Assael, M. L. Huber,
    // Int. J. Thermophys. 43 (2022) 129, Table 4, at 300 K: dilute gas, vapour at 10 kg/m3 and
    // liquid at 1100 kg/m3 (uPa s).
    const Componente k{&fluidi::kR32, 1.0};
    const CEquazioneStato eos({&k, 1});
    const CTrasporto t(eos);
    const double controlli[][2] = {{1e-6, 12.6170}, {10.0, 12.6333}, {1100.0, 173.431}};
    for (const auto& c : controlli)
        EXPECT_NEAR(t.Viscosita(300.0, c[0] / fluidi::kR32.M) * 1e6 / c[1], 1.0, 1e-4) << c[0];

    // Conductivity: the correlation of Perkins and Huber has no printed check values. Its
    // saturated and atmospheric vapour stays within 5 % of the independent published
    // corresponding-states model of M. L. Huber, A. Laesecke, R. A. Perkins, Ind. Eng. Chem. Res.
    // 42 (2003) 3163 (propane reference, its R32 factors), in mW/(m K), and the viscosity within 3 %.
    struct Punto {
        double t, p;  // °C; bar, 0 on the dew line
        double eta, lambda;
    };
    const Punto punti[] = {{-20, 0, 10.61, 9.885},   {0, 0, 11.51, 11.53},        {20, 0, 12.53, 14.08},
                           {40, 0, 13.83, 18.66},    {26.85, 1.01325, 12.70, 12.93}, {76.85, 1.01325, 14.81, 16.90}};
    auto r32 = CreaFreon(82);
    for (const Punto& q : punti) {
        const double p = q.p > 0 ? q.p : r32->psat(q.t, 2);
        const double eta = q.p > 0 ? r32->vivap(q.t, p) : r32->vivp(p);
        const double lambda = q.p > 0 ? r32->condvap(q.t, p) : r32->condvp(p);
        EXPECT_NEAR(eta * 1e6 / q.eta, 1.0, 0.03) << q.t;
        EXPECT_NEAR(lambda * 1e3 / q.lambda, 1.0, 0.05) << q.t;
    }
}

TEST(Trasporto, R32SaturoControIlModelloAStatiCorrispondenti) {
    // The saturated liquid and vapour of R32 from -40 to 60 °C against the other published
    // formulation for it: the extended corresponding states of M. L. Huber, A. Laesecke,
    // R. A. Perkins, Ind. Eng. Chem. Res. 42 (2003) 3163-3178, on propane with its R32
    // parameters (sigma 0.4098 nm, eps/k 289.65 K, psi = 0.7954 + 0.0542658 rho_r,
    // chi = 1.2942 - 0.0924549 rho_r, f_int = 4.36654e-4 + 1.78134e-6 T) and the generic critical
    // enhancement, both at the densities of the same equation of state. The dedicated
    // correlations differ from it by at most 3.5 % in viscosity (liquid +3.0 % at 10 °C, vapour
    // -2.4 % at 50-60 °C) and 6.5 % in conductivity (liquid -5.6 % at 10 °C, vapour +5.1 % at
    // -40 °C).
    DatiFluido ecs = fluidi::kR32;
    ecs.trasporto = {.sigma = 0.4098, .epsK = 289.65, .riferimento = RiferimentoECS::Propano,
                     .psi = {0.7954, 0.0542658, 0.0}, .chi = {1.2942, -0.0924549, 0.0, 0.0},
                     .fint = {4.36654e-4, 1.78134e-6}};
    const Componente kEcs{&ecs, 1.0}, kPropria{&fluidi::kR32, 1.0};
    const CEquazioneStato eosEcs({&kEcs, 1}), eosPropria({&kPropria, 1});
    const CTrasporto modello(eosEcs), propria(eosPropria);
    auto r32 = CreaFreon(82);
    for (int t = -40; t <= 60; t += 10) {
        const double p = r32->psat(t, 2), T = t + 273.15;
        for (const double rho : {1.0 / r32->vprimp(p), 1.0 / r32->vbisp(p)}) {
            const CTrasporto::Valori a = propria.Proprieta(T, rho / fluidi::kR32.M);
            const CTrasporto::Valori b = modello.Proprieta(T, rho / fluidi::kR32.M);
            EXPECT_NEAR(a.viscosita / b.viscosita, 1.0, 0.035) << t << " °C, " << rho << " kg/m3";
            EXPECT_NEAR(a.conducibilita / b.conducibilita, 1.0, 0.065) << t << " °C, " << rho << " kg/m3";
        }
    }
}

TEST(Trasporto, VaporeDiMisceleComeColloStatoConformeEsatto) {
    // The blends' vapour takes its conformal state from the critical ratios below a quarter
    // of the critical density: within 2.5 % of the exact conformal state there.
    for (const DatiRefrigerante& r : kRefrigeranti) {
        const CEquazioneStato eos(r.componenti);
        if (eos.NumeroComponenti() == 1) continue;
        const CTrasporto rapido(eos), esatto(eos, true);
        for (double T : {250.0, 290.0, 330.0})
            for (double delta : {0.02, 0.1, 0.24}) {
                const double rho = delta * eos.RhoR();
                EXPECT_NEAR(rapido.Viscosita(T, rho) / esatto.Viscosita(T, rho), 1.0, 0.025) << r.nome << T << delta;
                EXPECT_NEAR(rapido.Conducibilita(T, rho) / esatto.Conducibilita(T, rho), 1.0, 0.025)
                    << r.nome << T << delta;
            }
    }
}

TEST(Trasporto, ConducibilitaDiluitaDelleMisceleTraQuelleDeiComponenti) {
    // The dilute gas of a blend of such alike molecules conducts heat between its components
    // (Wassiljewa's mixing may pass the better one by a fraction of a percent): a single Eucken
    // factor for the whole blend put R410A at 300 K 3 % above both R32 and R125, R513A 4.5 %
    // above both R134a and R1234yf, R407C 5.5 % above the best of its three.
    constexpr double kDiluito = 1e-3;  // mol/m3
    for (const DatiRefrigerante& r : kRefrigeranti) {
        const CEquazioneStato eos(r.componenti);
        if (eos.NumeroComponenti() == 1) continue;
        const CTrasporto miscela(eos);
        for (double T : {250.0, 300.0, 350.0, 450.0}) {
            double minimo = 1.0, massimo = 0.0;
            for (int i = 0; i < eos.NumeroComponenti(); ++i) {
                const Componente c{&eos.Dati(i), 1.0};
                const CEquazioneStato puro({&c, 1});
                const double lambda = CTrasporto(puro).Conducibilita(T, kDiluito);
                minimo = std::min(minimo, lambda);
                massimo = std::max(massimo, lambda);
            }
            const double lambda = miscela.Conducibilita(T, kDiluito);
            EXPECT_GE(lambda, 0.98 * minimo) << r.nome << " " << T;
            EXPECT_LE(lambda, 1.01 * massimo) << r.nome << " " << T;
        }
    }
}

TEST(Trasporto, EntrambeInsiemeComeUnaAllaVolta) {
    // Viscosity and conductivity found together, and remembered by the refrigerant object,
    // are those found one at a time, in any order of asking, for liquid, dilute and dense
    // vapour and the superheated vapour (whose density, solved from the last one found, may
    // differ in the last digits).
    for (const DatiRefrigerante& r : kRefrigeranti) {
        const CEquazioneStato eos(r.componenti);
        const CTrasporto t(eos);
        auto f = CreaFreon(r.codice);
        for (double tSat : {-30.0, 10.0, 45.0}) {
            const double p = f->psat(tSat, 2);
            if (!(p > 0.0)) continue;  // above the critical point
            const double pa = p * 1e5;
            const double T = tSat + 273.15;
            for (double rho : {eos.Densita(T, pa, pa / (eos.R() * T)), eos.Densita(T - 5.0, pa * 1.2, 3.0 * eos.RhoR())}) {
                ASSERT_GT(rho, 0.0) << r.nome;
                const CTrasporto::Valori v = t.Proprieta(T, rho);
                EXPECT_DOUBLE_EQ(v.viscosita, t.Viscosita(T, rho)) << r.nome << " " << tSat << " " << rho;
                EXPECT_DOUBLE_EQ(v.conducibilita, t.Conducibilita(T, rho)) << r.nome << " " << tSat << " " << rho;
            }
            const double lambda = f->condvap(tSat + 15.0, p), eta = f->vivap(tSat + 15.0, p);
            auto g = CreaFreon(r.codice);
            EXPECT_NEAR(eta / g->vivap(tSat + 15.0, p), 1.0, 1e-10) << r.nome;
            EXPECT_NEAR(lambda / g->condvap(tSat + 15.0, p), 1.0, 1e-10) << r.nome;
            EXPECT_DOUBLE_EQ(f->condlp(p), g->condlp(p)) << r.nome;
            EXPECT_DOUBLE_EQ(f->vivp(p), g->vivp(p)) << r.nome;
        }
    }
}

TEST(Trasporto, R22VaporeAPressioneAtmosferica) {
    // P. E. Liley, Mechanical Engineers' Handbook, 3rd ed., vol. 4 (Wiley, 2006), Table 13,
    // R22 at 1.01325 bar: viscosity (uPa s) and conductivity (mW/(m K)), within 5 %.
    struct Punto {
        double T, eta, lambda;
    };
    const Punto punti[] = {{250, 10.9, 8.0}, {300, 13.0, 11.0}, {350, 15.1, 14.0}, {400, 17.1, 17.0}};
    auto r22 = CreaFreon(5);
    for (const Punto& p : punti) {
        const double t = p.T - 273.15;
        EXPECT_NEAR(r22->vivap(t, 1.01325) * 1e6 / p.eta, 1.0, 0.05) << p.T;
        EXPECT_NEAR(r22->condvap(t, 1.01325) * 1e3 / p.lambda, 1.0, 0.05) << p.T;
    }
}

TEST(Trasporto, EsaltazioneCriticaDellaConducibilita) {
    // Near the critical point the conductivity of CO2 rises well above its background.
    auto co2 = CreaFreon(43);
    const double lontano = co2->condvp(co2->psat(0.0, 2));
    const double vicino = co2->condvp(co2->psat(30.0, 2));
    EXPECT_GT(vicino, 2.0 * lontano);
    EXPECT_GT(co2->condlp(co2->psat(30.0, 2)), co2->condlp(co2->psat(20.0, 2)));
}

}  // namespace
