#include "CStampaTesti.h"

bool CStampaTesti::ScriviValore(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool, int*)
{
    const QString valore = Valore(CodiceDirettiva(testo, posizione));
    ScriviCella(riga, colonna, SostituisciDirettiva(testo, posizione, valore), valore.isEmpty());
    return true;
}

bool CStampaTesti::ScriviDescrizione(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool,
                                     int*)
{
    const QString etichetta = Etichetta(CodiceDirettiva(testo, posizione));
    ScriviCella(riga, colonna, SostituisciDirettiva(testo, posizione, etichetta), etichetta.isEmpty());
    return true;
}
