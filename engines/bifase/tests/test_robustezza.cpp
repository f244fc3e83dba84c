// Random operating points and coils inside the valid ranges (fixed seeds, in
// groups so that each test stays short): every run ends with a status of the
// engine's table, and a status with results carries finite numbers that keep
// the invariants. A run that hung would be stopped by the test timeout.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <limits>
#include <random>

#include "CasiBifase.h"
#include "Verifiche.h"

namespace {

constexpr int kCasi = 10;   // per group
constexpr int kGruppi = 4;

class Casuale {
public:
    explicit Casuale(unsigned seme) : m_g(seme) {}
    double Reale(double a, double b) { return std::uniform_real_distribution<double>(a, b)(m_g); }
    int Intero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_g); }
    template <class T, std::size_t N>
    T Uno(const T (&v)[N]) { return v[Intero(0, static_cast<int>(N) - 1)]; }

private:
    std::mt19937 m_g;
};

// A coil: tubes, rows, circuits (0: left to the engine), length and fin pitch.
geom GeometriaCasuale(Casuale& c)
{
    const int tubi = c.Intero(6, 36), ranghi = c.Intero(1, 8);
    const int circuiti = c.Intero(0, 3) == 0 ? 0 : std::max(1, tubi * ranghi / c.Intero(2, 12));
    return GeometriaBifase(tubi, ranghi, circuiti, c.Intero(400, 2500), c.Reale(1.6, 4.0));
}

// The air leaves between its inlet and the refrigerant's extreme temperature;
// the refrigerant between its own inlet and, at the cold end, the air inlet or
// the bubble point of its outlet pressure (a refrigerant expanding through a
// large pressure drop may cool below the air).
template <class Caso>
void Controlla(Caso& c, bool usabile, double tAriaMin, double tAriaMax, double tRefMin, double tRefMax)
{
    if (!usabile) return;
    VerificaFiniti(c.r);
    EXPECT_GT(c.r.potenza, 0.0);
    EXPECT_GE(c.r.tUscitaGas, tAriaMin);
    EXPECT_LE(c.r.tUscitaGas, tAriaMax);
    EXPECT_GE(c.r.tUscitaLiquido, tRefMin - 1e-6);
    EXPECT_LE(c.r.tUscitaLiquido, tRefMax + 1e-6);
    const double q = c.r.potenza / 0.86;
    EXPECT_NEAR(std::fabs(DutyAria(c.d, c.r)), q, 1e-6 * q + 1e-9);
}

template <std::size_t N>
bool Usabile(const std::array<VoceStato, N>& tabella, int stato)
{
    const auto it = std::find_if(tabella.begin(), tabella.end(), [&](const VoceStato& v) { return v.codice == stato; });
    EXPECT_NE(it, tabella.end()) << "status " << stato << " is not in the table";
    return it != tabella.end() && it->risultatoValido;
}

class Robustezza : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(Robustezza, Condensatori)
{
    Casuale caso(20240607u + GetParam());
    const int refrigeranti[] = {4, 12, 13, 14, 16, 36, 82, 9};
    int validi = 0;
    for (int i = 0; i < kCasi; ++i) {
        const int codice = caso.Uno(refrigeranti);
        const bool vapore = codice == 9;
        const double tc = vapore ? caso.Reale(100.0, 150.0) : caso.Reale(30.0, 60.0);
        CasoCondensatore c(codice, tc, vapore ? caso.Reale(0.0, 20.0) : caso.Reale(0.0, 40.0));
        c.g = GeometriaCasuale(caso);
        c.d.tAriaIngresso = vapore ? caso.Reale(-15.0, 30.0) : caso.Reale(10.0, tc - 5.0);
        c.d.umiditaIngresso = caso.Reale(20.0, 80.0);
        c.d.portataAria = caso.Reale(1000.0, 20000.0);
        c.d.sottoraffreddamento = caso.Reale(0.0, 8.0);
        c.d.portataLiquido = caso.Intero(0, 2) == 0 ? caso.Reale(0.005, 0.5) : 0.0;
        c.d.tipoDato = caso.Uno({3, 3, 3, 0, 2});
        c.d.potenza = caso.Reale(2000.0, 80000.0);
        c.d.tAriaUscita = c.d.tAriaIngresso + caso.Reale(1.0, 0.6 * (tc - c.d.tAriaIngresso));
        SCOPED_TRACE(::testing::Message() << "case " << i << " refrigerant " << codice);
        const int stato = c.Calcola();
        const bool usabile = Usabile(kTabellaStatiCondensatore, stato);
        validi += usabile;
        const double pUscita = c.d.pCondensazione - c.r.dpLiquido / 100.0;
        const double tBolla = usabile ? c.freon->BubblePoint(pUscita) - 273.15 : 0.0;
        Controlla(c, usabile, c.d.tAriaIngresso, c.d.tLiquidoIngresso, std::min(c.d.tAriaIngresso, tBolla), c.d.tLiquidoIngresso);
    }
    EXPECT_GT(validi, kCasi / 3);
}

TEST_P(Robustezza, Evaporatori)
{
    Casuale caso(19700101u + GetParam());
    const int refrigeranti[] = {4, 5, 12, 13, 14, 16, 36, 82};
    int validi = 0;
    for (int i = 0; i < kCasi; ++i) {
        const int codice = caso.Uno(refrigeranti);
        CasoEvaporatore c(codice);
        const double te = caso.Reale(-30.0, 10.0);
        c.d.tCondensazione = caso.Reale(30.0, 50.0);
        c.d.sottoraffreddamento = caso.Reale(0.0, 5.0);
        c.Evaporazione(te);
        c.g = GeometriaCasuale(caso);
        c.d.tAriaIngresso = te + caso.Reale(4.0, 30.0);
        c.d.umiditaIngresso = caso.Reale(20.0, 95.0);
        c.d.portataAria = caso.Reale(1000.0, 15000.0);
        c.d.surriscaldamento = caso.Reale(0.0, 8.0);
        c.d.bTempIngresso = caso.Intero(0, 3) != 0;
        c.d.statoRefrigerante808 = caso.Reale(0.2, 0.9);
        c.d.tipoDato = caso.Uno({3, 3, 3, 0, 2});
        c.d.potenza = caso.Reale(2000.0, 60000.0);
        c.d.tAriaUscita = c.d.tAriaIngresso - caso.Reale(1.0, 0.6 * (c.d.tAriaIngresso - te));
        SCOPED_TRACE(::testing::Message() << "case " << i << " refrigerant " << codice);
        const int stato = c.Calcola();
        const bool usabile = Usabile(kTabellaStatiEvaporatore, stato);
        validi += usabile;
        const double tBolla = c.freon->BubblePoint(c.d.pEvaporazione) - 273.15;
        Controlla(c, usabile, tBolla, c.d.tAriaIngresso, tBolla, c.d.tAriaIngresso);
    }
    EXPECT_GT(validi, kCasi / 3);
}

INSTANTIATE_TEST_SUITE_P(Gruppi, Robustezza, ::testing::Range(0, kGruppi));

TEST(Robustezza, IngressiCheNessunaBatteriaHa)
{
    // Values no refrigerant coil has: each refused up front with the status
    // that names it, before anything is allocated or iterated.
    constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* cosa;
        std::function<void(CasoCondensatore&)> modifica;
        int stato;
    } condensatori[] = {
        {"condensing pressure +inf", [](CasoCondensatore& c) { c.d.pCondensazione = inf; }, COND_REFRIGERANTE},
        {"condensing temperature not a number", [](CasoCondensatore& c) { c.d.tCondensazione = nan; }, STATO_TEMPERATURA_FUORI},
        {"refrigerant flow +inf", [](CasoCondensatore& c) { c.d.portataLiquido = inf; }, STATO_PORTATA_LIQUIDO},
        {"most pressure drop not a number", [](CasoCondensatore& c) { c.batt.m_dpMax = nan; }, STATO_IMPOSTAZIONI},
        {"tubes INT_MAX", [](CasoCondensatore& c) { c.g.tubi = INT_MAX; }, STATO_GEOMETRIA},
        {"rows searched up to INT_MAX", [](CasoCondensatore& c) { c.d.tipoDato = 0; c.d.potenza = 2e4; c.batt.m_maxRanghi = INT_MAX; }, STATO_IMPOSTAZIONI},
    };
    for (const auto& k : condensatori) {
        CasoCondensatore c;
        k.modifica(c);
        EXPECT_EQ(c.Calcola(), k.stato) << k.cosa;
    }
    const struct {
        const char* cosa;
        std::function<void(CasoEvaporatore&)> modifica;
        int stato;
    } evaporatori[] = {
        {"evaporating pressure not a number", [](CasoEvaporatore& c) { c.d.pEvaporazione = nan; }, EVAP_REFRIGERANTE},
        {"inlet quality not a number", [](CasoEvaporatore& c) { c.d.titoloIngresso = nan; }, EVAP_REFRIGERANTE},
        {"superheat +inf", [](CasoEvaporatore& c) { c.d.surriscaldamento = inf; }, STATO_TEMPERATURA_FUORI},
        {"a distributor of INT_MAX outlets", [](CasoEvaporatore& c) { c.batt.m_dd[0].fori = INT_MAX; }, STATO_IMPOSTAZIONI},
        {"load limit -inf", [](CasoEvaporatore& c) { c.batt.m_caricoMax = -inf; }, STATO_IMPOSTAZIONI},
        {"air at 1e12 m3/h", [](CasoEvaporatore& c) { c.d.portataAria = 1e12; }, STATO_PORTATA_ARIA},
        {"steam-laden air", [](CasoEvaporatore& c) { c.d.tAriaIngresso = 90.0; c.d.umiditaIngresso = 80.0; c.d.portataAria = 300.0; }, STATO_UMIDITA},
    };
    for (const auto& k : evaporatori) {
        CasoEvaporatore c;
        k.modifica(c);
        EXPECT_EQ(c.Calcola(), k.stato) << k.cosa;
    }
}

TEST(Robustezza, PressioniFuoriDalModelloBifase)
{
    // Refused at once: a condensing or evaporating pressure above 0.9 of the
    // critical one, an evaporating pressure below a thousandth of it; the
    // highest temperature each fluid's range admits is rated.
    const struct {
        int codice;
        double t;       // °C, condensing
        bool rifiutato;
    } condensatori[] = {
        {43, 27.5, true},  // CO2, 68.1 bar: 0.92 of its critical pressure
        {43, 25.0, false}, // the top of its range, 0.87
        {48, 23.0, true},  // R23, 0.93
        {48, 19.0, false},
        {16, 62.0, false}, // R410A at the top of its range
    };
    for (const auto& k : condensatori) {
        CasoCondensatore c(k.codice, k.t, 15.0);
        c.d.tAriaIngresso = 5.0;
        const int stato = c.Calcola();
        EXPECT_EQ(stato == COND_REFRIGERANTE, k.rifiutato) << k.codice << " condensing at " << k.t << " C: status " << stato;
    }
    const struct {
        int codice;
        double t;       // °C, evaporating
        bool rifiutato;
    } evaporatori[] = {
        {9, 10.0, true},   // water at 0.012 bar: 5.6e-5 of its critical pressure
        {9, 20.0, true},
        {4, -40.0, false}, // R134a at the bottom of its range, 0.013
        {14, -50.0, false},
    };
    for (const auto& k : evaporatori) {
        CasoEvaporatore c(k.codice, k.t);
        const int stato = c.Calcola();
        EXPECT_EQ(stato == EVAP_REFRIGERANTE, k.rifiutato) << k.codice << " evaporating at " << k.t << " C: status " << stato;
    }
}

TEST(Robustezza, EstremiDelCampoDeiFluidi)
{
    // The ends of the fluid table's saturation ranges are rated: blends
    // condensing up to their top (R407C at 75 °C, R513A at 85 °C), R23
    // evaporating down to -90 °C.
    const struct {
        int codice;
        double t;
    } condensatori[] = {{12, 70.0}, {12, 75.0}, {80, 85.0}, {72, 72.0}, {78, 72.0}, {79, 70.0}};
    for (const auto& k : condensatori) {
        CasoCondensatore c(k.codice, k.t, 15.0);
        c.d.tAriaIngresso = 35.0;
        EXPECT_EQ(c.Calcola(), STATO_OK) << k.codice << " condensing at " << k.t;
        EXPECT_GT(c.r.potenza, 0.0) << k.codice << " condensing at " << k.t;
    }
    for (double t : {-80.0, -90.0}) {
        CasoEvaporatore c(48, t);
        c.d.tCondensazione = -30.0; // the low stage of a cascade
        c.Evaporazione(t);
        c.d.tAriaIngresso = t + 10.0;
        c.d.umiditaIngresso = 80.0;
        EXPECT_EQ(c.Calcola(), STATO_OK) << "R23 evaporating at " << t;
        EXPECT_GT(c.r.potenza, 0.0) << "R23 evaporating at " << t;
    }
}
