#pragma once
#include <memory>
#include <vector>

#include "CColonneEvap.h"
#include "CPluvinaView.h"

class CEditHNum;
class CSelEdit;

namespace refrigeranti {
class CFreon;
}

// The evaporator screen: an air coil whose tubes evaporate a refrigerant,
// fed by direct expansion (liquid from a condenser through a distributor)
// or by liquid overfeed (a pump circulating a multiple of the evaporated
// flow). It adds to the base view the feed, the evaporating and condensing
// pairs (the condensing pressure is the base's field 1022), superheat or
// circulation ratio, subcooling and the gas circuit configuration; it keeps
// the pairs in step, checks the inputs, works out the inlet quality, the
// design pressure and temperatures and runs the evaporator engine.
class CEvapView : public CPluvinaView {
    Q_OBJECT
public:
    enum : int {
        ID_ALIMENTAZIONE = 1034, ID_T_EVAPORAZIONE = 1129, ID_P_EVAPORAZIONE = 1221, ID_T_CONDENSAZIONE = 1405,
        ID_SURRISCALDAMENTO = 1218, ID_SOTTORAFFREDDAMENTO = 1027, ID_CONFIG_CIRCUITI = 1222,
        ID_NUOVO = 32789,
    };
    enum Alimentazione { ESPANSIONE_DIRETTA = 0, SOVRALIMENTATO = 1 };

    explicit CEvapView(CPluvinaDoc* doc, QWidget* genitore = nullptr);
    ~CEvapView() override;

    bool LeggiDati(int* pIdTesto) override;
    bool LeggiFluido() override;
    int Calcola() override;
    // Everything a run does before the engine takes the coil: the form read
    // and checked, the saturation pairs, the shared preparation, the fluid
    // and inlet quality, the tube wall and the design pressure. False after
    // saying why.
    bool PreparaCalcolo();
    // The coil to the capacity analysis, prepared as for a run, with a
    // refrigerant object of its own; nothing when the form is refused.
    void PassaDati(QWidget* vista) override;
    bool VerificaRanghiCircuiti() override;
    std::optional<StatoComando> OnAggiornaComando(int id) const override;
    bool SalvaCalcolo(const QString& motivo = {}) override;
    void CaricaCalcolo() override;
    void CaricaOpzioni() override;
    void OnInitialUpdate() override;
    void CaricaTesti() override;
    bool ScambiaDati(bool salva) override;

    void OnNuovo();
    void OnSelchangeAlimentazione();
    void OnLiquidoCambiato();
    // The other half of a saturation pair from the field just left.
    void AggiornaCoppia(CEditHNum* origine);

    double m_tEvaporazione = 0.0;     // 1129, °C
    double m_pEvaporazione = 0.0;     // 1221, bar abs
    double m_tCondensazione = 0.0;    // 1405, °C
    double m_surriscaldamento = 5.0;  // 1218, K; circulation ratio in overfeed
    double m_sottoraffreddamento = 2.0; // 1027, K
    int m_nDirEvaporazione = 0;       // 1: the pressure was given last
    int m_nDirCondensazione = 0;

    CSelEdit* m_alimentazione = nullptr;
    CEditHNum* m_editTEvaporazione = nullptr;
    CEditHNum* m_editPEvaporazione = nullptr;
    CEditHNum* m_editTCondensazione = nullptr;
    CEditHNum* m_editSurriscaldamento = nullptr;
    CEditHNum* m_editSottoraffreddamento = nullptr;
    CSelEdit* m_configCircuiti = nullptr;

protected:
    bool event(QEvent* evento) override;

private:
    void CreaControlliEvap();
    // The form read and checked (the pairs in step first); refusals said.
    bool LeggiModulo();
    CColonneEvap ColonneDalModulo() const;
    std::unique_ptr<CColonneCalcolo> ColonneDaMemorizzare() const override;
    bool Sovralimentato() const;

    std::unique_ptr<refrigeranti::CFreon> m_freon;
    CColonneEvap m_colonne;
    std::vector<QWidget*> m_soloEspansioneDiretta;
};
