#pragma once

#include "CGas.h"

// The vapour of a solvent (codes 100..115) on the property calculator. Its molar mass,
// specific heat, density, viscosity and conductivity are those of the pure solvent
// vapour: ideal-gas cp, dilute-gas viscosity and conductivity (Chung et al., for polar
// and non-polar vapours), with the real-gas correction of the second virial coefficient
// on density (Z = 1 + B p / R T) and cp (cp0 - T p d2B/dT2). At or above the saturation
// pressure they are those of the saturated vapour. The humidity operations refer to the
// solvent carried by air (relative saturation, g of solvent per kg of air, its dew and
// wet-bulb temperatures).
class CVaporeSolventeBase : public CGas {
public:
    double PesoMolecolare() const override;
    double Conducivita(double t) const override;
    double CaloreSpecifico(double t, double ur, double p) const override;
    double Densita(double t, double ur, double p) const override;
    double Viscosita(double t, double p) const override;

protected:
    explicit CVaporeSolventeBase(int codice);

private:
    // Pressure (Pa) of the vapour at t and p bar, kept at or below saturation.
    double PressioneVapore(double t, double p) const;
    const DatiGas& m_solvente;
};
