#include "CPrintStatus.h"

#include "CGenPrint.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "TestiReport.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CPrintStatus::CPrintStatus(QWidget* genitore)
    : QDialog(genitore), m_testo(new QLabel(this)), m_pagina(new QLabel(this)), m_percento(new QLabel(this)),
      m_progresso(new QProgressBar(this))
{
    setWindowTitle(TestoControllo(TR_TITOLO_STAMPA, "Printing"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(false);
    ImpostaIdControllo(m_testo, 1038);
    ImpostaIdControllo(m_pagina, 1039);
    ImpostaIdControllo(m_percento, 1037);
    ImpostaIdControllo(m_progresso, 1009);
    m_progresso->setTextVisible(false);
    m_percento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_percento->setMinimumWidth(m_percento->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 4);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Cancel), IDCANCEL);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(TestoControllo(TC_ANNULLA, "&Cancel"));
    connect(pulsanti, &QDialogButtonBox::rejected, this, &CPrintStatus::reject);

    auto* barra = new QHBoxLayout;
    barra->addWidget(m_percento);
    barra->addWidget(m_progresso, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_testo);
    layout->addWidget(m_pagina);
    layout->addLayout(barra);
    layout->addWidget(pulsanti);
    setMinimumWidth(360);
}

void CPrintStatus::Imposta(const QString& lavoro, const QString& stampante, const QString& porta)
{
    setWindowTitle(TestoControllo(TR_STAMPA_IN_CORSO, "Printing %1 ...").arg(lavoro));
    m_testo->setText(TestoControllo(TR_STAMPA_SU, "PRN: %1 on %2").arg(stampante, porta));
}

void CPrintStatus::Pagina(int pagina, int prima, int ultima)
{
    const int totale = std::max(1, ultima - prima + 1);
    const int fatte = pagina - prima;
    m_progresso->setRange(0, totale);
    m_progresso->setValue(fatte);
    m_percento->setText(QStringLiteral("%1 %").arg(100 * fatte / totale));
    m_pagina->setText(TestoControllo(TR_PAGINA_DI, "Page %1 of %2").arg(pagina).arg(ultima));
}

void CPrintStatus::reject()
{
    g_bAnnullaStampa = true;
    QDialog::reject();
}
