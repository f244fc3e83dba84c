#include "CategoriaPED.h"

namespace {

// The table of the vessel (tubazione 0) or piping (1) rules that applies.
int Tabella(bool tubazione, bool liquido, double dn, double v, double ps, int tipoApparecchio, int gruppo)
{
    const double psv = ps * v;
    const double psdn = ps * dn;
    if (!tubazione) {
        if ((tipoApparecchio == 2 || tipoApparecchio == 3) && v > 2)
            return 5;
        if (!liquido) {
            if ((gruppo == 1 && v > 1 && psv > 25) || ps > 200)
                return 1;
            if ((gruppo == 2 && v > 1 && psv > 50) || ps > 1000)
                return 2;
            return 0;
        }
        if ((gruppo == 1 && v > 1 && psv > 200) || ps > 500)
            return 3;
        if ((gruppo == 2 && ps > 10 && psv > 10000) || ps > 1000)
            return 4;
        return 0;
    }
    if (!liquido) {
        if (gruppo == 1 && dn > 25)
            return 6;
        if (gruppo == 2 && dn > 32 && psdn > 1000)
            return 7;
        return 0;
    }
    if (gruppo == 1 && dn > 25 && psdn > 2000)
        return 8;
    if (gruppo == 2 && ps > 10 && dn > 200 && psdn > 5000)
        return 9;
    return 0;
}

// The category within a table: the first rule that holds.
int Categoria(int tabella, double dn, double v, double ps)
{
    const double psv = ps * v;
    const double psdn = ps * dn;
    switch (tabella) {
    case 1:
        return ps > 1000 || psv > 1000 ? 4 : ps > 200 || psv > 200 ? 3 : psv > 50 ? 2 : psv > 25 ? 1 : 0;
    case 2:
        return ps > 3000 || (psv > 3000 && ps > 4) ? 4 : ps > 1000 || psv > 1000 ? 3 : psv > 200 ? 2 : psv > 50 ? 1 : 0;
    case 3:
        return ps > 500 && v > 1 ? 3 : ps > 10 && psv > 200 ? 2 : ps <= 10 ? 1 : 0;
    case 4:
        return ps > 500 && v > 10 ? 2 : ps > 10 ? 1 : 0;
    case 5:
        return ps > 32 || psv > 3000 || v > 1000 ? 4 : psv > 200 ? 3 : psv > 50 ? 2 : 1;
    case 6:
        return dn >= 100 && psdn > 3500 ? 3 : dn > 25 && psdn > 1000 ? 2 : dn > 25 && dn <= 100 ? 1 : 0;
    case 7:
        return dn > 250 && psdn > 5000 ? 3 : dn > 100 && psdn > 3500 ? 2 : dn > 32 && psdn > 1000 ? 1 : 0;
    case 8:
        return ps > 500 ? 3 : ps > 10 ? 2 : 1;
    case 9:
        return ps > 500 ? 2 : ps > 10 ? 1 : 0;
    default:
        return 0;
    }
}

} // namespace

risultatoPED CalcolaCategoriaPEDTabella(int tubazione, double dn, double volume, double pressione,
                                        double temperaturaMax, int tipoApparecchio, double limite2, int gruppo)
{
    const bool liquido = temperaturaMax <= limite2;
    risultatoPED r;
    r.tubazione = tubazione != 0 ? 1 : 0;
    r.pressione = pressione;
    r.tabella = Tabella(r.tubazione == 1, liquido, dn, volume, pressione, tipoApparecchio, gruppo);
    r.categoria = Categoria(r.tabella, dn, volume, pressione);
    return r;
}
