#include "ColonneAiTesti.h"

#include "CParametriGriglia.h"
#include "CPittoreCella.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A covered range's first row and columns, and the width its text needs.
struct Intervallo {
    int prima;
    int ultima;
    int serve;
};

// Whether a cell of `s` shows its text (not a picture, a check box or an icon).
bool HaTesto(const CStileCella& s)
{
    switch (s.m_controllo.value_or(TipoControllo::Modifica)) {
    case TipoControllo::Immagine:
    case TipoControllo::Casella:
        return false;
    case TipoControllo::Pulsante:
        return !s.m_icona || s.m_icona->isEmpty();
    default:
        return true;
    }
}

// What a cell of `s` must show of `testo` on one line: the whole text, or
// each word when the text wraps (no word is ever cut).
QStringList PartiIntere(const CStileCella& s, const QString& testo)
{
    if (!s.m_aCapo.value_or(false))
        return {testo};
    return testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

bool Visibile(const CParametriGriglia& g, int colonna)
{
    return !g.ColonnaNascosta(colonna) && g.LarghezzaColonna(colonna) > 0;
}

} // namespace

int LarghezzaTestoCella(const CStileCella& stile, const QString& testo)
{
    double larghezza = 0.0;
    for (const QString& parte : PartiIntere(stile, testo))
        larghezza = std::max(larghezza, CPittoreCella::LarghezzaTesto(stile, parte));
    return static_cast<int>(std::ceil(larghezza));
}

void AllargaColonneAiTesti(CParametriGriglia& g, int da, int a, const LarghezzaGiaMisurata& misurata)
{
    const int prima = std::max(da, 1);
    const int ultimaMisurata = a < 0 ? g.NumeroColonne() : std::min(a, g.NumeroColonne());
    std::vector<Intervallo> intervalli;
    for (int r = 1; r <= g.NumeroRighe(); ++r) {
        if (g.RigaNascosta(r) || g.AltezzaRiga(r) == 0)
            continue;
        for (int c = prima; c <= ultimaMisurata; ++c) {
            int ultima = c;
            if (const CIntervalloCelle* copertura = g.Copertura(r, c)) {
                // Only the range's first cell shows its text.
                if (copertura->primaRiga != r || copertura->primaColonna != c)
                    continue;
                ultima = copertura->ultimaColonna;
            }
            if (!Visibile(g, c))
                continue;
            const QString testo = g.TestoMostrato(r, c).trimmed();
            if (testo.isEmpty())
                continue;
            const CStileCella& stile = g.StileCompleto(r, c);
            if (!HaTesto(stile))
                continue;
            const std::optional<int> nota = misurata ? misurata(r, c, stile, testo) : std::nullopt;
            const int serve = nota ? *nota : LarghezzaTestoCella(stile, testo);
            if (ultima == c) {
                if (g.LarghezzaColonna(c) < serve)
                    g.SetLarghezzaColonna(c, serve);
            } else {
                intervalli.push_back({c, ultima, serve});
            }
        }
    }
    // Ranges after the single cells: a column widened for its own cells may
    // already give a range the room it lacks.
    for (const Intervallo& i : intervalli) {
        int larghezza = 0;
        int piuLarga = i.prima;
        for (int c = i.prima; c <= i.ultima; ++c) {
            if (!Visibile(g, c))
                continue;
            larghezza += g.LarghezzaColonna(c);
            if (g.LarghezzaColonna(c) > g.LarghezzaColonna(piuLarga))
                piuLarga = c;
        }
        // The first column is visible (its cell was measured), so the widest is too.
        if (larghezza < i.serve)
            g.SetLarghezzaColonna(piuLarga, g.LarghezzaColonna(piuLarga) + i.serve - larghezza);
    }
}

void AdattaIntestazioniAiTesti(CParametriGriglia& g)
{
    if (g.RigaNascosta(0) || g.AltezzaRiga(0) <= 0)
        return;
    int altezza = g.AltezzaRiga(0);
    for (int c = 1; c <= g.NumeroColonne(); ++c) {
        const QString testo = g.TestoMostrato(0, c).trimmed();
        const CStileCella& stile = g.StileCompleto(0, c);
        if (!Visibile(g, c) || g.Copertura(0, c) || testo.isEmpty() || !HaTesto(stile))
            continue;
        QSizeF serve = CPittoreCella::SpazioTesto(stile, testo, g.LarghezzaColonna(c));
        if (g.LarghezzaColonna(c) < serve.width()) {
            g.SetLarghezzaColonna(c, static_cast<int>(std::ceil(serve.width())));
            serve = CPittoreCella::SpazioTesto(stile, testo, g.LarghezzaColonna(c));
        }
        altezza = std::max(altezza, static_cast<int>(std::ceil(serve.height())));
    }
    if (altezza > g.AltezzaRiga(0))
        g.SetAltezzaRiga(0, altezza);
}
