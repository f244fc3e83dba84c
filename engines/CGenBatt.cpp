#include "CGenBatt.h"

#include "CCircuitazione.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Fluidi.h"
#include "Risolutori.h"

namespace {
constexpr double kPressioneNormale = 1.013; // bar, reference of the standard air flow
constexpr double kTStandard = 20.0;         // °C, reference of the standard air flow
} // namespace

CGenBatt::CGenBatt() = default;
CGenBatt::~CGenBatt() = default;

void CGenBatt::Abort(bool interrompi)
{
    m_interrompi.store(interrompi);
}

bool CGenBatt::SetInit(dim* d, geom* g)
{
    m_pDim = d;
    m_pGeom = g;
    m_interrompi.store(false);
    if (!d || !g) return false;
    // A generic gas takes the document's fluid record when it carries
    // properties, else the gas record of the operating conditions.
    const liq* proprieta = m_liquido.caloreSpecifico() > 0.0 ? &m_liquido : &d->gas;
    m_gas = CreaGas(d->gas.id > 0 ? d->gas.id : 1, &d->miscela, proprieta);
    return m_gas != nullptr;
}

void CGenBatt::DeleteTipoGas()
{
    m_gas.reset();
}

void CGenBatt::Progresso(int primo, int secondo) const
{
    if (m_progresso) m_progresso(primo, secondo);
}

unsigned CGenBatt::Fine(int stato)
{
    if (m_pRisultato) m_pRisultato->errore = stato;
    return 0;
}

int CGenBatt::ControllaIngressi(int ranghiMassimi) const
{
    using namespace limiti;
    const geom& g = *m_pGeom;
    const dim& d = *m_pDim;

    // Geometry.
    const bool alettata = !g.tuboLiscio && g.passoAletta > 0.0;
    const double di = g.tubo.diametroInterno > 0.0 ? g.tubo.diametroInterno : g.tubo.diametroEsterno - 2.0 * g.tubo.spessore;
    if (!Entro(g.tubi, 1, kTubiMax) || !Entro(ranghiMassimi, 1, kRanghiMax)
        || static_cast<long>(g.tubi) * ranghiMassimi > kTubiTotaliMax || !Entro(g.lunghezza, kLunghezzaMin, kLunghezzaMax)
        || !Entro(g.tubo.diametroEsterno, kDiametroMin, kDiametroMax) || !Entro(g.tubo.spessore, 0.0, kDiametroMax)
        || !Entro(g.tubo.diametroInterno, 0.0, kDiametroMax) || !Entro(di, kDiametroInternoMin, g.tubo.diametroEsterno)
        || !Entro(g.passoTubi, 0.0, kPassoTubiMax) || !Entro(g.larghezza, 0.0, kPassoTubiMax)
        || !Entro(g.passoAletta, 0.0, kPassoAlettaMax) || !Entro(g.aletta.spessore, 0.0, kSpessoreAlettaMax)
        || (alettata && (g.passoAletta < kPassoAlettaMin || g.aletta.spessore < kSpessoreAlettaMin))
        || !Entro(g.aletta.valore1, 0.0, kConducibilitaMax) || !Entro(g.aletta.valore2, 0.0, kOndaMax)
        || !Entro(g.tubo.fouling, 0.0, kFoulingMax) || !Entro(g.aletta.fouling, 0.0, kFoulingMax))
        return STATO_GEOMETRIA;
    if (m_pImpostazioni && (!Entro(m_pImpostazioni->foulingTubi, 0.0, kFoulingMax) || !Entro(m_pImpostazioni->foulingGas, 0.0, kFoulingMax)))
        return STATO_GEOMETRIA;
    if (d.passoAutomatico && alettata)
        for (double p : d.passiAletta)
            if (!Entro(p, kPassoAlettaMin, kPassoAlettaMax)) return STATO_GEOMETRIA;
    auto righeValide = [&](const auto& righe) {
        return std::all_of(righe.begin(), righe.end(), [&](const coeff& c) {
            auto fattore = [](double v) { return Entro(v, -kFattoreRigaMax, kFattoreRigaMax); };
            auto esponente = [](double v) { return Entro(v, -kEsponenteRigaMax, kEsponenteRigaMax); };
            return fattore(c.aSecco) && fattore(c.c) && fattore(c.aUmido) && fattore(c.cUmido) && esponente(c.bSecco) && esponente(c.d)
                && esponente(c.bUmido) && esponente(c.dUmido) && std::isfinite(c.pal);
        });
    };
    if (!righeValide(g.coeffAttivi) || !righeValide(g.coefficienti) || (m_pCoefficienti && !righeValide(*m_pCoefficienti)))
        return STATO_COEFFICIENTI;

    // Codes.
    if (!Entro(d.tipoDato, 0, 5) || !Entro(d.tipoDatoLiquido, 0, 1) || !Entro(d.tipoCorrenti, 0, 3) || !Entro(d.latoAttacchi, 0, 2))
        return STATO_DATI;

    // Air side and the duty.
    if (!Entro(d.tAriaIngresso, kTMin, kTMax)) return STATO_TEMPERATURA_FUORI;
    if (d.tipoDato == 2 && !Entro(d.tAriaUscita, kTMin, kTMax)) return STATO_TEMPERATURA_FUORI;
    if (d.tipoDato != 3 && d.tipoDato != 2 && !(d.potenza <= kPotenzaMax)) return STATO_RICHIESTA;
    if (!Entro(d.sicurezzaPotenza, 0, 100) || !Entro(d.sicurezzaSuperficie, 0, 100)) return STATO_IMPOSTAZIONI;
    return STATO_OK;
}

int CGenBatt::PreparaAria()
{
    const dim& d = *m_pDim;
    if (!m_gas) return STATO_GAS;
    // (0 or less means not given: the settings' pressure, or the standard one.)
    double p = d.pressioneGas;
    if (!(p > 0.0)) p = m_pImpostazioni && m_pImpostazioni->pressioneGas > 0.0 ? m_pImpostazioni->pressioneGas : kPressioneNormale;
    if (!limiti::Entro(p, limiti::kPressioneGasMin, limiti::kPressioneGasMax) || std::isnan(d.pressioneGas)) return STATO_GAS;
    m_adattatoreGas.Imposta(m_gas.get(), p);
    m_aria = {};
    m_aria.p = p;
    m_aria.t = d.tAriaIngresso;
    m_aria.ur = d.umiditaIngresso;
    if (!(d.portataAria > 0.0)) return STATO_PORTATA_ARIA;
    if (!(m_aria.ur >= 0.0 && m_aria.ur <= 100.0)) return STATO_UMIDITA;
    m_aria.x = m_adattatoreGas.Umidita(m_aria.t, m_aria.ur);
    if (m_aria.x < 0.0) return STATO_UMIDITA;
    // Standard m3/h are dry gas at 20 °C and 1.013 bar.
    const double rhoStandard = m_gas->Densita(kTStandard, 0.0, kPressioneNormale);
    m_aria.mSecca = d.portataAria * rhoStandard / 3600.0;
    m_aria.rho = m_adattatoreGas.Densita(m_aria.t, m_aria.x);
    if (!(m_aria.mSecca > 0.0) || !(m_aria.rho > 0.0)) return STATO_PORTATA_ARIA;
    const geom& g = *m_pGeom;
    const double areaFrontale = g.tubi * g.passoTubi * 1e-3 * g.lunghezza * 1e-3;
    if (!(m_aria.mSecca * (1.0 + m_aria.x) / m_aria.rho <= limiti::kVelocitaAriaMax * areaFrontale)) return STATO_PORTATA_ARIA;
    return STATO_OK;
}

bool CGenBatt::RigheCoefficienti(double passoAletta, std::array<coeff, 6>& righe) const
{
    const geom& g = *m_pGeom;
    if (passoAletta == g.passoAletta && std::any_of(g.coeffAttivi.begin(), g.coeffAttivi.end(), [](const coeff& c) { return c.aSecco != 0.0 || c.c != 0.0; })) {
        righe = g.coeffAttivi;
        return true;
    }
    const std::vector<coeff>& tutte = m_pCoefficienti ? *m_pCoefficienti : g.coefficienti;
    if (tutte.empty()) {
        for (int r = 0; r < 6; ++r) righe[r] = RigaCoeffDefault(r + 1, passoAletta);
        return true;
    }
    // The block of the pitch, as geom::SelezionaCoefficienti finds it.
    for (std::size_t i = 0; i < tutte.size(); i += 6) {
        if (tutte[i].pal != passoAletta) continue;
        int n = 0;
        for (std::size_t k = i; k < tutte.size() && n < 6 && tutte[k].pal == passoAletta; ++k) righe[n++] = tutte[k];
        return n == 6;
    }
    return false;
}

std::vector<double> CGenBatt::CandidatiPasso() const
{
    const geom& g = *m_pGeom;
    const dim& d = *m_pDim;
    std::vector<double> passi;
    if (d.passoAutomatico && !g.tuboLiscio)
        for (double p : d.passiAletta)
            if (p > 0.0 && std::find(passi.begin(), passi.end(), p) == passi.end()) passi.push_back(p);
    if (passi.empty()) passi.push_back(g.passoAletta);
    return passi;
}

int CGenBatt::CircuitiAmmessi(int tubiTotali, int da, int passo, bool stessoLato) const
{
    return CircuitiAmmessi(tubiTotali, da, passo, stessoLato, m_circuitiUguali);
}

int CGenBatt::CircuitiAmmessi(int tubiTotali, int da, int passo, bool stessoLato, bool uguali)
{
    for (int c = da; passo != 0 && c >= std::abs(passo) && CCircuitazione::Possibile(tubiTotali, c, stessoLato); c += passo)
        if (!uguali || CCircuitazione::Uguali(tubiTotali, c, stessoLato)) return c;
    return 0;
}

int CGenBatt::PreparaGeometria(Geometria& g, int ranghi, double passoAletta, double fattoreLunghezza) const
{
    const geom& gm = *m_pGeom;
    if (!g.geo.Imposta(gm, ranghi, passoAletta, fattoreLunghezza)) return STATO_GEOMETRIA;
    g.conRighe = g.geo.alettatura != CGeometriaBatteria::NUDO && gm.idCoeff != 0 && gm.idCoeff != -3;
    if (g.conRighe && !RigheCoefficienti(passoAletta, g.righe)) return STATO_COEFFICIENTI;
    g.aria.Imposta(g.geo, g.conRighe ? &g.righe : nullptr);
    if (g.geo.alettatura == CGeometriaBatteria::PIASTRA)
        g.aletta.ImpostaPiastra(0.5 * g.geo.dc, g.geo.pt, g.geo.pl, g.geo.sfalsati);
    else if (g.geo.alettatura == CGeometriaBatteria::SPIROIDALE)
        g.aletta.ImpostaAnulare(0.5 * g.geo.dc, 0.5 * g.geo.deAletta);
    if (CollettoriDopoLaCorsa()) g.collettori = {};
    else g.collettori.Imposta(gm, g.geo.tubi * g.geo.pt);
    return STATO_OK;
}

namespace {

// Rows at which a duty grows to the required one (ratio a = duty over the
// required one, 1 + the search's shortfall), from two coils rated: the duty of
// a coil approaches what the air can exchange as 1 - exp(-k rows), so k and the
// asymptote come from the two ratios, and the rows from them. 0 when the two
// coils give nothing to fit, an endless value when the asymptote is short of 1.
double RanghiStimati(double r1, double a1, double r2, double a2)
{
    if (r1 > r2) {
        std::swap(r1, r2);
        std::swap(a1, a2);
    }
    if (!(a1 > 0.0) || !(a2 > 0.0) || !(r2 > r1)) return 0.0;
    const double rapporto = a2 / a1;
    if (rapporto >= r2 / r1) return r1 / a1; // growing in proportion: a straight line
    if (rapporto <= 1.0) return a2 < 1.0 ? std::numeric_limits<double>::infinity() : r1;
    // (1 - e^(-k r2)) / (1 - e^(-k r1)) falls from r2/r1 to 1 as k grows: bisection in ln k.
    auto g = [&](double k) { return std::expm1(-k * r2) / std::expm1(-k * r1); };
    double lo = std::log(1e-6), hi = std::log(1e3);
    for (int i = 0; i < 60; ++i) {
        const double m = 0.5 * (lo + hi);
        (g(std::exp(m)) > rapporto ? lo : hi) = m;
    }
    const double k = std::exp(0.5 * (lo + hi));
    const double asintoto = a1 / -std::expm1(-k * r1);
    if (!(asintoto > 1.0)) return std::numeric_limits<double>::infinity();
    return -std::log1p(-1.0 / asintoto) / k;
}

} // namespace

int CGenBatt::CercaRanghi(const std::function<double(int)>& soddisfa, const std::function<bool(int)>& possibile, int partenza, int massimo)
{
    // A row count without a circuiting reads as the next one that has one
    // (none: as falling short), which keeps the answer monotone for the search.
    auto prova = [&](int r) {
        while (r <= massimo && !possibile(r)) ++r;
        return r > massimo ? -1.0 : soddisfa(r);
    };
    // lo: most rows known to fall short (0: none); hi: fewest known to satisfy.
    // Each next count from the duty's approach to its limit fitted to the last
    // two coils rated (a gallop or a bisection when the fit says nothing), so
    // that a search takes three or four ratings where a gallop and a bisection
    // took five or six.
    int lo = 0, hi = massimo + 1;
    int r = std::clamp(partenza, 1, massimo);
    const int inizio = r;
    double rPrima = 0.0, aPrima = 0.0, rUltimo = 0.0, aUltimo = 0.0;
    bool oltrePrima = false; // the last fit put the answer beyond the most rows
    while (hi - lo > 1 && !Interrotto()) {
        const double scarto = prova(r);
        (scarto >= 0.0 ? hi : lo) = r;
        if (hi - lo <= 1) break;
        rPrima = rUltimo;
        aPrima = aUltimo;
        rUltimo = r;
        aUltimo = 1.0 + scarto;
        const double stima = rPrima > 0.0 ? RanghiStimati(rPrima, aPrima, rUltimo, aUltimo) : 0.0;
        int prossimo;
        if (stima > 0.0) {
            // A fit from small coils only may run far: no more than twice the
            // rows until one satisfies, unless two fits running put the answer
            // beyond the most rows (then the largest coil settles it).
            const bool oltre = stima > massimo;
            double limite = hi > massimo ? std::min(2.0 * r, static_cast<double>(massimo)) : massimo;
            if (oltre && oltrePrima) limite = massimo;
            oltrePrima = oltre;
            prossimo = stima > limite ? static_cast<int>(limite) : static_cast<int>(std::ceil(stima - 1e-9));
        } else if (hi > massimo) {
            prossimo = std::min(2 * r, massimo);
        } else {
            // Satisfied from the start: the answer usually lies a row or two
            // below the start, the steps down growing until one falls short.
            prossimo = lo == 0 ? r - std::max(1, 2 * (inizio - r)) : (lo + hi) / 2;
        }
        r = std::clamp(prossimo, lo + 1, hi - 1);
    }
    if (lo >= massimo) return massimo + 1;
    while (hi <= massimo && !possibile(hi)) ++hi;
    return hi;
}

bool CGenBatt::RisultatoCoerente(bool ariaRaffreddata, double tTubi) const
{
    const risultato& r = *m_pRisultato;
    const double valori[] = {r.dpGas, r.dpLiquido, r.dpTemperatura, r.tUscitaGas, r.urUscitaGas, r.tUscitaLiquido, r.potenza, r.margine,
                             r.portataLiquido, r.velGas, r.velLiquido, r.velLiquidoMin, r.dpLiquidoMin, r.passoAlette, r.sottoraffreddamento,
                             r.titoloUscita, r.rapportoST, r.condensa, r.potenzaSensibile, r.potenzaLatente, r.superficieTotale,
                             r.quotaBagnata, r.coefficiente1, r.coefficiente2, r.coefficiente3, r.resistenzaParete, r.superficie1,
                             r.superficie2, r.superficie3, r.dpGasSecco, r.surriscaldamentoUscita, r.velocitaBifase[0],
                             r.velocitaBifase[1], r.velocitaBifase[2], r.velocitaBifase[3]};
    if (!std::all_of(std::begin(valori), std::end(valori), [](double v) { return std::isfinite(v); })) return false;
    for (const auto& riga : r.tabellaInfo)
        if (!std::all_of(riga.begin(), riga.end(), [](double v) { return std::isfinite(v); })) return false;
    if (!(r.potenza > 0.0) || r.dpGas < 0.0 || r.dpLiquido < 0.0 || r.condensa < 0.0) return false;
    const double tA = m_aria.t;
    const double tol = 1e-6 * std::fabs(tTubi - tA) + 1e-9;
    if (!(r.tUscitaGas >= std::min(tA, tTubi) - tol && r.tUscitaGas <= std::max(tA, tTubi) + tol)) return false;
    if (ariaRaffreddata != (tTubi < tA)) return false;
    const double xUscita = m_aria.x - r.condensa / 3600.0 / m_aria.mSecca;
    const double qAria = m_aria.mSecca * (m_adattatoreGas.Entalpia(tA, m_aria.x) - m_adattatoreGas.Entalpia(r.tUscitaGas, xUscita));
    const double q = (ariaRaffreddata ? 1.0 : -1.0) * r.potenza / 0.86;
    return std::fabs(qAria - q) <= 1e-6 * std::fabs(q) + 1e-6;
}

bool CGenBatt::UmiditaOltreModello(double tSuperficie) const
{
    if (!(m_aria.x > limiti::kXUmidoMax)) return false;
    const double rugiada = m_gas->ClTRug(m_aria.t, m_aria.ur, m_aria.p);
    return rugiada == CGas::kErrore || !(tSuperficie >= rugiada);
}

double CGenBatt::FattoreSuperficie(const std::function<double(double)>& scarto, double tolleranza, double crescitaMassima)
{
    // A shorter coil that does not rate falls short; a longer one ends the
    // search, as a calculation stopped does. So does a longer coil that falls
    // shorter than a shorter one that already fell short (a refrigerant coil
    // whose pressure drop takes more flow than its surface gains): past the
    // most the coil gives, no length meets the duty.
    double lnCorto = 0.0, sCorto = 0.0; // the longest coil rated that fell short, and its shortfall
    bool corto = false;
    auto f = [&](double lnF) {
        if (Interrotto()) return std::numeric_limits<double>::quiet_NaN();
        const double s = scarto(std::exp(lnF));
        if (std::isnan(s)) return lnF < 0.0 ? -1.0 : s;
        if (s < 0.0 && lnF >= 0.0) {
            if (corto && lnF > lnCorto && s < sCorto - tolleranza) return std::numeric_limits<double>::quiet_NaN();
            if (!corto || lnF > lnCorto) {
                lnCorto = lnF;
                sCorto = s;
                corto = true;
            }
        }
        return s;
    };
    // The duty grows less than in proportion with the surface: a first step
    // from the shortfall at the full length, then secants (the shortfall
    // falling as the surface grows) to the change of sign and within it.
    const double lnMin = std::log(kFattoreMin), lnMax = std::log(kFattoreMax);
    const double f1 = f(0.0);
    if (std::fabs(f1) <= tolleranza || !std::isfinite(f1)) return 1.0;
    const double passo = std::max(std::fabs(-1.5 * std::log1p(std::max(f1, -0.9))), 0.01);
    double pendenza = 1.2 * std::fabs(f1) / passo;
    const risolutori::Esito e = risolutori::RadiceDaStima(f, 0.0, pendenza, passo, lnMin, lnMax, 1e-7, tolleranza, 40, f1, false, crescitaMassima);
    if (!e.racchiusa) return std::exp(f1 < 0.0 ? lnMax : lnMin);
    return std::exp(std::isfinite(e.residuo) ? e.x : 0.0);
}
