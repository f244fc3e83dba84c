#include "ADOConn.h"
#include "ADORecSet.h"
#include "CPluvinaApp.h"
#include "Interazione.h"
#include "ServerProva.h"
#include "StrutturaServer.h"
#include "TestiServer.h"

#include <QDate>
#include <QRegularExpression>
#include <QDialog>
#include <QInputDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One database of the test's own on the test server, reached as the program
// reaches it: through a Data Link file, the password from the password file.
class Server : public ::testing::Test {
protected:
    void SetUp() override
    {
        SALTA_SENZA_SERVER();
        ServerProva::UsaFilePassword();
        m_db.emplace(Programma());
        m_udl = m_dir.filePath(QStringLiteral("zoza.udl"));
        ServerProva::ScriviDataLink(m_udl, m_db->Nome());
        ASSERT_TRUE(m_conn.Open(m_udl));
    }
    void TearDown() override { m_conn.Close(); }

    virtual QString Programma() const { return {}; }

    // The tables of the layer's own tests, written as the program writes SQL.
    void CreaTabelle()
    {
        for (const char* sql : {
                 "CREATE TABLE CLIENTI (IDCLIENTE INTEGER PRIMARY KEY AUTOINCREMENT, NOME TEXT, CITTA TEXT, "
                 "SCONTO REAL DEFAULT 5.0, DITTA INTEGER, ATTIVO INTEGER, DATA TEXT)",
                 "CREATE TABLE RIGHE (A INTEGER, B TEXT)",
                 "INSERT INTO CLIENTI (NOME, CITTA, DITTA) VALUES ('Alfa', 'Milano', 2), ('Beta', 'Torino', 3), "
                 "('Gamma', 'Milano', 3), ('Delta', 'Roma', 2)",
                 "INSERT INTO RIGHE VALUES (1, 'x'), (2, NULL)",
                 "CREATE VIEW [CLIENTI: ELENCO] AS SELECT * FROM CLIENTI ORDER BY NOME",
                 "CREATE TABLE QUERY_SALVATE (NOME TEXT PRIMARY KEY COLLATE NOCASE, TESTO TEXT)",
                 "INSERT INTO QUERY_SALVATE VALUES ('CLIENTI PER DITTA', "
                 "'SELECT * FROM [CLIENTI] WHERE DITTA = ?1 OR ?1 = 0 ORDER BY IDCLIENTE')"})
            ASSERT_TRUE(m_conn.Execute(QString::fromLatin1(sql))) << sql;
    }

    int Conta(ADOConn& conn, const QString& sql)
    {
        ADORecSet v(&conn);
        return v.Open(adOpenKeyset, sql, adLockReadOnly, adCmdText) ? v.GetFieldValue(0).toInt() : -1;
    }

    bool Mostrato(const QString& parte) const
    {
        return std::any_of(m_mostrati.begin(), m_mostrati.end(),
                           [&](const MessaggioMostrato& m) { return m.testo.contains(parte); });
    }

    QTemporaryDir m_dir;
    std::optional<ServerProva::Database> m_db;
    QString m_udl;
    ADOConn m_conn;
    std::vector<MessaggioMostrato> m_mostrati;
    CSostituisciMessaggi m_messaggi{[this](const MessaggioMostrato& m) {
        m_mostrati.push_back(m);
        return IDOK;
    }};
};

TEST_F(Server, UnDataLinkAccantoAlDatabaseLoSpostaSulServer)
{
    ADOConn c;
    ASSERT_TRUE(c.Open(m_dir.filePath(QStringLiteral("zoza.mdb"))));
    EXPECT_EQ(c.Sorgente(), QStringLiteral("PostgreSQL"));
    EXPECT_EQ(c.TestoConnessione(), QStringLiteral("File Name=%1;").arg(m_udl));
    EXPECT_TRUE(c.Execute(QStringLiteral("CREATE TABLE T (A INTEGER)")));
    EXPECT_TRUE(m_mostrati.empty());
}

// A Data Link file that names a local file (the working folder's
// disegnijov.udl names ARCHIVI/disegni.db) follows the Data Link file beside
// that file to its server, as a database named by its path does; when the
// server cannot be used (no password given), the local file is read.
TEST_F(Server, UnDataLinkVersoUnFileConUnDataLinkAccanto)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("ARCHIVI"));
    const QString locale = m_dir.filePath(QStringLiteral("ARCHIVI/zoza.db"));
    {
        ADOConn crea;
        QFile vuoto(locale);
        ASSERT_TRUE(vuoto.open(QIODevice::WriteOnly));
        vuoto.close();
        ASSERT_TRUE(crea.Open(locale));
        ASSERT_TRUE(crea.Execute(QStringLiteral("CREATE TABLE LOCALE (A INTEGER)")));
    }
    // The server's database is of this layout too, and holds a row.
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("CREATE TABLE LOCALE (A INTEGER)")));
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("INSERT INTO LOCALE VALUES (1)")));
    ASSERT_TRUE(QFile::copy(m_udl, m_dir.filePath(QStringLiteral("ARCHIVI/zoza.udl"))));
    const QString daProgramma = m_dir.filePath(QStringLiteral("zozajov.udl"));
    QFile udl(daProgramma);
    ASSERT_TRUE(udl.open(QIODevice::WriteOnly));
    udl.write("Driver=QSQLITE;Database=ARCHIVI/zoza.db\n");
    udl.close();

    ADOConn c;
    ASSERT_TRUE(c.Open(daProgramma));
    EXPECT_EQ(c.Sorgente(), QStringLiteral("PostgreSQL"));
    EXPECT_FALSE(c.SolaLettura());
    EXPECT_EQ(Conta(c, QStringLiteral("SELECT count(*) FROM LOCALE")), 1);
    c.Close();

    qputenv("PGPASSFILE", QFile::encodeName(m_dir.filePath(QStringLiteral("nessuno"))));
    CSostituisciModali senzaPassword([](QDialog&) { return int(QDialog::Rejected); });
    ServerProva::ScriviDataLink(m_dir.filePath(QStringLiteral("ARCHIVI/zoza.udl")), m_db->Nome(),
                                {}, ServerProva::Cartella());
    QFile altroUtente(m_dir.filePath(QStringLiteral("ARCHIVI/zoza.udl")));
    ASSERT_TRUE(altroUtente.open(QIODevice::ReadWrite));
    const QByteArray testo = altroUtente.readAll().replace("User=pluvina", "User=nessunapassword");
    altroUtente.resize(0);
    altroUtente.write(testo);
    altroUtente.close();
    ASSERT_TRUE(c.Open(daProgramma));
    ServerProva::UsaFilePassword();
    EXPECT_EQ(c.Sorgente(), QStringLiteral("SQLite"));
    EXPECT_TRUE(c.SolaLettura());
    EXPECT_TRUE(c.PasswordNonData());
    EXPECT_EQ(c.ArchivioInUso(), QDir::toNativeSeparators(locale));
    EXPECT_EQ(Conta(c, QStringLiteral("SELECT count(*) FROM LOCALE")), 0);
}

// The recordset's work (autonumber, defaults, change by key and by original
// values, views, saved queries, searches) as on SQLite.
TEST_F(Server, RecordsetComeSuSqlite)
{
    CreaTabelle();
    {
        ADORecSet rs(&m_conn);
        ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM CLIENTI WHERE IDCLIENTE = -1"), adLockOptimistic,
                            adCmdText));
        rs.AddNew();
        rs.SetFieldValue(QStringLiteral("NOME"), QStringLiteral("O'Brien'); DROP TABLE CLIENTI; --"));
        rs.SetFieldValue(QStringLiteral("DITTA"), 3);
        rs.SetFieldValue(QStringLiteral("ATTIVO"), true);
        rs.SetFieldValue(QStringLiteral("DATA"), QDate(2026, 3, 9));
        ASSERT_TRUE(rs.Update());
        EXPECT_EQ(rs.GetFieldValue(QStringLiteral("IDCLIENTE")).toInt(), 5);
        EXPECT_DOUBLE_EQ(rs.GetFieldValue(QStringLiteral("SCONTO")).toDouble(), 5.0);
        EXPECT_EQ(rs.GetFieldValue(QStringLiteral("ATTIVO")).toInt(), 1);
        EXPECT_EQ(rs.GetFieldValue(QStringLiteral("DATA")).toString(), QStringLiteral("2026-03-09"));
    }
    {
        // RIGHE has no key: the row is found by its original values, NULL among them.
        ADORecSet rs(&m_conn);
        ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("RIGHE"), adLockOptimistic, adCmdTable));
        rs.MoveLast();
        rs.SetFieldValue(1, QStringLiteral("z"));
        EXPECT_TRUE(rs.Update());
    }
    EXPECT_EQ(Conta(m_conn, QStringLiteral("SELECT count(*) FROM RIGHE WHERE B = 'z'")), 1);

    ADORecSet rs(&m_conn);
    const QVariantList ditta3{3};
    ASSERT_TRUE(rs.OpenQuery(adOpenKeyset, QStringLiteral("clienti per ditta"), &ditta3, adLockOptimistic));
    EXPECT_EQ(rs.GetRecordCount(), 3);
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("NOME")).toString(), "Beta");
    ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("CLIENTI: ELENCO"), adLockOptimistic, adCmdStoredProc));
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("NOME")).toString(), "Alfa");
    rs.SetFieldValue(QStringLiteral("CITTA"), QStringLiteral("Como")); // a view of one table can be changed
    EXPECT_TRUE(rs.Update());
    ASSERT_TRUE(rs.FindFirst(QStringLiteral("CITTA = 'milano' AND DITTA = 3")));
    EXPECT_EQ(rs.GetFieldValue(QStringLiteral("NOME")).toString(), "Gamma");
    EXPECT_EQ(Conta(m_conn, QStringLiteral("SELECT count(*) FROM CLIENTI WHERE CITTA = 'Como' AND NOME LIKE 'al%'")), 1);
    EXPECT_TRUE(m_mostrati.empty()) << m_mostrati.front().testo.toStdString();
}

// A failed statement inside a save spoils the server's transaction: the
// commit is refused, nothing of the save stays, and the connection serves
// the next save. One message says what the server refused and that nothing
// was stored; the refused commit that follows adds none.
TEST_F(Server, SalvataggioFallitoNonLasciaNulla)
{
    CreaTabelle();
    ASSERT_EQ(m_conn.BeginTrans(), 0);
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("DELETE FROM CLIENTI")));
    EXPECT_FALSE(m_conn.Execute(QStringLiteral("INSERT INTO NON_ESISTE VALUES (1)")));
    EXPECT_NE(m_conn.CommitTrans(), 0);
    EXPECT_FALSE(m_conn.InTransazione());
    ASSERT_EQ(m_mostrati.size(), 1u);
    EXPECT_FALSE(Mostrato(QStringLiteral("non_esiste")));
    EXPECT_TRUE(m_mostrati[0].dettagli.contains(QStringLiteral("non_esiste"))) << m_mostrati[0].dettagli.toStdString();
    EXPECT_TRUE(Mostrato(QStringLiteral("refused the save")));
    EXPECT_TRUE(Mostrato(QStringLiteral("Nothing was saved.")));
    EXPECT_TRUE(m_conn.SalvataggioSpiegato());
    EXPECT_EQ(Conta(m_conn, QStringLiteral("SELECT count(*) FROM CLIENTI")), 4);

    ASSERT_EQ(m_conn.BeginTrans(), 0);
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("DELETE FROM RIGHE")));
    EXPECT_EQ(m_conn.RollbackTrans(), 0);
    EXPECT_EQ(Conta(m_conn, QStringLiteral("SELECT count(*) FROM RIGHE")), 2);
}

// A save holds the database's write lock from its start, as on SQLite: a
// second writer waits, and one that waits too long gets a clear message.
TEST_F(Server, IlSecondoScrittoreAspettaPoiSenteCheEOccupato)
{
    CreaTabelle();
    ADOConn altro;
    ASSERT_TRUE(altro.Open(m_udl));
    ASSERT_TRUE(altro.Execute(QStringLiteral("SET lock_timeout = 200")));
    ASSERT_EQ(m_conn.BeginTrans(), 0);
    EXPECT_NE(altro.BeginTrans(), 0);
    EXPECT_FALSE(altro.InTransazione());
    ASSERT_EQ(m_mostrati.size(), 1u);
    EXPECT_EQ(m_mostrati[0].testo,
              QStringLiteral("The database is busy: another user is saving. Try again in a moment: nothing was saved."));
    EXPECT_TRUE(altro.SalvataggioSpiegato());
    // Readers are never held off.
    EXPECT_EQ(Conta(altro, QStringLiteral("SELECT count(*) FROM CLIENTI")), 4);
    ASSERT_EQ(m_conn.CommitTrans(), 0);
    EXPECT_EQ(altro.BeginTrans(), 0);
    EXPECT_EQ(altro.CommitTrans(), 0);
}

// The server dropped the connection (a restart, the network): the next save
// opens it again before anything is written.
TEST_F(Server, ConnessionePersaRiapertaAllInizioDelSalvataggio)
{
    CreaTabelle();
    const QVariant pid = m_db->Admin().Valore(
        QStringLiteral("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE datname = '%1'").arg(m_db->Nome()));
    ASSERT_EQ(pid.toInt(), 1);
    ASSERT_EQ(m_conn.BeginTrans(), 0);
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("INSERT INTO RIGHE VALUES (?1, ?2)"), {3, QStringLiteral("w")}));
    ASSERT_EQ(m_conn.CommitTrans(), 0);
    EXPECT_EQ(Conta(m_conn, QStringLiteral("SELECT count(*) FROM RIGHE")), 3);
}

// A server of the test's own, to be stopped and started under the program,
// with an empty database reached through a Data Link file, a table RIGHE in
// it, and the messages shown kept.
class ServerRiavviato : public ::testing::Test {
protected:
    void SetUp() override
    {
        SALTA_SENZA_SERVER();
        m_server.emplace();
        ASSERT_TRUE(m_server->Avviato());
        ServerProva::UsaFilePassword(m_server->Cartella());
        m_db.emplace(QString(), m_server->Cartella());
        const QString udl = m_dir.filePath(QStringLiteral("zoza.udl"));
        ServerProva::ScriviDataLink(udl, m_db->Nome(), {}, m_server->Cartella());
        ASSERT_TRUE(m_conn.Open(udl));
        ASSERT_TRUE(m_conn.Execute(QStringLiteral("CREATE TABLE RIGHE (A INTEGER)")));
    }
    void TearDown() override { m_conn.Close(); }

    QTemporaryDir m_dir;
    std::optional<ServerProva::ServerProprio> m_server;
    std::optional<ServerProva::Database> m_db;
    ADOConn m_conn;
    QStringList m_mostrati;
    CSostituisciMessaggi m_messaggi{[this](const MessaggioMostrato& m) {
        m_mostrati << m.testo;
        return IDOK;
    }};
};

// The server stopped and started again under a running program: a save
// begun while it is down fails, naming the server; once it is back, the next
// save and the next read open the connection again by themselves.
TEST_F(ServerRiavviato, SalvataggioELetturaDopoIlRiavvio)
{
    ADOConn& conn = m_conn;
    ServerProva::ServerProprio& server = *m_server;
    QStringList& mostrati = m_mostrati;
    const auto salva = [&conn](int valore) {
        return conn.BeginTrans() == 0 && conn.Execute(QStringLiteral("INSERT INTO RIGHE VALUES (?1)"), {valore})
            && conn.CommitTrans() == 0;
    };
    const auto conta = [&conn]() {
        ADORecSet rs(&conn);
        return rs.Open(adOpenStatic, QStringLiteral("SELECT count(*) FROM RIGHE"), adLockReadOnly, adCmdText)
            ? rs.GetFieldValue(0).toInt() : -1;
    };

    ASSERT_TRUE(server.Ferma());
    for (int tentativo = 0; tentativo < 2; ++tentativo) {
        mostrati.clear();
        EXPECT_NE(conn.BeginTrans(), 0);
        ASSERT_EQ(mostrati.size(), 1);
        EXPECT_TRUE(mostrati[0].contains(QStringLiteral("cannot be reached"))) << mostrati[0].toStdString();
    }
    ASSERT_TRUE(server.Riprendi());
    mostrati.clear();
    EXPECT_TRUE(salva(1));
    EXPECT_EQ(conta(), 1);

    // Restarted between two reads, and between a read and a save.
    ASSERT_TRUE(server.Ferma());
    ASSERT_TRUE(server.Riprendi());
    EXPECT_EQ(conta(), 1);
    ASSERT_TRUE(server.Ferma());
    ASSERT_TRUE(server.Riprendi());
    EXPECT_TRUE(salva(2));
    EXPECT_EQ(conta(), 2);
    EXPECT_TRUE(mostrati.isEmpty()) << mostrati.join(QStringLiteral("\n")).toStdString();
}

// The server stopped while a save's statement runs there: one message says
// that the connection was lost during the save and that nothing was stored
// (no raw error of the driver, no failed rollback); once the server is back
// the same connection saves again.
TEST_F(ServerRiavviato, SalvataggioInterrottoDaUnArresto)
{
    ADOConn& conn = m_conn;
    ServerProva::ServerProprio& server = *m_server;
    QStringList& mostrati = m_mostrati;
    ServerProva::ServerProprio::Trattenuta trattenuta(server.Cartella(), m_db->Nome(), QStringLiteral("righe"));
    ASSERT_TRUE(trattenuta.Presa());

    QProcess arresto;
    server.FermaDuranteLaScrittura(arresto, m_db->Nome());
    ASSERT_EQ(conn.BeginTrans(), 0);
    EXPECT_FALSE(conn.Execute(QStringLiteral("INSERT INTO RIGHE VALUES (?1)"), {1}));
    EXPECT_NE(conn.CommitTrans(), 0);
    ASSERT_TRUE(ServerProva::ServerProprio::Fermato(arresto));
    ASSERT_EQ(mostrati.size(), 1) << mostrati.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(mostrati[0].contains(QStringLiteral("was lost during the save"))) << mostrati[0].toStdString();
    EXPECT_TRUE(mostrati[0].contains(QStringLiteral("Nothing was saved."))) << mostrati[0].toStdString();
    EXPECT_FALSE(mostrati[0].contains(QStringLiteral("Error:"))) << mostrati[0].toStdString();
    EXPECT_FALSE(mostrati[0].contains(QStringLiteral("server closed"))) << mostrati[0].toStdString();
    EXPECT_TRUE(conn.SalvataggioSpiegato());

    ASSERT_TRUE(server.Riprendi());
    ASSERT_TRUE(trattenuta.Togli());
    mostrati.clear();
    ASSERT_EQ(conn.BeginTrans(), 0);
    ASSERT_TRUE(conn.Execute(QStringLiteral("INSERT INTO RIGHE VALUES (?1)"), {2}));
    ASSERT_EQ(conn.CommitTrans(), 0);
    ADORecSet rs(&conn);
    ASSERT_TRUE(rs.Open(adOpenStatic, QStringLiteral("SELECT count(*), max(A) FROM RIGHE"), adLockReadOnly, adCmdText));
    EXPECT_EQ(rs.GetFieldValue(0).toInt(), 1);
    EXPECT_EQ(rs.GetFieldValue(1).toInt(), 2);
    EXPECT_TRUE(mostrati.isEmpty()) << mostrati.join(QStringLiteral("\n")).toStdString();
}

// A server out of reach at start-up: one plain message per server (the
// drawing database is opened through two Data Link files), no error record
// of the layer; with the local file there, the program reads it and saves
// nothing in it, so that nothing saved takes a number the server's
// database already uses.
TEST_F(Server, ServerIrraggiungibileMessaggioEDatabaseLocale)
{
    const QString udl = m_dir.filePath(QStringLiteral("miscele.udl"));
    QFile f(udl);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("Driver=QPSQL;Host=%1/manca;Port=1;Database=miscele\n").arg(m_dir.path()).toUtf8());
    f.close();
    ASSERT_TRUE(QFile::copy(udl, m_dir.filePath(QStringLiteral("discfg.udl"))));
    // A second database of the same server.
    QFile zoza(m_dir.filePath(QStringLiteral("altra.udl")));
    ASSERT_TRUE(zoza.open(QIODevice::WriteOnly));
    zoza.write(QStringLiteral("Driver=QPSQL;Host=%1/manca;Port=1;Database=zoza\n").arg(m_dir.path()).toUtf8());
    zoza.close();

    // With the local file there, the program goes on with it and says so.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locale"));
        db.setDatabaseName(m_dir.filePath(QStringLiteral("miscele.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE M (A INTEGER)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("locale"));
    ADOConn c, d, e;
    ASSERT_TRUE(c.Open(m_dir.filePath(QStringLiteral("miscele.mdb"))));
    EXPECT_EQ(c.Sorgente(), QStringLiteral("SQLite"));
    // The other databases of that server, the drawing database's second
    // Data Link file among them, add no message.
    EXPECT_FALSE(d.Open(m_dir.filePath(QStringLiteral("discfg.udl"))));
    EXPECT_FALSE(e.Open(m_dir.filePath(QStringLiteral("altra.udl"))));
    ASSERT_EQ(m_mostrati.size(), 1u);
    EXPECT_TRUE(m_mostrati[0].testo.startsWith(QStringLiteral("The database server @%1/manca:1 cannot be reached.")
                                                   .arg(m_dir.path())))
        << m_mostrati[0].testo.toStdString();
    EXPECT_FALSE(m_mostrati[0].testo.contains(QStringLiteral("HResult")));
    EXPECT_TRUE(Mostrato(QStringLiteral("The program goes on with the local database %1 for reading only")
                             .arg(QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("miscele.db"))))));
    EXPECT_TRUE(c.SolaLettura());
    EXPECT_FALSE(c.PasswordNonData());
    EXPECT_EQ(c.ArchivioInUso(), QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("miscele.db"))));

    ADORecSet letto(&c);
    EXPECT_TRUE(letto.Open(adOpenStatic, QStringLiteral("SELECT count(*) FROM M"), adLockReadOnly, adCmdText));
    m_mostrati.clear();
    EXPECT_NE(c.BeginTrans(), 0);
    ASSERT_EQ(m_mostrati.size(), 1u);
    EXPECT_TRUE(m_mostrati[0].testo.startsWith(QStringLiteral("Nothing can be saved: the program did not connect to the "
                                                              "database server @%1/manca:1/miscele when it started")
                                                   .arg(m_dir.path())))
        << m_mostrati[0].testo.toStdString();
    EXPECT_FALSE(c.InTransazione());
}

// The password is never kept in a file of the program nor shown: one written
// in a Data Link file is refused; without the password file the user types
// it, once for every connection to that login.
TEST_F(Server, PasswordMaiInChiaro)
{
    const QString password = ServerProva::Password();
    const QString udl = m_dir.filePath(QStringLiteral("hrecprj.udl"));
    ServerProva::ScriviDataLink(udl, m_db->Nome(), QStringLiteral(";Password=") + password);
    ADOConn c;
    EXPECT_TRUE(c.Open(udl)); // the password file still serves
    EXPECT_TRUE(Mostrato(QStringLiteral("holds a password in the clear: it is not used")));

    qputenv("PGPASSFILE", QFile::encodeName(m_dir.filePath(QStringLiteral("nessuno"))));
    ServerProva::ScriviDataLink(udl, m_db->Nome());
    std::vector<QString> chieste;
    QStringList risposte{QStringLiteral("sbagliata"), password};
    CSostituisciModali modali([&](QDialog& d) {
        auto* richiesta = qobject_cast<QInputDialog*>(&d);
        if (!richiesta || risposte.isEmpty())
            return int(QDialog::Rejected);
        EXPECT_EQ(richiesta->textEchoMode(), QLineEdit::Password);
        chieste.push_back(richiesta->labelText());
        richiesta->setTextValue(risposte.takeFirst());
        return int(QDialog::Accepted);
    });
    ADOConn d, e;
    ASSERT_TRUE(d.Open(udl));
    ASSERT_EQ(chieste.size(), 2u);
    EXPECT_TRUE(chieste[0].contains(QStringLiteral("pluvina@")));
    EXPECT_TRUE(chieste[1].contains(QStringLiteral("refused")));
    // Asked once per server and user: another database there opens with it.
    const QString altroDatabase = m_dir.filePath(QStringLiteral("comp.udl"));
    ServerProva::ScriviDataLink(altroDatabase, QStringLiteral("postgres"));
    ASSERT_TRUE(e.Open(udl));
    ADOConn stessoServer;
    ASSERT_TRUE(stessoServer.Open(altroDatabase));
    EXPECT_EQ(chieste.size(), 2u);

    // Another user: a wrong one, then the box closed: a message that names the refusal.
    ADOConn f;
    const QString altroUdl = m_dir.filePath(QStringLiteral("disegni.udl"));
    {
        QFile altro(altroUdl);
        ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
        altro.write(ServerProva::TestoDataLink(QStringLiteral("postgres")).replace(QStringLiteral("User=pluvina"), QStringLiteral("User=altro")).toUtf8());
    }
    risposte = QStringList{QStringLiteral("ancora sbagliata")};
    EXPECT_FALSE(f.Open(altroUdl));
    EXPECT_TRUE(Mostrato(QStringLiteral("refused the user name or the password")));
    for (const auto& m : m_mostrati)
        EXPECT_FALSE(m.testo.contains(password)) << m.testo.toStdString();
    EXPECT_FALSE(d.TestoConnessione().contains(password));
}

// Eight programs saving at once, each save a transaction that reads before
// it writes: every row is stored exactly once and no save fails.
TEST_F(Server, OttoProgrammiSalvanoInsieme)
{
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("CREATE TABLE RIGHE (SCRITTORE INTEGER, N INTEGER)")));
    constexpr int scrittori = 8, transazioni = 60, righe = 3;
    std::vector<std::unique_ptr<QProcess>> programmi;
    for (int s = -2; s < scrittori; ++s) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(SCRITTORE_CONCORRENTE),
                 {m_udl, QString::number(s < 0 ? -1 : s + 1), QString::number(transazioni), QString::number(righe)});
        programmi.push_back(std::move(p));
    }
    for (auto& p : programmi) {
        ASSERT_TRUE(p->waitForFinished(-1));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    ADORecSet v(&m_conn);
    ASSERT_TRUE(v.Open(adOpenKeyset, QStringLiteral("SELECT count(*), count(DISTINCT SCRITTORE * 100000 + N) FROM RIGHE"),
                       adLockReadOnly, adCmdText));
    EXPECT_EQ(v.GetFieldValue(0).toInt(), scrittori * transazioni * righe);
    EXPECT_EQ(v.GetFieldValue(1).toInt(), scrittori * transazioni * righe);
}

// The calculation database built on the server from the program's scripts.
class ServerCalcoli : public Server {
protected:
    QString Programma() const override { return QStringLiteral("zoza"); }
};

TEST_F(ServerCalcoli, CalcoloScrittoPerPosizioneERilettoConLaQuerySalvata)
{
    ADORecSet rs(&m_conn);
    ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM CALCOLI WHERE IDCALCOLI = -1"), adLockOptimistic,
                        adCmdText));
    ASSERT_EQ(rs.GetFieldName(40).toUpper(), QStringLiteral("IDCALCOLI"));
    rs.AddNew();
    rs.SetFieldValue(0, QStringLiteral("Rossi"));
    rs.SetFieldValue(3, 2.1);
    rs.SetFieldValue(6, 1);
    rs.SetFieldValue(33, QStringLiteral("Glicole 30%"));
    ASSERT_TRUE(rs.Update());
    const QVariant id = rs.GetFieldValue(40);
    ASSERT_GT(id.toInt(), 0);

    ADORecSet letto(&m_conn);
    const QVariantList chiave{id};
    ASSERT_TRUE(letto.OpenQuery(adOpenKeyset, QStringLiteral("CALCOLI PER IDCALCOLO"), &chiave, adLockReadOnly));
    ASSERT_EQ(letto.GetRecordCount(), 1);
    EXPECT_EQ(letto.GetFieldValue(0).toString(), QStringLiteral("Rossi"));
    EXPECT_DOUBLE_EQ(letto.GetFieldValue(3).toDouble(), 2.1);
    EXPECT_EQ(letto.GetFieldValue(QStringLiteral("NOMELIQUIDO")).toString(), QStringLiteral("Glicole 30%"));

    // The offer rows' year comes from their date, by the table's trigger.
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("INSERT INTO OFFERTE_RIGHE_MONO (DATA, IDOFFER) VALUES (?1, ?2)"),
                               {QStringLiteral("2025-11-30"), 4}));
    EXPECT_EQ(Conta(m_conn, QStringLiteral("SELECT ANNO FROM OFFERTE_RIGHE_MONO WHERE IDOFFER = 4")), 2025);
    EXPECT_TRUE(m_mostrati.empty()) << m_mostrati.front().testo.toStdString();
}

// A server database is checked at start-up against the local copy of the
// same database: built by this version's scripts it matches and is used; one
// that lacks a table or a column is named with what it lacks, and the
// program goes on with the local file for reading.
TEST_F(ServerCalcoli, StrutturaDelServerConfrontataColFileLocale)
{
    const QString locale = m_dir.filePath(QStringLiteral("zoza.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/zoza.db"), locale));
    {
        ADOConn c;
        ASSERT_TRUE(c.Open(m_dir.filePath(QStringLiteral("zoza.mdb"))));
        EXPECT_EQ(c.Sorgente(), QStringLiteral("PostgreSQL"));
        EXPECT_FALSE(c.SolaLettura());
        EXPECT_TRUE(m_mostrati.empty()) << m_mostrati.front().testo.toStdString();
    }
    // An earlier version's database: a column and a table it lacks, a
    // result column that rounds, and a row of the team's.
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("ALTER TABLE CALCOLI DROP COLUMN NOMELIQUIDO CASCADE")));
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("DROP TABLE CALCOLICOND CASCADE")));
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("ALTER TABLE RISULTATI ALTER COLUMN POTENZACAL TYPE INTEGER")));
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("INSERT INTO PROGETTI (CLIENTE) VALUES (?1)"), {QStringLiteral("Del gruppo")}));
    const int progetti = Conta(m_conn, QStringLiteral("SELECT count(*) FROM PROGETTI"));
    m_conn.Close();
    {
        ADOConn c;
        ASSERT_TRUE(c.Open(m_dir.filePath(QStringLiteral("zoza.mdb"))));
        EXPECT_EQ(c.Sorgente(), QStringLiteral("SQLite"));
        EXPECT_TRUE(c.SolaLettura());
        EXPECT_TRUE(c.StrutturaVecchia());
        ASSERT_EQ(m_mostrati.size(), 1u);
        // What it lacks is for the administrator: in the details. The user
        // reads who brings it up to date and how, and waits for that, not
        // for the server to come within reach.
        const QString& testo = m_mostrati.front().testo;
        EXPECT_TRUE(testo.contains(QStringLiteral("is of an earlier version of the program: it lacks tables or columns this "
                                                  "version uses.")))
            << testo.toStdString();
        EXPECT_EQ(m_mostrati.front().dettagli, QStringLiteral("What it lacks, or holds in another type: CALCOLI.NOMELIQUIDO, "
                                                              "CALCOLICOND, RISULTATI.POTENZACAL (integer)."));
        EXPECT_TRUE(testo.contains(QStringLiteral("scripts/crea-database-server -a"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("for reading only"))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("cannot be reached"))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("within reach"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("once the shared database is up to date"))) << testo.toStdString();
        m_mostrati.clear();
        EXPECT_NE(c.BeginTrans(), 0);
        ASSERT_EQ(m_mostrati.size(), 1u);
        EXPECT_TRUE(m_mostrati[0].testo.contains(QStringLiteral("is of an earlier version of the program")));
    }

    // Brought up to date in one transaction, its rows kept: the program
    // then works on the server again.
    ASSERT_TRUE(m_conn.Open(m_udl));
    EXPECT_EQ(AggiornaSchemaServer(m_conn, QStringLiteral(PLUVINA_DATA_DB "/zoza")), QString());
    m_conn.Close();
    m_mostrati.clear();
    ADOConn c;
    ASSERT_TRUE(c.Open(m_dir.filePath(QStringLiteral("zoza.mdb"))));
    EXPECT_EQ(c.Sorgente(), QStringLiteral("PostgreSQL"));
    EXPECT_FALSE(c.SolaLettura());
    EXPECT_TRUE(m_mostrati.empty()) << m_mostrati.front().testo.toStdString();
    EXPECT_EQ(Conta(c, QStringLiteral("SELECT count(*) FROM PROGETTI")), progetti);
    EXPECT_EQ(Conta(c, QStringLiteral("SELECT count(*) FROM PROGETTI WHERE CLIENTE = 'Del gruppo'")), 1);
    for (const QString& vista : c.GetConnection().tables(QSql::Views)) {
        ADORecSet rs(&c);
        EXPECT_TRUE(rs.Open(adOpenKeyset, vista, adLockReadOnly, adCmdStoredProc)) << vista.toStdString();
    }
    ASSERT_EQ(c.BeginTrans(), 0);
    ASSERT_TRUE(c.Execute(QStringLiteral("INSERT INTO RISULTATI (POTENZACAL, IDCALCOLI) VALUES (?1, -7)"), {38286.53}));
    ASSERT_EQ(c.CommitTrans(), 0);
    ADORecSet potenza(&c);
    ASSERT_TRUE(potenza.Open(adOpenStatic, QStringLiteral("SELECT POTENZACAL FROM RISULTATI WHERE IDCALCOLI = -7"),
                             adLockReadOnly, adCmdText));
    EXPECT_DOUBLE_EQ(potenza.GetFieldValue(0).toDouble(), 38286.53);
}

// Text that SQLite keeps in a number column is turned into the number it
// spells on the server too (an empty text into no value); text that spells
// no number is refused with the column named, and nothing is written.
TEST_F(Server, TestoInUnaColonnaNumericaComeSuSqlite)
{
    CreaTabelle();
    {
        ADORecSet rs(&m_conn);
        ASSERT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM CLIENTI WHERE IDCLIENTE = -1"), adLockOptimistic,
                            adCmdText));
        rs.AddNew();
        rs.SetFieldValue(QStringLiteral("NOME"), QStringLiteral("Epsilon"));
        rs.SetFieldValue(QStringLiteral("SCONTO"), QStringLiteral(" 12.5 "));
        rs.SetFieldValue(QStringLiteral("DITTA"), QStringLiteral(""));
        rs.SetFieldValue(QStringLiteral("ATTIVO"), QStringLiteral("1"));
        ASSERT_TRUE(rs.Update());
        EXPECT_DOUBLE_EQ(rs.GetFieldValue(QStringLiteral("SCONTO")).toDouble(), 12.5);
        EXPECT_TRUE(rs.GetFieldValue(QStringLiteral("DITTA")).isNull());
        EXPECT_EQ(rs.GetFieldValue(QStringLiteral("ATTIVO")).toInt(), 1);

        rs.SetFieldValue(QStringLiteral("SCONTO"), QStringLiteral("dodici"));
        EXPECT_FALSE(rs.Update());
    }
    EXPECT_TRUE(Mostrato(QStringLiteral("'dodici' is not a number: column SCONTO of table CLIENTI")))
        << (m_mostrati.empty() ? std::string() : m_mostrati.back().testo.toStdString());
    EXPECT_EQ(Conta(m_conn, QStringLiteral("SELECT count(*) FROM CLIENTI WHERE SCONTO = 12.5")), 1);
}

// Every database that may live on the server builds there from the scripts
// of its template, and every saved query and view of it runs there.
class SchemiSuServer : public Server, public ::testing::WithParamInterface<const char*> {
protected:
    QString Programma() const override { return QString::fromLatin1(GetParam()); }
};

// Every column of every table holds on the server what its template's
// column holds: the same name, and a type that rounds nothing.
TEST_P(SchemiSuServer, ColonneETipiComeNelModello)
{
    const QString modello = QStringLiteral(PLUVINA_TEMPLATE_DIR "/%1.db").arg(QLatin1String(GetParam()));
    ASSERT_TRUE(QFile::exists(modello));
    EXPECT_EQ(StrutturaMancante(m_conn.GetConnection(), modello), QStringList());
}

// Brought up to date by the administrator's tool, a database of this
// version keeps its layout, and its saved queries and views run.
TEST_P(SchemiSuServer, QuerySalvateEVisteGirano)
{
    EXPECT_EQ(AggiornaSchemaServer(m_conn, QStringLiteral(PLUVINA_DATA_DB "/%1").arg(QLatin1String(GetParam()))), QString());
    QStringList query;
    {
        ADORecSet elenco(&m_conn);
        if (!m_conn.NomeTabella(QStringLiteral("QUERY_SALVATE")).isEmpty())
            ASSERT_TRUE(elenco.Open(adOpenStatic, QStringLiteral("SELECT NOME, TESTO FROM QUERY_SALVATE"), adLockReadOnly, adCmdText));
        for (; elenco.IsOpen() && !elenco.IsEOF(); elenco.MoveNext())
            query << elenco.GetFieldValue(0).toString();
    }
    static const QRegularExpression parametro(QStringLiteral("\\?(\\d+)"));
    for (const QString& nome : query) {
        const QString testo = *m_conn.TestoQuerySalvata(nome);
        int quanti = 0;
        for (const auto& m : parametro.globalMatch(testo))
            quanti = std::max(quanti, m.captured(1).toInt());
        const QVariantList valori(quanti, QVariant(1));
        ADORecSet rs(&m_conn);
        EXPECT_TRUE(rs.OpenQuery(adOpenKeyset, nome, &valori, adLockReadOnly)) << nome.toStdString();
    }
    for (const QString& vista : m_conn.GetConnection().tables(QSql::Views)) {
        ADORecSet rs(&m_conn);
        EXPECT_TRUE(rs.Open(adOpenKeyset, vista, adLockReadOnly, adCmdStoredProc)) << vista.toStdString();
    }
    EXPECT_TRUE(m_mostrati.empty()) << m_mostrati.front().testo.toStdString();
}

// A database is built in one transaction, whatever its scripts say: a seed
// that begins and commits its own rows does not end it, and a failure in a
// later script leaves the server database empty.
TEST_F(Server, DatabaseCostruitoInUnaTransazione)
{
    QTemporaryDir copia;
    const QDir origine(QStringLiteral(PLUVINA_DATA_DB "/disegni"));
    for (const QString& f : origine.entryList({QStringLiteral("*.sql")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(origine.filePath(f), copia.filePath(f)));
    QFile guasto(copia.filePath(QStringLiteral("zz-guasto.sql")));
    ASSERT_TRUE(guasto.open(QIODevice::WriteOnly));
    guasto.write("INSERT INTO TABELLA_CHE_NON_ESISTE VALUES (1);\n");
    guasto.close();
    EXPECT_TRUE(CreaSchemaServer(m_conn, copia.path()).contains(QStringLiteral("zz-guasto.sql")));
    ADORecSet tabelle(&m_conn);
    ASSERT_TRUE(tabelle.Open(adOpenStatic,
                             QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = 'public'"),
                             adLockReadOnly, adCmdText));
    EXPECT_EQ(tabelle.GetFieldValue(0).toInt(), 0);

    ASSERT_TRUE(guasto.remove());
    EXPECT_EQ(CreaSchemaServer(m_conn, copia.path()), QString());
    EXPECT_TRUE(m_mostrati.empty());
}

// The administrator's upgrade of the databases an earlier version built
// says what it did in one line per database, without the server's notices,
// and the rows the databases held are kept (a queue's rows numbered in the
// order they were queued).
TEST(CreaDatabaseServer, AggiornamentoDettoInUnaRigaPerDatabase)
{
    SALTA_SENZA_SERVER();
    // The script names the server's databases as the program does.
    ServerProva::ServerProprio server;
    ASSERT_TRUE(server.Avviato());
    ServerProva::UsaFilePassword(server.Cartella());
    {
        ServerProva::Amministrazione admin(server.Cartella());
        for (const QString nome : {QStringLiteral("zoza"), QStringLiteral("miscele")}) {
            const QString modello = ServerProva::Modello(admin, nome, QStringLiteral(PLUVINA_DATA_DB "/") + nome, server.Cartella());
            ASSERT_EQ(admin.Esegui(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(nome, modello)), QString());
        }
    }
    {
        ServerProva::Sessione zoza(server.Cartella(), QStringLiteral("zoza"));
        QSqlQuery q(zoza.Db());
        for (const char* sql : {"ALTER TABLE stampatemp DROP COLUMN rowid", "ALTER TABLE calcoli DROP COLUMN nomeliquido CASCADE",
                                "ALTER TABLE calcoli DROP COLUMN timbro", "ALTER TABLE calcoli DROP COLUMN orasalvataggio",
                                "ALTER TABLE calcolievap DROP COLUMN timbro", "ALTER TABLE risultati DROP COLUMN language",
                                "ALTER TABLE risultati DROP COLUMN report", "ALTER TABLE risultati DROP COLUMN daticalcolo",
                                "ALTER TABLE stampatemp DROP COLUMN sessione",
                                "DROP TABLE calcolicond CASCADE", "ALTER TABLE risultati ALTER COLUMN potenzacal TYPE integer",
                                "INSERT INTO stampatemp (operatore, sigla) VALUES ('rossi', 'prima'), ('rossi', 'seconda')"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql << q.lastError().text().toStdString();
    }
    QTemporaryDir lavoro;
    QProcess script;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("PLUVINA_BUILD_DIR"), QStringLiteral(PLUVINA_BUILD_DIR));
    ambiente.insert(QStringLiteral("PLUVINA_WORK"), lavoro.path());
    script.setProcessEnvironment(ambiente);
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(PLUVINA_SCRIPT_DIR "/crea-database-server"),
                 {QStringLiteral("-a"), QStringLiteral("-h"), server.Cartella(), QStringLiteral("-p"),
                  ServerProva::Porta(server.Cartella()), QStringLiteral("-U"), QStringLiteral("pluvina"),
                  QStringLiteral("zoza"), QStringLiteral("miscele")});
    ASSERT_TRUE(script.waitForFinished(-1));
    const QString uscita = QString::fromUtf8(script.readAll());
    EXPECT_EQ(script.exitCode(), 0) << uscita.toStdString();
    EXPECT_EQ(uscita.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char('\n')).toStdString(),
              QStringList({QStringLiteral("zoza: brought up to this version's layout, its data kept: 1 table added (CALCOLICOND), "
                                          "9 columns added (CALCOLI.NOMELIQUIDO, CALCOLI.ORASALVATAGGIO, CALCOLI.TIMBRO, "
                                          "CALCOLIEVAP.TIMBRO, RISULTATI.DATICALCOLO, RISULTATI.LANGUAGE, "
                                          "RISULTATI.REPORT, STAMPATEMP.ROWID and 1 more), 1 column given a wider type "
                                          "(RISULTATI.POTENZACAL); views and saved queries renewed"),
                           QStringLiteral("miscele: already of this version's layout, its data untouched; views and saved "
                                          "queries renewed")})
                  .join(QLatin1Char('\n'))
                  .toStdString());

    ServerProva::Sessione zoza(server.Cartella(), QStringLiteral("zoza"));
    QSqlQuery q(zoza.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO stampatemp (operatore, sigla) VALUES ('rossi', 'terza')")));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT sigla FROM stampatemp WHERE operatore = 'rossi' ORDER BY rowid")));
    QStringList coda;
    while (q.next())
        coda << q.value(0).toString();
    EXPECT_EQ(coda, QStringList({QStringLiteral("prima"), QStringLiteral("seconda"), QStringLiteral("terza")}));
    EXPECT_EQ(StrutturaMancante(zoza.Db(), QStringLiteral(PLUVINA_TEMPLATE_DIR "/zoza.db")), QStringList());
}

// What a user reads when the server fails, in the interface language: one
// plain message (what happened, what was stored, what to do) from the
// language database; what the server, the driver or the network said only in
// the message's details.
class MessaggiChiari : public Server, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        Server::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString lingua = m_dir.filePath(QStringLiteral("nimblang.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/nimblang.db"), lingua));
        ASSERT_TRUE(m_lingua.Open(lingua));
        ASSERT_TRUE(g_language.Open(QString::fromLatin1(GetParam()), &m_lingua));
        ASSERT_TRUE(m_conn.Execute(QStringLiteral("CREATE TABLE RIGHE (A INTEGER)")));
    }
    void TearDown() override
    {
        g_language.Close();
        Server::TearDown();
    }

    // The only message shown, checked for what a user should never read in
    // one, in either language; `dettaglio` is part of what the server said.
    const MessaggioMostrato& Unico(const char* dettaglio)
    {
        static const MessaggioMostrato nessuno;
        EXPECT_EQ(m_mostrati.size(), 1u);
        if (m_mostrati.size() != 1)
            return nessuno;
        const MessaggioMostrato& m = m_mostrati.front();
        static const QRegularExpression tecnico(
            QStringLiteral("ERROR|FATAL|SQLSTATE|qpsql|PREPARE|fe_sendauth|libpq|server closed|lock timeout|"
                           "could not|\\(\\d\\w\\d\\w\\d\\)|Error:|Errore:|Msg:|Messaggio:|HResult"));
        EXPECT_FALSE(tecnico.match(m.testo).hasMatch()) << m.testo.toStdString();
        EXPECT_TRUE(m.dettagli.contains(QLatin1String(dettaglio), Qt::CaseInsensitive)) << m.dettagli.toStdString();
        return m;
    }
    // The text of `id` in the language of the test, as its seed has it.
    QString Testo(IdTestoServer id) const
    {
        const QString testo = g_language.GetText(id);
        EXPECT_FALSE(testo.trimmed().isEmpty()) << id;
        return testo;
    }

    ADOConn m_lingua;
};

// The server stopped or restarted under a save (here: the save's session
// ended by the server): nothing was stored, save again once it is back.
TEST_P(MessaggiChiari, SalvataggioInterrottoDalServer)
{
    ASSERT_EQ(m_conn.BeginTrans(), 0);
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("INSERT INTO RIGHE VALUES (?1)"), {1}));
    m_db->Admin().Valore(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '%1'")
                             .arg(m_db->Nome()));
    EXPECT_FALSE(m_conn.Execute(QStringLiteral("INSERT INTO RIGHE VALUES (?1)"), {2}));
    EXPECT_NE(m_conn.CommitTrans(), 0);
    const MessaggioMostrato& m = Unico("terminating connection");
    EXPECT_TRUE(m.testo.startsWith(Testo(TS_NON_SALVATO_PERSO).section(QStringLiteral("%1"), 0, 0))) << m.testo.toStdString();
    EXPECT_TRUE(m.testo.contains(QStringLiteral("pluvina@"))) << m.testo.toStdString();
    m_mostrati.clear();
    EXPECT_EQ(Conta(m_conn, QStringLiteral("SELECT count(*) FROM RIGHE")), 0);
}

// A server out of reach: at start-up, with the local file read instead, and
// at a save.
TEST_P(MessaggiChiari, ServerIrraggiungibile)
{
    const QString locale = m_dir.filePath(QStringLiteral("miscele.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/miscele.db"), locale));
    QFile udl(m_dir.filePath(QStringLiteral("miscele.udl")));
    ASSERT_TRUE(udl.open(QIODevice::WriteOnly));
    udl.write(QStringLiteral("Driver=QPSQL;Host=%1/manca;Port=1;Database=miscele;User=pluvina\n").arg(m_dir.path()).toUtf8());
    udl.close();
    ADOConn c;
    ASSERT_TRUE(c.Open(m_dir.filePath(QStringLiteral("miscele.mdb"))));
    const QString server = QStringLiteral("pluvina@%1/manca:1").arg(m_dir.path());
    const MessaggioMostrato& avvio = Unico("No such file or directory");
    EXPECT_EQ(avvio.testo, Testo(TS_NON_RAGGIUNGIBILE).arg(server) + QStringLiteral("\n\n")
                               + Testo(TS_PROSEGUE_LOCALE).arg(QDir::toNativeSeparators(locale)));
    m_mostrati.clear();

    // The server gone from its address after the program reached it: the
    // next save finds it out of reach.
    QSqlDatabase db = m_conn.GetConnection();
    db.close();
    db.setHostName(m_dir.filePath(QStringLiteral("manca")));
    EXPECT_NE(m_conn.BeginTrans(), 0);
    const MessaggioMostrato& salvataggio = Unico("No such file or directory");
    EXPECT_TRUE(salvataggio.testo.startsWith(Testo(TS_NON_SALVATO_IRRAGGIUNGIBILE).section(QStringLiteral("%1"), 0, 0)))
        << salvataggio.testo.toStdString();
}

// Another user's session holds a table past the lock timeout: a read says
// the database is busy, a save that nothing was saved; each once. The reads
// that wait for the same holder in vain are told once, until the database
// answers again.
TEST_P(MessaggiChiari, TabellaBloccataDaUnAltraSessione)
{
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("CREATE TABLE LIBERA (A INTEGER)")));
    ServerProva::ServerProprio::Blocco blocco(ServerProva::Cartella(), m_db->Nome(), QStringLiteral("righe"),
                                              QStringLiteral("ACCESS EXCLUSIVE"));
    ASSERT_TRUE(blocco.Preso());
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("SET lock_timeout = 200")));
    EXPECT_EQ(Conta(m_conn, QStringLiteral("SELECT count(*) FROM RIGHE")), -1);
    EXPECT_EQ(Conta(m_conn, QStringLiteral("SELECT count(*) FROM RIGHE")), -1);
    EXPECT_EQ(Unico("lock timeout").testo, Testo(TS_OCCUPATO));
    m_mostrati.clear();
    EXPECT_EQ(Conta(m_conn, QStringLiteral("SELECT count(*) FROM LIBERA")), 0);
    EXPECT_EQ(Conta(m_conn, QStringLiteral("SELECT count(*) FROM RIGHE")), -1);
    EXPECT_EQ(Unico("lock timeout").testo, Testo(TS_OCCUPATO));
    m_mostrati.clear();

    ASSERT_EQ(m_conn.BeginTrans(), 0);
    EXPECT_FALSE(m_conn.Execute(QStringLiteral("DELETE FROM RIGHE WHERE A = ?1"), {1}));
    EXPECT_FALSE(m_conn.Execute(QStringLiteral("INSERT INTO RIGHE VALUES (?1)"), {1}));
    EXPECT_NE(m_conn.CommitTrans(), 0);
    EXPECT_EQ(Unico("lock timeout").testo, Testo(TS_NON_SALVATO_OCCUPATO));
    EXPECT_TRUE(m_conn.SalvataggioSpiegato());
}

// The password box closed unanswered: the program says it did not connect
// (not that the server refused anything) and how to connect, reads the local
// file, and does not ask again for the other databases of that server.
TEST_P(MessaggiChiari, PasswordNonData)
{
    qputenv("PGPASSFILE", QFile::encodeName(m_dir.filePath(QStringLiteral("nessuno"))));
    const QString locale = m_dir.filePath(QStringLiteral("comp.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/comp.db"), locale));
    // A login of its own: the answer is remembered per server and user.
    const QString utente = QStringLiteral("annulla%1").arg(QString::fromLatin1(GetParam()).toLower());
    for (const char* nome : {"comp.udl", "hrecprj.udl"}) {
        QFile udl(m_dir.filePath(QLatin1String(nome)));
        ASSERT_TRUE(udl.open(QIODevice::WriteOnly));
        udl.write(ServerProva::TestoDataLink(m_db->Nome()).replace(QStringLiteral("User=pluvina"), QStringLiteral("User=") + utente).toUtf8());
    }
    int chieste = 0;
    CSostituisciModali modali([&](QDialog&) {
        ++chieste;
        return int(QDialog::Rejected);
    });
    ADOConn c, d;
    ASSERT_TRUE(c.Open(m_dir.filePath(QStringLiteral("comp.mdb"))));
    EXPECT_TRUE(c.SolaLettura());
    // The status bar's reason: no password given, not a server out of reach.
    EXPECT_TRUE(c.PasswordNonData());
    EXPECT_FALSE(c.StrutturaVecchia());
    EXPECT_FALSE(d.Open(m_dir.filePath(QStringLiteral("hrecprj.udl"))));
    EXPECT_EQ(chieste, 1);
    const QString server = QStringLiteral("%1@%2:%3").arg(utente, ServerProva::Cartella(), ServerProva::Porta());
    const MessaggioMostrato& m = Unico("no password supplied");
    EXPECT_EQ(m.testo, Testo(TS_PASSWORD_NON_DATA).arg(server) + QStringLiteral("\n\n")
                           + Testo(TS_PROSEGUE_LOCALE).arg(QDir::toNativeSeparators(locale)));
    ServerProva::UsaFilePassword();
}

INSTANTIATE_TEST_SUITE_P(Lingue, MessaggiChiari, ::testing::Values("Italiano", "English"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(Database, SchemiSuServer,
                         ::testing::Values("zoza", "miscele", "comp", "hrecprj", "hreczap", "disegni"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
