#pragma once
// The refrigerants by code: pure fluids and blends with their components.

#include "Miscele.h"

#include <span>

namespace refrigeranti {

struct DatiRefrigerante {
    int codice;
    const char* nome;
    std::span<const Componente> componenti;
    // K, top of a blend's fitted saturation range: 3 K above the highest
    // saturation temperature the program rates it at (the fluid table's TMAX),
    // room for a condenser's property tables, which reach 2 % above its
    // pressure. A pure fluid's reaches its critical point.
    double tMassima = 0.0;
};

namespace refrigeranti_puri {
inline constexpr Componente kR134a[] = {{&fluidi::kR134a, 1.0}};
inline constexpr Componente kR22[] = {{&fluidi::kR22, 1.0}};
inline constexpr Componente kR717[] = {{&fluidi::kR717, 1.0}};
inline constexpr Componente kR290[] = {{&fluidi::kR290, 1.0}};
inline constexpr Componente kCO2[] = {{&fluidi::kCO2, 1.0}};
inline constexpr Componente kR23[] = {{&fluidi::kR23, 1.0}};
inline constexpr Componente kR32[] = {{&fluidi::kR32, 1.0}};
inline constexpr Componente kR1234ze[] = {{&fluidi::kR1234ze, 1.0}};
}  // namespace refrigeranti_puri

// Code 72 is R407F: the screens list it among the HFC blends beside the HFO blends 78-81.
inline constexpr DatiRefrigerante kRefrigeranti[] = {
    {4, "R134a", refrigeranti_puri::kR134a},       {5, "R22", refrigeranti_puri::kR22},
    {12, "R407C", miscele::kR407C, 351.15},        {13, "R404A", miscele::kR404A, 341.15},
    {14, "R717", refrigeranti_puri::kR717},        {15, "R507A", miscele::kR507A, 338.15},
    {16, "R410A", miscele::kR410A, 338.15},        {36, "R290", refrigeranti_puri::kR290},
    {43, "CO2", refrigeranti_puri::kCO2},          {48, "R23", refrigeranti_puri::kR23},
    {72, "R407F", miscele::kR407F, 348.15},        {78, "R448A", miscele::kR448A, 348.15},
    {79, "R449A", miscele::kR449A, 346.15},        {80, "R513A", miscele::kR513A, 361.15},
    {81, "R452A", miscele::kR452A, 341.15},        {82, "R32", refrigeranti_puri::kR32},
    {83, "R1234ze(E)", refrigeranti_puri::kR1234ze}};

inline constexpr int kNumeroRefrigeranti = sizeof(kRefrigeranti) / sizeof(kRefrigeranti[0]);

// Bottom of the fitted saturation range (K), or the triple point: a pure
// fluid's below the lowest evaporating temperature the program rates (R23 at
// -90 °C), a blend's below its own (-50 °C).
inline constexpr double kTminSaturazione = 175.0;
inline constexpr double kTminMiscele = 200.0;
// A blend's ancillaries reduce the temperature by its range's top plus this (K).
inline constexpr double kMargineTrMiscele = 15.0;

}  // namespace refrigeranti
