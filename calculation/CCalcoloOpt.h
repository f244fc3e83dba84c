#pragma once
#include <QDialog>

class CCalcopt2;
class QTabWidget;

// The calculation options sheet, with its one page. The caller sets the coil
// kind of its screen and whether its fluid is steam, then runs it; OK writes
// the calculation settings, Cancel leaves them as they were.
class CCalcoloOpt : public QDialog {
    Q_OBJECT
public:
    CCalcoloOpt(const QString& titolo, QWidget* genitore = nullptr, int pagina = 0);

    int m_nTipoBatteria = 1; // 1 single-phase, 2 evaporator, 3 condenser
    bool m_bVapore = false;  // the screen's fluid is steam (9)
    CCalcopt2* m_pagina;

    // OK: the page's values written (a value that does not fit keeps the
    // sheet open and writes nothing).
    void accept() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QTabWidget* m_schede;
    bool m_bIniziato = false;
};
