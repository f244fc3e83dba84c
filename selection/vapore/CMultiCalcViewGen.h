#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "CMultiCalc.h"
#include "CRigheMemorizzate.h"
#include "CVistaTab.h"
#include "dim.h"
#include "geom.h"
#include "infoPrezzo.h"
#include "risultato.h"

class CDAOCombo;
class CGenGridWnd;
class CGeometriaC;
class CLiquido;
class CMultiGridWnd;
class CParametriGriglia;
class CPluvinaDoc;
class CSelEdit;
class CStampaMultiCalcGrid;
class CStampaRigheBatch;
class CStampaRisultati;
class CLanguage;
class CTrackLookButton;
class QFrame;

// The steam-condensate systems screen: a chain of coils of mixed kinds
// (single-phase, evaporator, condenser) calculated in one run. Each row of
// the data grid is one coil with its own construction (kept in hidden
// columns and edited through the lists above the grids); the rows from the
// second on take the air leaving the row above, and a single-phase row may
// take its tube side from the outlets of other rows (a condensate coil fed
// by a steam condenser). The results grid has one row per data row; checked
// results rows are stored as calculations of one project and printed.
//
// The screen works on records of its own: the document's open calculation
// is left as it was by runs, prints and stores.
class CMultiCalcViewGen : public QWidget, public CMultiCalc, public CVistaTab {
    Q_OBJECT
public:
    enum Comando : int {
        ID_ESEGUI = 1000,         // "Esegue calcolo" (F3)
        ID_STAMPA_TUTTI = 32795,  // "Stampa Tutti": stores and prints the checked rows
        ID_STAMPA = 32883,        // the results grid: print dialog, then paper, preview or PDF
        ID_ESPORTA_EXCEL = 32884, // the results grid to a workbook
        ID_STAMPA_GRIGLIA = 32873, // the table of the rated coils as a report
        ID_OPZIONI = 32796,       // "Opzioni di calcolo"
        ID_NESSUNA_AZIONE = 32835,
        ID_APRI_GRIGLIA = 57601,  // open a system file
        ID_SALVA_GRIGLIA = 57603, // save the system to a file
    };

    // Whether the user typed any row: an empty system follows the coil in
    // front each time it comes to the front.
    bool RigheScritte() const;

    // Columns of the data grid (row 0 labels, row 1 units, rows from 2 coils).
    enum ColonnaDati : int {
        CD_COPIA = 1,
        CD_TIPO = 2,
        CD_LIQUIDO = 3,
        CD_T_ARIA = 4,
        CD_UMIDITA = 5,
        CD_PORTATA_ARIA = 6,
        CD_TIPO_CALCOLO = 7,
        CD_VALORE = 8,
        CD_LUNGHEZZA = 9,
        CD_ALTEZZA = 10,
        CD_PASSO = 11,
        CD_CIRCUITI = 12,
        CD_T_INGRESSO = 13,
        CD_T_USCITA = 14,
        CD_PORTATA = 15,
        CD_PRESSIONE = 16,
        CD_TIPO_GLICOLE = 17, // glycol kind of a single-phase row (list); empty = the first kind
        CD_FONTE = 18,
        CD_CLIENTE = 19,
        CD_RIFERIMENTO = 20,
        CD_POSIZIONE = 21,
        CD_GEOMETRIA = 22,
        CD_TUBO = 23,
        CD_ALETTA = 24,
        CD_TELAIO = 25,
        CD_COLLETTORE = 26,
        CD_LISCIO = 27,
        CD_SPIROIDALE = 28,
        CD_GLICOLE = 29,      // glycol share of a single-phase row, %; empty or 0 = none
        COLONNE_DATI = 36,
    };
    // Columns of the results grid (one row per data row, same number).
    enum ColonnaRisultati : int {
        CR_STAMPA = 1,
        CR_POTENZA = 2,
        CR_MARGINE = 3,
        CR_T_ARIA = 4,
        CR_UMIDITA = 5,
        CR_VEL_ARIA = 6,
        CR_DP_ARIA = 7,
        CR_T_LIQUIDO = 8,
        CR_PORTATA = 9,
        CR_VEL_LIQUIDO = 10,
        CR_DP_LIQUIDO = 11,
        CR_PREZZO = 12,
        CR_RANGHI = 13,
        CR_CIRCUITI = 14,
        CR_DESCRIZIONE = 17,
        CR_CODICE = 18,
        CR_PASSO_RANGHI = 19,
        CR_SOTTORAFFREDDAMENTO = 20,
        CR_TITOLO = 21,
        CR_T_INGRESSO = 30,
        CR_MOTIVO = 31,
        COLONNE_RISULTATI = 33,
    };

    explicit CMultiCalcViewGen(CPluvinaDoc* doc, QWidget* genitore = nullptr);
    ~CMultiCalcViewGen() override;

    // ---- CVistaTab ----
    void OnInitialUpdate() override;
    std::optional<StatoComando> OnAggiornaComando(int id) const override;
    void CaricaTesti() override;

    // ---- Commands ----
    void OnEsegui();
    void OnStampaTutti();
    // The system's sheet: under the print's own header (customer, reference,
    // position, the system's title), one row per rated coil with its inputs
    // (air inlet, humidity, air flow, tube-side inlet, saying where one was
    // taken from another coil's outlet) and its results and price.
    CStampaRisultati StampaRisultati();
    // The sheet's table, its captions in the language `testo` reads (a text
    // by id, with its English default).
    void ComponiFoglio(CParametriGriglia& foglio, const std::function<QString(long, const char*)>& testo) const;
    void OnStampa();
    bool EsportaExcel(const QString& file);
    void OnEsportaExcel();
    // The rated coils as the multi-calculation's table, one row each.
    void OnStampaGriglia();
    // The rated rows in the multi-calculation's grid layout: its data grid
    // (air inlet, flow, tube-side inlet, reference) and its result grid.
    void GriglieMultiCalc(CParametriGriglia& dati, CParametriGriglia& risultati) const;
    CStampaMultiCalcGrid* StampaGriglia() const { return m_stampaGriglia.get(); }
    void OnOpzioni();
    // A system file: the data grid with every row and its construction.
    bool ApriGriglia(const QString& file);
    bool SalvaGriglia(const QString& file);
    // The grid file to open or to save as; "" when the user cancels.
    QString ChiediFileGriglia(bool salva);
    void OnApriGriglia();
    void OnSalvaGriglia();
    void OnTipoTubo();
    // The tab became active: a new system of one row from the document's
    // construction, after asking when rows were typed (answered No, the
    // typed rows stay).
    void OnTabAttivato();
    void OnTabDisattivato();

    // ---- Rows ----
    // Captions, lists and grid headers in the working language, choices kept.
    void ImpostaTesti();
    void ImpostaIntestazioni();
    // The form's construction choices into data row `riga` / from it.
    void SalvaCostruzioneRiga(int riga);
    void OnRigaCliccata(int riga);
    // The pitch list of the geometry, limited to the pitches the fin shown
    // can be built with, as on every coil screen.
    void LimitaPassi();
    // Appends a copy of data row `riga` (its push button).
    void CopiaRiga(int riga);
    // Rows of the data grid (the last row's number).
    int RigheDati() const;

    // ---- Batch (CMultiCalc) ----
    void ImpostaBatteria(CGenBatt* batt, int tipo) override;
    LimitiCircuiti LimitiCircuitiRiga() const override;
    bool InizioCalcolo() override;
    int CaricaRiga(int riga, int ristampa) override;
    void ScriviRisultati(int riga, int stato) override;
    void CalcolaPrezzo(int riga) override;
    void FineCalcolo(int completato) override;
    int GetPercentuale(int riga) override;
    int InizioStampa(CReportCalcolo* stampa) override;
    int ProssimaStampa(int* riga, CReportCalcolo* stampa) override;
    int SalvaRiga(int riga) override;
    void FineStampa(int) override;
    std::unique_ptr<CReportCalcolo> CreaStampa() override;

    // What the run used and gave for one row: the records it was rated
    // with, stored and printed as they were.
    struct RigaCalcolata {
        int tipo = TB_MONOFASE;
        dim d;
        geom g;
        risultato r;
        double massaUscita = 0.0; // tube-side outlet flow, kg/h
        double tUscita = 0.0;     // tube-side outlet temperature, °C
        QString cliente, riferimento, posizione;
        // Inputs taken from other rows: the air from the outlet of data row
        // `ariaDa` (0: as typed), the tube side from the outlets of `fluidoDa`
        // ("2", "3;4"; empty: as typed).
        int ariaDa = 0;
        QString fluidoDa;
        double prezzo = 0.0; // at MOLTIPLICATORE_MINIMO, € (0: none)
    };
    const std::map<int, RigaCalcolata>& RigheCalcolate() const { return m_calcolate; }
    // The row the last run stopped at and why (0 and empty when it ran through).
    int RigaFallita() const { return m_nRigaFallita; }
    const QString& MotivoFallimento() const { return m_strMotivo; }
    // Ids of the calculations the last print stored, by data row.
    const std::map<int, int>& IdMemorizzati() const { return m_idMemorizzati; }

    // ---- Controls (ids in comments) ----
    CMultiGridWnd* m_gridDati = nullptr;          // 1350
    CGenGridWnd* m_gridRisultati = nullptr;       // 1159
    CGeometriaC* m_comboGeometria = nullptr;      // 1010
    CDAOCombo* m_comboTubo = nullptr;             // 1050
    CDAOCombo* m_comboAletta = nullptr;           // 1070
    CDAOCombo* m_comboTelaio = nullptr;           // 1072
    CDAOCombo* m_comboCollettore = nullptr;       // 1071
    CDAOCombo* m_comboPassoAlette = nullptr;      // 1013
    CSelEdit* m_selGas = nullptr;                 // 1033
    CTrackLookButton* m_btnTipoTubo = nullptr;    // 1147

    // The screen's records (the document's are not touched).
    dim m_dim;
    geom m_geom;
    risultato m_risultato;
    infoPrezzo m_infoPrezzo;
    bool m_bSerieAria = true;  // rows from the second take the air of the row above
    bool m_bCalcolato = false; // a run was made: print-all is enabled
    double m_prezzoPrimaRiga = 0.0;

protected:
    bool event(QEvent* evento) override;

private:
    void CreaControlli();
    void ImpostaGriglie();
    void ImpostaListaLiquidi();
    // Captions and units of the results grid, `testo` giving a text by id
    // (with its English default).
    void TitoliRisultati(CParametriGriglia& r, const std::function<QString(long, const char*)>& testo) const;
    void ImpostaLarghezze();
    CParametriGriglia& Dati() const;
    CParametriGriglia& Risultati() const;
    double Numero(int riga, int colonna) const;
    QString Testo(int riga, int colonna) const;
    void SegnaRiga(int riga, bool fallita);
    // Stops the run at `riga` with `motivo`.
    int Ferma(int riga, const QString& motivo);
    // Whether the steam condenser row being written, built as `g`, stays
    // within category 3 of the pressure-equipment rules at its own design
    // limits, as its condenser screen holds it.
    bool CategoriaRigaAmmessa(const geom& g) const;
    void CopiaCostruzioneRiga(bool avvio);
    void MostraTipoTubo();
    void NuovoSistema();
    void SalvaLarghezze();
    void ImpostaListaGlicoli();
    // The glycol kind and share (%) data row `riga` gives its liquid.
    std::pair<int, double> GlicoleRiga(int riga) const;
    // The liquid of data row `riga` (its code, glycol kind and share) and
    // the refrigerant of a code, each made once per run.
    CLiquido* LiquidoRiga(int riga);
    refrigeranti::CFreon* Refrigerante(int codice);
    // The flow (kg/h) and temperature leaving the sources of `riga`, when
    // every source was calculated in this run.
    std::optional<std::pair<double, double>> UscitaFonti(int riga) const;
    bool SistemaStabile() const;
    double DensitaLiquido(int riga, double t);
    // The velocity window (m/s) of the liquid `l.id` as the single-phase
    // screen holds it (the liquid list's, water's maximum by tube material and
    // inlet temperature °C); a code the list lacks keeps its own.
    static void LimitiVelocitaLiquido(liq& l, int materialeTubo, double tIngresso);
    int CaricaMonofase(int r);
    int CaricaBifase(int r);
    int CaricaEvaporatore(int r, double pressione, double tSaturazione);
    // The results' notes column shown, wide enough, when a row has a notice or a refusal.
    void MostraNote();

    CPluvinaDoc* m_pDoc;
    // The run's fluid objects by code.
    std::map<std::tuple<int, int, double>, std::unique_ptr<CLiquido>> m_liquidi;
    std::map<int, std::unique_ptr<refrigeranti::CFreon>> m_refrigeranti;
    struct ValoriDigitati {
        QString portata, tIngresso, tUscita;
    };
    std::vector<ValoriDigitati> m_digitati;  // columns 15, 13, 14 of each row as typed
    std::map<int, RigaCalcolata> m_calcolate;
    std::map<int, std::pair<double, double>> m_alimentazioneUsata; // fed row -> kg/h, °C it was rated with
    std::map<int, QString> m_avvisiParete; // row -> the tube wall the rules changed, as its reason column tells it
    std::map<int, int> m_idMemorizzati;
    int m_nRigheDati = 2;
    int m_nPassaggio = 0;
    bool m_bNuovoPassaggio = false;
    double m_portataAriaSerie = 0.0;
    int m_nRigaCorrente = -1, m_nColCorrente = -1;
    int m_nRigaFallita = 0;
    QString m_strMotivo;
    int m_nIdCoeffCaricato = -99;
    std::unique_ptr<CStampaRigheBatch> m_stampaRighe; // the print's rows through the document
    std::unique_ptr<CParametriGriglia> m_foglio;      // the system's sheet while it prints
    CRigheMemorizzate m_righeMemorizzate;             // the calculations the prints stored the rows as
    std::optional<IntestazioneOfferta> m_intestazioneStampa; // the header of this screen's last print
    // The table print and the grids it reads, kept while it may be shown.
    std::unique_ptr<CParametriGriglia> m_datiTabella, m_risultatiTabella;
    std::unique_ptr<CStampaMultiCalcGrid> m_stampaGriglia;
    bool m_bAttivata = false;
    QFrame* m_cornice = nullptr;  // 1377
    QFrame* m_linea = nullptr;    // 1378
};
