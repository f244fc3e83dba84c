#include "LimitiProgetto.h"

#include "Numeri.h"
#include "PressioneProgetto.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <algorithm>
#include <cmath>

namespace {

// The lower design temperature: 5 °C below the multiple of 5 under the
// coldest temperature (truncated toward zero), at most -10 °C.
double TemperaturaMinima(double tFredda)
{
    const int m = static_cast<int>(std::trunc(tFredda));
    return std::min(-10.0, 5.0 * (m / 5) - 5.0);
}

// Steam on the tube side of a condenser.
constexpr int CODICE_VAPORE_RIGA = 9;

} // namespace

LimitiProgetto CalcolaLimitiProgetto(double tAria, double tLiquido)
{
    LimitiProgetto l;
    const double alta = RoundTo(std::max(tAria, tLiquido) / 5.0 + 0.49, 0) * 5.0 + 5.0;
    l.tMax = std::max(alta, 90.0);
    l.pressione = l.tMax > 110.0 ? 10.0 : 15.0;
    l.tMin = TemperaturaMinima(std::min(tAria, tLiquido));
    return l;
}

double TemperaturaProgetto(double t)
{
    return 5.0 * std::round(t / 5.0 + 0.49) + 5.0;
}

LimitiDocumento LimitiProgettoRiga(int tipo, const dim& d, const geom& g)
{
    LimitiDocumento l;
    const double ta = d.tAriaIngresso;
    // A required air outlet temperature (duty kind 2) is a temperature the coil sees.
    const double tUscita = d.tipoDato == 2 ? d.tAriaUscita : ta;
    // The design pressure the row's run gave, else the one its tubes give.
    const auto pressione = [&g](std::optional<double> regola) {
        return g.pressioneProgetto > 0.0 ? g.pressioneProgetto : regola.value_or(-1.0);
    };
    const SelezionaParete stessaParete = [&g](double) { return g.tubo.spessore; };
    switch (tipo) {
    case TB_MONOFASE: {
        const double tl = d.temperaturaData ? d.tLiquidoUscita : d.tLiquidoIngresso;
        const LimitiProgetto m = CalcolaLimitiProgetto(ta, tl);
        l = {m.tMin, m.tMax, m.pressione, m.pressione};
        break;
    }
    case TB_CONDENSATORE:
        l.tMax = TemperaturaProgetto(std::max({d.tLiquidoIngresso, ta, tUscita}));
        l.tMin = TemperaturaMinima(ta);
        l.pressioneMax = pressione(PressioneProgettoCondensatore(TuboDellaGeometria(g), d.pCondensazione,
                                                                  d.liquido.id == CODICE_VAPORE_RIGA, stessaParete));
        // As on the condenser screen: the coil works at its condensing
        // pressure (gauge), not at the pressure its tubes are built for.
        l.pressioneLavoro = RoundTo(d.pCondensazione, 2) - 1.0;
        break;
    case TB_EVAPORATORE:
        l.tMax = std::max(80.0, TemperaturaProgetto(std::max({d.tEvaporazione, ta, tUscita})));
        l.tMin = TemperaturaMinima(std::min(ta, d.tEvaporazione));
        l.pressioneMax =
            pressione(PressioneProgettoEvaporatore(TuboDellaGeometria(g), d.pEvaporazione, d.pCondensazione, stessaParete));
        l.pressioneLavoro = RoundTo(d.pEvaporazione, 2) - 1.0;
        break;
    default:
        break;
    }
    return l;
}
