#include "CStampaJov.h"

#include "ADORecSet.h"
#include "CDlgKalventra.h"
#include "CJovDlgStampa.h"
#include "CImpostazioniLocali.h"
#include "CMaker.h"
#include "CPluvinaApp.h"
#include "CProfilo.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "Numeri.h"
#include "PrezzoCalcolo.h"
#include "TestiStampe.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>

CStampaJov::CStampaJov(CAmbienteReport ambiente) : CStampaCalcolo(std::move(ambiente)) {}

CStampaJov::~CStampaJov() = default;

QString CStampaJov::Sezione() const
{
    return CPluvinaApp::SezioneDitta(g_nDitta);
}

QString CStampaJov::ValoreSezione(const QString& nome, const QString& predefinito) const
{
    return m_ambiente.profilo ? m_ambiente.profilo->GetProfileString(Sezione(), nome, predefinito) : predefinito;
}

void CStampaJov::CreaDialogoStampa()
{
    auto dialogo = std::make_unique<CJovDlgStampa>(m_pDoc, m_ambiente);
    dialogo->m_pDisegno = m_pDisegno;
    ImpostaDialogo(std::move(dialogo));
}

void CStampaJov::GetNomeReport(QString& percorso)
{
    if (!m_pDlg || m_pDlg->m_strNomeReport.isEmpty())
        return;
    const QString cartella = g_nDitta == DITTA_JOV ? QStringLiteral("jov") : QStringLiteral("fendrix");
    percorso = QDir(QDir(Profilo("Path", "ReportPath", QStringLiteral("./report/"))).filePath(cartella))
                   .filePath(m_pDlg->m_strNomeReport);
}

void CStampaJov::CaricaLingua()
{
    CStampaCalcolo::CaricaLingua();
    if (m_nModo == 4) {
        // Queued without its window: the calculation's own offer, with the
        // window's starting currency and multiplier where it has none.
        m_offerta = OffertaDelDocumento();
        if (m_offerta.valuta.isEmpty() || m_offerta.valuta == QLatin1String("Lit"))
            m_offerta.valuta = ValoreSezione(QStringLiteral("VALUTA"), QStringLiteral("€"));
        if (m_offerta.moltiplicatore <= 0.0)
            m_offerta.moltiplicatore = ValoreSezione(QStringLiteral("Molt"), QStringLiteral("0")).toInt() / 100.0;
        return;
    }
    const auto* dlg = dynamic_cast<const CJovDlgStampa*>(m_pDlg);
    if (!dlg)
        return;
    m_offerta.cliente = dlg->m_strCliente;
    m_offerta.riferimento = dlg->m_strRiferimento;
    m_offerta.posizione = dlg->m_strPosizione;
    m_offerta.attenzione = dlg->m_strAttenzione;
    m_offerta.offerta = dlg->m_strOfferta;
    m_offerta.consegna = dlg->m_strConsegna;
    m_offerta.merceResa = dlg->m_strMerceResa;
    m_offerta.imballo = dlg->m_strImballo;
    m_offerta.pagamento = dlg->m_strPagamento;
    m_offerta.validita = dlg->m_strValidita;
    m_offerta.note = dlg->m_strNote;
    m_offerta.note1 = dlg->m_strNote1;
    m_offerta.valuta = dlg->m_strValuta;
    m_offerta.tipoOfferta = dlg->m_nTipoOfferta;
    m_offerta.moltiplicatore = dlg->m_dMoltiplicatore;
    m_offerta.cambio = dlg->m_dCambio;
    m_offerta.quantita = dlg->m_nQuantita;
    m_offerta.extra = dlg->m_nExtra;
    m_bSenzaMoltiplicatore = dlg->m_bSenzaMoltiplicatore;
}

void CStampaJov::PreparaPagine(int& pagine)
{
    pagine = 1;
    CalcolaPrezzo();
}

void CStampaJov::CalcolaPrezzo()
{
    m_prezzo = infoPrezzo();
    m_prezzo.flag = 1;
    m_prezzo.moltiplicatore = m_offerta.moltiplicatore;
    m_prezzo.cambio = m_offerta.cambio;
    m_prezzo.extra = static_cast<int>(m_offerta.extra);
    m_prezzo.valuta = m_offerta.valuta;
    // A stored sheet printed again prints the price its own print printed.
    if (m_pFoto) {
        m_prezzo.prezzo = m_pFoto->prezzo;
        m_prezzo.motivo = m_pFoto->motivoPrezzo;
        return;
    }
    CMaker* regole = m_pGeom ? m_pGeom->pMaker : nullptr;
    if (!regole && m_pDoc)
        regole = m_pDoc->Maker();
    const bool prezzi = ValoreSezione(QStringLiteral("Prezzi"), QStringLiteral("0")).toInt() != 0;
    if (!prezzi || !m_pGeom || !m_pDim)
        return;
    // Printing without prices was asked for once, before printing began.
    if (m_offerta.moltiplicatore <= 0.0 && m_bSenzaMoltiplicatore)
        return;
    if (m_offerta.moltiplicatore <= 0.0) {
        // An offer with prices on but no multiplier would print a blank unit
        // price without a word: the warning of unprintable values says why.
        m_prezzo.prezzo = -1.0;
        m_prezzo.motivo = TestoControllo(TST_MOLTIPLICATORE_OFFERTA,
                                         "no price multiplier: set it in the print window's \"Multiplier\" "
                                         "field, or its default in Tools > Options, tab %1")
                              .arg(g_nDitta == DITTA_FENDRIX ? QStringLiteral("FEN.DRIX") : QStringLiteral("JOV"));
        return;
    }
    if (!regole)
        return;
    rigaOfferta riga;
    riga.moltiplicatore = m_offerta.moltiplicatore;
    riga.cambio = m_offerta.cambio;
    riga.valuta = m_offerta.valuta;
    riga.extra = m_offerta.extra;
    m_prezzo = PrezzoRiga(*regole, riga, m_pDoc ? m_pDoc->CategoriaPED() : 0);
}

infoPrezzo CStampaJov::PrezzoRiga(CMaker& regole, rigaOfferta riga, int categoriaPED)
{
    riga.categoriaPED = categoriaPED;
    riga.cliente = m_pDoc ? m_pDoc->IdCliente() : regole.m_nIdCliente;
    const int tipo = m_pDoc ? m_pDoc->TipoCalcolo() : m_nTipo;
    // A queued copy is priced with the options it was queued with.
    const CImpostazioniLocali opzioni(Impostazioni());
    infoPrezzo prezzo = PrezzoCalcolo(regole, *m_pGeom, *m_pDim, tipo, riga);
    prezzo.flag = 1;
    return prezzo;
}

void CStampaJov::FineStampa()
{
    m_pGas.reset();
}

QString CStampaJov::NumeroCalcolo(int id, double suffisso)
{
    if (id == -1)
        return {};
    return QStringLiteral("%1-%2%3 %4")
        .arg(g_strUserName, ZeriNumero(id))
        .arg(id)
        .arg(static_cast<int>(std::trunc(suffisso)));
}

QString CStampaJov::NumeroOfferta() const
{
    if (!m_pDoc || m_pDoc->IdCalcolo() == -1)
        return g_strUserName;
    const double suffisso = m_pRisultato ? m_pRisultato->margine : 0.0;
    // The multiplier's mark: how far above 1.95 it is, in thousandths; never
    // below zero.
    const double marca = (m_pDoc->Moltiplicatore() / 1.95 - 1.0) * 1000.0;
    const int ricarico = std::isfinite(marca) ? std::max(0, static_cast<int>(std::trunc(marca))) : 0;
    return QStringLiteral("%1 %2-%3").arg(PrefissoCorrenti(), g_strUserName, ParteProgetto())
           + QString::asprintf("%05ld/%d %i %02d", static_cast<long>(m_pDoc->IdCalcolo()), m_pDoc->TipoCalcolo(),
                               static_cast<int>(std::trunc(suffisso)), ricarico);
}

// ------------------------------------------------------------ queue row

std::optional<CFotoCalcolo> CStampaJov::FotoDellaStampa()
{
    CFotoCalcolo foto = Foto(m_offerta);
    CMaker* regole = m_pGeom ? m_pGeom->pMaker : nullptr;
    if (regole && m_pDoc)
        regole->m_nIdCliente = m_pDoc->IdCliente();
    foto.categoriaPED = m_pDoc ? m_pDoc->CategoriaPED() : -1;
    if (regole && m_pGeom)
        foto.prezzoExtraGeometria = regole->PrezzoExtraGeometria(*m_pGeom);
    CalcolaPrezzo();
    foto.prezzo = m_prezzo.prezzo;
    foto.motivoPrezzo = m_prezzo.motivo;
    return foto;
}

bool CStampaJov::SalvaStampaTemp()
{
    const CFotoCalcolo foto = *FotoDellaStampa();
    CMaker* regole = m_pGeom ? m_pGeom->pMaker : nullptr;
    const int categoria = foto.categoriaPED;

    // The price of the document's offer line, when prices are on.
    double prezzo = 0.0;
    const bool prezzi = ValoreSezione(QStringLiteral("PREZZI"), QStringLiteral("0")).toInt() != 0;
    if (m_pDoc && m_pDoc->Moltiplicatore() > 0.0 && prezzi && regole && m_pGeom && m_pDim) {
        rigaOfferta riga;
        riga.moltiplicatore = m_pDoc->Moltiplicatore();
        riga.cambio = m_pDoc->Cambio();
        riga.valuta = m_offerta.valuta;
        riga.extra = m_pDoc->Extra();
        prezzo = std::max(0.0, PrezzoRiga(*regole, riga, categoria).prezzo);
    }

    const bool salvato = SalvaRigaCoda([&](ADORecSet& rs) {
        const QString numero = NumeroCalcolo(m_nIdSalvato, m_pRisultato ? m_pRisultato->margine : 0.0);
        // The offer of this print's own window, as the direct print has it.
        if (m_pDoc && m_pDoc->StampaDisegno())
            rs.SetFieldValue(QStringLiteral("DISEGNO"), m_pDoc->IdDisegno());
        rs.SetFieldValue(QStringLiteral("IDCALCOLO"), numero);
        rs.SetFieldValue(QStringLiteral("CLIENTE"), m_offerta.cliente);
        rs.SetFieldValue(QStringLiteral("RIFERIMENTO"), m_offerta.riferimento);
        const QString& offerta = m_offerta.offerta;
        if (m_offerta.tipoOfferta != 0) {
            rs.SetFieldValue(QStringLiteral("OFFERTA"), QStringLiteral("#"));
            rs.SetFieldValue(QStringLiteral("CONFERMA"), offerta);
        } else {
            rs.SetFieldValue(QStringLiteral("OFFERTA"), offerta);
            rs.SetFieldValue(QStringLiteral("CONFERMA"), QStringLiteral(" "));
        }
        const std::pair<const char*, const QString*> termini[] = {
            {"CONSEGNA", &m_offerta.consegna}, {"MERCERESA", &m_offerta.merceResa}, {"IMBALLO", &m_offerta.imballo},
            {"PAGAMENTO", &m_offerta.pagamento}, {"VALIDITA", &m_offerta.validita}, {"NOTE", &m_offerta.note}};
        for (const auto& [nome, testo] : termini)
            rs.SetFieldValue(QLatin1String(nome), *testo);
        if (prezzo != 0.0) {
            rs.SetFieldValue(QStringLiteral("PREZZO"), prezzo);
            rs.SetFieldValue(QStringLiteral("VALUTA"), m_offerta.valuta);
        } else {
            rs.SetFieldValue(QStringLiteral("PREZZO"), 0);
            rs.SetFieldValue(QStringLiteral("VALUTA"), QStringLiteral(" "));
            rs.SetFieldValue(QStringLiteral("SENZAPREZZO"), QStringLiteral(" "));
        }
        if (m_pGeom) {
            const geom& g = *m_pGeom;
            rs.SetFieldValue(QStringLiteral("A"), g.lunghezza);
            rs.SetFieldValue(QStringLiteral("B"), g.altezza);
            QString collin = QString::fromStdString(g.collettoreIn.testoDimensione);
            if (m_nTipo == 1)
                collin += QStringLiteral(" GAS");
            rs.SetFieldValue(QStringLiteral("COLLIN"), collin);
            rs.SetFieldValue(QStringLiteral("MATTUBO"), QString::fromStdString(g.tubo.materiale));
            rs.SetFieldValue(QStringLiteral("MATALETTA"), QString::fromStdString(g.aletta.materiale));
        }
        rs.SetFieldValue(QStringLiteral("CITTA"), ValoreSezione(QStringLiteral("CITTA")) + QLatin1Char(' '));
        rs.SetFieldValue(QStringLiteral("RELEASE"), Profilo("Settings", "version") + QLatin1Char(' '));
        rs.SetFieldValue(QStringLiteral("SUFFISSONUMERO"), m_pRisultato ? m_pRisultato->margine : 0.0);
        rs.SetFieldValue(QStringLiteral("NBATTERIE"), m_pDoc ? m_pDoc->Quantita() : 1);
        if (const std::optional<CValoreCodice> volume = ValoreJov(93); volume && volume->problema.isEmpty())
            rs.SetFieldValue(QStringLiteral("VOLUMETRASP"), volume->testo.toDouble());
        rs.SetFieldValue(QStringLiteral("DATICALCOLO"), QString::fromUtf8(foto.Json()));
    });
    if (!salvato)
        MessageBox(TestoControllo(TST_ERRORE_STAMPAJOV, "General error: Stampajov"), {}, MB_OK | MB_ICONERROR,
                   m_pWnd);
    return salvato;
}

// ------------------------------------------------------------ codes

std::optional<CValoreCodice> CStampaJov::Valore(int codice)
{
    if (std::optional<CValoreCodice> v = ValoreJov(codice))
        return v;
    return ValoreCalcolo(codice);
}

std::optional<QString> CStampaJov::Etichetta(int codice)
{
    if (std::optional<QString> e = EtichettaJov(codice))
        return e;
    return EtichettaCalcolo(codice);
}

// ------------------------------------------------------------ page output

bool CStampaJov::DisegnoSullUltimoFoglio() const
{
    return m_bDisegnoProprio && m_pDoc && m_pDoc->StampaDisegno();
}

void CStampaJov::OnPrint(QPainter& dc, CPrintInfo& info)
{
    CStampaCalcolo::OnPrint(dc, info);
    DisegnoDellaPagina(dc, info);
}

bool CStampaJov::DisegnoDellaPagina(QPainter& dc, const CPrintInfo& info)
{
    if (m_bInBatch || !DisegnoSullUltimoFoglio() || info.m_nCurPage != info.m_nMaxPage)
        return false;
    QString cartella = Profilo("Path", "JOVBMPPATH");
    if (cartella.isEmpty())
        cartella = g_nDitta == DITTA_JOV ? QStringLiteral("./jov") : QStringLiteral("./fendrix");
    const bool connessione = !(m_nTipo == 1 && Impostazioni().tipoCertificazione == 1);
    StampaDisegno(dc, info, connessione ? cartella : QString(), nullptr, m_pGeom, m_nIdSalvato);
    return true;
}
