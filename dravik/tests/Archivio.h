// A data folder for one test: copies of the template databases in a
// temporary folder, and plain SQLite access to them outside the code under
// test.
#pragma once
#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

inline QString Modello(const QString& nome)
{
    return QStringLiteral(PLUVINA_TEMPLATE_DIR "/%1.db").arg(nome);
}

// One connection for the length of a scope.
class Connessione {
public:
    explicit Connessione(const QString& file)
    {
        static int contatore = 0;
        m_nome = QStringLiteral("prova-%1").arg(++contatore);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nome);
        db.setDatabaseName(file);
        m_aperta = db.open();
    }
    ~Connessione()
    {
        QSqlDatabase::database(m_nome, false).close();
        QSqlDatabase::removeDatabase(m_nome);
    }
    bool Aperta() const { return m_aperta; }
    QSqlDatabase Db() const { return QSqlDatabase::database(m_nome, false); }

    void Esegui(const QString& sql, const QVariantList& valori = {})
    {
        QSqlQuery q(Db());
        bool ok = false;
        if (valori.isEmpty()) {
            ok = q.exec(sql);
        } else {
            ok = q.prepare(sql);
            for (const QVariant& v : valori)
                q.addBindValue(v);
            ok = ok && q.exec();
        }
        ASSERT_TRUE(ok) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }
    void Esegui(const QStringList& istruzioni)
    {
        for (const QString& sql : istruzioni)
            Esegui(sql);
    }
    // Every row of the statement, each value as text ("NULL" for null).
    QList<QStringList> Righe(const QString& sql, const QVariantList& valori = {})
    {
        QSqlQuery q(Db());
        q.prepare(sql);
        for (const QVariant& v : valori)
            q.addBindValue(v);
        QList<QStringList> righe;
        if (!q.exec()) {
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return righe;
        }
        const int colonne = q.record().count();
        while (q.next()) {
            QStringList riga;
            for (int c = 0; c < colonne; ++c)
                riga << (q.value(c).isNull() ? QStringLiteral("NULL") : q.value(c).toString());
            righe << riga;
        }
        return righe;
    }
    QString Valore(const QString& sql, const QVariantList& valori = {})
    {
        const auto righe = Righe(sql, valori);
        return righe.isEmpty() ? QString() : righe.front().value(0);
    }
    QStringList Colonna(const QString& sql, const QVariantList& valori = {})
    {
        QStringList valoriColonna;
        for (const auto& r : Righe(sql, valori))
            valoriColonna << r.value(0);
        return valoriColonna;
    }
    QStringList Tabelle()
    {
        return Colonna(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                      "AND name NOT LIKE 'sqlite%' ORDER BY name"));
    }
    // Columns of a table, in order.
    QStringList Colonne(const QString& tabella)
    {
        return Colonna(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {tabella});
    }
    // The content of every table: one hash over every row, in row order.
    QByteArray Impronta()
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (const QString& t : Tabelle()) {
            h.addData(t.toUtf8());
            QSqlQuery q(Db());
            q.setForwardOnly(true);
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(t))) << t.toStdString();
            const int colonne = q.record().count();
            while (q.next())
                for (int c = 0; c < colonne; ++c) {
                    const QVariant v = q.value(c);
                    h.addData(v.isNull() ? QByteArrayView("\x01NULL") : QByteArrayView(v.toByteArray()));
                    h.addData(QByteArrayView("\x00", 1));
                }
        }
        return h.result().toHex();
    }
    QString Integrita() { return Valore(QStringLiteral("PRAGMA integrity_check")); }

private:
    QString m_nome;
    bool m_aperta = false;
};

inline QByteArray Contenuto(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The SQL of every index, trigger and view the file's template made.
inline QMap<QString, QString> Oggetti(const QString& file)
{
    Connessione c(file);
    QMap<QString, QString> oggetti;
    for (const auto& r : c.Righe(QStringLiteral("SELECT type || ' ' || name, sql FROM sqlite_master "
                                                "WHERE type <> 'table' AND sql IS NOT NULL")))
        oggetti.insert(r[0], r[1]);
    return oggetti;
}

inline QMap<QString, QString> QuerySalvate(const QString& file)
{
    Connessione c(file);
    QMap<QString, QString> q;
    for (const auto& r : c.Righe(QStringLiteral("SELECT NOME, TESTO FROM QUERY_SALVATE")))
        q.insert(r[0], r[1]);
    return q;
}

// Checks that `file` holds every table, column (in the template's order),
// index, trigger, view and saved query of `modello`.
inline void AllineatoAlModello(const QString& file, const QString& modello)
{
    Connessione u(file), m(modello);
    const QStringList tabelleUtente = u.Tabelle();
    for (const QString& t : m.Tabelle()) {
        ASSERT_TRUE(tabelleUtente.contains(t)) << t.toStdString();
        EXPECT_EQ(u.Colonne(t), m.Colonne(t)) << t.toStdString();
    }
    const auto oggettiUtente = Oggetti(file);
    for (const auto& [nome, sql] : Oggetti(modello).asKeyValueRange())
        EXPECT_EQ(oggettiUtente.value(nome), sql) << nome.toStdString();
    if (m.Tabelle().contains(QStringLiteral("QUERY_SALVATE"))) {
        const auto queryUtente = QuerySalvate(file);
        for (const auto& [nome, testo] : QuerySalvate(modello).asKeyValueRange())
            EXPECT_EQ(queryUtente.value(nome), testo) << nome.toStdString();
    }
    EXPECT_EQ(u.Integrita(), QStringLiteral("ok"));
}

// A temporary data folder "ARCHIVI/" with a "report/" folder beside it.
class Archivio {
public:
    Archivio()
    {
        QDir(m_radice.path()).mkpath(QStringLiteral("ARCHIVI"));
    }
    QString Radice() const { return m_radice.path() + QLatin1Char('/'); }
    QString Cartella() const { return Radice() + QStringLiteral("ARCHIVI/"); }
    QString File(const QString& nome) const { return Cartella() + nome; }

    // Copies template `modello` into the folder as `nome`.
    QString Copia(const QString& modello, const QString& nome)
    {
        const QString destinazione = File(nome);
        QFile::remove(destinazione);
        EXPECT_TRUE(QFile::copy(Modello(modello), destinazione)) << modello.toStdString();
        QFile::setPermissions(destinazione, QFile::ReadOwner | QFile::WriteOwner);
        return destinazione;
    }

private:
    QTemporaryDir m_radice;
};
