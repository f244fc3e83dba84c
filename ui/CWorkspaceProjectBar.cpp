#include "CWorkspaceProjectBar.h"

#include "ADOConn.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "EseguiLegata.h"
#include "ErroriDatabase.h"
#include "IdControllo.h"
#include "Immagini.h"
#include "Messaggi.h"

#include <QMouseEvent>
#include <QSqlQuery>

namespace {

// The calculation table of each kind.
QString TabellaCalcoli(int tipo)
{
    switch (tipo) {
    case 2: return QStringLiteral("CALCOLIEVAP");
    case 3: return QStringLiteral("CALCOLICOND");
    default: return QStringLiteral("CALCOLI");
    }
}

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
}

void CMyTreeCtrl::mouseDoubleClickEvent(QMouseEvent* evento)
{
    QTreeWidgetItem* riga = currentItem();
    if (riga && riga->childCount() == 0 && riga->data(0, RUOLO_CODICE).isValid())
        SendMessage(window(), WM_APRI_CALCOLO, riga->data(0, RUOLO_CODICE).toULongLong(), 0);
    evento->accept();
}

CWorkspaceProjectBar::CWorkspaceProjectBar(CPluvinaDoc* doc, QWidget* genitore)
    : QDockWidget(genitore), m_pDoc(doc), m_wndTree(new CMyTreeCtrl(this))
{
    setObjectName(QStringLiteral("PannelloProgetto"));
    setProperty(PROPRIETA_ID_CONTROLLO, 32080);
    setWidget(m_wndTree);
}

// The customer and reference that the project's last save stored; the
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

void CWorkspaceProjectBar::CaricaProgetto(int tipo, int idProgetto)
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
    if (!calcoli || !calcoli->Ripristina())
        return;
    const QString tabella = TabellaCalcoli(tipo);
    // Only the project's calculations of this kind: each opens in its own tab.
    // They are all read before the revisions are asked for: a server drops
    // the rest of a result that is still being read when the connection runs
    // another statement.
    struct Riga {
        int id;
        QString posizione, riferimento;
        int tipo;
    };
    std::vector<Riga> righe;
    {
        QSqlQuery progetto(calcoli->GetConnection());
        progetto.setForwardOnly(true);
        const QSqlError errore = EseguiLegata(
            progetto,
            QStringLiteral("SELECT C.IDCALCOLI, C.POSIZIONE, C.RIFERIMENTO, P.TIPO FROM [CALCOLI PER PROGETTO] P "
                           "INNER JOIN %1 C ON P.IDCALC = C.IDCALCOLI WHERE P.IDPROGETTO = ?1 AND P.TIPO = ?2 "
                           "ORDER BY P.IDCALCOLIPROG")
                .arg(tabella),
            {idProgetto, tipo});
        if (errore.isValid()) {
            MostraErroreDatabase(errore, calcoli->Sorgente());
            return;
        }
        // A position or reference that is not a text counts as empty.
        const auto testo = [](const QVariant& v) {
            return v.typeId() == QMetaType::QString ? v.toString() : QString();
        };
        while (progetto.next())
            righe.push_back({progetto.value(0).toInt(), testo(progetto.value(1)), testo(progetto.value(2)),
                             progetto.value(3).toInt()});
    }
    QTreeWidgetItem* daSelezionare = nullptr;
    QSqlError errore;
    for (const Riga& r : righe) {
        const int id = r.id;
        const int tipoRiga = r.tipo;
        const int codice = id * 10 + tipoRiga;
        auto* calcolo = new QTreeWidgetItem(radice, {QStringLiteral("%1 - %2 %3").arg(id).arg(r.posizione, r.riferimento)});
        calcolo->setData(0, CMyTreeCtrl::RUOLO_CODICE, codice);
        calcolo->setIcon(0, Immagine(tipoRiga + IMMAGINE_CALCOLO));

        QSqlQuery primo(calcoli->GetConnection());
        errore = EseguiLegata(primo,
                              QStringLiteral("SELECT IDCALCOLIFIRST FROM REVISIONI "
                                             "WHERE (IDCALCOLI = ?1 OR IDCALCOLIFIRST = ?1) AND TIPOCALCOLO = ?2"),
                              {id, tipo});
        if (errore.isValid()) {
            MostraErroreDatabase(errore, calcoli->Sorgente());
            break;
        }
        const int idPrimo = primo.next() ? primo.value(0).toInt() : -1;

        QSqlQuery revisioni(calcoli->GetConnection());
        errore = EseguiLegata(
            revisioni,
            QStringLiteral("SELECT C.IDCALCOLI, R.REVNO, C.DATA, C.CLIENTE, C.RIFERIMENTO, C.POSIZIONE, R.MOTIVO "
                           "FROM %1 C INNER JOIN REVISIONI R ON C.IDCALCOLI = R.IDCALCOLI "
                           "WHERE R.TIPOCALCOLO = ?1 AND R.IDCALCOLIFIRST = ?2 AND C.OPERATORE = ?3 "
                           "ORDER BY R.REVNO")
                .arg(tabella),
            {tipo, idPrimo, g_strUserName});
        if (errore.isValid()) {
            MostraErroreDatabase(errore, calcoli->Sorgente());
            break;
        }
        while (revisioni.next()) {
            const int idRevisione = revisioni.value(0).toInt();
            if (idRevisione == id)
                continue;
            QString voce = QStringLiteral("%1 Rev. %2").arg(idRevisione).arg(revisioni.value(1).toInt());
            if (!revisioni.isNull(6))
                voce += QStringLiteral("- ") + revisioni.value(6).toString();
            auto* revisione = new QTreeWidgetItem(calcolo, {voce});
            revisione->setData(0, CMyTreeCtrl::RUOLO_CODICE, codice);
            revisione->setIcon(0, Immagine(tipoRiga + IMMAGINE_REVISIONI));
            calcolo->setIcon(0, Immagine(tipoRiga + IMMAGINE_REVISIONI));
        }
        if (id == m_pDoc->m_nIdCalcolo && tipoRiga == m_pDoc->m_nTipoCalcolo)
            daSelezionare = calcolo;
    }
    m_wndTree->expandAll();
    if (daSelezionare)
        m_wndTree->setCurrentItem(daSelezionare);
}

void CWorkspaceProjectBar::ElencoProgetti()
{
    ADOConn* calcoli = theApp().m_pConnCalcoli;
    if (!calcoli || !calcoli->Ripristina())
        return;
    // The operator's latest projects of this edition, each with its
    // calculations of every kind: a double click opens one in its own tab.
    QSqlQuery elenco(calcoli->GetConnection());
    elenco.setForwardOnly(true);
    const QSqlError errore = EseguiLegata(
        elenco,
        QStringLiteral(
            "SELECT G.IDPROGETTO, G.CLIENTE, G.RIFERIMENTO, P.IDCALC, P.TIPO, "
            "COALESCE(M.POSIZIONE, E.POSIZIONE, C.POSIZIONE), COALESCE(M.RIFERIMENTO, E.RIFERIMENTO, C.RIFERIMENTO) "
            "FROM PROGETTI G INNER JOIN [CALCOLI PER PROGETTO] P ON P.IDPROGETTO = G.IDPROGETTO "
            "LEFT JOIN CALCOLI M ON P.TIPO = 1 AND M.IDCALCOLI = P.IDCALC "
            "LEFT JOIN CALCOLIEVAP E ON P.TIPO = 2 AND E.IDCALCOLI = P.IDCALC "
            "LEFT JOIN CALCOLICOND C ON P.TIPO = 3 AND C.IDCALCOLI = P.IDCALC "
            "WHERE G.IDPROGETTO IN (SELECT IDPROGETTO FROM PROGETTI WHERE OPERATORE = ?1 AND Ditta = ?2 "
            "ORDER BY IDPROGETTO DESC LIMIT ?3) "
            "ORDER BY G.IDPROGETTO DESC, P.IDCALCOLIPROG"),
        {g_strUserName, g_nDitta, PROGETTI_ELENCATI});
    if (errore.isValid()) {
        MostraErroreDatabase(errore, calcoli->Sorgente());
        return;
    }
    const auto testo = [](const QVariant& v) { return v.typeId() == QMetaType::QString ? v.toString() : QString(); };
    QTreeWidgetItem* progetto = nullptr;
    int idProgetto = -1;
    while (elenco.next()) {
        if (!progetto || elenco.value(0).toInt() != idProgetto) {
            idProgetto = elenco.value(0).toInt();
            progetto = new QTreeWidgetItem(
                m_wndTree, {QStringLiteral("%1 - %2").arg(testo(elenco.value(1)), testo(elenco.value(2)))});
            progetto->setIcon(0, Immagini::Striscia(15));
        }
        const int id = elenco.value(3).toInt();
        const int tipo = elenco.value(4).toInt();
        auto* calcolo = new QTreeWidgetItem(
            progetto, {QStringLiteral("%1 - %2 %3").arg(id).arg(testo(elenco.value(5)), testo(elenco.value(6)))});
        calcolo->setData(0, CMyTreeCtrl::RUOLO_CODICE, id * 10 + tipo);
        calcolo->setIcon(0, Immagine(tipo + IMMAGINE_CALCOLO));
    }
    m_wndTree->expandAll();
}
