#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class CMainFrame;
class QAbstractButton;
class QAction;
class QComboBox;
class QDialog;
class QLineEdit;
class QTableView;
class QWidget;

// A user in front of the started program: keys, clicks on what is visible
// and enabled, menu items while they are enabled. Every step lets the
// program handle what it was given before the next one, as time passing
// between a person's actions does. A step the user could not take (a
// greyed command, a hidden button) fails the test that asked for it.
class CUtente {
public:
    explicit CUtente(CMainFrame& frame) : m_frame(frame) {}

    CMainFrame& Frame() const { return m_frame; }
    // The screen of the active tab.
    QWidget* Schermata() const;

    // Opens the menu that holds command `id` and clicks it; false (and a
    // failure) when it is not on a menu, hidden or greyed.
    bool Menu(int id);
    // Clicks the button of command `id` on the toolbar shown now.
    bool Barra(int id);
    // Clicks the button of command `id` on the Shortcuts bar.
    bool Scorciatoia(int id);
    // A key (with modifiers) to the widget that has the focus.
    void Tasto(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    // Clicks the tab captioned `etichetta` in the tab bar.
    bool Scheda(const QString& etichetta);
    // Clicks a visible, enabled widget.
    static bool Clic(QWidget* w);
    // Clicks into a field, selects its text, types `testo` and leaves with Tab.
    static bool Scrivi(QLineEdit* campo, const QString& testo);
    // Clicks the cell (riga, colonna) of a grid (rows and columns from 1),
    // scrolled into view as a person scrolls to it; false when it is hidden.
    static bool ClicCella(QTableView* griglia, int riga, int colonna);
    // Types `testo` into the cell, committed with Enter.
    static bool ScriviCella(QTableView* griglia, int riga, int colonna, const QString& testo);
    // Opens a list and clicks the entry whose text starts with `voce`.
    static bool Scegli(QComboBox* lista, const QString& voce);
    // Opens a list and clicks its entry number `indice` (from 0).
    static bool Scegli(QComboBox* lista, int indice);
    // The visible button (push button, check box, radio button) of `finestra`
    // captioned `testo` (mnemonic marks ignored), as the user reads it.
    static QAbstractButton* Pulsante(QWidget* finestra, const QString& testo);
    // Clicks it; false (and a failure) when there is none, or it is greyed.
    static bool Premi(QWidget* finestra, const QString& testo);
    // Ticks or clears a check box to `spuntata` by clicking it when needed.
    static bool Spunta(QWidget* finestra, const QString& testo, bool spuntata = true);
    // Whether command `id` shows enabled now (menus, toolbars and keys alike).
    bool Abilitato(int id);
    // Lets the program handle what it was given: the events it has queued.
    // What takes longer (a file, a state) is waited for by AttendiChe.
    static void Attendi();
    // The pause a person makes before clicking again: longer than a double
    // click, so the next click is a click of its own.
    static void PausaTraClic();
    // Lets the program work until `condizione` holds, however long a busy
    // machine takes (a program that never gets there meets the test's time
    // limit); false only then.
    static bool AttendiChe(const std::function<bool()>& condizione);

private:
    QAction* Azione(int id) const;

    CMainFrame& m_frame;
};
