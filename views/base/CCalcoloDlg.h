#pragma once
#include <QDialog>
#include <atomic>
#include <memory>
#include <thread>

#include "dim.h"
#include "geom.h"
#include "risultato.h"

class CGenBatt;
class CLabel;
class CMaker;
class CPluvinaDoc;
class QLabel;
class QProgressBar;
namespace refrigeranti {
class CFreon;
}

// The run dialog ("Data processing ..."): rates one coil with the engine of
// its kind. The constructor builds the engine, copies the calculation
// settings into it and prepares it on copies of the caller's records;
// DoModal runs it off the GUI thread while the dialog shows the rows and
// circuits being tried and two progress bars, and Cancel asks the engine to
// stop (it does within a tenth of a second). The caller's records change only
// when the run gives results: then the results record, the geometry (rows,
// circuits and fin pitch chosen) and the operating conditions take the run's.
// A failed run leaves a results record holding its status alone; a cancelled
// run leaves the caller's records as they were. Header sizes typed by hand
// take their diameters from the rules before the run, so that the engine
// rates their pressure losses; automatic sizes are chosen by the rules at the
// end of a run with results, and a condenser's header velocities are then
// those of the headers sized.
//
// Controls: 1354 / 1032 rows caption and value, 1355 / 1033 circuits caption
// and value, bar 200 (first progress value), bar 201 (second), button 2 Cancel.
class CCalcoloDlg : public QDialog {
    Q_OBJECT
public:
    // `tipo`: TipoBatteria 1, 2 or 3; the fifth argument is not used;
    // `freon` goes to the evaporator engine. `doc` gives the selected
    // drawing, the calculation fluid and the coefficient rows (the main
    // window's document when null).
    CCalcoloDlg(geom* g, dim* d, risultato* r, int tipo, int, refrigeranti::CFreon* freon, CPluvinaDoc* doc = nullptr,
                QWidget* genitore = nullptr);
    ~CCalcoloDlg() override;

    // The condenser's refrigerant (kept by the caller).
    void SetFreon(refrigeranti::CFreon* freon);

    // Runs the calculation once: IDOK when the engine returned, IDCANCEL
    // when the user stopped it, or the end code (<= 0) the engine sent.
    int DoModal();

    // After DoModal: the engine's status, whether it comes with results,
    // whether the user stopped the run, and how long it took.
    int Stato() const { return m_nStato; }
    bool ConRisultati() const { return m_bConRisultati; }
    bool Annullato() const { return m_bAnnullato; }
    int TempoMs() const { return m_nTempoMs; }
    bool InCorso() const { return m_lavoro.joinable() && !m_bFinito; }
    // Why the rules could not size the headers of a run with results (empty
    // when they did); DoModal has told the user.
    const QString& AvvisoCollettori() const { return m_strAvvisoCollettori; }

    CGenBatt* Motore() const { return m_pMotore.get(); }
    // The engine's own record of the run, also of a run it refused: a
    // rating refused as outside its circuit limits holds the coil it rated,
    // whose figures say which limit it breaks. Never given to the screen
    // as results.
    const risultato& RisultatoMotore() const { return m_risultato; }

public slots:
    // Cancel, Esc and the close box: ask the engine to stop; the dialog ends
    // once the engine has returned.
    void reject() override;

protected:
    bool event(QEvent* evento) override;

private:
    void OnInitDialog();
    // WM_PROGRESSO_CALCOLO (wparam first bar or end code, lparam second bar).
    long OnProgresso(long primo, long secondo);
    void OnFineCalcolo();
    // The headers sized for the run's results; false with the rules' reason kept.
    bool DimensionaCollettori(CMaker& regole);
    void Termina(int codice);
    void Attendi();

    std::unique_ptr<CGenBatt> m_pMotore;
    int m_nTipo;
    CPluvinaDoc* m_pDoc = nullptr;
    refrigeranti::CFreon* m_pFreon = nullptr;
    QString m_strAvvisoCollettori;
    geom* m_pGeomChiamante;
    dim* m_pDimChiamante;
    risultato* m_pRisultatoChiamante;
    // The records the engine works on while it runs.
    geom m_geom;
    dim m_dim;
    risultato m_risultato;

    CLabel* m_lblRanghi;
    CLabel* m_lblCircuiti;
    QLabel* m_ranghi;
    QLabel* m_circuiti;
    QProgressBar* m_barra200;
    QProgressBar* m_barra201;

    std::thread m_lavoro;
    std::atomic<int> m_nRanghiInCorso{0};
    std::atomic<int> m_nCircuitiInCorso{0};
    std::atomic<bool> m_bFinito{false};
    bool m_bAnnullato = false;
    bool m_bConRisultati = false;
    bool m_bTerminato = false;
    int m_nCodiceFine = 1;
    int m_nStato = 0;
    int m_nTempoMs = 0;
    double m_inizio = 0.0;
};
