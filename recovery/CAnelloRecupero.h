#pragma once
#include "CBatteria.h"
#include "DatiRecupero.h"

// The liquid loop of a run-around pair rated on the single-phase coil engine.
//
// The liquid leaving the supply coil at Ta enters the return coil, leaves it
// at Tb and enters the supply coil again. For given coils, air and liquid mass
// flow, Ta is the temperature at which the supply coil, fed at Tb = R(Ta) by
// the return coil, gives back exactly Ta: S(R(Ta)) = Ta. The composition S∘R
// has a slope (1 - e1)(1 - e2) between 0 and 1 (e1, e2 the liquid-side
// effectivenesses), so the residual S(R(Ta)) - Ta changes sign once between
// the two air inlet temperatures and a bracketing solver finds it. At that Ta
// the liquid takes from one coil exactly the enthalpy it gives to the other,
// and each coil's air-side duty equals its liquid-side duty (the engine's own
// balance), so the two coils exchange the same heat. Wet surfaces (the exhaust
// coil in winter, the supply coil in summer) are rated by the engine.
class CAnelloRecupero {
public:
    struct Esito {
        int stato = STATO_RECUPERO_OK;
        int statoMotore = 0;       // with STATO_RECUPERO_MOTORE
        bool latoRipresa = false;  // the coil the engine refused
        risultato mandata, ripresa; // the engine's records of both coils at the solution
        double tIngressoMandata = 0.0; // Tb, liquid entering the supply coil, °C
        double tIngressoRipresa = 0.0; // Ta, liquid entering the return coil, °C
        double mLiquido = 0.0;         // kg/s
        int valutazioni = 0;           // coil ratings spent
    };

    // `liquido` must outlive the loop; `lista` is the liquid's list record
    // (code and velocity window).
    CAnelloRecupero(CLiquido& liquido, const liq& lista, const ImpostazioniCalcolo& impostazioni,
                    double pressione);
    CAnelloRecupero(const CAnelloRecupero&) = delete;
    CAnelloRecupero& operator=(const CAnelloRecupero&) = delete;

    // The coils to rate: their rows and circuits must be set.
    void Imposta(const geom& mandata, const geom& ripresa);
    const geom& Geometria(bool ripresa) const { return Lato(ripresa).g; }

    struct Circuiti {
        int circuiti = 0;
        int stato = STATO_OK;   // the engine's status
        bool entro = false;     // the pressure-drop limit could be kept
        double dpLiquido = 0.0; // kPa with those circuits (the smallest found when not entro)
    };
    // The fewest circuits of one coil (its rows set) that keep its liquid
    // pressure drop within dpMax (kPa) with the velocity in the liquid's
    // window, rated at the given air and liquid inlet state (kg/s, °C), among
    // the counts the engine can form with both connections on one side. The
    // count is kept in the coil.
    Circuiti ScegliCircuiti(bool ripresa, const AriaRecupero& aria, double mLiquido, double tLiquido, double dpMax);

    // Loop temperatures and both coils' ratings for this air and liquid mass flow (kg/s).
    Esito Risolvi(const AriaRecupero& mandata, const AriaRecupero& ripresa, double mLiquido);

private:
    struct Batteria {
        geom g;
        dim d;
        risultato r;
        CBatteria motore;
    };

    Batteria& Lato(bool ripresa) { return ripresa ? m_ripresa : m_mandata; }
    const Batteria& Lato(bool ripresa) const { return ripresa ? m_ripresa : m_mandata; }
    void Prepara(Batteria& b, const AriaRecupero& aria);
    // Rates one coil fed at tIngresso; the engine's status.
    int Valuta(Batteria& b, double tIngresso, double mLiquido);

    CLiquido& m_liquido; // not written: the engine only takes it by a non-const pointer
    liq m_lista;
    ImpostazioniCalcolo m_impostazioni;
    double m_pressione;
    Batteria m_mandata, m_ripresa;
    int m_valutazioni = 0;
};
