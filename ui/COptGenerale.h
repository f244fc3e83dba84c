#pragma once
#include "CPaginaOpzioni.h"

class CCampoPercorso;
class CDAOCombo;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// General options: operator, edition, working and print language, shared
// database and PDF folders, extra logo, fax printer, report options. Saved on
// OK and when the user leaves the page. The shared folder must hold the
// calculation database: it is checked when the user leaves the field and at
// OK, never while typing.
class COptGenerale : public CPaginaOpzioni {
    Q_OBJECT
public:
    explicit COptGenerale(QWidget* genitore = nullptr);

    bool Valida() override;
    bool OnOK() override
    {
        Salva();
        return true;
    }
    void OnKillActive() override { Salva(); }

    // "Set default path".
    void OnPercorsiPredefiniti();

    QLineEdit* m_utente;
    QComboBox* m_ditta;
    QLabel* m_etichettaDitta;
    CDAOCombo* m_lingua;
    CDAOCombo* m_linguaStampa;
    CCampoPercorso* m_cartellaCondivisa;
    CCampoPercorso* m_cartellaPdf;
    CCampoPercorso* m_logo;
    QLineEdit* m_nomeCompleto;
    // In the LUMO edition without prices: where the company turns them on.
    QLabel* m_prezziLumo = nullptr;
    QCheckBox* m_battMin;
    QCheckBox* m_progetti;
    QRadioButton* m_excel97;
    QRadioButton* m_excel2007;
    QComboBox* m_fax;

private:
    void Salva();
};
