#include "CStampaTutti.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CDlgStampaProgetto.h"
#include "CPluvinaApp.h"
#include "CStampLumo.h"
#include "CStampaJov.h"
#include "CodaStampa.h"
#include "Interazione.h"
#include "LinguaQt.h"
#include "ModelliReport.h"
#include "NumeriLingua.h"
#include "TestiStampe.h"

#include <QDir>
#include <algorithm>
#include <iterator>
#include <set>

CStampaTutti::CStampaTutti(CAmbienteReport ambiente) : CStampaCalcolo(std::move(ambiente))
{
    m_bBatch = true;
}

CStampaTutti::~CStampaTutti() = default;

bool CStampaTutti::Stampa(int modo, int tipo, int id, int pagina)
{
    m_bBatch = true;
    m_bRiuscita = false;
    m_righe.clear();
    m_doppie.clear();
    m_saltate.clear();
    // The report reads the queue only: it is never pointed at the document's
    // records, whatever document it was given.
    CDocumentoReport* documento = m_pDoc;
    m_pDoc = nullptr;
    // The coil data do not change while the queued pages are priced.
    const CLottoPrezzi lotto;
    const bool esito = CStampaCalcolo::Stampa(modo == 5 ? 5 : 3, tipo, id, pagina);
    m_pDoc = documento;
    if (esito && m_righe.empty() && m_saltate.isEmpty())
        MessageBox(TestoControllo(TST_CODA_VUOTA, "No calculation is queued for printing."), {},
                   MB_OK | MB_ICONINFORMATION, m_pWnd);
    if (!m_saltate.isEmpty())
        MessageBox(TestoControllo(TST_RIGHE_SALTATE, "These queued calculations could not be read and were not printed; "
                                                     "they stay in the queue:")
                       + QStringLiteral("\n\n") + m_saltate.join(QLatin1Char('\n')),
                   {}, MB_OK | MB_ICONWARNING, m_pWnd);
    return esito && m_bRiuscita && m_saltate.isEmpty();
}

void CStampaTutti::CreaDialogoStampa()
{
    ImpostaDialogo(std::make_unique<CDlgStampaProgetto>(nullptr, m_ambiente));
}

void CStampaTutti::CaricaLingua()
{
    CStampaCalcolo::CaricaLingua();
    if (g_nDitta == DITTA_LUMO)
        m_edizione = std::make_unique<CStampLumo>(m_ambiente);
    else
        m_edizione = std::make_unique<CStampaJov>(m_ambiente);
    // The same print language as this report's, until a row gives its own.
    m_edizione->m_pDlg = m_pDlg;
    m_edizione->CaricaLingua();
    m_edizione->m_pDlg = nullptr;
    LeggiCoda();
}

void CStampaTutti::LeggiCoda()
{
    m_righe.clear();
    m_corrente = 0;
    if (!m_ambiente.connCalcoli)
        return;
    // This program's queue: another program of the same user prints its own.
    const CodaStampa::Filtro coda = CodaStampa::RigheDelProgramma(*m_ambiente.connCalcoli);
    ADORecSet rs(m_ambiente.connCalcoli);
    if (!rs.OpenSql(adOpenStatic,
                    QStringLiteral("SELECT rowid AS RIGA, TIPOST, IDCALCOLI, LANGUAGE, REPORT, DATICALCOLO, IDCALCOLO, "
                                   "SIGLA FROM STAMPATEMP WHERE %1 ORDER BY rowid")
                        .arg(coda.condizione),
                    coda.parametri, adLockReadOnly))
        return;
    int numero = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        ++numero;
        Riga riga;
        riga.rowid = rs.GetFieldValue(0).toLongLong();
        riga.tipo = rs.GetFieldValue(1).toInt();
        riga.idCalcolo = rs.GetFieldValue(2).toInt();
        riga.lingua = rs.GetFieldValue(3).toString();
        riga.report = rs.GetFieldValue(4).toString();
        QString errore;
        const QByteArray json = rs.GetFieldValue(5).toString().toUtf8();
        std::optional<CFotoCalcolo> foto = json.isEmpty() ? std::nullopt : CFotoCalcolo::DaJson(json, &errore);
        if (!foto) {
            if (errore.isEmpty())
                errore = TestoControllo(TST_RIGA_ILLEGGIBILE, "the row holds no copy of its calculation");
            m_saltate << QStringLiteral("%1 (%2 %3): %4")
                             .arg(rs.GetFieldValue(6).toString().trimmed(), rs.GetFieldValue(7).toString())
                             .arg(numero)
                             .arg(errore);
            continue;
        }
        riga.foto = std::move(*foto);
        m_righe.push_back(std::move(riga));
    }
    TogliDoppie();
}

void CStampaTutti::TogliDoppie()
{
    // A stored calculation queued twice (printed to the queue, then queued
    // again with its whole project) prints once, from its latest copy; the
    // earlier copies leave the queue with it.
    m_doppie.clear();
    std::set<std::pair<int, int>> visti;
    std::vector<Riga> uniche;
    for (auto r = m_righe.rbegin(); r != m_righe.rend(); ++r) {
        if (r->idCalcolo > 0 && !visti.insert({r->idCalcolo, r->tipo}).second) {
            m_doppie.push_back(r->rowid);
            continue;
        }
        uniche.push_back(std::move(*r));
    }
    m_righe.assign(std::make_move_iterator(uniche.rbegin()), std::make_move_iterator(uniche.rend()));
}

void CStampaTutti::Carica(std::size_t i)
{
    m_corrente = i;
    if (i >= m_righe.size())
        return;
    Riga& riga = m_righe[i];
    CFotoCalcolo& foto = riga.foto;
    m_nTipo = riga.tipo;
    m_pGeom = &foto.g;
    m_pDim = &foto.d;
    m_pRisultato = &foto.r;
    m_pImpostazioni = &foto.impostazioni;
    m_pFoto = &foto;
    m_docRiga = std::make_unique<CDocumentoFoto>(foto);
    m_liqGas = liq{};
    m_liqGas.nome = foto.nomeGas.toStdString();
    m_pGas = CreaGas(foto.d.gas.id, &foto.d.miscela, &m_liqGas);
    m_nIdSalvato = foto.idCalcoloSalvato;
    // The sheet in the language of its own print, its numbers too.
    const QString lingua = riga.lingua.isEmpty() && m_pDlg ? m_pDlg->m_strLingua : riga.lingua;
    m_numeriRiga.reset();
    m_numeriRiga = std::make_unique<CNumeriInLingua>(lingua);
    CambiaLingua(lingua);
    if (m_edizione) {
        m_edizione->m_nTipo = riga.tipo;
        m_edizione->m_pGeom = m_pGeom;
        m_edizione->m_pDim = m_pDim;
        m_edizione->m_pRisultato = m_pRisultato;
        m_edizione->m_pImpostazioni = m_pImpostazioni;
        m_edizione->m_pFoto = &foto;
        m_edizione->m_pDoc = m_docRiga.get();
        m_edizione->m_pGas = CreaGas(foto.d.gas.id, &foto.d.miscela, &m_liqGas);
        m_edizione->m_nIdSalvato = m_nIdSalvato;
        m_edizione->CambiaLingua(lingua);
        if (auto* jov = dynamic_cast<CStampaJov*>(m_edizione.get())) {
            jov->m_offerta = foto.offerta;
            jov->CalcolaPrezzo();
        } else if (auto* lumo = dynamic_cast<CStampLumo*>(m_edizione.get())) {
            lumo->m_offerta = foto.offerta;
        }
    }
    m_strContestoAvvisi = QString::fromStdString(foto.g.codiceBatteria);
}

void CStampaTutti::PreparaPagine(int& pagine)
{
    pagine = static_cast<int>(m_righe.size());
    Carica(0);
}

bool CStampaTutti::PaginaSuccessiva()
{
    if (m_corrente + 1 >= m_righe.size())
        return false;
    Carica(m_corrente + 1);
    return true;
}

QString CStampaTutti::LinguaDiStampa() const
{
    return !m_righe.empty() && !m_righe.front().lingua.isEmpty() ? m_righe.front().lingua : CStampa::LinguaDiStampa();
}

void CStampaTutti::GetNomeReport(QString& percorso)
{
    if (m_corrente >= m_righe.size())
        return;
    // The layout of the row's own print; else its kind's first one.
    const Riga& riga = m_righe[m_corrente];
    percorso = riga.report;
    if (!percorso.isEmpty())
        return;
    if (const auto modelli = ModelliDelTipo(m_ambiente.connBatterie, riga.tipo); !modelli.empty())
        percorso = QDir(CartellaDitta()).filePath(modelli.front().second);
}

void CStampaTutti::FineStampa()
{
    // The pages are filled: the numbers of the run's own language again.
    m_numeriRiga.reset();
    const bool anteprima = m_pDlg && m_pDlg->m_bAnteprima;
    m_bRiuscita = !m_righe.empty() && StampaBatch(static_cast<int>(m_righe.size()));
    // In the preview nothing has been printed yet: the queue stays.
    if (m_bRiuscita && !anteprima)
        m_bRiuscita = CancellaStampate();
    m_pGeom = nullptr;
    m_pDim = nullptr;
    m_pRisultato = nullptr;
    m_pImpostazioni = nullptr;
    m_pFoto = nullptr;
}

bool CStampaTutti::CancellaStampate()
{
    if (!m_ambiente.connCalcoli)
        return false;
    std::vector<qint64> stampate = m_doppie;
    for (const Riga& r : m_righe)
        stampate.push_back(r.rowid);
    for (const qint64 rowid : stampate) {
        if (!m_ambiente.connCalcoli->Execute(QStringLiteral("DELETE FROM STAMPATEMP WHERE rowid = ?1"), {rowid}))
            return false;
    }
    return true;
}

void CStampaTutti::PaginaRiempita()
{
    CStampaCalcolo::PaginaRiempita();
    if (m_corrente < m_righe.size() && m_righe[m_corrente].foto.stampaDisegno)
        FoglioPerIlDisegno();
}

void CStampaTutti::OnPrint(QPainter& dc, CPrintInfo& info)
{
    const int foglio = std::max(info.m_nCurPage, 1) - 1;
    if (m_bInBatch && !m_righe.empty())
        Carica(std::min<std::size_t>(static_cast<std::size_t>(PaginaDelFoglio(foglio)), m_righe.size() - 1));
    CStampaCalcolo::OnPrint(dc, info);
    if (m_corrente >= m_righe.size())
        return;
    // Each sheet as the row's own print drew it: LUMO's footer on every
    // sheet, the drawing on the last sheet of each calculation.
    if (g_nDitta == DITTA_LUMO)
        CStampLumo::DisegnaPiede(dc, info, Profilo("Settings", "version"));
    Riga& riga = m_righe[m_corrente];
    if (!riga.foto.stampaDisegno || !UltimoFoglioDellaPagina(foglio))
        return;
    QString cartella;
    if (g_nDitta != DITTA_LUMO) {
        cartella = Profilo("Path", "JOVBMPPATH");
        if (cartella.isEmpty())
            cartella = g_nDitta == DITTA_JOV ? QStringLiteral("./jov") : QStringLiteral("./fendrix");
    }
    StampaDisegno(dc, info, cartella, m_docRiga.get(), &riga.foto.g, riga.foto.idCalcoloSalvato);
}

// Every cell as the row's own print filled it.
std::optional<CValoreCodice> CStampaTutti::Valore(int codice)
{
    return m_edizione && m_corrente < m_righe.size() ? m_edizione->Valore(codice) : ValoreCalcolo(codice);
}

std::optional<QString> CStampaTutti::Etichetta(int codice)
{
    return m_edizione && m_corrente < m_righe.size() ? m_edizione->Etichetta(codice) : EtichettaCalcolo(codice);
}
