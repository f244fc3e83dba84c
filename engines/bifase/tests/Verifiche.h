#pragma once
// Checks shared by the refrigerant engine tests: the invariants every rating keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

#include "CCircuitazione.h"
#include "CFreon.h"
#include "CModelloBifase.h"
#include "CTabellaRefrigerante.h"
#include "Fluidi.h"
#include "dim.h"
#include "risultato.h"

// Air-side duty (W) recomputed with the gas object from the inlet and outlet states.
inline double DutyAria(const dim& d, const risultato& r)
{
    auto gas = CreaGas(1, nullptr, nullptr);
    const double mAria = d.portataAria * gas->Densita(20.0, 0.0, 1.013) / 3600.0;
    const double xIn = gas->ClUmAss(d.tAriaIngresso, d.umiditaIngresso, 1.013);
    const double xOut = gas->ClUmAss(r.tUscitaGas, r.urUscitaGas, 1.013);
    return mAria * (gas->Entalpia(r.tUscitaGas, xOut) - gas->Entalpia(d.tAriaIngresso, xIn));
}

// Integral of the vapour cp at pressure p from t1 to t2 (Simpson), J/kg.
inline double IntegraleCpVapore(refrigeranti::CFreon& f, double p, double t1, double t2)
{
    const int n = 200;
    const double h = (t2 - t1) / n;
    if (h == 0.0) return 0.0;
    double s = 0.0;
    for (int i = 0; i <= n; ++i) {
        // Just above the dew point the vapour is taken as saturated.
        const double t = std::max(t1 + i * h, f.tsat(p) + 0.02);
        s += (i == 0 || i == n ? 1.0 : (i % 2 ? 4.0 : 2.0)) * f.cpvap(t, p);
    }
    return 1000.0 * s * h / 3.0;
}

// Enthalpy of a subcooled liquid at t on the bubble line, J/kg.
inline double HLiquido(refrigeranti::CFreon& f, double t)
{
    return f.hprimt(f.DewPoint(f.psat(t, 1.0f)) - 273.15);
}

// Every number of a result is finite.
inline void VerificaFiniti(const risultato& r)
{
    for (double v : {r.dpGas, r.dpLiquido, r.dpTemperatura, r.tUscitaGas, r.urUscitaGas, r.tUscitaLiquido, r.potenza, r.margine,
                     r.portataLiquido, r.velGas, r.velLiquido, r.velLiquidoMin, r.dpLiquidoMin, r.sottoraffreddamento, r.titoloUscita,
                     r.rapportoST, r.condensa, r.potenzaSensibile, r.potenzaLatente, r.superficieTotale, r.quotaBagnata, r.coefficiente1,
                     r.coefficiente2, r.coefficiente3, r.superficie1, r.superficie2, r.superficie3, r.dpGasSecco, r.surriscaldamentoUscita,
                     r.velocitaBifase[0], r.velocitaBifase[1], r.velocitaBifase[2], r.velocitaBifase[3]})
        EXPECT_TRUE(std::isfinite(v));
}

// Along every circuit of the last rating of a refrigerant engine the pressure,
// and with it the dew temperature, never rises: within each tube and across
// each return bend. The circuit's ends match the results' inlet and outlet.
template <class Motore>
void VerificaPressioniLungoICircuiti(const Motore& b)
{
    const CCircuitazione& circ = b.Circuitazione();
    const CModelloBifase& m = b.Modello();
    const CTabellaRefrigerante& tab = b.TabellaRefrigerante();
    auto tRugiada = [&](double p) {
        CTabellaRefrigerante::Saturo s;
        tab.Saturazione(p, s);
        return s.tRugiada;
    };
    for (int c = 0; c < circ.Circuiti(); ++c) {
        const CCircuitazione::Cella* percorso = circ.Percorso(c);
        double pPrima = std::numeric_limits<double>::infinity();
        for (int i = 0; i < circ.TubiDi(c); ++i) {
            const auto& t = m.Tubo(percorso[i].rango * circ.Tubi() + percorso[i].posizione);
            EXPECT_LE(t.pIngresso, pPrima) << "circuit " << c << " tube " << i;
            EXPECT_LE(t.pUscita, t.pIngresso) << "circuit " << c << " tube " << i;
            EXPECT_LE(tRugiada(t.pUscita), tRugiada(t.pIngresso) + 1e-9);
            pPrima = t.pUscita;
        }
    }
}

// The status of a case changed by `modifica`.
template <class Caso, class Modifica>
int StatoDi(Modifica modifica)
{
    Caso c;
    modifica(c);
    return c.Calcola();
}

// The capacity of the case changed by modifica(case, v) rises along `valori`.
template <class Caso, class Valore, class Modifica>
void VerificaPotenzaCrescente(std::initializer_list<Valore> valori, Modifica modifica)
{
    double prima = 0.0;
    for (const Valore& v : valori) {
        Caso c;
        modifica(c, v);
        EXPECT_EQ(c.Calcola(), 0) << v;
        EXPECT_GT(c.r.potenza, prima) << v;
        prima = c.r.potenza;
    }
}

// A case sized for a capacity (kW), rows left to the engine: the capacity is
// met with a non-negative surface margin, and the minimum coil is no larger.
template <class Caso>
void DimensionaPerLaPotenza(Caso& c, double kW)
{
    c.d.tipoDato = 0;
    c.d.potenza = kW * 1000.0 * 0.86;
    ASSERT_EQ(c.Calcola(), 0);
    EXPECT_GE(c.r.potenza, c.d.potenza * (1.0 - 1e-6));
    EXPECT_GE(c.r.margine, 0.0);
    EXPECT_LE(c.r.ranghiMin, c.r.ranghi);
}
