#pragma once

// A refrigerant flow as the screens show and store it, kg/h, and as
// dim::portataLiquido hands it to the engines, kg/s (0 = the flow the engine
// finds).
constexpr double PortataRefrigeranteMotore(double kgh) { return kgh / 3600.0; }
constexpr double PortataRefrigeranteDigitata(double kgs) { return kgs * 3600.0; }
