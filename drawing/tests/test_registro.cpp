// The LUMO drawing register: drawings, revisions and their dimension values,
// every save one transaction.
#include "Batterie.h"
#include "ADORecSet.h"
#include "CRegistroDisegni.h"
#include "CampiAttacco.h"
#include "ServerProva.h"
#include "TestiServer.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Runs the drawing register against real database tables: each test gets its own copy of the model
// register, saves through CRegistroDisegni and reads the rows back with plain SQL. The register,
// the document and the drawing work on shared state: the document supplies the calculation and
// coil data, the drawing supplies the dimension values, and a successful save leaves the new ids
// in the document, where the tests pick them up as keys for their queries. Messages shown to the
// user collect in the common test environment, so the fixture remembers where its own begin. The
// last test moves the same connection to a PostgreSQL server and stops it between two saves.
class Registro : public ::testing::Test {
protected:
    void SetUp() override
    {
        CAmbienteDisegno& a = CAmbienteDisegno::Istanza();
        // The counter is raised before use, so the first test works on registro_1.db and no two
        // tests of a run share a file.
        m_file = a.Lavoro() + QStringLiteral("/ARCHIVI/registro_%1.db").arg(++s_contatore);
        CAmbienteDisegno::CopiaModello(QStringLiteral("disegni"), m_file);
        ASSERT_TRUE(m_conn.Open(m_file));
        m_doc = DocumentoProva(DITTA_LUMO, MONOFASE);
        // Revisions are stored under this calculation id and type, and CaricaRevisioni finds them
        // again by the calculation.
        m_doc->m_nIdCalcolo = 41;
        m_doc->m_nTipoCalcolo = 1;
        m_disegno = &DisegnoProva(*m_doc, 1, 121);
        // Built last because it takes the document, the connection and the drawing, which must
        // exist by then.
        m_registro = std::make_unique<CRegistroDisegni>(*m_doc, &m_conn, m_disegno);
        m_registro->CaricaArchivio(121);
        // Messages of earlier tests stay in the common list; counting starts after them.
        m_mostrati = a.m_mostrati.size();
    }
    // g_nDitta is global and outlives the fixture, so the edition is put back for the tests that
    // follow.
    void TearDown() override { g_nDitta = DITTA_JOV; }

    // First column of the first row as an integer. No row gives -1, which keeps it apart from a
    // real 0 such as the number of a first revision.
    qlonglong Valore(const QString& sql, const QVariantList& valori = {})
    {
        ADORecSet rs(&m_conn);
        EXPECT_TRUE(rs.OpenSql(adOpenStatic, sql, valori, adLockReadOnly)) << sql.toStdString();
        return rs.IsEOF() ? -1 : rs.GetFieldValue(0).toLongLong();
    }
    // The stored values of a revision by dimension id.
    std::map<int, double> Quote(int idRevisione)
    {
        // Keyed by dimension id, so two rows with the same id would collapse into one entry. The
        // size of the map alone does not rule out duplicates; that needs a COUNT on the table.
        std::map<int, double> quote;
        ADORecSet rs(&m_conn);
        rs.OpenSql(adOpenStatic, QStringLiteral("SELECT IDQUOTEDIS, VALORE FROM QUOTE WHERE IDREVISIONE = ?1"),
                   {idRevisione}, adLockReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext())
            quote[rs.GetFieldValue(0).toInt()] = rs.GetFieldValue(1).toDouble();
        return quote;
    }
    // The difference is unsigned: a test that clears the common list must also set m_mostrati to
    // 0, or the result wraps to a huge number.
    std::size_t Mostrati() const { return CAmbienteDisegno::Istanza().m_mostrati.size() - m_mostrati; }
    std::string TestiMostrati() const
    {
        QStringList testi;
        for (std::size_t i = m_mostrati; i < CAmbienteDisegno::Istanza().m_mostrati.size(); ++i)
            testi << CAmbienteDisegno::Istanza().m_mostrati[i].testo;
        return testi.join(QStringLiteral("\n---\n")).toStdString();
    }

    static inline int s_contatore = 0;
    QString m_file;
    ADOConn m_conn;
    std::unique_ptr<CPluvinaDoc> m_doc;
    // Borrowed from DisegnoProva, not owned; asking for another drawing of this kind reloads the
    // same object.
    CVarselJOV* m_disegno = nullptr;
    // Declared after the connection and the document, so it is destroyed before them.
    std::unique_ptr<CRegistroDisegni> m_registro;
    std::size_t m_mostrati = 0;
};

} // namespace

TEST_F(Registro, NewDrawingNewRevisionAndTheCurrentOne)
{
    // No revision yet: only a new drawing can be saved.
    EXPECT_TRUE(m_registro->CaricaRevisioni());
    EXPECT_TRUE(m_registro->m_bSenzaRevisioni);
    EXPECT_EQ(m_registro->ScelteSalvataggio(), CRegistroDisegni::NUOVO_DISEGNO);

    // A drawing already numbered 17 makes the next number 18, which shows that numbering follows
    // NDIS in the table and not the row id.
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("INSERT INTO DISEGNI (NDIS, CLIENTE) VALUES (17, 'other')")));
    m_doc->m_strCliente = QStringLiteral("Officine Rossi");
    ASSERT_TRUE(m_registro->SalvaNuovoDisegno());
    EXPECT_EQ(m_doc->m_nNumeroDisegno, 18);
    EXPECT_EQ(m_registro->m_nRevisione, 0);
    const int primo = m_doc->m_nIdRevisione;
    EXPECT_EQ(Valore(QStringLiteral("SELECT REVISIONE FROM REVISIONI WHERE IDREVISIONE = ?1"), {primo}), 0);
    EXPECT_EQ(Valore(QStringLiteral("SELECT IDIMG FROM REVISIONI WHERE IDREVISIONE = ?1"), {primo}), 121);
    EXPECT_EQ(Valore(QStringLiteral("SELECT NDIS FROM DISEGNI WHERE IDDISEGNI = ?1"), {m_doc->m_nIdDisegni}), 18);
    const std::map<int, double> quote = Quote(primo);
    // Equal sizes together with at(), which throws on an id that is not there, show that the
    // drawing's values were all stored with nothing added.
    ASSERT_EQ(quote.size(), m_disegno->m_elencoQuote.size());
    for (const valoreQuota& q : m_disegno->m_elencoQuote)
        EXPECT_DOUBLE_EQ(quote.at(q.idQuota), q.valore);

    EXPECT_TRUE(m_registro->CaricaRevisioni());
    EXPECT_FALSE(m_registro->m_bSenzaRevisioni);
    // The choices are bit flags. Once a revision exists, a new drawing is no longer among them.
    EXPECT_EQ(m_registro->ScelteSalvataggio(), CRegistroDisegni::REVISIONE_CORRENTE | CRegistroDisegni::NUOVA_REVISIONE);

    // Two more revisions: numbered 1 and 2, each with its full set of values.
    ASSERT_TRUE(m_registro->SalvaNuovaRevisione(0));
    const int secondo = m_doc->m_nIdRevisione;
    ASSERT_TRUE(m_registro->SalvaNuovaRevisione(0));
    EXPECT_EQ(m_registro->m_nRevisione, 2);
    EXPECT_EQ(Valore(QStringLiteral("SELECT REVISIONE FROM REVISIONI WHERE IDREVISIONE = ?1"), {m_doc->m_nIdRevisione}), 2);
    const int terzo = m_doc->m_nIdRevisione;
    EXPECT_EQ(Quote(terzo).size(), m_disegno->m_elencoQuote.size());

    // Changing the current revision changes its own values only.
    m_registro->ScegliRevisione(secondo);
    // The first entry is dimension 12101, the finned length. The edit stays in memory until the
    // save, and the other two revisions must keep 1000.
    m_disegno->m_elencoQuote[0].valore = 1250.0;
    m_doc->m_strFinitura = QStringLiteral("RAL 9002");
    ASSERT_TRUE(m_registro->SalvaRevisioneCorrente());
    EXPECT_DOUBLE_EQ(Quote(secondo).at(12101), 1250.0);
    EXPECT_DOUBLE_EQ(Quote(primo).at(12101), 1000.0);
    EXPECT_DOUBLE_EQ(Quote(terzo).at(12101), 1000.0);
    // One row with the finish in the whole table, and one with it under this id: the update
    // touched no other revision.
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM REVISIONI WHERE FINITURA = 'RAL 9002'")), 1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM REVISIONI WHERE FINITURA = 'RAL 9002' AND IDREVISIONE = ?1"),
                     {secondo}),
              1);
    EXPECT_EQ(Quote(secondo).size(), m_disegno->m_elencoQuote.size());
    // Counts the raw rows, since a second 12101 row left by the save would not show in the map.
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM QUOTE WHERE IDREVISIONE = ?1 AND IDQUOTEDIS = 12101"), {secondo}), 1);

    // A revision now drawn on another drawing keeps only that drawing's values.
    CVarselJOV& altro = DisegnoProva(*m_doc, 1, 122);
    // The register still holds this pointer, so it now sees the values of drawing 122 without
    // being told.
    ASSERT_EQ(&altro, m_disegno);
    ASSERT_TRUE(m_registro->SalvaRevisioneCorrente());
    for (const auto& [id, valore] : Quote(secondo))
        EXPECT_EQ(id / 100, 122) << id;
    EXPECT_EQ(Mostrati(), 0u);
}

TEST_F(Registro, RevisionDataKeepBothConnectionMaterials)
{
    using namespace campiAttacco;
    geom& g = m_doc->m_geom;
    TipoConnessione(g.attaccoIn) = 2;
    // The diameter index is stored one higher than it is set: 6 becomes ATTIN 7, and 4 becomes
    // ATTOUT 5.
    ImpostaIndiceDiametro(g.attaccoIn, 6);
    ImpostaIndiceDiametro(g.attaccoOut, 4);
    g.attaccoIn.materiale = 1;
    // The inlet carries two materials, 1 and 17, which must reach separate columns, MATATTACCHI
    // and MATATTACCHI1.
    Materiale2(g.attaccoIn) = 17;
    IdDescrizione(g.attaccoIn) = 4;
    IdDescrizione(g.attaccoOut) = 5;
    m_doc->m_strNoteDisegno = QStringLiteral("note");
    m_doc->m_pressioneProva = 22.5;
    ASSERT_TRUE(m_registro->SalvaNuovoDisegno());
    ADORecSet rs(&m_conn);
    ASSERT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM REVISIONI WHERE IDREVISIONE = ?1"),
                           {m_doc->m_nIdRevisione}, adLockReadOnly));
    const std::pair<const char*, QVariant> attesi[] = {
        {"RANGHI", 4}, {"CIRCUITI", 10}, {"TUBI", 20}, {"PASSOALET", 2.5}, {"ALTEZZA", 1000}, {"TIPOBATT", 94},
        {"IDTIPOCON", 2}, {"ATTIN", 7}, {"ATTOUT", 5}, {"MATATTACCHI", 1}, {"MATATTACCHI1", 17}, {"DESCATTIN", 4},
        {"DESCATTOUT", 5}, {"IDTIPOCOLL", 1}, {"NOTE", QStringLiteral("note")}, {"PRESSPROVA", 22.5},
        {"IDCALCOLO", 41}, {"TIPOCALCOLO", 1}, {"COLLETTORI", 5}, {"IDIMG", 121},
    };
    for (const auto& [colonna, valore] : attesi)
        EXPECT_EQ(rs.GetFieldValue(QString::fromLatin1(colonna)).toString(), valore.toString()) << colonna;
}

TEST_F(Registro, AFailedSaveStoresNothingAndKeepsTheDocumentsIds)
{
    // A first good save gives the ids and row counts that the failed one must leave unchanged.
    ASSERT_TRUE(m_registro->SalvaNuovoDisegno());
    const int idDisegni = m_doc->m_nIdDisegni, numero = m_doc->m_nNumeroDisegno, revisione = m_doc->m_nIdRevisione;
    const qlonglong righe = Valore(QStringLiteral("SELECT COUNT(*) FROM QUOTE"));

    // The values cannot be written: no drawing, revision or value is left.
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("CREATE TRIGGER NO_QUOTE BEFORE INSERT ON QUOTE "
                                              "BEGIN SELECT RAISE(ABORT, 'full'); END")));
    CAmbienteDisegno::Istanza().m_mostrati.clear();
    m_mostrati = 0;
    EXPECT_FALSE(m_registro->SalvaNuovoDisegno());
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM DISEGNI")), 1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM REVISIONI")), 1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM QUOTE")), righe);
    EXPECT_EQ(m_doc->m_nIdDisegni, idDisegni);
    EXPECT_EQ(m_doc->m_nNumeroDisegno, numero);
    EXPECT_EQ(m_doc->m_nIdRevisione, revisione);
    // A reference, not a copy: back() further down sees the messages of the later failures too.
    const auto& mostrati = CAmbienteDisegno::Istanza().m_mostrati;
    ASSERT_FALSE(mostrati.empty());
    EXPECT_TRUE(mostrati.back().testo.startsWith(QStringLiteral("The drawing was not saved")));
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("DROP TRIGGER NO_QUOTE")));

    // Revisions that cannot be counted: no revision numbered -1.
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("ALTER TABLE REVISIONI RENAME TO REVISIONI_X")));
    EXPECT_FALSE(m_registro->SalvaNuovaRevisione(0));
    EXPECT_TRUE(mostrati.back().testo.contains(QStringLiteral("could not be counted")));
    // The table gets its name back first, because the count below reads it.
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("ALTER TABLE REVISIONI_X RENAME TO REVISIONI")));
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM REVISIONI WHERE REVISIONE < 0")), 0);

    // A current revision that is gone.
    m_doc->m_nIdRevisione = 999;
    EXPECT_FALSE(m_registro->SalvaRevisioneCorrente());
    EXPECT_TRUE(mostrati.back().testo.contains(QStringLiteral("Revision 999 no longer exists")));
    EXPECT_EQ(m_doc->m_nIdRevisione, 999);
}

TEST_F(Registro, RevisionsOfTheCalculation)
{
    ASSERT_TRUE(m_registro->SalvaNuovoDisegno());
    ASSERT_TRUE(m_registro->SalvaNuovaRevisione(0));
    const int ultima = m_doc->m_nIdRevisione;
    // The calculation opened again: its latest revision becomes current.
    m_doc->m_nIdRevisione = -1;
    m_doc->m_nIdDisegni = -1;
    m_doc->m_nNumeroDisegno = -1;
    // A second register on the same data has nothing in memory from the saves, so what it finds
    // comes from the database.
    CRegistroDisegni altro(*m_doc, &m_conn, m_disegno);
    ASSERT_TRUE(altro.CaricaRevisioni());
    EXPECT_FALSE(altro.m_bSenzaRevisioni);
    EXPECT_EQ(m_doc->m_nIdRevisione, ultima);
    EXPECT_EQ(altro.m_nRevisione, 1);
    EXPECT_EQ(m_doc->m_nNumeroDisegno, 1);
    // Another calculation has none.
    m_doc->m_nIdCalcolo = 42;
    // True means that the lookup worked, even with no revisions; m_bSenzaRevisioni tells the two
    // cases apart.
    EXPECT_TRUE(altro.CaricaRevisioni());
    EXPECT_TRUE(altro.m_bSenzaRevisioni);
}

// The register moved to the shared server by a Data Link file beside it: a
// save while the server is away stores nothing and says why; once it is back
// the next save goes through without restarting the program.
TEST_F(Registro, OnTheServerSavesAgainOnceTheServerIsBack)
{
    SALTA_SENZA_SERVER();
    ServerProva::ServerProprio server;
    ASSERT_TRUE(server.Avviato());
    ServerProva::UsaFilePassword(server.Cartella());
    ServerProva::Database db(QStringLiteral("disegni"), server.Cartella());
    m_conn.Close();
    // The link file takes the register's folder and base name, for example registro_5.udl beside
    // registro_5.db. Open is still given the .db path, and Sorgente proves that the link was
    // followed.
    ServerProva::ScriviDataLink(QFileInfo(m_file).path() + QLatin1Char('/') + QFileInfo(m_file).completeBaseName()
                                    + QStringLiteral(".udl"),
                                db.Nome(), {}, server.Cartella());
    ASSERT_TRUE(m_conn.Open(m_file));
    ASSERT_EQ(m_conn.Sorgente(), QStringLiteral("PostgreSQL"));
    // Loaded again because the connection now leads to another database than in SetUp.
    m_registro->CaricaArchivio(121);

    ASSERT_TRUE(m_registro->SalvaNuovoDisegno()) << TestiMostrati();
    const int disegno = m_doc->m_nIdDisegni;
    const int primo = m_doc->m_nIdRevisione;

    ASSERT_TRUE(server.Ferma());
    const std::size_t prima = Mostrati();
    EXPECT_FALSE(m_registro->SalvaNuovaRevisione(0));
    // The failed save must leave the document on the first revision, or the next one would build
    // on an id that was never stored.
    EXPECT_EQ(m_doc->m_nIdRevisione, primo);
    ASSERT_GT(Mostrati(), prima);
    EXPECT_TRUE(CAmbienteDisegno::Istanza().m_mostrati[prima].testo.startsWith(
        TestoServer(TS_NON_SALVATO_IRRAGGIUNGIBILE).section(QStringLiteral("%1"), 0, 0)));

    ASSERT_TRUE(server.Riprendi());
    // Same register and same connection object, with no new Open in between.
    ASSERT_TRUE(m_registro->SalvaNuovaRevisione(0)) << TestiMostrati();
    // The failed attempt used up no number: the drawing has revisions 0 and 1, two rows.
    EXPECT_EQ(m_registro->m_nRevisione, 1);
    EXPECT_EQ(m_doc->m_nIdDisegni, disegno);
    EXPECT_EQ(Valore(QStringLiteral("SELECT count(*) FROM REVISIONI WHERE IDDISEGNI = ?1"), {disegno}), 2);
    EXPECT_EQ(Quote(m_doc->m_nIdRevisione).size(), m_disegno->m_elencoQuote.size());
    // The connection belongs to the fixture and outlives the local database and server objects, so
    // it is closed before they are destroyed.
    m_conn.Close();
}
