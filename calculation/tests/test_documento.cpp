#include "AmbienteProva.h"
#include "CPluvinaDoc.h"
#include "DatiCalcolo.h"

#include <gtest/gtest.h>

namespace {

TEST(Documento, ValoriDiUnDocumentoNuovo)
{
    CAmbienteProva ambiente;
    ASSERT_TRUE(ambiente.Avviato());
    CPluvinaDoc doc;
    EXPECT_EQ(doc.m_nIdCalcolo, -1);
    EXPECT_EQ(doc.m_nIdCaricato, -1);
    EXPECT_EQ(doc.m_nIdPrecedente, -1);
    EXPECT_EQ(doc.m_nIdProgetto, -1);
    EXPECT_EQ(doc.m_nTipoCalcolo, 1);
    EXPECT_DOUBLE_EQ(doc.m_tMin, -45.0);
    EXPECT_EQ(doc.m_nIdModello, -999);
    EXPECT_EQ(doc.m_nIdCoeff, -2);
    EXPECT_DOUBLE_EQ(doc.m_pressioneMax2, -1.0);
    // The offer row's money values start defined: no extra, euro at par.
    EXPECT_DOUBLE_EQ(doc.m_extra, 0.0);
    EXPECT_DOUBLE_EQ(doc.m_cambio, 1.0);
    EXPECT_EQ(doc.m_nIdValuta, 1);
    EXPECT_EQ(doc.m_nIdCliente, 3);
    EXPECT_DOUBLE_EQ(doc.m_altroLiquido.coefficienti[liq::DENSITA], -99.0);
    EXPECT_DOUBLE_EQ(doc.m_altroLiquido.tMax, 500.0);
    EXPECT_DOUBLE_EQ(doc.m_dim.liquido.coefficienti[liq::DENSITA], 0.0);
    EXPECT_FALSE(doc.m_dim.bTempIngresso);
}

struct CasoCliente {
    int ditta;
    const char* idcl; // nullptr: not configured
    int cliente;
    double tMax, pressioneMax, pressioneProva;
};

class ClienteDocumento : public ::testing::TestWithParam<CasoCliente> {};

TEST_P(ClienteDocumento, CodiceClienteDallaConfigurazione)
{
    const CasoCliente c = GetParam();
    std::vector<std::pair<QString, QString>> opzioni;
    if (c.idcl)
        opzioni.push_back({QStringLiteral("Options/IDCL"), QString::fromLatin1(c.idcl)});
    CAmbienteProva ambiente(c.ditta, opzioni);
    ASSERT_TRUE(ambiente.Avviato());
    CPluvinaDoc doc;
    EXPECT_EQ(doc.m_nIdCliente, c.cliente);
    EXPECT_DOUBLE_EQ(doc.m_tMax, c.tMax);
    EXPECT_DOUBLE_EQ(doc.m_pressioneMax, c.pressioneMax);
    EXPECT_DOUBLE_EQ(doc.m_pressioneProva, c.pressioneProva);
}

INSTANTIATE_TEST_SUITE_P(Edizioni, ClienteDocumento,
                         ::testing::Values(CasoCliente{DITTA_LUMO, nullptr, 10, -1.0, -1.0, 0.0},
                                           CasoCliente{DITTA_JOV, nullptr, 3, -1.0, -1.0, 0.0},
                                           CasoCliente{DITTA_FENDRIX, nullptr, 3, -1.0, -1.0, 0.0},
                                           CasoCliente{DITTA_JOV, "9", 9, 184.0, 10.0, 18.0}));

TEST(Documento, NuovoDocumentoSondaLeRevisioni)
{
    CAmbienteProva ambiente;
    ASSERT_TRUE(ambiente.Avviato());
    CPluvinaDoc doc;
    g_bRevisioni = false;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(g_bRevisioni);
    EXPECT_EQ(ambiente.App().GetProfileInt(QStringLiteral("Options"), QStringLiteral("REVISIONI"), 0), 1);
    EXPECT_NE(doc.m_geom.pRecordset, nullptr);
    EXPECT_TRUE(ambiente.m_mostrati.empty());
}

TEST(Documento, SenzaRevisioniIlDocumentoNasceENonLeScrive)
{
    CAmbienteProva ambiente;
    ASSERT_TRUE(ambiente.Avviato());
    ASSERT_TRUE(ambiente.App().m_pConnCalcoli->Execute(QStringLiteral("DROP TABLE REVISIONI")));
    CPluvinaDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(g_bRevisioni);
}

TEST(Documento, ValoreVariabile)
{
    CAmbienteProva ambiente(DITTA_FENDRIX);
    EXPECT_DOUBLE_EQ(CPluvinaDoc::ValoreVariabile(QStringLiteral("COMPANY")), 3.0);
    EXPECT_DOUBLE_EQ(CPluvinaDoc::ValoreVariabile(QStringLiteral("PREZZO")), -1.0);
}

} // namespace
