#include "SceltaUscita.h"

SceltaUscita SceltaUscita::Da(const Spunte& spunte, bool excelOfferto, const QString& stampanteFax)
{
    if (spunte.excel && excelOfferto)
        return {Uscita::Excel, {}};
    if (spunte.anteprima)
        return {Uscita::Anteprima, {}};
    if (spunte.pdf)
        return {Uscita::Pdf, {}};
    return {Uscita::Stampante, spunte.fax ? stampanteFax.trimmed() : QString()};
}
