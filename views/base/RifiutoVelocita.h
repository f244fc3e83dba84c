#pragma once
#include <QString>

struct dim;
struct geom;
struct risultato;

// A single-phase rating refused for its tube velocity (statuses 7001 and
// 7002), told with its figures: what the user reads first (motivo) names the
// velocity, the limit it breaks and the circuits it was rated on; what to
// change (suggerimento) names the count of equal circuits that would bring it
// within, or says that none does and what else would (the liquid flow, the
// tube). Both empty for any other status.
struct RifiutoConCifre {
    QString motivo;
    QString suggerimento;
    bool Vuoto() const { return motivo.isEmpty(); }
};

// `r` is the refused rating (its velocity, circuits, rows and flow), `d` and
// `g` the records it was rated on, `passaggi` the tube-side passes.
RifiutoConCifre RifiutoVelocitaLiquido(const risultato& r, const dim& d, const geom& g, int passaggi);

// A rating of an engine of `tipo` refused because the largest coil its
// search may try does not reach the duty, told with the coil's face, the
// duty asked and what to change; empty for any other status.
QString RifiutoResaNonRaggiunta(int tipo, const risultato& r, const dim& d, const geom& g);

// A refused rating of an engine of `tipo` as one line tells it (a batch
// row): a velocity refusal or a duty not reached with its figures and what
// to change, any other with the engine's cause; the code last.
QString MotivoRifiutoConCifre(int tipo, const risultato& r, const dim& d, const geom& g, int passaggi);
