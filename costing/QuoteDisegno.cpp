#include "QuoteDisegno.h"

#include "CampiGeom.h"
#include "Numeri.h"
#include "TabelleCostruzione.h"

#include <cmath>

double QuotaAltezzaAttacchi(const geom& g, int lato)
{
    const int n = g.tubi;
    const double pt = g.passoTubi;
    double quota = 0.0;
    if (g.circuiti == 1) {
        quota = (n - 1) * pt;
        if (g.disp2 && g.ranghi != 1)
            quota += pt / 2.0;
        if (g.ranghi == 1 && n % 2 == 1 && lato == 1)
            quota = (n - 2) * pt;
    } else {
        const int geometria = g.idGeometria;
        const bool aFilo = geometria == 1 || geometria == 13 || geometria == 84 || geometria == 86 || geometria == 94;
        quota = n * pt - g.collettoreOut.diametroEsterno;
        if (!aFilo)
            quota += geometria == 113 ? 10.0 : 5.0;
    }
    return RoundTo(quota + 0.45, 0);
}

double QuotaMargine(const geom& g)
{
    return 40.0 + std::trunc(g.lunghezza * 0.02);
}

double MezzoDiametroCollettore(const geom& g, bool ingresso)
{
    const int misura = ingresso ? g.collettoreIn.dimensione : g.collettoreOut.dimensione;
    if (misura < 0)
        return 0.0;
    const auto& flange = g_categoriaFlangia == 4 ? tabelle::FLANGIA_POLLICI : tabelle::FLANGIA_ALTRE;
    return tabelle::Misura(flange, misura) / 2.0;
}

double QuotaCollettore(const geom& g, bool ingresso)
{
    const collettore& h = ingresso ? g.collettoreIn : g.collettoreOut;
    return tabelle::INGOMBRO_COLLETTORE(h.dimensione) + 40.0 + h.diametroEsterno;
}
