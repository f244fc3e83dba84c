#pragma once
#include <QDockWidget>
#include <QTreeWidget>

class ADOConn;
class CPluvinaDoc;

// The project tree: a double click on a calculation with no revisions below
// it, or on one of its revisions, asks the main window to open that
// calculation in its coil screen. A double click never folds or unfolds.
class CMyTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CMyTreeCtrl(QWidget* genitore = nullptr);

    // The open code of a row: calculation id x 10 + calculation kind.
    static constexpr int RUOLO_CODICE = Qt::UserRole + 1;

protected:
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
};

// The project pane: the open project at the root, its calculations of the
// current kind below it, and under each calculation the revisions saved by
// this operator. Rebuilt whenever a screen says that the project changed.
class CWorkspaceProjectBar : public QDockWidget {
    Q_OBJECT
public:
    CWorkspaceProjectBar(CPluvinaDoc* doc, QWidget* genitore);

    // Rebuilds the tree for the calculation kind (1 single-phase, 2
    // evaporator, 3 condenser) and the project; with no project (-1) it
    // lists the operator's latest projects instead, so that stored work is
    // found after a start or a new calculation.
    void CaricaProgetto(int tipo, int idProgetto);

    CMyTreeCtrl* Albero() const { return m_wndTree; }
    int m_nIdProgetto = 0;

private:
    static constexpr int PROGETTI_ELENCATI = 30;
    void ElencoProgetti();
    QString TestoProgetto(ADOConn* calcoli, int idProgetto) const;

    CPluvinaDoc* m_pDoc;
    CMyTreeCtrl* m_wndTree;
};
