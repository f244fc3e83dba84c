#pragma once
#include <QDockWidget>
#include <QTreeWidget>
#include <QVariant>
#include <vector>

class ADOConn;
class CPluvinaDoc;

// The project tree: a double click on a calculation or on one of its
// revisions asks the main window to open that calculation in its coil
// screen. A double click never folds or unfolds. The selected row marks the
// calculation open in the document; clicks do not move the mark.
class CMyTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CMyTreeCtrl(QWidget* genitore = nullptr);

    // The open code of a row: calculation id x 10 + calculation kind.
    static constexpr int RUOLO_CODICE = Qt::UserRole + 1;

signals:
    // The main window was asked to open a row, and has answered.
    void AperturaChiesta();

protected:
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
};

// The project pane: the open project at the root, its calculations of every
// kind below it, and under the first calculation of a revision chain the
// later revisions saved by this operator. Rebuilt whenever a screen says
// that the project changed.
class CWorkspaceProjectBar : public QDockWidget {
    Q_OBJECT
public:
    CWorkspaceProjectBar(CPluvinaDoc* doc, QWidget* genitore);

    // Rebuilds the tree for the project (`tipo`, the kind of the screen that
    // asks, lists nothing less: every kind is shown); with no project (-1)
    // it lists the operator's latest projects instead, so that stored work
    // is found after a start or a new calculation.
    void CaricaProgetto(int tipo, int idProgetto);
    // Marks the row of the calculation open in the document, if listed.
    void SegnaCalcoloAperto();

    CMyTreeCtrl* Albero() const { return m_wndTree; }
    int m_nIdProgetto = 0;

private:
    static constexpr int PROGETTI_ELENCATI = 30;
    // A calculation linked to a project, with its place in its revision chain.
    struct CalcoloDelProgetto {
        int progetto = -1;
        QString clienteProgetto, riferimentoProgetto;
        int tipo = 1;
        int id = -1;
        QString posizione, riferimento;
        int primo = -1;      // first calculation of its chain (itself when none)
        int revisione = 0;   // REVNO
        QVariant motivo;     // reason, null when none
    };
    void ElencoProgetti();
    QString TestoProgetto(ADOConn* calcoli, int idProgetto) const;
    bool LeggiCalcoli(const QString& filtro, const QVariantList& valori, std::vector<CalcoloDelProgetto>& righe) const;
    bool LeggiRevisioni(const QString& filtro, QVariantList valori, std::vector<CalcoloDelProgetto>& revisioni) const;
    void AggiungiCalcoli(QTreeWidgetItem* progetto, const std::vector<CalcoloDelProgetto>& righe,
                         const std::vector<CalcoloDelProgetto>& revisioni);

    CPluvinaDoc* m_pDoc;
    CMyTreeCtrl* m_wndTree;
};
