#pragma once
#include <QColor>
#include <QHash>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "CCalcoloBatteria.h"
#include "CColonneCalcolo.h"
#include "CMultiCalc.h"
#include "CRigheMemorizzate.h"
#include "CStampaRigheBatch.h"
#include "CVistaTab.h"
#include "IntestazioneOfferta.h"
#include "dettaglioCosti.h"
#include "geom.h"
#include "risultato.h"
#include "infoPrezzo.h"

class ADORecSet;
class CAltezzaEdit;
class CBandaIndicatori;
class CDAOCombo;
class CDisegniCombo;
class CRiquadroDisegno;
class CStatoIdentita;
class CCopiaCalcolo;
class CDisegnoBatteria;
class CEditH;
class CEditHNum;
class CGeometriaC;
class CLabel;
class CLiquidiCombo;
class CPluvinaDoc;
class CSelEdit;
class CSelectCoilGridWnd;
class CTrackLookButton;
class CTubiEdit;
class QComboBox;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;

// The coil-calculation base view: the screen that the single-phase, condenser
// and evaporator screens are built on. It owns the inputs every coil kind
// shares (geometry, tube, fin, fin pitch, header material, frame, length,
// height, tubes, the required duty, the air side, the fluid, the
// construction options and the drawing), the heading band with the current
// calculation settings, the result grid of the optimisation commands, and
// the batch side (CMultiCalc) that fills that grid.
//
// What a coil screen adds (the derived class):
// - its own controls, placed in the fluid group (LayoutFluido) or beside the
//   base's, and its captions in CaricaTesti (calling ImpostaTesti first and,
//   as the forms of these screens do, once more at the end);
// - LeggiDati: call CPluvinaView::LeggiDati first and refuse when it
//   refuses, then check its own inputs (its highest temperature through
//   ControllaSpessori) and fill dim and geom with them;
// - LeggiFluido: its tube side into dim (ImpostaDatoRichiesto,
//   ImpostaPortataLiquido help);
// - Calcola: call CPluvinaView::Calcola (the shared preparation) and go on
//   only when m_bErrore stayed 0, then rate the coil with CalcolaBatteria
//   (run dialog, status, results sheet) or with its own CCalcoloDlg;
// - SalvaCalcolo: fill the kind's columns and call SalvaCalcoloDocumento;
//   CaricaCalcolo: call CaricaCalcoloMemorizzato with the kind's columns and
//   then show its own columns;
// - PassaDati, VerificaRanghiCircuiti, CalcoliMultipli, CaricaOpzioni as
//   their Parts say.
// The batch operations (ImpostaBatteria ... GetPercentualeFase) and the grid
// row handlers are the base's and serve every coil kind.
//
// Control ids are those of the coil screens' forms; every control carries
// its id (TrovaControllo). Inputs are checked before anything runs: a value
// that is not a number, or lies outside its field's limits, is named with
// its limits and gets the focus; a refusal of LeggiDati names its reason
// (MostraRifiuto) and puts the focus on the field it is about.
class CPluvinaView : public QWidget, public CMultiCalc, public CVistaTab {
    Q_OBJECT
public:
    // Commands the base view answers (menus, toolbars, accelerators).
    enum Comando : int {
        ID_CALCOLA = 1000,                 // "Esegue calcolo" (F3): Calcola
        ID_CARICA = 57601,                 // "Legge calcolo" (Ctrl+O): CaricaCalcolo
        ID_OTTIMIZZA = 117,                // optimisation (F5)
        ID_OTTIMIZZA_LUNGHEZZA = 32842,    // length optimisation (F4)
        ID_RISULTATI_ULTIMO = 32778,       // "Risultati ultimo calcolo"
        ID_OPZIONI_CALCOLO = 32796,        // "Opzioni di calcolo"
        ID_STAMPA_TUTTI = 32795,           // "Stampa Tutti"
        ID_MODULO_OTTIMIZZAZIONE = 32837,  // "Modulo ottimizzazione batteria": the optimisation screen
        ID_CONTROLLO_SUCCESSIVO = 32788,   // Enter: next control
    };

    // Result grid colours; entries 1 and 3 band the rows.
    static constexpr std::array<QRgb, 6> COLORI = {qRgb(255, 255, 255), qRgb(255, 251, 240), qRgb(192, 192, 192),
                                                   qRgb(255, 255, 0),   qRgb(0, 128, 255),   qRgb(240, 240, 240)};
    static constexpr QRgb COLORE_EVIDENZIATO = qRgb(248, 172, 14);
    // Columns of the result grid.
    static constexpr int COLONNE_GRIGLIA = 40;

    // `tipoBatteria`: the screen's coil kind (TipoBatteria).
    explicit CPluvinaView(CPluvinaDoc* doc, int tipoBatteria = 1, QWidget* genitore = nullptr);
    ~CPluvinaView() override;

    CPluvinaDoc* GetDocument() const { return m_pDoc; }

    // ---- Virtual operations of the coil screens, in their order ----

    // Reads and checks the form into dim and geom. On refusal false, with
    // the language text id of the reason in *pIdTesto (0 when a field could
    // not be read: its message was shown). True with 41100 is a warning.
    virtual bool LeggiDati(int* pIdTesto);
    // Prepares the inputs and opens the multi-calculation screen (nothing here).
    virtual void CalcoliMultipli() {}
    // Stores the calculation (its row, common part and results) in one
    // transaction; `motivo` is the reason of a new revision. Nothing here.
    virtual bool SalvaCalcolo(const QString& /*motivo*/ = {}) { return false; }
    // The kind's own columns SalvaCalcolo would store now; null here.
    virtual std::unique_ptr<CColonneCalcolo> ColonneDaMemorizzare() const { return nullptr; }
    // The results sheet after a run of `tempoMs` ms, and the print on request:
    // 0 with m_bIdPreimpostato, 3 closed with OK, else the print's result.
    virtual int MostraRisultati(int tempoMs);
    // The shared preparation of a run (the coil screens run their engine
    // afterwards when m_bErrore stayed 0).
    virtual int Calcola();
    // Customer record, default options and the option's standard drawing.
    virtual void CaricaOpzioni();
    // The drawing category whose construction options and drawings the
    // screen offers.
    virtual int CategoriaDisegni() const { return m_nTipoBatteria; }
    // CVistaTab: the coil data for other screens. PassaDati hands the
    // document's records and the coil kind to the batch side of `vista`.
    void PassaDati(QWidget* vista) override;
    void CollegaDati(QWidget* vista) override;
    CCalcoloSchermata& CalcoloProprio() override { return m_calcolo; }
    bool VerificaRanghiCircuiti() override { return false; }
    // The stored-calculation picker: the chosen id, project and revision text
    // into the document (-1 when cancelled). The coil screens call it, then
    // load their row (CaricaCalcoloMemorizzato does both).
    void CaricaCalcolo() override;
    // The tube side into dim.
    virtual bool LeggiFluido() { return true; }

    // ---- CVistaTab ----
    void OnInitialUpdate() override;
    void OnInitialUpdateDifferito() override;
    std::optional<StatoComando> OnAggiornaComando(int id) const override;
    void CaricaTesti() override { ImpostaTesti(); }
    void NessunaAzione() override {}

    // ---- Construction, texts, data exchange ----
    void ImpostaTesti();
    void ImportaCalcolo(const QString& /*nomeFile*/) {}
    // Form <-> members. Reading refuses a field that is not a number or lies
    // outside its limits (message, focus) and returns false.
    virtual bool ScambiaDati(bool salva);
    bool UpdateData(bool salva = true) { return ScambiaDati(salva); }
    // What the number fields show when the screen is left, and, when it is
    // entered again and has written its values into them, the text typed
    // and not rated yet back in each field whose value nothing changed meanwhile.
    void LasciaCampi();
    void RiprendiCampi();
    // The caption a field is named by in messages (its label or list).
    void RegistraCampo(QWidget* campo, QWidget* didascalia);
    QString NomeCampo(QWidget* campo) const;
    // A number keeps the meaning it was given under: when the selector that
    // says what it is moves to another entry, by the user or by a rule, the
    // number is cleared instead of being read under the new meaning.
    void LegaSelettore(CSelEdit* selettore, CEditHNum* campo, double& valore);
    void CambiaSignificato(CSelEdit* selettore, int indice);
    // Shows the reason of a refusal of LeggiDati and moves the focus to the
    // field it is about.
    void MostraRifiuto(int idTesto);
    QWidget* CampoDelRifiuto(int idTesto) const;
    // The words of a refusal: the text of its id, or for TV_CAMPO_NON_VALIDO
    // the field and the limit it passed.
    QString TestoRifiuto(int idTesto) const;
    // Refuses the value of `campo` for `motivo`: returns the id LeggiDati
    // gives back (TV_CAMPO_NON_VALIDO).
    int RifiutaCampo(QWidget* campo, const QString& motivo);
    // An engine's refusal that one field of the form explains (more
    // circuits than the tubes take, more air than the face takes), built as
    // that field's refusal with its limit: the refusal's text id, or 0 when
    // the status is of another kind.
    int RifiutoDelMotore(int stato);
    // The circuits field refused with the circuits a coil of these tubes
    // and rows takes.
    int RifiutaCircuiti(int tubiPerRango, int ranghi, bool stessoLato, int passaggi);
    // The most circuits a coil of these tubes and rows takes: each circuit
    // at least one tube (a hairpin of two with both connections on one
    // side), a multiple of the tube-side passes.
    static long CircuitiMassimi(int tubiPerRango, int ranghi, bool stessoLato, int passaggi);
    // With the rows and circuits given, circuits beyond what the form's
    // tubes and rows take refused (RifiutaCircuiti); else 0.
    int RifiutaCircuitiDati(bool stessoLato, int passaggi);

    // ---- Inputs and the calculation preparation ----
    // The entries chosen in lists a construction rule may change, so that
    // the warning line can say what the rule changed of the user's choice.
    struct SceltaLista {
        CDAOCombo* lista = nullptr;
        QString testo;
        long valore = -1;
    };
    using ScelteListe = std::vector<SceltaLista>;
    static ScelteListe Scelte(std::initializer_list<CDAOCombo*> liste);
    // Adds to the warning line each list of `prima` whose entry changed
    // since: its caption, the entry before and after, and `motivo`.
    void AvvisaCambi(const ScelteListe& prima, const QString& motivo);
    // A wall or fin a rule raised for one rating's temperature or pressure
    // is that rating's, not the user's: each rating starts again from the
    // entries the user left, so a case rates the same whatever was rated
    // before it. RicordaCambi keeps what the rules changed of `prima`;
    // RiprendiScelteUtente, at the start of a rating, puts the user's entry
    // back in each list that still shows the rule's.
    void RicordaCambi(const ScelteListe& prima);
    void RiprendiScelteUtente();
    // Leaving the screen: the document learns which of its coil's entries
    // are a rule's, so that other screens can start from the user's.
    void LasciaScelteUtente();
    // The tube, fin and header rules of the design temperature tMax; a
    // change of the user's choice is told on the warning line.
    int ControllaSpessori(double tMax);
    void CalcolaPressioneMax();
    int AdattaDimensioniModello(double collettoreIn, double collettoreOut);
    void ControllaStagnatura();
    void NuovoCalcolo();
    void OnSwitchGradi();
    void ImpostaDatoRichiesto(int tipo);
    // The tube-side flow field into dim by the liquid input mode u (0: the
    // outlet temperature is given; 1..5 a flow in the unit of that place).
    void ImpostaPortataLiquido(int modo);
    void CollegaMaker();
    // Runs the coil through the run dialog (with the refrigerant of
    // condensers and evaporators), then shows the results or the engine's
    // error; nothing after a cancel. Returns the run dialog's outcome.
    int CalcolaBatteria(refrigeranti::CFreon* freon = nullptr);
    // The engine's error box for a status without results (the coil screens
    // show their own messages by overriding it).
    virtual void MostraErroreCalcolo(int stato);
    // A run's status without results: refused on the field it is about
    // (RifiutoDelMotore, RifiutoRanghi), else the engine's error box.
    // `freon` and `limiti` as the run's engine had them.
    void MostraStatoMotore(int stato, refrigeranti::CFreon* freon = nullptr, const LimitiCircuiti& limiti = {});
    // With the rows given, a rating the engine could not complete (it did
    // not converge, or found no solution) that fewer rows of the same coil
    // complete: the rows field refused with the rows it is rated with; else
    // 0. Each count is tried on copies of the records with the engine set
    // up as the run dialog sets it up.
    int RifiutoRanghi(int stato, refrigeranti::CFreon* freon, const LimitiCircuiti& limiti);
    // The results sheet (the program's own unless a service replaces it):
    // 1 closed, 2 print, 4 the print-all queue.
    int SchedaRisultati(risultato* r, const risultato* r2, int tempoMs, int tipo);
    // Whether the main results record holds a calculation.
    bool RisultatiDisponibili() const;

    // ---- Storage through the document ----
    bool SalvaCalcoloDocumento(const CColonneCalcolo& colonne, const QString& motivo);
    // What tells the screen's calculation apart: its kind, records and results.
    QByteArray ImprontaCalcolo() const;
    // A print that stored the screen's calculation and then printed nothing
    // takes back what it stored: a new row goes again (with the project it
    // opened), a row saved in place gets back the copy taken before
    // (`copia`). False when it could not, and what was stored stays the
    // screen's.
    bool TogliCalcoloNonStampato(const CStatoIdentita& prima, const std::optional<CCopiaCalcolo>& copia);
    // The picker (unless the id is preset), the document's load and the
    // form; `umiditaInserita` and `portataInserita` are the kind's columns
    // of the air humidity and flow as entered, read after the load.
    bool CaricaCalcoloMemorizzato(CColonneCalcolo& colonne, const double& umiditaInserita,
                                  const double& portataInserita);
    // The common part of a loaded calculation into the form.
    void CaricaDatiComuni(double umiditaInserita, double portataInserita);
    // The option list of the customer's drawing category, the coil kind's
    // option, its drawings and the document's drawing (the coil screens'
    // option loading; hidden in the LUMO edition).
    void CaricaOpzioniSchermata();
    // The customer's name in the working language where the language has it.
    void ScriviCliente();
    // The chosen tube, fin, frame and header-material rows into geom (again
    // after a rule has moved one of the lists).
    void RigheInGeometria();
    // Whether the last CaricaCalcoloMemorizzato loaded a calculation.
    bool UltimoCaricamentoRiuscito() const { return m_bUltimoCaricamento; }
    // The report's save step: SalvaCalcolo with the reason.
    bool SalvaPerStampa(const QString& motivo)
    {
        m_bSalvatoInStampa = SalvaCalcolo(motivo);
        return m_bSalvatoInStampa;
    }
    // The screen's calculation is stored and holds what it held when this
    // screen stored or loaded it: a print of it needs no copy.
    bool CalcoloInvariato() const;
    // What the user gave the calculation: what the form's fields, lists and
    // boxes show, and what the screen's dialogs chose that the form does not
    // show (customer and model, headers sized by hand, user liquid, gas
    // mixture). Not the records a rating or the batch screens work out from
    // them.
    QByteArray ImprontaForma() const;

    // ---- Construction options and drawing ----
    void CaricaDisegni();
    void OnSelchangeDisegno();
    void OnSelchangeOpzione();
    int ScegliDisegnoDoppioCollettore();
    void MostraOpzioniCostruttive(bool mostra);
    void OnPiastreEsterne();
    void OnBordoAlto();
    void OnBoxCollettori();
    void OnBacinellaPiana();
    void OnBacinellaInclinata();
    void OnBacinellaIntermedia();
    void OnSeparato();
    void OnDaCanale();

    // ---- Results and the optimisation commands ----
    void OnModelloCliente();
    QString TestoModello() const;
    void OnOttimizza();
    void OnConfrontaSoluzioni();
    void OnOttimizzaLunghezza();

    // ---- Control rules ----
    void OnModificaDati();
    void OnSelchangeRiferimentoPortata();
    void OnSelchangeGas();
    void OnSelchangeAletta();
    void OnSelchangeAltezza();
    void OnSelchangeTipoAltezza();
    void OnSelchangeTubo();
    void OnSelchangeTipoCalcolo();
    void OnKillfocusTipoCalcolo();
    void OnSelchangeTelaio();
    void OnSelchangePassoAlette();
    void OnSelchangeUnitaPortata();
    void OnTipoAletta();
    // The fin kind of geom (plain, bare tube, spiral) on the form.
    void MostraTipoAletta();
    long OnAggiornaPassoAlette();
    void ControllaPassoAlette();
    void ImpostaMaterialeTubo();
    void DisegnaIndicatori();

    // ---- Dialog commands ----
    void OnRisultatiUltimoCalcolo();
    bool OnUpdateRisultatiUltimoCalcolo() const { return RisultatiDisponibili(); }
    void OnOpzioniCalcolo();
    void OnComposizione();
    void OnDiametriCollettori();
    void OnSelezioneCliente();
    void OnStampaTutti();
    bool OnUpdateOttimizza() const;
    void OnMisceleAria();

    // ---- Batch operations (CMultiCalc) ----
    void ImpostaBatteria(CGenBatt* batt, int tipo) override;
    bool InizioCalcolo() override;
    int CaricaRiga(int riga, int) override;
    void ScriviRisultati(int riga, int stato) override;
    void CalcolaPrezzo(int riga) override;
    void FineCalcolo(int completato) override;
    int GetPercentualeFase(int riga) override;
    bool RigheIndipendenti() const override;
    StatoRigaBatch StatoRiga() const override;
    void RipristinaStatoRiga(const StatoRigaBatch& stato) override;
    void CompletaRigaCalcolata() override;
    int InizioStampa(CReportCalcolo* stampa) override;
    int ProssimaStampa(int* riga, CReportCalcolo* stampa) override;
    int SalvaRiga(int riga) override;
    void FineStampa(int) override;
    std::unique_ptr<CReportCalcolo> CreaStampa() override;

    // ---- Result grid ----
    void ImpostaGrigliaRisultati();
    void CercaLunghezza();
    long OnRigaRisultati(int riga);
    long OnRigaVentilatore(int riga);
    long OnGrigliaDoppioClick(int riga);
    // A grid row back into the main results record, geom and dim.
    void LeggiRigaGriglia(int riga);

    // ---- Controls (ids in comments) ----
    CBandaIndicatori* m_banda = nullptr;          // heading band, edits 1263-1272
    std::array<CEditH*, 10> m_editStato{};
    QString m_strRifiuto;                         // the last refusal built by RifiutaCampo
    QWidget* m_campoRifiuto = nullptr;
    CDAOCombo* m_comboOpzione = nullptr;          // 1485
    CDisegniCombo* m_comboDisegni = nullptr;      // 1486
    CSelEdit* m_tipoLunghezza = nullptr;          // 1484
    CSelEdit* m_tipoAltezza = nullptr;            // 1487
    CLabel* m_lblGeometria = nullptr;             // 1011
    CLabel* m_lblFluido = nullptr;                // 1210
    CLabel* m_lblCliente = nullptr;               // 1475
    CRiquadroDisegno* m_disegno = nullptr;             // 1251
    CSelEdit* m_comboGas = nullptr;               // 1033
    CDAOCombo* m_comboTelaio = nullptr;           // 1072
    CDAOCombo* m_comboCollettori = nullptr;       // 1071
    CSelEdit* m_unitaPortataLiquido = nullptr;    // 1061
    CSelEdit* m_riferimentoPortataAria = nullptr; // 1063
    CSelEdit* m_tipoUmidita = nullptr;            // 1064
    CSelEdit* m_unitaPortataAria = nullptr;       // 1062
    CSelEdit* m_tipoDatoLiquido = nullptr;        // 1065
    CSelEdit* m_tipoDato = nullptr;               // 1032
    CEditHNum* m_numValore = nullptr;             // 1018
    CEditHNum* m_numValoreLiquido = nullptr;      // 1025
    CEditHNum* m_numTLiquido = nullptr;           // 1022
    CEditHNum* m_numPortataAria = nullptr;        // 1024
    CEditHNum* m_numUmidita = nullptr;            // 1021
    CEditHNum* m_numTAria = nullptr;              // 1020
    CEditHNum* m_numLunghezza = nullptr;          // 1019
    CEditHNum* m_numPortataLiquido = nullptr;     // 1023
    CAltezzaEdit* m_editAltezza = nullptr;        // 1051
    CTubiEdit* m_editTubi = nullptr;              // 1017
    CDAOCombo* m_comboPassoAlette = nullptr;      // 1013
    CGeometriaC* m_comboGeometria = nullptr;      // 1010
    CDAOCombo* m_comboAlette = nullptr;           // 1070
    CDAOCombo* m_comboTubi = nullptr;             // 1050
    CDAOCombo* m_comboGlicole = nullptr;          // 1075
    CLiquidiCombo* m_comboFluido = nullptr;       // 1094
    CSelectCoilGridWnd* m_griglia = nullptr;      // 1159
    QPushButton* m_btnCliente = nullptr;          // 1472
    CTrackLookButton* m_btnCollettori = nullptr;  // 1393
    CTrackLookButton* m_btnGeometria = nullptr;   // 1144
    CTrackLookButton* m_btnModello = nullptr;     // 1394
    QPushButton* m_btnConfronta = nullptr;        // 1145
    QPushButton* m_btnComposizione = nullptr;     // 1384
    QPushButton* m_btnMiscelaAria = nullptr;      // 1385
    CEditH* m_editNomeGas = nullptr;              // 1387
    QCheckBox* m_checkGradi = nullptr;            // 1558
    // Construction options: 1514, 1515, 1516, 1524, 1513, 1364, 1365, 1366.
    QCheckBox* m_checkPiastre = nullptr;
    QCheckBox* m_checkBordoAlto = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QCheckBox* m_checkBacinellaPiana = nullptr;
    QCheckBox* m_checkBacinellaInclinata = nullptr;
    QCheckBox* m_checkBacinellaIntermedia = nullptr;
    QCheckBox* m_checkSeparato = nullptr;
    QCheckBox* m_checkDaCanale = nullptr;
    QLabel* m_lblAvviso = nullptr;                // 1508
    QLabel* m_lblModello = nullptr;               // 1476
    QGroupBox* m_gruppoFluido = nullptr;

    // The fluid group's layout: coil screens add their tube-side controls here.
    QGridLayout* LayoutFluido() const { return m_layoutFluido; }

    // ---- Values exchanged with the form ----
    int m_nTubi = 0;          // 1017
    int m_nLunghezza = 0;     // 1019, mm
    int m_nAltezza = 0;       // 1051, mm
    double m_valoreRichiesto = 0.0; // 1018
    double m_tAria = 0.0;     // 1020
    double m_umidita = 0.0;   // 1021
    double m_portataAria = 0.0; // 1024
    double m_portataLiquido = 0.0; // 1023
    double m_valoreLiquido = 0.0;  // 1025
    double m_tLiquido = 0.0;  // 1022
    // The temperature-bearing fields as typed (°F display).
    double m_copiaTAria = 0.0, m_copiaTLiquido = 0.0, m_copiaValoreRichiesto = 0.0, m_copiaPortataLiquido = 0.0;

    bool m_bStampaTutti = false;
    int m_bErrore = 0;
    // The number fields, each with the member behind it.
    struct CampoNumerico {
        CEditHNum* campo;
        double* valore;
    };
    std::vector<CampoNumerico> CampiReali();
    std::vector<std::pair<CEditHNum*, int*>> CampiInteri();
    struct CampoLasciato {
        CEditHNum* campo;
        QString testo;
        double valore;
    };
    std::vector<CampoLasciato> m_campiLasciati; // as the screen was left
    struct SceltaRegolata {
        CDAOCombo* lista = nullptr;
        long utente = -1; // the entry the user left
        long regola = -1; // the entry the rules chose over it
    };
    std::vector<SceltaRegolata> m_scelteRegolate;
    int m_nModoOttimizza = 0;   // 1 length sweep, 2 optimisation, 3 solution comparison
    int m_nTipoBatteria = 1;
    bool m_bInput = true;
    bool m_bAlettaForzata = false;
    int m_nRigaSelezionata = 0;
    // The grid rows a print stores and prints, in the document while it runs,
    // and the calculations the prints stored them as.
    std::unique_ptr<CStampaRigheBatch> m_stampaRighe;
    CRigheMemorizzate m_righeStampate;

    // ---- Batch members ----
    std::unique_ptr<ADORecSet> m_pBatterieStandard;
    CLiquido* m_pLiquidoCalcolo = nullptr;  // the liquid given to the last engine (kept by the batch)
    int m_nRiga = 2;
    double m_velCorrente = 0.0;
    int m_nRapporto = 0;
    std::array<double, 5> m_rapporti{1.0, 1.5, 2.0, 2.5, 3.0};
    int m_nLunghezzaMin = 500;
    int m_nLunghezzaMax = 2000;
    double m_dpMax = 300.0;
    double m_velMin = 0.8;
    double m_velMax = 6.0;
    double m_potenzaRichiesta = 80.0;
    int m_nPassoLunghezza = 200;
    int m_nAltezzaMax = 1920;
    bool m_bPrimaRiga = true;
    int m_nPassiTubi = 0;
    int m_nMaxPassiTubi = 0;
    double m_prezzoRiferimento = 0.0;
    bool m_bOttimizzaLunghezza = false;
    std::array<double, 4> m_geometrieAlternative{};
    double m_fattoreDensita = 1.0;
    double m_umiditaAssoluta = 0.0;
    int m_nLunghezzaCercata = 0;
    // Standard coils: the row is one of the records (1) or the form's own coil (2).
    int m_nMarcaRiga = 0;
    bool m_bPropriaProdotta = false;
    infoPrezzo m_prezzo;
    dettaglioCosti m_dettaglioPrezzo;
    // Optimisation and comparison: the form's selections taken at row 1.
    struct SelezioniSalvate {
        long geometria = -1, tubo = -1, aletta = -1, telaio = -1, collettore = -1;
        double passoAletta = 0.0;
        int tubi = 0;
        int materialeAletta = 0;
        double spessoreAletta = 0.0;
        int altezza = 0;
        double spessoreTuboRiga2 = 0.0;
        double spessoreAlettaRiga2 = 0.0;
    } m_salvate;

protected:
    // Reads a number field; a bad value is said and the field takes the focus.
    bool LeggiNumero(CEditHNum* campo, double& valore);
    bool LeggiNumero(CEditHNum* campo, int& valore);
    // Shows the values in their fields (salva false) or reads every field
    // back (salva true; false at the first bad value, as LeggiNumero).
    bool ScambiaNumeri(bool salva, std::initializer_list<std::pair<CEditHNum*, double*>> numeri);
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    // The standard drawing of a construction option in the document's category.
    std::optional<long> DisegnoStandardOpzione(long opzione) const;
    // Runs `prepara` on a screen made behind the one in front: the document
    // keeps the front screen's drawing and category, which this screen takes
    // when its tab is activated.
    void PreparaDietro(const std::function<void()>& prepara);
    // Settings <-> construction-option boxes.
    void ScambiaOpzioni(bool salva);

    // The form's parts, for coil screens that add to them.
    QGridLayout* m_layoutFluido = nullptr;

private:
    int RegoleSpessori(double tMax);
    void CreaControlli();
    // The commands of the menus and toolbars this screen runs.
    void DichiaraComandi();
    void ImpostaGriglia();
    void CollegaSegnali();
    QCheckBox* CheckDi(int id) const;
    void ImpostaTestiListe();
    void MostraAltezzaAlternativa(bool alternativa);

    // Drawing library helpers.
    CDisegnoBatteria* Disegno() const;
    bool CaricaDisegno();
    void PassaPeso();
    void RidisegnaDisegno();
    // The first IDIMG of the drawing searches, by the extra condition.
    std::optional<long> CercaDisegno(const QString& condizione, const QVariantList& valori = {}) const;
    bool ConSeparatore() const;
    QVariant CampoDisegno(int campo) const;

    // The start shared by the optimisation commands; false when the form
    // refuses (the error box names `idTestoRifiuto`, or the refusal's own text).
    bool PreparaOttimizzazione(int idTestoRifiuto);
    void SvuotaGriglia();

    // The chosen tube, fin, frame, header-material and geometry rows into geom.

    // Batch helpers.
    bool BatteriaStandard() const;
    void SalvaSelezioni();
    int CaricaGeometriaRiga(int riga, long idGeometria);
    bool ProssimaFase(bool indietro);
    int CaricaRigaStandard(int riga);
    int CaricaRigaLunghezza(int riga);
    int CaricaRigaOttimizza(int riga);
    void RipristinaSelezioni();
    void PortataDaVelocita();
    bool RisultatiNellaFinestra() const;
    bool VelocitaFrontale() const;
    void PassiAlettaDaCombo();
    void ColoraRighe(int da, int a, QRgb colore);
    double NumeroCella(int riga, int colonna) const;
    QString TestoCella(int riga, int colonna) const;
    int RigheGriglia() const;

    CPluvinaDoc* m_pDoc;
    // This screen's calculation while another screen is in front.
    CCalcoloBatteria m_calcolo;
    QHash<QWidget*, QWidget*> m_didascalie;
    struct SelettoreValore {
        CSelEdit* selettore;
        CEditHNum* campo;
        double* valore;
        int significato; // the entry the number was given under
    };
    std::vector<SelettoreValore> m_selettoriValore;
    bool m_bUltimoCaricamento = false;
    bool m_bSalvatoInStampa = false; // the print under way stored the calculation
    // The form as a load left it, until the next load: rated as it is, the
    // calculation is the one stored.
    std::optional<QByteArray> m_formaCaricata;
    // The form of the last rating, when it was the form as loaded.
    std::optional<QByteArray> m_formaValutataComeCaricata;
    bool m_bPrimoAggiornamento = true;
    bool m_bTipoAlettaInCorso = false;
    // Standard coils: the form's own coil as the preparation left it.
    geom m_geomPropria;
};
