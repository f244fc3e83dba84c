#pragma once
#include "CMisceleLiq.h"
#include "CPluvinaApp.h"
#include "CStatoDocumento.h"
#include "ImpostazioniCalcolo.h"
#include "risultato.h"

#include <array>

// What the first update of a coil screen resets besides the screen itself:
// the whole document, the calculation settings, the last results, the fan
// search and the drawing last chosen. A screen made when its tab is first
// entered takes a copy before its first update and puts it back after it,
// so that the calculation the user is working on stays as it was.
class CStatoCondiviso {
public:
    explicit CStatoCondiviso(const CPluvinaDoc& doc);
    void Ripristina(CPluvinaDoc& doc) const;

private:
    CStatoDocumento m_documento;
    dim m_dim2;
    geom m_geom2;
    CMisceleLiq m_miscela;
    liq m_liquidoCalcolo;
    bool m_fahrenheit;
    bool m_bassaTemperatura;
    int m_idClienteCostruttore;
    int m_idCliente, m_categoria, m_opzione, m_opzione2, m_opzione3, m_idModello, m_posLavoro, m_idDisegno;
    QString m_modelloCliente;
    std::array<double, 4> m_valoriCliente;
    int m_larghezzaModello, m_altezzaModello;
    double m_telaioX, m_fuoriTuttoH, m_fuoriTuttoL, m_attacchi, m_pressioneMax2;
    short m_batterie;
    double m_moltiplicatore, m_extra, m_cambio;
    int m_idValuta;
    ImpostazioniCalcolo m_impostazioni;
    risultato m_risultato;
    CRicercaVentilatori m_ventilatori;
    int m_ultimoDisegno;
};
