#pragma once
#include <QString>
#include <vector>

struct dim;
struct geom;
struct risultato;

// The limits a rated coil is held to wherever it is shown: the results
// sheet draws the figures that break them red and names each limit, and the
// selection screens list only the candidates that keep every one of them.
// Each figure is said in the working language, in SI units unless told
// otherwise (a results sheet showing imperial units: fpm and °F).
struct FiguraFuoriLimite {
    enum class Figura { VelocitaAria, VelocitaFluido, Margine, Circuiti, TemperaturaMassima };
    Figura figura;
    QString nome;   // the figure's caption
    QString valore; // the figure with its unit
    QString perche; // the limit it breaks, and what would bring it back
    // A note, not a limit: a coil of whole rows larger than the duty needs,
    // one row less falling short. The figure is not drawn red.
    bool nota = false;
};

// The face velocity a coil's air is held to, m/s: 0.5 to 3 where the air is
// cooled (above 3 m/s condensate is carried off the fins), to 5 where it is warmed.
inline constexpr double VEL_ARIA_MIN = 0.5;
double VelocitaAriaMassima(const dim& d, const risultato& r);

// The figures of coil kind `tipo` (TipoBatteria) rated into `r` that lie
// outside their limits; `tMax` the design's maximum temperature, °C (none
// when null), which a condenser's superheated gas must not exceed. A coil
// whose rows were searched for a duty and that exceeds it by more than the
// margin asked (and its tolerance) says so, with what would bring it nearer:
// beyond a limit when no smaller coil exists (one row, or the rows its
// circuits' limits ask for), as a note when one row less falls short.
std::vector<FiguraFuoriLimite> FigureFuoriLimite(int tipo, const dim& d, const geom& g, const risultato& r,
                                                 const double* tMax = nullptr, bool si = true);

// The same, without the notes of an oversized coil: the limits a selection
// keeps its candidates within.
std::vector<FiguraFuoriLimite> LimitiSuperati(int tipo, const dim& d, const geom& g, const risultato& r);
