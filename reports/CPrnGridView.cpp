#include "CPrnGridView.h"

#include "CDocumentoReport.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "ColonneAiTesti.h"
#include "CProfilo.h"
#include "CScrittoreRtf.h"
#include "CStampaGriglia.h"
#include "Interazione.h"
#include "NomiStampa.h"
#include "TestiReport.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

const QString DIR_I = QStringLiteral("/i");
const QString DIR_E = QStringLiteral("/e");
const QString DIR_R = QStringLiteral("/r");
const QString DIR_N = QStringLiteral("/n");
const QString DIR_P = QStringLiteral("/p");
const QString DIR_G = QStringLiteral("/g");
const QString DIR_B = QStringLiteral("/b");
// An empty row at least this tall (px) fills a page down to its footer.
constexpr int ALTEZZA_RIEMPIMENTO = 100;
const QString DIR_V = QStringLiteral("/v");
const QString DIR_D = QStringLiteral("/d");

constexpr double MM_PER_POLLICE = 25.4;

// Removes the first occurrence of `direttiva`; true when there was one.
bool Togli(QString& testo, const QString& direttiva)
{
    const qsizetype p = testo.indexOf(direttiva);
    if (p < 0)
        return false;
    testo.remove(p, 2);
    return true;
}

QString SenzaSpaziFinali(QString testo)
{
    while (!testo.isEmpty() && testo.back().isSpace())
        testo.chop(1);
    return testo;
}

// The printed width of the grid's shown columns and row headers, in grid
// pixels.
double LarghezzaGriglia(const CParametriGriglia& g)
{
    double larghezza = 0.0;
    for (int c = g.Stampa().intestazioniRighe ? 0 : 1; c <= g.NumeroColonne(); ++c)
        if (!g.ColonnaNascosta(c))
            larghezza += g.LarghezzaColonna(c);
    return larghezza;
}

} // namespace

CPrnGridView::CPrnGridView(CAmbienteReport ambiente)
    : CGenPrint(ambiente.finestraPrincipale), m_pParamModello(std::make_unique<CParametriGriglia>()),
      m_ambiente(std::move(ambiente))
{
    m_pFinestraPrincipale = m_ambiente.finestraPrincipale;
}

CPrnGridView::~CPrnGridView() = default;

// ------------------------------------------------------------ template load

bool CPrnGridView::OnInitialUpdate()
{
    auto nuova = std::make_unique<CParametriGriglia>();
    m_esito = CFileModello::Carica(*nuova, m_strModello);
    if (!m_esito.ok)
        return false;
    m_pParamModello = std::move(nuova);
    m_pDatiModello = nullptr;
    m_impaginate.clear();
    m_nZoomTesti = 100;
    return true;
}

// ------------------------------------------------------------ hooks and their helpers

bool CPrnGridView::ScriviValore(unsigned, unsigned, int, const QString&, bool, int*)
{
    return true;
}

bool CPrnGridView::ScriviDescrizione(unsigned, unsigned, int, const QString&, bool, int*)
{
    return true;
}

int CPrnGridView::CodiceDirettiva(const QString& testo, int posizione)
{
    int codice = 0;
    for (qsizetype i = posizione + 2; i < testo.size() && testo[i].isDigit() && codice < 100'000'000; ++i)
        codice = codice * 10 + testo[i].digitValue();
    return codice;
}

QString CPrnGridView::SostituisciDirettiva(const QString& testo, int posizione, const QString& valore)
{
    qsizetype fine = posizione + 2;
    while (fine < testo.size() && testo[fine].isDigit())
        ++fine;
    return testo.left(posizione) + valore + testo.mid(fine);
}

void CPrnGridView::ScriviCella(unsigned riga, unsigned colonna, const QString& testo, bool vuoto)
{
    CParametriGriglia* g = m_pDatiModello ? m_pDatiModello : m_pParamModello.get();
    g->SetTesto(static_cast<int>(riga), static_cast<int>(colonna),
                m_bNascondi && vuoto ? QStringLiteral(" ") : testo);
}

// ------------------------------------------------------------ interpretation

QString CPrnGridView::CartellaImmagini() const
{
    return m_strModello.isEmpty() ? QString() : QFileInfo(m_strModello).path();
}

// A picture named relative to the program's folder, or else to the
// pictures' folder (the template's own): an edition's logo lies beside its
// layouts wherever the report folder is. The "#N" mark (natural size) stays
// at the end.
QString CPrnGridView::PercorsoImmagine(const QString& percorso) const
{
    QString file = percorso;
    const bool naturale = file.endsWith(QLatin1String("#N"));
    if (naturale)
        file.chop(2);
    const QString cartella = CartellaImmagini();
    if (file.isEmpty() || QFileInfo(file).isAbsolute() || QFileInfo::exists(file) || cartella.isEmpty())
        return percorso;
    const QString accanto = QDir(cartella).filePath(file);
    if (!QFileInfo::exists(accanto))
        return percorso;
    return naturale ? accanto + QStringLiteral("#N") : accanto;
}

void CPrnGridView::ElaboraDirettive()
{
    m_pDatiModello = m_pParamModello.get();
    if (!m_pDatiModello)
        return;
    CParametriGriglia& g = *m_pDatiModello;
    g.BloccaAggiornamenti(true);
    g.SetRegistraAnnulla(false);

    const int colonne = g.NumeroColonne();
    bool bloccoAperto = false;
    int colonnaChiave = 0;
    int rigaBersaglio = 0;
    int primaRigaBlocco = 0;
    bool prolungaArmato = false;
    bool prolungaPendente = false;

    for (int r = 1; r <= g.NumeroRighe(); ++r) {
        bool rigaVuota = true;
        bool rigaMarcata = false;
        for (int c = 1; c <= colonne; ++c) {
            std::optional<CIntervalloCelle> copertura;
            if (const CIntervalloCelle* cop = g.Copertura(r, c))
                copertura = *cop;
            const int ultimaColonna = copertura ? copertura->ultimaColonna : c;
            QString testo = g.Testo(r, c);
            if (testo.isEmpty()) {
                c = ultimaColonna;
                continue;
            }
            m_bNascondi = false;
            bool seguace = false;
            // A picture's path is the rest of the text: no directive is
            // looked for in it.
            std::optional<QString> immagine;
            if (const qsizetype b = testo.indexOf(DIR_B); b >= 0) {
                immagine = PercorsoImmagine(testo.mid(b + 2));
                testo.truncate(b);
            }

            if (Togli(testo, DIR_I)) {
                bloccoAperto = true;
                colonnaChiave = c;
                rigaBersaglio = r;
                primaRigaBlocco = r;
            }
            if (Togli(testo, DIR_E)) {
                bloccoAperto = false;
                if (testo.isEmpty())
                    g.SetTesto(r, c, QString());
            }
            if (Togli(testo, DIR_R)) {
                seguace = true;
                g.SetTesto(r, c, testo);
            }
            if (Togli(testo, DIR_N)) {
                m_bNascondi = true;
                if (testo.isEmpty())
                    g.SetTesto(r, c, QString());
                rigaMarcata = true;
            }
            if (Togli(testo, DIR_P)) {
                prolungaArmato = true;
                prolungaPendente = true;
            }
            if (immagine) {
                g.SetStile(CIntervalloCelle::Cella(r, c), CStileCella().Controllo(TipoControllo::Immagine));
                g.SetTesto(r, c, *immagine);
            }

            // After each hook: a row stays blank only while its "/n" cells
            // hold the single blank their hooks write for nothing to show.
            auto controlloVuoto = [&] {
                if (!m_bNascondi || g.Testo(r, c) != QLatin1String(" "))
                    rigaVuota = false;
            };
            if (const qsizetype v = testo.indexOf(DIR_V); v >= 0) {
                rigaMarcata = true;
                const int codice = CodiceDirettiva(testo, static_cast<int>(v));
                ScriviValore(static_cast<unsigned>(r), static_cast<unsigned>(c), static_cast<int>(v), testo,
                             bloccoAperto, &rigaBersaglio);
                controlloVuoto();
                testo.remove(v, 2);
                if (prolungaArmato) {
                    if (g.Testo(r, c).trimmed().isEmpty()) {
                        prolungaArmato = false;
                    } else if (prolungaPendente) {
                        Prolunga(r, c, codice, colonne);
                        prolungaPendente = false;
                    }
                }
            } else if (const qsizetype d = testo.indexOf(DIR_D); d >= 0) {
                ScriviDescrizione(static_cast<unsigned>(r), static_cast<unsigned>(c), static_cast<int>(d), testo,
                                  bloccoAperto, &rigaBersaglio);
                controlloVuoto();
            }
            if (testo.contains(DIR_G))
                g.SetTesto(r, c, QString());
            if (bloccoAperto && (c == colonnaChiave || seguace))
                SpostaNelBlocco(r, c, seguace, rigaBersaglio, primaRigaBlocco);
            c = std::max(c, ultimaColonna);
        }
        if (rigaMarcata && rigaVuota) {
            const int altezza = g.AltezzaRiga(r);
            g.SetAltezzaRiga(r, 0);
            AssorbiNelRiempimento(r + 1, -altezza);
        }
    }
    m_bNascondi = false;
    g.BloccaAggiornamenti(false);
}

// Moves the key cell (or a follower) of row `r` up to the block's target row.
void CPrnGridView::SpostaNelBlocco(int r, int c, bool seguace, int& t, int primaRigaBlocco)
{
    CParametriGriglia& g = *m_pDatiModello;
    const QString testo = SenzaSpaziFinali(g.Testo(r, c));
    if (testo.isEmpty())
        return;
    if (seguace && t > primaRigaBlocco)
        --t;
    std::optional<CIntervalloCelle> sorgente;
    if (const CIntervalloCelle* cop = g.Copertura(r, c))
        sorgente = *cop;
    const int ultima = sorgente ? sorgente->ultimaColonna : c;
    for (int j = c; j <= ultima; ++j)
        g.RimuoviCopertura(t, j);
    if (sorgente)
        g.Copri(CIntervalloCelle::Celle(t, c, t, sorgente->ultimaColonna));
    if (g.AltezzaRiga(t) == 0)
        for (int j = 2; j <= g.NumeroColonne(); ++j)
            g.SetTesto(t, j, QString());
    g.SetAltezzaRiga(t, g.AltezzaRiga(r));

    CStileCella stile = g.StileCompleto(r, c);
    const CStileCella& bersaglio = g.StileProprio(t, c);
    for (std::size_t lato = 0; lato < 4; ++lato)
        if (bersaglio.m_bordi[lato])
            stile.m_bordi[lato] = bersaglio.m_bordi[lato];
    g.SetStile(CIntervalloCelle::Cella(t, c), stile, CParametriGriglia::ModoStile::Sostituisci);
    g.SetTesto(t, c, testo);
    if (t != r)
        g.SetTesto(r, c, QString());
    ++t;
}

// A long value continues in a copy of its rows down to the "/g" marker.
void CPrnGridView::Prolunga(int r, int c, int codice, int colonneIniziali)
{
    CParametriGriglia& g = *m_pDatiModello;
    int rigaMarcatore = -1;
    int colonnaMarcatore = -1;
    for (int i = r; i <= g.NumeroRighe() && rigaMarcatore < 0; ++i)
        for (int j = 1; j <= g.NumeroColonne(); ++j)
            if (g.Testo(i, j).contains(DIR_G)) {
                rigaMarcatore = i;
                colonnaMarcatore = j;
                break;
            }
    // Without a marker the value's own row is the block.
    const int n = rigaMarcatore < 0 ? 1 : rigaMarcatore - r + 1;
    g.InserisciRighe(r + n, n);
    for (int i = 0; i < n; ++i) {
        const int da = r + i;
        const int a = r + n + i;
        g.SetAltezzaRiga(a, g.Dati().Riga(da).altezza);
        g.SetStile(CIntervalloCelle{a, 0, a, colonneIniziali, CIntervalloCelle::Tipo::Righe}, g.StileRiga(da),
                   CParametriGriglia::ModoStile::Sostituisci);
        for (int j = 1; j <= colonneIniziali; ++j) {
            g.SetStile(CIntervalloCelle::Cella(a, j), g.StileProprio(da, j), CParametriGriglia::ModoStile::Sostituisci);
            g.SetValore(a, j, g.Valore(da, j));
            const CIntervalloCelle* cop = g.Copertura(da, j);
            if (!cop)
                continue;
            const CIntervalloCelle sorgente = *cop;
            if (sorgente.primaRiga >= r && sorgente.ultimaRiga < r + n) {
                if (sorgente.primaRiga == da && sorgente.primaColonna == j)
                    g.Copri(CIntervalloCelle::Celle(sorgente.primaRiga + n, j, sorgente.ultimaRiga + n,
                                                    sorgente.ultimaColonna));
            } else if (sorgente.primaColonna == j) {
                g.Copri(CIntervalloCelle::Celle(a, j, a, sorgente.ultimaColonna));
            }
            for (int k = j + 1; k <= std::min(sorgente.ultimaColonna, colonneIniziali); ++k) {
                g.SetStile(CIntervalloCelle::Cella(a, k), g.StileProprio(da, k),
                           CParametriGriglia::ModoStile::Sostituisci);
                g.SetValore(a, k, g.Valore(da, k));
            }
            j = sorgente.ultimaColonna;
        }
    }
    g.SetTesto(r + n, c, QStringLiteral("/v%1/p").arg(codice));
    if (rigaMarcatore >= 0) {
        g.SetTesto(r + 2 * n - 1, colonnaMarcatore, DIR_G);
        g.SetTesto(r + n - 1, colonnaMarcatore, QString());
    }
    int aggiunti = 0;
    for (int i = r + n; i < r + 2 * n; ++i)
        aggiunti += g.AltezzaRiga(i);
    AssorbiNelRiempimento(r + 2 * n, aggiunti);
}

void CPrnGridView::AssorbiNelRiempimento(int daRiga, int pixel)
{
    // A layout fills each sheet down to its footer with one tall empty row:
    // the rows a long value added take its room and the rows hidden for want
    // of a value give theirs back, so that the footer stays at the foot of
    // its sheet, no sheet is left holding only the footer and the next
    // sheet's heading does not move up onto this one.
    CParametriGriglia& g = *m_pDatiModello;
    for (int i = daRiga; i <= g.NumeroRighe(); ++i) {
        if (g.AltezzaRiga(i) < ALTEZZA_RIEMPIMENTO)
            continue;
        bool vuota = true;
        for (int j = 1; j <= g.NumeroColonne() && vuota; ++j)
            vuota = g.Testo(i, j).trimmed().isEmpty() && !g.Copertura(i, j);
        if (vuota) {
            g.SetAltezzaRiga(i, std::max(0, g.AltezzaRiga(i) - pixel));
            return;
        }
    }
}

// ------------------------------------------------------------ printing

QString CPrnGridView::Profilo(const char* sezione, const char* valore, const QString& predefinito) const
{
    return m_ambiente.profilo ? m_ambiente.profilo->GetProfileString(QLatin1String(sezione), QLatin1String(valore),
                                                                     predefinito)
                              : predefinito;
}

int CPrnGridView::ProfiloIntero(const char* sezione, const char* valore, int predefinito) const
{
    return m_ambiente.profilo
               ? m_ambiente.profilo->GetProfileInt(QLatin1String(sezione), QLatin1String(valore), predefinito)
               : predefinito;
}

void CPrnGridView::ImpostaProprietaStampa()
{
    for (CParametriGriglia* g : GriglieDelLavoro()) {
        CProprietaStampa& s = g->Stampa();
        s.margineSinistro = s.margineSuperiore = s.margineDestro = s.margineInferiore = 0.0;
        s.lineeVerticali = false;
        s.lineeOrizzontali = false;
        s.centraOrizzontale = false;
        s.cornice = false;
        s.intestazioniColonne = false;
        s.zoom = 100;
        g->SetNumerazione(false, false);
    }
}

void CPrnGridView::AggiungiPaginaBatch(std::unique_ptr<CParametriGriglia> pagina)
{
    m_impaginate.clear();
    m_pagineBatch.push_back({std::move(pagina), 100});
}

void CPrnGridView::TogliPagineBatch()
{
    m_impaginate.clear();
    m_pagineBatch.clear();
}

std::vector<CParametriGriglia*> CPrnGridView::GriglieDelLavoro()
{
    if (m_pagineBatch.empty())
        return {&Griglia()};
    std::vector<CParametriGriglia*> griglie;
    for (const PaginaBatch& p : m_pagineBatch)
        griglie.push_back(p.griglia.get());
    return griglie;
}

const CPrnGridView::Impaginata* CPrnGridView::ImpaginataDelFoglio(int foglio) const
{
    const auto dopo = std::upper_bound(m_impaginate.begin(), m_impaginate.end(), foglio,
                                       [](int f, const Impaginata& i) { return f < i.primoFoglio; });
    return dopo == m_impaginate.begin() ? nullptr : &*std::prev(dopo);
}

int CPrnGridView::PaginaDelFoglio(int foglio) const
{
    const Impaginata* i = ImpaginataDelFoglio(foglio);
    return i ? static_cast<int>(i - m_impaginate.data()) : 0;
}

bool CPrnGridView::UltimoFoglioDellaPagina(int foglio) const
{
    const Impaginata* i = ImpaginataDelFoglio(foglio);
    return !i || foglio >= i->primoFoglio + i->impaginazione->NumeroPagine() - 1;
}

CPrnGridView::IdentitaStampa CPrnGridView::Identita() const
{
    IdentitaStampa i;
    i.cliente = m_pDoc ? m_pDoc->Intestazione().cliente : QString();
    i.idCalcolo = m_nIdCalcolo;
    if (m_nTestoDocumento != 0)
        i.documento = g_language.GetText(m_nTestoDocumento);
    else
        i.tipo = TipoPerNome(m_pDoc ? m_pDoc->TipoCalcolo() : 0);
    return i;
}

QString CPrnGridView::NomeUscita(const QString& estensione) const
{
    const IdentitaStampa i = Identita();
    return NomeStampa({i.cliente, m_pDoc ? m_pDoc->Revisione() : QString(), i.idCalcolo, i.tipo, i.documento, i.lingua},
                      estensione);
}

QString CPrnGridView::DestinazionePdf() const
{
    // The extra direct copy goes to its own folder, never into the shared file.
    if (m_pDoc && m_pDoc->AggiungiPdf() && !m_bPdfDiretto)
        return Profilo("Options", "AddPDF", QStringLiteral("Zoza.pdf"));
    if (!m_bPdfDiretto)
        return FileProposto();
    return FileInCartella(Profilo("Path", "PDFPathDIRECT", QStringLiteral("./PDF/")),
                          NomeUscita(QStringLiteral(".PDF")));
}

QString CPrnGridView::FileProposto() const
{
    return FileInCartella(Profilo("Path", "PDFPath"), NomeUscita(QStringLiteral(".PDF")));
}

QString CPrnGridView::DestinazioneRtf() const
{
    const QString cartella =
        Profilo("Path", "RTFPath",
                QDir(Profilo("Path", "INSTALLATION", QStringLiteral("."))).filePath(QStringLiteral("RTF")));
    return FileInCartella(cartella, NomeUscita(QStringLiteral(".RTF")));
}

bool CPrnGridView::DestinazioneLibera(QString& file) const
{
    if (!QFileInfo::exists(file))
        return true;
    const QString libero = FileLibero(file);
    const int risposta =
        MessageBox(TestoControllo(TR_FILE_ESISTENTE, "%1 already exists. Replace it? (No: save as %2)")
                       .arg(QDir::toNativeSeparators(file), QFileInfo(libero).fileName()),
                   {}, MB_YESNOCANCEL | MB_ICONQUESTION, m_pWnd);
    if (risposta == IDCANCEL)
        return false;
    if (risposta == IDNO)
        file = libero;
    return true;
}

bool CPrnGridView::OnPreparePrinting(CPrintInfo& info)
{
    ImpostaProprietaStampa();
    info.m_nMinPage = 1;
    // The sheets the page prints on, for the print dialog's page range.
    info.m_nMaxPage = std::max(1, NumeroFogli());
    if (info.m_bPreview)
        return true;
    if (m_strStampante.isEmpty())
        return CGenPrint::OnPreparePrinting(info);
    if (m_strStampante == QLatin1String(STAMPANTE_PDF)) {
        info.m_uscita = CPrintInfo::Uscita::Pdf;
        info.m_bAccoda = m_pDoc && m_pDoc->AggiungiPdf() && !m_bPdfDiretto;
        info.m_strFile = DestinazionePdf();
        // The shared file grows page by page; any other is a document of its own.
        if (!info.m_bAccoda && !DestinazioneLibera(info.m_strFile)) {
            m_bSceltaAnnullata = true;
            return false;
        }
        info.m_strDispositivo = m_strStampante;
    } else if (m_strStampante == QLatin1String(STAMPANTE_RTF)) {
        info.m_uscita = CPrintInfo::Uscita::Rtf;
        info.m_strFile = DestinazioneRtf();
        if (!DestinazioneLibera(info.m_strFile)) {
            m_bSceltaAnnullata = true;
            return false;
        }
        info.m_strDispositivo = m_strStampante;
    } else {
        const QPrinterInfo stampante = QPrinterInfo::printerInfo(m_strStampante);
        if (stampante.isNull()) {
            // Never somewhere else without asking: the user picks the printer.
            MessageBox(TestoControllo(TR_ERRORE_STAMPANTE, "Error printing on %1: there is no such printer. Choose where to print.").arg(m_strStampante), {},
                       MB_OK | MB_ICONWARNING, m_pWnd);
            return ChiediStampante(info);
        }
        info.m_pPrinter = std::make_unique<QPrinter>(stampante, QPrinter::HighResolution);
        info.m_strDispositivo = stampante.printerName();
    }
    info.m_nFromPage = info.m_nMinPage;
    info.m_nToPage = 0xFFFF;
    return true;
}

QSizeF CPrnGridView::AreaFoglio(const CParametriGriglia& g)
{
    const CProprietaStampa& s = g.Stampa();
    QPageSize carta(QPageSize::A4);
    for (const auto id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter, QPageSize::Legal})
        if (QPageSize(id).key().compare(s.formatoCarta, Qt::CaseInsensitive) == 0
            || QPageSize(id).name().compare(s.formatoCarta, Qt::CaseInsensitive) == 0)
            carta = QPageSize(id);
    QSizeF mm = carta.size(QPageSize::Millimeter);
    if (s.orizzontale)
        mm.transpose();
    const double scala = 96.0 / MM_PER_POLLICE / (std::max(10, s.zoom) / 100.0);
    return {(mm.width() - s.margineSinistro - s.margineDestro) * scala,
            (mm.height() - s.margineSuperiore - s.margineInferiore) * scala};
}

void CPrnGridView::AdattaAiTesti(CParametriGriglia& g, int& zoomTesti)
{
    // Every text shows whole whatever font the machine gives the layout's
    // family; a page laid out one sheet wide stays one sheet wide, a little
    // smaller.
    const double prima = LarghezzaGriglia(g);
    AllargaColonneAiTesti(g);
    const double dopo = LarghezzaGriglia(g);
    const double foglio = AreaFoglio(g).width();
    if (prima <= foglio && dopo > foglio)
        zoomTesti = std::min(zoomTesti, static_cast<int>(std::floor(g.Stampa().zoom * foglio / dopo)));
    g.Stampa().zoom = std::min(g.Stampa().zoom, zoomTesti);
}

std::vector<int> CPrnGridView::FogliSuccessivi(const CParametriGriglia& g)
{
    std::vector<int> inizi;
    // The sheet at the layout's full size, whatever zoom its texts asked for.
    const double altezzaFoglio = AreaFoglio(g).height() * std::max(10, g.Stampa().zoom) / 100.0;
    double occupato = 0.0;
    for (int r = 1; r <= g.NumeroRighe(); ++r) {
        const double h = g.RigaNascosta(r) ? 0.0 : g.AltezzaRiga(r);
        if (occupato > 0.0 && occupato + h > altezzaFoglio) {
            inizi.push_back(r);
            occupato = 0.0;
        }
        occupato += h;
    }
    return inizi;
}

void CPrnGridView::Impagina(CParametriGriglia& g, const std::vector<unsigned>& primeRighe, int& zoomTesti)
{
    std::vector<int>& inizi = g.Stampa().righeInizioPagina;
    inizi.assign(primeRighe.begin(), primeRighe.end());
    // A layout laid out sheet by sheet keeps its sheets when its texts make
    // it print smaller: a sheet's rows never move up onto the one before.
    if (inizi.empty())
        inizi = FogliSuccessivi(g);
    AdattaAiTesti(g, zoomTesti);
    Impaginata i{&g, std::make_unique<CStampaGriglia>(g), 0};
    if (!m_impaginate.empty())
        i.primoFoglio = m_impaginate.back().primoFoglio + m_impaginate.back().impaginazione->NumeroPagine();
    i.impaginazione->Impagina(AreaFoglio(g));
    m_impaginate.push_back(std::move(i));
}

void CPrnGridView::OnBeginPrinting(QPainter*, CPrintInfo& info)
{
    m_impaginate.clear();
    if (m_pagineBatch.empty()) {
        Impagina(Griglia(), m_aPrimeRighe, m_nZoomTesti);
    } else {
        // Each page of a batch on sheets of its own, as it prints alone.
        for (PaginaBatch& p : m_pagineBatch)
            Impagina(*p.griglia, {}, p.zoomTesti);
    }
    const Impaginata& ultima = m_impaginate.back();
    info.m_nMaxPage = ultima.primoFoglio + ultima.impaginazione->NumeroPagine();
}

void CPrnGridView::OnEndPrinting(QPainter*, CPrintInfo&)
{
    for (CParametriGriglia* g : GriglieDelLavoro())
        g->Stampa().righeInizioPagina.clear();
}

void CPrnGridView::OnPrint(QPainter& dc, CPrintInfo& info)
{
    const int foglio = info.m_nCurPage - 1;
    const Impaginata* i = ImpaginataDelFoglio(foglio);
    if (!i)
        return;
    const QPaintDevice* dispositivo = dc.device();
    i->impaginazione->DisegnaPagina(dc, info.m_rectDraw, dispositivo ? dispositivo->logicalDpiX() : 96.0,
                                    foglio - i->primoFoglio);
}

bool CPrnGridView::ScriviRtf(CPrintInfo& info)
{
    if (m_impaginate.empty())
        return false;
    std::vector<CScrittoreRtf::Foglio> fogli;
    const int da = std::clamp(info.m_nFromPage, info.m_nMinPage, info.m_nMaxPage);
    const int a = std::clamp(info.m_nToPage, info.m_nMinPage, info.m_nMaxPage);
    for (int n = da; n <= a; ++n) {
        const Impaginata* i = ImpaginataDelFoglio(n - 1);
        if (!i)
            continue;
        info.m_nCurPage = n;
        fogli.push_back({i->griglia, i->impaginazione->Pagine()[static_cast<std::size_t>(n - 1 - i->primoFoglio)],
                         ImmagineAggiunta(info)});
    }
    QString errore;
    if (!CScrittoreRtf::Scrivi(fogli, info.m_strFile, &errore)) {
        MessageBox(TestoControllo(TR_FILE_NON_SCRIVIBILE, "Cannot write %1: %2").arg(info.m_strFile, errore), {},
                   MB_OK | MB_ICONERROR, m_pWnd);
        return false;
    }
    return true;
}

QImage CPrnGridView::ImmagineAggiunta(const CPrintInfo&)
{
    return {};
}

void CPrnGridView::PreparaDispositivo(QPagedPaintDevice& dispositivo)
{
    CStampaGriglia(*GriglieDelLavoro().front()).PreparaDispositivo(dispositivo);
}

int CPrnGridView::NumeroFogli()
{
    CPrintInfo info;
    OnBeginPrinting(nullptr, info);
    OnEndPrinting(nullptr, info);
    return info.m_nMaxPage;
}
