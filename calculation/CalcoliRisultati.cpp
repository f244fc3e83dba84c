#include "CalcoliRisultati.h"

#include "CCircuitazione.h"

#include <cmath>

std::optional<int> TubiMancanti(int tubi, int ranghi, int circuiti, bool attacchiStessoLato)
{
    if (circuiti <= 0 || !CCircuitazione::Possibile(tubi * ranghi, circuiti, attacchiStessoLato))
        return std::nullopt;
    // The engines feed every tube of a coil they can circuit.
    return 0;
}

std::optional<double> LunghezzaCircuito(int tubi, int ranghi, int circuiti, bool attacchiStessoLato,
                                        double lunghezzaMm)
{
    if (!TubiMancanti(tubi, ranghi, circuiti, attacchiStessoLato))
        return std::nullopt;
    // The tubes are shared as evenly as they go, in hairpins of two with the
    // connections on one side: the longest circuit has one share more.
    const int unita = attacchiStessoLato ? 2 : 1;
    const int unitaTotali = tubi * ranghi / unita;
    const int tubiMax = unita * ((unitaTotali + circuiti - 1) / circuiti);
    return tubiMax * lunghezzaMm / 1000.0;
}

bool Sovradimensionata(int ranghi, double margine, double richiesto)
{
    return ranghi > 0 && margine > richiesto + kTolleranzaSovradimensionata;
}

std::optional<double> PotenzaPerCircuito(double potenzaKcalh, int circuiti)
{
    if (circuiti <= 0)
        return std::nullopt;
    return potenzaKcalh / KCALH_PER_KW / circuiti;
}

double MediaLogaritmica(double dt1, double dt2)
{
    if (dt1 == 0.0 || dt2 == 0.0 || (dt1 > 0.0) != (dt2 > 0.0))
        return 0.0;
    // Near equal differences the quotient loses its digits: the mean is then
    // their arithmetic mean to better than a part in a million.
    if (std::fabs(dt1 - dt2) <= 1e-6 * std::fabs(dt1))
        return 0.5 * (dt1 + dt2);
    return (dt1 - dt2) / std::log(dt1 / dt2);
}
