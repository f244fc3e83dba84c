#pragma once
#include <QRect>
#include <QString>
#include <array>
#include <functional>

#include "CLanguage.h"
#include "IntestazioneOfferta.h"
#include "CStampaGriglia.h"
#include "EsportaGriglia.h"
#include "SceltaUscita.h"

class CParametriGriglia;
class QPrinter;
class QWidget;
struct geom;

// The print command of a batch screen's result grid, one design for the
// screens that have one: the print dialog, then the grid as it stands on the
// screen on landscape pages under the coil's header block (TestataRisultati),
// to the default printer, the print preview, the fax printer (FaxPrinter of
// section Options; "" the default printer) or a PDF file, or, where the screen
// offers it, to a workbook instead. While the job runs the grid's titles are
// in the print language and the screen may show columns only paper gets;
// the screen is as before when the job ends, however it ends.
class CStampaRisultati {
public:
    // What a screen gives the print.
    struct Schermata {
        CParametriGriglia* griglia = nullptr;
        const geom* geometria = nullptr;
        double superficieRango = 0.0; // m² of one row of tubes
        int ranghi = -1;              // rows of the coil the header names; -1: the geometry's
        long idTitolo = 0;            // the screen's caption, centred under the header block
        QRect rettangoloLogo;         // sheet units (TestataRisultati)
        // The kind of document the PDF's file name gives (a text id of the
        // print language), after the customer and before the language.
        long idDocumento = 0;
        // Turns the grid into its printed form, titles in `lingua`.
        std::function<void(CParametriGriglia& griglia, const CLanguage& lingua)> prepara;
        // The workbook export the dialog's "Export to EXCEL" runs, on the grid
        // in its printed form, in the print language `lingua`, with the
        // printed page's header; none: not offered.
        std::function<bool(const CLanguage& lingua, const IntestazioneLibro& intestazione)> esportaExcel;
        // The screen's own offer header: the dialog opens on it and OK keeps
        // what was typed; none, a blank header each time.
        IntestazioneOfferta* intestazione = nullptr;
    };

    CStampaRisultati(Schermata schermata, QWidget* finestra);

    // The screen's own header, which the dialog opens on and OK updates.
    void Intestazione(IntestazioneOfferta* intestazione) { m_schermata.intestazione = intestazione; }
    // The print command: the dialog, then the output it chose. False when
    // nothing was put out: Cancel, or a failure the user was told about.
    bool Esegui();

    // The outputs, on the header lines and print language set.
    bool Anteprima();
    // On printer `nome`, "" for the default printer.
    bool StampaSu(const QString& nome);
    bool StampaPdf(const QString& file);
    // The name the PDF is offered under: customer, kind of document and
    // print language (NomeStampa), so that no grid print overwrites another.
    QString NomePdf() const;

    // Header lines and print language of the next output.
    void ImpostaTestata(const std::array<QString, 3>& righe, const QString& lingua);
    const CLanguage& Lingua() const;

    // Opens printer `nome` ("" the default printer) on `stampante`; false when
    // there is no such printer. Tests put their own.
    using Apritore = std::function<bool(const QString& nome, QPrinter& stampante)>;
    static Apritore& ApriStampante();

private:
    bool EseguiUscita(const SceltaUscita& scelta);
    // The page's own output: preview, PDF or printer (none: nothing).
    bool EseguiPagina(const SceltaUscita& scelta);
    // The workbook export, in the print language.
    bool Libro();
    // The grid in its printed form, with the header block to draw on each
    // sheet, while `lavoro` runs.
    using Lavoro = std::function<bool(const CParametriGriglia& griglia, const CStampaGriglia::Decorazione& testata)>;
    bool SuCarta(const Lavoro& lavoro);

    Schermata m_schermata;
    QWidget* m_pFinestra;
    std::array<QString, 3> m_righe;
    CLanguage m_lingua; // the print language; the working language until one is opened
};
