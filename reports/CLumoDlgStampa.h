#pragma once
#include "CDlgStampa.h"

class CLabel;
class QGroupBox;

// Print options of the LUMO calculation report (and of the batch and export
// commands of every edition): the layout, customer, reference, position and
// notes, the print language, the sub-materials printed, the outputs and how
// the calculation is saved. m_bIntestazione and m_bSalvataggio hide the
// header and the save sections.
class CLumoDlgStampa : public CDlgStampa {
    Q_OBJECT
public:
    CLumoDlgStampa(CDocumentoReport* documento, CAmbienteReport ambiente, QWidget* genitore = nullptr);

    void OnInitDialog() override;
    void LeggiDati() override;
    void ScriviDati() override;
    void accept() override;
    // Of the offer's terms this window has the notes alone.
    std::optional<IntestazioneOfferta> IntestazioneScelta() const override
    {
        CondizioniOfferta condizioni;
        condizioni.note = m_strNote;
        return IntestazioneOfferta{m_strCliente, m_strRiferimento, m_strPosizione, condizioni};
    }
    void ApriCon(const std::optional<IntestazioneOfferta>& intestazione,
                 const std::optional<CondizioniOfferta>& condizioni) override;

    QString m_strNote;
    QString m_strCliente;
    QString m_strRiferimento;
    QString m_strPosizione;

private:
    void OnMateriali();

    CDAOCombo* m_comboLingue;
    CDAOCombo* m_comboClienti;
    QCheckBox* m_chkExcel;
    QPushButton* m_btnMateriali;
    QPushButton* m_btnFileHtml;
    QGroupBox* m_gruppoIntestazione;
    std::vector<CLabel*> m_etichette;
};
