#include "SceltaUscita.h"

SceltaUscita SceltaUscita::Da(const Spunte& spunte, bool excelOfferto, const QString& stampanteFax)
{
    const bool libro = spunte.excel && excelOfferto;
    if (spunte.anteprima)
        return {Uscita::Anteprima, {}, libro};
    if (spunte.pdf)
        return {Uscita::Pdf, {}, libro};
    if (spunte.fax)
        return {Uscita::Stampante, stampanteFax.trimmed(), libro};
    return {libro ? Uscita::Nessuna : Uscita::Stampante, {}, libro};
}
