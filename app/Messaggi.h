#pragma once
#include <QEvent>
#include <cstdint>

class QObject;

// Private messages between screens, controls and the main frame. Numbers are
// WM_USER plus a fixed offset; each travels as a CMessaggio event whose type
// is QEvent::User + the message number.
constexpr int WM_USER = 1024;
// The double-click message of the platform the dialogs came from.
constexpr int WM_LBUTTONDBLCLK = 0x0203;

enum MessaggioPrivato : int {
    WM_TAB_ATTIVATO = WM_USER + 1,
    WM_LIQUIDO_AGGIORNA = WM_USER + 2,
    WM_LIQUIDO_CAMBIATO = WM_USER + 3,
    WM_AGGIORNA_STATO = WM_USER + 4,
    WM_OPZIONI_CAMBIATE = WM_USER + 5,
    WM_TESTI_MENU = WM_USER + 6,
    WM_DITTA_CAMBIATA = WM_USER + 7,
    WM_GEOMETRIA_CAMBIATA = WM_USER + 8,
    WM_APRI_MULTICALC = WM_USER + 9,
    WM_TAB_DISATTIVATO = WM_USER + 10,
    // +11 carries two messages between two unrelated pairs of windows.
    WM_PROGRESSO_CALCOLO = WM_USER + 11,
    WM_SELEZIONE_CALCOLO = WM_USER + 11,
    WM_APRI_SELECTCOIL = WM_USER + 12,
    WM_RIGA_RISULTATI = WM_USER + 13,
    WM_RIGA_VENTILATORE = WM_USER + 14,
    WM_MOSTRA_REPORTEDITOR = WM_USER + 15,
    WM_AGGIORNA_PROGETTO = WM_USER + 16,
    WM_GRIGLIA_DOPPIOCLICK = WM_USER + 17,
    WM_APRI_CALCOLO = WM_USER + 20, // wParam id x 10 + kind; lParam 1: no question, into the screen in front
    WM_PROPRIETA_CALCOLO = WM_USER + 21,
    WM_MOSTRA_PANNELLI = WM_USER + 22,
    WM_CELLA_SPOSTATA = WM_USER + 23,
    WM_RIGA_CLICCATA = WM_USER + 24,
    WM_CELLA_ATTIVATA = WM_USER + 25,
    WM_SELEZIONA_OFFERTA = WM_USER + 26,
    WM_REGISTRA_REPORTEDITOR = WM_USER + 27,
    WM_CLICK_INTESTAZIONE_RIGA = WM_USER + 30,
    WM_CELLA_RECUPERO = WM_USER + 31,
    WM_AGGIORNA_OPZIONI = WM_USER + 32,
    // The calculation settings may have changed: the screen's heading band shows them again.
    WM_AGGIORNA_INDICATORI = WM_USER + 33,
    // The calculation settings the screen rates with when it keeps its own:
    // the address of its std::optional<ImpostazioniCalcolo>; 0 when it rates
    // with the program's.
    WM_IMPOSTAZIONI_PROPRIE = WM_USER + 40,
    WM_TAB_FORM_USCITA = WM_USER + 120,
    WM_TAB_FORM_ENTRATA = WM_USER + 121,
};

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

class CMessaggio : public QEvent {
public:
    CMessaggio(int messaggio, WPARAM wParam, LPARAM lParam);

    int Messaggio() const { return m_messaggio; }
    WPARAM wParam() const { return m_wParam; }
    LPARAM lParam() const { return m_lParam; }

    // The receiver's answer, returned to a synchronous sender.
    void SetRisultato(LRESULT risultato) { m_risultato = risultato; }
    LRESULT Risultato() const { return m_risultato; }

    static QEvent::Type TipoEvento(int messaggio);
    // The message number of an event, or 0 when it is not a private message.
    static int NumeroDi(const QEvent* evento);

private:
    int m_messaggio;
    WPARAM m_wParam;
    LPARAM m_lParam;
    LRESULT m_risultato = 0;
};

// Delivers the message at once and returns the receiver's answer (0 when the
// receiver did not set one or there is no receiver).
LRESULT SendMessage(QObject* destinatario, int messaggio, WPARAM wParam = 0, LPARAM lParam = 0);

// Queues the message; it is delivered when the event loop next runs.
void PostMessage(QObject* destinatario, int messaggio, WPARAM wParam = 0, LPARAM lParam = 0);
