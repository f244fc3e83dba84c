#pragma once
// The run-around pair most recovery tests start from: two coils like the
// engine tests' typical coil (30 copper tubes 9.52 x 0.35 mm per row on the
// 25 x 21.65 mm staggered pattern, 1.5 m finned length, a 1.5 x 0.75 m face,
// 0.12 mm aluminium fins at 2.1 mm, the default coefficient rows); 10000
// standard m3/h on each side (about 2.5 m/s); a loop of 30 % ethylene glycol.
// Winter: outdoor air -5 °C 80 %, exhaust air 22 °C 40 % (dew point near
// 8 °C, so the exhaust coil condenses).
#include "BatteriaTipica.h"
#include "DatiRecupero.h"

inline DatiRecupero CoppiaTipica(int ranghi = 0, int circuiti = 0)
{
    DatiRecupero d;
    d.mandata.aria = {10000.0, -5.0, 80.0};
    d.ripresa.aria = {10000.0, 22.0, 40.0};
    d.mandata.costruzione = BatteriaTipica(ranghi, circuiti);
    d.ripresa.costruzione = BatteriaTipica(ranghi, circuiti);
    d.liquido.id = 1;
    d.liquido.velMin = 0.2;
    d.liquido.velMax = 3.0;
    d.tipoGlicole = 0;
    d.glicole = 30.0;
    d.dpMax = 50.0;
    d.verificaMandata = {0.0, 32.0, 50.0};
    d.verificaRipresa = {0.0, 24.0, 60.0};
    return d;
}
