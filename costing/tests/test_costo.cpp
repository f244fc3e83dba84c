// Cost build-up of a coil: materials, workshop operations, margin, and the
// data a price cannot do without.
#include "AmbienteRegole.h"
#include "CPluvinaApp.h"
#include "CampiGeom.h"
#include "DatiCalcolo.h"
#include "Interazione.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class Costo : public ProvaRegole {
protected:
    double Costa(geom& g, double moltiplicatore = 1.89, int tipo = MONOFASE)
    {
        infoPrezzo info;
        info.moltiplicatore = moltiplicatore;
        return regole.CostoBatteria(g, info, det, tipo, 0);
    }
    // Sum of the items the total is built on.
    double Somma() const
    {
        double s = 0.0;
        for (int i = 0; i <= 33; ++i)
            if (i != 20 && i != 21 && i != 22 && i != 30 && i != 31)
                s += det[i];
        return s;
    }
    dettaglioCosti det;
};

} // namespace

TEST_F(Costo, OneCircuitHeadersWeighNothingAndConnectionsCostFive)
{
    geom g = BatteriaCatalogo(94, 2, 1, 20, 1000, 1, 2.5);
    g.pMaker = &regole;
    Costruisci(regole, g, CondizioniPredefinite(MONOFASE), MONOFASE);
    ASSERT_GT(Costa(g), 0.0) << regole.UltimoEsito().motivo.toStdString();
    EXPECT_EQ(det[54], 0.0);
    EXPECT_EQ(det[55], 0.0);
    EXPECT_EQ(det[6], 5.0);
    EXPECT_EQ(det[7], 5.0);
    EXPECT_EQ(det[73], 360.0);
    EXPECT_DOUBLE_EQ(det[23], 36.0 * 360.0 / 3600.0); // labour at 36 EUR/h

    // Stainless tubes (geometry 106): 720 s.
    geom inox = BatteriaCatalogo(106, 2, 1, 20, 1000, 1, 2.5);
    inox.pMaker = &regole;
    Costruisci(regole, inox, CondizioniPredefinite(MONOFASE), MONOFASE);
    ASSERT_GT(Costa(inox), 0.0) << regole.UltimoEsito().motivo.toStdString();
    EXPECT_EQ(det[73], 720.0);
}

TEST_F(Costo, LongCoilsTakeTheLargestShippingHandlingAndMargin)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE, 8200);
    ASSERT_GT(Costa(g), 0.0) << regole.UltimoEsito().motivo.toStdString();
    // Shipping: E (T4 85 %: 1.15) x (T1 600 s + 5100 s).
    EXPECT_DOUBLE_EQ(det[75], 1.15 * (600.0 + 5100.0));
    // Copper coils from 8000 mm: length margin 0.16, the standard multiplier adds nothing.
    EXPECT_NEAR(det[dettaglioCosti::FATTORE_MARGINE], 1.16, 1e-12);
    const double minuti = (det[60] + det[61] + det[62] + det[63] + det[64] + det[65] + det[66] + det[67] + det[68]
                           + det[69] + det[73] + det[74] + det[75] + det[83]) / 60.0;
    // Handling: 18 % of the workshop minutes of a coil of 100-300 kg, plus 240 minutes.
    EXPECT_NEAR(det[76], (minuti * 0.18 + 240.0) * 60.0, 1e-6);
}

TEST_F(Costo, TheMarginNeverPricesBelowCostNorJumps)
{
    // A short copper coil has no length margin: the standard multiplier 1.89
    // sells at cost plus nothing, and lower multipliers stay at cost.
    geom g = BatteriaPredefinita(regole, 2, MONOFASE, 500);
    for (double moltiplicatore : {0.3, 1.0, 1.5, 1.69, 1.695, 1.70, 1.75, 1.89, 2.2, 3.0}) {
        ASSERT_GT(Costa(g, moltiplicatore), 0.0);
        EXPECT_GE(det[dettaglioCosti::TOTALE], Somma() - 1e-9) << moltiplicatore;
        EXPECT_NEAR(det[dettaglioCosti::FATTORE_MARGINE], 1.0 + std::max(0.0, (moltiplicatore + 0.06) / 1.95 - 1.0), 1e-12);
    }
    // Across 1.695 the price moves by the multiplier's share, not by half of it.
    Costa(g, 1.69);
    const double sotto = det[dettaglioCosti::TOTALE];
    Costa(g, 1.70);
    EXPECT_NEAR(det[dettaglioCosti::TOTALE], sotto, 0.01 / 1.95 * Somma() + 1e-9);
    // Above the standard multiplier the margin grows with it.
    Costa(g, 2.2);
    EXPECT_NEAR(det[dettaglioCosti::TOTALE], Somma() * (2.26 / 1.95), 1e-9);
    // No multiplier given: the full margin of 100 %.
    ASSERT_GT(Costa(g, 0.0), 0.0);
    EXPECT_EQ(det[dettaglioCosti::FATTORE_MARGINE], 2.0);
}

TEST_F(Costo, TinnedCopperTakesItsPricesFromTheCopperTables)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE);
    g.tubo.tipoMateriale = 5;
    g.aletta.tipoMateriale = 5;
    g.aletta.costoKg = 12.9;
    ASSERT_GT(Costa(g), 0.0);
    // Copper tube 15.88 x 0.40 at 11.80 EUR/kg, plus 4.20 for the tinning.
    EXPECT_DOUBLE_EQ(g.tubo.costoKgMt, 16.0);
    EXPECT_DOUBLE_EQ(g.aletta.costoKg, 12.9);
    const double senzaStagnatura = Costa(g);
    g_stagnaturaCompleta = 1;
    const double prima = Costa(g);
    // Copper fin 0.11 mm at 11.50 EUR/kg plus 4.20; headers, connections and
    // frame 3.65 EUR/kg dearer.
    EXPECT_DOUBLE_EQ(g.aletta.costoKg, 15.7);
    EXPECT_NEAR(det[4], (12.5 + 3.65) * det[54], 1e-9);
    EXPECT_NEAR(det[8], (1.3 + 3.65) * det[58], 1e-9);
    EXPECT_GT(prima, senzaStagnatura);
    EXPECT_DOUBLE_EQ(Costa(g), prima);
}

TEST_F(Costo, PackingIsAlwaysShownAndAddedOnlyWhenChosen)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE);
    const double senza = Costa(g);
    EXPECT_GT(det[30], 0.0);
    EXPECT_GT(det[31], 0.0);
    EXPECT_GT(det[36], 0.0);
    EXPECT_GT(det[80], 0.0);
    g_imballo = 3;
    EXPECT_NEAR(Costa(g), senza + det[36] * det[dettaglioCosti::FATTORE_MARGINE], 1e-9);
}

TEST_F(Costo, HeaderCostPerKgIsLookedUpOnceAndKept)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE);
    ASSERT_EQ(campi::CostoKg(g.collettoreIn), -1.0);
    ASSERT_GT(Costa(g), 0.0);
    EXPECT_EQ(campi::CostoKg(g.collettoreIn), 12.5);
    EXPECT_EQ(g.attaccoIn.costoKg, 12.5);
    EXPECT_EQ(campi::CostoKg(g.collettoreOut), 12.5);
}

// The header table's costs are read once for every coil the rules price:
// each header still takes the cost per kg of its own material and size.
TEST_F(Costo, EachHeaderTakesTheCostPerKgOfItsOwnMaterialAndSize)
{
    CDatabaseProva batterie(QStringLiteral("batterie"));
    // A cost per kg that names its header: 100 per material plus the size.
    batterie.Esegui(QStringLiteral("UPDATE COLLETTORI SET COSTOKGMT = 100 * TIPOMAT + IDVALORE WHERE DITTA = 2 AND TIPOCOLL = 3"));
    regole.ImpostaConnessioni(batterie.Conn(), DbPrezzi());
    const auto costoDi = [](const collettore& h) { return 100.0 * h.materiale + h.dimensione + 1; };
    for (const int materiale : {1, 17, 1}) {
        geom g = BatteriaPredefinita(regole, 2, MONOFASE);
        g.collettoreIn.materiale = g.collettoreOut.materiale = materiale;
        g.collettoreOut.dimensione = g.collettoreIn.dimensione + 2;
        ASSERT_GT(Costa(g), 0.0) << regole.UltimoEsito().motivo.toStdString();
        EXPECT_EQ(campi::CostoKg(g.collettoreIn), costoDi(g.collettoreIn)) << materiale;
        EXPECT_EQ(g.attaccoIn.costoKg, costoDi(g.collettoreIn)) << materiale;
        EXPECT_EQ(campi::CostoKg(g.collettoreOut), costoDi(g.collettoreOut)) << materiale;
        EXPECT_EQ(g.attaccoOut.costoKg, costoDi(g.collettoreOut)) << materiale;
    }
}

// A twin of the rules on connections of its own, sharing the tables read
// whole, prices every kind of coil as its original does.
TEST_F(Costo, ATwinOfTheRulesPricesEveryKindAsItsOriginal)
{
    ADOConn batterie, prezzi;
    ASSERT_TRUE(batterie.Open(DbBatterie()->ArchivioInUso(), {}, {}, QStringLiteral("QSQLITE_OPEN_READONLY")));
    ASSERT_TRUE(prezzi.Open(DbPrezzi()->ArchivioInUso(), {}, {}, QStringLiteral("QSQLITE_OPEN_READONLY")));
    regole.m_nIdCliente = 7;
    const std::unique_ptr<CMaker> gemello = regole.Gemello(&batterie, &prezzi, regole.ArchivioCompleto());
    ASSERT_TRUE(gemello);
    EXPECT_EQ(gemello->ConnBatterie(), &batterie);
    for (const int tipo : {MONOFASE, EVAPORATORE, CONDENSATORE, VAPORE}) {
        geom g = BatteriaPredefinita(regole, 2, tipo);
        geom h = g;
        h.pMaker = gemello.get();
        infoPrezzo a, b;
        a.moltiplicatore = b.moltiplicatore = 1.89;
        dettaglioCosti da, db;
        regole.CalcolaPrezzo(g, a, da, static_cast<short>(tipo), 0);
        gemello->CalcolaPrezzo(h, b, db, static_cast<short>(tipo), 0);
        ASSERT_GT(a.prezzo, 0.0) << tipo;
        EXPECT_EQ(b.prezzo, a.prezzo) << tipo;
        EXPECT_EQ(db.b, da.b) << tipo;
    }
}

TEST_F(Costo, MissingOrUnusableDataMakeTheCostAnError)
{
    struct caso {
        const char* database;
        const char* sql;
        int geometria;
        int codice;
        const char* motivo;
    } casi[] = {
        {"przinfo2", "DELETE FROM [TEMPI LAVORAZIONI E AMMORTAMENTI] WHERE IDTEMPI = 6", 94, REGOLE_TEMPI,
         "Workshop operation 6 is missing from the times table."},
        {"przinfo2", "UPDATE [TEMPI LAVORAZIONI E AMMORTAMENTI] SET T1 = 0 WHERE IDTEMPI = 1", 94, REGOLE_TEMPI,
         "Workshop operation 1: value T1 is missing or zero."},
        {"przinfo2", "UPDATE [TEMPI LAVORAZIONI E AMMORTAMENTI] SET T9 = NULL WHERE IDTEMPI = 13", 94, REGOLE_TEMPI,
         "Workshop operation 13: value T9 is missing or zero."},
        {"przinfo2", "DELETE FROM PREZZIJOV WHERE IDARTICOLO = 1202", 94, REGOLE_ARTICOLO,
         "Article 1202 is missing from the price list."},
        {"batterie", "DELETE FROM [SPESSORI TELAIO PER JOV] WHERE POS = 3", 94, REGOLE_PESO, nullptr},
        {"batterie", "DELETE FROM MATER WHERE IDMATER = 7", 94, REGOLE_MATERIALE,
         "Material 7 is missing from the material table."},
        {"batterie", "UPDATE COLLETTORI SET COSTOKGMT = NULL WHERE TIPOMAT = 1", 94, REGOLE_COSTO_COLLETTORE,
         "No cost per kg for headers of material 1, size 6."},
        {"przinfo2", "DELETE FROM CURVETTE WHERE IDGEOM = 105", 105, REGOLE_CURVE,
         "No return-bend price for geometry 105, material 7."},
    };
    for (const caso& c : casi) {
        CDatabaseProva copia(QString::fromLatin1(c.database));
        copia.Esegui(QString::fromLatin1(c.sql));
        const bool prezzi = QLatin1String(c.database) == QLatin1String("przinfo2");
        regole.ImpostaConnessioni(prezzi ? DbBatterie() : copia.Conn(), prezzi ? copia.Conn() : DbPrezzi());
        geom g = BatteriaCatalogo(c.geometria, 2, 4, 20, 1000, 10, 2.5);
        g.pMaker = &regole;
        Costruisci(regole, g, CondizioniPredefinite(MONOFASE), MONOFASE);
        infoPrezzo info;
        info.moltiplicatore = 1.89;
        regole.CalcolaPrezzo(g, info, det, MONOFASE, 0);
        EXPECT_EQ(info.prezzo, -1.0) << c.sql;
        EXPECT_EQ(regole.UltimoEsito().codice, c.codice) << c.sql;
        EXPECT_FALSE(info.motivo.isEmpty()) << c.sql;
        if (c.motivo) {
            EXPECT_EQ(info.motivo, QString::fromLatin1(c.motivo)) << c.sql;
        }
    }
}

TEST_F(Costo, SteelTubesWithoutAWeldingPriceOrZincAreNotPriced)
{
    struct caso {
        const char* lingua;
        const char* sql;
        const char* messaggio;
    } casi[] = {
        {"English", "DELETE FROM SALDATURENEW WHERE IDMATER = 7", "ERROR: Welding price missing"},
        {"English", "DELETE FROM PREZZIJOV WHERE IDARTICOLO = 1301", "ERROR: Zync cost not correct"},
        {"Italiano", "DELETE FROM SALDATURENEW WHERE IDMATER = 7", "ERRORE: manca il prezzo della saldatura"},
        {"Italiano", "DELETE FROM PREZZIJOV WHERE IDARTICOLO = 1301", "ERRORE: costo dello zinco non corretto"},
    };
    for (const caso& c : casi) {
        ASSERT_TRUE(g_language.Open(QString::fromLatin1(c.lingua), DbLingua()));
        CDatabaseProva prezzi(QStringLiteral("przinfo2"));
        prezzi.Esegui(QString::fromLatin1(c.sql));
        regole.ImpostaConnessioni(DbBatterie(), prezzi.Conn());
        // Galvanized steel tubes of geometry 105.
        geom g = BatteriaCatalogo(105, 2, 4, 20, 1000, 10, 2.5);
        g.pMaker = &regole;
        Costruisci(regole, g, CondizioniPredefinite(MONOFASE), MONOFASE);
        QStringList mostrati;
        CSostituisciMessaggi messaggi([&](const MessaggioMostrato& m) {
            mostrati << m.testo;
            return IDOK;
        });
        EXPECT_EQ(Costa(g), -1.0) << c.sql;
        EXPECT_EQ(mostrati, QStringList{QString::fromUtf8(c.messaggio)});
        EXPECT_EQ(regole.UltimoEsito().motivo, QString::fromUtf8(c.messaggio));
    }
    ASSERT_TRUE(g_language.Open(QStringLiteral("English"), DbLingua()));
    // With both the steel coil is priced, zinc included.
    regole.ImpostaConnessioni(DbBatterie(), DbPrezzi());
    geom g = BatteriaCatalogo(105, 2, 4, 20, 1000, 10, 2.5);
    g.pMaker = &regole;
    Costruisci(regole, g, CondizioniPredefinite(MONOFASE), MONOFASE);
    EXPECT_GT(Costa(g), 0.0) << regole.UltimoEsito().motivo.toStdString();
    EXPECT_GT(det[19], 0.0);
    EXPECT_GT(det[2], 0.0);
}
