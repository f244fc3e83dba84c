#include "PressioneProgetto.h"

#include "geom.h"

#include <algorithm>
#include <cmath>

namespace {

bool Pari(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

bool Rame(int materiale)
{
    return materiale == 1 || materiale == 5;
}

bool Inox(int materiale)
{
    return materiale == 3 || materiale == 6 || materiale == 17;
}

bool Acciaio(int materiale)
{
    return materiale == 10 || materiale == 11;
}

// The 25 mm pitch family: the outlet header limits the coil.
double LimiteCollettore(double ps, const TuboProgetto& t, double parete, bool evaporatore)
{
    const double d = t.diametroCollettore;
    const double w = t.pareteCollettore;
    if (d > 54.0)
        return 21.0;
    if (Pari(d, 54.0) && Pari(w, 1.5))
        return 24.0;
    if (Pari(d, 48.0))
        return 26.0;
    if (Pari(d, 42.0) && parete > 0.3)
        return 30.0;
    if (Pari(d, 35.0) && Pari(w, 1.0))
        return 26.0;
    if (Pari(d, 28.0) && Pari(w, 1.0) && parete > 0.3)
        return 30.0;
    if (Pari(d, 22.0) && parete > 0.3) {
        if (Pari(w, 1.0))
            return 39.0;
        if (!evaporatore && Pari(w, 1.5))
            return 42.0;
    }
    return ps;
}

// A design pressure must hold the working (gauge) pressure.
std::optional<double> Tiene(double ps, double pAssoluta)
{
    if (ps < pAssoluta - 1.0)
        return std::nullopt;
    return ps;
}

} // namespace

std::optional<double> PressioneProgettoCondensatore(const TuboProgetto& t, double pc, bool vapore,
                                                    const SelezionaParete& seleziona)
{
    if (vapore)
        return std::round((pc + 2.0) * 10.0) / 10.0;
    const std::string& f = t.famiglia;
    double parete = t.parete;
    double ps = 21.0;
    // First estimate from the family and the wall.
    if (f == "P3012") {
        ps = pc <= 120.0 ? 21.0 : 16.0;
        if (parete > 0.4)
            ps = 42.0;
        else if (Pari(parete, 0.4))
            ps = 26.0;
    } else if (Pari(t.passoTubi, 25.0)) {
        if (pc > 26.0)
            parete = seleziona(0.5);
        ps = Pari(parete, 0.3) ? 26.0 : 42.0;
        ps = LimiteCollettore(ps, t, parete, false);
    } else if (Inox(t.materiale)) {
        ps = 25.0;
    } else {
        ps = 21.0;
        if (Pari(parete, 0.75) || Pari(parete, 0.6) || Pari(parete, 1.0) || t.materiale == 10)
            ps = 16.0;
    }
    // The family's walls for the condensing pressure.
    if (f == "P3012") {
        if (pc > 26.0) {
            ps = 42.0;
            parete = seleziona(0.6);
        } else if (pc > 21.0) {
            ps = 26.0;
            parete = seleziona(std::max(0.4, parete));
        }
        if (parete > 0.35)
            ps = Pari(parete, 0.4) ? 26.0 : 42.0;
    } else if (f == "P30") {
        if (Rame(t.materiale)) {
            ps = 21.0;
            if (pc > 32.0)
                return std::nullopt;
            if (pc > 21.0) {
                parete = seleziona(1.0);
                ps = 32.0;
            }
        } else if (Acciaio(t.materiale)) {
            ps = 21.0;
            if (pc > 21.0)
                return std::nullopt;
        }
    } else if (f == "P60" || f == "P40") {
        if (Rame(t.materiale)) {
            if (pc > 21.0 && pc <= 24.0) {
                if (parete < 0.75)
                    parete = seleziona(0.75);
                ps = 24.0;
            } else if (pc > 24.0) {
                parete = seleziona(1.0);
                ps = 42.0;
            }
            if (parete > 0.4)
                ps = 42.0;
        } else if (Inox(t.materiale)) {
            ps = pc > 25.0 ? 42.0 : 25.0;
        } else if (Acciaio(t.materiale)) {
            ps = 24.0;
            if (pc > 24.0)
                return std::nullopt;
            if (parete > 0.4)
                ps = 42.0;
        }
    }
    return Tiene(ps, pc);
}

std::optional<double> PressioneProgettoEvaporatore(const TuboProgetto& t, double pe, double pc,
                                                   const SelezionaParete& seleziona)
{
    const std::string& f = t.famiglia;
    double parete = t.parete;
    int materiale = t.materiale;
    double ps = parete > 0.4 ? 24.0 : 21.0;
    if (Pari(t.passoTubi, 25.0)) {
        if (pe > 26.0) {
            ps = 42.0;
            parete = seleziona(0.5);
        }
        ps = LimiteCollettore(ps, t, parete, true);
    }
    if (f == "P3012") {
        if (pe > 26.0) {
            ps = 42.0;
            parete = seleziona(0.6);
        } else if (pe > 21.0) {
            ps = 26.0;
            if (parete < 0.4)
                parete = seleziona(0.4);
        } else if (parete > 0.35) {
            ps = 26.0;
        }
        if (parete > 0.35)
            ps = Pari(parete, 0.4) ? 26.0 : 42.0;
    } else if (f == "P30") {
        if (Rame(materiale)) {
            ps = 21.0;
            if (pe > 32.0)
                return std::nullopt;
            if (pe > 21.0) {
                parete = seleziona(1.0);
                ps = 32.0;
            }
        } else if (Acciaio(materiale)) {
            ps = 21.0;
            if (pe > 21.0)
                return std::nullopt;
        }
    } else if (f == "P60" || f == "P40") {
        if (Rame(materiale)) {
            if (pe > 21.0 && pe <= 24.0) {
                if (parete < 0.75)
                    parete = seleziona(0.75);
                ps = 24.0;
            } else if (pe > 24.0) {
                if (parete < 1.0)
                    parete = seleziona(1.0);
                ps = 42.0;
            }
            if (parete > 0.4)
                ps = 42.0;
        } else if (Inox(materiale)) {
            ps = pc > 25.0 ? 42.0 : 25.0;
        } else if (Acciaio(materiale)) {
            ps = 24.0;
            if (pe > 24.0)
                return std::nullopt;
        }
    }
    if (materiale == 6)
        ps = 25.0;
    return Tiene(ps, pe);
}

TuboProgetto TuboDellaGeometria(const geom& g)
{
    TuboProgetto t;
    t.famiglia = g.tipoGeometria;
    t.passoTubi = g.passoTubi;
    t.materiale = g.tubo.tipoMateriale;
    t.parete = g.tubo.spessore;
    t.diametroCollettore = g.collettoreOut.diametroEsterno;
    t.pareteCollettore = g.collettoreOut.spessore;
    return t;
}
