#include "CTabFormView.h"

#include "CPaginaTab.h"
#include "CRegistroSchermate.h"
#include "CVistaTab.h"
#include "Messaggi.h"

#include <QSignalBlocker>
#include <QStackedWidget>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Folder-like tabs in soft colours; the active one joins the page below it.
constexpr const char* STILE_TAB = R"(
QTabBar::tab {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfcfe, stop:1 #d9e0ee);
    border: 1px solid #9ba6bf; border-bottom: none;
    border-top-left-radius: 7px; border-top-right-radius: 7px;
    padding: 4px 16px; margin-right: 2px; margin-top: 3px; min-width: 56px;
}
QTabBar::tab:selected { background: #ffffff; margin-top: 0px; color: #1d3a78; }
QTabBar::tab:hover:!selected { background: #eef2fa; }
)";

} // namespace

CTabFormView::CTabFormView(const CRegistroSchermate& registro, QWidget* genitore)
    : QWidget(genitore), m_registro(registro), m_barra(new QTabBar(this)), m_pila(new QStackedWidget(this))
{
    m_barra->setExpanding(false);
    m_barra->setUsesScrollButtons(true);
    m_barra->setDrawBase(true);
    // A tab that closes while active gives way to the one used before it.
    m_barra->setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
    m_barra->setStyleSheet(QString::fromLatin1(STILE_TAB));
    m_pila->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_barra);
    layout->addWidget(m_pila, 1);
    connect(m_barra, &QTabBar::currentChanged, this, &CTabFormView::OnCambioBarra);
    // Ctrl+Tab and Ctrl+PgDown go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to the one before.
    for (const auto& [tasto, passo] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto* scorciatoia = new QShortcut(tasto, this);
        scorciatoia->setContext(Qt::WidgetWithChildrenShortcut);
        connect(scorciatoia, &QShortcut::activated, this, [this, passo = passo] { TabVicina(passo); });
    }
}

void CTabFormView::TabVicina(int passo)
{
    const int n = m_barra->count();
    for (int i = 1; i < n; ++i) {
        const int indice = ((m_barra->currentIndex() + passo * i) % n + n) % n;
        if (m_barra->isTabVisible(indice) && m_barra->isTabEnabled(indice)) {
            m_barra->setCurrentIndex(indice);
            return;
        }
    }
}

QWidget* CTabFormView::AddView(const QString& etichetta, const QString& classe, CPluvinaDoc* doc,
                               const QString& tooltip, bool initialUpdate)
{
    QWidget* vista = m_registro.CreaVistaDi(classe, doc, m_pila);
    Aggiungi(vista, etichetta, tooltip);
    if (initialUpdate) {
        if (CVistaTab* v = VistaTab(vista))
            v->OnInitialUpdate();
    }
    return vista;
}

void CTabFormView::AddViewDifferita(const QString& etichetta, const QString& classe, CPluvinaDoc* doc,
                                    const QString& tooltip)
{
    m_differite.insert(Aggiungi(nullptr, etichetta, tooltip), {classe, doc});
}

void CTabFormView::CreaSchermataDifferita(CPaginaTab* pagina)
{
    const auto differita = m_differite.constFind(pagina);
    if (differita == m_differite.constEnd())
        return;
    const SchermataDifferita da = *differita;
    m_differite.erase(differita);
    QWidget* vista = m_registro.CreaVistaDi(da.classe, da.doc, m_pila);
    pagina->ImpostaSchermata(vista);
    emit SchermataCreata(m_pila->indexOf(pagina), vista);
}

void CTabFormView::AggiungiFinestra(QWidget* finestra, const QString& etichetta, const QString& tooltip)
{
    Aggiungi(finestra, etichetta, tooltip);
}

CPaginaTab* CTabFormView::Aggiungi(QWidget* schermata, const QString& etichetta, const QString& tooltip)
{
    auto* pagina = new CPaginaTab(schermata, m_pila);
    connect(pagina, &CPaginaTab::SchermataChiusa, this, &CTabFormView::OnSchermataChiusa);
    m_pila->addWidget(pagina);
    m_arrTooltip.append(tooltip);
    // The first tab becomes current as it is added, without a change of tab.
    if (!m_attiva && m_pila->count() == 1)
        m_attiva = pagina;
    const int indice = m_barra->addTab(etichetta);
    m_barra->setTabToolTip(indice, tooltip.left(MAX_TOOLTIP));
    return pagina;
}

QWidget* CTabFormView::GetView(int indice) const
{
    const auto* pagina =
        indice == -1 ? m_attiva.data() : qobject_cast<const CPaginaTab*>(m_pila->widget(indice));
    return pagina ? pagina->Schermata() : nullptr;
}

int CTabFormView::NumeroTab() const
{
    return m_pila->count();
}

int CTabFormView::IndiceDi(const QWidget* vista) const
{
    if (!vista)
        return -1;
    for (int i = 0; i < m_pila->count(); ++i)
        if (GetView(i) == vista)
            return i;
    return -1;
}

void CTabFormView::SetActiveView(int indice)
{
    if (indice >= 0 && indice < m_barra->count())
        m_barra->setCurrentIndex(indice);
}

void CTabFormView::MostraTab(int indice)
{
    m_barra->setTabVisible(indice, true);
}

void CTabFormView::NascondiTab(int indice)
{
    m_barra->setTabVisible(indice, false);
}

bool CTabFormView::TabVisibile(int indice) const
{
    return m_barra->isTabVisible(indice);
}

void CTabFormView::ImpostaEtichetta(int indice, const QString& etichetta)
{
    m_barra->setTabText(indice, etichetta);
}

void CTabFormView::ImpostaTooltip(int indice, const QString& tooltip)
{
    if (indice < 0 || indice >= m_arrTooltip.size())
        return;
    m_arrTooltip[indice] = tooltip;
    m_barra->setTabToolTip(indice, tooltip.left(MAX_TOOLTIP));
}

QString CTabFormView::Tooltip(int indice) const
{
    return m_barra->tabToolTip(indice);
}

void CTabFormView::OnCambioBarra(int nuovo)
{
    const QPointer<CPaginaTab> pagina = qobject_cast<CPaginaTab*>(m_pila->widget(nuovo));
    if (!pagina || pagina == m_attiva)
        return;
    emit CambiandoTab(nuovo);
    SendMessage(GetView(-1), WM_TAB_FORM_USCITA);
    // The screen left may have closed the tab being entered as it went: the
    // bar then shows the active screen's tab again.
    if (!pagina) {
        const QSignalBlocker blocco(m_barra);
        m_barra->setCurrentIndex(m_pila->indexOf(m_attiva));
        return;
    }
    CreaSchermataDifferita(pagina);
    m_attiva = pagina;
    m_pila->setCurrentWidget(pagina);
    SendMessage(GetView(-1), WM_TAB_FORM_ENTRATA);
    emit CambioTab(m_pila->indexOf(pagina));
}

void CTabFormView::OnSchermataChiusa(CPaginaTab* pagina)
{
    const int indice = m_pila->indexOf(pagina);
    if (indice < 0)
        return;
    const bool attiva = pagina == m_attiva;
    if (attiva)
        m_attiva = nullptr;
    m_arrTooltip.removeAt(indice);
    {
        // The bar and the stack lose the same place before anyone hears of it.
        const QSignalBlocker blocco(m_barra);
        m_barra->removeTab(indice);
        m_pila->removeWidget(pagina);
    }
    emit TabChiusa(indice);
    // The active screen went: the tab the bar now shows is entered.
    if (attiva)
        OnCambioBarra(m_barra->currentIndex());
    else if (m_attiva)
        m_pila->setCurrentWidget(m_attiva);
}
