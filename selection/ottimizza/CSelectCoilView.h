#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "CMultiCalc.h"
#include "CRigheMemorizzate.h"
#include "CVistaTab.h"
#include "dettaglioCosti.h"
#include "dim.h"
#include "geom.h"
#include "infoPrezzo.h"
#include "risultato.h"

class CDAOCombo;
class CEditHNum;
class CLabel;
class CLanguage;
class CParametriGriglia;
class CPluvinaDoc;
class CSelectCoilGridWnd;
class CStampaRigheBatch;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPagedPaintDevice;
class QPainter;
class QPushButton;
class QRectF;

// The coil optimisation screen: the single-phase coil of the liquid-coil
// screen re-sized for the same duty over face lengths and heights, within
// the user's limits (length range, air velocity range, air and tube-side
// pressure drops, height). The candidates within the limits are listed with
// their price relative to the cheapest; from a row the user opens its
// results, chooses a fan, or marks it for printing; the page (the duty and
// the coil over the list) prints too.
//
// The screen works on its own copies of the liquid-coil screen's records
// (linked by the main frame through CMultiCalc::SetDati): a run, a row's
// results or a print never change the open calculation.
//
// The run: for each length-to-height ratio (all eight, 1:1 to 1:5, with
// "Default"), from the length whose face velocity falls in the window
// upward in steps, each size followed by the extra-tube candidates and,
// with the air flow given as a face velocity, swept over the velocity
// window in steps of 0.25 m/s. Each candidate is decided from its size
// alone, so the candidates are rated on all cores.
class CSelectCoilView : public QWidget, public CMultiCalc, public CVistaTab {
    Q_OBJECT
public:
    // Commands the screen answers.
    enum Comando : int {
        ID_ESEGUI = 1000,            // "Esegue calcolo" (F3): the optimisation
        ID_AGGIUNGI = 1421,          // "Aggiungi batteria"
        ID_STAMPA_PAGINA = 32795,    // the page
        ID_STAMPA_SELEZIONATE = 32838, // the marked rows as calculation reports
        ID_OPZIONI = 32796,          // "Opzioni di calcolo"
        ID_INVIO = 32788,            // Enter: next control
        ID_NESSUNO = 32835,          // routed here, does nothing
    };

    // Result grid columns of this screen (the others: ColonneRisultati.h);
    // C_NUMERO, hidden, numbers the candidate the row shows.
    static constexpr int COLONNE = 30;
    static constexpr int C_RISULTATI = 1, C_STAMPA = 2, C_VENTILATORE = 3, C_NUMERO = 30;

    // Length-to-height ratios of the search.
    static constexpr std::array<double, 8> RAPPORTI = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0};
    // Row colours: entries 1 and 3 band the rows by price, 6 marks an added coil.
    static constexpr std::array<unsigned, 8> COLORI = {0xFFFFFFu, 0xFFFBF0u, 0xC0C0C0u, 0xFFFF00u,
                                                       0x0080FFu, 0xF0F0F0u, 0xF8AC0Eu, 0x800000u};

    explicit CSelectCoilView(CPluvinaDoc* doc, QWidget* genitore = nullptr);
    ~CSelectCoilView() override;

    // ---- CVistaTab ----
    void OnInitialUpdate() override;
    std::optional<StatoComando> OnAggiornaComando(int id) const override;
    void CaricaTesti() override;
    void ImpostaTipoBatteria(WPARAM tipo, LPARAM) override { m_nTipoBatteria = static_cast<int>(tipo); }

    // ---- Commands ----
    void OnEsegui();
    void OnAggiungiBatteria();
    void OnStampa();
    void OnStampaTutti();
    void OnOpzioni();
    void OnTabAttivato();
    void OnTabDisattivato();
    void OnRigaRisultati(int riga);
    void OnRigaVentilatore(int riga);

    // The page as printed (the header block over the list) on a device.
    bool StampaPagina(QPagedPaintDevice& dispositivo);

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
    int GetPercentuale(int riga) override;
    bool RigheIndipendenti() const override { return true; }
    StatoRigaBatch StatoRiga() const override { return {m_nRapporto, 0}; }
    void RipristinaStatoRiga(const StatoRigaBatch& stato) override { m_nRapporto = stato.contatore; }

    CParametriGriglia* Griglia() const;
    // Result rows listed (hidden ones too).
    int RigheRisultato() const;
    // The records of the screen: after a row action, the row's coil and duty.
    const dim& Condizioni() const { return m_dim; }
    const geom& Geometria() const { return m_geom; }

    // A listed candidate as it was rated: the coil (rows, circuits, fin
    // pitch, headers sized for its flow), its duty and air flow, and the
    // engine's whole record. Its results sheet, its stored calculation and
    // its data sheet take these, whatever was rated or opened since.
    struct Candidato {
        dim d;
        geom g;
        risultato r;
    };
    // The candidate grid row `riga` shows; null for a row that shows none.
    const Candidato* CandidatoDellaRiga(int riga) const;

    // The form (control ids of the screen's form).
    QComboBox* m_comboRapporto = nullptr;     // 1013
    CDAOCombo* m_comboPasso = nullptr;        // 1010
    CEditHNum* m_editLunghezzaAgg = nullptr;  // 1017
    CEditHNum* m_editLunghezzaMin = nullptr;  // 1018
    CEditHNum* m_editLunghezzaMax = nullptr;  // 1019
    CEditHNum* m_editDpAria = nullptr;        // 1020
    CEditHNum* m_editVelMin = nullptr;        // 1021
    CEditHNum* m_editVelMax = nullptr;        // 1022
    CEditHNum* m_editDpTubi = nullptr;        // 1023
    CEditHNum* m_editAltezzaAgg = nullptr;    // 1024
    CEditHNum* m_editPasso = nullptr;         // 1025
    CEditHNum* m_editAltezzaMax = nullptr;    // 1026
    CEditHNum* m_editExtraTubi = nullptr;     // 1027
    QCheckBox* m_chkPassoAuto = nullptr;      // 1222
    QPushButton* m_btnAggiungi = nullptr;     // 1421
    QLabel* m_lblPassoLunghezza = nullptr;    // beside 1025
    CSelectCoilGridWnd* m_grid = nullptr;     // 1159

    // The user's limits and choices.
    int m_nLunghezzaMin = 500;    // mm
    int m_nLunghezzaMax = 2000;   // mm
    double m_dpAriaMax = 300.0;   // Pa
    double m_velAriaMin = 0.8;    // m/s
    double m_velAriaMax = 5.0;    // m/s
    double m_dpTubiMax = 50.0;    // kPa
    int m_nLunghezzaAgg = 0;      // mm
    int m_nAltezzaAgg = 0;        // mm
    bool m_bPassoAuto = false;
    int m_nPasso = 100;           // mm
    int m_nAltezzaMax = 1920;     // mm
    int m_nExtraTubi = 0;

    int m_nTipoBatteria = 0;      // coil kind the screen was opened for
    bool m_bRisultati = false;    // a run was made: the page may be printed
    QString m_strPdf;             // where the page goes as PDF (empty: the configured folder)
    QString m_strRtf;             // and as RTF

protected:
    bool event(QEvent* evento) override;

private:
    void CreaModulo();
    void ImpostaGriglia();
    void ImpostaColonne();
    void ImpostaTesti();
    void DescriviBatteria();
    void CaricaPassi();
    // Form -> members; false (after naming the field and why) when a field is refused.
    bool LeggiModulo();
    // The form and the open calculation's duty into the screen's records for
    // a run; false (after saying why) when the run cannot start.
    bool PreparaCalcolo();
    void ScriviModulo();
    // The single-phase calculation's records into the screen's copies (the
    // coil it had before when the document holds another kind's).
    void PrendiBatteria();
    // The candidate of row `riga` into the screen's records (m_dim, m_geom,
    // m_risultato); false when the row shows none.
    bool CaricaCandidato(int riga);
    // Row `riga` printed alone, as if it were the only one marked.
    void StampaRigaSola(int riga);
    bool PortataComeVelocita() const;
    // The air flow of the current size at `velocita` (in the duty's velocity unit).
    void PortataDaVelocita(double velocita);
    void CercaLunghezzaIniziale();
    bool CambiaRapporto();
    // The relative prices of the run's rows put against its cheapest row.
    void RiferisciAlPiuEconomico();
    void SvuotaRisultati();
    void ColoraRighe(int da, int a, unsigned colore);
    double FinPasso() const;
    void PassiAutomatici();
    // Whether grid row `riga` repeats a candidate listed above it (prices aside).
    bool GiaInElenco(int riga) const;
    bool PrezziAttivi() const;
    // The internal price and hours columns are shown (LUMO\UsoInterno exists).
    static bool PrezziInterni();
    int CategoriaCandidato(const geom& g, const dim& d) const;
    // Why a rated candidate is not listed: the first limit it breaks (the
    // form's, then the coil screen's), with its figure, in the working
    // language, and the limit's number in `limite`; empty when it keeps them all.
    QString MotivoScarto(const risultato& r, const geom& g, const dim& d, int* limite) const;
    // What a run that listed nothing says: the limit that refused the most candidates, with one of them.
    QString NessunaSoluzione() const;
    // The page's header block (duty and coil) on a sheet.
    void DisegnaIntestazione(QPainter& p, const QRectF& foglio) const;
    // Columns shown on paper: not the row buttons, the print marks and the internal price.
    void PreparaGrigliaStampa(CParametriGriglia& copia) const;
    QString TestoStampa(long id) const;

    CPluvinaDoc* m_pDoc;
    // The open calculation's records (linked by the frame) and the screen's copies.
    dim* m_pDimCalcolo = nullptr;
    geom* m_pGeomCalcolo = nullptr;
    dim m_dim;
    geom m_geom;
    risultato m_risultato;
    // The single-phase coil the screen optimises, as last taken from its calculation.
    dim m_dimBatteria;
    geom m_geomBatteria;
    bool m_bBatteriaPresa = false;
    // The duty and coil of the last run, which the page's header gives.
    dim m_dimCorsa;
    geom m_geomCorsa;
    // The candidates listed since the last run started, by the number in C_NUMERO.
    std::vector<Candidato> m_candidati;
    // The candidates a run rated and did not list, by the limit that refused
    // them (MotivoScarto): how many, and the first one's reason.
    struct Scarto {
        int quanti = 0;
        QString esempio;
    };
    std::map<int, Scarto> m_scarti;
    int m_nScartati = 0;

    std::array<CLabel*, 6> m_didascalie{};
    std::array<CLabel*, 6> m_valori{};
    QLabel* m_lblPasso = nullptr;
    std::vector<QFrame*> m_cornici;

    // Run state.
    int m_nRapporto = 0;          // ratio in use, 0-7
    double m_velCorrente = 0.0;   // face velocity of the sweep, m/s
    double m_velUltima = 0.0;     // face velocity of the last candidate loaded, m/s
    int m_nContaExtra = 0;
    int m_nLunghezzaIniziale = 0;
    double m_titoloX = 0.0;       // inlet humidity ratio, kg/kg
    double m_rapportoDensita = 1.0; // standard air density / inlet air density
    bool m_bAggiungi = false;
    int m_nPrimaAggiunta = 0;     // first row of an add-coil run
    int m_nRigaScritta = 0;       // grid row the last candidate was written to (0: none)
    infoPrezzo m_info;
    dettaglioCosti m_dettaglio;
    double m_prezzoRiferimento = 0.0;
    // The price of each listed row of the run, by grid row (0: none).
    std::vector<double> m_prezziRighe;

    // Batch print and page print.
    int m_nRigaStampa = 0;
    QString m_strCliente, m_strRiferimento, m_strPosizione, m_strLinguaStampa;
    std::unique_ptr<CLanguage> m_linguaStampa;
    // The printed rows through the document, from the print's start to its end.
    std::unique_ptr<CStampaRigheBatch> m_stampaRighe;
    std::optional<IntestazioneOfferta> m_intestazioneStampa; // the header of this screen's last print
    CRigheMemorizzate m_righeMemorizzate; // the calculations the prints stored the rows as
    // The records as the run left them, while a print puts its rows in them.
    std::optional<std::tuple<dim, geom, risultato>> m_recordPrimaDellaStampa;
};
