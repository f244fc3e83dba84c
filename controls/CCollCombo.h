#pragma once
#include "CDAOCombo.h"

// Header and connection sizes (rows of COLLETTORI): a stored size ("DN50",
// "60 mm") is shown as the inch size of the header size table, or, in modes
// 3 and 4 (coil kinds whose tubes are sized apart), as stored with two
// millimetre sizes corrected.
class CCollCombo : public CDAOCombo {
    Q_OBJECT
public:
    explicit CCollCombo(QWidget* genitore = nullptr) : CDAOCombo(genitore) {}

    void SetModo(int modo) { m_nModo = modo; }
    int Modo() const { return m_nModo; }

    // The text shown for a stored size in a mode.
    static QString TestoDimensione(const QString& memorizzato, int modo);

protected:
    QString GetDescVal(const QVariant& valore, int riga, const QString& testo) override;

private:
    int m_nModo = 1;
};
