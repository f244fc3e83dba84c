#pragma once

// The multipliers a price is made with. Below the minimum the price screens
// raise a typed multiplier to it; outside the range no price is made.
inline constexpr double MOLTIPLICATORE_MINIMO = 1.7;
inline constexpr double MOLTIPLICATORE_MASSIMO = 10.0;

// Whether `m` lies in the range a price is made with.
inline bool MoltiplicatoreAccettato(double m) { return m >= MOLTIPLICATORE_MINIMO && m <= MOLTIPLICATORE_MASSIMO; }
