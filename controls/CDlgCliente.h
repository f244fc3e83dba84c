#pragma once
#include <QDialog>

class ADOConn;
class CDAOCombo;

// Picks a customer of the running edition (list 1010); the customer id goes
// in and out through m_nIdCliente.
class CDlgCliente : public QDialog {
    Q_OBJECT
public:
    CDlgCliente(ADOConn* connBatterie, QWidget* genitore = nullptr);

    int m_nIdCliente = -1;

    // Fills the list and selects m_nIdCliente; called when the dialog is run.
    void OnInitDialog();
    void accept() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    ADOConn* m_pConn;
    CDAOCombo* m_comboClienti;
    bool m_bIniziato = false;
};
