#include "CRegoleRecuperoMaker.h"

#include "CMaker.h"
#include "dettaglioCosti.h"
#include "dim.h"
#include "geom.h"
#include "infoPrezzo.h"
#include "risultato.h"

IRegoleRecupero::Ingombro CRegoleRecuperoMaker::IngombroTelaio(const geom& g)
{
    return {2.0 * m_maker.SpazioCollettori(m_maker.m_nIdCliente, g), 2.0 * g.telaio.spessore};
}

CostruzioneBatteria CRegoleRecuperoMaker::Costruzione(const geom& coil, const dim& d, const RisultatoLato& lato,
                                                      double moltiplicatore)
{
    geom g = coil;
    g.pMaker = &m_maker;
    double velocita = lato.velLiquido;
    double portata = lato.portataLiquido;
    m_maker.DimensionaCollettori(g, &velocita, &d, &portata);

    CostruzioneBatteria c;
    c.modello = m_maker.CodiceBatteria(g, TB_MONOFASE, &d);
    const Ingombro ingombro = IngombroTelaio(g);
    c.lunghezzaTotale = g.lunghezza + ingombro.lunghezza;
    c.altezzaTotale = g.tubi * g.passoTubi + ingombro.altezza;
    c.profondita = m_maker.SpessoreTelaio(g, true, TB_MONOFASE);
    c.spessoreTelaio = g.telaio.spessore;
    c.peso = std::max(0.0, m_maker.CalcolaPeso(g));
    c.volumeInterno = std::max(0.0, m_maker.CalcolaVolumeInterno(g));
    infoPrezzo prezzo;
    prezzo.moltiplicatore = moltiplicatore;
    dettaglioCosti costi;
    m_maker.CalcolaPrezzo(g, prezzo, costi, TB_MONOFASE, 0);
    c.prezzo = prezzo.prezzo > 0.0 ? prezzo.prezzo : 0.0;
    return c;
}
