// The refrigerant objects as the screens and engines call them.

#include "CEquilibrioLV.h"
#include "CR134a.h"
#include "CRefrigerante.h"
#include "CreaFreon.h"
#include "Refrigeranti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <cmath>

using namespace refrigeranti;

namespace {

constexpr double kZeroC = 273.15;

TEST(CreaFreon, OgniCodiceDellElencoHaLaSuaClasse) {
    for (const DatiRefrigerante& r : kRefrigeranti) EXPECT_NE(CreaFreon(r.codice), nullptr) << r.codice;
    EXPECT_NE(CreaFreon(9), nullptr);
    for (int codice : {0, 1, 3, 11, 17, 71, 84, -4}) EXPECT_EQ(CreaFreon(codice), nullptr) << codice;
}

struct Ebollizione {
    int codice;
    double bolla;       // °C at 101.325 kPa
    double rugiada;     // °C
    double tolleranza;  // K
};

// Normal boiling points: pure fluids from their equation-of-state papers (see FluidiPuri.h),
// within 0.05 K. Blends: bubble and dew points of ANSI/ASHRAE Standard 34-2019, Table D-2,
// printed to 0.1 K. R404A, R507A and R407C follow the published mixture model, which puts them
// up to 0.5 K above the rounded Standard 34 figures (Chemours gives -46.7 °C for R507A, within
// 0.1 K of the model); R407F, on the same published pairs as R407C, lands within 0.1 K.
// R448A, R449A and R452A carry the pairs fitted to these points: within 0.1 K. R513A runs on
// the published R1234yf/R134a reducing parameters without their departure function: 0.11 K
// low, held to 0.15 K.
const Ebollizione kEbollizioni[] = {
    {4, -26.07, -26.07, 0.05}, {82, -51.65, -51.65, 0.05}, {14, -33.33, -33.33, 0.05},
    {36, -42.11, -42.11, 0.05}, {83, -18.97, -18.97, 0.05}, {5, -40.81, -40.81, 0.05},
    {12, -43.8, -36.7, 0.6},   {16, -51.6, -51.5, 0.2},   {72, -46.1, -39.7, 0.1},
    {13, -46.6, -45.8, 0.6},   {15, -47.1, -47.1, 0.6},   {15, -46.7, -46.7, 0.15},
    {80, -29.2, -29.2, 0.15},  {78, -45.9, -39.8, 0.1},   {79, -46.0, -39.9, 0.1},
    {81, -47.0, -43.2, 0.1}};

TEST(CFreon, PuntiDiBollaERugiadaAPressioneAtmosferica) {
    for (const Ebollizione& e : kEbollizioni) {
        auto f = CreaFreon(e.codice);
        EXPECT_NEAR(f->BubblePoint(1.01325) - kZeroC, e.bolla, e.tolleranza) << e.codice;
        EXPECT_NEAR(f->DewPoint(1.01325) - kZeroC, e.rugiada, e.tolleranza) << e.codice;
        EXPECT_NEAR(f->tsat(1.01325), f->DewPoint(1.01325) - kZeroC, 1e-9) << e.codice;
        EXPECT_NEAR(f->MidPoint(1.01325), 0.5 * (e.rugiada - e.bolla), e.tolleranza) << e.codice;
    }
}

TEST(CFreon, MisceleComeLeTabelleDiRiferimento) {
    // Bubble and dew pressures (bar), the saturated liquid density at the bubble point and the
    // vapour density at the dew point (kg/m3) of the multi-fluid reference model with the
    // published mixing parameters, as tabulated by processconvert (CoolProp 6.6.0) at 25 °C;
    // R507A: saturated vapour density at -15 °C of the Chemours Freon 507 product information.
    // Pressures within 0.2 %, liquid densities within 0.3 %, vapour densities within 1 %.
    struct Riga {
        int codice;
        double t, pBolla, pRugiada, rhoL, rhoV;
    };
    const Riga righe[] = {{16, 25.0, 16.573, 16.521, 1058.9, 65.95},
                          {13, 25.0, 12.546, 12.412, 1044.0, 65.26},
                          {15, -15.0, 0.0, 0.0, 0.0, 19.6}};
    for (const Riga& r : righe) {
        auto f = CreaFreon(r.codice);
        const double pb = f->psat(r.t, 1), pd = f->psat(r.t, 2);
        if (r.pBolla > 0.0) {
            EXPECT_NEAR(pb / r.pBolla, 1.0, 0.002) << r.codice;
            EXPECT_NEAR(pd / r.pRugiada, 1.0, 0.002) << r.codice;
            EXPECT_NEAR(1.0 / f->vprimp(pb) / r.rhoL, 1.0, 0.003) << r.codice;
        }
        EXPECT_NEAR(1.0 / f->vbisp(pd) / r.rhoV, 1.0, 0.01) << r.codice;
    }
}

TEST(CFreon, MisceleHfcComeLeEquazioniDiBollaERugiada) {
    // Bubble and dew pressures (bar) of the equations that E. W. Lemmon, Int. J. Thermophys. 24
    // (2003) 991-1006, published with the pseudo-pure equations of R407C, R410A, R404A and R507A,
    // fitted to the mixture model: ln(p/pj) = (Tj/T) sum N (1 - T/Tj)^t. R410A within 0.05 %,
    // R407C within 0.2 % (0.25 % at -40 °C); R404A and R507A within 0.2 % from 0 °C up. Below
    // 0 °C the two R125/R143a blends read lower than these equations, 0.25 % at -20 °C and 0.5 %
    // at -40 °C, the size of the uncertainty Lemmon gives for his pseudo-pure representation.
    struct Riga {
        int codice;
        double t, pBolla, pRugiada, tolleranza;
    };
    const Riga righe[] = {
        {12, -40.0, 1.2025, 0.8567, 0.0025},  {12, -20.0, 2.7994, 2.1471, 0.002},
        {12, 0.0, 5.6789, 4.6072, 0.002},     {12, 20.0, 10.3755, 8.8029, 0.002},
        {12, 40.0, 17.4886, 15.4119, 0.002},  {12, 60.0, 27.6945, 25.2858, 0.002},
        {16, -40.0, 1.7550, 1.7485, 0.0005},  {16, -20.0, 4.0069, 3.9930, 0.0005},
        {16, 0.0, 8.0071, 7.9808, 0.0005},    {16, 20.0, 14.4745, 14.4293, 0.0005},
        {16, 40.0, 24.2564, 24.1861, 0.0005}, {16, 60.0, 38.4265, 38.3483, 0.0005},
        {13, 0.0, 6.1018, 6.0027, 0.002},     {13, 20.0, 10.9715, 10.8440, 0.002},
        {13, 40.0, 18.2954, 18.1495, 0.002},  {13, 60.0, 28.8500, 28.7122, 0.002},
        {15, 0.0, 6.2439, 6.2397, 0.002},     {15, 20.0, 11.2182, 11.2090, 0.002},
        {15, 40.0, 18.6950, 18.6787, 0.002},  {15, 60.0, 29.4889, 29.4692, 0.002}};
    for (const Riga& r : righe) {
        auto f = CreaFreon(r.codice);
        EXPECT_NEAR(f->psat(r.t, 1) / r.pBolla, 1.0, r.tolleranza) << r.codice << " " << r.t;
        EXPECT_NEAR(f->psat(r.t, 2) / r.pRugiada, 1.0, r.tolleranza) << r.codice << " " << r.t;
    }
}

TEST(CFreon, R134aA0GradiComeLaTabellaDiRiferimento) {
    // Tillner-Roth and Baehr (1994); IIR reference state. Transport: Huber et al. (2003)
    // viscosity, 266.6 and 10.72 uPa s; Perkins et al. (2000) conductivity, 92.0 and 11.6 mW/m K.
    CR134a f;
    const double p = f.psat(0.0, 2);
    EXPECT_EQ(f.Errore(), 0.0);
    EXPECT_NEAR(p, 2.9280, 0.0005);
    EXPECT_NEAR(f.hprimt(0.0), 200000.0, 1.0);
    EXPECT_NEAR(f.hbist(0.0), 398600.0, 300.0);
    EXPECT_NEAR(f.rcondp(p), 198600.0, 300.0);
    EXPECT_NEAR(1.0 / f.vprimp(p), 1294.8, 1.0);
    EXPECT_NEAR(1.0 / f.vbisp(p), 14.43, 0.03);
    EXPECT_NEAR(f.cplp(p), 1.341, 0.005);
    EXPECT_NEAR(f.cpbisp(p), 0.897, 0.005);
    EXPECT_NEAR(f.vilp(p), 266.6e-6, 0.05 * 266.6e-6);
    EXPECT_NEAR(f.vivp(p), 10.72e-6, 0.05 * 10.72e-6);
    EXPECT_NEAR(f.condlp(p), 0.0920, 0.05 * 0.0920);
    EXPECT_NEAR(f.condvp(p), 0.0116, 0.05 * 0.0116);
    EXPECT_NEAR(f.tsat(p), 0.0, 1e-6);
}

TEST(CFreon, SaturazioneAndataERitorno) {
    for (const DatiRefrigerante& r : kRefrigeranti) {
        auto f = CreaFreon(r.codice);
        for (double t : {-40.0, -10.0, 0.0, 25.0, 45.0, 60.0}) {
            const double p = f->psat(t, 2);
            if (f->Errore() != 0.0) continue;  // above the critical point (CO2, R23)
            EXPECT_NEAR(f->tsat(p), t, 1e-7) << r.nome;
            EXPECT_NEAR(f->DewPoint(p) - kZeroC, t, 1e-7) << r.nome;
            EXPECT_LE(f->BubblePoint(p), f->DewPoint(p) + 1e-9) << r.nome;
        }
    }
}

// The saturation range of every fluid of the fluid table (TIPOLIQ, FASI 2, TMAX,
// TMIN of its seed rows), as the screens admit it.
struct CampoFluido {
    int codice;
    double tMax, tMin;  // °C
};

std::vector<CampoFluido> CampiTabellaFluidi() {
    std::ifstream file(PLUVINA_SEED_LIQUIDI);
    const std::string testo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    static const std::regex riga(R"(\(\s*(\d+),\s*'[^']*',\s*2,\s*(-?[0-9.]+),\s*(-?[0-9.]+),)");
    std::vector<CampoFluido> campi;
    for (auto it = std::sregex_iterator(testo.begin(), testo.end(), riga); it != std::sregex_iterator(); ++it)
        campi.push_back({std::stoi((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    return campi;
}

TEST(CFreon, SaturazioneSuTuttoIlCampoDellaTabellaFluidi) {
    // Every 0.25 K of each fluid's range: dew and bubble pressures, back to the
    // temperature through tsat, DewPoint and BubblePoint, and the saturated enthalpies.
    const std::vector<CampoFluido> campi = CampiTabellaFluidi();
    ASSERT_EQ(campi.size(), 18u);  // steam and the seventeen refrigerants
    for (const CampoFluido& c : campi) {
        auto f = CreaFreon(c.codice);
        ASSERT_TRUE(f) << c.codice;
        int guasti = 0;
        for (double t = c.tMin; t <= c.tMax + 1e-9 && guasti < 3; t += 0.25) {
            const double pd = f->psat(t, 2);
            const bool rugiada = f->Errore() == 0.0 && pd > 0.0;
            const double pb = f->psat(t, 1);
            const bool bolla = f->Errore() == 0.0 && pb > 0.0;
            const double hL = f->hprimt(t), hV = f->hbist(t);
            const bool ok = rugiada && bolla && std::fabs(f->tsat(pd) - t) <= 1e-7 && std::fabs(f->DewPoint(pd) - kZeroC - t) <= 1e-7
                         && std::fabs(f->BubblePoint(pb) - kZeroC - t) <= 1e-7 && pb >= pd * (1.0 - 1e-6) && hL != CFreon::kFallito
                         && hV > hL;
            if (!ok) {
                ++guasti;
                ADD_FAILURE() << "code " << c.codice << " at " << t << " C: dew " << pd << " bubble " << pb << " tsat " << f->tsat(pd)
                              << " hL " << hL << " hV " << hV;
            }
        }
    }
}

TEST(CFreon, SaturazioneAgliEstremiComeLEquilibrio) {
    // At both ends of the fluid table's range the ancillary pressures stay within
    // 2e-4 of the phase equilibrium of the equation of state.
    for (const CampoFluido& c : CampiTabellaFluidi()) {
        const auto r = std::find_if(std::begin(kRefrigeranti), std::end(kRefrigeranti), [&](const DatiRefrigerante& d) { return d.codice == c.codice; });
        if (r == std::end(kRefrigeranti)) continue;  // steam
        CRefrigerante f(c.codice);
        const CEquazioneStato eos(r->componenti);
        const CEquilibrioLV vle(eos);
        for (double t : {c.tMin, c.tMax}) {
            CEquilibrioLV::Punto b{}, d{};
            ASSERT_TRUE(vle.Risolvi(t + kZeroC, true, b)) << r->nome << " " << t;
            if (eos.NumeroComponenti() == 1) d = b;
            else ASSERT_TRUE(vle.Risolvi(t + kZeroC, false, d)) << r->nome << " " << t;
            EXPECT_NEAR(f.psat(t, 1) * 1e5 / b.p, 1.0, 2e-4) << r->nome << " bubble at " << t;
            EXPECT_NEAR(f.psat(t, 2) * 1e5 / d.p, 1.0, 2e-4) << r->nome << " dew at " << t;
        }
    }
}

TEST(CFreon, TsatDallaTabellaComeLInversaEsatta) {
    // The look-up table of tsat against Newton's method on the same ancillary, on a sweep
    // denser than the table's nodes, up to the top of the saturation range.
    for (const DatiRefrigerante& r : kRefrigeranti) {
        CRefrigerante f(r.codice);
        const double p0 = f.psat(-60.0, 2);
        double pAlto = 0.0;
        for (double t = 100.0; pAlto <= 0.0; t -= 0.05) {
            const double p = f.psat(t, 2);
            if (f.Errore() == 0.0) pAlto = p;
        }
        for (int k = 0; k <= 4000; ++k) {
            const double p = std::exp(std::log(p0) + (std::log(pAlto) - std::log(p0)) * k / 4000.0);
            const double esatta = f.TsatIterativa(p);
            if (f.Errore() != 0.0) continue;
            EXPECT_NEAR(f.tsat(p), esatta, 2e-9) << r.nome << " " << p;
        }
    }
}

TEST(CFreon, NienteNaNNelCampoDiLavoro) {
    // -40 °C to 60 °C, or to just below the critical point.
    for (const DatiRefrigerante& r : kRefrigeranti) {
        auto f = CreaFreon(r.codice);
        for (double t = -40.0; t <= 60.0; t += 5.0) {
            const double p = f->psat(t, 2);
            if (f->Errore() != 0.0) {
                EXPECT_GT(t, 25.0) << r.nome;
                continue;
            }
            const double valori[] = {f->hprimt(t), f->hbist(t), f->rcondp(p), f->vprimp(p), f->vbisp(p),
                                     f->cplp(p), f->cpbisp(p), f->vilp(p), f->vivp(p), f->condlp(p),
                                     f->condvp(p), f->vvap(t + 10.0, p), f->cpvap(t + 10.0, p),
                                     f->vivap(t + 10.0, p), f->condvap(t + 10.0, p), f->MidPoint(p)};
            for (double v : valori) {
                EXPECT_TRUE(std::isfinite(v)) << r.nome << " " << t;
                EXPECT_NE(v, CFreon::kFallito) << r.nome << " " << t;
            }
            EXPECT_GT(f->hbist(t), f->hprimt(t)) << r.nome;
            EXPECT_EQ(f->Errore(), 0.0) << r.nome << " " << t;
        }
    }
}

TEST(CFreon, UnaProprietaNonDipendeDaQuellaChiestaPrima) {
    // Every state is solved from a start of its own: the same property asked of a new object
    // and of one that has just computed the neighbouring states agrees to the last bit.
    for (int codice : {4, 13, 78, 43}) {
        auto usato = CreaFreon(codice);
        const double p = usato->psat(5.0, 2);
        const auto valori = [p](CFreon& f) {
            return std::array<double, 10>{f.vvap(20.0, p), f.cpvap(20.0, p), f.vivap(20.0, p), f.condvap(20.0, p),
                                          f.vprimp(p),     f.vbisp(p),       f.cplp(p),        f.vilp(p),
                                          f.condvp(p),     f.hprimt(5.0)};
        };
        for (double t : {18.0, 20.000001, 35.0}) usato->condvap(t, 1.01 * p);
        for (double q : {0.99 * p, 1.0000001 * p}) {
            usato->cplp(q);
            usato->condvp(q);
        }
        usato->hprimt(4.0);
        EXPECT_EQ(valori(*usato), valori(*CreaFreon(codice))) << codice;
    }
}

TEST(CFreon, FuoriCampoValoreDiErrore) {
    auto co2 = CreaFreon(43);
    EXPECT_EQ(co2->psat(40.0, 2), CFreon::kFallito);  // above the critical point
    EXPECT_EQ(co2->Errore(), 1.0);
    EXPECT_GT(co2->psat(0.0, 2), 0.0);
    EXPECT_EQ(co2->Errore(), 0.0);
    EXPECT_EQ(co2->tsat(200.0), CFreon::kFallito);
    EXPECT_EQ(co2->Errore(), 1.0);
    EXPECT_EQ(co2->hprimt(-80.0), CFreon::kFallito);  // below the triple point
    EXPECT_EQ(co2->hbist(35.0), CFreon::kFallito);
    auto r410 = CreaFreon(16);
    EXPECT_EQ(r410->tsat(0.0), CFreon::kFallito);
    EXPECT_EQ(r410->tsat(-1.0), CFreon::kFallito);
    EXPECT_EQ(r410->vprimp(NAN), CFreon::kFallito);
    EXPECT_EQ(r410->vvap(20.0, -3.0), CFreon::kFallito);
}

TEST(CFreon, TitoloDiIngressoDellEvaporatore) {
    // The screen's inlet quality: liquid at condensing temperature minus subcooling,
    // flashed to the evaporating pressure; it lies strictly between 0 and 1.
    for (const DatiRefrigerante& r : kRefrigeranti) {
        auto f = CreaFreon(r.codice);
        const double tc = r.codice == 43 || r.codice == 48 ? 20.0 : 45.0;
        const double hL = f->hprimt(tc - 3.0), h0 = f->hprimt(-5.0), hV = f->hbist(-5.0);
        const double x = (hL - h0) / (hV - h0);
        EXPECT_GT(x, 0.05) << r.nome;
        EXPECT_LT(x, 0.6) << r.nome;
    }
}

}  // namespace
