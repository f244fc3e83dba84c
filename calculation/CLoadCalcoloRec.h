#pragma once
#include "CGenGridWnd.h"

class ADORecSet;

// The grid of the heat-recovery project picker: ID, date, customer,
// project. A double click sends WM_LBUTTONDBLCLK (0, 0) to the dialog.
class CLoadCalcoloRec : public CGenGridWnd {
    Q_OBJECT
public:
    explicit CLoadCalcoloRec(QWidget* genitore = nullptr);

    // Shows the rows of the recordset, read-only, with the grid's titles.
    int Mostra(ADORecSet& recordset);
    int Righe() const;
    long IdRigaCorrente() const;

protected:
    bool OnDoppioClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti) override;
};
