#include "ADOConn.h"

#include "AccessoServer.h"
#include "CPluvinaApp.h"
#include "ErroriDatabase.h"
#include "EseguiLegata.h"
#include "Interazione.h"
#include "StrutturaServer.h"
#include "TestiServer.h"

#include <QAtomicInt>
#include <algorithm>
#include <initializer_list>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlIndex>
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

// Writers on a server take this advisory lock when their transaction begins,
// as an SQLite writer takes the file's write lock: the callers' read-then-
// write steps (next number, delete-and-rewrite) stay whole. The lock is the
// database's own; it ends with the transaction.
constexpr qint64 CHIAVE_BLOCCO_SCRITTURA = 0x506C7576696E61; // "Pluvina"

// The server wants a password, or refused the one given ("no password
// supplied", "password authentication failed"; the word stays in the
// translations of the client library and the server).
bool PasswordRichiesta(const QSqlError& errore)
{
    return errore.databaseText().contains(QLatin1String("password"), Qt::CaseInsensitive);
}

// The user's own login name on the server, from the configuration of the
// running program (section Server, value User), when there is one.
QString UtenteConfigurato()
{
    auto* app = dynamic_cast<CPluvinaApp*>(QCoreApplication::instance());
    return app ? app->GetProfileString(QStringLiteral("Server"), QStringLiteral("User")) : QString();
}

// The servers (and databases) whose absence the user has been told of: the
// program opens several databases on one server, the drawing database even
// twice, and reads many times while a server is away; one message says it.
// Forgotten once the server is reached again.
QSet<QString>& ServerSegnalati()
{
    static QSet<QString> segnalati;
    return segnalati;
}

void MostraUnaVolta(const QString& chiave, const QString& testo, const QString& dettagli)
{
    if (ServerSegnalati().contains(chiave))
        return;
    ServerSegnalati().insert(chiave);
    MessaggioDiGuasto(testo, dettagli, QStringLiteral("PostgreSQL"));
}

bool ContieneUno(const QString& testo, std::initializer_list<const char*> parti)
{
    return std::any_of(parti.begin(), parti.end(),
                       [&](const char* p) { return testo.contains(QLatin1String(p), Qt::CaseInsensitive); });
}

// The loss of the connection itself (the server stopped or restarted, the
// network), not a fault of the statement: SQLSTATE class 08 and the
// server's shutdown codes, or the client library's own words when the
// server could no longer answer.
bool ConnessionePersa(const QSqlError& errore)
{
    const QString codice = errore.nativeErrorCode();
    if (codice.startsWith(QLatin1String("08")) || codice == QLatin1String("57P01") || codice == QLatin1String("57P02")
        || codice == QLatin1String("57P03"))
        return true;
    return ContieneUno(errore.databaseText() + QLatin1Char(' ') + errore.driverText(),
                       {"server closed the connection", "no connection to the server", "terminating connection",
                        "could not receive data from server", "could not send data to server",
                        "connection to server", "SSL SYSCALL error"});
}

// Another user's save held what this one waited for past the lock timeout,
// or the two saves deadlocked: the database was busy (on a file, SQLite's
// busy and locked codes).
bool Occupato(const QSqlError& errore)
{
    const QString codice = errore.nativeErrorCode();
    return codice == QLatin1String("55P03") || codice == QLatin1String("40P01") || codice == QLatin1String("40001")
        || codice == QLatin1String("5") || codice == QLatin1String("6");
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
    m_tabelle.clear();
    m_bTransazione = false;
    m_bSolaLettura = false;
    m_bStrutturaVecchia = false;
    m_bPasswordNonData = false;
    m_serverMancante.clear();
}

bool ADOConn::Open(const QString& dataSource, const QString& password, const QString& provider,
                   const QString& extra)
{
    Close();
    const QString fornitore = provider.isEmpty() ? QString::fromLatin1(PROVIDER_PREDEFINITO) : provider;
    if (dataSource.contains(QStringLiteral(".udl"))) {
        m_testoConnessione = QStringLiteral("File Name=%1;").arg(dataSource);
        Motivo motivo;
        m_pMotivo = &motivo;
        const bool aperto = ApriDataLink(dataSource);
        m_pMotivo = nullptr;
        if (!motivo.testo.isEmpty())
            MostraUnaVolta(m_chiaveMotivo, motivo.testo, motivo.dettagli);
        return aperto;
    }
    m_testoConnessione = QStringLiteral("Data Source = %1;Provider=%2;").arg(dataSource, fornitore);
    if (!extra.isEmpty())
        m_testoConnessione += extra;
    if (!password.isEmpty() && fornitore == QLatin1String(PROVIDER_PREDEFINITO))
        m_testoConnessione += QStringLiteral(";Jet OLEDB:Database Password=********");
    QString file = dataSource;
    if (file.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
        file = file.left(file.size() - 4) + QStringLiteral(".db");
    return ApriFile(file, extra);
}

// A Data Link file beside the database (zoza.udl by zoza.db) moves it to the
// server that the file names. When the server cannot be used, the program
// goes on with the local file, and says so. One step only: what the Data
// Link file names is opened as it is.
bool ADOConn::ApriFile(const QString& file, const QString& extra)
{
    const QString dataLink = QFileInfo(file).path() + QLatin1Char('/') + QFileInfo(file).completeBaseName()
                           + QStringLiteral(".udl");
    if (!m_fileLocale.isEmpty() || !QFileInfo(dataLink).isFile())
        return ApriSqlite(file, extra);
    Motivo* esterno = m_pMotivo;
    Motivo motivo;
    m_pMotivo = &motivo;
    m_fileLocale = file;
    const bool aperto = ApriDataLink(dataLink);
    m_fileLocale.clear();
    m_pMotivo = esterno;
    if (aperto) {
        m_testoConnessione = QStringLiteral("File Name=%1;").arg(dataLink);
        return true;
    }
    const QString login = m_login;
    const bool strutturaVecchia = m_bStrutturaVecchia;
    const bool passwordNonData = m_bPasswordNonData;
    if (!QFileInfo(file).isFile()) {
        if (!motivo.testo.isEmpty())
            MostraUnaVolta(m_chiaveMotivo, motivo.testo, motivo.dettagli);
        return false;
    }
    // The local file is only read: what would be saved there would take
    // numbers the shared database already uses, and stay out of the
    // team's sight. A server of an earlier layout waits for its
    // administrator, not for the network.
    if (!motivo.testo.isEmpty())
        MostraUnaVolta(m_chiaveMotivo,
                       motivo.testo + QStringLiteral("\n\n")
                           + TestoServer(strutturaVecchia ? TS_PROSEGUE_LOCALE_STRUTTURA : TS_PROSEGUE_LOCALE)
                                 .arg(QDir::toNativeSeparators(file)),
                       motivo.dettagli);
    else
        MessaggioDiGuasto(TestoServer(TS_DATA_LINK_INUTILE)
                              .arg(QDir::toNativeSeparators(dataLink), QDir::toNativeSeparators(file)));
    const QString opzioni = extra.isEmpty() ? QStringLiteral("QSQLITE_OPEN_READONLY")
                                            : extra + QStringLiteral(";QSQLITE_OPEN_READONLY");
    if (!ApriSqlite(file, opzioni))
        return false;
    m_bSolaLettura = true;
    m_bStrutturaVecchia = strutturaVecchia;
    m_bPasswordNonData = passwordNonData;
    m_serverMancante = login.isEmpty() ? QDir::toNativeSeparators(dataLink) : login;
    return true;
}

bool ADOConn::ApriSqlite(const QString& file, const QString& extra)
{
    m_file = file;
    if (!QFileInfo(file).isFile()) {
        MostraAvvisoDatabase(TestoServer(TS_FILE_MANCANTE).arg(file), Sorgente());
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
        MostraAvvisoDatabase(TestoServer(TS_FILE_MANCANTE).arg(fileUdl), Sorgente());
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
        // The file it names may have its own Data Link file beside it
        // (ARCHIVI/disegni.udl by ARCHIVI/disegni.db), as a database named by
        // its path has.
        return ApriFile(database, valori.value(QStringLiteral("options")));
    }
    if (driver == QLatin1String("QPSQL"))
        return ApriServer(fileUdl, valori);
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_nomeConnessione);
    db.setDatabaseName(database);
    db.setHostName(valori.value(QStringLiteral("host")));
    if (valori.contains(QStringLiteral("port")))
        db.setPort(valori.value(QStringLiteral("port")).toInt());
    db.setUserName(valori.value(QStringLiteral("user")));
    db.setConnectOptions(valori.value(QStringLiteral("options")));
    if (!db.isValid() || !db.open()) {
        ReportOleDbError(db.lastError(), Sorgente());
        Close();
        return false;
    }
    return true;
}

// A PostgreSQL server: Host (a name, an address or a socket folder), Port,
// Database, User (the user's configured Server\User comes first) and
// Options (connection options of the driver). A password written in the
// file is refused: it would lie in the clear in a shared folder.
bool ADOConn::ApriServer(const QString& fileUdl, const QHash<QString, QString>& valori)
{
    if (valori.contains(QStringLiteral("password"))) {
        MessageBox(TestoServer(TS_PASSWORD_IN_CHIARO).arg(QDir::toNativeSeparators(fileUdl)), QString(),
                   MB_OK | MB_ICONWARNING);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nomeConnessione);
    if (!db.isValid()) {
        MostraAvvisoDatabase(TestoServer(TS_DRIVER_POSTGRESQL), QStringLiteral("PostgreSQL"));
        Close();
        return false;
    }
    const QString host = valori.value(QStringLiteral("host"));
    const int porta = valori.value(QStringLiteral("port"), QStringLiteral("5432")).toInt();
    QString utente = UtenteConfigurato();
    if (utente.isEmpty())
        utente = valori.value(QStringLiteral("user"));
    db.setDatabaseName(valori.value(QStringLiteral("database")));
    db.setHostName(host);
    db.setPort(porta);
    db.setUserName(utente);
    QString opzioni = QStringLiteral("connect_timeout=10");
    if (!valori.value(QStringLiteral("options")).isEmpty())
        opzioni += QLatin1Char(';') + valori.value(QStringLiteral("options"));
    db.setConnectOptions(opzioni);
    m_server = QStringLiteral("%1@%2:%3").arg(utente, host.isEmpty() ? QStringLiteral("localhost") : host).arg(porta);
    m_login = m_server + QLatin1Char('/') + db.databaseName();

    // Without a password libpq reads its password file; the user is asked
    // only when the server still wants one, once for every database of the
    // same login on that server.
    if (const auto ricordata = AccessoServer::Ricordata(m_server))
        db.setPassword(*ricordata);
    bool aperto = db.open();
    // Closing the box unanswered means "not now": the other databases of
    // that login on the server do not ask again.
    bool annullata = false;
    for (int tentativo = 0; !aperto && PasswordRichiesta(db.lastError()) && tentativo < 3; ++tentativo) {
        AccessoServer::Dimentica(m_server);
        const bool provata = tentativo > 0 || !db.password().isEmpty();
        const auto password = AccessoServer::Rinunciata(m_server) ? std::nullopt : AccessoServer::Chiedi(m_server, provata);
        if (!password) {
            AccessoServer::Rinuncia(m_server);
            annullata = !provata;
            break;
        }
        db.setPassword(*password);
        aperto = db.open();
        if (aperto)
            AccessoServer::Ricorda(m_server, *password);
    }
    if (!aperto) {
        ServerIrraggiungibile(db.lastError(), annullata);
        Close();
        m_bPasswordNonData = annullata;
        return false;
    }
    if (!PreparaSessione()) {
        Close();
        return false;
    }
    // A database built by an older version lacks what this one reads and
    // writes: better the local file for reading than a save that fails on
    // a missing column halfway through.
    if (const QStringList mancanti = StrutturaMancante(db, m_fileLocale); !mancanti.isEmpty()) {
        constexpr int ELENCATI = 12;
        QString elenco = mancanti.mid(0, ELENCATI).join(QStringLiteral(", "));
        if (mancanti.size() > ELENCATI)
            elenco += TestoServer(TS_E_ALTRI).arg(mancanti.size() - ELENCATI);
        const Motivo motivo{TestoServer(TS_STRUTTURA_VECCHIA).arg(m_login), TestoServer(TS_MANCANTI).arg(elenco)};
        m_chiaveMotivo = m_login;
        if (m_pMotivo)
            *m_pMotivo = motivo;
        else
            MessaggioDiGuasto(motivo.testo, motivo.dettagli, QStringLiteral("PostgreSQL"));
        Close();
        m_bStrutturaVecchia = true;
        return false;
    }
    ServerRaggiunto();
    return true;
}

// A writer waits for another's transaction as long as an SQLite writer waits
// for the file. The session's first sequence number makes the autonumber of
// later inserts readable: the driver asks lastval(), which fails (and spoils
// the transaction) in a session that has drawn no number yet.
bool ADOConn::PreparaSessione()
{
    QSqlQuery q(GetConnection());
    if (q.exec(QStringLiteral("SET lock_timeout = %1").arg(ATTESA_BLOCCO_MS))
        && q.exec(QStringLiteral("CREATE TEMPORARY SEQUENCE IF NOT EXISTS pluvina_sessione"))
        && q.exec(QStringLiteral("SELECT nextval('pluvina_sessione')")))
        return true;
    ReportOleDbError(q.lastError(), QStringLiteral("PostgreSQL"));
    return false;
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

ADOConn::Tabella ADOConn::Descrizione(const QString& tabella) const
{
    const QString chiave = tabella.toLower();
    if (const auto it = m_tabelle.constFind(chiave); it != m_tabelle.constEnd())
        return *it;
    Tabella descrizione;
    QSqlDatabase db = GetConnection();
    const QStringList tabelle = db.tables();
    const auto trovata = std::find_if(tabelle.begin(), tabelle.end(), [&](const QString& t) {
        return t.compare(tabella, Qt::CaseInsensitive) == 0;
    });
    if (trovata != tabelle.end()) {
        descrizione.nome = *trovata;
        descrizione.colonne = db.record(descrizione.nome);
        const QSqlIndex indice = db.primaryIndex(descrizione.nome);
        for (int i = 0; i < indice.count(); ++i)
            descrizione.chiave << indice.fieldName(i);
    }
    // An SQLite file may change under the program (the maintenance tool):
    // only a server's answers are kept.
    if (Server())
        m_tabelle.insert(chiave, descrizione);
    return descrizione;
}

QString ADOConn::NomeTabella(const QString& tabella) const
{
    return IsOpen() ? Descrizione(tabella).nome : QString();
}

QSqlRecord ADOConn::Colonne(const QString& tabella) const
{
    return IsOpen() ? Descrizione(tabella).colonne : QSqlRecord();
}

QStringList ADOConn::Chiave(const QString& tabella) const
{
    return IsOpen() ? Descrizione(tabella).chiave : QStringList();
}

QString ADOConn::Sorgente() const
{
    const QString driver = QSqlDatabase::contains(m_nomeConnessione) ? GetConnection().driverName() : QString();
    if (driver == QLatin1String("QPSQL"))
        return QStringLiteral("PostgreSQL");
    return driver.isEmpty() || driver == QLatin1String("QSQLITE") ? QStringLiteral("SQLite") : driver;
}

bool ADOConn::Execute(const QString& sql)
{
    return Execute(sql, {});
}

bool ADOConn::Execute(const QString& sql, const QVariantList& parametri)
{
    if (!Ripristina())
        return false;
    static const QRegularExpression schema(QStringLiteral("^\\s*(CREATE|DROP|ALTER)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (schema.match(sql).hasMatch())
        m_tabelle.clear();
    const auto esegui = [&]() {
        QSqlQuery q(GetConnection());
        return parametri.isEmpty() ? (q.exec(SqlPerConnessione(GetConnection(), sql)) ? QSqlError() : q.lastError())
                                   : EseguiLegata(q, sql, parametri);
    };
    QSqlError errore = esegui();
    if (errore.isValid() && RiapertaDopoErrore())
        errore = esegui();
    if (errore.isValid())
        MostraErrore(errore);
    else
        Riuscito();
    return !errore.isValid();
}

bool ADOConn::Sqlite() const
{
    return GetConnection().driverName() == QLatin1String("QSQLITE");
}

bool ADOConn::Server() const
{
    return GetConnection().driverName() == QLatin1String("QPSQL");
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
    // A save that cannot begin because another program holds the file is
    // told as such, once.
    if (istruzione.startsWith(QLatin1String("BEGIN")) && Occupato(errore))
        SpiegaSalvataggio(TestoServer(TS_NON_SALVATO_OCCUPATO), TestoErroreDatabase(errore));
    else
        MostraErrore(errore);
    bool numerico = false;
    const long codice = errore.nativeErrorCode().toLong(&numerico);
    return numerico && codice != 0 ? codice : -1;
}

long ADOConn::BeginTrans()
{
    m_bSpiegato = false;
    if (m_bSolaLettura) {
        SpiegaSalvataggio(TestoServer(m_bStrutturaVecchia ? TS_SOLA_LETTURA_STRUTTURA : TS_SOLA_LETTURA_SERVER)
                              .arg(m_serverMancante, QDir::toNativeSeparators(m_file)));
        return -1;
    }
    if (Server())
        return IniziaSuServer();
    // IMMEDIATE: the write lock is taken now, while waiting for it is still
    // possible; a deferred transaction that has read first cannot wait.
    const long esito = Transazione(Sqlite() ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    if (esito == 0)
        m_bTransazione = true;
    return esito;
}

// A connection the server has dropped (restart, network) is opened again
// here, where nothing of a transaction can be lost; then the write lock.
long ADOConn::IniziaSuServer()
{
    // A server out of reach is named in the save's own message, not apart.
    Motivo irraggiungibile;
    m_pMotivo = &irraggiungibile;
    QSqlDatabase db;
    const auto inizia = [&]() {
        db = GetConnection();
        return db.transaction();
    };
    bool iniziata = false;
    if (Ripristina()) {
        iniziata = inizia();
        if (!iniziata && RiapertaDopoErrore())
            iniziata = inizia();
    }
    m_pMotivo = nullptr;
    if (!iniziata) {
        if (!irraggiungibile.testo.isEmpty() || !IsOpen())
            SpiegaSalvataggio(TestoServer(TS_NON_SALVATO_IRRAGGIUNGIBILE).arg(m_server), m_dettaglio);
        else
            MostraErroreSalvataggio(db.lastError());
        return -1;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(CHIAVE_BLOCCO_SCRITTURA))) {
        const QSqlError errore = q.lastError();
        db.rollback(); // before the message: the lock is not held while it shows
        MostraErroreSalvataggio(errore);
        return Occupato(errore) ? ESITO_OCCUPATO : -1;
    }
    m_bTransazione = true;
    return 0;
}

void ADOConn::MostraErrore(const QSqlError& errore)
{
    if (Server() && m_bTransazione) {
        MostraErroreSalvataggio(errore);
        return;
    }
    // The reopening that failed has named the server out of reach.
    if (Server() && ConnessionePersa(errore) && !IsOpen())
        return;
    if (Occupato(errore)) {
        if (!m_bOccupatoDetto)
            MessaggioDiGuasto(TestoServer(TS_OCCUPATO), TestoErroreDatabase(errore), Sorgente());
        m_bOccupatoDetto = true;
        return;
    }
    MostraErroreDatabase(errore, Sorgente());
}

void ADOConn::MostraErroreSalvataggio(const QSqlError& errore)
{
    if (m_bSpiegato)
        return; // what follows the first failure of a save is its echo
    const QString dettagli = TestoErroreDatabase(errore);
    if (ConnessionePersa(errore))
        SpiegaSalvataggio(TestoServer(TS_NON_SALVATO_PERSO).arg(m_server), dettagli);
    else if (Occupato(errore))
        SpiegaSalvataggio(TestoServer(TS_NON_SALVATO_OCCUPATO), dettagli);
    else
        SpiegaSalvataggio(TestoServer(TS_NON_SALVATO_RIFIUTATO).arg(m_server), dettagli);
}

void ADOConn::SpiegaSalvataggio(const QString& testo, const QString& dettagli)
{
    m_bSpiegato = true;
    MessaggioDiGuasto(testo, dettagli, Sorgente());
}

void ADOConn::ServerRaggiunto()
{
    ServerSegnalati().remove(m_server);
    ServerSegnalati().remove(m_login);
}

bool ADOConn::Ripristina()
{
    if (IsOpen() || !QSqlDatabase::contains(m_nomeConnessione) || !Server() || m_bTransazione)
        return IsOpen();
    return Riapri();
}

bool ADOConn::Perduta() const
{
    return QSqlDatabase::contains(m_nomeConnessione) && Server() && !IsOpen();
}

bool ADOConn::RiapertaDopoErrore()
{
    if (!QSqlDatabase::contains(m_nomeConnessione) || !Server() || m_bTransazione)
        return false;
    if (IsOpen() && QSqlQuery(GetConnection()).exec(QStringLiteral("SELECT 1")))
        return false; // the connection is sound: the statement itself failed
    return Riapri();
}

// A failed reopening leaves the connection closed; the next save or read
// tries again.
bool ADOConn::Riapri()
{
    QSqlDatabase db = GetConnection();
    db.close();
    if (!db.open()) {
        ServerIrraggiungibile(db.lastError());
        db.close();
        return false;
    }
    if (!PreparaSessione()) {
        db.close();
        return false;
    }
    ServerRaggiunto();
    return true;
}

void ADOConn::ServerIrraggiungibile(const QSqlError& errore, bool passwordNonData)
{
    m_dettaglio = errore.databaseText().trimmed();
    const IdTestoServer id = passwordNonData              ? TS_PASSWORD_NON_DATA
                           : PasswordRichiesta(errore)    ? TS_CREDENZIALI_RIFIUTATE
                                                          : TS_NON_RAGGIUNGIBILE;
    const Motivo motivo{TestoServer(id).arg(m_server), m_dettaglio};
    m_chiaveMotivo = m_server;
    if (m_pMotivo)
        *m_pMotivo = motivo;
    else
        MostraUnaVolta(m_server, motivo.testo, motivo.dettagli);
}

QString ADOConn::ArchivioInUso() const
{
    return Server() ? m_login : QDir::toNativeSeparators(m_file);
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
    if (Server()) {
        // A connection lost during the save took its work with it: there
        // is nothing left to undo, and nothing more to tell.
        QSqlDatabase db = GetConnection();
        if (db.rollback())
            return 0;
        if (!m_bSpiegato && !ConnessionePersa(db.lastError()))
            MostraErroreDatabase(db.lastError(), Sorgente());
        return -1;
    }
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
