#pragma once
#include "CPaginaProprieta.h"
#include "CStampaProprieta.h"

class ADOConn;
class CLiquidiCombo;
class QComboBox;
class QLabel;
class QTableWidget;

// Single-phase liquids page of the property calculator: for a liquid of the
// coil database (water with a glycol or brine and its percentage) at a
// temperature, the density, conductivity, specific heat and viscosity in SI
// and technical units, and, for water, the user-defined liquids of the
// calculation database. A temperature outside the liquid's range shows the
// values at the nearest limit, marked, with the range.
class CServPage2 : public CPaginaProprieta {
    Q_OBJECT
public:
    enum {
        ID_LIQUIDO = 1010, ID_GLICOLE = 1013, ID_TEMPERATURA = 1018, ID_PERCENTUALE = 1019,
        ID_U_PERCENTUALE = 1191, ID_DENSITA = 1022, ID_CONDUCIBILITA = 1028, ID_CALORE_SPECIFICO = 1027,
        ID_VISCOSITA = 1026, ID_DENSITA2 = 1031, ID_CONDUCIBILITA2 = 1034, ID_CALORE_SPECIFICO2 = 1033,
        ID_VISCOSITA2 = 1032, ID_ALTRI_LIQUIDI = 1041, ID_FUORI_CAMPO = 1042,
    };

    CServPage2(ADOConn* connBatterie, ADOConn* connCalcoli, QWidget* genitore = nullptr);

    void OnCalcola() override;
    void OnStampa() override;
    void CaricaTesti() override;
    // The glycol controls and the user liquids only with water.
    void OnLiquidoAggiorna();

    CDatiStampaProprieta DatiStampa() const;
    QTableWidget* AltriLiquidi() const { return m_altriLiquidi; }

protected:
    bool event(QEvent* evento) override;

private:
    void Costruisci(ADOConn* connBatterie);
    void CaricaAltriLiquidi(ADOConn* connCalcoli);
    void MostraValori(bool fuoriCampo);

    CLiquidiCombo* m_cbLiquido;
    QComboBox* m_cbGlicole;
    QTableWidget* m_altriLiquidi = nullptr;
    QLabel* m_fuoriCampo;

    double m_temperatura = 0.0;
    double m_glicole = 0.0;
    double m_densita = 0.0;
    double m_conducibilita = 0.0;
    double m_caloreSpecifico = 0.0;
    double m_viscosita = 0.0;
    double m_densita2 = 0.0;
    double m_conducibilita2 = 0.0;
    double m_caloreSpecifico2 = 0.0;
    double m_viscosita2 = 0.0;
};
