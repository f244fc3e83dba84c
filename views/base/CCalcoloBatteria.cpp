#include "CCalcoloBatteria.h"

#include "CPluvinaDoc.h"
#include "RisultatiCalcolo.h"

void CCalcoloBatteria::Entra(CPluvinaDoc& doc)
{
    const bool primaVolta = !Entrato();
    CCalcoloSchermata::Entra(doc);
    if (primaVolta)
        return;
    doc.m_nTipoCalcolo = m_tipo;
    doc.m_dim = m_dim;
    doc.m_dim2 = m_dim2;
    doc.m_geom = m_geom;
    doc.m_geom2 = m_geom2;
    doc.m_miscelaLiquido = m_miscela;
    doc.m_altroLiquido = m_altroLiquido;
    doc.m_liquidoCalcolo = m_liquidoCalcolo;
    doc.m_bFahrenheit = m_fahrenheit;
    doc.m_maker.m_bBassaTemperatura = m_bassaTemperatura;
    doc.m_nLarghezzaModello = m_larghezzaModello;
    doc.m_nAltezzaModello = m_altezzaModello;
    doc.m_telaioX = m_telaioX;
    doc.m_fuoriTuttoH = m_fuoriTuttoH;
    doc.m_fuoriTuttoL = m_fuoriTuttoL;
    doc.m_attacchi = m_attacchi;
    doc.m_pressioneLavoro = m_pressioneLavoro;
    doc.m_pressioneMax = m_pressioneMax;
    doc.m_pressioneMax2 = m_pressioneMax2;
    doc.m_tMax = m_tMax;
    doc.m_tMin = m_tMin;
    g_risultato = m_risultato;
    g_risultato2 = m_risultato2;
}

void CCalcoloBatteria::Esce(const CPluvinaDoc& doc)
{
    CCalcoloSchermata::Esce(doc);
    m_tipo = doc.m_nTipoCalcolo;
    m_dim = doc.m_dim;
    m_dim2 = doc.m_dim2;
    m_geom = doc.m_geom;
    m_geom2 = doc.m_geom2;
    m_miscela = doc.m_miscelaLiquido;
    m_altroLiquido = doc.m_altroLiquido;
    m_liquidoCalcolo = doc.m_liquidoCalcolo;
    m_fahrenheit = doc.m_bFahrenheit;
    m_bassaTemperatura = doc.m_maker.m_bBassaTemperatura;
    m_larghezzaModello = doc.m_nLarghezzaModello;
    m_altezzaModello = doc.m_nAltezzaModello;
    m_telaioX = doc.m_telaioX;
    m_fuoriTuttoH = doc.m_fuoriTuttoH;
    m_fuoriTuttoL = doc.m_fuoriTuttoL;
    m_attacchi = doc.m_attacchi;
    m_pressioneLavoro = doc.m_pressioneLavoro;
    m_pressioneMax = doc.m_pressioneMax;
    m_pressioneMax2 = doc.m_pressioneMax2;
    m_tMax = doc.m_tMax;
    m_tMin = doc.m_tMin;
    m_risultato = g_risultato;
    m_risultato2 = g_risultato2;
}
