#pragma once
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CLiquidiCombo.h"
#include "CMonoView.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "DigitaCampo.h"

#include <QComboBox>

// The coil of the optimisation cases, typed on the single-phase screen: a
// chilled-water cooling coil by duty, 40 kW from 27 °C, 50 % air at
// 6000 m3/h, water 7/12 °C with 50 kPa on the tube side, 24 tubes x 1200 mm
// of the edition's standard geometry.
inline void CompilaAcquaRefrigerata(CMonoView& v)
{
    const auto scegli = [](QComboBox* lista, int indice) {
        lista->setCurrentIndex(indice);
        emit lista->activated(indice);
    };
    Scrivi(v.m_editTubi, QStringLiteral("24"));
    Scrivi(v.m_numLunghezza, QStringLiteral("1200"));
    Scrivi(v.m_numTAria, QStringLiteral("27"));
    Scrivi(v.m_numUmidita, QStringLiteral("50"));
    Scrivi(v.m_numPortataAria, QStringLiteral("6000"));
    scegli(v.m_tipoDato, 1);
    Scrivi(v.m_numValore, QStringLiteral("40"));
    v.m_comboFluido->SelectValue(1L);
    v.OnLiquidoCambiato();
    Scrivi(v.m_numTLiquido, QStringLiteral("7"));
    scegli(v.m_unitaPortataLiquido, 0);
    Scrivi(v.m_numPortataLiquido, QStringLiteral("12"));
    scegli(v.m_tipoDatoLiquido, 0);
    Scrivi(v.m_numValoreLiquido, QStringLiteral("50"));
}
