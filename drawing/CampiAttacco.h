#pragma once
#include "geom.h"

#include <string>

// What the drawing register keeps in a connection record (geom.attaccoIn /
// attaccoOut) beside the construction rules' fields: the connection type,
// the diameter chosen from the register's lists, the description and a
// second material. The record holds them under neutral names.
namespace campiAttacco {

inline int& TipoConnessione(attacco& a) { return a.intero40; }
inline int TipoConnessione(const attacco& a) { return a.intero40; }
// Index in the diameter list of the connection type (list value - 1), -1 none.
inline int IndiceDiametro(const attacco& a) { return static_cast<int>(a.valore96) - 1; }
inline void ImpostaIndiceDiametro(attacco& a, int indice) { a.valore96 = indice + 1; }
inline std::string& TestoDiametro(attacco& a) { return a.testo76; }
inline int& IdDescrizione(attacco& a) { return a.secondo.id; }
inline int IdDescrizione(const attacco& a) { return a.secondo.id; }
inline std::string& TestoDescrizione(attacco& a) { return a.secondo.testo1; }
inline int& Materiale2(attacco& a) { return a.secondo.intero; }
inline int Materiale2(const attacco& a) { return a.secondo.intero; }
inline std::string& TestoMateriale2(attacco& a) { return a.secondo.testo2; }

} // namespace campiAttacco
