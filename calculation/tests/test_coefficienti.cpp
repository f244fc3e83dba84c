#include "AmbienteProva.h"
#include "CPluvinaDoc.h"
#include "DatiCalcolo.h"
#include "Interazione.h"
#include "TestiDocumento.h"

#include <gtest/gtest.h>

namespace {

constexpr int SET = 900;

// A document with set 900 in COEFF (fin pitches 1.8, 2.1 and 2.5, rows 1-6,
// ASECCO = pitch x 10 + row) and in COEFFARI (the same, ASECCO + 0.5).
class Coefficienti : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ambiente.Avviato());
        ASSERT_TRUE(m_doc.OnNewDocument());
        for (const char* tabella : {"COEFF", "COEFFARI"}) {
            const double piu = QLatin1String(tabella) == QLatin1String("COEFFARI") ? 0.5 : 0.0;
            for (const double passo : {2.5, 1.8, 2.1})
                for (int rango = 6; rango >= 1; --rango)
                    ASSERT_TRUE(theApp().m_pConnBatterie->Execute(
                        QStringLiteral("INSERT INTO %1 VALUES (?1, ?2, -0.3, 0, 0, ?3, -0.32, 0, 0, ?4, ?5)")
                            .arg(QLatin1String(tabella)),
                        {SET, passo * 10 + rango + piu, 0.13, passo, rango}));
        }
        g_coeffARI = 0;
        g_leggiHTFS = false;
        m_doc.m_geom.idCoeff = SET;
        m_doc.m_geom.passoAletta = 2.1;
    }

    CAmbienteProva m_ambiente;
    CPluvinaDoc m_doc;
};

TEST_F(Coefficienti, RighePerPassoERangoERigheAttive)
{
    geom& g = m_doc.m_geom;
    EXPECT_TRUE(m_doc.CaricaCoefficienti(&g, false));
    ASSERT_EQ(g.coefficienti.size(), 18u);
    EXPECT_DOUBLE_EQ(g.coefficienti[0].pal, 1.8);
    EXPECT_EQ(g.coefficienti[0].ranghi, 1);
    EXPECT_DOUBLE_EQ(g.coefficienti[17].pal, 2.5);
    EXPECT_EQ(g.coefficienti[17].ranghi, 6);
    // The active rows are rows 7 to 12: pitch 2.1.
    for (int r = 0; r < 6; ++r) {
        EXPECT_DOUBLE_EQ(g.coeffAttivi[static_cast<std::size_t>(r)].aSecco, 21.0 + r + 1);
        EXPECT_EQ(g.coeffAttivi[static_cast<std::size_t>(r)].ranghi, r + 1);
    }
    EXPECT_FALSE(g.tuboLiscio || g.spiroidale);
    EXPECT_EQ(m_doc.m_nIdCoeff, SET);
}

TEST_F(Coefficienti, RigheDiDefaultSenzaSetOConLeggiHTFS)
{
    geom& g = m_doc.m_geom;
    for (const bool htfs : {false, true}) {
        SCOPED_TRACE(htfs);
        g.idCoeff = htfs ? SET : 777;
        g_leggiHTFS = htfs;
        ASSERT_TRUE(m_doc.CaricaCoefficienti(&g, true));
        ASSERT_EQ(g.coefficienti.size(), 6u);
        for (int r = 0; r < 6; ++r) {
            const coeff& c = g.coefficienti[static_cast<std::size_t>(r)];
            EXPECT_DOUBLE_EQ(c.aSecco, 0.14);
            EXPECT_DOUBLE_EQ(c.bSecco, -0.31);
            EXPECT_DOUBLE_EQ(c.bUmido, -0.32);
            EXPECT_DOUBLE_EQ(c.pal, 2.1);
            EXPECT_EQ(c.ranghi, r + 1);
            EXPECT_DOUBLE_EQ(g.coeffAttivi[static_cast<std::size_t>(r)].aSecco, 0.14);
        }
    }
}

// The alternative table is read when the settings ask for it, every time;
// turning it off, or another set or fin kind, reads the rows again.
TEST_F(Coefficienti, RilettiAOgniCambioDiTabellaSetOTipoAletta)
{
    geom& g = m_doc.m_geom;
    g_coeffARI = 1;
    ASSERT_TRUE(m_doc.CaricaCoefficienti(&g, false));
    EXPECT_DOUBLE_EQ(g.coeffAttivi[0].aSecco, 22.5);
    EXPECT_EQ(m_doc.m_nIdCoeff, -1);
    ASSERT_TRUE(theApp().m_pConnBatterie->Execute(QStringLiteral("UPDATE COEFFARI SET ASECCO = 99 WHERE IDCOEFF = ?1"), {SET}));
    ASSERT_TRUE(m_doc.CaricaCoefficienti(&g, false));
    EXPECT_DOUBLE_EQ(g.coeffAttivi[0].aSecco, 99.0);

    g_coeffARI = 0;
    ASSERT_TRUE(m_doc.CaricaCoefficienti(&g, false));
    EXPECT_DOUBLE_EQ(g.coeffAttivi[0].aSecco, 22.0);

    // A spiral-fin geometry (set -1) after the alternative rows of set -1:
    // its own rows (none: the defaults) and the spiral fin kind.
    g_coeffARI = 1;
    g.idCoeff = -1;
    ASSERT_TRUE(m_doc.CaricaCoefficienti(&g, false));
    g_coeffARI = 0;
    ASSERT_TRUE(theApp().m_pConnBatterie->Execute(QStringLiteral("INSERT INTO COEFFARI VALUES (-1, 5, 0, 0, 0, 5, 0, 0, 0, 2.1, 1)")));
    ASSERT_TRUE(m_doc.CaricaCoefficienti(&g, false));
    EXPECT_TRUE(g.spiroidale);
    EXPECT_FALSE(g.tuboLiscio);
    EXPECT_DOUBLE_EQ(g.coeffAttivi[0].aSecco, 0.14);
}

TEST_F(Coefficienti, TipoDiAlettaDalSet)
{
    struct Caso {
        int set;
        bool liscioPrima, spiroidalePrima, liscio, spiroidale;
    };
    for (const Caso c : {Caso{0, false, true, true, false}, Caso{-1, true, false, false, true},
                         Caso{SET, true, true, false, false}, Caso{-3, true, true, true, true}}) {
        SCOPED_TRACE(c.set);
        geom& g = m_doc.m_geom;
        g.idCoeff = c.set;
        g.tuboLiscio = c.liscioPrima;
        g.spiroidale = c.spiroidalePrima;
        ASSERT_TRUE(m_doc.CaricaCoefficienti(&g, true));
        EXPECT_EQ(g.tuboLiscio, c.liscio);
        EXPECT_EQ(g.spiroidale, c.spiroidale);
    }
}

// A geometry without the document's recordset reads its rows all the same.
TEST_F(Coefficienti, AltraGeometria)
{
    geom g;
    g.idCoeff = SET;
    g.passoAletta = 2.5;
    ASSERT_TRUE(m_doc.CaricaCoefficienti(&g, false));
    EXPECT_DOUBLE_EQ(g.coeffAttivi[5].aSecco, 31.0);
}

// Pressure-equipment category: a fluid outside the table is said and gives
// no category; at 0.5 bar or less there is none, without a message.
TEST(CategoriaPED, FluidoSconosciutoEPressioneBassa)
{
    CAmbienteProva ambiente;
    ASSERT_TRUE(ambiente.Avviato());
    CPluvinaDoc doc;
    doc.m_dim.liquido.id = 999;
    doc.m_pressioneMax = 16.0;
    EXPECT_EQ(doc.CategoriaPED(), -1);
    ASSERT_EQ(ambiente.m_mostrati.size(), 1u);
    EXPECT_EQ(ambiente.m_mostrati[0].testo, g_language.GetText(75140));

    ambiente.m_mostrati.clear();
    doc.m_dim.liquido.id = 1;
    doc.m_tMax = 90.0;
    doc.m_pressioneMax = 0.5;
    EXPECT_EQ(doc.CategoriaPED(), -1);
    doc.m_pressioneMax = 16.0;
    const int categoria = doc.CategoriaPED();
    EXPECT_GE(categoria, 0);
    EXPECT_LE(categoria, 4);
    EXPECT_TRUE(ambiente.m_mostrati.empty());
}

} // namespace
