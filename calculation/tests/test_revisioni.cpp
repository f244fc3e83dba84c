#include "AmbienteProva.h"
#include "CalcoloProva.h"
#include "ProvaDb.h"

#include <gtest/gtest.h>

namespace {

class Revisioni : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ambiente.Avviato());
        ASSERT_TRUE(m_doc.OnNewDocument());
        RiempiCalcolo(m_doc, m_colonne, 0);
    }

    int SalvaRevisione(const QString& motivo)
    {
        m_doc.m_bNuovoCalcolo = false;
        m_doc.m_bNuovaRevisione = true;
        EXPECT_TRUE(m_doc.SalvaCalcolo(m_colonne, nullptr, motivo));
        return m_doc.m_nIdCalcolo;
    }

    // (IDCALCOLI, IDCALCOLIFIRST, REVNO, MOTIVO) of the chain of `primo`.
    static QStringList Catena(int primo)
    {
        QStringList righe;
        ADORecSet rs(theApp().m_pConnCalcoli);
        rs.OpenSql(adOpenStatic,
                   QStringLiteral("SELECT IDCALCOLI, IDCALCOLIFIRST, REVNO, MOTIVO FROM REVISIONI WHERE "
                                  "IDCALCOLIFIRST = ?1 AND TIPOCALCOLO = 1 ORDER BY REVNO"),
                   {primo}, adLockReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext())
            righe << QStringLiteral("%1,%2,%3,%4")
                         .arg(rs.GetFieldValue(0).toInt())
                         .arg(rs.GetFieldValue(1).toInt())
                         .arg(rs.GetFieldValue(2).toInt())
                         .arg(rs.GetFieldValue(3).isNull() ? QStringLiteral("NULL") : rs.GetFieldValue(3).toString());
        return righe;
    }

    CAmbienteProva m_ambiente;
    CPluvinaDoc m_doc;
    CColonneMono m_colonne;
};

// A first save records no revision even when asked; the first revision
// writes the chain's head and its own row, the second one row more.
TEST_F(Revisioni, CatenaDiRevisioni)
{
    m_doc.m_bNuovaRevisione = true;
    ASSERT_TRUE(m_doc.SalvaCalcolo(m_colonne, nullptr, QStringLiteral("prima")));
    const int primo = m_doc.m_nIdCalcolo;
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM REVISIONI")), 0);
    EXPECT_TRUE(m_doc.m_strRevisione.isEmpty());

    const int seconda = SalvaRevisione(QStringLiteral("Tubi in rame"));
    EXPECT_EQ(Catena(primo), (QStringList{QStringLiteral("%1,%1,0,Tubi in rame").arg(primo),
                                          QStringLiteral("%1,%2,1,Tubi in rame").arg(seconda).arg(primo)}));
    EXPECT_EQ(m_doc.m_strRevisione, QStringLiteral("S. 1"));

    // A revision of the revision continues the same chain; an empty reason
    // is not written.
    const int terza = SalvaRevisione(QString());
    EXPECT_EQ(Catena(primo).size(), 3);
    EXPECT_EQ(Catena(primo).last(), QStringLiteral("%1,%2,2,NULL").arg(terza).arg(primo));
    EXPECT_EQ(m_doc.m_strRevisione, QStringLiteral("S. 2"));

    // Loading a revision shows its chain head and number; the head shows none.
    CPluvinaDoc letto;
    CColonneMono colonne;
    ASSERT_TRUE(letto.CaricaCalcolo(colonne, terza));
    EXPECT_EQ(letto.m_strRevisione, QStringLiteral("S. %1/2").arg(primo));
    ASSERT_TRUE(letto.CaricaCalcolo(colonne, primo));
    EXPECT_TRUE(letto.m_strRevisione.isEmpty());

    // Every revision is one more calculation of the project.
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM [CALCOLI PER PROGETTO] WHERE IDPROGETTO = ?1 AND TIPO = 1"),
                    {m_doc.m_nIdProgetto}),
              3);
}

// Without the revisions table the save goes on and records none.
TEST_F(Revisioni, SenzaTabellaDelleRevisioni)
{
    ASSERT_TRUE(m_doc.SalvaCalcolo(m_colonne));
    g_bRevisioni = false;
    const int primo = m_doc.m_nIdCalcolo;
    EXPECT_NE(SalvaRevisione(QStringLiteral("x")), primo);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM REVISIONI")), 0);
    g_bRevisioni = true;
}

// A new project opens a project row and lists the calculation in it; a
// calculation saved into an open project is listed there too.
TEST_F(Revisioni, ProgettiECollegamenti)
{
    m_doc.m_strCliente = QStringLiteral("Rossi Impianti");
    ASSERT_TRUE(m_doc.SalvaCalcolo(m_colonne));
    const int progetto = m_doc.m_nIdProgetto;
    EXPECT_EQ(Valore(QStringLiteral("SELECT CLIENTE FROM PROGETTI WHERE IDPROGETTO = ?1"), {progetto}).toString(),
              QStringLiteral("Rossi Impianti"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT TIPOPROGETTO FROM PROGETTI WHERE IDPROGETTO = ?1"), {progetto}).toInt(), 1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT OPERATORE FROM PROGETTI WHERE IDPROGETTO = ?1"), {progetto}).toString(),
              g_strUserName);

    m_doc.m_bNuovoCalcolo = true;
    ASSERT_TRUE(m_doc.SalvaCalcolo(m_colonne));
    EXPECT_EQ(m_doc.m_nIdProgetto, progetto);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM [CALCOLI PER PROGETTO] WHERE IDPROGETTO = ?1"), {progetto}), 2);

    m_doc.m_bNuovoProgetto = true;
    ASSERT_TRUE(m_doc.SalvaCalcolo(m_colonne));
    EXPECT_NE(m_doc.m_nIdProgetto, progetto);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM [CALCOLI PER PROGETTO] WHERE IDPROGETTO = ?1"),
                    {m_doc.m_nIdProgetto}),
              1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM PROGETTI")), 2);
}

} // namespace
