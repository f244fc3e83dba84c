#pragma once
#include <array>
#include <utility>

#include "CStileCella.h"

// The names by which saved grids and report templates write the values of
// the style attributes.
namespace NomiStile {

template <typename E, std::size_t N>
using Nomi = std::array<std::pair<E, const char*>, N>;

inline constexpr Nomi<AllineamentoOrizzontale, 3> ALLINEAMENTI{{{AllineamentoOrizzontale::Sinistra, "sinistra"},
                                                                {AllineamentoOrizzontale::Centro, "centro"},
                                                                {AllineamentoOrizzontale::Destra, "destra"}}};
inline constexpr Nomi<AllineamentoVerticale, 3> ALLINEAMENTI_VERTICALI{{{AllineamentoVerticale::Alto, "alto"},
                                                                        {AllineamentoVerticale::Centro, "centro"},
                                                                        {AllineamentoVerticale::Basso, "basso"}}};
inline constexpr Nomi<TipoControllo, 7> CONTROLLI{{{TipoControllo::Modifica, "modifica"},
                                                   {TipoControllo::Statico, "statico"},
                                                   {TipoControllo::Intestazione, "intestazione"},
                                                   {TipoControllo::Pulsante, "pulsante"},
                                                   {TipoControllo::Casella, "casella"},
                                                   {TipoControllo::Elenco, "elenco"},
                                                   {TipoControllo::Immagine, "immagine"}}};
inline constexpr Nomi<TipoValore, 2> TIPI_VALORE{{{TipoValore::Testo, "testo"}, {TipoValore::Numero, "numero"}}};
inline constexpr Nomi<FormatoNumero, 5> FORMATI{{{FormatoNumero::Generale, "generale"},
                                                 {FormatoNumero::Fisso, "fisso"},
                                                 {FormatoNumero::Scientifico, "scientifico"},
                                                 {FormatoNumero::Percentuale, "percentuale"},
                                                 {FormatoNumero::Valuta, "valuta"}}};
inline constexpr Nomi<TrattoBordo, 5> TRATTI{{{TrattoBordo::Nessuno, "nessuno"},
                                              {TrattoBordo::Continuo, "continuo"},
                                              {TrattoBordo::Tratteggiato, "tratteggiato"},
                                              {TrattoBordo::Punteggiato, "punteggiato"},
                                              {TrattoBordo::Doppio, "doppio"}}};
inline constexpr const char* LATI[] = {"sopra", "sotto", "sinistra", "destra"};

// The name of a value ("" for none).
template <typename E, std::size_t N>
constexpr const char* NomeDi(const Nomi<E, N>& nomi, E valore)
{
    for (const auto& [v, n] : nomi)
        if (v == valore)
            return n;
    return "";
}

} // namespace NomiStile
