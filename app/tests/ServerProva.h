#pragma once
// The throwaway PostgreSQL server of a test run (scripts/server-prova, started
// once by CTest's fixture "server_prova" and named by PLUVINA_SERVER_PROVA).
// Each test gets a database of its own, empty or copied from one of the
// program's databases built on the server once per run.
#include "ADOConn.h"
#include "SchemaServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <gtest/gtest.h>
#include <optional>

namespace ServerProva {

inline QString Cartella()
{
    return qEnvironmentVariable("PLUVINA_SERVER_PROVA");
}

// Why the tests that need the server cannot run, or nothing when they can.
inline std::optional<QString> Motivo()
{
    const QString dir = Cartella();
    if (dir.isEmpty())
        return QStringLiteral("no test server: run through CTest, or start scripts/server-prova start DIR "
                              "and set PLUVINA_SERVER_PROVA=DIR");
    QFile motivo(dir + QStringLiteral("/motivo"));
    if (motivo.open(QIODevice::ReadOnly))
        return QStringLiteral("no test server: ") + QString::fromUtf8(motivo.readAll()).trimmed();
    if (!QFile::exists(dir + QStringLiteral("/porta")))
        return QStringLiteral("no test server in %1").arg(dir);
    return std::nullopt;
}

inline QString Porta(const QString& cartella = Cartella())
{
    QFile f(cartella + QStringLiteral("/porta"));
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll()).trimmed();
}

inline QString Password(const QString& cartella = Cartella())
{
    QFile f(cartella + QStringLiteral("/password"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll()).trimmed();
}

// The password reaches the program as it would on a user's machine: through
// PostgreSQL's password file.
inline void UsaFilePassword(const QString& cartella = Cartella())
{
    qputenv("PGPASSFILE", QFile::encodeName(cartella + QStringLiteral("/pgpass")));
}

inline QString TestoDataLink(const QString& database, const QString& extra = {}, const QString& cartella = Cartella())
{
    return QStringLiteral("Driver=QPSQL;Host=%1;Port=%2;Database=%3;User=pluvina%4\n")
        .arg(cartella, Porta(cartella), database, extra);
}

inline void ScriviDataLink(const QString& file, const QString& database, const QString& extra = {},
                           const QString& cartella = Cartella())
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
    f.write(TestoDataLink(database, extra, cartella).toUtf8());
}

// A session of the tests' own, outside the layer under test, on `database`
// of the server in `cartella`; closed with the object.
class Sessione {
public:
    Sessione(const QString& cartella, const QString& database)
        : m_nome(QStringLiteral("server-prova-%1").arg(reinterpret_cast<quintptr>(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nome);
        db.setHostName(cartella);
        db.setPort(Porta(cartella).toInt());
        db.setUserName(QStringLiteral("pluvina"));
        db.setPassword(Password(cartella));
        db.setDatabaseName(database);
        db.open();
    }
    ~Sessione()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_nome, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_nome);
    }
    Sessione(const Sessione&) = delete;
    Sessione& operator=(const Sessione&) = delete;
    QSqlDatabase Db() const { return QSqlDatabase::database(m_nome, false); }

private:
    QString m_nome;
};

// The server's maintenance database, for creating and dropping the tests'
// databases.
class Amministrazione {
public:
    explicit Amministrazione(const QString& cartella = Cartella()) : m_sessione(cartella, QStringLiteral("postgres")) {}
    QString Esegui(const QString& sql)
    {
        QSqlQuery q(m_sessione.Db());
        return q.exec(sql) ? QString() : q.lastError().text();
    }
    QVariant Valore(const QString& sql)
    {
        QSqlQuery q(m_sessione.Db());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }

private:
    Sessione m_sessione;
};

// The program's database `nome` (a folder of data/db) built on the server
// once per run, by whichever test asks first, as a template for copies.
inline QString Modello(Amministrazione& admin, const QString& nome, const QString& cartellaScript,
                       const QString& cartella = Cartella())
{
    const QString modello = QStringLiteral("modello_") + nome;
    admin.Valore(QStringLiteral("SELECT pg_advisory_lock(7001)"));
    if (!admin.Valore(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = '%1'").arg(modello)).isValid()) {
        admin.Esegui(QStringLiteral("CREATE DATABASE %1").arg(modello));
        const QString udl = QDir::temp().filePath(QStringLiteral("%1-%2.udl").arg(modello).arg(QCoreApplication::applicationPid()));
        ScriviDataLink(udl, modello, {}, cartella);
        {
            ADOConn conn;
            const QString errore = conn.Open(udl) ? CreaSchemaServer(conn, cartellaScript) : QStringLiteral("open failed");
            EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
            if (!errore.isEmpty())
                admin.Esegui(QStringLiteral("DROP DATABASE %1").arg(modello));
        }
        QFile::remove(udl);
    }
    admin.Valore(QStringLiteral("SELECT pg_advisory_unlock(7001)"));
    return modello;
}

// A database of the test's own, dropped when the object goes.
class Database {
public:
    // Empty, or a copy of the program's database `programma` ("zoza", ...).
    explicit Database(const QString& programma = {}, const QString& cartella = Cartella())
        : m_admin(cartella), m_nome(QStringLiteral("prova_%1_%2").arg(QCoreApplication::applicationPid()).arg(++Contatore()))
    {
        const QString modello = programma.isEmpty()
            ? QString()
            : Modello(m_admin, programma, QStringLiteral(PLUVINA_DATA_DB "/") + programma, cartella);
        const QString errore = m_admin.Esegui(
            QStringLiteral("CREATE DATABASE %1 STRATEGY FILE_COPY%2").arg(m_nome, modello.isEmpty() ? QString() : QStringLiteral(" TEMPLATE ") + modello));
        EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    }
    ~Database() { m_admin.Esegui(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_nome)); }
    QString Nome() const { return m_nome; }
    Amministrazione& Admin() { return m_admin; }

private:
    static int& Contatore()
    {
        static int n = 0;
        return n;
    }
    Amministrazione m_admin;
    QString m_nome;
};

// A server of the test's own, beside the run's, for stopping and starting
// under a running program as a server is restarted; removed with the object.
class ServerProprio {
public:
    ServerProprio()
        : m_cartella(ServerProva::Cartella() + QStringLiteral("-proprio-%1").arg(QCoreApplication::applicationPid()))
    {
        Script(QStringLiteral("start"));
    }
    ~ServerProprio() { Script(QStringLiteral("stop")); }
    ServerProprio(const ServerProprio&) = delete;
    ServerProprio& operator=(const ServerProprio&) = delete;

    QString Cartella() const { return m_cartella; }
    bool Avviato() const { return QFile::exists(m_cartella + QStringLiteral("/porta")); }
    bool Ferma() { return Script(QStringLiteral("pause")); }
    bool Riprendi() { return Script(QStringLiteral("resume")); }
    // Stops the server from `processo` as soon as a session of `database`
    // is held inside a statement by a Trattenuta, as an administrator stops
    // it under a save that is under way: whenever that happens, the
    // statement has not ended.
    void FermaDuranteLaScrittura(QProcess& processo, const QString& database) const
    {
        processo.start(QStringLiteral("sh"),
                       {QStringLiteral("-c"),
                        QStringLiteral("PATH=$PATH:$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1); "
                                       "until [ \"$(psql -h \"$1\" -p \"$2\" -U pluvina -d \"$3\" -tAc "
                                       "\"SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep' "
                                       "AND datname = current_database()\" 2>/dev/null)\" -gt 0 ] 2>/dev/null; do "
                                       "sleep 0.1; done; exec \"$0\" pause \"$1\""),
                        QStringLiteral(SERVER_PROVA_SCRIPT), m_cartella, Porta(m_cartella), database});
    }
    // The stop FermaDuranteLaScrittura started has ended and stopped the
    // server. It may have ended already while the program answered events,
    // where waiting for it would say it never ran.
    static bool Fermato(QProcess& processo)
    {
        if (processo.state() != QProcess::NotRunning && !processo.waitForFinished(-1))
            return false;
        return processo.error() != QProcess::FailedToStart && processo.exitStatus() == QProcess::NormalExit
            && processo.exitCode() == 0;
    }
    // A session of its own on `database` that keeps every other session from
    // writing into `tabella` (reading it stays free; in ACCESS EXCLUSIVE mode
    // reading too) until it is closed.
    class Blocco {
    public:
        Blocco(const QString& cartella, const QString& database, const QString& tabella,
               const QString& modo = QStringLiteral("EXCLUSIVE"))
            : m_sessione(cartella, database)
        {
            QSqlDatabase db = m_sessione.Db();
            m_bPreso = db.isOpen() && db.transaction()
                    && QSqlQuery(db).exec(QStringLiteral("LOCK TABLE %1 IN %2 MODE").arg(tabella, modo));
        }
        bool Preso() const { return m_bPreso; }

    private:
        Sessione m_sessione;
        bool m_bPreso = false;
    };

    // Holds every row written into `tabella` of `database` from now on: a
    // trigger of its own makes the statement sleep inside the server, never
    // ending by itself, until the server stops or the trigger is removed
    // (Togli, once the server is back; a session held now is not let go).
    class Trattenuta {
    public:
        Trattenuta(const QString& cartella, const QString& database, const QString& tabella)
            : m_cartella(cartella), m_database(database), m_tabella(tabella)
        {
            Sessione sessione(m_cartella, m_database);
            QSqlQuery q(sessione.Db());
            m_bPresa = q.exec(QStringLiteral("CREATE FUNCTION pluvina_trattieni() RETURNS trigger LANGUAGE plpgsql AS "
                                             "$$ BEGIN PERFORM pg_sleep(86400); RETURN NEW; END $$"))
                    && q.exec(QStringLiteral("CREATE TRIGGER pluvina_trattieni BEFORE INSERT OR UPDATE ON %1 "
                                             "FOR EACH ROW EXECUTE FUNCTION pluvina_trattieni()")
                                  .arg(m_tabella));
        }
        ~Trattenuta() { Togli(); }
        Trattenuta(const Trattenuta&) = delete;
        Trattenuta& operator=(const Trattenuta&) = delete;
        bool Presa() const { return m_bPresa; }
        bool Togli()
        {
            if (!m_bPresa)
                return true;
            Sessione sessione(m_cartella, m_database);
            QSqlQuery q(sessione.Db());
            m_bPresa = !(q.exec(QStringLiteral("DROP TRIGGER pluvina_trattieni ON %1").arg(m_tabella))
                         && q.exec(QStringLiteral("DROP FUNCTION pluvina_trattieni()")));
            return !m_bPresa;
        }

    private:
        QString m_cartella, m_database, m_tabella;
        bool m_bPresa = false;
    };

private:
    bool Script(const QString& azione)
    {
        return QProcess::execute(QStringLiteral(SERVER_PROVA_SCRIPT), {azione, m_cartella}) == 0;
    }
    QString m_cartella;
};

} // namespace ServerProva

#define SALTA_SENZA_SERVER()                                                                       \
    if (const auto motivo = ServerProva::Motivo())                                                 \
    GTEST_SKIP() << motivo->toStdString()
