#include "CCalcoloRecupero.h"

#include <algorithm>
#include <cmath>

#include "CAcqua.h"
#include "CAnelloRecupero.h"
#include "Fluidi.h"

namespace {
constexpr double kKcalhPerKw = 860.0;
constexpr double kPassoPortata = 10.0;    // l/h: step of a loop flow the calculation chooses
constexpr int kNuoveScelteCircuiti = 3;   // circuits chosen again at the loop's temperatures
constexpr double kStimaAnello = 0.3;      // first estimate of the loop temperatures (share of the air difference)
constexpr double kPressioneStandard = 1.013; // bar, reference of the standard air flow
constexpr double kTStandard = 20.0;          // °C, reference of the standard air flow

bool AriaValida(const AriaRecupero& a)
{
    return a.portata > 0.0 && std::isfinite(a.portata) && std::isfinite(a.t) && a.ur >= 0.0 && a.ur <= 100.0;
}

bool CostruzioneValida(const geom& g)
{
    return g.tubi > 0 && g.lunghezza > 0 && g.passoTubi > 0.0 && g.larghezza > 0.0 && g.passoAletta >= 0.0
        && g.tubo.diametroEsterno > 0.0 && g.ranghi <= CCalcoloRecupero::RANGHI_MAX;
}

double Efficienza(double tIngresso, double tUscita, double salto)
{
    return (tUscita - tIngresso) / salto;
}
} // namespace

// A pair tried: its solution, or the limit (or error) that rejected it.
struct CCalcoloRecupero::Prova {
    int stato = STATO_RECUPERO_OK; // an error other than a limit
    MotivoRecupero motivo;         // limite NESSUNO: the pair is a solution
    SoluzioneRecupero soluzione;
};

std::unique_ptr<CLiquido> CCalcoloRecupero::CreaLiquidoAnello(const DatiRecupero& dati)
{
    std::unique_ptr<CLiquido> l = CreaLiquido(dati.liquido.id, dati.tipoGlicole, dati.glicole);
    if (!l || dati.glicole < 0.0) return nullptr;
    // Water refuses a glycol share outside its data by staying pure: not the liquid asked for.
    if (dati.liquido.id == 1 && dati.glicole > 0.0) {
        const auto* acqua = dynamic_cast<const CAcqua*>(l.get());
        if (!acqua || acqua->GetPercentuale() != dati.glicole) return nullptr;
    }
    return l;
}

double CCalcoloRecupero::TemperaturaRiferimento(const DatiRecupero& dati)
{
    return 0.5 * (dati.mandata.aria.t + dati.ripresa.aria.t);
}

double CCalcoloRecupero::CapacitaAria(const AriaRecupero& aria, double pressione)
{
    const std::unique_ptr<CGas> gas = CreaGas(1, nullptr, nullptr);
    double x = aria.ur > 0.0 ? gas->ClUmAss(aria.t, aria.ur, pressione) : 0.0;
    if (!(x >= 0.0)) x = 0.0;
    const double mSecca = aria.portata * gas->Densita(kTStandard, 0.0, kPressioneStandard) / 3600.0;
    return mSecca * (gas->Entalpia(aria.t + 0.5, x) - gas->Entalpia(aria.t - 0.5, x));
}

void CCalcoloRecupero::Riempi(RisultatoLato& out, const risultato& r, const geom& g, double efficienza,
                              double portataLh)
{
    out.efficienza = efficienza;
    out.potenza = r.potenza / kKcalhPerKw;
    out.ranghi = r.ranghi;
    out.circuiti = r.circuiti;
    out.tubi = g.tubi;
    out.passoAlette = g.passoAletta;
    out.lunghezza = g.lunghezza;
    out.altezza = g.tubi * g.passoTubi;
    out.superficie = r.superficieTotale;
    out.dpLiquido = r.dpLiquido;
    out.velLiquido = r.velLiquido;
    out.portataLiquido = portataLh;
    out.tLiquidoUscita = r.tUscitaLiquido;
    out.tAriaUscita = r.tUscitaGas;
    out.urAriaUscita = r.urUscitaGas;
    out.dpAria = r.dpGas;
    out.velAria = r.velGas;
    out.condensa = r.condensa;
    out.rapportoSensibile = r.rapportoST;
}

CCalcoloRecupero::Prova CCalcoloRecupero::ProvaCoppia(const DatiRecupero& dati, CAnelloRecupero& anello,
                                                      const CLiquido& liquido, int ranghiMandata, int ranghiRipresa,
                                                      double mLiquido, double portataLh)
{
    Prova p;
    const AriaRecupero& aM = dati.mandata.aria;
    const AriaRecupero& aR = dati.ripresa.aria;
    geom gM = dati.mandata.costruzione, gR = dati.ripresa.costruzione;
    gM.ranghi = ranghiMandata;
    gR.ranghi = ranghiRipresa;
    const bool liberi[2] = {gM.circuiti <= 0, gR.circuiti <= 0};
    anello.Imposta(gM, gR);
    auto rifiuta = [&](MotivoRecupero::Limite limite, double valore, double richiesto, bool ripresa) {
        p.motivo.limite = limite;
        p.motivo.migliore = valore;
        p.motivo.richiesto = richiesto;
        p.motivo.ripresa = ripresa;
        return p;
    };
    auto errore = [&](int stato, int statoMotore, bool ripresa) {
        p.stato = stato;
        p.motivo.statoMotore = statoMotore;
        p.motivo.ripresa = ripresa;
        return p;
    };

    // Circuits not given: chosen for each coil at its liquid inlet
    // temperature, first estimated (a loop carrying some 30 % of the air
    // streams' difference), then as the loop gives it, until the choice holds.
    // A choice that the loop's rating shows above the limit is made again for
    // a limit lowered by the excess.
    const double salto = aR.t - aM.t;
    double tIngresso[2] = {aR.t - kStimaAnello * salto, aM.t + kStimaAnello * salto};
    double obiettivo[2] = {dati.dpMax, dati.dpMax};
    CAnelloRecupero::Esito e;
    for (int giro = 0;; ++giro) {
        bool cambiati = false;
        for (const bool ripresa : {false, true}) {
            if (!liberi[ripresa]) continue;
            const int prima = anello.Geometria(ripresa).circuiti;
            const CAnelloRecupero::Circuiti c
                = anello.ScegliCircuiti(ripresa, ripresa ? aR : aM, mLiquido, tIngresso[ripresa], obiettivo[ripresa]);
            if (c.stato) return errore(STATO_RECUPERO_MOTORE, c.stato, ripresa);
            if (!c.entro) return rifiuta(MotivoRecupero::DP_LIQUIDO, c.dpLiquido, dati.dpMax, ripresa);
            cambiati = cambiati || c.circuiti != prima;
        }
        if (giro > 0 && !cambiati) break;
        e = anello.Risolvi(aM, aR, mLiquido);
        if (e.stato) return errore(e.stato, e.statoMotore, e.latoRipresa);
        if (giro == kNuoveScelteCircuiti) break;
        tIngresso[0] = e.tIngressoMandata;
        tIngresso[1] = e.tIngressoRipresa;
        for (const bool ripresa : {false, true}) {
            const double dp = (ripresa ? e.ripresa : e.mandata).dpLiquido;
            if (dp > dati.dpMax) obiettivo[ripresa] *= std::min(0.99, dati.dpMax / dp);
        }
        if (!liberi[0] && !liberi[1]) break;
    }

    // The solution as rated, then the limits.
    SoluzioneRecupero& s = p.soluzione;
    Riempi(s.mandata, e.mandata, anello.Geometria(false), Efficienza(aM.t, e.mandata.tUscitaGas, salto), portataLh);
    Riempi(s.ripresa, e.ripresa, anello.Geometria(true), -Efficienza(aR.t, e.ripresa.tUscitaGas, salto), portataLh);
    s.mandata.tLiquidoIngresso = e.tIngressoMandata;
    s.ripresa.tLiquidoIngresso = e.tIngressoRipresa;
    s.portataMassa = mLiquido * 3600.0;
    s.dpAnello = e.mandata.dpLiquido + e.ripresa.dpLiquido;
    const double tMedia = 0.5 * (e.tIngressoMandata + e.tIngressoRipresa);
    s.rapportoCapacita = mLiquido * liquido.CaloreSpecifico(tMedia)
        / std::min(CapacitaAria(aM, dati.pressione), CapacitaAria(aR, dati.pressione));

    const double tMinima = std::min(e.tIngressoMandata, e.tIngressoRipresa);
    if (tMinima < liquido.GetIcePoint()) {
        p.motivo.tCongelamento = liquido.GetIcePoint();
        p.motivo.tMinimaAnello = tMinima;
        return rifiuta(MotivoRecupero::CONGELAMENTO, tMinima, liquido.GetIcePoint(), false);
    }
    for (const bool ripresa : {false, true}) {
        const RisultatoLato& r = ripresa ? s.ripresa : s.mandata;
        if (r.dpLiquido > dati.dpMax) return rifiuta(MotivoRecupero::DP_LIQUIDO, r.dpLiquido, dati.dpMax, ripresa);
    }
    const liq& l = dati.liquido;
    if (l.velMax > 0.0 && l.velMax >= l.velMin) {
        for (const bool ripresa : {false, true}) {
            const double v = (ripresa ? s.ripresa : s.mandata).velLiquido;
            if (v > l.velMax) return rifiuta(MotivoRecupero::VELOCITA_LIQUIDO, v, l.velMax, ripresa);
            if (v < l.velMin) return rifiuta(MotivoRecupero::VELOCITA_LIQUIDO, v, l.velMin, ripresa);
        }
    }
    if (s.mandata.efficienza * 100.0 < dati.efficienzaMin)
        return rifiuta(MotivoRecupero::EFFICIENZA, s.mandata.efficienza * 100.0, dati.efficienzaMin, false);
    return p;
}

int CCalcoloRecupero::Verifica(CAnelloRecupero& anello, const CLiquido& liquido,
                               const AriaRecupero& mandata, const AriaRecupero& ripresa, double mLiquido,
                               double portataLh, RisultatoLato& outMandata, RisultatoLato& outRipresa)
{
    if (!AriaValida(mandata) || !AriaValida(ripresa)) return STATO_RECUPERO_ARIA;
    const CAnelloRecupero::Esito e = anello.Risolvi(mandata, ripresa, mLiquido);
    if (e.stato) return e.stato;
    if (std::min(e.tIngressoMandata, e.tIngressoRipresa) < liquido.GetIcePoint()) return STATO_RECUPERO_CONGELAMENTO;
    const double salto = ripresa.t - mandata.t;
    Riempi(outMandata, e.mandata, anello.Geometria(false), Efficienza(mandata.t, e.mandata.tUscitaGas, salto), portataLh);
    Riempi(outRipresa, e.ripresa, anello.Geometria(true), -Efficienza(ripresa.t, e.ripresa.tUscitaGas, salto), portataLh);
    outMandata.tLiquidoIngresso = e.tIngressoMandata;
    outRipresa.tLiquidoIngresso = e.tIngressoRipresa;
    return STATO_RECUPERO_OK;
}

EsitoRecupero CCalcoloRecupero::Calcola(const DatiRecupero& dati)
{
    EsitoRecupero esito;
    auto errore = [&](int stato) {
        esito.stato = stato;
        esito.soluzioni.clear();
        return esito;
    };
    const AriaRecupero& aM = dati.mandata.aria;
    const AriaRecupero& aR = dati.ripresa.aria;
    if (!AriaValida(aM) || !AriaValida(aR)) return errore(STATO_RECUPERO_ARIA);
    if (!(std::fabs(aR.t - aM.t) >= SALTO_MINIMO_RECUPERO)) return errore(STATO_RECUPERO_TEMPERATURE);
    if (!CostruzioneValida(dati.mandata.costruzione) || !CostruzioneValida(dati.ripresa.costruzione))
        return errore(STATO_RECUPERO_COSTRUZIONE);
    if (!(dati.dpMax > 0.0) || !(dati.efficienzaMin >= 0.0 && dati.efficienzaMin < 100.0))
        return errore(STATO_RECUPERO_LIMITI);
    const std::unique_ptr<CLiquido> liquido = CreaLiquidoAnello(dati);
    if (!liquido) return errore(STATO_RECUPERO_LIQUIDO);

    // The loop flow: given, or balanced on the smaller air stream.
    const double tRif = TemperaturaRiferimento(dati);
    const double rhoRif = liquido->Densita(tRif);
    double portataLh = dati.mandata.portataLiquido > 0.0 ? dati.mandata.portataLiquido : dati.ripresa.portataLiquido;
    if (!(portataLh > 0.0)) {
        const double c = std::min(CapacitaAria(aM, dati.pressione), CapacitaAria(aR, dati.pressione));
        const double lh = c / liquido->CaloreSpecifico(tRif) / rhoRif * 3.6e6;
        portataLh = std::max(kPassoPortata, std::round(lh / kPassoPortata) * kPassoPortata);
    }
    const double mLiquido = portataLh * rhoRif / 3.6e6;

    // The pairs to try, smallest first.
    const int rM = dati.mandata.costruzione.ranghi, rR = dati.ripresa.costruzione.ranghi;
    std::vector<std::pair<int, int>> coppie;
    if (rM > 0 && rR > 0) coppie.emplace_back(rM, rR);
    else
        for (int r = RANGHI_MIN; r <= RANGHI_MAX; ++r) coppie.emplace_back(rM > 0 ? rM : r, rR > 0 ? rR : r);

    CAnelloRecupero anello(*liquido, dati.liquido, dati.impostazioni, dati.pressione);
    Prova rifiutata, primoErrore;
    bool conRifiuto = false;
    for (const auto& [ranghiM, ranghiR] : coppie) {
        Prova p = ProvaCoppia(dati, anello, *liquido, ranghiM, ranghiR, mLiquido, portataLh);
        if (p.stato) {
            if (!primoErrore.stato) primoErrore = p;
            continue;
        }
        if (p.motivo.limite != MotivoRecupero::NESSUNO) {
            // The pair that came closest (the most efficient) says what stopped the search.
            if (!conRifiuto || p.soluzione.mandata.efficienza >= rifiutata.soluzione.mandata.efficienza) rifiutata = p;
            conRifiuto = true;
            continue;
        }
        // A larger pair that does no better than a smaller one is no alternative.
        if (!esito.soluzioni.empty() && p.soluzione.mandata.efficienza <= esito.soluzioni.back().mandata.efficienza)
            continue;
        SoluzioneRecupero s = p.soluzione;
        if (dati.efficienzaEco) {
            RisultatoLato m, r;
            if (Verifica(anello, *liquido, {aM.portata, T_ECO_ESTERNA, 0.0}, {aM.portata, T_ECO_INTERNA, 0.0},
                         mLiquido, portataLh, m, r) == STATO_RECUPERO_OK)
                s.efficienzaEco = m.efficienza;
        }
        if (dati.verifica) {
            s.conVerifica = true;
            const AriaRecupero vM{aM.portata, dati.verificaMandata.t, dati.verificaMandata.ur};
            const AriaRecupero vR{aR.portata, dati.verificaRipresa.t, dati.verificaRipresa.ur};
            s.statoVerifica = Verifica(anello, *liquido, vM, vR, mLiquido, portataLh, s.verificaMandata, s.verificaRipresa);
            if (s.statoVerifica) {
                s.verificaMandata = RisultatoLato{};
                s.verificaRipresa = RisultatoLato{};
                esito.stato = STATO_RECUPERO_AVVISO;
            }
        }
        esito.soluzioni.push_back(s);
        if (esito.soluzioni.size() == EsitoRecupero::MAX_SOLUZIONI) break;
    }
    if (!esito.soluzioni.empty()) return esito;
    if (conRifiuto) {
        esito.motivo = rifiutata.motivo;
        return errore(rifiutata.motivo.limite == MotivoRecupero::CONGELAMENTO ? STATO_RECUPERO_CONGELAMENTO
                                                                              : STATO_RECUPERO_NESSUNA);
    }
    esito.motivo = primoErrore.motivo;
    return errore(primoErrore.stato ? primoErrore.stato : STATO_RECUPERO_NESSUNA);
}
