#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

class ADOConn;

// One row to write into a table: its columns set by position (the table's
// column order, which is part of the file format) or by name, then written
// by one INSERT or one UPDATE with bound values. A column the table lacks is
// reported as the database layer reports a missing field, and left out.
class CRigaScrittura {
public:
    // The columns of a table, in their order.
    struct Colonne {
        QStringList nomi;
        QHash<QString, int> posizioni; // lower-case name -> position
    };

    CRigaScrittura(ADOConn& conn, const QString& tabella);

    // The table's columns could be read.
    bool Valida() const { return !m_colonne.nomi.isEmpty(); }

    // The table has the column `nome` (compared without regard to case).
    bool Presente(const QString& nome) const { return m_colonne.posizioni.contains(nome.toLower()); }

    void SetFieldValue(int posizione, const QVariant& valore);
    void SetFieldValue(const QString& nome, const QVariant& valore);

    // Adds the row; its new key, or nothing after a database error (shown).
    std::optional<qint64> Inserisci();
    // Writes the columns set into the row whose `chiave` is `valore`; false
    // after a database error or when there is no such row (both shown).
    bool Aggiorna(const QString& chiave, const QVariant& valore);
    // The row whose `chiave` is `valore` already holds every column set here
    // (numbers within a part in a million, texts without their trailing
    // blanks), the columns named in `ignorate` aside; nothing when the row
    // cannot be read.
    std::optional<bool> GiaComeScritta(const QString& chiave, const QVariant& valore, const QStringList& ignorate) const;

private:
    ADOConn& m_conn;
    QString m_tabella;
    Colonne m_colonne; // shared with the cache, copied cheaply
    std::vector<std::optional<QVariant>> m_valori; // by position; unset columns are not written
};
