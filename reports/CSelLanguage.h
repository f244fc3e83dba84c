#pragma once
#include <QDialog>
#include <QString>

#include "CAmbienteReport.h"

class CDAOCombo;

// Asks the language a property page is printed in: the languages of the
// language database, the configuration's print language (Options\StampaLang)
// chosen at the start. The choice is not stored.
class CSelLanguage : public QDialog {
    Q_OBJECT
public:
    explicit CSelLanguage(CAmbienteReport ambiente, QWidget* genitore = nullptr);

    void accept() override;

    QString m_strLingua; // output: the chosen language's name
    CDAOCombo* Combo() const { return m_combo; }

private:
    CAmbienteReport m_ambiente;
    CDAOCombo* m_combo;
};
