#include "CMisceleLiq.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ComponenteGas.h"

// Data of one component of a liquid mixture: its gas data (molar mass,
// critical constants, ideal-gas cp, Chung's parameters) and its liquid
// properties at 25 °C, with the names it is known by. Sources as DatiGas.cpp
// (Poling et al., 5th ed.); the liquid values at 25 °C are recorded figures
// of the CRC Handbook of Chemistry and Physics, checked by the tests against
// the ChemSep (DIPPR) correlations for the solvents ChemSep carries.
struct DatiComponenteLiq {
    std::array<const char*, 3> nomi; // first: the catalogue name
    DatiGas gas;
    double Pc;    // bar
    double rho25; // kg/m3
    double mu25;  // mPa s
    double k25;   // W/m K
    double cp25;  // J/kg K
};

namespace {


constexpr DatiComponenteLiq C(std::array<const char*, 3> nomi, double M, double Tc, double Pc,
                              double omega, double Vc, double dipolo, double cpG298, double rho25,
                              double mu25, double k25, double cp25) {
    const double cpR = cpG298 / 8.314462618;
    return {nomi,
            {0, nomi[0], -1, M, {cpR * (1.0 - 0.0025 * 298.15), cpR * 0.0025, 0, 0, 0},
             DatiGas::Trasporto::kChung, Tc, Vc, omega, dipolo, 0, 0, 0, 0, 0, 0, 0, 0,
             DatiGas::PressioneVapore::kNessuna, 0, 0, 0, 0, 0, 0, cp25},
            Pc, rho25, mu25, k25, cp25};
}

constexpr std::array<DatiComponenteLiq, 25> kComponenti{{
    C({"ACQUA", "WATER", "H2O"}, 18.015, 647.1, 220.6, 0.344, 55.9, 1.8, 33.6, 997, 0.890, 0.607, 4181),
    C({"AZOTO", "NITROGEN", "N2"}, 28.013, 126.2, 33.9, 0.037, 89.2, 0, 29.1, 806, 0.16, 0.14, 2040),
    C({"OSSIGENO", "OXYGEN", "O2"}, 31.999, 154.6, 50.4, 0.022, 73.4, 0, 29.4, 1141, 0.19, 0.15, 1700),
    C({"ARGON", "ARGO", "AR"}, 39.948, 150.9, 48.98, -0.002, 74.6, 0, 20.8, 1395, 0.25, 0.12, 1120),
    C({"ANIDRIDE CARBONICA", "CARBON DIOXIDE", "CO2"}, 44.01, 304.1, 73.8, 0.225, 94.0, 0, 37.1, 710, 0.06, 0.08, 2500),
    C({"METANOLO", "METHANOL", "ALCOOL METILICO"}, 32.042, 512.6, 80.97, 0.565, 118, 1.7, 44.1, 787, 0.544, 0.200, 2530),
    C({"ETANOLO", "ETHANOL", "ALCOOL ETILICO"}, 46.069, 513.9, 61.48, 0.645, 167, 1.7, 65.6, 785, 1.074, 0.169, 2440),
    C({"ISOPROPANOLO", "ISOPROPANOL", "ALCOOL ISOPROPILICO"}, 60.096, 508.3, 47.6, 0.665, 220, 1.7, 89.3, 781, 2.04, 0.135, 2600),
    C({"ACETONE", "PROPANONE", ""}, 58.08, 508.1, 47.0, 0.307, 209, 2.9, 74.5, 785, 0.306, 0.161, 2160),
    C({"ACETATO DI ETILE", "ETHYL ACETATE", "ETILACETATO"}, 88.106, 523.3, 38.8, 0.366, 286, 1.8, 113.6, 894, 0.423, 0.144, 1920),
    C({"ACETATO DI METILE", "METHYL ACETATE", "METILACETATO"}, 74.079, 506.6, 47.5, 0.331, 228, 1.7, 86.0, 927, 0.364, 0.153, 1920),
    C({"TOLUENE", "TOLUOLO", ""}, 92.14, 591.8, 41.1, 0.263, 316, 0.4, 103.7, 862, 0.560, 0.131, 1700),
    C({"XILENE", "XYLENE", "DIMETILBENZENE"}, 106.167, 617.0, 35.4, 0.326, 376, 0.3, 127.6, 860, 0.62, 0.130, 1720),
    C({"EPTANO", "HEPTANE", "N-EPTANO"}, 100.20, 540.2, 27.4, 0.349, 428, 0, 165.9, 680, 0.387, 0.123, 2240),
    C({"PENTANO", "PENTANE", "N-PENTANO"}, 72.15, 469.7, 33.7, 0.251, 311, 0, 120.2, 621, 0.224, 0.113, 2330),
    C({"ESANO", "HEXANE", "N-ESANO"}, 86.177, 507.6, 30.25, 0.301, 368, 0, 143.1, 655, 0.300, 0.120, 2270),
    C({"BENZENE", "BENZOLO", ""}, 78.11, 562.2, 48.9, 0.210, 259, 0, 82.4, 874, 0.604, 0.141, 1740),
    C({"CICLOESANO", "CYCLOHEXANE", ""}, 84.16, 553.6, 40.7, 0.212, 308, 0.3, 106.3, 774, 0.894, 0.123, 1850),
    C({"DICLOROMETANO", "DICHLOROMETHANE", "CLORURO DI METILENE"}, 84.93, 510.0, 60.8, 0.199, 185, 1.6, 51.0, 1317, 0.413, 0.140, 1190),
    C({"PERCLOROETILENE", "TETRACHLOROETHYLENE", "TETRACLOROETILENE"}, 165.83, 620.2, 47.6, 0.213, 290, 0, 95.0, 1614, 0.844, 0.110, 860),
    C({"TRICLOROETILENE", "TRICHLOROETHYLENE", ""}, 131.39, 571.0, 49.1, 0.213, 256, 0.8, 80.3, 1456, 0.545, 0.116, 950),
    C({"DIMETILFORMAMMIDE", "DIMETHYLFORMAMIDE", "DMF"}, 73.095, 649.6, 44.2, 0.318, 262, 3.8, 93.0, 944, 0.794, 0.184, 2060),
    C({"GLICOLE ETILENICO", "ETHYLENE GLYCOL", "MONOETILENGLICOLE"}, 62.07, 720.0, 82.0, 0.487, 191, 2.2, 78.0, 1110, 16.1, 0.256, 2410),
    C({"GLICOLE PROPILENICO", "PROPYLENE GLYCOL", "MONOPROPILENGLICOLE"}, 76.09, 626.0, 61.0, 1.102, 239, 2.3, 99.0, 1033, 40.4, 0.200, 2500),
    C({"METILETILCHETONE", "METHYL ETHYL KETONE", "MEK"}, 72.11, 535.5, 41.5, 0.323, 267, 3.3, 103.0, 800, 0.405, 0.145, 2200),
}};

constexpr auto kCatalogo = [] {
    std::array<CMisceleLiq::VoceCatalogo, kComponenti.size()> c{};
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = {kComponenti[i].nomi[0], kComponenti[i].gas.M};
    return c;
}();

std::string Maiuscolo(const std::string& s) {
    std::string r;
    for (char ch : s)
        if (!(r.empty() && ch == ' ')) r.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

const DatiComponenteLiq* CercaComponente(const std::string& nome) {
    const std::string n = Maiuscolo(nome);
    for (const auto& c : kComponenti)
        for (const char* alias : c.nomi)
            if (alias[0] != '\0' && n == alias) return &c;
    return nullptr;
}

// Liquid properties of a pure component at T (K), from its 25 °C values:
// Rackett's temperature law for density, Lewis-Squires for viscosity and
// Latini's shape for conductivity (Poling et al., chapters 4, 9 and 10).
double TrLimitato(const DatiComponenteLiq& c, double T) { return std::min(T / c.gas.Tc, 0.99); }

double RhoLiquido(const DatiComponenteLiq& c, double T) {
    const double zra = 0.29056 - 0.08775 * c.gas.omega;
    const double e25 = std::pow(1.0 - TrLimitato(c, 298.15), 2.0 / 7.0);
    const double e = std::pow(1.0 - TrLimitato(c, T), 2.0 / 7.0);
    return c.rho25 * std::pow(zra, e25 - e);
}

double MuLiquido(const DatiComponenteLiq& c, double T) {
    const double v = std::pow(c.mu25, -0.2661) + (T - 298.15) / 233.0;
    return std::pow(std::max(v, 1e-3), -1.0 / 0.2661) * 1e-3;
}

double KLiquido(const DatiComponenteLiq& c, double T) {
    const auto f = [&](double Tk) {
        const double tr = TrLimitato(c, Tk);
        return std::pow(1.0 - tr, 0.38) / std::pow(tr, 1.0 / 6.0);
    };
    return c.k25 * f(T) / f(298.15);
}

} // namespace

std::span<const CMisceleLiq::VoceCatalogo> CMisceleLiq::Catalogo() { return kCatalogo; }

void CMisceleLiq::Azzera() {
    m_stato = -1.0;
    m_viscosita = m_caloreSpecifico = m_densita = m_conducibilita = m_quotaFase = m_pesoMolecolare = {};
    for (int i = 0; i < m_n; ++i) m_comp[i].xv = m_comp[i].xl = m_comp[i].k = 0.0;
}

void CMisceleLiq::Reset() {
    m_n = 0;
    m_bPercentuale = false;
    Azzera();
}

void CMisceleLiq::Add(const std::string& nome, double quota, double pesoMolecolare) {
    if (m_n == kMaxComponenti) return;
    compLiq c;
    c.nome = nome;
    c.quota = quota;
    c.pesoMolecolare = pesoMolecolare;
    m_comp[m_n] = c;
    m_dati[m_n] = CercaComponente(nome);
    ++m_n;
}

compLiq CMisceleLiq::GetComp(int i) const { return (i < 0 || i >= m_n) ? compLiq{} : m_comp[i]; }

double CMisceleLiq::GetPesoTotale() const {
    double s = 0.0;
    for (int i = 0; i < m_n; ++i) s += m_comp[i].quota;
    return s;
}

void CMisceleLiq::SetPesoTotale(double totale) {
    const double s = GetPesoTotale();
    if (!(s > 0.0)) return;
    for (int i = 0; i < m_n; ++i) m_comp[i].quota *= totale / s;
}

double CMisceleLiq::GetPercPeso(int i) const {
    const double s = GetPesoTotale();
    return (i < 0 || i >= m_n || !(s > 0.0)) ? 0.0 : m_comp[i].quota / s;
}

double CMisceleLiq::ClProperty(double t, double p) {
    if (!(t == -1.0 && p == -1.0)) {
        m_temperatura = t;
        m_pressione = p;
    }
    Azzera();
    const double T = m_temperatura + 273.15;
    const double P = m_pressione;
    if (m_n == 0 || !(T > 0.0) || !(P > 0.0) || !(GetPesoTotale() > 0.0)) return m_stato;
    for (int i = 0; i < m_n; ++i)
        if (m_dati[i] == nullptr || !(m_comp[i].quota >= 0.0)) return m_stato;

    // Feed mole fractions and Wilson's K-values.
    std::array<double, kMaxComponenti> z{};
    std::array<double, kMaxComponenti> K{};
    double moli = 0.0;
    for (int i = 0; i < m_n; ++i) moli += m_comp[i].quota / m_dati[i]->gas.M;
    double sommaZK = 0.0;
    double sommaZsuK = 0.0;
    for (int i = 0; i < m_n; ++i) {
        const DatiComponenteLiq& c = *m_dati[i];
        z[i] = m_comp[i].quota / c.gas.M / moli;
        K[i] = c.Pc / P * std::exp(5.373 * (1.0 + c.gas.omega) * (1.0 - c.gas.Tc / T));
        m_comp[i].frazioneMolare = z[i];
        m_comp[i].k = K[i];
        sommaZK += z[i] * K[i];
        sommaZsuK += z[i] / K[i];
    }
    // Vapour fraction by Rachford-Rice (bisection: the function falls with beta).
    double beta;
    if (sommaZK <= 1.0) {
        beta = 0.0;
    } else if (sommaZsuK <= 1.0) {
        beta = 1.0;
    } else {
        double lo = 0.0;
        double hi = 1.0;
        for (int it = 0; it < 100; ++it) {
            const double mid = 0.5 * (lo + hi);
            double f = 0.0;
            for (int i = 0; i < m_n; ++i) f += z[i] * (K[i] - 1.0) / (1.0 + mid * (K[i] - 1.0));
            (f > 0.0 ? lo : hi) = mid;
        }
        beta = 0.5 * (lo + hi);
    }
    double mL = 0.0;
    double mV = 0.0;
    for (int i = 0; i < m_n; ++i) {
        const double x = z[i] / (1.0 + beta * (K[i] - 1.0));
        m_comp[i].xl = beta < 1.0 ? x : 0.0;
        m_comp[i].xv = beta > 0.0 ? std::min(1.0, K[i] * x) : 0.0;
        mL += m_comp[i].xl * m_dati[i]->gas.M;
        mV += m_comp[i].xv * m_dati[i]->gas.M;
    }
    // Liquid phase: mass-weighted volumes, heat capacity and conductivity,
    // mole-weighted logarithm of viscosity.
    if (beta < 1.0) {
        double v = 0.0, cp = 0.0, k = 0.0, lnmu = 0.0;
        for (int i = 0; i < m_n; ++i) {
            const DatiComponenteLiq& c = *m_dati[i];
            const double w = m_comp[i].xl * c.gas.M / mL;
            v += w / RhoLiquido(c, T);
            cp += w * c.cp25;
            k += w * KLiquido(c, T);
            lnmu += m_comp[i].xl * std::log(MuLiquido(c, T));
        }
        m_densita.liquido = 1.0 / v;
        m_caloreSpecifico.liquido = cp;
        m_conducibilita.liquido = k;
        m_viscosita.liquido = std::exp(lnmu);
        m_pesoMolecolare.liquido = mL;
    }
    // Vapour phase: ideal gas with the dilute-gas mixing rules.
    if (beta > 0.0) {
        ComponenteGas gas;
        for (int i = 0; i < m_n; ++i) gas.Aggiungi(m_dati[i]->gas, m_comp[i].xv * m_dati[i]->gas.M);
        m_densita.vapore = P * 1e5 * mV / (kRu * T);
        m_caloreSpecifico.vapore = gas.Cp(m_temperatura);
        m_conducibilita.vapore = gas.Conducibilita(m_temperatura);
        m_viscosita.vapore = gas.Viscosita(m_temperatura);
        m_pesoMolecolare.vapore = mV;
    }
    const double massaV = beta * mV;
    const double massaL = (1.0 - beta) * mL;
    m_quotaFase.vapore = massaV / (massaV + massaL);
    m_quotaFase.liquido = 1.0 - m_quotaFase.vapore;
    m_stato = beta >= 1.0 ? 0.0 : (beta <= 0.0 ? 1.0 : 2.0);
    return m_stato;
}
