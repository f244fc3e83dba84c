#pragma once
#include <QImage>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

#include "CAmbienteReport.h"
#include "CFileModello.h"
#include "CGenPrint.h"

class CDocumentoReport;
class CParametriGriglia;
class CStampaGriglia;

// The report engine: loads a page template into a grid, interprets the
// directives written in its cells and has the report class write the
// values and labels they ask for, and prints the filled page through its
// print loop. Report classes derive from it and answer the two hooks.
//
// Directives (a slash and one lower-case letter; only the first of each
// kind in a cell counts):
//   /i  opens a compacting block keyed on this cell's column
//   /e  closes the block
//   /r  the cell moves up with its row's key cell
//   /n  the value or label may be blank; a row whose marked cells are all
//       blank is hidden
//   /p  a long value may continue in a copy of the rows down to /g
//   /g  last row of a continuation block
//   /b<path>   the cell shows the picture (ending "#N": natural size); the
//              path is the rest of the text, so /b comes last
//   /v<code>   ScriviValore writes a value
//   /d<code>   ScriviDescrizione writes a label
//
// The template model and the interpreter need no window; the grid is a
// CParametriGriglia the report owns.
class CPrnGridView : public CGenPrint {
public:
    explicit CPrnGridView(CAmbienteReport ambiente = CAmbienteReport::Applicazione());
    ~CPrnGridView() override;
    CPrnGridView(const CPrnGridView&) = delete;
    CPrnGridView& operator=(const CPrnGridView&) = delete;

    // Loads m_strModello into a new grid that replaces the previous one.
    // False, with the previous grid kept and the reason in UltimoEsito(),
    // when the file is missing, unreadable or not a template.
    bool OnInitialUpdate();
    const CFileModello::Esito& UltimoEsito() const { return m_esito; }

    // Interprets the directives of the loaded grid.
    void ElaboraDirettive();
    // The file a "/b" picture path names (see the .cpp).
    QString PercorsoImmagine(const QString& percorso) const;
    // The folder a picture not found from the program's folder is looked
    // for in: the template's own.
    virtual QString CartellaImmagini() const;

    // Hooks: the code is the number after the "/v" or "/d" at `posizione`
    // of `testo` (the cell's working text, without the directives already
    // taken). A hook writes the finished cell text itself (ScriviCella) and
    // answers true when it knows the code. `rigaBlocco` points to the open
    // block's next target row. The base hooks write nothing.
    virtual bool ScriviValore(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool bloccoAperto,
                              int* rigaBlocco);
    virtual bool ScriviDescrizione(unsigned riga, unsigned colonna, int posizione, const QString& testo,
                                   bool bloccoAperto, int* rigaBlocco);

    // The code written after the two characters at `posizione` (0 when no
    // digit follows).
    static int CodiceDirettiva(const QString& testo, int posizione);
    // `testo` with the directive at `posizione` and its digits replaced by
    // `valore`, the text before and after kept.
    static QString SostituisciDirettiva(const QString& testo, int posizione, const QString& valore);
    // Stores a cell's text without redrawing. With `vuoto` set while the
    // cell carries "/n", a single blank is stored instead (so the row may
    // hide).
    void ScriviCella(unsigned riga, unsigned colonna, const QString& testo, bool vuoto = false);

    // The filled page.
    CParametriGriglia& Griglia() { return *m_pParamModello; }
    const CParametriGriglia& Griglia() const { return *m_pParamModello; }

    // Printing: the printer name chooses the output; the named PDF and RTF
    // printers write files named after the calculation.
    bool OnPreparePrinting(CPrintInfo& info) override;
    // The calculation's PDF in the PDF folder, as "Export to PDF" names it.
    QString FileProposto() const override;
    void OnBeginPrinting(QPainter* dc, CPrintInfo& info) override;
    void OnEndPrinting(QPainter* dc, CPrintInfo& info) override;
    void OnPrint(QPainter& dc, CPrintInfo& info) override;
    bool ScriviRtf(CPrintInfo& info) override;
    // What a report paints on page `info.m_nCurPage` besides the grid (a
    // drawing), as a picture for outputs that carry the grid as a table;
    // null when nothing.
    virtual QImage ImmagineAggiunta(const CPrintInfo& info);
    void PreparaDispositivo(QPagedPaintDevice& dispositivo) override;

    // Print properties every report page prints with (every page of a batch).
    void ImpostaProprietaStampa();

    // A batch: filled pages printed one after another in one job, each laid
    // out on its own (its column widths, the zoom its texts ask for, its
    // sheets), so that each prints as it prints alone. Without any, the job
    // is Griglia().
    void AggiungiPaginaBatch(std::unique_ptr<CParametriGriglia> pagina);
    void TogliPagineBatch();
    std::size_t NumeroPagineBatch() const { return m_pagineBatch.size(); }
    // The page (0-based, in the order added) that sheet `foglio` (0-based)
    // of the last layout shows, and whether that sheet is the page's last.
    int PaginaDelFoglio(int foglio) const;
    bool UltimoFoglioDellaPagina(int foglio) const;
    // The number of sheets the filled grid prints on.
    int NumeroFogli();
    // The rows of `g` that start a new sheet at the layout's full size (zoom
    // 100), after the first.
    static std::vector<int> FogliSuccessivi(const CParametriGriglia& g);
    // The printable area of a sheet of `g`'s paper, margins and zoom, in
    // grid pixels.
    static QSizeF AreaFoglio(const CParametriGriglia& g);

    static constexpr const char* STAMPANTE_PDF = "NORVA PDF PRINTER 450";
    static constexpr const char* STAMPANTE_RTF = "NORVA RTF PRINTER";

    int m_nIdCalcolo = 0;                // the calculation printed; in the PDF and RTF names
    // The text of the kind of document the PDF and RTF names carry (the heat
    // recovery's); 0: the calculation's kind (TipoPerNome) and its layout.
    long m_nTestoDocumento = 0;
    std::vector<unsigned> m_aPrimeRighe; // first row of the next page, for each appended page
    QString m_strStampante;              // "" = the default printer
    int m_bInAnteprima = 0;
    bool m_bNascondi = false;            // the cell being interpreted carries "/n"
    CParametriGriglia* m_pDatiModello = nullptr; // the grid being interpreted
    QString m_strModello;                // template or page file to load
    bool m_bPdfDiretto = false;          // the extra PDF copy is being printed
    int m_nPagine = 1;
    std::unique_ptr<CParametriGriglia> m_pParamModello;
    // Percent at which the page prints one sheet wide after its columns
    // widened for texts wider in this machine's fonts than in the layout's.
    int m_nZoomTesti = 100;

    // The document of the printed calculation (names of the output files).
    CDocumentoReport* m_pDoc = nullptr;
    CAmbienteReport m_ambiente;

protected:
    // What the names of the PDF and RTF outputs carry: the customer, the
    // calculation number (0 or less: none), the kind of coil, the kind of
    // document and the print language (see NomeDocumento).
    struct IdentitaStampa {
        QString cliente;
        int idCalcolo = 0;
        QString documento;
        QString tipo;
        QString lingua;
    };
    // By default the customer of the calculation printed (its own offer
    // header), its id, and the kind of document (m_nTestoDocumento) or else
    // the calculation's kind.
    virtual IdentitaStampa Identita() const;
    // The name of this print's output file with `estensione` (".PDF"):
    // NomeStampa of the print's identity.
    QString NomeUscita(const QString& estensione) const;
    // Folder and file of the PDF and RTF outputs.
    QString DestinazionePdf() const;
    QString DestinazioneRtf() const;
    // `file` may be written: it does not exist, or the user said to replace
    // it; or, when the user says not to, a free name beside it in `file`.
    // False when the user cancelled the print.
    bool DestinazioneLibera(QString& file) const;
    QString Profilo(const char* sezione, const char* valore, const QString& predefinito = {}) const;
    int ProfiloIntero(const char* sezione, const char* valore, int predefinito) const;

private:
    // Widens the columns of `g` whose texts the machine's fonts print wider
    // than the layout allows, and sets the zoom (`zoomTesti`, kept between
    // layouts of the same page) at which the page keeps its sheets.
    static void AdattaAiTesti(CParametriGriglia& g, int& zoomTesti);
    // Lays `g` out on its sheets after those already laid out: `primeRighe`
    // its fixed sheet starts (none: where its rows no longer fit).
    void Impagina(CParametriGriglia& g, const std::vector<unsigned>& primeRighe, int& zoomTesti);
    // The grids of the job: the batch's pages, or Griglia().
    std::vector<CParametriGriglia*> GriglieDelLavoro();
    void SpostaNelBlocco(int r, int c, bool seguace, int& rigaBersaglio, int primaRigaBlocco);
    void Prolunga(int r, int c, int codice, int colonneIniziali);
    // Takes `pixel` off the sheet's filling row below `daRiga`, if it has
    // one (a negative `pixel` gives room back).
    void AssorbiNelRiempimento(int daRiga, int pixel);

    struct PaginaBatch {
        std::unique_ptr<CParametriGriglia> griglia;
        int zoomTesti = 100;
    };
    // A grid of the job laid out, and the job's sheet (0-based) its first
    // sheet is.
    struct Impaginata {
        CParametriGriglia* griglia = nullptr;
        std::unique_ptr<CStampaGriglia> impaginazione;
        int primoFoglio = 0;
    };
    // The layout that holds sheet `foglio` (0-based) of the job, or null.
    const Impaginata* ImpaginataDelFoglio(int foglio) const;

    CFileModello::Esito m_esito;
    std::vector<PaginaBatch> m_pagineBatch;
    std::vector<Impaginata> m_impaginate; // the last layout, in print order
};
