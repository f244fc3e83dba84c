#include "Circuiti.h"

#include "EsitoRegole.h"
#include "geom.h"

#include <cstdlib>

int CalcolaCircuiti(int* perDistributore, int* ultimo, QString* testo, int nDistributori, geom& g)
{
    const int circuiti = g.circuiti;
    if (nDistributori < 0 || nDistributori > geom::MAX_DISTRIBUTORI || (nDistributori > 0 && circuiti < nDistributori))
        return REGOLE_DATI_BATTERIA;
    QString layout;
    int n = 0;
    int resto = 0;
    if (nDistributori == 1) {
        n = circuiti;
        layout = QStringLiteral("%1x%2").arg(1).arg(circuiti);
        g.circuitiDistributori[0] = {circuiti};
    } else if (nDistributori > 1) {
        // The first distributors take n circuits each, the last the rest: the
        // n (from 34 down) that makes the two closest wins, the larger on a tie.
        const int altri = nDistributori - 1;
        n = 34;
        int migliore = -1;
        for (int prova = 34; prova >= 1 && circuiti - prova * altri <= 33; --prova) {
            const int differenza = std::abs(prova - (circuiti - prova * altri));
            if (migliore < 0 || differenza < migliore) {
                migliore = differenza;
                n = prova;
            }
        }
        resto = circuiti - n * altri;
        for (int i = 0; i < altri; ++i)
            g.circuitiDistributori[static_cast<std::size_t>(i)] = {n};
        g.circuitiDistributori[static_cast<std::size_t>(altri)] = {resto};
        if (n == resto) {
            layout = QStringLiteral("%1x%2").arg(nDistributori).arg(n);
        } else if (nDistributori == 4 && n - resto == 2) {
            ++resto;
            g.circuitiDistributori[2] = {resto};
            g.circuitiDistributori[3] = {resto};
            layout = QStringLiteral("%1x%2-%3x%4").arg(2).arg(n).arg(2).arg(resto);
        } else {
            layout = QStringLiteral("%1x%2-%3x%4").arg(altri).arg(n).arg(1).arg(resto);
        }
    }
    if (perDistributore)
        *perDistributore = n;
    if (ultimo)
        *ultimo = resto;
    if (testo)
        *testo = layout;
    return REGOLE_OK;
}
