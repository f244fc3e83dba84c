#pragma once
#include <QDialog>

#include "CAmbientePrezzi.h"
#include "CImpostazioniLocali.h"

class CPluvinaDoc;
class CPrezziJov;
class CPrezziJovPage2;
class QTabWidget;

// The price sheet: the price page and, for internal use (configuration value
// UsoInterno of the JOV section equal to 1), the cost-breakdown page. What
// the pages change in the calculation settings block stays with the sheet:
// the block holds exactly what it held before once the sheet is gone. Opened
// from the main window the settings start from their reset values; opened
// from a calculation's results the page prices that calculation's coil.
class CPrezziLumoSheet : public QDialog {
    Q_OBJECT
public:
    CPrezziLumoSheet(CPluvinaDoc* doc, CAmbientePrezzi ambiente, bool daRisultati, int tipo = -1,
                     QWidget* genitore = nullptr);
    ~CPrezziLumoSheet() override;

    // The main window's price command.
    static void Apri(QWidget* frame);

    void done(int risultato) override;

    CPrezziJov* Pagina() const { return m_pagina; }
    CPrezziJovPage2* Dettaglio() const { return m_dettaglio; }
    QTabWidget* Schede() const { return m_schede; }

private:
    CImpostazioniLocali m_impostazioni; // taken first, put back last
    QTabWidget* m_schede;
    CPrezziJov* m_pagina;
    CPrezziJovPage2* m_dettaglio = nullptr;
};
