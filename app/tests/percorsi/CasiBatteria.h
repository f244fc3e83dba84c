#pragma once

class CUtente;

// Cases the journeys type into the coil screens, as a user types them.

// A chilled-water coil on the single-phase screen: 24 tubes of 1200 mm,
// air 27 -> 13 °C at 50 % and 5000 m3/h, water 7 -> 12 °C, 40 kPa.
void AcquaRefrigerata(CUtente& u);
