#include "RicercaLunghezza.h"

#include "geom.h"

#include <limits>

double VelocitaFrontale(double portataAria, int lunghezza, double altezza, double fattoreDensita, double umiditaAssoluta)
{
    const double area = static_cast<double>(lunghezza) * altezza; // mm2
    if (area <= 0.0)
        return std::numeric_limits<double>::infinity();
    return portataAria * 1000.0 * 1000.0 / (area * 3600.0) * fattoreDensita * (umiditaAssoluta + 1.0);
}

EsitoRicercaLunghezza CercaLunghezza(const ParametriRicercaLunghezza& p)
{
    EsitoRicercaLunghezza e;
    int l = p.lunghezzaMin;
    int mossa = 0;
    int ultimaSu = -1;
    int ultimaGiu = -1;
    for (;;) {
        e.tubi = p.passoTubi > 0.0 ? static_cast<int>(static_cast<double>(l) / p.rapporto / p.passoTubi) : 0;
        e.lunghezza = l;
        e.altezza = e.tubi * p.passoTubi;
        e.velocita = VelocitaFrontale(p.portataAria, e.lunghezza, e.altezza, p.fattoreDensita, p.umiditaAssoluta);
        ++e.valutazioni;
        if (e.velocita >= p.velMin && e.velocita <= p.velMax)
            break;
        if (e.altezza > p.altezzaMax)
            break;
        ++mossa;
        if (e.velocita > p.velMax) {
            l += p.passo;
            if (l > p.lunghezzaMax)
                break;
            if (ultimaGiu == mossa - 1 && ultimaSu == mossa - 2)
                break;
            ultimaSu = mossa;
        } else {
            l -= p.passo;
            if (l < p.lunghezzaMin)
                break;
            if (ultimaSu == mossa - 1 && ultimaGiu == mossa - 2)
                break;
            ultimaGiu = mossa;
        }
    }
    e.lunghezzaCercata = l;
    return e;
}

int CercaLunghezzaBatteria(ParametriRicercaLunghezza p, geom& g, double portataAria)
{
    p.passoTubi = g.passoTubi;
    p.portataAria = portataAria;
    const EsitoRicercaLunghezza e = CercaLunghezza(p);
    g.tubi = e.tubi;
    g.lunghezza = e.lunghezza;
    g.altezza = e.altezza;
    return e.lunghezzaCercata;
}
