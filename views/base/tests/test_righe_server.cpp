// The rows a batch stores before printing them (multi-calculation, steam-
// condensate systems, optimisation) on the shared server: stored as on the
// local file, and stored again once a server that went away is back, without
// restarting the program.
#include "ADORecSet.h"
#include "AmbienteProva.h"
#include "CalcoloProva.h"
#include "RigaBatchProva.h"
#include "ServerProva.h"
#include "TestiServer.h"

#include <gtest/gtest.h>

namespace {

// The stored row by column name, without its id and the time it was stored;
// numbers as numbers, since the two databases hand back integers and reals in
// different types.
QVariantMap RigaSalvata(ADOConn& conn, int tipo, int id)
{
    ADORecSet rs(&conn);
    EXPECT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM %1 WHERE IDCALCOLI = ?1").arg(TabellaCalcolo(tipo)),
                           {id}, adLockReadOnly));
    QVariantMap riga;
    if (rs.IsEOF())
        return riga;
    for (int i = 0; i < rs.GetFieldCount(); ++i) {
        const QString nome = rs.GetFieldName(i).toUpper();
        if (nome == QLatin1String("IDCALCOLI") || nome == QLatin1String("ORASALVATAGGIO"))
            continue;
        QVariant v = rs.GetFieldValue(i);
        bool numero = false;
        const double d = v.toDouble(&numero);
        riga[nome] = v.isNull() ? QVariant() : numero && v.typeId() != QMetaType::QString ? QVariant(d) : v;
    }
    return riga;
}

class RigheSuServer : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        SALTA_SENZA_SERVER();
        ASSERT_TRUE(m_ambiente.Avviato());
    }

    CAmbienteProva m_ambiente;
};

TEST_P(RigheSuServer, SalvataComeSulFileLocaleEDiNuovoDopoIlRiavvio)
{
    const int tipo = GetParam();
    auto colonne = ColonnePerTipo(tipo);
    auto doc = DocumentoRiempito(*colonne, 0);
    ASSERT_TRUE(doc);
    constexpr double portataAria = 5400.0;

    // The same row on the local file, as the reference.
    ASSERT_EQ(theApp().m_pConnCalcoli->Sorgente(), QStringLiteral("SQLite"));
    const int locale = MemorizzaRigaBatch(*doc, tipo, portataAria, risultato{});
    ASSERT_GT(locale, 0) << m_ambiente.Mostrati();
    const QVariantMap attesa = RigaSalvata(*theApp().m_pConnCalcoli, tipo, locale);
    theApp().m_connCalcoli.Close();

    ServerProva::ServerProprio server;
    ASSERT_TRUE(server.Avviato());
    ServerProva::UsaFilePassword(server.Cartella());
    ServerProva::Database db(QStringLiteral("zoza"), server.Cartella());
    ServerProva::ScriviDataLink(m_ambiente.Archivi() + QStringLiteral("/zoza.udl"), db.Nome(), {}, server.Cartella());
    ADOConn& conn = theApp().m_connCalcoli;
    ASSERT_TRUE(conn.Open(m_ambiente.Archivi() + QStringLiteral("/zoza.mdb")));
    ASSERT_EQ(conn.Sorgente(), QStringLiteral("PostgreSQL"));

    const int primo = MemorizzaRigaBatch(*doc, tipo, portataAria, risultato{});
    ASSERT_GT(primo, 0) << m_ambiente.Mostrati();
    QVariantMap letta = RigaSalvata(conn, tipo, primo);
    EXPECT_EQ(letta, attesa);

    // The server goes away under the batch: the row is not stored, and the
    // layer says the server cannot be reached, twice over.
    ASSERT_TRUE(server.Ferma());
    for (int tentativo = 0; tentativo < 2; ++tentativo) {
        m_ambiente.m_mostrati.clear();
        EXPECT_EQ(MemorizzaRigaBatch(*doc, tipo, portataAria, risultato{}), -1);
        ASSERT_FALSE(m_ambiente.m_mostrati.empty());
        EXPECT_TRUE(m_ambiente.m_mostrati.front().testo.contains(
            TestoServer(TS_NON_RAGGIUNGIBILE).section(QStringLiteral("%1"), 1, 1).section(QLatin1Char('\n'), 0, 0)))
            << m_ambiente.Mostrati();
    }
    ASSERT_TRUE(server.Riprendi());
    m_ambiente.m_mostrati.clear();
    const int secondo = MemorizzaRigaBatch(*doc, tipo, portataAria, risultato{});
    ASSERT_GT(secondo, primo) << m_ambiente.Mostrati();
    EXPECT_EQ(RigaSalvata(conn, tipo, secondo), attesa);
    EXPECT_TRUE(m_ambiente.m_mostrati.empty()) << m_ambiente.Mostrati();
    conn.Close();
}

INSTANTIATE_TEST_SUITE_P(Tipi, RigheSuServer, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(NomeTipo(info.param)); });

} // namespace
