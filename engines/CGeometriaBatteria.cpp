#include "CGeometriaBatteria.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Material codes (MATER of the coil database) with their conductivity at 20 °C,
// W/m K, as the coil database lists them.
struct Materiale {
    int codice;
    double k;
};
constexpr std::array<Materiale, 11> kMateriali{{
    {1, 339.0},  // copper (Cu-DHP)
    {2, 222.0},  // aluminium
    {3, 16.2},   // stainless steel AISI 304
    {4, 222.0},  // prepainted aluminium
    {5, 339.0},  // tinned copper
    {6, 50.0},   // carbon steel
    {7, 50.0},   // galvanised steel
    {9, 138.0},  // aluminium-magnesium alloy
    {10, 50.0},  // copper-nickel 90/10
    {11, 29.0},  // copper-nickel 70/30
    {17, 16.3},  // stainless steel AISI 316L
}};

constexpr int kProfiloOndulato = 1;            // PROFILO of a wavy fin in the fin list
constexpr double kProfonditaOndaTipica = 1.8;  // mm, wave depth when the fin list gives none

} // namespace

double CGeometriaBatteria::Conducibilita(int tipoMateriale, bool aletta)
{
    for (const Materiale& m : kMateriali)
        if (m.codice == tipoMateriale) return m.k;
    return aletta ? 222.0 : 339.0; // unknown code: aluminium fins, copper tubes
}

bool CGeometriaBatteria::Imposta(const geom& g, int nRanghi, double passo, double fattoreLunghezza)
{
    tubi = g.tubi;
    ranghi = nRanghi;
    sfalsati = g.disp2 || g.larghezza <= 0.0;
    lunghezza = g.lunghezza * 1e-3 * fattoreLunghezza;
    pt = g.passoTubi * 1e-3;
    de = g.tubo.diametroEsterno * 1e-3;
    di = (g.tubo.diametroInterno > 0.0 ? g.tubo.diametroInterno : g.tubo.diametroEsterno - 2.0 * g.tubo.spessore) * 1e-3;
    // A geometry without a row pitch gets the equilateral staggered one.
    pl = g.larghezza > 0.0 ? g.larghezza * 1e-3 : pt * std::sqrt(3.0) / 2.0;
    // (A coefficient set 0 needs no coefficient rows: its fins are rated by the correlations of their kind.)
    const bool nudo = g.tuboLiscio || !(passo > 0.0);
    alettatura = nudo ? NUDO : (g.spiroidale ? SPIROIDALE : PIASTRA);
    sf = nudo ? 0.0 : g.aletta.spessore * 1e-3;
    fp = nudo ? 0.0 : passo * 1e-3;
    dc = de + 2.0 * sf;
    kTubo = Conducibilita(g.tubo.tipoMateriale, false);
    // The fin list carries the fin's conductivity (its column 6).
    kAletta = g.aletta.valore1 > 0.0 ? g.aletta.valore1 : Conducibilita(g.aletta.tipoMateriale, true);
    const bool ondulata = alettatura == PIASTRA && g.aletta.valore4 == kProfiloOndulato;
    profonditaOnda = ondulata ? (g.aletta.valore2 > 0.0 ? g.aletta.valore2 : kProfonditaOndaTipica) * 1e-3 : 0.0;
    semiOnda = ondulata ? pl / 4.0 : 0.0;

    if (tubi <= 0 || ranghi <= 0 || !(lunghezza > 0.0) || !(pt > 0.0) || !(de > 0.0) || !(di > 0.0) || di >= de
        || dc >= pt || dc >= (sfalsati ? std::hypot(0.5 * pt, pl) : pl) || (!nudo && (sf <= 0.0 || sf >= fp)))
        return false;

    if (!Superfici()) return false;
    areaFrontale = tubi * aFrontale;
    return true;
}

CGeometriaBatteria CGeometriaBatteria::ConPiastra(double passo, double passoTubi, double passoRanghi, double onda) const
{
    CGeometriaBatteria g = *this;
    g.fp = passo;
    g.pt = passoTubi;
    g.pl = passoRanghi;
    g.profonditaOnda = onda;
    g.semiOnda = onda > 0.0 ? passoRanghi / 4.0 : 0.0;
    g.Superfici();
    return g;
}

bool CGeometriaBatteria::Superfici()
{
    const double pi = std::numbers::pi;
    const double libero = alettatura == NUDO ? 1.0 : 1.0 - sf / fp; // share of the tube length between fins
    const double diagonale = std::hypot(0.5 * pt, pl);
    aInterna = pi * di * lunghezza;
    sezioneTubo = pi * di * di / 4.0;
    aFrontale = pt * lunghezza;
    switch (alettatura) {
    case PIASTRA:
        aAlette = 2.0 * (pt * pl - pi * dc * dc / 4.0) * lunghezza / fp;
        if (profonditaOnda > 0.0) aAlette *= std::hypot(semiOnda, profonditaOnda) / semiOnda;
        deAletta = 0.0;
        break;
    case SPIROIDALE:
        deAletta = std::max(dc, 0.95 * std::min(pt, sfalsati ? 2.0 * diagonale : pl));
        aAlette = (2.0 * pi * (deAletta * deAletta - dc * dc) / 4.0 + pi * deAletta * sf) * lunghezza / fp;
        break;
    case NUDO:
        aAlette = 0.0;
        deAletta = 0.0;
        break;
    }
    aEsterna = aAlette + pi * dc * lunghezza * libero;

    // Minimum free-flow area: across the face between two tubes, or along the
    // diagonal gap of staggered rows; plate fins block their thickness share of
    // the gap, a spiral fin its own disc.
    const double ingombroSpirale = alettatura == SPIROIDALE ? (deAletta - dc) * sf / fp : 0.0;
    const double quota = alettatura == PIASTRA ? libero : 1.0;
    double aMin = ((pt - dc) * quota - ingombroSpirale) * lunghezza;
    if (sfalsati) aMin = std::min(aMin, 2.0 * ((diagonale - dc) * quota - ingombroSpirale) * lunghezza);
    aMinima = aMin;
    if (!(aMinima > 0.0)) return false;
    sigma = aMinima / aFrontale;
    dh = 4.0 * aMinima * pl / aEsterna;
    return true;
}
