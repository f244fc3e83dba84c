#include "CCalcoloOpt.h"

#include "CCalcopt2.h"
#include "CPluvinaApp.h"
#include "TestiControlli.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString SETTINGS = QStringLiteral("Settings");
const QString PAGINA = QStringLiteral("Calcolo");

} // namespace

CCalcoloOpt::CCalcoloOpt(const QString& titolo, QWidget* genitore, int pagina)
    : QDialog(genitore), m_pagina(new CCalcopt2), m_schede(new QTabWidget(this))
{
    setWindowTitle(titolo);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_schede->addTab(m_pagina, m_pagina->windowTitle());
    m_schede->setCurrentIndex(pagina);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CCalcoloOpt::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_schede);
    layout->addWidget(pulsanti);
}

void CCalcoloOpt::showEvent(QShowEvent* evento)
{
    if (!m_bIniziato) {
        m_bIniziato = true;
        m_pagina->m_bVapore = m_bVapore;
        m_pagina->m_nTipoBatteria = m_nTipoBatteria;
        m_pagina->OnInitDialog();
        const int pagina = theApp().GetProfileInt(SETTINGS, PAGINA, 0);
        m_schede->setCurrentIndex(pagina >= 0 && pagina < m_schede->count() ? pagina : 0);
        setWindowTitle(TestoControllo(70330, "Calculation options"));
    }
    QDialog::showEvent(evento);
}

void CCalcoloOpt::accept()
{
    // A value that does not fit keeps the sheet open: nothing is written.
    if (!m_pagina->OnOK())
        return;
    theApp().WriteProfileInt(SETTINGS, PAGINA, m_schede->currentIndex());
    QDialog::accept();
}
