#include "MotoriBatteria.h"

#include "CBattCond.h"
#include "CBattEvap.h"
#include "CBatteria.h"
#include "CPluvinaApp.h"
#include "CRisultatiCalcolo.h"
#include "DatiCalcolo.h"
#include "TestiVista.h"

#include <algorithm>
#include <span>

namespace {

std::span<const VoceStato> TabellaStati(int tipo)
{
    switch (tipo) {
    case TB_EVAPORATORE: return kTabellaStatiEvaporatore;
    case TB_CONDENSATORE: return kTabellaStatiCondensatore;
    default: return kTabellaStati;
    }
}

const VoceStato* Voce(int tipo, int stato)
{
    const auto tabella = TabellaStati(tipo);
    const auto it = std::find_if(tabella.begin(), tabella.end(), [stato](const VoceStato& v) { return v.codice == stato; });
    return it == tabella.end() ? nullptr : &*it;
}

// The language text of each engine's causes (data/db/nimblang/seed-6x-viste.sql);
// a status missing here is said in the engine's own words.
struct TestoStato {
    int tipo;
    int codice;
    long idTesto;
};

constexpr TestoStato TESTI_STATO[] = {
    {TB_MONOFASE, STATO_OK, 201100},
    {TB_MONOFASE, STATO_POTENZA_IN_TOLLERANZA, 201101},
    {TB_MONOFASE, STATO_DP_LIQUIDO, 201102},
    {TB_MONOFASE, STATO_TEMPERATURA_IN_TOLLERANZA, 201103},
    {TB_MONOFASE, STATO_AVVICINAMENTO, 201104},
    {TB_MONOFASE, STATO_GEOMETRIA, 201105},
    {TB_MONOFASE, STATO_RANGHI, 201106},
    {TB_MONOFASE, STATO_CIRCUITI, 201107},
    {TB_MONOFASE, STATO_PORTATA_ARIA, 201108},
    {TB_MONOFASE, STATO_PORTATA_LIQUIDO, 201109},
    {TB_MONOFASE, STATO_TEMPERATURE, 201110},
    {TB_MONOFASE, STATO_RICHIESTA, 201111},
    {TB_MONOFASE, STATO_UMIDITA, 201112},
    {TB_MONOFASE, STATO_LIQUIDO, 201113},
    {TB_MONOFASE, STATO_GAS, 201114},
    {TB_MONOFASE, STATO_COEFFICIENTI, 201115},
    {TB_MONOFASE, STATO_DATI, 201116},
    {TB_MONOFASE, STATO_TEMPERATURA_FUORI, 201117},
    {TB_MONOFASE, STATO_IMPOSTAZIONI, 201118},
    {TB_MONOFASE, STATO_CONVERGENZA, 201119},
    {TB_MONOFASE, STATO_PORTATA_IMPOSSIBILE, 201120},
    {TB_MONOFASE, STATO_LIQUIDO_TROPPO_FREDDO, 201121},
    {TB_MONOFASE, STATO_LIQUIDO_TROPPO_CALDO, 201122},
    {TB_MONOFASE, STATO_RESA_NON_RAGGIUNTA, 201123},
    {TB_MONOFASE, STATO_VELOCITA_ALTA, 201124},
    {TB_MONOFASE, STATO_VELOCITA_BASSA, 201125},
    {TB_MONOFASE, STATO_INTERROTTO, 201126},
    {TB_CONDENSATORE, STATO_OK, 201127},
    {TB_CONDENSATORE, COND_NESSUNA_SOLUZIONE, 201128},
    {TB_CONDENSATORE, COND_NON_CONDENSA, 202600},
    {TB_CONDENSATORE, COND_RESA_NON_RAGGIUNTA, 201129},
    {TB_CONDENSATORE, COND_CONVERGENZA, 201130},
    {TB_CONDENSATORE, COND_REFRIGERANTE, 201131},
    {TB_CONDENSATORE, COND_INTERROTTO, 201126},
    {TB_CONDENSATORE, STATO_DP_LIQUIDO, 201132},
    {TB_CONDENSATORE, STATO_GEOMETRIA, 201105},
    {TB_CONDENSATORE, STATO_RANGHI, 201106},
    {TB_CONDENSATORE, STATO_CIRCUITI, 201133},
    {TB_CONDENSATORE, STATO_PORTATA_ARIA, 201108},
    {TB_CONDENSATORE, STATO_PORTATA_LIQUIDO, 201134},
    {TB_CONDENSATORE, STATO_TEMPERATURE, 201135},
    {TB_CONDENSATORE, STATO_RICHIESTA, 201136},
    {TB_CONDENSATORE, STATO_UMIDITA, 201112},
    {TB_CONDENSATORE, STATO_LIQUIDO, 201137},
    {TB_CONDENSATORE, STATO_GAS, 201114},
    {TB_CONDENSATORE, STATO_COEFFICIENTI, 201115},
    {TB_CONDENSATORE, STATO_DATI, 201138},
    {TB_CONDENSATORE, STATO_TEMPERATURA_FUORI, 201117},
    {TB_CONDENSATORE, STATO_IMPOSTAZIONI, 201139},
    {TB_EVAPORATORE, STATO_OK, 201100},
    {TB_EVAPORATORE, EVAP_IN_TOLLERANZA, 201140},
    {TB_EVAPORATORE, STATO_DP_LIQUIDO, 201141},
    {TB_EVAPORATORE, EVAP_EVAPORAZIONE_INCOMPLETA, 201142},
    {TB_EVAPORATORE, EVAP_REFRIGERANTE, 201143},
    {TB_EVAPORATORE, EVAP_RESA_NON_RAGGIUNTA, 201123},
    {TB_EVAPORATORE, EVAP_INTERROTTO, 201126},
    {TB_EVAPORATORE, EVAP_SURRISCALDAMENTO, 201144},
    {TB_EVAPORATORE, EVAP_CONVERGENZA, 201130},
    {TB_EVAPORATORE, STATO_GEOMETRIA, 201105},
    {TB_EVAPORATORE, STATO_RANGHI, 201106},
    {TB_EVAPORATORE, STATO_CIRCUITI, 201133},
    {TB_EVAPORATORE, STATO_PORTATA_ARIA, 201108},
    {TB_EVAPORATORE, STATO_PORTATA_LIQUIDO, 201145},
    {TB_EVAPORATORE, STATO_TEMPERATURE, 201146},
    {TB_EVAPORATORE, STATO_RICHIESTA, 201147},
    {TB_EVAPORATORE, STATO_UMIDITA, 201112},
    {TB_EVAPORATORE, STATO_LIQUIDO, 201137},
    {TB_EVAPORATORE, STATO_GAS, 201114},
    {TB_EVAPORATORE, STATO_COEFFICIENTI, 201115},
    {TB_EVAPORATORE, STATO_DATI, 201138},
    {TB_EVAPORATORE, STATO_TEMPERATURA_FUORI, 201117},
    {TB_EVAPORATORE, STATO_IMPOSTAZIONI, 201139},
};

} // namespace

std::unique_ptr<CGenBatt> CreaMotore(int tipo)
{
    switch (tipo) {
    case TB_MONOFASE: return std::make_unique<CBatteria>();
    case TB_EVAPORATORE: return std::make_unique<CBattEvap>();
    case TB_CONDENSATORE: return std::make_unique<CBattCond>();
    default: return nullptr;
    }
}

int ModoCalcoloEdizione()
{
    if (g_nDitta == DITTA_LUMO)
        return 2;
    return theApp().GetProfileInt(QStringLiteral("JOV"), QStringLiteral("TipoCalcolo"), 0);
}

int16_t BacinellaMotore()
{
    if (g_bacinellaPiana)
        return 2;
    return g_bacinellaInclinata ? 1 : 0;
}

ConfigurazioneMotore LeggiConfigurazioneMotore()
{
    return {ModoCalcoloEdizione(),
            theApp().GetProfileInt(QStringLiteral("Options"), QStringLiteral("SKIPCHECK"), 999) == 1};
}

void ImpostaMotore(CGenBatt& batt, int tipo, const dim& d, UsoMotore uso)
{
    ImpostaMotore(batt, tipo, d, uso, LeggiConfigurazioneMotore());
}

void ImpostaMotore(CGenBatt& batt, int tipo, const dim& d, UsoMotore uso, const ConfigurazioneMotore& configurazione)
{
    batt.m_modoCalcolo = static_cast<int16_t>(configurazione.modoCalcolo);
    batt.m_bacinella = BacinellaMotore();
    batt.m_opzioneTelaio = g_spessTelaio != 0;
    batt.m_satMode = g_satMode;
    batt.m_pImpostazioni = &g_datiCalcolo;
    batt.m_tipoBatteria = tipo;
    // A coil the program chooses is one the screens do not flag: equal circuits.
    batt.m_circuitiUguali = true;
    if (auto* mono = dynamic_cast<CBatteria*>(&batt)) {
        mono->m_tollPotenza = g_tollPotenza;
        mono->m_tollTemperatura = g_tollTemperatura;
        mono->m_fattoreConvergenza = static_cast<double>(g_fattoreConvergenza);
        mono->m_tollDpLiquido = g_tollDpLiquido;
        mono->m_dpTempMedia = g_dpAcquaTempMedia;
        mono->m_correlazioneTubi = g_correlazioneTubi;
        mono->m_opzioneBatch = false;
        mono->m_piuPassaggi = g_nPassaggi > 1;
        mono->m_passaggi = g_nPassaggi;
        mono->m_saltaControlli = configurazione.saltaControlli;
        mono->m_tabellaCoeffARI = g_nDitta != DITTA_LUMO && g_coeffARI != 0;
    } else if (auto* cond = dynamic_cast<CBattCond*>(&batt)) {
        cond->m_dpMax = g_dpMaxCond;
        cond->m_tollTemperatura = g_tollTemperatura * (uso == UsoMotore::Dialogo ? 2.0 : 1.0);
        cond->m_tollPotenza = g_tollPotenza;
        cond->m_fattoreConvergenza = static_cast<double>(g_fattoreConvergenza);
        cond->m_opzioneBatch = false;
    } else if (auto* evap = dynamic_cast<CBattEvap*>(&batt)) {
        evap->m_dpMax = g_dpMaxEvap;
        evap->m_tollTemperatura = g_tollTemperatura;
        evap->m_tollPotenza = g_tollPotenza;
        evap->m_opzioneBatch = false;
        // Ammonia fed as a liquid overfeed may carry three times the load per circuit.
        evap->m_caricoMax = d.liquido.id == 14 && !d.bTempIngresso ? 60000.0 : 20000.0;
    }
}

void ImpostaLimitiCircuiti(CGenBatt& batt, const LimitiCircuiti& limiti)
{
    if (auto* refrigerante = dynamic_cast<CBattRefrigerante*>(&batt)) {
        refrigerante->m_velocitaMax = limiti.velocitaMax;
        refrigerante->m_circuitiPerTuboMax = limiti.perTuboMax;
    }
}

bool StatoConRisultati(int tipo, int stato)
{
    return CRisultatiCalcolo::StatoAccettato(tipo, stato);
}

QString CausaStato(int tipo, int stato)
{
    const VoceStato* v = Voce(tipo, stato);
    if (!v)
        return {};
    // Every other kind rates with the single-phase engine's statuses.
    const int tabella = tipo == TB_EVAPORATORE || tipo == TB_CONDENSATORE ? tipo : TB_MONOFASE;
    for (const TestoStato& t : TESTI_STATO)
        if (t.tipo == tabella && t.codice == stato)
            return TestoVista(t.idTesto, v->causa);
    return QString::fromUtf8(v->causa);
}

QString CausaRifiuto(int tipo, int stato)
{
    const QString causa = CausaStato(tipo, stato);
    return causa.isEmpty() ? TestoVista(TV_NESSUN_RISULTATO, "the calculation engine gave no result for this coil")
                           : causa;
}

QString MotivoRifiuto(int tipo, int stato)
{
    // The cause in words; a status with none is named by its code, for support.
    const QString causa = CausaStato(tipo, stato);
    return causa.isEmpty() ? TestoVista(TV_CAUSA_CON_CODICE, "%1 (code %2)").arg(CausaRifiuto(tipo, stato)).arg(stato)
                           : causa;
}

int StatoInterrotto(int tipo)
{
    switch (tipo) {
    case TB_CONDENSATORE: return COND_INTERROTTO;
    case TB_EVAPORATORE: return EVAP_INTERROTTO;
    default: return STATO_INTERROTTO;
    }
}
