#pragma once
#include "CGenGridWnd.h"

// The result grid of the coil, coil-selection and dry-cooler screens: its
// push buttons in column 1 (WM_RIGA_RISULTATI) and column 3
// (WM_RIGA_VENTILATORE), a double click told to the parent
// (WM_GRIGLIA_DOPPIOCLICK) before the base's sorting, and Delete removing
// the current row.
class CSelectCoilGridWnd : public CGenGridWnd {
    Q_OBJECT
public:
    explicit CSelectCoilGridWnd(QWidget* genitore = nullptr);

protected:
    bool OnDoppioClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti) override;
    void OnPulsanteCella(int riga, int colonna) override;
    bool OnTastoPremuto(QKeyEvent* evento) override;
};
