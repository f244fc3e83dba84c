#pragma once
#include <QHash>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <optional>

// One connection to one database of the program: an SQLite file (a name
// ending in ".mdb" is read as the ".db" file beside it) or whatever a Data
// Link file (".udl") names. Failures are shown by the layer itself in a
// message box and returned as false; nothing is thrown to the callers.
class ADOConn {
public:
    static constexpr const char* PROVIDER_PREDEFINITO = "Microsoft.JET.OLEDB.4.0";

    ADOConn();
    ~ADOConn();
    ADOConn(const ADOConn&) = delete;
    ADOConn& operator=(const ADOConn&) = delete;

    // Opens the database. A password is accepted for the default provider
    // only; SQLite files carry none, so it is not used with them.
    bool Open(const QString& dataSource, const QString& password = {}, const QString& provider = {},
              const QString& extra = {});
    bool IsOpen() const;
    void Close();
    // A connection to a server that was lost (a restart, the network) is
    // opened again, when no transaction of it is under way: nothing can be
    // lost then. True when the connection is open; a server still out of
    // reach is named in a message.
    bool Ripristina();
    // A server connection that was lost and could not be opened again yet.
    bool Perduta() const;
    // After a failed statement: true when the failure was a lost server
    // connection and it has been opened again, so the statement may be run
    // once more. Never inside a transaction, whose work the loss undid.
    bool RiapertaDopoErrore();

    QSqlDatabase GetConnection() const;
    // The text the connection was opened with (file or Data Link form).
    QString TestoConnessione() const { return m_testoConnessione; }

    bool Execute(const QString& sql);
    // Runs a statement with values bound to its ?1, ?2 ... parameters; the way
    // every value typed by a user reaches SQL.
    bool Execute(const QString& sql, const QVariantList& parametri);

    // Status codes: 0 success, else the native error code. A write
    // transaction takes the database's write lock when it begins, so that a
    // second writer waits (up to the busy timeout) instead of failing half
    // way. Every failure is also shown by the layer; a commit that fails is
    // rolled back, so the database keeps what it held before BeginTrans.
    // BeginTrans's status when another program holds the write lock past
    // the busy timeout (SQLite's own code for a busy database).
    static constexpr long ESITO_OCCUPATO = 5;
    long BeginTrans();
    long CommitTrans();
    long RollbackTrans();
    bool InTransazione() const { return m_bTransazione; }
    // After a save that failed on a server: the layer has told the user
    // what happened, that nothing was stored and what to do, so the caller
    // adds no message of its own. Forgotten when the next save begins.
    bool SalvataggioSpiegato() const { return m_bSpiegato; }

    // Shows a failed statement of this connection. On a server, inside a
    // save, one message in the interface language says what happened (the
    // connection lost, the database busy, the statement refused) and that
    // nothing was stored; what follows in that save is its echo and is not
    // shown. Outside a save, a lost connection is told once, as out of reach.
    void MostraErrore(const QSqlError& errore);
    // A statement of the connection succeeded: a database busy for it
    // before is told again when it is busy next. Until then the reads that
    // wait for the same holder in vain are not told one by one.
    void Riuscito() { m_bOccupatoDetto = false; }

    // SQL text of a saved query (looked up without regard to case), or
    // nothing when the database has no such parameterised query.
    std::optional<QString> TestoQuerySalvata(const QString& nome);

    // The database's own spelling of a table's name, matched without regard
    // to case (a server keeps its names in lower case and finds a table's
    // columns and key only by that), or an empty text when there is none.
    QString NomeTabella(const QString& tabella) const;
    // The columns of that table (none when there is no such table).
    QSqlRecord Colonne(const QString& tabella) const;
    // The names of its primary key's columns.
    QStringList Chiave(const QString& tabella) const;

    // Name shown as the source of this layer's errors.
    QString Sorgente() const;

    // What the connection works on, as the user knows it: the server's
    // user@host:port/database, or the database file.
    QString ArchivioInUso() const;
    bool SuServer() const { return Server(); }
    // The local file opened because the server its Data Link file names
    // could not be reached: it is read, and nothing is saved in it, so that
    // no row takes a number the shared database already uses.
    bool SolaLettura() const { return m_bSolaLettura; }
    // Read-only because the server's database is of an earlier version of
    // the program (it was reached, but lacks what this version uses).
    bool StrutturaVecchia() const { return m_bStrutturaVecchia; }
    // Read-only because the user closed the password box without giving
    // one (the server itself may well be within reach).
    bool PasswordNonData() const { return m_bPasswordNonData; }

private:
    bool ApriFile(const QString& file, const QString& extra);
    bool ApriSqlite(const QString& file, const QString& extra);
    bool ApriDataLink(const QString& fileUdl);
    bool ApriServer(const QString& fileUdl, const QHash<QString, QString>& valori);
    bool Riapri();
    // `passwordNonData`: the user closed the password box without trying one.
    void ServerIrraggiungibile(const QSqlError& errore, bool passwordNonData = false);
    void SpiegaSalvataggio(const QString& testo, const QString& dettagli = {});
    void MostraErroreSalvataggio(const QSqlError& errore);
    void ServerRaggiunto();
    bool PreparaSessione();
    long IniziaSuServer();
    bool Server() const;
    bool Verifica();
    bool Sqlite() const;
    // Runs a transaction statement; reports and returns the status.
    long Transazione(const QString& istruzione);

    QString m_nomeConnessione;
    QString m_testoConnessione;
    QString m_login;  // user@host:port/database of a server connection
    QString m_server; // user@host:port: one password and one message of its absence per server
    QString m_file;  // the SQLite file
    QString m_fileLocale; // while a Data Link beside it is opened: the local file it stands for
    bool m_bSolaLettura = false;
    bool m_bStrutturaVecchia = false;
    bool m_bPasswordNonData = false;
    QString m_serverMancante; // the server login whose absence made the file read-only
    // While set, a server out of reach is written here instead of shown:
    // the message, and what the server or the network said for its details.
    struct Motivo {
        QString testo;
        QString dettagli;
    };
    Motivo* m_pMotivo = nullptr;
    QString m_chiaveMotivo; // what that text is about: the server, or the database of an older layout
    QString m_dettaglio;    // what the server or the network said when it was last out of reach
    std::optional<QHash<QString, QString>> m_querySalvate; // lower-case name -> SQL
    // What a server said of its tables, asked once (its catalog queries cost
    // more than a save); forgotten when the layer changes a table's layout.
    struct Tabella {
        QString nome;
        QSqlRecord colonne;
        QStringList chiave;
    };
    Tabella Descrizione(const QString& tabella) const;
    mutable QHash<QString, Tabella> m_tabelle; // lower-case name -> description
    bool m_bTransazione = false;
    bool m_bSpiegato = false;
    bool m_bOccupatoDetto = false;
};
