#include "CDlgStampaProgetto.h"

#include "CDAOCombo.h"
#include "CEditH.h"
#include "IdControllo.h"
#include "TestiReport.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CDlgStampaProgetto::CDlgStampaProgetto(CDocumentoReport* documento, CAmbienteReport ambiente, QWidget* genitore)
    : CDlgStampa(254, documento, std::move(ambiente), genitore), m_comboLingue(new CDAOCombo(this))
{
    ImpostaIdControllo(m_comboLingue, 1010);
    auto* etichettaLingua = new QLabel(TestoControllo(30110, "Stampa in ..."), this);
    ImpostaIdControllo(etichettaLingua, 1074);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(Usa(m_etichettaReport));
    sinistra->addWidget(Usa(m_listReport), 1);
    sinistra->addWidget(etichettaLingua);
    sinistra->addWidget(m_comboLingue);

    QGroupBox* uscite = GruppoUscite({m_chkAnteprima, m_chkPdf, m_chkStampantePdf, m_chkRtf, m_chkFax});

    Componi(sinistra, uscite);
    setWindowTitle(TestoControllo(70310, "Stampa risultato calcolo"));
    setMinimumWidth(520);
}

void CDlgStampaProgetto::OnInitDialog()
{
    CDlgStampa::OnInitDialog();
    CaricaLingue(m_comboLingue);
}

void CDlgStampaProgetto::accept()
{
    m_strLingua = m_comboLingue->currentText();
    OnOKBase();
}
