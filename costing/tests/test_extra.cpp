// Extras priced apart from the coil body.
#include "AmbienteRegole.h"
#include "DatiCalcolo.h"
#include "Numeri.h"

#include <gtest/gtest.h>

using Extra = ProvaRegole;

TEST_F(Extra, DropletSeparatorByItsBladesSupportsAndCasing)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE); // 1000 x 800 mm
    for (int tipo : {0, 1, 2}) {
        g_tipoSeparatore = tipo;
        EXPECT_EQ(regole.PrezzoSeparatore(g), 0.0);
    }
    // Type 3, pitch 33: blades 795 x (1000 / 33) / 1000 x 3.20 x 1.1 + 30 x 0.60 = 102.80;
    // supports (1 + 1) x 2 rows x 2 x 1.80 = 14.40; (0.8 x 25 + 20 + 117.20) x 1.4 = 220.08.
    g_tipoSeparatore = 3;
    EXPECT_DOUBLE_EQ(regole.PrezzoSeparatore(g), 220.0 * 1936.27);
    // Type 6, pitch 25: 795 x 40 / 1000 x 4.10 x 1.1 + 40 x 0.60 + 2 x 2 x 2 x 2.10 = 184.22;
    // (40 + 184.22) x 1.4 = 313.9.
    g_tipoSeparatore = 6;
    EXPECT_DOUBLE_EQ(regole.PrezzoSeparatore(g), 314.0 * 1936.27);
    // A galvanized casing (choice 1, 1.5 mm, 7.85 kg/dm3 at 1.45 EUR/kg), priced
    // in euro like the blades: (800 x 244 x 2 + 1080 x 244 x 2) / 10^6 m2 x 1.5 x 7.85 x 1.45 x 1.1 + 10 = 27.23.
    g_tipoSeparatore = 3;
    g_materialeSeparatore = 1;
    EXPECT_DOUBLE_EQ(regole.PrezzoSeparatore(g), RoundTo((40.0 + 117.2 + 27.2337) * 1.4, 0) * 1936.27);
}

TEST_F(Extra, NoDripTrayIsNoTray)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE, 3200);
    ASSERT_EQ(g_bacinella, 16);
    EXPECT_EQ(regole.PrezzoBacinelle(g), 0.0);
    EXPECT_GT(regole.CalcolaPeso(g), 0.0);
}

TEST_F(Extra, ATrayOnACoilLongerThan3000mmCostsSixtyMore)
{
    g_bacinella = 1016; // flat tray, AISI 304 1.0 mm
    geom corta = BatteriaPredefinita(regole, 2, MONOFASE, 3000);
    geom lunga = BatteriaPredefinita(regole, 2, MONOFASE, 3001);
    const double differenza = (regole.PrezzoBacinelle(lunga) - regole.PrezzoBacinelle(corta)) / 1936.27;
    EXPECT_NEAR(differenza, 60.0, 1.0);
    g_bacinella = 2016;
    EXPECT_GT(regole.PrezzoBacinelle(lunga), 0.0);
    // The intermediate tray adds its own part.
    const double sola = regole.PrezzoBacinelle(lunga);
    g_bacinellaIntermedia = 1;
    EXPECT_GT(regole.PrezzoBacinelle(lunga), sola);
}

TEST_F(Extra, AMissingTrayIsAnErrorOfPriceAndWeight)
{
    g_bacinella = 1099;
    geom g = BatteriaPredefinita(regole, 2, MONOFASE);
    EXPECT_EQ(regole.PrezzoBacinelle(g), -1.0);
    EXPECT_EQ(regole.UltimoEsito().motivo, QStringLiteral("Drip tray 99 is missing from the drip-tray table."));
    EXPECT_EQ(regole.CalcolaPeso(g), -9999.0);
    infoPrezzo info;
    info.moltiplicatore = 1.89;
    dettaglioCosti det;
    regole.CalcolaPrezzo(g, info, det, MONOFASE, 0);
    EXPECT_EQ(info.prezzo, -1.0);
    EXPECT_EQ(info.motivo, QStringLiteral("Drip tray 99 is missing from the drip-tray table."));
}

TEST_F(Extra, DistributorsByTheirOutletClassAndCapillaries)
{
    geom g = BatteriaPredefinita(regole, 2, EVAPORATORE);
    ASSERT_EQ(g.nDistributori, 1);
    g.circuitiDistributori[0] = {44};
    g.diametroCapillare1[0] = 6.0;
    g.diametroCapillare2[0] = 4.0;
    // Body of the last class for 6 mm capillaries: 63.80 EUR. Capillaries of
    // 800 / 2 + 200 = 600 mm: 2 x 8.93 x 0.5 / 1000 x 5 x 0.6 x 3.1415 kg each,
    // at the tube's 11.80 EUR/kg x 1.05.
    const double capillare = 2.0 * 8.93 * 0.5 / 1000.0 * 5.0 * 0.6 * 3.1415;
    EXPECT_NEAR(regole.PrezzoDistributori(g), 63.8 + 44.0 * capillare * 11.8 * 1.05, 1e-9);
    EXPECT_NEAR(regole.m_costi.quotaCapillari, 44.0 * capillare, 1e-12);
    g.circuitiDistributori[0] = {45};
    EXPECT_EQ(regole.PrezzoDistributori(g), -1.0);
    EXPECT_EQ(regole.UltimoEsito().codice, REGOLE_DISTRIBUTORI);
    // A coil that is not an evaporator has no distributors to price.
    geom acqua = BatteriaPredefinita(regole, 2, MONOFASE);
    acqua.nDistributori = 1;
    EXPECT_EQ(regole.PrezzoDistributori(acqua), 0.0);
}

TEST_F(Extra, GeometrySurchargeOnlyForGeometry106)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE);
    EXPECT_EQ(regole.PrezzoExtraGeometria(g), 0.0);
    geom inox = BatteriaCatalogo(106, 2, 4, 20, 1000, 10, 2.5);
    inox.pMaker = &regole;
    Costruisci(regole, inox, CondizioniPredefinite(MONOFASE), MONOFASE);
    const double peso = regole.CalcolaPeso(inox);
    ASSERT_GT(peso, 0.0);
    EXPECT_DOUBLE_EQ(regole.PrezzoExtraGeometria(inox), RoundTo(40.0 + 25.0 + peso * 1.2 * 1.3, 0));
}
