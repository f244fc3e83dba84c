// Print-all of the multi-calculation screen: every checked result row is
// stored as a calculation of its own kind, with the fluid and the records it
// was rated with, all in one new project, and printed one data sheet each.
// The open calculation is as it was when the print ends.
#include "CMultiCalcView.h"

#include "CGenGridWnd.h"
#include "CMultiGridWnd.h"
#include "CPluvinaApp.h"
#include "CStampaRigheBatch.h"
#include "ColonneMultiCalc.h"
#include "Interazione.h"
#include "ServiziVista.h"
#include "TestiMultiCalc.h"

#include <QLineEdit>
#include <QStringList>

namespace cd = colonne_dati;
namespace cr = colonne_risultati;

namespace {

// Texts of data/db/nimblang/seed-6x-stampatutti.sql.
constexpr long TM_NIENTE_DA_STAMPARE = 199710;
constexpr long TM_RIGHE_NON_MEMORIZZATE = 199720;

} // namespace

void CMultiCalcView::OnStampaTutti()
{
    if (!m_bRisultati)
        return;
    if (m_gridRisultati->StaModificando() && !m_gridRisultati->ConcludiModifica())
        return;
    m_strCliente = m_editCliente->text();
    StampaCalcoli(5);
}

int CMultiCalcView::InizioStampa(CReportCalcolo* stampa)
{
    m_idMemorizzati.clear();
    m_nonMemorizzate.clear();
    const CParametriGriglia& ris = *m_gridRisultati->Parametri();
    int prima = 0;
    for (int r = 2; r <= ris.NumeroRighe() && prima == 0; ++r)
        if (ris.Testo(r, cr::SPUNTA) == QLatin1String("1") && m_valutate.count(r))
            prima = r;
    if (prima == 0) {
        MessageBox(TestoMultiCalc(TM_NIENTE_DA_STAMPARE, "No calculated row is checked for printing."), {},
                   MB_OK | MB_ICONINFORMATION, this);
        return RIGA_FINE;
    }
    if (!m_pDoc || !stampa)
        return RIGA_FINE;
    SetDati(&m_dim, &m_geom, &m_risultato);
    stampa->m_pGeom = &m_geom;
    stampa->m_pDim = &m_dim;
    stampa->m_pRisultato = &m_risultato;
    // The print window opens on the screen's customer and on the rest of its
    // last print's header; the sheets and the file name carry them.
    IntestazioneOfferta intestazione = m_intestazioneStampa.value_or(IntestazioneOfferta{});
    intestazione.cliente = m_strCliente;
    stampa->ApriCon(intestazione, std::nullopt);
    if (!stampa->OpzioniBatch(m_valutate.at(prima).tipo, QStringLiteral("Italiano")))
        return RIGA_FINE;
    m_nTipoSchermata = m_nTipo;
    m_intestazioneStampa = stampa->IntestazioneScelta();
    m_stampaRighe = std::make_unique<CStampaRigheBatch>(*m_pDoc, m_intestazioneStampa, &m_righeMemorizzate);
    int riga = 1;
    const int stato = ProssimaStampa(&riga, stampa);
    if (stato == RIGA_FINE)
        FineStampa(0);
    return stato;
}

int CMultiCalcView::ProssimaStampa(int* riga, CReportCalcolo* stampa)
{
    const CParametriGriglia& ris = *m_gridRisultati->Parametri();
    const int r = *riga + 1;
    if (r > ris.NumeroRighe() || r > UltimaRiga())
        return RIGA_FINE;
    const auto valutata = m_valutate.find(r);
    if (valutata == m_valutate.end() || ris.Testo(r, cr::SPUNTA) != QLatin1String("1"))
        return RIGA_SALTA;
    // The page shows the row as it was rated: its kind, fluid, records and results.
    const RigaValutata& v = valutata->second;
    m_nTipo = v.tipo;
    m_dim = v.d;
    m_geom = v.g;
    m_geom.pMaker = m_pDoc ? &m_pDoc->m_maker : nullptr;
    m_risultato = v.r;
    stampa->m_pGeom = &m_geom;
    stampa->m_pDim = &m_dim;
    stampa->m_pRisultato = &m_risultato;
    stampa->TipoPagina(v.tipo);
    stampa->ProssimaPagina();
    return RIGA_CALCOLA;
}

int CMultiCalcView::SalvaRiga(int riga)
{
    const auto valutata = m_valutate.find(riga);
    if (valutata == m_valutate.end() || !m_stampaRighe)
        return -1;
    const RigaValutata& v = valutata->second;
    const CParametriGriglia& p = m_paramDati;
    DatiRigaStampa dati;
    // The air side as the row gives it, in its own units.
    dati.umidita = NumeroCella(p.Testo(riga, cd::UMIDITA)).value_or(0.0);
    dati.portataAria = NumeroCella(p.Testo(riga, cd::PORTATA_ARIA)).value_or(0.0);
    dati.cliente = m_strCliente;
    dati.riferimento = p.Testo(riga, cd::RIFERIMENTO);
    dati.posizione = p.Testo(riga, cd::POSIZIONE);
    const int id = m_stampaRighe->Memorizza(v.tipo, v.d, v.g, v.r, dati);
    if (id < 0) {
        m_nonMemorizzate.push_back(riga);
        return -1;
    }
    m_idMemorizzati[riga] = id;
    return id;
}

void CMultiCalcView::FineStampa(int stampata)
{
    m_stampaRighe.reset();
    m_righeMemorizzate.Fine(theApp().m_pConnCalcoli, stampata != 0);
    if (!stampata)
        m_idMemorizzati.clear();
    m_nTipo = m_nTipoSchermata;
    if (m_nonMemorizzate.empty())
        return;
    // The rows by the numbers the grid shows beside them.
    QStringList righe;
    for (int r : m_nonMemorizzate)
        righe << QString::number(r);
    MessageBox(TestoMultiCalc(TM_RIGHE_NON_MEMORIZZATE, "These rows could not be stored and were not printed: %1")
                   .arg(righe.join(QStringLiteral(", "))),
               {}, MB_OK | MB_ICONWARNING, this);
}
