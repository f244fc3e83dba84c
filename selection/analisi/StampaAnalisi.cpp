// The result grid of the capacity analysis on paper, in the print preview,
// to a fax printer, to PDF and in a workbook, through the batch screens'
// shared print.
#include "CAnalisiResaView.h"

#include "CGenGridWnd.h"
#include "CPluvinaApp.h"
#include "NomiStampa.h"
#include "CStampaRisultati.h"
#include "EsportaGriglia.h"
#include "TestiStampaRisultati.h"

#include <QDir>

namespace {

// Where the edition's logo goes on the sheet (left, top, right, bottom).
QRect RettangoloLogoAnalisi(int ditta)
{
    switch (ditta) {
    case DITTA_JOV: return QRect(QPoint(10, 20), QPoint(260, 140));
    case DITTA_FENDRIX: return QRect(QPoint(30, 0), QPoint(103, 73));
    default: return QRect(QPoint(0, 0), QPoint(70, 55));
    }
}

// Asks where the workbook goes, proposing the export folder the program
// keeps for the user (Path\ExportPath, else EXPORT in the documents
// folder); "" when the user cancels.
QString ChiediLibroAnalisi(QWidget* finestra)
{
    const CPluvinaApp& app = theApp();
    QString cartella = app.GetProfileString(QStringLiteral("Path"), QStringLiteral("ExportPath"));
    if (cartella.isEmpty()) {
        const QString documenti = app.GetProfileString(QStringLiteral("Path"), QStringLiteral("DocPath"));
        if (!documenti.isEmpty())
            cartella = QDir(documenti).filePath(QStringLiteral("EXPORT"));
    }
    const QString nome = QStringLiteral("analisi.xlsx");
    return ChiediFileDaScrivere(finestra, TestoStampaRisultati(TSR_FILTRO_EXCEL, "Excel workbooks (*.xlsx)"),
                                QStringLiteral("xlsx"), cartella.isEmpty() ? nome : QDir(cartella).filePath(nome));
}

} // namespace

CStampaRisultati CAnalisiResaView::StampaRisultati()
{
    CStampaRisultati::Schermata s;
    s.griglia = m_griglia->Parametri();
    s.geometria = m_pGeom;
    s.superficieRango = !m_righe.empty() ? m_righe.front().r.superficie1 : m_pRisultati ? m_pRisultati->superficie1 : 0.0;
    s.idTitolo = 290;
    s.rettangoloLogo = RettangoloLogoAnalisi(g_nDitta);
    s.idDocumento = TD_GRIGLIA_ANALISI;
    s.prepara = [this](CParametriGriglia&, const CLanguage& lingua) { ScriviIntestazioni(&lingua); };
    s.esportaExcel = [this](const CLanguage& lingua, const IntestazioneLibro& intestazione) {
        const QString file = ChiediLibroAnalisi(this);
        return !file.isEmpty() && EsportaExcel(file, &lingua, intestazione);
    };
    return CStampaRisultati(std::move(s), this);
}

void CAnalisiResaView::OnStampa()
{
    CStampaRisultati stampa = StampaRisultati();
    stampa.Intestazione(&m_pDoc->m_intestazioniAnalisi[m_nTipo]);
    stampa.Esegui();
}

bool CAnalisiResaView::EsportaExcel(const QString& file, const CLanguage* lingua, const IntestazioneLibro& intestazione)
{
    static const geom NESSUNA;
    return EsportaGrigliaExcel(*m_griglia->Parametri(), m_pGeom ? m_pGeom : &NESSUNA, ColonneFoglio::PerPosizione, file,
                               this, lingua, intestazione);
}

void CAnalisiResaView::OnEsportaExcel()
{
    const QString file = ChiediLibroAnalisi(this);
    if (file.isEmpty())
        return;
    // The header of the screen's last print, as its pages carry it.
    const auto stampata = m_pDoc->m_intestazioniAnalisi.find(m_nTipo);
    EsportaExcel(file, nullptr,
                 stampata == m_pDoc->m_intestazioniAnalisi.end()
                     ? IntestazioneLibro{}
                     : IntestazioneLibro{stampata->second.cliente, stampata->second.riferimento,
                                         stampata->second.posizione});
}
