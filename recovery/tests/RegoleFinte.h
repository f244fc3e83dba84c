#pragma once
// Construction rules of the tests: a 50 mm frame all round, a designation
// that names the rows and circuits, weight and price that grow with the rows.
#include "IRegoleRecupero.h"
#include "geom.h"

class CRegoleFinte : public IRegoleRecupero {
public:
    Ingombro IngombroTelaio(const geom&) override { return {100.0, 100.0}; }
    CostruzioneBatteria Costruzione(const geom& g, const dim&, const RisultatoLato&, double moltiplicatore) override
    {
        ++chiamate;
        CostruzioneBatteria c;
        c.modello = QStringLiteral("RC %1R-%2C").arg(g.ranghi).arg(g.circuiti);
        c.lunghezzaTotale = g.lunghezza + 100.0;
        c.altezzaTotale = g.tubi * g.passoTubi + 100.0;
        c.profondita = g.ranghi * g.larghezza + 60.0;
        c.spessoreTelaio = 1.5;
        c.peso = 10.0 * g.ranghi;
        c.volumeInterno = 0.001 * g.ranghi;
        c.prezzo = 100.0 * g.ranghi * moltiplicatore;
        return c;
    }
    int chiamate = 0;
};
