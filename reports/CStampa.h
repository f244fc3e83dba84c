#pragma once
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "CLanguage.h"
#include "CPrnGridView.h"
#include "liq.h"

class ADOConn;
class ADORecSet;
class CDlgStampa;
class CFinestraReport;
class CVistaReport;
class CGas;
class QTemporaryDir;
struct dim;
struct geom;
struct risultato;

// The base of every report that prints a calculation, an offer, a price
// list or a batch of calculations. Its print driver Stampa runs the print
// dialog, saves the calculation first when the mode asks for it, loads the
// report language, loads and fills each page's template and sends it to the
// preview, the report editor, the printers and files, the page files of a
// batch or the print queue. The report classes fill in the steps below.
//
// Print modes: 0 dialog, save, print; 2 dialog, save, queue instead of
// printing; 3 dialog, print without saving; 4 queue without dialog or save;
// 5 print without dialog or save (each row of a batch).
class CStampa : public CPrnGridView {
public:
    explicit CStampa(CAmbienteReport ambiente = CAmbienteReport::Applicazione());
    ~CStampa() override;

    // The steps the report classes fill in.
    virtual bool SalvaCalcolo() { return true; }
    virtual void FineStampa() {}
    virtual void PreparaPagine(int& pagine) { pagine = 1; }
    virtual bool PaginaSuccessiva() { return false; }
    virtual void CreaDialogoStampa() {}
    // The page just filled from its template, before it is output or
    // written to its page file.
    virtual void PaginaRiempita() {}
    // True when every page was output (or the run stored the calculation);
    // false when the dialog was cancelled, the save failed, a template could
    // not be read, a page file could not be written or an output failed.
    virtual bool Stampa(int modo, int tipo, int id, int pagina);
    virtual void GetNomeReport(QString& /*percorso*/) {}
    // The running edition's folder of layouts (and of its logo) under the
    // report folder.
    QString CartellaDitta() const;
    virtual void CaricaLingua();
    // The report's texts from now on in `lingua` ("Italiano" when empty).
    void CambiaLingua(const QString& lingua);
    virtual bool SalvaStampaTemp() { return false; }
    // Keeps the sheet about to be printed with the stored calculation it
    // describes (id m_nIdSalvato), for "Stampa Tutti"; nothing here.
    virtual void ConservaStampa() {}
    // The export of the calculation into the fixed cells of a workbook.
    virtual void EsportaExcel() {}

    // Prints the batch's page files 1 to n (those that exist) as one job,
    // each page on its own sheets as it prints alone.
    bool StampaBatch(int n);

    // The common columns of a print-queue row, into the current row of `rs`
    // (opened on STAMPATEMP with a new row started).
    void SalvaStampaTempComune(ADORecSet& rs);
    // A new print-queue row: the common columns, then the report's own
    // (`colonneProprie`), stored whole or not at all.
    bool SalvaRigaCoda(const std::function<void(ADORecSet&)>& colonneProprie);
    // The queued rows of this program (CodaStampa.h) of one report type; emptying them.
    // The user and the type reach SQL as bound parameters.
    static bool ApriCoda(ADORecSet& rs, int tipo);
    static bool SvuotaCoda(ADOConn& conn, int tipo);
    // Weight (kg) and internal volume (m³) of the coil by the construction
    // rules the geometry is linked to; 0 without them.
    virtual double PesoBatteria();
    virtual double VolumeInterno();

    // Each page printed with the logo at the top right.
    void OnPrint(QPainter& dc, CPrintInfo& info) override;
    // The logo file this report prints, or "" for none.
    QString FileLogo() const;

    // The dialog: one the report made (owned) or one lent by a batch screen.
    void ImpostaDialogo(std::unique_ptr<CDlgStampa> dialogo);
    CDlgStampa* m_pDlg = nullptr;

    liq m_liqGas;                         // fluid record of a generic gas
    CVistaReport* m_pVista = nullptr;     // the calculation screen that asked, or null
    QObject* m_pMultiCalc = nullptr;      // owner of a batch print
    bool m_bBatch = false;                // pages go to page files
    QString m_strFlange;
    QString m_strSeparatore;
    double m_sicurezzaArea = 0.0;         // %
    double m_sicurezzaPotenza = 0.0;      // %
    double m_fouling1 = 0.0;              // tube side, m²K/W
    double m_fouling2 = 0.0;              // air side, m²K/W
    std::unique_ptr<CGas> m_pGas;
    CLanguage m_lingua;                   // the report language
    geom* m_pGeom = nullptr;
    dim* m_pDim = nullptr;
    risultato* m_pRisultato = nullptr;
    int m_nIdSalvato = 0;
    int m_nTipo = 0;
    int m_nModo = 0;
    bool m_bInBatch = false;

    // The report editor window of the last run that chose it.
    QPointer<CFinestraReport> m_pFinestraEditor;
    // The folder of the batch's page files (private to this report).
    QString CartellaPagine() const;

protected:
    // The customer typed in this print's own window names its files, in
    // every edition; without one, the edition's offer header's.
    IdentitaStampa Identita() const override;
    // The print language the dialog chose, "Italiano" when it chose none.
    virtual QString LinguaDiStampa() const;
    // A text of the report language.
    QString TestoLingua(long id) const;
    // A text that starts with a material's name in the working language, as
    // a screen's cell names it ("Rame", "Acciaio zincato 1.5 mm"), with that
    // name in the report language; any other text as it is.
    QString MaterialeInLingua(const QString& testo) const;

private:
    // Material names: working language -> report language, longest first; made on first use.
    mutable std::vector<std::pair<QString, QString>> m_nomiMateriali;

    bool Uscite();
    bool ScriviPagina(int numero);
    void MostraEditor();
    bool StampaSu(const QString& stampante);

    std::unique_ptr<CDlgStampa> m_dialogoProprio;
    std::unique_ptr<QTemporaryDir> m_cartellaPagine;
};
