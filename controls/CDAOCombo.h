#pragma once
#include "CFlatComboBox.h"
#include "CRigheLista.h"

#include <QPointer>
#include <QVariant>
#include <concepts>
#include <functional>
#include <vector>

class ADOConn;

// Drop-down list bound to the records of an SQL text or a saved query: one
// item per record, whose value is the record's value column and whose text is
// its text column or a row of decorated columns. The records stay with the
// list, every column by position and by name, so that the screens read the
// selected record's other columns; items may also be added by hand.
//
// Calling order: SetColumns, optionally SetLangCol, Open, Load, then the
// selections. Nothing of the list is ever written back to the database.
class CDAOCombo : public CFlatComboBox {
    Q_OBJECT
public:
    enum TipoSorgente { SORGENTE_SQL = 1, SORGENTE_QUERY = 3 };

    explicit CDAOCombo(QWidget* genitore = nullptr);
    ~CDAOCombo() override;

    void SetColumns(ADOConn* connessione, int colonnaValore, int colonnaTesto);
    // The column holds a material id: the text column (or the column given)
    // shows that material's name in the working language, or the stored text
    // where the language has none.
    void SetLangCol(int colonna, int colonnaNome = -1);
    // The text column of a record shows the text `base` + the record's value
    // in the working language, or the stored text where the language has none
    // (tables of the coil and drawing databases that hold one language).
    void SetTestiLingua(long base) { m_nBaseTesti = base; }
    // The column `colonna` shows the text `base` + the record's code in
    // `colonnaCodice` in the working language, or its stored text where the
    // language has none (a fin's profile).
    void SetColonnaCodificata(int colonna, int colonnaCodice, long base);

    // Reads the records of an SQL text (SORGENTE_SQL, parameter unused) or of a
    // saved query given one integer parameter (SORGENTE_QUERY). The items go
    // with the records they showed. On failure the database layer has shown
    // its message and the list stays empty.
    bool Open(const QString& sorgente, int tipo, long parametro = 0);
    // Reads the source of the last Open that succeeded again, of the same
    // kind and with the same parameter (texts that follow the language).
    bool Riapri();

    // One item per record. With no columns the text column is shown; otherwise
    // the listed columns in order, each with its decoration "before;after"
    // (";mm" puts "mm" behind the value, "D;" puts "D" in front, " ;-" both);
    // column -1 adds nothing. Decorated values follow one another with a
    // space between them, unless a decoration supplies the joint (a blank, or
    // a one-character suffix such as "X" or "-"). Numbers show with the user's
    // decimal separator. No item is selected afterwards.
    void Load(int quante = 0, const int* colonne = nullptr, const QString* decorazioni = nullptr);
    // Reads the last source again and makes the items as the last Load made
    // them, items added by hand after it kept, the selection kept: the texts
    // follow a change of the working language. False when the source cannot
    // be read again.
    bool Ricarica();

    // An item added by hand, with no record behind it.
    int AddItem(const QString& testo, const QVariant& valore);
    // No items, no records.
    void ResetContent();

    // The selected item's value (-1 with no selection), its text, a column of
    // its record (null for an item added by hand or no selection).
    long RetrieveValue() const;
    QString RetrieveDesc() const;
    QVariant RetrieveCol(int colonna) const;
    QVariant RetrieveCol(const QString& nome) const;

    // Select the first item that matches; false, with the selection kept, when
    // none does.
    template <std::integral T>
    bool SelectValue(T valore)
    {
        return SelezionaIntero(static_cast<qlonglong>(valore));
    }
    bool SelectValue(double valore);
    // By the item's text (without regard to case).
    bool SelectValue(const QString& testo);
    bool SelectColValue(int colonna, double valore);
    // The first record meeting criteria such as "IDMATER = 1 AND SPES = 0.5".
    // Criteria the list cannot evaluate (malformed, or naming a column the
    // records lack) are reported and match nothing.
    bool Find(const QString& criteri);

    // The window the kinds of list tell of the user's choices: the parent,
    // unless the owner names another (a screen whose lists sit in group boxes).
    void SetDestinatario(QObject* destinatario) { m_pDestinatario = destinatario; }
    QObject* Destinatario() const { return m_pDestinatario ? m_pDestinatario.get() : parent(); }

    // What the screens read of the list: the records, the record of an item
    // (-1 for none or an item added by hand), the columns and the source.
    const CRigheLista& Records() const { return m_righe; }
    int RigaElemento(int indice) const;
    int RecordCorrente() const { return RigaElemento(currentIndex()); }
    int ColonnaValore() const { return m_nColonnaValore; }
    int ColonnaTesto() const { return m_nColonnaTesto; }
    ADOConn* Connessione() const { return m_pConn; }
    // The source and parameter of the last Open that succeeded ("" after a failure).
    QString Sorgente() const { return m_strSorgente; }
    long Parametro() const { return m_nParametro; }

protected:
    // The text shown for an item, given its value, its record and the text the
    // columns made. Kinds of list answer their own texts here.
    virtual QString GetDescVal(const QVariant& valore, int riga, const QString& testo);
    // Lets a kind of list rewrite the text column of the records it read (the
    // list's copy only) before the items are made.
    virtual void UpdateDescLang(int colonnaTesto, int colonnaId, CRigheLista& records);

    // A field as it is shown.
    QString TestoCampo(int riga, int colonna) const;

private:
    bool Apri(const QString& sorgente, int tipo, long parametro, const std::function<bool(ADORecSet&)>& apertura);
    QString TestoRiga(int riga, int quante, const int* colonne, const QString* decorazioni) const;
    bool SelezionaIntero(qlonglong valore);
    bool SelezionaDove(const std::function<bool(int indice)>& corrisponde);
    void SegnalaCriteri(const QString& criteri, const QString& motivo) const;

    ADOConn* m_pConn = nullptr;
    int m_nColonnaValore = 0;
    int m_nColonnaTesto = 0;
    int m_nColonnaLingua = -1;
    int m_nColonnaNome = -1;
    long m_nBaseTesti = 0;
    int m_nColonnaCodificata = -1;
    int m_nColonnaCodice = -1;
    long m_nBaseCodificata = 0;
    CRigheLista m_righe;
    QString m_strSorgente;
    int m_nTipoSorgente = SORGENTE_SQL;
    long m_nParametro = 0;
    // The columns and decorations of the last Load.
    std::vector<int> m_colonneCaricate;
    std::vector<QString> m_decorazioniCaricate;
    QPointer<QObject> m_pDestinatario;
};
