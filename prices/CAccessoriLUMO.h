#pragma once
#include "CCostiLUMO.h"

class QLineEdit;

// "Altri costi": accessories, materials and outside work with a quantity, a
// unit price, a markup and a material category. OK adds quantity x price of
// each row to its category (rows without one to item 53); a row left without
// a markup is stored with the default one.
class CAccessoriLUMO : public CCostiLUMO {
    Q_OBJECT
public:
    explicit CAccessoriLUMO(ADOConn* prezzi, QWidget* genitore = nullptr);

    double m_ricarico = 0.0;       // default markup of new rows
    double m_costoMotore = 0.0;     // sums of the list's motor and fan costs, at opening
    double m_costoVentilatore = 0.0;
    QLineEdit *m_motore, *m_ventilatore;

    // Loads the list and the motor and fan cost sums.
    bool ApriAccessori();

protected:
    void Totali() override;
    void CompletaRiga(int riga) override;
};
