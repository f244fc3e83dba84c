#include "ServiziCostruzione.h"

#include "CMaker.h"
#include "PerditeAria.h"

#include <algorithm>

void ImpostaRegoleCostruzione(CServiziRisultati& servizi, CMaker& maker)
{
    servizi.sporgenzaCollettore = [&maker](const geom& g, int tipo) {
        return maker.SporgenzaCollettore(g, tipo, false, true);
    };
    servizi.dpAttacchiAria = [](const geom& g, const dim& d, const risultato& r, raccordo& ingresso, raccordo& uscita) {
        return CalcolaDpAttacchiAria(g, d, r, ingresso, uscita);
    };
    // A separator kind the rules do not know has no pressure drop to show.
    servizi.dpSeparatore = [](double velocita, int tipo) {
        return tipo < 0 ? 0.0 : std::max(0.0, CalcolaDpSeparatore(velocita, static_cast<unsigned>(tipo)));
    };
}

int CodicePrezzi(int tipo, const dim& d)
{
    switch (tipo) {
    case TB_MONOFASE: return d.tAriaIngresso > d.tLiquidoIngresso ? 1 : 0;
    case TB_EVAPORATORE: return 4;
    case TB_CONDENSATORE: return d.liquido.id == CODICE_VAPORE_GEN ? 2 : 3;
    default: return 0;
    }
}
