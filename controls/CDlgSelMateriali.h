#pragma once
#include <QDialog>

class ADOConn;
class CDAOCombo;
struct geom;

// Picks the tube (list 1010) and fin (list 1011) sub-materials whose names a
// report prints: the variants of the coil's tube and fin materials, or the
// plain material itself, which is offered last and selected. The header and
// frame lists (1012, 1013) stay off.
class CDlgSelMateriali : public QDialog {
    Q_OBJECT
public:
    CDlgSelMateriali(ADOConn* connBatterie, const geom& geometria, QWidget* genitore = nullptr);

    QString m_strAletta;
    QString m_strTubo;

    void OnInitDialog();
    void accept() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void CaricaVarianti(CDAOCombo* combo, int tipoMateriale, int gruppo, long idTestoMateriale);

    ADOConn* m_pConn;
    const geom& m_geom;
    CDAOCombo* m_comboTelaio;
    CDAOCombo* m_comboCollettore;
    CDAOCombo* m_comboAletta;
    CDAOCombo* m_comboTubo;
    bool m_bIniziato = false;
};
