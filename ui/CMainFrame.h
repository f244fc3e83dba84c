#pragma once
#include "ComandiFrame.h"
#include "Messaggi.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class CBarraScorciatoie;
class CBarraStato;
class CInitTabView;
class CPluvinaDoc;
class CRegistroSchermate;
class CWorkspaceProjectBar;
class CWorkspacePropsBar;
class QToolBar;

// False only while the frame switches tabs to open a stored calculation: the
// condenser and evaporator screens then skip their first-activation reset.
extern bool g_bAttivazioneNormale;

// The program's one top-level window. It owns the calculation document, the
// menu bar, the toolbars (one shown at a time, by the active screen), the
// status bar, the "Shortcuts" bar, the project and properties panes and the
// tab view in the centre. It turns commands into actions: a command goes to
// the active screen first, then to the frame's own handlers, then to the
// application's (About, print setup, exit). It opens each further screen as a
// tab the first time it is asked for and re-activates it afterwards, runs the
// sheets and dialogs of its menus and answers the screens' private messages.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The frame with its document and the first calculation screen, or null
    // when the document cannot start (no calculation database).
    static std::unique_ptr<CMainFrame> Crea(const CRegistroSchermate& registro);
    ~CMainFrame() override;

    CPluvinaDoc* Documento() const { return m_pDoc; }
    CInitTabView* TabView() const { return m_pTabView; }
    // The screen of the active tab, or null.
    QWidget* VistaAttiva() const;

    // The action of a command id (menus, toolbars, accelerators, shortcuts).
    QAction* Azione(int id) const { return m_azioni.value(id); }
    QToolBar* Barra(ComandiFrame::IndiceBarra indice) const { return m_barre[indice]; }
    CBarraStato* BarraStato() const { return m_wndStatusBar; }
    CBarraScorciatoie* Scorciatoie() const { return m_wndShortcuts; }
    CWorkspaceProjectBar* PannelloProgetto() const { return m_wndProjectBar; }
    CWorkspacePropsBar* PannelloProprieta() const { return m_wndPropsBar; }

    // Runs a command as the menus and toolbars do.
    void EseguiComando(int id);
    // Brings the commands' enabled and checked states and the idle status
    // panes up to date.
    void AggiornaComandi();
    // Whether `id` is enabled, and checked, on the active tab now.
    std::pair<bool, bool> StatoComando(int id) const;
    // What the active screen says would enable command `id` while it is greyed ("" when nothing).
    QString MotivoComando(int id) const;

    // Runs `comando` on the calculation settings the screen in front rates
    // with: its own when it keeps them (the program's then left as they are),
    // else the program's. A call made while one runs works on the same ones.
    void ConImpostazioniDavanti(const std::function<void()>& comando);

    // Makes the tab of a screen opened by the frame visible and active;
    // the three calculation tabs are not searched.
    void AttivaTab(QWidget* pVista);

    // Puts the language texts into the menu bar and into every other caption
    // of the frame.
    LRESULT OnTestiMenu();
    // After the options changed the working language.
    LRESULT OnOpzioniCambiate();
    // Refreshes status panes 4 (operator) and 5 (kind of the current tab).
    LRESULT OnAggiornaStato();

    int m_nTabPrecedente = 0; // tab number current before the last change
    int m_nTabCorrente = 1;   // tab number (index + 1) of the current tab
    bool m_bInizializzato = false;

    // The screens by their place in the program; each made once.
    QPointer<QWidget> m_pMonoView, m_pAnalisiResaView, m_pSelectCoilView, m_pCondView, m_pEvapView,
        m_pMultiCalcView, m_pListiniView, m_pMultiCalcViewGen, m_pDrycoolerView, m_pGraphView, m_pRecoveryView,
        m_pDisegniLumoView;
    // The report window shown as the "Report editor" tab.
    QPointer<QWidget> m_pReportEditor;
    // The screen active when the tab last changed: where the coil data for
    // the optimisation and capacity-analysis screens come from.
    QPointer<QWidget> m_pVistaDati;

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    explicit CMainFrame(const CRegistroSchermate& registro);

    void CreaAzioni();
    void CreaMenu();
    void CreaBarre();
    void CreaPannelli();
    void RipristinaLayout();
    void SalvaLayout();
    void ActivateFrame();

    void OnCambiandoTab(int nuovo);
    void OnCambioTab(int nuovo);
    void OnTabChiusa(int indice);
    // The first update of the evaporator or condenser screen, made as its
    // tab is first entered.
    void OnSchermataCreata(int indice, QWidget* vista);
    // The toolbar of a screen's tab.
    int BarraDi(const QWidget* vista) const;
    // Shows that toolbar and hides the others.
    void MostraBarra(int indice);
    // The panes of a screen's tab as the frame sets them, before the screen
    // hides any of them itself.
    void MostraPannelliDi(const QWidget* vista);
    void PianificaAggiornamento();
    void AggiornaPannelliInattivo();

    LRESULT GestisciMessaggio(int messaggio, WPARAM wParam, LPARAM lParam);
    LRESULT OnApriMultiCalc(WPARAM tipo, LPARAM freon);
    LRESULT OnApriSelectCoil(WPARAM tipo);
    LRESULT OnMostraReportEditor();
    LRESULT OnAggiornaProgetto(WPARAM tipo, LPARAM idProgetto);
    LRESULT OnMostraPannelli(WPARAM quali, LPARAM mostra);
    LRESULT OnApriCalcolo(WPARAM codice, LPARAM scelto);
    LRESULT OnProprietaCalcolo(LPARAM mostra);

    // Makes the screen of `classe` as a new tab when `membro` is empty;
    // `prima` runs before its first update, `dopo` after it.
    bool CreaSchermata(QPointer<QWidget>& membro, const char* classe, const QString& etichetta,
                       const std::function<void(QWidget*)>& prima = {},
                       const std::function<void(QWidget*)>& dopo = {});
    void OnAnalisiResa();
    void OnListini();
    void OnOpzioni();
    // The options sheet in `modo` (1 the program's options, 2 the calculation
    // parameters); true when it was closed with OK.
    bool EseguiFoglioOpzioni(int modo);
    void OnStampaTutti();
    void OnCalcoloPrezzi();
    void OnManuale(int id);
    void OnAppAbout();
    void OnImpostaStampante();

    // The frame's own update rule for a command, when it has one.
    std::optional<std::pair<bool, bool>> RegolaPropria(int id) const;

    const CRegistroSchermate& m_registro;
    CPluvinaDoc* m_pDoc = nullptr;
    bool m_bImpostazioniDavanti = false; // inside ConImpostazioniDavanti
    CInitTabView* m_pTabView = nullptr;
    CBarraStato* m_wndStatusBar = nullptr;
    CBarraScorciatoie* m_wndShortcuts = nullptr;
    CWorkspaceProjectBar* m_wndProjectBar = nullptr;
    CWorkspacePropsBar* m_wndPropsBar = nullptr;
    std::array<QToolBar*, ComandiFrame::NUMERO_BARRE> m_barre{};
    QHash<int, QAction*> m_azioni;
    QHash<int, std::function<void()>> m_gestori;
    bool m_bAggiornamentoPianificato = false;
    bool m_bLayoutRipristinato = false;
    // A screen made after start-up is having its first update.
    bool m_bSchermataDifferita = false;
};
