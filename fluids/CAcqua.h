#pragma once

#include "CLiquido.h"
#include "SoluzioneAcquosa.h"

// Water (IAPWS-IF97 liquid with the IAPWS viscosity and conductivity), pure
// or with a glycol or brine given by SetGlicole.
//
// Pure water holds from 0.01 °C to 200 °C (liquid at 1.01325 bar, or at its
// saturation pressure above 100 °C). A solution holds from its freezing point
// (or the lowest temperature of its correlation) up to the correlation's top.
class CAcqua : public CLiquido {
public:
    // Glycol kinds, the index of the glycol list of the screens.
    enum TipoGlicole : unsigned {
        kEtilenico = 0,        // ethylene glycol, mass %
        kPropilenico = 1,      // propylene glycol, mass %
        kEtilenicoVolume = 2,  // ethylene glycol, volume % (ASHRAE's table)
        kPropilenicoVolume = 3,// propylene glycol, volume % (ASHRAE's table)
        kEtanolo = 4,          // ethyl alcohol, mass %
        kMetanolo = 5,         // methyl alcohol, mass %
        kGlicerina = 6,        // glycerol, mass %
        kFormiatoPotassio = 7, // potassium formate, mass %
        kNumeroTipi = 8
    };

    CAcqua();

    // Sets the additive and its percentage (0 = pure water). Returns 0 when
    // accepted; 1 for an unknown kind and 2 for a percentage outside the
    // kind's correlation (then the water stays as it was).
    int SetGlicole(unsigned tipo, double percentuale);

    unsigned GetTipoGlicole() const { return m_tipo; }
    double GetPercentuale() const { return m_percentuale; } // as given to SetGlicole
    double GetFrazioneMassa() const { return m_frazione; }  // additive mass fraction 0..1

    double Conducivita(double t) const override;
    double CaloreSpecifico(double t) const override;
    double Densita(double t) const override;
    double Viscosita(double t) const override;
    double GetIcePoint() const override;
    double GetFlashTemp() const override;
    double GetTempMax() const override;

protected:
    // A brine of the additive at the mass % that freezes at tGelo (°C).
    CAcqua(SoluzioneAcquosa::Additivo additivo, double tGelo);

private:
    unsigned m_tipo = kEtilenico;
    double m_percentuale = 0.0;
    double m_frazione = 0.0; // 0 = pure water
    SoluzioneAcquosa m_soluzione;
};

// Pure water at a temperature: density kg/m3, specific heat J/(kg K),
// viscosity Pa s and conductivity W/(m K), as its IF97 functions give them.
struct ProprietaAcquaPura {
    double rho, cp, mu, k;
};
// Those at t (°C) when t is a multiple of 0.5 K from 0 to 200 °C, worked out
// once for the program and shared by every thread; null at any other t. The
// engines tabulate a liquid on such nodes for every coil they rate: a batch
// no longer solves the IF97 equations again for each row.
const ProprietaAcquaPura* AcquaPuraAlNodo(double t);
