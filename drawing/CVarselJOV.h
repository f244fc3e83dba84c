#pragma once
#include <utility>
#include "CArchivioDisegni.h"
#include "CFoglioDisegno.h"
#include "CLibreriaDisegni.h"
#include "COtherClass.h"

#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <memory>
#include <vector>

class ADOConn;
class CLanguage;
class QPainter;
class QWidget;
struct geom;
struct ImpostazioniCalcolo;

// The drawing library: the coil drawings of the drawing database, their
// dimension lists with the values the program computes for them, and the
// drawings themselves, painted as vector graphics on any device.
//
// The program makes one object for its life, on the drawing, drawing
// configuration and coil databases, the document's geometry and the
// language texts; the screens then choose a drawing for the coil
// (SetDrawingType, LoadDrawing, SelectDrawing), have its dimension list
// built and valued (CreaElencoQuote, CalcolaValoreQuote, CaricaValoriQuote)
// and paint it (DrawInRect on a window, Draw on a printed page). A coil that
// no drawing fits is painted as a sheet that says so and why; a dimension
// whose value cannot be computed is drawn in red with "?" and named under
// the views.
class CVarselJOV : public CLibreriaDisegni {
public:
    CVarselJOV(ADOConn* disegni, ADOConn* discfg, const QString& cartellaBitmap, ADOConn* batterie, geom* g,
               CLanguage* lingua);
    ~CVarselJOV() override;
    CVarselJOV(const CVarselJOV&) = delete;
    CVarselJOV& operator=(const CVarselJOV&) = delete;

    // Makes drawing `id` the current one for coil `g` (null: the library's
    // coil). With `controllaAccessori`, false when the drawing cannot show
    // an accessory chosen in the settings: the caller takes the accessory
    // back and loads again. `modo` is the drawing mode kept for DrawInRect
    // callers that pass none.
    bool LoadDrawing(int id, bool controllaAccessori, geom* g, short modo);
    // Chooses the drawing of category `tipo` for coil `g`: `idDisegno` when
    // it is one of the category, else the current image (m_nIdImg) when it
    // is of the category and fits the coil, else the first drawing of the
    // category that fits (the standard ones first), else none. True when the
    // chosen drawing fits the coil.
    // `idCalcolo` is the stored calculation CaricaValoriQuote(…, -1) reads.
    bool SetDrawingType(int tipo, geom* g, int idDisegno, long idCalcolo);
    // Builds the dimension list of the current drawing: one value per
    // dimension of its list, asked of `fornitore` when `calcola` (which then
    // answers the later CalcolaValoreQuote). `connessione`: the drawing
    // configuration to read the list from, null for the library's own.
    // False when there is no current drawing.
    bool CreaElencoQuote(COtherClass* fornitore, ADOConn* connessione, bool calcola);
    // Stored values of calculation `idCalcolo` (-1: the one given to
    // SetDrawingType) replace the computed ones, matched by dimension id;
    // read from `connessione` (null: the calculation database). True when
    // values were found.
    bool CaricaValoriQuote(ADOConn* connessione, long idCalcolo);
    // Asks the provider again for every value of the list: from each
    // dimension's starting value when `azzera`, else from the value it has.
    void CalcolaValoreQuote(bool azzera);
    // Header overhangs (end plate to header axis) of the register's drawings,
    // by overhang class and header sizes (size index + 1); the coil
    // connection is not needed, the table lives with the drawings.
    void ImpostaSporgenzeCollettori(int ranghi, int materialeCollettore, int misuraIngresso, int misuraUscita,
                                    int classe, ADOConn* batterie);
    // The library's modal picker among the drawings of the current category,
    // each shown for the coil; true when one was chosen (then current, with
    // its dimension list rebuilt from the last provider).
    bool SelectDrawing(QWidget* genitore, int);
    // The current drawing on a printed page whose window is 2100 x 2900
    // units (0.1 mm): in `riquadro`, or (null) in the page's upper 2100 x 2500.
    void Draw(QPainter& p, const QRectF* riquadro, int, int);
    // The current drawing in a window rectangle: with `adatta`, a sheet
    // sized for the rectangle so that its texts stay legible, filling it;
    // else at true size (1 mm of the sheet is 1 mm of the device). `modo` as
    // CImpaginazione::Modo.
    void DrawInRect(QPainter& p, const QRectF& riquadro, bool adatta, short modo);

    std::vector<valoreQuota> ElencoQuote() const override { return m_elencoQuote; }
    bool QuoteComplete() override;

    // The current drawing (or the placeholder) composed on a sheet.
    CFoglioDisegno Foglio(QSizeF formato, int modo);
    // The same for drawing `id` of the current coil, its list valued by the last provider.
    CFoglioDisegno FoglioDi(int id, QSizeF formato, int modo);
    // The drawings of a category that fit the coil, standard ones first.
    std::vector<int> DisegniAdatti(int tipo, const geom& g);
    // The drawings of a category (the picker's list).
    std::vector<int> DisegniCategoria(int tipo) { return m_archivio.Categoria(tipo); }
    const schedaDisegno* Scheda(int id) { return m_archivio.Scheda(id); }
    // The drawing's name as the edition shows it.
    QString NomeDisegno(const schedaDisegno& s) const;
    // Why the current drawing cannot be drawn for the current coil; empty when it can.
    QStringList MotiviSenzaDisegno();
    QString Testo(long id) const;
    // Kind of each dimension of the list, by its id (0 for an id not of the current drawing).
    int TipoQuota(int idQuota);

    // The document's dimension provider, kept with the library: both live as
    // long as the document.
    void ImpostaDocumento(std::unique_ptr<COtherClass> documento) { m_pDocumento = std::move(documento); }
    COtherClass* Documento() const { return m_pDocumento.get(); }

    geom* Geometria() const { return m_pGeom; }
    int Categoria() const { return m_nTipo; }
    double SporgenzaIngresso() const { return m_sporgenzaIngresso; }
    double SporgenzaUscita() const { return m_sporgenzaUscita; }

    int m_nDitta = 0;                    // edition code
    int m_nIdCliente = 0;                // customer of the current drawing
    int m_nPosLavoro = 9;                // work position of the current drawing
    ImpostazioniCalcolo* m_pOpzioni = nullptr; // calculation settings (accessories, flanges)
    std::vector<valoreQuota> m_elencoQuote; // dimension values of the current drawing, in list order
    double m_dPeso = 0.0;                // coil weight, kg, shown in the title block
    int m_nIdImg = -1;                   // drawing image shown
    int m_nIdDisegno = -1;               // chosen drawing (IDIMG of the archive)
    COtherClass* m_pFornitore = nullptr; // who answers the dimension values
    QString m_strBitmapAttacchi;         // connection picture of the printed page; empty: the report's own
    QString m_strDescrizione;            // description of the current drawing

    // The language of the drawing's texts; returns the one it had.
    CLanguage* ImpostaLingua(CLanguage* lingua)
    {
        return std::exchange(m_pLingua, lingua);
    }

private:
    void ImpostaCorrente(int id);
    std::vector<quotaDisegno> QuoteDi(const schedaDisegno& s) const;
    datiDisegno Dati(const schedaDisegno& s, std::vector<quotaDisegno> quote) const;
    QSizeF FormatoPer(QPainter& p, const QRectF& riquadro, bool adatta) const;

    ADOConn* m_pConnDisegni;
    ADOConn* m_pConnDiscfg;
    QString m_strCartellaBitmap;
    ADOConn* m_pConnBatterie;
    geom* m_pGeom;
    CLanguage* m_pLingua;
    CArchivioDisegni m_archivio;
    int m_nTipo = -1;
    long m_nIdCalcolo = -1;
    short m_nModo = 1;
    double m_sporgenzaIngresso = -1.0, m_sporgenzaUscita = -1.0;
    std::vector<double> m_iniziali; // starting value of each list element
    // The drawing or its dimension list was chosen while the drawing
    // database could not be read: the list may lack what the drawing has.
    bool m_bElencoDaRifare = false;
    int m_nRichiesto = -1; // the drawing the screen asked SetDrawingType for
    std::unique_ptr<COtherClass> m_pDocumento;
};
