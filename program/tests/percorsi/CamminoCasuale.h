// A user's day through the started program, drawn at random from a seed,
// beside a model of what each screen's calculation and each stored row must
// hold. After every step the store and the last printed document are
// compared with the model; a difference is told with the seed and the
// shortest list of steps that still shows it.
#pragma once
#include "FormeSchermate.h"
#include "InvariantiArchivio.h"
#include "Percorso.h"

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CMultiCalcView;
class QAbstractButton;

namespace cammino {

// What the user does in one step.
enum class Azione {
    Calcola,          // a coil typed on its screen and rated (F3), its results only looked at
    Stampa,           // a coil rated and printed from its results sheet, saved as chosen
    CaricaAlbero,     // a calculation of the project pane opened with a double click
    CaricaApri,       // Ctrl+O on a coil screen: a project, then one of its calculations clicked, OK
    Scheda,           // another open tab clicked
    Listino,          // a line added to the price list and the list printed
    Multicalcolo,     // the multi-calculation made or changed, and rated
    StampaTutti,      // the multi-calculation's "Stampa Tutti"
    Drycooler,        // the dry cooler rated and its selection printed
    Recupero,         // the heat recovery rated and printed
    SistemaVapore,    // the steam-condensate system rated and printed
    Ottimizzazione,   // the optimisation run on the single-phase coil and a candidate printed
    Analisi,          // the capacity analysis of the single-phase coil run and printed
    Riavvio,          // File > Esci, and the program started again
    StampaTuttiBobina, // a coil screen's field changed, not rated, and the screen's "Stampa Tutti"
    RigaDueNo,        // a coil rated, then back on the multi-calculation "Sostituire la riga 2?" answered No, F3
};

// The coil screens, by their tabs, and the cases typed on each.
enum Bobina { MONO, COND, EVAP, BOBINE };
constexpr int VARIANTI = 6;

// What a print window is told to store: a choice, or what it proposes.
enum class Salvataggio { NuovoProgetto, NuovoCalcolo, Modifiche, NuovaRevisione, Proposto };
// Where a print is cancelled: nowhere, the print window's Annulla, the
// printer's choice (the window accepted without a PDF), or Annulla when asked
// whether to replace the PDF that exists (when asked).
enum class Annullamento { Nessuno, Finestra, Stampante, FileEsistente };

// One step with everything it needs, so that it can be replayed alone or
// in any sublist of its walk.
struct Passo {
    Azione azione = Azione::Scheda;
    int bobina = MONO;       // the coil screen it acts on, where it has one
    int variante = 0;        // the inputs typed: one of the coil cases varied
    int documento = 0;       // the layout printed: 0 data sheet, 1 offer
    Salvataggio salva = Salvataggio::NuovoProgetto;
    Annullamento annulla = Annullamento::Nessuno;
    bool ristampa = false;   // a selection or batch screen already rated printed again as it is
    bool rigaDueSi = true;   // the answer to "Sostituire la riga 2?" when it is asked
    int scelta = 0;          // which row, tab or copy, modulo what there is
    bool nuovaIntestazione = true; // customer and reference typed, else left as the window shows them
    int numero = 0;          // the step's number in its walk: the tag of what it types
    int costruzione = 0;     // the tube, fin or frame picked after the case is typed (0: the screen's as they are)
    QString Descrizione(int ditta) const;
};

// The construction entries a step may pick on a coil screen, 1 on; 0 picks none.
constexpr int COSTRUZIONI = 6;

// A walk of `passi` steps for edition `ditta`: rounds in which every kind of
// step comes once, in a random order, with random inputs and choices. The
// construction picks come from a stream of their own, so that a walk
// without them (`costruzioni` false) is the one an older seed named.
std::vector<Passo> GeneraCammino(quint32 seme, int ditta, int passi, bool costruzioni = true);

// Delta debugging: a sublist of `passi` for which `fallisce` still holds and
// from which no single step can be dropped; `fallisce` is asked about
// shorter and shorter sublists until no step can go or `basta` says stop.
std::vector<Passo> Riduci(std::vector<Passo> passi, const std::function<bool(const std::vector<Passo>&)>& fallisce,
                          const std::function<bool()>& basta);

// The rows of the tables compared, by table and by id.
using Archivio = std::map<QString, std::map<qint64, Campi>>;

// What a print says about its calculation.
struct Intestazione {
    QString cliente, riferimento, posizione;
    bool operator==(const Intestazione&) const = default;
};

// What a screen holds: its calculation's stored id, the inputs it shows,
// its header and whether its print window starts from that header.
struct Calcolo {
    qint64 id = -1;
    Campi ingressi;
    Intestazione testa;
    bool intestato = false; // printed or loaded
    int variante = -1;      // the case typed; -1 loaded from the store
    QString costruzione;    // the tube, fin, pitch and frame the case was typed with
    // A stored calculation the walk did not type, with a field changed by
    // it: the change may take it beyond what its coil can do.
    bool rifiutabile = false;
};

// How a step may change the store: rows that may be rewritten (with the
// columns they must then hold), and per table how many rows it adds and
// what each must hold.
struct Effetto {
    std::map<std::pair<QString, qint64>, Campi> aggiornate;
    struct Nuove {
        int minimo = 0, massimo = 0;
        Campi campi;
    };
    std::map<QString, Nuove> nuove;
};

} // namespace cammino

// The walk as a journey: the program started on a fresh working folder, each
// step done as a user does it, then checked against the model.
class PercorsoCammino : public Percorso {
protected:
    // Walks `passi` in edition `ditta` on a fresh working folder; the first
    // difference found (its step's index and what differed), none when the
    // program agreed with the model all along.
    struct Esito {
        int passo = -1;
        std::vector<cammino::Differenza> differenze;
        QStringList messaggi; // the message boxes of that step
        bool Fallito() const { return passo >= 0; }
    };
    Esito Cammina(int ditta, const std::vector<cammino::Passo>& passi);
    // The walk of `seme`, and when it fails its shrunk steps, as a report.
    void CamminaESegnala(int ditta, quint32 seme, int passi);

private:
    using Passo = cammino::Passo;
    using Calcolo = cammino::Calcolo;
    using Intestazione = cammino::Intestazione;

    // A screen with a calculation of its own besides the coil screens.
    enum Altra { LISTINO, DRYCOOLER, RECUPERO, VAPORE, OTTIMIZZAZIONE, ANALISI, MULTI, ALTRE };

    void Risposte();
    // Message boxes answered by what they ask: "file exists" and the
    // multi-calculation's row 2 as the step says, the others with m_rispostaMessaggi.
    int RispondiMessaggio(const MessaggioMostrato& m);
    void Esegui(CUtente& u, const Passo& p);
    void Controlla(CUtente& u);
    void ControllaMulti(CUtente& u);
    // The store invariants, and the documents the step printed against them.
    void ControllaInvarianti();
    // The screens the step did not act on show what they showed before it.
    void ControllaForme(CUtente& u);
    // After "Sostituire la riga 2?" answered No the multi-calculation is as it was.
    void MultiComePrima(const cammino::Forma& ora, const QString& quando);
    // That check once the batch is in front after the answer.
    void DopoLaRisposta(CUtente& u);
    void Differente(const QString& tipo, const QString& dettaglio);

    // Steps.
    void Calcola(CUtente& u, const Passo& p, bool stampa);
    void CaricaAlbero(CUtente& u, const Passo& p);
    void CaricaApri(CUtente& u, const Passo& p);
    void Scheda(CUtente& u, const Passo& p);
    void Listino(CUtente& u, const Passo& p);
    void Multicalcolo(CUtente& u, const Passo& p);
    void StampaTutti(CUtente& u, const Passo& p);
    void AltraStampa(CUtente& u, const Passo& p, Altra altra);
    // The screen of `altra`, rated before, printed again as it is; false when there is none.
    bool Ristampa(CUtente& u, Altra altra);
    void StampaTuttiBobina(CUtente& u, const Passo& p);
    void RigaDueNo(CUtente& u, const Passo& p);
    // The key of a print of a screen opened on the single-phase coil, when
    // that coil is a case typed on a screen that showed nothing else.
    QString Sulla(const QString& schermata, const Passo& p) const;

    // The single-phase screen typed and rated when it shows no coil yet:
    // the screens opened on its coil need one.
    void MonoPronto(CUtente& u, const Passo& p);
    void Digita(CUtente& u, int bobina, int variante, int costruzione, bool perRanghi = false);
    // F3 on the coil screen in front, the screen `bobina`.
    void CalcolaBobina(CUtente& u, int bobina);
    // The coil screen's inputs as the model keeps them.
    cammino::Campi IngressiMostrati(int bobina, CUtente& u) const;
    QWidget* VistaBobina(CUtente& u, int bobina) const;
    bool VaiA(CUtente& u, QWidget* vista);

    // The print window of the step, answered as it says; checks where it starts.
    void RispondiStampa(QDialog& d);
    // Ctrl+O's window: a project clicked, then a calculation of it, OK.
    void RispondiCarica(QDialog& d);
    // The newest document printed since the step began, read back; checked
    // against the header of its calculation.
    void ControllaDocumento(QString chiave, const Intestazione& propria, bool deveEsserci);
    QString TestoUltimoPdf();
    // The step's documents print no calculation number but of the rows it stored.
    void NumeriDeiPropriCalcoli(const QSet<std::pair<qint64, int>>& giaPropri = {});
    void ControllaNumeri(const cammino::Archivio& dopo, const QSet<std::pair<qint64, int>>& giaPropri);

    cammino::Archivio LeggiArchivio() const;
    void ControllaArchivio(const cammino::Effetto& effetto, const cammino::Archivio& dopo);
    // The model takes the new rows of a step that adds them.
    QList<qint64> Nuove(const cammino::Archivio& dopo, const QString& tabella) const;

    static Intestazione Etichettata(int numero, int ditta);
    // Whether the print of the step was cancelled, at whichever point.
    bool Annullata() const;
    static void Clic(QAbstractButton* b);

    int m_ditta = 0;
    // The model.
    Calcolo m_bobine[cammino::BOBINE];
    Calcolo m_altre[ALTRE];
    cammino::Archivio m_archivio;     // what the store holds, as the model has it
    QMap<QString, QString> m_stampati; // document key -> its first print's text, masked
    // The rows a first print of `altra` stores.
    void EffettoDiUnaStampa(int altra);
    // The result rows of the multi-calculation screen its last run refused.
    static QSet<int> RigheRifiutate(CMultiCalcView& m);
    // The multi-calculation screen as the model has it.
    struct Multi {
        bool aperta = false;
        QList<double> portate; // air flow of each row
        int risultati = 0;     // result rows
        QSet<QString> stampate; // the rows its prints stored: their typed texts and customer
        // Rows printed before row 2 took the coil screen's coil (answered
        // Yes): they may now be built on that calculation, as other coils.
        QSet<QString> forse;
        int tipo = 1;           // the kind of coil its rows are (TipoBatteria)
        QList<int> spuntate;   // result rows marked
        QSet<int> rifiutate;   // result rows its last run refused
        QSet<std::pair<qint64, int>> memorizzati; // the calculations its prints stored
        // The stored rows of the calculations each printed row was stored
        // as, as its print left them.
        QMap<QString, std::map<std::pair<QString, qint64>, cammino::Campi>> memorizzate;
    } m_multi;
    // Whether any of `proprie` (stored rows, as a print left them) was
    // written or removed since by another screen: its reprint may store it
    // anew. `oltreIlTimbro`: written with other content, not just saved again.
    bool Riscritte(const std::map<std::pair<QString, qint64>, cammino::Campi>& proprie, bool oltreIlTimbro = false) const;
    QMap<int, QSet<std::pair<qint64, int>>> m_numeriAltre; // the calculations each other screen's prints stored

    // The step under way.
    const Passo* m_passo = nullptr;
    QDateTime m_inizioPasso;
    std::vector<cammino::Differenza> m_differenze;
    cammino::Effetto m_effetto;
    // How the model takes what the step stored (the new ids), once the store was read.
    std::function<void(const cammino::Archivio&)> m_adotta;
    // The coil screens that have shown only cases typed since the start.
    bool m_pulite[cammino::BOBINE] = {true, true, true};
    bool m_risultatiStampa = false; // the results sheet: "Stampa", else "OK"
    // The print window of the step: where it must start, what the user types and chooses.
    struct FinestraStampa {
        bool attesa = false;
        Intestazione inizio;          // the start the model expects
        std::optional<bool> modifiche; // whether "Modifiche a calcolo corrente" must be offered
        Intestazione nuova;
        bool scrivi = true;
        int documento = 0;
        cammino::Salvataggio salva = cammino::Salvataggio::NuovoProgetto;
        cammino::Annullamento annulla = cammino::Annullamento::Nessuno;
        // What happened.
        int aperte = 0;
        std::optional<cammino::Salvataggio> scelta; // none: the window was cancelled
        bool fileChiesto = false;  // "file exists" asked
        bool ristampa = false;     // a screen printed again as it is: it keeps its rows when asked
        Intestazione usata;
    } m_finestra;
    int m_schedeLette = 0;
    qint64 m_caricato = -1; // the id of the row Ctrl+O's window was left on
    QString m_ultimoTesto;  // the text of the step's documents
    QStringList m_documenti; // each of them

    // What the other screens printed last, to print again the same.
    struct UltimaStampa {
        bool calcolata = false; // rated, so that it can print again as it is
        bool stampata = false;  // and printed since, under the header `testa`, in the layout `documento`
        Intestazione testa;
        int documento = 0;
        QString testo;          // its document, masked
        QSet<std::pair<qint64, int>> numeri;
        // The rows of the calculations the screen stored, as its print left
        // them: one written since by another screen is stored anew.
        std::map<std::pair<QString, qint64>, cammino::Campi> proprie;
    } m_ultime[ALTRE];
    // Each stored coil calculation's last direct print: its layout, its
    // document masked, and its stored row then.
    struct Diretta {
        int documento = 0;
        QString testo;
        cammino::Campi riga;
    };
    std::map<std::pair<int, qint64>, Diretta> m_dirette;

    // Checks without the model.
    std::unique_ptr<cammino::CArchivi> m_archivi;
    std::unique_ptr<cammino::CInvarianti> m_invarianti;
    QSet<QString> m_invariantiDetti; // what the checks without the model found so far, told once
    std::map<QString, cammino::Forma> m_formePrima; // the screens' forms before the step acted, by class
    QSet<QString> m_toccate;                        // the screens the step acts on, by class
    // "Sostituire la riga 2?" in this step, and the batch's form as the question found it.
    enum class RigaDue { NonChiesta, Si, No } m_rigaDue = RigaDue::NonChiesta;
    std::optional<cammino::Forma> m_multiPrima;
    CUtente* m_utente = nullptr; // the user of the program started now
};
