#pragma once
#include <QString>

#include <array>
#include <functional>

// The glycols a water can carry, by the glycol kind of a calculation (0 to
// 7, the entries of the single-phase screen's glycol list): the prefix of
// the note that names it beside the water, and the text id of its name.
struct Glicole {
    const char* prefisso;
    long testo;
};
inline constexpr std::array<Glicole, 8> GLICOLI{{{"+GLIC.", 30120},
                                                 {"+ GLIC.", 30135},
                                                 {"+ GLIC.", 30130},
                                                 {"+ GLIC.", 30145},
                                                 {"+ GLIC.", 30146},
                                                 {"+ GLIC.", 30147},
                                                 {"+ GLIC.", 30148},
                                                 {"+ GLIC.", 30149}}};

// The text id of a glycol kind's name; 0 for a kind that does not exist.
inline long TestoGlicole(int tipo)
{
    return tipo >= 0 && tipo < static_cast<int>(GLICOLI.size()) ? GLICOLI[static_cast<std::size_t>(tipo)].testo : 0;
}

// The note that names a glycol beside the water ("+ GLIC. 30.00 Propilenico"),
// its name in the language of `testo`; empty for a kind that does not exist.
inline QString NotaGlicole(int tipo, double percentuale, const std::function<QString(long)>& testo)
{
    if (tipo < 0 || tipo >= static_cast<int>(GLICOLI.size()))
        return {};
    const Glicole& g = GLICOLI[static_cast<std::size_t>(tipo)];
    return QString::asprintf("%s %.2f ", g.prefisso, percentuale) + (testo ? testo(g.testo) : QString());
}
