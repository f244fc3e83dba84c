#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

class ADORecSet;

// A copy of the current row of a recordset, read by position or by name.
// A field the row lacks, or whose value is not a number where a number is
// asked for, is not read as 0: the caller's value stays, and the field's
// name is kept in Mancanti() so that the load can say what it could not
// read. A NULL field reads as 0 or an empty text (a column left unwritten).
class CLettoreRiga {
public:
    CLettoreRiga() = default;
    explicit CLettoreRiga(ADORecSet& riga);

    bool Presente(const QString& nome) const;
    bool Presente(int posizione) const;
    bool Null(const QString& nome) const;

    // The value, or `seManca` when the field is missing or unreadable.
    double Double(int posizione, double seManca);
    double Double(const QString& nome, double seManca);
    int Intero(int posizione, int seManca);
    int Intero(const QString& nome, int seManca);
    QString Testo(int posizione, const QString& seManca);
    QString Testo(const QString& nome, const QString& seManca);

    const QStringList& Mancanti() const { return m_mancanti; }

private:
    const QVariant* Valore(int posizione);
    const QVariant* Valore(const QString& nome);
    std::optional<double> Numero(const QVariant* v, const QString& campo);
    void Manca(const QString& campo);

    QStringList m_nomi;
    QHash<QString, int> m_indici; // lower-case name -> position
    std::vector<QVariant> m_valori;
    QStringList m_mancanti;
};
