#pragma once
#include <optional>
#include <vector>

#include "CColonneMono.h"
#include "CPluvinaView.h"

class CEditHNum;
class CLabel;
class CSelEdit;
class QCheckBox;
class QPushButton;

// The single-phase coil screen: an air coil fed with water (with or without
// glycol), a catalogue liquid, a user liquid or a liquid mixture, rated by
// duty, by air outlet temperature, by rows or as it stands. It adds to the
// base view the liquid side (which temperature is given, the second liquid
// quantity, the glycol, the tube-side passes, the user liquid or mixture),
// the checks of its inputs, the run with its verification point and the
// storage of its row.
class CMonoView : public CPluvinaView {
    Q_OBJECT
public:
    enum : int {
        ID_TIPO_TEMPERATURA = 1034, ID_GLICOLE = 1076, ID_PASSAGGI = 1530, ID_PROPRIETA = 1174,
        ID_NOME_LIQUIDO = 1181, ID_VERIFICA = 1222, ID_VERIFICA_T_ARIA = 1545, ID_VERIFICA_UMIDITA = 1546,
        ID_VERIFICA_T_LIQUIDO = 1547, ID_VERIFICA_TESTO_UMIDITA = 1554,
        // Commands.
        ID_NUOVO = 32789, ID_ANALISI_RESA = 32798, ID_CALCOLI_MULTIPLI = 32815,
    };
    // Fluid codes of the user liquid and of the liquid mixture.
    static constexpr int LIQUIDO_UTENTE = 3;
    static constexpr int MISCELA_LIQUIDI = 32;

    explicit CMonoView(CPluvinaDoc* doc, QWidget* genitore = nullptr);
    ~CMonoView() override;

    bool LeggiDati(int* pIdTesto) override;
    bool LeggiFluido() override;
    // The form into the document and the multi-calculation tab opened on it.
    void CalcoliMultipli() override;
    // The form into the document and the optimisation tab opened on it.
    void ApriOttimizzazione();
    int Calcola() override;
    bool SalvaCalcolo(const QString& motivo = {}) override;
    void CaricaCalcolo() override;
    void CaricaOpzioni() override;
    bool VerificaRanghiCircuiti() override;
    // The prepared coil (form, fluid and its properties) for the capacity
    // analysis; nothing is handed over when the preparation or the fluid fails.
    void PassaDati(QWidget* vista) override;
    void OnInitialUpdate() override;
    void CaricaTesti() override;
    std::optional<StatoComando> OnAggiornaComando(int id) const override;
    QString MotivoComando(int id) const override;
    bool ScambiaDati(bool salva) override;

    // Handlers.
    void OnNuovo();
    void OnProprieta();
    void ApriMiscela();
    void OnSelchangeTipoTemperatura();
    void OnSelchangeTipoCalcoloMono();
    void OnLiquidoCambiato();
    void OnVerifica();
    void OnTabAttivato(int precedente);
    // The error dialog of a calculation: number and texts by kind.
    void MostraErrore(int numero, int tipo, int idDettaglio);
    // An engine status: its number and kind decoded into MostraErrore.
    void MostraErroreCalcolo(int stato) override;

    // Values exchanged with the form.
    int m_nPassaggi = 1;
    double m_percGlicole = 0.0;
    double m_verificaTAria = 0.0;    // 1545, °C
    double m_verificaUmidita = 0.0;  // 1546, in the humidity list's unit
    double m_verificaTLiquido = 0.0; // 1547, °C

    // Controls the screen adds (ids in comments).
    CSelEdit* m_selTemperatura = nullptr;  // 1034
    CEditHNum* m_editGlicole = nullptr;    // 1076
    CEditHNum* m_editPassaggi = nullptr;   // 1530
    QPushButton* m_btnProprieta = nullptr; // 1174
    CLabel* m_lblNomeLiquido = nullptr;    // 1181
    QCheckBox* m_checkVerifica = nullptr;  // 1222
    CEditHNum* m_editVerificaTAria = nullptr;     // 1545
    CEditHNum* m_editVerificaUmidita = nullptr;   // 1546
    CEditHNum* m_editVerificaTLiquido = nullptr;  // 1547
    QLabel* m_lblVerificaUmidita = nullptr;       // 1554

    // Whether the last Calcola showed results.
    bool m_bRisultatiMostrati = false;

protected:
    bool event(QEvent* evento) override;

private:
    void CreaControlliMono();
    // The form read, checked and prepared into the document for a batch screen.
    bool FormaNelDocumento();
    // Below -20 °C the header of material 6 becomes the standard one (not in LUMO).
    void RegolaCollettoreFreddo();
    void ListaUnita();
    // The screen's columns of the stored row from the form and the records.
    CColonneMono ColonneDalModulo() const;
    std::unique_ptr<CColonneCalcolo> ColonneDaMemorizzare() const override;
    // The run after the engine: verification point, customer length, the
    // construction and pressure rules; false when the run stops there.
    bool DopoIlMotore();
    bool VerificaBatteria();
    bool AdattaLunghezzaCliente();
    double Quota(int tipo) const;
    void AvvisoCalcolo(int numero, long testo, long dettaglio);
    double GradiC(double valore) const;

    CColonneMono m_colonne;
    std::vector<QWidget*> m_campiVerifica; // the verification point's fields and captions
};
