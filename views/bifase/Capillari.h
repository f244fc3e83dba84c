#pragma once
#include <optional>

namespace refrigeranti {
class CFreon;
}

// Capillary tubes and distributors of a direct-expansion evaporator.

// Pressure drop (bar) of a capillary of `lunghezzaMm` and outer diameter
// `diametroMm` (5, 6 or 8; inner diameter 2 mm less) carrying
// `portataKgS` kg/s of refrigerant that enters at quality `titolo` between
// the condensing and the evaporating saturation pressures: homogeneous
// two-phase flow, the mid pressure found by bisection until the capillary's
// computed length is within 10 mm of the given one. Empty when the fluid
// cannot be evaluated or the inputs give no flow.
std::optional<double> PerditaCapillare(refrigeranti::CFreon& freon, double tEvap, double tCond, double titolo,
                                       double lunghezzaMm, int diametroMm, double portataKgS);

// Size (mm) of a distributor with `fori` holes for capillaries of
// `diametroCapillareMm`; empty when no size of the table takes that many.
std::optional<double> MisuraDistributore(int diametroCapillareMm, int fori);
