// The refrigerant property tables on nodes shared between calculations: a
// table built where other calculations left nodes equals one built on fresh
// nodes, whatever came before and on whichever thread; fluids never share
// nodes; and the engines rate as they did with tables of their own per
// calculation, within the interpolation error of those tables.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "CNodiRefrigerante.h"
#include "CRefrigerante.h"
#include "CTabellaRefrigerante.h"
#include "CasiBifase.h"

namespace {

struct SpanTabella {
    int codice;
    double t;          // dew temperature of the reference pressure, °C
    bool condensatore; // the engine's span around it
};

struct RichiestaTabella {
    double pRif, pMin, pMax, tLiquidoMin, surriscaldamentoMax;
};

// The span an engine asks for at the dew temperature t, with air at tAria.
RichiestaTabella RichiestaTabellaDi(refrigeranti::CFreon& f, bool condensatore, double t, double tAria = 30.0, double surriscaldamento = 25.0)
{
    const double p = f.psat(t, 2.0f);
    if (condensatore) return {p, 0.5 * p, 1.02 * p, std::min(tAria, t) - 2.0, surriscaldamento + 2.0};
    return {p, 0.95 * p, std::min(2.5 * p, f.psat(tAria, 2.0f)), t - 2.0, tAria - t + 2.0};
}

bool PreparaSuNodi(CTabellaRefrigerante& tab, std::shared_ptr<CNodiRefrigerante> nodi, refrigeranti::CFreon& f, const RichiestaTabella& r)
{
    return tab.Prepara(std::move(nodi), f, r.pRif, r.pMin, r.pMax, r.tLiquidoMin, r.surriscaldamentoMax);
}

// Everything the model reads off a table, over its span and a little beyond.
std::vector<double> LettureTabella(const CTabellaRefrigerante& tab, const RichiestaTabella& r)
{
    std::vector<double> v;
    for (int k = -1; k <= 17; ++k) {
        const double p = r.pMin * std::pow(r.pMax / r.pMin, k / 16.0);
        CTabellaRefrigerante::Saturo s;
        tab.Saturazione(p, s);
        v.insert(v.end(), {s.tBolla, s.tRugiada, s.hL, s.hV, s.rhoL, s.rhoV, s.muL, s.muV, s.kL, s.kV, s.cpL, s.cpV});
        for (double dt : {0.0, 0.7, 3.9, 11.3, r.surriscaldamentoMax, r.surriscaldamentoMax + 4.0}) {
            const double h = tab.HVapore(s.tRugiada + dt, s);
            CTabellaRefrigerante::Fase fase;
            tab.Vapore(s.tRugiada + dt, p, s, fase);
            v.insert(v.end(), {h, tab.TVapore(h + 10.0, s), fase.cp, fase.rho, fase.mu, fase.k});
        }
        for (double dt : {0.0, 0.4, 2.6, 9.1}) {
            const double t = std::max(r.tLiquidoMin, s.tBolla - dt);
            const double h = tab.HLiquido(t, s);
            CTabellaRefrigerante::Fase fase;
            tab.Liquido(t, fase);
            v.insert(v.end(), {h, tab.TLiquido(h - 10.0, s), fase.cp, fase.rho, fase.mu, fase.k});
        }
    }
    return v;
}

// The same values, to the last bit (NaN compares equal to NaN).
void StesseLettureTabella(const std::vector<double>& a, const std::vector<double>& b, const char* caso)
{
    ASSERT_EQ(a.size(), b.size()) << caso;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(std::isnan(a[i]) && std::isnan(b[i]))) ASSERT_EQ(a[i], b[i]) << caso << " reading " << i;
}

class TabellaCondivisa : public ::testing::TestWithParam<SpanTabella> {};

} // namespace

// A table where other calculations built nodes before (a wider span, a
// narrower one, close conditions, the same conditions, another fluid) is the
// table built on fresh nodes.
TEST_P(TabellaCondivisa, ComeSuNodiNuovi)
{
    const SpanTabella c = GetParam();
    auto f = refrigeranti::CreaFreon(c.codice);
    ASSERT_TRUE(f);
    const RichiestaTabella r = RichiestaTabellaDi(*f, c.condensatore, c.t);

    CTabellaRefrigerante fresca;
    ASSERT_TRUE(PreparaSuNodi(fresca, std::make_shared<CNodiRefrigerante>(), *f, r));
    const std::vector<double> attese = LettureTabella(fresca, r);

    auto nodi = std::make_shared<CNodiRefrigerante>();
    auto altro = refrigeranti::CreaFreon(c.codice == 4 ? 16 : 4);
    const RichiestaTabella prima[] = {RichiestaTabellaDi(*f, c.condensatore, c.t + 3.0, 10.0, 60.0), RichiestaTabellaDi(*f, c.condensatore, c.t - 0.3),
                               RichiestaTabellaDi(*f, c.condensatore, c.t + 0.01, 35.0, 5.0), r};
    CTabellaRefrigerante tab;
    for (const RichiestaTabella& q : prima) {
        ASSERT_TRUE(PreparaSuNodi(tab, nodi, *f, q));
        LettureTabella(tab, q);
        CTabellaRefrigerante diAltro;
        const double pAltro = altro->psat(20.0, 2.0f);
        ASSERT_TRUE(diAltro.Prepara(*altro, pAltro, 0.9 * pAltro, 1.02 * pAltro, 15.0, 20.0));
    }
    ASSERT_TRUE(PreparaSuNodi(tab, nodi, *f, r));
    StesseLettureTabella(LettureTabella(tab, r), attese, "same table");
    // A new table of another engine, on another object of the same refrigerant.
    auto copia = refrigeranti::CreaFreon(c.codice);
    CTabellaRefrigerante diCopia;
    ASSERT_TRUE(PreparaSuNodi(diCopia, nodi, *copia, r));
    StesseLettureTabella(LettureTabella(diCopia, r), attese, "another engine");
}

INSTANTIATE_TEST_SUITE_P(Refrigeranti, TabellaCondivisa,
                         ::testing::Values(SpanTabella{16, 45.0, true},    // R410A condensing
                                           SpanTabella{4, 2.0, false},     // R134a evaporating
                                           SpanTabella{78, 45.0, true},    // R448A condensing (glide)
                                           SpanTabella{13, -10.0, false}, // R404A evaporating
                                           SpanTabella{9, 110.0, true}));  // steam

// Engines on several threads, each with its refrigerant object, building and
// reading tables on the same nodes in different orders: every table equals
// the one built alone on fresh nodes.
TEST(TabellaCondivisa, ThreadInParallelo)
{
    constexpr int kThread = 4, kCondizioni = 6;
    auto f = refrigeranti::CreaFreon(13);
    std::vector<RichiestaTabella> richieste;
    std::vector<std::vector<double>> attese;
    for (int i = 0; i < kCondizioni; ++i) {
        const bool condensatore = i % 2 == 0;
        richieste.push_back(RichiestaTabellaDi(*f, condensatore, condensatore ? 38.0 + 1.7 * i : -12.0 + 1.3 * i));
        CTabellaRefrigerante tab;
        ASSERT_TRUE(PreparaSuNodi(tab, std::make_shared<CNodiRefrigerante>(), *f, richieste.back()));
        attese.push_back(LettureTabella(tab, richieste.back()));
    }
    auto nodi = std::make_shared<CNodiRefrigerante>();
    std::vector<std::vector<std::vector<double>>> lette(kThread, std::vector<std::vector<double>>(kCondizioni));
    std::vector<std::thread> thread;
    for (int t = 0; t < kThread; ++t)
        thread.emplace_back([&, t] {
            auto proprio = refrigeranti::CreaFreon(13);
            CTabellaRefrigerante tab;
            for (int k = 0; k < kCondizioni; ++k) {
                const int i = t % 2 == 0 ? (k + t) % kCondizioni : kCondizioni - 1 - (k + t) % kCondizioni;
                if (PreparaSuNodi(tab, nodi, *proprio, richieste[i])) lette[t][i] = LettureTabella(tab, richieste[i]);
            }
        });
    for (std::thread& t : thread) t.join();
    for (int t = 0; t < kThread; ++t)
        for (int i = 0; i < kCondizioni; ++i) StesseLettureTabella(lette[t][i], attese[i], "thread");
}

// The vapour levels of the reference pressures are kept for the last ones
// asked for only: a table whose level was let go still reads as it did, and a
// new table at its pressure reads the same again.
TEST(TabellaCondivisa, LivelliLasciatiAndare)
{
    auto f = refrigeranti::CreaFreon(4);
    auto nodi = std::make_shared<CNodiRefrigerante>();
    const RichiestaTabella r = RichiestaTabellaDi(*f, false, 2.0);
    CTabellaRefrigerante prima;
    ASSERT_TRUE(PreparaSuNodi(prima, nodi, *f, r));
    const std::vector<double> attese = LettureTabella(prima, r);
    CTabellaRefrigerante altra;
    for (std::size_t k = 1; k <= CNodiRefrigerante::kLivelliEsatti + 1; ++k) {
        RichiestaTabella q = r;
        q.pRif = r.pRif * (1.0 + 1e-6 * static_cast<double>(k));
        ASSERT_TRUE(PreparaSuNodi(altra, nodi, *f, q));
    }
    StesseLettureTabella(LettureTabella(prima, r), attese, "kept by its table");
    CTabellaRefrigerante dopo;
    ASSERT_TRUE(PreparaSuNodi(dopo, nodi, *f, r));
    StesseLettureTabella(LettureTabella(dopo, r), attese, "built again");
}

// Objects of one refrigerant share their nodes; other refrigerants, even
// objects of the same class, never do.
TEST(TabellaCondivisa, OgniFluidoHaISuoiNodi)
{
    auto r410a = refrigeranti::CreaFreon(16), altroR410a = refrigeranti::CreaFreon(16), r32 = refrigeranti::CreaFreon(82);
    refrigeranti::CRefrigerante r134a(4), r404a(13);
    EXPECT_EQ(CNodiRefrigerante::Condivisi(*r410a), CNodiRefrigerante::Condivisi(*altroR410a));
    EXPECT_NE(CNodiRefrigerante::Condivisi(*r410a), CNodiRefrigerante::Condivisi(*r32));
    EXPECT_NE(CNodiRefrigerante::Condivisi(r134a), CNodiRefrigerante::Condivisi(r404a));
    // And a table of one after the other is the other's own table.
    const RichiestaTabella a = RichiestaTabellaDi(r134a, true, 40.0), b = RichiestaTabellaDi(r404a, true, 40.0);
    CTabellaRefrigerante tab, fresca;
    ASSERT_TRUE(tab.Prepara(r134a, a.pRif, a.pMin, a.pMax, a.tLiquidoMin, a.surriscaldamentoMax));
    ASSERT_TRUE(tab.Prepara(r404a, b.pRif, b.pMin, b.pMax, b.tLiquidoMin, b.surriscaldamentoMax));
    ASSERT_TRUE(PreparaSuNodi(fresca, std::make_shared<CNodiRefrigerante>(), r404a, b));
    StesseLettureTabella(LettureTabella(tab, b), LettureTabella(fresca, b), "R404A after R134a");
}

namespace {

// A coil rated again on an engine that rated `altro` in between gives what it gave rated first.
template <class Caso>
void NonDipendeDaQuelloPrima(Caso& altro)
{
    Caso fresco;
    ASSERT_EQ(fresco.Calcola(), 0);
    ASSERT_EQ(altro.Calcola(), 0);
    altro.d = fresco.d;
    ASSERT_EQ(altro.Calcola(), 0);
    for (double risultato::*campo : {&risultato::potenza, &risultato::portataLiquido, &risultato::dpLiquido, &risultato::tUscitaGas,
                                     &risultato::tUscitaLiquido})
        EXPECT_EQ(altro.r.*campo, fresco.r.*campo);
}

} // namespace

// Rated after another coil at the same pressure with a wider span (colder
// air, more superheat), which a table kept for that pressure would have served.
TEST(Condensatore, UnCalcoloNonDipendeDaQuelloPrima)
{
    CasoCondensatore altro(16, 45.0, 40.0);
    altro.d.tAriaIngresso = 20.0;
    NonDipendeDaQuelloPrima(altro);
}

TEST(Evaporatore, UnCalcoloNonDipendeDaQuelloPrima)
{
    CasoEvaporatore altro;
    altro.d.tAriaIngresso = 35.0;
    NonDipendeDaQuelloPrima(altro);
}

namespace {

// A rating as the engines gave it with tables of their own per calculation
// (nodes on each span, the vapour integrated on wider steps): capacity
// kcal/h, refrigerant flow kg/h, pressure drop kPa, air and refrigerant outlet °C.
struct RatingPrecedente {
    bool condensatore;
    int codice;
    double t;            // condensing or evaporating (dew) temperature, °C
    double surriscaldamento; // condenser inlet superheat, K
    double tAria;
    double portata;      // kg/h given (0: found from the outlet state)
    bool espansioneDiretta; // evaporator: direct expansion, else flooded to a 0.9 quality
    double potenza, portataLiquido, dp, tUscitaGas, tUscitaLiquido;
};

class RatingComePrima : public ::testing::TestWithParam<RatingPrecedente> {};

} // namespace

// Within the error of the tables then (their vapour enthalpy up to 0.3 % of
// the latent heat off the refrigerant object's; now 0.04 %). Taken again after
// the R448A pairs with R1234ze(E), R32's own transport correlations, the
// blends' vapour conductivity from their components', R1234yf's own
// conductivity correlation and the blends' liquid transport taking volatile
// components as saturated liquids (continuous up to the critical region)
// changed the properties; the four wet evaporators that moved by more again
// after the wet share of each tube came to follow its surface temperature
// (the fin tips of the tubes near the outlet dry, the tubes whose tube wall
// alone is below the dew point partly wet); the four blend evaporators again
// after the glide's penalty on boiling (-0.1 ... -3.3 %); the six wet
// evaporators again after a partly wet tube came to condense at its wet
// part's own temperature (+0.002 ... +0.5 %).
TEST_P(RatingComePrima, EntroLErroreDelleTabelle)
{
    const RatingPrecedente c = GetParam();
    risultato r;
    if (c.condensatore) {
        CasoCondensatore caso(c.codice, c.t, c.surriscaldamento);
        caso.d.tAriaIngresso = c.tAria;
        caso.d.portataLiquido = c.portata / 3600.0;
        ASSERT_EQ(caso.Calcola(), 0);
        r = caso.r;
    } else {
        CasoEvaporatore caso(c.codice, c.t);
        caso.d.tAriaIngresso = c.tAria;
        caso.d.bTempIngresso = c.espansioneDiretta;
        if (!c.espansioneDiretta) caso.d.statoRefrigerante808 = 0.9;
        ASSERT_EQ(caso.Calcola(), 0);
        r = caso.r;
    }
    EXPECT_NEAR(r.potenza, c.potenza, 1e-3 * c.potenza);
    EXPECT_NEAR(r.portataLiquido, c.portataLiquido, 1e-3 * c.portataLiquido);
    EXPECT_NEAR(r.dpLiquido, c.dp, 1.5e-3 * c.dp);
    EXPECT_NEAR(r.tUscitaGas, c.tUscitaGas, 0.005);
    // The refrigerant outlet within the tolerance the flow search meets the asked state to.
    EXPECT_NEAR(r.tUscitaLiquido, c.tUscitaLiquido, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Engines, RatingComePrima,
    ::testing::Values(RatingPrecedente{true, 16, 45, 25, 35, 0, false, 10499.1189, 223.553196, 0.611499065, 38.933225, 39.8761745},
                      RatingPrecedente{true, 4, 40, 20, 30, 0, false, 9863.7862, 214.731642, 1.12699339, 33.7200906, 34.9578182},
                      RatingPrecedente{true, 13, 40, 25, 30, 0, false, 9722.90991, 252.070722, 0.823771457, 33.6669647, 34.646426},
                      RatingPrecedente{true, 78, 50, 25, 35, 0, false, 13956.8005, 310.211973, 1.19412019, 40.2283601, 40.5840028},
                      RatingPrecedente{true, 12, 50, 25, 35, 0, false, 13726.2972, 291.087483, 1.16249805, 40.1420241, 40.3039301},
                      RatingPrecedente{true, 14, 35, 60, 25, 0, false, 13548.6686, 43.0478373, 0.364254372, 30.1364513, 29.9897176},
                      RatingPrecedente{true, 4, 45, 20, 5, 0, false, 52663.3009, 1167.68149, 23.5516765, 25.1867881, 39.2112095},
                      RatingPrecedente{true, 16, 45, 25, 35, 400, false, 13069.3577, 400, 2.2369991, 39.8959624, 44.8892062},
                      RatingPrecedente{false, 4, 2, 0, 27, 0, true, 18379.5707, 510.057971, 45.3319172, 15.7260015, 6.9972479},
                      RatingPrecedente{false, 16, 5, 0, 27, 0, true, 18652.9869, 470.264445, 18.6811955, 15.642024, 10.0061749},
                      RatingPrecedente{false, 13, -10, 0, 27, 0, true, 30652.9838, 1174.75834, 143.428996, 9.74937722, -4.99987559},
                      RatingPrecedente{false, 78, -5, 0, 27, 0, true, 28525.9858, 777.158346, 83.7853811, 10.7900854, 0.000744591453},
                      RatingPrecedente{false, 12, 0, 0, 27, 0, true, 23937.5706, 605.736192, 53.160602, 13.0666673, 5.00303982},
                      RatingPrecedente{false, 14, -5, 0, 20, 0, true, 16309.6533, 62.706339, 5.38396966, 8.8156354, 0.000955639474},
                      RatingPrecedente{false, 16, -30, 0, 10, 0, true, 25903.9804, 714.120343, 116.636211, -9.52050702, -24.9975515},
                      RatingPrecedente{false, 4, 2, 0, 27, 0, false, 19433.6259, 458.655956, 25.0513166, 15.3047357, 1.99999979}));
