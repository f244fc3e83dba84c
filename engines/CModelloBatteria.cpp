#include "CModelloBatteria.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "CLatoTubi.h"
#include "Risolutori.h"

namespace {

constexpr double kTollPendenza = 1e-4; // relative, of the saturation slope over the liquid's change
constexpr int kMaxPassiPendenza = 12;
constexpr double kInfinito = std::numeric_limits<double>::infinity();
constexpr int kMaxMarce = 400;
constexpr double kFuoriCampo = 1000.0;   // K beyond the inlets at which a backward march stops           // forward marches of a circuit the shooting cannot resolve
constexpr double kCpRiferimento = 1006.0; // J/kg K, air enthalpy changes read as temperature changes

} // namespace

// Effective conductance eps * Cmin (W/K) of a cross-flow element with the air
// (capacity ca) unmixed and the liquid (capacity cl) mixed.
double CModelloBatteria::Conduttanza(double ua, double ca, double cl, double* effAria)
{
    if (!(ua > 0.0)) return 0.0;
    if (ca <= cl) {
        const double cr = ca / cl;
        double eAria;
        if (effAria && !std::isnan(*effAria)) {
            eAria = *effAria;
        } else {
            eAria = -std::expm1(-(ua / ca));
            if (effAria) *effAria = eAria;
        }
        const double e = cr < 1e-9 ? eAria : -std::expm1(-cr * eAria) / cr;
        return e * ca;
    }
    const double cr = cl / ca;
    const double ntu = ua / cl;
    const double e = cr < 1e-9 ? -std::expm1(-ntu) : -std::expm1(-(-std::expm1(-cr * ntu)) / cr);
    return e * cl;
}

CModelloBatteria::UscitaUmida CModelloBatteria::UscitaBagnata(const CTabellaGas& gas, double hIn, double xIn, double tSecco, double dhSecco,
                                                             double dhUmido, double ntu, double tStima, const CEfficienzaAletta::Bagnatura& bagnatura)
{
    const double e = std::exp(-ntu);
    const double hSuperficie = hIn + dhUmido / std::max(1.0 - e, 1e-12);
    const double tSuperficie = gas.TemperaturaSatura(hSuperficie, tStima);
    // The whole surface's state where all of it is wet, the wet part's own
    // (colder) temperature as the dry share grows: continuous at both ends.
    const double scarto = std::max(0.0, tSuperficie - bagnatura.temperatura) * std::clamp(1.0 - bagnatura.quota, 0.0, 1.0);
    const double xSuperficie = gas.XSatura(tSuperficie - scarto);
    // The air loses its water to the wet part only: the whole stream with that
    // part's transfer units, 1 - exp(-ntu q) of the way to the surface, which
    // the wet part's share q of the stream carries alone.
    const double q = std::clamp(bagnatura.quota, 1e-12, 1.0);
    const double x = std::clamp(xIn - (xIn - xSuperficie) * -std::expm1(-ntu * q) / q, 0.0, xIn);
    const double latente = gas.DifferenzaUmidita(tSecco, xIn, x);
    return {std::max(dhUmido, dhSecco - latente), x};
}

struct CModelloBatteria::Costanti {
    double mStriscia = 0.0;    // dry gas per tube position, kg/s
    double mCircuito = 0.0;    // liquid per circuit, kg/s
    double aEsterna = 0.0, quotaAlette = 0.0, aInterna = 0.0;
    double hSecco = 0.0, hUmido = 0.0;
    double mAletta2 = 0.0;     // 2 / (k t) of the fin, for m = sqrt(h mAletta2)
    double etaSecco = 1.0;     // surface efficiency, dry
    double roSecco = 0.0;      // K/W per tube on the air side, dry (fouling included)
    double zSecco = 0.0;       // m L of the straight fin as efficient as the dry fin
    double rParete = 0.0;      // K/W per tube
    double rFoulingEsterno = 0.0, rFoulingInterno = 0.0; // K/W per tube
    double sezione = 0.0, diametro = 0.0;
    latoTubi::Tubo tubo;
    bool riscaldato = false;   // the liquid is heated (cooling coil)
    bool alettata = true;
};

const CModelloBatteria::Aria& CModelloBatteria::AriaMonte(int cella) const
{
    const int m = m_d->circuiti->Monte(cella);
    return m < 0 ? m_ariaIngresso : m_uscita[m];
}

double CModelloBatteria::Elemento(const Costanti& k, const Aria& in, double tNoto, bool indietro, Aria& out, double& tAltro,
                                  double& bagnato, double& condensa) const
{
    const Dati& d = *m_d;
    const double cpA = m_gas.Cp(in.t, in.x);
    const double ca = k.mStriscia * cpA;
    const double cpL = m_liq.Cp(tNoto);
    const double cl = k.mCircuito * cpL;

    // Tube side at the known liquid temperature.
    const double mu = m_liq.Viscosita(tNoto), kL = m_liq.Conducibilita(tNoto);
    const double re = k.mCircuito * k.diametro / (k.sezione * mu);
    const double pr = mu * cpL / kL;
    const double roSecco = k.roSecco;
    double rapportoMu = 1.0;
    double hi = latoTubi::Nusselt(d.correlazione, re, pr, k.tubo, k.riscaldato, 1.0) * kL / k.diametro;
    if (d.correlazione == latoTubi::SIEDER_TATE) {
        const double ri0 = 1.0 / (hi * k.aInterna);
        const double tParete = tNoto + (in.t - tNoto) * ri0 / (ri0 + k.rParete + roSecco);
        rapportoMu = mu / m_liq.Viscosita(tParete);
        hi *= std::pow(rapportoMu, 0.14);
    }
    const double ri = 1.0 / (hi * k.aInterna) + k.rFoulingInterno;

    const double gSecco = Conduttanza(1.0 / (roSecco + k.rParete + ri), ca, cl);
    double q, tIn;
    if (!indietro) {
        tIn = tNoto;
        q = gSecco * (tIn - in.t);
        tAltro = tIn - q / cl;
    } else {
        const double den = std::max(1.0 - gSecco / cl, 1e-12);
        tIn = in.t + (tNoto - in.t) / den;
        q = gSecco * (tIn - in.t);
        tAltro = tIn;
    }
    bagnato = 0.0;
    double etaUmido = 1.0, peso = 0.0, xUmido = in.x;

    // The surface is wet where it is colder than the dew point of the air
    // reaching it: the tube and, from the root, the part of the fins the dry
    // temperature profile puts below the dew point (peso, the wet share of the
    // surface). The wet part is rated by the enthalpy potential with the
    // efficiency of the wet stretch of fin, the dry part as dry; the element
    // is the two in parallel, each with its share of the air and the liquid.
    const CEfficienzaAletta::Bagnatura bagnatura = tNoto < in.t
        ? CEfficienzaAletta::Bagnata(k.zSecco, k.alettata ? k.quotaAlette : 0.0, 0.5 * (tIn + tAltro), (ri + k.rParete) / (ri + k.rParete + roSecco), in.t,
                                     in.t + q / ca, in.x > 0.0 ? m_gas.Rugiada(in.x) : -kInfinito)
        : CEfficienzaAletta::Bagnatura{};
    if (bagnatura.quota > 0.0) {
        peso = bagnatura.quota;
        const double tParete = tNoto + (in.t - tNoto) * (ri + k.rParete) / (ri + k.rParete + roSecco);
        const double hsL = m_gas.EntalpiaSatura(tNoto);
        const double br = tParete - tNoto > 1e-3 ? (m_gas.EntalpiaSatura(tParete) - hsL) / (tParete - tNoto) : m_gas.PendenzaSatura(tNoto);
        const double bw = m_gas.PendenzaSatura(tParete);
        etaUmido = k.alettata ? d.aletta->EfficienzaSuperficieUmida(std::sqrt(k.hUmido * k.mAletta2 * bw / cpA), bagnatura, k.quotaAlette) : 1.0;
        const double ro = cpA / (etaUmido * k.hUmido * k.aEsterna) + bw * k.rFoulingEsterno;
        const double ua = 1.0 / (ro + br * (k.rParete + ri));
        // The liquid's capacity in enthalpy units is its cp over the slope cs of
        // the saturated-gas enthalpy across the liquid's own temperature change in
        // the tube (Braun et al.): a secant found together with that change. With
        // much vapour the curve bends steeply within one tube, and a slope taken
        // elsewhere would let the liquid pass the gas.
        double effAria = std::numeric_limits<double>::quiet_NaN();
        auto calore = [&](double cs) {
            const double clU = cl / cs;
            const double gUmido = Conduttanza(ua, k.mStriscia, clU, &effAria);
            return indietro ? gUmido * (hsL - in.h) / std::max(1.0 - gUmido / clU, 1e-12) : gUmido * (hsL - in.h);
        };
        auto pendenza = [&](double t) {
            return std::fabs(t - tNoto) > 1e-3 ? (m_gas.EntalpiaSatura(t) - hsL) / (t - tNoto) : m_gas.PendenzaSatura(tNoto);
        };
        // r(t): the liquid's other end that the slope up to t gives, less t.
        auto scarto = [&](double t, double& q) {
            q = calore(pendenza(t));
            return (indietro ? tNoto + q / cl : tNoto - q / cl) - t;
        };
        double qU = calore(br);
        double t0 = indietro ? tNoto + qU / cl : tNoto - qU / cl;
        if (qU < 0.0 && std::fabs(pendenza(t0) - br) > kTollPendenza * br) {
            // Secants on r, kept (going forwards, where r falls from the liquid's
            // own temperature to that of the saturated gas of the air's enthalpy)
            // within the bracket of the signs seen.
            double lo = indietro ? -kInfinito : tNoto, hi = indietro ? kInfinito : m_gas.TemperaturaSatura(in.h, in.t);
            double q0, r0 = scarto(t0, q0);
            double t1 = t0 + r0, q1, r1 = 0.0;
            qU = q0;
            for (int i = 0; i < kMaxPassiPendenza && std::fabs(r0) > kTollPendenza * (std::fabs(t0 - tNoto) + 1.0); ++i) {
                (r0 > 0.0 ? lo : hi) = std::max(lo, std::min(hi, t0));
                if (!(t1 > lo && t1 < hi)) t1 = std::isfinite(lo) && std::isfinite(hi) ? 0.5 * (lo + hi) : t0 + 0.5 * r0;
                if (!std::isfinite(t1)) break;
                r1 = scarto(t1, q1);
                qU = q1;
                const double t2 = r1 != r0 ? t1 - r1 * (t1 - t0) / (r1 - r0) : t1 + r1;
                t0 = t1;
                r0 = r1;
                t1 = t2;
            }
            if (!std::isfinite(qU)) qU = calore(br);
        }
        // A surface below the dew point gains the latent heat: its wet part never
        // takes less heat than it would dry.
        if (!(qU < q)) qU = q;
        const UscitaUmida uscita = UscitaBagnata(m_gas, in.h, in.x, in.t + q / ca, q / k.mStriscia, qU / k.mStriscia,
                                                 etaUmido * k.hUmido * k.aEsterna / (k.mStriscia * cpA), tParete, bagnatura);
        xUmido = uscita.x;
        q += peso * (uscita.dh * k.mStriscia - q);
        tAltro = indietro ? tNoto + q / cl : tNoto - q / cl;
        bagnato = peso;
    }
    if (!indietro) {
        // The conductances take the liquid's cp where it enters; a liquid that
        // settles at the air's temperature within the tube cannot pass it
        // whatever its cp does on the way: its heat is at most the enthalpy
        // between its own temperature and the air's.
        const double qMassimo = -k.mCircuito * m_liq.DeltaEntalpia(tNoto, in.t);
        if (std::fabs(q) > std::fabs(qMassimo)) {
            const double scala = qMassimo / q;
            q = qMassimo;
            if (bagnato > 0.0) peso *= scala;
        }
    }

    out.h = in.h + q / k.mStriscia;
    out.x = in.x;
    condensa = 0.0;
    if (bagnato > 0.0) {
        out.x = in.x + peso * (xUmido - in.x);
        // A gas far above its dew point (steam-laden air) loses, by the
        // enthalpy potential, more latent heat than the whole heat the tube
        // takes: it would leave warmer than it came. It gives up no more water
        // than leaves it at its own temperature.
        const double latente = m_gas.DifferenzaUmidita(in.t, in.x, out.x); // J/kg of the water given up, at the gas's temperature
        const double dh = in.h - out.h;
        if (latente > dh && dh > 0.0) out.x = in.x + (out.x - in.x) * dh / latente;
        const double t = m_gas.Temperatura(out.h, out.x, in.t + q / ca);
        if (out.x > m_gas.XSatura(t)) out.x = std::min(out.x, m_gas.XSatura(m_gas.TemperaturaSatura(out.h, t)));
        condensa = k.mStriscia * (in.x - out.x);
    }
    out.t = m_gas.Temperatura(out.h, out.x, in.t + q / ca);
    // The liquid's other end from its enthalpy, so that the heat each tube
    // passes is exactly what the liquid gains (its cp changes along the tube).
    tAltro = m_liq.TemperaturaDopo(tNoto, (indietro ? q : -q) / k.mCircuito);
    return q;
}

double CModelloBatteria::Marcia(const Costanti& k, int c, double tNoto, bool indietro)
{
    const CCircuitazione& circ = *m_d->circuiti;
    const int q = circ.TubiDi(c);
    const CCircuitazione::Cella* percorso = circ.Percorso(c);
    const int tubi = circ.Tubi();
    double t = tNoto;
    for (int s = 0; s < q; ++s) {
        const int i = indietro ? q - 1 - s : s;
        const int cella = percorso[i].rango * tubi + percorso[i].posizione;
        double tAltro;
        double bagnato;
        double condensa;
        m_q[cella] = Elemento(k, AriaMonte(cella), t, indietro, m_uscita[cella], tAltro, bagnato, condensa);
        m_bagnato[cella] = bagnato;
        m_condensa[cella] = condensa;
        if (indietro) {
            m_tOut[cella] = t;
            m_tIn[cella] = tAltro;
        } else {
            m_tIn[cella] = t;
            m_tOut[cella] = tAltro;
        }
        t = tAltro;
        // A backward march that leaves the span of the two inlets by far only
        // says on which side the answer lies.
        if (!(t > m_tMin - kFuoriCampo && t < m_tMax + kFuoriCampo)) return t > m_tMax ? m_tMax + kFuoriCampo : m_tMin - kFuoriCampo;
    }
    return t;
}

void CModelloBatteria::RisolviCircuito(const Costanti& k, int c, double tIngresso)
{
    const CCircuitazione& circ = *m_d->circuiti;
    const double tAria = m_d->tAria;
    if (!circ.Controcorrente(c) || tIngresso == tAria) {
        m_tUscitaCircuito[c] = Marcia(k, c, tIngresso, false);
        return;
    }
    // Shooting: the outlet temperature whose backward march ends at the inlet
    // one. It lies between the liquid inlet and the air inlet temperatures.
    auto residuo = [&](double tUscita) { return Marcia(k, c, tUscita, true) - tIngresso; };
    const double lo = std::min(tIngresso, tAria), hi = std::max(tIngresso, tAria);
    const double tol = m_d->tolleranza;
    // Secant steps from the previous solution converge in two or three marches
    // on this nearly linear residual; the bracketed search is the fallback.
    const double stima = m_stimaUscita[c];
    if (stima > lo && stima < hi) {
        double x0 = stima, f0 = residuo(x0);
        // First step along the previous slope when there is one.
        const double pendenza = m_stimaPendenza[c];
        double x1 = pendenza > 0.0 ? x0 - f0 / pendenza : x0 + 1e-3 * (hi - lo);
        x1 = std::clamp(x1, lo + 1e-9 * (hi - lo), hi - 1e-9 * (hi - lo));
        double f1 = residuo(x1);
        for (int i = 0; i < 8; ++i) {
            if (f1 != f0 && x1 != x0) m_stimaPendenza[c] = (f1 - f0) / (x1 - x0);
            if (std::fabs(f1) <= tol) {
                m_tUscitaCircuito[c] = x1;
                return;
            }
            if (f1 == f0) break;
            const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
            if (!(x2 > lo && x2 < hi) || x2 == x1) break;
            x0 = x1;
            f0 = f1;
            x1 = x2;
            f1 = residuo(x1);
        }
    }
    const double fa = residuo(tIngresso), fb = residuo(tAria);
    const risolutori::Esito e = risolutori::Radice(residuo, tIngresso, tAria, fa, fb, 1e-12 * (hi - lo), tol, 80);
    if (e.convergito) {
        m_tUscitaCircuito[c] = e.x;
        Marcia(k, c, e.x, true);
        return;
    }
    // A liquid whose temperature settles within a few tubes (a small flow
    // through a long circuit) amplifies every error of the backward march
    // beyond what the shooting can resolve: the circuit is marched forwards
    // instead, each tube with the air its upstream tubes gave in the last
    // march, until the air no longer changes.
    RisolviConMarce(k, c, tIngresso);
}

void CModelloBatteria::RisolviConMarce(const Costanti& k, int c, double tIngresso)
{
    const CCircuitazione& circ = *m_d->circuiti;
    const CCircuitazione::Cella* percorso = circ.Percorso(c);
    const int q = circ.TubiDi(c), tubi = circ.Tubi();
    const double tol = m_d->tolleranza;
    // From the air the circuit would leave without exchanging heat (the failed
    // shooting may have left any state behind), in the order the air meets the
    // tubes (the liquid runs against it).
    for (int i = q - 1; i >= 0; --i) {
        const int cella = percorso[i].rango * tubi + percorso[i].posizione;
        m_uscita[cella] = AriaMonte(cella);
    }
    double uscitaPrima = tIngresso;
    for (int giro = 0; giro < kMaxMarce; ++giro) {
        double variazione = 0.0;
        for (int i = 0; i < q; ++i) m_hPrima[static_cast<std::size_t>(i)] = m_uscita[percorso[i].rango * tubi + percorso[i].posizione].h;
        const double uscita = Marcia(k, c, tIngresso, false);
        for (int i = 0; i < q; ++i) {
            const Aria& a = m_uscita[percorso[i].rango * tubi + percorso[i].posizione];
            variazione = std::max(variazione, std::fabs(a.h - m_hPrima[static_cast<std::size_t>(i)]) / kCpRiferimento);
        }
        variazione = std::max(variazione, std::fabs(uscita - uscitaPrima));
        uscitaPrima = uscita;
        if (variazione <= tol) {
            m_tUscitaCircuito[c] = uscita;
            return;
        }
    }
    m_convergito = false;
    m_tUscitaCircuito[c] = uscitaPrima;
}

void CModelloBatteria::Invalida()
{
    m_gas.Invalida();
    m_liq.Invalida();
    m_stimaUscita.clear();
    m_stimaPendenza.clear();
}

CModelloBatteria::Esito CModelloBatteria::Valuta(const Dati& d)
{
    m_d = &d;
    m_convergito = true;
    Esito es;
    const CGeometriaBatteria& g = *d.geometria;
    const CCircuitazione& circ = *d.circuiti;
    const int tubi = circ.Tubi(), ranghi = circ.Ranghi();
    const int n = tubi * ranghi;
    if (!(d.mAria > 0.0) || !(d.mLiquido > 0.0) || n <= 0) return es;

    const double tMin = std::min(d.tAria, d.tLiquido), tMax = std::max(d.tAria, d.tLiquido);
    m_tMin = tMin;
    m_tMax = tMax;
    m_gas.Prepara(*d.gas, tMin - 5.0, tMax + 5.0);
    m_liq.Prepara(*d.liquido, tMin - 1.0, tMax + 1.0);
    m_ariaIngresso = {d.gas->Entalpia(d.tAria, d.xAria), d.xAria, d.tAria};

    m_uscita.assign(n, m_ariaIngresso);
    m_q.assign(n, 0.0);
    m_condensa.assign(n, 0.0);
    m_tIn.assign(n, d.tLiquido);
    m_tOut.assign(n, d.tLiquido);
    m_bagnato.assign(n, 0.0);
    m_tUscitaCircuito.assign(circ.Circuiti(), d.tLiquido);
    m_hPrima.resize(static_cast<std::size_t>(circ.TubiMax()));
    if (static_cast<int>(m_stimaUscita.size()) != circ.Circuiti()) {
        // Another layout: every circuit starts from the last solution of the previous one.
        const double uscita = m_stimaUscita.empty() ? -1e30 : m_stimaUscita.back();
        const double pendenza = m_stimaPendenza.empty() ? 0.0 : m_stimaPendenza.back();
        m_stimaUscita.assign(circ.Circuiti(), uscita);
        m_stimaPendenza.assign(circ.Circuiti(), pendenza);
    }

    Costanti k;
    k.mStriscia = d.mAria / tubi;
    const int perPassaggio = circ.Circuiti() / circ.Passaggi();
    k.mCircuito = d.mLiquido / perPassaggio;
    k.aEsterna = g.aEsterna;
    k.quotaAlette = g.aAlette / g.aEsterna;
    k.aInterna = g.aInterna;
    k.rParete = std::log(g.de / g.di) / (2.0 * std::numbers::pi * g.kTubo * g.lunghezza);
    k.rFoulingEsterno = d.foulingEsterno / g.aEsterna;
    k.rFoulingInterno = d.foulingInterno / g.aInterna;
    k.sezione = g.sezioneTubo;
    k.diametro = g.di;
    k.tubo = latoTubi::Tubo(g.di / g.lunghezza);
    k.riscaldato = d.tLiquido < d.tAria;
    k.alettata = g.alettatura != CGeometriaBatteria::NUDO;
    k.mAletta2 = k.alettata ? 2.0 / (g.kAletta * g.sf) : 0.0;
    DividiPortata(k, d.tLiquido);

    const double mUmida = d.mAria * (1.0 + d.xAria);
    const double gm = mUmida / (g.aMinima * tubi);
    es.gAria = gm;
    es.rhoAriaIngresso = d.gas->Densita(d.tAria, d.xAria);

    // Two passes: air properties at the inlet, then at the mean air temperature.
    double tFilm = d.tAria;
    for (int passata = 0; passata < 2; ++passata) {
        CLatoAria::Proprieta p;
        p.rho = d.gas->Densita(tFilm, d.xAria);
        p.mu = d.gas->Viscosita(tFilm);
        p.k = d.gas->Conducibilita(tFilm);
        p.cp = m_gas.Cp(tFilm, d.xAria) / (1.0 + d.xAria);
        es.aria = d.latoAria->Calcola(gm, p);
        k.hSecco = es.aria.h;
        k.hUmido = es.aria.hUmido;
        es.efficienzaAletta = k.alettata ? d.aletta->Efficienza(std::sqrt(k.hSecco * k.mAletta2)) : 1.0;
        k.etaSecco = 1.0 - k.quotaAlette * (1.0 - es.efficienzaAletta);
        k.roSecco = 1.0 / (k.etaSecco * k.hSecco * k.aEsterna) + k.rFoulingEsterno;
        k.zSecco = CEfficienzaAletta::ParametroEquivalente(es.efficienzaAletta);

        // Passes whose tubes meet one another's air settle together: each
        // pass's inlet is the last giro's outlet of the pass before, until it
        // moves no more than the circuits' own shooting resolves it.
        const double tolPassaggi = std::max(1e-9, 10.0 * d.tolleranza);
        double variazione = 1.0;
        for (int giro = 0; giro < 60 && variazione > tolPassaggi; ++giro) {
            variazione = 0.0;
            double tPassaggio = d.tLiquido;
            for (int p0 = 0; p0 < circ.Passaggi(); ++p0) {
                double somma = 0.0;
                for (int c : circ.Ordine()) {
                    if (circ.Passaggio(c) != p0) continue;
                    const int r = circ.Simile(c);
                    if (r == c) {
                        Costanti kc = k;
                        kc.mCircuito = m_mCircuito[c];
                        RisolviCircuito(kc, c, tPassaggio);
                    } else {
                        circ.PerTubiCorrispondenti(c, r, [this](int ca, int cb) {
                            m_uscita[ca] = m_uscita[cb];
                            m_q[ca] = m_q[cb];
                            m_condensa[ca] = m_condensa[cb];
                            m_bagnato[ca] = m_bagnato[cb];
                            m_tIn[ca] = m_tIn[cb];
                            m_tOut[ca] = m_tOut[cb];
                        });
                        m_tUscitaCircuito[c] = m_tUscitaCircuito[r];
                    }
                    somma += m_mCircuito[c] * m_tUscitaCircuito[c];
                }
                tPassaggio = somma / d.mLiquido;
            }
            if (!circ.Ciclico()) break;
            variazione = std::fabs(tPassaggio - es.tLiquidoUscita);
            es.tLiquidoUscita = tPassaggio;
            if (giro == 59 && variazione > tolPassaggi) m_convergito = false;
        }

        // Mixed air outlet.
        double q = 0.0, condensa = 0.0, aBagnata = 0.0;
        for (int i = 0; i < n; ++i) {
            q += m_q[i];
            condensa += m_condensa[i];
            aBagnata += m_bagnato[i];
        }
        es.q = -q;
        es.condensa = condensa;
        es.quotaBagnata = aBagnata / n;
        es.hAriaIngresso = m_ariaIngresso.h;
        es.hAriaUscita = m_ariaIngresso.h + q / d.mAria;
        // The mixed outlet's humidity from the water the tubes removed (the
        // streams' own outlets agree with it within the iterations' tolerance).
        es.xAriaUscita = condensa > 0.0 ? d.xAria - condensa / d.mAria : d.xAria;
        es.tAriaUscita = m_gas.Temperatura(es.hAriaUscita, es.xAriaUscita, d.tAria);
        tFilm = 0.5 * (d.tAria + es.tAriaUscita);
    }
    // The outlet temperature refined on the gas object's own enthalpy (the
    // table interpolates it linearly), so that the duty read from the air's
    // states is the one the tubes exchanged.
    for (int i = 0; i < 2; ++i)
        es.tAriaUscita += (es.hAriaUscita - d.gas->Entalpia(es.tAriaUscita, es.xAriaUscita)) / m_gas.Cp(es.tAriaUscita, es.xAriaUscita);

    m_stimaUscita = m_tUscitaCircuito;

    // Liquid outlet from the duty, so that both sides balance exactly.
    const double dh = es.q / d.mLiquido; // J/kg gained by the liquid
    double tOut = d.tLiquido + dh / m_liq.Cp(d.tLiquido);
    for (int i = 0; i < 30; ++i) {
        const double r = m_liq.DeltaEntalpia(d.tLiquido, tOut) - dh;
        if (std::fabs(r) <= 1e-12 * (std::fabs(dh) + 1.0)) break;
        tOut -= r / m_liq.Cp(tOut);
    }
    es.tLiquidoUscita = tOut;
    es.qSensibile = -d.mAria * (d.gas->Entalpia(es.tAriaUscita, d.xAria) - m_ariaIngresso.h);
    if (es.condensa <= 0.0) es.qSensibile = es.q;

    // Conductances and tube-side figures at the mean liquid temperature.
    const double tMedia = 0.5 * (d.tLiquido + tOut);
    const double mu = m_liq.Viscosita(tMedia), rho = m_liq.Densita(tMedia), cpL = m_liq.Cp(tMedia), kl = m_liq.Conducibilita(tMedia);
    es.reLiquido = k.mCircuito * g.di / (g.sezioneTubo * mu);
    es.velLiquido = k.mCircuito / (rho * g.sezioneTubo);
    es.hInterno = latoTubi::Nusselt(d.correlazione, es.reLiquido, mu * cpL / kl, k.tubo, k.riscaldato, 1.0) * kl / g.di;
    es.hEsterno = k.hSecco;
    es.efficienzaSuperficie = k.etaSecco;
    const double rTubo = 1.0 / (k.etaSecco * k.hSecco * k.aEsterna) + k.rFoulingEsterno + k.rParete + 1.0 / (es.hInterno * k.aInterna) + k.rFoulingInterno;
    es.ua = n / rTubo;
    es.resistenzaParete = k.rParete * g.aEsterna;

    // Liquid pressure drop: straight tubes, return bends, inlet and outlet of
    // every pass; the circuits of a pass in parallel, weighted by their flows.
    double dp = 0.0;
    // Tubes at the mean temperature carrying the same flow share one friction factor.
    double reAttrito = -1.0, attrito = 0.0;
    for (int p0 = 0; p0 < circ.Passaggi(); ++p0) {
        double dpPassaggio = 0.0;
        for (int c = p0 * perPassaggio; c < (p0 + 1) * perPassaggio; ++c) {
            const CCircuitazione::Cella* percorso = circ.Percorso(c);
            const double m = m_mCircuito[c];
            double dpCircuito = 0.0;
            for (int i = 0; i < circ.TubiDi(c); ++i) {
                const int cella = percorso[i].rango * tubi + percorso[i].posizione;
                const double t = d.dpTempMedia ? tMedia : 0.5 * (m_tIn[cella] + m_tOut[cella]);
                const double rhoT = m_liq.Densita(t), muT = m_liq.Viscosita(t);
                const double v = m / (rhoT * g.sezioneTubo);
                const double reT = rhoT * v * g.di / muT;
                const double pd = 0.5 * rhoT * v * v;
                if (reT != reAttrito) {
                    reAttrito = reT;
                    attrito = latoTubi::Attrito(reT, 1.5e-6 / g.di);
                }
                dpCircuito += attrito * g.lunghezza / g.di * pd;
                if (i > 0) dpCircuito += latoTubi::PerditaCurva(reT, g.di) * pd;
            }
            dpPassaggio += m / d.mLiquido * dpCircuito;
        }
        dp += dpPassaggio + 1.5 * 0.5 * rho * es.velLiquido * es.velLiquido;
    }
    // The headers the whole flow enters and leaves by.
    const double tIn = d.dpTempMedia ? tMedia : d.tLiquido, tUscita = d.dpTempMedia ? tMedia : tOut;
    es.collettori = {d.mLiquido, m_liq.Densita(tIn), m_liq.Viscosita(tIn), m_liq.Densita(tUscita), m_liq.Viscosita(tUscita), 0.0};
    if (d.collettori) dp += d.collettori->Perdita(es.collettori);
    es.dpLiquido = dp;

    const double rhoOut = d.gas->Densita(es.tAriaUscita, es.xAriaUscita);
    es.dpAria = d.latoAria->PerditaCarico(es.aria, gm, es.rhoAriaIngresso, rhoOut, es.quotaBagnata);
    es.dpAriaSecco = d.latoAria->PerditaCarico(es.aria, gm, es.rhoAriaIngresso, rhoOut, 0.0);
    es.valido = m_convergito && Coerente(es);
    return es;
}

void CModelloBatteria::DividiPortata(const Costanti& k, double tLiquido)
{
    // Circuits of different lengths between the same headers carry the flows
    // that give them the same pressure drop. The straight tubes' friction goes
    // as the flow to the power n = 2 + dln f/dln Re (1 in laminar flow, about
    // 1.75 in turbulent flow) at the mean flow of a circuit, so a circuit of q
    // tubes carries a flow proportional to q^(-1/n).
    const CCircuitazione& circ = *m_d->circuiti;
    const int circuiti = circ.Circuiti(), perPassaggio = circuiti / circ.Passaggi();
    m_mCircuito.assign(circuiti, k.mCircuito);
    if (circ.TubiDi(circuiti - 1) == circ.TubiMax()) return;
    const double re = std::max(k.mCircuito * k.diametro / (k.sezione * m_liq.Viscosita(tLiquido)), 1.0);
    const double rugosita = 1.5e-6 / k.diametro;
    const double n = 2.0 + std::log(latoTubi::Attrito(1.01 * re, rugosita) / latoTubi::Attrito(re, rugosita)) / std::log(1.01);
    for (int p0 = 0; p0 < circ.Passaggi(); ++p0) {
        double somma = 0.0;
        for (int c = p0 * perPassaggio; c < (p0 + 1) * perPassaggio; ++c) somma += std::pow(circ.TubiDi(c), -1.0 / n);
        for (int c = p0 * perPassaggio; c < (p0 + 1) * perPassaggio; ++c)
            m_mCircuito[c] = m_d->mLiquido * std::pow(circ.TubiDi(c), -1.0 / n) / somma;
    }
}

bool CModelloBatteria::Coerente(const Esito& es) const
{
    // Every number finite, every tube's liquid and air between the two inlet
    // temperatures, the heat leaving the warmer stream.
    const Dati& d = *m_d;
    const double tMin = std::min(d.tAria, d.tLiquido), tMax = std::max(d.tAria, d.tLiquido);
    const double tol = std::max(1e-6 * (tMax - tMin), 10.0 * d.tolleranza) + 1e-9;
    auto fra = [&](double t, double tolleranza) { return t >= tMin - tolleranza && t <= tMax + tolleranza; };
    // Inside the coil a liquid that settles at the air's temperature within a
    // few tubes carries the round-off of its iterations (a thousandth of the span).
    const double tolTubi = std::max(tol, 1e-3 * (tMax - tMin));
    for (std::size_t i = 0; i < m_tIn.size(); ++i)
        if (!fra(m_tIn[i], tolTubi) || !fra(m_tOut[i], tolTubi) || !fra(m_uscita[i].t, tolTubi)) return false;
    const double verso = d.tLiquido < d.tAria ? 1.0 : -1.0; // the air is cooled: heat taken from it
    return std::isfinite(es.q) && std::isfinite(es.tAriaUscita) && std::isfinite(es.tLiquidoUscita) && std::isfinite(es.dpLiquido)
        && std::isfinite(es.dpAria) && std::isfinite(es.hInterno) && std::isfinite(es.ua) && verso * es.q >= 0.0 && fra(es.tAriaUscita, tol)
        && fra(es.tLiquidoUscita, tol);
}
