#pragma once
#include <QString>
#include <functional>
#include <optional>

class ADOConn;

// The accessory texts the price report and the price-list report print the
// same way: flange standard and material, drip trays, droplet separator and
// packing. Texts come through `testo` (the report's language).
namespace testiOfferta {

using Testo = std::function<QString(long)>;

// Flange standard of flange category `categoria`: categories 1 and 2 give the
// first standard, 7 and above the last.
QString NormaFlangia(int categoria, const Testo& testo);
// "Inox304", "Fe", "Inox316" or "" by material id.
QString MaterialeFlangia(int materiale);

// A drip-tray row of the coil database (code modulo 1000, the edition's rows).
struct Bacinella {
    QString sigla;
    double spessore = 0.0; // mm
};
std::optional<Bacinella> LeggiBacinella(ADOConn* batterie, int codice);
// "<flat|sloped tray> <material> <thickness> mm" of a tray code of kind 1
// (1000-1999) or 2 (2000-2999); empty for other codes or a missing row.
QString BacinellaDiFondo(ADOConn* batterie, int codice, int tipo, const Testo& testo);

// "<type> <material>" of a droplet separator (types 3 to 6, materials 0 to 4).
QString Separatore(int tipo, int materiale, const Testo& testo);
// The packing text of choice 1, 2 or 3; empty for others.
QString Imballo(int imballo, const Testo& testo);

} // namespace testiOfferta
