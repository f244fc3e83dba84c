#include "CMainFrame.h"

#include "CAboutDlg.h"
#include "CArchiviSheet.h"
#include "CBarraScorciatoie.h"
#include "CBarraStato.h"
#include "CInitTabView.h"
#include "COptions.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CRegistroSchermate.h"
#include "CStaticLink.h"
#include "CVistaTab.h"
#include "CWorkspaceProjectBar.h"
#include "CWorkspacePropsBar.h"
#include "IdControllo.h"
#include "Immagini.h"
#include "ImpostazioniInUso.h"
#include "Interazione.h"
#include "TestiUi.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <vector>

bool g_bAttivazioneNormale = true;

using namespace ComandiFrame;

namespace {

const QString OPTIONS = QStringLiteral("Options");
const QString WORKSPACE = QStringLiteral("Workspace");
constexpr int VERSIONE_LAYOUT = 1;
constexpr int LARGHEZZA_MINIMA_PROGETTI = 270;
constexpr int LARGHEZZA_INIZIALE_PANNELLI = 420;
constexpr int NUMERO_TAB_CALCOLO = 3;

// Tooltips of every kind of tool: white to lavender, the label in bold above
// its description.
constexpr const char* STILE_TOOLTIP = R"(
QToolTip {
    color: rgb(61, 83, 80);
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 rgb(228, 228, 240));
    border: 1px solid rgb(144, 149, 168); border-radius: 4px; padding: 3px;
}
)";

// Kind shown in status pane 5 for a tab number, with its image.
struct TipoTab {
    const char* testo;
    int immagine;
};
constexpr TipoTab TIPI_TAB[] = {{"LIQ", 17}, {"EVAP", 18}, {"COND", 19}, {"COIL", 22},
                                {"GRID", 20}, {"COIL", 22}, {"COIL", 21}};

struct DocumentoPdf {
    int id;
    const char* file;
};
constexpr DocumentoPdf DOCUMENTI_PDF[] = {
    {ID_MANUALE_CONDIZIONI, "ManualeJOV.pdf"},
    {ID_MANUALE, "ManualeJOV.pdf"},
    {ID_CONDIZIONI_JOV_IT, "CGV JOV SpA Ed 28-12-2022 -IT.pdf"},
    {ID_CONDIZIONI_JOV_EN, "CGV JOV SpA Ed 20 - 03 - 2023 - EN.pdf"},
    {ID_CONDIZIONI_FEN_IT, "CGV FENDRIX SpA Ed 28-12-2022 -IT.pdf"},
    {ID_CONDIZIONI_FEN_EN, "CGV FENDRIX SpA Ed 20-03-2023 -EN.pdf"},
};

QString Testo(long id)
{
    return g_language.GetText(id);
}

} // namespace

std::unique_ptr<CMainFrame> CMainFrame::Crea(const CRegistroSchermate& registro)
{
    std::unique_ptr<CMainFrame> frame(new CMainFrame(registro));
    if (!frame->m_pDoc->OnNewDocument())
        return nullptr;
    registro.PreparaDocumento(*frame->m_pDoc);
    frame->m_pDoc->FissaRecordAvvio();
    // The framework's first update of the screen shown at start; the other
    // calculation screens have theirs when their tabs are first entered.
    if (CVistaTab* v = VistaTab(frame->m_pTabView->GetView(0)))
        v->OnInitialUpdate();
    frame->OnTestiMenu();
    return frame;
}

CMainFrame::CMainFrame(const CRegistroSchermate& registro) : m_registro(registro)
{
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowTitle(QStringLiteral(" ZEDUZ6 - Heat Exchangers Design"));
    setWindowIcon(Immagini::Striscia(Immagini::LogoEdizione(g_nDitta)));
    setMinimumSize(400, 120);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
    qApp->setStyleSheet(qApp->styleSheet() + QString::fromLatin1(STILE_TOOLTIP));

    m_pDoc = new CPluvinaDoc(this);
    m_pTabView = new CInitTabView(m_registro, m_pDoc, this);
    setCentralWidget(m_pTabView);
    connect(m_pTabView, &CTabFormView::CambiandoTab, this, &CMainFrame::OnCambiandoTab);
    connect(m_pTabView, &CTabFormView::CambioTab, this, &CMainFrame::OnCambioTab);
    connect(m_pTabView, &CTabFormView::TabChiusa, this, &CMainFrame::OnTabChiusa);
    connect(m_pTabView, &CTabFormView::SchermataCreata, this, &CMainFrame::OnSchermataCreata);

    CreaAzioni();
    CreaMenu();
    CreaBarre();
    m_wndStatusBar = new CBarraStato(this);
    setStatusBar(m_wndStatusBar);
    m_wndStatusBar->ImpostaImmagine(0, Immagini::LogoEdizione(g_nDitta));
    constexpr std::pair<int, int> IMMAGINI_PANNELLI[] = {{1, 14}, {2, 3}, {3, 4}, {4, 14}};
    for (const auto& [pannello, immagine] : IMMAGINI_PANNELLI)
        m_wndStatusBar->ImpostaImmagine(pannello, immagine);
    CreaPannelli();
    RipristinaLayout();
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame()
{
    // The screens and panes use the document until they are gone: they go
    // here, while the frame is whole, and the document (a plain child) after
    // them with the frame.
    qApp->removeEventFilter(this);
    std::vector<QPointer<QWidget>> finestre;
    for (QWidget* figlio : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        finestre.emplace_back(figlio);
    for (const QPointer<QWidget>& finestra : finestre)
        delete finestra.data();
}

QWidget* CMainFrame::VistaAttiva() const
{
    return m_pTabView->GetView(-1);
}

// ---- commands -----------------------------------------------------------------

void CMainFrame::CreaAzioni()
{
    for (const int id : TuttiIComandi()) {
        auto* azione = new QAction(this);
        ImpostaIdControllo(azione, id);
        azione->setIcon(Immagini::Comando(id));
        azione->setShortcutContext(Qt::WindowShortcut);
        connect(azione, &QAction::triggered, this, [this, id] { EseguiComando(id); });
        addAction(azione);
        m_azioni.insert(id, azione);
    }
    QHash<int, QList<QKeySequence>> tasti;
    for (const Acceleratore& a : Acceleratori())
        tasti[a.id].append(QKeySequence(a.tasto));
    for (auto it = tasti.cbegin(); it != tasti.cend(); ++it)
        m_azioni.value(it.key())->setShortcuts(it.value());
    for (const Scorciatoia& s : ComandiFrame::Scorciatoie()) {
        if (m_azioni.value(s.id)->icon().isNull())
            m_azioni.value(s.id)->setIcon(Immagini::Scorciatoia(s.immagine));
    }

    const auto schermata = [this](QPointer<QWidget>& membro, const char* classe, std::function<QString()> etichetta) {
        return [this, &membro, classe, etichetta] {
            CreaSchermata(membro, classe, etichetta());
            AttivaTab(membro);
        };
    };
    m_gestori = {
        {ID_ANALISI_RESA, [this] { OnAnalisiResa(); }},
        {ID_OPZIONI, [this] { OnOpzioni(); }},
        {ID_LISTINI, [this] { OnListini(); }},
        {ID_GRAFICO_FLUIDI, schermata(m_pGraphView, "CGraphView", [] { return Testo(390); })},
        {ID_ARCHIVI, [this] {
             // Texts edited in the working language show at once.
             CArchiviSheet foglio(Testo(TESTO_GESTIONE_ARCHIVI), this, 0);
             if (EseguiModale(foglio) == QDialog::Accepted)
                 OnTestiMenu();
         }},
        {ID_STAMPA_TUTTI, [this] { OnStampaTutti(); }},
        {ID_PROGRAMMI_UTILITA, [this] { m_registro.Apri(QStringLiteral("CServSheet"), this); }},
        {ID_CALCOLO_PREZZI, [this] { OnCalcoloPrezzi(); }},
        {ID_TEST_OFFERTE, [this] { m_registro.Apri(QStringLiteral("CDlgAutoTestCommon"), this); }},
        {ID_CONFIGURAZIONE_CALCOLO, [this] { EseguiFoglioOpzioni(2); }},
        {ID_SISTEMI_VAPORE,
         schermata(m_pMultiCalcViewGen, "CMultiCalcViewGen", [] { return Didascalia(ID_SISTEMI_VAPORE); })},
        {ID_DRYCOOLER, schermata(m_pDrycoolerView, "CDrycoolerView", [] { return Didascalia(ID_DRYCOOLER); })},
        {ID_RECUPERO, schermata(m_pRecoveryView, "CRecoveryView", [] { return Testo(TESTO_RECUPERO); })},
        {ID_REGISTRO_DISEGNI, [this, apri = schermata(m_pDisegniLumoView, "CDisegniLumoView", [] { return Testo(176710); })] {
             // Only the LUMO edition keeps a register of drawings.
             if (g_nDitta == DITTA_LUMO)
                 apri();
         }},
        {ID_CALCOLO_PED, [this] { m_registro.Apri(QStringLiteral("CDlgCalcoloPED"), this); }},
        {ID_INFORMAZIONI, [this] { OnAppAbout(); }},
        {ID_IMPOSTA_STAMPANTE, [this] { OnImpostaStampante(); }},
        {ID_ESCI, [this] { close(); }},
    };
    for (const DocumentoPdf& d : DOCUMENTI_PDF)
        m_gestori.insert(d.id, [this, id = d.id] { OnManuale(id); });
}

void CMainFrame::EseguiComando(int id)
{
    // A key or a stale button never runs a command that is disabled now.
    if (!StatoComando(id).first)
        return;
    // One command, one action of the user: one failure in it, one message.
    const CAzioneUtente azione;
    CVistaTab* vista = VistaTab(VistaAttiva());
    if (!(vista && vista->OnComando(id))) {
        if (const auto gestore = m_gestori.constFind(id); gestore != m_gestori.constEnd())
            (*gestore)();
    }
    PianificaAggiornamento();
}

std::optional<std::pair<bool, bool>> CMainFrame::RegolaPropria(int id) const
{
    switch (id) {
    case ID_LISTINI:
        // The LUMO edition has no price-list screen.
        return std::pair{theApp().GetProfileInt(OPTIONS, QStringLiteral("Prezzi"), 0) != 0 && g_nDitta != DITTA_LUMO,
                         false};
    case ID_STAMPA_TUTTI:
        return std::pair{m_nTabCorrente == 4 || (g_nDitta == DITTA_LUMO && m_nTabCorrente == 5), false};
    case ID_ANALISI_RESA: {
        // A coil screen hands its coil to the capacity analysis (its own rule
        // says when); no other screen has one to give.
        const QWidget* attiva = VistaAttiva();
        const bool batteria = attiva
                              && (attiva == m_pMonoView.data() || attiva == m_pCondView.data()
                                  || attiva == m_pEvapView.data());
        return std::pair{batteria, false};
    }
    case ID_CALCOLO_PREZZI:
        // The price sheet's own rule: the edition's prices switched on, and
        // what the edition prices at hand.
        return std::pair{m_registro.Disponibile(QStringLiteral("CPrezziLumoSheet"), this), false};
    case ID_REGISTRO_DISEGNI:
        return std::pair{g_nDitta == DITTA_LUMO, false};
    default:
        return std::nullopt;
    }
}

std::pair<bool, bool> CMainFrame::StatoComando(int id) const
{
    // As the command would travel: the active screen's own rule, then what
    // the screen handles, then the frame's (and the application's) rules and
    // handlers; a command nobody handles is disabled.
    const CVistaTab* vista = VistaTab(VistaAttiva());
    std::pair<bool, bool> stato{false, false};
    if (const auto regola = vista ? vista->OnAggiornaComando(id) : std::nullopt)
        stato = {regola->abilitato, regola->selezionato};
    else if (vista && vista->GestisceComando(id))
        stato = {true, false};
    else if (const auto propria = RegolaPropria(id))
        stato = *propria;
    else
        stato = {m_gestori.contains(id), false};
    // Multiple calculations are offered on the single-phase and condenser tabs only.
    if (id == ID_CALCOLI_MULTIPLI)
        stato.first = stato.first && (m_nTabCorrente == 1 || m_nTabCorrente == 3);
    return stato;
}

QString CMainFrame::MotivoComando(int id) const
{
    const CVistaTab* vista = VistaTab(VistaAttiva());
    const auto regola = vista ? vista->OnAggiornaComando(id) : std::nullopt;
    if (const QString motivo = regola && !regola->abilitato ? vista->MotivoComando(id) : QString(); !motivo.isEmpty())
        return motivo;
    // Without a reason of the screen's own: the prices switched off, or a command of other tabs.
    if ((id == ID_LISTINI || id == ID_CALCOLO_PREZZI) && g_nDitta != DITTA_LUMO
        && theApp().GetProfileInt(OPTIONS, QStringLiteral("Prezzi"), 0) == 0)
        return Testo(TESTO_PREZZI_SPENTI);
    const QTabBar* barra = m_pTabView ? m_pTabView->BarraTab() : nullptr;
    const QString scheda = barra ? barra->tabText(barra->currentIndex()) : QString();
    return Testo(TESTO_NON_IN_SCHEDA).arg(scheda);
}

void CMainFrame::AggiornaComandi()
{
    for (auto it = m_azioni.cbegin(); it != m_azioni.cend(); ++it) {
        const auto [abilitato, selezionato] = StatoComando(it.key());
        QAction* azione = it.value();
        azione->setEnabled(abilitato);
        azione->setCheckable(selezionato || azione->isCheckable());
        azione->setChecked(selezionato);
        // A greyed command says what the screen needs for it, on its tooltip and in the status bar.
        const QString motivo = abilitato ? QString() : MotivoComando(it.key());
        if (azione->property(MOTIVO).toString() != motivo) {
            azione->setProperty(MOTIVO, motivo);
            azione->setStatusTip(motivo.isEmpty() ? Prompt(it.key()) : motivo);
            azione->setToolTip(motivo.isEmpty()
                                   ? azione->property(SUGGERIMENTO).toString()
                                   : QStringLiteral("<b>%1</b><br/>%2")
                                         .arg(QString(azione->text()).remove(QLatin1Char('&')).toHtmlEscaped(),
                                              motivo.toHtmlEscaped()));
        }
    }
    AggiornaPannelliInattivo();
}

void CMainFrame::PianificaAggiornamento()
{
    if (m_bAggiornamentoPianificato)
        return;
    m_bAggiornamentoPianificato = true;
    QTimer::singleShot(0, this, [this] {
        m_bAggiornamentoPianificato = false;
        AggiornaComandi();
        // What the user did may have changed the calculation settings (the
        // properties pane, a dialog): the screen's heading band follows.
        if (QWidget* vista = VistaAttiva())
            SendMessage(vista, WM_AGGIORNA_INDICATORI, 0, 0);
    });
}

// ---- bars -----------------------------------------------------------------------

void CMainFrame::CreaMenu()
{
    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("IDC_59419"));
    for (const Menu& m : MenuPrincipale()) {
        QMenu* menu = barra->addMenu(QString::fromUtf8(m.titolo));
        for (const VoceMenu& v : m.voci) {
            if (v.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* azione = m_azioni.value(v.id);
            azione->setText(QString::fromUtf8(v.testo));
            menu->addAction(azione);
        }
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::AggiornaComandi);
    }
}

void CMainFrame::CreaBarre()
{
    int indice = 0;
    for (const BarraStrumenti& b : Barre()) {
        auto* barra = new QToolBar(this);
        barra->setProperty(PROPRIETA_ID_CONTROLLO, b.idControllo);
        barra->setObjectName(QStringLiteral("Barra%1").arg(indice));
        barra->setIconSize(QSize(16, 16));
        for (const int id : b.pulsanti) {
            if (id == 0)
                barra->addSeparator();
            else
                barra->addAction(m_azioni.value(id));
        }
        addToolBar(Qt::TopToolBarArea, barra);
        m_barre[indice] = barra;
        if (indice != BARRA_PRINCIPALE)
            barra->hide();
        ++indice;
    }
}

void CMainFrame::CreaPannelli()
{
    m_wndProjectBar = new CWorkspaceProjectBar(m_pDoc, this);
    m_wndPropsBar = new CWorkspacePropsBar(this);
    for (QDockWidget* pannello : {static_cast<QDockWidget*>(m_wndProjectBar), static_cast<QDockWidget*>(m_wndPropsBar)})
        pannello->setWindowIcon(Immagini::Striscia(g_nDitta == DITTA_LUMO ? 10 : 11));
    m_wndShortcuts = new CBarraScorciatoie(this);
    m_wndShortcuts->setObjectName(QStringLiteral("Scorciatoie"));
    for (const Scorciatoia& s : ComandiFrame::Scorciatoie())
        m_wndShortcuts->AggiungiPulsante(m_azioni.value(s.id), Immagini::Scorciatoia(s.immagine));

    addDockWidget(Qt::RightDockWidgetArea, m_wndProjectBar);
    addDockWidget(Qt::RightDockWidgetArea, m_wndPropsBar);
    splitDockWidget(m_wndProjectBar, m_wndPropsBar, Qt::Vertical);
    addDockWidget(Qt::LeftDockWidgetArea, m_wndShortcuts);
}

void CMainFrame::RipristinaLayout()
{
    CPluvinaApp& app = theApp();
    const QByteArray geometria =
        QByteArray::fromBase64(app.GetProfileString(WORKSPACE, QStringLiteral("Geometria")).toLatin1());
    const QByteArray barre = QByteArray::fromBase64(app.GetProfileString(WORKSPACE, QStringLiteral("Barre")).toLatin1());
    if (geometria.isEmpty() || !restoreGeometry(geometria)) {
        // The first start fills the screen.
        if (const QScreen* schermo = screen())
            setGeometry(schermo->availableGeometry());
        setWindowState(Qt::WindowMaximized);
    }
    m_bLayoutRipristinato = !barre.isEmpty() && restoreState(barre, VERSIONE_LAYOUT);
    // The toolbar and panes of the screen shown at start, whatever was shown
    // at exit.
    MostraBarra(BARRA_PRINCIPALE);
    MostraPannelliDi(m_pTabView->GetView(0));
}

void CMainFrame::SalvaLayout()
{
    // A screen hides panes only while its tab is active: the layout kept is
    // the one of the tab the program starts on.
    MostraPannelliDi(m_pTabView->GetView(0));
    CPluvinaApp& app = theApp();
    app.WriteProfileString(WORKSPACE, QStringLiteral("Geometria"), QString::fromLatin1(saveGeometry().toBase64()));
    app.WriteProfileString(WORKSPACE, QStringLiteral("Barre"),
                           QString::fromLatin1(saveState(VERSIONE_LAYOUT).toBase64()));
}

void CMainFrame::MostraBarra(int indice)
{
    for (int i = 0; i < NUMERO_BARRE; ++i)
        m_barre[i]->setVisible(i == indice);
}

LRESULT CMainFrame::OnTestiMenu()
{
    const QList<QAction*> menu = menuBar()->actions();
    int posizione = 0;
    for (const Menu& m : MenuPrincipale()) {
        QAction* voceMenu = menu.value(posizione++);
        if (!voceMenu)
            break;
        // A text the language lacks leaves the menu's own caption.
        const auto applica = [](QAction* azione, long id) {
            if (const QString testo = Testo(id); id != -1 && !testo.trimmed().isEmpty())
                azione->setText(testo);
        };
        auto testo = m.testi.begin();
        applica(voceMenu, *testo++);
        for (QAction* azione : voceMenu->menu()->actions()) {
            if (azione->isSeparator())
                continue;
            if (testo == m.testi.end())
                break;
            applica(azione, *testo++);
        }
    }

    // Every other caption of the frame follows the language too.
    for (auto it = m_azioni.cbegin(); it != m_azioni.cend(); ++it) {
        const int id = it.key();
        QAction* azione = it.value();
        if (const QString didascalia = Didascalia(id); !didascalia.isEmpty())
            azione->setText(didascalia);
        const QString suggerimento = Tooltip(id);
        const QString prompt = Prompt(id);
        // A name taken from the tooltip follows the language like the tooltip.
        if (azione->text().isEmpty() || azione->property("testoDaSuggerimento").toBool()) {
            azione->setText(suggerimento);
            azione->setProperty("testoDaSuggerimento", true);
        }
        azione->setStatusTip(prompt);
        const QString tooltip = suggerimento.isEmpty() || prompt.isEmpty() || prompt == suggerimento
                                    ? (suggerimento.isEmpty() ? prompt : suggerimento)
                                    : QStringLiteral("<b>%1</b><br/>%2").arg(suggerimento.toHtmlEscaped(),
                                                                            prompt.toHtmlEscaped());
        azione->setProperty(SUGGERIMENTO, tooltip);
        azione->setToolTip(tooltip);
        // The next update says again, in this language, what a greyed command needs.
        azione->setProperty(MOTIVO, QVariant());
    }
    int indice = 0;
    for (const BarraStrumenti& b : Barre())
        m_barre[indice++]->setWindowTitle(Testo(b.titolo));
    m_wndShortcuts->CaricaTesti();
    m_wndProjectBar->setWindowTitle(Testo(74330));
    m_wndPropsBar->setWindowTitle(Testo(70330));
    m_pTabView->CaricaTesti();
    if (m_pGraphView)
        m_pTabView->ImpostaEtichetta(m_pTabView->IndiceDi(m_pGraphView), Testo(390));
    const std::pair<QWidget*, long> etichette[] = {
        {m_pAnalisiResaView, 290}, {m_pListiniView, 380}, {m_pMultiCalcView, 128}, {m_pSelectCoilView, 129},
        {m_pMultiCalcViewGen, 165800}, {m_pDrycoolerView, 165810}, {m_pReportEditor, TESTO_REPORT_EDITOR},
        {m_pRecoveryView, TESTO_RECUPERO}, {m_pDisegniLumoView, 176710}};
    for (const auto& [membro, testo] : etichette) {
        if (membro)
            m_pTabView->ImpostaEtichetta(m_pTabView->IndiceDi(membro), Testo(testo));
    }
    return 1;
}

LRESULT CMainFrame::OnOpzioniCambiate()
{
    // Every coil screen speaks the new language at once, its lists of
    // materials and fluids too, not only the one in front.
    QWidget* attiva = VistaAttiva();
    bool attivaAggiornata = false;
    for (QWidget* vista : {m_pMonoView.data(), m_pEvapView.data(), m_pCondView.data()}) {
        if (CVistaTab* v = VistaTab(vista))
            v->CaricaTesti();
        if (vista) {
            SendMessage(vista, WM_OPZIONI_CAMBIATE);
            attivaAggiornata = attivaAggiornata || vista == attiva;
        }
    }
    if (!attivaAggiornata)
        SendMessage(attiva, WM_OPZIONI_CAMBIATE);
    // The other open screens (selections, batches, tools) follow too, the one in front included.
    for (int i = NUMERO_TAB_CALCOLO; m_pTabView && i < m_pTabView->NumeroTab(); ++i)
        if (CVistaTab* v = VistaTab(m_pTabView->GetView(i)))
            v->CaricaTesti();
    OnTestiMenu();
    m_wndStatusBar->ScriviArchivio();
    if (m_bInizializzato) {
        m_wndPropsBar->CreaProprieta();
        m_wndPropsBar->AggiornaOpzioni(false);
    }
    return 0;
}

// ---- status bar -----------------------------------------------------------------

LRESULT CMainFrame::OnAggiornaStato()
{
    m_wndStatusBar->ImpostaTesto(4, g_strUserName);
    if (m_nTabCorrente >= 1 && m_nTabCorrente <= static_cast<int>(std::size(TIPI_TAB))) {
        const TipoTab& tipo = TIPI_TAB[m_nTabCorrente - 1];
        m_wndStatusBar->ImpostaTesto(5, QString::fromLatin1(tipo.testo));
        m_wndStatusBar->ImpostaImmagine(5, tipo.immagine);
    }
    return 1;
}

void CMainFrame::AggiornaPannelliInattivo()
{
    // The customer of the calculation in front.
    m_wndStatusBar->ImpostaTesto(1, m_pDoc->m_strCliente);
    // No project or calculation open (an id below zero): the pane stays empty.
    const auto numero = [](int id) { return id >= 0 ? QString::number(id) : QString(); };
    m_wndStatusBar->ImpostaTesto(2, numero(m_pDoc->m_nIdProgetto));
    m_wndStatusBar->ImpostaTesto(3, numero(m_pDoc->m_nIdCaricato));
}

// ---- window events --------------------------------------------------------------

bool CMainFrame::event(QEvent* evento)
{
    if (const int messaggio = CMessaggio::NumeroDi(evento)) {
        auto* m = static_cast<CMessaggio*>(evento);
        m->SetRisultato(GestisciMessaggio(messaggio, m->wParam(), m->lParam()));
        PianificaAggiornamento();
        return true;
    }
    if (evento->type() == QEvent::StatusTip) {
        m_wndStatusBar->ImpostaTesto(0, static_cast<QStatusTipEvent*>(evento)->tip());
        return true;
    }
    return QMainWindow::event(evento);
}

bool CMainFrame::eventFilter(QObject* oggetto, QEvent* evento)
{
    // What the user does may change what the commands can do: their states
    // are brought up to date once the input has been handled.
    switch (evento->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        PianificaAggiornamento();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

void CMainFrame::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    if (!m_bInizializzato)
        ActivateFrame();
}

void CMainFrame::ActivateFrame()
{
    m_bInizializzato = true;
    if (!m_bLayoutRipristinato) {
        resizeDocks({m_wndShortcuts, m_wndProjectBar},
                    {CBarraScorciatoie::LARGHEZZA * logicalDpiX() / 96, LARGHEZZA_INIZIALE_PANNELLI}, Qt::Horizontal);
        resizeDocks({m_wndProjectBar, m_wndPropsBar}, {height() * 3 / 10, height() * 7 / 10}, Qt::Vertical);
    }
    m_pMonoView = VistaAttiva();
    m_wndPropsBar->CreaProprieta();
    m_wndPropsBar->AggiornaOpzioni(false);
    // No project is open yet: the tree lists the user's stored ones.
    m_wndProjectBar->CaricaProgetto(m_nTabCorrente, -1);
    OnAggiornaStato();
    PianificaAggiornamento();
}

void CMainFrame::closeEvent(QCloseEvent* evento)
{
    // Each screen holding unsaved work may keep the program open.
    for (int i = 0; i < m_pTabView->NumeroTab(); ++i) {
        CVistaTab* vista = VistaTab(m_pTabView->GetView(i));
        if (!vista || !vista->DaSalvare())
            continue;
        m_pTabView->SetActiveView(i);
        if (!vista->PuoChiudere()) {
            evento->ignore();
            return;
        }
    }
    SalvaLayout();
    QMainWindow::closeEvent(evento);
}

void CMainFrame::resizeEvent(QResizeEvent* evento)
{
    QMainWindow::resizeEvent(evento);
    if (m_wndProjectBar->isVisible() && !m_wndProjectBar->isFloating()
        && m_wndProjectBar->width() < LARGHEZZA_MINIMA_PROGETTI)
        resizeDocks({m_wndProjectBar}, {LARGHEZZA_MINIMA_PROGETTI}, Qt::Horizontal);
}

// ---- tabs -----------------------------------------------------------------------

void CMainFrame::OnCambiandoTab(int nuovo)
{
    if (QWidget* attiva = VistaAttiva()) {
        SendMessage(attiva, WM_TAB_DISATTIVATO, m_nTabPrecedente, m_nTabCorrente);
        if (CVistaTab* v = VistaTab(attiva))
            v->CalcoloProprio().Lascia(*m_pDoc);
    }
    m_nTabPrecedente = m_nTabCorrente;
    m_nTabCorrente = nuovo + 1;
}

void CMainFrame::OnCambioTab(int nuovo)
{
    QWidget* attiva = VistaAttiva();
    if (!attiva)
        return;
    if (nuovo < NUMERO_TAB_CALCOLO && m_pMonoView) {
        for (int i = NUMERO_TAB_CALCOLO; i < m_pTabView->NumeroTab(); ++i)
            m_pTabView->MostraTab(i);
    }
    m_pVistaDati = attiva;
    // The tab's panes come first, so that what the screen hides as it is
    // entered stays hidden.
    MostraPannelliDi(attiva);
    // What the document calls the current calculation is the one of the screen now in front.
    if (CVistaTab* v = VistaTab(attiva))
        v->CalcoloProprio().Entra(*m_pDoc);
    SendMessage(attiva, WM_TAB_ATTIVATO, m_nTabPrecedente, m_nTabCorrente);
    // The properties show the settings of the screen now in front.
    m_wndPropsBar->AggiornaOpzioni(false);
    OnAggiornaStato();
    MostraBarra(BarraDi(attiva));
    PianificaAggiornamento();
}

int CMainFrame::BarraDi(const QWidget* vista) const
{
    if (vista == m_pAnalisiResaView)
        return BARRA_ANALISI;
    if (vista == m_pDrycoolerView)
        return BARRA_DRYCOOLER;
    if (vista == m_pSelectCoilView)
        return BARRA_SELECT;
    if (vista == m_pMultiCalcView || vista == m_pMultiCalcViewGen || vista == m_pListiniView)
        return BARRA_MULTI;
    if (vista == m_pReportEditor)
        return BARRA_REPORT;
    if (vista == m_pRecoveryView)
        return BARRA_RECUPERO;
    // The calculation tabs, and the screens with no commands on a toolbar.
    return BARRA_PRINCIPALE;
}

void CMainFrame::MostraPannelliDi(const QWidget* vista)
{
    // The price list takes the whole width; every other screen starts with
    // the project and properties panes.
    const bool pannelli = !vista || vista != m_pListiniView;
    for (QDockWidget* pannello : {static_cast<QDockWidget*>(m_wndProjectBar), static_cast<QDockWidget*>(m_wndPropsBar),
                                  static_cast<QDockWidget*>(m_wndShortcuts)}) {
        const bool mostra = pannello == m_wndShortcuts || pannelli;
        if (pannello->isHidden() == mostra)
            pannello->setVisible(mostra);
    }
}

void CMainFrame::OnTabChiusa(int indice)
{
    // Tab numbers are places: the tabs after the closed one moved down.
    for (int* numero : {&m_nTabCorrente, &m_nTabPrecedente}) {
        if (*numero > indice + 1)
            --*numero;
    }
    OnAggiornaStato();
    PianificaAggiornamento();
}

void CMainFrame::OnSchermataCreata(int indice, QWidget* vista)
{
    if (indice == 1)
        m_pEvapView = vista;
    else if (indice == 2)
        m_pCondView = vista;
    if (CVistaTab* v = VistaTab(vista)) {
        m_bSchermataDifferita = true;
        v->OnInitialUpdateDifferito();
        m_bSchermataDifferita = false;
    }
}

void CMainFrame::AttivaTab(QWidget* pVista)
{
    if (!pVista || m_pTabView->NumeroTab() < 4)
        return;
    for (int i = NUMERO_TAB_CALCOLO; i < m_pTabView->NumeroTab(); ++i) {
        if (m_pTabView->GetView(i) == pVista) {
            m_pTabView->MostraTab(i);
            m_pTabView->SetActiveView(i);
            return;
        }
    }
}

bool CMainFrame::CreaSchermata(QPointer<QWidget>& membro, const char* classe, const QString& etichetta,
                               const std::function<void(QWidget*)>& prima, const std::function<void(QWidget*)>& dopo)
{
    if (!m_pMonoView)
        m_pMonoView = VistaAttiva();
    if (membro)
        return false;
    QWidget* vista = m_pTabView->AddView(etichetta, QString::fromLatin1(classe), m_pDoc, QString(), false);
    membro = vista;
    if (prima)
        prima(vista);
    if (CVistaTab* v = VistaTab(vista))
        v->OnInitialUpdate();
    if (dopo)
        dopo(vista);
    return true;
}

// ---- the screens the frame opens -------------------------------------------------

void CMainFrame::OnAnalisiResa()
{
    if (!m_pMonoView)
        m_pMonoView = VistaAttiva();
    if (!m_pVistaDati || m_pVistaDati == m_pGraphView || m_pVistaDati == m_pListiniView)
        m_pVistaDati = m_pMonoView;
    CVistaTab* dati = VistaTab(m_pVistaDati);
    if (dati && !dati->VerificaRanghiCircuiti())
        return;
    CreaSchermata(m_pAnalisiResaView, "CAnalisiResaView", Testo(290), [dati](QWidget* nuova) {
        if (dati)
            dati->PassaDati(nuova);
    });
    AttivaTab(m_pAnalisiResaView);
}

void CMainFrame::OnListini()
{
    if (theApp().GetProfileInt(OPTIONS, QStringLiteral("Prezzi"), 0) == 0)
        return;
    if (g_nDitta != DITTA_LUMO)
        CreaSchermata(m_pListiniView, "CListiniView", Testo(380));
    AttivaTab(m_pListiniView);
}

LRESULT CMainFrame::OnApriMultiCalc(WPARAM tipo, LPARAM freon)
{
    CreaSchermata(m_pMultiCalcView, "CMultiCalcView", Testo(128));
    if (CVistaTab* v = VistaTab(m_pMultiCalcView))
        v->ImpostaTipoBatteria(tipo, freon);
    AttivaTab(m_pMultiCalcView);
    return 0;
}

LRESULT CMainFrame::OnApriSelectCoil(WPARAM tipo)
{
    if (!m_pMonoView)
        m_pMonoView = VistaAttiva();
    if (!m_pVistaDati)
        m_pVistaDati = m_pMonoView;
    CreaSchermata(m_pSelectCoilView, "CSelectCoilView", Testo(129), {}, [this](QWidget* nuova) {
        if (CVistaTab* dati = VistaTab(m_pVistaDati))
            dati->CollegaDati(nuova);
    });
    if (CVistaTab* v = VistaTab(m_pSelectCoilView))
        v->ImpostaTipoBatteria(tipo, 0);
    AttivaTab(m_pSelectCoilView);
    return 0;
}

LRESULT CMainFrame::OnMostraReportEditor()
{
    if (!m_pReportEditor)
        return -1;
    const int indice = m_pTabView->IndiceDi(m_pReportEditor);
    if (indice >= NUMERO_TAB_CALCOLO) {
        m_pTabView->SetActiveView(indice);
        return -1;
    }
    m_pTabView->AggiungiFinestra(m_pReportEditor, Testo(TESTO_REPORT_EDITOR));
    m_pTabView->SetActiveView(m_pTabView->NumeroTab() - 1);
    return -1;
}

// ---- sheets and dialogs ------------------------------------------------------------

bool CMainFrame::EseguiFoglioOpzioni(int modo)
{
    bool accettato = false;
    ConImpostazioniDavanti([modo, &accettato] {
        COptions foglio(nullptr, modo);
        accettato = EseguiModale(foglio) == IDOK;
    });
    return accettato;
}

void CMainFrame::ConImpostazioniDavanti(const std::function<void()>& comando)
{
    auto* proprie =
        reinterpret_cast<std::optional<ImpostazioniCalcolo>*>(SendMessage(VistaAttiva(), WM_IMPOSTAZIONI_PROPRIE));
    if (m_bImpostazioniDavanti || !proprie || !*proprie) {
        comando();
        return;
    }
    // Inside, the settings in use are already the screen's: a nested call
    // would swap in the copy the screen gets back only at the end.
    const QScopedValueRollback dentro(m_bImpostazioniDavanti, true);
    const CImpostazioniInUso impostazioni(*proprie);
    comando();
}

void CMainFrame::OnOpzioni()
{
    if (!m_pMonoView)
        m_pMonoView = VistaAttiva();
    const QString lingua = g_strLanguage;
    const int ditta = g_nDitta;
    if (EseguiFoglioOpzioni(1)) {
        // Stored reference data (material and fluid names) stay as they are:
        // the screens show them in the working language themselves.
        if (g_strLanguage != lingua)
            OnOpzioniCambiate();
        for (QWidget* w : findChildren<QWidget*>())
            w->update();
    }
    if (g_nDitta != ditta) {
        SendMessage(VistaAttiva(), WM_DITTA_CAMBIATA, static_cast<WPARAM>(ditta), g_nDitta);
        m_wndStatusBar->ImpostaImmagine(0, Immagini::LogoEdizione(g_nDitta));
    }
}

void CMainFrame::OnStampaTutti()
{
    m_registro.Apri(QStringLiteral("CStampaTutti"), this);
    if (CVistaTab* v = VistaTab(VistaAttiva()))
        v->NessunaAzione();
}

void CMainFrame::OnCalcoloPrezzi()
{
    if (m_registro.Disponibile(QStringLiteral("CPrezziLumoSheet"), this))
        m_registro.Apri(QStringLiteral("CPrezziLumoSheet"), this);
}

void CMainFrame::OnManuale(int id)
{
    for (const DocumentoPdf& d : DOCUMENTI_PDF) {
        if (d.id != id)
            continue;
        // The company's documents sit in the installation folder, the
        // program's working folder; a missing one is named with that folder.
        const QString nome = QString::fromUtf8(d.file);
        const QString file = QDir::current().filePath(nome);
        if (!QFileInfo(file).isFile())
            MessageBox(Testo(TESTO_DOCUMENTO_MANCANTE).arg(nome, QDir::toNativeSeparators(QDir::currentPath())), {},
                       MB_OK | MB_ICONINFORMATION, this);
        else if (!OpenLink(file))
            MessageBox(Testo(TESTO_DOCUMENTO_NON_APERTO).arg(QDir::toNativeSeparators(file)), {},
                       MB_OK | MB_ICONWARNING, this);
        return;
    }
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg dialogo(this);
    EseguiModale(dialogo);
}

void CMainFrame::OnImpostaStampante()
{
    QPrintDialog dialogo(&theApp().Stampante(), this);
    dialogo.setWindowTitle(Testo(70260).remove(QLatin1Char('&')));
    EseguiModale(dialogo);
}

// ---- private messages ---------------------------------------------------------------

LRESULT CMainFrame::GestisciMessaggio(int messaggio, WPARAM wParam, LPARAM lParam)
{
    switch (messaggio) {
    case WM_AGGIORNA_STATO: return OnAggiornaStato();
    case WM_OPZIONI_CAMBIATE: return OnOpzioniCambiate();
    case WM_APRI_MULTICALC: return OnApriMultiCalc(wParam, lParam);
    case WM_MOSTRA_REPORTEDITOR: return OnMostraReportEditor();
    case WM_TESTI_MENU: return OnTestiMenu();
    case WM_AGGIORNA_PROGETTO: return OnAggiornaProgetto(wParam, lParam);
    case WM_APRI_SELECTCOIL: return OnApriSelectCoil(wParam);
    case WM_MOSTRA_PANNELLI: return OnMostraPannelli(wParam, lParam);
    case WM_REGISTRA_REPORTEDITOR:
        m_pReportEditor = reinterpret_cast<QWidget*>(wParam);
        return 1;
    case WM_APRI_CALCOLO: return OnApriCalcolo(wParam, lParam);
    case WM_PROPRIETA_CALCOLO: return OnProprietaCalcolo(lParam);
    default: return 0;
    }
}

LRESULT CMainFrame::OnAggiornaProgetto(WPARAM tipo, LPARAM idProgetto)
{
    // The list of the user's projects is read when the window is first shown:
    // the screens' start-up resets before it would each read it in vain. A
    // screen made later resets only itself.
    if ((!m_bInizializzato || m_bSchermataDifferita) && static_cast<int>(idProgetto) == -1)
        return -1;
    m_wndProjectBar->CaricaProgetto(static_cast<int>(tipo), static_cast<int>(idProgetto));
    if (m_bInizializzato)
        m_wndPropsBar->AggiornaOpzioni(false);
    return -1;
}

LRESULT CMainFrame::OnMostraPannelli(WPARAM quali, LPARAM mostra)
{
    std::vector<QDockWidget*> pannelli;
    if (quali == 1)
        pannelli = {m_wndProjectBar, m_wndPropsBar, m_wndShortcuts};
    else if (quali == 2)
        pannelli = {m_wndShortcuts};
    for (QDockWidget* p : pannelli) {
        if (p->isVisible() != (mostra != 0))
            p->setVisible(mostra != 0);
    }
    return 1;
}

LRESULT CMainFrame::OnApriCalcolo(WPARAM codice, LPARAM scelto)
{
    const int id = static_cast<int>(codice / 10);
    // Already chosen (a save that found the calculation stored by another
    // user): no question, and into the screen that saved it.
    const int tab = scelto ? m_nTabCorrente : static_cast<int>(codice % 10);
    if (!scelto && MessageBox(Testo(74360) + QStringLiteral(" %1 ?").arg(id), {}, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return -1;
    QWidget* vista = VistaAttiva() ? VistaAttiva() : m_pMonoView.data();
    if (tab != m_nTabCorrente) {
        g_bAttivazioneNormale = false;
        m_pTabView->SetActiveView(tab - 1);
        vista = m_pTabView->GetView(tab - 1) ? m_pTabView->GetView(tab - 1) : m_pMonoView.data();
        g_bAttivazioneNormale = true;
    }
    CVistaTab* v = VistaTab(vista);
    // The load gives the document the calculation's id: one that fails
    // leaves the open calculation's ids as they were, so that a save of it
    // does not go over the calculation asked for.
    const int caricato = m_pDoc->m_nIdCaricato;
    m_pDoc->m_nIdCaricato = id;
    m_pDoc->m_bCaricato = true;
    if (v) {
        v->m_bIdPreimpostato = true;
        v->CaricaCalcolo();
        v->m_bIdPreimpostato = false;
    }
    m_pDoc->m_bCaricato = false;
    if (m_pDoc->m_nIdCalcolo != id)
        m_pDoc->m_nIdCaricato = caricato;
    return -1;
}

LRESULT CMainFrame::OnProprietaCalcolo(LPARAM mostra)
{
    m_wndPropsBar->AggiornaOpzioni(mostra == 0);
    return -1;
}
