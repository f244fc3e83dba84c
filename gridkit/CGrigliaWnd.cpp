#include "CGrigliaWnd.h"

#include "CDelegatoGriglia.h"
#include "CDialogoFormatoCelle.h"
#include "CDialogoTrova.h"
#include "CIntestazioneGriglia.h"
#include "CParametriGriglia.h"
#include "CPittoreCella.h"
#include "Interazione.h"
#include "TestiGriglia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

// Asks the grid before any cell becomes current, whoever moves it (mouse,
// keys, the program).
class CSelezioneGriglia : public QItemSelectionModel {
public:
    CSelezioneGriglia(QAbstractItemModel* modello, CGrigliaWnd* griglia)
        : QItemSelectionModel(modello, griglia), m_griglia(griglia)
    {
    }

    void setCurrentIndex(const QModelIndex& indice, QItemSelectionModel::SelectionFlags comando) override
    {
        if (indice.isValid() && indice != currentIndex() && !m_griglia->ConsentiCorrente(indice))
            return;
        QItemSelectionModel::setCurrentIndex(indice, comando);
    }

private:
    CGrigliaWnd* m_griglia;
};

CGrigliaWnd::CGrigliaWnd(QWidget* genitore)
    : QTableView(genitore)
    , m_propri(new CParametriGriglia(this))
    , m_delegato(new CDelegatoGriglia(this))
{
    auto* orizzontale = new CIntestazioneGriglia(Qt::Horizontal, this);
    auto* verticale = new CIntestazioneGriglia(Qt::Vertical, this);
    setHorizontalHeader(orizzontale);
    setVerticalHeader(verticale);
    setItemDelegate(m_delegato);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::SelectedClicked);
    setWordWrap(false);
    m_modificaAlClic = new QTimer(this);
    m_modificaAlClic->setSingleShot(true);
    connect(m_modificaAlClic, &QTimer::timeout, this, [this] {
        if (!StaModificando())
            edit(currentIndex(), AllEditTriggers, nullptr);
    });
    setGridStyle(Qt::SolidLine);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int s) { OnClickCella(0, s + 1, QGuiApplication::keyboardModifiers()); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int s) { OnClickCella(s + 1, 0, QGuiApplication::keyboardModifiers()); });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int s) { OnDoppioClickCella(0, s + 1, QGuiApplication::keyboardModifiers()); });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int s) { OnDoppioClickCella(s + 1, 0, QGuiApplication::keyboardModifiers()); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &CGrigliaWnd::ColonnaRidimensionata);
    if (auto* angolo = findChild<QAbstractButton*>())
        angolo->installEventFilter(this);

    SetParametri(nullptr);
}

CGrigliaWnd::~CGrigliaWnd()
{
    // Lent parameters that outlive the grid no longer reach it.
    if (m_parametri != m_propri)
        disconnect(m_parametri, nullptr, this, nullptr);
}

void CGrigliaWnd::SetParametri(CParametriGriglia* parametri)
{
    if (!parametri)
        parametri = m_propri;
    if (m_parametri)
        disconnect(m_parametri, nullptr, this, nullptr);
    QItemSelectionModel* vecchia = selectionModel();
    m_parametri = parametri;
    setModel(parametri);
    // The view made a plain selection model of its own; ours replaces it.
    QItemSelectionModel* predefinita = selectionModel();
    setSelectionModel(new CSelezioneGriglia(parametri, this));
    predefinita->deleteLater();
    if (vecchia)
        vecchia->deleteLater();
    static_cast<CIntestazioneGriglia*>(horizontalHeader())->SetParametri(parametri);
    static_cast<CIntestazioneGriglia*>(verticalHeader())->SetParametri(parametri);
    connect(parametri, &CParametriGriglia::righeCambiate, this, &CGrigliaWnd::SincronizzaRighe);
    connect(parametri, &CParametriGriglia::colonneCambiate, this, &CGrigliaWnd::SincronizzaColonne);
    connect(parametri, &CParametriGriglia::copertureCambiate, this, &CGrigliaWnd::SincronizzaCoperture);
    connect(parametri, &QAbstractItemModel::modelReset, this, &CGrigliaWnd::SincronizzaTutto);
    connect(parametri, &CParametriGriglia::cellaCambiataDaUtente, this, &CGrigliaWnd::cellaCambiata);
    // Lent parameters may go before the grid (a screen's member, destroyed
    // before the screen's child windows): the grid goes back to its own.
    if (parametri != m_propri)
        connect(parametri, &QObject::destroyed, this, [this] { SetParametri(nullptr); });
    m_corrente = {};
    SincronizzaTutto();
}

void CGrigliaWnd::Inizializza()
{
    OnInizializza();
    SincronizzaTutto();
}

// ---------------------------------------------------------------- views of the parameters

void CGrigliaWnd::SincronizzaTutto()
{
    SincronizzaColonne(0, m_parametri->NumeroColonne());
    SincronizzaRighe(0, m_parametri->NumeroRighe());
    SincronizzaCoperture();
}

void CGrigliaWnd::SincronizzaRighe(int da, int a)
{
    const CParametriGriglia& g = *m_parametri;
    QHeaderView* vh = verticalHeader();
    m_sincronizzando = true;
    if (da <= 0) {
        horizontalHeader()->setVisible(!g.RigaNascosta(0) && g.AltezzaRiga(0) > 0);
        if (vh->defaultSectionSize() != g.AltezzaPredefinita() && g.AltezzaPredefinita() > 0)
            vh->setDefaultSectionSize(g.AltezzaPredefinita());
        horizontalHeader()->updateGeometry();
    }
    for (int r = std::max(da, 1); r <= std::min(a, g.NumeroRighe()); ++r) {
        const int altezza = g.AltezzaRiga(r);
        const bool nascosta = g.RigaNascosta(r) || altezza <= 0;
        if (isRowHidden(r - 1) != nascosta)
            setRowHidden(r - 1, nascosta);
        if (!nascosta && vh->sectionSize(r - 1) != altezza)
            vh->resizeSection(r - 1, altezza);
    }
    m_sincronizzando = false;
    updateGeometries();
    viewport()->update();
}

void CGrigliaWnd::SincronizzaColonne(int da, int a)
{
    const CParametriGriglia& g = *m_parametri;
    QHeaderView* hh = horizontalHeader();
    m_sincronizzando = true;
    if (da <= 0) {
        verticalHeader()->setVisible(!g.ColonnaNascosta(0) && g.LarghezzaColonna(0) > 0);
        if (hh->defaultSectionSize() != g.LarghezzaPredefinita() && g.LarghezzaPredefinita() > 0)
            hh->setDefaultSectionSize(g.LarghezzaPredefinita());
        verticalHeader()->updateGeometry();
        da = 1;
    }
    for (int c = da; c <= std::min(a, g.NumeroColonne()); ++c) {
        const int larghezza = g.LarghezzaColonna(c);
        const bool nascosta = g.ColonnaNascosta(c) || larghezza <= 0;
        if (isColumnHidden(c - 1) != nascosta)
            setColumnHidden(c - 1, nascosta);
        if (!nascosta && hh->sectionSize(c - 1) != larghezza)
            hh->resizeSection(c - 1, larghezza);
    }
    m_sincronizzando = false;
    updateGeometries();
    viewport()->update();
}

void CGrigliaWnd::SincronizzaCoperture()
{
    clearSpans();
    for (const CIntervalloCelle& c : m_parametri->Coperture())
        if (c.primaRiga >= 1 && c.primaColonna >= 1)
            setSpan(c.primaRiga - 1, c.primaColonna - 1, c.Righe(), c.Colonne());
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
    viewport()->update();
}

void CGrigliaWnd::ColonnaRidimensionata(int sezione, int, int nuova)
{
    if (m_sincronizzando || nuova <= 0)
        return;
    m_sincronizzando = true;
    m_parametri->SetLarghezzaColonna(sezione + 1, nuova);
    m_sincronizzando = false;
}

void CGrigliaWnd::Ridisegna()
{
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

// ---------------------------------------------------------------- current cell and editing

bool CGrigliaWnd::ConsentiCorrente(const QModelIndex& indice)
{
    return OnCellaCorrente(CParametriGriglia::RigaDi(indice), CParametriGriglia::ColonnaDi(indice));
}

bool CGrigliaWnd::OnCellaCorrente(int, int)
{
    return true;
}

void CGrigliaWnd::currentChanged(const QModelIndex& corrente, const QModelIndex& precedente)
{
    QTableView::currentChanged(corrente, precedente);
    if (!corrente.isValid())
        return;
    m_corrente = {CParametriGriglia::RigaDi(corrente), CParametriGriglia::ColonnaDi(corrente)};
    emit cellaCorrenteCambiata(m_corrente.riga, m_corrente.colonna);
}

bool CGrigliaWnd::SetCellaCorrente(int riga, int colonna)
{
    const CParametriGriglia& g = *m_parametri;
    if (riga < 0 || colonna < 1 || riga > g.NumeroRighe() || colonna > g.NumeroColonne())
        return false;
    if (StaModificando() && !ConcludiModifica())
        return false;
    if (riga == 0) {
        if (!OnCellaCorrente(0, colonna))
            return false;
        m_corrente = {0, colonna};
        emit cellaCorrenteCambiata(0, colonna);
        Ridisegna();
        return true;
    }
    if (g.RigaNascosta(riga) || g.ColonnaNascosta(colonna))
        return false;
    if (const CIntervalloCelle* c = g.Copertura(riga, colonna)) {
        riga = c->primaRiga;
        colonna = c->primaColonna;
    }
    const QModelIndex indice = g.IndiceDi(riga, colonna);
    if (currentIndex() == indice) {
        m_corrente = {riga, colonna};
        return true;
    }
    selectionModel()->setCurrentIndex(indice, QItemSelectionModel::NoUpdate);
    if (currentIndex() != indice)
        return false;
    scrollTo(indice);
    return true;
}

bool CGrigliaWnd::StaModificando() const
{
    return state() == QAbstractItemView::EditingState && m_delegato->Editor();
}

bool CGrigliaWnd::ConcludiModifica()
{
    QWidget* editor = m_delegato->Editor();
    if (!editor || state() != QAbstractItemView::EditingState)
        return true;
    commitData(editor);
    if (m_delegato->UltimoRifiutato())
        return false;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void CGrigliaWnd::RifiutaInserimento(int riga, int colonna, const QString& testo, const QString& motivo)
{
    // Told after the event that committed the text has finished; the editor
    // opens again on the text when that event closed it, so nothing typed
    // is lost.
    QTimer::singleShot(0, this, [this, riga, colonna, testo, motivo] {
        MessageBox(motivo, {}, MB_OK | MB_ICONWARNING, this);
        if (StaModificando())
            return;
        if (!SetCellaCorrente(riga, colonna))
            return;
        m_delegato->SetTestoIniziale(testo);
        edit(m_parametri->IndiceDi(riga, colonna));
    });
}

// ---------------------------------------------------------------- events

QObject* CGrigliaWnd::Destinatario() const
{
    return parentWidget();
}

CGrigliaWnd::Cella CGrigliaWnd::CellaDi(const QPoint& punto) const
{
    const QModelIndex i = indexAt(punto);
    if (!i.isValid())
        return {-1, -1};
    return {CParametriGriglia::RigaDi(i), CParametriGriglia::ColonnaDi(i)};
}

bool CGrigliaWnd::OnClickCella(int riga, int colonna, Qt::KeyboardModifiers)
{
    emit cellaCliccata(riga, colonna);
    return true;
}

bool CGrigliaWnd::OnDoppioClickCella(int riga, int colonna, Qt::KeyboardModifiers)
{
    emit doppioClickCella(riga, colonna);
    return false;
}

void CGrigliaWnd::OnPulsanteCella(int riga, int colonna)
{
    emit pulsanteCella(riga, colonna);
}

bool CGrigliaWnd::TraduciTasto(QKeyEvent*)
{
    return false;
}

void CGrigliaWnd::InvertiCasella(int riga, int colonna)
{
    const double nuovo = m_parametri->Numero(riga, colonna) != 0.0 ? 0.0 : 1.0;
    m_parametri->ImpostaDaUtente(riga, colonna, CValoreCella(nuovo));
}

bool CGrigliaWnd::OnTastoPremuto(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Copy)) {
        Copia();
        return true;
    }
    if (e->matches(QKeySequence::Paste)) {
        Incolla();
        return true;
    }
    if (e->matches(QKeySequence::Undo)) {
        if (m_parametri->RegistraAnnulla() && !m_parametri->SolaLettura())
            m_parametri->Annulla();
        return true;
    }
    const Cella c = m_corrente;
    const TipoControllo controllo =
        m_parametri->StileCompleto(c.riga, c.colonna).m_controllo.value_or(TipoControllo::Modifica);
    const auto modificatori = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Down:
        // Down on the last row goes on to a new one where the grid takes rows.
        if (modificatori == Qt::NoModifier && c.riga >= 1 && RigheAggiungibili() && UltimaRigaMostrata() == c.riga)
            return AggiungiRiga(m_parametri->NumeroRighe() + 1);
        // Alt+Down opens a drop-down cell's list.
        if (modificatori == Qt::AltModifier && controllo == TipoControllo::Elenco && m_parametri->Modificabile(c.riga, c.colonna))
            return edit(m_parametri->IndiceDi(c.riga, c.colonna), EditKeyPressed, nullptr);
        return false;
    case Qt::Key_Delete: {
        std::vector<CIntervalloCelle> intervalli = IntervalliSelezionati();
        if (intervalli.empty() && c.riga >= 1)
            intervalli.push_back(CIntervalloCelle::Cella(c.riga, c.colonna));
        for (const CIntervalloCelle& r : intervalli)
            if (const auto esito = m_parametri->CancellaDaUtente(r); !esito.ok) {
                MessageBox(esito.motivo, {}, MB_OK | MB_ICONWARNING, this);
                break;
            }
        return true;
    }
    case Qt::Key_Space:
        if (c.riga < 1 || e->modifiers() != Qt::NoModifier)
            return false;
        if (controllo == TipoControllo::Pulsante) {
            OnPulsanteCella(c.riga, c.colonna);
            return true;
        }
        if (controllo == TipoControllo::Casella) {
            if (m_parametri->Modificabile(c.riga, c.colonna))
                InvertiCasella(c.riga, c.colonna);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool CGrigliaWnd::OnTastoRilasciato(QKeyEvent*)
{
    return false;
}

void CGrigliaWnd::keyPressEvent(QKeyEvent* e)
{
    m_modificaAlClic->stop();
    if (TraduciTasto(e) || OnTastoPremuto(e)) {
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void CGrigliaWnd::keyReleaseEvent(QKeyEvent* e)
{
    if (OnTastoRilasciato(e)) {
        e->accept();
        return;
    }
    QTableView::keyReleaseEvent(e);
}

void CGrigliaWnd::mousePressEvent(QMouseEvent* e)
{
    m_modificaAlClic->stop();
    const Cella c = CellaDi(e->position().toPoint());
    m_pressione = c;
    // A push button takes the click itself: the current cell stays.
    if (e->button() == Qt::LeftButton && c.riga >= 1
        && m_parametri->StileCompleto(c.riga, c.colonna).m_controllo == TipoControllo::Pulsante) {
        m_premuto = c;
        viewport()->update();
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void CGrigliaWnd::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint punto = e->position().toPoint();
    const Cella c = CellaDi(punto);
    if (m_premuto.riga >= 0) {
        const Cella premuto = m_premuto;
        m_premuto = {-1, -1};
        viewport()->update();
        e->accept();
        if (premuto == c)
            OnPulsanteCella(c.riga, c.colonna);
        return;
    }
    QTableView::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton || c.riga < 1 || !(c == m_pressione))
        return;
    const CStileCella& s = m_parametri->StileCompleto(c.riga, c.colonna);
    if (s.m_controllo == TipoControllo::Casella && m_parametri->Modificabile(c.riga, c.colonna)) {
        const QRect rett = visualRect(m_parametri->IndiceDi(c.riga, c.colonna));
        if (CPittoreCella::RettangoloCasella(rett, s).adjusted(-2, -2, 2, 2).contains(punto))
            InvertiCasella(c.riga, c.colonna);
    }
    OnClickCella(c.riga, c.colonna, e->modifiers());
    // A click on a drop-down cell opens its list.
    if (s.m_controllo == TipoControllo::Elenco && m_parametri->Modificabile(c.riga, c.colonna) && !StaModificando()
        && m_corrente == c && e->modifiers() == Qt::NoModifier)
        edit(m_parametri->IndiceDi(c.riga, c.colonna), AllEditTriggers, nullptr);
}

bool CGrigliaWnd::edit(const QModelIndex& indice, EditTrigger motivo, QEvent* evento)
{
    // The view would wait for a double click with its own timer and drop the
    // keys typed while it runs: the grid waits with one the keys stop.
    if (motivo == SelectedClicked) {
        if (QTableView::edit(indice, NoEditTriggers, evento))
            return true;
        if (!(model()->flags(indice) & Qt::ItemIsEditable) || StaModificando())
            return false;
        m_modificaAlClic->start(QApplication::doubleClickInterval());
        return true;
    }
    m_apriElenco = motivo != AnyKeyPressed;
    const bool aperto = QTableView::edit(indice, motivo, evento);
    m_apriElenco = false;
    if (aperto)
        m_modificaAlClic->stop();
    return aperto;
}

void CGrigliaWnd::contextMenuEvent(QContextMenuEvent* e)
{
    Cella c = m_corrente;
    if (e->reason() == QContextMenuEvent::Mouse) {
        // The menu is for the cell clicked, which becomes current unless it is selected.
        const Cella cliccata = CellaDi(e->pos());
        if (cliccata.riga >= 1) {
            const QModelIndex indice = m_parametri->IndiceDi(cliccata.riga, cliccata.colonna);
            if (!selectionModel()->isSelected(indice) && !SetCellaCorrente(cliccata.riga, cliccata.colonna))
                return;
            c = m_corrente;
        }
    }
    if (!ConcludiModifica())
        return;
    // Shown without waiting: its items run as the user clicks them.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copia = menu->addAction(TestoGriglia(TG_COPIA), this, [this] { Copia(); });
    copia->setEnabled(c.riga >= 1 || HaSelezione());
    QAction* incolla = menu->addAction(TestoGriglia(TG_INCOLLA), this, [this] { Incolla(); });
    incolla->setEnabled(!m_parametri->SolaLettura() && c.riga >= 1
                        && !QGuiApplication::clipboard()->text().isEmpty());
    VociMenu(*menu, c);
    menu->popup(e->globalPos());
    e->accept();
}

// ---------------------------------------------------------------- paste and new rows

int CGrigliaWnd::UltimaRigaMostrata() const
{
    for (int r = m_parametri->NumeroRighe(); r >= 1; --r)
        if (!m_parametri->RigaNascosta(r))
            return r;
    return 0;
}

bool CGrigliaWnd::AggiungiRiga(int prima)
{
    CParametriGriglia& g = *m_parametri;
    if (!RigheAggiungibili() || g.SolaLettura() || !ConcludiModifica())
        return false;
    prima = std::clamp(prima, 1, g.NumeroRighe() + 1);
    int colonna = m_corrente.colonna;
    if (colonna < 1 || g.ColonnaNascosta(colonna)) {
        Cella prima0{0, 0};
        colonna = CellaSuccessiva(prima0) ? prima0.colonna : 1;
    }
    g.InserisciRighe(prima, 1);
    Ridisegna();
    // The new row's cell is current and alone selected, as a key move leaves it.
    if (SetCellaCorrente(prima, colonna))
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    return true;
}

bool CGrigliaWnd::Incolla()
{
    return IncollaTesto(QGuiApplication::clipboard()->text());
}

bool CGrigliaWnd::IncollaTesto(const QString& testo)
{
    CParametriGriglia& g = *m_parametri;
    if (testo.isEmpty() || g.SolaLettura() || !ConcludiModifica())
        return false;
    // From the first cell of the selection that holds the current cell, else from the current cell.
    Cella origine = m_corrente;
    for (const CIntervalloCelle& r : IntervalliSelezionati())
        if (r.Contiene(m_corrente.riga, m_corrente.colonna) && r.primaRiga >= 1 && r.primaColonna >= 1)
            origine = {r.primaRiga, r.primaColonna};
    if (origine.riga < 1 || origine.colonna < 1)
        return false;
    QStringList righe = QString(testo).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    // A copy ends its last row with a line break.
    if (righe.size() > 1 && righe.back().isEmpty())
        righe.removeLast();
    g.IniziaTransazione(TestoGriglia(TG_INCOLLA).section(QLatin1Char('\t'), 0, 0));
    int riga = origine.riga;
    for (const QString& linea : std::as_const(righe)) {
        while (riga <= g.NumeroRighe() && g.RigaNascosta(riga))
            ++riga;
        if (riga > g.NumeroRighe()) {
            if (!RigheAggiungibili())
                break;
            g.InserisciRighe(riga, 1);
        }
        int colonna = origine.colonna;
        for (const QString& cella : linea.split(QLatin1Char('\t'))) {
            while (colonna <= g.NumeroColonne() && g.ColonnaNascosta(colonna))
                ++colonna;
            if (colonna > g.NumeroColonne())
                break;
            const CIntervalloCelle* coperta = g.Copertura(riga, colonna);
            const bool nascosta = coperta && (coperta->primaRiga != riga || coperta->primaColonna != colonna);
            const TipoControllo tipo = g.StileCompleto(riga, colonna).m_controllo.value_or(TipoControllo::Modifica);
            // Read-only cells, buttons and boxes keep what they hold.
            if (!nascosta && g.Modificabile(riga, colonna)
                && (tipo == TipoControllo::Modifica || tipo == TipoControllo::Elenco)) {
                if (const auto esito = g.ImpostaDaUtente(riga, colonna, cella.trimmed()); !esito.ok) {
                    g.AnnullaTransazione();
                    Ridisegna();
                    SetCellaCorrente(std::min(riga, g.NumeroRighe()), colonna);
                    MessageBox(TestoGriglia(TG_INCOLLA_RIFIUTATO)
                                   .arg(riga)
                                   .arg(g.TestoMostrato(0, colonna).simplified(), esito.motivo),
                               {}, MB_OK | MB_ICONWARNING, this);
                    return false;
                }
            }
            ++colonna;
        }
        ++riga;
    }
    g.ConfermaTransazione();
    Ridisegna();
    return true;
}

void CGrigliaWnd::mouseDoubleClickEvent(QMouseEvent* e)
{
    m_modificaAlClic->stop();
    const Cella c = CellaDi(e->position().toPoint());
    if (c.riga >= 1 && OnDoppioClickCella(c.riga, c.colonna, e->modifiers())) {
        e->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
}

// A move that stays on the cell (Down on the last row, Up on the first)
// still ends the typing there, as a move to another cell does; the view
// would leave the editor open and run the next keys on after the text.
bool CGrigliaWnd::SpostamentoSullaCella(QKeyEvent* e)
{
    CursorAction azione;
    switch (e->key()) {
    case Qt::Key_Up: azione = MoveUp; break;
    case Qt::Key_Down: azione = MoveDown; break;
    case Qt::Key_PageUp: azione = MovePageUp; break;
    case Qt::Key_PageDown: azione = MovePageDown; break;
    default: return false;
    }
    const QModelIndex prossima = moveCursor(azione, e->modifiers());
    if (prossima.isValid() && prossima != currentIndex())
        return false;
    // Down on the last row of a grid that takes rows goes on to a new one.
    if (ConcludiModifica() && e->key() == Qt::Key_Down && RigheAggiungibili() && m_corrente.riga == UltimaRigaMostrata())
        AggiungiRiga(m_parametri->NumeroRighe() + 1);
    return true;
}

bool CGrigliaWnd::TastoDiElenco(QComboBox& elenco, QKeyEvent* e)
{
    // A list cell takes copy and paste as any cell does, the choice typed or pasted matched by its name.
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste)) {
        if (!ConcludiModifica())
            return true;
        return OnTastoPremuto(e);
    }
    // Delete and Backspace empty it.
    if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) {
        CDelegatoGriglia::SvuotaElenco(elenco);
        ConcludiModifica();
        return true;
    }
    return false;
}

bool CGrigliaWnd::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == m_delegato->Editor() && evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (TraduciTasto(tasto))
            return true;
        if (SpostamentoSullaCella(tasto))
            return true;
        if (auto* elenco = qobject_cast<QComboBox*>(oggetto); elenco && TastoDiElenco(*elenco, tasto))
            return true;
    } else if (qobject_cast<QAbstractButton*>(oggetto) && oggetto->parent() == this) {
        // The corner button: the header cell (0, 0).
        if (evento->type() == QEvent::MouseButtonDblClick) {
            OnDoppioClickCella(0, 0, QGuiApplication::keyboardModifiers());
            return true;
        }
        if (evento->type() == QEvent::MouseButtonRelease)
            OnClickCella(0, 0, QGuiApplication::keyboardModifiers());
    }
    return QTableView::eventFilter(oggetto, evento);
}

// ---------------------------------------------------------------- selection, copy, find

std::vector<CIntervalloCelle> CGrigliaWnd::IntervalliSelezionati() const
{
    using Tipo = CIntervalloCelle::Tipo;
    std::vector<CIntervalloCelle> intervalli;
    const int righe = m_parametri->NumeroRighe();
    const int colonne = m_parametri->NumeroColonne();
    for (const QItemSelectionRange& s : selectionModel()->selection()) {
        CIntervalloCelle r{s.top() + 1, s.left() + 1, s.bottom() + 1, s.right() + 1};
        const bool tutteRighe = s.top() == 0 && s.bottom() == righe - 1;
        const bool tutteColonne = s.left() == 0 && s.right() == colonne - 1;
        r.tipo = tutteRighe && tutteColonne ? Tipo::Tabella
            : tutteColonne                  ? Tipo::Righe
            : tutteRighe                    ? Tipo::Colonne
                                            : Tipo::Celle;
        intervalli.push_back(r);
    }
    if (intervalli.size() == 1 && intervalli[0].UnaCella() && intervalli[0].tipo == Tipo::Celle
        && intervalli[0].primaRiga == m_corrente.riga && intervalli[0].primaColonna == m_corrente.colonna)
        intervalli.clear();
    // A selected covered cell stands for its whole range.
    if (intervalli.size() == 1 && intervalli[0].UnaCella())
        if (const CIntervalloCelle* c = m_parametri->Copertura(intervalli[0].primaRiga, intervalli[0].primaColonna);
            c && c->primaRiga == m_corrente.riga && c->primaColonna == m_corrente.colonna)
            intervalli.clear();
    return intervalli;
}

std::optional<CStileCella> CGrigliaWnd::StileRiferimento() const
{
    using Tipo = CIntervalloCelle::Tipo;
    const CParametriGriglia& g = *m_parametri;
    const std::vector<CIntervalloCelle> intervalli = IntervalliSelezionati();
    CStileCella s = g.StileStandard();
    if (!intervalli.empty()) {
        const CIntervalloCelle& r = intervalli.front();
        switch (r.tipo) {
        case Tipo::Righe:
            s.Unisci(g.StileRiga(r.primaRiga));
            return s;
        case Tipo::Colonne:
            s.Unisci(g.StileColonna(r.primaColonna));
            return s;
        case Tipo::Tabella:
            return s;
        case Tipo::Celle:
            return g.StileCompleto(std::max(r.primaRiga, 1), std::max(r.primaColonna, 1));
        }
    }
    if (m_corrente.riga >= 1 && m_corrente.colonna >= 1)
        return g.StileCompleto(m_corrente.riga, m_corrente.colonna);
    return std::nullopt;
}

bool CGrigliaWnd::ApplicaStileSelezione(const CStileCella& stile, QString* motivo)
{
    std::vector<CIntervalloCelle> intervalli = IntervalliSelezionati();
    if (intervalli.empty() && m_corrente.riga >= 1 && m_corrente.colonna >= 1)
        intervalli.push_back(CIntervalloCelle::Cella(m_corrente.riga, m_corrente.colonna));
    if (intervalli.empty())
        return false;
    CParametriGriglia& g = *m_parametri;
    const bool transazione = intervalli.size() > 1;
    if (transazione)
        g.IniziaTransazione(QStringLiteral("Stile"));
    for (const CIntervalloCelle& r : intervalli) {
        const auto esito = g.StileDaUtente(r, stile);
        if (!esito.ok) {
            if (transazione)
                g.AnnullaTransazione();
            if (motivo)
                *motivo = esito.motivo;
            return false;
        }
    }
    if (transazione)
        g.ConfermaTransazione();
    Ridisegna();
    return true;
}

bool CGrigliaWnd::FormatoCelle()
{
    const std::optional<CStileCella> riferimento = StileRiferimento();
    if (!riferimento)
        return false;
    CDialogoFormatoCelle dialogo(*riferimento, this);
    if (EseguiModale(dialogo) != QDialog::Accepted)
        return false;
    CParametriGriglia& g = *m_parametri;
    g.IniziaTransazione(QStringLiteral("Formato celle"));
    QString motivo;
    const bool fatto = ApplicaStileSelezione(dialogo.StileModificato(), &motivo);
    if (fatto) {
        g.ConfermaTransazione();
    } else {
        g.AnnullaTransazione();
        MessageBox(motivo, {}, MB_OK | MB_ICONWARNING, this);
    }
    return fatto;
}

QString CGrigliaWnd::TestoDaCopiare() const
{
    const CParametriGriglia& g = *m_parametri;
    std::vector<CIntervalloCelle> intervalli = IntervalliSelezionati();
    if (intervalli.empty()) {
        if (m_corrente.riga < 1)
            return {};
        intervalli.push_back(CIntervalloCelle::Cella(m_corrente.riga, m_corrente.colonna));
    }
    CIntervalloCelle tutto = intervalli.front();
    for (const auto& r : intervalli) {
        tutto.primaRiga = std::min(tutto.primaRiga, r.primaRiga);
        tutto.primaColonna = std::min(tutto.primaColonna, r.primaColonna);
        tutto.ultimaRiga = std::max(tutto.ultimaRiga, r.ultimaRiga);
        tutto.ultimaColonna = std::max(tutto.ultimaColonna, r.ultimaColonna);
    }
    QStringList righe;
    for (int r = tutto.primaRiga; r <= tutto.ultimaRiga; ++r) {
        if (g.RigaNascosta(r))
            continue;
        QStringList celle;
        for (int c = tutto.primaColonna; c <= tutto.ultimaColonna; ++c) {
            if (g.ColonnaNascosta(c))
                continue;
            const CIntervalloCelle* cop = g.Copertura(r, c);
            const bool dentro = std::any_of(intervalli.begin(), intervalli.end(),
                                            [&](const CIntervalloCelle& i) { return i.Contiene(r, c); });
            const bool nascostaDaCopertura = cop && (cop->primaRiga != r || cop->primaColonna != c);
            celle << (dentro && !nascostaDaCopertura ? g.TestoMostrato(r, c) : QString());
        }
        righe << celle.join(QLatin1Char('\t'));
    }
    return righe.join(QLatin1Char('\n'));
}

void CGrigliaWnd::Copia() const
{
    QGuiApplication::clipboard()->setText(TestoDaCopiare());
}

bool CGrigliaWnd::CellaSuccessiva(Cella& cella) const
{
    const CParametriGriglia& g = *m_parametri;
    for (int c = cella.colonna + 1; c <= g.NumeroColonne(); ++c)
        if (!g.ColonnaNascosta(c)) {
            cella.colonna = c;
            return true;
        }
    int prima = 0;
    for (int c = 1; c <= g.NumeroColonne() && !prima; ++c)
        if (!g.ColonnaNascosta(c))
            prima = c;
    if (!prima)
        return false;
    for (int r = cella.riga + 1; r <= g.NumeroRighe(); ++r)
        if (!g.RigaNascosta(r)) {
            cella = {r, prima};
            return true;
        }
    return false;
}

bool CGrigliaWnd::Trova(const QString& testo, const OpzioniTrova& opzioni)
{
    const CParametriGriglia& g = *m_parametri;
    const int righe = g.NumeroRighe();
    const int colonne = g.NumeroColonne();
    if (righe < 1 || colonne < 1 || testo.isEmpty())
        return false;
    const Qt::CaseSensitivity maiuscole = opzioni.maiuscole ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Cells in reading order, numbered from 0; the search starts after (or
    // before) the current one and goes round once.
    const long long totale = static_cast<long long>(righe) * colonne;
    const long long partenza = m_corrente.riga >= 1
        ? static_cast<long long>(m_corrente.riga - 1) * colonne + (m_corrente.colonna - 1)
        : (opzioni.versoAlto ? 0 : -1);
    for (long long passo = 1; passo <= totale; ++passo) {
        long long n = opzioni.versoAlto ? partenza - passo : partenza + passo;
        n = ((n % totale) + totale) % totale;
        const int r = static_cast<int>(n / colonne) + 1;
        const int c = static_cast<int>(n % colonne) + 1;
        if (g.RigaNascosta(r) || g.ColonnaNascosta(c))
            continue;
        if (const CIntervalloCelle* cop = g.Copertura(r, c); cop && (cop->primaRiga != r || cop->primaColonna != c))
            continue;
        const QString mostrato = g.TestoMostrato(r, c);
        const bool trovato = opzioni.cellaIntera ? mostrato.compare(testo, maiuscole) == 0
                                                 : mostrato.contains(testo, maiuscole);
        if (trovato)
            return SetCellaCorrente(r, c);
    }
    return false;
}

CDialogoTrova* CGrigliaWnd::ApriTrova()
{
    if (!m_trova)
        m_trova = new CDialogoTrova(this);
    m_trova->show();
    m_trova->raise();
    m_trova->Testo()->setFocus();
    return m_trova;
}
