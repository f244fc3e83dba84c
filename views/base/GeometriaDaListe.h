#pragma once

class CDAOCombo;
class CMaker;
struct geom;

// The lists a coil's construction is chosen from: geometry, tube, fin, frame
// and header material.
struct ListeGeometria {
    const CDAOCombo* geometria = nullptr;
    const CDAOCombo* tubi = nullptr;
    const CDAOCombo* alette = nullptr;
    const CDAOCombo* telaio = nullptr;
    const CDAOCombo* collettori = nullptr;
};

// The chosen tube, fin, frame and header-material rows and the geometry's
// columns into `g` (bare-tube geometries clear the fin); the header material
// goes through the construction rules `maker`.
void GeometriaDaListe(geom& g, const ListeGeometria& liste, CMaker& maker);

// A list's current row, column by position or by name, as a number.
double Colonna(const CDAOCombo* combo, int colonna);
double Colonna(const CDAOCombo* combo, const char* nome);
