#pragma once
#include <QStringList>
#include <optional>

#include "CCodiciCalcolo.h"
#include "CFotoCalcolo.h"
#include "CStampa.h"
#include "risultato.h"

class CDisegnoReport;
class CDisegnoSegnaposto;
struct ImpostazioniCalcolo;

// The calculation report: a report of one calculation (or one queued
// calculation) whose value and label cells print the calculation report's
// codes (CCodiciCalcolo). The edition reports and the print-all report
// combine their own codes with these through Valore and Etichetta.
//
// A value that cannot be printed (a division by zero, a number that is not
// finite, a code no report knows) leaves its cell empty; at the end of the
// run the report names every such cell in one warning.
class CStampaCalcolo : public CStampa {
public:
    explicit CStampaCalcolo(CAmbienteReport ambiente = CAmbienteReport::Applicazione());
    ~CStampaCalcolo() override;

    bool Stampa(int modo, int tipo, int id, int pagina) override;

    // The value and the label a code prints; nothing for a code the report
    // does not know. This report answers the calculation report's codes.
    virtual std::optional<CValoreCodice> Valore(int codice);
    virtual std::optional<QString> Etichetta(int codice);

    bool ScriviValore(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool bloccoAperto,
                      int* rigaBlocco) override;
    bool ScriviDescrizione(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool bloccoAperto,
                           int* rigaBlocco) override;
    void EsportaExcel() override;

    // What the codes read: the report's records, gas, language, document and
    // settings.
    virtual CFontiCodici Fonti();

    // The RTF output's picture of a page: the coil drawing the report
    // paints on it, cut to what was painted.
    QImage ImmagineAggiunta(const CPrintInfo& info) override;
    // A print of its own gives its drawing the sheet it needs.
    void OnBeginPrinting(QPainter* dc, CPrintInfo& info) override;

    // The warnings of the last run, one line each.
    const QStringList& Avvisi() const { return m_avvisi; }

    // The calculation settings the codes read; null: the program's.
    const ImpostazioniCalcolo* m_pImpostazioni = nullptr;
    // The drawing library (the application's); null: a stand-in that says
    // the drawing is not available.
    CDisegnoReport* m_pDisegno = nullptr;

    // A text of the report language.
    QString Testo(long id) const { return TestoLingua(id); }
    // The calculation settings the codes read.
    const ImpostazioniCalcolo& Impostazioni() const;
    // A full copy of the calculation being printed with `offerta`, as a
    // print-queue row keeps it.
    CFotoCalcolo Foto(const CDatiOfferta& offerta);
    // The copy of the calculation this report prints now, with what its
    // sheet prints of the construction rules (price, weight); nothing for a
    // report that keeps none.
    virtual std::optional<CFotoCalcolo> FotoDellaStampa() { return std::nullopt; }
    void ConservaStampa() override;

    // The stored copy being printed (print-all), or null: its weight, volume
    // and price are those its own print printed, whatever the construction
    // rules give now.
    const CFotoCalcolo* m_pFoto = nullptr;
    double PesoBatteria() override;
    double VolumeInterno() override;

protected:
    // The offer the document's calculation was last printed or priced with:
    // what a print queued without its window prints. The currency is blank
    // when the calculation has none of its own.
    CDatiOfferta OffertaDelDocumento() const;
    // Records a value that could not be printed.
    void Avvisa(int codice, const QString& motivo);
    // Shows the warnings of the run in one message.
    void MostraAvvisi();
    // Parts of the edition reports' calculation and offer numbers: the
    // flow-arrangement prefix of the settings ("CC", "EC" or "IC"), the run
    // of zeros that pads an id to six digits, and the document's project id
    // with its dash (nothing while no project is open).
    QString PrefissoCorrenti() const;
    static QString ZeriNumero(long id);
    QString ParteProgetto() const;
    // The calculation report's own codes.
    std::optional<CValoreCodice> ValoreCalcolo(int codice);
    std::optional<QString> EtichettaCalcolo(int codice);
    // Put before each warning of the page being filled (the print-all
    // report names the queued calculation).
    QString m_strContestoAvvisi;

    // The drawing library or its stand-in.
    CDisegnoReport& Disegno();
    // Paints the coil drawing on the sheet, in the page's window of 2100 x
    // 2900 units (0.1 mm of an A4 sheet), and, when `cartellaAttacchi` is
    // given, the connection picture of the report type from that folder
    // below it. With `doc` the drawing of that document's calculation `g`,
    // `idCalcolo` is chosen first; without it the library's current one is
    // drawn.
    void StampaDisegno(QPainter& dc, const CPrintInfo& info, const QString& cartellaAttacchi, CDocumentoReport* doc,
                       geom* g, long idCalcolo);
    // Paints the coil drawing when the report puts one on page
    // `info.m_nCurPage`; false when that page has none.
    virtual bool DisegnoDellaPagina(QPainter& dc, const CPrintInfo& info);
    // Whether the report draws the coil on the last sheet it prints (the
    // calculation asks for it and the drawing is the report's own).
    virtual bool DisegnoSullUltimoFoglio() const { return false; }
    // Gives the drawing a blank sheet of its own at the end of the filled
    // page when the last sheet prints something where the drawing goes (an
    // offer runs down the whole sheet); true when the drawing has one.
    bool FoglioPerIlDisegno();
    // A page filled anew has no sheet for the drawing yet.
    void PaginaRiempita() override;

private:
    int m_nRigaFoglioDisegno = 0; // the blank row added for the drawing's sheet
    std::unique_ptr<CDisegnoSegnaposto> m_segnaposto;
    risultato m_risultatoVuoto;
    QStringList m_avvisi;
};
