#pragma once
#include "CPaginaProprieta.h"
#include "CStampaProprieta.h"

class ADOConn;
class CLiquidiCombo;
class CPresCombo;
class QTableWidget;

// Two-phase fluids page of the property calculator: for a refrigerant or
// steam and a pressure (in the unit chosen; 0 means "at the saturation
// temperature typed"), the saturation pressure and temperature, bubble and
// dew temperatures, saturated enthalpies and latent heat, and a table of the
// saturated liquid's, the saturated vapour's and (above saturation) the
// superheated vapour's density, conductivity, viscosity and specific heat.
class CServPage3 : public CPaginaProprieta {
    Q_OBJECT
public:
    enum {
        ID_PRESSIONE = 1017, ID_TEMPERATURA = 1018, ID_UNITA_PRESSIONE = 1010, ID_FLUIDO = 1013,
        ID_P_SATURAZIONE = 1029, ID_T_SATURAZIONE = 1030, ID_H_LIQUIDO = 1020, ID_H_LIQUIDO_KCAL = 1021,
        ID_H_VAPORE = 1025, ID_H_VAPORE_KCAL = 1043, ID_CALORE_LATENTE = 1022, ID_CALORE_LATENTE_KCAL = 1023,
        ID_T_BOLLA = 1031, ID_T_RUGIADA = 1032, ID_TABELLA = 1041, ID_L_T_SATURAZIONE = 1190,
        ID_U_T_SATURAZIONE = 1368,
    };

    CServPage3(ADOConn* connBatterie, QWidget* genitore = nullptr);

    void OnCalcola() override;
    void OnStampa() override;
    void CaricaTesti() override;
    // The saturation temperature is hidden for the blends whose saturation is a range.
    void OnLiquidoAggiorna();

    CDatiStampaProprieta DatiStampa() const;
    QTableWidget* Tabella() const { return m_tabella; }
    // The text of a property cell: row 2 saturated liquid, 3 saturated vapour,
    // 4 superheated vapour; columns 1 to 6.
    QString Cella(int riga, int colonna) const;

protected:
    bool event(QEvent* evento) override;

private:
    void Costruisci(ADOConn* connBatterie);
    void MostraValori();

    CLiquidiCombo* m_cbFluido;
    CPresCombo* m_cbUnitaPressione;
    QTableWidget* m_tabella;

    double m_pressione = 0.0;
    double m_temperatura = 0.0;
    double m_pSaturazione = 0.0;
    double m_tSaturazione = 0.0;
    double m_hLiquido = 0.0;
    double m_hLiquidoKcal = 0.0;
    double m_hVapore = 0.0;
    double m_hVaporeKcal = 0.0;
    double m_caloreLatente = 0.0;
    double m_caloreLatenteKcal = 0.0;
    double m_tGorgogliamento = 0.0;
    double m_tRugiada = 0.0;
};
