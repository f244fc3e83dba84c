/*
 * Prints the report of one coil calculation: fills the template's value and label cells, paints
 * the coil drawing, and exports or stores the calculation. The page filler reaches ScriviValore
 * and ScriviDescrizione, which take the code out of the cell's text and look it up through the
 * virtual Valore or Etichetta; those build a fresh CFontiCodici from the report's current records
 * each time. Codes that fail are gathered in m_avvisi, which Stampa empties before a run and shows
 * after it. The drawing is painted by StampaDisegno, while FoglioPerIlDisegno first makes room for
 * it by adding a row to the filled grid.
 */
#include "CStampaCalcolo.h"

#include "ADORecSet.h"
#include "CDisegnoSegnaposto.h"
#include "CDocumentoReport.h"
#include "CEsportaExcel.h"
#include "CMisceleLiq.h"
#include "CParametriGriglia.h"
#include "dim.h"
#include "risultato.h"
#include "CPluvinaApp.h"
#include "DatiCalcolo.h"
#include "Interazione.h"
#include "StampeMemorizzate.h"
#include "TestiStampe.h"
#include "geom.h"

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>

namespace {

// Where the coil drawing and its connection picture go on the last sheet,
// in a window of 2100 x 2900 units (0.1 mm of an A4 sheet).
const QRectF RIQUADRO_DISEGNO(100.0, 1250.0, 1900.0, 1250.0);
// The connection picture has a fixed width and a fixed bottom edge; its top moves with its
// proportions.
constexpr double LARGHEZZA_ATTACCHI = 1263.0;
constexpr double FONDO_ATTACCHI = 2840.0;
// The same window in the grid's pixels (96 per inch) from the top of the sheet.
constexpr double PIXEL_PER_UNITA = 96.0 / 254.0;
// The drawing's blank sheet: a row a little lower than an A4 sheet, so that
// it is a sheet of its own at any print zoom.
constexpr int ALTEZZA_FOGLIO_DISEGNO = 1100;

} // namespace

CStampaCalcolo::CStampaCalcolo(CAmbienteReport ambiente) : CStampa(std::move(ambiente)) {}

// Defined here because the header only forward-declares CDisegnoSegnaposto, and its unique_ptr
// needs the complete type to delete it.
CStampaCalcolo::~CStampaCalcolo() = default;

CDisegnoReport& CStampaCalcolo::Disegno()
{
    if (m_pDisegno)
        return *m_pDisegno;
    if (!m_segnaposto)
        m_segnaposto = std::make_unique<CDisegnoSegnaposto>();
    const QString avviso = TestoLingua(TST_DISEGNO_NON_DISPONIBILE);
    m_segnaposto->m_strAvviso =
        avviso.trimmed().isEmpty()
            ? TestoControllo(TST_DISEGNO_NON_DISPONIBILE, "The coil drawing is not available in this version")
            : avviso;
    return *m_segnaposto;
}

void CStampaCalcolo::StampaDisegno(QPainter& dc, const CPrintInfo& info, const QString& cartellaAttacchi,
                                   CDocumentoReport* doc, geom* g, long idCalcolo)
{
    dc.save();
    // One unit per 0.1 mm of an A4 sheet, the same scale both ways.
    const QRectF pagina = info.m_rectDraw;
    // The smaller ratio keeps the whole window on the page without distortion. A page of 1240 x
    // 1754 pixels gives 0.590 across and 0.605 down, so 0.590 is used and some height stays free
    // at the bottom.
    const double scala = std::min(pagina.width() / 2100.0, pagina.height() / 2900.0);
    dc.translate(pagina.topLeft());
    dc.scale(scala, scala);
    CDisegnoReport& disegno = Disegno();
    if (m_segnaposto && &disegno == m_segnaposto.get())
        m_segnaposto->m_strCodice = g ? QString::fromStdString(g->codiceBatteria) : QString();
    if (doc) {
        disegno.m_nIdImg = doc->IdImg();
        disegno.SetDrawingType(doc->TipoCalcolo(), g, doc->IdDisegno(), idCalcolo);
    }
    // The drawing speaks the sheet's language, not the program's.
    CLanguage* linguaProgramma = disegno.ImpostaLingua(&m_lingua);
    disegno.Draw(dc, RIQUADRO_DISEGNO);
    // The library can outlive this report and serve others, so it must not be left pointing at
    // m_lingua.
    disegno.ImpostaLingua(linguaProgramma);
    if (!cartellaAttacchi.isEmpty()) {
        static constexpr const char* ATTACCHI[] = {"att.bmp", "atted.bmp", "attcond.bmp"};
        QString nome = disegno.BitmapAttacchi();
        // Without a picture named by the drawing, the report type chooses: 1 or less gives
        // att.bmp, 2 atted.bmp, 3 or more attcond.bmp.
        if (nome.isEmpty())
            nome = QLatin1String(ATTACCHI[std::clamp(m_nTipo, 1, 3) - 1]);
        const QImage immagine(QDir(cartellaAttacchi).filePath(QStringLiteral("disegni/attacchi/") + nome));
        // Drawn 1263 units wide, as high as its proportions make it.
        if (!immagine.isNull() && immagine.width() > 0) {
            // A picture of 842 x 400 pixels becomes 1263 x 600 units, with its top at 2840 - 600 =
            // 2240.
            const double altezza = LARGHEZZA_ATTACCHI * immagine.height() / immagine.width();
            dc.drawImage(QRectF(100.0, FONDO_ATTACCHI - altezza, LARGHEZZA_ATTACCHI, altezza), immagine);
        }
    }
    dc.restore();
}

bool CStampaCalcolo::DisegnoDellaPagina(QPainter&, const CPrintInfo&)
{
    return false;
}

void CStampaCalcolo::OnBeginPrinting(QPainter* dc, CPrintInfo& info)
{
    // The drawing goes on the last sheet: never over what that sheet prints.
    if (!m_bInBatch && DisegnoSullUltimoFoglio())
        FoglioPerIlDisegno();
    CStampa::OnBeginPrinting(dc, info);
}

void CStampaCalcolo::PaginaRiempita()
{
    // The remembered row belongs to the previous grid content. Kept, it could equal the new page's
    // row count by chance, and FoglioPerIlDisegno would take an ordinary last row for the blank
    // sheet.
    m_nRigaFoglioDisegno = 0;
}

bool CStampaCalcolo::FoglioPerIlDisegno()
{
    CParametriGriglia& g = Griglia();
    // While the added row is still the last one, the drawing already has its sheet, so a repeated
    // call on the same page adds no second one.
    if (m_nRigaFoglioDisegno > 0 && m_nRigaFoglioDisegno == g.NumeroRighe())
        return true;
    m_nRigaFoglioDisegno = 0;
    const std::vector<int> fogli = FogliSuccessivi(g);
    const double alto = RIQUADRO_DISEGNO.top() * PIXEL_PER_UNITA;
    const double fondo = FONDO_ATTACCHI * PIXEL_PER_UNITA;
    bool coperta = false;
    double y = 0.0;
    // Only the last sheet matters: the scan starts at its first row, or at row 1 when there are no
    // further sheets, and y counts pixels from there.
    for (int r = fogli.empty() ? 1 : fogli.back(); r <= g.NumeroRighe() && !coperta; ++r) {
        const double h = g.RigaNascosta(r) ? 0.0 : g.AltezzaRiga(r);
        // The drawing and the connection picture take the band from about 472 to 1073 pixels. A
        // 20-pixel row starting at 460 ends at 480 and so reaches into it. Hidden rows have no
        // height here, and rows showing only blanks do not count as covering.
        if (h > 0.0 && y + h > alto && y < fondo)
            for (int c = 1; c <= g.NumeroColonne() && !coperta; ++c)
                coperta = !g.TestoMostrato(r, c).trimmed().isEmpty();
        y += h;
    }
    if (!coperta)
        return false;
    m_nRigaFoglioDisegno = g.NumeroRighe() + 1;
    g.InserisciRighe(m_nRigaFoglioDisegno, 1);
    g.SetAltezzaRiga(m_nRigaFoglioDisegno, ALTEZZA_FOGLIO_DISEGNO);
    return true;
}

QImage CStampaCalcolo::ImmagineAggiunta(const CPrintInfo& info)
{
    // The sheet at 150 dots per inch, white, with only the drawing on it.
    constexpr double PUNTI_PER_POLLICE = 150.0;
    constexpr double MM_PER_POLLICE = 25.4;
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    QImage foglio(QSize(qRound(mm.width() / MM_PER_POLLICE * PUNTI_PER_POLLICE),
                        qRound(mm.height() / MM_PER_POLLICE * PUNTI_PER_POLLICE)),
                  QImage::Format_RGB32);
    foglio.setDotsPerMeterX(qRound(PUNTI_PER_POLLICE / MM_PER_POLLICE * 1000.0));
    foglio.setDotsPerMeterY(foglio.dotsPerMeterX());
    foglio.fill(Qt::white);
    // The caller's page numbers are kept so that DisegnoDellaPagina decides for the right page,
    // but the rectangle is this image's own, which StampaDisegno scales to.
    CPrintInfo pagina;
    pagina.m_nMinPage = info.m_nMinPage;
    pagina.m_nMaxPage = info.m_nMaxPage;
    pagina.m_nCurPage = info.m_nCurPage;
    pagina.m_rectDraw = QRectF(foglio.rect());
    QPainter dc(&foglio);
    dc.setRenderHint(QPainter::Antialiasing);
    // The painter is declared after the image, so on this early return it is destroyed first, as
    // Qt requires.
    if (!DisegnoDellaPagina(dc, pagina))
        return {};
    // Painting must be finished before the pixels are read and copied.
    dc.end();
    const QRgb bianco = qRgb(255, 255, 255);
    // The bounds start inverted, so the first pixel that is not pure white sets all four; destra
    // still at -1 afterwards means nothing was painted.
    int sinistra = foglio.width(), destra = -1, alto = foglio.height(), basso = -1;
    for (int y = 0; y < foglio.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(foglio.constScanLine(y));
        for (int x = 0; x < foglio.width(); ++x) {
            if (riga[x] == bianco)
                continue;
            sinistra = std::min(sinistra, x);
            destra = std::max(destra, x);
            alto = std::min(alto, y);
            basso = std::max(basso, y);
        }
    }
    if (destra < 0)
        return {};
    // A QRect made from two points includes both: columns 10 to 19 give a width of 10, so no edge
    // pixel is lost.
    return foglio.copy(QRect(QPoint(sinistra, alto), QPoint(destra, basso)));
}

bool CStampaCalcolo::Stampa(int modo, int tipo, int id, int pagina)
{
    m_avvisi.clear();
    const bool esito = CStampa::Stampa(modo, tipo, id, pagina);
    // Cells left empty matter only on a sheet that was printed.
    if (!m_bSceltaAnnullata)
        MostraAvvisi();
    return esito;
}

void CStampaCalcolo::ConservaStampa()
{
    // The copy is stored under m_nIdSalvato, so the document must hold that very calculation;
    // otherwise one calculation's sheet would be kept under another's id.
    if (!m_pDoc || m_nIdSalvato <= 0 || m_pDoc->IdCalcolo() != m_nIdSalvato || !m_ambiente.connCalcoli)
        return;
    const std::optional<CFotoCalcolo> foto = FotoDellaStampa();
    if (!foto)
        return;
    // The layer names a failure; the sheet is printed all the same.
    MemorizzaStampa(*m_ambiente.connCalcoli, m_pDoc->TipoCalcolo(), m_nIdSalvato,
                    {m_pDlg ? m_pDlg->m_strLingua : QString(), m_strModello, foto->Json()});
}

double CStampaCalcolo::PesoBatteria()
{
    // Foto and the functions handed out by Fonti also come through here, so a stored copy's weight
    // reaches both the codes and any new copy made from it.
    return m_pFoto ? m_pFoto->peso : CStampa::PesoBatteria();
}

double CStampaCalcolo::VolumeInterno()
{
    return m_pFoto ? m_pFoto->volume : CStampa::VolumeInterno();
}

const ImpostazioniCalcolo& CStampaCalcolo::Impostazioni() const
{
    return m_pImpostazioni ? *m_pImpostazioni : g_datiCalcolo;
}

QString CStampaCalcolo::PrefissoCorrenti() const
{
    const int tipo = Impostazioni().tipoCorrenti;
    return QLatin1String(tipo == 1 ? "CC" : tipo == 2 ? "EC" : "IC");
}

QString CStampaCalcolo::ZeriNumero(long id)
{
    QString zeri;
    // One zero is added for each power of ten above the id: 42 is below 100000, 10000, 1000 and
    // 100, giving "0000" and so 000042. Ids from 100000 up get none.
    for (long potenza = 100000; potenza >= 10; potenza /= 10)
        if (potenza > id)
            zeri += QLatin1Char('0');
    return zeri;
}

QString CStampaCalcolo::ParteProgetto() const
{
    // A calculation not yet stored in a project has the id -1, which would
    // print as a stray "--1".
    if (!m_pDoc || m_pDoc->IdProgetto() < 0)
        return {};
    return QStringLiteral("%1-").arg(m_pDoc->IdProgetto());
}

CFotoCalcolo CStampaCalcolo::Foto(const CDatiOfferta& offerta)
{
    // Parts the report does not hold keep their defaults. The records are assigned after the
    // document is read, so they win wherever both fill the same field.
    CFotoCalcolo foto;
    if (m_pDoc)
        foto.DaDocumento(*m_pDoc);
    if (m_pGeom)
        foto.g = *m_pGeom;
    if (m_pDim) {
        foto.d = *m_pDim;
        // The dimension record only points to its liquid mixture, so the mixture is handed over
        // separately, after the record itself is assigned.
        if (m_pDim->pMiscelaLiquido)
            foto.CopiaMiscela(*m_pDim->pMiscelaLiquido);
    }
    if (m_pRisultato)
        foto.r = *m_pRisultato;
    foto.impostazioni = Impostazioni();
    foto.offerta = offerta;
    foto.idCalcoloSalvato = m_nIdSalvato;
    foto.peso = PesoBatteria();
    foto.volume = VolumeInterno();
    return foto;
}

CDatiOfferta CStampaCalcolo::OffertaDelDocumento() const
{
    CDatiOfferta o;
    if (!m_pDoc)
        return o;
    ScriviIntestazione(o, m_pDoc->Intestazione());
    // A quantity below 1 counts as 1, and an exchange rate of zero or less becomes 1.0, which
    // leaves prices unchanged.
    o.quantita = std::max<int>(1, m_pDoc->Quantita());
    o.moltiplicatore = m_pDoc->Moltiplicatore();
    o.cambio = m_pDoc->Cambio() > 0.0 ? m_pDoc->Cambio() : 1.0;
    o.extra = static_cast<long>(m_pDoc->Extra());
    if (m_pDoc->IdValuta() > 0 && m_ambiente.connLingua) {
        ADORecSet rs(m_ambiente.connLingua);
        if (rs.OpenSql(adOpenStatic, QStringLiteral("SELECT VALUTA FROM VALUTE WHERE IDVALUTA = ?1"),
                       {m_pDoc->IdValuta()}, adLockReadOnly)
            && !rs.IsEOF())
            o.valuta = rs.GetFieldValue(QStringLiteral("VALUTA")).toString();
    }
    return o;
}

CFontiCodici CStampaCalcolo::Fonti()
{
    // The result borrows the report's records, and its functions capture this report, so it must
    // not outlive the report or be kept across a change of records.
    CFontiCodici f;
    f.g = m_pGeom;
    f.d = m_pDim;
    // Codes that read results get an empty record when there are none; geometry and dimensions may
    // stay null, which is why callers test both.
    f.r = m_pRisultato ? m_pRisultato : &m_risultatoVuoto;
    f.gas = m_pGas.get();
    f.doc = m_pDoc;
    f.impostazioni = m_pImpostazioni;
    f.testo = [this](long id) { return TestoLingua(id); };
    f.tipo = m_nTipo;
    f.ditta = g_nDitta;
    f.velocitaStandard = ProfiloIntero("Options", "PrintStdVel", 0) != 0;
    f.versione = Profilo("Settings", "version");
    // Passed as functions, so the weight is worked out only when asked for, and through the
    // virtual method, which respects overrides.
    f.peso = [this] { return PesoBatteria(); };
    f.volume = [this] { return VolumeInterno(); };
    f.sicurezzaArea = m_sicurezzaArea;
    f.sicurezzaPotenza = m_sicurezzaPotenza;
    f.fouling1 = m_fouling1;
    f.fouling2 = m_fouling2;
    f.separatore = m_strSeparatore;
    f.flange = m_strFlange;
    return f;
}

std::optional<CValoreCodice> CStampaCalcolo::ValoreCalcolo(int codice)
{
    const CFontiCodici f = Fonti();
    // A problem is returned rather than nothing: the code may be known, and ScriviValore then
    // warns with this reason and still returns true.
    if (!f.g || !f.d)
        return CCodiciCalcolo::Problema(TestoControllo(TST_SENZA_RISULTATI, "the report has no calculation"));
    return CCodiciCalcolo(f).Valore(codice);
}

std::optional<QString> CStampaCalcolo::EtichettaCalcolo(int codice)
{
    const CFontiCodici f = Fonti();
    // Without a calculation, codes from 10001 are still answered, as they serve directly as text
    // ids of the report language; lower ones count as unknown.
    if (!f.g || !f.d)
        return codice >= 10001 ? std::optional<QString>(TestoLingua(codice)) : std::nullopt;
    return CCodiciCalcolo(f).Etichetta(codice);
}

std::optional<CValoreCodice> CStampaCalcolo::Valore(int codice)
{
    return ValoreCalcolo(codice);
}

std::optional<QString> CStampaCalcolo::Etichetta(int codice)
{
    return EtichettaCalcolo(codice);
}

// Returns false only for a code no report knows. A known code that cannot be printed, or whose
// value is hidden, leaves a blank cell and returns true; hiding gives no warning.
bool CStampaCalcolo::ScriviValore(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool, int*)
{
    const QString vuoto = QStringLiteral(" ");
    const int codice = CodiceDirettiva(testo, posizione);
    const std::optional<CValoreCodice> valore = Valore(codice);
    if (!valore) {
        Avvisa(codice, TestoControllo(TST_CODICE_IGNOTO, "no value of this report has this code"));
        ScriviCella(riga, colonna, vuoto);
        return false;
    }
    if (!valore->problema.isEmpty()) {
        Avvisa(codice, valore->problema);
        ScriviCella(riga, colonna, vuoto);
    } else if (m_bNascondi && valore->Nascosto()) {
        ScriviCella(riga, colonna, vuoto);
    } else {
        // Only the directive is replaced, so text around it in the cell stays. ScriviDescrizione
        // differs: its label takes the whole cell.
        ScriviCella(riga, colonna, SostituisciDirettiva(testo, posizione, valore->testo));
    }
    return true;
}

bool CStampaCalcolo::ScriviDescrizione(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool,
                                       int*)
{
    const int codice = CodiceDirettiva(testo, posizione);
    const std::optional<QString> etichetta = Etichetta(codice);
    if (!etichetta) {
        Avvisa(-codice, TestoControllo(TST_CODICE_IGNOTO, "no label of this report has this code"));
        ScriviCella(riga, colonna, QStringLiteral(" "));
        return false;
    }
    ScriviCella(riga, colonna, m_bNascondi && etichetta->trimmed().isEmpty() ? QStringLiteral(" ") : *etichetta);
    return true;
}

void CStampaCalcolo::Avvisa(int codice, const QString& motivo)
{
    // The sign tells the two kinds apart: 12 is named /v12, and -12, as ScriviDescrizione passes
    // it, /d12.
    const QString cella = codice >= 0 ? QStringLiteral("/v%1").arg(codice) : QStringLiteral("/d%1").arg(-codice);
    // Both texts go into one arg call, so a percent sign inside the reason is not taken for a
    // placeholder.
    QString riga = TestoControllo(TST_CODICE_RIGA, "%2 (code %1)").arg(cella, motivo);
    if (!m_strContestoAvvisi.isEmpty())
        riga = m_strContestoAvvisi + QStringLiteral(" - ") + riga;
    // A code that fails in several cells for the same reason is listed once. The context is part
    // of the line, so the same failure in two queued calculations is listed for each.
    if (!m_avvisi.contains(riga))
        m_avvisi << riga;
}

void CStampaCalcolo::MostraAvvisi()
{
    if (m_avvisi.isEmpty())
        return;
    MessageBox(TestoControllo(TST_AVVISO_VALORI, "Some values could not be printed; their cells were left empty:")
                   + QStringLiteral("\n\n") + m_avvisi.join(QLatin1Char('\n')),
               {}, MB_OK | MB_ICONWARNING, m_pWnd);
}

void CStampaCalcolo::EsportaExcel()
{
    const CFontiCodici f = Fonti();
    if (!f.g || !f.d)
        return;
    CEsportaExcel esportazione(f, m_ambiente, NomeUscita(QStringLiteral(".xlsx")));
    // A workbook of an earlier print is replaced only when the user says so.
    QString file = esportazione.File();
    if (DestinazioneLibera(file))
        esportazione.Esporta(file);
}
