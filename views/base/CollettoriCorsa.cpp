#include "CollettoriCorsa.h"

#include "CCollettori.h"
#include "CGenBatt.h"
#include "CMaker.h"
#include "DatiCalcolo.h"
#include "EsitoRegole.h"
#include "MotoriBatteria.h"
#include "dim.h"
#include "geom.h"
#include "refrigeranti/CFreon.h"
#include "risultato.h"

#include <cmath>

namespace {

constexpr int ID_VAPORE_CORSA = 9;

// The rated duty in W (the engines give kcal/h, 860 to the kW).
double PotenzaWattCorsa(const risultato& r)
{
    return std::fabs(r.potenza) * 1000.0 / 860.0;
}

// Sizes typed by hand: counts and sizes stay, the table gives diameters and
// walls. A side typed without a header (an evaporator's inlet) keeps none.
int CollettoriManualiCorsa(CMaker& regole, geom& g)
{
    const bool senzaIngresso = g.collettoreIn.numero == 0;
    const collettore ingresso = g.collettoreIn;
    const attacco attaccoIngresso = g.attaccoIn;
    if (senzaIngresso) {
        g.collettoreIn.dimensione = g.collettoreOut.dimensione;
        g.attaccoIn.diametro = g.attaccoOut.diametro;
    }
    double velocita = 0.0;
    const int esito = regole.DimensionaCollettori(g, &velocita, nullptr, nullptr);
    if (senzaIngresso) {
        g.collettoreIn = ingresso;
        g.attaccoIn = attaccoIngresso;
    }
    return esito;
}

} // namespace

void MaterialeAttacchiMonofase(CMaker& regole, geom& g)
{
    regole.SetMaterialeCollettore(g.collettoreIn, g.attaccoIn, g, true);
    regole.SetMaterialeCollettore(g.collettoreOut, g.attaccoOut, g, true);
}

int DiametriCollettoriManuali(CMaker& regole, geom& g)
{
    geom aggiornata = g;
    aggiornata.pMaker = &regole;
    if (const int esito = CollettoriManualiCorsa(regole, aggiornata); esito != REGOLE_OK)
        return esito;
    g.collettoreIn = aggiornata.collettoreIn;
    g.collettoreOut = aggiornata.collettoreOut;
    g.attaccoIn = aggiornata.attaccoIn;
    g.attaccoOut = aggiornata.attaccoOut;
    return REGOLE_OK;
}

namespace {

// The connections of a two-phase coil by the refrigerant and the duty. Where
// the refrigerant's state gives no diameter (an overfeed evaporator has no
// liquid line) or no size carries it, the connections keep the headers' sizes
// the side's rule gave them.
void AttacchiBifaseCorsa(CMaker& regole, geom& g, const dim& d, refrigeranti::CFreon* freon, double potenza)
{
    if (!freon)
        return;
    const attacco ingresso = g.attaccoIn;
    const attacco uscita = g.attaccoOut;
    if (regole.DimensionaCollettoriBifase(g, d, *freon, potenza) != REGOLE_OK) {
        g.attaccoIn = ingresso;
        g.attaccoOut = uscita;
    }
}

// A steam coil: the inlet by the steam velocity in the tubes, the outlet by
// the condensate rule. The flow is kg/h of steam, its volume the saturated
// vapour's at the condensing pressure.
int CollettoriVaporeCorsa(CMaker& regole, geom& g, const dim& d, const risultato& r, refrigeranti::CFreon* freon)
{
    const double volume = freon ? freon->vbisp(d.pCondensazione) : 0.0;
    const double portata = std::isfinite(volume) && volume > 0.0 ? r.portataLiquido / 3600.0 * volume : 0.0;
    if (const int esito = regole.DimensionaAttaccoIngresso(g, portata, ID_VAPORE_CORSA, PotenzaWattCorsa(r));
        esito != REGOLE_OK)
        return esito;
    return regole.DimensionaAttaccoUscita(g, 0.0, ID_VAPORE_CORSA);
}

int CollettoriCondensatoreCorsa(CMaker& regole, geom& g, const dim& d, const risultato& r,
                                refrigeranti::CFreon* freon)
{
    const int id = d.liquido.id;
    const double potenza = PotenzaWattCorsa(r);
    if (const int esito = regole.DimensionaAttaccoIngresso(g, 0.0, id, potenza); esito != REGOLE_OK)
        return esito;
    if (const int esito = regole.DimensionaAttaccoUscita(g, 0.0, id); esito != REGOLE_OK)
        return esito;
    AttacchiBifaseCorsa(regole, g, d, freon, potenza);
    return REGOLE_OK;
}

// The suction side; the distributors and their circuit split stay the
// engine's, and the distributors stand in for an inlet header.
int CollettoriEvaporatoreCorsa(CMaker& regole, geom& g, const dim& d, const risultato& r,
                               refrigeranti::CFreon* freon)
{
    const int distributori = g.nDistributori;
    const std::string schema = g.testoDistributore1;
    const double potenza = PotenzaWattCorsa(r);
    const int esito = regole.DimensionaCollettoreUscita(g, 0, 0, d.liquido.id, 0, potenza);
    g.nDistributori = distributori;
    g.testoDistributore1 = schema;
    if (esito != REGOLE_OK)
        return esito;
    g.collettoreIn.numero = 0;
    if (d.bTempIngresso)
        AttacchiBifaseCorsa(regole, g, d, freon, potenza);
    return REGOLE_OK;
}

} // namespace

namespace {

int DimensionaUnaVolta(CMaker& regole, geom& g, const dim& d, risultato& r, int tipo, refrigeranti::CFreon* freon)
{
    geom dimensionata = g;
    dimensionata.pMaker = &regole;
    int esito = REGOLE_OK;
    if (!g_collettoriAutomatici) {
        esito = CollettoriManualiCorsa(regole, dimensionata);
    } else if (tipo == TB_MONOFASE) {
        double velocita = r.velLiquido;
        const double portata = r.portataLiquido; // l/h
        esito = regole.DimensionaCollettori(dimensionata, &velocita, &d, &portata);
    } else if (tipo == TB_CONDENSATORE) {
        esito = d.liquido.id == ID_VAPORE_CORSA ? CollettoriVaporeCorsa(regole, dimensionata, d, r, freon)
                                                 : CollettoriCondensatoreCorsa(regole, dimensionata, d, r, freon);
    } else if (tipo == TB_EVAPORATORE) {
        esito = CollettoriEvaporatoreCorsa(regole, dimensionata, d, r, freon);
    }
    if (esito != REGOLE_OK)
        return esito;
    if (tipo == TB_MONOFASE)
        MaterialeAttacchiMonofase(regole, dimensionata);
    dimensionata.pMaker = g.pMaker;
    dimensionata.codiceBatteria = regole.CodiceBatteria(dimensionata, tipo, &d).toStdString();
    dimensionata.descrizioneBatteria = regole.DescrizioneBatteria(dimensionata, tipo, &d).toStdString();
    g = std::move(dimensionata);
    CCollettori::ContaDopoLaCorsa(g, r, tipo == TB_CONDENSATORE);
    return REGOLE_OK;
}

// Circuits chosen for a required pressure drop that the headers sized after
// the rating take past it.
bool OltreIlRichiesto(const dim& d, const risultato& r, int tipo)
{
    return tipo == TB_MONOFASE && g_collettoriAutomatici && r.dpCollettori > 0.0 && DpLiquidoOltreRichiesto(d, r);
}


bool StessiCollettori(const geom& a, const geom& b)
{
    const auto uguali = [](const collettore& x, const collettore& y) {
        return x.dimensione == y.dimensione && x.numero == y.numero && x.diametroEsterno == y.diametroEsterno
               && x.spessore == y.spessore;
    };
    return uguali(a.collettoreIn, b.collettoreIn) && uguali(a.collettoreOut, b.collettoreOut);
}

} // namespace

RivalutazioneCorsa RivalutazioneCon(CGenBatt& motore, dim& d, int tipo)
{
    return [&motore, &d, tipo](geom& g, risultato& r) {
        motore.m_collettoriDati = true;
        const bool pronto = motore.SetInit(&d, &g);
        motore.m_pRisultato = &r;
        if (pronto)
            motore.Calcolo();
        motore.m_collettoriDati = false;
        return pronto && StatoConRisultati(tipo, r.errore);
    };
}

int DimensionaCollettoriCorsa(CMaker& regole, geom& g, const dim& d, risultato& r, int tipo,
                              refrigeranti::CFreon* freon, const RivalutazioneCorsa& rivaluta)
{
    // With the automatic pitch the engine chose the coil's fin pitch: the
    // coil sized, named, priced and rated again is the one of that pitch.
    if (d.passoAutomatico && !g.tuboLiscio && r.passoAlette > 0.0 && r.passoAlette != g.passoAletta) {
        g.passoAletta = r.passoAlette;
        g.SelezionaCoefficienti();
    }
    const int esito = DimensionaUnaVolta(regole, g, d, r, tipo, freon);
    if (esito != REGOLE_OK || !rivaluta)
        return esito;
    constexpr int kVolteMassime = 3;
    bool ancora = OltreIlRichiesto(d, r, tipo);
    for (int volte = 0; ancora && volte < kVolteMassime; ++volte) {
        geom valutata = g;
        risultato rivalutato = r;
        if (!rivaluta(valutata, rivalutato))
            break;
        geom dimensionata = valutata;
        if (DimensionaUnaVolta(regole, dimensionata, d, rivalutato, tipo, freon) != REGOLE_OK)
            break;
        // Other circuits may take other headers: rated again with those.
        ancora = !StessiCollettori(dimensionata, valutata);
        g = std::move(dimensionata);
        r = rivalutato;
    }
    return REGOLE_OK;
}

bool DpLiquidoOltreRichiesto(const dim& d, const risultato& r)
{
    return d.tipoDatoLiquido == 0 && d.potenzaLiquido > 0.0
           && r.dpLiquido > d.potenzaLiquido * (1.0 + g_tollDpLiquido / 100.0);
}
