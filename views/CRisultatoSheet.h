#pragma once
#include <QDialog>

#include "CContestoRisultati.h"

class CRisGenPage;
class CRisEvapPage;
class CRisCondPage;
class CRisMoreInfoPage;
class CRisDrawingPage;
class QPushButton;
class QTabWidget;

// The results of one rated coil in one modal sheet: the general page, the
// refrigerant page of an evaporator or a condenser, the further-information
// page. The way it ends tells the caller what to do next:
//   IDOK (1)                   closed: print nothing (OK, Esc or the close box)
//   IDCANCEL (2)               the print button: print the calculation report
//   RISULTATO_STAMPA_TUTTI (4) queue the calculation for print-all
// Before ending, the further-information page stores the user's choices
// (design limits, separator) when it was shown. The sheet shows the records;
// it never changes a calculated value.
class CRisultatoSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int RISULTATO_STAMPA_TUTTI = 4;
    // Control ids of the sheet's buttons.
    enum { ID_OK = 1, ID_STAMPA = 2, ID_STAMPA_TUTTI = 12321 };

    explicit CRisultatoSheet(const CContestoRisultati& contesto, QWidget* genitore = nullptr);
    ~CRisultatoSheet() override;

    // Set by the caller before DoModal: the results (required), the second
    // operating point's results (only after a run that has one), the run's
    // duration and the kind of coil (TipoBatteria).
    risultato* m_pRisultato = nullptr;
    const risultato* m_pRisultato2 = nullptr;
    long m_tempoCalcolo = 0;
    int m_nTipo = -1;

    // Builds the pages for the kind and shows the sheet modally.
    int DoModal();
    // The pages and title for the members above (DoModal calls it once).
    void OnInitDialog();

    QTabWidget* Schede() const { return m_schede; }
    CRisGenPage* PaginaGenerale() const { return m_gen; }
    CRisEvapPage* PaginaEvaporatore() const { return m_evap; }
    CRisCondPage* PaginaCondensatore() const { return m_cond; }
    CRisMoreInfoPage* PaginaAltreInformazioni() const { return m_info; }
    CRisDrawingPage* PaginaDisegno() const { return m_disegno; }

public slots:
    void reject() override;

private:
    void Termina(int risultato);

    CContestoRisultati m_contesto;
    QTabWidget* m_schede;
    CRisGenPage* m_gen;
    CRisEvapPage* m_evap;
    CRisCondPage* m_cond;
    CRisMoreInfoPage* m_info;
    CRisDrawingPage* m_disegno;
    QPushButton* m_ok;
    QPushButton* m_stampa;
    QPushButton* m_stampaTutti;
    bool m_bIniziato = false;
};
