#pragma once
#include "CDlgStampa.h"

class CEditHNum;
class CLanguage;
class CSelEdit;
class QPainter;
class QRectF;
struct geom;

// What the JOV print dialog asks of the drawing library: the drawing family
// of the coil, its dimension values from the document, and the library's
// own drawing picker.
class CDisegnoReport {
public:
    virtual ~CDisegnoReport() = default;
    virtual bool SetDrawingType(int tipo, geom* g, int idDisegno, long idCalcolo) = 0;
    virtual void CreaElencoQuote() = 0;
    virtual void CalcolaValoreQuote() = 0;
    virtual void SelectDrawing(QWidget* genitore) = 0;
    // What the data sheets ask of it besides: the dimension values stored
    // with calculation `idCalcolo` (false when there are none), the current
    // drawing painted on a page whose window is 2100 x 2900 units (0.1 mm of
    // an A4 sheet) inside `riquadro`, and the name of the connection picture
    // of the page (empty: the report's own).
    virtual bool CaricaValoriQuote(long /*idCalcolo*/) { return false; }
    virtual void Draw(QPainter& /*p*/, const QRectF& /*riquadro*/) {}
    virtual QString BitmapAttacchi() const { return {}; }
    // The language of the drawing's texts (the print language while a sheet
    // is printed); returns the one it had.
    virtual CLanguage* ImpostaLingua(CLanguage* /*lingua*/) { return nullptr; }
    int m_nIdImg = -1;      // drawing image of the archive
    int m_nIdDisegno = -1;  // the chosen drawing
};

// Print options of the JOV and FENDRIX calculation reports and offers (and of
// the heat-recovery report): the layout, the offer header and commercial
// terms, quantity, currency, exchange rate, multiplier and extra amount, the
// drawing, the print language, the outputs and how the calculation is saved.
// The offer values are kept in the configuration section of the edition
// (FENDRIX in edition 3, JOV otherwise), read and written there alike.
class CJovDlgStampa : public CDlgStampa {
    Q_OBJECT
public:
    CJovDlgStampa(CDocumentoReport* documento, CAmbienteReport ambiente, QWidget* genitore = nullptr);

    void OnInitDialog() override;
    void LeggiDati() override;
    void ScriviDati() override;
    void accept() override;
    std::optional<IntestazioneOfferta> IntestazioneScelta() const override;
    void ApriCon(const std::optional<IntestazioneOfferta>& intestazione,
                 const std::optional<CondizioniOfferta>& condizioni) override;
    // The commercial terms in the chosen print language.
    void OnCambioLingua();
    void OnCambioValuta();
    void OnDisegni();

    // The configuration section of the offer values.
    static QString Sezione();

    QString m_strPosizione;
    bool m_bSenzaPrezzi = false;   // input: no price fields, no drawing
    QString m_strValuta;
    int m_nTipoOfferta = 0;
    bool m_bElencoQuote = true;    // input: the drawing's dimension values are made
    double m_dMoltiplicatore = 0.0;
    double m_dCambio = 1.0;        // the divisor of the price
    int m_nQuantita = 1;
    long m_nExtra = 0;
    // Output: with prices on, the user chose to print without a multiplier,
    // so the documents leave their price empty without a word each.
    bool m_bSenzaMoltiplicatore = false;
    QString m_strCliente;
    QString m_strRiferimento;
    QString m_strOfferta;
    QString m_strConsegna;
    QString m_strAttenzione;
    QString m_strMerceResa;
    QString m_strImballo;
    QString m_strPagamento;
    QString m_strValidita;
    QString m_strNote;
    QString m_strNote1;
    int m_nTipoDisegno = 0;
    bool m_bDisegniScelti = false;
    int m_bStampaDisegno = 0;
    int m_bPiastre65 = 0;
    // The drawing library, when the program has one; null leaves the
    // document's drawing as it is.
    CDisegnoReport* m_pDisegno = nullptr;

private:
    // Reads a number edit; false, with the user told why, when it holds none.
    bool LeggiNumero(CEditHNum* edit, double& valore);

    CDAOCombo* m_comboValute;
    CDAOCombo* m_comboLingue;
    CSelEdit* m_comboOfferta;
    CEditHNum* m_editMoltiplicatore;
    CEditHNum* m_editCambio;
    CEditHNum* m_editQuantita;
    CEditHNum* m_editExtra;
    QCheckBox* m_chkStampaDisegno;
    QCheckBox* m_chkPiastre65;
    QPushButton* m_btnDisegni;
};
