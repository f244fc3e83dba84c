#pragma once
#include <QString>

class ADOConn;
class CDAOCombo;
struct geom;

// The frame list of edition `ditta` as the coil screens and the batch show
// it: each frame's thickness and material, the material's name in the
// interface language ("1,5mm Acciaio zincato"), read on `conn`.
void CaricaListaTelai(CDAOCombo* telai, ADOConn* conn, long ditta);

// The tube, fin and frame codes the coil code is made of, and the frame the
// data sheet and the weight read (named as the frame list shows it), from
// the same construction lists the coil
// screens choose them in, by the ids `g` carries. A calculation loaded from
// the store carries only those ids (its names may still be a former
// calculation's): a batch screen that rates rows on the open calculation's
// construction calls this first, so that the code each row is listed, stored
// and printed with reads as the coil screen's for the same coil. The tube and
// fin the rating reads stay as the calculation has them. A bare-tube coil has
// no fin name; an id the lists do not hold for the coil's geometry (or
// edition, for the frame) leaves its part as it was.
void CompletaCostruzioneDaListe(geom& g);

// The names of the tube and fin of `g`, by their ids, as the coil screens'
// lists show them in the working language ("15.88X0.4mm Copper"): a screen
// that shows a construction taken from the document names it so, and follows
// a switch of language. A name the lists do not hold for the coil's geometry
// (a bare tube's fin) is the one `g` carries.
struct NomiCostruzione {
    QString tubo;
    QString aletta;
};
NomiCostruzione NomiDaListe(const geom& g);
