/*
 * Plays a person's actions on the main window as synthetic mouse and key events, except that menu
 * items are triggered through their QAction. A step typically lets pending events run, finds its
 * target, checks that it can be used, sends the input and lets events run again, so the next step
 * meets a settled window. Higher steps rest on lower ones: captions resolve to a button that is
 * then clicked, list texts to an index, and cell typing starts with a cell click. Refused steps
 * return false instead of stopping the test, so callers have to look at the result.
 */
#include "Utente.h"

#include "CInitTabView.h"
#include "CBarraScorciatoie.h"
#include "CMainFrame.h"
#include "IdControllo.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QDockWidget>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <limits>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The null test comes first because the later message reads the widget's object name. isVisible
// also answers false when a parent is hidden, so a button on a closed page is refused too.
// ADD_FAILURE records the failure and carries on, which is why callers still have to return on
// false.
bool Utilizzabile(const QWidget* w, const char* cosa)
{
    if (!w) {
        ADD_FAILURE() << cosa << ": not there";
        return false;
    }
    if (!w->isVisible() || !w->isEnabled()) {
        ADD_FAILURE() << cosa << " '" << w->objectName().toStdString() << "': "
                      << (w->isVisible() ? "greyed" : "hidden");
        return false;
    }
    return true;
}

} // namespace

QWidget* CUtente::Schermata() const
{
    return m_frame.VistaAttiva();
}

QAction* CUtente::Azione(int id) const
{
    return m_frame.Azione(id);
}

void CUtente::Attendi()
{
    QApplication::processEvents();
    // processEvents does not carry out deletions requested with deleteLater; qWait does, even at 0
    // ms. The second processEvents then handles what those deletions queued.
    QTest::qWait(0);
    QApplication::processEvents();
}

void CUtente::PausaTraClic()
{
    // The 20 ms margin puts the next press past the double-click limit: with an interval of 400 ms
    // the wait is 420 ms.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    Attendi();
}

bool CUtente::AttendiChe(const std::function<bool()>& condizione)
{
    // The largest int is about 24 days in milliseconds, so in practice the test's own time limit
    // ends a wait that never succeeds.
    return QTest::qWaitFor(condizione, std::numeric_limits<int>::max());
}

bool CUtente::Abilitato(int id)
{
    Attendi();
    const QAction* azione = Azione(id);
    // An unknown command counts as not enabled and records no failure, so a test can ask this
    // about a command it expects to be unavailable.
    return azione && azione->isEnabled();
}

bool CUtente::Menu(int id)
{
    Attendi();
    QAction* azione = Azione(id);
    for (QAction* voce : m_frame.menuBar()->actions()) {
        QMenu* menu = voce->menu();
        // Only the direct entries of each menu on the bar are searched, not those of submenus. A
        // null action matches no menu and ends in the failure after the loop.
        if (!menu || !menu->actions().contains(azione))
            continue;
        // What opening the menu does: its items take their current state.
        emit menu->aboutToShow();
        // The state is read only after aboutToShow, since its handlers may have just enabled or
        // greyed the item.
        if (!voce->isVisible() || !azione->isVisible() || !azione->isEnabled()) {
            ADD_FAILURE() << "menu item " << id << " '" << azione->text().toStdString() << "' is "
                          << (azione->isEnabled() ? "hidden" : "greyed");
            return false;
        }
        // trigger runs directly connected handlers before it returns, so a command that executes a
        // modal dialog comes back here only once that dialog has closed.
        azione->trigger();
        Attendi();
        return true;
    }
    ADD_FAILURE() << "command " << id << " is on no menu";
    return false;
}

bool CUtente::Barra(int id)
{
    Attendi();
    QAction* azione = Azione(id);
    for (QToolBar* barra : m_frame.findChildren<QToolBar*>()) {
        if (!barra->isVisible() || !barra->actions().contains(azione))
            continue;
        // The cast gives null when the toolbar shows the action as something other than a tool
        // button, and the check below reports that as not there.
        auto* pulsante = qobject_cast<QToolButton*>(barra->widgetForAction(azione));
        if (!Utilizzabile(pulsante, "toolbar button"))
            return false;
        QTest::mouseClick(pulsante, Qt::LeftButton);
        Attendi();
        return true;
    }
    ADD_FAILURE() << "command " << id << " is on no visible toolbar";
    return false;
}

bool CUtente::Scorciatoia(int id)
{
    Attendi();
    QWidget* barra = m_frame.Scorciatoie();
    auto* pulsante = TrovaControllo<QToolButton>(barra, id);
    // Tested before the button because a child of a hidden bar counts as hidden itself, and the
    // failure would then blame the button.
    if (!barra->isVisible()) {
        ADD_FAILURE() << "the Shortcuts bar is hidden";
        return false;
    }
    if (!Utilizzabile(pulsante, "shortcut"))
        return false;
    QTest::mouseClick(pulsante, Qt::LeftButton);
    Attendi();
    return true;
}

void CUtente::Tasto(int tasto, Qt::KeyboardModifiers modificatori)
{
    Attendi();
    // When a dialog closes the window system gives the main window back its
    // activation; the offscreen platform leaves none active.
    if (!QApplication::activeWindow()) {
        QApplication::setActiveWindow(&m_frame);
        Attendi();
    }
    // Read after the activation above: with no active window Qt reports no focus widget, and the
    // key would go to the frame instead of the field in use.
    QWidget* destinazione = QApplication::focusWidget();
    if (!destinazione)
        destinazione = &m_frame;
    QTest::keyClick(destinazione, static_cast<Qt::Key>(tasto), modificatori);
    Attendi();
}

bool CUtente::Scheda(const QString& etichetta)
{
    Attendi();
    QTabBar* barra = m_frame.TabView()->findChild<QTabBar*>();
    for (int i = 0; barra && i < barra->count(); ++i) {
        if (barra->tabText(i) != etichetta || !barra->isTabVisible(i))
            continue;
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
        Attendi();
        // The tab bar's own index decides success, because sending the click does not prove that
        // the page changed.
        if (barra->currentIndex() != i) {
            ADD_FAILURE() << "the tab '" << etichetta.toStdString() << "' did not open";
            return false;
        }
        return true;
    }
    ADD_FAILURE() << "no tab '" << etichetta.toStdString() << "'";
    return false;
}

bool CUtente::Clic(QWidget* w)
{
    Attendi();
    if (!Utilizzabile(w, "widget"))
        return false;
    // A check box or radio button is clicked on its mark, as a person does:
    // the rest of its row may be empty space its layout gave it.
    QPoint punto = w->rect().center();
    // Only x moves; y stays at mid-height. A box 200 pixels wide is clicked at x = 8, one 10
    // pixels wide at x = 5.
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        punto.setX(std::min(8, w->width() / 2));
    QTest::mouseClick(w, Qt::LeftButton, {}, punto);
    Attendi();
    return true;
}

// Returns the first visible match, greyed or not, and null without recording a failure; callers
// report it. Since text() returns a copy, stripping the marks leaves the caption alone: "&Stampa"
// is found as "Stampa".
QAbstractButton* CUtente::Pulsante(QWidget* finestra, const QString& testo)
{
    Attendi();
    for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->text().remove(QLatin1Char('&')).trimmed() == testo)
            return b;
    }
    return nullptr;
}

bool CUtente::Premi(QWidget* finestra, const QString& testo)
{
    QAbstractButton* b = Pulsante(finestra, testo);
    if (!b) {
        ADD_FAILURE() << "no button '" << testo.toStdString() << "' in " << finestra->metaObject()->className();
        return false;
    }
    return Clic(b);
}

bool CUtente::Spunta(QWidget* finestra, const QString& testo, bool spuntata)
{
    QAbstractButton* b = Pulsante(finestra, testo);
    if (!b) {
        ADD_FAILURE() << "no check box '" << testo.toStdString() << "' in " << finestra->metaObject()->className();
        return false;
    }
    // A box already in the wanted state is left alone, since a click would toggle it away.
    return b->isChecked() == spuntata || Clic(b);
}

bool CUtente::Scrivi(QLineEdit* campo, const QString& testo)
{
    Attendi();
    if (!Utilizzabile(campo, "field") || campo->isReadOnly())
        return false;
    QTest::mouseClick(campo, Qt::LeftButton, {}, campo->rect().center());
    // Selecting all and deleting empties the field first, so an empty `testo` clears it. The
    // closing Tab moves the focus on, which makes the line edit finish its editing.
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, testo);
    QTest::keyClick(campo, Qt::Key_Tab);
    Attendi();
    return true;
}

bool CUtente::Scegli(QComboBox* lista, const QString& voce)
{
    Attendi();
    if (!Utilizzabile(lista, "list"))
        return false;
    // The match ignores case and takes the first entry that fits, so "R410" picks "R410A" if no
    // earlier entry starts the same way.
    const int indice = lista->findText(voce, Qt::MatchStartsWith);
    if (indice < 0) {
        ADD_FAILURE() << "list '" << lista->objectName().toStdString() << "' has no '" << voce.toStdString() << "'";
        return false;
    }
    return Scegli(lista, indice);
}

bool CUtente::Scegli(QComboBox* lista, int indice)
{
    Attendi();
    if (!Utilizzabile(lista, "list") || indice >= lista->count())
        return false;
    // A list a grid cell opened is already showing its choices.
    if (!lista->view()->isVisible()) {
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->rect().center());
        Attendi();
    }
    QAbstractItemView* elenco = lista->view();
    if (!elenco->isVisible()) {
        ADD_FAILURE() << "list '" << lista->objectName().toStdString() << "' did not open";
        return false;
    }
    const QModelIndex riga = elenco->model()->index(indice, lista->modelColumn(), elenco->rootIndex());
    elenco->scrollTo(riga);
    // A list ignores a click that comes as fast as a double click after it
    // opened; a person takes longer to find the entry.
    PausaTraClic();
    // The click may destroy the list. The guarded pointer then turns null and the last line
    // accepts the choice without touching a deleted object; a list that survives must show the
    // chosen index.
    const QPointer<QComboBox> aperta(lista);
    QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {}, elenco->visualRect(riga).center());
    Attendi();
    // A grid cell's list closes with the choice, which is then the cell's.
    return !aperta || aperta->currentIndex() == indice;
}

bool CUtente::ClicCella(QTableView* griglia, int riga, int colonna)
{
    // Callers count from 1 and the model from 0: cell 1,2 is index 0,1. A row or column outside
    // the grid, 0 included, gives an invalid index and is refused below.
    const QModelIndex cella = griglia->model()->index(riga - 1, colonna - 1);
    if (!cella.isValid() || griglia->isRowHidden(riga - 1) || griglia->isColumnHidden(colonna - 1)) {
        ADD_FAILURE() << "cell " << riga << "," << colonna << " cannot be clicked";
        return false;
    }
    griglia->scrollTo(cella);
    Attendi();
    // A click activates the window it lands in; the offscreen platform
    // leaves none active after a dialog closes.
    if (!QApplication::activeWindow()) {
        QApplication::setActiveWindow(griglia->window());
        Attendi();
    }
    // visualRect is in viewport coordinates, so the click goes to the viewport; it is computed
    // after scrolling, when the cell has its final place.
    QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(cella).center());
    Attendi();
    return true;
}

bool CUtente::ScriviCella(QTableView* griglia, int riga, int colonna, const QString& testo)
{
    if (!ClicCella(griglia, riga, colonna))
        return false;
    // Typing over a cell replaces what it showed; the first key opens the
    // cell's editor, which takes the keys after it.
    const auto destinazione = [griglia] {
        // Looked up again for every key because the focus moves while typing: for "25" the "2"
        // goes to the grid and the "5" to the editor it opened.
        QWidget* w = QApplication::focusWidget();
        return w ? w : griglia;
    };
    for (const QChar c : testo) {
        QTest::keyClick(destinazione(), c.toLatin1());
        Attendi();
    }
    // Sent to whatever holds the focus by then, so an open editor receives Enter and commits the
    // text.
    QTest::keyClick(destinazione(), Qt::Key_Return);
    Attendi();
    return true;
}
