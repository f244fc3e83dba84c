#pragma once
#include <QDialog>

class ADOConn;
class CCollCombo;
class CDAOCombo;
class CEditHNum;
class QRadioButton;
struct geom;

// Header and connection sizes of a coil: chosen by the construction rules
// (automatic) or set by hand: header type, inlet and outlet header size and
// count, inlet and outlet connection size and count. The dialog works on its
// own values; OK writes them into the coil and the automatic-sizing setting,
// Cancel changes nothing.
class CInputDiamCollDlg : public QDialog {
    Q_OBJECT
public:
    enum : int {
        ID_AUTOMATICO = 1197, ID_MANUALE = 1198, ID_TIPO = 1010,
        ID_COLLETTORE_IN = 1013, ID_COLLETTORE_OUT = 1033, ID_ATTACCO_IN = 1014, ID_ATTACCO_OUT = 1034,
        ID_N_COLLETTORI_IN = 1018, ID_N_COLLETTORI_OUT = 1019, ID_N_ATTACCHI_IN = 1020, ID_N_ATTACCHI_OUT = 1021,
    };

    // `materiale`: the header material of the screen (-1 none); `tipoBatteria`
    // 1 single-phase, 2 evaporator, 3 condenser; `espansioneDiretta`: a
    // direct-expansion evaporator, fed through distributors (no inlet header);
    // `monofase`: the document holds a single-phase calculation.
    CInputDiamCollDlg(geom& g, int materiale, int tipoBatteria, bool espansioneDiretta, bool monofase,
                      ADOConn* batterie, QWidget* genitore = nullptr);

    void OnAutomatico();
    void OnManuale();
    void accept() override;

    QRadioButton* m_radioAutomatico = nullptr;
    QRadioButton* m_radioManuale = nullptr;
    CDAOCombo* m_comboTipo = nullptr;
    CCollCombo* m_collettoreIn = nullptr;
    CCollCombo* m_collettoreOut = nullptr;
    CCollCombo* m_attaccoIn = nullptr;
    CCollCombo* m_attaccoOut = nullptr;
    CEditHNum* m_nCollettoriIn = nullptr;
    CEditHNum* m_nCollettoriOut = nullptr;
    CEditHNum* m_nAttacchiIn = nullptr;
    CEditHNum* m_nAttacchiOut = nullptr;

private:
    void CaricaMisure();
    // The choices only the inlet side has are off for direct expansion.
    void AbilitaIngresso(bool abilita);

    geom& m_geom;
    int m_nMateriale;
    bool m_bEspansioneDiretta;
    bool m_bMonofase;
    ADOConn* m_batterie;
};
