#include "CAnelloRecupero.h"

#include <algorithm>
#include <cmath>

#include "CCircuitazione.h"
#include "Risolutori.h"

namespace {
// Loop temperature residual accepted, K: far below what the heat balance of
// the two coils needs (0.1 % of a loop range of a few kelvin).
constexpr double kTolleranzaAnello = 1e-5;
// The engine's inner iterations tightened tenfold, so that its outlet
// temperatures are smooth well below the loop tolerance.
constexpr double kConvergenzaMotore = 10.0;
} // namespace

CAnelloRecupero::CAnelloRecupero(CLiquido& liquido, const liq& lista, const ImpostazioniCalcolo& impostazioni,
                                 double pressione)
    : m_liquido(liquido), m_lista(lista), m_impostazioni(impostazioni), m_pressione(pressione)
{
    for (Batteria* b : {&m_mandata, &m_ripresa}) {
        CBatteria& m = b->motore;
        m.m_pImpostazioni = &m_impostazioni;
        m.m_pRisultato = &b->r;
        m.m_saltaControlli = true; // velocity and freezing are judged on the whole loop
        m.m_fattoreConvergenza = kConvergenzaMotore;
        m.m_tollDpLiquido = 0.0;   // the pressure-drop limit is a limit
        m.m_correlazioneTubi = impostazioni.correlazioneTubi;
        m.m_dpTempMedia = impostazioni.dpAcquaTempMedia;
        dim& d = b->d;
        d.liquido = m_lista;
        d.gas.id = 1;
        d.tipoDato = 3;            // rows given
        d.tipoDatoLiquido = 1;     // circuits given
        d.unitaPortataLiquido = 4; // l/h
        d.temperaturaData = 0;     // inlet temperature given
        d.pressioneGas = m_pressione;
        d.tipoCorrenti = 1;        // counter-cross-flow
        d.latoAttacchi = 1;        // connections on one side
    }
}

void CAnelloRecupero::Imposta(const geom& mandata, const geom& ripresa)
{
    m_mandata.g = mandata;
    m_ripresa.g = ripresa;
}

void CAnelloRecupero::Prepara(Batteria& b, const AriaRecupero& aria)
{
    b.d.portataAria = aria.portata;
    b.d.tAriaIngresso = aria.t;
    b.d.umiditaIngresso = aria.ur;
    b.motore.SetInit(&b.d, &b.g);
    b.motore.SetTipoLiquido(&m_liquido);
}

int CAnelloRecupero::Valuta(Batteria& b, double tIngresso, double mLiquido)
{
    b.d.tLiquidoIngresso = tIngresso;
    b.d.portataLiquido = mLiquido * 3.6e6 / m_liquido.Densita(tIngresso);
    ++m_valutazioni;
    b.motore.Calcolo();
    return b.r.errore;
}

CAnelloRecupero::Circuiti CAnelloRecupero::ScegliCircuiti(bool ripresa, const AriaRecupero& aria, double mLiquido,
                                                          double tLiquido, double dpMax)
{
    Batteria& b = Lato(ripresa);
    Prepara(b, aria);
    Circuiti scelta;

    // The engine's choice for the limit, on its estimate of the pressure drop: where the search starts.
    b.d.tipoDatoLiquido = 0;
    b.d.potenzaLiquido = dpMax;
    b.g.circuiti = 0;
    const int s = Valuta(b, tLiquido, mLiquido);
    b.d.tipoDatoLiquido = 1;
    if (s != STATO_OK && s != STATO_DP_LIQUIDO) {
        scelta.stato = s;
        return scelta;
    }
    const int partenza = b.r.circuiti;

    // Rated pressure drops: the fewest circuits that keep the limit, among the
    // counts the engine can form on these tubes (every tube fed, the circuits
    // differing by a hairpin where they do not divide the tubes evenly).
    const int totale = b.g.tubi * b.g.ranghi;
    auto costruibile = [&](int c) { return CCircuitazione::Possibile(totale, c, true); };
    const double vMin = m_lista.velMax > 0.0 ? m_lista.velMin : 0.0;
    const double vMax = m_lista.velMax > 0.0 ? m_lista.velMax : 1e9;
    enum Prova { ENTRO, TROPPO_POCHI, TROPPO_MOLTI };
    auto prova = [&](int c) {
        b.g.circuiti = c;
        if (const int stato = Valuta(b, tLiquido, mLiquido)) {
            scelta.stato = stato;
            return TROPPO_MOLTI;
        }
        if (scelta.dpLiquido == 0.0 || b.r.dpLiquido < scelta.dpLiquido) scelta.dpLiquido = b.r.dpLiquido;
        if (b.r.velLiquido < vMin) return TROPPO_MOLTI;
        return b.r.dpLiquido <= dpMax && b.r.velLiquido <= vMax ? ENTRO : TROPPO_POCHI;
    };
    int migliore = 0;
    if (costruibile(partenza) && prova(partenza) == ENTRO) {
        migliore = partenza;
        for (int c = partenza - 1; c >= 1 && !scelta.stato; --c) {
            if (!costruibile(c)) continue;
            if (prova(c) != ENTRO) break;
            migliore = c;
        }
    } else {
        for (int c = partenza + 1; c <= totale && !scelta.stato; ++c) {
            if (!costruibile(c)) continue;
            const Prova p = prova(c);
            if (p == ENTRO) {
                migliore = c;
                break;
            }
            if (p == TROPPO_MOLTI) break;
        }
    }
    if (scelta.stato) return scelta;
    scelta.entro = migliore > 0;
    if (scelta.entro) {
        scelta.circuiti = migliore;
        prova(migliore);
        scelta.dpLiquido = b.r.dpLiquido;
    }
    b.g.circuiti = scelta.circuiti;
    return scelta;
}

CAnelloRecupero::Esito CAnelloRecupero::Risolvi(const AriaRecupero& mandata, const AriaRecupero& ripresa,
                                                double mLiquido)
{
    Esito e;
    m_valutazioni = 0;
    e.mLiquido = mLiquido;
    Prepara(m_mandata, mandata);
    Prepara(m_ripresa, ripresa);

    // Ta -> Tb through the return coil -> back through the supply coil.
    int statoMotore = STATO_OK;
    bool rifiutoRipresa = false;
    auto residuo = [&](double ta) {
        if (const int s = Valuta(m_ripresa, ta, mLiquido)) {
            statoMotore = s;
            rifiutoRipresa = true;
            return 0.0;
        }
        const double tb = m_ripresa.r.tUscitaLiquido;
        if (const int s = Valuta(m_mandata, tb, mLiquido)) {
            statoMotore = s;
            rifiutoRipresa = false;
            return 0.0;
        }
        return m_mandata.r.tUscitaLiquido - ta;
    };
    auto fine = [&](int stato) {
        e.stato = stato;
        e.statoMotore = statoMotore;
        e.latoRipresa = rifiutoRipresa;
        e.valutazioni = m_valutazioni;
        return e;
    };

    // Ta lies between the supply air temperature (where the supply coil can
    // only give the loop back something warmer, in winter) and the return air
    // temperature (where the return coil gives nothing).
    const double salto = ripresa.t - mandata.t;
    if (!(std::fabs(salto) >= SALTO_MINIMO_RECUPERO)) return fine(STATO_RECUPERO_TEMPERATURE);
    const double a = mandata.t;
    const double b = ripresa.t - 1e-4 * salto;
    const double fa = residuo(a);
    if (statoMotore) return fine(STATO_RECUPERO_MOTORE);
    const double fb = residuo(b);
    if (statoMotore) return fine(STATO_RECUPERO_MOTORE);
    const risolutori::Esito r = risolutori::Radice(residuo, a, b, fa, fb, 1e-12, kTolleranzaAnello);
    if (statoMotore) return fine(STATO_RECUPERO_MOTORE);
    if (!r.convergito && std::fabs(r.residuo) > 10.0 * kTolleranzaAnello) return fine(STATO_RECUPERO_CONVERGENZA);

    // Both records at the solution itself.
    residuo(r.x);
    if (statoMotore) return fine(STATO_RECUPERO_MOTORE);
    e.tIngressoRipresa = r.x;
    e.tIngressoMandata = m_ripresa.r.tUscitaLiquido;
    e.mandata = m_mandata.r;
    e.ripresa = m_ripresa.r;
    return fine(STATO_RECUPERO_OK);
}
