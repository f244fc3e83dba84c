#pragma once
#include <optional>

struct dim;
struct geom;
struct tuboGeom;

// The tube wall of a condenser or evaporator point of the capacity
// analysis: the wall its screen's rules give the coil at the point's own
// saturation pressure, starting from the calculation's tube (the rules only
// ever move to a thicker wall of the same material and diameter).

// The tube row of the geometry `idGeometria` with the material and outer
// diameter of `tubo` and the wall `parete` (mm), as the tube list reads it;
// empty when the geometry has no such row.
std::optional<tuboGeom> TuboConParete(int idGeometria, const tuboGeom& tubo, double parete);

// Puts into `g` the tube the rules give at the saturation pressure of `d`,
// `tubo` being the calculation's. `tipo` is the TipoBatteria (3 condenser, 2
// evaporator). False when no wall of the family holds that pressure.
bool ImpostaPareteDelPunto(geom& g, const tuboGeom& tubo, const dim& d, int tipo);
