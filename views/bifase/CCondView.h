#pragma once
#include <memory>

#include "CColonneCond.h"
#include "CPluvinaView.h"

class CCalcoloDlg;
class CEditHNum;
class CSelEdit;

namespace refrigeranti {
class CFreon;
}

// The condenser screen: an air coil whose tubes condense a refrigerant or
// steam. It adds to the base view the condensing pressure (the base's field
// 1022) and temperature, superheat, subcooling, the refrigerant flow with
// its unit and the gas circuit configuration; it keeps the saturation pair
// in step, checks the inputs, sets the design pressure and temperatures and
// runs the condenser engine with the refrigerant object.
class CCondView : public CPluvinaView {
    Q_OBJECT
public:
    enum : int {
        ID_T_CONDENSAZIONE = 1029, ID_SURRISCALDAMENTO = 1218, ID_SOTTORAFFREDDAMENTO = 1027,
        ID_UNITA_PORTATA = 1220, ID_CIRCUITI_GAS = 1221,
        ID_NUOVO = 32789,
    };
    // The duty kind of the desuperheater, appended to list 1032.
    static constexpr int DESURRISCALDAMENTO = 5;

    explicit CCondView(CPluvinaDoc* doc, QWidget* genitore = nullptr);
    ~CCondView() override;

    bool LeggiDati(int* pIdTesto) override;
    bool LeggiFluido() override;
    int Calcola() override;
    // Everything a run does before the engine takes the coil: the form read
    // and checked, the saturation pair, the shared preparation, the fluid,
    // the tube wall and the design pressure. False after saying why.
    bool PreparaCalcolo();
    // The coil to the capacity analysis, prepared as for a run, with a
    // refrigerant object of its own; nothing when the form is refused.
    void PassaDati(QWidget* vista) override;
    bool VerificaRanghiCircuiti() override;
    // The form into the document and the multi-calculation tab of condensers.
    void CalcoliMultipli() override;
    std::optional<StatoComando> OnAggiornaComando(int id) const override;
    bool SalvaCalcolo(const QString& motivo = {}) override;
    void CaricaCalcolo() override;
    void CaricaOpzioni() override;
    int CategoriaDisegni() const override;
    void OnInitialUpdate() override;
    void CaricaTesti() override;
    bool ScambiaDati(bool salva) override;
    void MostraErroreCalcolo(int stato) override;

    void OnNuovo();
    // The other half of the saturation pair: from the pressure (daPressione)
    // or from the temperature.
    void OnLiquidoAggiorna(bool daTemperatura);
    void OnLiquidoCambiato();

    double m_tCondensazione = 0.0;     // 1029, °C
    double m_surriscaldamento = 0.0;   // 1218, K
    double m_sottoraffreddamento = 1.0; // 1027, K
    bool m_bPressioneData = true;
    bool m_bCaricamento = false;       // a stored calculation is being read into the form
    int m_maxAlimentazioni = 0;        // steam: most circuits fed per tube, of the last run

    CEditHNum* m_editTCondensazione = nullptr;
    CEditHNum* m_editSurriscaldamento = nullptr;
    CEditHNum* m_editSottoraffreddamento = nullptr;
    CSelEdit* m_unitaPortata = nullptr;   // 1220: kg/h, kg/s
    CSelEdit* m_circuitiGas = nullptr;    // 1221

    // The refrigerant object of the last LeggiFluido (null for none).
    refrigeranti::CFreon* Freon() const { return m_freon.get(); }

protected:
    bool event(QEvent* evento) override;

private:
    void CreaControlliCond();
    // The limits of the circuits of the coil on the form (a steam coil's
    // steam velocity and feeds per tube, none for other fluids), given to
    // the engine so that the circuits it chooses keep within them.
    LimitiCircuiti LimitiVapore() const;
    LimitiCircuiti LimitiCircuitiRiga() const override { return LimitiVapore(); }
    bool ControlliVapore();
    // A steam coil rated as `r` refused for its velocity: the velocity on
    // the first line; under it, with circuits typed, the count the
    // calculation chooses itself within the limits (the coil rated again
    // with the circuits left to it, which may find other rows than the
    // typed count did), else, or when that rating finds none, the count the
    // velocity asks at the same flow or why no count does.
    void MostraVelocitaVapore(const risultato& r);
    // The form read and checked (the pair in step first); refusals said.
    bool LeggiModulo();
    bool CategoriaAmmessa();
    CColonneCond ColonneDalModulo() const;
    std::unique_ptr<CColonneCalcolo> ColonneDaMemorizzare() const override;

    std::unique_ptr<refrigeranti::CFreon> m_freon;
    CColonneCond m_colonne;
};
