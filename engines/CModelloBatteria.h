#pragma once
#include <vector>

#include "CCircuitazione.h"
#include "CCollettori.h"
#include "CEfficienzaAletta.h"
#include "CGeometriaBatteria.h"
#include "CLatoAria.h"
#include "ProprietaFluidi.h"

// Tube-by-tube rating of a single-phase coil.
//
// Every tube is a cross-flow element: the air crossing it is unmixed along the
// tube, the liquid inside is mixed across it, so the element effectiveness is
// the exact one of that arrangement. The air keeps its own stream behind each
// tube position from row to row (it is not mixed across the face), taken as
// uniform along the tube length; the liquid follows the circuits of
// CCircuitazione, the circuits of a pass sharing its flow so that circuits of
// different lengths have the same pressure drop. A circuit whose liquid runs
// against the air is solved by shooting on its outlet temperature (secants from
// the last rating, then bracketed false position) marching backwards along the
// circuit; the shooting counts only when its residual is within the tolerance.
// A small flow through a long circuit amplifies every error of the backward
// march beyond what the shooting can resolve: such a circuit is marched
// forwards again and again, each tube with the air the last march left, until
// the air settles. The other circuits march forwards.
//
// A rating is valid only when every iteration converged on its residual, every
// number is finite, every tube's liquid and air lie between the two inlet
// temperatures and the heat leaves the warmer stream.
//
// Wet surfaces use the enthalpy-potential method (Threlkeld; Braun, Klein &
// Mitchell 1989): the driving force is the air enthalpy minus the saturated-air
// enthalpy at the liquid temperature, the liquid capacity is scaled by the slope
// of the saturation curve between liquid and tube wall, the fins by the wet-fin
// efficiency (fin parameter scaled by the saturation slope at the wall over the
// air specific heat), with the Lewis number taken as 1. Each tube is wet where
// its own surface is colder than the dew point of the air reaching it: the
// tube wall where the air crossing it puts the wall below the dew point, and
// there the fins from the root as far as their dry temperature profile (the
// straight fin of the same efficiency) lies below it, both following the
// local root and air temperatures along the air's path across the tube. That
// wet part is rated by the enthalpy potential with the efficiency of the wet
// stretch of fin, the rest dry, the two in parallel with their shares of the
// air and the liquid; the wet share grows continuously from nothing (the wall
// at the dew point) to the whole surface (the fin tips below it), so that the
// outlet state stays continuous (the shooting needs a continuous residual).
// The water a partly wet tube condenses is taken from the whole air stream
// with the wet part's transfer units, towards saturation at the wet part's
// own mean temperature (its wall and fin roots on the dry profile: rated as
// if the whole surface were wet, the surface would sit warmer, above the dew
// point, and condense nothing); a wholly wet tube's air moves towards the
// saturated state at the effective surface enthalpy. The air is never left
// supersaturated. Condensate enthalpy is neglected.
//
// Energy: the heat of every tube is given to its air stream and taken from its
// liquid, so the air-side and liquid-side duties are the same sum. Nothing here
// allocates once the vectors have reached their size.
class CModelloBatteria {
public:
    struct Dati {
        const CGeometriaBatteria* geometria = nullptr;
        const CCircuitazione* circuiti = nullptr;
        const CLatoAria* latoAria = nullptr;
        const CEfficienzaAletta* aletta = nullptr;
        const IProprietaGas* gas = nullptr;
        const IProprietaLiquido* liquido = nullptr;
        const CCollettori* collettori = nullptr; // the headers the liquid enters and leaves by (null: none)
        double mAria = 0.0;        // dry-gas mass flow, kg/s
        double tAria = 0.0;        // inlet, °C
        double xAria = 0.0;        // inlet humidity, kg/kg
        double mLiquido = 0.0;     // kg/s
        double tLiquido = 0.0;     // inlet, °C
        int correlazione = 2;      // tube-side correlation 1..4
        bool dpTempMedia = true;   // liquid pressure drop at the mean temperature
        double foulingInterno = 0.0; // m2 K/W
        double foulingEsterno = 0.0; // m2 K/W
        double tolleranza = 1e-7;  // K, shooting residual
    };

    struct Esito {
        bool valido = false;
        double q = 0.0;            // heat taken from the air, W (negative when the air is heated)
        double qSensibile = 0.0;   // its sensible part, W
        double tAriaUscita = 0.0, xAriaUscita = 0.0, hAriaIngresso = 0.0, hAriaUscita = 0.0;
        double tLiquidoUscita = 0.0;
        double condensa = 0.0;     // kg/s
        double quotaBagnata = 0.0; // wet share of the active outer surface
        double dpLiquido = 0.0;    // Pa
        double velLiquido = 0.0;   // m/s at the mean liquid temperature
        double reLiquido = 0.0;
        double hInterno = 0.0;     // W/m2 K, mean over the tubes
        double hEsterno = 0.0;     // W/m2 K, dry air-side coefficient
        double efficienzaAletta = 0.0;
        double efficienzaSuperficie = 0.0;
        double ua = 0.0;           // dry overall conductance of the active tubes, W/K
        double resistenzaParete = 0.0; // m2 K/W on the outer surface
        CLatoAria::Coefficienti aria{};
        double gAria = 0.0;        // mass velocity in the minimum section, kg/s m2
        double dpAria = 0.0, dpAriaSecco = 0.0; // Pa
        double rhoAriaIngresso = 0.0;
        risultato::FlussoCollettori collettori; // the liquid entering and leaving the headers
    };

    Esito Valuta(const Dati& d);
    // Enthalpy gained by the liquid from t1 to t2, J/kg, on the property table of the last rating.
    double DeltaEntalpiaLiquido(double t1, double t2) const { return m_liq.DeltaEntalpia(t1, t2); }
    // Wet share of the surface, heat to the air (W) and condensate (kg/s) of the
    // tube rango x tubi + posizione in the last rating.
    double QuotaBagnata(int cella) const { return m_bagnato[static_cast<std::size_t>(cella)]; }
    double Calore(int cella) const { return m_q[static_cast<std::size_t>(cella)]; }
    double Condensa(int cella) const { return m_condensa[static_cast<std::size_t>(cella)]; }
    // Forgets the property tables (the fluids behind the interfaces changed)
    // and the previous rating's solution, so that a new calculation does not
    // depend on the ones rated before it.
    void Invalida();

    // The wet part of a tube: the humidity of the air leaving it (on the line
    // towards the saturated state at the effective surface enthalpy, ntu the
    // wet surface's transfer units) when it takes dhUmido (J/kg of dry gas,
    // negative) from the air, and that enthalpy change held to what the part
    // would take dry (dhSecco, the air then leaving at tSecco) plus the latent
    // heat of the water it condenses: a wet surface's sensible heat is never
    // more than the dry one's. Rated as the whole surface wet, the surface's
    // state lies warmer than the wall and fin roots of a surface wet only in
    // part (bagnatura.quota of it, at bagnatura.temperatura): there the water
    // condenses at the wet part's own temperature, the whole surface's state
    // taking over as the wet share grows to the whole.
    struct UscitaUmida {
        double dh = 0.0, x = 0.0;
    };
    static UscitaUmida UscitaBagnata(const CTabellaGas& gas, double hIn, double xIn, double tSecco, double dhSecco, double dhUmido, double ntu,
                                     double tStima, const CEfficienzaAletta::Bagnatura& bagnatura);

    // Effective conductance eps * Cmin (W/K) of a cross-flow element with the air
    // (capacity ca) unmixed and the tube-side fluid (capacity cl, unbounded for a
    // fluid changing phase at one temperature) mixed. `effAria`, when given,
    // keeps the air's own 1 - exp(-ua / ca) between calls with the same ua and
    // ca (NaN until it is first needed).
    static double Conduttanza(double ua, double ca, double cl, double* effAria = nullptr);

private:
    struct Aria {
        double h = 0.0, x = 0.0, t = 0.0;
    };
    struct Costanti;
    double Elemento(const Costanti& k, const Aria& in, double tNoto, bool indietro, Aria& out, double& tAltro, double& bagnato, double& condensa) const;
    double Marcia(const Costanti& k, int c, double tNoto, bool indietro);
    void RisolviCircuito(const Costanti& k, int c, double tIngresso);
    void RisolviConMarce(const Costanti& k, int c, double tIngresso);
    void DividiPortata(const Costanti& k, double tLiquido);
    bool Coerente(const Esito& es) const;
    const Aria& AriaMonte(int cella) const;

    const Dati* m_d = nullptr;
    CTabellaGas m_gas;
    CTabellaLiquido m_liq;
    Aria m_ariaIngresso;
    std::vector<Aria> m_uscita;             // air leaving each tube
    std::vector<double> m_q, m_condensa, m_tIn, m_tOut;
    std::vector<double> m_bagnato;         // wet share of each tube's surface
    std::vector<double> m_tUscitaCircuito;
    std::vector<double> m_mCircuito;        // liquid flow of each circuit, kg/s
    std::vector<double> m_hPrima;           // air leaving a circuit's tubes before its last march
    std::vector<double> m_stimaUscita;      // outlet of each circuit in the previous rating, to start from
    std::vector<double> m_stimaPendenza;    // slope of its shooting residual then
    bool m_convergito = true;               // every circuit of the last rating converged
    double m_tMin = 0.0, m_tMax = 0.0;      // the two inlet temperatures of the rating, °C
};
