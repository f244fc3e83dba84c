// Offers as stored: header and line in one transaction, read back by the id
// the stored-calculation picker lists.
#include "ADORecSet.h"
#include "AmbienteProva.h"
#include "CElenchiCalcoli.h"
#include "OffertaDrycooler.h"

#include <gtest/gtest.h>

namespace {

// Gives -1 when the query cannot be opened, a value no expected count can match. The table name is
// pasted into the SQL because a parameter cannot stand for one, so pass only literal names.
int Conta(ADOConn& conn, const QString& tabella)
{
    ADORecSet rs(&conn);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabella), {}, adLockReadOnly))
        return -1;
    return rs.GetFieldValue(0).toInt();
}

// The second circuit's fields stay unset, which is why the read-back test expects a tLiquido2 of
// 0.
OffertaDrycooler Esempio()
{
    OffertaDrycooler o;
    // Quotes and a semicolon followed by SQL: the text must be stored as plain data and come back
    // unchanged.
    o.cliente = QStringLiteral("Cliente \"Rossi\"; DROP TABLE OFFERTE_TESTA");
    o.riferimento = QStringLiteral("R-1");
    o.posizione = QStringLiteral("P-7");
    // The picker's filter asks for this same operator; another name here would leave its list
    // empty.
    o.operatore = g_strUserName;
    o.valoreCalcolo = 100.0;
    o.tipoCalcolo = 2;
    o.tAria = 35.0;
    o.umidita = 40.0;
    o.velIniziale = 3.0;
    o.tLiquido = 45.0;
    o.valoreLiquido = 40.0;
    o.modoLiquido = 25;
    o.dpLiquido = 50.0;
    o.percGlicole = 30.0;
    o.tipoGlicole = 2;
    o.idLiquido = 1;
    o.idGeometria = 94;
    o.tipoGeometria = QStringLiteral("P40");
    o.passoAletta = 2.1;
    o.tubi = 50;
    o.idTubo = 2;
    o.idAletta = 20;
    o.lunghezza = 4200;
    o.fouling = FoulingImpacchettato(0.00012, 0.000086);
    o.pressioneGas = 0.9546;
    o.unitaPressioneGas = 7;
    o.latoAttacchi = 22;
    o.tipoTelaio = 11;
    o.matCollettore = 1;
    return o;
}

} // namespace

TEST(OffertaDrycooler, FoulingFactorsComeBackFromTheirPackedValue)
{
    const double packed = FoulingImpacchettato(0.00012, 0.000086);
    // The gas factor counts in units of 0.00001 as the whole part and the tube factor is the
    // fraction: 0.00012 gives 12, plus 0.000086.
    EXPECT_NEAR(packed, 12.000086, 1e-12);
    double gas = 0.0, tubi = 0.0;
    FoulingSpacchettato(packed, gas, tubi);
    EXPECT_DOUBLE_EQ(gas, 0.00012);
    // Near 12 a double is exact only to about 1e-15, so merely subtracting the whole part would
    // generally miss this comparison of a few units in the last place; the unpacked value has to
    // be rounded.
    EXPECT_DOUBLE_EQ(tubi, 0.000086);
}

TEST(OffertaDrycooler, SavedOfferIsFoundByThePickersIdAndReadsBackTheSame)
{
    CAmbienteProva ambiente;
    ASSERT_TRUE(ambiente.Avviato());
    ADOConn& conn = *ambiente.App().m_pConnCalcoli;
    const OffertaDrycooler o = Esempio();
    // The same offer saved twice must give two offers with their own ids, not overwrite the first.
    const std::optional<int> prima = SalvaOfferta(conn, o, g_nDitta);
    const std::optional<int> seconda = SalvaOfferta(conn, o, g_nDitta);
    ASSERT_TRUE(prima && seconda);
    EXPECT_NE(*prima, *seconda);
    EXPECT_EQ(Conta(conn, QStringLiteral("OFFERTE_TESTA")), 2);

    // The picker lists the operator's offer lines of this year.
    ADORecSet elenco(&conn);
    CElenchiCalcoli::Filtro filtro;
    filtro.tipo = CElenchiCalcoli::OFFERTE;
    filtro.operatore = g_strUserName;
    ASSERT_TRUE(CElenchiCalcoli::ApriElenco(elenco, filtro));
    std::vector<int> ids;
    for (; !elenco.IsEOF(); elenco.MoveNext())
        ids.push_back(elenco.GetFieldValue(0).toInt());
    // Checked before the loop, which would pass without testing anything on an empty list.
    ASSERT_EQ(ids.size(), 2u);
    for (int id : ids) {
        const std::optional<OffertaDrycooler> letta = CaricaOfferta(conn, id);
        ASSERT_TRUE(letta);
        EXPECT_EQ(letta->cliente, o.cliente);
        EXPECT_EQ(letta->posizione, o.posizione);
        EXPECT_EQ(letta->modoLiquido, 25);
        EXPECT_DOUBLE_EQ(letta->valoreCalcolo, 100.0);
        EXPECT_DOUBLE_EQ(letta->tLiquido, 45.0);
        EXPECT_EQ(letta->idGeometria, 94);
        EXPECT_EQ(letta->tipoTelaio, 11);
        EXPECT_EQ(letta->latoAttacchi, 22);
        EXPECT_DOUBLE_EQ(letta->pressioneGas, 0.9546);
        EXPECT_EQ(letta->unitaPressioneGas, 7);
        EXPECT_DOUBLE_EQ(letta->tLiquido2, 0.0); // one circuit
    }
    // Starts true so that the last check proves the call cleared it: an unknown id gives no offer
    // but is not a read error.
    bool errore = true;
    EXPECT_FALSE(CaricaOfferta(conn, 999999, &errore));
    EXPECT_FALSE(errore);
}

TEST(OffertaDrycooler, AFailedLineLeavesNoHeaderBehind)
{
    CAmbienteProva ambiente;
    ASSERT_TRUE(ambiente.Avviato());
    ADOConn& conn = *ambiente.App().m_pConnCalcoli;
    // One good offer first, so the final counts of 1 show both that the failed save added nothing
    // and that the earlier offer survived it.
    ASSERT_TRUE(SalvaOfferta(conn, Esempio(), g_nDitta));
    // A line the table refuses (a key already taken) fails the whole offer.
    ASSERT_TRUE(conn.Execute(QStringLiteral("CREATE TRIGGER RIFIUTA BEFORE INSERT ON OFFERTE_RIGHE_MONO "
                                            "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END")));
    // In SQLite, RAISE(ABORT) undoes only the failing statement and leaves the transaction open,
    // so a header already inserted goes away only if the save rolls back.
    EXPECT_FALSE(SalvaOfferta(conn, Esempio(), g_nDitta));
    EXPECT_EQ(Conta(conn, QStringLiteral("OFFERTE_TESTA")), 1);
    EXPECT_EQ(Conta(conn, QStringLiteral("OFFERTE_RIGHE_MONO")), 1);
}
