#pragma once
#include "CDAOCombo.h"

// Pressure units of the fluid-property calculators: "bar", "atm", "kPa",
// "kg/m2", "mmHg", "mmH2O" and the altitude "mt slm."; a value typed in the
// chosen unit converts to bar with the program's pressure-unit helpers (the
// altitude by the barometric formula).
class CPresCombo : public CDAOCombo {
    Q_OBJECT
public:
    explicit CPresCombo(QWidget* genitore = nullptr) : CDAOCombo(genitore) {}

    // Appends the seven units; nothing is selected.
    void CaricaUnita();
    // The value in the selected unit, in bar (unchanged with "bar" or no unit).
    void ConvertiInBar(double valore, double* bar) const;
};
