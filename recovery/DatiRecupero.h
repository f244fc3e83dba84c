#pragma once
#include <string>
#include <vector>

#include "ImpostazioniCalcolo.h"
#include "geom.h"
#include "liq.h"

// Inputs and results of the calculation of a run-around heat-recovery system:
// a supply coil ("mandata") and a return (exhaust) coil ("ripresa") joined by
// one pumped loop of water or glycol. The return coil takes heat from the air
// leaving the building and gives it to the loop; the supply coil gives it to
// the outdoor air (in summer the heat flows the other way).
//
// Units: air flow in standard m3/h (dry air at 20 °C, 1.013 bar), °C, relative
// humidity in %, liquid flow in l/h, pressure drops of the liquid in kPa and of
// the air in Pa, capacities in kW, lengths in mm.

// Air entering one coil.
struct AriaRecupero {
    double portata = 0.0; // standard m3/h
    double t = 0.0;       // °C
    double ur = 0.0;      // %, 0 = dry
};

// One coil of the pair as entered.
struct LatoRecupero {
    AriaRecupero aria;
    // The coil as built: tube pattern, tube, fin, fin pitch, coefficient rows,
    // tubes in the face and finned length. Rows or circuits not above 0 are
    // chosen by the calculation.
    geom costruzione;
    double portataLiquido = 0.0; // l/h; not above 0: chosen by the calculation
};

struct DatiRecupero {
    LatoRecupero mandata, ripresa;
    // The loop liquid: code (1 water) with its glycol, and the velocity window
    // of the liquid list (velMin, velMax, m/s).
    liq liquido;
    int tipoGlicole = 0;         // 0 ethylene, 1 propylene (mass %), 2 ethylene, 3 propylene (volume %)
    double glicole = 0.0;        // %
    double dpMax = 50.0;         // largest liquid pressure drop of either coil, kPa
    double efficienzaMin = 0.0;  // smallest supply temperature efficiency accepted, %
    double pressione = 1.013;    // working (barometric) pressure of the air, bar
    bool verifica = false;       // rate every solution again at the verification air
    AriaRecupero verificaMandata, verificaRipresa; // their flows are those of the design air
    bool efficienzaEco = false;  // also the dry efficiency at the ecodesign reference conditions
    ImpostazioniCalcolo impostazioni; // fouling factors and tube-side correlation
};

// One coil's share of a solution.
struct RisultatoLato {
    double efficienza = 0.0;      // temperature efficiency of this side (fraction)
    double potenza = 0.0;         // kW
    int ranghi = 0, circuiti = 0;
    int tubi = 0;                 // tubes in the face
    double passoAlette = 0.0;     // mm
    double lunghezza = 0.0, altezza = 0.0; // finned length and height, mm
    double superficie = 0.0;      // outer (air-side) surface, m2
    double dpLiquido = 0.0;       // kPa
    double velLiquido = 0.0;      // m/s
    double portataLiquido = 0.0;  // l/h at the coil's liquid inlet temperature
    double tLiquidoIngresso = 0.0, tLiquidoUscita = 0.0;
    double tAriaUscita = 0.0, urAriaUscita = 0.0;
    double dpAria = 0.0;          // Pa
    double velAria = 0.0;         // face velocity, m/s
    double condensa = 0.0;        // kg/h
    double rapportoSensibile = 1.0; // sensible / total heat
};

// One system of the list: the two coils at the design air and, on request, at
// the verification air.
struct SoluzioneRecupero {
    RisultatoLato mandata, ripresa;
    double portataMassa = 0.0;     // loop liquid, kg/h
    double dpAnello = 0.0;         // liquid pressure drop of both coils, kPa
    double rapportoCapacita = 0.0; // liquid heat-capacity rate over the smaller air one
    double efficienzaEco = 0.0;    // dry efficiency at the ecodesign reference (fraction); 0 when not asked
    bool conVerifica = false;
    int statoVerifica = 0;         // 0, or why the verification run failed (its results are then empty)
    RisultatoLato verificaMandata, verificaRipresa;
};

// Smallest difference between the two air inlet temperatures a loop can work on, K.
inline constexpr double SALTO_MINIMO_RECUPERO = 0.1;

// Statuses of the calculation. 0 and STATO_RECUPERO_AVVISO come with solutions.
enum StatoRecupero {
    STATO_RECUPERO_OK = 0,
    STATO_RECUPERO_AVVISO = 41100,          // solutions; the verification of some failed
    STATO_RECUPERO_NESSUNA = 150,           // no pair meets the limits (see MotivoRecupero)
    STATO_RECUPERO_TEMPERATURE = 151,       // the two air streams enter at the same temperature
    STATO_RECUPERO_CONGELAMENTO = 152,      // the loop liquid would freeze
    STATO_RECUPERO_LIQUIDO = 153,           // no such liquid, or a glycol share outside its data
    STATO_RECUPERO_ARIA = 154,              // air flow not positive or humidity outside 0..100 %
    STATO_RECUPERO_COSTRUZIONE = 155,       // a coil without tubes, length, fin pitch or with bad rows/circuits
    STATO_RECUPERO_CONVERGENZA = 156,       // the loop temperatures could not be found
    STATO_RECUPERO_MOTORE = 157,            // the coil engine refused a coil (MotivoRecupero::statoMotore)
    STATO_RECUPERO_LIMITI = 158,            // pressure-drop limit not positive, or minimum efficiency outside 0..100 %
};

// Why there is no solution, for the message the screen shows.
struct MotivoRecupero {
    enum Limite { NESSUNO, EFFICIENZA, DP_LIQUIDO, VELOCITA_LIQUIDO, CONGELAMENTO };
    Limite limite = NESSUNO;     // the limit that stopped the best pair
    double migliore = 0.0;       // what that pair reached: efficiency %, pressure drop kPa, velocity m/s
    double richiesto = 0.0;      // the limit (%, kPa or m/s)
    bool ripresa = false;        // the side concerned (false: supply)
    int statoMotore = 0;         // with STATO_RECUPERO_MOTORE: the engine's status
    double tCongelamento = 0.0;  // with STATO_RECUPERO_CONGELAMENTO: freezing point, °C
    double tMinimaAnello = 0.0;  //   and the lowest loop temperature, °C
};

struct EsitoRecupero {
    static constexpr int MAX_SOLUZIONI = 5;
    int stato = STATO_RECUPERO_OK;
    MotivoRecupero motivo;
    std::vector<SoluzioneRecupero> soluzioni; // at most MAX_SOLUZIONI, smallest coils first

    bool ConSoluzioni() const { return (stato == STATO_RECUPERO_OK || stato == STATO_RECUPERO_AVVISO) && !soluzioni.empty(); }
};
