#include "CBattEvap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kKcalhPerWatt = 0.86;
constexpr double kQuotaPressioneMinEvap = 0.95;  // the tables reach down to this share of the evaporating pressure
constexpr double kQuotaPressioneMax = 2.5;   // and up to this multiple (an inlet pressure that high means too much flow)
constexpr int kPassiCritico = 16;            // halvings when looking for the highest saturation pressure
constexpr double kMargineCritico = 0.85;     // share of it the tables may reach
constexpr std::array<double, 3> kCapillari{5.0, 6.0, 8.0}; // mm, outer diameters of the capillaries on offer
constexpr double kEsponenteCapillare = 1.784;  // dp of a capillary ~ G^(2 - 0.216)
constexpr double kVelocitaInIngresso = 1.5;    // dynamic heads lost entering a distributor body
constexpr double kParete = 2.0;                // mm, twice the wall of a distributor inlet
constexpr double kResiduoMax = 20.0;           // of the flow search, when nothing is exchanged

} // namespace

namespace {

// Highest inlet pressure the tables cover: kQuotaPressioneMax times the
// evaporating pressure, kept below the critical point (a fluid such as CO2
// evaporates not far below it) with room for the tables' outer nodes.
double PressioneMassima(refrigeranti::CFreon& f, double pe)
{
    double p = kQuotaPressioneMax * pe;
    auto valida = [&](double x) { return f.tsat(x) != refrigeranti::CFreon::kFallito && f.Errore() == 0.0; };
    if (valida(p)) return p;
    double lo = pe, hi = p;
    for (int i = 0; i < kPassiCritico; ++i) (valida(0.5 * (lo + hi)) ? lo : hi) = 0.5 * (lo + hi);
    return std::max(pe * (1.0 + 1e-3), kMargineCritico * lo);
}

} // namespace

CBattEvap::CBattEvap() = default;
CBattEvap::~CBattEvap() = default;

const CBattRefrigerante::Stati& CBattEvap::StatiMotore() const
{
    static constexpr Stati kStati{EVAP_CONVERGENZA, EVAP_RESA_NON_RAGGIUNTA, EVAP_IN_TOLLERANZA, STATO_DP_LIQUIDO,
                                  EVAP_SURRISCALDAMENTO, EVAP_REFRIGERANTE, EVAP_INTERROTTO, EVAP_SURRISCALDAMENTO};
    return kStati;
}

double CBattEvap::CaricoMassimo() const
{
    return m_caricoMax > 0.0 ? m_caricoMax / kKcalhPerWatt : 0.0;
}

bool CBattEvap::ImpostazioniValide() const
{
    using limiti::Entro;
    return Entro(m_caricoMax, 0.0, kCaricoMax) && std::all_of(m_dd.begin(), m_dd.end(), [](const dd& r) {
        return Entro(r.fori, 1, kForiMax) && Entro(r.diam5, 0.0, kDiametroMax) && Entro(r.diam6, 0.0, kDiametroMax)
            && Entro(r.diam8, 0.0, kDiametroMax);
    });
}

int CBattEvap::RanghiIniziali() const
{
    return std::max(1, m_ultimiRanghi);
}

int CBattEvap::PreparaRefrigerante(Refrigerante& r)
{
    const dim& d = *m_pDim;
    refrigeranti::CFreon& f = *m_pFreon;
    double pe = d.pEvaporazione;
    if (!(pe > 0.0)) pe = f.psat(d.tEvaporazione, 2.0f);
    if (!(pe > 0.0)) return EVAP_REFRIGERANTE;
    const double te = f.tsat(pe);
    if (f.Errore() != 0.0) return EVAP_REFRIGERANTE;
    if (!(te < m_aria.t)) return STATO_TEMPERATURE;
    r.pNota = pe;
    r.uscitaNota = true;
    r.condensatore = false;
    r.tIngresso = te;
    if (d.portataLiquido < 0.0) return STATO_PORTATA_LIQUIDO;
    r.mData = d.portataLiquido;
    m_espansioneDiretta = d.bTempIngresso;
    const double tLiquido = d.valoreEvaporatore832;
    if (m_espansioneDiretta) {
        m_titoloIngresso = d.titoloIngresso;
        if (!(m_titoloIngresso >= 0.0 && m_titoloIngresso < 1.0)) return STATO_TEMPERATURE;
        m_surriscaldamento = std::max(0.0, d.surriscaldamento);
        if (!(te + m_surriscaldamento < m_aria.t)) return EVAP_SURRISCALDAMENTO;
    } else {
        // (With the flow given, the quality asked plays no part.)
        m_titoloUscita = d.statoRefrigerante808;
        if (!(m_titoloUscita > 0.0 && m_titoloUscita <= 1.0)) {
            if (!(r.mData > 0.0)) return STATO_TEMPERATURE;
            m_titoloUscita = 1.0;
        }
    }
    r.pMin = kQuotaPressioneMinEvap * pe;
    // The inlet pressure may rise with the pressure drop only while the
    // refrigerant entering stays colder than the air: at a higher pressure its
    // dew point would pass the air's temperature and the coil would warm the air
    // where the refrigerant enters. Beyond it the tables end, and a flow that
    // needs more counts as too much for the circuits.
    r.pMax = PressioneMassima(f, pe);
    const double pAria = f.psat(m_aria.t, 2.0f);
    if (f.Errore() == 0.0 && pAria > pe) r.pMax = std::min(r.pMax, pAria);
    r.tLiquidoMin = std::min(te, !m_espansioneDiretta && tLiquido != 0.0 ? tLiquido : te) - 2.0;
    r.surriscaldamentoMax = m_aria.t - te + 2.0;
    if (!PreparaTabella(r)) return EVAP_REFRIGERANTE;
    const CTabellaRefrigerante& tab = Tabella();
    CTabellaRefrigerante::Saturo s;
    tab.Saturazione(pe, s);
    if (m_espansioneDiretta) {
        // The expansion keeps the enthalpy of the quality the screen worked out at the evaporating temperature.
        r.hIngresso = s.hL + m_titoloIngresso * (s.hV - s.hL);
        m_hObiettivo = tab.HVapore(te + m_surriscaldamento, s);
    } else {
        r.hIngresso = tLiquido != 0.0 ? tab.HLiquido(tLiquido, s) : s.hL;
        m_hObiettivo = s.hL + m_titoloUscita * (s.hV - s.hL);
    }
    r.hObiettivo = m_hObiettivo;
    return STATO_OK;
}

double CBattEvap::Scostamento(const CModelloBifase::Esito& es) const
{
    CTabellaRefrigerante::Saturo s;
    Tabella().Saturazione(es.pUscita, s);
    if (!m_espansioneDiretta) return (es.titoloUscita - m_titoloUscita) * 100.0;
    // The superheat, continued into the two-phase zone as the enthalpy missing
    // to the saturated vapour over the vapour's cp.
    const double surriscaldamento = es.hUscita >= s.hV ? es.tUscita - s.tRugiada : (es.hUscita - s.hV) / s.cpV;
    return surriscaldamento - m_surriscaldamento;
}

double CBattEvap::Residuo(const CModelloBifase::Esito& es) const
{
    if (m_espansioneDiretta)
        return ResiduoAvvicinamento(Scostamento(es) + m_surriscaldamento, m_surriscaldamento, m_aria.t - es.tRugiadaUscita);
    // Liquid overfeed: the enthalpy gained over the one asked, whose logarithm
    // falls about linearly with the logarithm of the flow.
    const double hIn = RefrigeranteCorrente().hIngresso;
    const double rapporto = (es.hUscita - hIn) / (m_hObiettivo - hIn);
    return rapporto > 0.0 ? std::log(rapporto) : -kResiduoMax;
}

double CBattEvap::HObiettivo(const CModelloBifase::Esito&) const
{
    return m_hObiettivo;
}

double CBattEvap::Velocita(const Prova& p) const
{
    const CModelloBifase::Esito& es = p.es;
    const CTabellaRefrigerante& tab = Tabella();
    CTabellaRefrigerante::Saturo s;
    tab.Saturazione(es.pUscita, s);
    double rho = s.rhoV;
    if (es.hUscita > s.hV) {
        CTabellaRefrigerante::Fase fase;
        tab.Vapore(es.tUscita, es.pUscita, s, fase);
        rho = fase.rho;
    }
    return es.gRefrigerante / rho;
}

bool CBattEvap::RatingSeInsufficiente() const
{
    return m_espansioneDiretta && !(RefrigeranteCorrente().mData > 0.0) && m_pDim->potenza > 0.0 && m_pDim->tipoDato != 2;
}

int CBattEvap::Insufficiente(const Richiesta& rq, Prova& p)
{
    // A required capacity that the largest coil misses: rated at the flow of that
    // capacity, the refrigerant leaves two-phase (an incomplete evaporation,
    // shown) or less superheated than asked.
    if (!RatingSeInsufficiente() || p.stato) return EVAP_RESA_NON_RAGGIUNTA;
    const double dh = m_hObiettivo - RefrigeranteCorrente().hIngresso;
    if (!(dh > 0.0)) return EVAP_RESA_NON_RAGGIUNTA;
    Prova q = ValutaRefrigerante(rq, m_pDim->potenza / kKcalhPerWatt / dh);
    if (q.stato) return EVAP_RESA_NON_RAGGIUNTA;
    q.ranghi = p.ranghi;
    q.circuiti = p.circuiti;
    q.passo = p.passo;
    q.fattore = p.fattore;
    p = q;
    return p.es.titoloUscita < 1.0 ? EVAP_EVAPORAZIONE_INCOMPLETA : EVAP_SURRISCALDAMENTO;
}

int CBattEvap::ScriviMotore(const Richiesta&, const Prova& p)
{
    risultato& ris = *m_pRisultato;
    const CModelloBifase::Esito& es = p.es;
    CTabellaRefrigerante::Saturo sIn, sOut;
    Tabella().Saturazione(es.pIngresso, sIn);
    Tabella().Saturazione(es.pUscita, sOut);
    ris.surriscaldamentoUscita = es.hUscita > sOut.hV ? std::max(0.0, es.tUscita - sOut.tRugiada) : 0.0;
    ris.sottoraffreddamento = m_espansioneDiretta ? m_pDim->sottoraffreddamento : 0.0;
    ris.velocitaBifase[0] = Velocita(p);
    ris.velocitaBifase[1] = es.gRefrigerante / sIn.rhoL;
    m_ultimiRanghi = p.ranghi;
    Distributori(p);
    return STATO_OK;
}

void CBattEvap::Distributori(const Prova& p)
{
    geom& g = *m_pGeom;
    const dim& d = *m_pDim;
    const int circuiti = p.circuiti;
    // Distributors: as many as the circuit arrangement asks and the largest body of the table allows.
    int foriMax = 0;
    for (const dd& r : m_dd) foriMax = std::max(foriMax, r.fori);
    if (foriMax <= 0) foriMax = 40;
    const int chiesti = std::clamp(g.configurazioneCircuiti, 1, geom::MAX_DISTRIBUTORI);
    const int n = std::clamp(std::max(chiesti, (circuiti + foriMax - 1) / foriMax), 1, std::min(geom::MAX_DISTRIBUTORI, circuiti));
    g.nDistributori = n;
    for (int i = 0; i < geom::MAX_DISTRIBUTORI; ++i) g.circuitiDistributori[i].clear();

    const double mCircuito = p.mRefrigerante / circuiti;
    const double qCircuito = std::fabs(p.es.q) / circuiti;
    const double lunghezza = g.lunghezzaCapillare[0] > 0.0 ? g.lunghezzaCapillare[0] : kLunghezzaCapillare;
    // Direct expansion: the capillaries run from the liquid line (condensing
    // temperature) to the coil's evaporating temperature at the inlet quality.
    const double pe = m_pFreon->psat(d.tEvaporazione, 2.0f), pc = m_pFreon->psat(d.tCondensazione, 2.0f);
    const bool conCapillari = m_espansioneDiretta && pc > pe && pe > 0.0 && m_capillare.Prepara(*m_pFreon, pe, pc);
    auto saturo = [&](double pBar, distributori::FasiCapillare& f) {
        CTabellaCapillare::Saturo s;
        m_capillare.Saturazione(pBar, s);
        f = {s.vL, s.vV, s.muL, s.muV};
        return true;
    };
    auto perdita = [&](double diametro) {
        return conCapillari ? distributori::PerditaCapillare(saturo, pe, pc, m_titoloIngresso, lunghezza, diametro, mCircuito) : 0.0;
    };
    double capillare = g.diametroCapillare1[0];
    if (std::find(kCapillari.begin(), kCapillari.end(), capillare) == kCapillari.end()) {
        capillare = kCapillari.back();
        for (double c : kCapillari) {
            const double dp = perdita(c);
            if (dp >= 0.0 && dp <= kDpCapillareRiferimento) {
                capillare = c;
                break;
            }
        }
    }
    const double dpCapillare = std::max(0.0, perdita(capillare));
    // The nominal load of a capillary: the one at which it drops the reference pressure.
    const double nominaleCapillare = dpCapillare > 0.0 ? qCircuito * std::pow(kDpCapillareRiferimento / dpCapillare, 1.0 / kEsponenteCapillare) : 0.0;
    CTabellaRefrigerante::Saturo s;
    Tabella().Saturazione(p.es.pIngresso, s);
    const double rhoIngresso = 1.0 / ((1.0 - m_titoloIngresso) / s.rhoL + m_titoloIngresso / s.rhoV);
    for (int i = 0; i < n; ++i) {
        const int fori = circuiti / n + (i < circuiti % n ? 1 : 0);
        g.circuitiDistributori[i] = {fori};
        g.diametroCapillare1[i] = capillare;
        g.diametroCapillare2[i] = capillare - 2.0;
        g.lunghezzaCapillare[i] = lunghezza;
        g.dpCapillare[i] = dpCapillare;
        g.potenzaNominaleDistributore[i] = nominaleCapillare * fori / 1000.0;
        g.caricoDistributore[i] = nominaleCapillare > 0.0 ? qCircuito / nominaleCapillare : 0.0;
        g.diametroAttaccoDistributore[i] = distributori::Misura(fori, capillare);
    }
    distributori::Dimensiona(g, capillare, m_dd);
    for (int i = 0; i < n; ++i) {
        const double di = (g.diametroAttaccoDistributore[i] - kParete) * 1e-3;
        const double mDistributore = mCircuito * g.circuitiDistributori[i].front();
        const double gIngresso = di > 0.0 ? mDistributore / (std::numbers::pi * di * di / 4.0) : 0.0;
        g.dpDistributore[i] = kVelocitaInIngresso * gIngresso * gIngresso / (2.0 * rhoIngresso) * 1e-5;
    }
}
