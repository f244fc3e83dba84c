#pragma once
#include "CPaginaOpzioni.h"

#include <vector>

class CEditHNum;

// Sizing tolerances of the calculation settings: capacity and temperature
// tolerance, convergence factor, liquid pressure-drop tolerance, largest
// evaporator and condenser pressure drops, largest steam and water
// velocities. Each value has arrows that step it the way its setting counts;
// the settings change at OK only.
class COptDimens : public CPaginaOpzioni {
    Q_OBJECT
public:
    explicit COptDimens(QWidget* genitore = nullptr);

    bool Valida() override;
    bool OnOK() override;

    // One step of the arrows of an edit (+1 up, -1 down).
    void Passo(int idEdit, int verso);
    // "Reset default": the defaults of the sizing tolerances.
    void OnPredefiniti();

    CEditHNum* Campo(int idEdit) const;

private:
    void MostraValore(int riga, double valore);

    std::vector<CEditHNum*> m_campi; // in the order of the rows
};

// Tube-side correlation: four check boxes of which the highest ticked one
// counts, and the heat-transfer laws of HTFS.
class COptDimens1Page : public CPaginaOpzioni {
    Q_OBJECT
public:
    explicit COptDimens1Page(QWidget* genitore = nullptr);
    bool OnOK() override;
};
