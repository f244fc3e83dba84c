/*
 * Reads the link texts of a system's rows and checks that they can be followed. FontiRiga turns
 * one text into row numbers; ControllaCollegamenti first parses and range-checks every row, then
 * walks the links depth first to find loops. A bad text or an absent source in any row is thus
 * reported before any loop.
 */
#include "CollegamentiVapore.h"

#include <functional>

std::optional<std::vector<int>> FontiRiga(const QString& testo)
{
    std::vector<int> fonti;
    const QString pulito = testo.trimmed();
    if (pulito.isEmpty())
        return fonti;
    for (const QString& parte : pulito.split(QLatin1Char(';'))) {
        const QString numero = parte.trimmed();
        if (numero.isEmpty())
            continue;
        bool ok = false;
        const double valore = numero.toDouble(&ok);
        // "2.5", "-1" and "a" refuse the whole text, while "3; ;4" gives 3 and 4, and "0" gives an
        // empty list.
        if (!ok || valore < 0.0 || valore != static_cast<int>(valore))
            return std::nullopt;
        if (valore != 0.0)
            fonti.push_back(static_cast<int>(valore));
    }
    return fonti;
}

std::optional<ErroreCollegamento> ControllaCollegamenti(const std::map<int, QString>& collegamenti, int primaRiga,
                                                        int ultimaRiga)
{
    std::map<int, std::vector<int>> fonti;
    for (int r = primaRiga; r <= ultimaRiga; ++r) {
        const auto trovato = collegamenti.find(r);
        const auto elenco = FontiRiga(trovato == collegamenti.end() ? QString() : trovato->second);
        if (!elenco)
            return ErroreCollegamento{ErroreCollegamento::TestoNonValido, r, 0};
        for (const int f : *elenco)
            if (f < primaRiga || f > ultimaRiga)
                return ErroreCollegamento{ErroreCollegamento::FonteMancante, r, f};
        fonti[r] = *elenco;
    }
    // A row reached again while its own sources are being followed closes a loop.
    enum Stato { Nuovo, InCorso, Fatto };
    // A row not yet in the map reads as Nuovo because that is the enumerator with value zero; it
    // has to stay first.
    std::map<int, Stato> stato;
    std::optional<ErroreCollegamento> ciclo;
    const std::function<bool(int, int)> visita = [&](int r, int origine) {
        stato[r] = InCorso;
        for (const int f : fonti[r]) {
            // The error names the row the walk began at, which may lie outside the loop: with 2
            // fed by 3, 3 by 4 and 4 by 3, it reports row 2 and source 3.
            if (stato[f] == InCorso) {
                ciclo = ErroreCollegamento{ErroreCollegamento::Ciclo, origine, f};
                return false;
            }
            if (stato[f] == Nuovo && !visita(f, origine))
                return false;
        }
        stato[r] = Fatto;
        return true;
    };
    for (int r = primaRiga; r <= ultimaRiga; ++r)
        if (stato[r] == Nuovo && !visita(r, r))
            return ciclo;
    return std::nullopt;
}
