#pragma once
#include "CVistaTab.h"

#include <QWidget>
#include <memory>
#include <optional>

class CGrigliaWnd;
class CStampa;

// The report editor: a filled report page shown as the main window's
// "Report editor" tab, where the user corrects it before printing: rows and
// columns inserted and deleted, cells merged and split, fonts, alignment and
// the cell-format dialog, each change one undo step (Ctrl+Z), the page saved
// as a grid file or printed. The window holds the page and its print
// settings; it closes itself when the user leaves its tab.
class CFinestraReport : public QWidget, public CVistaTab {
    Q_OBJECT
public:
    // Command ids of the "Report Editor" toolbar.
    enum Comando : int {
        ID_SALVA_GRIGLIA = 57603,
        ID_STAMPA = 57607,
        ID_FORMATO_CELLE = 32843,
        ID_INSERISCI_COLONNA = 32844,
        ID_ELIMINA_COLONNE = 32845,
        ID_INSERISCI_RIGA = 32846,
        ID_ELIMINA_RIGHE = 32847,
        ID_NESSUNA_AZIONE = 32848,
        ID_UNISCI = 32849,
        ID_DIVIDI = 32850,
        ID_GRASSETTO = 32851,
        ID_CORSIVO = 32852,
        ID_SOTTOLINEATO = 32853,
        ID_ALLINEA_SINISTRA = 32854,
        ID_ALLINEA_CENTRO = 32855,
        ID_ALLINEA_DESTRA = 32856,
    };

    CFinestraReport(std::unique_ptr<CStampa> report, QWidget* genitore = nullptr);
    ~CFinestraReport() override;

    // The state of a toolbar command, or nothing when it is not the window's.
    std::optional<StatoComando> OnAggiornaComando(int id) const override;

    CGrigliaWnd* Griglia() const { return m_griglia; }
    CStampa& Report() const { return *m_report; }

protected:
    bool event(QEvent* evento) override;

private:
    // Runs a toolbar command while its state allows it.
    void Esegui(int id);
    void SalvaGriglia();
    void InserisciColonna();
    void InserisciRiga();
    void Unisci();
    void Dividi();
    void Carattere(int id);
    void Allinea(int id);

    std::unique_ptr<CStampa> m_report;
    CGrigliaWnd* m_griglia;
};
