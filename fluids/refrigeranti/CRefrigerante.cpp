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
    Punto l{};
    if (Liquido(m_bolla.Pressione(kZeroC), l)) {
        const CEquazioneStato::Proprieta s = Proprieta(l);
        m_dh = 200000.0 - s.h;
        m_ds = 1000.0 - s.s;
    }
}

bool CRefrigerante::InCampo(double T) const { return T >= m_anc.Tmin && T <= m_Tlimite; }

void CRefrigerante::DensitaSature(const CEquazioneStato::Isoterma& isoterma, double T, double& rhoL,
                                  double& rhoV) const {
    const double theta = 1.0 - T / m_anc.Tr;
    rhoL = m_anc.rhor * (1.0 + (theta > 0 ? SerieTheta(m_anc.rhoLiquido, kEsponentiDensita, theta) : 0.0));
    rhoV = m_anc.rhor * std::exp(theta > 0 ? SerieTheta(m_anc.rhoVapore, kEsponentiDensita, theta) : 0.0);
    // A blend's phases differ in composition: its callers refine each at its own pressure,
    // from the ancillary densities (within about 1e-4 of the equation's). In the last tenth of a
    // kelvin below the critical point the ancillaries stand alone.
    if (!m_puro || T > m_anc.Tmax) return;
    double l = rhoL, v = rhoV;
    if (isoterma.SaturazionePura(l, v)) {
        rhoL = l;
        rhoV = v;
    }
}

bool CRefrigerante::Liquido(double p, Punto& s) const {
    UltimoSat& u = m_ultimoLiquido;
    if (p != u.p) {
        u.p = p;
        u.ok = LiquidoNuovo(p, u.s);
    }
    s = u.s;
    return u.ok;
}

bool CRefrigerante::Vapore(double p, Punto& s) const {
    UltimoSat& u = m_ultimoVapore;
    if (p != u.p) {
        u.p = p;
        u.ok = VaporeNuovo(p, u.s);
    }
    s = u.s;
    return u.ok;
}

bool CRefrigerante::VaporeSurriscaldato(double t, double p, Punto& s) const {
    UltimoSurriscaldato& u = m_ultimoSurriscaldato;
    if (t != u.t || p != u.p) {
        u.t = t;
        u.p = p;
        u.ok = VaporeSurriscaldatoNuovo(t, p, u.s);
    }
    s = u.s;
    return u.ok;
}

CTrasporto::Valori CRefrigerante::Trasporto(const Punto& s) const {
    UltimoTrasporto& u = m_ultimoTrasporto;
    if (s.T != u.T || s.rho != u.rho) {
        u.T = s.T;
        u.rho = s.rho;
        u.v = m_trasporto.Proprieta(s.T, s.rho, s.r);
    }
    return u.v;
}

bool CRefrigerante::LiquidoNuovo(double p, Punto& s) const {
    if (!m_bolla.Temperatura(p, s.T)) return false;
    const CEquazioneStato::Isoterma isoterma(m_eos, s.T, true);
    double rhoV = 0.0;
    DensitaSature(isoterma, s.T, s.rho, rhoV);
    if (!m_puro) {
        const double rho = isoterma.Densita(p, s.rho);
        if (rho > 0.0) s.rho = rho;
    }
    s.r = isoterma.ResiduoCompleto(s.rho / m_eos.RhoR());
    return true;
}

bool CRefrigerante::VaporeNuovo(double p, Punto& s) const {
    if (!m_rugiada.Temperatura(p, s.T)) return false;
    const CEquazioneStato::Isoterma isoterma(m_eos, s.T, true);
    double rhoL = 0.0;
    DensitaSature(isoterma, s.T, rhoL, s.rho);
    if (!m_puro) {
        const double rho = isoterma.Densita(p, s.rho);
        if (rho > 0.0) s.rho = rho;
    }
    s.r = isoterma.ResiduoCompleto(s.rho / m_eos.RhoR());
    return true;
}

bool CRefrigerante::VaporeSurriscaldatoNuovo(double t, double p, Punto& s) const {
    s.T = t + kZeroC;
    const double pa = p * kBar;
    if (!(s.T > 0.0 && pa > 0.0) || s.T > 600.0) return false;
    // Near or below the dew point the saturated vapour is the safer start. The start
    // depends on the state alone, so a property never depends on the one asked before.
    double start = pa / (m_eos.R() * s.T);
    double Tdew = 0.0;
    Punto dew{};
    if (m_rugiada.Temperatura(pa, Tdew) && s.T < Tdew + 5.0 && Vapore(pa, dew)) start = dew.rho;
    const CEquazioneStato::Isoterma isoterma(m_eos, s.T, true);
    s.rho = isoterma.Densita(pa, start);
    if (!(s.rho > 0.0)) return false;
    s.r = isoterma.ResiduoCompleto(s.rho / m_eos.RhoR());
    return true;
}

double CRefrigerante::Entalpia(const Punto& s) const { return Proprieta(s).h + m_dh; }

double CRefrigerante::tsat(double p) {
    m_errore = 0.0;
    Punto s{};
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
    Punto l{};
    if (!Liquido(m_rugiada.Pressione(T), l)) return Fallisce();
    return Entalpia(l);
}

double CRefrigerante::hbist(double t) {
    const double T = t + kZeroC;
    if (!InCampo(T)) return Fallisce();
    Punto v{};
    if (!Vapore(m_rugiada.Pressione(T), v)) return Fallisce();
    return Entalpia(v);
}

double CRefrigerante::rcondp(double p) {
    Punto l{}, v{};
    if (!Liquido(p * kBar, l) || !Vapore(p * kBar, v)) return Fallisce();
    return Entalpia(v) - Entalpia(l);
}

double CRefrigerante::vprimp(double p) {
    Punto l{};
    if (!Liquido(p * kBar, l)) return Fallisce();
    return 1.0 / (l.rho * m_eos.MassaMolare());
}

double CRefrigerante::vbisp(double p) {
    Punto v{};
    if (!Vapore(p * kBar, v)) return Fallisce();
    return 1.0 / (v.rho * m_eos.MassaMolare());
}

double CRefrigerante::cplp(double p) {
    Punto l{};
    if (!Liquido(p * kBar, l)) return Fallisce();
    return Proprieta(l).cp / 1000.0;
}

double CRefrigerante::cpbisp(double p) {
    Punto v{};
    if (!Vapore(p * kBar, v)) return Fallisce();
    return Proprieta(v).cp / 1000.0;
}

double CRefrigerante::vilp(double p) {
    Punto l{};
    if (!Liquido(p * kBar, l)) return Fallisce();
    return Trasporto(l).viscosita;
}

double CRefrigerante::vivp(double p) {
    Punto v{};
    if (!Vapore(p * kBar, v)) return Fallisce();
    return Trasporto(v).viscosita;
}

double CRefrigerante::condlp(double p) {
    Punto l{};
    if (!Liquido(p * kBar, l)) return Fallisce();
    return Trasporto(l).conducibilita;
}

double CRefrigerante::condvp(double p) {
    Punto v{};
    if (!Vapore(p * kBar, v)) return Fallisce();
    return Trasporto(v).conducibilita;
}

double CRefrigerante::vvap(double t, double p) {
    Punto s{};
    if (!VaporeSurriscaldato(t, p, s)) return Fallisce();
    return 1.0 / (s.rho * m_eos.MassaMolare());
}

double CRefrigerante::cpvap(double t, double p) {
    Punto s{};
    if (!VaporeSurriscaldato(t, p, s)) return Fallisce();
    return Proprieta(s).cp / 1000.0;
}

double CRefrigerante::vivap(double t, double p) {
    Punto s{};
    if (!VaporeSurriscaldato(t, p, s)) return Fallisce();
    return Trasporto(s).viscosita;
}

double CRefrigerante::condvap(double t, double p) {
    Punto s{};
    if (!VaporeSurriscaldato(t, p, s)) return Fallisce();
    return Trasporto(s).conducibilita;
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
