#include "ADOConn.h"

#include "ErroriDatabase.h"
#include "EseguiLegata.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

namespace {

QString NuovoNomeConnessione()
{
    static QAtomicInt contatore;
    return QStringLiteral("ADOConn-%1").arg(contatore.fetchAndAddRelaxed(1));
}

// Two programs may share a file: readers do not block the writer (WAL) and a
// writer waits for a lock instead of failing at once.
constexpr int ATTESA_BLOCCO_MS = 5000;

QSqlError ErroreFileMancante(const QString& file)
{
    return QSqlError(QStringLiteral("Could not find file '%1'.").arg(file),
                     QStringLiteral("Could not find file '%1'.").arg(file), QSqlError::ConnectionError,
                     QStringLiteral("-2147467259"));
}

} // namespace

ADOConn::ADOConn() : m_nomeConnessione(NuovoNomeConnessione()) {}

ADOConn::~ADOConn()
{
    Close();
}

void ADOConn::Close()
{
    if (!QSqlDatabase::contains(m_nomeConnessione))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_nomeConnessione, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_nomeConnessione);
    m_querySalvate.reset();
    m_bTransazione = false;
}

bool ADOConn::Open(const QString& dataSource, const QString& password, const QString& provider,
                   const QString& extra)
{
    Close();
    const QString fornitore = provider.isEmpty() ? QString::fromLatin1(PROVIDER_PREDEFINITO) : provider;
    if (dataSource.contains(QStringLiteral(".udl"))) {
        m_testoConnessione = QStringLiteral("File Name=%1;").arg(dataSource);
        return ApriDataLink(dataSource);
    }
    m_testoConnessione = QStringLiteral("Data Source = %1;Provider=%2;").arg(dataSource, fornitore);
    if (!extra.isEmpty())
        m_testoConnessione += extra;
    if (!password.isEmpty() && fornitore == QLatin1String(PROVIDER_PREDEFINITO))
        m_testoConnessione += QStringLiteral(";Jet OLEDB:Database Password=********");
    QString file = dataSource;
    if (file.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
        file = file.left(file.size() - 4) + QStringLiteral(".db");
    return ApriSqlite(file, extra);
}

bool ADOConn::ApriSqlite(const QString& file, const QString& extra)
{
    if (!QFileInfo(file).isFile()) {
        ReportOleDbError(ErroreFileMancante(file), Sorgente());
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nomeConnessione);
    db.setDatabaseName(file);
    QString opzioni = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(ATTESA_BLOCCO_MS);
    if (!extra.isEmpty())
        opzioni += QLatin1Char(';') + extra;
    db.setConnectOptions(opzioni);
    if (!db.open()) {
        ReportOleDbError(db.lastError(), Sorgente());
        Close();
        return false;
    }
    QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    return Verifica();
}

// A Data Link file holds one connection text "Driver=...;Database=...;"
// (optionally Host, Port, User, Password, Options); lines starting with '['
// or ';' are comments. A relative database path is taken from the file's
// folder.
bool ADOConn::ApriDataLink(const QString& fileUdl)
{
    QFile f(fileUdl);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ReportOleDbError(ErroreFileMancante(fileUdl), Sorgente());
        return false;
    }
    QHash<QString, QString> valori;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString riga = in.readLine().trimmed();
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('[')) || riga.startsWith(QLatin1Char(';')))
            continue;
        for (const QString& parte : riga.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype uguale = parte.indexOf(QLatin1Char('='));
            if (uguale > 0)
                valori.insert(parte.left(uguale).trimmed().toLower(), parte.mid(uguale + 1).trimmed());
        }
    }
    const QString driver = valori.value(QStringLiteral("driver"), QStringLiteral("QSQLITE"));
    QString database = valori.value(QStringLiteral("database"));
    if (driver == QLatin1String("QSQLITE")) {
        if (QFileInfo(database).isRelative())
            database = QFileInfo(fileUdl).dir().filePath(database);
        return ApriSqlite(database, valori.value(QStringLiteral("options")));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_nomeConnessione);
    db.setDatabaseName(database);
    db.setHostName(valori.value(QStringLiteral("host")));
    if (valori.contains(QStringLiteral("port")))
        db.setPort(valori.value(QStringLiteral("port")).toInt());
    db.setUserName(valori.value(QStringLiteral("user")));
    db.setPassword(valori.value(QStringLiteral("password")));
    db.setConnectOptions(valori.value(QStringLiteral("options")));
    if (!db.isValid() || !db.open()) {
        ReportOleDbError(db.lastError(), Sorgente());
        Close();
        return false;
    }
    return true;
}

// SQLite opens any file lazily: reading the schema proves it is a database.
bool ADOConn::Verifica()
{
    QSqlQuery q(GetConnection());
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        MostraErroreDatabase(q.lastError(), Sorgente());
        Close();
        return false;
    }
    return true;
}

bool ADOConn::IsOpen() const
{
    return QSqlDatabase::contains(m_nomeConnessione) && GetConnection().isOpen();
}

QSqlDatabase ADOConn::GetConnection() const
{
    return QSqlDatabase::database(m_nomeConnessione, false);
}

QString ADOConn::Sorgente() const
{
    const QString driver = QSqlDatabase::contains(m_nomeConnessione) ? GetConnection().driverName() : QString();
    return driver.isEmpty() || driver == QLatin1String("QSQLITE") ? QStringLiteral("SQLite") : driver;
}

bool ADOConn::Execute(const QString& sql)
{
    return Execute(sql, {});
}

bool ADOConn::Execute(const QString& sql, const QVariantList& parametri)
{
    if (!IsOpen())
        return false;
    QSqlQuery q(GetConnection());
    const QSqlError errore = parametri.isEmpty() ? (q.exec(sql) ? QSqlError() : q.lastError())
                                                 : EseguiLegata(q, sql, parametri);
    if (errore.isValid())
        MostraErroreDatabase(errore, Sorgente());
    return !errore.isValid();
}

bool ADOConn::Sqlite() const
{
    return GetConnection().driverName() == QLatin1String("QSQLITE");
}

long ADOConn::Transazione(const QString& istruzione)
{
    if (!IsOpen())
        return -1;
    QSqlDatabase db = GetConnection();
    QSqlError errore;
    if (Sqlite()) {
        QSqlQuery q(db);
        if (!q.exec(istruzione))
            errore = q.lastError();
    } else {
        const bool riuscito = istruzione.startsWith(QLatin1String("BEGIN")) ? db.transaction()
                            : istruzione == QLatin1String("COMMIT")          ? db.commit()
                                                                             : db.rollback();
        if (!riuscito)
            errore = db.lastError();
    }
    if (!errore.isValid())
        return 0;
    MostraErroreDatabase(errore, Sorgente());
    bool numerico = false;
    const long codice = errore.nativeErrorCode().toLong(&numerico);
    return numerico && codice != 0 ? codice : -1;
}

long ADOConn::BeginTrans()
{
    // IMMEDIATE: the write lock is taken now, while waiting for it is still
    // possible; a deferred transaction that has read first cannot wait.
    const long esito = Transazione(Sqlite() ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    if (esito == 0)
        m_bTransazione = true;
    return esito;
}

long ADOConn::CommitTrans()
{
    const long esito = Transazione(QStringLiteral("COMMIT"));
    if (esito != 0 && m_bTransazione && Sqlite()) {
        // SQLite keeps a transaction whose commit failed open: end it, so that
        // nothing of it is committed later by chance.
        QSqlQuery(GetConnection()).exec(QStringLiteral("ROLLBACK"));
    }
    m_bTransazione = false;
    return esito;
}

long ADOConn::RollbackTrans()
{
    if (!m_bTransazione)
        return 0;
    m_bTransazione = false;
    if (!Sqlite())
        return Transazione(QStringLiteral("ROLLBACK"));
    // An error that SQLite answers by rolling back itself leaves nothing to
    // roll back: that is no failure.
    QSqlQuery q(GetConnection());
    if (q.exec(QStringLiteral("ROLLBACK"))
        || q.lastError().databaseText().contains(QLatin1String("no transaction is active")))
        return 0;
    MostraErroreDatabase(q.lastError(), Sorgente());
    return -1;
}

std::optional<QString> ADOConn::TestoQuerySalvata(const QString& nome)
{
    if (!IsOpen())
        return std::nullopt;
    if (!m_querySalvate) {
        m_querySalvate.emplace();
        QSqlDatabase db = GetConnection();
        if (db.tables().contains(QStringLiteral("QUERY_SALVATE"), Qt::CaseInsensitive)) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (q.exec(QStringLiteral("SELECT NOME, TESTO FROM QUERY_SALVATE"))) {
                while (q.next())
                    m_querySalvate->insert(q.value(0).toString().toLower(), q.value(1).toString());
            }
        }
    }
    const auto it = m_querySalvate->constFind(nome.toLower());
    if (it == m_querySalvate->constEnd())
        return std::nullopt;
    return *it;
}
