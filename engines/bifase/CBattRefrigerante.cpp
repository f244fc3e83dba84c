#include "CBattRefrigerante.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Risolutori.h"

namespace {

constexpr double kKcalhPerW = 0.86;        // 860 kcal/h = 1 kW
constexpr double kTolleranzaUscita = 1e-2; // K (or quality x 100): the asked outlet state
// Of the outlet tolerance, for the rating of the coil chosen: the flow
// within the tolerance may lie anywhere within about a tenth of a percent
// of the flow of the asked state (an evaporator's superheat near the air's
// temperature), so that a search started elsewhere (the inputs moved a
// hair) found another: the coil chosen is rated that much nearer the state.
constexpr double kAffinamentoFinale = 10.0;
constexpr double kTolleranzaModello = 1e-5;
constexpr double kTolleranzaMargine = 1e-4; // relative, of the duty the surface margin meets (a hundredth of a percent of margin)
constexpr double kSpanPortata = 1e3;       // the flow search stays within this factor of its estimate
constexpr double kEsponenteDp = 2.8;       // dp ~ circuits^-2.8 at a given total flow (friction ~ G^1.8 over a length ~ 1/circuits)
constexpr double kEfficaciaStimata = 0.5;  // of the first flow estimate
constexpr double kGPrimaStima = 200.0;     // kg/s m2: mass flux of the first circuits tried
constexpr double kEsponenteRanghi = 0.7;   // circuits ~ rows^0.7 at an even pressure drop (the duty grows with the rows too)
constexpr double kEsponenteMinimo = 0.5;   // bounds of the fitted exponent of dp ~ circuits^-e
constexpr double kEsponenteMassimo = 6.0;
constexpr int kMaxValutazioniPortata = 40;
constexpr int kValutazioniAffinamento = 6; // of the coil chosen's flow, from the flow at the searches' tolerance
constexpr double kPassoValvola = 0.25;     // largest step of ln(flow) before the asked state is passed
constexpr double kNtuMassimo = 30.0;       // of the subcooling or superheating zone, in the flow search
constexpr double kLarghezzaMinima = 1e-2;  // of ln(flow), a bracket on the most flow the circuits carry
constexpr int kPassiApertura = 8;          // steps of kPassoValvola a given flow may be opened from
constexpr double kAllentamentoMax = 100.0; // of the model's tolerance, for a rating far from the asked outlet state
constexpr double kScostamentoPieno = 100.0; // of the outlet tolerance: within it the model's tolerance is the full one
constexpr double kAllentamentoStallo = 1e3; // of the model's tolerance, the most for sweeps that stall at a tighter one
constexpr double kAllentamentoRipresa = 1e2; // ... and the least they are rated at again
constexpr double kAllentamentoVicino = 10.0; // a rating below it is near the asked state
constexpr long kQuotaRipresa = 20;           // of the work allowance: a stall that took less is rated again wherever it is
constexpr double kMarginePortata = 1e-3;     // relative, of the most heat a given flow gives (the tables' resolution)
// Most growth of a step of the surface margin's search: near the most a coil
// gives, the shortfall hardly changes with the length, and a secant there
// points to coils many times as long or short as any rated, whose sweeps may
// not settle within the margin's work.
constexpr double kCrescitaMargine = 2.0;
constexpr double kEsponenteSuperficie = 0.8; // the flow of the asked outlet state grows about as the finned surface^0.8
constexpr double kPassoMargine = 2.0;        // most factor between the flows of two lengths of the surface margin's search

} // namespace

struct CBattRefrigerante::Richiesta {
    enum Dovere { NESSUNO, POTENZA, TEMPERATURA };
    bool ranghiDati = false;
    int ranghi = 0;
    Dovere dovere = NESSUNO;
    double qRichiesta = 0.0;   // W
    double tRichiesta = 0.0;   // °C
    bool circuitiDati = false;
    int circuiti = 0;
    int correnti = CCircuitazione::CONTROCORRENTE;
    bool stessoLato = false;
    bool ariaRaffreddata = false;
    double sicurezzaPotenza = 0.0, sicurezzaSuperficie = 0.0; // fractions
    double foulingInterno = 0.0, foulingEsterno = 0.0;
    double tolleranzaModello = kTolleranzaModello;
    double tolleranzaUscita = kTolleranzaUscita;
    int valutazioniPortata = kMaxValutazioniPortata; // most ratings of a flow search
};

CBattRefrigerante::CBattRefrigerante() = default;
CBattRefrigerante::~CBattRefrigerante() = default;

bool CBattRefrigerante::SetInit(dim* d, geom* g)
{
    // New fluid objects: the air property table starts again.
    m_modello.Invalida();
    return CGenBatt::SetInit(d, g);
}

double CBattRefrigerante::ResiduoAvvicinamento(double d, double dChiesto, double dMassimo)
{
    // Capped, and continued beyond the reach (an asked difference the outlet
    // pressure of this rating cannot give) so that it still orders the flows.
    dMassimo = std::max(dMassimo, 1e-3);
    auto ntu = [&](double x) {
        x /= dMassimo;
        if (x <= 0.0) return x;
        return x < 1.0 ? std::min(-std::log1p(-x), kNtuMassimo) : kNtuMassimo + (x - 1.0);
    };
    return ntu(d) - ntu(dChiesto);
}

bool CBattRefrigerante::PreparaTabella(const Refrigerante& r)
{
    return m_tabella.Prepara(*m_pFreon, r.pNota, r.pMin, r.pMax, r.tLiquidoMin, r.surriscaldamentoMax);
}

double CBattRefrigerante::TRugiada(double p) const
{
    CTabellaRefrigerante::Saturo s;
    m_tabella.Saturazione(p, s);
    return s.tRugiada;
}

int CBattRefrigerante::RanghiIniziali() const
{
    return std::max(1, m_pGeom->configurazioneCircuiti);
}

int CBattRefrigerante::Prepara(Richiesta& rq)
{
    using limiti::Entro;
    const dim& d = *m_pDim;
    const geom& g = *m_pGeom;
    if (!Entro(m_dpMax, kDpMaxMin, kDpMaxMax) || !Entro(m_maxRanghi, 1, limiti::kRanghiMax)
        || !Entro(m_fattoreConvergenza, 0.0, limiti::kFattoreConvergenzaMax) || !Entro(m_tollPotenza, 0.0, 100.0)
        || !Entro(m_tollTemperatura, 0.0, 100.0) || !(m_velocitaMax >= 0.0 && std::isfinite(m_velocitaMax))
        || m_circuitiPerTuboMax < 0 || !ImpostazioniValide())
        return STATO_IMPOSTAZIONI;
    rq.ranghiDati = d.tipoDato == 3;
    if (rq.ranghiDati && !Entro(g.ranghi, 1, limiti::kRanghiMax)) return STATO_RANGHI;
    if (const int s = ControllaIngressi(rq.ranghiDati ? g.ranghi : m_maxRanghi)) return s;
    // The refrigerant's own inputs that are used (0 for a pressure means: from the temperature).
    const bool temperatureFinite = Entro(d.tLiquidoIngresso, limiti::kTMin, limiti::kTMax)
        && Entro(d.tCondensazione, limiti::kTMin, limiti::kTMax) && Entro(d.tEvaporazione, limiti::kTMin, limiti::kTMax)
        && Entro(d.valoreEvaporatore832, limiti::kTMin, limiti::kTMax);
    if (!temperatureFinite || !Entro(d.sottoraffreddamento, -limiti::kTMax, kDifferenzaMax) || !Entro(d.surriscaldamento, -limiti::kTMax, kDifferenzaMax))
        return STATO_TEMPERATURA_FUORI;
    if (!Entro(d.pCondensazione, 0.0, kPressioneMax) || !Entro(d.pEvaporazione, 0.0, kPressioneMax) || !std::isfinite(d.titoloIngresso)
        || !std::isfinite(d.statoRefrigerante808))
        return StatiMotore().refrigerante;
    if (!Entro(d.portataLiquido, -kPortataMax, kPortataMax)) return STATO_PORTATA_LIQUIDO;
    if (const int s = PreparaAria()) return s;
    if (!m_pFreon) return STATO_LIQUIDO;
    Refrigerante r;
    if (const int s = PreparaRefrigerante(r)) return s;
    if (!PressioneNelModello(r)) return StatiMotore().refrigerante;
    m_refrigerante = r;
    m_modello.Dimentica();
    m_ultimaPortata = m_superficiePortata = 0.0;
    m_circuitiScelti = m_ranghiScelti = 0;
    m_dimensionate.clear();
    rq.ariaRaffreddata = !r.condensatore;
    // A surface colder than the gas's dew point with more vapour than the wet-surface model holds.
    if (!r.condensatore && UmiditaOltreModello(r.tIngresso)) return STATO_UMIDITA;

    // Rows and duty.
    if (rq.ranghiDati) {
        rq.ranghi = g.ranghi;
    } else if (d.tipoDato == 2) {
        rq.dovere = Richiesta::TEMPERATURA;
        rq.tRichiesta = d.tAriaUscita;
        const double tRef = r.condensatore ? r.tIngresso : TRugiada(r.pNota);
        if (!((rq.tRichiesta - m_aria.t) * (tRef - rq.tRichiesta) > 0.0)) return STATO_RICHIESTA;
    } else {
        rq.dovere = Richiesta::POTENZA;
        rq.qRichiesta = d.potenza / kKcalhPerW;
        if (!(rq.qRichiesta > 0.0)) return STATO_RICHIESTA;
    }
    // Circuits: left to the engine when not given or not above 0.
    rq.circuitiDati = d.tipoDatoLiquido == 1 && g.circuiti > 0;
    rq.circuiti = g.circuiti;
    rq.correnti = d.tipoCorrenti >= 1 && d.tipoCorrenti <= 3 ? d.tipoCorrenti : CCircuitazione::CONTROCORRENTE;
    rq.stessoLato = d.latoAttacchi == 1;
    rq.sicurezzaPotenza = std::max(0, d.sicurezzaPotenza) / 100.0;
    rq.sicurezzaSuperficie = std::clamp(d.sicurezzaSuperficie, 0, 90) / 100.0;
    rq.foulingInterno = g.tubo.fouling > 0.0 ? g.tubo.fouling : (m_pImpostazioni ? m_pImpostazioni->foulingTubi : 0.0);
    rq.foulingEsterno = g.aletta.fouling > 0.0 ? g.aletta.fouling : (m_pImpostazioni ? m_pImpostazioni->foulingGas : 0.0);
    const double fattore = std::max(1.0, m_fattoreConvergenza);
    rq.tolleranzaModello = kTolleranzaModello / fattore;
    rq.tolleranzaUscita = kTolleranzaUscita / fattore;
    return STATO_OK;
}

bool CBattRefrigerante::PressioneNelModello(const Refrigerante& r) const
{
    const latoBifase::Critico* c = latoBifase::CriticoDi(m_pDim->liquido.id);
    if (!c) return true;
    const double ridotta = r.pNota / c->pCritica;
    return ridotta <= kRidottaMassima && (r.condensatore || ridotta >= kRidottaMinimaEbollizione);
}

CModelloBifase::Dati CBattRefrigerante::DatiModello(const Richiesta& rq, double mRefrigerante) const
{
    CModelloBifase::Dati md;
    md.geometria = &m_geometria.geo;
    md.circuiti = &m_circuiti;
    md.latoAria = &m_geometria.aria;
    md.aletta = &m_geometria.aletta;
    md.gas = &m_adattatoreGas;
    md.refrigerante = &m_tabella;
    // A condenser's headers; an evaporator's distributors and suction header are not rated here.
    if (m_refrigerante.condensatore && !m_refrigerante.uscitaNota) md.collettori = &m_geometria.collettori;
    md.mAria = m_aria.mSecca;
    md.tAria = m_aria.t;
    md.xAria = m_aria.x;
    md.mRefrigerante = mRefrigerante;
    md.hIngresso = m_refrigerante.hIngresso;
    md.pNota = m_refrigerante.pNota;
    md.uscitaNota = m_refrigerante.uscitaNota;
    md.condensatore = m_refrigerante.condensatore;
    md.idrocarburo = m_refrigerante.idrocarburo;
    md.critico = latoBifase::CriticoDi(m_pDim->liquido.id);
    md.foulingInterno = rq.foulingInterno;
    md.foulingEsterno = rq.foulingEsterno;
    md.tolleranza = rq.tolleranzaModello;
    return md;
}

CBattRefrigerante::Prova CBattRefrigerante::ValutaRefrigerante(const Richiesta& rq, double mRefrigerante, double allentamento)
{
    Prova p;
    p.mRefrigerante = mRefrigerante;
    if (LavoroEsaurito()) {
        // Every search winds down at once: each rating left fails.
        p.stato = StatiMotore().convergenza;
        return p;
    }
    CModelloBifase::Dati md = DatiModello(rq, mRefrigerante);
    md.tolleranza *= allentamento;
    const long lavoro = m_modello.Lavoro();
    // Where running out of the allowance refuses the calculation anyway, its
    // sweeps stop where the allowance ends (past it by one sweep at most).
    auto limita = [&](long massimo) {
        if (!m_esaurimentoRifiuta) return massimo;
        const long resto = std::max(1L, kLavoroMassimo - m_modello.Lavoro());
        return massimo > 0 ? std::min(massimo, resto) : resto;
    };
    md.lavoroMassimo = limita(md.lavoroMassimo);
    p.es = m_modello.Valuta(md);
    // Sweeps that stall (a tube between wet and dry, a condenser's flow
    // dividing between circuits of unequal lengths) are no flow the circuits
    // cannot carry: they settle some tolerances out, at the noise of their
    // stall. Rated so again, each time ten times looser, where the rating is
    // near the asked state (at a tolerance below kAllentamentoVicino times
    // the model's) or the stall took less than kQuotaRipresa of a
    // calculation's work: a far, costly one (a coil many times as long as the
    // one chosen, in the search for its surface margin) only guides its
    // search, which goes on without it. Each rating again may take the work
    // of the stall, or kQuotaRipresa of a calculation's.
    long costo = m_modello.Lavoro() - lavoro;
    const long lavoroRipresa = std::max(costo, kLavoroMassimo / kQuotaRipresa);
    const double tolleranza = md.tolleranza / allentamento;
    for (double a = std::min(kAllentamentoStallo, std::max(kAllentamentoRipresa, 10.0 * allentamento));
         !p.es.valido && !p.es.fuoriCampo && allentamento < kAllentamentoStallo && !LavoroEsaurito()
         && (allentamento < kAllentamentoVicino || costo <= kLavoroMassimo / kQuotaRipresa);
         a = std::min(kAllentamentoStallo, 10.0 * a)) {
        const long prima = m_modello.Lavoro();
        md.tolleranza = tolleranza * a;
        md.lavoroMassimo = limita(lavoroRipresa);
        p.es = m_modello.Valuta(md);
        costo = m_modello.Lavoro() - prima;
        if (a >= kAllentamentoStallo) break;
    }
    const Stati& stati = StatiMotore();
    const bool data = m_refrigerante.mData > 0.0;
    if (!p.es.valido) p.stato = !p.es.fuoriCampo ? stati.convergenza : data ? stati.portataEccessiva : stati.portataImpossibile;
    else if (data && PortataEccessiva(p.es)) p.stato = stati.portataEccessiva;
    return p;
}

CBattRefrigerante::Prova CBattRefrigerante::ValutaPortataData(const Richiesta& rq, double mRefrigerante)
{
    // Sweeps started afresh see every tube in the inlet air, far from the
    // coil's own state: a flow near the most the circuits carry may leave the
    // tables (or not settle) on the way although its settled state lies
    // inside them. Such a flow is reached as the valve reaches it: opening
    // from a smaller flow that settles, in steps the model follows from its
    // last states, so that the state is the one the flow search finds there.
    Prova p = ValutaRefrigerante(rq, mRefrigerante);
    if (p.es.valido || LavoroEsaurito()) return p;
    const double u = std::log(mRefrigerante);
    int passi = 1;
    while (passi <= kPassiApertura && !ValutaRefrigerante(rq, std::exp(u - passi * kPassoValvola)).es.valido) {
        if (LavoroEsaurito()) return p;
        ++passi;
    }
    if (passi > kPassiApertura) return p;
    for (int i = passi - 1; i > 0; --i)
        if (!ValutaRefrigerante(rq, std::exp(u - i * kPassoValvola)).es.valido) return p;
    return ValutaRefrigerante(rq, mRefrigerante);
}

CBattRefrigerante::Prova CBattRefrigerante::Valuta(const Richiesta& rq, int ranghi, int circuiti, double passo, double fattore, bool soloLimiti)
{
    Prova p;
    auto esito = [&](Prova q) {
        q.ranghi = ranghi;
        q.circuiti = circuiti;
        q.passo = passo;
        q.fattore = fattore;
        return q;
    };
    if ((p.stato = ImpostaBatteria(rq, ranghi, circuiti, passo, fattore))) return esito(p);
    if (m_refrigerante.mData > 0.0) return esito(ValutaPortataData(rq, m_refrigerante.mData));

    // The flow that leaves the coil in the asked state, as the valve reaches it
    // from its opening (risolutori::Valvola): the flow of the last search when
    // there is one, else that of an effective coil, so that where a starved
    // coil, its flow stratified, would give the asked state again at a lower
    // flow, it stops at the well-fed one, and never at a state the valve could
    // not hold (the asked state met again as the flow grows). The steps follow
    // secants (in the flow) on the engine's residual, nearly straight in the flow,
    // each first step the flow that would carry the asked enthalpy change at the
    // capacity just rated. A flow the circuits cannot carry (a pressure leaves
    // the tables), or at which the sweeps do not settle even at the loosest
    // tolerance (ValutaRefrigerante), counts as too much flow.
    // A rating far from the asked state only guides the valve: its sweeps stop
    // at a tolerance loosened in proportion to the distance of the last rating
    // from that state (kAllentamentoMax times at most, as much for the first
    // of a search), and a rating that gives the state within its tolerance is
    // converged fully before it is accepted.
    Prova ultima;
    bool nonConvergito = false, deciso = false;
    double allentamento = kAllentamentoMax;
    auto valuta = [&](double u) {
        risolutori::Punto punto;
        if (Interrotto()) return risolutori::Punto{0.0, true};
        ultima = ValutaRefrigerante(rq, std::exp(u), allentamento);
        if (ultima.es.valido && allentamento > 1.0 && std::fabs(Scostamento(ultima.es)) <= kScostamentoPieno * rq.tolleranzaUscita)
            ultima = ValutaRefrigerante(rq, std::exp(u));
        if (!ultima.es.valido) {
            if (!ultima.es.fuoriCampo) nonConvergito = true;
            punto.f = -std::numeric_limits<double>::infinity();
            return punto;
        }
        const double scostamento = std::fabs(Scostamento(ultima.es));
        allentamento = std::clamp(scostamento / (kScostamentoPieno * rq.tolleranzaUscita), 1.0, kAllentamentoMax);
        punto.f = Residuo(ultima.es);
        punto.accettato = scostamento <= rq.tolleranzaUscita;
        // The pressure drop, the load and the velocity of the circuits grow
        // with the flow: beyond a limit with too little flow, or within them
        // with too much, they are so at the flow asked too.
        if (soloLimiti && !punto.accettato && scostamento > rq.tolleranzaUscita) {
            Prova q = esito(ultima);
            if (CircuitiAccettati(q) == (punto.f < 0.0)) deciso = punto.accettato = true;
        }
        return punto;
    };
    auto prossimo = [&](double uA, double fA, double u, double f, bool haPrima) {
        if (haPrima && f != fA) {
            const double mA = std::exp(uA), mB = std::exp(u);
            const double m = mB - f * (mB - mA) / (f - fA);
            return m > 0.0 ? std::log(m) : -std::numeric_limits<double>::infinity();
        }
        const double hIn = m_refrigerante.hIngresso;
        const double rapporto = (ultima.es.hUscita - hIn) / (HObiettivo(ultima.es) - hIn);
        return rapporto > 0.0 ? u + std::log(rapporto) : -std::numeric_limits<double>::infinity();
    };
    auto fallita = [&]() {
        p.stato = Interrotto() ? StatiMotore().interrotto : (nonConvergito ? StatiMotore().convergenza : StatiMotore().portataImpossibile);
        m_ultimaPortata = 0.0;
        return esito(p);
    };
    // The last flow found, on a coil of another surface (another row count
    // or length) scaled to this one's: a search that starts near its answer
    // takes fewer of the loose ratings a start afresh takes.
    const double superficie = ranghi * fattore;
    double partenza = m_ultimaPortata > 0.0 ? m_ultimaPortata : StimaPortata();
    if (m_ultimaPortata > 0.0 && m_superficiePortata > 0.0) partenza *= std::pow(superficie / m_superficiePortata, kEsponenteSuperficie);
    const double u0 = std::log(partenza);
    const risolutori::Esito trovata = risolutori::Valvola(valuta, prossimo, u0, kPassoValvola, std::log(kSpanPortata), kLarghezzaMinima,
                                                          rq.valutazioniPortata);
    if (Interrotto() || !trovata.convergito) return fallita();
    const double u = trovata.x;
    m_ultimaPortata = std::exp(u);
    m_superficiePortata = superficie;
    if (deciso) {
        // The next search starts from the flow that carries the asked
        // enthalpy change at the capacity rated, not from this rating's flow.
        const double stima = prossimo(u, 0.0, u, 0.0, false);
        if (std::isfinite(stima) && std::fabs(stima - u) < std::log(kSpanPortata)) m_ultimaPortata = std::exp(stima);
    }
    ultima.soloLimiti = deciso;
    return esito(ultima);
}

CBattRefrigerante::Prova CBattRefrigerante::ValutaAffinata(const Richiesta& rq, int ranghi, int circuiti, double passo)
{
    const Prova p = Valuta(rq, ranghi, circuiti, passo, 1.0);
    if (p.stato || m_refrigerante.mData > 0.0 || std::fabs(Scostamento(p.es)) <= rq.tolleranzaUscita / kAffinamentoFinale) return p;
    // From its flow, in a few steps. Where the outlet does not come so near
    // (sweeps that settle on either side of the asked state at one flow, as
    // they start), the rating at the searches' tolerance stands, as the
    // model held it.
    const CModelloBifase modello = m_modello;
    const double portata = m_ultimaPortata, superficie = m_superficiePortata;
    Richiesta fine = rq;
    fine.tolleranzaUscita = rq.tolleranzaUscita / kAffinamentoFinale;
    fine.valutazioniPortata = kValutazioniAffinamento;
    const Prova q = Valuta(fine, ranghi, circuiti, passo, 1.0);
    if (!q.stato) return q;
    if (q.stato == StatiMotore().interrotto) return q;
    const long lavoro = m_modello.Lavoro();
    m_modello = modello;
    m_modello.RipristinaLavoro(lavoro);
    m_ultimaPortata = portata;
    m_superficiePortata = superficie;
    ImpostaBatteria(rq, ranghi, circuiti, passo, 1.0);
    return p;
}

CBattRefrigerante::Prova CBattRefrigerante::ConLavoroProprio(const std::function<Prova()>& valuta)
{
    const long speso = m_modello.Lavoro();
    m_modello.AzzeraLavoro();
    const Prova p = valuta();
    m_modello.RipristinaLavoro(std::max(speso, std::min(speso + m_modello.Lavoro(), kLavoroMassimo)));
    return p;
}

CBattRefrigerante::Prova CBattRefrigerante::ValutaRipiego(const Richiesta& rq, double mRefrigerante)
{
    // The model last held another coil (a longer one of the margin search, or
    // the last of the sizing): a loose rating first brings its states near.
    const Prova guida = ValutaRefrigerante(rq, mRefrigerante, kAllentamentoMax);
    return guida.stato ? guida : ValutaRefrigerante(rq, mRefrigerante);
}

int CBattRefrigerante::ImpostaBatteria(const Richiesta& rq, int ranghi, int circuiti, double passo, double fattore)
{
    if (const int s = PreparaGeometria(m_geometria, ranghi, passo, fattore)) return s;
    return m_circuiti.Imposta(m_geometria.geo.tubi, ranghi, circuiti, 1, rq.correnti, rq.stessoLato) ? STATO_OK : STATO_CIRCUITI;
}

bool CBattRefrigerante::CircuitiAccettati(const Prova& p) const
{
    if (p.stato) return false;
    const double carico = CaricoMassimo();
    return p.es.dp <= m_dpMax * 1e5 && (!(carico > 0.0) || std::fabs(p.es.q) / p.circuiti <= carico)
        && (!(m_velocitaMax > 0.0) || Velocita(p) <= m_velocitaMax);
}

double CBattRefrigerante::StimaPortata() const
{
    if (m_refrigerante.mData > 0.0) return m_refrigerante.mData;
    const double cpAria = m_adattatoreGas.Entalpia(m_aria.t + 1.0, m_aria.x) - m_adattatoreGas.Entalpia(m_aria.t, m_aria.x);
    const double dtMax = std::fabs(TRugiada(m_refrigerante.pNota) - m_aria.t);
    const double dh = std::max(std::fabs(m_refrigerante.hIngresso - m_refrigerante.hObiettivo), 1.0);
    return std::max(kEfficaciaStimata * m_aria.mSecca * cpAria * dtMax / dh, 1e-9);
}

CBattRefrigerante::Prova CBattRefrigerante::ValutaConCircuiti(const Richiesta& rq, int ranghi, double passo, double fattore)
{
    if (rq.circuitiDati) return Valuta(rq, ranghi, rq.circuiti, passo, fattore);
    Prova p;
    p.ranghi = ranghi;
    p.passo = passo;
    p.fattore = fattore;
    if ((p.stato = PreparaGeometria(m_geometria, ranghi, passo, fattore))) return p;

    // The counts that form circuits on this coil within the feeds per tube, fewest first.
    const int tubiTotali = m_geometria.geo.tubi * ranghi;
    const int circuitiMax = m_circuitiPerTuboMax > 0 ? m_circuitiPerTuboMax * m_geometria.geo.tubi : tubiTotali;
    std::vector<int> candidati;
    for (int c = CircuitiAmmessi(tubiTotali, 1, 1, rq.stessoLato); c > 0 && c <= circuitiMax;
         c = CircuitiAmmessi(tubiTotali, c + 1, 1, rq.stessoLato))
        candidati.push_back(c);
    if (candidati.empty()) {
        p.stato = STATO_CIRCUITI;
        return p;
    }
    const std::size_t n = candidati.size();
    std::vector<Prova> prove(n);
    std::vector<char> fatte(n, 0);
    auto accetta = [&](std::size_t i) {
        if (!fatte[i]) {
            prove[i] = Valuta(rq, ranghi, candidati[i], passo, fattore, true);
            fatte[i] = 1;
        }
        return !Interrotto() && CircuitiAccettati(prove[i]);
    };
    auto indice = [&](double c) {
        const auto it = std::lower_bound(candidati.begin(), candidati.end(), static_cast<int>(std::ceil(c - 1e-9)));
        return static_cast<std::size_t>(std::min<std::ptrdiff_t>(it - candidati.begin(), static_cast<std::ptrdiff_t>(n) - 1));
    };
    // The pressure drop (and the load per circuit) falls as the circuits grow,
    // about as a power of them: the fewest accepted circuits, from a first
    // rating at the circuits chosen for the last rows (scaled) or at a mass flux
    // of kGPrimaStima, then along that power law fitted to the last two ratings,
    // inside the bracket of the counts refused and accepted (halving when a
    // rating gives no pressure drop to fit).
    const double carico = CaricoMassimo();
    auto rapporto = [&](const Prova& q) {
        if (q.stato || !(q.es.dp > 0.0)) return std::numeric_limits<double>::quiet_NaN();
        double r = q.es.dp / (m_dpMax * 1e5);
        if (carico > 0.0) r = std::max(r, std::pow(std::fabs(q.es.q) / q.circuiti / carico, kEsponenteDp));
        // The velocity falls as 1/circuits at a given flow.
        if (m_velocitaMax > 0.0) r = std::max(r, std::pow(Velocita(q) / m_velocitaMax, kEsponenteDp));
        return r;
    };
    const double cIniziale = m_circuitiScelti > 0 ? m_circuitiScelti * std::pow(static_cast<double>(ranghi) / m_ranghiScelti, kEsponenteRanghi)
                                                 : StimaPortata() / (kGPrimaStima * m_geometria.geo.sezioneTubo);
    std::size_t s = indice(cIniziale);
    std::size_t lo = 0, hi = n; // every index below lo is refused; hi is the fewest accepted known (n: none)
    double uPrima = 0.0, vPrima = 0.0;
    bool conPrima = false;
    // Widths of the bracket of counts after the last two ratings: a fit that
    // has not halved it in two steps gives way to its (geometric) middle, so
    // that counts whose pressure drop follows no power law are still
    // bracketed in a few ratings.
    std::size_t larghezze[2] = {n + 1, n + 1};
    while (lo < hi && !Interrotto()) {
        if (accetta(s)) hi = std::min(hi, s);
        else lo = std::max(lo, s + 1);
        if (lo >= hi) break;
        const std::size_t larghezza = hi - lo;
        const bool dimezza = lo > 0 && hi < n && 2 * larghezza > larghezze[0];
        larghezze[0] = larghezze[1];
        larghezze[1] = larghezza;
        const double r = rapporto(prove[s]);
        double prossimo;
        if (std::isfinite(r)) {
            const double u = std::log(static_cast<double>(candidati[s])), v = std::log(r);
            double esponente = -kEsponenteDp;
            if (conPrima && u != uPrima) esponente = std::clamp((v - vPrima) / (u - uPrima), -kEsponenteMassimo, -kEsponenteMinimo);
            prossimo = static_cast<double>(indice(std::exp(u - v / esponente)));
            uPrima = u;
            vPrima = v;
            conPrima = true;
        } else {
            prossimo = hi < n ? 0.5 * (lo + hi) : 2.0 * s + 1.0;
        }
        if (dimezza) {
            prossimo = static_cast<double>(indice(std::sqrt(static_cast<double>(candidati[lo]) * candidati[hi])));
            larghezze[0] = larghezze[1] = n + 1;
        }
        s = static_cast<std::size_t>(std::clamp(prossimo, static_cast<double>(lo), static_cast<double>(std::min(hi, n) - 1)));
    }
    if (Interrotto()) {
        p.stato = StatiMotore().interrotto;
        return p;
    }
    // The count chosen is rated at the flow asked, on work of its own. A
    // search that ran out of the calculation's work holding a count within
    // its limits keeps that count (the counts it could not rate count as
    // refused), rated from the flow that told its limits.
    auto completa = [&](std::size_t i) {
        if (prove[i].soloLimiti) {
            if (LavoroEsaurito()) {
                m_ultimaPortata = prove[i].mRefrigerante;
                m_superficiePortata = ranghi * fattore;
            }
            prove[i] = ConLavoroProprio([&] { return Valuta(rq, ranghi, candidati[i], passo, fattore); });
        }
        return prove[i];
    };
    if (hi < n) {
        m_circuitiScelti = candidati[hi];
        m_ranghiScelti = ranghi;
        return completa(hi);
    }
    // No count keeps within the limits: the most circuits, which come nearest.
    accetta(n - 1);
    Prova ultima = completa(n - 1);
    ultima.dpFuori = ultima.stato == STATO_OK;
    return ultima;
}

int CBattRefrigerante::RanghiEntroVelocita(const Richiesta& rq, int ranghi, const std::function<Prova(int)>& valuta) const
{
    if (!(m_velocitaMax > 0.0) || rq.circuitiDati) return ranghi;
    const int tubi = m_pGeom->tubi;
    int r = ranghi;
    long lavoro = m_modello.Lavoro();
    Prova p = valuta(r);
    long costo = m_modello.Lavoro() - lavoro;
    // Rated with the most circuits it forms when no count keeps the limits.
    while (!p.stato && p.dpFuori && Velocita(p) > m_velocitaMax && !Interrotto()) {
        const int necessari = static_cast<int>(std::ceil(p.circuiti * Velocita(p) / m_velocitaMax - 1e-9));
        // More rows carry more steam: past the feeds' cap no rows keep it.
        if (m_circuitiPerTuboMax > 0 && necessari > m_circuitiPerTuboMax * tubi) return ranghi;
        int prossimi = r + 1;
        while (prossimi <= m_maxRanghi && CircuitiAmmessi(tubi * prossimi, necessari, 1, rq.stessoLato) == 0) ++prossimi;
        if (prossimi > m_maxRanghi) return ranghi;
        // A rating's work grows with its tubes.
        if (m_modello.Lavoro() + costo * prossimi / std::max(1, r) > kLavoroMassimo / 2) return ranghi;
        r = prossimi;
        lavoro = m_modello.Lavoro();
        p = valuta(r);
        costo = std::max(costo, m_modello.Lavoro() - lavoro);
    }
    return !p.stato && !p.dpFuori ? r : ranghi;
}

double CBattRefrigerante::Scarto(const Richiesta& rq, const Prova& p, bool sicurezza) const
{
    if (p.stato) return -1.0;
    switch (rq.dovere) {
    case Richiesta::POTENZA:
        return std::fabs(p.es.q) / (rq.qRichiesta * (sicurezza ? 1.0 + rq.sicurezzaPotenza : 1.0)) - 1.0;
    case Richiesta::TEMPERATURA: {
        const double scala = std::fabs(m_aria.t - rq.tRichiesta);
        return (rq.ariaRaffreddata ? rq.tRichiesta - p.es.tAriaUscita : p.es.tAriaUscita - rq.tRichiesta) / scala;
    }
    case Richiesta::NESSUNO:
        break;
    }
    return 0.0;
}

int CBattRefrigerante::Insufficiente(const Richiesta&, Prova&)
{
    return StatiMotore().resaNonRaggiunta;
}

CBattRefrigerante::Prova CBattRefrigerante::Dimensiona(const Richiesta& rq, double passo, bool sicurezza, int massimo, int& stato)
{
    const int tetto = std::clamp(massimo, 1, m_maxRanghi);
    const double fattore = sicurezza ? 1.0 - rq.sicurezzaSuperficie : 1.0;
    // Each coil is rated once in a calculation: the largest is asked for more
    // than once, and the search for the minimum coil asks again for the coils
    // of full length the search with the margins rated.
    auto valuta = [&](int r, double f) {
        for (const Prova& p : m_dimensionate)
            if (p.ranghi == r && p.fattore == f && p.passo == passo) return p;
        m_dimensionate.push_back(ValutaConCircuiti(rq, r, passo, f));
        return m_dimensionate.back();
    };
    int valutazioni = 0, statoProva = STATO_OK;
    bool qualcunaValida = false;
    auto soddisfa = [&](int r) {
        if (Interrotto()) return 1.0;
        m_pGeom->ranghi = r;
        Progresso(std::min(95, 10 * ++valutazioni), 1001);
        const Prova p = valuta(r, fattore);
        if (p.stato) statoProva = p.stato;
        else qualcunaValida = true;
        m_pGeom->circuiti = p.circuiti;
        return Scarto(rq, p, sicurezza);
    };
    // A capacity beyond what the air can take even from an endless coil needs no search.
    const bool oltre = rq.dovere == Richiesta::POTENZA
                    && rq.qRichiesta * (sicurezza ? 1.0 + rq.sicurezzaPotenza : 1.0) > PotenzaMassima() * (1.0 + m_tollPotenza / 100.0);
    auto possibile = [&](int r) {
        const int tubi = m_pGeom->tubi * r;
        return rq.circuitiDati ? CCircuitazione::Possibile(tubi, rq.circuiti, rq.stessoLato) : CircuitiAmmessi(tubi, 1, 1, rq.stessoLato) > 0;
    };
    // Capped by a coil already found, the search starts from its rows: they are
    // usually met again, or the answer lies a row or two below. A start
    // without circuits would be rated as the next count that has them, and
    // the search's fits would take that rating for the start's: it starts there.
    int partenza = tetto < m_maxRanghi ? tetto : RanghiIniziali();
    while (partenza < tetto && !possibile(partenza)) ++partenza;
    const int r = oltre ? m_maxRanghi + 1 : CercaRanghi(soddisfa, possibile, partenza, tetto);
    stato = STATO_OK;
    if (Interrotto()) {
        stato = StatiMotore().interrotto;
        return {};
    }
    if (r <= tetto) {
        const int entro = RanghiEntroVelocita(rq, r, [&valuta](int ranghi) { return valuta(ranghi, 1.0); });
        // The coil found, at its full length, on work of its own.
        Prova p = ConLavoroProprio([&] { return valuta(entro, 1.0); });
        if (entro > r) p.ranghiDovere = r;
        stato = p.stato;
        return p;
    }
    if (tetto < m_maxRanghi || (oltre && !RatingSeInsufficiente())) {
        stato = StatiMotore().resaNonRaggiunta;
        return {};
    }
    if (!qualcunaValida && !oltre) {
        stato = statoProva ? statoProva : StatiMotore().resaNonRaggiunta;
        return {};
    }
    // The largest coil falls short: accepted within the tolerance of the duty.
    Prova p = valuta(m_maxRanghi, fattore);
    if (p.stato) {
        stato = p.stato;
        return p;
    }
    const double scarto = Scarto(rq, p, sicurezza);
    const bool entro = rq.dovere == Richiesta::POTENZA ? scarto >= -m_tollPotenza / 100.0
                                                       : scarto * std::fabs(m_aria.t - rq.tRichiesta) >= -m_tollTemperatura;
    p = ConLavoroProprio([&] { return valuta(m_maxRanghi, 1.0); });
    if (p.stato) {
        stato = p.stato;
        return p;
    }
    if (entro) {
        stato = StatiMotore().entroTolleranza;
        return p;
    }
    // The engine's own rating of the coil that falls short is of that coil:
    // the geometry and circuits hold the last coil the search rated.
    stato = ImpostaBatteria(rq, p.ranghi, p.circuiti, p.passo, p.fattore);
    if (stato != STATO_OK) return p;
    const Prova chiesta = p;
    stato = Insufficiente(rq, p);
    p.mChiesto = chiesta.mRefrigerante;
    p.scartoChiesto = Scarto(rq, chiesta, false);
    return p;
}

double CBattRefrigerante::PotenzaMassima() const
{
    // The air heated to the refrigerant inlet temperature, or cooled to the
    // coldest refrigerant (the bubble point of the lowest pressure) and saturated there.
    const double hIn = m_adattatoreGas.Entalpia(m_aria.t, m_aria.x);
    if (m_refrigerante.condensatore) return m_aria.mSecca * (m_adattatoreGas.Entalpia(m_refrigerante.tIngresso, m_aria.x) - hIn);
    CTabellaRefrigerante::Saturo s;
    m_tabella.Saturazione(m_tabella.PMin(), s);
    const double x = std::min(m_aria.x, m_adattatoreGas.XSatura(s.tBolla));
    return m_aria.mSecca * (hIn - m_adattatoreGas.Entalpia(s.tBolla, x));
}

bool CBattRefrigerante::DovereOltrePortata(const Richiesta& rq) const
{
    const Refrigerante& r = m_refrigerante;
    if (!r.condensatore || !(r.mData > 0.0) || rq.dovere == Richiesta::NESSUNO) return false;
    // The liquid's enthalpy at a temperature follows the bubble line at every
    // pressure (CTabellaRefrigerante), and a flow expanding past the air's
    // temperature gives no more heat.
    CTabellaRefrigerante::Saturo s;
    m_tabella.Saturazione(r.pNota, s);
    const double qMassima = r.mData * (r.hIngresso - m_tabella.HLiquido(m_aria.t, s));
    const double q = rq.dovere == Richiesta::POTENZA
                         ? rq.qRichiesta
                         : m_aria.mSecca * (m_adattatoreGas.Entalpia(rq.tRichiesta, m_aria.x) - m_adattatoreGas.Entalpia(m_aria.t, m_aria.x));
    return q > qMassima * (1.0 + kMarginePortata);
}

unsigned CBattRefrigerante::Calcolo()
{
    if (!m_pRisultato) return 0;
    *m_pRisultato = risultato{};
    if (!m_pDim || !m_pGeom) return Fine(STATO_DATI);
    geom& g = *m_pGeom;
    const int ranghiOrig = g.ranghi, circuitiOrig = g.circuiti;
    const double passoOrig = g.passoAletta;
    auto errore = [&](int stato) {
        g.ranghi = ranghiOrig;
        g.circuiti = circuitiOrig;
        g.passoAletta = passoOrig;
        return Fine(stato);
    };
    const Stati& stati = StatiMotore();
    auto usabile = [&](int s) { return s == STATO_OK || s == stati.entroTolleranza; };

    Richiesta rq;
    m_esaurimentoRifiuta = false;
    if (const int s = Prepara(rq)) return errore(s);
    m_modello.AzzeraLavoro();

    const std::vector<double> passi = rq.ranghiDati ? std::vector<double>{g.passoAletta} : CandidatiPasso();
    Prova migliore, minima;
    int statoMigliore = -1, ultimoErrore = STATO_COEFFICIENTI;
    Prova insufficiente;
    int statoInsufficiente = 0;
    for (std::size_t i = 0; i < passi.size(); ++i) {
        if (Interrotto()) return errore(stati.interrotto);
        Progresso(1000, static_cast<int>(100 * i / passi.size()));
        Prova p;
        int stato = STATO_OK;
        if (rq.ranghiDati) {
            // A coil given whole is rated once: as the coil chosen.
            p = rq.circuitiDati && passi.size() == 1 ? ValutaAffinata(rq, rq.ranghi, rq.circuiti, passi[i])
                                                     : ValutaConCircuiti(rq, rq.ranghi, passi[i], 1.0);
            stato = p.stato;
        } else {
            // A pitch after a coil found within every limit wins only with as few rows.
            const bool battibile = statoMigliore == STATO_OK && !(m_velocitaMax > 0.0 && migliore.dpFuori);
            p = Dimensiona(rq, passi[i], true, battibile ? migliore.ranghi : m_maxRanghi, stato);
        }
        if (stato == stati.interrotto) return errore(stato);
        if (!usabile(stato)) {
            // A largest coil rated with results of its own (an incomplete evaporation) is kept as the fallback.
            if (p.ranghi > 0 && !p.stato && statoInsufficiente == 0) {
                insufficiente = p;
                statoInsufficiente = stato;
            }
            ultimoErrore = stato;
            continue;
        }
        // A pitch whose circuits keep the caller's velocity wins over fewer rows that do not.
        const bool fuori = m_velocitaMax > 0.0 && p.dpFuori, fuoriMigliore = m_velocitaMax > 0.0 && migliore.dpFuori;
        const bool meglio = statoMigliore < 0 || (stato == STATO_OK && statoMigliore != STATO_OK)
                         || (stato == statoMigliore && (fuori != fuoriMigliore ? fuoriMigliore : p.ranghi <= migliore.ranghi));
        if (meglio) {
            migliore = p;
            statoMigliore = stato;
        }
    }
    // A search that ran out of work refuses the calculation unless it holds
    // a coil that meets the duty within every limit: that coil stands, as
    // the best the search found (the pitches and rows it could not rate are
    // left out), and is rated with work of its own below.
    if (LavoroEsaurito() && !usabile(statoMigliore)) return errore(stati.convergenza);
    if (statoMigliore < 0) {
        if (statoInsufficiente == 0) return errore(ultimoErrore);
        migliore = insufficiente;
        statoMigliore = statoInsufficiente;
    }

    const bool conMinima = !rq.ranghiDati && usabile(statoMigliore);
    if (conMinima) {
        if (rq.sicurezzaPotenza == 0.0 && rq.sicurezzaSuperficie == 0.0) {
            minima = migliore;
        } else {
            int stato = STATO_OK;
            // Without the margins no more rows than with them, with the work
            // left. A search that runs out of it finds none.
            minima = Dimensiona(rq, migliore.passo, false, migliore.ranghi, stato);
            if (stato == stati.interrotto) return errore(stato);
            if (!usabile(stato)) minima = migliore;
        }
    }
    // The rating of the chosen coil is the last one evaluated, so that the
    // geometry, circuits and model hold it. The coil is found: it is rated
    // with work of its own, as its surface margin is (a search that found it
    // near the end of its allowance leaves it little).
    m_modello.AzzeraLavoro();
    // Without a duty no surface margin follows, whose own allowance would
    // start afresh: running out of this one refuses the calculation.
    m_esaurimentoRifiuta = rq.dovere == Richiesta::NESSUNO;
    const double mFinale = migliore.mRefrigerante;
    const int ranghiDovere = migliore.ranghiDovere;
    const bool ripiego = !usabile(statoMigliore) && m_refrigerante.mData <= 0.0 && mFinale > 0.0;
    if (ripiego) {
        // The fallback was rated at a flow of its own: rated there again.
        Prova p = migliore;
        if (!(p.stato = ImpostaBatteria(rq, migliore.ranghi, migliore.circuiti, migliore.passo, 1.0))) {
            p = ValutaRipiego(rq, mFinale);
            p.mChiesto = migliore.mChiesto;
            p.scartoChiesto = migliore.scartoChiesto;
            p.ranghi = migliore.ranghi;
            p.circuiti = migliore.circuiti;
            p.passo = migliore.passo;
            p.fattore = 1.0;
        }
        migliore = p;
    } else if (!(rq.ranghiDati && rq.circuitiDati && passi.size() == 1)) {
        const bool dpFuori = migliore.dpFuori;
        // Its flow search starts from the flow it was found at, not from the last coil's.
        if (mFinale > 0.0) {
            m_ultimaPortata = mFinale;
            m_superficiePortata = migliore.ranghi * migliore.fattore;
        }
        migliore = ValutaAffinata(rq, migliore.ranghi, migliore.circuiti, migliore.passo);
        migliore.dpFuori = dpFuori;
    }
    m_esaurimentoRifiuta = false;
    if (migliore.stato) return errore(migliore.stato);
    ScriviRisultati(rq, migliore, conMinima ? &minima : nullptr, ripiego);
    m_pRisultato->ranghiDovere = ranghiDovere;
    if (LavoroEsaurito()) return errore(stati.convergenza);
    int stato = statoMigliore;
    if (stato == STATO_OK && migliore.dpFuori) stato = stati.dpFuori;
    if (const int proprio = ScriviMotore(rq, migliore); proprio && (stato == STATO_OK || usabile(stato))) stato = proprio;
    if (!Coerente(migliore)) return errore(stati.convergenza);
    Progresso(100, 100);
    return Fine(stato);
}

bool CBattRefrigerante::Coerente(const Prova& p) const
{
    // The shared checks (the air heated by a condenser towards the refrigerant's
    // inlet temperature, cooled by an evaporator towards the bubble point of its
    // outlet pressure), then the refrigerant: it leaves between its inlet state
    // and the air (a condensing flow may expand below the air's temperature to
    // the bubble point of its outlet pressure), having given the air its heat.
    const CModelloBifase::Esito& es = p.es;
    const Refrigerante& r = m_refrigerante;
    const double tTubi = r.condensatore ? r.tIngresso : es.tBollaUscita;
    if (!RisultatoCoerente(!r.condensatore, tTubi)) return false;
    const double tA = m_aria.t, tOut = m_pRisultato->tUscitaLiquido;
    const double lo = r.condensatore ? std::min(tA, es.tBollaUscita) : es.tBollaUscita, hi = r.condensatore ? r.tIngresso : tA;
    const double tol = 1e-6 * (hi - lo) + 1e-9;
    if (!(tOut >= lo - tol && tOut <= hi + tol)) return false;
    const double qRefrigerante = p.mRefrigerante * (r.hIngresso - es.hUscita);
    return (r.condensatore ? es.q > 0.0 : es.q < 0.0) && std::fabs(qRefrigerante - es.q) <= 1e-6 * std::fabs(es.q) + 1e-6;
}

void CBattRefrigerante::ScriviRisultati(const Richiesta& rq, const Prova& p, const Prova* minima, bool ripiego)
{
    risultato& r = *m_pRisultato;
    const CModelloBifase::Esito& es = p.es;

    // Surface margin: the finned-length factor that meets the duty exactly.
    double fattore = 1.0;
    if (rq.dovere != Richiesta::NESSUNO) {
        // The coil is found: its margin has an allowance of work of its own,
        // so that a search that found it near the end of its own is not refused.
        m_modello.AzzeraLavoro();
        const Prova base = p;
        // The model holds the chosen coil's rating: put back once the margin
        // is found, as a rating again of that coil from its own flow would leave it.
        const CModelloBifase scelta = m_modello;
        // Each length's flow search starts from the flow of the last length
        // rated, moved along the power of the length that the last two give
        // (a coil near the most it gives hardly changes its flow).
        double mUltima = ripiego ? 0.0 : base.mRefrigerante, fUltima = 1.0, mPrima = 0.0, fPrima = 1.0;
        // A duty the given flow cannot give is not searched for: no coil
        // however long (a hundred times as long rates sweeps that do not settle) meets it.
        // A margin search that runs out of its allowance refuses the calculation.
        m_esaurimentoRifiuta = true;
        fattore = DovereOltrePortata(rq) ? kFattoreMax : FattoreSuperficie(
            [&](double f) {
                // The full length is the coil just rated, or a fallback's rating at the asked outlet state.
                if (f == 1.0 && !ripiego) return Scarto(rq, base, false);
                if (f == 1.0 && std::isfinite(base.scartoChiesto)) {
                    mUltima = base.mChiesto;
                    return base.scartoChiesto;
                }
                if (mUltima > 0.0) {
                    double m = mUltima;
                    if (mPrima > 0.0 && fPrima != fUltima)
                        m *= std::pow(f / fUltima, std::clamp(std::log(mUltima / mPrima) / std::log(fUltima / fPrima), -1.0, 1.0));
                    m_ultimaPortata = std::clamp(m, mUltima / kPassoMargine, mUltima * kPassoMargine);
                    m_superficiePortata = base.ranghi * f;
                }
                const Prova q = Valuta(rq, base.ranghi, base.circuiti, base.passo, f);
                if (q.stato) return std::numeric_limits<double>::quiet_NaN();
                if (mUltima > 0.0) {
                    mPrima = mUltima;
                    fPrima = fUltima;
                }
                mUltima = q.mRefrigerante;
                fUltima = f;
                return Scarto(rq, q, false);
            },
            kTolleranzaMargine, kCrescitaMargine);
        m_esaurimentoRifiuta = false;
        const long lavoroMargine = m_modello.Lavoro();
        m_modello = scelta;
        m_modello.AzzeraLavoro();
        ImpostaBatteria(rq, base.ranghi, base.circuiti, base.passo, 1.0);
        if (lavoroMargine > kLavoroMassimo) m_modello.RipristinaLavoro(lavoroMargine);
    }

    ScriviComuni(es, m_geometria, p.ranghi, p.circuiti, p.passo, fattore);
    r.brina = es.brina * 3600.0;
    r.tUscitaLiquido = es.tUscita;
    r.portataLiquido = p.mRefrigerante * 3600.0;
    r.velLiquido = Velocita(p);
    r.dpLiquido = es.dp / 1000.0;
    r.dpTemperatura = es.tRugiadaIngresso - es.tRugiadaUscita;
    r.titoloUscita = std::clamp(es.titoloUscita, 0.0, 1.0);
    if (m_refrigerante.condensatore && !m_refrigerante.uscitaNota && CollettoriDopoLaCorsa())
        r.flussoCollettori = m_modello.FlussoCollettori(DatiModello(rq, p.mRefrigerante), es);
    if (minima) {
        r.ranghiMin = minima->ranghi;
        r.circuitiMin = minima->circuiti;
        r.dpLiquidoMin = minima->es.dp / 1000.0;
        r.velLiquidoMin = Velocita(*minima);
    }
}
