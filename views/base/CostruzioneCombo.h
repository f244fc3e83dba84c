#pragma once

class CDAOCombo;
class CGeometriaC;
class CMaker;
struct geom;

// The construction lists of a coil form: geometry and the lists that depend
// on it. The coil screens and the batch screens fill geom from them alike.
struct CombiCostruzione {
    CGeometriaC* geometria = nullptr;
    CDAOCombo* tubi = nullptr;
    CDAOCombo* alette = nullptr;
    CDAOCombo* telaio = nullptr;
    CDAOCombo* collettori = nullptr;
};

// The chosen geometry, tube, fin, frame and header-material rows into `g`
// (a bare-tube geometry gets no fin); the header materials are handed to the
// construction rules `maker`.
void CopiaCostruzione(const CombiCostruzione& combi, geom& g, CMaker& maker);

// A list's current row, column by position or by name, as a number.
double ColonnaCombo(const CDAOCombo* combo, int colonna);
double ColonnaCombo(const CDAOCombo* combo, const char* nome);
