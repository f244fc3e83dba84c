#include "Programma.h"

#include "CBarraScorciatoie.h"
#include "CInitTabView.h"
#include "CWorkspaceProjectBar.h"
#include "CWorkspacePropsBar.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "TestiUi.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

using namespace ComandiFrame;

namespace {

// What a screen's tab shows: its caption, its toolbar and which of the
// Shortcuts bar and the project and properties panes are there.
struct Schermata {
    const char* classe;
    QString etichetta;
    IndiceBarra barra;
    bool scorciatoie;
    bool pannelli;
};

const Schermata& Di(const char* classe)
{
    const auto testo = [](long id) { return g_language.GetText(id); };
    static const std::vector<Schermata> schermate{
        {"CMonoView", QStringLiteral("Mono"), BARRA_PRINCIPALE, true, true},
        {"CEvapView", QStringLiteral("Evap"), BARRA_PRINCIPALE, true, true},
        {"CCondView", QStringLiteral("Cond"), BARRA_PRINCIPALE, true, true},
        {"CAnalisiResaView", testo(290), BARRA_ANALISI, false, false},
        {"CDrycoolerView", Didascalia(ID_DRYCOOLER), BARRA_DRYCOOLER, false, false},
        {"CMultiCalcViewGen", Didascalia(ID_SISTEMI_VAPORE), BARRA_MULTI, false, true},
        {"CMultiCalcView", testo(128), BARRA_MULTI, false, true},
        {"CSelectCoilView", testo(129), BARRA_SELECT, true, true},
        {"CListiniView", testo(380), BARRA_MULTI, true, false},
        {"CGraphView", testo(390), BARRA_PRINCIPALE, true, true},
        {"CRecoveryView", testo(TESTO_RECUPERO), BARRA_RECUPERO, true, true},
        {"CDisegniLumoView", testo(176710), BARRA_PRINCIPALE, false, false},
    };
    for (const Schermata& s : schermate) {
        if (qstrcmp(s.classe, classe) == 0)
            return s;
    }
    ADD_FAILURE() << "unknown screen " << classe;
    return schermate.front();
}

constexpr const char* MONO = "CMonoView";
constexpr const char* EVAP = "CEvapView";
constexpr const char* COND = "CCondView";
constexpr const char* ANALISI = "CAnalisiResaView";
constexpr const char* DRY = "CDrycoolerView";
constexpr const char* VAPORE = "CMultiCalcViewGen";
constexpr const char* MULTI = "CMultiCalcView";
constexpr const char* OTTIMIZZA = "CSelectCoilView";
constexpr const char* LISTINI = "CListiniView";
constexpr const char* GRAFICO = "CGraphView";
constexpr const char* RECUPERO = "CRecoveryView";
constexpr const char* REGISTRO = "CDisegniLumoView";

// One thing the user does, and the tabs there are after it, left to right,
// with the active one.
struct Passo {
    enum Tipo { COMANDO, SCHEDA } tipo;
    int valore; // the command, or the index of the tab clicked
    std::vector<const char*> schede;
    int attiva;
};

// Lets the program handle what the user did, as its event loop does between
// two inputs: the commands' states are updated and closed screens go (the
// events queued, not a time).
void Attendi()
{
    QApplication::processEvents();
    QTest::qWait(0);
    QApplication::processEvents();
}

// Reaches command `id` as a user does: its button on the Shortcuts bar when
// it has one, else its menu item or a shown toolbar's button; only while the
// command is offered there.
void Comando(CMainFrame& frame, int id)
{
    Attendi();
    if (auto* pulsante = TrovaControllo<QToolButton>(frame.Scorciatoie(), id)) {
        ASSERT_TRUE(pulsante->isVisible()) << "the Shortcuts button of " << id << " is not shown";
        ASSERT_TRUE(pulsante->isEnabled()) << "the Shortcuts button of " << id << " is greyed";
        QTest::mouseClick(pulsante, Qt::LeftButton);
        return;
    }
    QAction* azione = frame.Azione(id);
    ASSERT_NE(azione, nullptr) << id;
    bool raggiunta = false;
    for (QObject* dove : azione->associatedObjects()) {
        if (qobject_cast<QMenu*>(dove))
            raggiunta = raggiunta || frame.menuBar()->isVisible();
        else if (auto* barra = qobject_cast<QToolBar*>(dove))
            raggiunta = raggiunta || barra->isVisible();
    }
    ASSERT_TRUE(raggiunta) << "command " << id << " is on no menu or shown toolbar";
    ASSERT_TRUE(azione->isEnabled()) << "command " << id << " is greyed";
    azione->trigger();
}

void ClicSullaScheda(CMainFrame& frame, int indice)
{
    Attendi();
    QTabBar* barra = frame.TabView()->BarraTab();
    ASSERT_LT(indice, barra->count());
    const QRect rettangolo = barra->tabRect(indice);
    ASSERT_TRUE(barra->isTabVisible(indice));
    ASSERT_TRUE(barra->rect().contains(rettangolo.center())) << "tab " << indice << " is scrolled away";
    QTest::mouseClick(barra, Qt::LeftButton, {}, rettangolo.center());
}

// Each tab shows its own screen under its own caption; the active tab's
// screen is the one on show, with its toolbar alone and its panes.
void ControllaSchede(CMainFrame& frame, const std::vector<const char*>& schede, int attiva)
{
    Attendi();
    CInitTabView& tab = *frame.TabView();
    QTabBar* barra = tab.BarraTab();
    ASSERT_EQ(barra->count(), static_cast<int>(schede.size()));
    ASSERT_EQ(tab.NumeroTab(), static_cast<int>(schede.size()));
    for (int i = 0; i < barra->count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(barra->tabText(i), Di(schede[i]).etichetta);
        EXPECT_TRUE(barra->isTabVisible(i));
        // The Evap and Cond tabs make their screens when first entered.
        if (!tab.GetView(i) && (i == 1 || i == 2) && i != attiva)
            continue;
        ASSERT_NE(tab.GetView(i), nullptr);
        EXPECT_STREQ(tab.GetView(i)->metaObject()->className(), schede[i]);
        EXPECT_EQ(tab.GetView(i)->isVisible(), i == attiva);
    }
    EXPECT_EQ(barra->currentIndex(), attiva);
    EXPECT_EQ(frame.VistaAttiva(), tab.GetView(attiva));
    EXPECT_EQ(frame.m_nTabCorrente, attiva + 1);
    const Schermata& s = Di(schede[attiva]);
    for (int b = 0; b < NUMERO_BARRE; ++b)
        EXPECT_EQ(frame.Barra(static_cast<IndiceBarra>(b))->isVisible(), b == s.barra) << "toolbar " << b;
    EXPECT_EQ(frame.Scorciatoie()->isVisible(), s.scorciatoie);
    EXPECT_EQ(frame.PannelloProgetto()->isVisible(), s.pannelli);
    EXPECT_EQ(frame.PannelloProprieta()->isVisible(), s.pannelli);
}

class Schede : public Programma {
protected:
    void Esegui(CMainFrame& frame, const std::vector<Passo>& passi, const QString& nome)
    {
        int numero = 0;
        for (const Passo& p : passi) {
            SCOPED_TRACE("step " + std::to_string(++numero));
            if (p.tipo == Passo::COMANDO)
                Comando(frame, p.valore);
            else
                ClicSullaScheda(frame, p.valore);
            ControllaSchede(frame, p.schede, p.attiva);
            if (HasFatalFailure())
                return;
            SalvaSchermata(frame, QStringLiteral("%1-%2").arg(nome).arg(numero));
        }
    }

    // Runs `passi` on the program started in `ditta`, prices on, its window
    // shown at a size where every tab of the run fits the tab bar; the user
    // leaves it with File > Esci.
    void Percorri(const std::vector<Passo>& passi, const QString& nome, int ditta = DITTA_JOV,
                  const std::function<void(CMainFrame&)>& prima = {})
    {
        Avvia(
            [&](CMainFrame& frame) {
                theApp().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Prezzi"), 1);
                frame.show();
                frame.setWindowState(Qt::WindowNoState);
                frame.resize(2560, 1000);
                Attendi();
                ASSERT_EQ(frame.width(), 2560);
                ASSERT_TRUE(MostrataEAttiva(&frame));
                ControllaSchede(frame, {MONO, EVAP, COND}, 0);
                if (prima)
                    prima(frame);
                Esegui(frame, passi, nome);
                Comando(frame, ID_ESCI);
            },
            ditta);
        for (const auto& m : m_mostrati)
            ADD_FAILURE() << m.testo.toStdString();
    }
};

// The capacity analysis closes when its tab is left: the tabs after it move
// down a place, and each still shows its own screen with its own toolbar.
// (The order of the fault first seen: analysis, back to Mono, dry cooler.)
TEST_F(Schede, LAnalisiCheSiChiudeNonScambiaLeSchede)
{
    const std::vector<Passo> passi{
        {Passo::COMANDO, ID_ANALISI_RESA, {MONO, EVAP, COND, ANALISI}, 3},
        {Passo::SCHEDA, 0, {MONO, EVAP, COND}, 0},
        {Passo::COMANDO, ID_DRYCOOLER, {MONO, EVAP, COND, DRY}, 3},
        {Passo::SCHEDA, 0, {MONO, EVAP, COND, DRY}, 0},
        {Passo::COMANDO, ID_ANALISI_RESA, {MONO, EVAP, COND, DRY, ANALISI}, 4},
        {Passo::SCHEDA, 3, {MONO, EVAP, COND, DRY}, 3},
        {Passo::SCHEDA, 2, {MONO, EVAP, COND, DRY}, 2},
        {Passo::COMANDO, ID_SISTEMI_VAPORE, {MONO, EVAP, COND, DRY, VAPORE}, 4},
        {Passo::COMANDO, ID_RECUPERO, {MONO, EVAP, COND, DRY, VAPORE, RECUPERO}, 5},
        {Passo::SCHEDA, 0, {MONO, EVAP, COND, DRY, VAPORE, RECUPERO}, 0},
        {Passo::COMANDO, ID_ANALISI_RESA, {MONO, EVAP, COND, DRY, VAPORE, RECUPERO, ANALISI}, 6},
        {Passo::SCHEDA, 4, {MONO, EVAP, COND, DRY, VAPORE, RECUPERO}, 4},
        {Passo::SCHEDA, 5, {MONO, EVAP, COND, DRY, VAPORE, RECUPERO}, 5},
        {Passo::SCHEDA, 3, {MONO, EVAP, COND, DRY, VAPORE, RECUPERO}, 3},
        {Passo::SCHEDA, 0, {MONO, EVAP, COND, DRY, VAPORE, RECUPERO}, 0},
        // The analysis made again in the middle of the run, then left for a tab after it.
        {Passo::COMANDO, ID_ANALISI_RESA, {MONO, EVAP, COND, DRY, VAPORE, RECUPERO, ANALISI}, 6},
        {Passo::SCHEDA, 0, {MONO, EVAP, COND, DRY, VAPORE, RECUPERO}, 0},
        {Passo::COMANDO, ID_DRYCOOLER, {MONO, EVAP, COND, DRY, VAPORE, RECUPERO}, 3},
    };
    Percorri(passi, QStringLiteral("schede-analisi"), DITTA_JOV, [](CMainFrame& frame) {
        BatteriaMonofase(*qobject_cast<CMonoView*>(frame.VistaAttiva()), "5", "9");
    });
}

// Every screen the frame opens, in an order that starts with the ones that
// come last above and leaves each for another: each tab keeps its screen,
// its toolbar and its panes however it was reached.
TEST_F(Schede, OgniSchermataTieneLaSuaScheda)
{
    const std::vector<Passo> passi{
        // A fresh start straight into the heat recovery: its own toolbar.
        {Passo::COMANDO, ID_RECUPERO, {MONO, EVAP, COND, RECUPERO}, 3},
        {Passo::COMANDO, ID_GRAFICO_FLUIDI, {MONO, EVAP, COND, RECUPERO, GRAFICO}, 4},
        {Passo::COMANDO, ID_LISTINI, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI}, 5},
        {Passo::SCHEDA, 3, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI}, 3},
        {Passo::COMANDO, ID_DRYCOOLER, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY}, 6},
        // The dry cooler hides the Shortcuts bar: the price list is reached from another tab.
        {Passo::SCHEDA, 3, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY}, 3},
        {Passo::COMANDO, ID_LISTINI, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY}, 5},
        {Passo::SCHEDA, 6, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY}, 6},
        {Passo::SCHEDA, 4, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY}, 4},
        {Passo::SCHEDA, 0, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY}, 0},
        {Passo::COMANDO, ID_OTTIMIZZAZIONE, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY, OTTIMIZZA}, 7},
        {Passo::SCHEDA, 2, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY, OTTIMIZZA}, 2},
        {Passo::COMANDO, ID_CALCOLI_MULTIPLI, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY, OTTIMIZZA, MULTI}, 8},
        {Passo::COMANDO, ID_RECUPERO, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY, OTTIMIZZA, MULTI}, 3},
        {Passo::SCHEDA, 1, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY, OTTIMIZZA, MULTI}, 1},
        {Passo::COMANDO, ID_SISTEMI_VAPORE,
         {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY, OTTIMIZZA, MULTI, VAPORE}, 9},
        {Passo::SCHEDA, 7, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY, OTTIMIZZA, MULTI, VAPORE}, 7},
        {Passo::SCHEDA, 8, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY, OTTIMIZZA, MULTI, VAPORE}, 8},
        {Passo::SCHEDA, 3, {MONO, EVAP, COND, RECUPERO, GRAFICO, LISTINI, DRY, OTTIMIZZA, MULTI, VAPORE}, 3},
    };
    // The multiple calculations start from a condenser typed on the Cond tab.
    Percorri(passi, QStringLiteral("schede-tutte"), DITTA_JOV, [](CMainFrame& frame) {
        ClicSullaScheda(frame, 2);
        Condensatore(*qobject_cast<CCondView*>(frame.VistaAttiva()));
        ClicSullaScheda(frame, 0);
        ControllaSchede(frame, {MONO, EVAP, COND}, 0);
        // The optimisation starts from the coil the single-phase screen shows.
        BatteriaMonofasePerResa(*qobject_cast<CMonoView*>(frame.VistaAttiva()));
    });
}

// The LUMO edition's drawing register hides the panes and the Shortcuts bar
// while its tab is active, whichever tab it is reached from; closed on that
// tab, the program starts again with the Shortcuts bar and the panes.
TEST_F(Schede, IlRegistroDisegniNonPortaViaLeScorciatoie)
{
    const std::vector<Passo> passi{
        {Passo::COMANDO, ID_REGISTRO_DISEGNI, {MONO, EVAP, COND, REGISTRO}, 3},
        {Passo::COMANDO, ID_RECUPERO, {MONO, EVAP, COND, REGISTRO, RECUPERO}, 4},
        {Passo::SCHEDA, 3, {MONO, EVAP, COND, REGISTRO, RECUPERO}, 3},
        {Passo::SCHEDA, 1, {MONO, EVAP, COND, REGISTRO, RECUPERO}, 1},
        {Passo::COMANDO, ID_REGISTRO_DISEGNI, {MONO, EVAP, COND, REGISTRO, RECUPERO}, 3},
    };
    Percorri(passi, QStringLiteral("schede-registro"), DITTA_LUMO, {});
    Avvia(
        [&](CMainFrame& frame) {
            frame.show();
            ControllaSchede(frame, {MONO, EVAP, COND}, 0);
        },
        DITTA_LUMO);
}

} // namespace
