#pragma once
#include <QPointer>
#include <QTableView>
#include <optional>
#include <vector>

class QTimer;

#include "CIntervalloCelle.h"
#include "CStileCella.h"

class CDelegatoGriglia;
class CDialogoTrova;
class CParametriGriglia;
class QComboBox;
class QKeyEvent;
class QMenu;

// The kit's grid window: a table view on a CParametriGriglia, with covered
// cells, headers drawn from row 0 and column 0, push-button, check-box,
// drop-down and picture cells, editing that refuses what a cell cannot take,
// Delete, copy and paste (keys and a context menu), find and sorting. Screens derive from it (through
// CGenGridWnd) and change its behaviour by overriding the event operations
// below, as they would the grid kit's; each operation also has a signal.
class CGrigliaWnd : public QTableView {
    Q_OBJECT
public:
    struct Cella {
        int riga = 0;
        int colonna = 0;
        friend bool operator==(const Cella&, const Cella&) = default;
    };
    struct OpzioniTrova {
        bool maiuscole = false;   // match case
        bool cellaIntera = false; // the whole shown text must match
        bool versoAlto = false;
    };

    explicit CGrigliaWnd(QWidget* genitore = nullptr);
    ~CGrigliaWnd() override;
    using QTableView::edit;

    // The parameter object. The grid makes its own; a screen may lend one
    // it owns (a null pointer goes back to the grid's own).
    CParametriGriglia* Parametri() const { return m_parametri; }
    void SetParametri(CParametriGriglia* parametri);

    // Runs the grid's initialisation (OnInizializza); screens call it once
    // the grid is built and again after they load its parameters.
    void Inizializza();

    // The current cell; (0, c) after a column header was made current.
    Cella CellaCorrente() const { return m_corrente; }
    // Makes the cell current (scrolling it into view), committing an open
    // editor first. False when the cell is outside the grid, hidden, or the
    // move was refused.
    bool SetCellaCorrente(int riga, int colonna);
    void Ridisegna();

    bool StaModificando() const;
    // Stores what the open editor holds; false when the cell refused it
    // (the user is told, and the editor stays open with the text).
    bool ConcludiModifica();

    // The selected ranges, whole rows, whole columns and the whole table
    // marked as such. A selection of the current cell alone counts as none.
    std::vector<CIntervalloCelle> IntervalliSelezionati() const;
    bool HaSelezione() const { return !IntervalliSelezionati().empty(); }

    // The style the editing commands query: the top-left cell of the first
    // selected range (a row's, column's or the table's style for whole rows,
    // columns or the table), else the current cell; none outside the grid.
    std::optional<CStileCella> StileRiferimento() const;
    // Applies a style to every selected range (the current cell when none is
    // selected), as the user's change: two or more ranges change in one undo
    // step, and a range that refuses the style (read-only) rolls back the
    // whole change; the reason is returned.
    bool ApplicaStileSelezione(const CStileCella& stile, QString* motivo = nullptr);
    // The cell-format dialog on the reference style; on OK what the user
    // changed goes to the selection as above. False when cancelled or
    // refused (the user is told why).
    bool FormatoCelle();

    // Puts the selected cells (else the current cell) on the clipboard as
    // shown, tab-separated, hidden rows and columns left out.
    QString TestoDaCopiare() const;
    void Copia() const;
    // Pastes text copied that way (lines of tab-separated cells) from the
    // current cell, or the selection's first, onto the shown rows and
    // columns: read-only cells keep their values, rows past the last are
    // added where the grid takes new rows (RigheAggiungibili). A value a cell
    // refuses pastes nothing, and the user is told which cell and why; the
    // paste is one undo step.
    bool IncollaTesto(const QString& testo);
    bool Incolla();
    // A blank row inserted at `prima` (the end past the last row), its cell
    // in the current column made current; false where the grid takes no rows.
    bool AggiungiRiga(int prima);

    // Finds the next cell after the current one whose shown text holds
    // (or is) `testo`, wrapping round once, and makes it current.
    bool Trova(const QString& testo, const OpzioniTrova& opzioni);
    // The find dialog, opened modeless on the grid.
    CDialogoTrova* ApriTrova();

signals:
    void cellaCorrenteCambiata(int riga, int colonna);
    void cellaCambiata(int riga, int colonna);
    void cellaCliccata(int riga, int colonna);
    void doppioClickCella(int riga, int colonna);
    void pulsanteCella(int riga, int colonna);

protected:
    // The kit's event operations. Each returns whether it handled the event;
    // the base versions emit the matching signal and do the kit's own work.
    virtual void OnInizializza() {}
    // Before a cell becomes current; false keeps the current cell.
    virtual bool OnCellaCorrente(int riga, int colonna);
    virtual bool OnClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti);
    virtual bool OnDoppioClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti);
    virtual void OnPulsanteCella(int riga, int colonna);
    // Keys the grid translates before anything else, editors included
    // (the grid's accelerators).
    virtual bool TraduciTasto(QKeyEvent* evento);
    virtual bool OnTastoPremuto(QKeyEvent* evento);
    virtual bool OnTastoRilasciato(QKeyEvent* evento);

    // Whether the user may add rows (typing past the last, pasting, the
    // context menu); the kit's own grid takes none.
    virtual bool RigheAggiungibili() const { return false; }
    // The context menu's items beyond copy and paste, for the cell clicked.
    virtual void VociMenu(QMenu& /*menu*/, const Cella& /*cella*/) {}
    void contextMenuEvent(QContextMenuEvent* evento) override;
    // A drop-down cell's list opens as its editing starts, unless a typed
    // key started it (the key then picks the choice it begins).
    bool edit(const QModelIndex& indice, EditTrigger motivo, QEvent* evento) override;

    // The parent window that the grid's messages go to.
    QObject* Destinatario() const;
    // Moves in reading order from the cell over visible cells; false at
    // the end.
    bool CellaSuccessiva(Cella& cella) const;

    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    bool SpostamentoSullaCella(QKeyEvent* e);
    // The keys a list cell's editor takes as any cell does: copy, paste,
    // and Delete or Backspace to empty it.
    bool TastoDiElenco(QComboBox& elenco, QKeyEvent* e);
    void currentChanged(const QModelIndex& corrente, const QModelIndex& precedente) override;

private:
    friend class CDelegatoGriglia;
    friend class CSelezioneGriglia;

    Cella CellaDi(const QPoint& punto) const;
    // The last row not hidden, 0 when none.
    int UltimaRigaMostrata() const;
    bool ConsentiCorrente(const QModelIndex& indice);
    void RifiutaInserimento(int riga, int colonna, const QString& testo, const QString& motivo);
    void SincronizzaTutto();
    void SincronizzaRighe(int da, int a);
    void SincronizzaColonne(int da, int a);
    void SincronizzaCoperture();
    void ColonnaRidimensionata(int sezione, int vecchia, int nuova);
    void InvertiCasella(int riga, int colonna);

    CParametriGriglia* m_propri = nullptr;
    CParametriGriglia* m_parametri = nullptr;
    CDelegatoGriglia* m_delegato = nullptr;
    QPointer<CDialogoTrova> m_trova;
    Cella m_corrente;
    Cella m_premuto{-1, -1};  // push button held down
    Cella m_pressione{-1, -1}; // cell the mouse button went down on
    bool m_sincronizzando = false;
    bool m_apriElenco = false; // the editor being made opens its list
    // The editor a click on the selected cell opens once no double click
    // follows; a key typed meanwhile starts the typing instead.
    QTimer* m_modificaAlClic = nullptr;
};
