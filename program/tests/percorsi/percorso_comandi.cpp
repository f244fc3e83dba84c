// The state of every command of the menus, toolbars, keys and Shortcuts bar
// on each kind of tab of the started program, as the user finds it: a
// command is enabled where the active screen, the main window or the
// application handles it, unless that handler's update rule says otherwise;
// a command nobody handles is greyed.
#include "CEditHNum.h"
#include "CFinestraReport.h"
#include "CGrigliaWnd.h"
#include "CMainFrame.h"
#include "CMonoView.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "CasiBatteria.h"
#include "Percorso.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <set>
#include <string>

using namespace ComandiFrame;

namespace {

using Comandi = std::set<int>;

// What the main window and the application handle on every tab of the JOV
// edition with its prices on: the sheets and screens they open, the manuals,
// print setup, About and Exit. "Analisi resa" is the frame's too, but only a
// coil screen has a coil to give it: their own rule decides it on their tabs,
// and it is greyed on every other.
const Comandi FRAME = {ID_LISTINI, ID_GRAFICO_FLUIDI, ID_PROGRAMMI_UTILITA, ID_OPZIONI, ID_ARCHIVI,
                       ID_ANALISI_RESA, ID_CALCOLO_PREZZI, ID_CONFIGURAZIONE_CALCOLO, ID_SISTEMI_VAPORE,
                       ID_DRYCOOLER, ID_RECUPERO, ID_CALCOLO_PED, ID_MANUALE_CONDIZIONI, ID_MANUALE,
                       ID_CONDIZIONI_JOV_IT, ID_CONDIZIONI_JOV_EN, ID_CONDIZIONI_FEN_IT, ID_CONDIZIONI_FEN_EN,
                       ID_TEST_OFFERTE, ID_IMPOSTA_STAMPANTE, ID_INFORMAZIONI, ID_ESCI};

constexpr int ID_RISULTATI_ULTIMO = 32778, ID_INVIO = 32788, ID_OTTIMIZZA = 117, ID_OTTIMIZZA_LUNGHEZZA = 32842,
              ID_SALVA = 57603, ID_NUOVO_DRYCOOLER = 57600, ID_STAMPA_FILE = 57607, ID_NESSUNA_AZIONE = 32835,
              ID_STAMPA_SELEZIONATE = 32838, ID_STAMPA_GRIGLIA = 32873, ID_STAMPA_RISULTATI = 32883,
              ID_EXCEL = 32884, ID_EXCEL_ANALISI = 32832, ID_STAMPA_ANALISI = 32834, ID_CARICA_OFFERTA = 32882,
              ID_STAMPA_SELEZIONE = 32879;

// The commands of the three coil screens (run, open, new, print all,
// calculation options, optimisations, Enter); "Risultati ultimo calcolo"
// waits for a run and "Analisi resa" for a coil given by its rows.
const Comandi BATTERIA = {ID_ESEGUI_CALCOLO, ID_CARICA, ID_NUOVO, ID_INVIO, ID_STAMPA_TUTTI, ID_OPZIONI_CALCOLO,
                          ID_OTTIMIZZA, ID_OTTIMIZZA_LUNGHEZZA};

struct Scheda {
    const char* nome;
    Comandi abilitati; // besides FRAME
    Comandi greyed;    // of FRAME, by the screen's own rule
};

std::string Elenco(const Comandi& ids)
{
    std::string testo;
    for (const int id : ids)
        testo += " " + std::to_string(id);
    return testo.empty() ? " none" : testo;
}

Comandi Unione(Comandi a, const Comandi& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// The commands shown enabled now, checked against what the tab's screen and
// the frame handle.
void Verifica(CUtente& u, const Scheda& s)
{
    CUtente::Attendi();
    u.Frame().AggiornaComandi();
    Comandi atteso = Unione(FRAME, s.abilitati);
    for (const int id : s.greyed)
        atteso.erase(id);
    Comandi abilitati;
    Comandi senzaMotivo;
    for (const int id : TuttiIComandi()) {
        QAction* azione = u.Frame().Azione(id);
        if (azione->isEnabled())
            abilitati.insert(id);
        // A greyed command says why, on its tooltip and in the status bar.
        else if (const QString motivo = azione->property(MOTIVO).toString();
                 motivo.trimmed().isEmpty() || !azione->toolTip().contains(motivo.toHtmlEscaped())
                 || azione->statusTip() != motivo)
            senzaMotivo.insert(id);
    }
    EXPECT_TRUE(senzaMotivo.empty()) << s.nome << ": greyed without a reason:" << Elenco(senzaMotivo);
    Comandi inPiu, mancanti;
    std::set_difference(abilitati.begin(), abilitati.end(), atteso.begin(), atteso.end(),
                        std::inserter(inPiu, inPiu.end()));
    std::set_difference(atteso.begin(), atteso.end(), abilitati.begin(), abilitati.end(),
                        std::inserter(mancanti, mancanti.end()));
    EXPECT_TRUE(inPiu.empty() && mancanti.empty())
        << s.nome << " (" << u.Schermata()->metaObject()->className() << "): enabled but nobody runs them:"
        << Elenco(inPiu) << "; greyed but handled:" << Elenco(mancanti);
}

} // namespace

TEST_F(Percorso, OgniSchedaAbilitaICommandiCheGestisce)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        // The coil screens as the program starts. The single-phase screen
        // also offers multiple calculations and the optimisation screen; the
        // condenser multiple calculations.
        Verifica(u, {"Mono", Unione(BATTERIA, {ID_CALCOLI_MULTIPLI, ID_OTTIMIZZAZIONE}), {ID_ANALISI_RESA}});
        u.Scheda(QStringLiteral("Evap"));
        Verifica(u, {"Evap", BATTERIA, {ID_ANALISI_RESA}});
        u.Scheda(QStringLiteral("Cond"));
        Verifica(u, {"Cond", Unione(BATTERIA, {ID_CALCOLI_MULTIPLI}), {ID_ANALISI_RESA}});

        // A coil given by its rows (5) and circuits (9): the capacity analysis
        // opens; the optimisation is not offered for a coil of given rows.
        u.Scheda(QStringLiteral("Mono"));
        AcquaRefrigerataPerRanghi(u);
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        Verifica(u, {"Mono, rows given", Unione(BATTERIA, {ID_CALCOLI_MULTIPLI}), {}});

        // Each further screen, opened as a user opens it. Print commands
        // that need results stay greyed until a run gave them.
        const auto apri = [&](int id, const Scheda& s, bool dalMenu = false) {
            u.Scheda(QStringLiteral("Mono"));
            if (dalMenu)
                u.Menu(id);
            else
                u.Scorciatoia(id);
            Verifica(u, s);
        };
        // Only a coil screen gives the capacity analysis a coil.
        const Comandi senzaBatteria = {ID_ANALISI_RESA};
        apri(ID_ANALISI_RESA,
             {"capacity analysis", {ID_ESEGUI_CALCOLO, ID_INVIO, ID_EXCEL_ANALISI, ID_STAMPA_FILE}, senzaBatteria});
        apri(ID_CALCOLI_MULTIPLI, {"multi-calculation", {ID_ESEGUI_CALCOLO, ID_CARICA, ID_SALVA}, senzaBatteria});
        apri(ID_SISTEMI_VAPORE, {"steam-condensate",
                                 {ID_ESEGUI_CALCOLO, ID_CARICA, ID_SALVA, ID_OPZIONI_CALCOLO, ID_NESSUNA_AZIONE},
                                 senzaBatteria});
        apri(ID_DRYCOOLER, {"dry cooler",
                            {ID_ESEGUI_CALCOLO, ID_NUOVO_DRYCOOLER, ID_CARICA_OFFERTA, ID_SALVA, ID_INVIO, ID_STAMPA_FILE},
                            senzaBatteria});
        apri(ID_GRAFICO_FLUIDI, {"property charts", {}, senzaBatteria});
        apri(ID_LISTINI, {"price lists", {ID_CARICA}, senzaBatteria});
        Verifica(u, {"price lists", {ID_CARICA}, senzaBatteria});
        // The optimisation searches the rows itself: the coil is given by its air outlet.
        u.Scheda(QStringLiteral("Mono"));
        EXPECT_TRUE(CUtente::Scegli(mono->m_tipoDato, QStringLiteral("Temperatura aria uscita")));
        CUtente::Scrivi(mono->m_numValore, QStringLiteral("13"));
        apri(ID_OTTIMIZZAZIONE,
             {"optimisation", {ID_ESEGUI_CALCOLO, ID_OPZIONI_CALCOLO, ID_INVIO, ID_NESSUNA_AZIONE, ID_STAMPA_SELEZIONATE},
              senzaBatteria},
             true);
        apri(ID_RECUPERO,
             {"heat recovery", {ID_ESEGUI_CALCOLO, ID_CARICA, ID_NUOVO, ID_INVIO, ID_STAMPA_TUTTI}, senzaBatteria}, true);
    });
    // Nothing on the way asked the user anything.
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
}

// Ctrl+Tab and Ctrl+PgDown go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp
// to the one before, round the end, from wherever the focus is on the screen.
TEST_F(Percorso, CtrlTabCambiaScheda)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        auto* schede = u.Frame().findChild<QTabBar*>();
        ASSERT_NE(schede, nullptr);
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        mono->m_numValore->setFocus();
        const auto attiva = [&] { return schede->tabText(schede->currentIndex()); };
        u.Tasto(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(attiva(), QStringLiteral("Evap"));
        u.Tasto(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(attiva(), QStringLiteral("Cond"));
        u.Tasto(Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(attiva(), QStringLiteral("Evap"));
        u.Tasto(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(attiva(), QStringLiteral("Mono"));
        // Round the end: before the first tab is the last.
        u.Tasto(Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_GT(schede->currentIndex(), 0);
        EXPECT_TRUE(schede->isTabVisible(schede->currentIndex()));
        EXPECT_EQ(u.Schermata(), u.Frame().VistaAttiva());
    });
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
}

// The report editor, reached as a user reaches it (a LUMO data sheet
// printed with "Modifica report"): its toolbar follows what is selected on
// the page.
TEST_F(Percorso, IlReportEditorAbilitaISuoiComandiSecondoLaSelezione)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("Stampa")); });
    Rispondi("CLumoDlgStampa", [](QDialog& d) {
        CUtente::Spunta(&d, QStringLiteral("Anteprima di stampa"), false);
        CUtente::Spunta(&d, QStringLiteral("Modifica report"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Avvia(DITTA_LUMO, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        auto* editor = qobject_cast<CFinestraReport*>(u.Schermata());
        ASSERT_NE(editor, nullptr) << u.Schermata()->metaObject()->className();
        Fotografa(u.Frame(), QStringLiteral("report-editor"));
        using R = CFinestraReport;
        const Comandi barra = {R::ID_SALVA_GRIGLIA, R::ID_STAMPA, R::ID_INSERISCI_COLONNA, R::ID_ELIMINA_COLONNE,
                               R::ID_INSERISCI_RIGA, R::ID_ELIMINA_RIGHE, R::ID_NESSUNA_AZIONE, R::ID_UNISCI,
                               R::ID_DIVIDI, R::ID_FORMATO_CELLE, R::ID_GRASSETTO, R::ID_CORSIVO,
                               R::ID_SOTTOLINEATO, R::ID_ALLINEA_SINISTRA, R::ID_ALLINEA_CENTRO,
                               R::ID_ALLINEA_DESTRA};
        const auto verifica = [&](const char* caso, const Comandi& attesi) {
            CUtente::Attendi();
            u.Frame().AggiornaComandi();
            Comandi abilitati;
            for (const int id : barra)
                if (u.Abilitato(id))
                    abilitati.insert(id);
            EXPECT_EQ(abilitati, attesi) << caso << ": enabled" << Elenco(abilitati) << ", expected"
                                         << Elenco(attesi);
        };
        // Save, print and insert; format, font and alignment once a cell is current.
        verifica("as opened", {R::ID_SALVA_GRIGLIA, R::ID_STAMPA, R::ID_INSERISCI_COLONNA, R::ID_INSERISCI_RIGA});
        const Comandi cella = {R::ID_SALVA_GRIGLIA, R::ID_STAMPA, R::ID_INSERISCI_COLONNA, R::ID_INSERISCI_RIGA,
                               R::ID_FORMATO_CELLE, R::ID_GRASSETTO, R::ID_CORSIVO, R::ID_SOTTOLINEATO,
                               R::ID_ALLINEA_SINISTRA, R::ID_ALLINEA_CENTRO, R::ID_ALLINEA_DESTRA};

        // A whole column chosen by its header: it can be deleted.
        CGrigliaWnd* griglia = editor->Griglia();
        const int x = griglia->horizontalHeader()->sectionViewportPosition(2) + griglia->columnWidth(2) / 2;
        QTest::mouseClick(griglia->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
        verifica("a column", Unione(cella, {R::ID_ELIMINA_COLONNE}));

        // A whole row by its header (clicked away from its edges, which resize it).
        const int y = griglia->verticalHeader()->sectionViewportPosition(15) + griglia->rowHeight(15) / 2;
        CUtente::PausaTraClic(); // not a double click of the first
        QTest::mouseClick(griglia->verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, y));
        verifica("a row", Unione(cella, {R::ID_ELIMINA_RIGHE}));
    });
    for (const MessaggioMostrato& m : m_messaggi)
        ADD_FAILURE() << m.testo.toStdString();
}
