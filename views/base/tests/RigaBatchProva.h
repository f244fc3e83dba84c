#pragma once
#include "CPluvinaDoc.h"
#include "CStampaRigheBatch.h"
#include "Fluidi.h"
#include "risultato.h"

// The document's records stored as a batch print stores a printed row: a
// new calculation of coil kind `tipo` with the air flow `portataAria` in the
// duty's unit, and results `r`. The id it was stored under, or -1.
inline int MemorizzaRigaBatch(CPluvinaDoc& doc, int tipo, double portataAria, const risultato& r)
{
    const dim& d = doc.m_dim;
    DatiRigaStampa dati;
    dati.umidita = ConvertiUmidita(d.tAriaIngresso, d.umiditaIngresso, d, nullptr, 1);
    dati.portataAria = portataAria;
    CStampaRigheBatch stampa(doc);
    return stampa.Memorizza(tipo, doc.m_dim, doc.m_geom, r, dati);
}
