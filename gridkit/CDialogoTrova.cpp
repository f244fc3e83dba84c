#include "CDialogoTrova.h"

#include "CGrigliaWnd.h"
#include "Interazione.h"
#include "TestiGriglia.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDialogoTrova::CDialogoTrova(CGrigliaWnd* griglia)
    : QDialog(griglia)
    , m_griglia(griglia)
    , m_testo(new QLineEdit(this))
    , m_maiuscole(new QCheckBox(TestoGriglia(TG_MAIUSCOLE), this))
    , m_cellaIntera(new QCheckBox(TestoGriglia(TG_CELLA_INTERA), this))
    , m_versoAlto(new QCheckBox(TestoGriglia(TG_VERSO_ALTO), this))
{
    setWindowTitle(TestoGriglia(TG_TROVA));
    m_testo->setObjectName(QStringLiteral("testo"));
    m_maiuscole->setObjectName(QStringLiteral("maiuscole"));
    m_cellaIntera->setObjectName(QStringLiteral("cellaIntera"));
    m_versoAlto->setObjectName(QStringLiteral("versoAlto"));

    auto* campi = new QFormLayout;
    campi->addRow(TestoGriglia(TG_TESTO_DA_CERCARE), m_testo);
    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* trova = pulsanti->addButton(TestoGriglia(TG_TROVA_SUCCESSIVO), QDialogButtonBox::ActionRole);
    trova->setObjectName(QStringLiteral("trovaSuccessivo"));
    trova->setDefault(true);
    QPushButton* chiudi = pulsanti->addButton(TestoGriglia(TG_CHIUDI), QDialogButtonBox::RejectRole);
    chiudi->setObjectName(QStringLiteral("chiudi"));
    connect(trova, &QPushButton::clicked, this, &CDialogoTrova::TrovaSuccessivo);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(m_maiuscole);
    layout->addWidget(m_cellaIntera);
    layout->addWidget(m_versoAlto);
    layout->addWidget(pulsanti);
}

bool CDialogoTrova::TrovaSuccessivo()
{
    const QString testo = m_testo->text();
    if (testo.isEmpty())
        return false;
    CGrigliaWnd::OpzioniTrova o;
    o.maiuscole = m_maiuscole->isChecked();
    o.cellaIntera = m_cellaIntera->isChecked();
    o.versoAlto = m_versoAlto->isChecked();
    if (m_griglia->Trova(testo, o))
        return true;
    MessageBox(TestoGriglia(TG_NON_TROVATO).arg(testo), windowTitle(), MB_OK | MB_ICONINFORMATION, this);
    return false;
}
