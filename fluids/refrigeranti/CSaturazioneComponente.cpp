#include "CSaturazioneComponente.h"

#include "CEquazioneStato.h"
#include "CEquilibrioLV.h"
#include "TabellaUniforme.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <utility>

namespace refrigeranti {

namespace {

constexpr double kPassoSaturazione = 0.5;  // K between nodes

}  // namespace

const CSaturazioneComponente& CSaturazioneComponente::Di(const DatiFluido& f) {
    static std::mutex mutex;
    static std::vector<std::pair<const DatiFluido*, std::unique_ptr<const CSaturazioneComponente>>> tabelle;
    const std::lock_guard<std::mutex> blocco(mutex);
    for (const auto& [fluido, tabella] : tabelle)
        if (fluido == &f) return *tabella;
    tabelle.emplace_back(&f, std::make_unique<const CSaturazioneComponente>(f));
    return *tabelle.back().second;
}

CSaturazioneComponente::CSaturazioneComponente(const DatiFluido& f)
    : m_T0(std::max(f.Ttriplo, 150.0)), m_Tc(f.Tc), m_lnPc(std::log(f.pc)), m_rhoc(f.rhoc) {
    const Componente puro{&f, 1.0};
    const CEquazioneStato eos({&puro, 1});
    const CEquilibrioLV equilibrio(eos);
    CEquilibrioLV::Punto punto;  // each node starts from the one before
    for (double T = m_T0; T < m_Tc - kPassoSaturazione; T += kPassoSaturazione) {
        if (!equilibrio.Risolvi(T, true, punto) || !(punto.rhoL > punto.rhoV * 1.01)) break;
        m_lnP.push_back(std::log(punto.p));
        m_rhoL.push_back(punto.rhoL);
    }
    m_ultimo = m_T0 + (static_cast<double>(m_lnP.size()) - 1.0) * kPassoSaturazione;
}

double CSaturazioneComponente::Valore(const std::vector<double>& nodi, double critico, double T) const {
    if (nodi.size() < 4) return critico;
    if (T >= m_Tc) return critico;
    const double x = std::max(T - m_T0, 0.0) / kPassoSaturazione;
    if (T <= m_ultimo) return CubicaTabella(nodi, x);
    const double peso = (T - m_ultimo) / (m_Tc - m_ultimo);
    return nodi.back() + peso * (critico - nodi.back());
}

double CSaturazioneComponente::Pressione(double T) const { return std::exp(Valore(m_lnP, m_lnPc, T)); }

double CSaturazioneComponente::DensitaLiquido(double T) const { return Valore(m_rhoL, m_rhoc, T); }

}  // namespace refrigeranti
