#pragma once
#include <QWidget>
#include <memory>

#include "CAmbientePrezzi.h"
#include "CListino.h"
#include "CPrezzatore.h"
#include "CVistaTab.h"

class CDAOCombo;
class CEditHNum;
class CFormBatteria;
class CGenGridWnd;
class CStampaListiniGrid;
class CJov;
class CPluvinaDoc;
class QLabel;
class QLineEdit;
class QPushButton;

// The price-list tab: the upper part describes one coil by its
// construction, "Add" prices it and appends it as a line, a click on a line
// puts it back on the form, "Update" reprices the line or all lines, and the
// list is saved to and loaded from .prc files and printed.
//
// The coils are priced with the tab's own copy of the calculation settings:
// the open calculation, the settings block and the configuration are left as
// they were. Editing the multiplier or choosing another currency reprices
// every line.
class CListiniView : public QWidget, public CVistaTab {
    Q_OBJECT
public:
    // Command ids the tab answers.
    // The batch toolbar's "Stampa griglia" and "Stampa" print the list as
    // "Stampa Tutti" does; "Esporta in Excel" writes it to a workbook.
    enum : int {
        ID_RICALCOLA = 1000, ID_APRI = 57601, ID_SALVA = 57603, ID_STAMPA = 32795,
        ID_STAMPA_GRIGLIA = 32873, ID_STAMPA_LISTA = 32883, ID_ESPORTA_EXCEL = 32884
    };

    CListiniView(CPluvinaDoc* doc, CAmbientePrezzi ambiente, QWidget* genitore = nullptr);
    ~CListiniView() override;

    void OnInitialUpdate() override;
    std::optional<StatoComando> OnAggiornaComando(int id) const override;
    void CaricaTesti() override;
    // Lines added or repriced since the list was last saved or loaded: the
    // user is asked to save them before the program closes, another list is
    // opened or the list is cleared.
    bool DaSalvare() const override;
    bool PuoChiudere() override;

    // The buttons and commands (false when nothing was done).
    bool Aggiungi();
    bool AggiornaRiga();
    void RicalcolaTutto();
    void Azzera();
    void OnRigaCliccata(int riga);
    // Files and printing: with an empty path the user chooses one.
    bool ApriListino(QString percorso = {});
    bool SalvaListino(QString percorso = {});
    // Prints the list through the price-list report (its print dialog first).
    bool Stampa();
    // The list to a workbook, then opened for the user; with an empty path
    // the user chooses one (and confirms replacing an existing file).
    bool EsportaExcel(QString percorso = {});

    CListino& Listino() { return m_listino; }
    double Moltiplicatore() const;

    CFormBatteria* m_form;
    CEditHNum *m_moltiplicatore, *m_cambio, *m_extra, *m_quantita;
    CDAOCombo* m_valuta;
    QLineEdit* m_riferimento;
    QLabel *m_prezzo, *m_totale;
    CGenGridWnd* m_griglia;
    QPushButton* m_aggiornaTutto;

private:
    // The grid's column titles, with the currency chosen.
    void IntestaGriglia();
    parametriPrezzo Parametri() const;
    // The chosen currency's name ("€" when none).
    QString Valuta() const;
    bool Prezza(int riga);
    void OnValuta();
    void MostraTotale();
    QString ScegliFile(bool salva, const QString& filtro, const QString& estensione);
    // Lines not saved asked for with `testo`: save them, leave them, or
    // cancel; true when the lines may go.
    bool LineeNonSalvate(long testo);

    CPluvinaDoc* m_pDoc;
    CAmbientePrezzi m_ambiente;
    std::unique_ptr<CJov> m_regoleProprie; // without a document
    std::unique_ptr<CPrezzatore> m_prezzatore;
    CListino m_listino;
    ImpostazioniCalcolo m_impostazioni; // the tab's own copy of the settings block
    std::unique_ptr<CStampaListiniGrid> m_pStampa; // the last print's report
    bool m_bModificato = false; // lines changed since the list was last saved or loaded
};
