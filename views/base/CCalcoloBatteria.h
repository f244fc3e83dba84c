#pragma once
#include <QString>

#include "CCalcoloSchermata.h"
#include "CMisceleLiq.h"
#include "dim.h"
#include "geom.h"
#include "liq.h"
#include "risultato.h"

// The calculation of a coil screen: besides its identity, offer and
// construction, the records it rates (operating conditions, geometry,
// fluids, the customer's model sizes, the design limits) and its last
// results. They are in the document and the program's results records while
// the screen is in front, and with the screen while another is.
class CCalcoloBatteria : public CCalcoloSchermata {
public:
    void Entra(CPluvinaDoc& doc) override;
    void Esce(const CPluvinaDoc& doc) override;

protected:
    bool ConIdentita() const override { return true; }

private:
    int m_tipo = 1;
    dim m_dim{}, m_dim2{};
    geom m_geom, m_geom2;
    CMisceleLiq m_miscela;
    liq m_altroLiquido, m_liquidoCalcolo;
    bool m_fahrenheit = false;
    bool m_bassaTemperatura = false;
    int m_larghezzaModello = -1, m_altezzaModello = -1;
    double m_telaioX = 0.0, m_fuoriTuttoH = 0.0, m_fuoriTuttoL = 0.0, m_attacchi = 0.0;
    double m_pressioneLavoro = -1.0, m_pressioneMax = -1.0, m_pressioneMax2 = -1.0, m_tMax = -1.0, m_tMin = -45.0;
    risultato m_risultato{}, m_risultato2{};
};
