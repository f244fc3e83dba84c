#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <vector>

#include "CCriterio.h"

class QSqlRecord;

class ADOConn;

// Cursor types, lock types and command options as the callers pass them.
enum : int { adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2, adOpenStatic = 3 };
enum : int { adLockReadOnly = 1, adLockOptimistic = 3 };
enum : int { adCmdText = 1, adCmdTable = 2, adCmdStoredProc = 4, adCmdTableDirect = 512 };

// One recordset on a connection: opened on an SQL text, a table or a saved
// query; fields read and written by name (without regard to case) or by
// position from 0; rows added and changed with AddNew / SetFieldValue /
// Update. The rows are read when the recordset opens; changes reach the
// database at Update, through bound parameters. Failures are shown by the
// layer and returned; nothing is thrown.
class ADORecSet {
public:
    explicit ADORecSet(ADOConn* connessione);
    ~ADORecSet();
    ADORecSet(const ADORecSet&) = delete;
    ADORecSet& operator=(const ADORecSet&) = delete;

    bool Open(int tipoCursore, const QString& sorgente, int tipoBlocco, int opzioni);
    // Opens an SQL text with `valori` bound to its ?1, ?2 ... parameters.
    bool OpenSql(int tipoCursore, const QString& sql, const QVariantList& valori, int tipoBlocco);
    // Opens a saved query, binding `valori` (or none) to its parameters in order.
    bool OpenQuery(int tipoCursore, const QString& nome, const QVariantList* valori, int tipoBlocco,
                   int opzioni = adCmdStoredProc);
    long Close();
    bool IsOpen() const { return m_aperto; }
    bool IsEOF() const;
    bool IsBOF() const;

    long MoveNext();
    long MoveFirst();
    long MoveLast();
    void Move(long quanti);
    long GetRecordCount() const;

    int GetFieldCount() const { return m_nFields; }
    QString GetFieldName(int posizione) const;
    // The field's value; a NULL field gives a null variant. A missing field
    // shows "Field ... not found" and gives 0.
    QVariant GetFieldValue(const QString& nome);
    QVariant GetFieldValue(int posizione);
    void SetFieldValue(const QString& nome, const QVariant& valore);
    void SetFieldValue(int posizione, const QVariant& valore);

    long AddNew();
    void Edit() {}
    bool Update();
    long Requery();
    // Moves to the first row meeting the criteria. Criteria holding " AND" or
    // " OR" become a filter that MoveNext keeps to until the next FindFirst
    // or Close; a single condition is a plain search.
    bool FindFirst(const QString& criteri);

    ADOConn* Connessione() const { return m_pConn; }

private:
    struct Modifica {
        bool nuova = false;
        bool fallita = false; // its Update failed: a move drops it instead of saving it
        std::vector<bool> cambiati;
        std::vector<QVariant> originali;
    };

    bool Esegui(const QString& sql, const QVariantList& parametri);
    void DeterminaTabella(const QString& sql);
    int IndiceCampo(const QString& nome) const;
    std::vector<QVariant>* RigaCorrente();
    void SalvaInSospeso();
    void AnnullaModifica();
    bool Inserisci(std::vector<QVariant>& riga);
    bool Aggiorna(std::vector<QVariant>& riga);
    // The value as the column takes it, or nothing (and a message) when it cannot.
    std::optional<QVariant> PerColonna(const QSqlRecord& colonne, int campo, const QVariant& valore) const;
    void RileggiRiga(std::vector<QVariant>& riga);
    void TuttiVisibili();

    ADOConn* m_pConn;
    bool m_aperto = false;
    int m_nFields = 0;
    bool m_solaLettura = false;
    QStringList m_campi;
    QHash<QString, int> m_indici; // lower-case name -> position
    std::vector<std::vector<QVariant>> m_righe;
    std::vector<int> m_visibili; // rows in view (all, or those of the filter)
    long m_pos = 0;              // index into m_visibili; -1 = BOF, size = EOF
    std::optional<Modifica> m_modifica;

    QString m_sql;             // what Requery runs again
    QVariantList m_parametri;
    QString m_tabella;         // table that Update writes, when there is one
    QStringList m_chiave;      // its primary key columns
};
