// The equations of state against values printed in their source papers, and the
// fitted ancillaries against the full equations they stand for.

#include "AncillariGenerati.h"
#include "CEquilibrioLV.h"
#include "DensitaPrecedente.h"
#include "Refrigeranti.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace refrigeranti;

namespace {

struct Saturazione {
    const DatiFluido* fluido;
    double T;     // K
    double p;     // Pa
    double rhoL;  // kg/m3
    double rhoV;  // kg/m3
    double r;     // latent heat, J/kg
};

// R134a: Tillner-Roth and Baehr (1994), saturation table; CO2: Span and Wagner (1996),
// Table 34; R717: Tillner-Roth, Harms-Watzenberg and Baehr (1993) as tabulated in the
// ASHRAE Handbook - Fundamentals (2017), ch. 30; R290: Lemmon, McLinden, Wagner (2009).
const Saturazione kSaturazioni[] = {
    {&fluidi::kR134a, 273.15, 292803, 1294.78, 14.428, 198.60e3},
    {&fluidi::kCO2, 273.15, 3485100, 927.43, 97.65, 230.89e3},
    {&fluidi::kR717, 273.15, 429380, 638.57, 3.4567, 1262.2e3},
    {&fluidi::kR290, 273.15, 474460, 528.59, 10.351, 374.87e3},
};

TEST(EquazioneStato, SaturazionePuraComeLeTabellePubblicate) {
    for (const Saturazione& s : kSaturazioni) {
        const Componente c{s.fluido, 1.0};
        const CEquazioneStato eos({&c, 1});
        CEquilibrioLV::Punto punto;
        ASSERT_TRUE(CEquilibrioLV(eos).Risolvi(s.T, true, punto)) << s.fluido->nome;
        EXPECT_NEAR(punto.p / s.p, 1.0, 1e-3) << s.fluido->nome;
        EXPECT_NEAR(punto.rhoL * s.fluido->M / s.rhoL, 1.0, 5e-3) << s.fluido->nome;
        EXPECT_NEAR(punto.rhoV * s.fluido->M / s.rhoV, 1.0, 5e-3) << s.fluido->nome;
        const double r = eos.Stato(s.T, punto.rhoV).h - eos.Stato(s.T, punto.rhoL).h;
        EXPECT_NEAR(r / s.r, 1.0, 5e-3) << s.fluido->nome;
    }
}

TEST(EquazioneStato, GasIdealeADensitaNulla) {
    // Far from condensation every equation tends to p = rho R T and w^2 = cp/cv R T / M.
    for (const DatiRefrigerante& r : kRefrigeranti) {
        const CEquazioneStato eos(r.componenti);
        const double T = 400.0, rho = 1e-3;
        const CEquazioneStato::Proprieta s = eos.Stato(T, rho);
        EXPECT_NEAR(s.p / (rho * eos.R() * T), 1.0, 1e-6) << r.nome;
        EXPECT_NEAR(s.w * s.w / (s.cp / s.cv * eos.R() / eos.MassaMolare() * T), 1.0, 1e-5) << r.nome;
    }
}

TEST(EquazioneStato, DerivateCoerentiConLaPressione) {
    // cp from the closed form against a finite difference of h at constant p.
    for (const DatiRefrigerante& r : kRefrigeranti) {
        const CEquazioneStato eos(r.componenti);
        const double T = 330.0, p = 5e5;
        const double rho = eos.Densita(T, p, p / (eos.R() * T));
        ASSERT_GT(rho, 0.0) << r.nome;
        const double rhoPiu = eos.Densita(T + 0.01, p, rho), rhoMeno = eos.Densita(T - 0.01, p, rho);
        const double cp = (eos.Stato(T + 0.01, rhoPiu).h - eos.Stato(T - 0.01, rhoMeno).h) / 0.02;
        EXPECT_NEAR(eos.Stato(T, rho).cp / cp, 1.0, 1e-5) << r.nome;
    }
}

TEST(EquazioneStato, IsotermaComeIlResiduoCompleto) {
    // The isotherm's residual part, summed by powers of delta, against the term-by-term sum,
    // from the dilute gas to the compressed liquid.
    for (const DatiRefrigerante& r : kRefrigeranti) {
        const CEquazioneStato eos(r.componenti);
        for (double T : {200.0, 253.15, 300.0, 340.0, 420.0}) {
            const double tau = eos.Tr() / T;
            const CEquazioneStato::Isoterma isoterma(eos, T), completa(eos, T, true);
            for (double delta : {1e-4, 0.05, 0.4, 0.999, 1.3, 2.2, 3.1}) {
                const CEquazioneStato::Derivate a = eos.Residuo(tau, delta);
                const CEquazioneStato::Derivate b = isoterma.Residuo(delta), c = completa.ResiduoCompleto(delta);
                // Each sum is as exact as its largest terms allow.
                const double scala = 1e-12 * (1.0 + std::abs(a.a) + std::abs(a.a_d) + std::abs(a.a_dd) +
                                              std::abs(a.a_t) + std::abs(a.a_tt));
                for (const CEquazioneStato::Derivate& x : {b, c}) {
                    EXPECT_NEAR(x.a, a.a, scala) << r.nome << " " << T << " " << delta;
                    EXPECT_NEAR(x.a_d, a.a_d, scala / delta) << r.nome << " " << T << " " << delta;
                    EXPECT_NEAR(x.a_dd, a.a_dd, scala / (delta * delta)) << r.nome << " " << T << " " << delta;
                }
                EXPECT_EQ(b.a_t, 0.0);
                EXPECT_NEAR(c.a_t, a.a_t, scala / tau) << r.nome << " " << T << " " << delta;
                EXPECT_NEAR(c.a_tt, a.a_tt, scala / (tau * tau)) << r.nome << " " << T << " " << delta;
                EXPECT_NEAR(c.a_dt, a.a_dt, scala / (tau * delta)) << r.nome << " " << T << " " << delta;
            }
        }
    }
}

TEST(EquazioneStato, DensitaComeColResiduoCompleto) {
    // The solve on the isotherm finds the root Newton's method on the full residual part
    // finds, from the same start, and fails where that fails: vapour and liquid starts over
    // the working range of every refrigerant.
    for (const DatiRefrigerante& r : kRefrigeranti) {
        const CEquazioneStato eos(r.componenti);
        int vapori = 0, liquidi = 0;
        for (double t = -40.0; t <= 60.0; t += 10.0) {
            const double T = t + 273.15;
            for (double bar : {1.0, 2.0, 3.5, 5.0, 8.0, 12.0, 18.0, 25.0, 32.0, 40.0}) {
                const double p = bar * 1e5;
                for (const bool liquido : {false, true}) {
                    const double inizio = liquido ? 3.0 * eos.RhoR() : p / (eos.R() * T);
                    const double atteso = DensitaPrecedente(eos, T, p, inizio);
                    const double rho = eos.Densita(T, p, inizio);
                    if (atteso < 0.0) {
                        EXPECT_LT(rho, 0.0) << r.nome << " " << t << " " << bar << " " << liquido;
                        continue;
                    }
                    ASSERT_GT(rho, 0.0) << r.nome << " " << t << " " << bar << " " << liquido;
                    EXPECT_NEAR(rho / atteso, 1.0, 1e-11) << r.nome << " " << t << " " << bar << " " << liquido;
                    EXPECT_NEAR(eos.Pressione(T, rho) / p, 1.0, 1e-9) << r.nome << " " << t << " " << bar;
                    ++(rho > eos.RhoR() ? liquidi : vapori);
                }
            }
        }
        EXPECT_GT(vapori, 10) << r.nome;
        EXPECT_GT(liquidi, 10) << r.nome;
    }
}

TEST(EquazioneStato, DensitaSenzaStatoStabileNegativa) {
    // A start between the spinodals (dp/drho < 0 there) has no stable state to go to; nor
    // has a start at or below zero density, or a pressure that is not a number.
    const CEquazioneStato eos(refrigeranti_puri::kR134a);
    const double T = 273.15, rho = eos.RhoR();
    ASSERT_LT(eos.DensitaSuPressione(T, rho), 0.0);
    EXPECT_LT(DensitaPrecedente(eos, T, 3e5, rho), 0.0);
    EXPECT_LT(eos.Densita(T, 3e5, rho), 0.0);
    for (double inizio : {0.0, -50.0}) EXPECT_LT(eos.Densita(T, 3e5, inizio), 0.0) << inizio;
    EXPECT_LT(eos.Densita(T, NAN, 100.0), 0.0);
}

TEST(Ancillari, SeguonoLEquazioneCompleta) {
    for (int i = 0; i < kNumeroRefrigeranti; ++i) {
        const DatiRefrigerante& r = kRefrigeranti[i];
        const Ancillari& a = kAncillari[i];
        const CEquazioneStato eos(r.componenti);
        const CEquilibrioLV vle(eos);
        for (double T : {a.Tmin + 1.0, 253.15, 273.15, 303.15, a.Tmax - 1.0}) {
            if (T > a.Tmax) continue;
            for (bool bolla : {true, false}) {
                CEquilibrioLV::Punto punto;
                ASSERT_TRUE(vle.Risolvi(T, bolla, punto)) << r.nome << " " << T;
                const double theta = 1.0 - T / a.Tr;
                const double* c = bolla ? a.pBolla : a.pRugiada;
                const double p = a.pr * std::exp(a.Tr / T * SerieTheta(c, kEsponentiPressione, theta));
                EXPECT_NEAR(p / punto.p, 1.0, 1e-4) << r.nome << " " << T;
            }
        }
    }
}

}  // namespace
