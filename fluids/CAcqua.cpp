#include "CAcqua.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "if97.h"

namespace {

constexpr double kTMaxAcqua = 200.0; // °C

struct Tipo {
    SoluzioneAcquosa::Additivo additivo;
    bool volume; // percentage by volume (else by mass)
};

// Glycol kinds of the screens' list.
constexpr std::array<Tipo, CAcqua::kNumeroTipi> kTipi{{
    {SoluzioneAcquosa::kEtilenGlicole, false},
    {SoluzioneAcquosa::kPropilenGlicole, false},
    {SoluzioneAcquosa::kEtilenGlicole, true},
    {SoluzioneAcquosa::kPropilenGlicole, true},
    {SoluzioneAcquosa::kEtanolo, false},
    {SoluzioneAcquosa::kMetanolo, false},
    {SoluzioneAcquosa::kGlicerina, false},
    {SoluzioneAcquosa::kFormiatoPotassio, false},
}};

// Closed-cup flash points of aqueous alcohols by mass % (pairs ended by
// -99): recalled figures of chemical safety data for such mixtures, not
// checked against a source.
constexpr std::array<double, 15> kFlashEtanolo{10, 49, 20, 36, 30, 29, 40, 26, 50, 24, 60, 22, -99, 0, 0};
constexpr std::array<double, 15> kFlashMetanolo{10, 60, 20, 46, 30, 39, 40, 32, 50, 27, 60, 24, -99, 0, 0};

constexpr int kNodiAcqua = 401; // 0 to 200 °C every 0.5 K

} // namespace

const ProprietaAcquaPura* AcquaPuraAlNodo(double t) {
    static const std::array<ProprietaAcquaPura, kNodiAcqua> nodi = [] {
        std::array<ProprietaAcquaPura, kNodiAcqua> n{};
        for (int i = 0; i < kNodiAcqua; ++i) {
            const if97::Stato s = if97::AcquaLiquida(i * 0.5);
            n[static_cast<std::size_t>(i)] = {s.rho, s.cp, if97::Viscosita(s.rho, s.T), if97::Conducibilita(s)};
        }
        return n;
    }();
    // Twice a node's temperature is a whole number, and exact.
    const double u = t * 2.0;
    if (!(u >= 0.0 && u <= kNodiAcqua - 1) || u != std::floor(u)) return nullptr;
    return &nodi[static_cast<std::size_t>(u)];
}

CAcqua::CAcqua() { SetRange(0.0, kTMaxAcqua); }

CAcqua::CAcqua(SoluzioneAcquosa::Additivo additivo, double tGelo) {
    m_soluzione.Imposta(additivo, SoluzioneAcquosa::PercentualePerGelo(additivo, tGelo));
    m_percentuale = m_soluzione.GetPercentuale();
    m_frazione = m_percentuale / 100.0;
    SetRange(m_soluzione.TGelo(), m_soluzione.TMax());
}

int CAcqua::SetGlicole(unsigned tipo, double percentuale) {
    if (tipo >= kNumeroTipi) return 1;
    if (percentuale == 0.0) {
        m_tipo = tipo;
        m_percentuale = 0.0;
        m_frazione = 0.0;
        SetRange(0.0, kTMaxAcqua);
        return 0;
    }
    const double massa =
        kTipi[tipo].volume ? SoluzioneAcquosa::MassaDaVolume(kTipi[tipo].additivo, percentuale) : percentuale;
    SoluzioneAcquosa s;
    if (!s.Imposta(kTipi[tipo].additivo, massa)) return 2;
    m_soluzione = s;
    m_tipo = tipo;
    m_percentuale = percentuale;
    m_frazione = massa / 100.0;
    SetRange(m_soluzione.TGelo(), m_soluzione.TMax());
    return 0;
}

double CAcqua::Densita(double t) const {
    t = Limita(t);
    if (m_frazione > 0.0) return m_soluzione.Densita(t);
    const ProprietaAcquaPura* nodo = AcquaPuraAlNodo(t);
    return nodo ? nodo->rho : if97::AcquaLiquida(t).rho;
}

double CAcqua::CaloreSpecifico(double t) const {
    t = Limita(t);
    if (m_frazione > 0.0) return m_soluzione.CaloreSpecifico(t);
    const ProprietaAcquaPura* nodo = AcquaPuraAlNodo(t);
    return nodo ? nodo->cp : if97::AcquaLiquida(t).cp;
}

double CAcqua::Viscosita(double t) const {
    t = Limita(t);
    if (m_frazione > 0.0) return m_soluzione.Viscosita(t);
    if (const ProprietaAcquaPura* nodo = AcquaPuraAlNodo(t)) return nodo->mu;
    const if97::Stato s = if97::AcquaLiquida(t);
    return if97::Viscosita(s.rho, s.T);
}

double CAcqua::Conducivita(double t) const {
    t = Limita(t);
    if (m_frazione > 0.0) return m_soluzione.Conducibilita(t);
    const ProprietaAcquaPura* nodo = AcquaPuraAlNodo(t);
    return nodo ? nodo->k : if97::Conducibilita(if97::AcquaLiquida(t));
}

double CAcqua::GetIcePoint() const { return m_frazione > 0.0 ? m_soluzione.TGelo() : 0.0; }

double CAcqua::GetFlashTemp() const {
    if (m_frazione <= 0.0) return kNonInfiammabile;
    const double x = m_frazione * 100.0;
    switch (m_soluzione.GetAdditivo()) {
    case SoluzioneAcquosa::kEtanolo: return x < 10.0 ? kNonInfiammabile : Interp(kFlashEtanolo, x);
    case SoluzioneAcquosa::kMetanolo: return x < 10.0 ? kNonInfiammabile : Interp(kFlashMetanolo, x);
    default: return kNonInfiammabile;
    }
}

double CAcqua::GetTempMax() const { return GetTMax(); }
