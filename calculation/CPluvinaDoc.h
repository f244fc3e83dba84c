#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "CJov.h"
#include "CLibreriaDisegni.h"
#include "CMisceleLiq.h"
#include "IntestazioneOfferta.h"
#include "dim.h"
#include "geom.h"
#include "liq.h"

class ADOConn;
class ADORecSet;
class CColonneCalcolo;
class CRigaScrittura;
struct risultato;

// Revisions can be recorded: the calculation database has its REVISIONI
// table (probed by every new document).
extern bool g_bRevisioni;

// The current calculation: its operating conditions and geometry, the liquid
// mixture, the ids that tie it to its stored row, its project and its
// revision chain, the offer header and the customer's standard model. One
// instance lives from start-up to exit; every screen reaches it.
class CPluvinaDoc : public QObject {
    Q_OBJECT

public:
    explicit CPluvinaDoc(QObject* genitore = nullptr);
    ~CPluvinaDoc() override;
    CPluvinaDoc(const CPluvinaDoc&) = delete;
    CPluvinaDoc& operator=(const CPluvinaDoc&) = delete;

    // Start of a document: probes the calculation tables and REVISIONI and
    // readies the coefficient recordset. False without a calculation database.
    bool OnNewDocument();

    // Saves the current calculation: its project, its row with the kind's
    // own columns (`colonne`) and the common part, its link to the project,
    // its mixtures, customer model and dimension values, its results (when
    // `risultati` is given) and, when the next-save choice asks for one, a
    // new revision with reason `motivo`, all in one transaction. A row
    // is added for a new project, calculation or revision, else the stored
    // one is replaced with its rows. On failure nothing is stored, the ids
    // stay as they were and the user is told why.
    bool SalvaCalcolo(const CColonneCalcolo& colonne, const risultato* risultati = nullptr,
                      const QString& motivo = {});
    // Loads stored calculation `idCalcolo` of the kind of `colonne` into the
    // document, its records, the calculation settings and `colonne`;
    // `idProgetto` is the project it was picked in (-2: its own project).
    // When the row or its side rows cannot be read, nothing changes. Values
    // the row lacks keep theirs and are named to the user.
    bool CaricaCalcolo(CColonneCalcolo& colonne, int idCalcolo, int idProgetto = -2);
    // The stored calculation already holds what a save of `colonne` and the
    // document would write into its row: saved as new, it would be a copy.
    bool ComeMemorizzato(const CColonneCalcolo& colonne) const;

    // Steps of a save, inside the caller's transaction on `conn`.
    bool SalvaProgetto(ADOConn& conn);
    void SalvaDatiComuni(CRigaScrittura& riga);
    // Takes the id of the row just written; links a new row to the project.
    bool RegistraIdCalcolo(ADOConn& conn, int idCalcolo, bool nuovaRiga);
    bool SalvaRevisione(ADOConn& conn, const QString& motivo);

    // Loads the coefficient rows of `g`'s set (the alternative table when the
    // settings ask for it, the six default rows when there are none or the
    // HTFS laws are chosen); unless `senzaSelezione`, selects the rows of the
    // fin pitch. Always true.
    bool CaricaCoefficienti(geom* g, bool senzaSelezione);

    // Pressure-equipment category 0-4 of the current coil; -1 for none (a
    // fluid outside the table is also said to the user).
    int CategoriaPED();

    // Whether the base view runs its temperature consistency check.
    bool AbilitaControlli() const { return true; }
    // Value of a named report variable: the edition for "COMPANY", else -1.
    static double ValoreVariabile(const QString& nome);

    // Members in the order of the calculation's data.
    std::unique_ptr<ADORecSet> m_pRsCoeffARI; // alternative coefficient rows, made on first use
    dim m_dim;                     // operating conditions of the current calculation
    dim m_dim2;                    // copy for the coil verification run
    geom m_geom;                   // geometry of the current calculation
    geom m_geom2;                  // copy for the coil verification run
    bool m_bFahrenheit = false;    // the form's temperatures are in °F
    bool m_bCaricato = false;      // a stored calculation is being loaded
    CMisceleLiq m_miscelaLiquido;  // tube-side liquid mixture (user liquid 32)
    CJov m_maker;                  // construction and cost rules; geom.pMaker points here in runs

    // An entry of the coil last rated that a rule raised over the user's
    // (a tube wall for a design pressure, a fin, the headers' material).
    struct SceltaRegolataDoc {
        int utente = -1; // the entry the user left
        int regola = -1; // the entry the rules chose for that rating
    };
    struct ScelteRegolateDoc {
        SceltaRegolataDoc tubo, aletta, collettore;
    } m_scelteRegolate;
    // The document's coil as its user chose it: a screen that starts a
    // system of its own conditions from it takes the user's wall, not one
    // raised for another screen's rating.
    geom CostruzioneUtente() const;

    // Offer header of the calculation, from its own print window or its
    // stored row: what its saves store.
    QString m_strCliente;
    QString m_strPosizione;
    QString m_strRiferimento;
    CondizioniOfferta m_condizioniOfferta;
    // The language of the calculation's last print (its stored sheet's); its
    // next print window proposes it. Empty: none yet.
    QString m_strLinguaStampa;
    // The print header of the capacity analysis, by the kind of coil it
    // sweeps: the analysis screen closes as it is left, its prints' header
    // stays for the next analysis of the same kind.
    std::map<int, IntestazioneOfferta> m_intestazioniAnalisi;
    IntestazioneOfferta Intestazione() const { return {m_strCliente, m_strRiferimento, m_strPosizione, m_condizioniOfferta}; }
    void ImpostaIntestazione(const IntestazioneOfferta& i)
    {
        m_strCliente = i.cliente;
        m_strRiferimento = i.riferimento;
        m_strPosizione = i.posizione;
        m_condizioniOfferta = i.condizioni;
    }

    // The records as the program started, before any screen rated a coil:
    // a screen made later starts from them, not from another coil's
    // rating (its refrigerant state, distributors, connection sizes).
    void FissaRecordAvvio() { m_recordAvvio = {m_dim, m_geom}; }
    void RiprendiRecordAvvio()
    {
        if (m_recordAvvio) {
            m_dim = m_recordAvvio->first;
            m_geom = m_recordAvvio->second;
        }
    }

    // Drawing register of the LUMO edition: texts typed on its drawing screen
    // and the values of its rows.
    QString m_strNoteDisegno;      // NOTE
    QString m_strFinitura;         // FINITURA
    int m_nIdDisegni = -1;         // IDDISEGNI of the register row
    int m_nNumeroDisegno = -1;     // NDIS of a new register row
    int m_nIdRevisione = -1;       // IDREVISIONE of the drawing revision row
    int m_nRanghiRevisione = -1;   // RANGHI of a new drawing revision row
    double m_temperaturaRevisione = 0.0; // TEMPERATURA
    double m_pressioneRevisione = 0.0;   // PRESSIONE
    double m_pressioneProva = 0.0; // test pressure, bar g (PRESSPROVA)
    QString m_strAlimentazione;    // ALIMENTAZIONE
    QString m_strPosiz;            // POSIZ
    QString m_strMotivoDisegno;    // MOTIVO
    QString m_strExtraDis;         // EXTRADIS
    int m_nIdImg = -1;             // drawing-archive entry of the LUMO drawing screen

    int m_nCategoria = 0;          // drawing category of the customer
    int m_nOpzione = 0;            // the customer's construction option codes
    int m_nOpzione2 = 0;
    int m_nOpzione3 = 0;
    int m_bStampaDisegno = 0;      // print the coil drawing with the report
    int m_bAggiungiPdf = 0;        // print into the shared PDF file

    int m_nIdModello = -999;       // standard model of the customer (IDSTANDARDCFG; -999 none)
    QString m_strModelloCliente;   // MODELLOCL
    int m_nPosLavoro = 9;          // work position (poslavoro)
    double m_pressioneLavoro = -1.0; // working pressure, bar (PLAV)
    double m_pressioneMax = -1.0;  // maximum allowed pressure, bar (PMAX)
    double m_pressioneMax2 = -1.0; // second value of the maximum-pressure rule; -1 none
    double m_tMax = -1.0;          // design maximum temperature, °C (TMAX)
    double m_tMin = -45.0;         // design minimum temperature, °C (TMIN)
    double m_moltiplicatore = -1.0; // price multiplier of the offer row (MOLT)
    double m_extra = 0.0;          // extra amount of the offer row (EXTRA)
    double m_cambio = 1.0;         // exchange rate of the offer row (Cambio)
    int m_nIdValuta = 1;           // currency of the offer row (IDVALUTA; 1 = €)
    short m_nBatterie = 1;         // number of coils of the offer row (NBATT)
    int m_nIdDisegno = 121;        // selected drawing (IDDISEGNO)
    int m_nTipoCalcolo = 1;        // TipoBatteria: 1 single-phase, 2 evaporator, 3 condenser
    QString m_strRevisione;        // revision text of the calculation
    int m_nIdPrecedente = -1;      // IDCALCOLI before the last save: what a new revision follows
    int m_nIdCalcolo = -1;         // IDCALCOLI of the current calculation; -1 not stored
    int m_nIdProgetto = -1;        // IDPROGETTO of the open project; -1 none
    bool m_bNuovoProgetto = true;  // the next save opens a new project
    bool m_bNuovaRevisione = false; // the next save is a new revision
    bool m_bNuovoCalcolo = true;   // the next save is a new calculation in the project
    bool m_bProgettoCollegato = false; // the project link of the current save is written
    int m_nIdCaricato = -1;        // IDCALCOLI picked or last saved; -1 none, -2 form edited
    QByteArray m_improntaSalvata;  // what the calculation held when its screen last stored it; empty: unknown
    int m_nTimbro = -1;            // TIMBRO of the stored row as loaded or last stored here; -1 none (not stored, or a file without stamps)
    liq m_altroLiquido;            // user-defined liquid
    liq m_liquidoCalcolo;          // fluid record handed to the engine
    int m_nIdCliente = 3;          // customer code (Options\IDCL)
    std::array<double, 4> m_valoriCliente{}; // fields 2 to 5 of the customer's CLIENTI row
    int m_nLarghezzaModello = -1;  // customer model width, mm
    int m_nAltezzaModello = -1;    // customer model height, mm
    double m_telaioX = 0.0;        // customer model frame value (TELAIOX)
    double m_fuoriTuttoH = 0.0;    // overall height of the customer model
    double m_fuoriTuttoL = 0.0;    // overall length of the customer model
    double m_attacchi = 0.0;       // customer model connection value
    int m_nIdCoeff = -2;           // coefficient set loaded last; -1 after the alternative table

    // The drawing library, when the drawing databases are open: it gives the
    // dimension values that a save stores.
    std::unique_ptr<CLibreriaDisegni> m_pDisegno;

private:
    std::optional<std::pair<dim, geom>> m_recordAvvio;
    std::unique_ptr<ADORecSet> m_rsCoefficienti; // COEFF rows, through m_geom.pRecordset
};

// A record of operating conditions with every field zero and no mixture.
void AzzeraDim(dim& d);
