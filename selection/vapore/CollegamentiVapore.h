#pragma once
#include <QString>
#include <map>
#include <optional>
#include <vector>

// The tube-side links of a steam-condensate system: a row names, in its
// "from coil outlet" column, the rows whose tube outlets feed it ("3" or
// "3;4"; empty or 0 for none). Rows are the data grid's row numbers.

// The rows a link text names, in their order; nullopt when the text is not
// a list of whole numbers separated by ";".
std::optional<std::vector<int>> FontiRiga(const QString& testo);

// Why a system's links cannot be calculated.
struct ErroreCollegamento {
    enum Tipo { TestoNonValido, FonteMancante, Ciclo };
    Tipo tipo = TestoNonValido;
    int riga = 0;  // the row whose link is refused
    int fonte = 0; // the row it names (FonteMancante, Ciclo)
};

// Checks the links of rows primaRiga..ultimaRiga (row -> link text): every
// row named exists, and no row is fed, directly or through other rows, by
// its own outlet. The first fault in row order, or nothing.
std::optional<ErroreCollegamento> ControllaCollegamenti(const std::map<int, QString>& collegamenti, int primaRiga,
                                                        int ultimaRiga);
