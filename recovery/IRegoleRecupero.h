#pragma once
#include "recInfo.h"

struct dim;
struct geom;

// The construction rules as the heat-recovery screen needs them for one coil
// of a pair: its designation, overall sizes, frame, weight, internal volume
// and price. The program answers them through the document's construction and
// cost rules; tests through a fake.
class IRegoleRecupero {
public:
    virtual ~IRegoleRecupero() = default;

    // What the frame adds around the finned block, mm: overall length =
    // finned length + first, overall height = finned height + second.
    struct Ingombro {
        double lunghezza = 0.0;
        double altezza = 0.0;
    };
    virtual Ingombro IngombroTelaio(const geom& g) = 0;

    // The coil `g` (rows and circuits set) rated as `lato` with the loop
    // liquid of `d` (code, glycol); the price includes the multiplier.
    virtual CostruzioneBatteria Costruzione(const geom& g, const dim& d, const RisultatoLato& lato,
                                            double moltiplicatore) = 0;
};
