// The coil catalogue holds what the first coil screen and the construction
// rules open: geometry 94 (84 in the FENDRIX edition) with its standard tube,
// fin, pitch, header material and frame, coefficient rows for every pitch,
// the fluids the fluid factory knows and the ids the rules name.
#include "TemplateDb.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

QList<int> Interi(QSqlQuery q, int colonna = 0)
{
    QList<int> valori;
    while (q.next())
        valori << q.value(colonna).toInt();
    return valori;
}

} // namespace

TEST(Catalogo, FirstScreenGeometryOfEachEdition)
{
    TemplateDb t(QStringLiteral("batterie"));
    const struct { int ditta; int geometria; } casi[] = {{1, 94}, {2, 94}, {3, 84}, {-1, 84}, {1, 6}};
    for (const auto& c : casi) {
        auto geometrie = Interi(t.apriQuery(QStringLiteral("GEOMETRIE: INFO GENERALI"), {c.ditta}));
        EXPECT_TRUE(geometrie.contains(c.geometria)) << "edition " << c.ditta;
    }
}

TEST(Catalogo, StandardChoicesOfEveryFinnedGeometryAreInItsLists)
{
    TemplateDb t(QStringLiteral("batterie"));
    for (int ditta : {1, 2, 3}) {
        auto g = t.apriQuery(QStringLiteral("GEOMETRIE: INFO GENERALI"), {ditta});
        ASSERT_TRUE(g.isActive());
        while (g.next()) {
            const auto r = g.record();
            const int id = r.value(QStringLiteral("IDGEOMETRIA")).toInt();
            const auto nome = QStringLiteral("geometry %1").arg(id).toStdString();
            EXPECT_GT(r.value(QStringLiteral("ALTEZZA")).toInt(), 0) << nome;
            EXPECT_GT(r.value(QStringLiteral("LARGHEZZA")).toDouble(), 0.0) << nome;
            EXPECT_TRUE(Interi(t.apriQuery(QStringLiteral("TUBI: DIAMETRO SPESSORE E MATERIALE PER GEOMETRIA"), {id}), 1)
                            .contains(r.value(QStringLiteral("TUBOSTD")).toInt())) << nome;
            EXPECT_TRUE(Interi(t.apriQuery(QStringLiteral("ALETTE: SPESSORE E MATERIALE PER GEOMETRIA"), {id}), 1)
                            .contains(r.value(QStringLiteral("ALETTASTD")).toInt())) << nome;
            EXPECT_TRUE(Interi(t.apriQuery(QStringLiteral("COLLETTORI: MATERIALE PER GEOMETRIA"), {id}), 2)
                            .contains(r.value(QStringLiteral("COLLETTORESTD")).toInt())) << nome;
            EXPECT_TRUE(Interi(t.apriQuery(QStringLiteral("TELAIO: SPESSORE E MATERIALE"), {ditta}))
                            .contains(r.value(QStringLiteral("TELAIOSTD")).toInt())) << nome;
            auto passi = t.apriQuery(QStringLiteral("PASSIALETTEPERGEOMETRIA PER GEOMETRIA"), {id});
            int quanti = 0;
            while (passi.next()) {
                ++quanti;
                EXPECT_EQ(t.valore(QStringLiteral("SELECT count(*) FROM COEFF WHERE IDCOEFF = ? AND PAL = ?"),
                                   {r.value(QStringLiteral("IDCOEFF")), passi.value(1)}).toInt(), 6)
                    << nome << " pitch " << passi.value(1).toDouble();
                EXPECT_EQ(t.valore(QStringLiteral("SELECT count(*) FROM COEFFARI WHERE IDCOEFF = ? AND PAL = ?"),
                                   {r.value(QStringLiteral("IDCOEFF")), passi.value(1)}).toInt(), 6)
                    << nome << " pitch " << passi.value(1).toDouble();
            }
            EXPECT_GE(quanti, 5) << nome;
        }
    }
}

TEST(Catalogo, BareTubeAndSpiralListsHaveTheirGeometries)
{
    TemplateDb t(QStringLiteral("batterie"));
    for (int ditta : {1, 2, 3}) {
        auto liscio = t.apriQuery(QStringLiteral("GEOMETRIE TUBO LISCIO: INFO GENERALI"), {ditta});
        ASSERT_TRUE(liscio.next());
        EXPECT_EQ(liscio.record().value(QStringLiteral("ALETTASTD")).toInt(), 0);
        EXPECT_EQ(liscio.record().value(QStringLiteral("IDCOEFF")).toInt(), 0);
        auto spiroidali = t.apriQuery(QStringLiteral("GEOMETRIE SPIROIDALI: INFO GENERALI"), {ditta});
        ASSERT_TRUE(spiroidali.next());
        EXPECT_EQ(spiroidali.record().value(QStringLiteral("IDCOEFF")).toInt(), -1);
    }
}

TEST(Catalogo, CoefficientRowsGivePlausibleColburnFactors)
{
    // Plain and wavy fin-and-tube surfaces have j between about 0.002 and
    // 0.085 over Re 300-5000 (Wang, Chi & Chang 2000; Wang, Jang & Chiou 1999;
    // the top: one row of flat 2.1 mm fins at Re 300, 0.083, which a wavy fin
    // of that pitch never rates below);
    // j falls as Re grows and wet rows are within 10 % of the dry ones.
    TemplateDb t(QStringLiteral("batterie"));
    for (const char* tabella : {"COEFF", "COEFFARI"}) {
        auto q = t.esegui(QStringLiteral("SELECT ASECCO, BSECCO, C, D, AUMIDO, BUMIDO, CUMIDO, DUMIDO, "
                                         "IDCOEFF, PAL, RANGHI FROM %1").arg(QString::fromLatin1(tabella)));
        int righe = 0;
        while (q.next()) {
            ++righe;
            double precedente = 1.0;
            for (double re : {300.0, 700.0, 1500.0, 3000.0, 5000.0}) {
                const double secco = q.value(0).toDouble() * std::pow(re, q.value(1).toDouble())
                                   + q.value(2).toDouble() * std::pow(re, q.value(3).toDouble());
                const double umido = q.value(4).toDouble() * std::pow(re, q.value(5).toDouble())
                                   + q.value(6).toDouble() * std::pow(re, q.value(7).toDouble());
                const auto riga = QStringLiteral("%1 set %2 pitch %3 row %4 Re %5").arg(QString::fromLatin1(tabella))
                    .arg(q.value(8).toInt()).arg(q.value(9).toDouble()).arg(q.value(10).toInt()).arg(re).toStdString();
                EXPECT_GT(secco, 0.002) << riga;
                EXPECT_LT(secco, 0.085) << riga;
                EXPECT_LT(secco, precedente) << riga;
                EXPECT_NEAR(umido / secco, 1.0, 0.101) << riga;
                precedente = secco;
            }
        }
        EXPECT_GT(righe, 0) << tabella;
        EXPECT_EQ(righe % 6, 0) << tabella;
    }
}

TEST(Catalogo, EveryFluidTheFactoriesKnowIsListed)
{
    TemplateDb t(QStringLiteral("batterie"));
    const int liquidi[] = {1, 2, 3, 10, 11, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
        34, 35, 37, 38, 39, 40, 41, 42, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59,
        60, 61, 62, 63, 64, 65, 66, 67, 68};
    const int bifase[] = {4, 5, 9, 12, 13, 14, 15, 16, 36, 43, 48, 72, 78, 79, 80, 81, 82, 83};
    const auto monofase = Interi(t.apriQuery(QStringLiteral("LIQUID: FILTRO SU FASE"), {1}));
    const auto refrigeranti = Interi(t.apriQuery(QStringLiteral("LIQUID: FILTRO SU FASE"), {2}));
    for (int c : liquidi)
        EXPECT_TRUE(monofase.contains(c)) << "liquid " << c;
    for (int c : bifase)
        EXPECT_TRUE(refrigeranti.contains(c)) << "refrigerant " << c;
    EXPECT_EQ(monofase.size(), static_cast<int>(std::size(liquidi)));
    EXPECT_EQ(refrigeranti.size(), static_cast<int>(std::size(bifase)));

    auto limiti = t.esegui(QStringLiteral("SELECT TIPOLIQ, TMIN, TMAX, VELMIN, VELMAX, VELMINDIM, VELMAXDIM FROM LIQUID"));
    while (limiti.next()) {
        const auto id = limiti.value(0).toInt();
        EXPECT_LT(limiti.value(1).toDouble(), limiti.value(2).toDouble()) << id;
        EXPECT_LT(limiti.value(3).toDouble(), limiti.value(4).toDouble()) << id;
        EXPECT_LT(limiti.value(5).toDouble(), limiti.value(6).toDouble()) << id;
    }
}

TEST(Catalogo, IdsTheRulesNameExist)
{
    TemplateDb t(QStringLiteral("batterie"));
    const auto conta = [&](const QString& sql, int id) { return t.valore(sql, {id}).toInt(); };
    for (int id : {1, 2, 5, 6, 8, 9, 13, 14, 25, 26, 27, 83, 84, 85, 86, 94, 95, 105, 106, 107, 113})
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM GEOMETRIE WHERE IDGEOMETRIA = ?"), id), 1) << "geometry " << id;
    for (int id : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 17, 22})
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM MATER WHERE IDMATER = ?"), id), 1) << "material " << id;
    for (int id : {131, 132, 139, 140})
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM [TUBI PER GEOMETRIA] WHERE IDTUBO = ? AND IDGEOM = 2"), id), 1) << "tube " << id;
    for (int id : {62, 63})
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM [ALETTE PER GEOMETRIA] WHERE IDALETTA = ? AND IDGEOM IN (83, 84)"), id), 2) << "fin " << id;
    for (int id : {6, 11, 15, 16, 25})
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TELAIO WHERE TIPOTELAIO = ? AND DITTA = 2"), id), 1) << "frame " << id;
    for (int id : {11, 15, 16, 25})
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM BACINELLE WHERE IDBACINELLA = ? AND DITTA = 2"), id), 1) << "tray " << id;
    for (int id : {1, 2, 3, 5, 9, 10, 11})
        EXPECT_GE(conta(QStringLiteral("SELECT count(*) FROM CLIENTI WHERE IDCLIENTE = ?"), id), 1) << "customer " << id;
    EXPECT_EQ(t.valore(QStringLiteral("SELECT TIPO FROM GEOMETRIE WHERE IDGEOMETRIA = 2")).toString(), QStringLiteral("P3012"));
    EXPECT_EQ(t.valore(QStringLiteral("SELECT count(*) FROM GEOMETRIE WHERE TIPO = 'P25'")).toInt(), 3);
}

TEST(Catalogo, SteelTubesOfTheSteamGeometryAndTheWallsTheRulesSearch)
{
    TemplateDb t(QStringLiteral("batterie"));
    const auto tubo = [&](int geometria, int materiale, double spessore) {
        return t.valore(QStringLiteral("SELECT count(*) FROM [TUBI PER GEOMETRIA] AS TG INNER JOIN TUBI AS T "
                                       "ON TG.IDTUBO = T.IDTUBO WHERE TG.IDGEOM = ? AND T.TIPOMATER = ? AND T.SPES = ?"),
                        {geometria, materiale, spessore}).toInt();
    };
    EXPECT_EQ(tubo(94, 6, 1.5), 1);
    for (int g : {1, 84, 94})
        for (double s : {0.4, 0.75, 1.0})
            EXPECT_EQ(tubo(g, 1, s), 1) << g << " " << s;
    for (double s : {0.35, 0.4, 0.6})
        EXPECT_EQ(tubo(2, 1, s), 1) << s;
    for (int m : {3, 17})
        EXPECT_EQ(tubo(94, m, 1.0), 1) << m;
}

TEST(Catalogo, HeaderSizesOfEveryEditionAndMaterial)
{
    TemplateDb t(QStringLiteral("batterie"));
    for (int ditta : {1, 2, 3})
        for (int materiale : {1, 3, 6, 7, 17}) {
            auto q = t.esegui(QStringLiteral("SELECT * FROM COLLETTORI WHERE DITTA = ? AND TIPOCOLL = 3 AND TIPOMAT = ?"),
                              {ditta, materiale});
            int indice = 0;
            double precedente = 0.0;
            while (q.next()) {
                ++indice;
                EXPECT_EQ(q.value(4).toInt(), indice);
                EXPECT_GT(q.value(7).toDouble(), precedente);
                EXPECT_GT(q.value(7).toDouble(), 2.0 * q.value(8).toDouble());
                precedente = q.value(7).toDouble();
            }
            EXPECT_GE(indice, 12) << ditta << "/" << materiale;
            EXPECT_LE(indice, 15) << ditta << "/" << materiale;
        }
    EXPECT_EQ(t.valore(QStringLiteral("SELECT count(*) FROM COLLETTORI WHERE DESCRIZIONE IN ('60 mm', '76 mm') AND TIPOMAT = 1 AND DITTA = 2")).toInt(), 2);
}

TEST(Catalogo, DistributorRowsCoverEveryOutletCount)
{
    TemplateDb t(QStringLiteral("batterie"));
    auto q = t.esegui(QStringLiteral("SELECT FORI, DIAM5, DIAM6, DIAM8 FROM [DIAMETRO DISTRIBUTORI] WHERE TIPO = 1 ORDER BY FORI"));
    int fori = 0;
    while (q.next()) {
        EXPECT_EQ(q.value(0).toInt(), ++fori);
        EXPECT_FALSE(q.value(1).isNull() || q.value(2).isNull() || q.value(3).isNull()) << fori;
        EXPECT_LE(q.value(1).toDouble(), q.value(3).toDouble()) << fori;
    }
    EXPECT_EQ(fori, 44);
}

TEST(Catalogo, FrameDepthExistsForEveryPatternOfTheGeometries)
{
    TemplateDb t(QStringLiteral("batterie"));
    auto g = t.esegui(QStringLiteral("SELECT DISTINCT LARGHEZZA, ALTEZZA FROM GEOMETRIE"));
    while (g.next())
        for (const char* tabella : {"SPESSORI TELAIO PER JOV", "SPESSORI TELAIO PER JOV1"})
            EXPECT_EQ(t.valore(QStringLiteral("SELECT count(*) FROM [%1] WHERE DISPX = %2 AND DISPY = %3 AND POS = 1")
                                   .arg(QString::fromLatin1(tabella))
                                   .arg(g.value(0).toDouble(), 0, 'f', 2)
                                   .arg(g.value(1).toDouble(), 0, 'f', 2)).toInt(), 1)
                << tabella << " " << g.value(0).toDouble() << " x " << g.value(1).toDouble();
}
