#include "PrezzoGriglia.h"

#include "CMaker.h"
#include "CPluvinaDoc.h"
#include "LimitiProgetto.h"

infoPrezzo PrezzoGriglia(CPluvinaDoc& doc, const geom& g, const dim& d, int tipo, double moltiplicatore,
                         int categoriaPED, dettaglioCosti* dettaglio)
{
    return PrezzoGriglia(doc.m_maker, doc.m_nIdCliente, g, d, tipo, moltiplicatore, categoriaPED, dettaglio);
}

infoPrezzo PrezzoGriglia(CMaker& regole, int cliente, const geom& g, const dim& d, int tipo, double moltiplicatore,
                         int categoriaPED, dettaglioCosti* dettaglio)
{
    rigaOfferta riga;
    riga.moltiplicatore = moltiplicatore;
    riga.cambio = 1.0;
    riga.valuta = QStringLiteral("€");
    riga.categoriaPED = categoriaPED;
    riga.cliente = cliente;
    return PrezzoCalcolo(regole, g, d, tipo, riga, dettaglio);
}

int CategoriaRiga(CMaker& regole, int tipo, const dim& d, const geom& g)
{
    const fluidoPED fluido = CMaker::CercaFluidoPED(d.liquido.id);
    if (fluido.gruppo == -1)
        return -1;
    const LimitiDocumento limiti = LimitiProgettoRiga(tipo, d, g);
    return regole
        .CalcolaCategoriaPED(g, limiti.pressioneMax, limiti.tMax, 0, fluido.limite1, fluido.limite2, fluido.gruppo, 1)
        .categoria;
}
