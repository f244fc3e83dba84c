#pragma once
#include <functional>
#include <optional>

#include <QString>

#include "ClassiFluidi.h"
#include "LimitiProgetto.h"
#include "MotoriBatteria.h"

namespace refrigeranti {
class CFreon;
}
class CDAOCombo;
struct dim;
struct geom;
struct risultato;

// What the condenser and evaporator screens share about the refrigerant
// side: which codes are refrigerants, the saturation pair of a pressure or a
// temperature, the inlet quality of a direct-expansion evaporator and the
// design pressure of a condenser.

constexpr int CODICE_VAPORE = 9;
// Steam faster than this in a condenser's tubes is refused, m/s.
constexpr double VELOCITA_MAX_VAPORE = 20.0;
// "Steam velocity in the tubes %1 m/s, above the limit of %2 m/s".
constexpr long TB_VELOCITA_VAPORE = 201000;
// The circuits that bring the steam within the limit, and why none does.
constexpr long TB_CIRCUITI_VAPORE = 223000;
constexpr long TB_NESSUN_CIRCUITO_VAPORE = 223010;
// The circuits the calculation chooses itself, named for circuits typed.
constexpr long TB_CIRCUITI_SCELTI_VAPORE = 231000;
// "Circuit feeds per tube above the permitted maximum (%d)".
constexpr long TB_ALIMENTAZIONI_VAPORE = 41090;
// "Design pressure too high for the chosen construction".
constexpr long TB_CATEGORIA_VAPORE = 70900;
// What a refrigerant object answers for a property it cannot evaluate.
constexpr double NON_VALUTABILE = -9999.0;

// The refrigerant list of the screens: two-phase fluids of table LIQUID,
// without steam for the evaporator. Columns 0 TIPOLIQ, 1 NOME, 2 TMAX,
// 3 TMIN, 4 VELMIN, 5 VELMAX, 6 VELMAXDIM, 7 VELMINDIM.
QString SqlRefrigeranti(bool conVapore);
// The refrigerant chosen in that list as the run's fluid, with no glycol.
void RefrigeranteScelto(const CDAOCombo& lista, dim& d);

// The saturation temperature (°C) of a pressure (bar abs) and the pressure
// of a temperature, on the dew line (the condensing and evaporating
// temperatures of the screens are dew temperatures, for pure fluids and
// gliding blends alike). Empty when the fluid cannot be evaluated there.
std::optional<double> TemperaturaSaturazione(refrigeranti::CFreon& freon, double pBar);
std::optional<double> PressioneSaturazione(refrigeranti::CFreon& freon, double tC);

// Inlet vapour quality of a direct-expansion evaporator fed with liquid at
// tLiquido (condensing temperature - subcooling) evaporating at tEvap.
// Empty when an enthalpy cannot be evaluated or the quality lies outside
// [0, 1): a liquid that is not subcooled enough or a quality below zero
// cannot feed the coil.
std::optional<double> TitoloIngresso(refrigeranti::CFreon& freon, double tLiquido, double tEvap);

// Design temperature of a run: TemperaturaProgetto of LimitiProgetto.h.

// Most circuits a steam condenser feeds per tube: 3 on the drawings 297 and
// 298, else 4 on tube materials 1 and 5, else 2; tube materials 3, 6 and 17
// with the connections on one side (latoAttacchi 1) take 2.
int MassimoAlimentazioniVapore(int idDisegno, int materialeTubo, int latoAttacchi);

// Why a steam condenser is refused when its steam runs at `velocita` m/s in
// the tubes: the velocity found and the limit.
QString TestoVelocitaVapore(double velocita);

// What would bring the steam of a rating within VELOCITA_MAX_VAPORE: at the
// same steam flow the velocity falls as 1/circuits, so `circuiti` at
// `velocita` m/s need at least `necessari` circuits; `proposti` is the fewest
// count from there that forms circuits on `tubi` tubes per row x `ranghi`
// rows and keeps within `massimo` feeds per tube (0: no feed limit), empty
// when none does; `massimi` the most circuits the tubes and feeds take.
struct CircuitiVapore {
    int necessari = 0;
    std::optional<int> proposti;
    int massimi = 0;
};
CircuitiVapore CircuitiPerVelocitaVapore(int circuiti, double velocita, int tubi, int ranghi, bool stessoLato,
                                         int massimo);
// The suggestion of a steam condenser refused for its velocity: the circuits
// that would do and the velocity they give, or why no count does.
QString SuggerimentoVelocitaVapore(int circuiti, double velocita, int tubi, int ranghi, bool stessoLato,
                                   int massimo);

// Whether a steam condenser of `circuiti` circuits on `tubi` tubes (per row)
// stays within `massimo` feeds per tube.
bool AlimentazioniVaporeAmmesse(int circuiti, int tubi, int massimo);
// Why a steam condenser with more feeds per tube than `massimo` is refused.
QString TestoAlimentazioniVapore(int massimo);

// The one rule of a steam coil's circuits, wherever it is rated (the
// condenser screen, the multiple calculations, the steam-condensate rows):
// a condenser (`tipo`) on steam (`fluido`) keeps its steam within
// VELOCITA_MAX_VAPORE and its feeds per tube within
// MassimoAlimentazioniVapore, which JOV's internal use (JOV\UsoInterno)
// lifts; any other coil has no such limits. The engine chooses its circuits
// within them; RifiutoCircuitiVapore checks the coil it rated.
LimitiCircuiti LimitiCircuitiVapore(int tipo, int fluido, int idDisegno, int materialeTubo, int latoAttacchi);
// Why the coil `g` rated as `r` breaks `limiti`: the feeds per tube, or
// the velocity with, after it, the circuits that would do (or why no count
// does). Empty when it keeps them. A rating the engine refused as outside
// its circuit limits (STATO_DP_LIQUIDO) holds the coil it rated, the most
// circuits the feeds allow: this names the limit it breaks. Any other
// refused rating, or a coil given no limits, gives an empty text.
QString RifiutoCircuitiVapore(const LimitiCircuiti& limiti, const risultato& r, const geom& g, bool stessoLato);

// A steam coil of the highest pressure-equipment category is built for a
// lower design pressure while that still covers the working pressure: lowers
// `pressioneMax` (bar) 1 bar at a time, down to pCondensazione + 1, while
// `categoria` (of the current `pressioneMax`) answers above 3. False when
// the coil stays in category 4.
bool CategoriaVaporeAmmessa(double& pressioneMax, double pCondensazione, const std::function<int()>& categoria);

// A saturation pair's value as its field shows it: rounded up to 2 decimals,
// the noise of a binary fraction aside (1.1 is 110.00000000000001
// hundredths and stays 1.1, not 1.11).
double ValoreCoppia(double valore);
