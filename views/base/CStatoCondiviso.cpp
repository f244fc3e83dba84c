#include "CStatoCondiviso.h"

#include "DatiCalcolo.h"
#include "RisultatiCalcolo.h"

namespace {

const QString ULTIMO_DISEGNO = QStringLiteral("UltimoDisegno");

} // namespace

CStatoCondiviso::CStatoCondiviso(const CPluvinaDoc& doc)
    : m_documento(doc), m_dim2(doc.m_dim2), m_geom2(doc.m_geom2), m_miscela(doc.m_miscelaLiquido),
      m_liquidoCalcolo(doc.m_liquidoCalcolo), m_fahrenheit(doc.m_bFahrenheit),
      m_bassaTemperatura(doc.m_maker.m_bBassaTemperatura), m_idClienteCostruttore(doc.m_maker.m_nIdCliente),
      m_idCliente(doc.m_nIdCliente), m_categoria(doc.m_nCategoria), m_opzione(doc.m_nOpzione),
      m_opzione2(doc.m_nOpzione2), m_opzione3(doc.m_nOpzione3), m_idModello(doc.m_nIdModello),
      m_posLavoro(doc.m_nPosLavoro), m_idDisegno(doc.m_nIdDisegno), m_modelloCliente(doc.m_strModelloCliente),
      m_valoriCliente(doc.m_valoriCliente), m_larghezzaModello(doc.m_nLarghezzaModello),
      m_altezzaModello(doc.m_nAltezzaModello), m_telaioX(doc.m_telaioX), m_fuoriTuttoH(doc.m_fuoriTuttoH),
      m_fuoriTuttoL(doc.m_fuoriTuttoL), m_attacchi(doc.m_attacchi), m_pressioneMax2(doc.m_pressioneMax2),
      m_batterie(doc.m_nBatterie), m_moltiplicatore(doc.m_moltiplicatore), m_extra(doc.m_extra),
      m_cambio(doc.m_cambio), m_idValuta(doc.m_nIdValuta), m_impostazioni(g_datiCalcolo), m_risultato(g_risultato),
      m_ventilatori(theApp()),
      m_ultimoDisegno(theApp().GetProfileInt(CPluvinaApp::SezioneDitta(g_nDitta), ULTIMO_DISEGNO, -1))
{
}

void CStatoCondiviso::Ripristina(CPluvinaDoc& doc) const
{
    m_documento.Ripristina(doc);
    doc.m_dim2 = m_dim2;
    doc.m_geom2 = m_geom2;
    doc.m_miscelaLiquido = m_miscela;
    doc.m_liquidoCalcolo = m_liquidoCalcolo;
    doc.m_bFahrenheit = m_fahrenheit;
    doc.m_maker.m_bBassaTemperatura = m_bassaTemperatura;
    doc.m_maker.m_nIdCliente = m_idClienteCostruttore;
    doc.m_nIdCliente = m_idCliente;
    doc.m_nCategoria = m_categoria;
    doc.m_nOpzione = m_opzione;
    doc.m_nOpzione2 = m_opzione2;
    doc.m_nOpzione3 = m_opzione3;
    doc.m_nIdModello = m_idModello;
    doc.m_nPosLavoro = m_posLavoro;
    doc.m_nIdDisegno = m_idDisegno;
    doc.m_strModelloCliente = m_modelloCliente;
    doc.m_valoriCliente = m_valoriCliente;
    doc.m_nLarghezzaModello = m_larghezzaModello;
    doc.m_nAltezzaModello = m_altezzaModello;
    doc.m_telaioX = m_telaioX;
    doc.m_fuoriTuttoH = m_fuoriTuttoH;
    doc.m_fuoriTuttoL = m_fuoriTuttoL;
    doc.m_attacchi = m_attacchi;
    doc.m_pressioneMax2 = m_pressioneMax2;
    doc.m_nBatterie = m_batterie;
    doc.m_moltiplicatore = m_moltiplicatore;
    doc.m_extra = m_extra;
    doc.m_cambio = m_cambio;
    doc.m_nIdValuta = m_idValuta;
    g_datiCalcolo = m_impostazioni;
    g_risultato = m_risultato;
    static_cast<CRicercaVentilatori&>(theApp()) = m_ventilatori;
    theApp().WriteProfileInt(CPluvinaApp::SezioneDitta(g_nDitta), ULTIMO_DISEGNO, m_ultimoDisegno);
}
