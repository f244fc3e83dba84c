#pragma once
#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "CFreon.h"

// The property nodes of one refrigerant on fixed grids, shared by every
// property table of that fluid in the process (every engine, every thread).
// A node's values depend on its place on the grid only, never on the
// conditions of the calculation that asked for it first: a table built on
// nodes already there equals one built on fresh nodes, to the last bit.
//
// - Saturation: nodes uniform in ln p (bar), node i at i * kPassoLnP: bubble
//   and dew temperatures, the saturated liquid and vapour enthalpies,
//   densities, viscosities, conductivities and specific heats.
// - Superheated vapour: levels uniform in ln p, level j at j * kPassoLivello,
//   and levels at the pressures calculations are referred to, each with nodes
//   every kPassoSurriscaldamento K of superheat above its dew point (the first
//   kSopraRugiada above it): enthalpy above the saturated vapour (the integral
//   of cp by Simpson's rule), cp, density, viscosity, conductivity. A level
//   grows by the nodes a later table needs beyond those it has.
//
// Nodes are computed on demand with the caller's refrigerant object (one
// object serves one thread) and published once; readers take a published
// node without locking. A node the fluid cannot give (above the critical
// point, below the triple point) is remembered as missing.
//
// Units: temperatures °C, enthalpies J/kg, cp J/kg K, densities kg/m3,
// viscosities Pa s, conductivities W/m K.
class CNodiRefrigerante {
public:
    static constexpr double kPassoLnP = 0.0625;
    static constexpr double kPassoLivello = 0.125;
    static constexpr double kPassoSurriscaldamento = 2.5; // K
    static constexpr double kSopraRugiada = 0.02;         // K
    static constexpr int kIndiceMin = -128, kIndiceMax = 112;    // saturation nodes: 0.0003 .. 1100 bar
    static constexpr int kLivelloMin = -64, kLivelloMax = 56;    // vapour levels, the same span
    static constexpr int kNodiVapore = 96;                       // superheat nodes of a level, up to 237.5 K

    enum { T_BOLLA, T_RUGIADA, H_L, H_V, RHO_L, RHO_V, MU_L, MU_V, K_L, K_V, CP_L, CP_V, N_SAT };
    enum { V_H, V_CP, V_RHO, V_MU, V_K, N_VAP };

    using Saturo = std::array<double, N_SAT>;
    struct Livello {
        double p = 0.0;                                      // bar
        double tRugiada = 0.0;                               // °C, at that pressure
        std::array<std::array<double, kNodiVapore>, N_VAP> v{};
        std::atomic<int> pronti{0};                          // nodes published, from the first
        std::atomic<bool> finito{false};                     // no node beyond them can be computed
    };

    CNodiRefrigerante();
    ~CNodiRefrigerante();
    CNodiRefrigerante(const CNodiRefrigerante&) = delete;
    CNodiRefrigerante& operator=(const CNodiRefrigerante&) = delete;

    // The nodes of the fluid of f shared in the process: the same for every
    // object of the same refrigerant, others for any other fluid.
    static std::shared_ptr<CNodiRefrigerante> Condivisi(refrigeranti::CFreon& f);

    // Saturation node i, computed with f when missing; null where the fluid
    // cannot be evaluated.
    const Saturo* NodoSaturo(int i, refrigeranti::CFreon& f);
    // Vapour level j with at least n nodes (3 or more), computed with f when
    // missing; null where the fluid cannot give them.
    const Livello* LivelloVapore(int j, int n, refrigeranti::CFreon& f);
    // The same at pressure p, bar: a level of its own for every pressure, kept
    // for the kLivelliEsatti pressures asked for last (and while the caller
    // holds it); null where the fluid cannot give it.
    std::shared_ptr<const Livello> LivelloVaporeA(double p, int n, refrigeranti::CFreon& f);
    static constexpr std::size_t kLivelliEsatti = 1024;

    static double LnP(int i) { return i * kPassoLnP; }
    static double LnPLivello(int j) { return j * kPassoLivello; }

private:
    enum : signed char { ASSENTE = 0, PRONTO = 1, MANCANTE = -1 };
    bool CalcolaSaturo(int i, refrigeranti::CFreon& f, Saturo& v) const;
    // Nodes [da, a) of level l into v, the enthalpy from the nodes before them:
    // the end of those computed (short of a at the first the fluid cannot give).
    static int CalcolaVapore(const Livello& l, int da, int a, refrigeranti::CFreon& f,
                             std::array<std::array<double, kNodiVapore>, N_VAP>& v);
    // Level j of the grid, created when missing (null when its dew point cannot be found).
    Livello* LivelloDellaGriglia(int j, refrigeranti::CFreon& f);
    // Level l with at least n nodes.
    const Livello* Estendi(Livello& l, int n, refrigeranti::CFreon& f);

    static constexpr int kNodi = kIndiceMax - kIndiceMin + 1;
    static constexpr int kLivelli = kLivelloMax - kLivelloMin + 1;
    std::mutex m_scrittura;
    std::array<Saturo, kNodi> m_saturo{};
    std::array<std::atomic<signed char>, kNodi> m_statoSaturo{};
    std::array<std::atomic<Livello*>, kLivelli> m_livello{};
    std::array<std::atomic<signed char>, kLivelli> m_statoLivello{};
    std::map<double, std::shared_ptr<Livello>> m_livelliEsatti; // by pressure; under m_scrittura
    std::deque<double> m_ordineEsatti;                          // their pressures, oldest first
    std::vector<std::unique_ptr<Livello>> m_livelliCreati;      // those of the grid; under m_scrittura
};
