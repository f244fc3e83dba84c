// The result grid's rows: read back into the records, shown in the results
// sheet, given a fan, taken into the form and calculated, or printed with
// the batch print of the marked rows.
#include "CPluvinaView.h"

#include "ADORecSet.h"
#include "CColonneCalcolo.h"
#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CParametriGriglia.h"
#include "CSelectCoilGridWnd.h"
#include "ColonneRisultati.h"
#include "CStampaRigheBatch.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "Numeri.h"
#include "RisultatiCalcolo.h"
#include "ServiziVista.h"
#include "TestiVista.h"

#include <cmath>

namespace {

// Columns of the result grid beyond the shared ones (ColonneRisultati.h):
// what a row needs to be taken back into the form.
enum ColonnaGriglia : int {
    C_STAMPA = colonneRisultati::STAMPA, C_RANGHI = colonneRisultati::RANGHI, C_PASSO = colonneRisultati::PASSO,
    C_LUNGHEZZA = colonneRisultati::LUNGHEZZA, C_ALTEZZA = colonneRisultati::ALTEZZA,
    C_CIRCUITI = colonneRisultati::CIRCUITI, C_PORTATA_ARIA = colonneRisultati::PORTATA_ARIA,
    C_SPESSORE_TUBO = 30, C_SPESSORE_ALETTA = 31, C_GEOMETRIA = 32, C_MATERIALE_TUBO = 33, C_MATERIALE_ALETTA = 34,
    C_TELAIO = 35, C_COLLETTORE_IN = 36, C_COLLETTORE_OUT = 37,
};

} // namespace

void CPluvinaView::LeggiRigaGriglia(int riga)
{
    LeggiColonneRisultati(*m_griglia->Parametri(), riga, *m_pRisultati, *m_pGeom, *m_pDim, &m_pDoc->m_liquidoCalcolo);
    m_pGeom->altezza = m_pGeom->tubi * m_pGeom->passoTubi;
}

long CPluvinaView::OnRigaRisultati(int riga)
{
    m_nRigaSelezionata = riga;
    LeggiRigaGriglia(riga);
    geom& g = *m_pGeom;
    m_pRisultati->passoAlette = NumeroCella(riga, C_PASSO);
    if (!g.pMaker)
        g.pMaker = &m_pDoc->m_maker;
    g.tubo.spessore = NumeroCella(riga, C_SPESSORE_TUBO);
    g.aletta.spessore = NumeroCella(riga, C_SPESSORE_ALETTA);
    g.idGeometria = static_cast<int>(NumeroCella(riga, C_GEOMETRIA));
    g.tubo.tipoMateriale = static_cast<int>(NumeroCella(riga, C_MATERIALE_TUBO));
    g.aletta.tipoMateriale = static_cast<int>(NumeroCella(riga, C_MATERIALE_ALETTA));
    g.telaio.id = static_cast<int>(NumeroCella(riga, C_TELAIO));
    CompletaRigaCalcolata();
    SchedaRisultati(m_pRisultati, nullptr, 0, m_nTipo);
    return 0;
}

long CPluvinaView::OnRigaVentilatore(int riga)
{
    const DatiVentilatore dati = VentilatoreRiga(*m_griglia->Parametri(), riga, *m_pDim, &m_pDoc->m_liquidoCalcolo);
    if (ServiziVista().selezioneVentilatore)
        ServiziVista().selezioneVentilatore(dati);
    else
        ServizioMancante(QStringLiteral("CDlgSelectFan"));
    return 0;
}

long CPluvinaView::OnGrigliaDoppioClick(int riga)
{
    if (riga <= 0 || riga > RigheGriglia())
        return 1;
    CPluvinaDoc& doc = *m_pDoc;
    geom& g = *m_pGeom;
    if (g_nDitta != DITTA_LUMO)
        MostraOpzioniCostruttive(true);
    const long geometria = static_cast<long>(NumeroCella(riga, C_GEOMETRIA));
    if (geometria != m_comboGeometria->RetrieveValue()) {
        m_comboGeometria->SelectValue(geometria);
        m_comboGeometria->CaricaComboDipendenti();
    }
    doc.m_geom.passoTubi = static_cast<int16_t>(m_comboGeometria->RetrieveCol(QStringLiteral("ALTEZZA")).toInt());
    m_comboTubi->Find(QStringLiteral("IDMATER = %1 AND SPES = %2")
                          .arg(static_cast<int>(NumeroCella(riga, C_MATERIALE_TUBO)))
                          .arg(QString::number(NumeroCella(riga, C_SPESSORE_TUBO), 'f', 2)));
    m_comboAlette->Find(QStringLiteral("IDMATER = %1 AND SPESSORE = %2")
                            .arg(static_cast<int>(NumeroCella(riga, C_MATERIALE_ALETTA)))
                            .arg(QString::number(NumeroCella(riga, C_SPESSORE_ALETTA), 'f', 3)));
    m_comboTelaio->SelectValue(static_cast<long>(NumeroCella(riga, C_TELAIO)));

    // What a standard coil changes on the form and puts back after the run.
    const int tipoDato = m_tipoDato->currentIndex();
    const int tipoDatoLiquido = m_tipoDatoLiquido->currentIndex();
    const int tipoLunghezza = m_tipoLunghezza->currentIndex();
    const double valoreRichiesto = m_valoreRichiesto;
    const double valoreLiquido = m_valoreLiquido;
    const int lunghezza = m_nLunghezza;

    m_nLunghezza = static_cast<int>(NumeroCella(riga, C_LUNGHEZZA));
    m_nAltezza = static_cast<int>(NumeroCella(riga, C_ALTEZZA));
    m_nTubi = doc.m_geom.passoTubi > 0.0 ? static_cast<int>(m_nAltezza / doc.m_geom.passoTubi) : 0;
    if (m_tipoLunghezza->currentIndex() == 1)
        m_nLunghezza = static_cast<int>(g.lunghezzaAlt);
    if (m_tipoAltezza->currentIndex() == 1)
        m_nAltezza = static_cast<int>(g.altezzaAlt);
    m_comboPassoAlette->SelectColValue(1, NumeroCella(riga, C_PASSO));
    const bool standard = BatteriaStandard();
    if (standard) {
        m_pDim->passoAutomatico = false;
        m_tipoDatoLiquido->setCurrentIndex(1);
        g.configurazioneCircuiti = static_cast<int>(NumeroCella(riga, C_RANGHI));
        g_collettoriAutomatici = false;
        m_tipoLunghezza->setCurrentIndex(0);
        g.collettoreIn.numero = g.collettoreOut.numero = g.attaccoIn.numero = g.attaccoOut.numero = 1;
        m_valoreLiquido = NumeroCella(riga, C_CIRCUITI);
        // The header sizes come from the columns the batch wrote them into.
        g.collettoreIn.dimensione = g.attaccoIn.diametro = static_cast<int>(NumeroCella(riga, C_COLLETTORE_IN));
        g.collettoreOut.dimensione = g.attaccoOut.diametro = static_cast<int>(NumeroCella(riga, C_COLLETTORE_OUT));
    }
    UpdateData(false);
    const bool opzioneMono = g_opzioneMono;
    if (opzioneMono) {
        SendMessage(window(), WM_PROPRIETA_CALCOLO, 1, 0);
        g_opzioneMono = false;
        SendMessage(window(), WM_PROPRIETA_CALCOLO, 1, 1);
    }
    Calcola();
    if (standard) {
        m_tipoDato->setCurrentIndex(tipoDato);
        m_tipoDatoLiquido->setCurrentIndex(tipoDatoLiquido);
        m_tipoLunghezza->setCurrentIndex(tipoLunghezza);
        m_valoreRichiesto = valoreRichiesto;
        m_valoreLiquido = valoreLiquido;
        m_nLunghezza = lunghezza;
        UpdateData(false);
    }
    if (opzioneMono) {
        g_opzioneMono = true;
        SendMessage(window(), WM_PROPRIETA_CALCOLO, 1, 1);
    }
    return 1;
}

std::unique_ptr<CReportCalcolo> CPluvinaView::CreaStampa()
{
    if (!ServiziVista().creaReport) {
        ServizioMancante(QStringLiteral("CStampa"));
        return nullptr;
    }
    return ServiziVista().creaReport(TipoReport::Edizione, this);
}

int CPluvinaView::InizioStampa(CReportCalcolo* stampa)
{
    m_nRigaSelezionata = 0;
    for (int r = 2; r <= RigheGriglia(); ++r)
        if (NumeroCella(r, C_STAMPA) != 0.0) {
            m_nRigaSelezionata = r;
            break;
        }
    if (m_nRigaSelezionata == 0 || !stampa)
        return RIGA_FINE;
    stampa->m_pGeom = m_pGeom;
    stampa->m_pDim = m_pDim;
    stampa->m_pRisultato = m_pRisultati;
    stampa->m_pVista = this;
    if (!stampa->OpzioniBatch(1, QStringLiteral("Italiano")))
        return RIGA_FINE;
    // Each coil kind's rows go into its own table.
    ADOConn* conn = theApp().m_pConnCalcoli;
    if (!conn || !conn->Ripristina() || TabellaCalcolo(m_nTipo).isEmpty())
        return RIGA_FINE;
    m_stampaRighe = std::make_unique<CStampaRigheBatch>(*m_pDoc, stampa->IntestazioneScelta(), &m_righeStampate,
                                                         CalcoloProprio().CostruzionePropria().has_value());
    --m_nRigaSelezionata;
    m_nTotale = 1;
    return ProssimaStampa(&m_nTotale, stampa);
}

int CPluvinaView::ProssimaStampa(int* /*riga*/, CReportCalcolo* stampa)
{
    int prossima = 0;
    for (int r = m_nRigaSelezionata + 1; r <= RigheGriglia(); ++r)
        if (NumeroCella(r, C_STAMPA) != 0.0) {
            prossima = r;
            break;
        }
    if (prossima == 0)
        return RIGA_FINE;
    m_nRigaSelezionata = prossima;
    LeggiRigaGriglia(prossima);
    CompletaRigaCalcolata();
    if (stampa)
        stampa->ProssimaPagina();
    return RIGA_CALCOLA;
}

int CPluvinaView::SalvaRiga(int /*riga*/)
{
    if (!m_stampaRighe)
        return -1;
    const dim& d = *m_pDim;
    DatiRigaStampa dati;
    dati.umidita = ConvertiUmidita(d.tAriaIngresso, d.umiditaIngresso, d, nullptr, 1);
    dati.portataAria = NumeroCella(m_nRigaSelezionata, C_PORTATA_ARIA);
    return m_stampaRighe->Memorizza(m_nTipo, d, *m_pGeom, *m_pRisultati, dati);
}

void CPluvinaView::FineStampa(int stampata)
{
    m_stampaRighe.reset();
    m_righeStampate.Fine(theApp().m_pConnCalcoli, stampata != 0);
}
