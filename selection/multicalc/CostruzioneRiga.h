#pragma once
#include <compare>
#include <optional>

class CParametriGriglia;
struct geom;

// The construction a data row is built with: the ids of the construction
// lists (geometry, tube, fin, frame, header material) and the coil kind,
// kept in the row's storage columns.
struct CostruzioneRiga {
    int geometria = 0;
    int tubo = 0;
    int aletta = 0;   // 0 for a smooth tube
    int telaio = 0;
    int collettore = 0;
    bool liscio = false;
    bool spiroidale = false;

    auto operator<=>(const CostruzioneRiga&) const = default;
};

// The construction of a coil's records.
CostruzioneRiga CostruzioneDi(const geom& g);

// The construction a row names; nothing when its geometry cell is empty or
// not above 0 (the row is built like the calculation's coil).
std::optional<CostruzioneRiga> LeggiCostruzioneRiga(const CParametriGriglia& dati, int riga);
void ScriviCostruzioneRiga(CParametriGriglia& dati, int riga, const CostruzioneRiga& c);
