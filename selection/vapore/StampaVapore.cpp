// Printing a steam-condensate system: every checked results row is stored as
// a calculation of its kind (its own table and columns), all in one project,
// and printed with the records the run rated it with. The document's open
// calculation is put back as it was when the print ends.
#include "CMultiCalcViewGen.h"

#include "CColonneCond.h"
#include "CColonneEvap.h"
#include "CColonneMono.h"
#include "CGenGridWnd.h"
#include "CLiquido.h"
#include "CParametriGriglia.h"
#include "CPluvinaDoc.h"
#include "CStatoDocumento.h"
#include "CStampaElencoVapore.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "ServiziVista.h"
#include "TestiVapore.h"
#include "TestiVista.h"

#include <QApplication>
#include <cmath>


void CMultiCalcViewGen::OnStampaTutti()
{
    if (!m_bCalcolato)
        return;
    m_gridRisultati->ConcludiModifica();
    StampaCalcoli(5);
}

std::unique_ptr<CReportCalcolo> CMultiCalcViewGen::CreaStampa()
{
    if (ServiziVista().creaReport)
        return ServiziVista().creaReport(TipoReport::Edizione, nullptr);
    return std::make_unique<CStampaElencoVapore>(Risultati(), this);
}

int CMultiCalcViewGen::InizioStampa(CReportCalcolo* stampa)
{
    m_idMemorizzati.clear();
    bool scelte = false;
    for (const auto& [riga, calcolata] : m_calcolate)
        scelte = scelte || (riga <= Risultati().NumeroRighe() && Risultati().Numero(riga, CR_STAMPA) != 0.0);
    if (!scelte) {
        MessageBox(TestoVista(TVP_NIENTE_DA_STAMPARE, "No calculated row is checked for printing."), {}, MB_ICONINFORMATION);
        return RIGA_FINE;
    }
    stampa->m_pGeom = &m_geom;
    stampa->m_pDim = &m_dim;
    stampa->m_pRisultato = &m_risultato;
    if (!stampa->OpzioniBatch(TB_MONOFASE, QStringLiteral("Italiano")))
        return RIGA_FINE;
    m_statoDocumento = std::make_unique<CStatoDocumento>(*m_pDoc);
    // One project for the whole print: the first row stored opens it.
    m_pDoc->m_bNuovoProgetto = true;
    int prima = 1;
    return ProssimaStampa(&prima, stampa);
}

int CMultiCalcViewGen::ProssimaStampa(int* riga, CReportCalcolo* stampa)
{
    const int k = *riga + 1;
    if (k > RigheDati() || k > Risultati().NumeroRighe())
        return RIGA_FINE;
    const auto calcolata = m_calcolate.find(k);
    if (calcolata == m_calcolate.end() || Risultati().Numero(k, CR_STAMPA) == 0.0)
        return RIGA_SALTA;
    const RigaCalcolata& c = calcolata->second;
    m_nTipo = c.tipo;
    m_dim = c.d;
    m_geom = c.g;
    m_geom.pMaker = &m_pDoc->m_maker;
    m_risultato = c.r;
    stampa->m_pGeom = &m_geom;
    stampa->m_pDim = &m_dim;
    stampa->m_pRisultato = &m_risultato;
    stampa->ProssimaPagina();
    return RIGA_CALCOLA;
}

int CMultiCalcViewGen::SalvaRiga(int riga)
{
    const auto calcolata = m_calcolate.find(riga);
    if (calcolata == m_calcolate.end())
        return -1;
    const RigaCalcolata& c = calcolata->second;
    CPluvinaDoc& doc = *m_pDoc;
    doc.m_dim = c.d;
    doc.m_geom = c.g;
    doc.m_strCliente = c.cliente;
    doc.m_strRiferimento = c.riferimento;
    doc.m_strPosizione = c.posizione;
    doc.m_bNuovoCalcolo = true;
    doc.m_bNuovaRevisione = false;
    doc.m_nIdCalcolo = -1;

    const dim& d = c.d;
    const double portataAria = ConvertiPortataAria(d.portataAria, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, true, &d.gas);
    bool salvata = false;
    if (c.tipo == TB_CONDENSATORE) {
        CColonneCond colonne;
        colonne.umidita = Numero(riga, CD_UMIDITA);
        colonne.portataAria = portataAria;
        colonne.circuiti = d.tipoDatoLiquido != 0 ? c.g.circuiti : 0.0;
        colonne.circuitiDati = d.tipoDatoLiquido != 0;
        colonne.tCondensazione = d.tLiquidoIngresso - d.surriscaldamento;
        colonne.pCondensazione = d.pCondensazione;
        colonne.pressioneData = true;
        colonne.surriscaldamento = d.surriscaldamento;
        colonne.sottoraffreddamento = d.sottoraffreddamento;
        salvata = doc.SalvaCalcolo(colonne, &c.r);
    } else if (c.tipo == TB_EVAPORATORE) {
        CColonneEvap colonne;
        colonne.umidita = Numero(riga, CD_UMIDITA);
        colonne.portataAria = portataAria;
        colonne.circuiti = d.tipoDatoLiquido != 0 ? c.g.circuiti : 0.0;
        colonne.circuitiDati = d.tipoDatoLiquido != 0;
        colonne.tEvaporazione = d.tEvaporazione;
        colonne.pEvaporazione = d.pEvaporazione;
        // Rated in liquid overfeed: the overfeed values in the condensing columns.
        colonne.sovralimentato = true;
        colonne.pCondensazione = d.statoRefrigerante808 > 0.0 ? 1.0 / d.statoRefrigerante808 : 1.0;
        colonne.tCondensazione = -1.0;
        colonne.surriscaldamento = d.valoreEvaporatore832;
        colonne.sottoraffreddamento = -1.0;
        salvata = doc.SalvaCalcolo(colonne, &c.r);
    } else {
        CColonneMono colonne;
        colonne.umidita = Numero(riga, CD_UMIDITA);
        colonne.portataAria = portataAria;
        colonne.tLiquido = d.tLiquidoIngresso;
        // Stored mode: the inlet temperature with the outlet one (11) or with a flow in kg/h (13).
        const bool portataData = d.unitaPortataLiquido != 0;
        colonne.modoLiquido = portataData ? 13 : 11;
        double massa = 0.0;
        if (portataData) {
            const std::unique_ptr<CLiquido> liquido = CreaLiquido(d.liquido.id, 0, 0.0);
            massa = liquido ? d.portataLiquido * liquido->Densita(d.tLiquidoIngresso) / 1000.0 : 0.0;
        }
        colonne.datoLiquido2 = portataData ? massa : d.tLiquidoUscita;
        colonne.tipoDatoRichiesto = d.tipoDatoLiquido;
        colonne.datoLiquido = d.tipoDatoLiquido != 0 ? c.g.circuiti : d.potenzaLiquido;
        colonne.percGlicole = d.glicole;
        colonne.tipoGlicole = d.tipoGlicole;
        salvata = doc.SalvaCalcolo(colonne, &c.r);
    }
    if (!salvata) {
        Risultati().SetTesto(riga, CR_MOTIVO, TestoVista(TVP_NON_MEMORIZZATA, "Not stored: not printed."));
        return -1;
    }
    m_idMemorizzati[riga] = doc.m_nIdCalcolo;
    return doc.m_nIdCalcolo;
}

void CMultiCalcViewGen::FineStampa(int)
{
    if (m_statoDocumento)
        m_statoDocumento->Ripristina(*m_pDoc);
    m_statoDocumento.reset();
}
