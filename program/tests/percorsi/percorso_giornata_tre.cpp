// A third working day, unscripted as users go through it: two programs on one
// calculation file (one user name, then two), the selection screens printed,
// printed again and cancelled between coil prints, revisions, restarts and
// Stampa Tutti with an edited screen, in JOV, LUMO and FENDRIX, Italian and
// English. After every step the stores are read and the documents' text
// read back, as the user reads them.
#include "CCondView.h"
#include "CDrycoolerView.h"
#include "CEditHNum.h"
#include "CListiniView.h"
#include "CLoadCalcolo.h"
#include "CLoadData.h"
#include "CMonoView.h"
#include "CMultiCalcView.h"
#include "CRecoveryView.h"
#include "CSelectCoilView.h"
#include "CParametriGriglia.h"
#include "ComandiFrame.h"
#include "FormeSchermate.h"
#include "GiornataDue.h"

#include <QListWidget>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <iostream>
#include <random>

using namespace ComandiFrame;

// Drives the program through long days of prints, reprints, cancels, revisions and restarts, and
// checks after each step what was stored and what the documents say. A scenario sets the answers
// for the print window, acts on a screen, then calls Passo, which reads the stores and returns the
// documents' text. NienteSalvato and NessunaCopia judge the tables changed by the latest step, so
// they must run before the next Passo. Findings collect in m_trovati and the log in m_visto, which
// lets a day go on after a mismatch; Riferisci turns the findings into a failure at the end.
class GiornataTre : public GiornataDue {
protected:
    // After the base's own set-up, the five print window classes get one shared handler: it runs
    // m_una when a test has set it and otherwise hands the window to Finestra, which works from
    // the members that Stampa sets.
    void SetUp() override
    {
        GiornataDue::SetUp();
        for (const char* classe : {"CJovDlgStampa", "CLumoDlgStampa", "CDlgStampaGen", "CDlgStampaListini", "CDlgStampaProgetto"})
            Rispondi(classe, [this](QDialog& d) {
                // std::exchange empties m_una before the stored answer runs, so it serves a single
                // window. A second print window in the same step already goes to Finestra.
                if (const std::function<void(QDialog&)> una = std::exchange(m_una, nullptr))
                    una(d);
                else
                    Finestra(d);
            });
    }

    // The step's stores and documents read; a line of what the user saw.
    QString Passo(const QString& nome, const QStringList& altri = {}, bool recupero = false)
    {
        // Moves the mark to the present window count and keeps the old one, so the log line shows
        // the windows of this step alone: a count of 7 after 5 is logged as 2.
        const int finestre = std::exchange(m_finestrePrima, m_finestre);
        // These are copies, not references: the same tables are fetched again after Controlla and
        // compared with them row by row. They must be taken before that call.
        std::map<QString, cammino::Righe> prima;
        for (const char* nome : RISCRITTE) {
            // A name such as "zoza/CALCOLI" is split at the slash into the store "zoza" and the
            // table "CALCOLI".
            const QString tabella = QLatin1String(nome);
            prima[tabella] = m_archivi->Tabella(tabella.section(QLatin1Char('/'), 0, 0), tabella.section(QLatin1Char('/'), 1));
        }
        const QString t = Controlla(nome, altri, recupero);
        // The columns of rows written again in place.
        QStringList riscritte;
        for (const auto& [tabella, righe] : prima) {
            const cammino::Righe& ora = m_archivi->Tabella(tabella.section(QLatin1Char('/'), 0, 0), tabella.section(QLatin1Char('/'), 1));
            for (const auto& [id, campi] : righe) {
                // Rows are matched by their id. A row that is gone or has equal fields is passed
                // over, and a new row never comes up because the loop walks the old ones; what
                // remains are rows rewritten under the same id.
                const auto dopo = ora.find(id);
                if (dopo == ora.end() || dopo->second == campi)
                    continue;
                QStringList colonne;
                // Walks the columns of the old row. A column that the new row lacks reads as an
                // empty string and is listed if it held something before.
                for (auto c = campi.begin(); c != campi.end(); ++c)
                    if (const QString ora = dopo->second.value(c.key()); ora != c.value()) {
                        // Long values from where they part.
                        qsizetype da = 0;
                        // Finds the first character where the two values differ and steps back 20
                        // for context. Values that part at character 50 are shown from 30, those
                        // that part at 12 from the start, with at most 60 characters of each.
                        while (da < c.value().size() && da < ora.size() && c.value()[da] == ora[da])
                            ++da;
                        da = std::max<qsizetype>(0, da - 20);
                        colonne << QStringLiteral("%1 %2->%3").arg(c.key(), c.value().mid(da, 60), ora.mid(da, 60));
                    }
                riscritte << QStringLiteral("%1 %2: %3").arg(tabella).arg(id).arg(colonne.join(QStringLiteral("; ")));
            }
        }
        // Called from here so that each scenario gets the drawing check on every step without
        // asking for it.
        PosizioniDeiDisegni(nome);
        if (!riscritte.isEmpty())
            m_visto << QStringLiteral("   riscritte: ") + riscritte.join(QStringLiteral(" || "));
        QStringList numeri;
        for (const qint64 n : Numeri(t))
            numeri << QString::number(n);
        QStringList messaggi;
        for (const auto& m : m_messaggi)
            messaggi << m.testo.left(120).simplified();
        // Emptied once the texts are copied, so that the next log line holds only the messages of
        // its own step.
        m_messaggi.clear();
        m_visto << QStringLiteral("%1 | finestre %2 proposta %3 cliente \"%4\" | numeri %5 | cambiate %6 | calcoli %7 | messaggi %8")
                       .arg(nome)
                       .arg(m_finestre - finestre)
                       .arg(m_proposta)
                       .arg(m_clienteVisto, numeri.join(QLatin1Char(',')), Salvate().join(QLatin1Char(',')),
                            Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI UNION ALL SELECT -IDCALCOLI FROM CALCOLIEVAP UNION ALL SELECT 1000+IDCALCOLI FROM CALCOLICOND")).join(QLatin1Char(',')),
                            messaggi.join(QStringLiteral(" | ")));
        return t;
    }

    // Every stored coil calculation keeps the working position of the
    // drawing it is stored with, whichever screen was in front before.
    void PosizioniDeiDisegni(const QString& passo)
    {
        QMap<QString, QString> posizioni;
        for (const auto& [riga, campi] : m_archivi->Tabella(QStringLiteral("disegni"), QStringLiteral("ESECUZIONE DISEGNO")))
            posizioni.insert(campi.value(QStringLiteral("IDIMG")), campi.value(QStringLiteral("POSLAVORO")));
        for (const char* tabella : {"CALCOLI", "CALCOLIEVAP", "CALCOLICOND"})
            for (const auto& [riga, c] : m_archivi->Tabella(QStringLiteral("zoza"), QLatin1String(tabella))) {
                // The key in m_detti joins table, calculation and working position, so the same
                // mismatch is reported at the step where it first shows and not again at every
                // later one. If the stored position changes to another wrong one, it is reported
                // anew.
                const QString disegno = c.value(QStringLiteral("IDDISEGNO")), posizione = c.value(QStringLiteral("POSLAVORO"));
                const QString detto = QStringLiteral("%1 %2 %3").arg(QLatin1String(tabella), c.value(QStringLiteral("IDCALCOLI")), posizione);
                // A calculation whose drawing is not in the drawings table is not judged, as there
                // is no position to hold it against.
                if (posizioni.contains(disegno) && posizioni.value(disegno) != posizione && !m_detti.contains(detto)) {
                    m_detti.insert(detto);
                    m_trovati << QStringLiteral("%1: %2 %3 memorizzato con la posizione di lavoro %4, il suo disegno %5 ha %6")
                                     .arg(passo, QLatin1String(tabella), c.value(QStringLiteral("IDCALCOLI")), posizione, disegno,
                                          posizioni.value(disegno));
                }
            }
    }

    // The tables the last step changed, but the print queue.
    QStringList Salvate() const
    {
        // Works on a copy, so taking the print queue out leaves m_cambiate whole for the other
        // checks.
        QStringList s = m_cambiate;
        s.removeAll(QStringLiteral("zoza/STAMPATEMP"));
        return s;
    }

    // The step stored no calculation, project or revision row (a reprint
    // keeps its sheet's language and texts with the results).
    void NessunaCopia(const QString& passo)
    {
        // Looser than NienteSalvato: the three tables named here may change on a reprint. Any
        // other changed table is reported, so a row of zoza/CALCOLI rewritten in place counts as
        // well as an added one.
        QStringList s = Salvate();
        for (const char* tenute : {"zoza/RISULTATI", "zoza/QUOTE", "zoza/STANDARD"})
            s.removeAll(QLatin1String(tenute));
        if (!s.isEmpty())
            m_trovati << passo + QStringLiteral(": salvato ") + s.join(QLatin1Char(','));
    }

    // The step stored nothing.
    void NienteSalvato(const QString& passo)
    {
        // The strict check, for cancelled prints, for Stampa Tutti and for reprints that should
        // leave the stores as they are. The print queue alone is excused, through Salvate.
        if (!Salvate().isEmpty())
            m_trovati << passo + QStringLiteral(": salvato ") + Salvate().join(QLatin1Char(','));
    }

    // The step's documents number exactly `attesi`.
    void NumeriSono(const QString& passo, const QString& t, const QList<qint64>& attesi)
    {
        // The lists must agree in length and order: {2, 1} does not pass for {1, 2}, and a
        // document without numbers passes only when none is expected.
        if (Numeri(t) != attesi) {
            QStringList a, n;
            for (const qint64 x : attesi)
                a << QString::number(x);
            for (const qint64 x : Numeri(t))
                n << QString::number(x);
            m_trovati << QStringLiteral("%1: numeri stampati %2, attesi %3").arg(passo, n.join(QLatin1Char(',')), a.join(QLatin1Char(',')));
        }
    }

    // Prints the screen in front with F3. The answers are set before the key because the print
    // window reads them while it is open, and put back afterwards so that a leftover cancel,
    // revision or label cannot reach a later print started from a toolbar. With `salva` at 0 no
    // save choice is named and the window's own proposal is what the caller checks.
    // m_rispostaMessaggi is not touched here: callers that need another answer to message boxes
    // set and restore it around the call.
    void Stampa(CUtente& u, int salva, const QString& etichetta, Annulla annulla = Annulla::No, bool revisione = false)
    {
        m_salva = salva;
        m_etichetta = etichetta;
        m_annulla = annulla;
        m_revisione = revisione;
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        m_annulla = Annulla::No;
        m_revisione = false;
        m_salva = 0;
        m_etichetta.clear();
    }

    // The ids of the calculations, of any kind, in the project of calculation `id` of kind `tipo`.
    QList<qint64> DelProgetto(int tipo, int id) const
    {
        // Ids of different kinds come from separate tables and may be equal; DISTINCT then gives
        // one entry, so coil 5 and evaporator 5 in one project yield {5}. The rising order is the
        // one NumeriSono compares with. A calculation that is in no project gives an empty list,
        // since nothing equals a null project.
        QList<qint64> ids;
        for (const QString& x : Righe(QStringLiteral("SELECT DISTINCT IDCALC FROM [CALCOLI PER PROGETTO] WHERE IDPROGETTO = "
                                                     "(SELECT IDPROGETTO FROM [CALCOLI PER PROGETTO] WHERE TIPO = %1 AND IDCALC = %2) ORDER BY IDCALC")
                                          .arg(tipo)
                                          .arg(id)))
            ids << x.toLongLong();
        return ids;
    }

    // Declaring this overload hides the base's Righe, which takes a query, so the using line below
    // is needed to keep both callable.
    int Righe(const char* file, const char* tabella) const { return static_cast<int>(m_archivi->Tabella(QLatin1String(file), QLatin1String(tabella)).size()); }
    using GiornataDue::Righe;

    // Has to follow the last session of a scenario, because entries in m_trovati do not fail a
    // test by themselves. The step log is printed only on failure, also on one raised earlier by
    // an EXPECT or ASSERT.
    void Riferisci()
    {
        EXPECT_TRUE(m_trovati.isEmpty()) << m_trovati.join(QLatin1Char('\n')).toStdString();
        if (HasFailure())
            std::cout << m_visto.join(QLatin1Char('\n')).toStdString() << std::endl;
    }

    // Ctrl+O on the screen in front, the picker's project view: project
    // `progetto` clicked in the upper list, its calculation `id` in the lower
    // one, OK. False when the picker does not list them.
    bool ApriConCtrlO(CUtente& u, int progetto, int id)
    {
        // The answer to the picker must be in place before Ctrl+O opens it. The result stays false
        // on the three early exits, each of which rejects the dialog so that it does not stay
        // open.
        bool elencato = false;
        Rispondi("CLoadData", [&](QDialog& d) {
            auto* dati = qobject_cast<CLoadData*>(&d);
            auto* progetti = TrovaControllo<QCheckBox>(&d, 1222);
            // A click toggles the box, so it is clicked only when the project view is not on yet;
            // a second click would switch back.
            if (!dati || !progetti || (!progetti->isChecked() && !CUtente::Clic(progetti))) {
                d.reject();
                return;
            }
            // Grid rows count from 1, which leaves 0 free to mean "not found". Column 1 is read as
            // a number and compared with the id.
            const auto riga = [](CLoadCalcolo* g, int cercato) {
                for (int r = 1; r <= g->Righe(); ++r)
                    if (static_cast<int>(g->Parametri()->Numero(r, 1)) == cercato)
                        return r;
                return 0;
            };
            const int rigaProgetto = riga(dati->m_gridElenco, progetto);
            if (rigaProgetto == 0 || !CUtente::ClicCella(dati->m_gridElenco, rigaProgetto, 1)) {
                d.reject();
                return;
            }
            // Searched only after the project has been clicked, since the lower list is to show
            // that project's calculations.
            const int rigaCalcolo = riga(dati->m_gridDettaglio, id);
            if (rigaCalcolo == 0 || !CUtente::ClicCella(dati->m_gridDettaglio, rigaCalcolo, 1)) {
                d.reject();
                return;
            }
            // Set before OK is pressed: true says that the picker listed and selected both
            // entries, not that the calculation was loaded. Callers judge the loading by what they
            // print next.
            elencato = true;
            CUtente::Premi(&d, QStringLiteral("OK"));
        });
        u.Tasto(Qt::Key_O, Qt::ControlModifier);
        CUtente::Attendi();
        return elencato;
    }

    // The tables whose rows Passo compares field by field, written as store, slash, table. Another
    // table joins the comparison by being named here.
    static constexpr const char* RISCRITTE[] = {"zoza/CALCOLI", "zoza/CALCOLIEVAP", "zoza/CALCOLICOND", "zoza/RISULTATI",
                                                "hrecprj/BATTERIE DI MANDATA", "hrecprj/PROGETTI"};
    int m_finestrePrima = 0;
    std::function<void(QDialog&)> m_una; // the next print window answered so, once
    QStringList m_visto;
};

namespace {

// A condenser of `refrigerante` condensing at 45 °C, typed on the condenser screen.
void Condensatore(CUtente& u, const char* refrigerante)
{
    Bifase(u, "Cond", "30", "3", refrigerante);
    // The view is taken from the screen in front, so Bifase must have left the condenser there. A
    // failed ASSERT leaves only this function and the caller goes on.
    auto* cond = qobject_cast<CCondView*>(u.Schermata());
    ASSERT_NE(cond, nullptr);
    CUtente::Scrivi(cond->m_editTCondensazione, QStringLiteral("45"));
}

// The offer layout picked, in dollars and in English, the customer typed,
// to PDF, whatever the interface language.
void OffertaInglese(QDialog& d, const QString& cliente)
{
    auto* lista = d.findChild<QListWidget*>();
    ASSERT_NE(lista, nullptr);
    // The offer layout is the entry at index 1, the second one, so a list with fewer than two
    // entries cannot be used.
    ASSERT_GE(lista->count(), 2);
    // The click goes to the viewport, which is the widget that receives a list's mouse events, at
    // the middle of the entry's visible rectangle.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
    // The window gets time to react to the layout before its other controls are looked up and
    // tested for being visible.
    CUtente::Attendi();
    EXPECT_TRUE(CUtente::Scegli(TrovaControllo<QComboBox>(&d, 1013), QStringLiteral("USD")));
    EXPECT_TRUE(CUtente::Scegli(TrovaControllo<QComboBox>(&d, 1010), QStringLiteral("English")));
    CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1017), cliente);
    // The multiplier, the preview and the PDF box are each optional here: they are touched only
    // when found and visible, so the same answer works in a window that does not show them.
    if (auto* moltiplicatore = TrovaControllo<QLineEdit>(&d, 1027); moltiplicatore && moltiplicatore->isVisible() && moltiplicatore->isEnabled())
        MoltiplicatoreInStampa(d);
    // Both boxes are toggled by a click, so their state is read first: the preview is clicked only
    // when on, the PDF box only when off.
    if (auto* anteprima = TrovaControllo<QCheckBox>(&d, 1222); anteprima && anteprima->isVisible() && anteprima->isChecked())
        CUtente::Clic(anteprima);
    if (auto* pdf = TrovaControllo<QCheckBox>(&d, 1224); pdf && pdf->isVisible() && !pdf->isChecked())
        CUtente::Clic(pdf);
    CUtente::Clic(TrovaControllo<QPushButton>(&d, IDOK));
}

// The optimisation's third candidate (or its first) marked and printed.
void StampaOttimizzazione(CUtente& u, CSelectCoilView& o)
{
    // With 5 candidates this is row 3, with 2 it is row 2. An empty grid gives 0, and then no row
    // is marked.
    const int riga = std::min(3, o.Griglia()->NumeroRighe());
    // The mark is clicked only while the column reads 0. A second call on the same grid therefore
    // leaves the candidate marked and prints it again instead of unmarking it.
    if (riga >= 1 && o.Griglia()->Numero(riga, CSelectCoilView::C_STAMPA) == 0.0)
        CUtente::ClicCella(TrovaControllo<QTableView>(&o, 1159), riga, CSelectCoilView::C_STAMPA);
    EXPECT_TRUE(u.Barra(CSelectCoilView::ID_STAMPA_SELEZIONATE));
    CUtente::Attendi();
}

} // namespace

// JOV in Italian, a colleague's program beside it on the same file: a coil
// printed, the optimisation and the dry cooler printed and printed again,
// the coil printed again between them, cancelled at each point of its
// print, a revision, the colleague's saves under the same user name and
// another, Stampa Tutti with the screen edited, a restart, the price list,
// the heat recovery and the steam system, the batch, and the coil again.
TEST_F(GiornataTre, JovDueProgrammi)
{
    // Declared outside both sessions because the second one opens this revision by its id. It
    // stays -1 if the first session stops before step 12.
    int rev = -1;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        m_archivi->Rileggi();
        AcquaRefrigerata(u);
        Stampa(u, NUOVO_PROGETTO, QStringLiteral("K601"));
        QString t = Passo(QStringLiteral("1 Mono nuovo progetto"));
        // The last id in the table, read right after the print, is the calculation just stored,
        // and the document must carry it as its number.
        const int id1 = Ultimo(Lavoro(), "CALCOLI");
        NumeriSono(QStringLiteral("1"), t, {id1});
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        // The colleague, under the same user name, opens it.
        CCollega b(QDir(Lavoro()).absoluteFilePath(QStringLiteral("ARCHIVI/zoza.db")));
        // B opens the calculation here but changes it only in step 4b, after A has printed it
        // again. That order is the point: A's reprint must not get in the way of B's save.
        b.Fai(QStringLiteral("apri %1").arg(id1));

        // Prints started from a toolbar do not go through Stampa, so the label is set by hand and
        // has to be cleared by hand before the reprint.
        m_etichetta = QStringLiteral("K602");
        CSelectCoilView* o = OttimizzazioneCalcolata(u);
        ASSERT_NE(o, nullptr);
        StampaOttimizzazione(u, *o);
        t = Passo(QStringLiteral("2 ottimizzazione stampata"));
        const QList<qint64> ottimizzazione = Numeri(t);
        // The size is tested first, which keeps front() from being called on an empty list when
        // the document has no number.
        if (ottimizzazione.size() != 1 || ottimizzazione.front() == id1)
            m_trovati << QStringLiteral("2: l'ottimizzazione non ha un numero suo");
        m_etichetta.clear();
        StampaOttimizzazione(u, *o);
        t = Passo(QStringLiteral("3 ottimizzazione ristampata"));
        NienteSalvato(QStringLiteral("3"));
        NumeriSono(QStringLiteral("3"), t, ottimizzazione);

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        Stampa(u, 0, {});
        t = Passo(QStringLiteral("4 Mono ristampato dopo l'ottimizzazione"));
        // The coil's reprint gets the looser check, because it may refresh the results, while the
        // optimisation's reprint in step 3 had to leave the stores unchanged.
        NessunaCopia(QStringLiteral("4"));
        NumeriSono(QStringLiteral("4"), t, {id1});
        EXPECT_EQ(m_proposta, MODIFICHE);

        // The colleague saves a change of it in place: A's reprint changed nothing.
        b.Fai(QStringLiteral("portata 5300"));
        auto r = b.Fai(QStringLiteral("stampa modifiche -"));
        m_visto << QStringLiteral("4b B: ") + r.value(QStringLiteral("messaggi"));
        // B's documents come from the other program, so their paths are passed along. The reply
        // holds them in one string, separated by semicolons.
        t = Passo(QStringLiteral("4b B salva le modifiche dopo la ristampa di A"), r.value(QStringLiteral("pdf")).split(QLatin1Char(';')));
        NumeriSono(QStringLiteral("4b"), t, {id1});
        // The printed number is id1 with or without a save, so the stored air flow has to be read
        // as well. It is compared as a number, which lets "5300" and "5300.0" both pass.
        if (Valore(QStringLiteral("SELECT PORTATAARIA FROM CALCOLI WHERE IDCALCOLI = %1").arg(id1)).toDouble() != 5300.0)
            m_trovati << QStringLiteral("4b: la modifica del collega non è nel calcolo %1: %2").arg(id1).arg(r.value(QStringLiteral("messaggi")));
        // A's screen was filled before B's change, so the calculation is opened again from the
        // tree. Message boxes are answered Yes during the opening only; the answer goes back to OK
        // before the next print.
        m_rispostaMessaggi = IDYES;
        ASSERT_TRUE(ApriDalProgetto(u, TB_MONOFASE, id1));
        m_rispostaMessaggi = IDOK;
        Passo(QStringLiteral("4c A riapre il calcolo dall'albero"));
        NienteSalvato(QStringLiteral("4c"));

        m_etichetta = QStringLiteral("K605");
        DrycoolerStampato(u);
        t = Passo(QStringLiteral("5 dry cooler stampato"));
        const QList<qint64> dry = Numeri(t);
        // The dry cooler must have one number that is neither the coil's nor the optimisation's,
        // or its print has taken over another document's calculation.
        if (dry.size() != 1 || dry.front() == id1 || ottimizzazione.contains(dry.front()))
            m_trovati << QStringLiteral("5: il dry cooler non ha un numero suo");
        m_etichetta.clear();
        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_STAMPA_SELEZIONE));
        CUtente::Attendi();
        t = Passo(QStringLiteral("6 dry cooler ristampato"));
        NienteSalvato(QStringLiteral("6"));
        NumeriSono(QStringLiteral("6"), t, dry);
        // Set around the toolbar print and put back straight after, as Stampa does for F3.
        m_annulla = Annulla::Finestra;
        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_STAMPA_SELEZIONE));
        CUtente::Attendi();
        m_annulla = Annulla::No;
        Passo(QStringLiteral("7 dry cooler annullato nella finestra"));
        NienteSalvato(QStringLiteral("7"));

        // The coil printed and cancelled at every point of its print.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        // This value stays on the screen, unsaved, through the four cancelled prints that follow,
        // so each of them has a change it could wrongly store. Step 12 is the first to save it.
        CUtente::Scrivi(mono->m_numPortataAria, QStringLiteral("5600"));
        // The next steps give up later and later: in the print window, then in the choice of the
        // printer, then at the message about the file that is already there. Nothing may have been
        // stored at any of these points.
        Stampa(u, MODIFICHE, {}, Annulla::Finestra);
        Passo(QStringLiteral("8 Mono cambiato, annullato nella finestra"));
        NienteSalvato(QStringLiteral("8"));
        Stampa(u, MODIFICHE, {}, Annulla::Stampante, true);
        Passo(QStringLiteral("9 revisione annullata nella scelta della stampante"));
        NienteSalvato(QStringLiteral("9"));
        // This cancel is the answer to a message box and not to the print window, so
        // m_rispostaMessaggi carries it and is restored right after the print.
        m_rispostaMessaggi = IDCANCEL;
        Stampa(u, MODIFICHE, {});
        m_rispostaMessaggi = IDOK;
        Passo(QStringLiteral("10 modifiche annullate sul file esistente"));
        NienteSalvato(QStringLiteral("10"));
        // The same cancel with a new calculation chosen: neither a calculation row nor its place
        // in the project may be left behind.
        Stampa(u, NUOVO_CALCOLO, {}, Annulla::Stampante);
        Passo(QStringLiteral("11 nuovo calcolo annullato nella scelta della stampante"));
        NienteSalvato(QStringLiteral("11"));
        m_rispostaMessaggi = IDYES;
        Stampa(u, MODIFICHE, {}, Annulla::No, true);
        m_rispostaMessaggi = IDOK;
        t = Passo(QStringLiteral("12 nuova revisione"));
        rev = Ultimo(Lavoro(), "CALCOLI");
        NumeriSono(QStringLiteral("12"), t, {rev});
        // The document's number shows only that a calculation with a new id was stored. Exactly
        // one row in REVISIONI makes it a revision.
        if (Righe(QStringLiteral("SELECT IDCALCOLI FROM REVISIONI WHERE IDCALCOLI = %1").arg(rev)).size() != 1)
            m_trovati << QStringLiteral("12: la revisione %1 non ha la sua riga").arg(rev);

        // The colleague starts a calculation of its own, then works under another user name.
        b.Fai(QStringLiteral("apri %1").arg(id1));
        b.Fai(QStringLiteral("portata 6100"));
        r = b.Fai(QStringLiteral("stampa nuovo K613"));
        t = Passo(QStringLiteral("13 B nuovo calcolo nel progetto"), r.value(QStringLiteral("pdf")).split(QLatin1Char(';')));
        // B reports the id it stored. A missing one reads as 0, which the next check shows as a
        // mismatch.
        const int idB = r.value(QStringLiteral("id")).toInt();
        NumeriSono(QStringLiteral("13"), t, {idB});
        b.Fai(QStringLiteral("utente Bruno"));
        // Opened again after the change of user name, so that reading and saving both happen under
        // the new name.
        b.Fai(QStringLiteral("apri %1").arg(idB));
        b.Fai(QStringLiteral("portata 6200"));
        r = b.Fai(QStringLiteral("stampa modifiche -"));
        m_visto << QStringLiteral("14 B: ") + r.value(QStringLiteral("messaggi"));
        Passo(QStringLiteral("14 B (Bruno) salva le modifiche"), r.value(QStringLiteral("pdf")).split(QLatin1Char(';')));
        if (Valore(QStringLiteral("SELECT PORTATAARIA FROM CALCOLI WHERE IDCALCOLI = %1").arg(idB)).toDouble() != 6200.0)
            m_trovati << QStringLiteral("14: la modifica di Bruno non è nel calcolo %1").arg(idB);

        // Stampa Tutti with the screen edited, not rated.
        CUtente::Scrivi(mono->m_numPortataAria, QStringLiteral("5700"));
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        t = Passo(QStringLiteral("15 Stampa Tutti con la portata cambiata"));
        NienteSalvato(QStringLiteral("15"));
        // The typed 5700 was never saved. If Stampa Tutti loaded a stored calculation into this
        // screen, the field would show that calculation's air flow, 5600 for the revision.
        if (mono->m_numPortataAria->text() != QLatin1String("5700"))
            m_trovati << QStringLiteral("15: Stampa Tutti ha cambiato la portata sullo schermo in ") + mono->m_numPortataAria->text();
        // The expected numbers are read from the project in the store and not listed here, so
        // calculations added to it by the colleague count as well.
        NumeriSono(QStringLiteral("15"), t, DelProgetto(TB_MONOFASE, id1));
    });
    // A new start of the program on the stores the first session left. Only the revision's id is
    // carried over; screens are looked up again.
    Avvia(DITTA_JOV, [&](CUtente& u) {
        m_rispostaMessaggi = IDYES;
        ASSERT_TRUE(ApriDalProgetto(u, TB_MONOFASE, rev));
        m_rispostaMessaggi = IDOK;
        Stampa(u, 0, {});
        QString t = Passo(QStringLiteral("16 riavviato, la revisione aperta dall'albero e ristampata"));
        NessunaCopia(QStringLiteral("16"));
        NumeriSono(QStringLiteral("16"), t, {rev});
        EXPECT_EQ(m_proposta, MODIFICHE);

        ASSERT_TRUE(u.Scorciatoia(ID_LISTINI));
        auto* listini = qobject_cast<CListiniView*>(u.Schermata());
        ASSERT_NE(listini, nullptr);
        CUtente::Scrivi(listini->m_moltiplicatore, QStringLiteral("2.5"));
        CoilNelListino(*listini);
        // The button is pressed by its caption in the running language, so the step does not
        // depend on which language the interface speaks.
        ASSERT_TRUE(CUtente::Premi(listini, g_language.GetText(80230)));
        m_etichetta = QStringLiteral("K617");
        ASSERT_TRUE(u.Barra(CListiniView::ID_STAMPA));
        CUtente::Attendi();
        Passo(QStringLiteral("17 listino stampato"));

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        // The coil is printed again after documents of other kinds, here and in step 25, to show
        // that its screen still belongs to the revision and has not taken over the last printed
        // document.
        Stampa(u, 0, {});
        t = Passo(QStringLiteral("18 Mono ristampato dopo il listino"));
        NessunaCopia(QStringLiteral("18"));
        NumeriSono(QStringLiteral("18"), t, {rev});

        m_etichetta = QStringLiteral("K619");
        RecuperoStampato(u);
        Passo(QStringLiteral("19 recupero stampato"), {}, true);
        // For the heat recovery the number of project rows shows whether a copy was made. It is
        // taken after the first print and must stay the same through the reprint and the cancel.
        // The last argument of Passo marks these documents for Controlla.
        const int recuperi = Righe("hrecprj", "PROGETTI");
        m_etichetta.clear();
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        Passo(QStringLiteral("20 recupero ristampato"), {}, true);
        EXPECT_EQ(Righe("hrecprj", "PROGETTI"), recuperi) << "a reprint stored a copy";
        // Cancelling at the message about the existing file is held to more than the row count: no
        // table may change at all.
        m_rispostaMessaggi = IDCANCEL;
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        m_rispostaMessaggi = IDOK;
        Passo(QStringLiteral("21 recupero annullato sul file esistente"), {}, true);
        NienteSalvato(QStringLiteral("21"));
        EXPECT_EQ(Righe("hrecprj", "PROGETTI"), recuperi);

        m_etichetta = QStringLiteral("K622");
        SistemaVaporeStampato(u);
        t = Passo(QStringLiteral("22 sistema a vapore stampato"));
        // However many numbers the first document carries, the reprint must repeat them in the
        // same order.
        const QList<qint64> vapore = Numeri(t);
        m_etichetta.clear();
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        t = Passo(QStringLiteral("23 sistema a vapore ristampato"));
        NienteSalvato(QStringLiteral("23"));
        NumeriSono(QStringLiteral("23"), t, vapore);

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        m_etichetta = QStringLiteral("K624");
        MulticalcoloStampato(u, QStringLiteral("Cliente K624"));
        Passo(QStringLiteral("24 calcoli multipli stampati"));

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        m_etichetta.clear();
        Stampa(u, 0, {});
        t = Passo(QStringLiteral("25 Mono ristampato dopo i calcoli multipli"));
        NessunaCopia(QStringLiteral("25"));
        NumeriSono(QStringLiteral("25"), t, {rev});
        // The window must offer to change the existing calculation, which shows that the screen
        // still knows the stored one after the batch has used it.
        EXPECT_EQ(m_proposta, MODIFICHE);
    });
    Riferisci();
}

// FENDRIX in English: an evaporator and a condenser each in a project of its
// own, a coil offered in dollars; each screen's print window starts from its
// own calculation, in its own language; the dry cooler and the optimisation
// printed, printed again and cancelled; Stampa Tutti from the evaporator and,
// after a restart and the interface back in Italian, from the coil.
TEST_F(GiornataTre, FendrixInInglese)
{
    // All three ids are set in the first session. Only the coil's is needed after the restart, to
    // open it again from the tree.
    int evap = -1, cond = -1, mono = -1;
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        m_archivi->Rileggi();
        // The answer to the options window is registered before the menu opens it, and the
        // language is switched before the first calculation is typed.
        Rispondi("COptions", Lingua(QStringLiteral("English")));
        ASSERT_TRUE(u.Menu(ID_OPZIONI));

        EvaporatoreDiProva(u);
        Stampa(u, NUOVO_PROGETTO, QStringLiteral("K701"));
        QString t = Passo(QStringLiteral("1 Evap nuovo progetto"));
        evap = Ultimo(Lavoro(), "CALCOLIEVAP");
        NumeriSono(QStringLiteral("1"), t, {evap});

        AcquaFendrix(u);
        // This window is answered by OffertaInglese in place of Finestra. The choices that Stampa
        // would set are not used for it, so F3 is pressed directly.
        m_una = [](QDialog& d) { OffertaInglese(d, QStringLiteral("Cliente K702")); };
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        t = Passo(QStringLiteral("2 Mono offerta in dollari"));
        mono = Ultimo(Lavoro(), "CALCOLI");
        NumeriSono(QStringLiteral("2"), t, {mono});

        Condensatore(u, "R134a");
        Stampa(u, NUOVO_PROGETTO, QStringLiteral("K703"));
        t = Passo(QStringLiteral("3 Cond nuovo progetto"));
        cond = Ultimo(Lavoro(), "CALCOLICOND");
        NumeriSono(QStringLiteral("3"), t, {cond});

        // The evaporator changed and printed as proposed: its own project, its own customer.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
        // Taken through CPluvinaView, the type used here for the air flow field, and kept for the
        // whole session: step 12 edits the same screen again.
        auto* ev = qobject_cast<CPluvinaView*>(u.Schermata());
        ASSERT_NE(ev, nullptr);
        CUtente::Scrivi(ev->m_numPortataAria, QStringLiteral("6300"));
        Stampa(u, NUOVO_CALCOLO, {});
        t = Passo(QStringLiteral("4 Evap cambiato, nuovo calcolo nel progetto"));
        const int evap2 = Ultimo(Lavoro(), "CALCOLIEVAP");
        NumeriSono(QStringLiteral("4"), t, {evap2});
        // The last print was the condenser's, for customer K703. A window that started from the
        // last printed document would show that customer and not the evaporator's own.
        if (m_clienteVisto != QLatin1String("Cliente K701"))
            m_trovati << QStringLiteral("4: la finestra dell'Evap parte dal cliente \"%1\"").arg(m_clienteVisto);
        // Old and new calculation must lead to the same project. The kind is part of the condition
        // because an evaporator and a coil may have the same id.
        if (Valore(QStringLiteral("SELECT IDPROGETTO FROM [CALCOLI PER PROGETTO] WHERE TIPO = 2 AND IDCALC = %1").arg(evap2))
            != Valore(QStringLiteral("SELECT IDPROGETTO FROM [CALCOLI PER PROGETTO] WHERE TIPO = 2 AND IDCALC = %1").arg(evap)))
            m_trovati << QStringLiteral("4: il nuovo calcolo dell'Evap non è nel progetto del suo calcolo");

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        Stampa(u, 0, {});
        t = Passo(QStringLiteral("5 Mono ristampato"));
        NessunaCopia(QStringLiteral("5"));
        NumeriSono(QStringLiteral("5"), t, {mono});
        if (m_linguaStampa != QLatin1String("Italiano") && m_linguaStampa != QLatin1String("English"))
            m_trovati << QStringLiteral("5: lingua di stampa ") + m_linguaStampa;

        m_etichetta = QStringLiteral("K706");
        DrycoolerStampato(u);
        t = Passo(QStringLiteral("6 dry cooler stampato"));
        const QList<qint64> dry = Numeri(t);
        m_etichetta.clear();
        // Cancelled at the printer, then printed in step 8: the cancel must neither store anything
        // nor make the dry cooler lose the number it got in step 6.
        m_annulla = Annulla::Stampante;
        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_STAMPA_SELEZIONE));
        CUtente::Attendi();
        m_annulla = Annulla::No;
        Passo(QStringLiteral("7 dry cooler annullato nella scelta della stampante"));
        NienteSalvato(QStringLiteral("7"));
        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_STAMPA_SELEZIONE));
        CUtente::Attendi();
        t = Passo(QStringLiteral("8 dry cooler ristampato"));
        NienteSalvato(QStringLiteral("8"));
        NumeriSono(QStringLiteral("8"), t, dry);

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        m_etichetta = QStringLiteral("K709");
        // The label outlives this cancel on purpose, since step 10 then makes the first real print
        // of the optimisation and still needs it. It is cleared before the reprint in step 11.
        m_annulla = Annulla::Finestra;
        CSelectCoilView* o = OttimizzazioneCalcolata(u);
        ASSERT_NE(o, nullptr);
        StampaOttimizzazione(u, *o);
        m_annulla = Annulla::No;
        Passo(QStringLiteral("9 ottimizzazione annullata nella finestra"));
        NienteSalvato(QStringLiteral("9"));
        StampaOttimizzazione(u, *o);
        t = Passo(QStringLiteral("10 ottimizzazione stampata"));
        const QList<qint64> ottimo = Numeri(t);
        m_etichetta.clear();
        StampaOttimizzazione(u, *o);
        t = Passo(QStringLiteral("11 ottimizzazione ristampata"));
        NienteSalvato(QStringLiteral("11"));
        NumeriSono(QStringLiteral("11"), t, ottimo);

        // Stampa Tutti from the evaporator, its screen edited.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
        CUtente::Scrivi(ev->m_numPortataAria, QStringLiteral("6400"));
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        t = Passo(QStringLiteral("12 Stampa Tutti dall'Evap cambiato"));
        NienteSalvato(QStringLiteral("12"));
        // The project of the evaporator holds the calculations of steps 1 and 4. The coil and the
        // condenser open on other screens have projects of their own and must not be printed.
        NumeriSono(QStringLiteral("12"), t, DelProgetto(TB_EVAPORATORE, evap));
        if (ev->m_numPortataAria->text() != QLatin1String("6400"))
            m_trovati << QStringLiteral("12: Stampa Tutti ha cambiato la portata dell'Evap in ") + ev->m_numPortataAria->text();

        ASSERT_TRUE(u.Scheda(QStringLiteral("Cond")));
        Stampa(u, 0, {});
        t = Passo(QStringLiteral("13 Cond ristampato"));
        NessunaCopia(QStringLiteral("13"));
        NumeriSono(QStringLiteral("13"), t, {cond});
        // Three other kinds of document and a Stampa Tutti have been printed since the condenser's
        // own print, and its window must still start from its customer.
        if (m_clienteVisto != QLatin1String("Cliente K703"))
            m_trovati << QStringLiteral("13: la finestra del Cond parte dal cliente \"%1\"").arg(m_clienteVisto);
    });
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        Rispondi("COptions", Lingua(QStringLiteral("Italiano")));
        ASSERT_TRUE(u.Menu(ID_OPZIONI));
        m_rispostaMessaggi = IDYES;
        ASSERT_TRUE(ApriDalProgetto(u, TB_MONOFASE, mono));
        m_rispostaMessaggi = IDOK;
        Stampa(u, 0, {});
        QString t = Passo(QStringLiteral("14 riavviato in italiano, Mono riaperto e ristampato"));
        NessunaCopia(QStringLiteral("14"));
        NumeriSono(QStringLiteral("14"), t, {mono});
        if (m_linguaStampa != QLatin1String("Italiano") && m_linguaStampa != QLatin1String("English"))
            m_trovati << QStringLiteral("14: lingua di stampa ") + m_linguaStampa;
        // Kept apart because m_linguaStampa follows the latest print, while step 15 needs the
        // language this calculation was printed in here.
        const QString linguaMono = m_linguaStampa;

        auto* v = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("6500"));
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        t = Passo(QStringLiteral("15 Stampa Tutti dal Mono cambiato"));
        NienteSalvato(QStringLiteral("15"));
        NumeriSono(QStringLiteral("15"), t, DelProgetto(TB_MONOFASE, mono));
        if (v->m_numPortataAria->text() != QLatin1String("6500"))
            m_trovati << QStringLiteral("15: Stampa Tutti ha cambiato la portata del Mono in ") + v->m_numPortataAria->text();
        // Judged only when the reprint of step 14 was in English. The interface is Italian by now,
        // so English words on the sheet must come from the calculation's own language.
        if (linguaMono == QLatin1String("English") && !t.contains(QStringLiteral("Air flow")) && !t.contains(QStringLiteral("Air ")))
            m_trovati << QStringLiteral("15: Stampa Tutti non stampa in inglese il calcolo memorizzato in inglese");

        m_etichetta = QStringLiteral("K716");
        RecuperoStampato(u);
        Passo(QStringLiteral("16 recupero stampato"), {}, true);
        const int recuperi = Righe("hrecprj", "PROGETTI");
        m_etichetta.clear();
        // Here the heat recovery is cancelled at the choice of the printer. The reprint in step 18
        // then shows that it still finds its stored project.
        m_annulla = Annulla::Stampante;
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        m_annulla = Annulla::No;
        Passo(QStringLiteral("17 recupero annullato nella scelta della stampante"), {}, true);
        NienteSalvato(QStringLiteral("17"));
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        Passo(QStringLiteral("18 recupero ristampato"), {}, true);
        EXPECT_EQ(Righe("hrecprj", "PROGETTI"), recuperi) << "a reprint stored a copy";

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        // The screen still holds the unsaved 6500 typed before step 15, so the two cancelled
        // revisions have a change they could wrongly store.
        Stampa(u, MODIFICHE, {}, Annulla::Finestra, true);
        Passo(QStringLiteral("19 revisione annullata nella finestra"));
        NienteSalvato(QStringLiteral("19"));
        Stampa(u, MODIFICHE, {}, Annulla::Stampante, true);
        Passo(QStringLiteral("20 revisione annullata nella scelta della stampante"));
        NienteSalvato(QStringLiteral("20"));
        Stampa(u, 0, {});
        t = Passo(QStringLiteral("21 Mono con la portata cambiata stampato come proposto"));
        // The outcome of this print depends on what the window proposes, so the stored air flow
        // goes to the log and is not judged.
        m_visto << QStringLiteral("21 portata memorizzata %1").arg(Valore(QStringLiteral("SELECT PORTATAARIA FROM CALCOLI WHERE IDCALCOLI = %1").arg(mono)));
    });
    Riferisci();
}

// LUMO in Italian: condensers and the batch between them ("Sostituire la
// riga 2?" answered No), the dry cooler and the optimisation, the price
// list, printed again after other work and after a restart.
TEST_F(GiornataTre, LumoCondensatori)
{
    int cond = -1;
    Avvia(DITTA_LUMO, [&](CUtente& u) {
        m_archivi->Rileggi();
        Condensatore(u, "R134a");
        Stampa(u, NUOVO_PROGETTO, QStringLiteral("K801"));
        QString t = Passo(QStringLiteral("1 Cond nuovo progetto"));
        cond = Ultimo(Lavoro(), "CALCOLICOND");
        NumeriSono(QStringLiteral("1"), t, {cond});

        ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
        auto* multi = qobject_cast<CMultiCalcView*>(u.Schermata());
        ASSERT_NE(multi, nullptr);
        // On the batch screen F3 works on the batch and not on the condenser behind it, and must
        // leave the stores unchanged.
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        Passo(QStringLiteral("2 calcoli multipli sul condensatore"));
        NienteSalvato(QStringLiteral("2"));

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        // Turned off for this one F3, so that the coil is calculated without being printed, and on
        // again for the prints that follow.
        m_risultatiStampa = false;
        u.Tasto(Qt::Key_F3);
        m_risultatiStampa = true;
        // Going back to the batch brings up the question about row 2, so the answer has to be set
        // before the tab is changed.
        m_rispostaMessaggi = IDNO;
        ASSERT_TRUE(u.Scheda(QStringLiteral("Calcoli multipli")));
        m_rispostaMessaggi = IDOK;
        Passo(QStringLiteral("3 Mono calcolato, riga 2 No"));
        NienteSalvato(QStringLiteral("3"));

        ASSERT_TRUE(u.Scheda(QStringLiteral("Cond")));
        Stampa(u, 0, {});
        t = Passo(QStringLiteral("4 Cond ristampato dopo i calcoli multipli"));
        NessunaCopia(QStringLiteral("4"));
        NumeriSono(QStringLiteral("4"), t, {cond});

        m_etichetta = QStringLiteral("K805");
        DrycoolerStampato(u);
        t = Passo(QStringLiteral("5 dry cooler stampato"));
        const QList<qint64> dry = Numeri(t);
        m_etichetta.clear();
        // The dry cooler cancelled at the message about the file already there: the document has a
        // file from step 5, so the question comes up.
        m_rispostaMessaggi = IDCANCEL;
        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_STAMPA_SELEZIONE));
        CUtente::Attendi();
        m_rispostaMessaggi = IDOK;
        Passo(QStringLiteral("6 dry cooler annullato sul file esistente"));
        NienteSalvato(QStringLiteral("6"));

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        m_etichetta = QStringLiteral("K807");
        CSelectCoilView* o = OttimizzazioneCalcolata(u);
        ASSERT_NE(o, nullptr);
        StampaOttimizzazione(u, *o);
        t = Passo(QStringLiteral("7 ottimizzazione stampata"));
        const QList<qint64> ottimo = Numeri(t);
        m_etichetta.clear();

        ASSERT_TRUE(u.Scheda(QStringLiteral("Cond")));
        auto* c = qobject_cast<CPluvinaView*>(u.Schermata());
        ASSERT_NE(c, nullptr);
        CUtente::Scrivi(c->m_numPortataAria, QStringLiteral("6600"));
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        t = Passo(QStringLiteral("8 Stampa Tutti dal Cond cambiato"));
        NienteSalvato(QStringLiteral("8"));
        // The condenser is the only calculation in its project, so the dry cooler and the
        // optimisation printed before it must not turn up in its Stampa Tutti.
        NumeriSono(QStringLiteral("8"), t, {cond});
        if (c->m_numPortataAria->text() != QLatin1String("6600"))
            m_trovati << QStringLiteral("8: Stampa Tutti ha cambiato la portata del Cond in ") + c->m_numPortataAria->text();
        // The edited 6600 is first cancelled and then saved. Changes without a revision keep the
        // calculation's id, so step 10 expects the same number as step 1.
        Stampa(u, MODIFICHE, {}, Annulla::Finestra);
        Passo(QStringLiteral("9 Cond cambiato annullato nella finestra"));
        NienteSalvato(QStringLiteral("9"));
        Stampa(u, MODIFICHE, {});
        t = Passo(QStringLiteral("10 Cond cambiato salvato"));
        NumeriSono(QStringLiteral("10"), t, {cond});

        ASSERT_TRUE(u.Scheda(QStringLiteral("Calcoli multipli")));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        Passo(QStringLiteral("11 calcoli multipli di nuovo"));

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        // The pointer from step 7 is used again below, so the scenario relies on this menu entry
        // bringing back the same optimisation screen with its candidates.
        ASSERT_TRUE(u.Menu(ID_OTTIMIZZAZIONE));
        StampaOttimizzazione(u, *o);
        t = Passo(QStringLiteral("12 ottimizzazione ristampata"));
        NienteSalvato(QStringLiteral("12"));
        NumeriSono(QStringLiteral("12"), t, ottimo);
        ASSERT_TRUE(u.Scorciatoia(ID_DRYCOOLER));
        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_STAMPA_SELEZIONE));
        CUtente::Attendi();
        t = Passo(QStringLiteral("13 dry cooler ristampato"));
        NessunaCopia(QStringLiteral("13"));
        NumeriSono(QStringLiteral("13"), t, dry);
    });
    // The condenser is opened by its id after the restart, with the air flow that step 10 saved.
    Avvia(DITTA_LUMO, [&](CUtente& u) {
        m_rispostaMessaggi = IDYES;
        ASSERT_TRUE(ApriDalProgetto(u, TB_CONDENSATORE, cond));
        m_rispostaMessaggi = IDOK;
        Stampa(u, 0, {});
        QString t = Passo(QStringLiteral("14 riavviato, Cond riaperto e ristampato"));
        NessunaCopia(QStringLiteral("14"));
        NumeriSono(QStringLiteral("14"), t, {cond});
        if (m_proposta != MODIFICHE)
            m_trovati << QStringLiteral("14: proposta %1").arg(m_proposta);
        Stampa(u, MODIFICHE, {}, Annulla::Stampante, true);
        Passo(QStringLiteral("15 revisione annullata nella scelta della stampante"));
        NienteSalvato(QStringLiteral("15"));
        m_etichetta = QStringLiteral("K816");
        SistemaVaporeStampato(u);
        t = Passo(QStringLiteral("16 sistema a vapore stampato"));
        m_etichetta.clear();
        ASSERT_TRUE(u.Scheda(QStringLiteral("Cond")));
        // One more document of another kind has been printed in between, and the condenser's
        // reprint must still be its own calculation.
        Stampa(u, 0, {});
        t = Passo(QStringLiteral("17 Cond ristampato dopo il vapore"));
        NessunaCopia(QStringLiteral("17"));
        NumeriSono(QStringLiteral("17"), t, {cond});
    });
    Riferisci();
}

// The same fixture with a company as its parameter, so that each scenario below is run for every
// company named at the end.
class GiornataTreSelezioni : public GiornataTre, public ::testing::WithParamInterface<int> {};

// The dry cooler and the optimisation printed, then printed again after other
// coil screens were in front: each reprint is the same document with the same
// number and stores no copy, and each stored row keeps the working position
// of its own drawing.
TEST_P(GiornataTreSelezioni, RistampeUgualiDopoAltroLavoro)
{
    QMap<QString, QString> prime; // each document's first print, masked
    // The reprint `passo` of document `chiave` reads as its first print.
    const auto uguale = [&](const QString& chiave, const QString& passo, const QString& t) {
        // The first call for a document stores its text and compares nothing; later calls compare
        // with that first print and never replace it. Slow changes over several reprints therefore
        // show up too. Both sides pass through Mascherato, so what it masks is not compared.
        if (!prime.contains(chiave)) {
            prime.insert(chiave, Mascherato(t));
            return;
        }
        if (Mascherato(t) != prime.value(chiave))
            m_trovati << QStringLiteral("%1: %2 stampato diverso dalla prima volta:\n").arg(passo, chiave)
                             + QString::fromStdString(Differenze(prime.value(chiave), Mascherato(t)));
    };
    Avvia(GetParam(), [&](CUtente& u) {
        m_archivi->Rileggi();
        AcquaRefrigerata(u);
        Stampa(u, NUOVO_PROGETTO, QStringLiteral("K901"));
        QString t = Passo(QStringLiteral("1 Mono nuovo progetto"));
        const int mono = Ultimo(Lavoro(), "CALCOLI");
        uguale(QStringLiteral("Mono"), QStringLiteral("1"), t);

        // The condenser is put in front just before the dry cooler is printed, so anything the dry
        // cooler wrongly takes from the screen before it would come from a different kind of coil.
        Condensatore(u, "R134a");
        Stampa(u, NUOVO_PROGETTO, QStringLiteral("K902"));
        t = Passo(QStringLiteral("2 Cond nuovo progetto"));

        m_etichetta = QStringLiteral("K903");
        DrycoolerStampato(u);
        t = Passo(QStringLiteral("3 dry cooler stampato"));
        const QList<qint64> dry = Numeri(t);
        uguale(QStringLiteral("dry cooler"), QStringLiteral("3"), t);
        m_etichetta.clear();

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        Stampa(u, 0, {});
        t = Passo(QStringLiteral("4 Mono ristampato"));
        NessunaCopia(QStringLiteral("4"));
        uguale(QStringLiteral("Mono"), QStringLiteral("4"), t);

        // Step 3 was printed with the condenser in front before it, this one with the single-phase
        // screen. A document that borrowed from the previous screen would differ between the two.
        ASSERT_TRUE(u.Scorciatoia(ID_DRYCOOLER));
        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_STAMPA_SELEZIONE));
        CUtente::Attendi();
        t = Passo(QStringLiteral("5 dry cooler ristampato dopo il Mono"));
        NessunaCopia(QStringLiteral("5"));
        NumeriSono(QStringLiteral("5"), t, dry);
        uguale(QStringLiteral("dry cooler"), QStringLiteral("5"), t);

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        m_etichetta = QStringLiteral("K906");
        CSelectCoilView* o = OttimizzazioneCalcolata(u);
        ASSERT_NE(o, nullptr);
        StampaOttimizzazione(u, *o);
        t = Passo(QStringLiteral("6 ottimizzazione stampata"));
        const QList<qint64> ottimo = Numeri(t);
        uguale(QStringLiteral("ottimizzazione"), QStringLiteral("6"), t);
        m_etichetta.clear();

        // The condenser comes to the front again, so that steps 8 and 9 repeat the dry cooler and
        // the optimisation after the other kind of coil.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Cond")));
        Stampa(u, 0, {});
        t = Passo(QStringLiteral("7 Cond ristampato"));
        NessunaCopia(QStringLiteral("7"));

        ASSERT_TRUE(u.Scorciatoia(ID_DRYCOOLER));
        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_STAMPA_SELEZIONE));
        CUtente::Attendi();
        t = Passo(QStringLiteral("8 dry cooler ristampato dopo il Cond"));
        NessunaCopia(QStringLiteral("8"));
        NumeriSono(QStringLiteral("8"), t, dry);
        uguale(QStringLiteral("dry cooler"), QStringLiteral("8"), t);

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_TRUE(u.Menu(ID_OTTIMIZZAZIONE));
        StampaOttimizzazione(u, *o);
        t = Passo(QStringLiteral("9 ottimizzazione ristampata dopo il Cond"));
        NessunaCopia(QStringLiteral("9"));
        NumeriSono(QStringLiteral("9"), t, ottimo);
        uguale(QStringLiteral("ottimizzazione"), QStringLiteral("9"), t);

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        Stampa(u, 0, {});
        t = Passo(QStringLiteral("10 Mono ristampato dopo le selezioni"));
        NessunaCopia(QStringLiteral("10"));
        NumeriSono(QStringLiteral("10"), t, {mono});
        uguale(QStringLiteral("Mono"), QStringLiteral("10"), t);
    });
    Riferisci();
}

// A dry-cooler row and an optimisation candidate printed from their screens
// with the condenser's screen in front before them, and again after the
// single-phase screen: the same documents, and nothing stored again (not
// even the stored sheet's drawing category). Then each opened with Ctrl+O
// from its own project on the single-phase screen, printed there and with
// Stampa Tutti: each document is that row's, with its number and customer,
// nothing is stored again and no screen's form changes.
TEST_P(GiornataTreSelezioni, RigheDelleSelezioniRiaperteDalLoroProgetto)
{
    Avvia(GetParam(), [&](CUtente& u) {
        m_archivi->Rileggi();
        AcquaRefrigerata(u);
        Stampa(u, NUOVO_PROGETTO, QStringLiteral("K951"));
        QString t = Passo(QStringLiteral("1 Mono nuovo progetto"));
        Condensatore(u, "R134a");
        Stampa(u, NUOVO_PROGETTO, QStringLiteral("K952"));
        t = Passo(QStringLiteral("2 Cond nuovo progetto"));

        m_etichetta = QStringLiteral("K953");
        DrycoolerStampato(u);
        t = Passo(QStringLiteral("3 dry cooler stampato"));
        const QList<qint64> dry = Numeri(t);
        // An ASSERT and not an EXPECT, because the loop further down takes the first number of
        // this list.
        ASSERT_EQ(dry.size(), 1) << t.toStdString();
        m_visto << QStringLiteral("--- dry cooler:\n") + t;
        // Kept because t is overwritten by the next steps, while step 6 compares its reprint with
        // this text.
        const QString primoDry = t;

        m_etichetta = QStringLiteral("K954");
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        CSelectCoilView* o = OttimizzazioneCalcolata(u);
        ASSERT_NE(o, nullptr);
        QTabBar* schede = u.Frame().TabView()->findChild<QTabBar*>();
        ASSERT_NE(schede, nullptr);
        // The caption is read while the optimisation's tab is the current one; after the switch to
        // another screen it is the way to find the tab again.
        const QString schedaOttimizzazione = schede->tabText(schede->currentIndex());
        // Goes to the condenser and straight back, which makes it the last coil screen shown
        // before the optimisation is printed.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Cond")));
        ASSERT_TRUE(u.Scheda(schedaOttimizzazione));
        StampaOttimizzazione(u, *o);
        t = Passo(QStringLiteral("4 ottimizzazione stampata"));
        const QList<qint64> ottimo = Numeri(t);
        ASSERT_EQ(ottimo.size(), 1) << t.toStdString();
        m_visto << QStringLiteral("--- ottimizzazione:\n") + t;
        m_etichetta.clear();

        // Printed again with the coil screen in front before them: the same documents.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_TRUE(u.Scheda(schedaOttimizzazione));
        StampaOttimizzazione(u, *o);
        QString ancora = Passo(QStringLiteral("5 ottimizzazione ristampata dopo il Mono"));
        NienteSalvato(QStringLiteral("5"));
        // Here t still holds the print of step 4, since the reprint was read into a variable of
        // its own.
        if (Mascherato(ancora) != Mascherato(t))
            m_trovati << QStringLiteral("5: l'ottimizzazione stampata diversa dopo il Mono:\n")
                             + QString::fromStdString(Differenze(Mascherato(t), Mascherato(ancora)));
        ASSERT_TRUE(u.Scorciatoia(ID_DRYCOOLER));
        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_STAMPA_SELEZIONE));
        CUtente::Attendi();
        ancora = Passo(QStringLiteral("6 dry cooler ristampato dopo il Mono"));
        NienteSalvato(QStringLiteral("6"));
        if (Mascherato(ancora) != Mascherato(primoDry))
            m_trovati << QStringLiteral("6: il dry cooler stampato diverso dopo il Mono:\n")
                             + QString::fromStdString(Differenze(Mascherato(primoDry), Mascherato(ancora)));

        // Both selection rows go through the same sequence, each with its id and the customer its
        // label gave. The name serves as the step's name in the findings.
        for (const auto& [nome, id, cliente] : {std::tuple{QStringLiteral("dry cooler"), dry.front(), QStringLiteral("Cliente K953")},
                                                std::tuple{QStringLiteral("ottimizzazione"), ottimo.front(), QStringLiteral("Cliente K954")}}) {
            m_visto << nome + QStringLiteral(" memorizzato con il disegno ")
                           + Valore(QStringLiteral("SELECT IDDISEGNO FROM CALCOLI WHERE IDCALCOLI = %1").arg(id));
            // Both rows are stored in CALCOLI, like the single-phase coil's, hence kind 1 and the
            // single-phase screen used to open them.
            const int progetto =
                Valore(QStringLiteral("SELECT IDPROGETTO FROM [CALCOLI PER PROGETTO] WHERE TIPO = 1 AND IDCALC = %1").arg(id)).toInt();
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            m_rispostaMessaggi = IDYES;
            const bool aperto = ApriConCtrlO(u, progetto, static_cast<int>(id));
            m_rispostaMessaggi = IDOK;
            Passo(nome + QStringLiteral(" aperto con Ctrl+O"));
            NienteSalvato(nome);
            if (!aperto) {
                m_trovati << nome + QStringLiteral(": la riga non si apre con Ctrl+O dal suo progetto %1").arg(progetto);
                // Without the row on the screen, the checks below would judge some other
                // calculation. The second row is still tried.
                continue;
            }
            Stampa(u, 0, {});
            t = Passo(nome + QStringLiteral(" ristampato dal Mono"));
            m_visto << QStringLiteral("--- ") + nome + QStringLiteral(" dal Mono:\n") + t;
            NessunaCopia(nome);
            NumeriSono(nome, t, {id});
            if (m_proposta != MODIFICHE)
                m_trovati << nome + QStringLiteral(": proposta %1").arg(m_proposta);
            // The second time round the screen still holds the dry cooler's customer from the
            // first, so opening the row must replace it.
            if (m_clienteVisto != cliente)
                m_trovati << nome + QStringLiteral(": la finestra parte dal cliente \"%1\"").arg(m_clienteVisto);

            // The forms are read after the row's own print and again after Stampa Tutti, so only
            // changes made by the latter are seen. A screen that was not there before is compared
            // with an empty form.
            const std::map<QString, cammino::Forma> forme = cammino::LeggiForme(u.Frame());
            ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
            CUtente::Attendi();
            t = Passo(nome + QStringLiteral(" Stampa Tutti"));
            m_visto << QStringLiteral("--- ") + nome + QStringLiteral(" Stampa Tutti:\n") + t;
            NienteSalvato(nome);
            NumeriSono(nome, t, DelProgetto(TB_MONOFASE, static_cast<int>(id)));
            for (const auto& [schermata, forma] : cammino::LeggiForme(u.Frame()))
                if (const QString d = cammino::DifferenzeForma(forme.count(schermata) ? forme.at(schermata) : cammino::Forma{}, forma);
                    !d.isEmpty())
                    m_trovati << nome + QStringLiteral(": Stampa Tutti ha cambiato %1: %2").arg(schermata, d);
        }
    });
    Riferisci();
}

// A short day in a random order (drawn from a seed of its own, the same each
// run): the batch, the steam system, the dry cooler, the optimisation, the
// heat recovery, revisions and Stampa Tutti, the coil screens edited and
// printed between them. After every step the stores and documents are read:
// each coil document names the stored calculation with the air flow typed,
// a reprint stores no copy, a cancel leaves nothing, Stampa Tutti prints
// the project's calculations and stores nothing, and no coil screen the
// step did not act on changes its form.
TEST_P(GiornataTreSelezioni, UnaGiornataInOrdineCasuale)
{
    Avvia(GetParam(), [&](CUtente& u) {
        m_archivi->Rileggi();
        // Reads the step, then checks that the document has one number and that the stored row
        // with that number has the air flow now shown on the screen. It returns the number so that
        // the caller can follow its latest calculation. Without a number value(0) gives 0, and the
        // size test reports it.
        const auto stampata = [&](const QString& passo, const char* tabella, CPluvinaView& v) {
            const QString t = Passo(passo);
            const QList<qint64> n = Numeri(t);
            const QString portata = Valore(QStringLiteral("SELECT PORTATAARIA FROM %1 WHERE IDCALCOLI = %2")
                                               .arg(QLatin1String(tabella))
                                               .arg(n.value(0)));
            if (n.size() != 1 || portata.toDouble() != v.m_numPortataAria->text().toDouble())
                m_trovati << QStringLiteral("%1: il documento %2 non è il calcolo con la portata %3 (%4)")
                                 .arg(passo, QString::number(n.value(0)), v.m_numPortataAria->text(), portata);
            return static_cast<int>(n.value(0));
        };
        AcquaRefrigerata(u);
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        Stampa(u, NUOVO_PROGETTO, QStringLiteral("K301"));
        int idMono = stampata(QStringLiteral("0 Mono nuovo progetto"), "CALCOLI", *mono);
        EvaporatoreDiProva(u);
        auto* evap = qobject_cast<CPluvinaView*>(u.Schermata());
        ASSERT_NE(evap, nullptr);
        Stampa(u, NUOVO_PROGETTO, QStringLiteral("K302"));
        int idEvap = stampata(QStringLiteral("0 Evap nuovo progetto"), "CALCOLIEVAP", *evap);
        Condensatore(u, "R134a");
        auto* cond = qobject_cast<CPluvinaView*>(u.Schermata());
        ASSERT_NE(cond, nullptr);
        Stampa(u, NUOVO_PROGETTO, QStringLiteral("K303"));
        stampata(QStringLiteral("0 Cond nuovo progetto"), "CALCOLICOND", *cond);

        // Air flows typed from here on: none of the starting coils' own.
        int portata = 7000;
        // Empty lists and -1 mean "not printed yet". The first run of an action records what it
        // got, and later runs are held to it, whichever order the draw gives.
        QList<qint64> dry, vapore;
        int recuperi = -1;
        // An action and the coil screens it may change. A screen left out of the list is reported
        // when its form changes; one listed without need would hide such a change.
        struct Azione {
            const char* nome;
            QStringList schermate; // the coil screens it acts on
            std::function<void(const QString&)> fai;
        };
        const std::vector<Azione> azioni = {
            {"Mono cambiato e stampato", {QStringLiteral("CMonoView")}, [&](const QString& p) {
                 ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                 // The counter is shared by the actions, so each typed air flow is new in the day:
                 // 7100, then 7200 and so on. A document showing an older state of the screen
                 // cannot match by chance.
                 CUtente::Scrivi(mono->m_numPortataAria, QString::number(portata += 100));
                 Stampa(u, 0, {});
                 // The proposal may keep the calculation or make a new one, so the id is taken
                 // from the document each time. Stampa Tutti later looks up the project by it.
                 idMono = stampata(p, "CALCOLI", *mono);
             }},
            {"Evap cambiato e stampato", {QStringLiteral("CEvapView")}, [&](const QString& p) {
                 ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
                 CUtente::Scrivi(evap->m_numPortataAria, QString::number(portata += 100));
                 Stampa(u, 0, {});
                 idEvap = stampata(p, "CALCOLIEVAP", *evap);
             }},
            {"Cond cambiato, annullato nella finestra", {QStringLiteral("CCondView")}, [&](const QString& p) {
                 ASSERT_TRUE(u.Scheda(QStringLiteral("Cond")));
                 // The value stays on the screen after the cancel. The next action that prints the
                 // condenser stores it, which is why stampata compares with the field and not with
                 // a fixed number.
                 CUtente::Scrivi(cond->m_numPortataAria, QString::number(portata += 100));
                 Stampa(u, 0, {}, Annulla::Finestra);
                 Passo(p);
                 NienteSalvato(p);
             }},
            {"Cond stampato", {QStringLiteral("CCondView")}, [&](const QString& p) {
                 ASSERT_TRUE(u.Scheda(QStringLiteral("Cond")));
                 Stampa(u, 0, {});
                 stampata(p, "CALCOLICOND", *cond);
             }},
            {"dry cooler stampato", {}, [&](const QString& p) {
                 // Its shortcut is on the coil screens' bar.
                 ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                 DrycoolerStampato(u);
                 const QString t = Passo(p);
                 // The first print in the day may store a calculation. Every later one must carry
                 // the same numbers and store no copy.
                 if (dry.isEmpty()) {
                     dry = Numeri(t);
                     return;
                 }
                 NessunaCopia(p);
                 NumeriSono(p, t, dry);
             }},
            {"ottimizzazione stampata", {}, [&](const QString& p) {
                 ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                 // Calculated anew on each run from the single-phase screen, whose air flow other
                 // actions change, so no earlier number is kept and only the presence of one
                 // number is checked.
                 CSelectCoilView* o = OttimizzazioneCalcolata(u);
                 ASSERT_NE(o, nullptr);
                 StampaOttimizzazione(u, *o);
                 const QString t = Passo(p);
                 if (Numeri(t).size() != 1)
                     m_trovati << p + QStringLiteral(": l'ottimizzazione non ha un numero suo");
             }},
            {"calcoli multipli stampati", {QStringLiteral("CMonoView")}, [&](const QString& p) {
                 // Offered from the single-phase screen.
                 ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                 MulticalcoloStampato(u, QStringLiteral("Cliente K3M"));
                 Passo(p);
             }},
            {"sistema a vapore stampato", {}, [&](const QString& p) {
                 ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                 SistemaVaporeStampato(u);
                 const QString t = Passo(p);
                 if (vapore.isEmpty()) {
                     vapore = Numeri(t);
                     return;
                 }
                 NessunaCopia(p);
                 NumeriSono(p, t, vapore);
             }},
            {"recupero stampato", {}, [&](const QString& p) {
                 RecuperoStampato(u);
                 Passo(p, {}, true);
                 // Used here as the mark that the first print has been made. From the second run
                 // on nothing may be stored, a stricter test than comparing the row count.
                 if (recuperi < 0) {
                     recuperi = Righe("hrecprj", "PROGETTI");
                     return;
                 }
                 NienteSalvato(p);
             }},
            {"revisione del Mono", {QStringLiteral("CMonoView")}, [&](const QString& p) {
                 ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                 m_rispostaMessaggi = IDYES;
                 Stampa(u, MODIFICHE, {}, Annulla::No, true);
                 m_rispostaMessaggi = IDOK;
                 idMono = stampata(p, "CALCOLI", *mono);
                 // The kind is part of the condition because an evaporator's revision could have
                 // the same id as the coil's.
                 if (Righe(QStringLiteral("SELECT IDCALCOLI FROM REVISIONI WHERE IDCALCOLI = %1 AND TIPOCALCOLO = 1").arg(idMono)).size() != 1)
                     m_trovati << QStringLiteral("%1: la revisione %2 non ha la sua riga").arg(p).arg(idMono);
             }},
            {"revisione dell'Evap annullata nella scelta della stampante", {QStringLiteral("CEvapView")}, [&](const QString& p) {
                 ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
                 Stampa(u, MODIFICHE, {}, Annulla::Stampante, true);
                 Passo(p);
                 NienteSalvato(p);
             }},
            {"Stampa Tutti dal Mono cambiato", {QStringLiteral("CMonoView")}, [&](const QString& p) {
                 ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                 // Kept as text and compared as text, so even a rewritten format of the same value
                 // would be noticed.
                 const QString scritta = QString::number(portata += 100);
                 CUtente::Scrivi(mono->m_numPortataAria, scritta);
                 ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
                 CUtente::Attendi();
                 const QString t = Passo(p);
                 NienteSalvato(p);
                 NumeriSono(p, t, DelProgetto(TB_MONOFASE, idMono));
                 if (mono->m_numPortataAria->text() != scritta)
                     m_trovati << p + QStringLiteral(": la portata del Mono è diventata ") + mono->m_numPortataAria->text();
             }},
            {"Stampa Tutti dall'Evap", {}, [&](const QString& p) {
                 // No screen is listed for this action, though it works from the evaporator's:
                 // Stampa Tutti must leave that form unchanged as well.
                 ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
                 ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
                 CUtente::Attendi();
                 const QString t = Passo(p);
                 NienteSalvato(p);
                 NumeriSono(p, t, DelProgetto(TB_EVAPORATORE, idEvap));
             }},
        };
        // The seed depends on the company, so each has an order of its own that repeats on every
        // run. The standard fixes this generator's output, and the plain remainder keeps the
        // choice the same on every platform: with 13 actions, a draw of 30 picks index 4, the dry
        // cooler. Adding an action changes the whole order.
        std::mt19937 caso(static_cast<unsigned>(GetParam()) * 7919u);
        // A failed ASSERT leaves only the action it stands in, so the loop tests for it and ends
        // the day instead of going on from a wrong screen.
        for (int passo = 1; passo <= 30 && !HasFatalFailure(); ++passo) {
            const Azione& a = azioni[caso() % azioni.size()];
            const std::map<QString, cammino::Forma> prima = cammino::LeggiForme(u.Frame());
            a.fai(QStringLiteral("%1 %2").arg(passo).arg(QLatin1String(a.nome)));
            const std::map<QString, cammino::Forma> dopo = cammino::LeggiForme(u.Frame());
            // Compares the forms from just before and just after the action. A screen is judged
            // only if the action does not list it and it was there both times, so one that has
            // just been opened is not taken for a changed one.
            for (const char* bobina : {"CMonoView", "CEvapView", "CCondView"})
                if (const QString s = QLatin1String(bobina); !a.schermate.contains(s) && prima.count(s) && dopo.count(s))
                    if (const QString d = cammino::DifferenzeForma(prima.at(s), dopo.at(s)); !d.isEmpty())
                        m_trovati << QStringLiteral("%1 %2: %3 cambiato: %4").arg(passo).arg(QLatin1String(a.nome), s, d);
        }
    });
    Riferisci();
}

// Two companies for the three scenarios above, six runs in all.
INSTANTIATE_TEST_SUITE_P(Ditte, GiornataTreSelezioni, ::testing::Values(DITTA_JOV, DITTA_FENDRIX));
