// Steam (code 9) through the refrigerant interface, against the verification tables
// of the IAPWS Industrial Formulation 1997 (IAPWS R7-97(2012)).

#include "CSteam.h"
#include "CreaFreon.h"

#include <gtest/gtest.h>

#include <cmath>

using vapore::CSteam;

namespace {

constexpr double kZeroCelsius = 273.15;

// Relative agreement to the nine significant digits that the tables print.
void Cifre(double valore, double tabella, const char* cosa) {
    EXPECT_NEAR(valore / tabella, 1.0, 2e-9) << cosa << " " << valore << " vs " << tabella;
}

TEST(CSteam, SaturazioneComeLeTabelle35E36) {
    CSteam s;
    // Table 35: saturation pressure (MPa) at T (K).
    const double pressioni[][2] = {{300, 0.353658941e-2}, {500, 0.263889776e1}, {600, 0.123443146e2}};
    for (const auto& r : pressioni) {
        Cifre(s.psat(r[0] - kZeroCelsius, 2) / 10.0, r[1], "psat");
        EXPECT_EQ(s.Errore(), 0.0);
        Cifre(s.pre(r[0] - kZeroCelsius) / 10.0, r[1], "pre");
    }
    // Table 36: saturation temperature (K) at p (MPa).
    const double temperature[][2] = {{0.1, 0.372755919e3}, {1, 0.453035632e3}, {10, 0.584149488e3}};
    for (const auto& r : temperature) {
        Cifre(s.tsat(r[0] * 10.0) + kZeroCelsius, r[1], "tsat");
        EXPECT_EQ(s.Errore(), 0.0);
        Cifre(s.DewPoint(r[0] * 10.0), r[1], "DewPoint");
        Cifre(s.BubblePoint(r[0] * 10.0), r[1], "BubblePoint");
        EXPECT_EQ(s.MidPoint(r[0] * 10.0), 0.0);
    }
}

TEST(CSteam, VaporeSurriscaldatoComeLaTabella15) {
    // Region 2: specific volume (m3/kg) and cp (kJ/kg K) at T (K) and p (MPa).
    CSteam s;
    const double punti[][4] = {{300, 0.0035, 0.394913866e2, 0.191300162e1},
                               {700, 0.0035, 0.923015898e2, 0.208141274e1},
                               {700, 30, 0.542946619e-2, 0.103505092e2}};
    for (const auto& r : punti) {
        Cifre(s.vvap(r[0] - kZeroCelsius, r[1] * 10.0), r[2], "v");
        Cifre(s.cpvap(r[0] - kZeroCelsius, r[1] * 10.0), r[3], "cp");
    }
}

TEST(CSteam, StatiSaturiComeLeTabelleDelVapore) {
    // 100 °C on the saturation line: IAPWS-95 steam tables (W. Wagner, A. Pruss,
    // J. Phys. Chem. Ref. Data 31 (2002) 387-535), with which IF97 agrees to 0.1 %;
    // transport from the IAPWS 2008 viscosity and 2011 conductivity formulations.
    CSteam s;
    const double p = s.psat(100.0, 2);
    EXPECT_NEAR(p, 1.01418, 0.0001);
    EXPECT_NEAR(s.hprimt(100.0), 419.17e3, 0.2e3);
    EXPECT_NEAR(s.hbist(100.0), 2675.6e3, 0.5e3);
    EXPECT_NEAR(s.rcondp(p), 2256.4e3, 0.5e3);
    EXPECT_NEAR(1.0 / s.vprimp(p), 958.35, 0.1);
    EXPECT_NEAR(1.0 / s.vbisp(p), 0.59817, 0.0006);
    EXPECT_NEAR(s.cplp(p), 4.2157, 0.004);
    EXPECT_NEAR(s.vilp(p), 281.7e-6, 0.01 * 281.7e-6);
    EXPECT_NEAR(s.vivp(p), 12.26e-6, 0.01 * 12.26e-6);
    EXPECT_NEAR(s.condlp(p), 0.6791, 0.01 * 0.6791);
    // The saturated vapour and the superheated state at the dew point are one state.
    EXPECT_NEAR(s.vvap(100.0, p), s.vbisp(p), 1e-9 * s.vbisp(p));
    EXPECT_NEAR(s.cpvap(100.0, p), s.cpbisp(p), 1e-9);
    EXPECT_NEAR(s.vivap(100.0, p), s.vivp(p), 1e-15);
    EXPECT_NEAR(s.condvap(100.0, p), s.condvp(p), 1e-12);
}

TEST(CSteam, FuoriCampoValoreDiErrore) {
    CSteam s;
    EXPECT_EQ(s.psat(-5.0, 2), CSteam::kFallito);  // below 273.15 K
    EXPECT_EQ(s.Errore(), 1.0);
    EXPECT_GT(s.psat(373.9, 2), 220.0);  // up to the critical point
    EXPECT_EQ(s.Errore(), 0.0);
    EXPECT_EQ(s.psat(374.0, 2), CSteam::kFallito);
    EXPECT_EQ(s.tsat(221.0), CSteam::kFallito);  // above the critical pressure
    EXPECT_EQ(s.Errore(), 1.0);
    EXPECT_EQ(s.tsat(0.0), CSteam::kFallito);
    EXPECT_EQ(s.tsat(NAN), CSteam::kFallito);
    // Saturated states stop where region 3 begins (350 °C).
    EXPECT_EQ(s.hprimt(360.0), CSteam::kFallito);
    EXPECT_EQ(s.rcondp(200.0), CSteam::kFallito);
    EXPECT_NE(s.rcondp(160.0), CSteam::kFallito);
    // No steam below the dew point, nor in region 3 (650 K, 25 MPa).
    EXPECT_EQ(s.vvap(90.0, 1.01325), CSteam::kFallito);
    EXPECT_EQ(s.vvap(650.0 - kZeroCelsius, 250.0), CSteam::kFallito);
    EXPECT_EQ(s.cpvap(20.0, -1.0), CSteam::kFallito);
    EXPECT_NE(s.vvap(s.tsat(5.0), 5.0), CSteam::kFallito);
}

TEST(CSteam, NienteNaNDaZeroATrecentocinquantaGradi) {
    auto s = refrigeranti::CreaFreon(9);
    ASSERT_NE(s, nullptr);
    for (double t = 0.0; t <= 350.0; t += 10.0) {
        const double p = s->psat(t, 2);
        ASSERT_EQ(s->Errore(), 0.0) << t;
        const double valori[] = {s->hprimt(t), s->hbist(t), s->rcondp(p), s->vprimp(p), s->vbisp(p),
                                 s->cplp(p), s->cpbisp(p), s->vilp(p), s->vivp(p), s->condlp(p),
                                 s->condvp(p), s->vvap(t + 10.0, p), s->cpvap(t + 10.0, p),
                                 s->vivap(t + 10.0, p), s->condvap(t + 10.0, p)};
        for (double v : valori) {
            EXPECT_TRUE(std::isfinite(v)) << t;
            EXPECT_NE(v, CSteam::kFallito) << t;
        }
        EXPECT_GT(s->hbist(t), s->hprimt(t)) << t;
    }
}

}  // namespace
