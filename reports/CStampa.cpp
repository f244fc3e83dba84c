/*
 * Drives a report print from the options dialog to the finished output, and writes and reads the
 * print queue. Stampa takes the geometry, conditions and gas from the document, shows the dialog,
 * saves the calculation when the mode asks for it and loads the print language; it then either
 * queues a STAMPATEMP row or fills the pages one by one. A filled page goes to the outputs ticked
 * in the dialog or, in a batch, to a numbered file that StampaBatch later collects and prints as
 * one job. The derived reports step in through the virtual methods called along the way.
 */
#include "CStampa.h"

#include "ADORecSet.h"
#include "CDlgStampa.h"
#include "CDocumentoReport.h"
#include "CFinestraReport.h"
#include "CGas.h"
#include "CMaker.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CProfilo.h"
#include "CodaStampa.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Glicoli.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "NumeriLingua.h"
#include "TestiReport.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// The logo: this many grid pixels high, at the top right of every page.
constexpr double ALTEZZA_LOGO = 58.0;

// The wait cursor while the driver works, whatever way it returns.
class CursoreAttesa {
public:
    // The wait cursor exists only in a program with a QApplication; under a plain core application
    // there is none to set, and the flag stops the destructor from restoring one.
    CursoreAttesa()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            m_attivo = false;
    }
    ~CursoreAttesa()
    {
        if (m_attivo)
            QApplication::restoreOverrideCursor();
    }
    // Copying is barred because Qt stacks override cursors: a copy would restore a second time and
    // take off a cursor it never set.
    CursoreAttesa(const CursoreAttesa&) = delete;
    CursoreAttesa& operator=(const CursoreAttesa&) = delete;

private:
    bool m_attivo = true;
};

} // namespace

CStampa::CStampa(CAmbienteReport ambiente) : CPrnGridView(std::move(ambiente))
{
    // The fluid record of a generic gas: no properties of its own.
    m_liqGas.id = 0;
    m_liqGas.coefficienti = {-99.0, -99.0, -99.0, -99.0};
    m_liqGas.tMax = 500.0;
    m_liqGas.tMin = -99.0;
    m_liqGas.velMin = 0.2;
    m_liqGas.velMax = 3.0;
    m_liqGas.valoreLista5 = 3.0;
    m_liqGas.valoreLista4 = 0.5;
}

CStampa::~CStampa() = default;

void CStampa::ImpostaDialogo(std::unique_ptr<CDlgStampa> dialogo)
{
    // The object owns the dialog through m_dialogoProprio, while m_pDlg is the plain pointer the
    // rest of the code uses. Setting a new dialog deletes the earlier one, so both must change
    // together.
    m_dialogoProprio = std::move(dialogo);
    m_pDlg = m_dialogoProprio.get();
}

CPrnGridView::IdentitaStampa CStampa::Identita() const
{
    // The document name set on the print itself wins; the dialog's report text fills it only if it
    // is still empty. Without a dialog the client and the language stay as the base class gave
    // them.
    IdentitaStampa i = CPrnGridView::Identita();
    // The kind of document as the print names it, in the print's language.
    if (m_nTestoDocumento != 0)
        i.documento = TestoLingua(m_nTestoDocumento);
    if (!m_pDlg)
        return i;
    if (const std::optional<IntestazioneOfferta> scelta = m_pDlg->IntestazioneScelta())
        i.cliente = scelta->cliente;
    if (i.documento.isEmpty() && m_pDlg->m_nTestoReport != 0)
        i.documento = TestoLingua(m_pDlg->m_nTestoReport);
    i.lingua = LinguaDiStampa();
    return i;
}

QString CStampa::TestoLingua(long id) const
{
    // Until a print language has been opened, texts come from the program's working language.
    return m_lingua.IsOpen() ? m_lingua.GetText(id) : g_language.GetText(id);
}

QString CStampa::MaterialeInLingua(const QString& testo) const
{
    // The table of name pairs is built at the first request and kept until CambiaLingua clears it.
    // Each pair holds a material name in the working language and in the print language.
    if (m_nomiMateriali.empty()) {
        for (long id = 51010; id < 52000; id += 10) {
            const QString lavoro = g_language.GetText(id).trimmed();
            const QString stampa = TestoLingua(id).trimmed();
            // Names of one character or none are left out, as they would match the start of
            // unrelated texts; a material without a translation keeps its original wording.
            if (lavoro.size() > 1 && !stampa.isEmpty())
                m_nomiMateriali.emplace_back(lavoro, stampa);
        }
        // Longer names are tried first, otherwise a short name would catch a text that begins with
        // a longer one: "Rame stagnato" must be tested before "Rame".
        std::sort(m_nomiMateriali.begin(), m_nomiMateriali.end(),
                  [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    }
    const QString t = testo.trimmed();
    // A name must fill the text or be followed by a space. With "Rame" paired to "Copper", "Rame
    // 0.35" becomes "Copper 0.35", while "Ramex" is left alone.
    for (const auto& [lavoro, stampa] : m_nomiMateriali)
        if (t == lavoro || t.startsWith(lavoro + QLatin1Char(' ')))
            return stampa + t.mid(lavoro.size());
    return testo;
}

QString CStampa::LinguaDiStampa() const
{
    // Italian is the language when there is no dialog or none was chosen in it.
    return m_pDlg && !m_pDlg->m_strLingua.isEmpty() ? m_pDlg->m_strLingua : QStringLiteral("Italiano");
}

void CStampa::CambiaLingua(const QString& lingua)
{
    // The cached material names hold translations into the earlier language, so they must go
    // before the new one is used.
    m_nomiMateriali.clear();
    if (m_ambiente.connLingua)
        m_lingua.Open(lingua.isEmpty() ? QStringLiteral("Italiano") : lingua, m_ambiente.connLingua);
}

void CStampa::CaricaLingua()
{
    CambiaLingua(LinguaDiStampa());
    // The factors are copied from the geometry and the conditions at each language load; whichever
    // of the two is absent leaves its fields unchanged.
    if (m_pGeom) {
        m_fouling1 = m_pGeom->tubo.fouling;
        m_fouling2 = m_pGeom->aletta.fouling;
    }
    if (m_pDim) {
        m_sicurezzaArea = m_pDim->sicurezzaSuperficie;
        m_sicurezzaPotenza = m_pDim->sicurezzaPotenza;
    }
}

// ------------------------------------------------------------ the driver

bool CStampa::Stampa(int modo, int tipo, int id, int pagina)
{
    // The mode decides the path. Modes 0 and 2 save the calculation first, and 0 then prints while
    // 2 queues it. Modes 4 and 5 skip the dialog window, 4 to queue and 5 to print. Any other mode
    // shows the window and prints without saving.
    m_bPdfDiretto = false;
    m_bInBatch = false;
    // A run prints its own pages, never those of an earlier batch.
    TogliPagineBatch();
    m_bSceltaAnnullata = false;
    // Without a document the geometry, conditions and gas stay as the caller set them.
    if (m_pDoc) {
        m_pGeom = &m_pDoc->Geometria();
        m_pDim = &m_pDoc->Condizioni();
        m_pGas = CreaGas(m_pDim->gas.id, &m_pDim->miscela, &m_liqGas);
    }
    // A dialog set beforehand is kept, which lets a caller fix the options; only a report without
    // one creates its own.
    if (!m_pDlg)
        CreaDialogoStampa();
    if (!m_pDlg) {
        MessageBox(TestoControllo(TR_SENZA_DIALOGO, "This report has no print options: nothing was printed."), {},
                   MB_OK | MB_ICONERROR, m_pWnd);
        return false;
    }
    m_pDlg->m_nTipoReport = tipo;
    if (modo != 4 && modo != 5) {
        m_pDlg->m_bStampaTemp = modo == 2;
        m_pDlg->m_bCalcoloInvariato = m_pVista && m_pVista->CalcoloInvariato();
        // A screen's print saves before it prints, and a save stores nothing
        // once its action has told a failure (the database busy or out of
        // reach, said to have changed nothing). The window reads what it
        // offers (the drawing's dimension list among it) before it shows, so
        // that such a failure opens no window whose OK would do nothing.
        if (m_pVista && (modo == 0 || modo == 2)) {
            m_pDlg->Prepara();
            if (CAzioneUtente::GuastoDetto())
                return false;
        }
        // Cancelling leaves here, before the header, the language or the calculation has been
        // stored.
        if (EseguiModale(*m_pDlg) != QDialog::Accepted)
            return false;
        // The calculation keeps the header of its own print: its saves store it.
        if (const std::optional<IntestazioneOfferta> intestazione = m_pDlg->IntestazioneScelta(); intestazione && m_pDoc)
            m_pDoc->SetIntestazione(*intestazione);
        if (m_pDoc && !m_pDlg->m_strLingua.isEmpty())
            m_pDoc->SetLinguaStampa(m_pDlg->m_strLingua);
    }

    m_nIdCalcolo = 0;
    // The id of the calculation printed: the one given, or the one the save
    // stores it under.
    m_nIdSalvato = id;
    if (modo == 0 || modo == 2) {
        bool salvato = false;
        // The count of messages shown is taken before the save, so that a failure can tell whether
        // the save has already spoken to the user.
        const long mostrati = MessaggiMostrati();
        // The wait cursor lasts to the end of this block, so it also covers the message to the
        // main window after the save.
        CursoreAttesa attesa;
        if (m_pVista) {
            // A print started from a screen lets the screen save. Otherwise the report saves by
            // itself and adds a revision only if the first save worked.
            salvato = m_pVista->SalvaPerStampa(m_pDlg->m_strMotivo);
        } else {
            salvato = SalvaCalcolo();
            if (salvato && m_pDlg->m_bNuovaRevisione && m_pDoc)
                salvato = m_pDoc->SalvaRevisione(m_pDlg->m_strMotivo);
        }
        // A report of a calculation that is not stored is never printed; a
        // save that said why (or asked what to do), or that stopped on a
        // failure already told in this action, needs no second box.
        if (!salvato) {
            if (MessaggiMostrati() == mostrati)
                MessaggioDiGuasto(TestoControllo(TR_SALVATAGGIO_FALLITO,
                                                 "The calculation could not be saved, so it was not printed."),
                                  {}, {}, MB_OK | MB_ICONWARNING, m_pWnd);
            return false;
        }
        if (m_pVista && m_pDoc) {
            // After a save from a screen the document knows the stored id, which replaces the one
            // passed in; the queue row and the coil drawing use it.
            m_nIdCalcolo = m_pDoc->IdCalcolo();
            m_nIdSalvato = m_pDoc->IdCalcoloSalvato();
            // SendMessage returns only once the main window has handled the notice, so the project
            // view is up to date before printing goes on.
            SendMessage(m_ambiente.finestraPrincipale, WM_AGGIORNA_PROGETTO,
                        static_cast<WPARAM>(m_pDoc->TipoCalcolo()), static_cast<LPARAM>(m_pDoc->IdProgetto()));
        }
    }
    // Type and mode must be set before CaricaLingua, because overrides read them: the LUMO report
    // takes its offer header from the document in mode 4.
    m_nTipo = tipo;
    m_nModo = modo;
    CaricaLingua();
    // Created after CaricaLingua because it takes the table of the language just opened, and kept
    // as a local so that it covers the pages printed below.
    const CNumeriInLingua numeri(m_lingua.Tabella());
    // Saved without printing: the sheet it would print is kept with it all the same.
    if (m_pDlg->m_bNoPrint) {
        if (modo == 0) {
            GetNomeReport(m_strModello);
            ConservaStampa();
        }
        return true;
    }
    // Separator type 0 leaves the text empty, type 1 uses text 40410 and any other type uses
    // 40420.
    m_strSeparatore = g_tipoSeparatore != 0 ? TestoLingua(40190) + QStringLiteral(": ")
                                                  + TestoLingua(g_tipoSeparatore == 1 ? 40410 : 40420)
                                            : QString();
    m_strFlange = g_raccordoIn.tipo != 0 || g_raccordoOut.tipo != 0 ? TestoLingua(40450) : QString();
    // The Excel export comes on top of the other outputs and is made once, before the modes part,
    // so a queued calculation is exported too.
    if (m_pDlg->m_bEsportaExcel)
        EsportaExcel();

    // The queue modes end here without filling a page. Mode 2 also keeps the sheet with the
    // calculation it has just stored.
    if (modo == 2 || modo == 4) {
        GetNomeReport(m_strModello);
        if (modo == 2)
            ConservaStampa();
        return SalvaStampaTemp();
    }

    bool riuscita = true;
    PreparaPagine(m_nPagine);
    // A sheet of a stored calculation is kept with it: the print's own, or a
    // batch page of a row stored for it.
    if (modo == 0 || (modo == 5 && m_bBatch)) {
        GetNomeReport(m_strModello);
        ConservaStampa();
    }
    for (int pag = 1; pag <= m_nPagine; ++pag) {
        // The template path is asked for again on each page, so that an override can give a page
        // its own template.
        GetNomeReport(m_strModello);
        bool letto = false;
        {
            CursoreAttesa attesa;
            // The inner block ends the wait cursor before any message box or output window opens.
            // Directives and page data are handled only if the template was read, and in that
            // order.
            letto = OnInitialUpdate();
            if (letto) {
                ElaboraDirettive();
                PaginaRiempita();
            }
        }
        if (!letto) {
            // Every page whose template cannot be read is named.
            MessageBox(TestoControllo(TR_REPORT_MANCANTE, "Cannot open report %1\nOperation canceled\n\n%2")
                           .arg(m_strModello, UltimoEsito().messaggio),
                       {}, MB_OK | MB_ICONERROR, m_pWnd);
            // One unreadable template makes the whole print report failure, but the loop goes on
            // to the next page.
            riuscita = false;
        } else {
            if (m_bBatch) {
                // A page number passed by the caller replaces the loop's own as the file number:
                // with pagina 7 the page is written as prn7. With 0 the pages are numbered from 1.
                if (!ScriviPagina(pagina != 0 ? pagina : pag))
                    return false;
            } else if (!Uscite()) {
                riuscita = false;
                // The user closed the printer choice: the next pages are not asked for.
                if (m_bSceltaAnnullata)
                    break;
            }
        }
        // A report can end before m_nPagine by returning false here; FineStampa still runs after
        // the loop.
        if (!PaginaSuccessiva())
            break;
    }
    FineStampa();
    return riuscita;
}

// The page's outputs by the dialog's choices; false when one failed.
bool CStampa::Uscite()
{
    // Preview comes before the outputs and returns true at once, so nothing is sent to a printer.
    // With the edit option ticked, the editor opens in its place.
    if (m_pDlg->m_bAnteprima) {
        if (m_pDlg->m_bModificaReport)
            MostraEditor();
        else
            Anteprima();
        return true;
    }
    if (m_pDlg->m_bModificaReport) {
        MostraEditor();
        return true;
    }
    // The fax, or each export ticked (PDF and RTF both when both are), or the printer.
    bool riuscita = true;
    if (m_pDlg->m_bFax) {
        // Fax excludes the exports, and the ordinary printer is used only when fax, PDF and RTF
        // are all off.
        riuscita = StampaSu(Profilo("Options", "FaxPrinter", QStringLiteral("FAX")));
    } else if (m_pDlg->m_bPdf || m_pDlg->m_bRtf) {
        if (m_pDlg->m_bPdf)
            riuscita = StampaSu(QString::fromLatin1(STAMPANTE_PDF));
        // The call stands to the left of && so that the RTF is still made after a failed PDF; the
        // other way round the failure would skip it.
        if (m_pDlg->m_bRtf)
            riuscita = StampaSu(QString::fromLatin1(STAMPANTE_RTF)) && riuscita;
    } else {
        riuscita = Print(ID_FILE_PRINT_DIRECT);
    }
    // With this setting at 1 each page also goes to PDF, whatever output was chosen. The flag is
    // true only around that one print, so later prints do not inherit it.
    if (ProfiloIntero("Options", "PDFPRINT", 0) == 1) {
        m_bPdfDiretto = true;
        riuscita = StampaSu(QString::fromLatin1(STAMPANTE_PDF)) && riuscita;
        m_bPdfDiretto = false;
    }
    if (m_pDlg->m_bStampantePdf)
        riuscita = StampaSu(QString::fromLatin1(STAMPANTE_PDF)) && riuscita;
    return riuscita;
}

bool CStampa::StampaSu(const QString& stampante)
{
    // Print receives only the command id, so the printer name has to be in m_strStampante before
    // the call.
    m_strStampante = stampante;
    return Print(ID_FILE_PRINT_DIRECT);
}

// The filled page goes to the report editor: a window of its own that
// holds the page and the print settings, and lives in the main window's
// "Report editor" tab until the user leaves it.
void CStampa::MostraEditor()
{
    // The editor gets a plain CStampa, not an object of the derived report, so overrides such as
    // the LUMO footer do not take part in what it prints.
    auto copia = std::make_unique<CStampa>(m_ambiente);
    copia->m_pParamModello = std::move(m_pParamModello);
    // The filled page has been moved out, so this object needs a fresh, empty set of grid
    // parameters before its next page.
    m_pParamModello = std::make_unique<CParametriGriglia>();
    m_pDatiModello = nullptr;
    copia->m_strStampante = m_strStampante;
    copia->m_nIdCalcolo = m_nIdCalcolo;
    copia->m_nPagine = m_nPagine;
    copia->m_aPrimeRighe = m_aPrimeRighe;
    copia->m_nZoomTesti = m_nZoomTesti;
    // These pointers are shared, not duplicated: when Stampa has set the geometry it lies inside
    // the document, so the document must outlive the editor's use of it.
    copia->m_pDoc = m_pDoc;
    copia->m_pGeom = m_pGeom;
    copia->m_strTitolo = m_strTitolo;
    auto* finestra = new CFinestraReport(std::move(copia), m_ambiente.finestraPrincipale);
    m_pFinestraEditor = finestra;
    if (m_ambiente.finestraPrincipale) {
        // The window is registered with the main window first and shown second. Without a main
        // window it opens as a window of its own.
        SendMessage(m_ambiente.finestraPrincipale, WM_REGISTRA_REPORTEDITOR, reinterpret_cast<WPARAM>(finestra));
        SendMessage(m_ambiente.finestraPrincipale, WM_MOSTRA_REPORTEDITOR);
    } else {
        finestra->show();
    }
}

QString CStampa::CartellaDitta() const
{
    // Two editions have a folder of their own and any other value falls to the last one, so the
    // path never lacks a folder.
    const QString ditta = g_nDitta == DITTA_JOV    ? QStringLiteral("jov")
                          : g_nDitta == DITTA_LUMO ? QStringLiteral("lumo")
                                                   : QStringLiteral("fendrix");
    return QDir(Profilo("Path", "ReportPath", QStringLiteral("./report/"))).filePath(ditta);
}

// ------------------------------------------------------------ logo

QString CStampa::FileLogo() const
{
    // Later choices override earlier ones. The ExtraLogo setting is the start; certification type
    // 1 replaces it if g_bAri is set and the coil is not marked as outside certification; type 2
    // replaces it in any case. Missing geometry counts as not marked.
    QString logo = Profilo("Options", "ExtraLogo");
    if (g_bAri && !(m_pGeom && m_pGeom->fuoriCertificazione) && g_tipoCertificazione == 1)
        logo = QStringLiteral("jov/logoari.bmp");
    if (g_tipoCertificazione == 2)
        logo = QStringLiteral("jov/logoEURO.bmp");
    return logo;
}

void CStampa::OnPrint(QPainter& dc, CPrintInfo& info)
{
    // The page is drawn first, so the logo lies over anything at the top right. An unreadable
    // image is skipped without a message.
    CPrnGridView::OnPrint(dc, info);
    const QString file = FileLogo();
    if (file.isEmpty())
        return;
    const QImage logo(file);
    if (logo.isNull() || logo.height() <= 0)
        return;
    // Grid pixels to the device's units.
    const double scala = (dc.device() ? dc.device()->logicalDpiX() : 96.0) / 96.0;
    // The logo is placed in grid pixels of 96 per inch and then scaled. At 600 dpi the scale is
    // 6.25: a page 4960 units wide is 793.6 pixels, a 200 by 100 image becomes 116 by 58, and its
    // left edge lands at (793.6 - 116) * 6.25 = 4235.
    const double larghezzaPagina = info.m_rectDraw.width() / scala;
    const double larghezza = logo.width() * ALTEZZA_LOGO / logo.height();
    dc.drawImage(QRectF((larghezzaPagina - larghezza) * scala, 0, larghezza * scala, ALTEZZA_LOGO * scala), logo);
}

// ------------------------------------------------------------ batch printing

QString CStampa::CartellaPagine() const
{
    // Empty until a batch page has been written, and again once StampaBatch has taken the pages.
    return m_cartellaPagine ? m_cartellaPagine->path() : QString();
}

bool CStampa::ScriviPagina(int numero)
{
    // The temporary folder is made with the first page and shared by the following ones;
    // QTemporaryDir deletes it with its contents when the object goes.
    if (!m_cartellaPagine) {
        m_cartellaPagine = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("pluvina-pagine-XXXXXX")));
        if (!m_cartellaPagine->isValid()) {
            MessageBox(TestoControllo(TR_ERRORE_FILE, "Error opening file: %1").arg(m_cartellaPagine->path()), {},
                       MB_OK | MB_ICONERROR, m_pWnd);
            // Dropping the failed folder lets the next page try to create one again.
            m_cartellaPagine.reset();
            return false;
        }
    }
    // StampaBatch builds the same name from the same number to find the page, so the two patterns
    // must stay equal.
    const QString file = QDir(m_cartellaPagine->path()).filePath(QStringLiteral("prn%1.n6q").arg(numero));
    const CFileModello::Esito esito = CFileModello::Salva(Griglia(), file);
    if (!esito.ok) {
        MessageBox(TestoControllo(TR_ERRORE_FILE, "Error opening file: %1").arg(file) + QStringLiteral("\n")
                       + esito.messaggio,
                   {}, MB_OK | MB_ICONERROR, m_pWnd);
        return false;
    }
    return true;
}

bool CStampa::StampaBatch(int n)
{
    // Set before the check below, this tells OnPrint overrides that collected pages are being
    // printed; the LUMO report then leaves out its own drawing. Stampa clears it again.
    m_bInBatch = true;
    if (!m_bBatch)
        return false;
    // Pages of an earlier batch are dropped first, or they would be printed again in front of the
    // new ones.
    TogliPagineBatch();
    bool letti = true;
    {
        CursoreAttesa attesa;
        // A single view reads the files in turn. Each page's parameters are moved out into the
        // batch, and an empty set takes their place before the next file is read.
        CPrnGridView pagina(m_ambiente);
        // The number n is only an upper limit: missing numbers are passed over in silence, and
        // without a folder the loop does not start.
        for (int i = 1; i <= n && m_cartellaPagine; ++i) {
            const QString file = QDir(m_cartellaPagine->path()).filePath(QStringLiteral("prn%1.n6q").arg(i));
            if (!QFileInfo::exists(file))
                continue;
            pagina.m_strModello = file;
            if (!pagina.OnInitialUpdate()) {
                MessageBox(TestoControllo(TR_ERRORE_FILE, "Error opening file: %1").arg(file) + QStringLiteral("\n")
                               + pagina.UltimoEsito().messaggio,
                           {}, MB_OK | MB_ICONERROR, m_pWnd);
                // A page that cannot be read is named to the user and makes the final result
                // false, while the others still print. Pages without rows or columns are dropped
                // and do not count as failures.
                letti = false;
            } else if (pagina.Griglia().NumeroRighe() > 0 && pagina.Griglia().NumeroColonne() > 0) {
                // Each page keeps its own column widths and zoom: it prints as it does alone.
                AggiungiPaginaBatch(std::exchange(pagina.m_pParamModello, std::make_unique<CParametriGriglia>()));
            }
            QFile::remove(file);
        }
    }
    // The pages are in memory by now, so the folder can go before the preview or the print starts.
    m_cartellaPagine.reset();
    if (NumeroPagineBatch() == 0)
        return false;
    m_nPagine = static_cast<int>(NumeroPagineBatch());

    const CNumeriInLingua numeri(m_lingua.Tabella());
    bool riuscita = true;
    if (m_pDlg && m_pDlg->m_bAnteprima) {
        Anteprima();
    } else {
        // The collected pages go to one output only, PDF before RTF before fax, whereas Uscite can
        // make PDF and RTF together. With none ticked, the printer already set is used.
        if (m_pDlg && m_pDlg->m_bPdf)
            m_strStampante = QString::fromLatin1(STAMPANTE_PDF);
        else if (m_pDlg && m_pDlg->m_bRtf)
            m_strStampante = QString::fromLatin1(STAMPANTE_RTF);
        else if (m_pDlg && m_pDlg->m_bFax)
            m_strStampante = Profilo("Options", "FaxPrinter", QStringLiteral("FAX"));
        riuscita = Print(ID_FILE_PRINT_DIRECT);
    }
    return riuscita && letti;
}

// ------------------------------------------------------------ print queue

namespace {

// Units of the air-side working pressure, by the options' unit index 1 to 8.
constexpr const char* UNITA_PRESSIONE[] = {"bar", "atm", "kPa", "kg/m²", "mmHg", "mmH2O", "mt slm", "PSI"};

} // namespace

double CStampa::PesoBatteria()
{
    // A weight of 0 means there is no geometry or the geometry has no maker to calculate it;
    // VolumeInterno follows the same rule.
    return m_pGeom && m_pGeom->pMaker ? m_pGeom->pMaker->CalcolaPeso(*m_pGeom) : 0.0;
}

double CStampa::VolumeInterno()
{
    return m_pGeom && m_pGeom->pMaker ? m_pGeom->pMaker->CalcolaVolumeInterno(*m_pGeom) : 0.0;
}

void CStampa::SalvaStampaTempComune(ADORecSet& rs)
{
    const int tipo = m_nTipo;
    rs.SetFieldValue(QStringLiteral("TIPOST"), tipo);
    rs.SetFieldValue(QStringLiteral("OPERATORE"), g_strUserName);
    QString report;
    // The template path comes from the virtual method, so the row holds the path of the report
    // that queued it.
    GetNomeReport(report);
    rs.SetFieldValue(QStringLiteral("REPORT"), report);
    rs.SetFieldValue(QStringLiteral("LANGUAGE"), m_pDlg ? m_pDlg->m_strLingua : QString());
    rs.SetFieldValue(QStringLiteral("IDCALCOLI"), m_nIdSalvato);
    // Without geometry or conditions the row keeps just the columns written so far: type, user,
    // report, language and calculation id.
    if (!m_pGeom || !m_pDim)
        return;
    const geom& g = *m_pGeom;
    dim& d = *m_pDim;
    // A default result stands in when nothing has been calculated, so the result columns below can
    // be written without testing the pointer each time.
    const risultato vuoto;
    const risultato& ris = m_pRisultato ? *m_pRisultato : vuoto;

    rs.SetFieldValue(QStringLiteral("DIAMTUBO"), g.tubo.diametroEsterno);
    rs.SetFieldValue(QStringLiteral("SPESTUBO"), g.tubo.spessore);
    rs.SetFieldValue(QStringLiteral("SPESALETTA"), g.aletta.spessore);
    rs.SetFieldValue(QStringLiteral("PESO"), PesoBatteria());
    // The volume is stored a thousand times larger than calculated, 0.012 becoming 12.
    rs.SetFieldValue(QStringLiteral("VOLUME"), VolumeInterno() * 1000.0);
    rs.SetFieldValue(QStringLiteral("SUPERFICIE"), ris.ranghi * ris.superficie1);
    rs.SetFieldValue(QStringLiteral("POTENZACAL"), static_cast<qint32>(ris.potenza));
    // The working pressure in bar in every edition; the unit it was entered
    // in beside it.
    rs.SetFieldValue(QStringLiteral("PRESSIONE"), d.pressioneGas);
    // The unit is forced into 1 to 8 before it indexes the table: 0 is stored as "bar" and 12 as
    // "PSI".
    const int unita = std::clamp(g_unitaPressioneGas, 1, 8);
    rs.SetFieldValue(QStringLiteral("UNITAPRESSIONE"), QString::fromUtf8(UNITA_PRESSIONE[unita - 1]));
    rs.SetFieldValue(QStringLiteral("TGIN"), d.tAriaIngresso);
    rs.SetFieldValue(QStringLiteral("UMGIN"), d.umiditaIngresso);
    rs.SetFieldValue(QStringLiteral("TGOUT"), ris.tUscitaGas);
    rs.SetFieldValue(QStringLiteral("UMGOUT"), ris.urUscitaGas);

    // A separate gas object serves this row and is freed on return; m_pGas is not touched.
    const std::unique_ptr<CGas> gas = CreaGas(d.gas.id, &d.miscela, &m_liqGas);
    const double rho20 = gas ? gas->Densita(20.0, 0.0, 1.013) : 0.0;
    const double rho0 = gas ? gas->Densita(0.0, 0.0, 1.013) : 0.0;
    // The mass flow is the volume flow times the density at 20 degrees and 1.013 bar: 10000 at a
    // density of 1.2 gives 12000. Without a gas object the densities are 0, and so is this column.
    rs.SetFieldValue(QStringLiteral("PORTATAPESO"), d.portataAria * rho20);
    rs.SetFieldValue(QStringLiteral("PORTATAS"), d.portataAria);
    // The same mass divided by the density at 0 degrees gives the normal flow: 12000 / 1.29 is
    // about 9302. The test avoids a division by zero and leaves the column unset, as the next one
    // does for the gas's own density.
    if (rho0 > 0.0)
        rs.SetFieldValue(QStringLiteral("PORTATAN"), d.portataAria * rho20 / rho0);
    if (d.gas.densita() > 0.0)
        rs.SetFieldValue(QStringLiteral("PORTATAE"), d.portataAria * rho20 / d.gas.densita());
    // Moisture contents and wet-bulb temperatures are written only for a non-zero inlet humidity;
    // otherwise their columns stay unset and the sensible heat is stored as 0.
    if (d.umiditaIngresso != 0.0 && gas) {
        const double p = d.pressioneGas;
        rs.SetFieldValue(QStringLiteral("XIN"), gas->ClUmAss(d.tAriaIngresso, d.umiditaIngresso, p));
        rs.SetFieldValue(QStringLiteral("XOUT"), gas->ClUmAss(ris.tUscitaGas, ris.urUscitaGas, p));
        rs.SetFieldValue(QStringLiteral("TBIN"), gas->ClTBulboUmido(d.tAriaIngresso, d.umiditaIngresso, p));
        rs.SetFieldValue(QStringLiteral("TBOUT"), gas->ClTBulboUmido(ris.tUscitaGas, ris.urUscitaGas, p));
        rs.SetFieldValue(QStringLiteral("CALORESENS"), ris.potenzaSensibile);
    } else {
        rs.SetFieldValue(QStringLiteral("CALORESENS"), 0.0);
    }

    rs.SetFieldValue(QStringLiteral("CONDENSA"), ris.condensa);
    rs.SetFieldValue(QStringLiteral("SIGLA"), QString::fromStdString(g.codiceBatteria));
    rs.SetFieldValue(QStringLiteral("VELGAS"), ris.velGas);
    rs.SetFieldValue(QStringLiteral("VELLIQ"), ris.velLiquido);
    rs.SetFieldValue(QStringLiteral("DPGAS"), ris.dpGas);
    // Type 1 stores the liquid-side drop as calculated and the other types store a hundredth of
    // it, 25000 becoming 250, so a reader of the row needs TIPOST to interpret it.
    rs.SetFieldValue(QStringLiteral("DPLIQ"), tipo == 1 ? ris.dpLiquido : ris.dpLiquido / 100.0);
    rs.SetFieldValue(QStringLiteral("TLIN"), d.tLiquidoIngresso);
    rs.SetFieldValue(QStringLiteral("TLOUT"), ris.tUscitaLiquido);
    rs.SetFieldValue(QStringLiteral("PORTATALIQ"), ris.portataLiquido);
    if (tipo == 1)
        rs.SetFieldValue(QStringLiteral("PORTATALIQPESO"), d.liquido.densita() * ris.portataLiquido / 1000.0);

    const int fluido = d.liquido.id;
    // Fluids 3 and 32 store the name from their record, and an empty name leaves the column unset.
    // Others use the text series, where fluid 1 reads text 50010.
    if (fluido == 3 || fluido == 32) {
        if (!d.liquido.nome.empty())
            rs.SetFieldValue(QStringLiteral("NOMEFLUIDO"), QString::fromStdString(d.liquido.nome));
    } else {
        rs.SetFieldValue(QStringLiteral("NOMEFLUIDO"), TestoLingua(50000 + 10L * fluido));
    }
    rs.SetFieldValue(QStringLiteral("LIQUIDO"), fluido);
    // Past this test the row is of type 1 and has glycol or a fluid other than 1; only then are
    // density, viscosity, specific heat and conductivity stored.
    if ((d.glicole == 0.0 && fluido == 1) || tipo != 1) {
        rs.SetFieldValue(QStringLiteral("DESCFLUIDO"), QStringLiteral(" "));
    } else {
        if (d.glicole == 0.0) {
            rs.SetFieldValue(QStringLiteral("DESCFLUIDO"), QStringLiteral(" "));
        } else {
            const QString nota = NotaGlicole(d.tipoGlicole, d.glicole, [this](long id) { return TestoLingua(id); });
            // An empty note is stored as a single blank, the same value the branches without
            // glycol write.
            rs.SetFieldValue(QStringLiteral("DESCFLUIDO"), nota.isEmpty() ? QStringLiteral(" ") : nota);
            rs.SetFieldValue(QStringLiteral("GLICOLE"), d.glicole);
        }
        rs.SetFieldValue(QStringLiteral("DENSITA"), d.liquido.densita());
        rs.SetFieldValue(QStringLiteral("VISCOSITA"), d.liquido.viscosita() * 1000.0);
        rs.SetFieldValue(QStringLiteral("CALSPECIFICO"), d.liquido.caloreSpecifico());
        rs.SetFieldValue(QStringLiteral("CONDUCIBILITA"), d.liquido.conducibilita());
    }
    rs.SetFieldValue(QStringLiteral("SICUREZZAAREA"), d.sicurezzaSuperficie);
    rs.SetFieldValue(QStringLiteral("SICUREZZAPOT"), d.sicurezzaPotenza);
    // The two fouling factors each in a column of its own.
    rs.SetFieldValue(QStringLiteral("FOULINGTUBI"), g.tubo.fouling);
    rs.SetFieldValue(QStringLiteral("FOULINGARIA"), g.aletta.fouling);

    rs.SetFieldValue(QStringLiteral("TIPOCALCOLO"), d.tipoDato);
    rs.SetFieldValue(QStringLiteral("TIPOPORTGN"), d.unitaPortataAria);
    rs.SetFieldValue(QStringLiteral("TIPOTLOUT"), d.unitaPortataLiquido);
    // Separator and connection drops are added into one figure, the same three terms the LUMO data
    // sheet prints after the plus sign.
    rs.SetFieldValue(QStringLiteral("DPAGG"), g_dpSeparatore + g_raccordoOut.valore3 + g_raccordoIn.valore3);
    rs.SetFieldValue(QStringLiteral("TIPOSEP"), g_tipoSeparatore);
    rs.SetFieldValue(QStringLiteral("TIPORACC"), g_raccordoIn.tipo + g_raccordoOut.tipo);
    rs.SetFieldValue(QStringLiteral("IDMATERALETTA"), g.aletta.tipoMateriale);
    rs.SetFieldValue(QStringLiteral("IDMATERTUBO"), g.tubo.tipoMateriale);

    // The refrigerant columns that follow exist for types 2 and 3 only.
    if (tipo != 2 && tipo != 3)
        return;
    rs.SetFieldValue(QStringLiteral("REFRIGERANTE60"), d.pCondensazione);
    rs.SetFieldValue(QStringLiteral("REFRIGERANTE61"), d.tCondensazione);
    rs.SetFieldValue(QStringLiteral("REFRIGERANTE65"), d.surriscaldamento);
    rs.SetFieldValue(QStringLiteral("SOTTORAFFREDDAMENTO"), ris.sottoraffreddamento);
    rs.SetFieldValue(QStringLiteral("COLLETTOREOUT"), QString::fromStdString(g.collettoreOut.testoDimensione));
    // Type 3 adds the inlet header and the four two-phase velocities and stops here; everything
    // below, with the evaporation and distributor data, belongs to type 2.
    if (tipo == 3) {
        rs.SetFieldValue(QStringLiteral("COLLETTOREIN"), QString::fromStdString(g.collettoreIn.testoDimensione));
        rs.SetFieldValue(QStringLiteral("VELVAPCOLL"), ris.velocitaBifase[0]);
        rs.SetFieldValue(QStringLiteral("VELLIQCOLL"), ris.velocitaBifase[1]);
        rs.SetFieldValue(QStringLiteral("VELLIQTUBI"), ris.velocitaBifase[2]);
        rs.SetFieldValue(QStringLiteral("VELVAPTUBI"), ris.velocitaBifase[3]);
        return;
    }
    rs.SetFieldValue(QStringLiteral("REFRIGERANTE63"), d.pEvaporazione);
    rs.SetFieldValue(QStringLiteral("REFRIGERANTE62"), d.tEvaporazione);
    rs.SetFieldValue(QStringLiteral("TIPODISTRIBUTORE"), QString::fromStdString(g.testoDistributore1));
    rs.SetFieldValue(QStringLiteral("NDISTRIBUTORI"), g.nDistributori);
    // The distributor data are arrays, and the row takes their first entry only.
    rs.SetFieldValue(QStringLiteral("DIAMATTACCODISTRIBUTORE"), g.diametroAttaccoDistributore[0]);
    rs.SetFieldValue(QStringLiteral("DIAMCAPILLARE1"), g.diametroCapillare1[0]);
    rs.SetFieldValue(QStringLiteral("DIAMCAPILLARE2"), g.diametroCapillare2[0]);
    // The load is held as a fraction and stored as a percentage: 0.85 becomes 85.
    rs.SetFieldValue(QStringLiteral("CARICODISTRIBUTORE"), g.caricoDistributore[0] * 100.0);
    rs.SetFieldValue(QStringLiteral("DPDISTRIBUTORE"), g.dpDistributore[0]);
    rs.SetFieldValue(QStringLiteral("LUNGHEZZACAPILLARE"), g.lunghezzaCapillare[0]);
    rs.SetFieldValue(QStringLiteral("POTENZADISTRIBUTORE"), g.potenzaNominaleDistributore[0]);
    rs.SetFieldValue(QStringLiteral("COLLETTOREOUTDISTRIBUTORE"),
                     QString::fromStdString(g.collettoreOut.testoDimensione));
}

bool CStampa::SalvaRigaCoda(const std::function<void(ADORecSet&)>& colonneProprie)
{
    // No message is shown for a failure in this method; the false result leaves that to the
    // caller, as SalvaStampaTemp of the LUMO report does.
    if (!m_ambiente.connCalcoli)
        return false;
    ADORecSet rs(m_ambiente.connCalcoli);
    if (!rs.Open(adOpenKeyset, QStringLiteral("STAMPATEMP"), adLockOptimistic, adCmdTable))
        return false;
    rs.AddNew();
    SalvaStampaTempComune(rs);
    // The session is written only if the check on this connection allows it.
    if (CodaStampa::ConSessione(*m_ambiente.connCalcoli))
        rs.SetFieldValue(QStringLiteral("SESSIONE"), CodaStampa::Sessione());
    // The report's own columns come after the common ones, so they can replace a common value, and
    // before Update, so they are stored with the same row.
    if (colonneProprie)
        colonneProprie(rs);
    // The row is stored whole or not at all.
    return rs.Update();
}

bool CStampa::ApriCoda(ADORecSet& rs, int tipo)
{
    if (!rs.Connessione())
        return false;
    // The type takes parameter ?1, so the filter is told to number its own from 2; its values must
    // then follow the type in the list in the same order.
    const CodaStampa::Filtro coda = CodaStampa::RigheDelProgramma(*rs.Connessione(), 2);
    return rs.OpenSql(adOpenKeyset, QStringLiteral("SELECT * FROM STAMPATEMP WHERE TIPOST = ?1 AND %1").arg(coda.condizione),
                      QVariantList{tipo} + coda.parametri, adLockOptimistic);
}

bool CStampa::SvuotaCoda(ADOConn& conn, int tipo)
{
    // The condition is the same one ApriCoda reads with, so emptying the queue removes the rows of
    // this type which that method would return and leaves the rest.
    const CodaStampa::Filtro coda = CodaStampa::RigheDelProgramma(conn, 2);
    return conn.Execute(QStringLiteral("DELETE FROM STAMPATEMP WHERE TIPOST = ?1 AND %1").arg(coda.condizione),
                        QVariantList{tipo} + coda.parametri);
}
