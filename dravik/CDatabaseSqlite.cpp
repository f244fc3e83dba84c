#include "CDatabaseSqlite.h"

#include "CUtilizzatoriFile.h"
#include "EseguiLegata.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// SQLite's result codes as the Qt driver reports them.
constexpr int SQLITE_BUSY = 5;
constexpr int SQLITE_LOCKED = 6;
constexpr int SQLITE_NOTADB = 26;

int Codice(const QSqlError& errore)
{
    return errore.nativeErrorCode().toInt();
}

bool Scrivibile(const QString& percorso)
{
    return ::access(QFile::encodeName(percorso).constData(), W_OK) == 0;
}

} // namespace

CErroreSql::CErroreSql(const QSqlError& errore, const QString& sql)
    : std::runtime_error((errore.text() + QStringLiteral(": ") + sql).toStdString()), m_errore(errore)
{
}

QString CErroreSql::Descrizione() const
{
    return m_errore.databaseText().isEmpty() ? m_errore.driverText() : m_errore.databaseText();
}

CDatabaseSqlite::CDatabaseSqlite()
{
    static QAtomicInt contatore;
    m_connessione = QStringLiteral("dravik-%1").arg(contatore.fetchAndAddRelaxed(1));
}

CDatabaseSqlite::~CDatabaseSqlite()
{
    Chiudi();
}

void CDatabaseSqlite::Chiudi()
{
    if (!QSqlDatabase::contains(m_connessione))
        return;
    QSqlDatabase::database(m_connessione, false).close();
    QSqlDatabase::removeDatabase(m_connessione);
}

bool CDatabaseSqlite::IsOpen() const
{
    return QSqlDatabase::contains(m_connessione) && Db().isOpen();
}

QSqlDatabase CDatabaseSqlite::Db() const
{
    return QSqlDatabase::database(m_connessione, false);
}

CDatabaseSqlite::Stato CDatabaseSqlite::Rifiuta(Stato stato, const QString& descrizione)
{
    Chiudi();
    m_descrizione = descrizione;
    return stato;
}

CDatabaseSqlite::Stato CDatabaseSqlite::Apri(const QString& file, Accesso accesso)
{
    Chiudi();
    m_file = file;
    m_descrizione.clear();
    m_utilizzatori.clear();
    const QFileInfo info(file);
    // Qt's driver would create a missing file.
    if (!info.isFile())
        return Rifiuta(Stato::Mancante, QStringLiteral("The file %1 does not exist.").arg(file));
    if (accesso == Accesso::Esclusivo && (!Scrivibile(file) || !Scrivibile(info.absolutePath())))
        return Rifiuta(Stato::NonScrivibile,
                       QStringLiteral("The file %1 cannot be changed: the file or its folder is read-only.").arg(file));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connessione);
        db.setDatabaseName(file);
        db.setConnectOptions(accesso == Accesso::Lettura
                                 ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000")
                                 : QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (!db.open())
            return Rifiuta(Stato::Errore, QStringLiteral("%1: %2").arg(file, db.lastError().text()));
    }
    if (accesso == Accesso::Esclusivo) {
        const Stato stato = PrendiBlocco();
        if (stato != Stato::Aperto)
            return stato;
    }
    try {
        Valore(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const CErroreSql& e) {
        if (Codice(e.Errore()) == SQLITE_NOTADB)
            return Rifiuta(Stato::NonDatabase, QStringLiteral("The file %1 is not a database.").arg(file));
        return Rifiuta(Stato::Errore, QStringLiteral("%1: %2").arg(file, e.Descrizione()));
    }
    return Stato::Aperto;
}

CDatabaseSqlite::Stato CDatabaseSqlite::PrendiBlocco()
{
    const QString inUso = QStringLiteral("The file %1 is open in another program%2.\n"
                                         "Close every program that uses it and try again.");
    try {
        // In exclusive locking mode the lock taken by a write transaction is
        // kept after it ends, until the connection closes.
        Esegui(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        Esegui(QStringLiteral("BEGIN EXCLUSIVE"));
        Esegui(QStringLiteral("COMMIT"));
    } catch (const CErroreSql& e) {
        const int codice = Codice(e.Errore());
        if (codice == SQLITE_BUSY || codice == SQLITE_LOCKED)
            return Rifiuta(Stato::InUso, inUso.arg(m_file, QString()));
        if (codice == SQLITE_NOTADB)
            return Rifiuta(Stato::NonDatabase, QStringLiteral("The file %1 is not a database.").arg(m_file));
        return Rifiuta(Stato::Errore, QStringLiteral("%1: %2").arg(m_file, e.Descrizione()));
    }
    const QStringList altri = CUtilizzatoriFile::AltriProcessi(m_file);
    if (!altri.isEmpty()) {
        const QString descrizione = inUso.arg(m_file, QStringLiteral(" (") + altri.join(QStringLiteral(", ")) + QLatin1Char(')'));
        m_utilizzatori = altri;
        Chiudi();
        m_descrizione = descrizione;
        return Stato::InUso;
    }
    return Stato::Aperto;
}

QSqlQuery CDatabaseSqlite::Esegui(const QString& sql, const QVariantList& valori)
{
    QSqlQuery q(Db());
    const QSqlError errore = valori.isEmpty() ? (q.exec(sql) ? QSqlError() : q.lastError())
                                              : EseguiLegata(q, sql, valori);
    if (errore.isValid())
        throw CErroreSql(errore, sql);
    return q;
}

QVariant CDatabaseSqlite::Valore(const QString& sql, const QVariantList& valori)
{
    QSqlQuery q = Esegui(sql, valori);
    return q.next() ? q.value(0) : QVariant();
}
