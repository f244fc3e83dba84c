#include "AmbienteUi.h"
#include "Attivazione.h"
#include "CAboutDlg.h"
#include "CArchiviSheet.h"
#include "CBarraScorciatoie.h"
#include "CBarraStato.h"
#include "CInitTabView.h"
#include "COptions.h"
#include "CWorkspaceProjectBar.h"
#include "CWorkspacePropsBar.h"
#include "IdControllo.h"
#include "ComandiFrame.h"
#include "Schermate.h"

#include <QAction>
#include <algorithm>
#include <QDesktopServices>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

using namespace ComandiFrame;

namespace {

// Receives the documents the frame asks the desktop to open.
class CRaccoltaLink : public QObject {
    Q_OBJECT
public:
    CRaccoltaLink()
    {
        for (const char* schema : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(schema), this, "Apri");
    }
    ~CRaccoltaLink() override
    {
        for (const char* schema : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
    }
    QStringList m_aperti;

public slots:
    void Apri(const QUrl& indirizzo) { m_aperti.append(indirizzo.fileName()); }
};

// The commands the calculation screens handle themselves.
const std::set<int> COMANDI_VISTE{ID_NUOVO, ID_CARICA, ID_ESEGUI_CALCOLO, 32778, ID_CALCOLI_MULTIPLI,
                                  ID_OTTIMIZZAZIONE, ID_OPZIONI_CALCOLO};

std::vector<EventoVista> Eventi(int messaggio)
{
    std::vector<EventoVista> scelti;
    for (const EventoVista& e : DiarioViste()) {
        if (e.messaggio == messaggio)
            scelti.push_back(e);
    }
    return scelti;
}

class Frame : public ::testing::Test {
protected:
    void Avvia(const AvvioUi& avvio = {})
    {
        m_ambiente = std::make_unique<CAmbienteUi>(avvio);
        ASSERT_TRUE(m_ambiente->Avviato());
        m_ambiente->RegistraViste(COMANDI_VISTE);
        m_ambiente->m_registro.RegistraDialogo(QStringLiteral("CServSheet"),
                                               [this](QWidget*) { m_dialoghi.append(QStringLiteral("CServSheet")); });
        for (const QString nome : {QStringLiteral("CPrezziLumoSheet"), QStringLiteral("CDlgAutoTestCommon")})
            m_ambiente->m_registro.RegistraDialogo(nome, [this, nome](QWidget*) { m_dialoghi.append(nome); });
        m_ambiente->Frame();
        DiarioViste().clear();
    }

    CMainFrame& F() { return m_ambiente->Frame(); }
    CInitTabView& Tab() { return *F().TabView(); }

    void Esegui(int id)
    {
        F().AggiornaComandi();
        QAction* azione = F().Azione(id);
        ASSERT_NE(azione, nullptr) << id;
        azione->trigger();
    }

    bool Abilitato(int id)
    {
        F().AggiornaComandi();
        return F().Azione(id)->isEnabled();
    }

    int TabDi(const char* classe)
    {
        for (int i = 0; i < Tab().NumeroTab(); ++i) {
            if (const QWidget* vista = Tab().GetView(i); vista && vista->objectName() == QLatin1String(classe))
                return i;
        }
        return -1;
    }

    std::unique_ptr<CAmbienteUi> m_ambiente;
    QStringList m_dialoghi;
};

TEST_F(Frame, ParteConLeTreSchermateDiCalcoloELaBarraPrincipale)
{
    Avvia();
    ASSERT_EQ(Tab().NumeroTab(), 3);
    const QStringList etichette{QStringLiteral("Mono"), QStringLiteral("Evap"), QStringLiteral("Cond")};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Tab().BarraTab()->tabText(i), etichette[i]);
    EXPECT_EQ(Tab().Tooltip(1), QStringLiteral("Evaporatore"));
    EXPECT_EQ(F().windowTitle(), QStringLiteral(" ZEDUZ6 - Heat Exchangers Design"));
    EXPECT_EQ(F().m_nTabCorrente, 1);
    EXPECT_EQ(F().m_pMonoView, Tab().GetView(0));
    EXPECT_EQ(Tab().GetView(0)->objectName(), ClassiViste()[0]);
    EXPECT_TRUE(F().Barra(BARRA_PRINCIPALE)->isVisible());
    for (int b = BARRA_MULTI; b < NUMERO_BARRE; ++b)
        EXPECT_FALSE(F().Barra(static_cast<IndiceBarra>(b))->isVisible()) << b;
    // Menus in the working language; the first menu keeps its own caption.
    const QList<QAction*> menu = F().menuBar()->actions();
    EXPECT_EQ(menu[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(menu[1]->text(), QStringLiteral("&Calcolo"));
    EXPECT_EQ(F().Azione(ID_ESEGUI_CALCOLO)->text(), QStringLiteral("Esegue calcolo\tF3"));
    EXPECT_EQ(F().Azione(ID_ESEGUI_CALCOLO)->statusTip(), QStringLiteral("Esegue il calcolo della batteria corrente"));
    EXPECT_TRUE(F().Azione(ID_ESEGUI_CALCOLO)->toolTip().contains(QStringLiteral("Calcola")));
    EXPECT_EQ(F().Azione(ID_INFORMAZIONI)->toolTip(), QStringLiteral("Informazioni su Zeduz6"));
    EXPECT_EQ(F().BarraStato()->Testo(4), QStringLiteral("User"));
    EXPECT_EQ(F().BarraStato()->Testo(5), QStringLiteral("LIQ"));
    EXPECT_EQ(F().BarraStato()->Immagine(0), 11);
    SalvaSchermata(&F(), QStringLiteral("frame-prova"));
    for (QAction* voce : menu) {
        voce->menu()->popup(QPoint(0, 0));
        SalvaSchermata(voce->menu(), QStringLiteral("menu-") + QString::number(menu.indexOf(voce)));
        voce->menu()->hide();
    }
}

TEST_F(Frame, UnTestoMancanteLasciaLaDidascaliaDelMenu)
{
    CAmbienteUi ambiente;
    ambiente.Esegui(QStringLiteral("nimblang"), {QStringLiteral("DELETE FROM Italiano WHERE IDDESCR IN (90, 250)")});
    ambiente.RegistraViste();
    EXPECT_EQ(ambiente.Frame().menuBar()->actions()[1]->text(), QStringLiteral("&Calcolo"));
    EXPECT_EQ(ambiente.Frame().Azione(ID_NUOVO)->text(), QStringLiteral("Nuovo\tCtrl+N"));
    EXPECT_EQ(ambiente.Frame().Azione(ID_CARICA)->text(), QStringLiteral("Carica calcolo"));
}

// Every command of the menus leads where it should: the screens' commands to
// the active screen, the frame's to their sheet, dialog, tab or document.
TEST_F(Frame, OgniComandoDeiMenuArrivaASegno)
{
    Avvia({DITTA_JOV, QStringLiteral("Italiano"), {}});
    CRaccoltaLink link;
    // The company's documents in the working folder, where the menus look for them.
    for (const char* nome : {"ManualeJOV.pdf", "CGV JOV SpA Ed 28-12-2022 -IT.pdf", "CGV JOV SpA Ed 20 - 03 - 2023 - EN.pdf",
                             "CGV FENDRIX SpA Ed 28-12-2022 -IT.pdf", "CGV FENDRIX SpA Ed 20-03-2023 -EN.pdf"}) {
        QFile documento(QDir(m_ambiente->Lavoro()).filePath(QString::fromUtf8(nome)));
        ASSERT_TRUE(documento.open(QIODevice::WriteOnly));
    }
    for (const Menu& m : MenuPrincipale()) {
        for (const VoceMenu& v : m.voci) {
            if (v.id == 0)
                continue;
            SCOPED_TRACE(v.id);
            DiarioViste().clear();
            m_ambiente->m_dialoghi.clear();
            m_dialoghi.clear();
            link.m_aperti.clear();
            const int tabPrima = Tab().NumeroTab();
            const bool abilitato = Abilitato(v.id);
            if (v.id == ID_ESCI) {
                EXPECT_TRUE(abilitato);
                continue; // closes the frame: its own test below
            }
            Esegui(v.id);
            if (COMANDI_VISTE.count(v.id)) {
                EXPECT_TRUE(abilitato);
                const auto comandi = Eventi(CHIAMATA_COMANDO);
                ASSERT_EQ(comandi.size(), 1u);
                EXPECT_EQ(comandi[0].classe, QStringLiteral("CMonoView"));
                EXPECT_EQ(comandi[0].wParam, static_cast<WPARAM>(v.id));
                continue;
            }
            switch (v.id) {
            case 32772:
            case 32773:
            case 32774: EXPECT_FALSE(abilitato); break;
            case ID_ARCHIVI: EXPECT_EQ(m_ambiente->m_dialoghi, QStringList{"CArchiviSheet"}); break;
            case ID_IMPOSTA_STAMPANTE: EXPECT_EQ(m_ambiente->m_dialoghi, QStringList{"QPrintDialog"}); break;
            case ID_OPZIONI:
            case ID_CONFIGURAZIONE_CALCOLO: EXPECT_EQ(m_ambiente->m_dialoghi, QStringList{"COptions"}); break;
            case ID_INFORMAZIONI: EXPECT_EQ(m_ambiente->m_dialoghi, QStringList{"CAboutDlg"}); break;
            case ID_PROGRAMMI_UTILITA: EXPECT_EQ(m_dialoghi, QStringList{"CServSheet"}); break;
            case ID_CALCOLO_PREZZI:
                // The JOV price database ships with the templates, so prices are on.
                EXPECT_EQ(m_dialoghi, QStringList{"CPrezziLumoSheet"});
                break;
            case ID_TEST_OFFERTE: EXPECT_EQ(m_dialoghi, QStringList{"CDlgAutoTestCommon"}); break;
            case ID_REGISTRO_DISEGNI:
                // A register of drawings is the LUMO edition's alone.
                EXPECT_FALSE(abilitato);
                EXPECT_EQ(Tab().NumeroTab(), tabPrima);
                break;
            case ID_STAMPA_TUTTI:
                // Offered on the fourth tab only; reached anyway, it says it is not there yet.
                EXPECT_FALSE(abilitato);
                break;
            case ID_ANALISI_RESA:
                EXPECT_EQ(Tab().NumeroTab(), tabPrima + 1);
                EXPECT_EQ(VistaTab(Tab().GetView(-1)), VistaTab(F().m_pAnalisiResaView));
                Tab().SetActiveView(0);
                break;
            case ID_RECUPERO:
                EXPECT_TRUE(abilitato);
                ASSERT_EQ(Tab().NumeroTab(), tabPrima + 1);
                EXPECT_EQ(F().VistaAttiva()->objectName(), QStringLiteral("CRecoveryView"));
                EXPECT_EQ(Tab().BarraTab()->tabText(tabPrima), QStringLiteral("Recupero di calore"));
                EXPECT_EQ(F().Azione(ID_RECUPERO)->text(), QStringLiteral("Recupero di calore"));
                Tab().SetActiveView(0);
                break;
            case ID_MANUALE_CONDIZIONI:
            case ID_MANUALE: EXPECT_EQ(link.m_aperti, QStringList{"ManualeJOV.pdf"}); break;
            case ID_CONDIZIONI_JOV_IT: EXPECT_EQ(link.m_aperti, QStringList{"CGV JOV SpA Ed 28-12-2022 -IT.pdf"}); break;
            case ID_CONDIZIONI_JOV_EN:
                EXPECT_EQ(link.m_aperti, QStringList{"CGV JOV SpA Ed 20 - 03 - 2023 - EN.pdf"});
                break;
            case ID_CONDIZIONI_FEN_IT:
                EXPECT_EQ(link.m_aperti, QStringList{"CGV FENDRIX SpA Ed 28-12-2022 -IT.pdf"});
                break;
            case ID_CONDIZIONI_FEN_EN:
                EXPECT_EQ(link.m_aperti, QStringList{"CGV FENDRIX SpA Ed 20-03-2023 -EN.pdf"});
                break;
            default: ADD_FAILURE() << "command without a check: " << v.id;
            }
        }
    }
    // The Shortcuts bar reaches its screens too, each as one tab.
    for (const Scorciatoia& s : Scorciatoie()) {
        SCOPED_TRACE(s.id);
        auto* pulsante = TrovaControllo<QToolButton>(F().Scorciatoie(), s.id);
        ASSERT_NE(pulsante, nullptr);
        F().AggiornaComandi();
        if (pulsante->isEnabled())
            pulsante->click();
    }
    for (const char* classe : {"CAnalisiResaView", "CListiniView", "CGraphView", "CMultiCalcViewGen", "CDrycoolerView"})
        EXPECT_GE(TabDi(classe), 3) << classe;
    EXPECT_EQ(Tab().NumeroTab(), 9);

    Esegui(ID_ESCI);
    EXPECT_FALSE(F().isVisible());
}

// A manual or conditions of sale that is not there opens nothing and says
// which file is looked for and in which folder.
TEST_F(Frame, UnDocumentoMancanteDiceCosaCercaEDove)
{
    Avvia({DITTA_JOV, QStringLiteral("Italiano"), {}});
    CRaccoltaLink link;
    const struct {
        int id;
        const char* file;
    } casi[] = {{ID_MANUALE, "ManualeJOV.pdf"}, {ID_CONDIZIONI_FEN_EN, "CGV FENDRIX SpA Ed 20-03-2023 -EN.pdf"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.id);
        m_ambiente->m_mostrati.clear();
        Esegui(c.id);
        EXPECT_TRUE(link.m_aperti.isEmpty());
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
        const QString& testo = m_ambiente->m_mostrati[0].testo;
        EXPECT_TRUE(testo.contains(QString::fromUtf8(c.file))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QDir::toNativeSeparators(QDir(m_ambiente->Lavoro()).absolutePath())))
            << testo.toStdString();
    }
}

TEST_F(Frame, UnaSchermataSiApreUnaVoltaPoiSiRiattiva)
{
    Avvia();
    Esegui(ID_GRAFICO_FLUIDI);
    ASSERT_EQ(Tab().NumeroTab(), 4);
    EXPECT_EQ(Tab().BarraTab()->tabText(3), QStringLiteral("Grafici proprietà fluidi"));
    EXPECT_EQ(Eventi(CHIAMATA_AGGIORNAMENTO_INIZIALE).size(), 1u);
    Tab().SetActiveView(0);
    Esegui(ID_GRAFICO_FLUIDI);
    EXPECT_EQ(Tab().NumeroTab(), 4);
    EXPECT_EQ(Tab().BarraTab()->currentIndex(), 3);
    EXPECT_EQ(F().m_nTabCorrente, 4);
    EXPECT_EQ(Eventi(CHIAMATA_AGGIORNAMENTO_INIZIALE).size(), 1u);

    // Asked twice, the multi-calculation tab is made once and told the coil
    // type and refrigerant every time.
    int freon = 0;
    SendMessage(&F(), WM_APRI_MULTICALC, 1, 0);
    SendMessage(&F(), WM_APRI_MULTICALC, 3, reinterpret_cast<LPARAM>(&freon));
    EXPECT_EQ(Tab().NumeroTab(), 5);
    const auto tipi = Eventi(CHIAMATA_TIPO_BATTERIA);
    ASSERT_EQ(tipi.size(), 2u);
    EXPECT_EQ(tipi[1].wParam, 3u);
    EXPECT_EQ(tipi[1].lParam, reinterpret_cast<LPARAM>(&freon));
    EXPECT_TRUE(F().Barra(BARRA_MULTI)->isVisible());
    EXPECT_FALSE(F().Barra(BARRA_PRINCIPALE)->isVisible());
}

TEST_F(Frame, IMessaggiDelCambioDiTabArrivanoInOrdine)
{
    Avvia();
    Tab().SetActiveView(1);
    const std::vector<std::tuple<QString, int, WPARAM, LPARAM>> attesi{
        {QStringLiteral("CMonoView"), WM_TAB_DISATTIVATO, 0, 1},
        {QStringLiteral("CMonoView"), WM_TAB_FORM_USCITA, 0, 0},
        {QStringLiteral("CEvapView"), WM_TAB_FORM_ENTRATA, 0, 0},
        {QStringLiteral("CEvapView"), WM_TAB_ATTIVATO, 1, 2},
    };
    // The question of the properties pane (whose settings to show) is no
    // event of the change.
    std::vector<std::tuple<QString, int, WPARAM, LPARAM>> ricevuti;
    for (const EventoVista& e : DiarioViste()) {
        if (e.messaggio > 0 && e.messaggio != WM_IMPOSTAZIONI_PROPRIE)
            ricevuti.emplace_back(e.classe, e.messaggio, e.wParam, e.lParam);
    }
    EXPECT_EQ(ricevuti, attesi);
    EXPECT_EQ(F().m_nTabPrecedente, 1);
    EXPECT_EQ(F().m_nTabCorrente, 2);
    EXPECT_EQ(F().BarraStato()->Testo(5), QStringLiteral("EVAP"));
    EXPECT_EQ(F().m_pVistaDati, Tab().GetView(1));

    // The next change carries the numbers on.
    DiarioViste().clear();
    Tab().SetActiveView(2);
    const auto disattivati = Eventi(WM_TAB_DISATTIVATO);
    ASSERT_EQ(disattivati.size(), 1u);
    EXPECT_EQ(disattivati[0].classe, QStringLiteral("CEvapView"));
    EXPECT_EQ(std::pair(disattivati[0].wParam, disattivati[0].lParam), std::pair(WPARAM(1), LPARAM(2)));
    const auto attivati = Eventi(WM_TAB_ATTIVATO);
    ASSERT_EQ(attivati.size(), 1u);
    EXPECT_EQ(std::pair(attivati[0].wParam, attivati[0].lParam), std::pair(WPARAM(2), LPARAM(3)));
}

// Only the screen shown at start is made with the window; the evaporator
// and condenser screens are made as their tabs are first entered, each with
// its one first update before it hears it is entered, and kept after.
TEST_F(Frame, LeSchermateEvapECondNasconoAllaPrimaEntrata)
{
    Avvia();
    EXPECT_EQ(Tab().GetView(1), nullptr);
    EXPECT_EQ(Tab().GetView(2), nullptr);
    EXPECT_EQ(F().m_pEvapView, nullptr);
    for (int giro = 0; giro < 2; ++giro) {
        for (const int tab : {1, 2}) {
            SCOPED_TRACE(tab);
            DiarioViste().clear();
            Tab().SetActiveView(tab);
            QWidget* vista = Tab().GetView(tab);
            ASSERT_NE(vista, nullptr);
            EXPECT_EQ(vista->objectName(), ClassiViste()[tab]);
            EXPECT_EQ(F().VistaAttiva(), vista);
            EXPECT_EQ(tab == 1 ? F().m_pEvapView : F().m_pCondView, vista);
            std::vector<int> suoi;
            for (const EventoVista& e : DiarioViste())
                if (e.classe == ClassiViste()[tab])
                    suoi.push_back(e.messaggio);
            const std::vector<int> attesi =
                giro == 0 ? std::vector<int>{CHIAMATA_AGGIORNAMENTO_INIZIALE, WM_TAB_FORM_ENTRATA, WM_TAB_ATTIVATO,
                                             CHIAMATA_ATTIVAZIONE_NORMALE}
                          : std::vector<int>{WM_TAB_FORM_ENTRATA, WM_TAB_ATTIVATO, CHIAMATA_ATTIVAZIONE_NORMALE};
            EXPECT_EQ(std::vector<int>(suoi.begin(), suoi.begin() + std::min(suoi.size(), attesi.size())), attesi);
        }
        Tab().SetActiveView(0);
    }
}

TEST_F(Frame, AttivaTabConLeSoleTreSchermateDiCalcoloNonFaNulla)
{
    Avvia();
    F().AttivaTab(Tab().GetView(2));
    EXPECT_EQ(Tab().BarraTab()->currentIndex(), 0);
    EXPECT_TRUE(DiarioViste().empty());
}

TEST_F(Frame, LeBarreSeguonoLaSchermataAttiva)
{
    Avvia();
    Esegui(ID_ANALISI_RESA);
    EXPECT_TRUE(F().Barra(BARRA_ANALISI)->isVisible());
    EXPECT_EQ(Eventi(CHIAMATA_PASSA_DATI).size(), 1u);
    Esegui(ID_DRYCOOLER);
    EXPECT_TRUE(F().Barra(BARRA_DRYCOOLER)->isVisible());
    EXPECT_FALSE(F().Barra(BARRA_PRINCIPALE)->isVisible());
    SendMessage(&F(), WM_APRI_SELECTCOIL, 1, 0);
    EXPECT_TRUE(F().Barra(BARRA_SELECT)->isVisible());
    EXPECT_EQ(Eventi(CHIAMATA_COLLEGA_DATI).size(), 1u);
    // The report window registered by a report becomes a tab of its own once.
    auto* report = new QWidget;
    SendMessage(&F(), WM_REGISTRA_REPORTEDITOR, reinterpret_cast<WPARAM>(report), 0);
    SendMessage(&F(), WM_MOSTRA_REPORTEDITOR);
    ASSERT_EQ(Tab().NumeroTab(), 7);
    EXPECT_EQ(Tab().GetView(6), report);
    EXPECT_EQ(Tab().BarraTab()->tabText(6), QStringLiteral("Editor dei report"));
    EXPECT_TRUE(F().Barra(BARRA_REPORT)->isVisible());
    Tab().SetActiveView(0);
    SendMessage(&F(), WM_MOSTRA_REPORTEDITOR);
    EXPECT_EQ(Tab().NumeroTab(), 7);
    EXPECT_EQ(Tab().BarraTab()->currentIndex(), 6);
    // Tab 7 ("COIL"); tab 8 and later leave the kind shown as it was.
    EXPECT_EQ(F().BarraStato()->Testo(5), QStringLiteral("COIL"));
    SendMessage(&F(), WM_APRI_MULTICALC, 1, 0);
    EXPECT_EQ(F().m_nTabCorrente, 8);
    EXPECT_EQ(F().BarraStato()->Testo(5), QStringLiteral("COIL"));
    Tab().SetActiveView(0);
    EXPECT_TRUE(F().Barra(BARRA_PRINCIPALE)->isVisible());
    EXPECT_TRUE(Abilitato(ID_CALCOLI_MULTIPLI));
    Tab().SetActiveView(1);
    EXPECT_FALSE(Abilitato(ID_CALCOLI_MULTIPLI));
}

// A report window as the report editor tab holds it: it closes when its tab
// is left.
class CReportCheSiChiude : public QWidget {
protected:
    bool event(QEvent* evento) override
    {
        if (CMessaggio::NumeroDi(evento) == WM_TAB_DISATTIVATO) {
            deleteLater();
            return true;
        }
        return QWidget::event(evento);
    }
};

// A screen that closes when its tab is left takes its tab along: the tabs
// after it move down a place and their numbers with them, each keeps its
// screen and its toolbar, and the next request makes a new tab.
TEST_F(Frame, UnaSchedaCheSiChiudeSpostaLeSuccessive)
{
    Avvia();
    SendMessage(&F(), WM_REGISTRA_REPORTEDITOR, reinterpret_cast<WPARAM>(new CReportCheSiChiude), 0);
    SendMessage(&F(), WM_MOSTRA_REPORTEDITOR);
    ASSERT_EQ(Tab().NumeroTab(), 4);
    Esegui(ID_GRAFICO_FLUIDI);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(F().m_pReportEditor.isNull());
    ASSERT_EQ(Tab().NumeroTab(), 4);
    ASSERT_EQ(Tab().BarraTab()->count(), 4);
    EXPECT_EQ(Tab().BarraTab()->tabText(3), QStringLiteral("Grafici proprietà fluidi"));
    EXPECT_EQ(Tab().GetView(3), F().m_pGraphView);
    EXPECT_EQ(Tab().BarraTab()->currentIndex(), 3);
    EXPECT_EQ(F().m_nTabCorrente, 4);
    EXPECT_EQ(F().BarraStato()->Testo(5), QStringLiteral("COIL"));

    Esegui(ID_DRYCOOLER);
    Tab().SetActiveView(3);
    EXPECT_EQ(F().VistaAttiva(), F().m_pGraphView);
    EXPECT_TRUE(F().Barra(BARRA_PRINCIPALE)->isVisible());
    Tab().SetActiveView(4);
    EXPECT_EQ(F().VistaAttiva(), F().m_pDrycoolerView);
    EXPECT_TRUE(F().Barra(BARRA_DRYCOOLER)->isVisible());
    EXPECT_EQ(F().m_nTabPrecedente, 4);
    EXPECT_EQ(F().m_nTabCorrente, 5);

    auto* altro = new CReportCheSiChiude;
    SendMessage(&F(), WM_REGISTRA_REPORTEDITOR, reinterpret_cast<WPARAM>(altro), 0);
    SendMessage(&F(), WM_MOSTRA_REPORTEDITOR);
    ASSERT_EQ(Tab().NumeroTab(), 6);
    EXPECT_EQ(Tab().GetView(5), altro);
    EXPECT_TRUE(F().Barra(BARRA_REPORT)->isVisible());
}

// Entering a calculation tab shows again every other tab that was hidden,
// the first one after the calculation tabs too.
TEST_F(Frame, SulleSchedeDiCalcoloTornanoLeSchedeNascoste)
{
    Avvia();
    Esegui(ID_GRAFICO_FLUIDI);
    Esegui(ID_DRYCOOLER);
    Tab().SetActiveView(0);
    Tab().NascondiTab(3);
    Tab().NascondiTab(4);
    Tab().SetActiveView(1);
    EXPECT_TRUE(Tab().TabVisibile(3));
    EXPECT_TRUE(Tab().TabVisibile(4));
}

TEST_F(Frame, IListiniNascondonoIPannelliELeAltreSchermateLiRiportano)
{
    Avvia({DITTA_JOV, QStringLiteral("Italiano"), {}});
    ASSERT_TRUE(Abilitato(ID_LISTINI));
    Esegui(ID_LISTINI);
    EXPECT_EQ(VistaTab(Tab().GetView(-1)), VistaTab(F().m_pListiniView));
    EXPECT_TRUE(F().PannelloProprieta()->isHidden());
    Tab().SetActiveView(0);
    EXPECT_FALSE(F().PannelloProprieta()->isHidden());

    // The panes shown and hidden by the screens.
    SendMessage(&F(), WM_MOSTRA_PANNELLI, 2, 0);
    EXPECT_TRUE(F().Scorciatoie()->isHidden());
    EXPECT_FALSE(F().PannelloProgetto()->isHidden());
    SendMessage(&F(), WM_MOSTRA_PANNELLI, 1, 0);
    EXPECT_TRUE(F().PannelloProgetto()->isHidden());
    SendMessage(&F(), WM_MOSTRA_PANNELLI, 1, 1);
    EXPECT_FALSE(F().Scorciatoie()->isHidden());
}

TEST_F(Frame, SenzaPrezziIListiniNonSiAprono)
{
    Avvia({DITTA_LUMO, QStringLiteral("Italiano"), {}});
    // LUMO never makes the price-list screen, prices on or off.
    m_ambiente->App().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Prezzi"), 1);
    EXPECT_FALSE(Abilitato(ID_LISTINI));
    F().EseguiComando(ID_LISTINI);
    EXPECT_EQ(Tab().NumeroTab(), 3);
    m_ambiente->App().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Prezzi"), 0);
    EXPECT_FALSE(Abilitato(ID_LISTINI));
    F().EseguiComando(ID_LISTINI);
    EXPECT_EQ(Tab().NumeroTab(), 3);
    // Print-all is offered on tab 5 in this edition.
    for (const int id : {ID_GRAFICO_FLUIDI, ID_DRYCOOLER})
        Esegui(id);
    EXPECT_EQ(F().m_nTabCorrente, 5);
    EXPECT_TRUE(Abilitato(ID_STAMPA_TUTTI));
}

// The LUMO edition reaches its drawing register from the Tools menu, as one
// tab however often it is asked for; what the screen modules add to the start
// of the document runs once, on the frame's own document.
TEST_F(Frame, IlRegistroDisegniDiLumoSiApreDalMenuStrumenti)
{
    std::vector<CPluvinaDoc*> preparati;
    m_ambiente = std::make_unique<CAmbienteUi>(AvvioUi{DITTA_LUMO, QStringLiteral("Italiano"), {}});
    ASSERT_TRUE(m_ambiente->Avviato());
    m_ambiente->RegistraViste();
    m_ambiente->m_registro.RegistraPreparazione([&preparati](CPluvinaDoc& doc) { preparati.push_back(&doc); });
    F();
    ASSERT_EQ(preparati.size(), 1u);
    EXPECT_EQ(preparati[0], F().Documento());

    const auto voci = MenuPrincipale();
    const bool inStrumenti = std::any_of(voci.begin(), voci.end(), [](const Menu& m) {
        return std::any_of(m.voci.begin(), m.voci.end(), [](const VoceMenu& v) { return v.id == ID_REGISTRO_DISEGNI; });
    });
    EXPECT_TRUE(inStrumenti);
    EXPECT_TRUE(Abilitato(ID_REGISTRO_DISEGNI));
    EXPECT_EQ(F().Azione(ID_REGISTRO_DISEGNI)->text(), QStringLiteral("Registro disegni"));
    for (int volta = 0; volta < 2; ++volta) {
        Esegui(ID_REGISTRO_DISEGNI);
        EXPECT_EQ(Tab().NumeroTab(), 4);
        EXPECT_EQ(TabDi("CDisegniLumoView"), 3);
        EXPECT_EQ(Tab().GetView(-1), F().m_pDisegniLumoView.data());
        Tab().SetActiveView(0);
    }
    EXPECT_EQ(preparati.size(), 1u);
}

TEST_F(Frame, LAnalisiResaNonSiApreSeIRanghiNonVanno)
{
    Avvia();
    static_cast<CVistaProva*>(Tab().GetView(0))->m_bRanghiValidi = false;
    Esegui(ID_ANALISI_RESA);
    EXPECT_EQ(Tab().NumeroTab(), 3);
}

TEST_F(Frame, UnDialogoNonAncoraPresenteLoDice)
{
    Avvia();
    Esegui(ID_CALCOLO_PED);
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_TRUE(m_ambiente->m_mostrati[0].testo.contains(QStringLiteral("CDlgCalcoloPED")));
    EXPECT_TRUE(m_ambiente->m_mostrati[0].testo.contains(QStringLiteral("non è ancora disponibile")));
}

TEST_F(Frame, IComandiDellaSchermataAttivaNeDecidonoLoStato)
{
    Avvia();
    auto* mono = static_cast<CVistaProva*>(Tab().GetView(0));
    mono->m_selezionato = ID_ESEGUI_CALCOLO;
    EXPECT_TRUE(Abilitato(ID_ESEGUI_CALCOLO));
    EXPECT_TRUE(F().Azione(ID_ESEGUI_CALCOLO)->isChecked());
    // A toolbar command no screen handles is greyed.
    EXPECT_FALSE(Abilitato(57603));
    // The accelerators reach the screen's commands.
    ASSERT_TRUE(MostrataEAttiva(&F()));
    QTest::keyClick(&F(), Qt::Key_F3);
    const auto comandi = Eventi(CHIAMATA_COMANDO);
    ASSERT_EQ(comandi.size(), 1u);
    EXPECT_EQ(comandi[0].wParam, WPARAM(ID_ESEGUI_CALCOLO));
}

TEST_F(Frame, LaDisposizioneDelleBarreResta)
{
    Avvia();
    F().addDockWidget(Qt::LeftDockWidgetArea, F().PannelloProgetto());
    F().resize(1000, 700);
    m_ambiente->ChiudiFrame();
    EXPECT_FALSE(m_ambiente->App().GetProfileString(QStringLiteral("Workspace"), QStringLiteral("Barre")).isEmpty());
    // The next frame (a new start) finds the pane where it was left.
    EXPECT_EQ(F().dockWidgetArea(F().PannelloProgetto()), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(F().Barra(BARRA_PRINCIPALE)->isVisible());
}

} // namespace

#include "test_frame.moc"
