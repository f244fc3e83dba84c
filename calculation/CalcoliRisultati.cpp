#include "CalcoliRisultati.h"

#include <cmath>

std::optional<int> TubiMancanti(int tubi, int ranghi, int circuiti, bool attacchiStessoLato)
{
    if (circuiti <= 0)
        return std::nullopt;
    int passaggi = tubi * ranghi / circuiti;
    if (attacchiStessoLato && passaggi % 2 != 0)
        --passaggi;
    return tubi * ranghi - passaggi * circuiti;
}

std::optional<double> LunghezzaCircuito(int tubi, int ranghi, int circuiti, bool attacchiStessoLato,
                                        double lunghezzaMm)
{
    const std::optional<int> mancanti = TubiMancanti(tubi, ranghi, circuiti, attacchiStessoLato);
    if (!mancanti)
        return std::nullopt;
    return static_cast<double>(tubi * ranghi - *mancanti) * lunghezzaMm / circuiti / 1000.0;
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
