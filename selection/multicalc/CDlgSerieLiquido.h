#pragma once
#include <QDialog>

#include "SerieLiquido.h"

class QLabel;
class QLineEdit;
struct dim;

// The conditions of a whole liquid series: air inlet, total duty, air flow,
// liquid inlet and the liquid outlet temperature or flow; the number of
// coils is the number of data rows and is shown only. OK refuses a field
// that holds no number.
class CDlgSerieLiquido : public QDialog {
    Q_OBJECT
public:
    CDlgSerieLiquido(const dim& d, const DatiSerieLiquido& valori, QWidget* genitore = nullptr);

    const DatiSerieLiquido& Valori() const { return m_valori; }
    QLineEdit* Campo(int id) const;

    void accept() override;

private:
    DatiSerieLiquido m_valori;
};
