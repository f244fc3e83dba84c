#pragma once
// The pressure a header loses, worked out by hand for the tests: one
// velocity head of the header's full flow for the branch flow turning into or
// out of it, and the friction along it at a third of the full flow's
// gradient (the flow falls linearly along the header); the Darcy factor by
// Haaland's explicit formula (1983), not the engine's.
#include <cmath>
#include <numbers>

#include "geom.h"

// Pa lost by m kg/s of density rho and viscosity mu across the headers `c`,
// which together span `altezza` mm.
inline double PerditaCollettoreAMano(const collettore& c, double altezza, double m, double rho, double mu)
{
    const double d = (c.diametroEsterno - 2.0 * c.spessore) / 1000.0;
    const double l = altezza / 1000.0 / c.numero;
    const double v = m / c.numero / (rho * std::numbers::pi * d * d / 4.0);
    const double re = rho * v * d / mu;
    const double f = std::pow(-1.8 * std::log10(std::pow(1.5e-6 / d / 3.7, 1.11) + 6.9 / re), -2.0);
    return (1.0 + f * l / (3.0 * d)) * 0.5 * rho * v * v;
}

// A header of outer diameter `de` and wall `s` mm, `numero` of them, size index 3.
inline collettore CollettoreDi(double de, double s, int numero = 1)
{
    collettore c;
    c.numero = numero;
    c.diametroEsterno = de;
    c.spessore = s;
    c.dimensione = 3;
    return c;
}
