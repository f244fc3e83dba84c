#pragma once
#include <QDialog>
#include <QString>

class CDAOCombo;
class CEditHNum;
struct dim;

// The air side as a carrier gas with the vapour of a solvent: the gas and
// the vapour with their mass flows. OK writes the two components into the
// gas mixture of the operating conditions and works out the relative
// saturation of the vapour at the screen's air temperature; the screen then
// takes back the temperature, that humidity and the composition text.
// Cancel, or a refused OK, leaves the mixture as it was.
class CSolventiInputDlg : public QDialog {
    Q_OBJECT
public:
    enum : int {
        ID_GAS = 1010, ID_VAPORE = 1013, ID_PORTATA_GAS = 1017, ID_PORTATA_VAPORE = 1018, ID_VOLUME = 1019,
        ID_CONTENUTO = 1020, ID_TEMPERATURA = 1021,
    };

    // `d`: the operating conditions whose gas mixture the dialog edits.
    explicit CSolventiInputDlg(dim& d, QWidget* genitore = nullptr);

    QString m_strComposizione;      // gas + " + " + vapour
    double m_umiditaRelativa = 0.0; // relative saturation of the vapour, %
    int m_portataGas = 0;           // kg/h
    int m_portataVapore = 0;        // kg/h
    int m_volumeTotale = 0;         // m3/h
    int m_contenutoVapore = 0;      // g/m3
    double m_temperatura = 0.0;     // °C

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void OnInitDialog();
    bool LeggiForm();
    void ScriviForm();

    dim& m_dim;
    CDAOCombo* m_comboGas;
    CDAOCombo* m_comboVapore;
    CEditHNum* m_editPortataGas;
    CEditHNum* m_editPortataVapore;
    CEditHNum* m_editVolume;
    CEditHNum* m_editContenuto;
    CEditHNum* m_editTemperatura;
    bool m_bIniziato = false;
};
