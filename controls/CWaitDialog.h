#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;

// Progress window of a long operation run on the GUI thread: two text lines,
// two progress bars and Cancel. While it is shown the rest of the program
// takes no input. The caller sets its flag to a non-zero value, creates the
// window, and in its loop calls SetMessageText / SetPercentComplete and
// Pump, stopping when the flag has become 0 (Cancel) or Pump returns false
// (the program is closing). Destroying the window closes it.
//
// Controls: line 300 with bar 201 below it, line 301 with bar 200 below it,
// button 2 (Cancel).
class CWaitDialog : public QDialog {
    Q_OBJECT
public:
    CWaitDialog(int* pAnnulla, const QString& titolo = {}, const QString& messaggio = {},
                QWidget* genitore = nullptr);
    ~CWaitDialog() override;

    // Sets the two lines; false, with nothing changed, once the window is gone.
    bool SetMessageText(const QString& riga1, const QString& riga2);
    // Each value is clamped to 0..100; the first drives bar 200, the second bar 201.
    void SetPercentComplete(int primo, int secondo);
    // Handles the waiting events; false when the program has been asked to quit.
    bool Pump();

    bool Aperta() const { return m_bAperta; }

    // A progress bar as these windows show it: 0 to 100, no text, control `id`.
    static QProgressBar* NuovaBarra(QWidget* genitore, int id);

    void reject() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Chiudi();

    int* m_pAnnulla;
    bool m_bAperta = false;
    bool m_bFineApplicazione = false;
    QLabel* m_riga1;
    QLabel* m_riga2;
    QProgressBar* m_barra200;
    QProgressBar* m_barra201;
};
