#pragma once
#include <QDialog>

class QRadioButton;

// "Save drawing": how the drawing register stores the drawing of the
// calculation: as a new drawing, as a change to the current revision or as
// a new revision. Ends with 1, 2 or 4 by the choice (0 with none) and -1
// when cancelled.
class CSalvaDisegno : public QDialog {
    Q_OBJECT
public:
    // m_nScelte: bit 0 new drawing, bit 1 current revision, bit 2 new revision.
    explicit CSalvaDisegno(int scelte, QWidget* genitore = nullptr);

    int m_nScelte;

    void accept() override;
    void reject() override;

private:
    QRadioButton* m_nuovo;
    QRadioButton* m_corrente;
    QRadioButton* m_revisione;
};
