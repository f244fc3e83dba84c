#include "AmbienteProva.h"
#include "CElenchiCalcoli.h"
#include "CalcoloProva.h"
#include "ProvaDb.h"

#include <gtest/gtest.h>
#include <map>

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
    // The reason is the revision's own: the head was saved without one.
    EXPECT_EQ(Catena(primo), (QStringList{QStringLiteral("%1,%1,0,NULL").arg(primo),
                                          QStringLiteral("%1,%2,1,Tubi in rame").arg(seconda).arg(primo)}));
    EXPECT_EQ(m_doc.m_strRevisione, QStringLiteral("S. %1/1").arg(primo));

    // A revision of the revision continues the same chain with its own
    // reason, the earlier ones keeping theirs; an empty reason is not written.
    const int terza = SalvaRevisione(QStringLiteral("Alette in alluminio"));
    const int quarta = SalvaRevisione(QString());
    EXPECT_EQ(Catena(primo), (QStringList{QStringLiteral("%1,%1,0,NULL").arg(primo),
                                          QStringLiteral("%1,%2,1,Tubi in rame").arg(seconda).arg(primo),
                                          QStringLiteral("%1,%2,2,Alette in alluminio").arg(terza).arg(primo),
                                          QStringLiteral("%1,%2,3,NULL").arg(quarta).arg(primo)}));
    // Named as loading the revision names it.
    EXPECT_EQ(m_doc.m_strRevisione, QStringLiteral("S. %1/3").arg(primo));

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
              4);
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

// A project keeps the name, kind and operator it was opened with while
// calculations of every kind are saved into it, new or over themselves,
// under other customer and reference texts; each kind's picker lists it
// with its own calculations, and each loads back into it.
TEST_F(Revisioni, IlProgettoTieneIlSuoNomeConOgniTipoDiCalcolo)
{
    ASSERT_TRUE(m_doc.SalvaCalcolo(m_colonne));
    const int progetto = m_doc.m_nIdProgetto;
    const auto intestazione = [progetto]() {
        ADORecSet rs(theApp().m_pConnCalcoli);
        rs.OpenSql(adOpenStatic,
                   QStringLiteral("SELECT CLIENTE, RIFERIMENTO, TIPOPROGETTO, OPERATORE FROM PROGETTI WHERE IDPROGETTO = ?1"),
                   {progetto}, adLockReadOnly);
        return rs.IsEOF() ? QString()
                          : QStringLiteral("%1|%2|%3|%4")
                                .arg(rs.GetFieldValue(0).toString(), rs.GetFieldValue(1).toString(),
                                     rs.GetFieldValue(2).toString(), rs.GetFieldValue(3).toString());
    };
    const QString nome = QStringLiteral("CLIENTE 0|RIFERIMENTO 0|1|") + g_strUserName;
    ASSERT_EQ(intestazione(), nome);

    struct Caso {
        int tipo;
        bool nuovo; // a new calculation in the project, else saved over itself
    };
    std::map<int, int> salvati{{1, m_doc.m_nIdCalcolo}};
    int variante = 1;
    for (const Caso c : {Caso{3, true}, Caso{3, false}, Caso{2, true}, Caso{1, false}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.tipo << (c.nuovo ? " new" : " in place"));
        auto colonne = ColonnePerTipo(c.tipo);
        RiempiCalcolo(m_doc, *colonne, variante++);
        if (!c.nuovo)
            m_doc.m_nIdCalcolo = salvati[c.tipo];
        m_doc.m_bNuovoCalcolo = c.nuovo;
        ASSERT_TRUE(m_doc.SalvaCalcolo(*colonne));
        EXPECT_EQ(m_doc.m_nIdProgetto, progetto);
        salvati[c.tipo] = m_doc.m_nIdCalcolo;
        EXPECT_EQ(intestazione(), nome);
    }
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM PROGETTI")), 1);

    for (const int tipo : {1, 2, 3}) {
        SCOPED_TRACE(tipo);
        CElenchiCalcoli::Filtro filtro;
        filtro.tipo = tipo;
        filtro.progetti = true;
        filtro.operatore = g_strUserName;
        ADORecSet elenco(theApp().m_pConnCalcoli);
        ASSERT_TRUE(CElenchiCalcoli::ApriElenco(elenco, filtro));
        ASSERT_FALSE(elenco.IsEOF());
        EXPECT_EQ(elenco.GetFieldValue(0).toInt(), progetto);
        EXPECT_EQ(elenco.GetFieldValue(QStringLiteral("RIFERIMENTO")).toString(), QStringLiteral("RIFERIMENTO 0"));
        ADORecSet calcoli(theApp().m_pConnCalcoli);
        ASSERT_TRUE(CElenchiCalcoli::ApriCalcoliProgetto(calcoli, tipo, progetto));
        ASSERT_FALSE(calcoli.IsEOF());
        EXPECT_EQ(calcoli.GetFieldValue(0).toInt(), salvati[tipo]);
        EXPECT_EQ(CElenchiCalcoli::PrimoCalcoloDelProgetto(*theApp().m_pConnCalcoli, tipo, progetto), salvati[tipo]);

        CPluvinaDoc letto;
        auto colonne = ColonnePerTipo(tipo);
        ASSERT_TRUE(letto.CaricaCalcolo(*colonne, salvati[tipo]));
        EXPECT_EQ(letto.m_nIdProgetto, progetto);
    }
}

} // namespace
