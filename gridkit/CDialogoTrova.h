#pragma once
#include <QDialog>

class CGrigliaWnd;
class QCheckBox;
class QLineEdit;

// The grid's find dialog: modeless on its grid; "Find next" makes the next
// matching cell current, and says so when there is none.
class CDialogoTrova : public QDialog {
    Q_OBJECT
public:
    explicit CDialogoTrova(CGrigliaWnd* griglia);

    QLineEdit* Testo() const { return m_testo; }
    // Runs one search as the "Find next" button does.
    bool TrovaSuccessivo();

private:
    CGrigliaWnd* m_griglia;
    QLineEdit* m_testo;
    QCheckBox* m_maiuscole;
    QCheckBox* m_cellaIntera;
    QCheckBox* m_versoAlto;
};
