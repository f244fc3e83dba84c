// The single-phase engine never reports a valid rating that no coil could give,
// and refuses the inputs no coil can have: one test for each way it once did.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "BatteriaTipica.h"
#include "CBatteria.h"
#include "Fluidi.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct CasoCoerenza {
    geom g = BatteriaTipica();
    dim d = CondizioniTipiche(true);
    risultato r;
    CBatteria batt;

    int Calcola()
    {
        batt.SetInit(&d, &g);
        batt.m_pRisultato = &r;
        batt.Calcolo();
        return r.errore;
    }
};

bool Valido(int stato)
{
    for (const VoceStato& v : kTabellaStati)
        if (v.codice == stato) return v.risultatoValido;
    return false;
}

// A result a coil could give: both outlets between the inlets, the heat taken
// from the warmer stream, the air's and the water's duties equal.
void VerificaFisica(const CasoCoerenza& c)
{
    const double tA = c.d.tAriaIngresso, tL = c.d.tLiquidoIngresso;
    const double q = c.r.potenza / 0.86;
    EXPECT_GT(q, 0.0);
    EXPECT_GE(c.r.tUscitaGas, std::min(tA, tL) - 1e-6);
    EXPECT_LE(c.r.tUscitaGas, std::max(tA, tL) + 1e-6);
    EXPECT_GE(c.r.tUscitaLiquido, std::min(tA, tL) - 1e-6);
    EXPECT_LE(c.r.tUscitaLiquido, std::max(tA, tL) + 1e-6);
    EXPECT_EQ(c.r.tUscitaGas < tA, tL < tA);
    auto gas = CreaGas(1, nullptr, nullptr);
    auto acqua = CreaLiquido(1, 0, 0.0);
    const double mAria = c.d.portataAria * gas->Densita(20.0, 0.0, 1.013) / 3600.0;
    const double xIn = gas->ClUmAss(tA, c.d.umiditaIngresso, 1.013);
    const double xOut = xIn - 1000.0 * c.r.condensa / 3600.0 / mAria;
    const double qAria = mAria * (gas->Entalpia(tA, xIn) - gas->Entalpia(c.r.tUscitaGas, xOut));
    EXPECT_NEAR(std::fabs(qAria), q, 1e-5 * q);
    const double mAcqua = c.r.portataLiquido * acqua->Densita(tL) / 3.6e6;
    double integrale = 0.0;
    for (int i = 0; i < 400; ++i) {
        const double a = tL + (c.r.tUscitaLiquido - tL) * i / 400.0, b = tL + (c.r.tUscitaLiquido - tL) * (i + 1) / 400.0;
        integrale += 0.5 * (acqua->CaloreSpecifico(a) + acqua->CaloreSpecifico(b)) * (b - a);
    }
    EXPECT_NEAR(mAcqua * integrale, qAria, 2e-4 * q);
}

} // namespace

TEST(Coerenza, UnFiloDAcquaInCircuitiLunghi)
{
    // 10 to 100 l/h of chilled water through 8 rows of 2 or 4 circuits (60 to
    // 120 tubes each, against the air): the water reaches the air's temperature
    // within a few tubes, and marching the circuits backwards amplified every
    // error past any shooting. The rating once came back valid with the water
    // leaving at 16600 °C and the air at -29 °C.
    for (double litri : {10.0, 30.0, 100.0})
        for (int circuiti : {2, 4}) {
            CasoCoerenza c;
            c.g = BatteriaTipica(8, circuiti);
            c.d.portataLiquido = litri;
            c.d.latoAttacchi = 2;
            c.batt.m_saltaControlli = true;
            SCOPED_TRACE(::testing::Message() << litri << " l/h, " << circuiti << " circuits");
            ASSERT_TRUE(Valido(c.Calcola())) << c.r.errore;
            VerificaFisica(c);
            EXPECT_NEAR(c.r.tUscitaLiquido, c.d.tAriaIngresso, 0.05);
        }
}

TEST(Coerenza, IlDimensionamentoRiportaLoStatoDellaBatteria)
{
    // 200 l/h leaving at 60 °C, a capacity of 20 kW with an 11 % surface
    // margin: the coil found with the margin taken off has an inlet
    // temperature, the full one would need water far above 300 °C. Its status
    // is the result's, not 0 over an empty record.
    CasoCoerenza c;
    c.d = CondizioniTipiche(false);
    c.d.tipoDato = 0;
    c.d.potenza = 20.0 * 860.0;
    c.d.temperaturaData = 1;
    c.d.tLiquidoUscita = 60.0;
    c.d.portataLiquido = 200.0;
    c.d.sicurezzaSuperficie = 11;
    c.batt.m_saltaControlli = true;
    const int stato = c.Calcola();
    EXPECT_FALSE(Valido(stato)) << stato;
    EXPECT_EQ(stato, STATO_PORTATA_IMPOSSIBILE);
}

TEST(Coerenza, AriaCaricaDiVapore)
{
    // Air at 101 °C and 94.5 % is nearly steam (18 kg of vapour a kg of air):
    // the wet-surface model, which once heated it to 310 °C, rests on
    // low-rate mass transfer and refuses it.
    auto gas = CreaGas(1, nullptr, nullptr);
    CasoCoerenza vapore;
    vapore.d.tAriaIngresso = 101.0;
    vapore.d.umiditaIngresso = 94.5;
    vapore.d.portataAria = 500.0;
    vapore.d.tLiquidoIngresso = 20.0;
    vapore.batt.m_saltaControlli = true;
    EXPECT_EQ(vapore.Calcola(), STATO_UMIDITA);
    // Hot moist air within the model (dew points of 50 and 64 °C, up to 0.19
    // kg/kg) rates with the duties in balance and the outlets where they can be.
    for (double rugiada : {50.0, 64.0}) {
        CasoCoerenza c;
        c.d.tAriaIngresso = 90.0;
        c.d.umiditaIngresso = gas->ClUm(90.0, gas->ClUmAss(rugiada, 100.0, 1.013), 1.013);
        c.d.tLiquidoIngresso = 20.0;
        SCOPED_TRACE(rugiada);
        ASSERT_EQ(c.Calcola(), STATO_OK);
        EXPECT_GT(c.r.condensa, 0.0);
        VerificaFisica(c);
    }
}

TEST(Coerenza, IngressiCheNessunaBatteriaHa)
{
    // Values that once crashed or hung the engine, or came back valid with
    // infinite numbers, with the checks of the liquid's range skipped: each is
    // refused up front with the status that names it.
    const struct {
        const char* cosa;
        std::function<void(CasoCoerenza&)> modifica;
        int stato;
    } casi[] = {
        {"liquid at +inf", [](CasoCoerenza& c) { c.d.tLiquidoIngresso = kInf; }, STATO_TEMPERATURA_FUORI},
        {"liquid at -inf", [](CasoCoerenza& c) { c.d.tLiquidoIngresso = -kInf; }, STATO_TEMPERATURA_FUORI},
        {"liquid at 1e12", [](CasoCoerenza& c) { c.d.tLiquidoIngresso = 1e12; }, STATO_TEMPERATURA_FUORI},
        {"liquid at -1e12", [](CasoCoerenza& c) { c.d.tLiquidoIngresso = -1e12; }, STATO_TEMPERATURA_FUORI},
        {"air not a number", [](CasoCoerenza& c) { c.d.tAriaIngresso = kNaN; }, STATO_TEMPERATURA_FUORI},
        {"tubes INT_MAX", [](CasoCoerenza& c) { c.g.tubi = INT_MAX; }, STATO_GEOMETRIA},
        {"rows INT_MAX", [](CasoCoerenza& c) { c.g.ranghi = INT_MAX; }, STATO_RANGHI},
        {"rows searched up to INT_MAX", [](CasoCoerenza& c) { c.d.tipoDato = 0; c.d.potenza = 1e5; c.batt.m_maxRanghi = INT_MAX; }, STATO_IMPOSTAZIONI},
        {"tubes of 2147 km", [](CasoCoerenza& c) { c.g.lunghezza = INT_MAX; }, STATO_GEOMETRIA},
        {"endless air flow", [](CasoCoerenza& c) { c.d.portataAria = kInf; }, STATO_PORTATA_ARIA},
        {"air at 1e12 m3/h", [](CasoCoerenza& c) { c.d.portataAria = 1e12; }, STATO_PORTATA_ARIA},
        {"endless water flow", [](CasoCoerenza& c) { c.d.portataLiquido = kInf; }, STATO_PORTATA_LIQUIDO},
        {"fin pitch not a number", [](CasoCoerenza& c) { c.g.passoAletta = kNaN; }, STATO_GEOMETRIA},
        {"fouling 1e300", [](CasoCoerenza& c) { c.g.tubo.fouling = 1e300; }, STATO_GEOMETRIA},
        {"coefficient row not a number", [](CasoCoerenza& c) { c.g.coeffAttivi[2].aSecco = kNaN; }, STATO_COEFFICIENTI},
        {"coefficient row 1e300", [](CasoCoerenza& c) { c.g.coeffAttivi[2].aUmido = 1e300; }, STATO_COEFFICIENTI},
        {"glycol share not a number", [](CasoCoerenza& c) { c.d.glicole = kNaN; }, STATO_LIQUIDO},
        {"unknown glycol kind", [](CasoCoerenza& c) { c.d.glicole = 30.0; c.d.tipoGlicole = 99; }, STATO_LIQUIDO},
        {"gas pressure not a number", [](CasoCoerenza& c) { c.d.pressioneGas = kNaN; }, STATO_GAS},
        {"unknown flow arrangement", [](CasoCoerenza& c) { c.d.tipoCorrenti = 7; }, STATO_DATI},
        {"passes INT_MAX", [](CasoCoerenza& c) { c.batt.m_passaggi = INT_MAX; }, STATO_IMPOSTAZIONI},
        {"tube-side correlation 9", [](CasoCoerenza& c) { c.batt.m_correlazioneTubi = 9; }, STATO_IMPOSTAZIONI},
    };
    for (const auto& k : casi) {
        CasoCoerenza c;
        c.batt.m_saltaControlli = true;
        k.modifica(c);
        EXPECT_EQ(c.Calcola(), k.stato) << k.cosa;
    }
}

TEST(Coerenza, CoefficienteZeroValutaLeAlette)
{
    // A 5-row chilled-water coil whose geometry has coefficient set 0 ("needs no
    // coefficient rows") was rated as bare tubes, 51 kW falling to 15. Its fins
    // are rated by the correlations of their kind, as with set -3.
    auto potenza = [](int idCoeff, bool nudo) {
        CasoCoerenza c;
        c.g = BatteriaTipica(5, 10);
        c.g.idCoeff = idCoeff;
        c.g.tuboLiscio = nudo;
        EXPECT_EQ(c.Calcola(), STATO_OK);
        return c.r.potenza;
    };
    const double zero = potenza(0, false);
    EXPECT_DOUBLE_EQ(zero, potenza(-3, false));
    EXPECT_GT(zero, 2.5 * potenza(0, true));
}

TEST(Coerenza, CircuitiDisugualiNessunTuboSecco)
{
    // 3 rows of 7 tubes in 7 circuits with both connections on one side: each
    // circuit of 3 tubes lost a tube, 7 of 21 tubes stayed dry (25 % less than
    // the coil with the connections apart). 21 tubes cannot form circuits that
    // all turn back to their side: refused. 3 rows of 8 tubes can: 5 circuits
    // of 4 tubes and 2 of 2, every tube carrying water, within a few percent of
    // the same coil with the connections apart (7 circuits of 3 or 4 tubes).
    auto caso = [](int tubi, int lato) {
        CasoCoerenza c;
        c.g = BatteriaTipica(3, 7);
        c.g.tubi = tubi;
        c.d.latoAttacchi = lato;
        c.d.portataAria = 10000.0 * tubi / 30.0;
        c.d.portataLiquido = 6000.0 * tubi / 30.0;
        c.Calcola();
        return c.r;
    };
    EXPECT_EQ(caso(7, 1).errore, STATO_CIRCUITI);
    EXPECT_EQ(caso(7, 2).errore, STATO_OK);
    const risultato stesso = caso(8, 1), aparti = caso(8, 2);
    ASSERT_EQ(stesso.errore, STATO_OK);
    ASSERT_EQ(aparti.errore, STATO_OK);
    EXPECT_NEAR(stesso.potenza / aparti.potenza, 1.0, 0.05);
}
