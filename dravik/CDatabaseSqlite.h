#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <stdexcept>

// A failed statement: the database's error and the statement's text.
class CErroreSql : public std::runtime_error {
public:
    CErroreSql(const QSqlError& errore, const QString& sql);
    const QSqlError& Errore() const { return m_errore; }
    // The database's own description of the error.
    QString Descrizione() const;

private:
    QSqlError m_errore;
};

// One SQLite file opened by the maintenance tool. Opened for work, the tool
// holds it alone: an exclusive lock is taken at once and kept until it is
// closed, so that no other program reads or writes it meanwhile, and the
// opening is refused when another program has the file open (see Apri). The
// file's journal mode is left as it is. Opened for reading, it is read-only.
class CDatabaseSqlite {
public:
    enum class Accesso { Esclusivo, Lettura };
    enum class Stato { Aperto, Mancante, InUso, NonDatabase, NonScrivibile, Errore };

    CDatabaseSqlite();
    ~CDatabaseSqlite();
    CDatabaseSqlite(const CDatabaseSqlite&) = delete;
    CDatabaseSqlite& operator=(const CDatabaseSqlite&) = delete;

    // Opens the file. Another program has it open when SQLite refuses the
    // exclusive lock (any program in WAL mode, the program's own, or in a
    // transaction) or when another process of this computer holds a
    // descriptor of the file (a program idle outside a transaction).
    Stato Apri(const QString& file, Accesso accesso);
    void Chiudi();
    bool IsOpen() const;

    const QString& File() const { return m_file; }
    // Why the file could not be opened, naming it; empty when open.
    const QString& Descrizione() const { return m_descrizione; }
    // The other programs found using the file when it was refused.
    const QStringList& Utilizzatori() const { return m_utilizzatori; }

    QSqlDatabase Db() const;
    // Runs one statement, `valori` bound to its ?1, ?2 ... parameters.
    // Throws CErroreSql when it fails.
    QSqlQuery Esegui(const QString& sql, const QVariantList& valori = {});
    // The first value of the statement's first row (null when no row).
    QVariant Valore(const QString& sql, const QVariantList& valori = {});

private:
    Stato Rifiuta(Stato stato, const QString& descrizione);
    Stato PrendiBlocco();

    QString m_connessione;
    QString m_file;
    QString m_descrizione;
    QStringList m_utilizzatori;
};
