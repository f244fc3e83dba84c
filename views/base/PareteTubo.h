#pragma once
#include <QString>
#include <optional>
#include <string>

struct dim;
struct geom;
struct tuboGeom;

// The tube wall rules of the coil screens, on a coil's records: the coil
// screens apply them to their tube list, the batch screens to each row's
// records, so that a row and the screen that reopens it rate the same wall.
// The rules only ever move to a thicker wall of the same material.

// What the design temperature asks of a tube.
struct RegolaTemperatura {
    bool ammessa = true;  // false: the tube's material does not take the temperature
    double parete = 0.0;  // the wall it needs, mm (0: the tube as it is)
    long riserva = 0;     // the tube row taken when the geometry lists no such wall (0: none)
};

// The rule for a tube of material `materiale` and wall `parete` (mm) in the
// geometry family `famiglia` ("P3012", "P25", ...), `tMax` the design
// temperature and `tBassa` the lowest temperature the coil sees (°C).
RegolaTemperatura PareteDaTemperatura(const std::string& famiglia, int materiale, double parete, double tMax,
                                      double tBassa);

// The tube row of the geometry `idGeometria` with the material and outer
// diameter of `tubo` and the wall `parete` (mm), as the tube list reads it;
// empty when the geometry has no such row.
std::optional<tuboGeom> TuboConParete(int idGeometria, const tuboGeom& tubo, double parete);

// The design temperature the coil screen of `tipo` (TipoBatteria) checks the
// walls at, from a row's records (°C).
double TemperaturaPareti(const dim& d, int tipo);

// The wall rules applied to `g`: the design temperature's and, for a
// condenser or an evaporator, the design pressure's.
struct EsitoPareti {
    enum Esito { Ammessa, TemperaturaNonAmmessa, PressioneNonAmmessa };
    Esito esito = Ammessa;
    double tProgetto = 0.0;           // the design temperature checked, °C
    std::optional<double> pressione;  // the design pressure of a condenser or evaporator, bar
    double pareteIniziale = 0.0;      // the wall before the rules, mm
    double pareteTemperatura = 0.0;   // after the temperature rule, mm
    double pareteFinale = 0.0;        // after every rule, mm

    // What the user is told of a wall the rules changed (empty when none).
    QString Avviso() const;
    // Why the coil is refused (empty when it is not).
    QString Rifiuto() const;
};
EsitoPareti ApplicaRegolePareti(geom& g, const dim& d, int tipo);
// The same with the setting that switches the temperature checks off
// (Options\SKIPCHECK = 1) as read already: a batch reads it once a run.
EsitoPareti ApplicaRegolePareti(geom& g, const dim& d, int tipo, bool saltaControlli);

// The tube as a coil's designation names it where a rule changed its wall
// ("15.88X0.75mm"): a batch row shows the construction lists' tube, not the
// one it was rated on.
QString TuboNellaDesignazione(const tuboGeom& tubo);

// Puts into `g` the tube the rules give at the conditions of the capacity
// analysis point `d`, `tubo` being the calculation's. False when no wall of
// the family holds them.
bool ImpostaPareteDelPunto(geom& g, const tuboGeom& tubo, const dim& d, int tipo);
