#include "CDlgCliente.h"

#include "CDAOCombo.h"
#include "CPluvinaApp.h"
#include "IdControllo.h"
#include "TestiControlli.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

CDlgCliente::CDlgCliente(ADOConn* connBatterie, QWidget* genitore)
    : QDialog(genitore), m_pConn(connBatterie), m_comboClienti(new CDAOCombo(this))
{
    setWindowTitle(TestoControllo(74710, "Customer selection"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ImpostaIdControllo(m_comboClienti, 1010);
    m_comboClienti->setMinimumContentsLength(30);
    auto* campi = new QFormLayout;
    campi->addRow(TestoControllo(20010, "Customer"), m_comboClienti);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(pulsanti);
}

void CDlgCliente::showEvent(QShowEvent* evento)
{
    if (!m_bIniziato)
        OnInitDialog();
    QDialog::showEvent(evento);
}

void CDlgCliente::OnInitDialog()
{
    m_bIniziato = true;
    m_comboClienti->SetColumns(m_pConn, 0, 1);
    m_comboClienti->SetTestiLingua(TC_BASE_CLIENTE);
    if (m_comboClienti->Open(QStringLiteral("SELECT * FROM CLIENTI WHERE DITTA = %1 ORDER BY RAGIONESOCIALE").arg(g_nDitta),
                             CDAOCombo::SORGENTE_SQL))
        m_comboClienti->Load();
    m_comboClienti->SelectValue(m_nIdCliente);
}

void CDlgCliente::accept()
{
    m_nIdCliente = static_cast<int>(m_comboClienti->RetrieveValue());
    QDialog::accept();
}
