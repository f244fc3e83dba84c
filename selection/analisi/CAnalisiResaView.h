#pragma once
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "CMultiCalc.h"
#include "CPuntiAnalisi.h"
#include "CVistaTab.h"
#include "EsportaGriglia.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

class CEditHNum;
class CGenGridWnd;
class CLanguage;
class CStampaRisultati;
class CGraficoAnalisi;
class CLabel;
class CPluvinaDoc;
class QLabel;
class QRadioButton;
class QSplitter;

// The capacity analysis: the coil of the calculation screen it was opened
// from, rated again over ranges of the air inlet temperature, the air flow,
// the fluid inlet state (liquid inlet temperature, or the refrigerant's
// saturation pressure) and, for liquid coils, the liquid outlet temperature
// or flow. Every combination is one row of the result grid, and the capacity
// is plotted against the fastest-moving input that varies.
//
// The calculation screen hands over its records (PassaDati); a sweep rates
// copies of them, so the open calculation is the same after any run. Points
// are rated on several cores and written in their order; a point the engine
// gives no usable result for shows no row and is named when the run ends.
//
// Control ids are those of the screen's form: range edits 1018/1019/1026
// (air temperature from, to, step), 1020/1021/1027 (air flow), 1022/1023/1028
// (fluid inlet), 1024/1025/1029 (liquid side); labels 1003, 1004, 1030, 1204,
// 1206, 1207, 1408, 1409; unit choice 1197 (SI) and 1198 (metric) after label
// 1224; the result grid 1158.
class CAnalisiResaView : public QWidget, public CMultiCalc, public CVistaTab {
    Q_OBJECT
public:
    enum Comando : int {
        ID_CALCOLA = 32811,
        ID_ESEGUI_CALCOLO = 1000, // the main window's run command (F3, its toolbar): the same sweep
        ID_COPIA = 32812,
        ID_FORMATTA = 32814,
        ID_FORMATTA_PULSANTE = 1209,
        ID_CONTROLLO_SUCCESSIVO = 32788,
        // Print, preview, fax or PDF of the result grid (the print dialog first).
        ID_STAMPA = 32813,          // "Stampa", Ctrl-P of the screen
        ID_STAMPA_TUTTI = 32795,    // the main window's print-all
        ID_STAMPA_BARRA = 32834,    // the screen's toolbar
        ID_STAMPA_PULSANTE = 1146,
        ID_STAMPA_FINESTRA = 57607, // Ctrl-P of the main window
        // The result grid into a workbook.
        ID_ESPORTA_EXCEL = 32832,
        ID_ESPORTA_EXCEL_PULSANTE = 1144,
    };
    // Columns of the result grid (0 is the point number).
    enum Colonna : int {
        COL_POTENZA = 1, COL_T_ARIA, COL_UR_ARIA, COL_T_ARIA_USCITA, COL_UR_ARIA_USCITA, COL_PORTATA_ARIA,
        COL_DP_ARIA, COL_VEL_ARIA, COL_FLUIDO_INGRESSO, COL_FLUIDO_USCITA, COL_PORTATA_FLUIDO, COL_DP_FLUIDO,
        COL_VEL_FLUIDO, NUMERO_COLONNE = COL_VEL_FLUIDO
    };
    // Most points a run may have.
    static constexpr int PUNTI_MASSIMI = 20000;

    explicit CAnalisiResaView(CPluvinaDoc* doc, QWidget* genitore = nullptr);
    ~CAnalisiResaView() override;

    // Runs the sweep of the ranges on the form.
    void EseguiAnalisi();
    // Stores the grid's column widths.
    void SalvaLarghezze();

    // ---- CVistaTab ----
    void OnInitialUpdate() override;
    std::optional<StatoComando> OnAggiornaComando(int id) const override;
    void CaricaTesti() override;

    // ---- Batch slots (CMultiCalc) ----
    void ImpostaBatteria(CGenBatt* batt, int tipo) override;
    bool InizioCalcolo() override;
    int CaricaRiga(int riga, int) override;
    void CompletaRigaCalcolata() override;
    void ScriviRisultati(int riga, int stato) override;
    void FineCalcolo(int completato) override;
    bool RigheIndipendenti() const override { return true; }
    StatoRigaBatch StatoRiga() const override { return {m_nContatore, 0}; }
    void RipristinaStatoRiga(const StatoRigaBatch& stato) override { m_nContatore = stato.contatore; }

    // Takes the current calculation's conditions as the ranges' from and to.
    void PrendiCalcolo();
    // A from or to edit of range `asse` was left: its step becomes a tenth
    // of the span, with its sign.
    void RicalcolaPasso(CPuntiAnalisi::Asse asse);
    // Results in SI (kW, Pa, kPa) or metric technical units; the rows shown
    // are written again in the chosen units.
    void ImpostaUnita(bool si);

    // The print command; the result grid into a workbook (the file asked
    // for), false after telling the user why.
    void OnStampa();
    void OnEsportaExcel();
    // The grid to a workbook, its header block in `lingua` (by default the working language).
    bool EsportaExcel(const QString& file, const CLanguage* lingua = nullptr, const IntestazioneLibro& intestazione = {});

    // Form <-> ranges; reading refuses a field that is not a number (message, focus).
    bool LeggiIntervalli();
    void MostraIntervalli();

    CPuntiAnalisi::Intervallo& Intervallo(CPuntiAnalisi::Asse asse) { return m_intervalli[asse]; }
    CGenGridWnd* Griglia() const { return m_griglia; }
    CGraficoAnalisi* Grafico() const { return m_grafico; }
    CEditHNum* Campo(CPuntiAnalisi::Asse asse, int quale) const; // quale 0 from, 1 to, 2 step
    bool UnitaSI() const { return m_bSI; }

    // What a usable point gave, kept to write its row again in other units
    // and to plot it.
    struct RigaAnalisi {
        CPuntiAnalisi::Punto punto;
        double tAria = 0.0, urAria = 0.0;
        double portataAria = 0.0;           // in the calculation's air-flow unit
        double fluidoIngresso = 0.0;        // column 9 as computed (°C or bar)
        double fluidoUscita = 0.0;          // column 10 (°C)
        double portataFluido = 0.0;         // column 11 in its unit
        double pareteTubo = 0.0;            // tube wall the point was rated on, mm
        risultato r;
    };
    const std::vector<RigaAnalisi>& Righe() const { return m_righe; }
    // Points without a usable result of the last run: number and engine status.
    const std::vector<std::pair<int, int>>& PuntiFalliti() const { return m_falliti; }

protected:
    bool event(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void CreaControlli();
    void ImpostaGriglia();
    // Titles and units of the grid, the titles in `lingua` (the working
    // language when null).
    void ScriviIntestazioni(const CLanguage* lingua = nullptr);
    // The shared print of the result grid, on this screen's grid and coil.
    CStampaRisultati StampaRisultati();
    void ScriviRiga(int rigaGriglia, const RigaAnalisi& riga);
    void AggiornaGrafico();
    // The operating conditions of point `punto` into the records being rated;
    // 0, or the StatoPuntoRefrigerante of a refrigerant side that cannot be set.
    int ImpostaPunto(const CPuntiAnalisi::Punto& punto);
    void TieniUmidita();
    // Whether the handed-over coil can be rated: records, and a fluid for
    // its kind (message when not).
    bool FluidoPronto();
    QString UnitaPortataAria() const;
    QString UnitaPortataLiquido() const;
    QString TestoFallimenti() const;

    CPluvinaDoc* m_pDoc;
    std::array<CPuntiAnalisi::Intervallo, 4> m_intervalli{};
    // Steps the user typed: a new from or to keeps them instead of proposing ten steps.
    std::array<bool, 4> m_passoDigitato{};
    std::array<std::array<CEditHNum*, 3>, 4> m_campi{};
    double m_umiditaTenuta = 0.0; // the humidity held while the air temperature moves (humidity form 3)
    int m_nContatore = 0;
    bool m_bSI = true;

    CLabel* m_lblPasso1 = nullptr;        // 1409
    CLabel* m_lblPasso2 = nullptr;        // 1408
    CLabel* m_lblFluido = nullptr;        // 1003
    CLabel* m_lblTAria = nullptr;         // 1004
    CLabel* m_lblLatoLiquido = nullptr;   // 1030
    CLabel* m_lblPortataAria = nullptr;   // 1204
    CLabel* m_lblSopraAria = nullptr;     // 1206
    CLabel* m_lblSopraFluido = nullptr;   // 1207
    CLabel* m_lblPassoFluido = nullptr;
    CLabel* m_lblPassoLiquido = nullptr;
    QLabel* m_lblUnitaFluido = nullptr;
    QLabel* m_lblUnitaAria = nullptr;
    QLabel* m_lblUnita = nullptr;         // 1224
    std::array<QLabel*, 8> m_lblDaA{}; // "From" and "To" over each group
    QRadioButton* m_radioSI = nullptr;    // 1197
    QRadioButton* m_radioTecnico = nullptr; // 1198
    std::vector<QWidget*> m_latoLiquido;  // the liquid-side row (hidden for refrigerants)
    CGenGridWnd* m_griglia = nullptr;     // 1158
    CGraficoAnalisi* m_grafico = nullptr;
    QSplitter* m_divisore = nullptr;
    bool m_bDiviso = false;

    // The run: the points and the copies of the calculation's records.
    std::optional<CPuntiAnalisi> m_punti;
    dim m_dimSweep;
    const dim* m_pDimCalcolo = nullptr; // the calculation's own record, while a run lasts
    geom m_geomSweep;
    risultato m_risSweep;
    tuboGeom m_tuboCalcolo; // the calculation's tube, each point's wall chosen from it
    // The refrigerant the screen works out saturation temperatures with
    // (the engines have their own).
    std::unique_ptr<refrigeranti::CFreon> m_freonPunti;
    std::vector<RigaAnalisi> m_righe;
    std::vector<std::pair<int, int>> m_falliti;
    // A failed point's refusal said with its figures and what to change, by point.
    std::map<int, QString> m_motiviFalliti;
};
