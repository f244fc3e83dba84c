#include "CStampaTutti.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CDlgStampaProgetto.h"
#include "CGas.h"
#include "CPluvinaApp.h"
#include "CStampLumo.h"
#include "CStampaJov.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "LinguaQt.h"
#include "PrezzoCalcolo.h"
#include "TestiStampe.h"
#include "infoPrezzo.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

namespace {

using C = CCodiciCalcolo;

// Labels of the print-all layouts that the calculation report's labels do
// not give: the text id in the LUMO edition and in the others (0: none).
struct EtichettaTutti {
    int codice;
    long lumo;
    long altre;
};

constexpr EtichettaTutti ETICHETTE_TUTTI[] = {
    {1, 20010, 20010}, {2, 20030, 20030}, {3, 20190, 0},      {6, 20150, 20150}, {7, 20160, 20160},
    {8, 20170, 20170}, {9, 20180, 20180}, {10, 20180, 0},     {11, 20300, 20300}, {12, 20720, 0},
    {13, 20730, 0},    {19, 20290, 0},    {22, 40020, 0},     {23, 40030, 0},    {37, 40020, 0},
    {38, 40030, 0},    {80, 0, 20340},    {81, 0, 20420},     {82, 0, 20440},    {83, 0, 20470},
    {84, 0, 20500},    {87, 0, 20330},    {88, 0, 20090},     {89, 0, 20100},    {90, 0, 20110},
    {91, 0, 20120},    {92, 0, 20080},    {93, 0, 20130},     {95, 0, 20350},    {96, 0, 20370},
    {97, 0, 20420},    {180, 0, 73330},   {181, 0, 70420},
};

// Unit captions of the fluid properties, empty for plain water.
constexpr std::pair<int, const char*> UNITA_PROPRIETA[] = {
    {431, "kg/m³"}, {441, "mPa.s"}, {451, "W/mK"}, {461, "J/kgK"}};

} // namespace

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
    m_edizione->m_nTipo = m_nTipo;
    // The same print language as this report's.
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
    ADORecSet rs(m_ambiente.connCalcoli);
    const QVariantList parametri{g_strUserName, m_nTipo};
    if (!rs.OpenSql(adOpenStatic,
                    QStringLiteral("SELECT rowid AS RIGA, * FROM STAMPATEMP WHERE OPERATORE = ?1 AND TIPOST = ?2 "
                                   "ORDER BY rowid"),
                    parametri, adLockReadOnly))
        return;
    int numero = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        ++numero;
        Riga riga;
        // By the names the local file spells: a server gives them in lower case.
        for (int i = 0; i < rs.GetFieldCount(); ++i)
            riga.colonne.insert(rs.GetFieldName(i).toUpper(), rs.GetFieldValue(i));
        riga.rowid = riga.colonne.value(QStringLiteral("RIGA")).toLongLong();
        QString errore;
        const QByteArray json = riga.colonne.value(QStringLiteral("DATICALCOLO")).toString().toUtf8();
        std::optional<CFotoCalcolo> foto =
            json.isEmpty() ? std::nullopt : CFotoCalcolo::DaJson(json, &errore);
        if (!foto) {
            if (errore.isEmpty())
                errore = TestoControllo(TST_RIGA_ILLEGGIBILE, "the row holds no copy of its calculation");
            m_saltate << QStringLiteral("%1 (%2 %3): %4")
                             .arg(riga.colonne.value(QStringLiteral("IDCALCOLO")).toString().trimmed(),
                                  riga.colonne.value(QStringLiteral("SIGLA")).toString())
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
        const int id = r->colonne.value(QStringLiteral("IDCALCOLI")).toInt();
        if (id > 0 && !visti.insert({id, r->foto.tipoCalcolo}).second) {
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
    CFotoCalcolo& foto = m_righe[i].foto;
    m_pGeom = &foto.g;
    m_pDim = &foto.d;
    m_pRisultato = &foto.r;
    m_pImpostazioni = &foto.impostazioni;
    m_docRiga = std::make_unique<CDocumentoFoto>(foto);
    m_liqGas = liq{};
    m_liqGas.nome = foto.nomeGas.toStdString();
    m_pGas = CreaGas(foto.d.gas.id, &foto.d.miscela, &m_liqGas);
    m_nIdSalvato = foto.idCalcoloSalvato;
    m_sicurezzaArea = foto.d.sicurezzaSuperficie;
    m_sicurezzaPotenza = foto.d.sicurezzaPotenza;
    m_fouling1 = foto.g.tubo.fouling;
    m_fouling2 = foto.g.aletta.fouling;
    if (m_edizione) {
        m_edizione->m_pGeom = m_pGeom;
        m_edizione->m_pDim = m_pDim;
        m_edizione->m_pRisultato = m_pRisultato;
        m_edizione->m_pImpostazioni = m_pImpostazioni;
        m_edizione->m_pDoc = m_docRiga.get();
        m_edizione->m_pGas = CreaGas(foto.d.gas.id, &foto.d.miscela, &m_liqGas);
        m_edizione->m_nIdSalvato = m_nIdSalvato;
        if (auto* jov = dynamic_cast<CStampaJov*>(m_edizione.get()))
            jov->m_offerta = foto.offerta;
        else if (auto* lumo = dynamic_cast<CStampLumo*>(m_edizione.get()))
            lumo->m_offerta = foto.offerta;
    }
    m_strContestoAvvisi = Testo("IDCALCOLO").trimmed();
    if (m_strContestoAvvisi.isEmpty())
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

void CStampaTutti::GetNomeReport(QString& percorso)
{
    QString nome = m_pDlg ? m_pDlg->m_strNomeReport : QString();
    if (nome.isEmpty()) {
        // The layout the row was queued with, or else the first layout of
        // the report type in this edition.
        percorso = Testo("REPORT");
        if (!percorso.isEmpty())
            return;
        if (m_ambiente.connBatterie) {
            ADORecSet elenco(m_ambiente.connBatterie);
            const QVariantList parametri{m_nTipo, g_nDitta};
            if (elenco.OpenQuery(adOpenStatic, QStringLiteral("ELENCO REPORT PER TIPOREPORT E DITTA"), &parametri,
                                 adLockReadOnly)
                && !elenco.IsEOF())
                nome = elenco.GetFieldValue(QStringLiteral("NOMEREPORT")).toString();
        }
    }
    percorso = QDir(CartellaDitta()).filePath(nome);
}

void CStampaTutti::FineStampa()
{
    const bool anteprima = m_pDlg && m_pDlg->m_bAnteprima;
    m_bRiuscita = !m_righe.empty() && StampaBatch(static_cast<int>(m_righe.size()));
    // In the preview nothing has been printed yet: the queue stays.
    if (m_bRiuscita && !anteprima)
        m_bRiuscita = CancellaStampate();
    m_pGeom = nullptr;
    m_pDim = nullptr;
    m_pRisultato = nullptr;
    m_pImpostazioni = nullptr;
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

void CStampaTutti::OnPrint(QPainter& dc, CPrintInfo& info)
{
    const int foglio = std::max(info.m_nCurPage, 1) - 1;
    if (m_bInBatch && !m_righe.empty())
        Carica(std::min<std::size_t>(static_cast<std::size_t>(PaginaDelFoglio(foglio)), m_righe.size() - 1));
    CStampaCalcolo::OnPrint(dc, info);
    // The drawing goes on the last sheet of each calculation.
    if (g_nDitta == DITTA_LUMO || m_corrente >= m_righe.size() || !UltimoFoglioDellaPagina(foglio))
        return;
    Riga& riga = m_righe[m_corrente];
    if (Colonna("DISEGNO").toInt() == 0 && !riga.foto.stampaDisegno)
        return;
    QString cartella = Profilo("Path", "JOVBMPPATH");
    if (cartella.isEmpty())
        cartella = g_nDitta == DITTA_JOV ? QStringLiteral("./jov") : QStringLiteral("./fendrix");
    StampaDisegno(dc, info, cartella, m_docRiga.get(), &riga.foto.g, riga.foto.idCalcoloSalvato);
}

double CStampaTutti::PesoBatteria()
{
    return m_corrente < m_righe.size() ? m_righe[m_corrente].foto.peso : 0.0;
}

double CStampaTutti::VolumeInterno()
{
    return m_corrente < m_righe.size() ? m_righe[m_corrente].foto.volume : 0.0;
}

CFontiCodici CStampaTutti::Fonti()
{
    CFontiCodici f = CStampaCalcolo::Fonti();
    f.doc = m_docRiga.get();
    return f;
}

QVariant CStampaTutti::Colonna(const char* nome) const
{
    return m_corrente < m_righe.size() ? m_righe[m_corrente].colonne.value(QLatin1String(nome)) : QVariant();
}

QString CStampaTutti::Testo(const char* colonna) const
{
    return Colonna(colonna).toString();
}

std::optional<CValoreCodice> CStampaTutti::Valore(int codice)
{
    if (m_corrente >= m_righe.size() || !m_edizione)
        return ValoreCalcolo(codice);
    const CFotoCalcolo& foto = m_righe[m_corrente].foto;
    const double dpAgg = Colonna("DPAGG").toDouble();
    auto colonna = [this](const char* nome, const QString& dopo = {}) { return C::Testo(Testo(nome) + dopo); };
    switch (codice) {
    case 57: return C::Numero("%.0f", foto.peso);
    case 58: return C::Numero("%.0f", foto.volume * 1000.0);
    case 60: return colonna("IDCALCOLO");
    case 61: return C::Testo(DataDocumento(QDate::currentDate()));
    case 62: return colonna("CLIENTE", QStringLiteral(" "));
    case 63: return colonna("RIFERIMENTO", QStringLiteral(" "));
    case 64: return colonna("POSIZIONE", QStringLiteral(" "));
    case 91:
    case 1170: {
        // The unit price, or the offer's total: times the coils queued.
        infoPrezzo prezzo;
        prezzo.prezzo = Colonna("PREZZO").toDouble();
        if (prezzo.prezzo == 0.0)
            return C::Vuoto();
        if (codice == 1170)
            prezzo.prezzo *= std::max(1, Colonna("NBATTERIE").toInt());
        prezzo.valuta = Testo("VALUTA");
        return C::Testo(PrezzoConValuta(prezzo));
    }
    case 92: return C::Numeri2("%.2f x %.2f", foto.g.tubo.diametroEsterno, foto.g.tubo.spessore);
    case 93: return C::Numero("%.5f", Colonna("VOLUMETRASP").toDouble());
    case 95: return colonna("CONSEGNA");
    case 96: return colonna("MERCERESA");
    case 97: return colonna("IMBALLO");
    case 98: return colonna("PAGAMENTO");
    case 99: return colonna("VALIDITA");
    case 100: return colonna("NOTE");
    case 101: return Testo("OFFERTA") == QLatin1String("#") ? colonna("CONFERMA") : colonna("OFFERTA");
    case 102: {
        // The editions with prices name the coil as their own offer does.
        if (g_nDitta != DITTA_LUMO)
            return m_edizione->Valore(codice);
        const int quante = Colonna("NBATTERIE").toInt();
        return C::Testo(QStringLiteral("%1 %2 %3").arg(quante).arg(CStampaCalcolo::Testo(quante > 1 ? 20270 : 20260),
                                                                    Testo("SIGLA")));
    }
    case 103: return colonna("CITTA");
    case 113: return dpAgg == 0.0 ? C::Testo(QString()) : C::Intero("%d", dpAgg);
    default: return m_edizione->Valore(codice);
    }
}

std::optional<QString> CStampaTutti::Etichetta(int codice)
{
    if (std::optional<QString> e = EtichettaCalcolo(codice))
        return e;
    const bool lumo = g_nDitta == DITTA_LUMO;
    for (const EtichettaTutti& e : ETICHETTE_TUTTI) {
        if (e.codice != codice)
            continue;
        const long id = lumo ? e.lumo : e.altre;
        return id ? std::optional<QString>(CStampaCalcolo::Testo(id)) : std::nullopt;
    }
    const bool prezzo = Colonna("PREZZO").toDouble() != 0.0;
    switch (codice) {
    case 85: return lumo ? std::nullopt : std::optional<QString>(prezzo ? Testo("VALUTA") : QStringLiteral(" "));
    case 86:
        return lumo ? std::nullopt : std::optional<QString>(prezzo ? CStampaCalcolo::Testo(70250) : QStringLiteral(" "));
    case 94:
        if (lumo)
            return std::nullopt;
        return CStampaCalcolo::Testo(Testo("OFFERTA") == QLatin1String("#") ? 20050 : 20040);
    default: break;
    }
    for (const auto& [c, unita] : UNITA_PROPRIETA) {
        if (c != codice || lumo)
            continue;
        const bool acqua = m_pDim && m_pDim->liquido.id == 1 && m_pDim->glicole == 0.0;
        return acqua ? QString() : QString::fromUtf8(unita);
    }
    return m_edizione ? m_edizione->Etichetta(codice) : std::nullopt;
}
