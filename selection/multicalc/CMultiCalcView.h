#pragma once
#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>
#include <future>
#include <map>
#include <mutex>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "CMultiCalc.h"
#include "CFileGriglia.h"
#include "CParametriGriglia.h"
#include "CRigheMemorizzate.h"
#include "CVistaTab.h"
#include "RicercaPortataSerie.h"
#include "RisultatiRigaMultiCalc.h"
#include "RigaMultiCalc.h"
#include "TestiThread.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

class CBarraCostruzione;
class CGenGridWnd;
class CLiquido;
class CStampaRigheBatch;
class CStampaMultiCalcGrid;
class CStampaRisultati;
class CMultiGridWnd;
class CPluvinaDoc;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The multi-calculation tab: a data grid in which every row is one coil to
// rate (size, air state, duty, air flow, tube side, fin pitch, and the coil
// kind and fluid of the row), and a result grid in which the same row gets
// that coil's results. Run rates every row through the batch loop, on
// several cores when the rows do not depend on each other, each row on its
// own copies of the calculation's records and with its own fluid objects:
// the open calculation stays exactly as it was. A row whose cells cannot be
// rated is refused with its reason in its result row and the others go on.
//
// Each row has its own construction (geometry, tube, fin, frame, header
// material, coil kind), kept as ids in hidden columns and shown and changed
// through the construction lists above the grids; a row without ids is the
// calculation's coil. A row is rated on the records of its construction.
//
// In an air series (check box 1414) the rows are coils the same air passes
// one after the other; in a liquid series (1415) the liquid too, entering at
// the last row: with the flow given the passes repeat until the liquid
// temperatures at the junctions agree; with the supply and return
// temperatures given each pass rates the series backwards at one flow and
// the flow is searched between bounds until the supply temperature is met.
class CMultiCalcView : public QWidget, public CMultiCalc, public CVistaTab {
    Q_OBJECT
public:
    enum Comando : int {
        ID_CALCOLA = 1000,
        ID_STAMPA = 32883,          // the result grid: print dialog, then paper, preview, fax or PDF
        ID_ESPORTA_EXCEL = 32884,   // the result grid to a workbook
        ID_STAMPA_GRIGLIA = 32873,  // the table of calculations as a report
        ID_STAMPA_TUTTI = 32795,    // every checked row stored and printed as a calculation
        ID_APRI_GRIGLIA = 57601,
        ID_SALVA_GRIGLIA = 57603,
    };
    // Passes a liquid series may take before it is given up.
    static constexpr int MAX_PASSATE_SERIE = 60;

    explicit CMultiCalcView(CPluvinaDoc* doc, QWidget* genitore = nullptr);
    ~CMultiCalcView() override;

    // ---- CVistaTab ----
    void OnInitialUpdate() override;
    std::optional<StatoComando> OnAggiornaComando(int id) const override;
    // Rows typed, opened or rated since the batch was last saved to a file
    // (or filled from a calculation with nothing else in it): closing asks
    // whether to save them.
    bool DaSalvare() const override;
    bool PuoChiudere() override;
    void CaricaTesti() override;

    // ---- The screen ----
    void OnTabAttivato();
    void OnTabDisattivato();
    void OnEseguiCalcolo();
    // Grid files; the file name is asked for unless given.
    bool SalvaGriglia(const QString& file);
    bool ApriGriglia(const QString& file);
    void OnSalvaGriglia();
    void OnApriGriglia();
    // The result grid as it stands, as a PDF of landscape pages with the
    // coil's header block and the screen's customer; false after telling
    // the user why.
    bool StampaPdf(const QString& file);
    void OnStampa();
    // The result grid into a workbook; false after telling the user why.
    bool EsportaExcel(const QString& file);
    void OnEsportaExcel();
    // The table of calculations through the report engine (its print dialog first).
    void OnStampaGriglia();
    // Every checked result row stored as a calculation of its kind, all in
    // one new project, and printed one data sheet each (StampaCalcoli).
    void OnStampaTutti();
    // Ids of the calculations the last print stored, by grid row.
    const std::map<int, int>& IdMemorizzati() const { return m_idMemorizzati; }
    void OnCopiaRisultati();
    void OnSerieLiquidoCheck(bool attivo);
    // The series dialog: the first estimate of every coil of a liquid series.
    void OnSerieLiquido();
    void OnPulsanteCella(int riga, int colonna);
    // Captions and units of both grids by the calculation's modes.
    void ImpostaIntestazioni();
    // The captions and units of the data grid `p` and the result grid `r`,
    // the captions in the language `testo` reads.
    void Intestazioni(CParametriGriglia& p, CParametriGriglia& r, const std::function<QString(long)>& testo) const;
    // The caption of a column of the data grid (`dati`) or of the result grid in the language `testo` reads.
    QString TitoloInLingua(bool dati, int colonna, const std::function<QString(long)>& testo) const;
    // Row 2 as the document's calculation (of batch kind `tipo`) fills it.
    QStringList RigaDelDocumento(int tipo) const;
    // Whether the user lets another calculation replace row 2 and the results.
    bool SostituireRigaDue();
    // The texts of a data row from its first value column on, and back.
    QStringList TestiRiga(int riga) const;
    void ScriviTestiRiga(int riga, const QStringList& testi);
    // The construction lists' choices into the storage columns of a row
    // (and their fin pitch into its pitch cell with `passo`).
    void SalvaScelteRiga(int riga, bool passo = true);
    // The construction lists show row `riga`'s construction (the
    // calculation's for a row that names none).
    void OnRigaCliccata(int riga);
    CBarraCostruzione* BarraCostruzione() const { return m_barraCostruzione; }

    CMultiGridWnd* GrigliaDati() const { return m_gridDati; }
    CGenGridWnd* GrigliaRisultati() const { return m_gridRisultati; }
    CParametriGriglia& ParametriDati() { return m_paramDati; }
    CParametriGriglia& ParametriRisultati();
    bool RisultatiPresenti() const { return m_bRisultati; }
    // Where the last run's result grid was stored, once it is written.
    QString FileRisultati() const;

    // ---- CMultiCalc ----
    void PreparaRiga(CGenBatt* batt, int riga, int stato) override;
    void PreparaRigaSulThread(CGenBatt& batt, int tipo, const dim& d,
                              const std::function<refrigeranti::CFreon*(int)>& refrigerante) const override;
    void CompletaRigaCalcolata() override;
    LimitiCircuiti LimitiCircuitiRiga() const override;
    bool InizioCalcolo() override;
    int CaricaRiga(int riga, int) override;
    void FineCalcolo(int completato) override;
    void ScriviRisultati(int riga, int stato) override;
    void CalcolaPrezzo(int riga) override;
    CMaker* RegoleSulThread() override;
    void CompletaRigaSulThread(CRegoleThread& regole, RigaSulThread& riga) const override;
    bool RigheIndipendenti() const override;
    int InizioStampa(CReportCalcolo* stampa) override;
    int ProssimaStampa(int* riga, CReportCalcolo* stampa) override;
    int SalvaRiga(int riga) override;
    void FineStampa(int) override;
    StatoRigaBatch StatoRiga() const override { return {m_nRigaCorrente, m_nTipo}; }
    void RipristinaStatoRiga(const StatoRigaBatch& s) override
    {
        m_nRigaCorrente = s.contatore;
        m_nTipo = s.marca;
    }
    bool RigheCaricateIntere() const override { return true; }
    void ConservaRiga(dim&& d, geom&& g, const risultato& r) override;

protected:
    bool event(QEvent* evento) override;

private:
    // What the batch's file keeps beside its rows: its kind and header.
    CFileGriglia::Documento DocumentoFile() const;
    // The customer and the data rows, to tell whether anything changed since saved.
    QStringList Contenuto() const;
    void SegnaSalvato();
    // Asks for a file to write (with the overwrite prompt) or to read; empty when cancelled.
    QString ChiediFile(bool salva, const QString& filtro, const QString& estensione);
    void CreaControlli();
    void PreparaGriglie();
    void ScriviRifiuto(int riga, const QString& motivo);
    // The result grid as the run left it (`copia`) into its file.
    void SalvaRisultati(std::shared_ptr<const CFileGriglia::Contenuto> copia);
    static QString PercorsoRisultati();
    void ScriviRigaRisultati(int riga);
    // End of a pass of a liquid series: true when a new pass starts.
    bool NuovaPassataSerie();
    // Counts a new pass; false, after saying so, beyond the passes allowed.
    bool AltraPassata();
    // The series searched by flow: its first flow; what follows the coil
    // before row `riga` (that row, a new pass or the end); the end of a pass
    // (true when a new pass starts).
    enum class PassoSerie { Carica, NuovaPassata, Fine };
    bool AvviaSerieInversa();
    PassoSerie ConcatenaSerieInversa(int riga);
    bool NuovaPassataSerieInversa();
    bool ProssimaPortataSerie(CRicercaPortataSerie::Esito esito);
    // After a coil of the series the engine could not rate.
    bool PortataFuoriSerie();
    const CLiquido* LiquidoSerie(const dim& d);
    refrigeranti::CFreon* RefrigeranteSchermata(int codice);
    // RivalutaRiga on a batch thread: the row rated again on an engine of that thread's own.
    bool RivalutaSulThread(CRegoleThread& regole, const RigaSulThread& riga, geom& g, risultato& r) const;
    // The shared print of the result grid, on this screen's grid and coil.
    CStampaRisultati StampaRisultati();
    // The first row rated, when every row rated is the same coil (its
    // designation): the coil the result grid's print and workbook name above
    // the rows; none for rows of several coils.
    std::optional<int> RigaBatteriaUnica() const;
    int UltimaRiga() const;
    // A number typed under one meaning of its column is never read under
    // another: rows below row 2 lose what a column held when the batch's
    // calculation `prima` read it otherwise than `ora`.
    void SvuotaCelleSenzaSignificato(const dim& prima, const dim& ora);

    CPluvinaDoc* m_pDoc;
    CParametriGriglia m_paramDati;
    CMultiGridWnd* m_gridDati = nullptr;
    CGenGridWnd* m_gridRisultati = nullptr;
    QLineEdit* m_editCliente = nullptr;
    CBarraCostruzione* m_barraCostruzione = nullptr;
    QCheckBox* m_checkSerieAria = nullptr;
    QCheckBox* m_checkSerieLiquido = nullptr;
    QPushButton* m_btnCopia = nullptr;
    QPushButton* m_btnSerie = nullptr;
    QPushButton* m_btnCalcola = nullptr;

    // The calculation the batch was filled from and rates its rows on (its
    // kind is m_nTipo): its conditions (the modes its columns are read in,
    // its fluid, user liquid and air pressure) and its coil. Only a coil
    // screen's calculation taken into row 2 replaces it: a question
    // answered No leaves the batch as it was.
    struct CalcoloBatch {
        dim d;
        geom g;
        liq liquidoUtente;
        // In a batch of refrigerant coils, the single-phase calculation it
        // held before: its single-phase rows are read as typed under it.
        std::optional<dim> monofase;
    };
    std::optional<CalcoloBatch> m_base;
    // The batch's conditions: its calculation's, or the document's before it took one.
    dim Condizioni() const;
    // The document's calculation becomes the batch's, of batch kind `tipo`.
    void PrendiCalcoloDocumento(int tipo);
    // Captions, series and the lists' cells by the batch's calculation and kind.
    void ImpostaGriglie();
    // Row 2 as the document's calculation last filled it.
    std::optional<QStringList> m_rigaDocumento;
    // The calculation the user kept out of row 2 (answered No): its row and construction.
    std::optional<std::pair<QStringList, CCalcoloSchermata::Costruzione>> m_rigaRifiutata;
    // The customer and rows as last saved (Contenuto), and whether a run came since.
    QStringList m_contenutoSalvato;
    bool m_bCalcolatoDopoSalvataggio = false;
    // The run's own copies of the calculation's records.
    dim m_dim;
    geom m_geom;
    geom m_geomStampa; // the coil the last print of the result grid names
    risultato m_risultato;
    ContestoRiga m_contesto;
    // Refrigerant objects by code: the screen's (saturation states of the
    // rows) and each engine's own.
    std::map<int, std::unique_ptr<refrigeranti::CFreon>> m_refrigeranti;
    std::map<std::pair<const CGenBatt*, int>, std::unique_ptr<refrigeranti::CFreon>> m_refrigerantiMotori;
    // The rows' refrigerants for sizing their headers, on the interface thread.
    std::map<int, std::unique_ptr<refrigeranti::CFreon>> m_refrigerantiCollettori;
    std::unique_ptr<refrigeranti::CFreon> m_freonPrimaRiga;
    // The last grid report: its preview may outlive the command.
    std::unique_ptr<CStampaMultiCalcGrid> m_pStampaGriglia;

    QString m_strCliente;
    std::optional<IntestazioneOfferta> m_intestazioneStampa; // the header of this screen's last print
    bool m_bSerieLiquido = false;
    bool m_bRisultati = false;
    QString m_unitaPortataRisultati;    // the liquid flow caption of the results shown
    bool m_bRisultatiRefrigeranti = false; // and whether refrigerant rows are among them
    int m_nRigaCorrente = 0;     // data row of the records loaded last
    int m_nProssima = 2;         // data row CaricaRiga reads next
    int m_nPassate = 0;          // passes of a liquid series
    std::unique_ptr<CRicercaPortataSerie> m_ricercaSerie; // series searched by flow
    double m_dTIngressoSerie = 0.0; // inlet found for the coil rated last, °C
    bool m_bMotoreFallito = false;  // the coil rated last has no results
    int m_nStatoMotore = 0;         // and the engine's status
    std::map<std::tuple<int, int, double>, std::unique_ptr<CLiquido>> m_liquidiSerie;
    double m_dPortataAriaSerie = 0.0;
    double m_dPrezzoRiferimento = 0.0;
    QElapsedTimer m_aggiornamento; // since the result grid last showed the rows written
    bool m_bPrezzi = false;        // the edition prices its coils (read once a run)
    CTestiLetti m_testiRun;        // the language's texts the rows written on this thread name, read once a run
    // A row's result cells worked out on its batch thread, with its coil
    // code (trimmed) and the width that code needs in a cell of m_stileCodice.
    struct CellePreparate {
        CelleRisultati celle;
        QString codice;
        int larghezzaCodice = 0;
    };
    // The style of the code cells of this run's result rows, and the codes
    // written so far with their widths, by grid row: the code column is
    // widened from them as the run ends, without measuring each code again.
    CStileCella m_stileCodice;
    std::vector<std::pair<QString, int>> m_codiciMisurati;
    // The width of a code in a cell of m_stileCodice, measured once a run
    // whatever thread asks (the batch's threads ask at once).
    int LarghezzaCodice(const QString& codice) const;
    mutable std::mutex m_mutexLarghezze;
    mutable std::map<QString, int> m_larghezzeCodici;

    // Print-all: the records each result row was rated with, by grid row.
    struct RigaValutata {
        int tipo = 1;
        dim d;
        geom g;
        risultato r;
    };
    std::map<int, RigaValutata> m_valutate;
    // The places of the run before's rows while a run fills them again.
    std::vector<std::map<int, RigaValutata>::node_type> m_postiValutate;
    // The row whose records the batch hands over next (ConservaRiga): its grid row and kind.
    std::optional<std::pair<int, int>> m_daConservare;
    // "Not rated" texts of this run by coil kind and engine status.
    std::map<std::pair<int, int>, QString> m_motiviRifiuto;
    // Rows that need more liquid pressure drop than they require: their results, then what they require (kPa).
    std::map<int, std::pair<double, double>> m_dpSuperate;
    std::map<int, QString> m_paretiCambiate; // row -> the tube wall the design rules gave it, and why
    std::unique_ptr<CStampaRigheBatch> m_stampaRighe;
    std::map<int, int> m_idMemorizzati;
    CRigheMemorizzate m_righeMemorizzate; // the calculations the prints stored the rows as
    IntestazioneOfferta m_intestazioneGriglia; // the header of the grid's own prints
    std::vector<int> m_nonMemorizzate; // rows of the print that could not be stored
    int m_nTipoSchermata = 1;          // the screen's coil kind while a print runs
    // The results file being written: ends before the screen does.
    mutable std::future<void> m_scritturaRisultati;
};
