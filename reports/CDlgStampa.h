#pragma once
#include <QDialog>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "CAmbienteReport.h"
#include "IntestazioneOfferta.h"

class ADOConn;
class CDAOCombo;
class CDocumentoReport;
class CEditH;
class QAbstractButton;
class QCheckBox;
class QGridLayout;
class QLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The common base of the print-options dialogs: the report layouts of the
// report kind and edition, the outputs (preview, PDF, printer and PDF, RTF,
// fax, report editor), the print language and, for calculation reports, how
// the calculation is saved before printing. The creator sets the input
// members; the print driver and the reports read the output members after OK.
// The controls carry their ids; each dialog lays out the ones it shows.
class CDlgStampa : public QDialog {
    Q_OBJECT
public:
    CDlgStampa(int idModello, CDocumentoReport* documento, CAmbienteReport ambiente, QWidget* genitore = nullptr);
    ~CDlgStampa() override;

    // Fills the lists and sets up the controls by the input members; run
    // once, by Prepara.
    virtual void OnInitDialog();
    // Runs OnInitDialog unless it has run: before the dialog is shown, or
    // as it is first shown.
    void Prepara();
    // The save-as section is part of this dialog.
    virtual bool UsaSalvataggio() const { return true; }
    // Controls -> members, and back.
    virtual void LeggiDati();
    virtual void ScriviDati();

    void accept() override;

    int IdModello() const { return m_nIdModello; }

    // The offer header typed in this dialog; nothing for a dialog without one.
    virtual std::optional<IntestazioneOfferta> IntestazioneScelta() const { return std::nullopt; }
    // Starts the dialog on the header and offer terms of the calculation it
    // prints, where that keeps its own, in place of those it remembers. Call
    // before the dialog is shown.
    virtual void ApriCon(const std::optional<IntestazioneOfferta>& /*intestazione*/,
                         const std::optional<CondizioniOfferta>& /*condizioni*/)
    {
    }

    // Outputs.
    int m_bNoPrint = 0;
    int m_bNuovaRevisione = 0;
    int m_bAnteprima = 0;
    int m_bPdf = 0;
    int m_bStampantePdf = 0;
    int m_bRtf = 0;
    int m_bModificaReport = 0;
    int m_bEmail = 0;
    int m_bFax = 0;
    int m_bHtml = 0;
    int m_bEsportaExcel = 0;
    int m_bExcel = 0;
    QString m_strFileHtml = QStringLiteral("Zoza.htm");
    QString m_strNomeReport; // NOMEREPORT of the chosen layout, "" for none
    long m_nTestoReport = 0; // its DESC, the text that names it; 0 for none
    QString m_strLingua;     // print language, a LINGUAGGI description
    QString m_strMotivo;     // note of the new revision
    // Inputs.
    bool m_bSenzaAnteprima = false;
    bool m_bSalvataggio = true;  // the save-as section is shown
    bool m_bIntestazione = true; // the customer, reference and position edits are shown
    int m_nTipoReport = -1;
    bool m_bStampaTemp = false;
    bool m_bUsaElenco = true;
    bool m_bCalcoloInvariato = false; // stored and unchanged since: saved in place unless chosen otherwise
    // The save of a calculation the document does not hold, which its screen
    // stores itself (a heat-recovery project): the window offers it as a new
    // one, or over its stored row when it has one (proposed when it is
    // unchanged since stored), never as a revision, and gives the choice
    // back in `nuovo` after OK.
    struct SalvataggioProprio {
        bool memorizzato = false;
        bool invariato = false;
        bool nuovo = true;
    };
    std::optional<SalvataggioProprio> m_salvataggioProprio;

protected:
    // The base's OK: the chosen layout and the save-as choice into the
    // document, then the dialog closes.
    void OnOKBase();

    // A control of the shared set, by id.
    QCheckBox* Casella(int id) const;
    // Marks a control as shown by the dialog's layout; the others stay hidden.
    template <typename W>
    W* Usa(W* controllo)
    {
        m_usati.insert(controllo);
        return controllo;
    }
    // Hides the shared controls the layout did not use; the layout's last step.
    void NascondiNonUsati();
    // The dialog's layout: two columns over the OK and Cancel buttons, the
    // controls not used hidden.
    void Componi(QLayout* sinistra, QLayout* destra);
    void Componi(QLayout* sinistra, QWidget* destra);
    // A row of two buttons, OK and Cancel, with their ids.
    QWidget* Pulsanti();
    // An edit bound to a text member: one line, or several for a note
    // (Ctrl+Enter for a new line). LeggiDati and ScriviDati carry it.
    QWidget* CampoTesto(QString* membro, int id, bool righe = false);
    QLabel* Etichetta(int id, long testo, const char* predefinito);
    // A labelled text field on row `riga` of a two-column grid (with a
    // widget before the edit when given); the row moves on.
    void Campo(QGridLayout* griglia, int& riga, QString* membro, int id, int idEtichetta, long testo,
               const char* predefinito, QWidget* accanto = nullptr, bool righe = false);
    // The group of the outputs: the checks given, "Add to PDF" with its
    // file, then the widgets given.
    QGroupBox* GruppoUscite(std::initializer_list<QCheckBox*> caselle, std::initializer_list<QWidget*> altri = {});
    // The commercial terms of an offer in a print language.
    void TerminiCommerciali(const QString& lingua, QString& validita, QString& merceResa, QString& imballo,
                            QString& pagamento) const;
    // Fills a language list with LINGUAGGI and selects Options\StampaLang.
    void CaricaLingue(CDAOCombo* combo);
    // Whether the terms shown (validity, delivery, packing, payment) are those
    // another language of the list gives, left from a print in that language
    // rather than typed: the chosen language's own then replace them.
    bool TerminiDiAltraLingua(const CDAOCombo& lingue, const QStringList& termini) const;
    // Text `id` of the language database in `lingua`, "" when it cannot be read.
    QString TestoNellaLingua(const QString& lingua, long id) const;
    // Whether `testo` is text `id` as another language of the list gives it.
    bool TestoDiAltraLingua(const CDAOCombo& lingue, long id, const QString& testo) const;
    // Enter moves to the next control (Ctrl+Enter keeps a new line in the
    // multi-line edits).
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    QString Profilo(const QString& sezione, const QString& valore, const QString& predefinito = {}) const;
    // The reference the window starts with: the printed calculation's own,
    // never the one last printed for another; `ultimo` for a document that
    // keeps none.
    // The calculation's own offer header, which the window starts with:
    // empty for a new calculation and without a calculation.
    IntestazioneOfferta IntestazioneIniziale() const;
    // The terms the window starts with: the calculation's own when it has
    // any; else, for a new calculation, the commercial terms last used in
    // `sezione` of the configuration (delivery, goods delivered, packing,
    // payment, validity) and nothing else.
    CondizioniOfferta CondizioniIniziali(const QString& sezione) const;
    // Remembers the commercial terms in `sezione` as the starting terms of
    // the next new calculation.
    void RicordaTermini(const QString& sezione, const CondizioniOfferta& condizioni);
    void ScriviProfilo(const QString& sezione, const QString& valore, const QString& dato);

    CDocumentoReport* m_pDoc;
    CAmbienteReport m_ambiente;

    QListWidget* m_listReport;
    QLabel* m_etichettaReport;
    QCheckBox* m_chkNoPrint;
    QCheckBox* m_chkNuovaRevisione;
    QCheckBox* m_chkAnteprima;
    QCheckBox* m_chkPdf;
    QCheckBox* m_chkStampantePdf;
    QCheckBox* m_chkRtf;
    QCheckBox* m_chkModificaReport;
    QCheckBox* m_chkEmail;
    QCheckBox* m_chkFax;
    QCheckBox* m_chkHtml;
    QCheckBox* m_chkAggiungiPdf;
    QPushButton* m_btnFilePdf;
    CEditH* m_editFilePdf;
    CEditH* m_editMotivo;
    QGroupBox* m_gruppoSalva; // label 1463 "Salva come"
    QRadioButton* m_radioNuovoProgetto;
    QRadioButton* m_radioCalcoloCorrente;
    QRadioButton* m_radioNuovoCalcolo;
    QLabel* m_lblProgetto; // the project "Nuovo calcolo in progetto corrente" writes to
    QPushButton* m_btnOk;
    QPushButton* m_btnAnnulla;

    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool m_bIniziato = false;

private:
    struct RigaElenco {
        long desc;
        QString nomeReport;
    };

    // Names the project a new calculation in the current project goes into.
    void MostraProgetto();
    void OnAnteprima(bool spuntata);
    void OnNoPrint(bool spuntata);
    void OnCalcoloCorrente(bool spuntata);
    void OnAltroSalvataggio(bool spuntata);
    void OnPdf(bool spuntata);
    void OnAggiungiPdf(bool spuntata);
    void OnScegliPdf();

    int m_nIdModello;
    std::vector<RigaElenco> m_elenco;
    std::vector<std::pair<QString*, QWidget*>> m_testi;
    QSet<QWidget*> m_usati;
};
