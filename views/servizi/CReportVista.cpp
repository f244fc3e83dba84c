#include "CReportVista.h"

#include "ADORecSet.h"
#include "ApriDisegni.h"
#include "CDisegnoStampa.h"
#include "CDlgStampa.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CPluvinaView.h"
#include "CStampLumo.h"
#include "CStampaJov.h"
#include "CStampaTutti.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "ModelliReport.h"
#include "dim.h"
#include "risultato.h"

#include <algorithm>
#include <vector>

namespace {

// The JOV data sheet reads its layouts from the JOV and FENDRIX folders: the
// LUMO edition, whose print dialog lists LUMO layouts, prints its own sheet
// whatever report the screen asked for.
std::unique_ptr<CStampaCalcolo> NuovoReport(TipoReport tipo)
{
    if (tipo == TipoReport::StampaTutti)
        return std::make_unique<CStampaTutti>();
    if (g_nDitta == DITTA_LUMO)
        return std::make_unique<CStampLumo>();
    return std::make_unique<CStampaJov>();
}

// The user liquids (3, and 32 the mixture) carry their properties in the
// record; a catalogue liquid's record holds none, as the engine takes them
// from the fluid library. The data sheet prints the properties of the record:
// they are stored into it, at the liquid's mean temperature, as the program
// does wherever it needs the density of a catalogue liquid.
void ProprietaLiquido(dim& d, const risultato* r)
{
    if (d.liquido.id == 3 || d.liquido.id == 32 || d.liquido.densita() > 0.0)
        return;
    const std::unique_ptr<CLiquido> liquido = CreaLiquido(d.liquido.id, d.tipoGlicole, d.glicole);
    if (!liquido)
        return;
    const double uscita = r && r->ranghi != 0 ? r->tUscitaLiquido : d.tLiquidoIngresso;
    liq proprieta = d.liquido;
    liquido->Proprieta((d.tLiquidoIngresso + uscita) / 2.0, proprieta);
    d.liquido.coefficienti = proprieta.coefficienti;
}

} // namespace

CReportVista::CReportVista(TipoReport tipo, CPluvinaDoc* doc) : m_report(NuovoReport(tipo))
{
    if (!doc)
        return;
    m_documento = std::make_unique<CDocumentoCalcolo>(*doc);
    if (CVarselJOV* libreria = LibreriaDisegni(*doc))
        m_disegno = std::make_unique<CDisegnoStampa>(*libreria, *doc);
    m_report->m_pDoc = m_documento.get();
    m_report->m_pDisegno = m_disegno.get();
}

CReportVista::~CReportVista() = default;

void CReportVista::Collega()
{
    if (m_pVista && !m_vistaReport)
        m_vistaReport = std::make_unique<CVistaCalcolo>(*m_pVista);
    m_report->m_pVista = m_vistaReport.get();
    m_report->m_pWnd = m_pVista;
    if (m_pGeom)
        m_report->m_pGeom = m_pGeom;
    if (m_pDim)
        m_report->m_pDim = m_pDim;
    m_report->m_pRisultato = m_pRisultato;
    m_report->m_bBatch = m_bBatch;
    m_report->m_nTestoDocumento = m_nTestoDocumento;
}

bool CReportVista::Stampa(int modo, int tipo, int idCalcolo, int riga)
{
    if (!m_report)
        return false;
    Collega();
    if (m_documento && !dynamic_cast<CStampaTutti*>(m_report.get())) {
        ProprietaLiquido(m_documento->Condizioni(), m_pRisultato);
        m_documento->m_nIdRiga = m_bBatch && modo == 5 ? idCalcolo : -1;
    }
    return m_report->Stampa(modo, tipo, idCalcolo, riga);
}

bool CReportVista::StampaBatch(int pagine)
{
    return m_report && m_report->StampaBatch(pagine);
}

bool CReportVista::OpzioniBatch(int tipo, const QString& lingua)
{
    if (!m_report)
        return false;
    Collega();
    if (!m_report->m_pDlg)
        m_report->CreaDialogoStampa();
    CDlgStampa* dialogo = m_report->m_pDlg;
    if (!dialogo)
        return false;
    dialogo->m_nTipoReport = tipo;
    dialogo->m_strLingua = lingua;
    dialogo->ApriCon(m_intestazioneIniziale, m_condizioniIniziali);
    // The batch stores each row itself: the dialog saves nothing.
    dialogo->m_bSalvataggio = false;
    if (EseguiModale(*dialogo) != QDialog::Accepted)
        return false;
    m_nTipoOpzioni = tipo;
    m_strModelloOpzioni = dialogo->m_strNomeReport;
    m_nTestoOpzioni = dialogo->m_nTestoReport;
    return true;
}

void CReportVista::ApriCon(const std::optional<IntestazioneOfferta>& intestazione,
                           const std::optional<CondizioniOfferta>& condizioni)
{
    m_intestazioneIniziale = intestazione;
    m_condizioniIniziali = condizioni;
}

std::optional<IntestazioneOfferta> CReportVista::IntestazioneScelta() const
{
    const CDlgStampa* dialogo = m_report ? m_report->m_pDlg : nullptr;
    return dialogo ? dialogo->IntestazioneScelta() : std::nullopt;
}

void CReportVista::TipoPagina(int tipo)
{
    CDlgStampa* dialogo = m_report ? m_report->m_pDlg : nullptr;
    if (!dialogo || m_strModelloOpzioni.isEmpty())
        return;
    if (tipo == m_nTipoOpzioni) {
        dialogo->m_strNomeReport = m_strModelloOpzioni;
        dialogo->m_nTestoReport = m_nTestoOpzioni;
        return;
    }
    dialogo->m_strNomeReport = ModelloDelTipo(theApp().m_pConnBatterie, m_strModelloOpzioni, m_nTipoOpzioni, tipo);
    // The row's file is named after the layout it prints with, not the one chosen for another kind.
    for (const auto& [testo, modello] : ModelliDelTipo(theApp().m_pConnBatterie, tipo))
        if (modello == dialogo->m_strNomeReport) {
            dialogo->m_nTestoReport = testo;
            break;
        }
}

// The report keeps the batch dialog's choices from one page to the next;
// each page is pointed at the row's records when it is printed.
void CReportVista::ProssimaPagina()
{
    if (m_report)
        Collega();
}

QString CReportVista::LinguaStampa() const
{
    return m_report && m_report->m_pDlg ? m_report->m_pDlg->m_strLingua : QString();
}

bool CReportVista::Anteprima() const
{
    return m_report && m_report->m_pDlg && m_report->m_pDlg->m_bAnteprima != 0;
}

void CReportVista::Chiudi()
{
    m_report.reset();
}
