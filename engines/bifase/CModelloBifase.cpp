#include "CModelloBifase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "CLatoTubi.h"
#include "CModelloBatteria.h"
#include "Risolutori.h"

namespace {

constexpr int kMaxGiri = 80;           // sweeps before the evaluation is declared not converged
constexpr int kGiriStallo = 20;        // sweeps within which the largest change must halve, or the sweeps have stalled
constexpr int kMaxParti = 5;           // parts of one tube (a zone change each)
constexpr double kKImbocco = 0.5;      // header to tube (sudden contraction)
constexpr double kKSbocco = 1.0;       // tube to header (sudden expansion)
constexpr double kScalaAria = 1e4;     // J/kg, scale of the air enthalpy changes in the convergence test
constexpr double kScalaT = 10.0;       // K, the same for the film temperature
constexpr double kInfinito = std::numeric_limits<double>::infinity();
constexpr double kPasso = 0.5;           // K, half-step of the air-side slopes
constexpr double kScalaUmidita = 2.5e6;  // J/kg, humidity in the state vector of the sweeps (its latent heat)
constexpr double kScalaPressione = 1e4;  // per bar, pressure in the state vector
constexpr double kScalaFilm = 1e3;       // J/kg K, film temperature in the state vector
constexpr double kThetaMax = 10.0;       // larger mixing weights are not trusted
constexpr double kRegolarizzazione = 1e-10; // of the mixing weights' normal equations, times their trace
constexpr double kTolleranzaParte = 1e-7; // relative, of the heat of a part and of the length where a zone ends
constexpr double kWMinimo = 1e-3;        // W/m, below which the heat of a part is held to an absolute tolerance
constexpr int kMaxPassiParte = 40;
constexpr int kMaxPassiConfine = 40;     // of the length at which a part reaches a saturation line
constexpr double kEsponenteDpPortata = 1.8; // a circuit's pressure drop ~ its flow^1.8 (turbulent friction)
constexpr double kQuotaMinima = 1e-3;       // of the mean flow, the least a circuit is given
// Share of that move a sweep makes: a condensing circuit's pressure drop
// follows its flow less steeply than m^1.8 at a low flow (its liquid
// laminar), where the whole move overshoots and the shares swing.
constexpr double kRilassamentoQuote = 0.5;

using Saturo = CTabellaRefrigerante::Saturo;

latoBifase::Saturazione Fasi(const Saturo& s)
{
    return {s.rhoL, s.rhoV, s.muL, s.muV, s.kL, s.kV, s.cpL, s.cpV, s.hV - s.hL, s.p, 0.5 * (s.tBolla + s.tRugiada) + 273.15};
}

double Titolo(double h, const Saturo& s) { return (h - s.hL) / (s.hV - s.hL); }

} // namespace

struct CModelloBifase::Costanti {
    double mStriscia = 0.0;    // dry gas per tube position, kg/s
    double mCircuito = 0.0;    // refrigerant per circuit, kg/s
    double g = 0.0;            // refrigerant mass flux, kg/s m2
    double aEsterna = 0.0, quotaAlette = 0.0, aInterna = 0.0, lunghezza = 0.0;
    double hSecco = 0.0, hUmido = 0.0;
    double mAletta2 = 0.0;     // 2 / (k t) of the fin
    double etaSecco = 1.0;
    double zSecco = 0.0;       // m L of the straight fin as efficient as the dry fin
    double rParete = 0.0, rFoulingEsterno = 0.0, rFoulingInterno = 0.0; // K/W per tube
    double diametro = 0.0;
    latoTubi::Tubo tubo;
    bool alettata = true;
};

struct CModelloBifase::Contesto {
    const Aria* in = nullptr;  // air reaching the tube
    double cpAria = 0.0;       // its dh/dt, J/kg K
    double rugiada = 0.0;      // its dew point, °C
    int verso = 1;             // +1 the refrigerant gives heat to the air, -1 takes it
    latoBifase::Fattori fattori;
    double hVapore = 0.0;      // vapour-only coefficient (dry-out, a blend's glide), W/m2 K
    Stima stima;
};

struct CModelloBifase::Parte {
    double q = 0.0;            // W to the air
    double dp = 0.0;           // Pa
    double hi = 0.0;           // inner coefficient, W/m2 K
    double condensa = 0.0;     // kg/s
    double brina = 0.0;        // kg/s of it frozen on a wall below 0 °C
    double bagnato = 0.0;      // wet share of its surface
    Aria out;
    Stima stima;               // of a two-phase part
};

const CModelloBifase::Aria& CModelloBifase::AriaMonte(int cella) const
{
    const int m = m_d->circuiti->Monte(cella);
    return m < 0 ? m_ariaIngresso : m_uscita[static_cast<std::size_t>(m)];
}

// The gas table is linear between its nodes, so its own slopes jump there; the
// slopes over a wider step are continuous, which the sweeps need to settle.
double CModelloBifase::CpAria(double t, double x) const
{
    return (m_gas.Entalpia(t + kPasso, x) - m_gas.Entalpia(t - kPasso, x)) / (2.0 * kPasso);
}

double CModelloBifase::PendenzaSatura(double t) const
{
    return (m_gas.EntalpiaSatura(t + kPasso) - m_gas.EntalpiaSatura(t - kPasso)) / (2.0 * kPasso);
}

void CModelloBifase::Misto(double p, double h, int verso, double& rho, double& mu) const
{
    const CTabellaRefrigerante& tab = *m_d->refrigerante;
    Saturo s;
    tab.Saturazione(p, s);
    const Zona z = ZonaDi(h, s, verso);
    if (z == BIFASE) {
        const double x = std::clamp(Titolo(h, s), 0.0, 1.0);
        rho = 1.0 / (x / s.rhoV + (1.0 - x) / s.rhoL);
        mu = 1.0 / (x / s.muV + (1.0 - x) / s.muL);
        return;
    }
    CTabellaRefrigerante::Fase fase;
    if (z == SURRISCALDATO) tab.Vapore(tab.TVapore(h, s), p, s, fase);
    else tab.Liquido(tab.TLiquido(h, s), fase);
    rho = fase.rho;
    mu = fase.mu;
}

double CModelloBifase::PerditaCollettori(const CCollettori::Lato& lato, double p, double h, int verso) const
{
    if (!lato.Presente() || !m_d->refrigerante->InCampo(p)) return 0.0;
    double rho = 0.0, mu = 0.0;
    Misto(p, h, verso, rho, mu);
    return CCollettori::Perdita(lato, m_d->mRefrigerante, rho, mu) * 1e-5;
}

risultato::FlussoCollettori CModelloBifase::FlussoCollettori(const Dati& d, const Esito& es)
{
    const Dati* prima = m_d;
    m_d = &d;
    risultato::FlussoCollettori f;
    f.m = d.mRefrigerante;
    const int verso = d.condensatore ? 1 : -1;
    Misto(d.pNota, d.hIngresso, verso, f.rhoIngresso, f.muIngresso);
    Misto(es.pUscita, es.hUscita, verso, f.rhoUscita, f.muUscita);
    constexpr double kPasso = 0.01; // bar
    const CTabellaRefrigerante& tab = *d.refrigerante;
    if (tab.InCampo(es.pUscita - kPasso)) {
        Saturo a, b;
        tab.Saturazione(es.pUscita, a);
        tab.Saturazione(es.pUscita - kPasso, b);
        f.dTsatDp = (a.tRugiada - b.tRugiada) / (kPasso * 100.0);
    }
    m_d = prima;
    return f;
}

CModelloBifase::Zona CModelloBifase::ZonaDi(double h, const Saturo& s, int verso) const
{
    // On a saturation line (within round-off) the zone is the one the refrigerant is moving into.
    const double eps = 1e-9 * (s.hV - s.hL);
    if (h > s.hV + eps) return SURRISCALDATO;
    if (h < s.hL - eps) return SOTTORAFFREDDATO;
    if (h >= s.hV - eps) return verso > 0 ? BIFASE : SURRISCALDATO;
    if (h <= s.hL + eps) return verso > 0 ? SOTTORAFFREDDATO : BIFASE;
    return BIFASE;
}

double CModelloBifase::Elemento(const Costanti& k, const Contesto& ctx, double tR, double cR, double ri, double f, Parte& pt) const
{
    ++m_lavoro;
    const Dati& d = *m_d;
    const Aria& in = *ctx.in;
    const double cpA = ctx.cpAria;
    const double mS = k.mStriscia * f;
    const double aE = k.aEsterna * f;
    const double roSecco = 1.0 / (k.etaSecco * k.hSecco * aE) + k.rFoulingEsterno / f;
    const double rw = k.rParete / f, rif = ri / f;
    double q = CModelloBatteria::Conduttanza(1.0 / (roSecco + rw + rif), mS * cpA, cR) * (tR - in.t);
    // Wet where the surface is colder than the dew point of the air reaching it
    // (see CModelloBatteria): the wet part by the enthalpy potential with the
    // efficiency of the wet stretch of fin, in parallel with the dry rest.
    pt.bagnato = 0.0;
    double etaUmido = 1.0;
    const double tRMedia = std::isfinite(cR) ? tR - 0.5 * q / cR : tR;
    const CEfficienzaAletta::Bagnatura bagnatura = tR < in.t
        ? CEfficienzaAletta::Bagnata(k.zSecco, k.alettata ? k.quotaAlette : 0.0, tRMedia, (rif + rw) / (rif + rw + roSecco), in.t, in.t + q / (mS * cpA),
                                     ctx.rugiada)
        : CEfficienzaAletta::Bagnatura{};
    double xUmido = in.x;
    bool gelo = false;
    if (bagnatura.quota > 0.0) {
        const double tParete = tR + (in.t - tR) * (rif + rw) / (rif + rw + roSecco);
        gelo = tParete < 0.0;
        const double hsR = m_gas.EntalpiaSatura(tR);
        // Saturation slope between the refrigerant and the wall, over at least
        // two half-steps so that it is continuous as the two temperatures meet.
        const double dtR = std::max(tParete - tR, 2.0 * kPasso);
        const double br = (m_gas.EntalpiaSatura(tR + dtR) - hsR) / dtR;
        const double bw = PendenzaSatura(tParete);
        etaUmido = k.alettata ? d.aletta->EfficienzaSuperficieUmida(std::sqrt(k.hUmido * k.mAletta2 * bw / cpA), bagnatura, k.quotaAlette) : 1.0;
        const double ro = cpA / (etaUmido * k.hUmido * aE) + bw * k.rFoulingEsterno / f;
        const double ua = 1.0 / (ro + br * (rw + rif));
        // A surface below the dew point gains the latent heat: its wet part never
        // takes less heat than it would dry.
        const double qU = std::min(CModelloBatteria::Conduttanza(ua, mS, cR / br) * (hsR - in.h), q);
        const CModelloBatteria::UscitaUmida uscita = CModelloBatteria::UscitaBagnata(
            m_gas, in.h, in.x, in.t + q / (mS * cpA), q / mS, qU / mS, etaUmido * k.hUmido * aE / (mS * cpA), tParete, bagnatura);
        xUmido = uscita.x;
        pt.bagnato = bagnatura.quota;
        q += bagnatura.quota * (uscita.dh * mS - q);
    }
    pt.out.h = in.h + q / mS;
    pt.out.x = in.x + pt.bagnato * (xUmido - in.x);
    pt.condensa = 0.0;
    if (pt.bagnato > 0.0) {
        const double t = m_gas.Temperatura(pt.out.h, pt.out.x, in.t + q / (mS * cpA));
        if (pt.out.x > m_gas.XSatura(t)) pt.out.x = std::min(pt.out.x, m_gas.XSatura(m_gas.TemperaturaSatura(pt.out.h, t)));
        pt.condensa = mS * (in.x - pt.out.x);
    }
    pt.brina = gelo ? pt.condensa : 0.0;
    pt.q = q;
    return q;
}

void CModelloBifase::CalcolaParte(const Costanti& k, const Contesto& ctx, Zona z, double p, double h, const Saturo& s, double f,
                                  Parte& pt) const
{
    const Dati& d = *m_d;
    const CTabellaRefrigerante& tab = *d.refrigerante;
    const double m = k.mCircuito, g = k.g, di = k.diametro;
    auto resistenza = [&](double hi) { return 1.0 / (hi * k.aInterna) + k.rFoulingInterno; };
    if (z != BIFASE) {
        TuboFase& tf = m_tuboFase;
        const bool riscaldato = ctx.verso < 0;
        if (!(tf.valido && tf.z == z && tf.p == p && tf.h == h && tf.g == g && tf.di == di && tf.dSuL == k.tubo.dSuL && tf.riscaldato == riscaldato)) {
            CTabellaRefrigerante::Fase fase;
            double tR;
            if (z == SURRISCALDATO) {
                tR = tab.TVapore(h, s);
                tab.Vapore(tR, p, s, fase);
            } else {
                tR = tab.TLiquido(h, s);
                tab.Liquido(tR, fase);
            }
            const double re = g * di / fase.mu;
            const double hi = latoTubi::Nusselt(latoTubi::GNIELINSKI, re, fase.mu * fase.cp / fase.k, k.tubo, riscaldato, 1.0) * fase.k / di;
            tf = {true, z, p, h, g, di, k.tubo.dSuL, riscaldato, tR, fase.cp, hi, latoBifase::AttritoFase(re) * g * g / (2.0 * fase.rho * di)};
        }
        pt.hi = tf.hi;
        Elemento(k, ctx, tf.tR, m * tf.cp, resistenza(pt.hi), f, pt);
        pt.dp = tf.attrito * k.lunghezza * f;
        return;
    }
    const latoBifase::Fattori& fat = ctx.fattori;
    const double hLV = s.hV - s.hL;
    const double x = Titolo(h, s);
    const double glide = s.tRugiada - s.tBolla;
    const double tR = s.tBolla + std::clamp(x, 0.0, 1.0) * glide;
    const double cR = glide > 1e-6 ? m * hLV / glide : kInfinito;
    // The coefficient depends on the part's own heat (its mean quality, the
    // heat flux, the condensing wall temperature difference): the heat per unit
    // length w that reproduces itself is found by secants, from the value of
    // the tube's last evaluation when there is one. A part is rated at most up
    // to the saturation line it heads for (a longer one is only a trial of the
    // search for where it reaches the line): its mean quality lies no further
    // than half way to that line, so that past the line the coefficient holds
    // the value it has where the line is reached.
    const double xIngresso = std::clamp(x, 0.0, 1.0);
    auto modello = [&](double w) {
        const double flusso = std::fabs(w) / k.aInterna;
        const double xMedio = x - 0.5 * w * f / (m * hLV);
        const double xCoefficiente = w > 0.0 ? std::max(xMedio, 0.5 * xIngresso) : std::min(xMedio, 0.5 * (1.0 + xIngresso));
        pt.hi = d.condensatore ? latoBifase::Condensazione(fat, xCoefficiente, flusso)
                               : latoBifase::ConScorrimento(latoBifase::Ebollizione(fat, xCoefficiente, flusso, ctx.hVapore), xCoefficiente,
                                                            s.cpV, glide, hLV, ctx.hVapore);
        return Elemento(k, ctx, tR, cR, resistenza(pt.hi), f, pt) / f;
    };
    // The residual r(w) = model(w) - w falls as w grows (the heat changes less
    // than the flux and the quality that set the coefficient): secants, kept
    // inside the bracket the residuals' signs give (halving when a secant
    // leaves it), ending with the part evaluated at the root.
    double lo = -kInfinito, hi = kInfinito;
    auto residuo = [&](double w) {
        const double r = modello(w) - w;
        (r > 0.0 ? lo : hi) = w;
        return r;
    };
    auto fatto = [&](double w, double r) { return std::fabs(r) <= kTolleranzaParte * std::max(std::fabs(w), kWMinimo); };
    double wA = ctx.stima.valida ? ctx.stima.w : modello(0.0);
    double rA = residuo(wA);
    if (!fatto(wA, rA)) {
        double wB = wA + rA;
        for (int i = 0; i < kMaxPassiParte; ++i) {
            const double rB = residuo(wB);
            if (fatto(wB, rB) || rB == rA) break;
            double wN = wB - rB * (wB - wA) / (rB - rA);
            if (!(wN > lo && wN < hi)) wN = std::isfinite(lo) && std::isfinite(hi) ? 0.5 * (lo + hi) : wB + rB;
            wA = wB;
            rA = rB;
            wB = wN;
        }
    }
    const double q = pt.q;
    pt.stima = {q / f, true};
    const double xUscita = std::clamp(x - q / (m * hLV), 0.0, 1.0);
    pt.dp = latoBifase::GradienteAttrito(fat, 0.5 * (std::clamp(x, 0.0, 1.0) + xUscita)) * k.lunghezza * f;
    // An evaporating flow accelerates; the pressure a condensing one regains is left out.
    if (q < 0.0) pt.dp += std::max(0.0, latoBifase::FlussoQuantitaMoto(fat, xUscita) - latoBifase::FlussoQuantitaMoto(fat, std::clamp(x, 0.0, 1.0)));
}

double CModelloBifase::Curva(const Costanti& k, const Contesto& ctx, double p, double h) const
{
    // A return bend costs an equivalent length of the local frictional gradient;
    // the length (the bend's loss coefficient over the friction factor of the
    // whole flow as saturated liquid) is the same in every zone, so that the loss
    // runs on smoothly as the state crosses a saturation line.
    const CTabellaRefrigerante& tab = *m_d->refrigerante;
    Saturo s;
    tab.Saturazione(p, s);
    const double g = k.g, di = k.diametro;
    const double reLO = g * di / s.muL;
    const double lunghezza = latoTubi::PerditaCurva(reLO, di) * di / latoBifase::AttritoFase(reLO);
    const Zona z = ZonaDi(h, s, ctx.verso);
    if (z == BIFASE) return lunghezza * latoBifase::GradienteAttrito(ctx.fattori, Titolo(h, s));
    CTabellaRefrigerante::Fase fase;
    if (z == SURRISCALDATO) tab.Vapore(tab.TVapore(h, s), p, s, fase);
    else tab.Liquido(tab.TLiquido(h, s), fase);
    return lunghezza * latoBifase::AttritoFase(g * di / fase.mu) * g * g / (2.0 * fase.rho * di);
}

bool CModelloBifase::Percorri(const Costanti& k, int cella, const Aria& in, double& p, double& h, int& verso, double& curva)
{
    const CTabellaRefrigerante& tab = *m_d->refrigerante;
    if (!tab.InCampo(p)) return false;
    StatoTubo& st = m_tubi[cella];
    st.pIngresso = p;
    st.hIngresso = h;
    // What the parts of this tube share: the air reaching it, the two-phase
    // groups at its inlet pressure, the estimates of its last evaluation.
    Contesto ctx;
    ctx.in = &in;
    ctx.cpAria = CpAria(in.t, in.x);
    ctx.rugiada = in.x > 0.0 ? m_gas.Rugiada(in.x) : -kInfinito;
    ctx.verso = verso;
    ctx.stima = m_stima[cella];
    Saturo s;
    tab.Saturazione(p, s);
    ctx.fattori = m_gruppi.validi ? latoBifase::Prepara(Fasi(s), k.g, k.diametro, m_d->idrocarburo, m_gruppi)
                                  : latoBifase::Prepara(Fasi(s), k.g, k.diametro, m_d->idrocarburo);
    if (!m_d->condensatore) {
        const double reV = k.g * k.diametro / s.muV;
        ctx.hVapore = latoTubi::Nusselt(latoTubi::GNIELINSKI, reV, s.muV * s.cpV / s.kV, k.tubo, true, 1.0) * s.kV / k.diametro;
    }
    double resto = 1.0, q = 0.0, xAria = 0.0, condensa = 0.0, brina = 0.0, hiMedio = 0.0, bagnato = 0.0;
    for (int i = 0; i < kMaxParti && resto > 1e-12; ++i) {
        if (i > 0) {
            if (!tab.InCampo(p)) return false;
            tab.Saturazione(p, s);
        }
        const Zona z = ZonaDi(h, s, ctx.verso);
        Parte pt;
        double f = resto;
        CalcolaParte(k, ctx, z, p, h, s, f, pt);
        const int v = pt.q > 0.0 ? 1 : (pt.q < 0.0 ? -1 : ctx.verso);
        // The saturation line ahead of the refrigerant, if any.
        double confine = kInfinito;
        if (v > 0 && z != SOTTORAFFREDDATO) confine = z == SURRISCALDATO ? s.hV : s.hL;
        if (v < 0 && z != SURRISCALDATO) confine = z == SOTTORAFFREDDATO ? s.hL : s.hV;
        const bool attraversa = std::isfinite(confine) && (h - pt.q / k.mCircuito - confine) * (h - confine) < 0.0;
        if (attraversa && i < kMaxParti - 1) {
            // The length at which the line is reached: the enthalpy change grows
            // with the length (linearly for a pure fluid changing phase), found
            // by false position (Illinois) inside the bracket of the lengths
            // short of the line and past it, to round-off, so that the result
            // is a smooth function of the inputs.
            const double obiettivo = confine - h;
            auto scarto = [&](double lunghezza) {
                CalcolaParte(k, ctx, z, p, h, s, lunghezza, pt);
                return -pt.q / k.mCircuito - obiettivo;
            };
            // The part is left evaluated at the last length tried, the root.
            f = risolutori::Radice(scarto, 0.0, f, -obiettivo, -pt.q / k.mCircuito - obiettivo, 1e-12, kTolleranzaParte * std::fabs(obiettivo),
                                   kMaxPassiConfine)
                    .x;
        }
        if (z == BIFASE) m_stima[cella] = pt.stima;
        ctx.verso = v;
        q += pt.q;
        condensa += pt.condensa;
        brina += pt.brina;
        bagnato += f * pt.bagnato;
        xAria += f * pt.out.x;
        hiMedio += f * pt.hi;
        h -= pt.q / k.mCircuito;
        p -= pt.dp * 1e-5;
        resto -= f;
    }
    Aria& out = m_uscita[cella];
    out.h = in.h + q / k.mStriscia;
    out.x = xAria + resto * in.x;
    out.t = m_gas.Temperatura(out.h, out.x, in.t + q / (k.mStriscia * ctx.cpAria));
    st.pUscita = p;
    st.hUscita = h;
    st.q = q;
    m_condensa[cella] = condensa;
    m_brina[cella] = brina;
    m_bagnato[cella] = bagnato;
    m_hi[cella] = hiMedio;
    verso = ctx.verso;
    curva = tab.InCampo(p) ? Curva(k, ctx, p, h) : 0.0;
    return std::isfinite(p) && std::isfinite(h) && std::isfinite(out.t) && std::isfinite(curva);
}

bool CModelloBifase::Marcia(const Costanti& k, int c)
{
    const Dati& d = *m_d;
    const CTabellaRefrigerante& tab = *d.refrigerante;
    const CCircuitazione& circ = *d.circuiti;
    const int q = circ.TubiDi(c), tubi = circ.Tubi();
    const CCircuitazione::Cella* percorso = circ.Percorso(c);
    auto cella = [&](int i) { return percorso[i].rango * tubi + percorso[i].posizione; };
    // Pressure lost (bar) by a header connection at the state (p, h): a
    // contraction into the tube or an expansion out of it.
    auto perdita = [&](double kMinore, double p, double h, int verso) {
        double rho = 0.0, mu = 0.0;
        Misto(p, h, verso, rho, mu);
        return kMinore * k.g * k.g / (2.0 * rho) * 1e-5;
    };
    // The air reaching tube i: a tube of this circuit further along the
    // refrigerant (counter-flow) gives it as it was when the march began, so
    // that every march of one sweep sees the same air.
    for (int i = 0; i < q; ++i) {
        m_posizione[cella(i)] = i;
        m_uscitaPrima[i] = m_uscita[cella(i)];
    }
    auto ariaIn = [&](int i) -> const Aria& {
        const int m = circ.Monte(cella(i));
        if (m < 0) return m_ariaIngresso;
        const int j = m_posizione[m];
        return j > i ? m_uscitaPrima[j] : m_uscita[m];
    };
    // The march from the inlet pressure pIn: the outlet pressure, NaN when a
    // pressure leaves the tables.
    auto marcia = [&](double pIn) {
        double h = d.hIngresso;
        int verso = d.condensatore ? 1 : -1;
        if (!tab.InCampo(pIn)) return std::numeric_limits<double>::quiet_NaN();
        double p = pIn - perdita(kKImbocco, pIn, h, verso);
        for (int i = 0; i < q; ++i) {
            double curva = 0.0;
            if (!Percorri(k, cella(i), ariaIn(i), p, h, verso, curva)) return std::numeric_limits<double>::quiet_NaN();
            // A return bend after every tube but the last.
            if (i + 1 < q) p -= curva * 1e-5;
        }
        if (!tab.InCampo(p)) return std::numeric_limits<double>::quiet_NaN();
        p -= perdita(kKSbocco, p, h, verso);
        m_hUscita[c] = h;
        return p;
    };
    bool ok = true;
    if (!d.uscitaNota) {
        // The inlet pressure is known: the pressure follows the march from the inlet headers.
        const double p = marcia(d.pNota - m_dpCollettoriIngresso);
        m_pIngresso[c] = d.pNota;
        m_pUscita[c] = p;
        ok = std::isfinite(p) && p >= tab.PMin();
    } else if (const double pIn = std::max(m_pIngresso[c], d.pNota), pOut = marcia(pIn); std::isfinite(pOut) && pOut >= tab.PMin()) {
        // The outlet pressure is known: one march from the inlet pressure of the
        // last sweep, which moves by the outlet's mismatch (the outlet follows the
        // inlet about one to one); the sweeps converge it with the air states.
        m_pIngresso[c] = std::clamp(pIn + (d.pNota - pOut), d.pNota, tab.PMax());
        m_pUscita[c] = pOut;
    } else {
        // A march that leaves the tables: the inlet pressure whose march ends at
        // the outlet pressure, by false position. The outlet rises with the inlet
        // pressure at least as fast (a higher pressure never drops more), and a
        // pressure below the tables counts as too low an inlet.
        double ultimoIn = 0.0, ultimoOut = 0.0;
        auto scarto = [&](double pIn) {
            ultimoIn = pIn;
            ultimoOut = marcia(pIn);
            return std::isfinite(ultimoOut) ? ultimoOut - d.pNota : -d.pNota;
        };
        const double tolleranza = d.tolleranza * d.pNota;
        double pA = std::max(m_pIngresso[c], d.pNota), fA = scarto(pA);
        double pB = pA, fB = fA;
        for (int i = 0; i < 40 && (fB > 0.0) == (fA > 0.0) && std::fabs(fB) > tolleranza; ++i) {
            pA = pB;
            fA = fB;
            pB = std::clamp(pA - (i == 0 ? 1.0 : 2.0) * fA, d.pNota, tab.PMax());
            if (pB == pA) break;
            fB = scarto(pB);
        }
        double radice = pB;
        if ((fB > 0.0) != (fA > 0.0) && std::fabs(fB) > tolleranza)
            radice = risolutori::Radice(scarto, pA, pB, fA, fB, 1e-12 * d.pNota, tolleranza, 60).x;
        if (radice != ultimoIn) scarto(radice);
        m_pIngresso[c] = radice;
        m_pUscita[c] = ultimoOut;
        ok = std::isfinite(ultimoOut) && std::fabs(ultimoOut - d.pNota) <= 10.0 * tolleranza;
    }
    for (int i = 0; i < q; ++i) m_posizione[cella(i)] = -1;
    return ok;
}

void CModelloBifase::AggiornaAria(Costanti& k, double tFilm, Esito& es) const
{
    const Dati& d = *m_d;
    CLatoAria::Proprieta p;
    p.rho = d.gas->Densita(tFilm, d.xAria);
    p.mu = d.gas->Viscosita(tFilm);
    p.k = d.gas->Conducibilita(tFilm);
    p.cp = CpAria(tFilm, d.xAria) / (1.0 + d.xAria);
    es.aria = d.latoAria->Calcola(es.gAria, p);
    k.hSecco = es.aria.h;
    k.hUmido = es.aria.hUmido;
    es.efficienzaAletta = k.alettata ? d.aletta->Efficienza(std::sqrt(k.hSecco * k.mAletta2)) : 1.0;
    k.etaSecco = 1.0 - k.quotaAlette * (1.0 - es.efficienzaAletta);
    k.zSecco = CEfficienzaAletta::ParametroEquivalente(es.efficienzaAletta);
}

void CModelloBifase::Raccogli(double tFilm, std::vector<double>& v) const
{
    const std::size_t n = m_uscita.size();
    for (std::size_t i = 0; i < n; ++i) {
        v[2 * i] = m_uscita[i].h;
        v[2 * i + 1] = m_uscita[i].x * kScalaUmidita;
    }
    // An evaporator circuit's inlet pressure; a condenser circuit's share of
    // the flow, on the scale of the pressure (a change of tolerance x pressure).
    for (std::size_t c = 0; c < m_pIngresso.size(); ++c)
        v[2 * n + c] = (m_d->uscitaNota ? m_pIngresso[c] : m_quota[c] * m_d->pNota) * kScalaPressione;
    v.back() = tFilm * kScalaFilm;
}

void CModelloBifase::Applica(const std::vector<double>& v, double& tFilm)
{
    for (double x : v)
        if (!std::isfinite(x)) return;
    const std::size_t n = m_uscita.size();
    for (std::size_t i = 0; i < n; ++i) {
        Aria& a = m_uscita[i];
        a.h = v[2 * i];
        a.x = std::max(0.0, v[2 * i + 1] / kScalaUmidita);
        a.t = m_gas.Temperatura(a.h, a.x, a.t);
    }
    const CTabellaRefrigerante& tab = *m_d->refrigerante;
    for (std::size_t c = 0; c < m_pIngresso.size(); ++c)
        m_pIngresso[c] = m_d->uscitaNota ? std::clamp(v[2 * n + c] / kScalaPressione, m_d->pNota, tab.PMax()) : m_d->pNota;
    if (m_ripartizione) {
        for (std::size_t c = 0; c < m_quota.size(); ++c) m_quota[c] = std::max(v[2 * n + c] / kScalaPressione / m_d->pNota, kQuotaMinima);
        Normalizza(m_quota);
    }
    // The film temperature stays between the air inlet and the refrigerant.
    tFilm = std::clamp(v.back() / kScalaFilm, m_tMinAria, m_tMaxAria);
}

void CModelloBifase::Normalizza(std::vector<double>& quote)
{
    double somma = 0.0;
    for (double q : quote) somma += q;
    for (double& q : quote) q *= static_cast<double>(quote.size()) / somma;
}

void CModelloBifase::RipartisciPortata()
{
    // Each circuit's flow moves half way (in the logarithm) towards the one
    // that would drop the mean pressure (dp ~ m^1.8), the total kept.
    double dpMedio = 0.0;
    for (std::size_t c = 0; c < m_quota.size(); ++c) dpMedio += m_d->pNota - m_pUscita[c];
    dpMedio /= static_cast<double>(m_quota.size());
    if (!(dpMedio > 0.0)) return;
    for (std::size_t c = 0; c < m_quota.size(); ++c) {
        const double dp = m_d->pNota - m_pUscita[c];
        if (dp > 0.0) m_quota[c] = std::max(m_quota[c] * std::pow(dpMedio / dp, kRilassamentoQuote / kEsponenteDpPortata), kQuotaMinima);
    }
    Normalizza(m_quota);
}

bool CModelloBifase::Accelera()
{
    // Anderson acceleration: with the residuals f = g - x of the sweeps, the
    // next start is g - sum gamma_j dG_j, gamma minimising |f - sum gamma_j dF_j|
    // over the differences of the last kProfondita sweeps (normal equations,
    // slightly regularised); untrusted weights give the plain sweep.
    const std::size_t dimensione = m_statoG.size();
    const std::size_t slot = static_cast<std::size_t>(std::max(m_storia, 0) % kProfondita) * dimensione;
    double* dF = &m_dF[slot];
    double* dG = &m_dG[slot];
    for (std::size_t i = 0; i < dimensione; ++i) {
        const double f = m_statoG[i] - m_statoX[i];
        if (m_storia >= 0) {
            dF[i] = f - m_statoF[i];
            dG[i] = m_statoG[i] - m_statoGPrima[i];
        }
        m_statoF[i] = f;
        m_statoGPrima[i] = m_statoG[i];
    }
    ++m_storia;
    const int n = std::min(m_storia, kProfondita);
    m_statoX = m_statoG;
    if (n <= 0) return false;
    double a[kProfondita][kProfondita] = {}, b[kProfondita] = {};
    for (int j = 0; j < n; ++j) {
        const double* fj = &m_dF[static_cast<std::size_t>(j) * dimensione];
        for (std::size_t i = 0; i < dimensione; ++i) b[j] += fj[i] * m_statoF[i];
        for (int l = 0; l <= j; ++l) {
            const double* fl = &m_dF[static_cast<std::size_t>(l) * dimensione];
            double somma = 0.0;
            for (std::size_t i = 0; i < dimensione; ++i) somma += fj[i] * fl[i];
            a[j][l] = a[l][j] = somma;
        }
    }
    double traccia = 0.0;
    for (int j = 0; j < n; ++j) traccia += a[j][j];
    if (!(traccia > 0.0)) return false;
    for (int j = 0; j < n; ++j) a[j][j] += kRegolarizzazione * traccia;
    // Cholesky.
    double gamma[kProfondita];
    for (int j = 0; j < n; ++j) {
        for (int l = 0; l < j; ++l) {
            double somma = a[j][l];
            for (int m = 0; m < l; ++m) somma -= a[j][m] * a[l][m];
            a[j][l] = somma / a[l][l];
        }
        double somma = a[j][j];
        for (int m = 0; m < j; ++m) somma -= a[j][m] * a[j][m];
        if (!(somma > 0.0)) {
            m_storia = 0;
            return false;
        }
        a[j][j] = std::sqrt(somma);
    }
    for (int j = 0; j < n; ++j) {
        double somma = b[j];
        for (int m = 0; m < j; ++m) somma -= a[j][m] * gamma[m];
        gamma[j] = somma / a[j][j];
    }
    for (int j = n - 1; j >= 0; --j) {
        double somma = gamma[j];
        for (int m = j + 1; m < n; ++m) somma -= a[m][j] * gamma[m];
        gamma[j] = somma / a[j][j];
    }
    for (int j = 0; j < n; ++j)
        if (!(std::fabs(gamma[j]) <= kThetaMax)) {
            m_storia = 0;
            return false;
        }
    for (int j = 0; j < n; ++j) {
        const double* gj = &m_dG[static_cast<std::size_t>(j) * dimensione];
        for (std::size_t i = 0; i < dimensione; ++i) m_statoX[i] -= gamma[j] * gj[i];
    }
    return true;
}

CModelloBifase::Esito CModelloBifase::Valuta(const Dati& d)
{
    m_d = &d;
    m_tuboFase.valido = false;
    Esito es;
    const CGeometriaBatteria& g = *d.geometria;
    const CCircuitazione& circ = *d.circuiti;
    const CTabellaRefrigerante& tab = *d.refrigerante;
    const int tubi = circ.Tubi(), ranghi = circ.Ranghi(), circuiti = circ.Circuiti();
    const int n = tubi * ranghi;
    if (!(d.mAria > 0.0) || !(d.mRefrigerante > 0.0) || n <= 0 || !tab.InCampo(d.pNota)) return es;

    // Air temperatures stay between the air inlet and the hottest or coldest refrigerant.
    Saturo sNota, sMin, sMax;
    tab.Saturazione(d.pNota, sNota);
    tab.Saturazione(tab.PMin(), sMin);
    tab.Saturazione(tab.PMax(), sMax);
    const double tRefIn = d.hIngresso > sNota.hV ? tab.TVapore(d.hIngresso, sNota)
                        : d.hIngresso < sNota.hL ? tab.TLiquido(d.hIngresso, sNota)
                                                 : sNota.tBolla;
    const double tMin = std::min({d.tAria, sMin.tBolla, tRefIn}), tMax = std::max({d.tAria, sMax.tRugiada, tRefIn});
    m_gas.Prepara(*d.gas, tMin - 5.0, tMax + 5.0);
    m_tMinAria = tMin;
    m_tMaxAria = tMax;
    m_ariaIngresso = {d.gas->Entalpia(d.tAria, d.xAria), d.xAria, d.tAria};
    m_dpCollettoriIngresso = d.collettori && !d.uscitaNota
                               ? PerditaCollettori(d.collettori->ingresso, d.pNota, d.hIngresso, d.condensatore ? 1 : -1)
                               : 0.0;

    // A later evaluation of the same layout starts from the states of the last
    // one; of the same tubes on other circuits, from the last states of its
    // tubes (the air leaving a tube depends mostly on its place in the coil),
    // the circuits starting afresh from the mean inlet pressure of the last.
    // Of another row count of the same tubes a row, each row from the last
    // states of the row as deep in the last coil (the share of the rows the
    // air has crossed), so that the sweeps start near the coil's own profile
    // rather than from the inlet air in every tube.
    const int chiave[5] = {tubi, ranghi, circuiti, circ.TubiMax(), d.uscitaNota ? 1 : 0};
    if (!std::equal(chiave, chiave + 5, m_chiave)) {
        const bool stessaFila = chiave[0] == m_chiave[0] && chiave[4] == m_chiave[4] && m_chiave[1] > 0;
        const bool stessiTubi = stessaFila && chiave[1] == m_chiave[1];
        const int ranghiPrima = m_chiave[1];
        std::copy(chiave, chiave + 5, m_chiave);
        double pIngresso = d.pNota;
        if (stessaFila) {
            double somma = 0.0;
            for (double pc : m_pIngresso) somma += pc;
            pIngresso = std::clamp(somma / static_cast<double>(m_pIngresso.size()), d.pNota, tab.PMax());
        }
        if (stessaFila && !stessiTubi) {
            auto riporta = [&](auto& v) {
                const auto prima = v;
                v.resize(static_cast<std::size_t>(n));
                for (int r = 0; r < ranghi; ++r) {
                    const int rp = std::clamp(static_cast<int>(std::lround((r + 1.0) * ranghiPrima / ranghi)) - 1, 0, ranghiPrima - 1);
                    std::copy_n(prima.begin() + static_cast<std::ptrdiff_t>(rp) * tubi, tubi, v.begin() + static_cast<std::ptrdiff_t>(r) * tubi);
                }
            };
            riporta(m_uscita);
            riporta(m_tubi);
            riporta(m_condensa);
            riporta(m_brina);
            riporta(m_hi);
            riporta(m_stima);
            riporta(m_bagnato);
        } else if (!stessiTubi) {
            m_uscita.assign(n, m_ariaIngresso);
            m_tubi.assign(n, StatoTubo{});
            m_condensa.assign(n, 0.0);
            m_brina.assign(n, 0.0);
            m_hi.assign(n, 0.0);
            m_stima.assign(n, Stima{});
            m_bagnato.assign(n, 0.0);
            m_tFilm = d.tAria;
        }
        m_pIngresso.assign(circuiti, pIngresso);
        m_posizione.assign(n, -1);
        m_uscitaPrima.assign(circ.TubiMax(), m_ariaIngresso);
        m_pUscita.assign(circuiti, d.pNota);
        m_hUscita.assign(circuiti, d.hIngresso);
        m_quota.assign(circuiti, 1.0);
        const std::size_t dimensione = 2 * static_cast<std::size_t>(n) + circuiti + 1;
        m_statoX.assign(dimensione, 0.0);
        m_statoG.assign(dimensione, 0.0);
        m_statoGPrima.assign(dimensione, 0.0);
        m_statoF.assign(dimensione, 0.0);
        m_dF.assign(kProfondita * dimensione, 0.0);
        m_dG.assign(kProfondita * dimensione, 0.0);
        for (Storico& st : m_storico) st.valido = false;
    }

    // A condenser's circuits of unequal tube counts share the headers at both
    // ends: the flow divides so that each drops the same pressure between them.
    m_ripartizione = d.condensatore && !d.uscitaNota && circ.TubiDi(0) != circ.TubiDi(circuiti - 1);
    if (!m_ripartizione) std::fill(m_quota.begin(), m_quota.end(), 1.0);
    Costanti k;
    k.mStriscia = d.mAria / tubi;
    k.mCircuito = d.mRefrigerante / circuiti;
    k.g = k.mCircuito / g.sezioneTubo;
    k.aEsterna = g.aEsterna;
    k.quotaAlette = g.aAlette / g.aEsterna;
    k.aInterna = g.aInterna;
    k.lunghezza = g.lunghezza;
    k.rParete = std::log(g.de / g.di) / (2.0 * std::numbers::pi * g.kTubo * g.lunghezza);
    k.rFoulingEsterno = d.foulingEsterno / g.aEsterna;
    k.rFoulingInterno = d.foulingInterno / g.aInterna;
    k.diametro = g.di;
    k.tubo = latoTubi::Tubo(g.di / g.lunghezza);
    k.alettata = g.alettatura != CGeometriaBatteria::NUDO;
    k.mAletta2 = k.alettata ? 2.0 / (g.kAletta * g.sf) : 0.0;
    es.gAria = d.mAria * (1.0 + d.xAria) / (g.aMinima * tubi);
    // Boiling: the groups that change slowly with the pressure, at the known one.
    m_gruppi = {};
    if (!d.condensatore && d.critico) m_gruppi = latoBifase::Gruppi(Fasi(sNota), k.g, k.diametro, *d.critico);
    const double rhoIngresso = d.gas->Densita(d.tAria, d.xAria);

    // With two converged states of the same coil and conditions at other
    // refrigerant flows, the start is their extrapolation in ln(flow).
    const double firma[kFirma] = {g.lunghezza, g.fp, d.pNota, d.hIngresso, d.mAria, d.tAria, d.xAria, d.foulingInterno, d.foulingEsterno};
    const double u = std::log(d.mRefrigerante);
    for (Storico& st : m_storico)
        if (!std::equal(firma, firma + kFirma, st.firma)) st.valido = false;
    if (m_storico[0].valido && m_storico[1].valido && m_storico[0].u != m_storico[1].u) {
        // Far from the two flows a straight line is no guide: at most as far again.
        const double t = std::clamp((u - m_storico[0].u) / (m_storico[1].u - m_storico[0].u), -1.0, 2.0);
        for (std::size_t i = 0; i < m_statoX.size(); ++i)
            m_statoX[i] = m_storico[0].stato[i] + t * (m_storico[1].stato[i] - m_storico[0].stato[i]);
        double tFilm0 = 0.0;
        Applica(m_statoX, tFilm0);
        m_tFilm = tFilm0;
    }

    // Sweeps: every circuit marched from its inlet with the latest air states,
    // the air properties at the mean air temperature of the last sweep. The
    // sweeps converge linearly (counter-flow circuits feed their own air back):
    // each new start mixes the last sweeps (Anderson acceleration), which
    // removes the slowest modes.
    double tFilm = m_tFilm;
    const double tolH = d.tolleranza * kScalaAria, tolP = d.tolleranza * d.pNota, tolT = d.tolleranza * kScalaT;
    bool convergito = false;
    m_storia = -1;
    // Sweeps that stop converging (a tube flipping between two states, wet and
    // dry or two flow patterns, so that they alternate for ever) are given up
    // once the largest change, relative to its tolerance, has not halved for
    // kGiriStallo sweeps.
    double scartoRiferimento = kInfinito;
    int giroRiferimento = 0;
    const long lavoroIniziale = m_lavoro;
    for (es.giri = 1; es.giri <= kMaxGiri && !convergito; ++es.giri) {
        Raccogli(tFilm, m_statoX);
        AggiornaAria(k, tFilm, es);
        for (int c : circ.Ordine()) {
            const int r = circ.Rappresentante(c);
            if (r == c) {
                Costanti kc = k;
                kc.mCircuito *= m_quota[c];
                kc.g *= m_quota[c];
                if (!Marcia(kc, c)) {
                    es.fuoriCampo = true;
                    Dimentica();
                    return es;
                }
                continue;
            }
            circ.PerTubiCorrispondenti(c, r, [this](int ca, int cb) {
                m_uscita[ca] = m_uscita[cb];
                m_tubi[ca] = m_tubi[cb];
                m_condensa[ca] = m_condensa[cb];
                m_brina[ca] = m_brina[cb];
                m_hi[ca] = m_hi[cb];
                m_stima[ca] = m_stima[cb];
                m_bagnato[ca] = m_bagnato[cb];
            });
            m_pIngresso[c] = m_pIngresso[r];
            m_pUscita[c] = m_pUscita[r];
            m_hUscita[c] = m_hUscita[r];
        }
        m_quotaMarcia.assign(m_quota.begin(), m_quota.end());
        if (m_ripartizione) RipartisciPortata();
        double q = 0.0;
        for (int i = 0; i < n; ++i) q += m_tubi[i].q;
        tFilm = std::clamp(0.5 * (d.tAria + m_gas.Temperatura(m_ariaIngresso.h + q / d.mAria, d.xAria, 2.0 * tFilm - d.tAria)), m_tMinAria,
                           m_tMaxAria);
        Raccogli(tFilm, m_statoG);
        // Convergence: no air state, inlet pressure (and outlet mismatch) or film temperature moved.
        double variazioneH = 0.0, variazioneP = 0.0;
        for (int i = 0; i < n; ++i) variazioneH = std::max(variazioneH, std::fabs(m_statoG[2 * i] - m_statoX[2 * i]));
        for (int c = 0; c < circuiti; ++c) variazioneP = std::max(variazioneP, std::fabs(m_statoG[2 * n + c] - m_statoX[2 * n + c]) / kScalaPressione);
        const double variazioneT = std::fabs(m_statoG.back() - m_statoX.back()) / kScalaFilm;
        convergito = variazioneH <= tolH && variazioneP <= tolP && variazioneT <= tolT;
        const double scarto = std::max({variazioneH / tolH, variazioneP / tolP, variazioneT / tolT});
        if (scarto < 0.5 * scartoRiferimento) {
            scartoRiferimento = scarto;
            giroRiferimento = es.giri;
        } else if (!convergito && es.giri - giroRiferimento >= kGiriStallo) {
            break;
        }
        if (convergito) break;
        if (d.lavoroMassimo > 0 && m_lavoro - lavoroIniziale > d.lavoroMassimo) break;
        if (Accelera()) Applica(m_statoX, tFilm);
    }
    m_tFilm = tFilm;
    if (convergito) {
        // Kept for the next start, the older of the two replaced.
        Storico& st = m_storico[0].valido && (!m_storico[1].valido || m_storico[1].eta > m_storico[0].eta) ? m_storico[1] : m_storico[0];
        Storico& altro = &st == &m_storico[0] ? m_storico[1] : m_storico[0];
        st.u = u;
        st.stato = m_statoG;
        std::copy(firma, firma + kFirma, st.firma);
        st.valido = true;
        st.eta = altro.eta + 1;
    }
    if (!convergito) {
        Dimentica();
        return es;
    }

    // Mixed air outlet: the enthalpy from the sum of the heat, so that both sides balance exactly.
    double q = 0.0, condensa = 0.0, brina = 0.0, hiSomma = 0.0;
    double bagnati = 0.0;
    for (int i = 0; i < n; ++i) {
        q += m_tubi[i].q;
        condensa += m_condensa[i];
        brina += m_brina[i];
        hiSomma += m_hi[i];
        bagnati += m_bagnato[i];
    }
    const int attivi = n;
    es.q = q;
    es.condensa = condensa;
    es.brina = brina;
    es.quotaBagnata = bagnati / attivi;
    es.hAriaIngresso = m_ariaIngresso.h;
    es.hAriaUscita = m_ariaIngresso.h + q / d.mAria;
    // The mixed outlet's humidity from the water the tubes removed (the
    // streams' own outlets agree with it within the sweeps' tolerance).
    es.xAriaUscita = condensa > 0.0 ? d.xAria - condensa / d.mAria : d.xAria;
    // The outlet temperature from the table, then refined on the gas object's
    // own enthalpy (the table interpolates it linearly).
    es.tAriaUscita = m_gas.Temperatura(es.hAriaUscita, es.xAriaUscita, 2.0 * tFilm - d.tAria);
    for (int i = 0; i < 2; ++i)
        es.tAriaUscita += (es.hAriaUscita - d.gas->Entalpia(es.tAriaUscita, es.xAriaUscita)) / CpAria(es.tAriaUscita, es.xAriaUscita);
    // Saturated streams of different temperatures mix above saturation: the
    // excess falls out as mist, leaving the saturated state of the same enthalpy
    // (the mist counted with the condensate).
    if (condensa > 0.0 && es.xAriaUscita > d.gas->XSatura(es.tAriaUscita)) {
        double t = m_gas.TemperaturaSatura(es.hAriaUscita, es.tAriaUscita);
        for (int i = 0; i < 3; ++i) t += (es.hAriaUscita - d.gas->Entalpia(t, d.gas->XSatura(t))) / PendenzaSatura(t);
        const double x = d.gas->XSatura(t);
        es.condensa += d.mAria * (es.xAriaUscita - x);
        es.xAriaUscita = x;
        es.tAriaUscita = t;
    }
    es.qSensibile = condensa > 0.0 ? d.mAria * (d.gas->Entalpia(es.tAriaUscita, d.xAria) - m_ariaIngresso.h) : q;

    // Refrigerant outlet: the circuits' flows mix in the outlet header, each
    // the flow it was marched with (the shares moved after the last sweep by
    // less than its tolerance), so that the flow gives the air exactly its heat.
    double pIn = 0.0, pOut = 0.0, hOut = 0.0;
    es.hUscitaLimite = -kInfinito;
    for (int c = 0; c < circuiti; ++c) {
        pIn += m_pIngresso[c];
        pOut += m_pUscita[c];
        hOut += m_quotaMarcia[c] * m_hUscita[c];
        if (m_hUscita[c] > es.hUscitaLimite) {
            es.hUscitaLimite = m_hUscita[c];
            es.circuitoLimite = c;
        }
    }
    const auto [pUscitaMin, pUscitaMax] = std::minmax_element(m_pUscita.begin(), m_pUscita.end());
    const auto [pIngressoMin, pIngressoMax] = std::minmax_element(m_pIngresso.begin(), m_pIngresso.end());
    es.dpDivario = ((*pIngressoMax - *pIngressoMin) + (*pUscitaMax - *pUscitaMin)) * 1e5;
    es.quotaMin = *std::min_element(m_quota.begin(), m_quota.end());
    es.quotaMax = *std::max_element(m_quota.begin(), m_quota.end());
    es.pIngresso = d.uscitaNota ? pIn / circuiti : d.pNota;
    es.hUscita = hOut / circuiti;
    es.pUscita = d.uscitaNota ? d.pNota : pOut / circuiti;
    if (d.collettori && !d.uscitaNota)
        es.pUscita -= PerditaCollettori(d.collettori->uscita, es.pUscita, es.hUscita, d.condensatore ? 1 : -1);
    es.dp = (es.pIngresso - es.pUscita) * 1e5;
    if (!tab.InCampo(es.pUscita) || !tab.InCampo(es.pIngresso)) {
        es.fuoriCampo = true;
        Dimentica();
        return es;
    }
    Saturo sOut, sIn;
    tab.Saturazione(es.pUscita, sOut);
    tab.Saturazione(es.pIngresso, sIn);
    es.titoloUscita = Titolo(es.hUscita, sOut);
    es.tUscita = es.hUscita > sOut.hV ? tab.TVapore(es.hUscita, sOut)
               : es.hUscita < sOut.hL ? tab.TLiquido(es.hUscita, sOut)
                                      : sOut.tBolla + es.titoloUscita * (sOut.tRugiada - sOut.tBolla);
    es.tBollaUscita = sOut.tBolla;
    es.tRugiadaUscita = sOut.tRugiada;
    es.tRugiadaIngresso = sIn.tRugiada;
    es.gRefrigerante = k.g;
    es.reLiquido = k.g * g.di / sNota.muL;

    // Conductances at the mean coefficients.
    es.hInterno = hiSomma / attivi;
    es.hEsterno = k.hSecco;
    es.efficienzaSuperficie = k.etaSecco;
    const double rTubo = 1.0 / (k.etaSecco * k.hSecco * k.aEsterna) + k.rFoulingEsterno + k.rParete
        + 1.0 / (es.hInterno * k.aInterna) + k.rFoulingInterno;
    es.ua = attivi / rTubo;
    es.resistenzaParete = k.rParete * g.aEsterna;

    const double rhoUscita = d.gas->Densita(es.tAriaUscita, es.xAriaUscita);
    es.dpAria = d.latoAria->PerditaCarico(es.aria, es.gAria, rhoIngresso, rhoUscita, es.quotaBagnata);
    es.dpAriaSecco = d.latoAria->PerditaCarico(es.aria, es.gAria, rhoIngresso, rhoUscita, 0.0);
    es.valido = std::isfinite(es.q) && std::isfinite(es.tAriaUscita) && std::isfinite(es.hUscita) && std::isfinite(es.dp)
        && std::isfinite(es.dpAria) && std::isfinite(es.tUscita);
    return es;
}
