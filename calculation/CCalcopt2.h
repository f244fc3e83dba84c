#pragma once
#include <QWidget>

class CDAOCombo;
class CEditHNum;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The page of the calculation options: gas-side working pressure and its
// unit, the safety margins, the fouling factors, tubes per circuit not fixed,
// automatic fin pitch, the flow arrangement, the connection side and the
// liquid pressure drop at the mean temperature. It shows the calculation
// settings and writes them back on OK.
class CCalcopt2 : public QWidget {
    Q_OBJECT
public:
    explicit CCalcopt2(QWidget* genitore = nullptr);

    CEditHNum* m_editPressione;
    CDAOCombo* m_comboUnita;
    CEditHNum* m_editFoulingTubi;
    CEditHNum* m_editSicurezzaPotenza;
    CEditHNum* m_editSicurezzaSuperficie;
    CEditHNum* m_editFoulingGas;
    double m_dPressione = 0.0; // the pressure shown, in the selected unit
    bool m_bVapore = false;
    int m_nTipoBatteria = 1;

    void OnInitDialog();
    // Writes the settings from the controls; false, with the field's reason
    // shown and nothing written, when a value does not fit.
    bool OnOK();
    void RipristinaDefault();
    // Shows the stored pressure in the unit of list item `indice`.
    void ConvertiDaBar(int indice);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void MostraImpostazioni();
    void LimitiPressione(int indice);

    QCheckBox* m_checkTubi;
    QCheckBox* m_checkPasso;
    QCheckBox* m_checkDpMedia;
    QRadioButton* m_radioControcorrente;
    QRadioButton* m_radioEquicorrente;
    QRadioButton* m_radioCrociate;
    QRadioButton* m_radioStessoLato;
    QRadioButton* m_radioLatiOpposti;
};
