/*
 * Converts the gas pressure between the screen's unit list and bar: an altitude goes through one
 * of two fixed tables, one for each direction, and other entries go to the general pressure
 * conversion. The tables do not share all their points (450 m is only in the first), so a value
 * taken there and back may change slightly.
 */
#include "PressioneGas.h"

#include "CLiquido.h"
#include "Numeri.h"
#include "Pressione.h"

namespace {

constexpr int VOCE_ALTITUDINE = 6;

// Altitude (m) -> pressure (bar).
constexpr double ALTITUDINE_BAR[] = {
    0, 1.013, 50, 1.007, 100, 1.001, 150, 0.9954, 200, 0.9895, 250, 0.9836, 300, 0.9777, 400, 0.9661,
    450, 0.9604, 500, 0.9546, 600, 0.9432, 700, 0.9319, 750, 0.9263, 800, 0.9208, 850, 0.9152,
    1000, 0.8987, 1250, 0.8722, 1500, 0.8456, 1700, 0.825, 2000, 0.795, 2250, 0.775, 2500, 0.7437,
    3000, 0.7011, 4000, 0.6164, 5000, 0.5402, 6000, 0.4751, 7000, 0.4106, 8000, 0.356, -99.0};

// Pressure (bar) -> altitude (m).
constexpr double BAR_ALTITUDINE[] = {
    1.013, 0, 1.007, 50, 1.0039, 75, 1.001, 100, 0.9954, 150, 0.9895, 200, 0.9836, 250, 0.9777, 300,
    0.9661, 400, 0.9546, 500, 0.9432, 600, 0.9319, 700, 0.9208, 800, 0.9097, 900, 0.8987, 1000,
    0.8722, 1250, 0.8456, 1500, 0.795, 2000, 0.7437, 2500, 0.7011, 3000, 0.6164, 4000, 0.5402, 5000,
    0.4751, 6000, 0.4106, 7000, -99.0};

} // namespace

double PressioneGasInBar(double valore, int voce)
{
    if (voce == VOCE_ALTITUDINE)
        return CLiquido::Interp(ALTITUDINE_BAR, valore);
    // List entries count from 0 and unit codes from 1, so entry 2 goes out as 3.
    return PressioneInBar(valore, voce + 1);
}

double PressioneGasDaBar(double bar, int voce)
{
    if (voce == VOCE_ALTITUDINE)
        return RoundTo(RoundTo(CLiquido::Interp(BAR_ALTITUDINE, bar), 2), 0);
    return PressioneDaBar(bar, voce + 1);
}
