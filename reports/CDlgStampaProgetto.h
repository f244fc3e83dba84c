#pragma once
#include "CDlgStampa.h"

// Print options of the print-all report: the layout, the print language and
// the outputs.
class CDlgStampaProgetto : public CDlgStampa {
    Q_OBJECT
public:
    CDlgStampaProgetto(CDocumentoReport* documento, CAmbienteReport ambiente, QWidget* genitore = nullptr);

    void OnInitDialog() override;
    void accept() override;

private:
    CDAOCombo* m_comboLingue;
};
