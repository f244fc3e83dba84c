// The design limits a rated batch row is printed and stored with: those its
// coil screen would give it, from the row's records alone.
#include "LimitiProgetto.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <gtest/gtest.h>

namespace {

// A coil of the P3012 family (30 mm tube pitch), copper tubes of `parete` mm.
geom TubiP3012(double parete)
{
    geom g;
    g.tipoGeometria = "P3012";
    g.passoTubi = 30.0;
    g.tubo.tipoMateriale = 1;
    g.tubo.spessore = parete;
    return g;
}

struct CasoRiga {
    const char* nome;
    int tipo;
    dim d;
    geom g;
    LimitiDocumento atteso;
};

dim Condizioni(double tAria, double tLiquido)
{
    dim d;
    d.tAriaIngresso = tAria;
    d.tLiquidoIngresso = tLiquido;
    return d;
}

TEST(LimitiProgettoRiga, LeRegoleDellaSchermataDellaRiga)
{
    dim uscita = Condizioni(20.0, 60.0);
    uscita.temperaturaData = 1;
    uscita.tLiquidoUscita = 130.0;
    dim condensatore = Condizioni(30.0, 50.0);
    condensatore.pCondensazione = 25.0;
    dim aria = condensatore;
    aria.tipoDato = 2;
    aria.tAriaUscita = 58.0;
    dim evaporatore = Condizioni(-12.7, 0.0);
    evaporatore.tEvaporazione = -8.0;
    evaporatore.pEvaporazione = 4.236;
    evaporatore.pCondensazione = 20.0;
    geom progettata = TubiP3012(0.4);
    progettata.pressioneProgetto = 32.0;
    dim vapore = Condizioni(5.0, 127.4);
    vapore.liquido.id = 9;
    vapore.pCondensazione = 2.5;
    const CasoRiga casi[] = {
        {"water at 80 °C, air at 0 °C", TB_MONOFASE, Condizioni(0.0, 80.0), geom{}, {-10.0, 90.0, 15.0, 15.0}},
        {"the outlet temperature given", TB_MONOFASE, uscita, geom{}, {-10.0, 135.0, 10.0, 10.0}},
        {"condenser: P3012 0.4 mm at 25 bar", TB_CONDENSATORE, condensatore, TubiP3012(0.4), {-10.0, 55.0, 26.0, 24.0}},
        {"condenser: the run's design pressure", TB_CONDENSATORE, condensatore, progettata, {-10.0, 55.0, 32.0, 24.0}},
        {"condenser: a required air outlet above the rest", TB_CONDENSATORE, aria, TubiP3012(0.4), {-10.0, 65.0, 26.0, 24.0}},
        {"condenser: a family that cannot hold it", TB_CONDENSATORE, condensatore, geom{}, {-10.0, 55.0, -1.0, 24.0}},
        // Steam at 2.5 bar a works at 1.5 bar, whatever its tubes are built for.
        {"steam at 2.5 bar a", TB_CONDENSATORE, vapore, TubiP3012(0.4), {-10.0, 135.0, 4.5, 1.5}},
        {"evaporator: air at -12.7 °C", TB_EVAPORATORE, evaporatore, TubiP3012(0.4), {-15.0, 80.0, 26.0, 3.24}},
        {"another kind", 4, condensatore, TubiP3012(0.4), {}},
    };
    for (const CasoRiga& c : casi) {
        const LimitiDocumento l = LimitiProgettoRiga(c.tipo, c.d, c.g);
        EXPECT_DOUBLE_EQ(l.tMin, c.atteso.tMin) << c.nome;
        EXPECT_DOUBLE_EQ(l.tMax, c.atteso.tMax) << c.nome;
        EXPECT_DOUBLE_EQ(l.pressioneMax, c.atteso.pressioneMax) << c.nome;
        EXPECT_NEAR(l.pressioneLavoro, c.atteso.pressioneLavoro, 1e-9) << c.nome;
    }
}

} // namespace
