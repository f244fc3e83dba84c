#include "PuntoRefrigerante.h"

#include "Refrigeranti.h"
#include "TestiAnalisi.h"
#include "TestiVista.h"
#include "dim.h"
#include "risultato.h"

#include <optional>

int ImpostaPressioneSaturazione(dim& d, const dim& calcolo, int tipo, refrigeranti::CFreon& freon, double pBar)
{
    if (tipo == TB_CONDENSATORE && pBar == calcolo.pCondensazione) {
        d.pCondensazione = calcolo.pCondensazione;
        d.tCondensazione = calcolo.tCondensazione;
        d.tLiquidoIngresso = calcolo.tLiquidoIngresso;
        return 0;
    }
    if (tipo == TB_EVAPORATORE && pBar == calcolo.pEvaporazione) {
        d.pEvaporazione = calcolo.pEvaporazione;
        d.tEvaporazione = calcolo.tEvaporazione;
        d.tLiquidoIngresso = calcolo.tLiquidoIngresso;
        d.titoloIngresso = calcolo.titoloIngresso;
        return 0;
    }
    const std::optional<double> tSat = TemperaturaSaturazione(freon, pBar);
    if (!tSat)
        return PUNTO_SENZA_SATURAZIONE;
    if (tipo == TB_CONDENSATORE) {
        d.pCondensazione = pBar;
        d.tCondensazione = *tSat;
        d.tLiquidoIngresso = *tSat + d.surriscaldamento;
        return 0;
    }
    d.pEvaporazione = pBar;
    d.tEvaporazione = *tSat;
    d.tLiquidoIngresso = *tSat;
    // The liquid expands from the condenser to the new pressure: its inlet
    // quality follows the evaporating temperature.
    if (d.bTempIngresso) {
        const std::optional<double> titolo = TitoloIngresso(freon, d.tCondensazione - d.sottoraffreddamento, *tSat);
        if (!titolo)
            return PUNTO_TITOLO_IMPOSSIBILE;
        d.titoloIngresso = *titolo;
    }
    return 0;
}

QString CausaPuntoRefrigerante(int stato)
{
    switch (stato) {
    case PUNTO_SENZA_SATURAZIONE:
        return TestoVista(TA_SATURAZIONE, "the refrigerant has no saturation state at this pressure");
    case PUNTO_TITOLO_IMPOSSIBILE:
        return TestoVista(TA_TITOLO, "the liquid from the condenser cannot feed the coil at this pressure");
    case PUNTO_PARETE_IMPOSSIBILE:
        return TestoVista(TA_PARETE, "no tube wall of the coil holds this pressure");
    default:
        return {};
    }
}
