#pragma once
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "CMultiCalc.h"
#include "CRigheMemorizzate.h"
#include "CStampaRigheBatch.h"
#include "CVistaTab.h"
#include "ImpostazioniCalcolo.h"
#include "OffertaDrycooler.h"
#include "RicercaVentilatori.h"
#include "ServiziVista.h"
#include "dettaglioCosti.h"
#include "dim.h"
#include "geom.h"
#include "LimitiMoltiplicatore.h"
#include "infoPrezzo.h"
#include "liq.h"
#include "risultato.h"

class CDAOCombo;
class CEditHNum;
class CGeometriaC;
class CLabel;
class CLiquidiCombo;
class CParametriGriglia;
class CPluvinaDoc;
class CSelEdit;
class CSelectCoilGridWnd;
class QLabel;
class QPushButton;

// The dry-cooler selection screen: a liquid cooled by ambient air through a
// finned coil with axial fans. The user enters the duty, the air and liquid
// conditions, the coil construction and the windows of sizes, face
// velocities, air pressure drop and fan noise; a run walks the side ratios,
// coil lengths and face velocities, rates each candidate with the
// single-phase engine, keeps those within the limits, fits each with its fan
// array and prices it against the first. Marked rows are printed and stored
// as an offer, which can be loaded back into the form.
//
// The screen rates on records of its own: the document's open calculation is
// never changed by a run, a view toggle or a print.
class CDrycoolerView : public QWidget, public CMultiCalc, public CVistaTab {
    Q_OBJECT
public:
    enum Comando : int {
        ID_ESEGUI = 1000, ID_NUOVO = 57600, ID_RICALCOLA_VENTILATORI = 1004, ID_SCAMBIA_GRIGLIA = 1145,
        ID_STAMPA = 1146, ID_STAMPA_SELEZIONE = 32879, ID_CARICA_OFFERTA = 32882, ID_PROPRIETA = 1174,
        ID_CONTROLLO_SUCCESSIVO = 32788, ID_FILE_STAMPA = 57607, ID_FILE_STAMPA_DIRETTA = 57608,
        ID_ANTEPRIMA = 57609, ID_SALVA = 57603,
    };
    // Columns of the result grids (row 0 titles, row 1 units, candidates from row 2).
    enum Colonna : int {
        C_RISULTATI = 1, C_SEGNO = 2, C_VENTILATORE = 3, C_CODICE = 4, C_PREZZO_PERC = 5, C_RANGHI = 6,
        C_PASSO = 7, C_LUNGHEZZA = 8, C_ALTEZZA = 9, C_VEL_GAS = 10, C_DP_GAS = 11, C_VEL_LIQ = 12,
        C_DP_LIQ = 13, C_MARGINE = 14, C_POTENZA = 15, C_T_USCITA_GAS = 16, C_UR_USCITA_GAS = 17,
        C_T_USCITA_LIQ = 18, C_PORTATA_LIQ = 19, C_CIRCUITI = 20, C_RAPPORTO_ST = 21, C_CONDENSA = 22,
        C_DESCRIZIONE = 23, C_PASSO_RANGHI = 24, C_SOTTORAFFREDDAMENTO = 25, C_TITOLO = 26, C_MATERIALI = 27,
        C_ORE = 28, C_PORTATA_ARIA = 29, C_VENTILATORI = 30, C_POTENZA_VENTILATORI = 31, C_SPL = 32,
        C_PREZZO = 33, C_T_ARIA = 34, C_SPL_TOTALE = 35, C_NUMERO = 36, C_UR_ARIA = 37, COLONNE = 40,
    };
    // Face velocity step of the walk, m/s.
    static constexpr double PASSO_VELOCITA = 0.333;
    // Air flow unit of the results sheet: m3/h at standard conditions, as column 29.
    static constexpr int UNITA_PORTATA_STANDARD = 11;
    // The grid's print: side margins and the room of the design conditions above the grid, mm.
    static constexpr double MARGINE_STAMPA_MM = 8.0;
    static constexpr double TESTATA_STAMPA_MM = 32.0;
    // Units dearer than this share of the cheapest complete one's price are dropped, %.
    static constexpr double PREZZO_MASSIMO = 115.0;

    explicit CDrycoolerView(CPluvinaDoc* doc, QWidget* genitore = nullptr);
    ~CDrycoolerView() override;

    // ---- CVistaTab ----
    void OnInitialUpdate() override;
    std::optional<StatoComando> OnAggiornaComando(int id) const override;
    void CaricaTesti() override;

    // ---- The form ----
    // Form <-> members; reading refuses a field that is not a number (message, focus).
    bool ScambiaDati(bool salva);
    // The form's members into the screen's records; false after a refused input (shown).
    virtual bool LeggiDati();
    void LeggiFluido();
    void ImpostaDatoRichiesto(int tipo);
    void ImpostaDefault();
    void LeggiPressioneGas();
    void MostraPressioneGas(int voce);
    void IntestaGriglie();

    // ---- Commands and messages ----
    void OnEsegui();
    void OnNuovo();
    void OnRicalcolaVentilatori();
    void OnScambiaGriglia();
    void OnStampa();
    bool OnUpdateStampa();
    void OnCaricaOfferta();
    // Stores the first marked candidate as an offer, as its print would, without printing.
    void OnSalva();
    void OnProprietaLiquido();
    void OnLiquidoCambiato();
    void OnDittaCambiata();
    void OnTabAttivato();
    void OnTabDisattivato(int tab);
    long OnRigaRisultati(int riga);
    long OnRigaVentilatore(int riga);
    long OnSelezionaOfferta(int riga);
    // The data sheet of one candidate (and its second coil), the marks left as they were.
    void StampaRigaSola(int riga);
    // Prints grid 1159 (every candidate row) through the grid kit, the
    // design conditions heading each sheet.
    void StampaGriglia(int comando);
    // The design conditions as the grid's print heads them: a title, then the air, the liquid and the coil.
    QStringList CondizioniProgetto() const;

    // ---- The run ----
    void AdattaDimensioni();
    EsitoVentilatori CercaVentilatori(int riga);
    // The fan cells of a candidate row: the array, its shaft powers and sound pressures.
    void ScriviVentilatore(int riga, const PuntoVentilatore& f);
    // The offer of the first printed row; the new offer id, or -1.
    // The offer of the screen as it stands, as its store keeps it.
    OffertaDrycooler OffertaCorrente() const;
    // Stores it (once, however often it is printed); its id, or -1.
    int SalvaOfferta();
    // Air flow of a face velocity on the current coil face, m3/h, rounded
    // no coarser than a step of the face velocity can tell apart.
    double PortataAria(double velocita) const;
    // The fin pitch chosen in the list, mm (0 for a bare tube).
    double PassoAlettaScelto() const;
    // What the fan search of a candidate is given: its air flow (m3/h), the
    // fans' pressure (Pa, margin included), the air temperature at the fans
    // and the coil face (mm).
    DatiRicercaVentilatori DatiVentilatori(double portata, double pressione, double temperatura, int lunghezza,
                                           int altezza) const;

    // ---- CMultiCalc ----
    void ImpostaBatteria(CGenBatt* batt, int tipo) override;
    bool InizioCalcolo() override;
    int CaricaRiga(int riga, int) override;
    void FineCalcolo(int completato) override;
    int InizioStampa(CReportCalcolo* stampa) override;
    int ProssimaStampa(int* riga, CReportCalcolo* stampa) override;
    void FineStampa(int) override;
    void CompletaRigaCalcolata() override;
    void ScriviRisultati(int riga, int stato) override;
    int SalvaRiga(int riga) override;
    void CalcolaPrezzo(int riga) override;
    int GetPercentualeFase(int riga) override;
    // The face velocities of one coil size are rated side by side; the walk
    // to the next size (and a second coil) waits for their results.
    bool RigheIndipendenti() const override { return !m_bDueCircuiti; }
    bool AttendeRighePrecedenti() const override;

    // The screen's records (what a run rates and a print stores).
    dim& Dim() { return m_dim; }
    geom& Geom() { return m_geom; }
    CSelectCoilGridWnd* Griglia() const { return m_griglia; }
    CSelectCoilGridWnd* Griglia2() const { return m_griglia2; }
    // Why the last run listed nothing (empty when it listed candidates).
    QString MotivoNessunaSoluzione() const { return m_motivoVuoto; }

    // ---- Controls (ids in comments) ----
    CSelEdit* m_filtroRapporto = nullptr;   // 1033
    CGeometriaC* m_comboGeometria = nullptr; // 1010
    CDAOCombo* m_comboPassoAlette = nullptr; // 1013
    CDAOCombo* m_comboTubi = nullptr;        // 1050
    CDAOCombo* m_comboAlette = nullptr;      // 1070
    CDAOCombo* m_comboTelaio = nullptr;      // 1072
    CDAOCombo* m_comboCollettori = nullptr;  // 1071
    CSelEdit* m_tipoCalcolo = nullptr;       // 1032
    CSelEdit* m_tipoUmidita = nullptr;       // 1064
    CSelEdit* m_tipoDatoLiquido = nullptr;   // 1061
    CSelEdit* m_selTemperatura = nullptr;    // 1034
    CSelEdit* m_unitaPressione = nullptr;    // 1226
    CLiquidiCombo* m_comboFluido = nullptr;  // 1094
    CSelEdit* m_comboGlicole = nullptr;      // 1075
    QPushButton* m_btnProprieta = nullptr;   // 1174
    CLabel* m_lblNomeLiquido = nullptr;      // 1181
    QLabel* m_lblGlicole = nullptr;          // 1215
    QLabel* m_lblTempo = nullptr;            // 1003
    QLabel* m_lblAvviso = nullptr;           // under the grids: what the last run's candidates break
    CSelectCoilGridWnd* m_griglia = nullptr;  // 1159
    CSelectCoilGridWnd* m_griglia2 = nullptr; // 1160

    // ---- Values exchanged with the form ----
    double m_valoreCalcolo = 0.0;  // 1018
    double m_tAria = 0.0;          // 1020, °C
    double m_umidita = 0.0;        // 1021
    double m_tLiquido = 0.0;       // 1022, °C
    double m_valoreLiquido = 0.0;  // 1023
    double m_dpLiquido = 0.0;      // 1025, kPa
    double m_pressioneGas = 1.013; // 1437, in the unit of 1226
    double m_percGlicole = 30.0;   // 1076
    double m_tLiquido2 = 0.0;      // 1027, °C
    double m_valoreLiquido2 = 0.0; // 1028
    double m_dpLiquido2 = 0.0;     // 1266, kPa
    double m_valoreCalcolo2 = 0.0; // 1267
    int m_dimMin = 1000;           // 1263, mm
    int m_dimMax = 6000;           // 1264, mm
    int m_passoDim = 200;          // 1265, mm
    int m_altezzaMax = 2160;       // 1073, mm
    double m_dpGasMax = 300.0;     // 1057, Pa
    double m_velMin = 3.0;         // 1081, m/s
    double m_velMax = 5.0;         // 1031, m/s
    double m_distanza = 10.0;      // 1051, m
    double m_splMax = 65.0;        // 1024, dB(A)
    double m_velIniziale = 3.0;    // face velocity of the first air flow, m/s
    liq m_altroLiquido;            // the screen's user liquid

    // ---- Run state ----
    int m_nIdErrore = 0;
    // The multiplier the candidates are priced at, which a row's price sheet
    // and the print window of its offer start from.
    double m_moltiplicatore = MOLTIPLICATORE_MINIMO;
    std::array<double, 4> m_primoCircuito{};
    double m_prezzoRiferimento = 0.0;
    infoPrezzo m_infoPrezzo;
    dettaglioCosti m_dettaglio;
    int m_nRigaGriglia = 2;
    double m_velAria = 0.0;
    int m_nRigaStampa = 0;
    int m_nTubiIniziali = 0;
    int m_nRigheCaricate = 0;
    bool m_bSecondoInCorso = false;
    bool m_bDueCircuiti = false;
    double m_ultimoPasso = 0.0;
    int m_ultimaLunghezza = 0;
    int m_ultimiRanghi = 0;
    bool m_bRigaScritta = false;
    int m_nRanghiMigliori = 101;
    int m_nRapporto = 0;
    static constexpr std::array<double, 5> RAPPORTI = {1.0, 1.5, 2.0, 2.5, 3.0};

protected:
    bool event(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CreaControlli();
    void PreparaGriglie();
    void CaricaListe();
    void CaricaTelai();
    void RiempiDatoLiquido();
    CEditHNum* Campo(int id) const;
    CParametriGriglia* P1() const;
    CParametriGriglia* P2() const;
    double Numero(const CParametriGriglia* p, int riga, int colonna) const;
    void ColonneModificabili(bool modificabili);
    void SalvaLarghezze();
    // A grid row back into the screen's records (results sheet, print).
    void RigaNeiRecord(int riga, bool daStampa);
    // The reason the last run had no candidate, from the limits that refused them.
    QString MotivoScarti() const;
    // After a run: each complete unit (its fans found, its coil priced)
    // priced against the cheapest complete one (100 %), those above
    // PREZZO_MASSIMO dropped; units without fans carry no price and are
    // ranked after the complete ones, their fan column saying why.
    // `togliCari`: the units above PREZZO_MASSIMO are dropped (at the end of a
    // run; fans found again later only rank the units anew).
    void PrezziRelativi(bool togliCari);
    // The units priced and ranked anew once their fans changed.
    void ClassificaUnita();
    // Drops the candidate of grid row `riga` (and its second coil) with what was kept of it.
    void TogliCandidato(int riga);
    // After a run, as the coil screen warns of a coil over the liquid pressure
    // drop it requires: those candidates' drops stand out, and the warning line
    // under the grids says how many, by how much and what the selection accepts.
    void AvvisaDpOltre();
    bool RigaInFinestra() const;
    void ProssimoRapporto();
    void RipristinaPrimoCircuito();
    void ScriviRiga(CParametriGriglia* p, int riga);
    void ColoraVentilatori(int riga, EsitoVentilatori esito);
    // The row of grid 1160 with the second coil of grid 1159's row, 0 when none.
    int RigaSecondaBatteria(int riga) const;
    // The coil (1, or 2 the second of two circuits) and candidate number a row of grid `g` shows.
    std::pair<int, int> ChiaveRiga(const CParametriGriglia* g, int riga) const;
    // A listed candidate's coil as it was rated and priced (its headers and
    // connections sized for its liquid flow), named as its row names it.
    geom BatteriaDellaRiga(const CParametriGriglia* g, int riga) const;
    // The multiplier of a run: in LUMO the one its price list gives the
    // geometry, else the edition's default, within the range a price is made with.
    double MoltiplicatoreCandidati() const;

    CPluvinaDoc* m_pDoc;
    dim m_dim;
    geom m_geom;
    risultato m_risultati;
    // The engine's whole record of each listed candidate, by grid (1, 2) and
    // candidate number (column 36): the grid keeps only what it shows.
    std::map<std::pair<int, int>, risultato> m_risultatiRighe;
    // Each listed candidate's coil as rated and priced, by the same key.
    std::map<std::pair<int, int>, geom> m_geomRighe;
    // Each listed candidate's duty as rated (its air flow, air and liquid inlets), by the same key.
    std::map<std::pair<int, int>, dim> m_dimRighe;
    // Each listed unit's price (its coils'), by candidate number.
    std::map<int, double> m_prezziUnita;
    // The grid 1159 shows each candidate's second coil under its first.
    bool m_bCoppieInGriglia = false;
    // The candidates over the liquid pressure drop they require (kPa), by the same key.
    std::map<std::pair<int, int>, double> m_dpOltre;
    // The candidate just rated, its headers sized as its price sizes them.
    geom m_geomCalcolata;
    bool m_bPrimoSostituito = false;  // the form's first-circuit values are replaced by the second's
    double m_prezzoPrimaBatteria = 0.0;
    int m_nIdOfferta = -1;            // the offer the last print stored
    // The printed rows in the document while a print runs.
    std::unique_ptr<CStampaRigheBatch> m_stampaRighe;
    // The calculations the prints stored the candidates as, and their offers.
    CRigheMemorizzate m_righeMemorizzate;
    COfferteMemorizzate m_offerte;
    QString m_strLinguaStampa; // the language the print options chose
    // The offer header of this screen's calculation: chosen in its last
    // print's options or loaded with its offer; none after "Nuovo". Its
    // offers are stored with it, never with what another screen's print
    // left in the configuration.
    std::optional<IntestazioneOfferta> m_intestazione;
    // The terms (notes, delivery, payment...) of the offer loaded into this
    // screen, which its print window opens on; none after "Nuovo".
    std::optional<CondizioniOfferta> m_condizioniOfferta;
    // The calculation settings of this screen (an offer loaded, or the form
    // made new), put in place only while its commands run.
    std::optional<ImpostazioniCalcolo> m_impostazioni;
    // The unit (list entry of 1226) the pressure field shows.
    int m_nUnitaPressione = 0;
    // Candidates refused by each limit in the last run: how many, and the
    // first one's reason with its figures and what to change.
    enum Limite : int { L_MOTORE, L_VELOCITA, L_LUNGHEZZA, L_DP_GAS, L_VEL_LIQUIDO, L_PREZZO, L_SCHERMATA, N_LIMITI };
    struct Scarti {
        std::array<int, N_LIMITI> quanti{};
        std::array<QString, N_LIMITI> esempio;
        void Conta(Limite l, const std::function<QString()>& motivo)
        {
            if (quanti[l]++ == 0)
                esempio[l] = motivo();
        }
    } m_scarti;
    QString m_motivoVuoto;
    bool m_bPrezzi = false;
};
