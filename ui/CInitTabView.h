#pragma once
#include "CTabFormView.h"

// The main window's tab view: it starts with the three calculation screens,
// always tabs 0, 1 and 2 ("Mono", "Evap", "Cond"), on the program's
// document; "Evap" and "Cond" make their screens when first entered. The
// frame appends every later screen.
class CInitTabView : public CTabFormView {
    Q_OBJECT
public:
    CInitTabView(const CRegistroSchermate& registro, CPluvinaDoc* doc, QWidget* genitore = nullptr);

    // The tooltips of the three calculation tabs in the working language.
    void CaricaTesti();
    // The label of the tab of calculation kind `tipo` (1 "Mono", 2 "Evap",
    // 3 "Cond"); empty for another kind.
    static QString Etichetta(int tipo);
};
