#include "CWorkspaceProjectBar.h"

#include "ADOConn.h"
#include "CInitTabView.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "EseguiLegata.h"
#include "ErroriDatabase.h"
#include "IdControllo.h"
#include "Immagini.h"
#include "Messaggi.h"

#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace {

// A row's image, with the green tick while it is selected.
QIcon Immagine(int indice)
{
    QIcon icona;
    icona.addPixmap(Immagini::Striscia(indice).pixmap(16, 16), QIcon::Normal);
    icona.addPixmap(Immagini::Striscia(17).pixmap(16, 16), QIcon::Selected);
    return icona;
}

constexpr int IMMAGINE_CALCOLO = 17;   // + kind: the tap, the pot, the cloud
constexpr int IMMAGINE_REVISIONI = 2;  // + kind: the small tables

} // namespace

CMyTreeCtrl::CMyTreeCtrl(QWidget* genitore) : QTreeWidget(genitore)
{
    ImpostaIdControllo(this, 1);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::NoSelection);
}

void CMyTreeCtrl::mouseDoubleClickEvent(QMouseEvent* evento)
{
    QTreeWidgetItem* riga = itemAt(evento->position().toPoint());
    if (riga && riga->data(0, RUOLO_CODICE).isValid()) {
        SendMessage(window(), WM_APRI_CALCOLO, riga->data(0, RUOLO_CODICE).toULongLong(), 0);
        emit AperturaChiesta();
    }
    evento->accept();
}

CWorkspaceProjectBar::CWorkspaceProjectBar(CPluvinaDoc* doc, QWidget* genitore)
    : QDockWidget(genitore), m_pDoc(doc), m_wndTree(new CMyTreeCtrl(this))
{
    setObjectName(QStringLiteral("PannelloProgetto"));
    setProperty(PROPRIETA_ID_CONTROLLO, 32080);
    setWidget(m_wndTree);
    // The mark stays on the calculation open in the document until another
    // one is loaded: a request the user then declines leaves it there.
    connect(m_wndTree, &CMyTreeCtrl::AperturaChiesta, this, &CWorkspaceProjectBar::SegnaCalcoloAperto);
}

// The customer and reference that the project was opened with; the
// document's own where the project row has none.
QString CWorkspaceProjectBar::TestoProgetto(ADOConn* calcoli, int idProgetto) const
{
    QString cliente = m_pDoc->m_strCliente;
    QString riferimento = m_pDoc->m_strRiferimento;
    if (calcoli && calcoli->Ripristina()) {
        QSqlQuery progetto(calcoli->GetConnection());
        const QSqlError errore = EseguiLegata(
            progetto, QStringLiteral("SELECT CLIENTE, RIFERIMENTO FROM PROGETTI WHERE IDPROGETTO = ?1"), {idProgetto});
        if (errore.isValid())
            MostraErroreDatabase(errore, calcoli->Sorgente());
        else if (progetto.next()) {
            if (!progetto.value(0).toString().isEmpty())
                cliente = progetto.value(0).toString();
            if (!progetto.value(1).toString().isEmpty())
                riferimento = progetto.value(1).toString();
        }
    }
    return cliente + QStringLiteral(" - ") + riferimento;
}

void CWorkspaceProjectBar::CaricaProgetto([[maybe_unused]] int tipo, int idProgetto)
{
    if (!m_pDoc)
        return;
    m_wndTree->clear();
    if (idProgetto == -1) {
        ElencoProgetti();
        return;
    }
    m_nIdProgetto = idProgetto;
    ADOConn* calcoli = theApp().m_pConnCalcoli;
    auto* radice = new QTreeWidgetItem(m_wndTree, {TestoProgetto(calcoli, idProgetto)});
    radice->setIcon(0, Immagini::Striscia(15));
    const QString filtro = QStringLiteral("P.IDPROGETTO = ?1");
    std::vector<CalcoloDelProgetto> righe;
    std::vector<CalcoloDelProgetto> revisioni;
    if (LeggiCalcoli(filtro, {idProgetto}, righe) && LeggiRevisioni(filtro, {idProgetto}, revisioni))
        AggiungiCalcoli(radice, righe, revisioni);
    m_wndTree->expandAll();
    SegnaCalcoloAperto();
}

void CWorkspaceProjectBar::ElencoProgetti()
{
    // The operator's latest projects of this edition, each with its
    // calculations of every kind: a double click opens one in its own tab.
    const QString filtro = QStringLiteral("P.IDPROGETTO IN (SELECT IDPROGETTO FROM PROGETTI WHERE OPERATORE = ?1 AND "
                                          "Ditta = ?2 ORDER BY IDPROGETTO DESC LIMIT ?3)");
    const QVariantList valori{g_strUserName, g_nDitta, PROGETTI_ELENCATI};
    std::vector<CalcoloDelProgetto> righe;
    std::vector<CalcoloDelProgetto> revisioni;
    if (!LeggiCalcoli(filtro, valori, righe) || !LeggiRevisioni(filtro, valori, revisioni))
        return;
    const auto delProgetto = [](const std::vector<CalcoloDelProgetto>& tutte, int progetto) {
        std::vector<CalcoloDelProgetto> sue;
        std::copy_if(tutte.begin(), tutte.end(), std::back_inserter(sue),
                     [progetto](const CalcoloDelProgetto& r) { return r.progetto == progetto; });
        return sue;
    };
    for (std::size_t inizio = 0; inizio < righe.size();) {
        const int id = righe[inizio].progetto;
        std::size_t fine = inizio;
        while (fine < righe.size() && righe[fine].progetto == id)
            ++fine;
        auto* progetto = new QTreeWidgetItem(
            m_wndTree, {QStringLiteral("%1 - %2").arg(righe[inizio].clienteProgetto, righe[inizio].riferimentoProgetto)});
        progetto->setIcon(0, Immagini::Striscia(15));
        AggiungiCalcoli(progetto, delProgetto(righe, id), delProgetto(revisioni, id));
        inizio = fine;
    }
    m_wndTree->expandAll();
}

// The calculations linked to the projects that `filtro` picks (by link
// order, projects newest first), each with its place in its revision chain.
// The whole result is read before the tree is built: a server drops the rest
// of a result that is still being read when the connection runs another
// statement.
bool CWorkspaceProjectBar::LeggiCalcoli(const QString& filtro, const QVariantList& valori,
                                        std::vector<CalcoloDelProgetto>& righe) const
{
    ADOConn* calcoli = theApp().m_pConnCalcoli;
    if (!calcoli || !calcoli->Ripristina())
        return false;
    QSqlQuery elenco(calcoli->GetConnection());
    elenco.setForwardOnly(true);
    const QSqlError errore = EseguiLegata(
        elenco,
        QStringLiteral(
            "SELECT P.IDPROGETTO, G.CLIENTE, G.RIFERIMENTO, P.TIPO, COALESCE(M.IDCALCOLI, E.IDCALCOLI, C.IDCALCOLI), "
            "COALESCE(M.POSIZIONE, E.POSIZIONE, C.POSIZIONE), COALESCE(M.RIFERIMENTO, E.RIFERIMENTO, C.RIFERIMENTO), "
            "R.IDCALCOLIFIRST "
            "FROM [CALCOLI PER PROGETTO] P LEFT JOIN PROGETTI G ON G.IDPROGETTO = P.IDPROGETTO "
            "LEFT JOIN CALCOLI M ON P.TIPO = 1 AND M.IDCALCOLI = P.IDCALC "
            "LEFT JOIN CALCOLIEVAP E ON P.TIPO = 2 AND E.IDCALCOLI = P.IDCALC "
            "LEFT JOIN CALCOLICOND C ON P.TIPO = 3 AND C.IDCALCOLI = P.IDCALC "
            "LEFT JOIN REVISIONI R ON R.IDCALCOLI = P.IDCALC AND R.TIPOCALCOLO = P.TIPO "
            "WHERE %1 ORDER BY P.IDPROGETTO DESC, P.IDCALCOLIPROG, R.IDREVISIONE")
            .arg(filtro),
        valori);
    if (errore.isValid()) {
        MostraErroreDatabase(errore, calcoli->Sorgente());
        return false;
    }
    // A position or reference that is not a text counts as empty.
    const auto testo = [](const QVariant& v) { return v.typeId() == QMetaType::QString ? v.toString() : QString(); };
    while (elenco.next()) {
        // A link to a calculation no longer stored lists nothing.
        if (elenco.isNull(4))
            continue;
        CalcoloDelProgetto r;
        r.progetto = elenco.value(0).toInt();
        r.clienteProgetto = testo(elenco.value(1));
        r.riferimentoProgetto = testo(elenco.value(2));
        r.tipo = elenco.value(3).toInt();
        r.id = elenco.value(4).toInt();
        r.posizione = testo(elenco.value(5));
        r.riferimento = testo(elenco.value(6));
        r.primo = elenco.isNull(7) ? r.id : elenco.value(7).toInt();
        righe.push_back(std::move(r));
    }
    return true;
}

// The later revisions, saved by this operator, of the chains that start at
// a calculation linked to the projects `filtro` picks, by revision number.
bool CWorkspaceProjectBar::LeggiRevisioni(const QString& filtro, QVariantList valori,
                                          std::vector<CalcoloDelProgetto>& revisioni) const
{
    ADOConn* calcoli = theApp().m_pConnCalcoli;
    if (!calcoli || !calcoli->Ripristina())
        return false;
    valori << g_strUserName;
    QSqlQuery elenco(calcoli->GetConnection());
    elenco.setForwardOnly(true);
    const QSqlError errore = EseguiLegata(
        elenco,
        QStringLiteral("SELECT P.IDPROGETTO, R.TIPOCALCOLO, R.IDCALCOLIFIRST, R.IDCALCOLI, R.REVNO, R.MOTIVO "
                       "FROM REVISIONI R INNER JOIN [CALCOLI PER PROGETTO] P ON P.IDCALC = R.IDCALCOLIFIRST "
                       "AND P.TIPO = R.TIPOCALCOLO "
                       "LEFT JOIN CALCOLI M ON R.TIPOCALCOLO = 1 AND M.IDCALCOLI = R.IDCALCOLI "
                       "LEFT JOIN CALCOLIEVAP E ON R.TIPOCALCOLO = 2 AND E.IDCALCOLI = R.IDCALCOLI "
                       "LEFT JOIN CALCOLICOND C ON R.TIPOCALCOLO = 3 AND C.IDCALCOLI = R.IDCALCOLI "
                       "WHERE %1 AND R.IDCALCOLI <> R.IDCALCOLIFIRST "
                       "AND COALESCE(M.OPERATORE, E.OPERATORE, C.OPERATORE) = ?%2 "
                       "ORDER BY P.IDPROGETTO DESC, R.REVNO, R.IDCALCOLI")
            .arg(filtro)
            .arg(valori.size()),
        valori);
    if (errore.isValid()) {
        MostraErroreDatabase(errore, calcoli->Sorgente());
        return false;
    }
    while (elenco.next()) {
        CalcoloDelProgetto r;
        r.progetto = elenco.value(0).toInt();
        r.tipo = elenco.value(1).toInt();
        r.primo = elenco.value(2).toInt();
        r.id = elenco.value(3).toInt();
        r.revisione = elenco.value(4).toInt();
        r.motivo = elenco.value(5);
        revisioni.push_back(std::move(r));
    }
    return true;
}

// Under `progetto`, each calculation once: a revision whose chain starts in
// the project is listed under that start, below the calculation itself, and
// opens itself.
void CWorkspaceProjectBar::AggiungiCalcoli(QTreeWidgetItem* progetto, const std::vector<CalcoloDelProgetto>& righe,
                                           const std::vector<CalcoloDelProgetto>& revisioni)
{
    const auto chiave = [](int tipo, int id) { return static_cast<qint64>(id) * 10 + tipo; };
    QSet<qint64> presenti;
    for (const CalcoloDelProgetto& r : righe)
        presenti.insert(chiave(r.tipo, r.id));
    QSet<qint64> elencati;
    for (const CalcoloDelProgetto& c : righe) {
        if ((c.primo != c.id && presenti.contains(chiave(c.tipo, c.primo))) || elencati.contains(chiave(c.tipo, c.id)))
            continue;
        elencati.insert(chiave(c.tipo, c.id));
        // The number with the kind's tab, so that calculations of three kinds under one number read apart.
        const QString descrizione = QStringList{CInitTabView::Etichetta(c.tipo), c.posizione, c.riferimento}
                                        .filter(QRegularExpression(QStringLiteral("\\S")))
                                        .join(QLatin1Char(' '));
        auto* calcolo = new QTreeWidgetItem(progetto, {QStringLiteral("%1 - %2").arg(c.id).arg(descrizione)});
        calcolo->setData(0, CMyTreeCtrl::RUOLO_CODICE, chiave(c.tipo, c.id));
        calcolo->setIcon(0, Immagine(c.tipo + IMMAGINE_CALCOLO));
        if (c.primo != c.id)
            continue;
        QSet<qint64> figli;
        for (const CalcoloDelProgetto& r : revisioni) {
            if (r.tipo != c.tipo || r.primo != c.id || figli.contains(chiave(r.tipo, r.id)))
                continue;
            figli.insert(chiave(r.tipo, r.id));
            QString voce = QStringLiteral("%1 Rev. %2").arg(r.id).arg(r.revisione);
            if (!r.motivo.isNull())
                voce += QStringLiteral("- ") + r.motivo.toString();
            auto* revisione = new QTreeWidgetItem(calcolo, {voce});
            revisione->setData(0, CMyTreeCtrl::RUOLO_CODICE, chiave(r.tipo, r.id));
            revisione->setIcon(0, Immagine(r.tipo + IMMAGINE_REVISIONI));
            calcolo->setIcon(0, Immagine(c.tipo + IMMAGINE_REVISIONI));
        }
    }
}

void CWorkspaceProjectBar::SegnaCalcoloAperto()
{
    m_wndTree->clearSelection();
    if (!m_pDoc || m_pDoc->m_nIdCalcolo < 0)
        return;
    const qint64 codice = static_cast<qint64>(m_pDoc->m_nIdCalcolo) * 10 + m_pDoc->m_nTipoCalcolo;
    for (QTreeWidgetItemIterator it(m_wndTree); *it; ++it)
        if ((*it)->data(0, CMyTreeCtrl::RUOLO_CODICE).toLongLong() == codice) {
            m_wndTree->setCurrentItem(*it, 0, QItemSelectionModel::NoUpdate);
            (*it)->setSelected(true);
            return;
        }
}
