// The tube-side links of a system, checked before a run.
#include "CollegamentiVapore.h"

#include <gtest/gtest.h>

namespace {

// No source (empty text or "0") is a valid empty list, while bad text yields no list at all: one
// wrong item rejects everything, so "3;b" does not give {3}.
TEST(CollegamentiVapore, TestoDelleFonti)
{
    EXPECT_EQ(FontiRiga(QString()), std::vector<int>{});
    EXPECT_EQ(FontiRiga(QStringLiteral("0")), std::vector<int>{});
    EXPECT_EQ(FontiRiga(QStringLiteral(" 3 ")), std::vector<int>{3});
    EXPECT_EQ(FontiRiga(QStringLiteral("3;4")), (std::vector<int>{3, 4}));
    EXPECT_EQ(FontiRiga(QStringLiteral("3;4;")), (std::vector<int>{3, 4}));
    for (const char* errato : {"a", "3;b", "2.5", "-2"})
        EXPECT_FALSE(FontiRiga(QString::fromLatin1(errato))) << errato;
}

TEST(CollegamentiVapore, SistemiRifiutati)
{
    using E = ErroreCollegamento;
    // Links are keyed by the fed row; tipo is empty when the system is accepted.
    struct Caso {
        std::map<int, QString> collegamenti;
        std::optional<E::Tipo> tipo;
        int riga;
        int fonte;
    };
    // Data rows start at 2, so source 1 is missing just as 5 is. In the three-row loop 2 takes
    // from 4, 4 from 3 and 3 from 2; it is reported with row 2 as both riga and fonte.
    const Caso casi[] = {
        {{{2, ""}, {3, "2"}}, std::nullopt, 0, 0},
        {{{2, "3"}, {3, ""}}, std::nullopt, 0, 0},            // fed from below: passes, not a loop
        {{{2, ""}, {3, ""}, {4, "2;3"}}, std::nullopt, 0, 0}, // two sources
        {{{2, ""}, {3, "5"}}, E::FonteMancante, 3, 5},
        {{{2, "1"}, {3, ""}}, E::FonteMancante, 2, 1},
        {{{2, "2"}}, E::Ciclo, 2, 2},
        {{{2, "4"}, {3, "2"}, {4, "3"}}, E::Ciclo, 2, 2},
        {{{2, ""}, {3, "x"}}, E::TestoNonValido, 3, 0},
    };
    for (const Caso& caso : casi) {
        // The map is ordered, so its last key is the system's last row.
        const auto errore = ControllaCollegamenti(caso.collegamenti, 2, caso.collegamenti.rbegin()->first);
        // Stops on a mismatch, so tipo holds a value wherever it is dereferenced below.
        ASSERT_EQ(errore.has_value(), caso.tipo.has_value()) << caso.riga;
        if (!errore)
            continue;
        EXPECT_EQ(errore->tipo, *caso.tipo);
        EXPECT_EQ(errore->riga, caso.riga);
        EXPECT_EQ(errore->fonte, caso.fonte);
    }
}

} // namespace
