#include "MotoriBatteria.h"

#include "CBattCond.h"
#include "CBattEvap.h"
#include "CBatteria.h"
#include "CPluvinaApp.h"
#include "CRisultatiCalcolo.h"
#include "DatiCalcolo.h"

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

void ImpostaMotore(CGenBatt& batt, int tipo, const dim& d, UsoMotore uso)
{
    batt.m_modoCalcolo = static_cast<int16_t>(ModoCalcoloEdizione());
    batt.m_bacinella = BacinellaMotore();
    batt.m_opzioneTelaio = g_spessTelaio != 0;
    batt.m_satMode = g_satMode;
    batt.m_pImpostazioni = &g_datiCalcolo;
    batt.m_tipoBatteria = tipo;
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
        mono->m_saltaControlli = theApp().GetProfileInt(QStringLiteral("Options"), QStringLiteral("SKIPCHECK"), 999) == 1;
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

bool StatoConRisultati(int tipo, int stato)
{
    return CRisultatiCalcolo::StatoAccettato(tipo, stato);
}

QString CausaStato(int tipo, int stato)
{
    const VoceStato* v = Voce(tipo, stato);
    return v ? QString::fromUtf8(v->causa) : QString();
}

int StatoInterrotto(int tipo)
{
    switch (tipo) {
    case TB_CONDENSATORE: return COND_INTERROTTO;
    case TB_EVAPORATORE: return EVAP_INTERROTTO;
    default: return STATO_INTERROTTO;
    }
}
