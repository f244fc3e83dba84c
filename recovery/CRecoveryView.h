#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ADOConn.h"
#include "CalcoliMemorizzati.h"
#include "CVistaTab.h"
#include "CCalcoloRecupero.h"
#include "IRegoleRecupero.h"
#include "ImpostazioniCalcolo.h"
#include "ProgettoRecupero.h"
#include "RecordRecupero.h"
#include "geom.h"
#include "infoBatt.h"
#include "recInfo.h"

class ADORecSet;
class CDAOCombo;
class CEditHNum;
class CGenGridWnd;
class CGeometriaC;
class CLabel;
class CLiquidiCombo;
class CPluvinaDoc;
class CStampaRecuperi;
class CTrackLookButton;
class QCheckBox;
class QComboBox;
class QLabel;

// The heat-recovery screen: a supply coil ("mandata") and a return coil
// ("ripresa") joined by one liquid loop. The user chooses each coil's
// construction, the loop liquid, the air of each coil in the input grid and
// the selection options; Calculate lists up to five solutions in the result
// grid (two rows each, four with the verification); Open loads a stored
// project, Print saves the system and prints the chosen solution. The main
// window hosts it as a tab and hands it its commands.
class CRecoveryView : public QWidget, public CVistaTab {
    Q_OBJECT
public:
    // Commands.
    static constexpr int ID_CALCOLA = 1000;
    static constexpr int ID_APRI = 57601;
    static constexpr int ID_STAMPA = 32795;
    static constexpr int ID_NUOVO = 32789;
    static constexpr int ID_INVIO = 32788;
    // The input grid's flow units, key and text a line.
    static constexpr const char* SCELTE_UNITA = "0\tSm³/h\n1\tNm³/h\n2\tEm³/h\n3\tkg/h\n";

    // The screen on the program's document (its coefficient rows and
    // construction rules).
    explicit CRecoveryView(CPluvinaDoc* documento, QWidget* genitore = nullptr);
    ~CRecoveryView() override;

    // Fills the lists from the databases and gives the screen its first state.
    void OnInitialUpdate() override;
    // Menu and accelerator commands; true when handled.
    // The screen's commands are always enabled while it is active.
    void CaricaTesti() override;

    // Construction rules in place of the document's (not owned; null goes
    // back to the document's).
    void SetRegole(IRegoleRecupero* regole) { m_pRegole = regole; }
    IRegoleRecupero& Regole() const { return m_pRegole ? *m_pRegole : *m_regoleDocumento; }
    // Lets the user pick one of the projects of `elenco`; the chosen id, or 0.
    using SceltaProgetto = std::function<int(ADORecSet& elenco)>;
    void SetSceltaProgetto(SceltaProgetto scelta) { m_sceltaProgetto = std::move(scelta); }
    // Prints the chosen solution in place of the two-coil report (tests);
    // false when nothing was printed.
    using Stampa = std::function<bool(CRecoveryView& vista)>;
    void SetStampa(Stampa stampa) { m_stampa = std::move(stampa); }

    virtual void ImpostaGriglie();
    virtual void ImpostaTesti();

    // A row of the input grid (1 supply, 2 return) into a coil's inputs;
    // false, after a message, when it does not describe a coil.
    bool LeggiRiga(int riga, infoBatt& batteria);
    void ImpostaRiga(int riga, const infoBatt& batteria);
    // The stored construction of a side into its lists.
    void ImpostaComboBatteria(bool ripresa, const LatoProgetto& lato);
    // Stores the screen as a new project, or (`nuovo` false) over the one it
    // holds (opened or stored last) when it holds one; false when nothing was
    // stored, after a message of its own when `messaggio` is set (the print
    // driver gives its own).
    bool SalvaProgetto(bool nuovo, bool messaggio = true);
    // The screen holds a stored project (opened or stored last) and what it
    // would store now is what that project holds, its offer texts aside.
    bool ProgettoInvariato();

    void OnCalcola();
    void OnApri();
    void OnStampa();
    void OnNuovo();

    // Read by the report: the stored project the screen holds, 0 none.
    int m_nIdProgetto = 0;
    // The calculation settings of the project opened on the screen, put in
    // place only while the screen rates, stores and prints; none (the
    // program's) for a new system.
    std::optional<ImpostazioniCalcolo> m_impostazioni;
    // The offer texts of the project opened on the screen, or of its last
    // print: its print window opens on them and its saves store them. None
    // for a new system (then those the print window remembers).
    std::optional<TestiOfferta> m_testiOfferta;
    int16_t m_nBatterieMandata = 0, m_nBatterieRipresa = 0;
    int16_t m_nSoluzione = 0;
    double m_dGlicole = 30.0;
    double m_dPuntoCongelamento = 0.0;
    double m_dDpMax = 50.0;
    double m_dEfficienzaMin = 0.0;
    std::array<double, 4> m_dVerifica{32.0, 50.0, 24.0, 60.0};
    double m_dMoltiplicatore = 1.0;
    int m_nTipoGlicole = 0;
    int m_nIdLiquido = 1;
    bool m_bFuoritutto = false, m_bVerifica = false, m_bEco = false;
    std::vector<infoBatt> m_arrMandata, m_arrRipresa;
    std::vector<recInfo> m_arrSoluzioni, m_arrSoluzioniRipresa;
    std::vector<recInfo> m_arrDettaglio, m_arrDettaglioRipresa;
    geom m_geomMandata, m_geomRipresa;
    QString m_strSezioneGriglia = QStringLiteral("RecoveryGrid1");
    std::unique_ptr<CStampaRecuperi> m_pStampa; // the report of the last print

    // Rows of the result grid a solution takes.
    int RighePerSoluzione() const { return m_nRighePerSoluzione; }
    // The section of the configuration that holds the offer texts.
    static QString SezioneOfferta(int ditta);

protected:
    bool event(QEvent* evento) override;

private:
    void DichiaraComandi();
    struct Lato {
        CGeometriaC* geometria = nullptr;
        CDAOCombo* tubo = nullptr;
        CDAOCombo* aletta = nullptr;
        CDAOCombo* passo = nullptr;
        CDAOCombo* collettore = nullptr;
        CDAOCombo* telaio = nullptr;
        CLabel* etichetta = nullptr;
        QLabel *lTubo = nullptr, *lAletta = nullptr, *lPasso = nullptr, *lCollettore = nullptr, *lTelaio = nullptr;
    };

    void CreaControlli();
    QWidget* CreaLato(Lato& l, bool ripresa);
    void ImpostaGrigliaRisultati();
    void LeggiDati();
    void ScriviDati();
    // The freezing point of the liquid chosen in the form, shown beside its percentage.
    void AggiornaPuntoCongelamento();
    // Zeros in both rows of the input grid, the loop liquid flow aside.
    void AzzeraIngressi();
    // No solutions: the result grid, its records and the designations emptied.
    void SvuotaSoluzioni();
    Lato& LatoDi(bool ripresa) { return ripresa ? m_ripresa : m_mandata; }

    // Construction rules of the lists (CRecoveryViewRegole.cpp).
    void OnSelchangeTubo(bool ripresa);
    void OnSelchangePassoAlette(bool ripresa);
    void OnSelchangeAletta(bool ripresa);
    void OnSelchangeGeometria(bool ripresa);
    void RegolaAletta(Lato& l);
    void LimitaPassi(Lato& l);

    // The calculation (CRecoveryViewCalcolo.cpp).
    bool CostruzioneLato(bool ripresa, infoBatt& b, LatoSchermo& out);
    void MostraEsito(const EsitoRecupero& esito);
    void ScriviSoluzione(const SoluzioneRecupero& s, int riga, bool senzaVerifica);
    void ScriviDettaglio(const SoluzioneRecupero& s, int riga);
    CostruzioneBatteria Costruzione(const RisultatoLato& r, const geom& g);
    void MostraModelli(int soluzione);

    // The project database (CRecoveryViewProgetto.cpp).
    ProgettoRecupero Progetto() const;
    void ApplicaProgetto(const ProgettoRecupero& p);
    bool ApriArchivio(ADOConn& connessione);

    Lato m_mandata, m_ripresa;
    CLiquidiCombo* m_fluido = nullptr;
    QComboBox* m_tipoGlicole = nullptr;
    CEditHNum *m_glicole = nullptr, *m_dpMax = nullptr, *m_efficienzaMin = nullptr, *m_moltiplicatore = nullptr;
    std::array<CEditHNum*, 4> m_verifica{};
    QLabel* m_puntoCongelamento = nullptr;
    QCheckBox *m_checkFuoritutto = nullptr, *m_checkVerifica = nullptr, *m_checkEco = nullptr;
    CGenGridWnd* m_grigliaIngresso = nullptr;
    CGenGridWnd* m_grigliaRisultati = nullptr;
    CTrackLookButton *m_aiutoEfficienza = nullptr, *m_aiutoEco = nullptr;
    CLabel* m_opzioni = nullptr;
    QLabel *m_modelloMandata = nullptr, *m_modelloRipresa = nullptr;
    QLabel* m_notaSalvataggio = nullptr; // the project is stored by its print

    // A print stored the project and then printed nothing: what it stored
    // is taken back and the screen holds the project it held before
    // (`idPrima`, what it held `improntaPrima`, its rows `copia`).
    void TogliProgettoNonStampato(int idPrima, const QByteArray& improntaPrima, const std::optional<TestiOfferta>& testiPrima,
                                  const QByteArray& timbroPrima, const std::optional<CCopiaRighe>& copia);

    QByteArray m_improntaSalvata; // what the project m_nIdProgetto holds (CArchivioRecuperi::Impronta)
    std::optional<TestiOfferta> m_testiSalvati; // the offer texts it holds
    QByteArray m_timbro; // the stamp of project m_nIdProgetto as read or stored here (CArchivioRecuperi::Timbro)
    ADOConn m_connRecuperi;
    CPluvinaDoc* m_pDoc;
    std::unique_ptr<IRegoleRecupero> m_regoleDocumento;
    IRegoleRecupero* m_pRegole = nullptr;
    SceltaProgetto m_sceltaProgetto;
    Stampa m_stampa;
    std::vector<geom> m_costruzioniSoluzioni; // the coils of each solution: supply, return
    int m_nRighePerSoluzione = 2;
    bool m_bInizializzata = false;
};
