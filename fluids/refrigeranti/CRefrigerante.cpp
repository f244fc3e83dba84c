#include "CRefrigerante.h"

#include "AncillariGenerati.h"

#include <cmath>
#include <memory>
#include <mutex>

namespace refrigeranti {

namespace {

constexpr double kZeroC = 273.15;
constexpr double kBar = 1e5;

int Indice(int codice) {
    for (int i = 0; i < kNumeroRefrigeranti; ++i)
        if (kRefrigeranti[i].codice == codice) return i;
    return 0;
}

// The saturation lines of a refrigerant, built on first use and shared afterwards.
const CInversaSaturazione& LineaCondivisa(int indice, bool bolla) {
    static std::once_flag pronte[kNumeroRefrigeranti][2];
    static std::unique_ptr<const CInversaSaturazione> linee[kNumeroRefrigeranti][2];
    const int k = bolla ? 0 : 1;
    std::call_once(pronte[indice][k], [&] {
        const Ancillari& anc = kAncillari[indice];
        const std::span<const Componente> c = kRefrigeranti[indice].componenti;
        const double Tlimite = c.size() == 1 ? c[0].dati->Tc : anc.Tmax;
        linee[indice][k] = std::make_unique<const CInversaSaturazione>(anc, bolla ? anc.pBolla : anc.pRugiada,
                                                                       anc.Tmin, Tlimite);
    });
    return *linee[indice][k];
}

}  // namespace

CRefrigerante::CRefrigerante(int codice)
    : m_dati(kRefrigeranti[Indice(codice)]),
      m_anc(kAncillari[Indice(codice)]),
      m_bolla(LineaCondivisa(Indice(codice), true)),
      m_rugiada(LineaCondivisa(Indice(codice), false)),
      m_eos(m_dati.componenti),
      m_trasporto(m_eos),
      m_puro(m_eos.NumeroComponenti() == 1),
      m_Tlimite(m_puro ? m_eos.Dati(0).Tc : m_anc.Tmax) {
    // IIR reference state: 200 kJ/kg and 1 kJ/(kg K) for the saturated liquid at 0 °C.
    StatoSat l{};
    if (Liquido(m_bolla.Pressione(kZeroC), l)) {
        const CEquazioneStato::Proprieta s = m_eos.Stato(l.T, l.rho);
        m_dh = 200000.0 - s.h;
        m_ds = 1000.0 - s.s;
    }
}

bool CRefrigerante::InCampo(double T) const { return T >= m_anc.Tmin && T <= m_Tlimite; }

void CRefrigerante::DensitaSature(double T, double& rhoL, double& rhoV) const {
    const double theta = 1.0 - T / m_anc.Tr;
    rhoL = m_anc.rhor * (1.0 + (theta > 0 ? SerieTheta(m_anc.rhoLiquido, kEsponentiDensita, theta) : 0.0));
    rhoV = m_anc.rhor * std::exp(theta > 0 ? SerieTheta(m_anc.rhoVapore, kEsponentiDensita, theta) : 0.0);
    // A blend's phases differ in composition: its callers refine each at its own pressure,
    // from the ancillary densities (within about 1e-4 of the equation's). In the last tenth of a
    // kelvin below the critical point the ancillaries stand alone.
    if (!m_puro || T > m_anc.Tmax) return;
    double l = rhoL, v = rhoV;
    if (m_eos.SaturazionePura(T, l, v)) {
        rhoL = l;
        rhoV = v;
    }
}

bool CRefrigerante::Liquido(double p, StatoSat& s) const {
    UltimoSat& u = m_ultimoLiquido;
    if (p != u.p) {
        u.p = p;
        u.ok = LiquidoNuovo(p, u.s);
    }
    s = u.s;
    return u.ok;
}

bool CRefrigerante::Vapore(double p, StatoSat& s) const {
    UltimoSat& u = m_ultimoVapore;
    if (p != u.p) {
        u.p = p;
        u.ok = VaporeNuovo(p, u.s);
    }
    s = u.s;
    return u.ok;
}

bool CRefrigerante::VaporeSurriscaldato(double t, double p, double& T, double& rho) const {
    UltimoSurriscaldato& u = m_ultimoSurriscaldato;
    if (t != u.t || p != u.p) {
        u.t = t;
        u.p = p;
        u.ok = VaporeSurriscaldatoNuovo(t, p, u.T, u.rho);
    }
    T = u.T;
    rho = u.rho;
    return u.ok;
}

CTrasporto::Valori CRefrigerante::Trasporto(double T, double rho) const {
    UltimoTrasporto& u = m_ultimoTrasporto;
    if (T != u.T || rho != u.rho) {
        u.T = T;
        u.rho = rho;
        u.v = m_trasporto.Proprieta(T, rho);
    }
    return u.v;
}

bool CRefrigerante::LiquidoNuovo(double p, StatoSat& s) const {
    if (!m_bolla.Temperatura(p, s.T)) return false;
    double rhoV = 0.0;
    DensitaSature(s.T, s.rho, rhoV);
    if (m_puro) return true;
    const double rho = m_eos.Densita(s.T, p, s.rho);
    if (rho > 0.0) s.rho = rho;
    return true;
}

bool CRefrigerante::VaporeNuovo(double p, StatoSat& s) const {
    if (!m_rugiada.Temperatura(p, s.T)) return false;
    double rhoL = 0.0;
    DensitaSature(s.T, rhoL, s.rho);
    if (m_puro) return true;
    const double rho = m_eos.Densita(s.T, p, s.rho);
    if (rho > 0.0) s.rho = rho;
    return true;
}

bool CRefrigerante::VaporeSurriscaldatoNuovo(double t, double p, double& T, double& rho) const {
    T = t + kZeroC;
    const double pa = p * kBar;
    if (!(T > 0.0 && pa > 0.0) || T > 600.0) return false;
    // Near or below the dew point the saturated vapour is the safer start. The start
    // depends on the state alone, so a property never depends on the one asked before.
    double start = pa / (m_eos.R() * T);
    double Tdew = 0.0;
    StatoSat dew{};
    if (m_rugiada.Temperatura(pa, Tdew) && T < Tdew + 5.0 && Vapore(pa, dew)) start = dew.rho;
    rho = m_eos.Densita(T, pa, start);
    return rho > 0.0;
}

double CRefrigerante::Entalpia(double T, double rho) const { return m_eos.Stato(T, rho).h + m_dh; }

double CRefrigerante::tsat(double p) {
    m_errore = 0.0;
    StatoSat s{};
    if (!m_rugiada.Temperatura(p * kBar, s.T)) return Fallisce();
    return s.T - kZeroC;
}

double CRefrigerante::TsatIterativa(double p) {
    m_errore = 0.0;
    double T = 0.0;
    if (!m_rugiada.TemperaturaIterativa(p * kBar, T)) return Fallisce();
    return T - kZeroC;
}

double CRefrigerante::pre(double t) { return psat(t, 2.0f); }

double CRefrigerante::psat(double t, float modo) {
    m_errore = 0.0;
    const double T = t + kZeroC;
    if (!InCampo(T)) return Fallisce();
    return Linea(modo == 1.0f).Pressione(T) / kBar;
}

double CRefrigerante::hprimt(double t) {
    const double T = t + kZeroC;
    if (!InCampo(T)) return Fallisce();
    StatoSat l{};
    if (!Liquido(m_rugiada.Pressione(T), l)) return Fallisce();
    return Entalpia(l.T, l.rho);
}

double CRefrigerante::hbist(double t) {
    const double T = t + kZeroC;
    if (!InCampo(T)) return Fallisce();
    StatoSat v{};
    if (!Vapore(m_rugiada.Pressione(T), v)) return Fallisce();
    return Entalpia(v.T, v.rho);
}

double CRefrigerante::rcondp(double p) {
    StatoSat l{}, v{};
    if (!Liquido(p * kBar, l) || !Vapore(p * kBar, v)) return Fallisce();
    return Entalpia(v.T, v.rho) - Entalpia(l.T, l.rho);
}

double CRefrigerante::vprimp(double p) {
    StatoSat l{};
    if (!Liquido(p * kBar, l)) return Fallisce();
    return 1.0 / (l.rho * m_eos.MassaMolare());
}

double CRefrigerante::vbisp(double p) {
    StatoSat v{};
    if (!Vapore(p * kBar, v)) return Fallisce();
    return 1.0 / (v.rho * m_eos.MassaMolare());
}

double CRefrigerante::cplp(double p) {
    StatoSat l{};
    if (!Liquido(p * kBar, l)) return Fallisce();
    return m_eos.Stato(l.T, l.rho).cp / 1000.0;
}

double CRefrigerante::cpbisp(double p) {
    StatoSat v{};
    if (!Vapore(p * kBar, v)) return Fallisce();
    return m_eos.Stato(v.T, v.rho).cp / 1000.0;
}

double CRefrigerante::vilp(double p) {
    StatoSat l{};
    if (!Liquido(p * kBar, l)) return Fallisce();
    return Trasporto(l.T, l.rho).viscosita;
}

double CRefrigerante::vivp(double p) {
    StatoSat v{};
    if (!Vapore(p * kBar, v)) return Fallisce();
    return Trasporto(v.T, v.rho).viscosita;
}

double CRefrigerante::condlp(double p) {
    StatoSat l{};
    if (!Liquido(p * kBar, l)) return Fallisce();
    return Trasporto(l.T, l.rho).conducibilita;
}

double CRefrigerante::condvp(double p) {
    StatoSat v{};
    if (!Vapore(p * kBar, v)) return Fallisce();
    return Trasporto(v.T, v.rho).conducibilita;
}

double CRefrigerante::vvap(double t, double p) {
    double T = 0.0, rho = 0.0;
    if (!VaporeSurriscaldato(t, p, T, rho)) return Fallisce();
    return 1.0 / (rho * m_eos.MassaMolare());
}

double CRefrigerante::cpvap(double t, double p) {
    double T = 0.0, rho = 0.0;
    if (!VaporeSurriscaldato(t, p, T, rho)) return Fallisce();
    return m_eos.Stato(T, rho).cp / 1000.0;
}

double CRefrigerante::vivap(double t, double p) {
    double T = 0.0, rho = 0.0;
    if (!VaporeSurriscaldato(t, p, T, rho)) return Fallisce();
    return Trasporto(T, rho).viscosita;
}

double CRefrigerante::condvap(double t, double p) {
    double T = 0.0, rho = 0.0;
    if (!VaporeSurriscaldato(t, p, T, rho)) return Fallisce();
    return Trasporto(T, rho).conducibilita;
}

double CRefrigerante::BubblePoint(double p) {
    double T = 0.0;
    if (!m_bolla.Temperatura(p * kBar, T)) return Fallisce();
    return T;
}

double CRefrigerante::DewPoint(double p) {
    double T = 0.0;
    if (!m_rugiada.Temperatura(p * kBar, T)) return Fallisce();
    return T;
}

double CRefrigerante::MidPoint(double p) {
    double Tb = 0.0, Td = 0.0;
    if (!m_bolla.Temperatura(p * kBar, Tb) || !m_rugiada.Temperatura(p * kBar, Td))
        return Fallisce();
    return 0.5 * (Td - Tb);
}

}  // namespace refrigeranti
