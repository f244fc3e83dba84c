#pragma once
#include <functional>
#include <optional>
#include <string>

// Design pressure PS (bar) of a condenser or evaporator coil by its tube
// family, and the tube wall the pressure needs. The rules may move the tube
// list to a thicker wall of the same material: `SelezionaParete` asks for
// the row of a wall (mm) and answers the wall now selected (unchanged when
// the list has no such row). The pressure always follows the wall finally
// selected, so a coil is never given a design pressure its tubes do not hold.

struct TuboProgetto {
    std::string famiglia;           // the geometry's TIPO: "P3012", "P30", "P60", "P40", ...
    double passoTubi = 0.0;         // tube pitch, mm
    int materiale = 0;              // tube material code (tube list column 5)
    double parete = 0.0;            // wall of the tube selected on entry, mm
    double diametroCollettore = 0.0; // outlet header outer diameter, mm (0: not sized yet)
    double pareteCollettore = 0.0;  // outlet header wall, mm
};

using SelezionaParete = std::function<double(double parete)>;

struct geom;
// The tube family, wall and outlet header of a geometry record.
TuboProgetto TuboDellaGeometria(const geom& g);

// Condenser at condensing pressure pc (bar abs). Steam: pc + 2, 1 decimal.
// Empty when the family's tubes cannot hold pc.
std::optional<double> PressioneProgettoCondensatore(const TuboProgetto& t, double pc, bool vapore,
                                                    const SelezionaParete& seleziona);

// Evaporator at evaporating pressure pe with the liquid line at pc (bar abs).
// Empty when the family's tubes cannot hold pe.
std::optional<double> PressioneProgettoEvaporatore(const TuboProgetto& t, double pe, double pc,
                                                   const SelezionaParete& seleziona);
