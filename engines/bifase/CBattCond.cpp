#include "CBattCond.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kCodiceR290 = 36;               // the one hydrocarbon of the refrigerant list
constexpr double kSurriscaldamentoMin = 0.02; // K: below it the vapour enters saturated
constexpr double kQuotaPressioneMinCond = 0.5;    // the tables reach down to this share of the condensing pressure

} // namespace

CBattCond::CBattCond() = default;
CBattCond::~CBattCond() = default;

const CBattRefrigerante::Stati& CBattCond::StatiMotore() const
{
    // Within the tolerance the condenser's result counts as valid: its screen
    // takes every other status as a failure.
    static constexpr Stati kStati{COND_CONVERGENZA, COND_RESA_NON_RAGGIUNTA, STATO_OK, STATO_DP_LIQUIDO,
                                  COND_NESSUNA_SOLUZIONE, COND_REFRIGERANTE, COND_INTERROTTO, COND_NON_CONDENSA};
    return kStati;
}

int CBattCond::PreparaRefrigerante(Refrigerante& r)
{
    const dim& d = *m_pDim;
    refrigeranti::CFreon& f = *m_pFreon;
    double pc = d.pCondensazione;
    if (!(pc > 0.0)) pc = f.psat(d.tCondensazione, 2.0f);
    if (!(pc > 0.0)) return COND_REFRIGERANTE;
    const double tc = f.tsat(pc);
    if (f.Errore() != 0.0) return COND_REFRIGERANTE;
    const double surriscaldamento = std::max(0.0, d.tLiquidoIngresso - tc);
    r.pNota = pc;
    r.uscitaNota = false;
    r.condensatore = true;
    r.idrocarburo = d.liquido.id == kCodiceR290;
    r.tIngresso = tc + surriscaldamento;
    if (!(m_aria.t < r.tIngresso)) return STATO_TEMPERATURE;
    m_desurriscaldatore = d.tipoDato == 5;
    if (d.portataLiquido < 0.0 || (m_desurriscaldatore && !(d.portataLiquido > 0.0))) return STATO_PORTATA_LIQUIDO;
    r.mData = d.portataLiquido;
    m_sottoraffreddamento = std::max(0.0, d.sottoraffreddamento);
    r.pMin = kQuotaPressioneMinCond * pc;
    r.pMax = 1.02 * pc;
    r.tLiquidoMin = std::min(m_aria.t, tc) - 2.0;
    r.surriscaldamentoMax = surriscaldamento + 2.0;
    if (!PreparaTabella(r)) return COND_REFRIGERANTE;
    const CTabellaRefrigerante& tab = Tabella();
    CTabellaRefrigerante::Saturo s;
    tab.Saturazione(pc, s);
    r.hIngresso = surriscaldamento > kSurriscaldamentoMin ? tab.HVapore(r.tIngresso, s) : s.hV;
    r.hObiettivo = tab.HLiquido(s.tBolla - m_sottoraffreddamento, s);
    // A liquid that would have to leave colder than the air: no flow gives it.
    if (!m_desurriscaldatore && !(r.mData > 0.0) && !(s.tBolla - m_sottoraffreddamento > m_aria.t)) return COND_NESSUNA_SOLUZIONE;
    return STATO_OK;
}

bool CBattCond::PortataEccessiva(const CModelloBifase::Esito& es) const
{
    // Nothing condensed: the mixed outlet still above the dew point (a
    // desuperheater is meant to leave so).
    if (m_desurriscaldatore) return false;
    CTabellaRefrigerante::Saturo s;
    Tabella().Saturazione(es.pUscita, s);
    return es.hUscita > s.hV;
}

double CBattCond::Scostamento(const CModelloBifase::Esito& es) const
{
    // The subcooling, continued into the two-phase zone as the enthalpy above
    // the saturated liquid over the liquid's cp, so that it falls smoothly as the flow grows.
    CTabellaRefrigerante::Saturo s;
    Tabella().Saturazione(es.pUscita, s);
    const double sottoraffreddamento = es.hUscita <= s.hL ? s.tBolla - es.tUscita : -(es.hUscita - s.hL) / s.cpL;
    return sottoraffreddamento - m_sottoraffreddamento;
}

double CBattCond::Residuo(const CModelloBifase::Esito& es) const
{
    // The reach of the subcooling on the scale of the inlet pressure: the
    // outlet's, falling with the pressure drop, would fold the residual into
    // a cliff where a large flow drops the outlet's bubble point towards the air.
    CTabellaRefrigerante::Saturo s;
    Tabella().Saturazione(RefrigeranteCorrente().pNota, s);
    return ResiduoAvvicinamento(Scostamento(es) + m_sottoraffreddamento, m_sottoraffreddamento, s.tBolla - m_aria.t);
}

double CBattCond::HObiettivo(const CModelloBifase::Esito& es) const
{
    // (A desuperheater's flow is always given.)
    CTabellaRefrigerante::Saturo s;
    Tabella().Saturazione(es.pUscita, s);
    return Tabella().HLiquido(s.tBolla - m_sottoraffreddamento, s);
}

double CBattCond::Velocita(const Prova& p) const
{
    const Refrigerante& r = RefrigeranteCorrente();
    const CTabellaRefrigerante& tab = Tabella();
    CTabellaRefrigerante::Saturo s;
    tab.Saturazione(r.pNota, s);
    CTabellaRefrigerante::Fase fase;
    tab.Vapore(std::max(r.tIngresso, s.tRugiada), r.pNota, s, fase);
    return p.es.gRefrigerante / fase.rho;
}

int CBattCond::ScriviMotore(const Richiesta&, const Prova& p)
{
    risultato& ris = *m_pRisultato;
    const CModelloBifase::Esito& es = p.es;
    const CTabellaRefrigerante& tab = Tabella();
    CTabellaRefrigerante::Saturo sOut;
    tab.Saturazione(es.pUscita, sOut);
    if (m_desurriscaldatore) ris.sottoraffreddamento = std::max(0.0, es.tUscita - es.tRugiadaUscita);
    else ris.sottoraffreddamento = es.hUscita < sOut.hL ? std::max(0.0, es.tBollaUscita - es.tUscita) : 0.0;
    if (!m_desurriscaldatore && es.quotaMax > es.quotaMin) {
        // Circuits of unequal tube counts leave at different states: the one leaving warmest limits the subcooling.
        const double sottoraffreddamento = es.hUscitaLimite < sOut.hL ? std::max(0.0, sOut.tBolla - tab.TLiquido(es.hUscitaLimite, sOut)) : 0.0;
        char testo[160];
        std::snprintf(testo, sizeof testo, "circuit %d of %d (%d tubes) limits the subcooling: %.2f K", es.circuitoLimite + 1,
                      p.circuiti, Circuitazione().TubiDi(es.circuitoLimite), sottoraffreddamento);
        ris.testo1 = testo;
    }
    const double rhoIngresso = es.gRefrigerante / Velocita(p);
    // In the headers rated with the coil; those sized after the rating give theirs then.
    const CCollettori& collettori = CollettoriCorrenti();
    ris.velocitaBifase[0] = CCollettori::Velocita(collettori.ingresso, p.mRefrigerante, rhoIngresso);
    ris.velocitaBifase[1] = CCollettori::Velocita(collettori.uscita, p.mRefrigerante, sOut.rhoL);
    ris.velocitaBifase[2] = es.gRefrigerante / sOut.rhoL;
    ris.velocitaBifase[3] = es.gRefrigerante / rhoIngresso;
    return STATO_OK;
}
