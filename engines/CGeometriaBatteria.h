#pragma once
#include "geom.h"

// Dimensions of a coil derived from its geometry record, in SI units (m, m2).
// Tubes sit in `tubi` positions across the face (pitch passoTubi) and `ranghi`
// rows deep (pitch larghezza); staggered when the geometry's DISP is 2.
// Plate fins (thickness aletta.spessore, pitch passoAletta) cover the whole
// tube bundle. A plate fin whose record carries the wavy profile (aletta.valore4,
// the fin list's profile code, is 1) is a herringbone wavy fin of wave depth
// aletta.valore2 (the fin list's wave depth, mm; 1.8 mm when not given), two
// full waves to a row pitch as in the wavy-fin data of Wang, Jang & Chiou
// (1999); its surface
// is that of the flat plate stretched by the slope of the waves. A spiral-fin
// geometry has one annular fin per tube whose outer diameter is 95 % of the
// closest tube spacing; a bare-tube geometry (the bare-tube flag, or no fin
// pitch) has none. The coefficient set plays no part here: a set of 0 needs no
// coefficient rows, and its fins are rated by the correlations of their kind.
struct CGeometriaBatteria {
    enum Alettatura { PIASTRA, SPIROIDALE, NUDO };

    // Fills the dimensions of `g` with the given rows and fin pitch (mm) and a
    // finned length scaled by `fattoreLunghezza`. False when the record
    // describes no coil (non-positive sizes, wall thicker than the radius,
    // fins thicker than their pitch, tubes wider than their pitch).
    bool Imposta(const geom& g, int ranghi, double passoAletta, double fattoreLunghezza = 1.0);

    // The same coil with plate fins of another pitch, tube pitches and wave
    // depth (m; half a wave a quarter of the row pitch), its surfaces, free-flow
    // area and hydraulic diameter following: the geometry on which the air side
    // evaluates a correlation's groups held inside the correlation's data.
    CGeometriaBatteria ConPiastra(double passo, double passoTubi, double passoRanghi, double onda) const;

    Alettatura alettatura = PIASTRA;
    int tubi = 0;              // positions across the face
    int ranghi = 0;            // rows
    bool sfalsati = true;
    double lunghezza = 0.0;    // finned (tube) length, m
    double pt = 0.0;           // face (transverse) pitch, m
    double pl = 0.0;           // row (longitudinal) pitch, m
    double de = 0.0;           // tube outer diameter, m
    double di = 0.0;           // tube inner diameter, m
    double dc = 0.0;           // collar diameter de + 2 fin thickness, m
    double sf = 0.0;           // fin thickness, m
    double fp = 0.0;           // fin pitch, m (0 for bare tubes)
    double deAletta = 0.0;     // spiral fin outer diameter, m
    double profonditaOnda = 0.0; // wave depth of a wavy plate fin, m (0: a flat fin)
    double semiOnda = 0.0;     // projected length of half a wave, m (a quarter of the row pitch)
    double kTubo = 0.0;        // tube wall conductivity, W/m K
    double kAletta = 0.0;      // fin conductivity, W/m K (the fin list's value when given)

    // Per tube (one tube length):
    double aAlette = 0.0;      // fin surface, m2
    double aEsterna = 0.0;     // total outer (air-side) surface, m2
    double aInterna = 0.0;     // inner surface, m2
    double aMinima = 0.0;      // minimum free-flow area in front of one tube position, m2
    double aFrontale = 0.0;    // face area of one tube position, m2
    double sezioneTubo = 0.0;  // inner cross-section, m2

    double sigma = 0.0;        // minimum free-flow area / face area
    double dh = 0.0;           // air-side hydraulic diameter 4 Amin depth / Aouter, m
    double areaFrontale = 0.0; // whole coil face, m2

    // Thermal conductivity (W/m K) of a material code of the tube and fin lists
    // (copper tubes and aluminium fins for an unknown code).
    static double Conducibilita(int tipoMateriale, bool aletta);

private:
    // Surfaces, free-flow area and hydraulic diameter from the sizes; false when no air can pass.
    bool Superfici();
};
