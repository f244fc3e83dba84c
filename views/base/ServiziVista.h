#pragma once
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "IntestazioneOfferta.h"

class CDisegnoRisultati;
struct CServiziRisultati;
class CPluvinaDoc;
class CPluvinaView;
class QPainter;
class QRect;
class QWidget;
struct dim;
struct geom;
struct liq;
struct risultato;

// What the coil screens use of modules built apart from them (the results
// sheet, the reports, the drawing library, the fluid and fan dialogs). Each
// is reached through a small interface that the program fills when it
// starts; tests put their own. A service nobody filled tells the user it is
// not available yet and does nothing.

// The calculation report as the coil screens drive it.
class CReportCalcolo {
public:
    virtual ~CReportCalcolo() = default;

    // Prints or stores, by mode, the report of calculation `idCalcolo` of coil
    // kind `tipo`; `riga` is the page of a batch (0 otherwise). Modes: 0 the
    // print dialog, a save of the calculation and the print; 2 the same with
    // the page stored in the print-all queue; 3 the dialog and the print of
    // the queue; 4 the calculation stored in the queue with no dialog; 5 one
    // stored calculation of a batch with the batch's print options
    // (OpzioniBatch) and no dialog.
    // False when the user cancelled or nothing was printed.
    virtual bool Stampa(int modo, int tipo, int idCalcolo, int riga) = 0;
    // Joins the `pagine` stored pages of a batch into one print job.
    virtual bool StampaBatch(int pagine) = 0;
    // The print options of a batch (the edition's print dialog for coil kind
    // `tipo`, in `lingua`); false when the user cancelled it.
    virtual bool OpzioniBatch(int tipo, const QString& lingua) = 0;
    // Before the next page of a batch: the report takes the user's choices
    // from the batch's print options and starts a new page.
    virtual void ProssimaPagina() = 0;
    // The next page of a batch is of coil kind `tipo`: a report whose print
    // options were chosen for another kind prints it on that kind's layout
    // of the same sheet (rows of mixed kinds, each on its own data sheet).
    virtual void TipoPagina(int /*tipo*/) {}
    // The print dialog asked for a preview: the report's window stays.
    virtual bool Anteprima() const = 0;
    // The language the print options chose for the pages ("" before they were chosen).
    virtual QString LinguaStampa() const { return {}; }
    // Closes the report's window (after a print without preview).
    virtual void Chiudi() = 0;
    // The offer header chosen in this print's options; nothing when the
    // print has no such choice.
    virtual std::optional<IntestazioneOfferta> IntestazioneScelta() const { return std::nullopt; }
    // The header and offer terms the next print options start with, where
    // the screen keeps its own (of the offer loaded into it), in place of
    // those the options window remembers.
    virtual void ApriCon(const std::optional<IntestazioneOfferta>& /*intestazione*/,
                         const std::optional<CondizioniOfferta>& /*condizioni*/)
    {
    }

    geom* m_pGeom = nullptr;
    dim* m_pDim = nullptr;
    risultato* m_pRisultato = nullptr;
    int m_nIdCalcolo = -1;
    CPluvinaView* m_pVista = nullptr; // the screen that asked
    bool m_bBatch = false;            // pages go to the batch's page files
    // The text of the kind of document its files are named after (the dry
    // cooler's); 0: the kind of the calculation printed.
    long m_nTestoDocumento = 0;
};

// Which report a screen asks for.
enum class TipoReport {
    Edizione,    // the edition's calculation report
    CalcoloJov,  // the JOV calculation report, whatever the edition
    StampaTutti, // the print-all queue
};

// The drawing library object of the application, as the base view uses it.
class CDisegnoBatteria {
public:
    virtual ~CDisegnoBatteria() = default;
    // Loads drawing `idDisegno` for the coil; false when the library refuses
    // it with the current construction options.
    virtual bool LoadDrawing(int idDisegno, bool ridisegna, geom* g, int modo) = 0;
    virtual void SetDrawingType(int categoria, geom* g, int idDisegno, int idCaricato) = 0;
    // Rebuilds the dimension values of the drawing for the document.
    virtual void CreaElencoQuote(CPluvinaDoc* doc) = 0;
    // Coil weight shown on the drawing, kg.
    virtual void SetPeso(double kg) = 0;
    // Work position of the loaded drawing.
    virtual int PosizioneLavoro() const = 0;
    // Paints the loaded drawing into `area`.
    virtual void Disegna(QPainter& pittore, const QRect& area) = 0;
};

// What the fan selection of a result grid row is given.
struct DatiVentilatore {
    double portataAria = 0.0;   // standard m3/h
    double tAria = 0.0;         // air inlet, °C
    double dpAria = 0.0;        // air-side pressure drop, Pa
    int lunghezza = 0;          // finned length, mm
    int altezza = 0;            // finned height, mm
};

// The gas-vapour mixture dialog's answer.
struct MiscelaSolventi {
    double temperatura = 0.0;
    double umidita = 0.0;
    QString nome;
    long portata = 0;           // whole number, the unit of the air-flow list
};

struct CServiziVista {
    // Replaces the program's results sheet (CRisultatoSheet on the
    // document's records): shows `r` (and `r2` when not null) of a run of
    // `tempoMs` ms, calculation `idCalcolo`, coil kind `tipo`; returns 1 when
    // closed, 2 for print, 4 for the print-all queue.
    std::function<int(risultato* r, const risultato* r2, int tempoMs, int idCalcolo, int tipo)> schedaRisultati;
    // A report of the kind for the screen.
    std::function<std::unique_ptr<CReportCalcolo>(TipoReport tipo, CPluvinaView* vista)> creaReport;
    // The drawing library of the document's coil, or null (no library).
    std::function<CDisegnoBatteria*(CPluvinaDoc& doc)> disegno;
    // The same library for the results sheet's drawing page, or null.
    std::function<CDisegnoRisultati*(CPluvinaDoc& doc)> disegnoRisultati;
    // Fan selection for a grid row.
    std::function<void(const DatiVentilatore& dati)> selezioneVentilatore;
    // Air-mixture dialog: air flow, inlet temperature and humidity of the mixture.
    std::function<std::optional<std::array<double, 3>>(QWidget* genitore)> miscelaAria;
    // User-defined gas properties: edits the record; false when cancelled.
    std::function<bool(liq& proprieta, QWidget* genitore)> altroLiquido;
    // Gas-vapour mixture: fills `d`'s mixture; nothing when cancelled.
    std::function<std::optional<MiscelaSolventi>(double tAria, dim& d, QWidget* genitore)> miscelaSolventi;
    // Header and connection sizes: writes the headers of `g` and the
    // automatic-sizing setting.
    std::function<void(int materiale, int tipo, geom& g, QWidget* genitore)> diametriCollettori;
    // The results sheet's services a coil kind adds (tipo: the coil kind) on
    // the document the sheet shows.
    std::function<void(CServiziRisultati& servizi, int tipo, CPluvinaDoc& doc)> serviziRisultati;
    // The edition's price calculation of a rated coil: `g` at `d` (the
    // document's records or a screen's own), coil kind `tipo`, the price
    // sheet's coil code `codice` (CodicePrezzi).
    std::function<void(CPluvinaDoc& doc, const geom& g, const dim& d, int tipo, int codice, QWidget* genitore)>
        prezziRisultati;
};

// The program's services (filled at start-up; empty members are missing).
CServiziVista& ServiziVista();

// Replaces the services for the lifetime of the object (tests).
class CSostituisciServizi {
public:
    explicit CSostituisciServizi(CServiziVista servizi);
    ~CSostituisciServizi();
    CSostituisciServizi(const CSostituisciServizi&) = delete;
    CSostituisciServizi& operator=(const CSostituisciServizi&) = delete;

private:
    CServiziVista m_precedenti;
};

// Tells the user that `nome` is not available in this version.
void ServizioMancante(const QString& nome);

// The document of the program's main window, or null.
CPluvinaDoc* DocumentoPrincipale();
