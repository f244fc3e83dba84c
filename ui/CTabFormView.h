#pragma once
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class CPaginaTab;
class CPluvinaDoc;
class CRegistroSchermate;
class QStackedWidget;
class QTabBar;

// The tab view that fills the main window: every screen is one tab, tabs are
// appended, each carries a tooltip of its own. A screen that closes itself
// takes its tab with it, so tab i always shows the screen of page i. When the
// active tab changes, the signals and the tab messages go out in this order:
// CambiandoTab (the frame leaves the old screen), WM_TAB_FORM_USCITA to the
// old screen, the switch, WM_TAB_FORM_ENTRATA to the new screen, CambioTab
// (the frame enters the new screen).
class CTabFormView : public QWidget {
    Q_OBJECT
public:
    // Longest tooltip a tab shows.
    static constexpr int MAX_TOOLTIP = 79;

    explicit CTabFormView(const CRegistroSchermate& registro, QWidget* genitore = nullptr);

    // Makes a screen of `classe` on `doc` as the new last tab; with
    // `initialUpdate` it also gets its first update. The tab view owns it.
    QWidget* AddView(const QString& etichetta, const QString& classe, CPluvinaDoc* doc, const QString& tooltip,
                     bool initialUpdate);
    // Adds a tab whose screen of `classe` on `doc` is made when the tab is
    // first entered (SchermataCreata says so before it is entered); until
    // then GetView gives null for it.
    void AddViewDifferita(const QString& etichetta, const QString& classe, CPluvinaDoc* doc, const QString& tooltip);
    // Hosts a window made elsewhere (the report editor) as the new last tab.
    void AggiungiFinestra(QWidget* finestra, const QString& etichetta, const QString& tooltip = {});

    // -1 the active screen (null without tabs); an index out of range null.
    QWidget* GetView(int indice) const;
    int NumeroTab() const;
    // The index of the tab showing `vista`, or -1.
    int IndiceDi(const QWidget* vista) const;

    // Makes that tab the active one, with every notification of a change.
    void SetActiveView(int indice);
    // Shows a tab again that was hidden.
    void MostraTab(int indice);
    void NascondiTab(int indice);
    bool TabVisibile(int indice) const;

    void ImpostaEtichetta(int indice, const QString& etichetta);
    void ImpostaTooltip(int indice, const QString& tooltip);
    QString Tooltip(int indice) const;

    QTabBar* BarraTab() const { return m_barra; }

signals:
    void CambiandoTab(int nuovo);
    void CambioTab(int nuovo);
    // The tab at `indice` went with its screen; the later tabs moved down one.
    void TabChiusa(int indice);
    // The screen of a tab added by AddViewDifferita was made, as it is entered.
    void SchermataCreata(int indice, QWidget* vista);

private:
    void OnCambioBarra(int nuovo);
    // Enters the next visible tab after the active one (`passo` 1) or before
    // it (-1), round the end, as a tabbed window does on Ctrl+Tab.
    void TabVicina(int passo);
    void OnSchermataChiusa(CPaginaTab* pagina);
    void CreaSchermataDifferita(CPaginaTab* pagina);
    // Each screen sits in a page of its own that scrolls where the window
    // is smaller than the screen's least size; a page made without one waits
    // for its screen.
    CPaginaTab* Aggiungi(QWidget* schermata, const QString& etichetta, const QString& tooltip);

    const CRegistroSchermate& m_registro;
    QTabBar* m_barra;
    QStackedWidget* m_pila;
    // The page whose screen is active: null only while no tab is, or after
    // the active screen closed itself until the next tab is entered.
    QPointer<CPaginaTab> m_attiva;
    QStringList m_arrTooltip;
    struct SchermataDifferita {
        QString classe;
        CPluvinaDoc* doc;
    };
    QHash<const CPaginaTab*, SchermataDifferita> m_differite;
};
