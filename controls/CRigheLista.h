#pragma once
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <vector>

class ADORecSet;

// The records a data-bound list has read: every row with every column, by
// position and by name (without regard to case). The list keeps them in
// memory; changing them changes what the list shows, never the database.
class CRigheLista {
public:
    // Reads every row of an open recordset.
    void Leggi(ADORecSet& records);
    void Svuota();

    int Righe() const { return static_cast<int>(m_righe.size()); }
    int Colonne() const { return static_cast<int>(m_nomi.size()); }
    QString NomeColonna(int colonna) const { return m_nomi.value(colonna); }
    // Position of a column, or -1.
    int Colonna(const QString& nome) const;

    // A null variant outside the rows or columns.
    QVariant Valore(int riga, int colonna) const;
    QVariant Valore(int riga, const QString& nome) const { return Valore(riga, Colonna(nome)); }
    void Imposta(int riga, int colonna, const QVariant& valore);

private:
    QStringList m_nomi;
    QHash<QString, int> m_indici; // lower-case name -> position
    std::vector<std::vector<QVariant>> m_righe;
};
