#include "PerditeAria.h"

#include "CGas.h"
#include "ImpostazioniCalcolo.h"
#include "TabelleCostruzione.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <algorithm>
#include <cmath>

namespace {

// Linear interpolation in a table of equally spaced points from `primo` with
// step `passo`.
template <std::size_t N>
double Interpola(const std::array<double, N>& tabella, double primo, double passo, double x)
{
    const double posizione = (x - primo) / passo;
    const auto i = static_cast<std::size_t>(std::floor(posizione));
    if (i + 1 >= N)
        return tabella.back();
    const double f = posizione - static_cast<double>(i);
    return tabella[i] + (tabella[i + 1] - tabella[i]) * f;
}

// Area of the connection (mm2); 0 when it is not fitted or has no size.
double Area(const raccordo& r)
{
    if (r.tipo == 0 || r.valore1 == 0.0)
        return 0.0;
    switch (r.variante) {
    case 1: return r.valore1 * r.valore1;
    case 2: return r.valore1 * r.valore1 * 3.1415 * 0.25;
    case 3: return r.valore1 * r.valore2;
    default: return 0.0;
    }
}

double Perdita(double velocita, double zeta)
{
    return velocita * velocita * zeta * 0.0625 * 100000.0 / 10332.0;
}

} // namespace

double CalcolaDpAttacchiAria(const geom& g, const dim& d, const risultato& r, raccordo& ingresso, raccordo& uscita)
{
    ingresso.valore3 = uscita.valore3 = 0.0;
    const double faccia = static_cast<double>(g.lunghezza) * g.altezza;
    if ((ingresso.tipo == 0 && uscita.tipo == 0) || faccia <= 0.0)
        return 0.0;

    // Sudden expansion into the coil face.
    if (const double a = Area(ingresso); a > 0.0) {
        const double rapporto = a / faccia;
        double zeta = rapporto < 0.1 ? 81.0 : rapporto >= 1.0 ? 0.0 : Interpola(tabelle::ESPANSIONE, 0.1, 0.1, rapporto);
        if (ingresso.tipo == 2)
            zeta *= 0.52;
        ingresso.valore3 = Perdita(r.velGas, zeta);
    }

    // Contraction into the outlet connection, at the outlet air's velocity in it.
    if (const double a = Area(uscita); a > 0.0) {
        const double rapporto = a / faccia;
        double zeta = 0.02;
        if (uscita.tipo == 1)
            zeta = rapporto < 0.2 ? 0.34 : rapporto >= 0.8 ? 0.0 : Interpola(tabelle::CONTRAZIONE, 0.2, 0.2, rapporto);
        const CGas aria;
        const double pressione = d.pressioneGas > 0.0 ? d.pressioneGas : 1.01325;
        const double rhoIn = aria.Densita(d.tAriaIngresso, d.umiditaIngresso, pressione);
        const double rhoOut = aria.Densita(r.tUscitaGas, r.urUscitaGas, pressione);
        const double densita = rhoIn > 0.0 && rhoOut > 0.0 ? rhoIn / rhoOut : 1.0;
        uscita.valore3 = Perdita(r.velGas * densita * faccia / a, zeta);
    }
    return ingresso.valore3 + uscita.valore3;
}

double CalcolaDpSeparatore(double v, unsigned tipo)
{
    switch (tipo) {
    case 0:
        return 0.0;
    case 1:
        return std::max(5.0, (0.6857 * v * v - 0.2743 * v + 0.4086) * 9.8);
    case 2:
        return std::max(5.0, (0.5143 * v * v + 2.7543 * v - 3.7686) * 9.8);
    case 3:
        return 0.242424242424227 * std::pow(v, 4) - 2.5050505050503 * std::pow(v, 3) + 11.999999999999 * v * v
               - 8.49927849927647 * v + 0.119047619046138;
    case 4:
        return -0.428525733496793 * std::pow(v, 5) + 5.05076447745182 * std::pow(v, 4) - 21.7051784139694 * std::pow(v, 3)
               + 53.6575602728122 * v * v - 57.4164112286664 * v + 21.1960485505658;
    case 5:
        return (0.5143 * v * v + 2.7543 * v - 3.7686) * 9.8;
    case 6:
        return 0.300882000823413 * std::pow(v, 3) + 6.30375449536306 * v - 0.467909171011782;
    default:
        return -1.0;
    }
}
