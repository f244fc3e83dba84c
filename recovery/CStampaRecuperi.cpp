#include "CStampaRecuperi.h"

#include "NomiStampa.h"
#include "CJovDlgStampa.h"
#include "CRecoveryView.h"
#include "DatiCalcolo.h"

CStampaRecuperi::CStampaRecuperi(CRecoveryView& vista, CAmbienteReport ambiente)
    : CStampa(std::move(ambiente)), m_vista(vista)
{
    m_pWnd = &vista;
    m_nTestoDocumento = TD_RECUPERO;
}

CStampaRecuperi::~CStampaRecuperi() = default;

bool CStampaRecuperi::SalvaCalcolo()
{
    // The texts of this print are the system's own from now on.
    const DatiStampaRecuperi d = DatiDialogo();
    m_vista.m_testiOfferta = TestiOfferta{d.cliente, d.consegna, d.imballo,  d.merceresa, d.pagamento, d.validita,
                                          d.offerta, d.note,     d.note1,   d.riferimento, d.attenzione};
    const bool nuovo = !m_pDlg || !m_pDlg->m_salvataggioProprio || m_pDlg->m_salvataggioProprio->nuovo;
    m_bSalvato = m_vista.SalvaProgetto(nuovo, false);
    return m_bSalvato;
}

void CStampaRecuperi::CreaDialogoStampa()
{
    auto dialogo = std::make_unique<CJovDlgStampa>(nullptr, m_ambiente);
    dialogo->m_bSenzaPrezzi = true;
    dialogo->m_bElencoQuote = false;
    // The report is this screen's own: the coil layouts of the list would print it just the same.
    dialogo->m_bUsaElenco = false;
    dialogo->m_strNomeReport = QString::fromLatin1(NOME_MODELLO);
    dialogo->m_salvataggioProprio = CDlgStampa::SalvataggioProprio{m_vista.m_nIdProgetto > 0, m_vista.ProgettoInvariato()};
    // The window shows no multiplier: the screen prints with its own and leaves the one other
    // screens start with as it is. It opens on the texts of the system, when it keeps its own.
    if (const auto& t = m_vista.m_testiOfferta)
        dialogo->ApriCon(IntestazioneOfferta{t->cliente, t->riferimento, dialogo->m_strPosizione, {}},
                         CondizioniOfferta{t->attenzione, t->offerta, t->consegna, t->merceresa, t->imballo,
                                           t->pagamento, t->validita, t->note, t->note1});
    ImpostaDialogo(std::move(dialogo));
}

void CStampaRecuperi::GetNomeReport(QString& percorso)
{
    QString cartella = Profilo("Path", "ReportPath", QStringLiteral("./report/"));
    cartella.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!cartella.endsWith(QLatin1Char('/'))) cartella += QLatin1Char('/');
    percorso = cartella + QStringLiteral("JOV/") + QString::fromLatin1(NOME_MODELLO);
}

DatiStampaRecuperi CStampaRecuperi::DatiDialogo() const
{
    DatiStampaRecuperi d;
    if (const auto* j = dynamic_cast<const CJovDlgStampa*>(m_pDlg)) {
        d.cliente = j->m_strCliente;
        d.riferimento = j->m_strRiferimento;
        d.posizione = j->m_strPosizione;
        d.offerta = j->m_strOfferta;
        d.attenzione = j->m_strAttenzione;
        d.merceresa = j->m_strMerceResa;
        d.imballo = j->m_strImballo;
        d.pagamento = j->m_strPagamento;
        d.validita = j->m_strValidita;
        d.consegna = j->m_strConsegna;
        d.note = j->m_strNote;
        d.note1 = j->m_strNote1;
    }
    d.flangiati = g_attacchiFlangiati;
    d.tipoFlangia = g_categoriaFlangia;
    return d;
}

const CValoriRecuperi& CStampaRecuperi::Valori()
{
    // Made once the dialog has given its texts and the report language is loaded.
    if (!m_valori) m_valori = std::make_unique<CValoriRecuperi>(m_vista, DatiDialogo(), m_lingua);
    return *m_valori;
}

bool CStampaRecuperi::ScriviValore(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool,
                                   int*)
{
    const QString valore = Valori().Valore(CodiceDirettiva(testo, posizione));
    ScriviCella(riga, colonna, SostituisciDirettiva(testo, posizione, valore), valore.trimmed().isEmpty());
    return true;
}

bool CStampaRecuperi::ScriviDescrizione(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool,
                                        int*)
{
    const int codice = CodiceDirettiva(testo, posizione);
    std::optional<QString> descrizione = Valori().Descrizione(codice);
    // Codes from 10001 up are texts of the report language.
    if (!descrizione && codice > 10000) descrizione = TestoLingua(codice);
    if (!descrizione) return false;
    ScriviCella(riga, colonna, *descrizione, descrizione->trimmed().isEmpty());
    return true;
}
