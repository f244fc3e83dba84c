#include "ADORecSet.h"
#include "AmbienteProva.h"
#include "CMaker.h"
#include "CodaStampa.h"
#include "ServerProva.h"
#include "risultato.h"

#include <cmath>
#include <optional>

namespace {

// A calculation queued by a report of type `tipo`: water through a coil of
// known results, the rows read back from STAMPATEMP; the calculation
// database a local file, or the team's database on a server (a Data Link
// file beside the local one, as a team sets it up).
class Coda : public AmbienteProva, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        if (GetParam()) {
            SALTA_SENZA_SERVER();
            ServerProva::UsaFilePassword();
            m_server.emplace(QStringLiteral("zoza"));
            ServerProva::ScriviDataLink(Cartella("zoza.udl"), m_server->Nome());
        }
        AmbienteProva::SetUp();
        ASSERT_EQ(m_calcoli.Sorgente(), GetParam() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
        m_report = std::make_unique<CStampa>(m_ambiente);
        dim& d = m_doc.m_dim;
        d.tAriaIngresso = 30.0;
        d.umiditaIngresso = 50.0;
        d.portataAria = 10000.0;
        d.pressioneGas = 1.013;
        d.gas.id = 1;
        d.gas.coefficienti[liq::DENSITA] = 1.15;
        d.liquido.id = 1;
        d.liquido.coefficienti = {4190.0, 999.0, 0.0011, 0.6};
        d.tLiquidoIngresso = 7.0;
        d.sicurezzaSuperficie = 10;
        d.sicurezzaPotenza = 5;
        geom& g = m_doc.m_geom;
        g.tubo.diametroEsterno = 12.0;
        g.tubo.spessore = 0.35;
        g.aletta.spessore = 0.11;
        g.tubo.fouling = 0.00002;
        g.aletta.fouling = 0.000123;
        g.codiceBatteria = "P3012-4R-1000";
        m_ris.ranghi = 4;
        m_ris.superficie1 = 12.5;
        m_ris.potenza = 43000.4;
        m_ris.potenzaSensibile = 30000.0;
        m_ris.tUscitaGas = 14.0;
        m_ris.urUscitaGas = 92.0;
        m_ris.tUscitaLiquido = 12.0;
        m_ris.dpLiquido = 35.0;
        m_ris.portataLiquido = 8600.0;
        m_report->m_pGeom = &g;
        m_report->m_pDim = &d;
        m_report->m_pRisultato = &m_ris;
    }

    // Queues the calculation as report type `tipo` and reads the row back.
    QVariant Accoda(int tipo, const char* colonna)
    {
        m_report->m_nTipo = tipo;
        EXPECT_TRUE(m_report->SalvaRigaCoda(nullptr));
        return Colonna(tipo, colonna);
    }
    QVariant Colonna(int tipo, const char* colonna)
    {
        ADORecSet rs(&m_calcoli);
        EXPECT_TRUE(CStampa::ApriCoda(rs, tipo));
        rs.MoveLast();
        return rs.GetFieldValue(QLatin1String(colonna));
    }
    // The coil of every queue row `sql` reads.
    QStringList Sigle(const QString& sql)
    {
        QStringList s;
        ADORecSet rs(&m_calcoli);
        EXPECT_TRUE(rs.OpenSql(adOpenStatic, sql, {}, adLockReadOnly));
        for (; !rs.IsEOF(); rs.MoveNext())
            s << rs.GetFieldValue(0).toString();
        return s;
    }
    int Righe(int tipo)
    {
        ADORecSet rs(&m_calcoli);
        EXPECT_TRUE(CStampa::ApriCoda(rs, tipo));
        return static_cast<int>(rs.GetRecordCount());
    }

    void TearDown() override
    {
        if (GetParam() && !m_server)
            return; // skipped before anything was set up
        m_calcoli.Close();
        AmbienteProva::TearDown();
    }

    std::optional<ServerProva::Database> m_server;
    CDocumentoProva m_doc;
    risultato m_ris;
    std::unique_ptr<CStampa> m_report;
};

TEST_P(Coda, ColonneComuniDiUnaBatteriaAdAcqua)
{
    m_report->m_nIdSalvato = 77;
    m_report->m_nTipo = 1;
    ASSERT_TRUE(m_report->SalvaRigaCoda(nullptr));
    EXPECT_EQ(Colonna(1, "OPERATORE").toString(), QStringLiteral("Prova"));
    EXPECT_EQ(Colonna(1, "IDCALCOLI").toInt(), 77);
    EXPECT_EQ(Colonna(1, "SIGLA").toString(), QStringLiteral("P3012-4R-1000"));
    EXPECT_DOUBLE_EQ(Colonna(1, "SUPERFICIE").toDouble(), 50.0);
    EXPECT_EQ(Colonna(1, "POTENZACAL").toInt(), 43000);
    EXPECT_DOUBLE_EQ(Colonna(1, "CALORESENS").toDouble(), 30000.0);
    EXPECT_FALSE(Colonna(1, "XIN").isNull());
    EXPECT_GT(Colonna(1, "XIN").toDouble(), 10.0) << "30 °C, 50 %: about 13 g/kg";
    EXPECT_LT(Colonna(1, "TBIN").toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(Colonna(1, "PORTATALIQPESO").toDouble(), 999.0 * 8600.0 / 1000.0);
    EXPECT_DOUBLE_EQ(Colonna(1, "DPLIQ").toDouble(), 35.0);
    EXPECT_EQ(Colonna(1, "NOMEFLUIDO").toString(), QStringLiteral("Acqua"));
    // Water without glycol: no description and no fluid properties.
    EXPECT_EQ(Colonna(1, "DESCFLUIDO").toString(), QStringLiteral(" "));
    for (const char* c : {"DENSITA", "VISCOSITA", "CALSPECIFICO", "CONDUCIBILITA", "GLICOLE"})
        EXPECT_TRUE(Colonna(1, c).isNull()) << c;
    // Each fouling factor whole, in a column of its own.
    EXPECT_DOUBLE_EQ(Colonna(1, "FOULINGTUBI").toDouble(), 0.00002);
    EXPECT_DOUBLE_EQ(Colonna(1, "FOULINGARIA").toDouble(), 0.000123);
    EXPECT_TRUE(Colonna(1, "FOULING").isNull());
    EXPECT_EQ(Colonna(1, "SICUREZZAAREA").toInt(), 10);
}

TEST_P(Coda, PressioneSempreInBarConLaSuaUnita)
{
    for (const auto& [ditta, unita, testo] : {std::tuple{DITTA_JOV, 1, "bar"}, std::tuple{DITTA_LUMO, 8, "PSI"},
                                              std::tuple{DITTA_FENDRIX, 5, "mmHg"}}) {
        g_nDitta = ditta;
        g_unitaPressioneGas = unita;
        EXPECT_DOUBLE_EQ(Accoda(1, "PRESSIONE").toDouble(), 1.013) << "edition " << ditta;
        EXPECT_EQ(Colonna(1, "UNITAPRESSIONE").toString(), QString::fromUtf8(testo));
    }
}

TEST_P(Coda, SenzaUmiditaNienteUmiditaNeBulboUmido)
{
    m_doc.m_dim.umiditaIngresso = 0.0;
    EXPECT_DOUBLE_EQ(Accoda(1, "CALORESENS").toDouble(), 0.0);
    for (const char* c : {"XIN", "XOUT", "TBIN", "TBOUT"})
        EXPECT_TRUE(Colonna(1, c).isNull()) << c;
}

TEST_P(Coda, GlicoleConDescrizioneEProprieta)
{
    m_doc.m_dim.glicole = 30.0;
    m_doc.m_dim.tipoGlicole = 1;
    EXPECT_EQ(Accoda(1, "DESCFLUIDO").toString(), QStringLiteral("+ 30 % Propilenico"));
    EXPECT_DOUBLE_EQ(Colonna(1, "GLICOLE").toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(Colonna(1, "DENSITA").toDouble(), 999.0);
    EXPECT_NEAR(Colonna(1, "VISCOSITA").toDouble(), 1.1, 1e-12) << "mPa s";
}

TEST_P(Coda, EvaporatoreSenzaProprietaDelFluidoEPerditaDiCaricoInBar)
{
    m_doc.m_dim.liquido.id = 14;
    m_doc.m_dim.tEvaporazione = 2.0;
    m_doc.m_geom.nDistributori = 2;
    m_doc.m_geom.caricoDistributore[0] = 0.85;
    EXPECT_DOUBLE_EQ(Accoda(2, "DPLIQ").toDouble(), 0.35);
    for (const char* c : {"PORTATALIQPESO", "DENSITA", "GLICOLE"})
        EXPECT_TRUE(Colonna(2, c).isNull()) << c;
    EXPECT_EQ(Colonna(2, "DESCFLUIDO").toString(), QStringLiteral(" "));
    EXPECT_DOUBLE_EQ(Colonna(2, "REFRIGERANTE62").toDouble(), 2.0);
    EXPECT_EQ(Colonna(2, "NDISTRIBUTORI").toInt(), 2);
    EXPECT_DOUBLE_EQ(Colonna(2, "CARICODISTRIBUTORE").toDouble(), 85.0);
}

TEST_P(Coda, OgniUtenteETipoHaLaSuaCodaAncheConNomiStrani)
{
    const QStringList utenti{QStringLiteral("Anna"), QStringLiteral("x' OR '1'='1")};
    for (const QString& u : utenti) {
        g_strUserName = u;
        Accoda(1, "TIPOST");
        Accoda(2, "TIPOST");
    }
    g_strUserName = QStringLiteral("x' OR '1'='1");
    EXPECT_EQ(Righe(1), 1) << "only this user's rows, the name bound as a value";
    ASSERT_TRUE(CStampa::SvuotaCoda(m_calcoli, 1));
    EXPECT_EQ(Righe(1), 0);
    EXPECT_EQ(Righe(2), 1) << "other report types stay";
    g_strUserName = QStringLiteral("Anna");
    EXPECT_EQ(Righe(1), 1) << "other users' rows stay";
}

// Two programs of one user on one calculation file: each reads and empties
// only the rows it queued, and those a program that ended handed on (or an
// older version queued without a key); at its end its own rows pass on.
TEST_P(Coda, OgniProgrammaHaLaSuaCoda)
{
    g_strUserName = QStringLiteral("Anna");
    ASSERT_TRUE(m_calcoli.Execute(QStringLiteral("INSERT INTO STAMPATEMP (TIPOST, OPERATORE, SESSIONE, SIGLA) "
                                                 "VALUES (1, 'Anna', 'altro programma', 'altrui')")));
    ASSERT_TRUE(m_calcoli.Execute(QStringLiteral("INSERT INTO STAMPATEMP (TIPOST, OPERATORE, SIGLA) "
                                                 "VALUES (1, 'Anna', 'consegnata')")));
    m_report->m_nTipo = 1;
    ASSERT_TRUE(m_report->SalvaRigaCoda(nullptr));
    const auto sigle = [&] {
        QStringList s;
        ADORecSet rs(&m_calcoli);
        EXPECT_TRUE(CStampa::ApriCoda(rs, 1));
        for (; !rs.IsEOF(); rs.MoveNext())
            s << rs.GetFieldValue(QStringLiteral("SIGLA")).toString();
        s.sort();
        return s;
    };
    EXPECT_EQ(sigle(), (QStringList{QStringLiteral("P3012-4R-1000"), QStringLiteral("consegnata")}));
    ASSERT_TRUE(CStampa::SvuotaCoda(m_calcoli, 1));
    EXPECT_EQ(sigle(), QStringList());
    const auto altrui = [&] {
        return Sigle(QStringLiteral("SELECT SIGLA FROM STAMPATEMP WHERE SESSIONE = 'altro programma'"));
    };
    EXPECT_EQ(altrui(), QStringList{QStringLiteral("altrui")}) << "the other program's row stays";

    ASSERT_TRUE(m_report->SalvaRigaCoda(nullptr));
    ASSERT_TRUE(CodaStampa::Consegna(m_calcoli));
    EXPECT_EQ(Sigle(QStringLiteral("SELECT SIGLA FROM STAMPATEMP WHERE SESSIONE IS NULL")),
              QStringList{QStringLiteral("P3012-4R-1000")});
    EXPECT_EQ(altrui(), QStringList{QStringLiteral("altrui")});
}

// A calculation file of the layout before each program's queue was its own,
// not yet brought up to date: the user's one queue works as it did.
TEST_P(Coda, UnArchivioDiPrimaHaUnaCodaPerUtente)
{
    ASSERT_TRUE(m_calcoli.Execute(QStringLiteral("ALTER TABLE STAMPATEMP DROP COLUMN SESSIONE")));
    ASSERT_FALSE(CodaStampa::ConSessione(m_calcoli));
    EXPECT_EQ(Accoda(1, "SIGLA").toString(), QStringLiteral("P3012-4R-1000"));
    EXPECT_EQ(Righe(1), 1);
    EXPECT_TRUE(CodaStampa::Consegna(m_calcoli));
    ASSERT_TRUE(CStampa::SvuotaCoda(m_calcoli, 1));
    EXPECT_EQ(Righe(1), 0);
}

// Construction rules that give a known weight and internal volume.
class CRegoleProva : public CMaker {
public:
    risultatoPED CalcolaCategoriaPED(const geom&, double, double, int, double, double, int, int) override { return {}; }
    double CalcolaPeso(const geom&) override { return 123.4; }
    double CalcolaVolumeInterno(const geom&) override { return 0.0025; }
    short TipoCollettore(const geom&) override { return 0; }
    void CaricaCollettoriMateriale(int, int) override {}
};

TEST_P(Coda, PesoEVolumeDalleRegoleDiCostruzione)
{
    EXPECT_DOUBLE_EQ(Accoda(1, "PESO").toDouble(), 0.0) << "no rules linked";
    CRegoleProva regole;
    m_doc.m_geom.pMaker = &regole;
    EXPECT_DOUBLE_EQ(Accoda(1, "PESO").toDouble(), 123.4);
    EXPECT_DOUBLE_EQ(Colonna(1, "VOLUME").toDouble(), 2.5) << "litres";
    m_doc.m_geom.pMaker = nullptr;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Archivi, Coda, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Server" : "FileLocale"; });
