#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

#include "CDatiGriglia.h"
#include "CProprietaStampa.h"

// The grid's parameter object: its cells, sizes, covered ranges, styles,
// read-only state and print properties, with the operations screens and
// reports call on a grid. It is the item model of the grid windows and works
// as well without any window (reports fill and print it headless).
//
// Rows and columns count as in the grid: row 0 holds the column headers,
// column 0 the row headers, cells count from 1. The item model shows cells
// from (1, 1) at its (0, 0) and row 0 and column 0 as its header data.
//
// Every operation here is the program's own: it ignores read-only cells.
// What a user does (typing, Delete, a check box, the editing commands) goes
// through the *DaUtente operations, which respect them.
class CParametriGriglia : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class ModoStile { Unisci, Sostituisci };
    struct Esito {
        bool ok = true;
        QString motivo; // for the user, when not ok
    };

    explicit CParametriGriglia(QObject* genitore = nullptr);
    ~CParametriGriglia() override;

    // Counts of rows and columns below and right of the headers.
    int NumeroRighe() const { return m_dati.NumeroRighe(); }
    int NumeroColonne() const { return m_dati.NumeroColonne(); }
    void SetNumeroRighe(int righe);
    void SetNumeroColonne(int colonne);
    void InserisciRighe(int prima, int quante = 1);
    void RimuoviRighe(int da, int a);
    void InserisciColonne(int prima, int quante = 1);
    void RimuoviColonne(int da, int a);

    // Values. Writing outside the grid does nothing and returns false. A
    // numeric cell (style TipoValore::Numero) keeps a text that reads as a
    // number as that number.
    bool SetValore(int riga, int colonna, const CValoreCella& valore);
    bool SetTesto(int riga, int colonna, const QString& testo);
    bool SetNumero(int riga, int colonna, double numero);
    // A figure rounded to `decimali` decimals and shown with exactly that
    // many, in the form of the language numbers are written in ("86,49").
    bool SetNumeroFisso(int riga, int colonna, double numero, int decimali);
    bool SetValoreIntervallo(const CIntervalloCelle& intervallo, const CValoreCella& valore);
    void CancellaValori(const CIntervalloCelle& intervallo);
    CValoreCella Valore(int riga, int colonna) const;
    // As CValoreCella::Testo and CValoreCella::Numero ("" and 0 outside).
    QString Testo(int riga, int colonna) const;
    double Numero(int riga, int colonna) const;
    // The text the user sees (formats, choices, header numbers).
    QString TestoMostrato(int riga, int colonna) const;

    // Styles. A range of kind Righe, Colonne or Tabella sets the style of
    // its rows, its columns or the table's standard style.
    bool SetStile(const CIntervalloCelle& intervallo, const CStileCella& stile, ModoStile modo = ModoStile::Unisci);
    const CStileCella& StileProprio(int riga, int colonna) const;
    const CStileCella& StileRiga(int riga) const;
    const CStileCella& StileColonna(int colonna) const;
    // The composed style of the cell (complete: every attribute set).
    const CStileCella& StileCompleto(int riga, int colonna) const;
    const CStileCella& StileStandard() const { return m_dati.m_standard; }
    void SetStileStandard(const CStileCella& stile, ModoStile modo = ModoStile::Unisci);
    void SetStileIntestazioneRighe(const CStileCella& stile, ModoStile modo = ModoStile::Unisci);
    void SetStileIntestazioneColonne(const CStileCella& stile, ModoStile modo = ModoStile::Unisci);

    // Sizes in pixels at 96 dots per inch; -1 gives back the default.
    int LarghezzaColonna(int colonna) const;
    int AltezzaRiga(int riga) const;
    void SetLarghezzaColonna(int colonna, int pixel);
    void SetLarghezzaColonne(int da, int a, int pixel);
    void SetAltezzaRiga(int riga, int pixel);
    void SetAltezzaRighe(int da, int a, int pixel);
    int LarghezzaPredefinita() const { return m_dati.m_larghezzaPredefinita; }
    int AltezzaPredefinita() const { return m_dati.m_altezzaPredefinita; }
    void SetLarghezzaPredefinita(int pixel);
    void SetAltezzaPredefinita(int pixel);
    void NascondiRighe(int da, int a, bool nascondi = true);
    void NascondiColonne(int da, int a, bool nascondi = true);
    bool RigaNascosta(int riga) const;
    bool ColonnaNascosta(int colonna) const;

    // Covered (merged) cells: the range shows as one cell, the top-left
    // cell's value and style. A cover may not join header and body cells.
    bool Copri(const CIntervalloCelle& intervallo);
    bool RimuoviCopertura(int riga, int colonna);
    const CIntervalloCelle* Copertura(int riga, int colonna) const { return m_dati.Copertura(riga, colonna); }
    const std::vector<CIntervalloCelle>& Coperture() const { return m_dati.Coperture(); }

    // The whole grid refuses the user's changes while read-only.
    void SetSolaLettura(bool solaLettura);
    bool SolaLettura() const { return m_solaLettura; }
    // Whether the user may change the cell (grid and cell not read-only,
    // not a header, not a static or header cell).
    bool Modificabile(int riga, int colonna) const;

    // The user's changes.
    Esito ImpostaDaUtente(int riga, int colonna, const QString& testo);
    Esito ImpostaDaUtente(int riga, int colonna, const CValoreCella& valore);
    Esito CancellaDaUtente(const CIntervalloCelle& intervallo);
    Esito StileDaUtente(const CIntervalloCelle& intervallo, const CStileCella& stile);

    // Sorting: all rows below the first RigheFisse() rows (0: every row) by
    // one column. False, with a message in `motivo`, when covered cells join
    // rows.
    int RigheFisse() const { return m_righeFisse; }
    void SetRigheFisse(int righe) { m_righeFisse = std::max(0, righe); }
    Esito OrdinaRighe(int colonna, bool crescente = true);

    // Empty header cells show their row or column number when on.
    void SetNumerazione(bool righe, bool colonne);
    bool NumeraRighe() const { return m_numeraRighe; }
    bool NumeraColonne() const { return m_numeraColonne; }

    // While locked, changes notify no view; unlocking refreshes them once.
    void BloccaAggiornamenti(bool blocca);
    bool AggiornamentiBloccati() const { return m_bloccato; }

    CProprietaStampa& Stampa() { return m_stampa; }
    const CProprietaStampa& Stampa() const { return m_stampa; }

    // Undo. Off unless switched on; then every change is one step, or one
    // transaction's changes are (a transaction begun inside another belongs
    // to it). A transaction rolled back leaves the grid as it was when the
    // outermost one began, whether undo is recorded or not.
    void SetRegistraAnnulla(bool registra);
    bool RegistraAnnulla() const { return m_registra; }
    void IniziaTransazione(const QString& nome);
    void ConfermaTransazione();
    void AnnullaTransazione();
    bool Annulla();
    bool PuoAnnullare() const { return !m_annulla.empty(); }
    QString NomeAnnulla() const { return m_annulla.empty() ? QString() : m_annulla.back().nome; }

    // The whole content, as files and undo steps keep it.
    const CDatiGriglia& Dati() const { return m_dati; }
    void SetDati(CDatiGriglia dati);

    // Item model.
    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valore, int ruolo = Qt::EditRole) override;

    // Cell of an item model index and back.
    static int RigaDi(const QModelIndex& i) { return i.row() + 1; }
    static int ColonnaDi(const QModelIndex& i) { return i.column() + 1; }
    QModelIndex IndiceDi(int riga, int colonna) const { return index(riga - 1, colonna - 1); }

signals:
    // Row heights or hidden rows from `da` to `a` changed.
    void righeCambiate(int da, int a);
    void colonneCambiate(int da, int a);
    void copertureCambiate();
    // A value changed through a user's operation.
    void cellaCambiataDaUtente(int riga, int colonna);

private:
    struct Passo {
        QString nome;
        CDatiGriglia dati;
    };

    void PrimaDiCambiare(const QString& nome);
    void CelleCambiate(int r1, int c1, int r2, int c2);
    void TuttoCambiato();
    void StiliBaseCambiati();
    bool IntervalloNellaGriglia(CIntervalloCelle& intervallo) const;
    void ScriviValore(int riga, int colonna, const CValoreCella& valore);

    CDatiGriglia m_dati;
    CProprietaStampa m_stampa;
    bool m_solaLettura = false;
    int m_righeFisse = 0;
    bool m_numeraRighe = true;
    bool m_numeraColonne = true;
    bool m_bloccato = false;
    bool m_cambiatoDaBloccato = false;
    bool m_strutturaDaBloccato = false;

    bool m_registra = false;
    std::deque<Passo> m_annulla;
    std::optional<Passo> m_transazione;
    int m_profondita = 0; // transactions begun and not yet ended

    // Composed styles by the style indices that make them up.
    mutable std::unordered_map<std::uint64_t, CStileCella> m_composti;
    mutable CStileCella m_compostoFuoriCache;
};
