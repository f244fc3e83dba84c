// Printing a steam-condensate system: every checked results row is stored as
// a calculation of its kind (its own table and columns), all in one project,
// and printed with the records the run rated it with. The document's open
// calculation is put back as it was when the print ends.
#include "CMultiCalcViewGen.h"

#include "CGenGridWnd.h"
#include "CParametriGriglia.h"
#include "CPluvinaDoc.h"
#include "CPluvinaApp.h"
#include "CStampaRigheBatch.h"
#include "CStampaElencoVapore.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "ServiziVista.h"
#include "TestiVapore.h"
#include "TestiVista.h"

#include <QApplication>
#include <cmath>


// Prints what the last run rated, so it does nothing before a run. The results grid's open edit is
// concluded first because the check column is read from that grid.
void CMultiCalcViewGen::OnStampaTutti()
{
    if (!m_bCalcolato)
        return;
    m_gridRisultati->ConcludiModifica();
    StampaCalcoli(5);
}

// A report service, when one is set, supplies the data sheets; otherwise the print falls back to a
// list built from the results grid.
std::unique_ptr<CReportCalcolo> CMultiCalcViewGen::CreaStampa()
{
    if (ServiziVista().creaReport)
        return ServiziVista().creaReport(TipoReport::Edizione, nullptr);
    return std::make_unique<CStampaElencoVapore>(Risultati(), this);
}

// Returns the state of the first data row, or RIGA_FINE when no rated row is checked or the print
// options are not accepted.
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
    // The report gets pointers to the view's own records, which ProssimaStampa overwrites for each
    // row it prints.
    stampa->m_pGeom = &m_geom;
    stampa->m_pDim = &m_dim;
    stampa->m_pRisultato = &m_risultato;
    // The print window starts from this screen's last print's header.
    stampa->ApriCon(m_intestazioneStampa, std::nullopt);
    if (!stampa->OpzioniBatch(TB_MONOFASE, QStringLiteral("Italiano")))
        return RIGA_FINE;
    m_intestazioneStampa = stampa->IntestazioneScelta();
    // SalvaRiga stores through this object and returns -1 without it, so it must exist before the
    // first row.
    m_stampaRighe = std::make_unique<CStampaRigheBatch>(*m_pDoc, m_intestazioneStampa, &m_righeMemorizzate,
                                                         CalcoloProprio().CostruzionePropria().has_value());
    // Row 1 holds the units; ProssimaStampa looks at the row after the one given, so 1 makes it
    // start at row 2.
    int prima = 1;
    const int stato = ProssimaStampa(&prima, stampa);
    if (stato == RIGA_FINE)
        m_stampaRighe.reset();
    return stato;
}

// Examines row *riga + 1 and leaves *riga unchanged, so advancing is the caller's job.
int CMultiCalcViewGen::ProssimaStampa(int* riga, CReportCalcolo* stampa)
{
    const int k = *riga + 1;
    if (k > RigheDati() || k > Risultati().NumeroRighe())
        return RIGA_FINE;
    const auto calcolata = m_calcolate.find(k);
    // Skipping instead of ending lets later rows print: with 2 and 4 checked and 3 not, the states
    // are RIGA_CALCOLA, RIGA_SALTA, RIGA_CALCOLA.
    if (calcolata == m_calcolate.end() || Risultati().Numero(k, CR_STAMPA) == 0.0)
        return RIGA_SALTA;
    const RigaCalcolata& c = calcolata->second;
    m_nTipo = c.tipo;
    m_dim = c.d;
    m_geom = c.g;
    // The row's geometry was copied whole, so its maker is pointed at the document's again.
    m_geom.pMaker = &m_pDoc->m_maker;
    m_risultato = c.r;
    stampa->m_pGeom = &m_geom;
    stampa->m_pDim = &m_dim;
    stampa->m_pRisultato = &m_risultato;
    stampa->TipoPagina(c.tipo);
    stampa->ProssimaPagina();
    return RIGA_CALCOLA;
}

int CMultiCalcViewGen::SalvaRiga(int riga)
{
    const auto calcolata = m_calcolate.find(riga);
    if (calcolata == m_calcolate.end() || !m_stampaRighe)
        return -1;
    const RigaCalcolata& c = calcolata->second;
    const dim& d = c.d;
    DatiRigaStampa dati;
    dati.umidita = Numero(riga, CD_UMIDITA);
    // Converted at the air inlet state the row was rated with, which can be another coil's outlet
    // and not the typed temperature.
    dati.portataAria = ConvertiPortataAria(d.portataAria, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, true, &d.gas);
    dati.cliente = c.cliente;
    dati.riferimento = c.riferimento;
    dati.posizione = c.posizione;
    const int id = m_stampaRighe->Memorizza(c.tipo, c.d, c.g, c.r, dati);
    // A failed row gets its reason in the grid and no entry in m_idMemorizzati.
    if (id < 0) {
        Risultati().SetTesto(riga, CR_MOTIVO, TestoVista(TVP_NON_MEMORIZZATA, "Not stored: not printed."));
        return -1;
    }
    m_idMemorizzati[riga] = id;
    return id;
}

void CMultiCalcViewGen::FineStampa(int stampata)
{
    // Released first, as it was given a pointer to m_righeMemorizzate.
    m_stampaRighe.reset();
    m_righeMemorizzate.Fine(theApp().m_pConnCalcoli, stampata != 0);
    if (!stampata)
        m_idMemorizzati.clear();
}
