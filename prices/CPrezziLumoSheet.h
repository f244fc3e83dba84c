#pragma once
#include <QDialog>

#include "CAmbientePrezzi.h"
#include "CImpostazioniLocali.h"
#include "sceltaBatteria.h"

class CPluvinaDoc;
class CRegistroSchermate;
struct dim;
struct geom;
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
    // From results, the page prices the document's coil.
    CPrezziLumoSheet(CPluvinaDoc* doc, CAmbientePrezzi ambiente, bool daRisultati, int tipo = -1,
                     QWidget* genitore = nullptr);
    // From the results of `batteria`, a coil rated on the document's behalf
    // (`calcolata` its rated coil, when given: the page weighs it).
    CPrezziLumoSheet(CPluvinaDoc* doc, CAmbientePrezzi ambiente, const sceltaBatteria& batteria, int tipo,
                     QWidget* genitore = nullptr, const geom* calcolata = nullptr);
    ~CPrezziLumoSheet() override;

    // The main window's price command: the coil last rated, when there is
    // one, else a coil described by hand.
    static void Apri(QWidget* frame);
    // Whether the command has something to price: the edition's prices on
    // and, in LUMO (which prices rated coils only), a coil rated whose
    // geometry it prices.
    static bool Disponibile(const QWidget* frame);
    // The results sheet's price button: coil `g` rated at `d` as kind
    // `tipo`, `codice` the sheet's coil code. The project tree is refreshed
    // afterwards, as the price may belong to a stored calculation.
    static void ApriDaRisultati(CPluvinaDoc& doc, const geom& g, const dim& d, int tipo, int codice,
                                QWidget* genitore);
    // Both ways of opening it, for the program.
    static void Registra(CRegistroSchermate& registro);

    void done(int risultato) override;

    CPrezziJov* Pagina() const { return m_pagina; }
    CPrezziJovPage2* Dettaglio() const { return m_dettaglio; }
    QTabWidget* Schede() const { return m_schede; }

private:
    void Costruisci(CPluvinaDoc* doc, const CAmbientePrezzi& ambiente, bool daRisultati, int tipo);

    CImpostazioniLocali m_impostazioni; // taken first, put back last
    QTabWidget* m_schede;
    CPrezziJov* m_pagina;
    CPrezziJovPage2* m_dettaglio = nullptr;
};
