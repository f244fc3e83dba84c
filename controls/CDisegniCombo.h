#pragma once
#include "CDAOCombo.h"

// Drawing list: in the LUMO edition each drawing shows its name from the
// drawing database; in the other editions the language text of the drawing
// (drawing id + 200000), or the stored name where the language has none.
class CDisegniCombo : public CDAOCombo {
    Q_OBJECT
public:
    explicit CDisegniCombo(QWidget* genitore = nullptr) : CDAOCombo(genitore) {}

protected:
    QString GetDescVal(const QVariant& valore, int riga, const QString& testo) override;
};
