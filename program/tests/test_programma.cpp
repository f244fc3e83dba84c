#include "Programma.h"
#include "AvvioProgramma.h"
#include "CAnalisiResaView.h"
#include "CBarraScorciatoie.h"
#include "CCondView.h"
#include "CEditHNum.h"
#include "CFormBatteria.h"
#include "CListiniView.h"
#include "CInitTabView.h"
#include "CLiquidiCombo.h"
#include "CMonoView.h"
#include "CMyBCGPPropList.h"
#include "CWorkspacePropsBar.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "Didascalie.h"
#include "bifase/Refrigeranti.h"
#include "CLanguage.h"
#include "CInitTabView.h"
#include "CMainFrame.h"
#include "ComandiFrame.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CRegistroSchermate.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "RegistraSchermate.h"
#include "risultato.h"
#include "DatiCalcolo.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QAction>
#include <QDialog>
#include <QDockWidget>
#include <QTest>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

// Each menu command that opens a screen of the program opens that screen as
// the active tab, not the empty page of a screen that is not there.
TEST_F(Programma, IComandiApronoLeSchermateRegistrate)
{
    struct Caso {
        int comando;
        const char* classe;
    };
    // The optimisation opens from the single-phase screen, the tab the program starts on, on a typed coil.
    const Caso casi[] = {
        {ComandiFrame::ID_OTTIMIZZAZIONE, "CSelectCoilView"},
        {ComandiFrame::ID_GRAFICO_FLUIDI, "CGraphView"},
        {ComandiFrame::ID_RECUPERO, "CRecoveryView"},
        {ComandiFrame::ID_SISTEMI_VAPORE, "CMultiCalcViewGen"},
        {ComandiFrame::ID_DRYCOOLER, "CDrycoolerView"},
    };
    Avvia([&](CMainFrame& frame) {
        frame.resize(1280, 860);
        frame.show();
        // The optimisation starts from the coil the single-phase screen shows: one is typed there.
        BatteriaMonofasePerResa(*qobject_cast<CMonoView*>(frame.VistaAttiva()));
        for (const Caso& caso : casi) {
            frame.EseguiComando(caso.comando);
            QWidget* vista = frame.VistaAttiva();
            ASSERT_NE(vista, nullptr) << caso.classe;
            EXPECT_STREQ(vista->metaObject()->className(), caso.classe);
            SalvaSchermata(frame, QString::fromLatin1(caso.classe));
        }
    });
    EXPECT_TRUE(m_mostrati.empty());
}

// The coil tabs of the main tab view open their screens: the Evap and Cond
// tabs are the evaporator and condenser screens, not empty pages.
TEST_F(Programma, LeSchedeDelleBatterieApronoLeLoroSchermate)
{
    struct Caso {
        int tab;
        const char* classe;
    };
    const Caso casi[] = {{0, "CMonoView"}, {1, "CEvapView"}, {2, "CCondView"}};
    Avvia([&](CMainFrame& frame) {
        frame.resize(1280, 860);
        frame.show();
        for (const Caso& caso : casi) {
            frame.TabView()->SetActiveView(caso.tab);
            QWidget* vista = frame.TabView()->GetView(caso.tab);
            ASSERT_NE(vista, nullptr) << caso.classe;
            EXPECT_STREQ(vista->metaObject()->className(), caso.classe);
            EXPECT_EQ(frame.VistaAttiva(), vista) << caso.classe;
            // As the user sees it: laid out once the tab is on show.
            QTest::qWait(50);
            SalvaSchermata(frame, QString::fromLatin1(caso.classe));
        }
    });
    EXPECT_TRUE(m_mostrati.empty());
}

// Closing the program takes the window down before the document: every
// screen and pane still has the document it writes its last values into.
TEST_F(Programma, AllaChiusuraIlDocumentoSopravviveAOgniSchermata)
{
    bool documentoDistrutto = false;
    QStringList dopoIlDocumento;
    int finestre = 0;
    Avvia([&](CMainFrame& frame) {
        frame.resize(1280, 860);
        frame.show();
        SendMessage(&frame, WM_APRI_MULTICALC, TB_MONOFASE, 0);
        frame.EseguiComando(ComandiFrame::ID_DRYCOOLER);
        QObject::connect(frame.Documento(), &QObject::destroyed, [&] { documentoDistrutto = true; });
        for (QWidget* finestra : frame.findChildren<QWidget*>()) {
            ++finestre;
            const QString nome = QString::fromLatin1(finestra->metaObject()->className());
            QObject::connect(finestra, &QObject::destroyed, [&, nome] {
                if (documentoDistrutto)
                    dopoIlDocumento.append(nome);
            });
        }
    });
    EXPECT_TRUE(documentoDistrutto);
    EXPECT_GT(finestre, 100);
    EXPECT_EQ(dopoIlDocumento.size(), 0) << dopoIlDocumento.mid(0, 10).join(QLatin1Char(' ')).toStdString();
}

// The single-phase screen's multiple calculations open the multi-calculation
// tab, with the calculation's coil in its first row.
TEST_F(Programma, ICalcoliMultipliApronoLaSchermataMulticalcolo)
{
    Avvia([&](CMainFrame& frame) {
        frame.resize(1280, 860);
        frame.show();
        SendMessage(&frame, WM_APRI_MULTICALC, TB_MONOFASE, 0);
        QWidget* vista = frame.VistaAttiva();
        ASSERT_NE(vista, nullptr);
        EXPECT_STREQ(vista->metaObject()->className(), "CMultiCalcView");
        SalvaSchermata(frame, QStringLiteral("CMultiCalcView"));
    });
    EXPECT_TRUE(m_mostrati.empty());
}

// The LUMO edition opens its drawing register from the Tools menu, on the
// drawing library the program made with its first document.
TEST_F(Programma, IlRegistroDisegniDiLumo)
{
    Avvia(
        [&](CMainFrame& frame) {
            ASSERT_NE(frame.Documento()->m_pDisegno, nullptr);
            EXPECT_NE(theApp().m_pConnDisegni, nullptr);
            frame.resize(1280, 860);
            frame.show();
            frame.EseguiComando(ComandiFrame::ID_REGISTRO_DISEGNI);
            QWidget* vista = frame.VistaAttiva();
            ASSERT_NE(vista, nullptr);
            EXPECT_STREQ(vista->metaObject()->className(), "CDisegniLumoView");
            SalvaSchermata(frame, QStringLiteral("CDisegniLumoView"));
        },
        DITTA_LUMO);
    EXPECT_TRUE(m_mostrati.empty());
}

// The capacity analysis is offered where a coil screen has a coil to give
// it: on the single-phase screen, greyed until the rows and circuits are
// given, its tooltip (menu, toolbar, Shortcuts bar) says so; the dry cooler
// has none to give, in LUMO as in JOV.
TEST_F(Programma, LAnalisiResaSOffreDoveCeUnaBatteriaEDiceCosaLeServe)
{
    for (const int ditta : {DITTA_LUMO, DITTA_JOV}) {
        SCOPED_TRACE(ditta);
        Avvia(
            [&](CMainFrame& frame) {
                frame.resize(1280, 860);
                frame.show();
                auto* mono = qobject_cast<CMonoView*>(frame.VistaAttiva());
                ASSERT_NE(mono, nullptr);
                QAction* analisi = frame.Azione(ComandiFrame::ID_ANALISI_RESA);
                ASSERT_NE(analisi, nullptr);
                auto* pulsante = TrovaControllo<QToolButton>(frame.Scorciatoie(), ComandiFrame::ID_ANALISI_RESA);
                ASSERT_NE(pulsante, nullptr);
                const QString ranghi = mono->m_tipoDato->itemText(3).trimmed();
                const QString circuiti = mono->m_tipoDatoLiquido->itemText(1).trimmed();
                frame.AggiornaComandi();
                EXPECT_FALSE(analisi->isEnabled());
                for (const QString& suggerimento : {analisi->toolTip(), pulsante->toolTip()})
                    EXPECT_TRUE(suggerimento.contains(ranghi.toHtmlEscaped()) && suggerimento.contains(circuiti.toHtmlEscaped()))
                        << suggerimento.toStdString();
                mono->m_tipoDato->setCurrentIndex(3);
                mono->m_numValore->SetValore(4);
                mono->m_tipoDatoLiquido->setCurrentIndex(1);
                mono->m_numValoreLiquido->SetValore(8);
                frame.AggiornaComandi();
                EXPECT_TRUE(analisi->isEnabled());
                EXPECT_FALSE(pulsante->toolTip().contains(ranghi)) << pulsante->toolTip().toStdString();
                frame.EseguiComando(ComandiFrame::ID_DRYCOOLER);
                ASSERT_STREQ(frame.VistaAttiva()->metaObject()->className(), "CDrycoolerView");
                frame.AggiornaComandi();
                EXPECT_FALSE(analisi->isEnabled()) << "the dry cooler has no coil to analyse";
            },
            ditta);
    }
}

// The dialogs of the menus open through the program's registry.
TEST_F(Programma, IComandiApronoIDialoghiRegistrati)
{
    struct Caso {
        int comando;
        const char* classe;
    };
    const Caso casi[] = {
        {ComandiFrame::ID_PROGRAMMI_UTILITA, "CServSheet"},
        // Print-all: the print dialog of the queue.
        {ComandiFrame::ID_STAMPA_TUTTI, "CDlgStampaProgetto"},
        {ComandiFrame::ID_CALCOLO_PED, "CDlgCalcoloPED"},
    };
    QStringList aperti;
    const CSostituisciModali modali = RegistraDialoghi(aperti);
    Avvia([&](CMainFrame& frame) {
        for (const Caso& caso : casi) {
            aperti.clear();
            frame.EseguiComando(caso.comando);
            EXPECT_EQ(aperti, QStringList{QString::fromLatin1(caso.classe)});
        }
    });
}

// With prices on, the price commands open the price sheet, the price-list
// tab and the regression test of the stored offers.
TEST_F(Programma, IComandiDeiPrezzi)
{
    QStringList aperti;
    const CSostituisciModali modali = RegistraDialoghi(aperti);
    Avvia([&](CMainFrame& frame) {
        theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Prezzi"), 1);
        theApp().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Prezzi"), 1);
        frame.resize(1280, 860);
        frame.show();
        for (const auto& [comando, classe] : {std::pair{ComandiFrame::ID_CALCOLO_PREZZI, "CPrezziLumoSheet"},
                                              std::pair{ComandiFrame::ID_TEST_OFFERTE, "CDlgAutoTestCommon"}}) {
            aperti.clear();
            frame.EseguiComando(comando);
            EXPECT_EQ(aperti, QStringList{QString::fromLatin1(classe)});
        }
        frame.EseguiComando(ComandiFrame::ID_LISTINI);
        QWidget* vista = frame.VistaAttiva();
        ASSERT_NE(vista, nullptr);
        EXPECT_STREQ(vista->metaObject()->className(), "CListiniView");
        SalvaSchermata(frame, QStringLiteral("CListiniView"));
        // The regression test has its entry in the Tools menu.
        EXPECT_TRUE(frame.Azione(ComandiFrame::ID_TEST_OFFERTE)->isEnabled());
        EXPECT_FALSE(frame.Azione(ComandiFrame::ID_TEST_OFFERTE)->text().isEmpty());
    });
}

// File > Esci with price-list lines not saved asks first: Annulla keeps the
// program open on the list, No closes it without them.
TEST_F(Programma, UscireConUnListinoNonSalvatoChiedePrima)
{
    Avvia([&](CMainFrame& frame) {
        theApp().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Prezzi"), 1);
        theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Molt"), 189);
        frame.resize(1280, 860);
        frame.show();
        frame.EseguiComando(ComandiFrame::ID_GRAFICO_FLUIDI);
        frame.EseguiComando(ComandiFrame::ID_LISTINI);
        auto* listino = qobject_cast<CListiniView*>(frame.VistaAttiva());
        ASSERT_NE(listino, nullptr);
        // Back on a coil tab: the question brings the list forward.
        frame.EseguiComando(ComandiFrame::ID_GRAFICO_FLUIDI);
        CFormBatteria& form = *listino->m_form;
        Scrivi(form.m_ranghi, "4");
        Scrivi(form.m_tubi, "20");
        Scrivi(form.m_lunghezza, "1000");
        Scrivi(form.m_circuiti, "10");
        ASSERT_TRUE(listino->Aggiungi());
        m_mostrati.clear();
        for (const int risposta : {IDCANCEL, IDNO}) {
            CSostituisciMessaggi rispondi([&](const MessaggioMostrato& m) {
                m_mostrati.push_back(m);
                return risposta;
            });
            frame.EseguiComando(ComandiFrame::ID_ESCI);
            ASSERT_EQ(m_mostrati.size(), 1u);
            EXPECT_EQ(m_mostrati.back().testo,
                      QStringLiteral("Il listino prezzi ha righe non salvate. Salvarle prima di uscire?"));
            EXPECT_EQ(frame.VistaAttiva(), listino);
            EXPECT_EQ(frame.isVisible(), risposta == IDCANCEL);
            m_mostrati.clear();
        }
    });
}

// The heat-recovery screen answers the frame's commands while it is the
// active tab: Print is its own wherever its tab sits, and Calculate reaches
// its input checks.
TEST_F(Programma, IlRecuperoDiCaloreRiceveIComandiDelFrame)
{
    Avvia([&](CMainFrame& frame) {
        frame.resize(1280, 860);
        frame.show();
        frame.EseguiComando(ComandiFrame::ID_GRAFICO_FLUIDI);
        frame.EseguiComando(ComandiFrame::ID_RECUPERO);
        ASSERT_STREQ(frame.VistaAttiva()->metaObject()->className(), "CRecoveryView");
        EXPECT_EQ(frame.m_nTabCorrente, 5);
        frame.AggiornaComandi();
        EXPECT_TRUE(frame.Azione(ComandiFrame::ID_STAMPA_TUTTI)->isEnabled());
        // The input grid starts with no finned length: nothing is calculated.
        frame.EseguiComando(ComandiFrame::ID_ESEGUI_CALCOLO);
        ASSERT_EQ(m_mostrati.size(), 1u);
        EXPECT_EQ(m_mostrati[0].testo, g_language.GetText(40250));
    });
}

} // namespace

namespace {

// The single-phase screen as a user sees it once the program has started
// (shown, with the start-up messages handled): it offers the edition's coils
// and its heading band names the calculation mode.
void ControllaSchermataMonofase(CMainFrame& frame, const std::string& caso)
{
    frame.show();
    ASSERT_TRUE(MostrataEAttiva(&frame)) << caso;
    QWidget* vista = frame.VistaAttiva();
    ASSERT_NE(vista, nullptr) << caso;
    EXPECT_STREQ(vista->metaObject()->className(), "CMonoView") << caso;
    auto* geometrie = vista->findChild<QComboBox*>(NomeControllo(1010));
    ASSERT_NE(geometrie, nullptr) << caso;
    EXPECT_GT(geometrie->count(), 0) << caso;
    EXPECT_GE(geometrie->currentIndex(), 0) << caso;
    auto* tubi = vista->findChild<QComboBox*>(NomeControllo(1050));
    ASSERT_NE(tubi, nullptr) << caso;
    EXPECT_GE(tubi->currentIndex(), 0) << caso;
    auto* modo = vista->findChild<QLabel*>(NomeControllo(1538));
    ASSERT_NE(modo, nullptr) << caso;
    EXPECT_EQ(modo->text(), g_language.GetText(71010)) << caso;
}

// At start-up in each edition, also when no edition was found (treated as
// FENDRIX).
TEST_F(Programma, LaSchermataMonofaseElencaLeGeometrie)
{
    for (const int ditta : {DITTA_JOV, DITTA_FENDRIX, DITTA_NESSUNA})
        Avvia([&](CMainFrame& frame) { ControllaSchermataMonofase(frame, "edition " + std::to_string(ditta)); }, ditta);
}

// Started with no edition argument on a fresh configuration, as from the
// desktop the first time: no edition is found.
TEST_F(Programma, SenzaEdizioneSuConfigurazioneNuova)
{
    Avvia(
        [&](CMainFrame& frame) {
            EXPECT_EQ(g_nDitta, DITTA_NESSUNA);
            ControllaSchermataMonofase(frame, "no edition");
            SalvaSchermata(frame, QStringLiteral("senza-edizione"));
        },
        std::nullopt);
}

// The capacity analysis opens from the single-phase screen on the coil typed
// there (rows and circuits given), sweeps it from the frame's Calculate
// command, and closes when the user goes back to the coil.
TEST_F(Programma, LAnalisiResaSiApreSullaBatteriaMonofase)
{
    Avvia([&](CMainFrame& frame) {
        frame.resize(1280, 860);
        frame.show();
        auto* mono = qobject_cast<CMonoView*>(frame.VistaAttiva());
        ASSERT_NE(mono, nullptr);
        ASSERT_TRUE(MostrataEAttiva(&frame));
        BatteriaMonofase(*mono, "4", "8");

        frame.EseguiComando(ComandiFrame::ID_ANALISI_RESA);
        auto* analisi = qobject_cast<CAnalisiResaView*>(frame.VistaAttiva());
        ASSERT_NE(analisi, nullptr);
        Scrivi(analisi->Campo(CPuntiAnalisi::PORTATA_ARIA, 1), "8000");
        Scrivi(analisi->Campo(CPuntiAnalisi::PORTATA_ARIA, 2), "1000");
        frame.EseguiComando(CAnalisiResaView::ID_CALCOLA);
        EXPECT_EQ(analisi->Righe().size(), 3u);
        QTest::qWait(100);
        SalvaSchermata(frame, QStringLiteral("CAnalisiResaView"));

        frame.TabView()->SetActiveView(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frame.VistaAttiva(), mono);
        frame.EseguiComando(ComandiFrame::ID_ANALISI_RESA);
        EXPECT_NE(qobject_cast<CAnalisiResaView*>(frame.VistaAttiva()), nullptr);
    });
    for (const auto& m : m_mostrati)
        ADD_FAILURE() << m.testo.toStdString();
}

// On the condenser tab the capacity analysis opens on the condenser typed
// there and sweeps it from the frame's Calculate command; "Calcoli multipli"
// opens the multi-calculation of condensers.
TEST_F(Programma, LAnalisiResaEICalcoliMultipliDelCondensatore)
{
    Avvia([&](CMainFrame& frame) {
        frame.resize(1280, 860);
        frame.show();
        frame.TabView()->SetActiveView(2);
        auto* cond = qobject_cast<CCondView*>(frame.VistaAttiva());
        ASSERT_NE(cond, nullptr);
        ASSERT_TRUE(MostrataEAttiva(&frame));
        Condensatore(*cond);
        frame.AggiornaComandi();
        EXPECT_TRUE(frame.Azione(ComandiFrame::ID_ANALISI_RESA)->isEnabled());
        EXPECT_TRUE(frame.Azione(ComandiFrame::ID_CALCOLI_MULTIPLI)->isEnabled());

        frame.EseguiComando(ComandiFrame::ID_ANALISI_RESA);
        auto* analisi = qobject_cast<CAnalisiResaView*>(frame.VistaAttiva());
        ASSERT_NE(analisi, nullptr);
        EXPECT_EQ(analisi->m_nTipo, TB_CONDENSATORE);
        Scrivi(analisi->Campo(CPuntiAnalisi::FLUIDO, 0), "24");
        Scrivi(analisi->Campo(CPuntiAnalisi::FLUIDO, 1), "30");
        Scrivi(analisi->Campo(CPuntiAnalisi::FLUIDO, 2), "3");
        frame.EseguiComando(CAnalisiResaView::ID_CALCOLA);
        EXPECT_EQ(analisi->Righe().size(), 3u);
        QTest::qWait(100);
        SalvaSchermata(frame, QStringLiteral("CAnalisiResaView_condensatore"));

        frame.TabView()->SetActiveView(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(frame.VistaAttiva(), cond);
        frame.EseguiComando(ComandiFrame::ID_CALCOLI_MULTIPLI);
        QWidget* multi = frame.VistaAttiva();
        ASSERT_NE(multi, nullptr);
        EXPECT_STREQ(multi->metaObject()->className(), "CMultiCalcView");
    });
    for (const auto& m : m_mostrati)
        ADD_FAILURE() << m.testo.toStdString();
}

} // namespace

namespace {

// At a common laptop size the frame leaves the coil screens less room than
// their layouts need once the shortcuts bar and the property pane have theirs:
// the window still fits the screen, each screen keeps its least size, so no
// caption, selector or field is cut, and its page scrolls to whatever lies
// beyond the window.
TEST_F(Programma, LeSchermateDelleBatterieScorronoSuUnoSchermoPortatile)
{
    struct Caso {
        int tab;
        const char* classe;
        long fluido; // the condenser also for steam; 0 as the screen starts
    };
    const Caso casi[] = {{0, "CMonoView", 0}, {1, "CEvapView", 0}, {2, "CCondView", 0}, {2, "CCondView", CODICE_VAPORE}};
    Avvia([&](CMainFrame& frame) {
        for (const QSize schermo : {QSize(1366, 768), QSize(1400, 900)}) {
            frame.show();
            ASSERT_TRUE(MostrataEAttiva(&frame));
            frame.resize(schermo);
            // The window fits the screen.
            ASSERT_TRUE(QTest::qWaitFor([&] { return frame.size() == schermo; }, std::numeric_limits<int>::max()))
                << frame.width() << "x" << frame.height();
            for (const Caso& caso : casi) {
                const std::string nome = caso.classe + std::string(caso.fluido ? " steam " : " ") +
                                         std::to_string(schermo.width());
                frame.TabView()->SetActiveView(caso.tab);
                QWidget* vista = frame.VistaAttiva();
                ASSERT_NE(vista, nullptr) << nome;
                ASSERT_STREQ(vista->metaObject()->className(), caso.classe);
                if (caso.fluido) {
                    auto* cond = qobject_cast<CCondView*>(vista);
                    ASSERT_TRUE(cond->m_comboFluido->SelectValue(caso.fluido)) << nome;
                    cond->OnLiquidoCambiato();
                }
                auto* pagina = vista->parentWidget() ? qobject_cast<QAbstractScrollArea*>(
                                                           vista->parentWidget()->parentWidget())
                                                     : nullptr;
                ASSERT_NE(pagina, nullptr) << nome;
                // Nested layouts settle one event-loop pass after another, and
                // the page's scroll bars after them (a screen that now fits
                // drops its vertical bar a pass later): a busy machine needs
                // more than a fixed pause.
                (void)QTest::qWaitFor(
                    [&] {
                        return vista->width() >= vista->minimumSizeHint().width()
                            && DidascalieTagliate(*vista).isEmpty()
                            && pagina->horizontalScrollBar()->maximum()
                                   >= vista->width() - pagina->viewport()->width();
                    },
                    std::numeric_limits<int>::max());
                EXPECT_GE(vista->width(), vista->minimumSizeHint().width()) << nome;
                EXPECT_GE(vista->height(), vista->minimumSizeHint().height()) << nome;
                EXPECT_EQ(DidascalieTagliate(*vista).join(QStringLiteral("; ")).toStdString(), "") << nome;
                for (const QLineEdit* campo : vista->findChildren<QLineEdit*>())
                    if (campo->isVisibleTo(vista))
                        EXPECT_GE(campo->width(), campo->minimumSizeHint().width()) << nome << " " << IdControllo(campo);
                // What the window does not show is reached by scrolling.
                EXPECT_GE(pagina->horizontalScrollBar()->maximum(), vista->width() - pagina->viewport()->width())
                    << nome;
                EXPECT_GE(pagina->verticalScrollBar()->maximum(), vista->height() - pagina->viewport()->height())
                    << nome;
                SalvaSchermata(frame, QStringLiteral("%1-%2%3")
                                          .arg(QLatin1String(caso.classe))
                                          .arg(schermo.width())
                                          .arg(caso.fluido ? QStringLiteral("-vapore") : QString()));
            }
        }
    });
    for (const auto& m : m_mostrati)
        ADD_FAILURE() << m.testo.toStdString();
}

} // namespace

// The heading band follows the calculation settings whatever changes them:
// a change made in a pane shows once the user's action is over, and the
// next coil tab shows the same settings.
TEST_F(Programma, LaBandaSegueLeImpostazioni)
{
    Avvia([&](CMainFrame& frame) {
        frame.resize(1280, 860);
        frame.show();
        ASSERT_TRUE(MostrataEAttiva(&frame));
        const auto testo = [&](int id) {
            const auto* campo = TrovaControllo<QLineEdit>(frame.VistaAttiva(), id);
            return campo ? campo->text() : QStringLiteral("missing");
        };
        EXPECT_EQ(testo(1266), QStringLiteral("CC"));
        // As the properties pane sets them when the user picks a value.
        g_tipoCorrenti = 2;
        g_sicurezzaSuperficie = 5;
        QTest::mouseClick(frame.menuBar(), Qt::LeftButton, {}, QPoint(frame.menuBar()->width() - 2, 2));
        EXPECT_TRUE(QTest::qWaitFor([&] { return testo(1266) == QStringLiteral("EC"); }, std::numeric_limits<int>::max()));
        EXPECT_EQ(testo(1263), QStringLiteral("5"));
        frame.TabView()->SetActiveView(2);
        QCoreApplication::processEvents();
        EXPECT_STREQ(frame.VistaAttiva()->metaObject()->className(), "CCondView");
        EXPECT_EQ(testo(1266), QStringLiteral("EC"));
        EXPECT_EQ(testo(1263), QStringLiteral("5"));
        SalvaSchermata(frame, QStringLiteral("banda-impostazioni"));
    });
}

// The properties pane edits the settings of the screen in front: beside the
// dry cooler its own (the program's stay as they were), beside a coil
// screen the program's; each tab shows its own values as it is entered.
TEST_F(Programma, IlPannelloProprietaModificaLeImpostazioniDelloSchermoDavanti)
{
    Avvia([&](CMainFrame& frame) {
        frame.resize(1280, 860);
        frame.show();
        CMyBCGPPropList& lista = *frame.PannelloProprieta()->Lista();
        lista.Modifica(lista.m_sicurezzaSuperficie, 12);
        ASSERT_EQ(g_sicurezzaSuperficie, 12);
        frame.EseguiComando(ComandiFrame::ID_DRYCOOLER);
        QWidget* drycooler = frame.VistaAttiva();
        ASSERT_STREQ(drycooler->metaObject()->className(), "CDrycoolerView");
        // The screen opens without the side panes: the user shows this one
        // from the window's context menu.
        QDockWidget* pannello = frame.PannelloProprieta();
        if (!pannello->isVisible())
            pannello->toggleViewAction()->trigger();
        ASSERT_TRUE(pannello->isVisible());
        auto* proprie =
            reinterpret_cast<std::optional<ImpostazioniCalcolo>*>(SendMessage(drycooler, WM_IMPOSTAZIONI_PROPRIE));
        ASSERT_TRUE(proprie && *proprie);
        EXPECT_EQ(CGrigliaProprieta::Intero(lista.m_sicurezzaSuperficie), (*proprie)->sicurezzaSuperficie);

        const ImpostazioniCalcolo programma = g_datiCalcolo;
        lista.Modifica(lista.m_sicurezzaSuperficie, 25);
        lista.Modifica(lista.m_tipoCorrenti, 1);
        // A flange standard refreshes the whole pane while it is applied.
        lista.Modifica(lista.m_flangia, 2);
        EXPECT_EQ((*proprie)->sicurezzaSuperficie, 25);
        EXPECT_EQ((*proprie)->tipoCorrenti, 2);
        EXPECT_EQ((*proprie)->categoriaFlangia, 3);
        EXPECT_EQ(CGrigliaProprieta::Intero(lista.m_sicurezzaSuperficie), 25);
        EXPECT_TRUE(g_datiCalcolo == programma) << "the program's settings are not the dry cooler's";
        SalvaSchermata(frame, QStringLiteral("proprieta-drycooler"));

        frame.TabView()->SetActiveView(0);
        EXPECT_EQ(CGrigliaProprieta::Intero(lista.m_sicurezzaSuperficie), 12);
        lista.Modifica(lista.m_sicurezzaSuperficie, 14);
        EXPECT_EQ(g_sicurezzaSuperficie, 14);
        EXPECT_EQ((*proprie)->sicurezzaSuperficie, 25);
        frame.AttivaTab(drycooler);
        EXPECT_EQ(CGrigliaProprieta::Intero(lista.m_sicurezzaSuperficie), 25);
    });
}
