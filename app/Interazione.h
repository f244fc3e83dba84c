#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

// Message boxes and modal dialogs go through these two seams so that a test
// running headless can answer them and read what was shown.

// Styles and answers keep the values of the platform the program came from.
enum : int {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
    MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };
// The answer to a box of choices: IDSCELTA + the number of the choice (from 0).
enum : int { IDSCELTA = 1000 };

// Shows a message box; an empty caption takes the application's title.
// Returns the button chosen (IDOK, IDYES, ...).
int MessageBox(const QString& testo, const QString& titolo = {}, int stile = MB_OK,
               QWidget* genitore = nullptr);

// The same, with the technical text of a failure (what a database, a driver
// or the network said) kept apart from the message: the box shows it only on
// request, under its "Show Details..." button.
int MessageBoxDettagli(const QString& testo, const QString& dettagli, const QString& titolo = {},
                       int stile = MB_OK, QWidget* genitore = nullptr);

// A question whose buttons are `scelte` (captions, in order) and Cancel:
// the number of the choice made (from 0), or -1 for Cancel.
int MessageBoxScelte(const QString& testo, const QStringList& scelte, const QString& titolo = {},
                     QWidget* genitore = nullptr);

// How many message boxes the program has shown so far: a step that fails
// after the one before it told why adds no box of its own.
long MessaggiMostrati();

// One action of the user (a command of the program, a save) while it runs:
// the first failure told in it (a database busy, out of reach, a save cut
// off) is the only one told, what follows being its echo, and a save that
// has not begun writing stores nothing once one was told (the message said
// nothing was changed). Actions nest: the outermost one counts.
class CAzioneUtente {
public:
    CAzioneUtente();
    ~CAzioneUtente();
    CAzioneUtente(const CAzioneUtente&) = delete;
    CAzioneUtente& operator=(const CAzioneUtente&) = delete;
    // A failure was told, or would have been, since the action began.
    static bool GuastoDetto();

private:
    bool m_bEsterna;
};

// Tells the user of a failure (with the technical text under Details), once
// in an action; outside any action, always. Returns the button chosen, or
// IDOK when the action has told its failure already. Told on a thread other
// than the program's, it is told later on the program's thread (IDOK at
// once), and those that follow it there before it is told are its echo.
int MessaggioDiGuasto(const QString& testo, const QString& dettagli = {}, const QString& titolo = {},
                      int stile = MB_OK | MB_ICONWARNING, QWidget* genitore = nullptr);

// While it lives, the first failure told (through MessaggioDiGuasto) is
// held instead of shown, and what follows it is dropped as its echo: a save
// tells its own failure once, with the database's words under Details.
// What is still held when it ends is shown then.
class CGuastoTrattenuto {
public:
    CGuastoTrattenuto();
    ~CGuastoTrattenuto();
    CGuastoTrattenuto(const CGuastoTrattenuto&) = delete;
    CGuastoTrattenuto& operator=(const CGuastoTrattenuto&) = delete;
    // Shows the failure held, as it was told.
    void Mostra();
    // Shows `testo` in its place, what was held under Details (nothing
    // held: `testo` alone).
    void MostraCome(const QString& testo);

private:
    CGuastoTrattenuto* m_pPrecedente;
    bool m_bPreso = false;      // a failure was taken: what follows is its echo
    bool m_bTrattenuto = false; // taken and not shown yet
    QString m_testo, m_dettagli, m_titolo;
    int m_stile = 0;
    friend int MessaggioDiGuasto(const QString&, const QString&, const QString&, int, QWidget*);
};

// Runs a dialog modally and returns its result code.
int EseguiModale(QDialog& dialogo);

struct MessaggioMostrato {
    QString testo;
    QString titolo;
    int stile = MB_OK;
    QString dettagli; // the technical part, empty when there is none
    QStringList scelte; // the buttons of a box of choices (answered IDSCELTA + n), else empty
};

using GestoreMessaggi = std::function<int(const MessaggioMostrato&)>;
using GestoreModali = std::function<int(QDialog&)>;

// Replaces the seam for the lifetime of the object (tests); the previous
// handler comes back when it is destroyed.
class CSostituisciMessaggi {
public:
    explicit CSostituisciMessaggi(GestoreMessaggi gestore);
    ~CSostituisciMessaggi();
    CSostituisciMessaggi(const CSostituisciMessaggi&) = delete;
    CSostituisciMessaggi& operator=(const CSostituisciMessaggi&) = delete;

private:
    GestoreMessaggi m_precedente;
};

class CSostituisciModali {
public:
    explicit CSostituisciModali(GestoreModali gestore);
    ~CSostituisciModali();
    CSostituisciModali(const CSostituisciModali&) = delete;
    CSostituisciModali& operator=(const CSostituisciModali&) = delete;

private:
    GestoreModali m_precedente;
};
