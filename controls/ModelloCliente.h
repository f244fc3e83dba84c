#pragma once

// The customer model of a calculation, as the customer and model pickers
// read it from the calculation document and give it back (the document's
// fields of the same names).
struct ModelloCliente {
    int idCliente = -1;         // m_nIdCliente
    int tipoCalcolo = 1;        // m_nTipoCalcolo: 1 single-phase, 2 evaporator, 3 condenser
    int categoria = 0;          // m_nCategoria: drawing category of the customer
    int idModello = -999;       // m_nIdModello: IDSTANDARD of the width model
    int idDisegno = -1;         // m_nIdDisegno: execution drawing
    int larghezzaModello = -1;  // m_nLarghezzaModello, mm
    int altezzaModello = -1;    // m_nAltezzaModello, mm
    double fuoriTuttoL = 0.0;   // m_fuoriTuttoL, mm
    double fuoriTuttoH = 0.0;   // m_fuoriTuttoH, mm
    double attacchi = 0.0;      // m_attacchi, mm
    double telaioX = 0.0;       // m_telaioX, mm
};
