#include "CServSheet.h"

#include "CProfilo.h"
#include "CServPage1.h"
#include "CServPage2.h"
#include "CServPage3.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "TestiViste.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr long TESTO_TITOLO = 170;
constexpr long TESTO_ANNULLA = 70080;
const QString SETTINGS = QStringLiteral("Settings");
const QString SERVIZI = QStringLiteral("Servizi");

} // namespace

CServSheet::CServSheet(const QString& titolo, QWidget* genitore, int pagina, const CArchiviStrumenti& archivi)
    : QDialog(genitore), m_archivi(archivi)
{
    setWindowTitle(titolo);
    m_schede = new QTabWidget(this);
    m_pagina3 = new CServPage3(m_archivi.batterie, this);
    m_pagina2 = new CServPage2(m_archivi.batterie, m_archivi.calcoli, this);
    m_pagina1 = new CServPage1(this);
    m_schede->addTab(m_pagina1, Testo(70800));
    m_schede->addTab(m_pagina2, Testo(70810));
    m_schede->addTab(m_pagina3, Testo(70820));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ImpostaIdControllo(ok, ID_OK);
    auto* annulla = new QPushButton(Testo(TESTO_ANNULLA), this);
    ImpostaIdControllo(annulla, ID_ANNULLA);
    for (QPushButton* p : {ok, annulla})
        p->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &CServSheet::OnChiudi);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_schede);
    layout->addLayout(pulsanti);

    // The sheet's own caption, and the page it was last closed on.
    setWindowTitle(Testo(TESTO_TITOLO));
    int scelta = pagina;
    if (m_archivi.profilo)
        scelta = m_archivi.profilo->GetProfileInt(SETTINGS, SERVIZI, 0);
    m_schede->setCurrentIndex(scelta >= 0 && scelta < m_schede->count() ? scelta : 0);
}

int CServSheet::DoModal()
{
    return EseguiModale(*this);
}

void CServSheet::OnChiudi()
{
    if (m_archivi.profilo)
        m_archivi.profilo->WriteProfileInt(SETTINGS, SERVIZI, m_schede->currentIndex());
    done(-1);
}
