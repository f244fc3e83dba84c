#include "CGenPrint.h"

#include "CPrintStatus.h"
#include "Interazione.h"
#include "TestiReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

bool g_bAnnullaStampa = false;

namespace {

// Appends the pages of `nuovo` to the PDF `file` (or makes `nuovo` the file
// when there is none yet). On failure `nuovo` is kept and named in `errore`.
bool AccodaPdf(const QString& file, const QString& nuovo, QString* errore)
{
    if (!QFileInfo::exists(file)) {
        if (QFile::rename(nuovo, file))
            return true;
        *errore = nuovo;
        return false;
    }
    const QString unisci = QStandardPaths::findExecutable(QStringLiteral("pdfunite"));
    const QString unito = nuovo + QStringLiteral(".unito.pdf");
    QProcess p;
    if (!unisci.isEmpty()) {
        p.start(unisci, {file, nuovo, unito});
        p.waitForFinished(60000);
    }
    if (unisci.isEmpty() || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0
        || !QFileInfo::exists(unito)) {
        QFile::remove(unito);
        *errore = nuovo;
        return false;
    }
    // The joined file replaces the old one in one rename.
    if (!QFile::remove(file) || !QFile::rename(unito, file)) {
        *errore = unito;
        return false;
    }
    QFile::remove(nuovo);
    return true;
}

} // namespace

bool AbortProc()
{
    if (g_bAnnullaStampa)
        return false;
    QCoreApplication::processEvents();
    return !g_bAnnullaStampa;
}

void ProponiFile(QPrinter& stampante, const QString& file)
{
    if (file.isEmpty() || !stampante.outputFileName().isEmpty() || !stampante.printerName().isEmpty()
        || !QPrinterInfo::defaultPrinter().isNull())
        return;
    stampante.setOutputFileName(QFileInfo(file).absoluteFilePath());
}

bool CGenPrint::ChiediStampante(CPrintInfo& info)
{
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    auto stampante = predefinita.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                          : std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
    ProponiFile(*stampante, FileProposto());
    QPrintDialog dialogo(stampante.get(), m_pWnd);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialogo.setMinMax(info.m_nMinPage, std::max(info.m_nMinPage, info.m_nMaxPage));
    if (EseguiModale(dialogo) != QDialog::Accepted) {
        m_bSceltaAnnullata = true;
        return false;
    }
    info.m_nFromPage = info.m_nMinPage;
    info.m_nToPage = 0xFFFF;
    if (stampante->printRange() == QPrinter::PageRange && stampante->fromPage() > 0) {
        info.m_nFromPage = stampante->fromPage();
        info.m_nToPage = stampante->toPage();
    }
    info.m_strDispositivo = stampante->outputFileName().isEmpty() ? stampante->printerName()
                                                                  : stampante->outputFileName();
    info.m_pPrinter = std::move(stampante);
    return true;
}

bool CGenPrint::OnPreparePrinting(CPrintInfo& info)
{
    if (info.m_bPreview)
        return true;
    if (info.m_bDirect) {
        const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
        if (!predefinita.isNull()) {
            info.m_pPrinter = std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
            info.m_strDispositivo = predefinita.printerName();
            info.m_nFromPage = info.m_nMinPage;
            info.m_nToPage = 0xFFFF;
            return true;
        }
    }
    return ChiediStampante(info);
}

bool CGenPrint::Print(unsigned command)
{
    CPrintInfo info;
    info.m_bDirect = command == ID_FILE_PRINT_DIRECT;
    if (!OnPreparePrinting(info))
        return false;

    if (info.m_uscita == CPrintInfo::Uscita::Rtf) {
        OnBeginPrinting(nullptr, info);
        const bool scritto = ScriviRtf(info);
        OnEndPrinting(nullptr, info);
        return scritto;
    }

    if (info.m_uscita == CPrintInfo::Uscita::Pdf) {
        const QString cartella = QFileInfo(info.m_strFile).absolutePath();
        if (!QDir().mkpath(cartella)) {
            MessageBox(TestoControllo(TR_FILE_NON_SCRIVIBILE, "Cannot write %1: %2")
                           .arg(info.m_strFile, QStringLiteral("no folder")),
                       {}, MB_OK | MB_ICONERROR, m_pWnd);
            return false;
        }
        // Appended pages are written beside the file, then joined to it.
        QString file = info.m_strFile;
        if (info.m_bAccoda) {
            QTemporaryFile temporaneo(QDir(cartella).filePath(QStringLiteral("pagine-XXXXXX.pdf")));
            temporaneo.setAutoRemove(false);
            if (!temporaneo.open()) {
                MessageBox(TestoControllo(TR_FILE_NON_SCRIVIBILE, "Cannot write %1: %2")
                               .arg(info.m_strFile, temporaneo.errorString()),
                           {}, MB_OK | MB_ICONERROR, m_pWnd);
                return false;
            }
            file = temporaneo.fileName();
        }
        bool stampato = false;
        {
            QPdfWriter pdf(file);
            pdf.setResolution(600);
            pdf.setTitle(m_strTitolo);
            pdf.setCreator(QCoreApplication::applicationName());
            stampato = Dipingi(pdf, info, true);
        }
        if (!stampato) {
            QFile::remove(file);
            return false;
        }
        QString errore;
        if (info.m_bAccoda && !AccodaPdf(info.m_strFile, file, &errore)) {
            MessageBox(TestoControllo(TR_PDF_NON_UNITO, "The pages could not be added to %1; they are in %2.")
                           .arg(info.m_strFile, errore),
                       {}, MB_OK | MB_ICONWARNING, m_pWnd);
            return false;
        }
        return true;
    }
    return Dipingi(*info.m_pPrinter, info, true);
}

bool CGenPrint::Dipingi(QPagedPaintDevice& dispositivo, CPrintInfo& info, bool conProgresso)
{
    PreparaDispositivo(dispositivo);
    QPainter dc;
    if (!dc.begin(&dispositivo)) {
        MessageBox(TestoControllo(TR_AVVIO_FALLITO, "The print job could not be started."), {},
                   MB_OK | MB_ICONERROR, m_pWnd);
        return false;
    }
    OnBeginPrinting(&dc, info);

    std::unique_ptr<CPrintStatus> stato;
    const bool disabilita = conProgresso && m_pFinestraPrincipale;
    if (disabilita)
        m_pFinestraPrincipale->setEnabled(false);
    g_bAnnullaStampa = false;
    if (conProgresso) {
        stato = std::make_unique<CPrintStatus>(m_pWnd);
        stato->Imposta(m_strTitolo, info.m_strDispositivo,
                       info.m_uscita == CPrintInfo::Uscita::Stampante ? QStringLiteral("CUPS") : info.m_strFile);
        stato->show();
    }

    const int da = std::clamp(info.m_nFromPage, info.m_nMinPage, std::max(info.m_nMinPage, info.m_nMaxPage));
    const int a = std::clamp(info.m_nToPage, info.m_nMinPage, std::max(info.m_nMinPage, info.m_nMaxPage));
    const int passo = a < da ? -1 : 1;
    bool errore = false;
    bool prima = true;
    for (int pagina = da; pagina != a + passo; pagina += passo) {
        info.m_nCurPage = pagina;
        OnPrepareDC(&dc, info);
        if (!info.m_bContinuePrinting)
            break;
        if (!prima && !dispositivo.newPage()) {
            errore = true;
            break;
        }
        prima = false;
        info.m_rectDraw = QRectF(0, 0, dispositivo.width(), dispositivo.height());
        if (stato)
            stato->Pagina(pagina, std::min(da, a), std::max(da, a));
        OnPrepareDC(&dc, info);
        OnPrintPage(pagina);
        OnPrint(dc, info);
        if (conProgresso && !AbortProc()) {
            errore = true;
            break;
        }
    }
    if (errore) {
        if (auto* stampante = dynamic_cast<QPrinter*>(&dispositivo))
            stampante->abort();
    }
    dc.end();
    if (disabilita && m_pFinestraPrincipale)
        m_pFinestraPrincipale->setEnabled(true);
    OnEndPrinting(&dc, info);
    return !errore;
}

void CGenPrint::Anteprima()
{
    CPrintInfo info;
    info.m_bPreview = true;
    if (!OnPreparePrinting(info))
        return;
    QPrinter stampante(QPrinter::HighResolution);
    PreparaDispositivo(stampante);
    QPrintPreviewDialog dialogo(&stampante, m_pWnd);
    dialogo.setWindowTitle(m_strTitolo);
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo, [this](QPrinter* p) {
        CPrintInfo pagine;
        pagine.m_bPreview = true;
        if (OnPreparePrinting(pagine))
            Dipingi(*p, pagine, false);
    });
    EseguiModale(dialogo);
}
