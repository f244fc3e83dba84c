#pragma once
// A refrigerant computed from its Helmholtz equation of state: saturation from the
// fitted ancillaries (refined on the full equation where a state is needed), single-phase
// states from the equation itself, transport by extended corresponding states.

#include "Ancillare.h"
#include "CEquazioneStato.h"
#include "CInversaSaturazione.h"
#include "CFreon.h"
#include "CTrasporto.h"
#include "Refrigeranti.h"

namespace refrigeranti {

class CRefrigerante : public CFreon {
public:
    // 'codice' must be one of kRefrigeranti.
    explicit CRefrigerante(int codice);

    double tsat(double p) override;
    double pre(double t) override;
    double vivap(double t, double p) override;
    double condvap(double t, double p) override;
    double cpvap(double t, double p) override;
    double vilp(double p) override;
    double condlp(double p) override;
    double cplp(double p) override;
    double rcondp(double p) override;
    double vprimp(double p) override;
    double vbisp(double p) override;
    double cpbisp(double p) override;
    double vivp(double p) override;
    double condvp(double p) override;
    double vvap(double t, double p) override;
    double psat(double t, float modo) override;
    double hprimt(double t) override;
    double hbist(double t) override;
    double BubblePoint(double p) override;
    double DewPoint(double p) override;
    double MidPoint(double p) override;

    const char* Nome() const { return m_dati.nome; }
    // tsat by Newton's method on the dew-line ancillary: the exact inverse that tsat's
    // look-up table is built from and checked against.
    double TsatIterativa(double p);

private:
    // A state found on the equation of state, with the residual part there (from the
    // isotherm of the solve that found it) for its properties.
    struct Punto {
        double T;    // K
        double rho;  // mol/m3
        CEquazioneStato::Derivate r;
    };

    const CInversaSaturazione& Linea(bool bolla) const { return bolla ? m_bolla : m_rugiada; }
    bool InCampo(double T) const;
    // Saturated liquid (bubble point) and saturated vapour (dew point) at p in Pa.
    bool Liquido(double p, Punto& s) const;
    bool Vapore(double p, Punto& s) const;
    // Both saturated densities at the isotherm's T: a pure fluid's on the equation of state,
    // a blend's from the ancillaries.
    void DensitaSature(const CEquazioneStato::Isoterma& isoterma, double T, double& rhoL, double& rhoV) const;
    // Vapour at t °C and p bar.
    bool VaporeSurriscaldato(double t, double p, Punto& s) const;
    CEquazioneStato::Proprieta Proprieta(const Punto& s) const { return m_eos.Stato(s.T, s.rho, s.r); }
    double Entalpia(const Punto& s) const;

    // The last states found, which the next call at the same pressure (and temperature)
    // takes again: a tube element asks several properties of one state in a row.
    struct UltimoSat {
        double p = -1.0;
        bool ok = false;
        Punto s{};
    };
    struct UltimoSurriscaldato {
        double t = 0.0, p = -1.0;
        bool ok = false;
        Punto s{};
    };
    // Viscosity and conductivity of one state, found together: a tube element asks both.
    struct UltimoTrasporto {
        double T = -1.0, rho = -1.0;
        CTrasporto::Valori v{};
    };
    CTrasporto::Valori Trasporto(const Punto& s) const;
    bool LiquidoNuovo(double p, Punto& s) const;
    bool VaporeNuovo(double p, Punto& s) const;
    bool VaporeSurriscaldatoNuovo(double t, double p, Punto& s) const;
    mutable UltimoSat m_ultimoLiquido, m_ultimoVapore;
    mutable UltimoSurriscaldato m_ultimoSurriscaldato;
    mutable UltimoTrasporto m_ultimoTrasporto;

    const DatiRefrigerante& m_dati;
    const Ancillari& m_anc;
    const CInversaSaturazione& m_bolla;    // shared by every object of the refrigerant
    const CInversaSaturazione& m_rugiada;
    CEquazioneStato m_eos;
    CTrasporto m_trasporto;
    bool m_puro;
    double m_Tlimite;  // K, upper end of the saturation range
    double m_dh = 0.0, m_ds = 0.0;
};

}  // namespace refrigeranti
