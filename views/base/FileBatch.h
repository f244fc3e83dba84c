#pragma once
#include <QString>
#include <optional>

#include "CFileGriglia.h"

// The grid files (.gr1) of the two batch screens, the multiple calculation's
// rows and the steam-condensate system's: each screen opens only its own.
// Today's program writes the kind beside the grid; a file saved before is
// told by the columns of its grid.
namespace file_batch {

inline constexpr const char* CALCOLI_MULTIPLI = "calcoli-multipli";
inline constexpr const char* SISTEMA_VAPORE = "sistema-vapore";

// The kind of a grid read with what its file kept beside it: one of the two
// above, or "" for a grid of neither.
inline QString TipoDi(const std::optional<CFileGriglia::Documento>& documento, int colonne)
{
    if (documento)
        return documento->tipo;
    // The multiple calculation's data grid had 29 columns before the
    // evaporators' condensing column, 30 since; the system's has 36.
    if (colonne == 29 || colonne == 30)
        return QLatin1String(CALCOLI_MULTIPLI);
    if (colonne == 36)
        return QLatin1String(SISTEMA_VAPORE);
    return {};
}

// Loads the grid file `file` into `letta` when it is of kind `proprio`
// (`documento` gets what it keeps beside the grid); a file of another kind
// loads fine but is refused, with `altroSchermo` for a file of the other
// batch screen's and `nessuno` for a grid of neither.
inline CParametriGriglia::Esito Carica(CParametriGriglia& letta, const QString& file, const char* proprio,
                                       std::optional<CFileGriglia::Documento>& documento,
                                       const QString& altroSchermo, const QString& nessuno)
{
    CParametriGriglia::Esito esito = CFileGriglia::Carica(letta, file, &documento);
    const QString tipo = TipoDi(documento, letta.NumeroColonne());
    if (esito.ok && tipo != QLatin1String(proprio))
        esito = {false, tipo == QLatin1String(CALCOLI_MULTIPLI) || tipo == QLatin1String(SISTEMA_VAPORE) ? altroSchermo
                                                                                                        : nessuno};
    return esito;
}

} // namespace file_batch
