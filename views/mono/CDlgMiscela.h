#pragma once
#include <QDialog>
#include <array>
#include <memory>

#include "CMisceleLiq.h"

class ADOConn;
class CDAOCombo;
class CEditHNum;
class QLabel;
class QPushButton;
class QRadioButton;

// A liquid mixture of up to six components of the components database
// (comp), given in kg or in % by mass, worked out at a pressure and a
// temperature: the share of each component in the liquid and in the vapour
// phase, and the properties of both phases. The dialog works on a copy of
// the caller's mixture: OK gives the caller the mixture last worked out,
// Cancel leaves the caller's mixture as it was. OK is enabled only by a
// calculation that resolved the mixture.
class CDlgMiscela : public QDialog {
    Q_OBJECT
public:
    enum : int {
        ID_PRESSIONE = 1017, ID_TEMPERATURA = 1018, ID_KG = 1019, ID_PERC = 1033, ID_COMPONENTE = 1010,
        ID_XL = 1051, ID_XV = 1052, ID_QUOTA_LIQUIDO = 1063, ID_QUOTA_VAPORE = 1064,
        ID_LIQUIDO = 1025, ID_VAPORE = 1029, ID_RADIO_KG = 1197, ID_RADIO_PERC = 1198,
        ID_CALCOLA = 1144, ID_ARIA = 1145, ID_FASE = 1065,
    };
    static constexpr int RIGHE = 6;

    // `comp`: the components database (opened by the dialog from the shared
    // folder when null).
    explicit CDlgMiscela(QWidget* genitore = nullptr, ADOConn* comp = nullptr);
    ~CDlgMiscela() override;

    // Button "Calcola": the mixture of the rows worked out.
    void OnCalcola();
    // Button "Aria": dry air in % by mass in rows 1 to 4.
    void OnAria();
    // "kg" or "% Peso": enables the column of the chosen form.
    void AbilitaRighe();

    // The caller's mixture (set before the dialog is shown; not owned).
    CMisceleLiq* m_pMiscela = nullptr;

    double m_pressione = 0.0;    // bar absolute
    double m_temperatura = 0.0;  // °C
    std::array<double, RIGHE> m_kg{};
    std::array<double, RIGHE> m_perc{};
    double m_totale = 0.0;
    std::array<double, CMisceleLiq::kMaxComponenti> m_xl{};
    std::array<double, CMisceleLiq::kMaxComponenti> m_xv{};
    // (liquid, vapour) pairs: viscosity Pa s, specific heat J/kg K, density
    // kg/m3, conductivity W/m K, phase share.
    std::array<CMisceleLiq::Coppia, 5> m_proprieta{};
    // Phase indicator of the last calculation: -1 unresolved, 0 vapour
    // (the vapour values apply), else liquid.
    double m_stato = -1.0;

    // The mixture as the dialog last worked it out.
    const CMisceleLiq& Miscela() const { return m_miscela; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void OnInitDialog();
    bool LeggiForm();
    void ScriviForm();
    QString TestoFase() const;

    std::unique_ptr<ADOConn> m_connPropria;
    ADOConn* m_pConn;
    CMisceleLiq m_miscela;
    std::array<CDAOCombo*, RIGHE> m_comboComp{};
    std::array<CEditHNum*, RIGHE> m_editKg{};
    std::array<CEditHNum*, RIGHE> m_editPerc{};
    std::array<CEditHNum*, RIGHE> m_editXl{};
    std::array<CEditHNum*, RIGHE> m_editXv{};
    CEditHNum* m_editPressione;
    CEditHNum* m_editTemperatura;
    std::array<CEditHNum*, 4> m_editLiquido{};  // density, viscosity, conductivity, specific heat
    std::array<CEditHNum*, 4> m_editVapore{};
    CEditHNum* m_editQuotaLiquido;
    CEditHNum* m_editQuotaVapore;
    QLabel* m_lblFase;
    QRadioButton* m_radioKg;
    QRadioButton* m_radioPerc;
    QPushButton* m_btnOk;
    bool m_bIniziato = false;
};
