#pragma once
#include <optional>
#include <vector>

#include "CFreon.h"
#include "CLiquido.h"

using refrigeranti::CFreon;

// The properties the property graph plots against temperature, in the units
// of its axes: density kg/m3, viscosity mPa s, specific heat J/kg K,
// conductivity W/m K, saturation pressure bar, latent heat kJ/kg.
enum ProprietaGrafico : int {
    PG_DENSITA = 0, PG_VISCOSITA = 1, PG_CALORE_SPECIFICO = 2, PG_CONDUCIBILITA = 3,
    PG_PRESSIONE_SATURAZIONE = 4, PG_CALORE_LATENTE = 5,
};

// The two curves a refrigerant draws in each chart: the saturated liquid and
// the saturated vapour; for the saturation pressure, the bubble and the dew line.
enum FaseGrafico : int { FG_LIQUIDO = 0, FG_VAPORE = 1 };

struct PuntoCurva {
    double t;      // °C
    double valore; // in the unit of the property
};
using Curva = std::vector<PuntoCurva>;

// A liquid's property at t (the four liquid properties only).
std::optional<double> ValoreLiquido(const CLiquido& liquido, ProprietaGrafico proprieta, double t);
// A refrigerant's property on the saturation line whose dew temperature is t;
// nothing where the fluid cannot be evaluated (beyond its critical point).
std::optional<double> ValoreRefrigerante(CFreon& freon, ProprietaGrafico proprieta, FaseGrafico fase, double t);

// `punti` points evenly from tMin to tMax; none when the range is empty.
// Points the fluid cannot give are left out.
Curva CurvaLiquido(const CLiquido& liquido, ProprietaGrafico proprieta, double tMin, double tMax, int punti);
Curva CurvaRefrigerante(CFreon& freon, ProprietaGrafico proprieta, FaseGrafico fase, double tMin, double tMax,
                        int punti);
