#pragma once
#include <array>

#include "CGeometriaBatteria.h"
#include "coeff.h"

// Air-side heat transfer and pressure drop of a finned (or bare) tube bundle.
//
// Fin kind. The geometry says it (CGeometriaBatteria): plate fins are flat, or
// herringbone wavy when the fin record carries the wavy profile (aletta.valore4,
// the fin list's profile code PROFILO, is 1; wave depth aletta.valore2, the
// list's PROFONDITAONDA); spiral fins and bare tubes follow the geometry's flags.
// The factors of a wavy fin refer to its corrugated surface, as in the wavy-fin data.
//
// Heat transfer. With coefficient rows (every coefficient set but 0 and -3) the
// Colburn factor of a coil of N rows comes from row min(N, 6) of the fin pitch:
//     j = a Re^b + c Re^d
// with (a, b, c, d) = (aSecco, bSecco, c, d) for a dry surface and (aUmido,
// bUmido, cUmido, dUmido) for a wet one (a wet row of zeros means the dry row),
// Re = G Dc / mu on the collar diameter Dc and the mass velocity G in the
// minimum free-flow area, and h = j G cp Pr^-2/3. Below Re 300, the lower end of
// the range rows are fitted over, j goes on as 1/Re from its value there (h
// constant, as in fully developed laminar flow between the fins): the two power
// terms extrapolated further can bend j down and even below zero. A row whose j
// is not positive is replaced by the default row (a 0.14, b -0.31). Without rows: flat plate
// fins by Wang, Chi & Chang (2000), wavy plate fins by Wang, Jang & Chiou
// (1999), never below the flat fin of the same coil (a corrugated fin transfers
// at least what a flat one does), spiral fins by Briggs & Young (1963), bare
// tubes by Gnielinski's bundle method (VDI Heat Atlas G7).
//
// Friction, whatever gives the heat transfer: flat plate fins Wang, Chi & Chang
// (2000); wavy plate fins Wang, Jang & Chiou (1999), never below the flat fin of
// the same geometry (a corrugated channel has at least the friction of the flat
// one); spiral fins Robinson & Briggs (1966); bare tubes Jakob (1938).
//
// Each correlation is used inside its data (ranges and sources in CLatoAria.cpp):
//     flat plate  Re 300-20000, Fp/Dc 0.074-1.26, Pt/Dc 1.50-4.61, Pl/Dc 0.93-4.64, 1-6 rows;
//     wavy plate  Re 500-10000, Fp/Dc 0.177-0.466, Pd/Xf 0.218-0.262, 1-6 rows;
//     spiral      Re 1100-18000 (friction 2000-50000), s/l 0.13-0.63, s/t 1.01-6.62.
// Outside them a group is held at the edge it passes (a geometry group on the
// coil's own collar diameter, rows at six), and the coefficients say which
// groups were held (fuoriDati), so that the results can warn that the coil lies
// outside the correlation's data. Below the lowest Re of the data the plate-fin
// factors go on as 1/Re, as in fully developed laminar flow between the fins,
// instead of following the correlations' exponents, which run away at the few
// mm/s of a nearly still coil. Gnielinski's bundle method covers every Re; the
// coefficient rows are the database's own data and are used as they stand.
// The core pressure drop is that of Kays & London:
//     dp = G^2/(2 rho_in) [(1 + sigma^2)(rho_in/rho_out - 1) + f (A/Amin) rho_in/rho_mean].
// A wet surface raises the friction factor by 30 % of its wet share (the range of
// the plain-fin data of Wang, Hsieh & Lin, 1997).
class CLatoAria {
public:
    struct Proprieta {
        double rho = 1.2;    // kg/m3
        double mu = 1.8e-5;  // Pa s
        double cp = 1006.0;  // J/kg K
        double k = 0.026;    // W/m K
    };
    struct Coefficienti {
        double re = 0.0;      // Re on the collar diameter
        double j = 0.0;       // Colburn factor, dry
        double jUmido = 0.0;  // Colburn factor, wet
        double h = 0.0;       // W/m2 K, dry
        double hUmido = 0.0;  // W/m2 K, wet (sensible)
        double f = 0.0;       // friction factor
        unsigned fuoriDati = 0; // FuoriDati bits: groups held at the edge of the correlation's data
    };
    // Groups of a correlation's data that a coil can lie outside of.
    enum FuoriDati : unsigned {
        FD_REYNOLDS = 1u << 0,   // Reynolds number on the collar diameter
        FD_PASSO = 1u << 1,      // fin pitch over collar diameter
        FD_ONDA = 1u << 2,       // wave depth over projected half wave
        FD_RANGHI = 1u << 3,     // rows
        FD_PASSI_TUBI = 1u << 4, // tube pitches over collar diameter
        FD_SPIRALE = 1u << 5,    // spiral fin spacing over fin height and over fin thickness
    };

    // `righe` = the six coefficient rows of the fin pitch, or null for the correlations.
    void Imposta(const CGeometriaBatteria& g, const std::array<coeff, 6>* righe);

    Coefficienti Calcola(double g, const Proprieta& p) const;

    // Core pressure drop (Pa) for mass velocity g, densities at inlet and outlet
    // and the wet share of the surface (0..1).
    double PerditaCarico(const Coefficienti& c, double g, double rhoIn, double rhoOut, double quotaBagnata) const;

private:
    const CGeometriaBatteria* m_g = nullptr;
    bool m_righe = false;
    coeff m_riga{};
    // The coil as each plate-fin correlation sees it, held inside its data, and what was held.
    CGeometriaBatteria m_piana, m_ondulata;
    unsigned m_fuoriPiana = 0, m_fuoriOndulata = 0, m_fuoriSpirale = 0;
    // Spiral fins: spacing over height and over thickness, held inside the data.
    double m_spazioAltezza = 0.0, m_spazioSpessore = 0.0;
};
