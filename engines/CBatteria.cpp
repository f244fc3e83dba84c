#include "CBatteria.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "CAcqua.h"
#include "CLatoTubi.h"
#include "Fluidi.h"
#include "Risolutori.h"

namespace {
constexpr double kKcalhPerW = 0.86;  // 860 kcal/h = 1 kW
constexpr double kAvvicinamento = 3.0; // K, closest sensible approach of the air outlet to the liquid inlet
} // namespace

struct CBatteria::Richiesta {
    enum Dovere { NESSUNO, POTENZA, TEMPERATURA };
    enum Liquido { PORTATA_INGRESSO, PORTATA_USCITA, PORTATA_DA_POTENZA, PORTATA_DA_TEMPERATURE };
    bool ranghiDati = false;
    int ranghi = 0;
    Dovere dovere = NESSUNO;
    double qRichiesta = 0.0;   // W
    double tRichiesta = 0.0;   // °C
    bool circuitiDati = false;
    int circuiti = 0;
    double dpRichiesto = 0.0;  // Pa
    int passaggi = 1;
    int correnti = CCircuitazione::CONTROCORRENTE;
    bool stessoLato = false;
    Liquido liquido = PORTATA_INGRESSO;
    double tLiquido = 0.0;        // the given liquid temperature (inlet, or outlet for PORTATA_USCITA)
    double tLiquidoUscita = 0.0;  // the given outlet temperature with both temperatures
    double mLiquido = 0.0;        // kg/s when known
    bool ariaRaffreddata = true;  // the liquid enters colder than the air
    double sicurezzaPotenza = 0.0, sicurezzaSuperficie = 0.0; // fractions
    double foulingInterno = 0.0, foulingEsterno = 0.0;
    double vMin = 0.0, vMax = 1e9;
    double tolleranzaT = 1e-4;    // K, inner temperature iterations
};

CBatteria::CBatteria() = default;
CBatteria::~CBatteria() = default;

bool CBatteria::SetInit(dim* d, geom* g)
{
    const bool gas = CGenBatt::SetInit(d, g);
    // New fluid objects: the property tables start again.
    m_modello.Invalida();
    m_tabellaLiquido.Invalida();
    m_liquidoProprio.reset();
    if (!d) return false;
    const liq& l = d->liquido;
    if (l.id == 3 || l.id == 32) {
        const bool positiva = std::all_of(l.coefficienti.begin(), l.coefficienti.end(), [](double v) { return v > 0.0 && std::isfinite(v); });
        if (positiva) {
            m_liquidoProprio = std::make_unique<CLiquido>();
            m_liquidoProprio->SetProprieta(l);
        }
    } else {
        m_liquidoProprio = CreaLiquido(l.id, d->tipoGlicole, d->glicole);
        // Water takes the glycol only of a known kind and share: any other is no liquid, never plain water.
        const auto* acqua = dynamic_cast<const CAcqua*>(m_liquidoProprio.get());
        if (acqua && d->glicole != 0.0 && !(limiti::Entro(d->glicole, 0.0, 100.0) && acqua->GetPercentuale() == d->glicole))
            m_liquidoProprio.reset();
    }
    return gas && (m_liquidoProprio || m_pLiquidoEsterno);
}

void CBatteria::SetTipoLiquido(CLiquido* liquido)
{
    m_pLiquidoEsterno = liquido;
    m_modello.Invalida();
    m_tabellaLiquido.Invalida();
}

int CBatteria::Prepara(Richiesta& rq)
{
    using limiti::Entro;
    dim& d = *m_pDim;
    geom& g = *m_pGeom;
    if (!Entro(m_passaggi, 1, kPassaggiMax) || !Entro(m_maxRanghi, 1, limiti::kRanghiMax) || !Entro(m_correlazioneTubi, 1, 4)
        || !Entro(m_fattoreConvergenza, 0.0, limiti::kFattoreConvergenzaMax) || !Entro(m_tollPotenza, 0.0, 100.0)
        || !Entro(m_tollTemperatura, 0.0, 100.0) || !Entro(m_tollDpLiquido, 0.0, kTollDpMax))
        return STATO_IMPOSTAZIONI;
    if (!Entro(d.tipoDato, 0, 4) || !Entro(d.unitaPortataLiquido, 0, 5) || !Entro(d.temperaturaData, 0, 1)) return STATO_DATI;
    rq.ranghiDati = d.tipoDato == 3;
    if (rq.ranghiDati && !Entro(g.ranghi, 1, limiti::kRanghiMax)) return STATO_RANGHI;
    if (const int s = ControllaIngressi(rq.ranghiDati ? g.ranghi : m_maxRanghi)) return s;
    const bool portataData = d.unitaPortataLiquido != 0;
    const bool uscitaUsata = !portataData || d.temperaturaData == 1, ingressoUsato = !portataData || d.temperaturaData != 1;
    if ((ingressoUsato && !Entro(d.tLiquidoIngresso, limiti::kTMin, limiti::kTMax))
        || (uscitaUsata && !Entro(d.tLiquidoUscita, limiti::kTMin, limiti::kTMax)))
        return STATO_TEMPERATURA_FUORI;
    if ((portataData && !Entro(d.portataLiquido, 0.0, kPortataMax)) || (d.tipoDatoLiquido == 0 && !Entro(d.potenzaLiquido, 0.0, kDpMax)))
        return STATO_PORTATA_LIQUIDO;
    if (!std::isfinite(d.liquido.velMin) || !std::isfinite(d.liquido.velMax)) return STATO_LIQUIDO;
    if (const int s = PreparaAria()) return s;
    const CLiquido* liquido = m_pLiquidoEsterno ? m_pLiquidoEsterno : m_liquidoProprio.get();
    if (!liquido) return STATO_LIQUIDO;
    m_adattatoreLiquido.Imposta(liquido);

    // Rows and duty.
    if (rq.ranghiDati) {
        rq.ranghi = g.ranghi;
    } else if (d.tipoDato == 2) {
        rq.dovere = Richiesta::TEMPERATURA;
        rq.tRichiesta = d.tAriaUscita;
    } else {
        rq.dovere = Richiesta::POTENZA;
        rq.qRichiesta = d.potenza / kKcalhPerW;
        if (!(rq.qRichiesta > 0.0)) return STATO_RICHIESTA;
    }
    // Circuits.
    rq.circuitiDati = d.tipoDatoLiquido == 1;
    if (rq.circuitiDati) {
        rq.circuiti = g.circuiti;
        if (rq.circuiti <= 0) return STATO_CIRCUITI;
    } else {
        rq.dpRichiesto = d.potenzaLiquido * 1000.0;
        if (!(rq.dpRichiesto > 0.0)) return STATO_PORTATA_LIQUIDO;
    }
    rq.passaggi = std::max(1, m_passaggi);
    rq.correnti = d.tipoCorrenti >= 1 && d.tipoCorrenti <= 3 ? d.tipoCorrenti : CCircuitazione::CONTROCORRENTE;
    rq.stessoLato = d.latoAttacchi == 1;
    rq.sicurezzaPotenza = std::max(0, d.sicurezzaPotenza) / 100.0;
    rq.sicurezzaSuperficie = std::clamp(d.sicurezzaSuperficie, 0, 90) / 100.0;
    rq.foulingInterno = g.tubo.fouling > 0.0 ? g.tubo.fouling : (m_pImpostazioni ? m_pImpostazioni->foulingTubi : 0.0);
    rq.foulingEsterno = g.aletta.fouling > 0.0 ? g.aletta.fouling : (m_pImpostazioni ? m_pImpostazioni->foulingGas : 0.0);
    rq.tolleranzaT = 1e-4 / std::max(1.0, m_fattoreConvergenza);
    if (d.liquido.velMax > 0.0 && d.liquido.velMax >= d.liquido.velMin) {
        rq.vMin = std::max(0.0, d.liquido.velMin);
        rq.vMax = d.liquido.velMax;
    }
    rq.vMax = std::min(rq.vMax, kVelocitaMax);

    // Liquid side.
    const double tAria = m_aria.t;
    if (d.unitaPortataLiquido != 0) {
        rq.liquido = d.temperaturaData == 1 ? Richiesta::PORTATA_USCITA : Richiesta::PORTATA_INGRESSO;
        rq.tLiquido = d.temperaturaData == 1 ? d.tLiquidoUscita : d.tLiquidoIngresso;
        rq.mLiquido = d.portataLiquido * liquido->Densita(rq.tLiquido) / 3.6e6;
        if (!(rq.mLiquido > 0.0)) return STATO_PORTATA_LIQUIDO;
    } else {
        rq.tLiquido = d.tLiquidoIngresso;
        rq.tLiquidoUscita = d.tLiquidoUscita;
        const bool fra = (rq.tLiquidoUscita - rq.tLiquido) * (tAria - rq.tLiquidoUscita) > 0.0;
        if (!fra) return STATO_PORTATA_IMPOSSIBILE;
        rq.liquido = rq.dovere == Richiesta::POTENZA ? Richiesta::PORTATA_DA_POTENZA : Richiesta::PORTATA_DA_TEMPERATURE;
    }
    if (rq.tLiquido == tAria) return STATO_TEMPERATURE;
    rq.ariaRaffreddata = rq.tLiquido < tAria;
    if (rq.dovere == Richiesta::TEMPERATURA && !((rq.tRichiesta - tAria) * (rq.tLiquido - rq.tRichiesta) > 0.0))
        return STATO_RICHIESTA;
    if (!m_saltaControlli) {
        const double tMin = std::min(rq.tLiquido, rq.liquido >= Richiesta::PORTATA_DA_POTENZA ? rq.tLiquidoUscita : rq.tLiquido);
        const double tMax = std::max(rq.tLiquido, rq.liquido >= Richiesta::PORTATA_DA_POTENZA ? rq.tLiquidoUscita : rq.tLiquido);
        if (tMin < liquido->GetTMin()) return STATO_LIQUIDO_TROPPO_FREDDO;
        if (tMax > liquido->GetTMax()) return STATO_LIQUIDO_TROPPO_CALDO;
    }
    m_tabellaLiquido.Prepara(m_adattatoreLiquido, std::min(rq.tLiquido, tAria) - 1.0, std::max(rq.tLiquido, tAria) + 1.0);
    if (rq.liquido == Richiesta::PORTATA_DA_POTENZA) {
        const double dh = std::fabs(m_tabellaLiquido.DeltaEntalpia(rq.tLiquido, rq.tLiquidoUscita));
        rq.mLiquido = rq.qRichiesta / dh;
    }
    return STATO_OK;
}

double CBatteria::DpStimato(const Richiesta& rq, double q, double mCircuito, double mLiquido) const
{
    const CGeometriaBatteria& g = m_geometria.geo;
    const double t = rq.liquido == Richiesta::PORTATA_INGRESSO || rq.liquido == Richiesta::PORTATA_USCITA
        ? rq.tLiquido
        : 0.5 * (rq.tLiquido + rq.tLiquidoUscita);
    const double rho = m_tabellaLiquido.Densita(t), mu = m_tabellaLiquido.Viscosita(t);
    const double v = mCircuito / (rho * g.sezioneTubo);
    const double re = rho * v * g.di / mu;
    const double pd = 0.5 * rho * v * v;
    const double perPassaggio = q * latoTubi::Attrito(re, 1.5e-6 / g.di) * g.lunghezza / g.di + (q - 1.0) * latoTubi::PerditaCurva(re, g.di) + 1.5;
    const CCollettori& collettori = m_geometria.collettori;
    return rq.passaggi * perPassaggio * pd + CCollettori::Perdita(collettori.ingresso, mLiquido, rho, mu)
        + CCollettori::Perdita(collettori.uscita, mLiquido, rho, mu);
}

int CBatteria::ScegliCircuiti(const Richiesta& rq, int ranghi, double mLiquido, bool& dpFuori) const
{
    SceltaCircuiti scelta = CircuitiDiUnTipo(rq, ranghi, mLiquido, m_circuitiUguali);
    // Where no equal count keeps both the velocity and the pressure drop,
    // the fewest unequal circuits that do (the tubes shared as evenly as they go).
    if (m_circuitiUguali && (scelta.dpFuori || scelta.velocitaFuori))
        if (const SceltaCircuiti diseguali = CircuitiDiUnTipo(rq, ranghi, mLiquido, false); !diseguali.dpFuori && !diseguali.velocitaFuori)
            scelta = diseguali;
    dpFuori = scelta.dpFuori;
    return scelta.circuiti;
}

CBatteria::SceltaCircuiti CBatteria::CircuitiDiUnTipo(const Richiesta& rq, int ranghi, double mLiquido, bool uguali) const
{
    const CGeometriaBatteria& g = m_geometria.geo;
    const int tubiTotali = g.tubi * ranghi;
    const double rho = m_tabellaLiquido.Densita(rq.tLiquido);
    // Candidates: the multiples of the passes that form circuits on these
    // tubes, with the velocity in its window.
    int primo = -1, ultimo = -1, piuLento = -1, piuVeloce = -1;
    for (int c = CircuitiAmmessi(tubiTotali, rq.passaggi, rq.passaggi, rq.stessoLato, uguali); c > 0;
         c = CircuitiAmmessi(tubiTotali, c + rq.passaggi, rq.passaggi, rq.stessoLato, uguali)) {
        const double mCircuito = mLiquido / (c / rq.passaggi);
        const double v = mCircuito / (rho * g.sezioneTubo);
        if (piuVeloce < 0) piuVeloce = c;
        piuLento = c;
        if (v > rq.vMax) continue;
        if (v < rq.vMin) break;
        ultimo = c;
        if (DpEntro(rq, tubiTotali, c, mLiquido)) {
            primo = c;
            break;
        }
    }
    if (primo > 0) return {primo};
    if (ultimo > 0) return {ultimo, true};
    // No count keeps the velocity in its window: the nearest one (the velocity
    // check reports it); none at all when no circuiting exists (refused as such).
    if (piuLento < 0) return {0, false, true};
    const double vLento = mLiquido / (piuLento / rq.passaggi) / (rho * g.sezioneTubo);
    return {vLento > rq.vMax ? piuLento : piuVeloce, false, true};
}

bool CBatteria::DpEntro(const Richiesta& rq, int tubiTotali, int circuiti, double mLiquido) const
{
    const double mCircuito = mLiquido / (circuiti / rq.passaggi);
    return DpStimato(rq, static_cast<double>(tubiTotali) / circuiti, mCircuito, mLiquido)
        <= rq.dpRichiesto * (1.0 + m_tollDpLiquido / 100.0);
}

CBatteria::Prova CBatteria::AssestaCircuiti(const Richiesta& rq, Prova p, double passo, double fattore)
{
    const int tubiTotali = m_geometria.geo.tubi * p.ranghi;
    auto valuta = [&](int c) -> std::optional<Prova> {
        if (c < rq.passaggi || !CCircuitazione::Possibile(tubiTotali, c, rq.stessoLato)) return std::nullopt;
        Prova q = Valuta(rq, p.ranghi, c, passo, fattore);
        if (q.stato) return std::nullopt;
        q.dpFuori = !DpEntro(rq, tubiTotali, c, q.mLiquido);
        return q;
    };
    auto entro = [&rq](const Prova& a) { return a.es.velLiquido <= rq.vMax && !a.dpFuori; };
    // Both limits are kept better by more circuits: the steps gallop (one
    // count, two, four ...) and then halve the last one, rather than walk.
    auto assesta = [&](Prova a, bool uguali) {
        // The counts a step may take, fewest first, and those above and below a.
        std::vector<int> conti;
        for (int c = CircuitiAmmessi(tubiTotali, rq.passaggi, rq.passaggi, rq.stessoLato, uguali); c > 0;
             c = CircuitiAmmessi(tubiTotali, c + rq.passaggi, rq.passaggi, rq.stessoLato, uguali))
            conti.push_back(c);
        const int n = static_cast<int>(conti.size());
        const int sotto = static_cast<int>(std::lower_bound(conti.begin(), conti.end(), a.circuiti) - conti.begin()) - 1;
        const int sopra = sotto + 1 + (sotto + 1 < n && conti[static_cast<std::size_t>(sotto + 1)] == a.circuiti ? 1 : 0);
        auto prova = [&](int k) { return valuta(conti[static_cast<std::size_t>(k)]); };
        if (!entro(a)) {
            // Up, to the first count that keeps both; not past the least
            // velocity for the pressure drop alone, nor past a count that
            // does not rate.
            auto ferma = [&](const std::optional<Prova>& q) { return !q || entro(*q) || q->es.velLiquido < rq.vMin; };
            int lo = sopra - 1, hi = n;
            Prova primo = a;
            std::optional<Prova> fermo;
            for (int passo = 1; lo + passo < n; passo *= 2) {
                const std::optional<Prova> q = prova(lo + passo);
                if (ferma(q)) {
                    hi = lo + passo;
                    fermo = q;
                    break;
                }
                lo += passo;
                primo = *q;
            }
            while (hi < n && hi - lo > 1) {
                const int k = lo + (hi - lo) / 2;
                const std::optional<Prova> q = prova(k);
                if (ferma(q)) {
                    hi = k;
                    fermo = q;
                } else {
                    lo = k;
                    primo = *q;
                }
            }
            if (!fermo) return primo;
            // Not below the least velocity where only the pressure drop was
            // out; from a liquid too fast straight to one too slow, the slower.
            if (fermo->es.velLiquido < rq.vMin) return primo.es.velLiquido <= rq.vMax ? primo : *fermo;
            return entro(*fermo) ? *fermo : primo;
        }
        // Down, to the fewest counts that still keep both.
        int lo = -1, hi = sotto + 1;
        for (int passo = 1; hi - passo >= 0; passo *= 2) {
            const std::optional<Prova> q = prova(hi - passo);
            if (!q || !entro(*q)) {
                lo = hi - passo;
                break;
            }
            hi -= passo;
            a = *q;
        }
        while (hi - lo > 1) {
            const int k = lo + (hi - lo) / 2;
            const std::optional<Prova> q = prova(k);
            if (!q || !entro(*q)) {
                lo = k;
            } else {
                hi = k;
                a = *q;
            }
        }
        return a;
    };
    // The pressure drop of the flow the rating found, not of the one the circuits were chosen on.
    p.dpFuori = !DpEntro(rq, tubiTotali, p.circuiti, p.mLiquido);
    // Steps among the kind of circuits chosen: equal ones, or any where no equal count served;
    // where no equal count keeps the limits, unequal ones that do.
    const bool uguali = m_circuitiUguali && CCircuitazione::Uguali(tubiTotali, p.circuiti, rq.stessoLato);
    p = assesta(p, uguali);
    if (uguali && !entro(p))
        if (const Prova q = assesta(p, false); entro(q)) p = q;
    return p;
}

CBatteria::Prova CBatteria::Valuta(const Richiesta& rq, int ranghi, int circuiti, double passo, double fattore)
{
    const auto trovata = m_prove.find({ranghi, circuiti, passo, fattore});
    return trovata != m_prove.end() ? trovata->second : ValutaSubito(rq, ranghi, circuiti, passo, fattore);
}

CBatteria::Prova CBatteria::ValutaSubito(const Richiesta& rq, int ranghi, int circuiti, double passo, double fattore)
{
    const ChiaveProva chiave{ranghi, circuiti, passo, fattore};
    m_tenuta = chiave;
    return m_prove[chiave] = Valutazione(rq, ranghi, circuiti, passo, fattore);
}

CBatteria::Prova CBatteria::Valutazione(const Richiesta& rq, int ranghi, int circuiti, double passo, double fattore)
{
    Prova p;
    p.ranghi = ranghi;
    p.circuiti = circuiti;
    p.passo = passo;
    p.fattore = fattore;
    if ((p.stato = PreparaGeometria(m_geometria, ranghi, passo, fattore))) return p;
    if (!m_circuiti.Imposta(m_geometria.geo.tubi, ranghi, circuiti, rq.passaggi, rq.correnti, rq.stessoLato)) {
        p.stato = STATO_CIRCUITI;
        return p;
    }
    CModelloBatteria::Dati md;
    md.geometria = &m_geometria.geo;
    md.circuiti = &m_circuiti;
    md.latoAria = &m_geometria.aria;
    md.aletta = &m_geometria.aletta;
    md.gas = &m_adattatoreGas;
    md.liquido = &m_adattatoreLiquido;
    md.collettori = &m_geometria.collettori;
    md.mAria = m_aria.mSecca;
    md.tAria = m_aria.t;
    md.xAria = m_aria.x;
    md.correlazione = m_correlazioneTubi;
    md.dpTempMedia = m_dpTempMedia;
    md.foulingInterno = rq.foulingInterno;
    md.foulingEsterno = rq.foulingEsterno;
    md.tolleranza = 0.1 * rq.tolleranzaT;

    // The last rating, which the searches end on.
    CModelloBatteria::Esito ultimo;
    auto valuta = [&](double m, double tIn) {
        md.mLiquido = m;
        md.tLiquido = tIn;
        ultimo = m_modello.Valuta(md);
        return ultimo;
    };
    // A search's outcome, and the status of one that found nothing. A rating
    // resolves its liquid outlet to a few times the outer tolerance (the
    // circuits' shooting and the partly wet tubes' own iterations), so a
    // search whose bracket has closed to within kRisoluzione ends there when
    // its residual is within that.
    constexpr double kRisoluzione = 1e-7;
    auto esito = [&](const risolutori::Esito& e) {
        const bool risolta = e.convergito || std::fabs(e.residuo) <= 10.0 * rq.tolleranzaT;
        p.stato = !e.racchiusa ? STATO_PORTATA_IMPOSSIBILE : !risolta ? STATO_CONVERGENZA : STATO_OK;
        return p.stato == STATO_OK;
    };
    switch (rq.liquido) {
    case Richiesta::PORTATA_INGRESSO:
    case Richiesta::PORTATA_DA_POTENZA:
        p.mLiquido = rq.mLiquido;
        p.tLiquidoIngresso = rq.tLiquido;
        p.es = valuta(p.mLiquido, p.tLiquidoIngresso);
        break;
    case Richiesta::PORTATA_USCITA: {
        // The inlet temperature, on the far side of the outlet from the air.
        const double verso = rq.tLiquido < m_aria.t ? -1.0 : 1.0;
        auto f = [&](double s) { return verso * (valuta(rq.mLiquido, rq.tLiquido + verso * s).tLiquidoUscita - rq.tLiquido); };
        double a, b, fa, fb;
        risolutori::Esito e;
        if ((e.racchiusa = risolutori::CercaIntervallo(f, 2.0, 2.0, 1e-3, 300.0, a, b, fa, fb))) {
            e = risolutori::Radice(f, a, b, fa, fb, kRisoluzione, rq.tolleranzaT);
            e.racchiusa = true;
        }
        if (!esito(e)) return p;
        p.mLiquido = rq.mLiquido;
        p.tLiquidoIngresso = rq.tLiquido + verso * e.x;
        p.es = ultimo;
        break;
    }
    case Richiesta::PORTATA_DA_TEMPERATURE: {
        // The flow (the outlet comes nearer to the inlet as it grows), from
        // where the last coil's was, or at first from the air's heat.
        const double verso = rq.tLiquido > m_aria.t ? 1.0 : -1.0;
        auto f = [&](double lnM) { return verso * (valuta(std::exp(lnM), rq.tLiquido).tLiquidoUscita - rq.tLiquidoUscita); };
        double x0 = m_lnPortata;
        if (std::isnan(x0)) {
            const double cpA = m_adattatoreGas.Entalpia(m_aria.t + 1.0, m_aria.x) - m_adattatoreGas.Entalpia(m_aria.t, m_aria.x);
            x0 = std::log(m_aria.mSecca * cpA * std::fabs(m_aria.t - rq.tLiquido) * 0.5
                          / std::max(std::fabs(m_tabellaLiquido.DeltaEntalpia(rq.tLiquido, rq.tLiquidoUscita)), 1e-9));
        }
        const risolutori::Esito e =
            risolutori::RadiceDaStima(f, x0, m_pendenzaPortata, std::log(3.0), std::log(1e-8), std::log(1e4), kRisoluzione, rq.tolleranzaT);
        if (!esito(e)) return p;
        m_lnPortata = e.x;
        p.mLiquido = std::exp(e.x);
        p.tLiquidoIngresso = rq.tLiquido;
        p.es = ultimo;
        break;
    }
    }
    if (!p.es.valido) p.stato = STATO_CONVERGENZA;
    if (UmiditaOltreModello(p.tLiquidoIngresso)) p.stato = STATO_UMIDITA;
    return p;
}

CBatteria::Prova CBatteria::ValutaConCircuiti(const Richiesta& rq, int ranghi, double passo, double fattore)
{
    if (rq.circuitiDati) return Valuta(rq, ranghi, rq.circuiti, passo, fattore);
    Prova p;
    p.ranghi = ranghi;
    p.passo = passo;
    if ((p.stato = PreparaGeometria(m_geometria, ranghi, passo, fattore))) return p;
    // The circuits depend on the flow; with an unknown flow, choose again once
    // it is known, then settle them on each count's own flow.
    double m = rq.mLiquido;
    if (!(m > 0.0)) {
        const double cpA = m_adattatoreGas.Entalpia(m_aria.t + 1.0, m_aria.x) - m_adattatoreGas.Entalpia(m_aria.t, m_aria.x);
        const double dt = rq.dovere == Richiesta::TEMPERATURA ? std::fabs(m_aria.t - rq.tRichiesta) : 0.5 * std::fabs(m_aria.t - rq.tLiquido);
        m = m_aria.mSecca * cpA * dt / std::max(std::fabs(m_tabellaLiquido.DeltaEntalpia(rq.tLiquido, rq.tLiquidoUscita)), 1e-9);
    }
    if (rq.liquido == Richiesta::PORTATA_DA_TEMPERATURE) {
        // The flow and the circuits swing each other when chosen in turn (a
        // faster liquid takes more heat and more flow): another row count's
        // settled circuits, scaled, are nearer, and the settling starts there
        // (not from a liquid slower than its least velocity, which the choice
        // on the flow never starts from either).
        if (const int c = CircuitiDaiVicini(rq, ranghi, passo); c > 0) {
            const Prova vicina = Valuta(rq, ranghi, c, passo, fattore);
            if (!vicina.stato && vicina.es.velLiquido >= rq.vMin) {
                p = AssestaCircuiti(rq, vicina, passo, fattore);
                if (!p.stato) m_assestati = {ranghi, p.circuiti, passo};
                return p;
            }
        }
    }
    int circuiti = -1;
    for (int giro = 0; giro < 3; ++giro) {
        bool fuori = false;
        const int c = ScegliCircuiti(rq, ranghi, m, fuori);
        if (c == circuiti) break;
        circuiti = c;
        p = Valuta(rq, ranghi, c, passo, fattore);
        p.dpFuori = fuori;
        if (p.stato || rq.liquido != Richiesta::PORTATA_DA_TEMPERATURE) break;
        m = p.mLiquido;
    }
    if (!p.stato && rq.liquido == Richiesta::PORTATA_DA_TEMPERATURE) {
        p = AssestaCircuiti(rq, p, passo, fattore);
        if (!p.stato) m_assestati = {ranghi, p.circuiti, passo};
    }
    return p;
}

int CBatteria::CircuitiDaiVicini(const Richiesta& rq, int ranghi, double passo) const
{
    if (m_assestati.ranghi <= 0 || m_assestati.passo != passo) return 0;
    const int tubiTotali = m_geometria.geo.tubi * ranghi;
    const double scalati = static_cast<double>(m_assestati.circuiti) * ranghi / m_assestati.ranghi;
    int migliore = 0;
    for (int c = CircuitiAmmessi(tubiTotali, rq.passaggi, rq.passaggi, rq.stessoLato); c > 0;
         c = CircuitiAmmessi(tubiTotali, c + rq.passaggi, rq.passaggi, rq.stessoLato))
        if (migliore == 0 || std::fabs(c - scalati) < std::fabs(migliore - scalati)) migliore = c;
    return migliore;
}

double CBatteria::Scarto(const Richiesta& rq, const Prova& p, bool sicurezza) const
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

CBatteria::Prova CBatteria::Dimensiona(const Richiesta& rq, double passo, bool sicurezza, int massimo, int& stato)
{
    const double fattore = sicurezza ? 1.0 - rq.sicurezzaSuperficie : 1.0;
    int valutazioni = 0, statoProva = STATO_OK;
    bool qualcunaValida = false;
    auto soddisfa = [&](int r) {
        if (Interrotto()) return 1.0;
        m_pGeom->ranghi = r;
        Progresso(std::min(95, 10 * ++valutazioni), 1001);
        const Prova p = ValutaConCircuiti(rq, r, passo, fattore);
        if (p.stato) statoProva = p.stato;
        else qualcunaValida = true;
        m_pGeom->circuiti = p.circuiti;
        return Scarto(rq, p, sicurezza);
    };
    auto possibile = [&](int r) {
        const int tubi = m_pGeom->tubi * r;
        return rq.circuitiDati ? rq.circuiti % rq.passaggi == 0 && CCircuitazione::Possibile(tubi, rq.circuiti, rq.stessoLato)
                               : CircuitiAmmessi(tubi, rq.passaggi, rq.passaggi, rq.stessoLato) > 0;
    };
    // The minimum coil is at most the sized one, usually one row less.
    const int partenza = std::max(1, sicurezza ? m_pGeom->configurazioneCircuiti : massimo - 1);
    const int r = CercaRanghi(soddisfa, possibile, partenza, massimo);
    stato = STATO_OK;
    if (Interrotto()) {
        stato = STATO_INTERROTTO;
        return {};
    }
    if (r <= massimo) {
        // The coil found is rated without the surface margin: its own status is the search's.
        Prova p = ValutaConCircuiti(rq, r, passo, 1.0);
        stato = p.stato;
        return p;
    }
    if (!qualcunaValida) {
        stato = statoProva ? statoProva : STATO_RESA_NON_RAGGIUNTA;
        return {};
    }
    // The largest coil falls short: accepted within the tolerance of the duty.
    Prova p = ValutaConCircuiti(rq, massimo, passo, fattore);
    const double scarto = Scarto(rq, p, sicurezza);
    const bool entro = rq.dovere == Richiesta::POTENZA ? scarto >= -m_tollPotenza / 100.0
                                                       : scarto * std::fabs(m_aria.t - rq.tRichiesta) >= -m_tollTemperatura;
    if (!entro || p.stato) {
        stato = p.stato ? p.stato : STATO_RESA_NON_RAGGIUNTA;
        return p;
    }
    p = ValutaConCircuiti(rq, massimo, passo, 1.0);
    stato = p.stato ? p.stato : (rq.dovere == Richiesta::POTENZA ? STATO_POTENZA_IN_TOLLERANZA : STATO_TEMPERATURA_IN_TOLLERANZA);
    return p;
}

unsigned CBatteria::Calcolo()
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

    Richiesta rq;
    if (const int s = Prepara(rq)) return errore(s);
    m_prove.clear();
    m_tenuta = {};
    m_lnPortata = std::numeric_limits<double>::quiet_NaN();
    m_pendenzaPortata = 0.0;
    m_assestati = {};

    const std::vector<double> passi = rq.ranghiDati ? std::vector<double>{g.passoAletta} : CandidatiPasso();
    Prova migliore, minima;
    int statoMigliore = -1, ultimoErrore = STATO_COEFFICIENTI;
    for (std::size_t i = 0; i < passi.size(); ++i) {
        if (Interrotto()) return errore(STATO_INTERROTTO);
        Progresso(1000, static_cast<int>(100 * i / passi.size()));
        Prova p;
        int stato = STATO_OK;
        if (rq.ranghiDati) {
            p = ValutaConCircuiti(rq, rq.ranghi, passi[i], 1.0);
            stato = p.stato;
        } else {
            p = Dimensiona(rq, passi[i], true, m_maxRanghi, stato);
            if (stato == STATO_INTERROTTO) return errore(stato);
        }
        if (stato && stato != STATO_POTENZA_IN_TOLLERANZA && stato != STATO_TEMPERATURA_IN_TOLLERANZA) {
            ultimoErrore = stato;
            continue;
        }
        const bool meglio = statoMigliore < 0 || (stato == STATO_OK && statoMigliore != STATO_OK) || (stato == statoMigliore && p.ranghi <= migliore.ranghi);
        if (meglio) {
            migliore = p;
            statoMigliore = stato;
        }
    }
    if (statoMigliore < 0) return errore(ultimoErrore);

    const bool conMinima = !rq.ranghiDati;
    if (conMinima) {
        if (rq.sicurezzaPotenza == 0.0 && rq.sicurezzaSuperficie == 0.0) {
            minima = migliore;
        } else {
            int stato = STATO_OK;
            minima = Dimensiona(rq, migliore.passo, false, migliore.ranghi, stato);
            if (stato == STATO_INTERROTTO) return errore(stato);
            if (stato && stato != STATO_POTENZA_IN_TOLLERANZA && stato != STATO_TEMPERATURA_IN_TOLLERANZA) minima = migliore;
        }
    }
    ScriviRisultati(rq, migliore, conMinima ? &minima : nullptr);

    int stato = statoMigliore;
    if (!Coerente(migliore)) return errore(STATO_CONVERGENZA);
    const double v = migliore.es.velLiquido;
    if (v > kVelocitaMax) {
        stato = STATO_VELOCITA_ALTA;
    } else if (!m_saltaControlli) {
        const CLiquido* l = m_pLiquidoEsterno ? m_pLiquidoEsterno : m_liquidoProprio.get();
        const double t1 = std::min(migliore.tLiquidoIngresso, migliore.es.tLiquidoUscita);
        const double t2 = std::max(migliore.tLiquidoIngresso, migliore.es.tLiquidoUscita);
        if (v > rq.vMax) stato = STATO_VELOCITA_ALTA;
        else if (v < rq.vMin) stato = STATO_VELOCITA_BASSA;
        else if (t1 < l->GetTMin()) stato = STATO_LIQUIDO_TROPPO_FREDDO;
        else if (t2 > l->GetTMax()) stato = STATO_LIQUIDO_TROPPO_CALDO;
    }
    if (stato == STATO_OK && migliore.dpFuori) stato = STATO_DP_LIQUIDO;
    if (stato == STATO_OK && rq.dovere == Richiesta::TEMPERATURA && std::fabs(rq.tRichiesta - migliore.tLiquidoIngresso) < kAvvicinamento)
        stato = STATO_AVVICINAMENTO;
    Progresso(100, 100);
    return Fine(stato);
}

bool CBatteria::Coerente(const Prova& p) const
{
    // The shared checks, then the liquid: it leaves between its inlet and the
    // air, having gained the heat the air lost.
    const double tIn = p.tLiquidoIngresso, tA = m_aria.t;
    if (!RisultatoCoerente(tIn < tA, tIn)) return false;
    const risultato& r = *m_pRisultato;
    const double tol = 1e-6 * std::fabs(tA - tIn) + 1e-9;
    if (!(r.tUscitaLiquido >= std::min(tIn, tA) - tol && r.tUscitaLiquido <= std::max(tIn, tA) + tol)) return false;
    const double q = (tIn < tA ? 1.0 : -1.0) * r.potenza / kKcalhPerW;
    // (The property table may have been rebuilt over a wider span since this
    // rating: its interpolation of cp holds to about 1e-5.)
    const double qLiquido = p.mLiquido * m_modello.DeltaEntalpiaLiquido(tIn, r.tUscitaLiquido);
    return std::fabs(qLiquido - q) <= 1e-4 * std::fabs(q) + 1e-6;
}

void CBatteria::ScriviRisultati(const Richiesta& rq, const Prova& p, const Prova* minima)
{
    risultato& r = *m_pRisultato;
    const CModelloBatteria::Esito& es = p.es;

    // Surface margin: the finned-length factor that meets the duty exactly.
    double fattore = 1.0;
    if (rq.dovere != Richiesta::NESSUNO)
        fattore = FattoreSuperficie(
            [&](double f) {
                const Prova q = Valuta(rq, p.ranghi, p.circuiti, p.passo, f);
                return q.stato ? std::numeric_limits<double>::quiet_NaN() : Scarto(rq, q, false);
            },
            1e-4);
    // The geometry, circuits and model hold the coil written.
    if (m_tenuta != ChiaveProva{p.ranghi, p.circuiti, p.passo, p.fattore}) ValutaSubito(rq, p.ranghi, p.circuiti, p.passo, p.fattore);

    ScriviComuni(es, m_geometria, p.ranghi, p.circuiti, p.passo, fattore);
    r.tUscitaLiquido = es.tLiquidoUscita;
    r.portataLiquido = p.mLiquido * 3.6e6 / m_adattatoreLiquido.Densita(p.tLiquidoIngresso);
    r.velLiquido = es.velLiquido;
    r.dpLiquido = es.dpLiquido / 1000.0;
    if (CollettoriDopoLaCorsa()) r.flussoCollettori = es.collettori;
    if (minima) {
        r.ranghiMin = minima->ranghi;
        r.circuitiMin = minima->circuiti;
        r.velLiquidoMin = minima->es.velLiquido;
        r.dpLiquidoMin = minima->es.dpLiquido / 1000.0;
    }
}
