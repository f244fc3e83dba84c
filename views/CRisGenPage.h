#pragma once
#include "CContestoRisultati.h"
#include "CPaginaRisultati.h"

class QCheckBox;
class QPushButton;

// General page of the results sheet: capacity, the coil, the air and tube
// sides with their flows, velocities, pressure drops and temperatures, the
// second operating point, the minimum coil, the tube-side Reynolds numbers;
// in SI or imperial units. Flows show in the unit the user chose for them
// (a mass flow never as a volume), values rounded for display only.
class CRisGenPage : public CPaginaRisultati {
    Q_OBJECT
public:
    // Control ids of the page's own commands.
    enum { ID_PREZZI = 1353, ID_VENTILATORE = 1354, ID_UNITA_IMPERIALI = 1222 };

    CRisGenPage(const CContestoRisultati& contesto, QWidget* genitore = nullptr);

    // What the sheet hands over, then the page's initialisation.
    void Imposta(const risultato* r, const risultato* r2, long tempoCalcolo, int tipo);

    bool UnitaSI() const { return m_bUnitaSI; }
    // The units check box: SI when it is not ticked.
    void OnUnitaImperiali();
    void OnPrezzi();
    void OnVentilatore();

private:
    void Costruisci();
    void CalcolaPortate();
    void Reynolds();
    void ImpostaPulsanti();
    void MostraValori();
    void MostraSecondoPunto();
    void Colori();
    bool SecondoPunto() const;

    const CContestoRisultati& m_contesto;
    const risultato* m_pRisultato = nullptr;
    const risultato* m_pRisultato2 = nullptr;
    long m_tempoCalcolo = 0;
    int m_nTipo = -1;
    bool m_bUnitaSI = true;

    double m_portataAria = 0.0;
    QString m_unitaPortataAria;
    double m_portataLiquido = 0.0;
    QString m_unitaPortataLiquido;
    double m_potenzaKW = 0.0;
    double m_potenzaKcal = 0.0;

    QCheckBox* m_imperiali = nullptr;
    QPushButton* m_prezzi = nullptr;
    QPushButton* m_ventilatore = nullptr;
};
