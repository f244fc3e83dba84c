#pragma once

#include <array>

// Universal gas constant.
inline constexpr double kRu = 8314.462618;     // J/(kmol K)
inline constexpr double kRMolare = 8.314462618; // J/(mol K)

// Data of one pure gas or vapour (see DatiGas.cpp for the table and sources).
struct DatiGas {
    enum class Trasporto { kChung, kLemmonJacobsen, kIapwsDiluito, kCostante };
    enum class PressioneVapore { kNessuna, kAcquaHylandWexler, kAntoine, kDippr101 };
    // Polar class of Tsonopoulos' second virial coefficient.
    enum class Polarita { kNonPolare, kChetoneEstere, kAlcol };

    int codice;            // gas code (1..8, 100..115)
    const char* nome;      // name as the lists show it
    int idTesto;           // language text id of the name, -1 when none
    double M;              // molar mass, kg/kmol
    std::array<double, 5> cpR; // ideal-gas cp/R = a0 + a1 T + ... + a4 T^4, T in K
    Trasporto trasporto;
    double Tc;             // critical temperature, K
    double Vc;             // critical volume, cm3/mol
    double omega;          // acentric factor
    double dipolo;         // dipole moment, debye
    double kappa;          // association factor of Chung's method
    // Lemmon-Jacobsen dilute-gas parameters (kLemmonJacobsen only).
    double sigma, epsK, N1, N2, t2, N3, t3;
    PressioneVapore psat;
    // Antoine: log10(p / mmHg) = A - B / (C + t/°C); DIPPR equation 101:
    // ln(p / Pa) = A + B / T + C ln T + D T^E, T in K.
    double A, B, C;
    double tMin, tMax;     // range of the vapour pressure, °C
    double dHvap25;        // enthalpy of vaporisation at 25 °C, J/mol
    double cpLiquido;      // liquid specific heat, J/kg K
    double muFisso = 0.0;  // viscosity (Pa s) and conductivity (W/m K)
    double kFisso = 0.0;   // of a gas of fixed properties (kCostante)
    double D = 0.0;        // DIPPR equation 101 (kDippr101 only)
    double E = 0.0;
    // Ideal-gas cp (J/kmol K) by ChemSep's equation 16, A + exp(B/T + C + D T + E T^2);
    // all zero where cpR serves.
    std::array<double, 5> cp16{};
    // Dilute-vapour viscosity (Pa s) and conductivity (W/m K) by DIPPR equation 102,
    // A T^B / (1 + C/T + D/T^2), of the ChemSep database; all zero where the transport
    // method above serves.
    std::array<double, 4> mu102{};
    std::array<double, 4> k102{};
    double Pc = 0.0;       // critical pressure, Pa; 0: from Tc, Vc and omega
    Polarita polarita = Polarita::kNonPolare;
};

// Ideal-gas cp (J/kg K) of one gas at T (K), and its enthalpy above 0 °C (J/kg).
double CpGasIdeale(const DatiGas& d, double T);
double EntalpiaGasIdeale(const DatiGas& d, double T);
// Dilute-gas viscosity (Pa s) and conductivity (W/m K) of one gas at T (K).
double ViscositaGas(const DatiGas& d, double T);
double ConducibilitaGas(const DatiGas& d, double T);
// Second virial coefficient (m3/mol) and its first two derivatives in T, by the
// correlation of C. Tsonopoulos, AIChE J. 20 (1974) 263, with its polar terms as in
// Poling, Prausnitz, O'Connell, The Properties of Gases and Liquids, 5th ed., sec. 4-5.
void SecondoViriale(const DatiGas& d, double T, double& B, double& dB, double& d2B);

// The gas code's data, or null for a code with no gas.
const DatiGas* CercaGas(int codice);

// A gas or vapour: one component of the table or a mixture of up to kMax
// of them (Wilke's rule for viscosity, Mason-Saxena for conductivity,
// Raoult's law for the vapour pressure of a vapour mixture). Plain data,
// copied by value, no allocation.
class ComponenteGas {
public:
    static constexpr int kMax = 8;

    ComponenteGas() = default;
    explicit ComponenteGas(const DatiGas& d);

    void Svuota();
    void Aggiungi(const DatiGas& d, double kg);
    bool Vuoto() const { return m_n == 0; }
    bool Condensabile() const;
    bool Acqua() const { return m_n == 1 && m_dati[0]->psat == DatiGas::PressioneVapore::kAcquaHylandWexler; }

    double M() const { return m_M; }
    double Cp(double t) const;        // J/kg K at t °C
    double Entalpia(double t) const;  // J/kg, integral of cp from 0 °C to t
    double Viscosita(double t) const; // Pa s, dilute gas
    double Conducibilita(double t) const; // W/m K, dilute gas
    // Saturation (bubble) pressure in kPa at t °C; -1 outside the range.
    double Psat(double t) const;
    // d ln(Psat) / dt at t °C.
    double DlnPsat(double t) const;
    double TMinPsat() const;
    double TMaxPsat() const;
    double R0() const;         // latent heat at 0 °C, J/kg
    double CpLiquido() const;  // J/kg K
    const DatiGas* Primo() const { return m_dati[0]; }

private:
    // Wilke's mixing rule of the values v with the component viscosities mu
    // (Mason-Saxena factors for conductivity).
    double Wilke(const std::array<double, kMax>& mu, const std::array<double, kMax>& v) const;

    std::array<const DatiGas*, kMax> m_dati{};
    std::array<double, kMax> m_y{}; // mole fractions
    std::array<double, kMax> m_w{}; // mass fractions
    std::array<double, kMax> m_kg{};
    int m_n = 0;
    double m_M = 0.0;
};
