#include "CGas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kCalFusione = 333400.0; // J/kg, ice at 0 °C
constexpr double kCpGhiaccio = 2100.0;   // J/kg K

// Enhancement factor of water vapour in air: L. Greenspan, "Functional
// equations for the enhancement factors for CO2-free moist air", J. Res.
// NBS 80A (1976) 41-44, over water (0..100 °C) and over ice (-50..0 °C).
double FattoreAumento(double t, double es, double P) {
    static constexpr std::array<double, 4> kAAcqua{3.53624e-4, 2.93228e-5, 2.61474e-7, 8.57538e-9};
    static constexpr std::array<double, 4> kBAcqua{-1.07588e1, 6.32529e-2, -2.53591e-4, 6.33784e-7};
    static constexpr std::array<double, 4> kAGhiaccio{3.64449e-4, 2.93631e-5, 4.88635e-7, 4.36543e-9};
    static constexpr std::array<double, 4> kBGhiaccio{-1.07271e1, 7.61989e-2, -1.74771e-4, 2.46721e-6};
    if (es >= P) return 1.0;
    const bool ghiaccio = t < 0.0;
    const auto& A = ghiaccio ? kAGhiaccio : kAAcqua;
    const auto& B = ghiaccio ? kBGhiaccio : kBAcqua;
    const double tc = std::clamp(t, -50.0, 100.0);
    const double alfa = A[0] + tc * (A[1] + tc * (A[2] + tc * A[3]));
    const double beta = std::exp(B[0] + tc * (B[1] + tc * (B[2] + tc * B[3])));
    return std::exp(alfa * (1.0 - es / P) + beta * (P / es - 1.0));
}

} // namespace

CGas::CGas() : CGas(1, 1, 4) {}

CGas::CGas(int codice, int gas, int vapore)
    : m_gas(*CercaGas(gas)), m_vapore(*CercaGas(vapore)), m_codice(codice) {}

const char* CGas::GetNome() const {
    const DatiGas* d = CercaGas(m_codice);
    return d != nullptr ? d->nome : "";
}

double CGas::PesoMolecolare() const { return m_gas.M(); }

double CGas::ClRappPesi() const { return m_vapore.M() / m_gas.M(); }

double CGas::Conducivita(double t) const { return m_gas.Conducibilita(t); }

double CGas::Viscosita(double t, double) const { return m_gas.Viscosita(t); }

double CGas::CaloreSpecifico(double t, double, double) const { return m_gas.Cp(t); }

double CGas::CaloreLatenteEvap() const { return m_vapore.R0(); }

double CGas::ClPresSat(double t) const {
    const double ps = m_vapore.Psat(t);
    return ps < 0.0 ? kErrore : ps;
}

double CGas::PresVaporeSatura(double t, double p) const {
    const double ps = m_vapore.Psat(t);
    if (ps < 0.0) return kErrore;
    return m_vapore.Acqua() ? ps * FattoreAumento(t, ps, p * 100.0) : ps;
}

double CGas::ClTempSat(double pKPa) const {
    const double tMin = m_vapore.TMinPsat();
    const double tMax = m_vapore.TMaxPsat();
    if (!(pKPa >= m_vapore.Psat(tMin) && pKPa <= m_vapore.Psat(tMax))) return kErrore;
    // Newton on ln(ps), kept inside the range.
    const double lnp = std::log(pKPa);
    double t = std::clamp(20.0, tMin, tMax);
    for (int i = 0; i < 100; ++i) {
        const double dt = (std::log(m_vapore.Psat(t)) - lnp) / m_vapore.DlnPsat(t);
        t = std::clamp(t - dt, tMin, tMax);
        if (std::fabs(dt) < 1e-12) break;
    }
    return t;
}

double CGas::TempBoll() const { return ClTempSat(101.325); }

double CGas::ClUmAss(double t, double ur, double p) const {
    if (!(ur >= 0.0 && p > 0.0)) return kErrore;
    if (ur == 0.0) return 0.0;
    const double pvs = PresVaporeSatura(t, p);
    if (pvs == kErrore) return kErrore;
    const double pv = ur / 100.0 * pvs;
    const double P = p * 100.0;
    if (pv >= P) return kErrore;
    return ClRappPesi() * pv / (P - pv) * 1000.0;
}

double CGas::UmAssSatura(double t, double p) const { return ClUmAss(t, 100.0, p); }

double CGas::UrDaPressione(double t, double pv, double p) const {
    const double pvs = PresVaporeSatura(t, p);
    if (pvs == kErrore) return kErrore;
    return 100.0 * pv / pvs;
}

double CGas::ClUm(double t, double x, double p) const {
    if (!(x >= 0.0 && p > 0.0)) return kErrore;
    const double w = x / 1000.0;
    return UrDaPressione(t, p * 100.0 * w / (ClRappPesi() + w), p);
}

double CGas::ClTRug(double t, double ur, double p) const {
    if (!(ur > 0.0 && p > 0.0)) return kErrore;
    const double pvs = PresVaporeSatura(t, p);
    if (pvs == kErrore) return kErrore;
    const double lnpv = std::log(ur / 100.0 * pvs);
    const double tMin = m_vapore.TMinPsat();
    const double tMax = m_vapore.TMaxPsat();
    // Newton on ln of the saturation partial pressure (the enhancement
    // factor changes slowly, so ln ps gives the slope).
    double td = t;
    for (int i = 0; i < 100; ++i) {
        const double ps = PresVaporeSatura(td, p);
        if (ps == kErrore) return kErrore;
        const double dt = (std::log(ps) - lnpv) / m_vapore.DlnPsat(td);
        const double nuovo = std::clamp(td - dt, tMin, tMax);
        if (nuovo == td) break;
        td = nuovo;
        if (std::fabs(dt) < 1e-12) break;
    }
    return td;
}

double CGas::Entalpia(double t, double x) const {
    return m_gas.Entalpia(t) + x / 1000.0 * (m_vapore.R0() + m_vapore.Entalpia(t));
}

double CGas::TemperaturaDaEntalpia(double h, double x) const {
    double t = 0.0;
    for (int i = 0; i < 50; ++i) {
        const double cp = m_gas.Cp(t) + x / 1000.0 * m_vapore.Cp(t);
        const double dt = (Entalpia(t, x) - h) / cp;
        t -= dt;
        if (std::fabs(dt) < 1e-12) break;
    }
    return t;
}

double CGas::ClEntalpia1(double t, double ur, double p) const {
    const double x = ClUmAss(t, ur, p);
    return x == kErrore ? kErrore : Entalpia(t, x);
}

double CGas::Densita(double t, double ur, double p) const {
    const double T = t + 273.15;
    const double P = p * 100000.0;
    double pv = 0.0;
    const double pvs = PresVaporeSatura(t, p);
    if (pvs != kErrore && ur > 0.0) pv = std::min(ur / 100.0 * pvs * 1000.0, P);
    return ((P - pv) * m_gas.M() + pv * m_vapore.M()) / (kRu * T);
}

double CGas::ClUmSpec(double tbu, double t, double p) const {
    const double ws = UmAssSatura(tbu, p);
    if (ws == kErrore) return kErrore;
    const double w = ws / 1000.0;
    // Enthalpy of the condensate at the wet bulb: liquid, or ice for water below 0 °C.
    const double hl = (m_vapore.Acqua() && tbu < 0.0) ? -kCalFusione + kCpGhiaccio * tbu
                                                      : m_vapore.CpLiquido() * tbu;
    const double r0 = m_vapore.R0();
    const double num = m_gas.Entalpia(tbu) - m_gas.Entalpia(t) + w * (r0 + m_vapore.Entalpia(tbu) - hl);
    return num / (r0 + m_vapore.Entalpia(t) - hl) * 1000.0;
}

double CGas::ClTBulboUmido(double t, double ur, double p) const {
    const double x = ClUmAss(t, ur, p);
    if (x == kErrore) return kErrore;
    if (ur >= 100.0) return t;
    // The wet bulb lies between the dew point (or the vapour's lowest
    // temperature) and t; regula falsi (Illinois) on ClUmSpec - x.
    const double td = x > 0.0 ? ClTRug(t, ur, p) : kErrore;
    double a = td != kErrore ? td : m_vapore.TMinPsat();
    double b = t;
    const double wa = ClUmSpec(a, t, p);
    const double wb = ClUmSpec(b, t, p);
    if (wa == kErrore || wb == kErrore) return kErrore;
    double fa = wa - x;
    double fb = wb - x;
    if (fa > 0.0) return a;
    int lato = 0;
    for (int i = 0; i < 200; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = ClUmSpec(c, t, p) - x;
        if (fc == 0.0 || std::fabs(b - a) < 1e-12) return c;
        if ((fc > 0.0) == (fb > 0.0)) {
            b = c;
            fb = fc;
            if (lato == -1) fa *= 0.5;
            lato = -1;
        } else {
            a = c;
            fa = fc;
            if (lato == 1) fb *= 0.5;
            lato = 1;
        }
    }
    return (a * fb - b * fa) / (fb - fa);
}

liq CGas::Proprieta(double t, double ur, double p) const {
    liq l;
    l.id = m_codice;
    l.nome = GetNome();
    l.coefficienti[liq::CP] = CaloreSpecifico(t, ur, p);
    l.coefficienti[liq::DENSITA] = Densita(t, ur, p);
    l.coefficienti[liq::VISCOSITA] = Viscosita(t, p);
    l.coefficienti[liq::CONDUCIBILITA] = Conducivita(t);
    return l;
}
