#include "ADOConn.h"
#include "ADORecSet.h"
#include "Interazione.h"
#include "TestDb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Database : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_file = m_dir.filePath(QStringLiteral("zoza.db"));
        CreaDatabase(m_file,
                     {QStringLiteral("CREATE TABLE CLIENTI (IDCLIENTE INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "NOME TEXT, CITTA TEXT, SCONTO REAL DEFAULT 5.0, DITTA INTEGER)"),
                      QStringLiteral("CREATE TABLE RIGHE (A INTEGER, B TEXT)"),
                      QStringLiteral("INSERT INTO CLIENTI (NOME, CITTA, DITTA) VALUES ('Alfa', 'Milano', 2), "
                                     "('Beta', 'Torino', 3), ('Gamma', 'Milano', 3), ('Delta', 'Roma', 2)"),
                      QStringLiteral("INSERT INTO RIGHE VALUES (1, 'x'), (2, 'y')"),
                      QStringLiteral("CREATE VIEW [CLIENTI: ELENCO] AS SELECT * FROM CLIENTI ORDER BY NOME"),
                      QStringLiteral("CREATE TABLE QUERY_SALVATE (NOME TEXT PRIMARY KEY COLLATE NOCASE, TESTO TEXT)"),
                      QStringLiteral("INSERT INTO QUERY_SALVATE VALUES ('CLIENTI PER DITTA', "
                                     "'SELECT * FROM CLIENTI WHERE DITTA = ?1 OR ?1 = 0 ORDER BY IDCLIENTE')")});
        ASSERT_TRUE(m_conn.Open(m_file));
    }

    QTemporaryDir m_dir;
    QString m_file;
    ADOConn m_conn;
    std::vector<MessaggioMostrato> m_mostrati;
    CSostituisciMessaggi m_messaggi{[this](const MessaggioMostrato& m) {
        m_mostrati.push_back(m);
        return IDOK;
    }};
};

QByteArray Impronta(const QString& file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST_F(Database, ApreIlFileDbAlPostoDelMdb)
{
    ADOConn c;
    EXPECT_TRUE(c.Open(m_dir.filePath(QStringLiteral("zoza.mdb")), QStringLiteral("segreta")));
    EXPECT_TRUE(c.IsOpen());
    EXPECT_FALSE(c.TestoConnessione().contains(QStringLiteral("segreta")));
    EXPECT_TRUE(m_mostrati.empty());
}

TEST_F(Database, FileMancanteRiportatoENonCreato)
{
    ADOConn c;
    const QString mancante = m_dir.filePath(QStringLiteral("batterie.mdb"));
    EXPECT_FALSE(c.Open(mancante));
    EXPECT_FALSE(c.IsOpen());
    ASSERT_EQ(m_mostrati.size(), 1u);
    EXPECT_EQ(m_mostrati[0].testo, QStringLiteral("Could not find file '%1'.").arg(m_dir.filePath(QStringLiteral("batterie.db"))));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("batterie.db"))));
}

TEST_F(Database, FileCheNonEUnDatabase)
{
    const QString falso = m_dir.filePath(QStringLiteral("falso.db"));
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    ADOConn c;
    EXPECT_FALSE(c.Open(falso));
    EXPECT_FALSE(c.IsOpen());
    EXPECT_FALSE(m_mostrati.empty());
}

TEST_F(Database, DataLink)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("udl"));
    QFile udl(m_dir.filePath(QStringLiteral("udl/disegnijov.udl")));
    ASSERT_TRUE(udl.open(QIODevice::WriteOnly | QIODevice::Text));
    udl.write("[oledb]\n; Everything after this line is a connection text\nDriver=QSQLITE;Database=../zoza.db\n");
    udl.close();
    ADOConn c;
    ASSERT_TRUE(c.Open(udl.fileName(), QStringLiteral("ignorata")));
    EXPECT_EQ(c.TestoConnessione(), QStringLiteral("File Name=%1;").arg(udl.fileName()));
    ADORecSet rs(&c);
    EXPECT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM CLIENTI"), adLockOptimistic, adCmdText));
    EXPECT_EQ(rs.GetRecordCount(), 4);
}

// A failed statement: a plain message says that nothing was changed and
// what to do; what the database said (its description, then the code and
// the driver's message) is in the details only.
TEST_F(Database, ExecuteRiportaGliErroriComposti)
{
    EXPECT_FALSE(m_conn.Execute(QStringLiteral("UPDATE TABELLA_CHE_NON_ESISTE SET A = 1")));
    ASSERT_EQ(m_mostrati.size(), 1u);
    EXPECT_EQ(m_mostrati[0].testo, QStringLiteral("The database could not carry out an operation, and nothing was changed by "
                                                  "it.\nIf it happens again, tell the database's administrator, with the "
                                                  "details of this message."));
    const QString& dettagli = m_mostrati[0].dettagli;
    EXPECT_TRUE(dettagli.section(QLatin1Char('\n'), 0, 0).contains(QStringLiteral("TABELLA_CHE_NON_ESISTE"))) << dettagli.toStdString();
    EXPECT_TRUE(dettagli.section(QLatin1Char('\n'), -1).startsWith(QStringLiteral("Error: "))) << dettagli.toStdString();
    EXPECT_TRUE(dettagli.contains(QStringLiteral(" Msg: ")));
}

TEST_F(Database, TestoDigitatoSoloComeParametro)
{
    const QString nome = QStringLiteral("O'Brien'); DROP TABLE CLIENTI; --");
    EXPECT_TRUE(m_conn.Execute(QStringLiteral("INSERT INTO CLIENTI (NOME) VALUES (?1)"), {nome}));
    ADORecSet rs(&m_conn);
    rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM CLIENTI"), adLockOptimistic, adCmdText);
    rs.AddNew();
    rs.SetFieldValue(QStringLiteral("NOME"), nome + QStringLiteral("2"));
    ASSERT_TRUE(rs.Update());
    ADORecSet verifica(&m_conn);
    ASSERT_TRUE(verifica.Open(adOpenKeyset, QStringLiteral("SELECT NOME FROM CLIENTI ORDER BY IDCLIENTE"),
                              adLockReadOnly, adCmdText));
    EXPECT_EQ(verifica.GetRecordCount(), 6);
    verifica.MoveLast();
    EXPECT_EQ(verifica.GetFieldValue(0).toString(), nome + QStringLiteral("2"));
}

TEST_F(Database, CampiPerNomeEPosizione)
{
    ADORecSet rs(&m_conn);
    ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("SELECT IDCLIENTE, NOME, CITTA, SCONTO FROM CLIENTI ORDER BY IDCLIENTE"),
                        adLockOptimistic, adCmdText));
    EXPECT_EQ(rs.GetFieldCount(), 4);
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("nome")).toString(), "Alfa");
    EXPECT_EQ(rs.GetFieldValue(2).toString(), "Milano");
    EXPECT_TRUE(m_mostrati.empty());

    // A missing column: the message once per access, the value 0, the loop goes on.
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("PREZZO")), QVariant(0));
    ASSERT_EQ(m_mostrati.size(), 1u);
    EXPECT_EQ(m_mostrati[0].testo, "Field PREZZO not found, incorrect database version.\n\n");
    EXPECT_EQ(rs.GetFieldValue(4), QVariant(0));
    EXPECT_EQ(m_mostrati.back().testo, "Field 4 not found, incorrect database version.\n\n");
    rs.SetFieldValue(7, QStringLiteral("x"));
    EXPECT_EQ(m_mostrati.back().testo, "Field 7 not found, incorrect database version.\n\n");
    EXPECT_EQ(m_mostrati.size(), 3u);

    int righe = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        ++righe;
    EXPECT_EQ(righe, 4);
}

TEST_F(Database, NuovaRigaRestituisceContatoreEPredefiniti)
{
    ADORecSet rs(&m_conn);
    ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM CLIENTI WHERE IDCLIENTE = -1"), adLockOptimistic,
                        adCmdText));
    EXPECT_TRUE(rs.IsEOF());
    rs.AddNew();
    rs.SetFieldValue(QStringLiteral("NOME"), QStringLiteral("Epsilon"));
    rs.SetFieldValue(QStringLiteral("DITTA"), 3);
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("IDCLIENTE")).toInt(), 5);
    EXPECT_DOUBLE_EQ(rs.GetFieldValue(QStringLiteral("SCONTO")).toDouble(), 5.0);
}

TEST_F(Database, ModificaPerChiaveESenzaChiave)
{
    {
        ADORecSet rs(&m_conn);
        ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM CLIENTI WHERE NOME = 'Beta'"), adLockOptimistic,
                            adCmdText));
        rs.Edit();
        rs.SetFieldValue(QStringLiteral("CITTA"), QStringLiteral("Genova"));
        ASSERT_TRUE(rs.Update());
    }
    {
        // RIGHE has no key: the row is found by its original values.
        ADORecSet rs(&m_conn);
        ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("RIGHE"), adLockOptimistic, adCmdTable));
        rs.MoveLast();
        rs.SetFieldValue(1, QStringLiteral("z"));
        ASSERT_TRUE(rs.Update());
    }
    ADORecSet v(&m_conn);
    v.Open(adOpenKeyset, QStringLiteral("SELECT CITTA FROM CLIENTI WHERE NOME = 'Beta'"), adLockReadOnly, adCmdText);
    EXPECT_EQ(v.GetFieldValue(0).toString(), "Genova");
    v.Open(adOpenKeyset, QStringLiteral("SELECT B FROM RIGHE ORDER BY A"), adLockReadOnly, adCmdText);
    EXPECT_EQ(v.GetFieldValue(0).toString(), "x");
    v.MoveNext();
    EXPECT_EQ(v.GetFieldValue(0).toString(), "z");
}

TEST_F(Database, SpostarsiSalvaLaRigaModificata)
{
    {
        ADORecSet rs(&m_conn);
        rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM CLIENTI ORDER BY IDCLIENTE"), adLockOptimistic, adCmdText);
        rs.SetFieldValue(QStringLiteral("CITTA"), QStringLiteral("Bergamo"));
        rs.MoveNext();
    }
    ADORecSet v(&m_conn);
    v.Open(adOpenKeyset, QStringLiteral("SELECT CITTA FROM CLIENTI WHERE IDCLIENTE = 1"), adLockReadOnly, adCmdText);
    EXPECT_EQ(v.GetFieldValue(0).toString(), "Bergamo");
}

TEST_F(Database, SolaLetturaEJoinNonSiAggiornano)
{
    ADORecSet rs(&m_conn);
    rs.Open(adOpenKeyset, QStringLiteral("CLIENTI"), adLockReadOnly, adCmdTableDirect);
    rs.SetFieldValue(QStringLiteral("NOME"), QStringLiteral("Zeta"));
    EXPECT_FALSE(rs.Update());
    rs.Open(adOpenKeyset, QStringLiteral("SELECT C.NOME, R.B FROM CLIENTI C JOIN RIGHE R ON R.A = C.IDCLIENTE"),
            adLockOptimistic, adCmdText);
    rs.SetFieldValue(1, QStringLiteral("w"));
    EXPECT_FALSE(rs.Update());
    EXPECT_EQ(m_mostrati.size(), 2u);
}

TEST_F(Database, RecordsetNonApertoSiLeggeVuoto)
{
    ADORecSet rs(&m_conn);
    EXPECT_FALSE(rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM NON_ESISTE"), adLockOptimistic, adCmdText));
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldCount(), 0);
    EXPECT_FALSE(rs.IsOpen());
}

TEST_F(Database, RicercaSempliceEFiltro)
{
    ADORecSet rs(&m_conn);
    rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM CLIENTI ORDER BY IDCLIENTE"), adLockOptimistic, adCmdText);

    ASSERT_TRUE(rs.FindFirst(QStringLiteral("IDCLIENTE = 3")));
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("NOME")).toString(), "Gamma");
    rs.MoveNext(); // a search leaves every row in view
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("NOME")).toString(), "Delta");

    ASSERT_TRUE(rs.FindFirst(QStringLiteral("CITTA = 'milano' AND DITTA = 3")));
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("NOME")).toString(), "Gamma");
    EXPECT_EQ(rs.GetRecordCount(), 1);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());

    // Lower-case "and" is one search condition: no filter is left behind.
    ASSERT_TRUE(rs.FindFirst(QStringLiteral("CITTA = 'Milano' and DITTA = 2")));
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("NOME")).toString(), "Alfa");
    EXPECT_EQ(rs.GetRecordCount(), 4);

    EXPECT_FALSE(rs.FindFirst(QStringLiteral("NOME = 'Omega'")));
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_FALSE(rs.FindFirst(QStringLiteral("NOME = ")));
    EXPECT_EQ(m_mostrati.size(), 1u);
}

TEST_F(Database, QuerySalvateConESenzaParametri)
{
    ADORecSet rs(&m_conn);
    const QVariantList ditta3{3};
    ASSERT_TRUE(rs.OpenQuery(adOpenKeyset, QStringLiteral("clienti per ditta"), &ditta3, adLockOptimistic));
    EXPECT_EQ(rs.GetRecordCount(), 2);
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("NOME")).toString(), "Beta");

    ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("CLIENTI: ELENCO"), adLockOptimistic, adCmdStoredProc));
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("NOME")).toString(), "Alfa");
    // A row read through a view of one table can be changed.
    rs.SetFieldValue(QStringLiteral("CITTA"), QStringLiteral("Como"));
    EXPECT_TRUE(rs.Update());

    const QVariantList niente{7};
    EXPECT_FALSE(rs.OpenQuery(adOpenKeyset, QStringLiteral("NON ESISTE"), &niente, adLockOptimistic));
    EXPECT_EQ(m_mostrati.size(), 1u);
}

TEST_F(Database, TransazioneAnnullataLasciaIlFileComEra)
{
    m_conn.Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QByteArray prima = Impronta(m_file);
    m_conn.BeginTrans();
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("DELETE FROM CLIENTI")));
    ADORecSet rs(&m_conn);
    rs.Open(adOpenKeyset, QStringLiteral("RIGHE"), adLockOptimistic, adCmdTable);
    rs.AddNew();
    rs.SetFieldValue(0, 9);
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(m_conn.RollbackTrans(), 0);
    m_conn.Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    EXPECT_EQ(Impronta(m_file), prima);
    ADORecSet v(&m_conn);
    v.Open(adOpenKeyset, QStringLiteral("CLIENTI"), adLockReadOnly, adCmdTable);
    EXPECT_EQ(v.GetRecordCount(), 4);
}

TEST_F(Database, DueConnessioniSulloStessoFile)
{
    ADOConn altro;
    ASSERT_TRUE(altro.Open(m_file));
    m_conn.BeginTrans();
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("INSERT INTO CLIENTI (NOME) VALUES ('Nuovo')")));
    {
        // The reader is not blocked by the open write and sees committed rows only.
        ADORecSet rs(&altro);
        ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("CLIENTI"), adLockReadOnly, adCmdTable));
        EXPECT_EQ(rs.GetRecordCount(), 4);
    }
    EXPECT_EQ(m_conn.CommitTrans(), 0);
    ADORecSet rs(&altro);
    ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("CLIENTI"), adLockReadOnly, adCmdTable));
    EXPECT_EQ(rs.GetRecordCount(), 5);
    EXPECT_TRUE(altro.Execute(QStringLiteral("UPDATE CLIENTI SET DITTA = 1 WHERE NOME = 'Nuovo'")));
    EXPECT_TRUE(m_mostrati.empty());
}

} // namespace

namespace {

TEST_F(Database, ParametriNumeratiRipetutiETestiConPuntoInterrogativo)
{
    // ?1 used twice takes the first value both times; a '?' inside a quoted
    // text or a [name] is no parameter; a bare ? takes the next value.
    const QVariantList valori{3, QStringLiteral("Milano")};
    ADORecSet rs(&m_conn);
    ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("CLIENTI"), adLockReadOnly, adCmdTable));
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("CREATE TEMP TABLE X AS SELECT NOME, '?9 [?]' AS T FROM CLIENTI "
                                              "WHERE (DITTA = ?1 OR ?1 = 0) AND CITTA = ?2"),
                               valori));
    ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM X"), adLockReadOnly, adCmdText));
    EXPECT_EQ(rs.GetRecordCount(), 1);
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("NOME")).toString(), "Gamma");
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("T")).toString(), "?9 [?]");
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("UPDATE CLIENTI SET CITTA = ? WHERE DITTA = ?"), {QStringLiteral("Roma"), 2}));
    EXPECT_TRUE(m_mostrati.empty());

    EXPECT_FALSE(m_conn.Execute(QStringLiteral("SELECT * FROM CLIENTI WHERE DITTA = ?1 AND CITTA = ?2"), {3}));
    ASSERT_EQ(m_mostrati.size(), 1u);
    EXPECT_TRUE(m_mostrati[0].dettagli.contains(QStringLiteral("parameter 2")));
}

} // namespace

namespace {

// A write transaction holds the write lock from its start: a second writer
// cannot slip in between, and waits up to its busy timeout.
TEST_F(Database, LaTransazioneDiScritturaPrendeIlBloccoAllInizio)
{
    ADOConn altro;
    ASSERT_TRUE(altro.Open(m_file, {}, {}, QStringLiteral("QSQLITE_BUSY_TIMEOUT=50")));
    ASSERT_EQ(m_conn.BeginTrans(), 0);
    EXPECT_TRUE(m_conn.InTransazione());
    // Nothing written yet, and still the other writer is held off.
    EXPECT_NE(altro.BeginTrans(), 0);
    EXPECT_FALSE(altro.InTransazione());
    ASSERT_EQ(m_mostrati.size(), 1u);
    EXPECT_EQ(m_mostrati[0].testo,
              QStringLiteral("The database is busy: another user is saving. Try again in a moment: nothing was saved."));
    EXPECT_TRUE(m_mostrati[0].dettagli.contains(QStringLiteral("locked"))) << m_mostrati[0].dettagli.toStdString();
    EXPECT_TRUE(altro.SalvataggioSpiegato());
    ASSERT_EQ(m_conn.CommitTrans(), 0);
    EXPECT_EQ(altro.BeginTrans(), 0);
    EXPECT_EQ(altro.RollbackTrans(), 0);
}

// A commit that fails is shown and leaves the database as before the
// transaction; the connection is usable afterwards.
TEST_F(Database, CommitFallitoRiportatoEAnnullato)
{
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("CREATE TABLE PADRE (ID INTEGER PRIMARY KEY)")));
    ASSERT_TRUE(m_conn.Execute(QStringLiteral(
        "CREATE TABLE FIGLIO (IDPADRE INTEGER REFERENCES PADRE(ID) DEFERRABLE INITIALLY DEFERRED)")));
    ASSERT_EQ(m_conn.BeginTrans(), 0);
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("DELETE FROM CLIENTI")));
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("INSERT INTO FIGLIO VALUES (99)"))); // checked only at commit
    EXPECT_NE(m_conn.CommitTrans(), 0);
    EXPECT_FALSE(m_conn.InTransazione());
    ASSERT_EQ(m_mostrati.size(), 1u);
    EXPECT_TRUE(m_mostrati[0].dettagli.contains(QStringLiteral("FOREIGN KEY"))) << m_mostrati[0].dettagli.toStdString();

    ADORecSet v(&m_conn);
    ASSERT_TRUE(v.Open(adOpenKeyset, QStringLiteral("SELECT count(*) FROM CLIENTI"), adLockReadOnly, adCmdText));
    EXPECT_EQ(v.GetFieldValue(0).toInt(), 4);
    ASSERT_TRUE(v.Open(adOpenKeyset, QStringLiteral("SELECT count(*) FROM FIGLIO"), adLockReadOnly, adCmdText));
    EXPECT_EQ(v.GetFieldValue(0).toInt(), 0);
    EXPECT_EQ(m_conn.RollbackTrans(), 0); // nothing left to roll back
    EXPECT_EQ(m_conn.BeginTrans(), 0);
    EXPECT_EQ(m_conn.CommitTrans(), 0);
    EXPECT_EQ(m_mostrati.size(), 1u);
}

// A row whose Update failed is not written later by a move, when whatever
// stopped it has gone (or its transaction was rolled back meanwhile).
TEST_F(Database, RigaNonSalvataNonVieneRiscrittaSpostandosi)
{
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("CREATE TABLE UNICI (ID INTEGER PRIMARY KEY, K INTEGER UNIQUE)")));
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("INSERT INTO UNICI VALUES (1, 1), (2, 2), (3, 3)")));
    ADORecSet rs(&m_conn);
    ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM UNICI ORDER BY ID"), adLockOptimistic, adCmdText));
    rs.SetFieldValue(QStringLiteral("K"), 2);
    EXPECT_FALSE(rs.Update());
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("DELETE FROM UNICI WHERE ID = 2")));
    rs.MoveNext();
    rs.MoveFirst();
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("K")).toInt(), 1);

    // A new row that could not be added is dropped by the move as well.
    rs.AddNew();
    rs.SetFieldValue(QStringLiteral("K"), 3);
    EXPECT_FALSE(rs.Update());
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("DELETE FROM UNICI WHERE ID = 3")));
    rs.MoveFirst();
    EXPECT_EQ(rs.GetRecordCount(), 3);

    ADORecSet v(&m_conn);
    ASSERT_TRUE(v.Open(adOpenKeyset, QStringLiteral("SELECT ID, K FROM UNICI ORDER BY ID"), adLockReadOnly, adCmdText));
    ASSERT_EQ(v.GetRecordCount(), 1);
    EXPECT_EQ(v.GetFieldValue(1).toInt(), 1);
    EXPECT_EQ(m_mostrati.size(), 2u);

    // Update called again by the caller does retry.
    rs.MoveFirst();
    rs.SetFieldValue(QStringLiteral("K"), 5);
    EXPECT_TRUE(rs.Update());
}

} // namespace

#include <QProcess>

namespace {

// Four programs writing at once in transactions that read first, and two
// reading: every transaction waits its turn and none fails.
TEST_F(Database, ProgrammiCheScrivonoInsiemeSiAspettano)
{
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("CREATE TABLE RIGHE2 (SCRITTORE INTEGER, N INTEGER)")));
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("DROP TABLE RIGHE")));
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("ALTER TABLE RIGHE2 RENAME TO RIGHE")));
    constexpr int scrittori = 4, transazioni = 40, righe = 10;
    std::vector<std::unique_ptr<QProcess>> programmi;
    for (int s = -2; s < scrittori; ++s) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(SCRITTORE_CONCORRENTE),
                 {m_file, QString::number(s < 0 ? -1 : s + 1), QString::number(transazioni), QString::number(righe)});
        programmi.push_back(std::move(p));
    }
    for (auto& p : programmi) {
        ASSERT_TRUE(p->waitForFinished(-1));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
    }
    ADORecSet v(&m_conn);
    ASSERT_TRUE(v.Open(adOpenKeyset, QStringLiteral("SELECT count(*), count(DISTINCT SCRITTORE * 100000 + N) FROM RIGHE"),
                       adLockReadOnly, adCmdText));
    EXPECT_EQ(v.GetFieldValue(0).toInt(), scrittori * transazioni * righe);
    EXPECT_EQ(v.GetFieldValue(1).toInt(), scrittori * transazioni * righe);
}

} // namespace
