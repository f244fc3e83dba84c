#pragma once
#include "CContestoRisultati.h"
#include "CPaginaRisultati.h"

class CDAOCombo;
class CEditHNum;
class QRadioButton;

// Further-information page of the results sheet: exchange surfaces and
// coefficients, the engine's table of coefficients, capacities, efficiencies
// and air-side numbers, the liquid velocity in the outlet header, the
// droplet separator with its air pressure drop and the coil's design limits,
// which the user may change here. The separator and design limits go back
// into the settings and the caller's limits when the sheet closes (SalvaDati).
class CRisMoreInfoPage : public CPaginaRisultati {
    Q_OBJECT
public:
    enum {
        ID_NESSUNO = 1197, ID_TRE_PIEGHE = 1198, ID_CINQUE_PIEGHE = 1199, ID_PED = 1144, ID_RESET = 1430,
        ID_PRESSIONE_MAX = 1069, ID_PRESSIONE_LAVORO = 1070, ID_T_MAX = 1071, ID_T_MIN = 1072,
        ID_FLANGIA_INGRESSO = 1010, ID_FLANGIA_USCITA = 1011,
    };

    CRisMoreInfoPage(const CContestoRisultati& contesto, QWidget* genitore = nullptr);

    void Imposta(const risultato* r, int tipo);

    // Reads the page back into the design limits and the settings: the
    // separator, the flanged fittings. A design limit that is not a number
    // is named to the user and keeps its value; false then.
    bool SalvaDati();
    // Whether the user has seen the page (only then does closing store it).
    bool Mostrata() const { return m_bMostrata; }

    void OnSeparatore(int tipo);
    void OnPED();
    void OnFlangiaCambiata();
    void OnReset();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Costruisci();
    void MostraValori();
    void MostraLimiti();
    void CalcolaPerditeAttacchi();
    ImpostazioniCalcolo& Impostazioni() const;

    const CContestoRisultati& m_contesto;
    const risultato* m_pRisultato = nullptr;
    int m_nTipo = -1;
    bool m_bMostrata = false;

    int m_dpRaccordoIngresso = 0;
    int m_dpRaccordoUscita = 0;
    int m_dpSeparatore = 0;

    QRadioButton* m_nessuno = nullptr;
    QRadioButton* m_trePieghe = nullptr;
    QRadioButton* m_cinquePieghe = nullptr;
    CDAOCombo* m_flangiaIngresso = nullptr;
    CDAOCombo* m_flangiaUscita = nullptr;
    QWidget* m_velocitaCollettore = nullptr; // the outlet header's liquid velocity, caption and value
};
