#include "CCollettori.h"

#include <numbers>

#include "CLatoTubi.h"

namespace {

constexpr double kKDiramazione = 1.0;   // velocity heads of the branch flow into or out of a header
constexpr double kRugosita = 1.5e-6;    // m, drawn tube

CCollettori::Lato LatoDi(const collettore& c, double altezza)
{
    CCollettori::Lato l;
    const double di = (c.diametroEsterno - 2.0 * c.spessore) * 1e-3;
    if (c.dimensione < 0 || c.numero <= 0 || !(di > 0.0) || !(altezza > 0.0)) return l;
    l.di = di;
    l.numero = c.numero;
    l.lunghezza = altezza / c.numero;
    return l;
}

} // namespace

void CCollettori::Imposta(const geom& g, double altezza)
{
    ingresso = LatoDi(g.collettoreIn, altezza);
    uscita = LatoDi(g.collettoreOut, altezza);
}

double CCollettori::Velocita(const Lato& lato, double m, double rho)
{
    if (!lato.Presente() || !(rho > 0.0)) return 0.0;
    return m / lato.numero / (rho * std::numbers::pi * lato.di * lato.di / 4.0);
}

double CCollettori::Perdita(const risultato::FlussoCollettori& f) const
{
    return Perdita(ingresso, f.m, f.rhoIngresso, f.muIngresso) + Perdita(uscita, f.m, f.rhoUscita, f.muUscita);
}

void CCollettori::ContaDopoLaCorsa(const geom& g, risultato& r, bool condensatore)
{
    const risultato::FlussoCollettori& f = r.flussoCollettori;
    if (!(f.m > 0.0)) return;
    CCollettori c;
    c.Imposta(g, g.tubi * g.passoTubi * 1e-3);
    const double dp = c.Perdita(f) / 1000.0;
    r.dpLiquido += dp - r.dpCollettori;
    r.dpTemperatura += (dp - r.dpCollettori) * f.dTsatDp;
    r.dpCollettori = dp;
    if (condensatore) {
        r.velocitaBifase[0] = Velocita(c.ingresso, f.m, f.rhoIngresso);
        r.velocitaBifase[1] = Velocita(c.uscita, f.m, f.rhoUscita);
    }
}

double CCollettori::Perdita(const Lato& lato, double m, double rho, double mu)
{
    const double v = Velocita(lato, m, rho);
    if (!(v > 0.0) || !(mu > 0.0)) return 0.0;
    const double re = rho * v * lato.di / mu;
    const double f = latoTubi::Attrito(re, kRugosita / lato.di);
    return (kKDiramazione + f * lato.lunghezza / (3.0 * lato.di)) * 0.5 * rho * v * v;
}
