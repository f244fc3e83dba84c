#pragma once
#include "CGenGridWnd.h"

// The data grid of the multi-calculation screens: tells its parent of
// clicks and Up/Down moves (WM_RIGA_CLICCATA, posted), push-button cells
// (WM_CELLA_SPOSTATA) and data rows about to become current
// (WM_CELLA_ATTIVATA, sent first); Delete removes the current row.
class CMultiGridWnd : public CGenGridWnd {
    Q_OBJECT
public:
    explicit CMultiGridWnd(QWidget* genitore = nullptr);

protected:
    bool OnCellaCorrente(int riga, int colonna) override;
    bool OnClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti) override;
    void OnPulsanteCella(int riga, int colonna) override;
    bool OnTastoPremuto(QKeyEvent* evento) override;
    bool OnTastoRilasciato(QKeyEvent* evento) override;
};
