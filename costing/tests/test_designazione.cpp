// Designation code and description of the JOV rules.
#include "AmbienteRegole.h"

#include <gtest/gtest.h>

namespace {

// A P40 coil of 4 rows x 20 tubes x 1000 mm, 10 circuits, with named headers.
geom Nominata(const char* ingresso, int misuraIngresso, const char* uscita, int misuraUscita)
{
    geom g;
    g.tubo.codice = "5/8";
    g.aletta.codice = "AL-O";
    g.telaio.codice = "Zn 1.5";
    g.tipoGeometria = "P40";
    g.ranghi = 4;
    g.tubi = 20;
    g.lunghezza = 1000;
    g.circuiti = 10;
    g.passoAletta = 2.1;
    g.collettoreIn.testoDimensione = ingresso;
    g.collettoreIn.dimensione = misuraIngresso;
    g.collettoreOut.testoDimensione = uscita;
    g.collettoreOut.dimensione = misuraUscita;
    g.attaccoIn.testo = "1 1/4\"";
    g.attaccoOut.testo = "1\"";
    return g;
}

dim Fluido(int id, double tAria, double tFluido)
{
    dim d;
    d.liquido.id = id;
    d.tAriaIngresso = tAria;
    d.tLiquidoIngresso = tFluido;
    return d;
}

} // namespace

TEST(Designazione, FluidKindOfALiquidCoil)
{
    CJov regole;
    const geom g = Nominata("1 1/2\"", 5, "1 1/2\"", 5);
    struct caso {
        int fluido;
        double tFluido;
        const char* codice;
    } casi[] = {
        {1, 7.0, "5/8-AL-O P40AR 4R-20T-1000A-2.1pa 10C 1 1/2\""},
        {1, 80.0, "5/8-AL-O P40AC 4R-20T-1000A-2.1pa 10C 1 1/2\""},
        {1, 120.0, "5/8-AL-O P40AS 4R-20T-1000A-2.1pa 10C 1 1/2\""},
        {26, 7.0, "5/8-AL-O P40OIL 4R-20T-1000A-2.1pa 10C 1 1/2\""},
    };
    for (const caso& c : casi) {
        const dim d = Fluido(c.fluido, 24.0, c.tFluido);
        EXPECT_EQ(regole.CodiceBatteria(g, 1, &d), QString::fromUtf8(c.codice)) << c.tFluido;
    }
    // Without operating conditions the geometry name stands alone.
    EXPECT_EQ(regole.CodiceBatteria(g, 1, nullptr), QStringLiteral("5/8-AL-O P40 4R-20T-1000A-2.1pa 10C 1 1/2\""));
    // Different header sizes print both.
    const geom diversi = Nominata("1 1/2\"", 5, "1 1/4\"", 4);
    const dim acqua = Fluido(1, 24.0, 7.0);
    EXPECT_EQ(regole.CodiceBatteria(diversi, 1, &acqua), QStringLiteral("5/8-AL-O P40AR 4R-20T-1000A-2.1pa 10C 1 1/2\" 1 1/4\""));
    EXPECT_EQ(regole.DescrizioneBatteria(diversi, 1, &acqua),
              QStringLiteral("5/8-AL-O-Zn 1.5 P40AR 4R-20T-1000A-2.1pa 10C 1 1/2\" 1 1/4\""));
    EXPECT_EQ(regole.DescrizioneBatteria(diversi, 1, nullptr),
              QStringLiteral("5/8-AL-O-Zn 1.5 P40 4R-20T-1000A-2.1pa 10C 1 1/2\" 1 1/4\""));
}

TEST(Designazione, CondensersSteamAndEvaporators)
{
    CJov regole;
    geom g = Nominata("2\"", 6, "1\"", 3);
    const dim vapore = Fluido(9, 0.0, 133.5);
    const dim r134a = Fluido(4, 35.0, 45.0);
    // A steam condenser ends with header and connection of each side; its description with a blank.
    EXPECT_EQ(regole.CodiceBatteria(g, 3, &vapore),
              QStringLiteral("5/8-AL-O-Zn 1.5 P40VAP 4R-20T-1000A-2.1pa 10C 2\" 1 1/4\" - 1\" 1\""));
    EXPECT_EQ(regole.DescrizioneBatteria(g, 3, &vapore), QStringLiteral("5/8-AL-O-Zn 1.5 P40VAP 4R-20T-1000A-2.1pa 10C 2\" 1\" "));
    EXPECT_EQ(regole.CodiceBatteria(g, 3, &r134a), QStringLiteral("5/8-AL-O-Zn 1.5 P40COND 4R-20T-1000A-2.1pa 10C 2\"  1\""));
    EXPECT_EQ(regole.CodiceBatteria(g, 9, nullptr), QStringLiteral("5/8-AL-O P40VAP 4R-20T-1000A-2.1pa 10C 2\" 1\""));
    // An evaporator's code carries no header; its description the outlet header
    // and the circuit split of its distributors.
    const dim r22 = Fluido(5, 27.0, 2.0);
    g.nDistributori = 1;
    EXPECT_EQ(regole.CodiceBatteria(g, 2, &r22), QStringLiteral("5/8-AL-O P40ED 4R-20T-1000A-2.1pa 10C"));
    EXPECT_EQ(regole.DescrizioneBatteria(g, 2, &r22), QStringLiteral("5/8-AL-O-Zn 1.5 P40ED 4R-20T-1000A-2.1pa 10C 1\""));
    g.nDistributori = 2;
    g.testoDistributore1 = "2x5";
    EXPECT_EQ(regole.DescrizioneBatteria(g, 2, &r22), QStringLiteral("5/8-AL-O-Zn 1.5 P40ED 4R-20T-1000A-2.1pa 2x5C 1\""));
}

TEST(Designazione, BareTubeCoilsHaveNoFinPitch)
{
    CJov regole;
    geom g = Nominata("1 1/2\"", 5, "1 1/2\"", 5);
    g.tuboLiscio = true;
    g.aletta.codice.clear();
    const dim acqua = Fluido(1, 24.0, 80.0);
    EXPECT_EQ(regole.CodiceBatteria(g, 1, &acqua), QStringLiteral("5/8- P40AC 4R-20T-1000A 10C 1 1/2\""));
    EXPECT_EQ(regole.DescrizioneBatteria(g, 2, &acqua), QStringLiteral("5/8--Zn 1.5 P40ED 4R-20T-1000A 10C"));
    EXPECT_EQ(regole.CodiceBatteria(g, 4, &acqua), QStringLiteral("5/8--Zn 1.5 P40VAP 4R-20T-1000A 10C 1 1/2\"  1 1/2\""));
}
