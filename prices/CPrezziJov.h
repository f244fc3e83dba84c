#pragma once
#include <QWidget>
#include <memory>
#include <optional>

#include "CAmbientePrezzi.h"
#include "CPrezzatore.h"
#include "ImpostazioniCalcolo.h"
#include "PrezzoCalcolo.h"

class CDAOCombo;
class CEditHNum;
class CFormBatteria;
class CJov;
class CPluvinaDoc;
class CPrezziJovPage2;
class CStampaPrezziJov;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
struct dim;
struct geom;

// The price page: a coil described by its construction (or the coil of the
// open calculation, when the sheet comes from its results) and "Calculate",
// which shows its selling price, the price in euro, its weight and, for
// internal use, its cost breakdown. The page never writes the configuration;
// a price of the open calculation's own coil sets that calculation's offer
// line (multiplier, exchange rate, extra), which its prints then start from.
class CPrezziJov : public QWidget {
    Q_OBJECT
public:
    CPrezziJov(CPluvinaDoc* doc, CAmbientePrezzi ambiente, QWidget* genitore = nullptr);
    ~CPrezziJov() override;

    // The page that receives the cost breakdown of each price, or null.
    void ImpostaDettaglio(CPrezziJovPage2* pagina) { m_pDettaglio = pagina; }
    // Takes the coil of a calculation and prices it at once. `batteria` is
    // the calculation's own coil, when there is one: while the page prices
    // its construction, the weight shown is that coil's, as its data sheet
    // and stored calculation weigh it.
    void DaRisultati(const sceltaBatteria& s, const geom* batteria = nullptr);
    // "Calculate": false when nothing was priced (no multiplier, one out of
    // range, or the coil refused, each with a message; the price shown
    // before is cleared); a multiplier below the minimum is raised to it,
    // said, and the coil priced with it.
    bool Calcola();

    const esitoPrezzo& Esito() const { return m_esito; }
    // The construction the last price of a calculation's own coil was made
    // with (its tray, separator, packing, casing, tinning and flanges go
    // back to the calculation when the sheet is confirmed); none otherwise.
    std::optional<sceltaBatteria> SceltaDelCalcolo() const;

    // The price report of the last price, printed with the options the coil
    // was priced with; false without a price or when nothing was printed.
    bool StampaPrezzo();
    CStampaPrezziJov* Stampa() const { return m_pStampa.get(); }

    // The batch price test: "Testprezzi.xlsx" in the folder above the
    // installation folder priced into "TestprezziZOZA.xlsx" in it. The
    // installation folder is read from the configuration, never written.
    void TestPrezzi();

    CFormBatteria* m_form;
    CEditHNum *m_moltiplicatore, *m_cambio, *m_extra, *m_pressione;
    CDAOCombo* m_valuta;
    QComboBox* m_categoria;
    QCheckBox* m_rinforzati;
    QLabel *m_prezzo, *m_prezzoEuro, *m_peso;
    QPushButton *m_calcola, *m_stampa, *m_test;

private:
    void OnValuta();
    // Nothing priced: no price shown, nothing to print.
    void Azzera();
    // The construction the page shows, with its test pressure and headers.
    sceltaBatteria SceltaMostrata() const;

    CPluvinaDoc* m_pDoc;
    CAmbientePrezzi m_ambiente;
    std::unique_ptr<CJov> m_regoleProprie;
    std::unique_ptr<CPrezzatore> m_prezzatore;
    CPrezziJovPage2* m_pDettaglio = nullptr;
    esitoPrezzo m_esito;
    sceltaBatteria m_sceltaPrezzata; // the construction of m_esito
    // The calculation the coil came from (its reinforcement rules), if any.
    bool m_bDaRisultati = false;
    double m_pressioneSaturazione = 0.0;
    bool m_bMonofase = true;
    CMaker& m_regole;
    std::optional<geom> m_batteriaCalcolata;  // the calculation's coil, as rated
    sceltaBatteria m_costruzioneCalcolata;    // its construction as the page first showed it
    std::unique_ptr<CStampaPrezziJov> m_pStampa;
};

// The construction of a rated coil, as the price page takes it: `g` rated
// at `d` as a coil of kind `tipoCalcolo` (1 single-phase, 2 evaporator,
// 3 condenser, 9 steam).
sceltaBatteria SceltaDaCalcolo(const geom& g, const dim& d, int tipoCalcolo);

// The construction options of `s` the price page offers and the
// calculation keeps (SceltaDaCalcolo reads them back), in the settings `base`.
ImpostazioniCalcolo OpzioniDelCalcolo(const sceltaBatteria& s, ImpostazioniCalcolo base);

// The one price of a rated coil for an offer line: its construction as the
// price page takes it, priced with the calculation's options on the coil
// database `batterie`; its cost breakdown to `dettaglio` when one is given.
infoPrezzo PrezzoDelCalcolo(ADOConn* batterie, CMaker& regole, const geom& g, const dim& d, int tipo,
                            const rigaOfferta& riga, dettaglioCosti* dettaglio = nullptr);
