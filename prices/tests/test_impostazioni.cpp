// The settings block a price screen changes stays with that screen.
#include "CImpostazioniLocali.h"

#include <gtest/gtest.h>

// Checks that a guard puts the former settings block back whole, both when asked and again at the
// end of its scope.
TEST(ImpostazioniLocali, TheBlockComesBackWholeWhateverThePagesChanged)
{
    const ImpostazioniCalcolo prima = g_datiCalcolo;
    ImpostazioniCalcolo locali;
    locali.flange = true;
    locali.imballo = 2;
    locali.testoVoceExtra = "cassa";
    {
        CImpostazioniLocali guardia(locali);
        EXPECT_TRUE(g_attacchiFlangiati);
        EXPECT_EQ(g_imballo, 2);
        g_bacinella = 1016;
        guardia.Ripristina();
        EXPECT_EQ(g_datiCalcolo, prima);
        // Written after Ripristina, so that the last check rests on the destructor.
        g_stagnatura = 1;
    }
    EXPECT_EQ(g_datiCalcolo, prima);
}
