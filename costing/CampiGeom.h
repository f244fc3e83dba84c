#pragma once
#include "geom.h"

#include <cmath>
#include <string>

// What the construction rules read and write in the geometry record, by name:
// the record keeps several of these fields under neutral names.
namespace campi {

// Row pitch in the air direction (the geometry's LARGHEZZA), mm.
inline double PassoRanghi(const geom& g) { return g.larghezza; }

// Header: size id, written at both of its places; cost per kg (-1 unknown).
inline int IdMisura(const collettore& h) { return h.intero76; }
inline void ImpostaIdMisura(collettore& h, int id) { h.intero76 = id; h.intero80 = id; }
inline double& CostoKg(collettore& h) { return h.valore88; }
inline double CostoKg(const collettore& h) { return h.valore88; }

// Connection: wall and outer diameter, the two size ids.
inline double& Spessore(attacco& a) { return a.valori56[0]; }
inline double Spessore(const attacco& a) { return a.valori56[0]; }
inline double& DiametroEsterno(attacco& a) { return a.valori56[1]; }
inline double DiametroEsterno(const attacco& a) { return a.valori56[1]; }
inline void ImpostaIdMisura(attacco& a, int id) { a.intero84 = id; a.intero88 = id; }

// Distributor d's outlets: the first value of its outlet list (0 without one).
inline int UsciteDistributore(const geom& g, int d)
{
    const auto& lista = g.circuitiDistributori[static_cast<std::size_t>(d)];
    return lista.empty() ? 0 : lista.front();
}

// Distributors in use, 0 to 8.
inline int Distributori(const geom& g)
{
    return g.nDistributori < 0 ? 0 : (g.nDistributori > geom::MAX_DISTRIBUTORI ? geom::MAX_DISTRIBUTORI : g.nDistributori);
}

// The fluid-kind words that the designation carries.
inline bool Contiene(const std::string& testo, const char* parola) { return testo.find(parola) != std::string::npos; }
inline bool Evaporatore(const geom& g) { return Contiene(g.codiceBatteria, "ED"); }
inline bool Condensatore(const geom& g) { return Contiene(g.codiceBatteria, "COND"); }
inline bool Vapore(const geom& g) { return Contiene(g.codiceBatteria, "VAP"); }
inline bool Bifase(const geom& g) { return Evaporatore(g) || Condensatore(g) || Vapore(g); }

// Intermediate frame supports: one per 1800 mm of a single-row coil, per
// 2000 mm of a deeper one.
inline int Supporti(const geom& g) { return g.ranghi > 1 ? g.lunghezza / 2000 : g.lunghezza / 1800; }

// Whole part of circuits / tubes per row rounded up (1 for no tubes).
inline int PassiCircuiti(const geom& g)
{
    return g.tubi > 0 ? static_cast<int>(std::ceil(static_cast<double>(g.circuiti) / g.tubi)) : 1;
}

} // namespace campi

#include "DatiCalcolo.h"

// Construction options of the calculation settings block, as the rules read them.
namespace opzioni {

// Drip tray code: kind x 1000 + tray id; kind 1 flat, 2 sloped. Any other
// kind (the reset code 16 among them) is no tray.
inline int TipoBacinella() { const int tipo = g_bacinella / 1000; return tipo == 1 || tipo == 2 ? tipo : 0; }
inline int IdBacinella() { return g_bacinella % 1000; }
inline bool Bacinella() { return TipoBacinella() != 0; }
inline bool BacinellaPiana() { return g_bacinellaPiana != 0 || TipoBacinella() == 1; }
inline bool BacinellaInclinata() { return g_bacinellaInclinata != 0 || TipoBacinella() == 2; }

} // namespace opzioni
