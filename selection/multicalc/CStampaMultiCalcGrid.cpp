#include "CStampaMultiCalcGrid.h"

#include "NomiStampa.h"
#include "CDlgStampaGen.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CValoreCella.h"
#include "ColonneMultiCalc.h"
#include "Interazione.h"
#include "NumeriLingua.h"
#include "TestiMultiCalc.h"

#include <QDir>
#include <algorithm>
#include <iterator>

namespace cd = colonne_dati;
namespace cr = colonne_risultati;

CStampaMultiCalcGrid::CStampaMultiCalcGrid(const CParametriGriglia& dati, const CParametriGriglia& risultati,
                                           QString cliente, CAmbienteReport ambiente)
    : CStampa(std::move(ambiente)), m_dati(dati), m_risultati(risultati), m_strCliente(std::move(cliente))
{
    m_nTestoDocumento = TD_CALCOLI_MULTIPLI;
}

bool CStampaMultiCalcGrid::Stampa(int modo, int tipo, int id, int pagina)
{
    // Each page of the template is filled and kept; the kept pages then go
    // out together, so that a later page never replaces an earlier one.
    m_strFileScritto.clear();
    m_bBatch = true;
    const bool compilato = CStampa::Stampa(modo, tipo, id, pagina);
    // No pages: the dialog was cancelled or asked for no print.
    const bool pagine = compilato && !CartellaPagine().isEmpty();
    const bool stampato = pagine && StampaBatch(m_nPagine);
    m_bBatch = false;
    if (!pagine)
        return compilato;
    if (!stampato)
        return false;
    if (!m_strFileScritto.isEmpty())
        MessageBox(TestoMultiCalc(TM_GRIGLIA_SCRITTA, "The grid was written to %1")
                       .arg(QDir::toNativeSeparators(m_strFileScritto)),
                   {}, MB_OK | MB_ICONINFORMATION, m_pWnd);
    return true;
}

void CStampaMultiCalcGrid::CreaDialogoStampa()
{
    auto dialogo = std::make_unique<CDlgStampaGen>(nullptr, m_ambiente);
    dialogo->m_strCliente = m_strCliente;
    dialogo->m_strRiferimento = m_strRiferimento;
    dialogo->m_strPosizione = m_strPosizione;
    dialogo->m_bUsaElenco = false;
    m_pDlgGen = dialogo.get();
    ImpostaDialogo(std::move(dialogo));
    Ricomincia();
}

QString CStampaMultiCalcGrid::Cliente() const
{
    return m_pDlgGen ? m_pDlgGen->m_strCliente : m_strCliente;
}

IntestazioneOfferta CStampaMultiCalcGrid::Intestazione() const
{
    if (!m_pDlgGen)
        return {m_strCliente, m_strRiferimento, m_strPosizione, {}};
    return {m_pDlgGen->m_strCliente, m_pDlgGen->m_strRiferimento, m_pDlgGen->m_strPosizione, {}};
}

CPrnGridView::IdentitaStampa CStampaMultiCalcGrid::Identita() const
{
    IdentitaStampa i = CStampa::Identita();
    i.cliente = Cliente();
    i.idCalcolo = 0;
    return i;
}

void CStampaMultiCalcGrid::OnEndPrinting(QPainter* dc, CPrintInfo& info)
{
    CStampa::OnEndPrinting(dc, info);
    if (!info.m_bPreview && info.m_uscita != CPrintInfo::Uscita::Stampante && !info.m_strFile.isEmpty())
        m_strFileScritto = info.m_strFile;
}

void CStampaMultiCalcGrid::GetNomeReport(QString& percorso)
{
    const QString cartella = g_nDitta == DITTA_JOV    ? QStringLiteral("jov")
                             : g_nDitta == DITTA_LUMO ? QStringLiteral("lumo")
                                                      : QStringLiteral("fendrix");
    percorso = QDir(QDir(Profilo("Path", "ReportPath", QStringLiteral("./report/"))).filePath(cartella))
                   .filePath(QStringLiteral("multicalc.ogl"));
}

void CStampaMultiCalcGrid::PreparaPagine(int& pagine)
{
    // Every calculation is printed: as many pages as the rows need.
    const int calcoli = std::max(0, UltimaRiga() - 1);
    m_nPagine = std::max(1, (calcoli + RIGHE_PER_PAGINA - 1) / RIGHE_PER_PAGINA);
    m_nPagina = 1;
    pagine = m_nPagine;
}

int CStampaMultiCalcGrid::UltimaRiga() const
{
    // A row holds a calculation when it has a result or any input typed.
    const auto vuota = [this](int riga) {
        if (!m_risultati.Testo(riga, cr::POTENZA).trimmed().isEmpty() || !m_risultati.Testo(riga, cr::CODICE).trimmed().isEmpty())
            return false;
        for (int c = cd::LUNGHEZZA; c <= cd::PASSO_ALETTE && riga <= m_dati.NumeroRighe(); ++c)
            if (!m_dati.Testo(riga, c).trimmed().isEmpty())
                return false;
        return true;
    };
    int riga = m_risultati.NumeroRighe();
    while (riga >= 2 && vuota(riga))
        --riga;
    return riga;
}

bool CStampaMultiCalcGrid::PaginaSuccessiva()
{
    return m_nPagina++ < m_nPagine;
}

namespace {

// A printed quantity: the grid it comes from, its column and its decimals
// (-1: a whole number, rounded as everywhere; the capacity is printed as the
// grid shows it).
struct Grandezza {
    bool dati;
    int colonna;
    int decimali;
};

// Codes 5010-5020 in order.
constexpr int PRIMA_GRANDEZZA = 5010;
constexpr Grandezza GRANDEZZE[] = {
    {false, cr::POTENZA, 0},          {true, cd::PORTATA_ARIA, -1},     {true, cd::T_ARIA, 1},
    {true, cd::UMIDITA, 0},           {false, cr::T_ARIA_USCITA, 1},    {false, cr::UR_USCITA, 0},
    {false, cr::DP_ARIA, 0},          {false, cr::PORTATA_LIQUIDO, -1}, {true, cd::LATO_TUBI_1, 1},
    {false, cr::T_LIQUIDO_USCITA, 1}, {false, cr::DP_LIQUIDO, 2},
};

const Grandezza* GrandezzaDi(int codice)
{
    const int i = codice - PRIMA_GRANDEZZA;
    return i >= 0 && i < static_cast<int>(std::size(GRANDEZZE)) ? &GRANDEZZE[i] : nullptr;
}

} // namespace

QString CStampaMultiCalcGrid::Valore(int codice)
{
    if (codice == 1)
        return Cliente();
    const TestoStampa testo = [this](long id) { return TestoLingua(id); };
    if (codice == 5030)
        return m_condizioni ? m_condizioni(testo) : QString();
    // Captions (row 0) and units (row 1) of the printed quantities.
    if (codice >= PRIMA_GRANDEZZA + 100) {
        const int riga = codice >= PRIMA_GRANDEZZA + 200 ? 1 : 0;
        const Grandezza* g = GrandezzaDi(codice - 100 * (riga + 1));
        if (!g)
            return {};
        const QString titolo = riga == 0 && m_titolo ? m_titolo(g->dati, g->colonna, testo) : QString();
        return titolo.isEmpty() ? (g->dati ? m_dati : m_risultati).Testo(riga, g->colonna) : titolo;
    }
    if (codice == 5000) {
        ++m_nRiga;
        if (m_nRiga > UltimaRiga())
            return {};
        const QString posizione = m_dati.Testo(m_nRiga, cd::POSIZIONE);
        return posizione.isEmpty() ? QString::number(m_nRiga - 1) : posizione;
    }
    if (codice < 5001 || codice > 5020 || m_nRiga > UltimaRiga())
        return {};
    if (const Grandezza* g = GrandezzaDi(codice); g && codice != 5010) {
        const QString testo = (g->dati ? m_dati : m_risultati).Testo(m_nRiga, g->colonna);
        if (testo.trimmed().isEmpty())
            return {};
        return NumeroFisso(NumeroIniziale(testo), std::max(g->decimali, 0));
    }
    // What the screen wrote, its figures as the print language writes them.
    const auto r = [&](int c) { return NumeriDallaLingua(NumeroNellaLingua(m_risultati.Testo(m_nRiga, c)), g_strLanguage); };
    const auto d = [&](int c) { return NumeriDallaLingua(NumeroNellaLingua(m_dati.Testo(m_nRiga, c)), g_strLanguage); };
    const auto n = [](const QString& testo, int decimali) { return NumeroFisso(NumeroIniziale(testo), decimali); };
    switch (codice) {
    case 5001: {
        const QString proprio = d(cd::RIFERIMENTO);
        return !proprio.trimmed().isEmpty() ? proprio : Intestazione().riferimento;
    }
    case 5002: return r(cr::CODICE);
    case 5003: return r(cr::TUBO);
    case 5004: return r(cr::ALETTA);
    // The materials as the screen names them, in the working language.
    case 5005: return MaterialeInLingua(r(cr::MATERIALE_COLLETTORE));
    case 5006: return MaterialeInLingua(r(cr::TELAIO));
    case 5007: return r(cr::PORTATA_ARIA);
    case 5008:
        return QStringLiteral("%1 %2 %3 °C %4%  %5 °C %6% %7Pa")
            .arg(n(d(cd::PORTATA_ARIA), 0), m_dati.Testo(1, cd::PORTATA_ARIA), n(d(cd::T_ARIA), 1), n(d(cd::UMIDITA), 0),
                 n(r(cr::T_ARIA_USCITA), 1), n(r(cr::UR_USCITA), 0), n(r(cr::DP_ARIA), 0));
    case 5009:
        return QStringLiteral("%1 %2 %3 °C %4 °C %5kPa")
            .arg(n(r(cr::PORTATA_LIQUIDO), 0), m_risultati.Testo(1, cr::PORTATA_LIQUIDO), n(d(cd::LATO_TUBI_1), 1),
                 n(r(cr::T_LIQUIDO_USCITA), 1), n(r(cr::DP_LIQUIDO), 0));
    case 5010: return r(cr::POTENZA);
    default: return {};
    }
}

bool CStampaMultiCalcGrid::ScriviValore(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool,
                                        int*)
{
    const QString valore = Valore(CodiceDirettiva(testo, posizione));
    ScriviCella(riga, colonna, SostituisciDirettiva(testo, posizione, valore), valore.isEmpty());
    return true;
}

bool CStampaMultiCalcGrid::ScriviDescrizione(unsigned riga, unsigned colonna, int posizione, const QString& testo,
                                             bool, int*)
{
    const int codice = CodiceDirettiva(testo, posizione);
    const QString etichetta = codice > 10000 ? TestoLingua(codice) : QString();
    ScriviCella(riga, colonna, SostituisciDirettiva(testo, posizione, etichetta), etichetta.isEmpty());
    return true;
}
