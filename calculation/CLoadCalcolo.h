#pragma once
#include "CGenGridWnd.h"

class ADORecSet;

// A grid of the stored-calculation picker showing a recordset's rows: ID,
// revision, date, customer, reference, position (and, in the lower grid,
// reason and operator). It tells the dialog which row the user chose: a
// click or a move by the keys (Page Up/Down, Up/Down, Ctrl+Home/End) sends
// WM_SELEZIONE_CALCOLO, a double click WM_LBUTTONDBLCLK, each with the id of
// the current row and the grid's number.
class CLoadCalcolo : public CGenGridWnd {
    Q_OBJECT
public:
    explicit CLoadCalcolo(int numero, QWidget* genitore = nullptr);

    int Numero() const { return m_nNumero; }
    // Shows the rows of the recordset (from its first row), with the
    // picker's column titles and widths; read-only. Returns the rows shown.
    int Mostra(ADORecSet& recordset);
    int Righe() const;
    // Id of the current row (-1 with no current cell); the current cell
    // moves to column 1 of its row.
    long IdRigaCorrente();

protected:
    bool OnClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti) override;
    bool OnDoppioClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Notifica(int messaggio);

    int m_nNumero;
};
