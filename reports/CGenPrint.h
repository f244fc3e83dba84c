#pragma once
#include <QPointer>
#include <QPrinter>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <memory>

class QPagedPaintDevice;
class QPainter;

// Commands of the print loop: print with the print dialog, print directly,
// print preview.
enum ComandoStampa : unsigned { ID_FILE_PRINT = 57607, ID_FILE_PRINT_DIRECT = 57608, ID_FILE_PRINT_PREVIEW = 57609 };

// Set by the Cancel button of the job's progress dialog, read between pages.
extern bool g_bAnnullaStampa;

// Where a job goes and which pages, as its preparation decides.
struct CPrintInfo {
    enum class Uscita { Stampante, Pdf, Rtf };

    bool m_bDirect = false;  // no print dialog
    bool m_bPreview = false; // pages for the preview
    int m_nMinPage = 1;
    int m_nMaxPage = 0xFFFF;
    int m_nFromPage = 1;
    int m_nToPage = 0xFFFF;
    int m_nCurPage = 1;
    bool m_bContinuePrinting = true;
    QRectF m_rectDraw; // the whole printable area of the sheet, device units

    Uscita m_uscita = Uscita::Stampante;
    std::unique_ptr<QPrinter> m_pPrinter; // paper (Stampante)
    QString m_strFile;                    // PDF or RTF file
    bool m_bAccoda = false;               // PDF pages appended to the existing file
    QString m_strDispositivo;             // what the progress dialog names
};

// The print loop of a report: prepares a job (printer or file), shows the
// progress dialog with Cancel, prints the pages between the job's from and
// to pages and cleans up, through the printing operations a report
// overrides. Printing runs on the user-interface thread; between pages the
// loop lets the thread's events through so that Cancel works.
class CGenPrint {
public:
    explicit CGenPrint(QWidget* pWnd = nullptr) : m_pWnd(pWnd) {}
    virtual ~CGenPrint() = default;

    // Prints all pages of the job: ID_FILE_PRINT_DIRECT without a dialog,
    // ID_FILE_PRINT with the print dialog. True when every page was output;
    // false when the preparation stopped (cancel, no printer), the device
    // could not be opened or the user cancelled.
    bool Print(unsigned command);
    // Shows the job's pages in the print preview (modal); from there the
    // user may print them.
    void Anteprima();

    virtual void OnPrintPage(int /*page*/) {}
    virtual void OnBeginPrinting(QPainter* /*dc*/, CPrintInfo& /*info*/) {}
    virtual void OnEndPrinting(QPainter* /*dc*/, CPrintInfo& /*info*/) {}
    // The default preparation: a direct job goes to the default printer
    // (the print dialog only when there is none), any other job asks with
    // the print dialog, the page range preset to the job's pages. False when
    // the user cancels or no printer results.
    virtual bool OnPreparePrinting(CPrintInfo& info);
    virtual void OnPrepareDC(QPainter* /*dc*/, CPrintInfo& /*info*/) {}
    virtual void OnPrint(QPainter& /*dc*/, CPrintInfo& /*info*/) {}
    // Writes the job to an RTF file (the RTF output has no painter).
    virtual bool ScriviRtf(CPrintInfo& /*info*/) { return false; }
    // Gives the device its paper, orientation and margins before it opens.
    virtual void PreparaDispositivo(QPagedPaintDevice& /*dispositivo*/) {}
    // The file the print dialog offers on a machine with no printer: the
    // job's own PDF. Empty leaves the dialog's own proposal.
    virtual QString FileProposto() const { return {}; }

    // Window that names the job and parents the progress dialog.
    QPointer<QWidget> m_pWnd;
    // The job's name ("Zoza Report" for the reports).
    QString m_strTitolo = QStringLiteral("Zoza Report");
    // Disabled while a job prints.
    QPointer<QWidget> m_pFinestraPrincipale;
    // Set when the user closed the printer choice without printing: nothing
    // was printed because the user chose so, which is no failure to report.
    bool m_bSceltaAnnullata = false;

protected:
    // Asks for a printer with the print dialog (through the modal seam);
    // the page range goes to `info`. False when the user cancels.
    bool ChiediStampante(CPrintInfo& info);

private:
    bool Dipingi(QPagedPaintDevice& dispositivo, CPrintInfo& info, bool conProgresso);
};

// On a machine with no default printer the print dialog can only write a
// file: it offers `file` (made absolute), not the system's print.pdf in the
// home folder. A printer that already has a file or a printer keeps it.
void ProponiFile(QPrinter& stampante, const QString& file);

// The job's abort procedure: lets waiting events through; false once the
// user cancelled.
bool AbortProc();
