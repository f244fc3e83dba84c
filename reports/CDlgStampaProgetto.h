#pragma once
#include "CDlgStampa.h"

// Print options of the print-all report: the outputs. Each calculation
// prints as its own print printed it (its sheet, language, terms and
// currency), which the window says in place of a layout and a language.
class CDlgStampaProgetto : public CDlgStampa {
    Q_OBJECT
public:
    CDlgStampaProgetto(CDocumentoReport* documento, CAmbienteReport ambiente, QWidget* genitore = nullptr);
};
