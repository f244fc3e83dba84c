#pragma once
#include "CPaginaProprieta.h"
#include "CStampaProprieta.h"

class CDAOCombo;
class CPresCombo;
class QComboBox;

// Humid gases page of the property calculator: moist air, nitrogen, argon,
// steam and the solvent vapours in their carrier gas, at a pressure (in the
// unit chosen), a dry-bulb temperature and a humidity given as relative
// humidity, dew point, absolute humidity or wet bulb. Shows the density,
// conductivity, specific heat, viscosity (SI and technical units), enthalpy,
// wet-bulb and dew temperatures, saturation pressure and absolute humidity.
class CServPage1 : public CPaginaProprieta {
    Q_OBJECT
public:
    enum {
        ID_GAS = 1014, ID_UNITA_PRESSIONE = 1010, ID_TIPO_UMIDITA = 1013, ID_PRESSIONE = 1017,
        ID_TEMPERATURA = 1018, ID_UMIDITA = 1019, ID_UMIDITA_RELATIVA = 1030, ID_ENTALPIA = 1020,
        ID_ENTALPIA_KCAL = 1021, ID_BULBO_UMIDO = 1024, ID_RUGIADA = 1023, ID_P_SATURAZIONE = 1029,
        ID_UMIDITA_ASSOLUTA = 1025, ID_DENSITA = 1022, ID_DENSITA2 = 1031, ID_CONDUCIBILITA = 1028,
        ID_CONDUCIBILITA_KCAL = 1034, ID_CALORE_SPECIFICO = 1027, ID_CALORE_SPECIFICO_KCAL = 1033,
        ID_VISCOSITA = 1026, ID_VISCOSITA_CP = 1032, ID_UNITA_UMIDITA = 1191, ID_L_UMIDITA_RELATIVA = 1192,
        ID_U_UMIDITA_RELATIVA = 1193,
    };
    // Humidity kinds of list 1013.
    enum { UR = 0, RUGIADA = 1, ASSOLUTA = 2, BULBO_UMIDO = 3 };

    explicit CServPage1(QWidget* genitore = nullptr);

    void OnCalcola() override;
    void OnStampa() override;
    void CaricaTesti() override;
    void OnTipoUmidita();

    // The report's data from the last calculation.
    CDatiStampaProprieta DatiStampa() const;

private:
    void Costruisci();
    void MostraValori(bool conRugiada);
    void MostraUmiditaRelativa(bool mostra);

    CDAOCombo* m_cbGas;
    CPresCombo* m_cbUnitaPressione;
    QComboBox* m_cbTipoUmidita;

    double m_pressione = 1.013;
    double m_temperatura = 0.0;
    double m_umidita = 0.0;
    double m_umiditaRelativa = 0.0;
    double m_entalpia = 0.0;
    double m_entalpiaKcal = 0.0;
    double m_tBulboUmido = 0.0;
    double m_tRugiada = 0.0;
    double m_pSaturazione = 0.0;
    double m_umiditaAssoluta = 0.0;
    double m_densita = 0.0;
    double m_densita2 = 0.0;
    double m_conducibilita = 0.0;
    double m_conducibilitaKcal = 0.0;
    double m_caloreSpecifico = 0.0;
    double m_caloreSpecificoKcal = 0.0;
    double m_viscosita = 0.0;
    double m_viscositaCP = 0.0;
};
