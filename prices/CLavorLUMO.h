#pragma once
#include "CCostiLUMO.h"

class QLineEdit;

// "Lavorazioni aggiuntive": extra labour in hours by labour type. OK gives
// the minutes of each labour type; a row without a type is kept in the list
// but counts nowhere until it gets one.
class CLavorLUMO : public CCostiLUMO {
    Q_OBJECT
public:
    explicit CLavorLUMO(ADOConn* prezzi, QWidget* genitore = nullptr);

    // Hours of assembly, welding, testing and the rest, as the rows stand.
    QLineEdit *m_montaggio, *m_saldatura, *m_collaudo, *m_varie;

protected:
    void Totali() override;
    void Aggiorna() override;
};
