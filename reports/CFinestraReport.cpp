#include "CFinestraReport.h"

#include "CFileGriglia.h"
#include "CGrigliaWnd.h"
#include "CParametriGriglia.h"
#include "CStampa.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "TestiControlli.h"
#include "TestiReport.h"

#include <QFileDialog>
#include <QItemSelectionModel>
#include <QVBoxLayout>

namespace {

using Tipo = CIntervalloCelle::Tipo;

} // namespace

CFinestraReport::CFinestraReport(std::unique_ptr<CStampa> report, QWidget* genitore)
    : QWidget(genitore), m_report(std::move(report)), m_griglia(new CGrigliaWnd(this))
{
    setWindowTitle(m_report->m_strTitolo);
    m_report->m_pWnd = this;
    CParametriGriglia& g = m_report->Griglia();
    g.SetNumerazione(true, true);
    g.SetRegistraAnnulla(true);
    m_griglia->SetParametri(&g);
    m_griglia->Inizializza();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_griglia);
    resize(900, 700);
    for (const int id : {ID_SALVA_GRIGLIA, ID_STAMPA, ID_FORMATO_CELLE, ID_INSERISCI_COLONNA, ID_ELIMINA_COLONNE,
                         ID_INSERISCI_RIGA, ID_ELIMINA_RIGHE, ID_NESSUNA_AZIONE, ID_UNISCI, ID_DIVIDI, ID_GRASSETTO,
                         ID_CORSIVO, ID_SOTTOLINEATO, ID_ALLINEA_SINISTRA, ID_ALLINEA_CENTRO, ID_ALLINEA_DESTRA})
        GestisciComando(id, [this, id] { Esegui(id); });
}

CFinestraReport::~CFinestraReport()
{
    // The report's grid goes before the grid window that shows it.
    m_griglia->SetParametri(nullptr);
}

bool CFinestraReport::event(QEvent* evento)
{
    switch (CMessaggio::NumeroDi(evento)) {
    case WM_TAB_ATTIVATO:
        m_report->Griglia().SetNumerazione(true, true);
        m_griglia->Ridisegna();
        static_cast<CMessaggio*>(evento)->SetRisultato(-1);
        return true;
    case WM_TAB_DISATTIVATO:
        // Leaving this window's own tab closes it, whatever the tab's place.
        deleteLater();
        static_cast<CMessaggio*>(evento)->SetRisultato(-1);
        return true;
    default:
        return QWidget::event(evento);
    }
}

// ------------------------------------------------------------ commands

std::optional<CVistaTab::StatoComando> CFinestraReport::OnAggiornaComando(int id) const
{
    const std::vector<CIntervalloCelle> intervalli = m_griglia->IntervalliSelezionati();
    const CGrigliaWnd::Cella corrente = m_griglia->CellaCorrente();
    const bool conCorrente = corrente.riga >= 1 && corrente.colonna >= 1;
    const std::optional<CStileCella> riferimento = m_griglia->StileRiferimento();
    StatoComando s;
    switch (id) {
    case ID_SALVA_GRIGLIA:
    case ID_STAMPA:
    case ID_INSERISCI_COLONNA:
    case ID_INSERISCI_RIGA: break;
    case ID_ELIMINA_COLONNE: s.abilitato = intervalli.size() == 1 && intervalli[0].tipo == Tipo::Colonne; break;
    case ID_ELIMINA_RIGHE: s.abilitato = intervalli.size() == 1 && intervalli[0].tipo == Tipo::Righe; break;
    case ID_NESSUNA_AZIONE: s.abilitato = false; break;
    case ID_UNISCI: s.abilitato = !intervalli.empty() && intervalli[0].tipo == Tipo::Celle; break;
    case ID_DIVIDI:
        s.abilitato = conCorrente && m_report->Griglia().Copertura(corrente.riga, corrente.colonna) != nullptr;
        break;
    case ID_FORMATO_CELLE: s.abilitato = conCorrente || !intervalli.empty(); break;
    case ID_GRASSETTO:
        s.abilitato = riferimento.has_value();
        s.selezionato = riferimento && riferimento->m_peso.value_or(400) == 700;
        break;
    case ID_CORSIVO:
        s.abilitato = riferimento.has_value();
        s.selezionato = riferimento && riferimento->m_corsivo.value_or(false);
        break;
    case ID_SOTTOLINEATO:
        s.abilitato = riferimento.has_value();
        s.selezionato = riferimento && riferimento->m_sottolineato.value_or(false);
        break;
    case ID_ALLINEA_SINISTRA:
    case ID_ALLINEA_CENTRO:
    case ID_ALLINEA_DESTRA: {
        const AllineamentoOrizzontale a = id == ID_ALLINEA_SINISTRA ? AllineamentoOrizzontale::Sinistra
                                          : id == ID_ALLINEA_CENTRO ? AllineamentoOrizzontale::Centro
                                                                    : AllineamentoOrizzontale::Destra;
        s.abilitato = riferimento.has_value();
        s.selezionato = riferimento && riferimento->m_allineamento == a;
        break;
    }
    default: return std::nullopt;
    }
    return s;
}

void CFinestraReport::Esegui(int id)
{
    if (const std::optional<StatoComando> stato = OnAggiornaComando(id); !stato || !stato->abilitato)
        return;
    CParametriGriglia& g = m_report->Griglia();
    const std::vector<CIntervalloCelle> intervalli = m_griglia->IntervalliSelezionati();
    switch (id) {
    case ID_SALVA_GRIGLIA: SalvaGriglia(); break;
    case ID_STAMPA: m_report->Print(ID_FILE_PRINT); break;
    case ID_INSERISCI_COLONNA: InserisciColonna(); break;
    case ID_INSERISCI_RIGA: InserisciRiga(); break;
    case ID_ELIMINA_COLONNE:
        g.RimuoviColonne(intervalli[0].primaColonna, intervalli[0].ultimaColonna);
        m_griglia->selectionModel()->clearSelection();
        break;
    case ID_ELIMINA_RIGHE:
        g.RimuoviRighe(intervalli[0].primaRiga, intervalli[0].ultimaRiga);
        m_griglia->selectionModel()->clearSelection();
        break;
    case ID_UNISCI: Unisci(); break;
    case ID_DIVIDI: Dividi(); break;
    case ID_FORMATO_CELLE: m_griglia->FormatoCelle(); break;
    case ID_GRASSETTO:
    case ID_CORSIVO:
    case ID_SOTTOLINEATO: Carattere(id); break;
    default: Allinea(id); break;
    }
    m_griglia->Ridisegna();
}

void CFinestraReport::SalvaGriglia()
{
    QFileDialog dialogo(this, QString(), QString(), TestoControllo(TC_FILTRO_GRIGLIA, "MultiCalc data grid (*.gr1)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("gr1"));
    if (EseguiModale(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const CParametriGriglia::Esito esito = CFileGriglia::Salva(m_report->Griglia(), dialogo.selectedFiles().front());
    if (!esito.ok)
        MessageBox(esito.motivo, {}, MB_OK | MB_ICONERROR, this);
}

void CFinestraReport::InserisciColonna()
{
    CParametriGriglia& g = m_report->Griglia();
    const std::vector<CIntervalloCelle> intervalli = m_griglia->IntervalliSelezionati();
    const int prima = intervalli.empty() ? g.NumeroColonne() + 1 : std::max(1, intervalli[0].primaColonna);
    g.InserisciColonne(prima, 1);
    if (prima + 1 <= g.NumeroColonne())
        m_griglia->scrollTo(g.IndiceDi(std::max(1, m_griglia->CellaCorrente().riga), prima + 1));
}

void CFinestraReport::InserisciRiga()
{
    CParametriGriglia& g = m_report->Griglia();
    const std::vector<CIntervalloCelle> intervalli = m_griglia->IntervalliSelezionati();
    const int prima = intervalli.empty() ? g.NumeroRighe() + 1 : std::max(1, intervalli[0].primaRiga);
    g.InserisciRighe(prima, 1);
    if (prima + 1 <= g.NumeroRighe())
        m_griglia->scrollTo(g.IndiceDi(prima + 1, std::max(1, m_griglia->CellaCorrente().colonna)));
}

void CFinestraReport::Unisci()
{
    const std::vector<CIntervalloCelle> intervalli = m_griglia->IntervalliSelezionati();
    m_report->Griglia().Copri(intervalli[0]);
    m_griglia->selectionModel()->clearSelection();
}

void CFinestraReport::Dividi()
{
    const CGrigliaWnd::Cella c = m_griglia->CellaCorrente();
    m_report->Griglia().RimuoviCopertura(c.riga, c.colonna);
}

void CFinestraReport::Carattere(int id)
{
    const std::optional<CStileCella> riferimento = m_griglia->StileRiferimento();
    if (!riferimento)
        return;
    CStileCella stile;
    if (id == ID_GRASSETTO)
        stile.Grassetto(riferimento->m_peso.value_or(400) != 700);
    else if (id == ID_CORSIVO)
        stile.m_corsivo = !riferimento->m_corsivo.value_or(false);
    else
        stile.m_sottolineato = !riferimento->m_sottolineato.value_or(false);
    QString motivo;
    if (!m_griglia->ApplicaStileSelezione(stile, &motivo) && !motivo.isEmpty())
        MessageBox(motivo, {}, MB_OK | MB_ICONWARNING, this);
}

void CFinestraReport::Allinea(int id)
{
    const AllineamentoOrizzontale a = id == ID_ALLINEA_SINISTRA ? AllineamentoOrizzontale::Sinistra
                                      : id == ID_ALLINEA_CENTRO ? AllineamentoOrizzontale::Centro
                                                                : AllineamentoOrizzontale::Destra;
    QString motivo;
    if (!m_griglia->ApplicaStileSelezione(CStileCella().Allinea(a), &motivo) && !motivo.isEmpty())
        MessageBox(motivo, {}, MB_OK | MB_ICONWARNING, this);
}
