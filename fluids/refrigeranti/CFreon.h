#pragma once
// Refrigerant (and steam) property object.
//
// Units of every operation: pressures in bar absolute, temperatures in °C (DewPoint,
// BubblePoint in kelvin), enthalpies and latent heat in J/kg (IIR reference state:
// 200 kJ/kg and 1 kJ/kg K for the saturated liquid at 0 °C), specific volumes in m3/kg,
// viscosities in Pa s, conductivities in W/(m K), specific heats in kJ/(kg K).
// Steam keeps the IAPWS reference state of the steam tables instead (see CSteam.h).
//
// For zeotropic blends the saturation temperature of a pressure is the dew temperature
// (tsat, psat mode 2, DewPoint); hprimt and hbist give the saturated liquid and vapour at
// the pressure whose dew temperature is t, so hbist(t) - hprimt(t) is the latent heat at
// that pressure and hprimt of a subcooled temperature follows the bubble line.
//
// Failure: tsat and psat set Errore() to 0 on success and to 1 when the fluid cannot be
// evaluated there; every failing operation also sets Errore() to 1 and returns -9999.
// Calls allocate nothing and may be made many times per rating; an object remembers the
// last states it found, so one object serves one thread at a time.

namespace refrigeranti {

class CFreon {
public:
    virtual ~CFreon() = default;

    // Operations in the order of the program's calling contract.
    virtual double tsat(double p) = 0;                  // bar -> °C
    virtual double pre(double t) = 0;                   // °C -> saturation pressure, bar
    virtual double vivap(double t, double p) = 0;       // superheated vapour viscosity, Pa s
    virtual double condvap(double t, double p) = 0;     // superheated vapour conductivity, W/(m K)
    virtual double cpvap(double t, double p) = 0;       // superheated vapour cp, kJ/(kg K)
    virtual double vilp(double p) = 0;                  // saturated liquid viscosity, Pa s
    virtual double condlp(double p) = 0;                // saturated liquid conductivity, W/(m K)
    virtual double cplp(double p) = 0;                  // saturated liquid cp, kJ/(kg K)
    virtual double rcondp(double p) = 0;                // latent heat, J/kg
    virtual double vprimp(double p) = 0;                // saturated liquid volume, m3/kg
    virtual double vbisp(double p) = 0;                 // saturated vapour volume, m3/kg
    virtual double cpbisp(double p) = 0;                // saturated vapour cp, kJ/(kg K)
    virtual double vivp(double p) = 0;                  // saturated vapour viscosity, Pa s
    virtual double condvp(double p) = 0;                // saturated vapour conductivity, W/(m K)
    virtual double vvap(double t, double p) = 0;        // superheated vapour volume, m3/kg
    virtual double psat(double t, float modo) = 0;      // °C -> bar; mode 1 bubble, otherwise dew
    virtual double hprimt(double t) = 0;                // saturated liquid enthalpy, J/kg
    virtual double hbist(double t) = 0;                 // saturated vapour enthalpy, J/kg
    virtual double BubblePoint(double p) = 0;           // bar -> bubble temperature, K
    virtual double DewPoint(double p) = 0;              // bar -> dew temperature, K
    virtual double MidPoint(double p) = 0;              // bar -> half the glide, K (0 for pure fluids)

    // Error value of the last tsat or psat: 0 when the fluid could be evaluated.
    double Errore() const { return m_errore; }

    static constexpr double kFallito = -9999.0;

protected:
    CFreon() = default;
    double Fallisce() {
        m_errore = 1.0;
        return kFallito;
    }

    double m_errore = 0.0;
};

}  // namespace refrigeranti
