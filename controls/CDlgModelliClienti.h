#pragma once
#include "ModelloCliente.h"

#include <QDialog>

class ADOConn;
class CDAOCombo;
class QLabel;

// Picks a customer's standard model (a width model "B", list 1013, and a
// height model "H", list 1014) and the execution drawing (list 1010); label
// 1237 shows the size. OK writes the choice into the model and the model
// text ("width/height") into m_strModello.
class CDlgModelliClienti : public QDialog {
    Q_OBJECT
public:
    CDlgModelliClienti(ADOConn* connBatterie, ADOConn* connDisegni, ModelloCliente& modello,
                       QWidget* genitore = nullptr);

    QString m_strModello;

    void OnInitDialog();
    void accept() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void MostraDimensioni();
    void ApriModelli(CDAOCombo* combo, const QString& condizione);

    ADOConn* m_pConnBatterie;
    ADOConn* m_pConnDisegni;
    ModelloCliente& m_modello;
    CDAOCombo* m_comboAltezza;
    CDAOCombo* m_comboDisegni;
    CDAOCombo* m_comboLarghezza;
    QLabel* m_lblDimensioni;
    bool m_bIniziato = false;
};
