#include "COptions.h"

#include "COptDimens.h"
#include "COptGenerale.h"
#include "COptJov.h"
#include "COptLumo.h"
#include "CPluvinaApp.h"
#include "Immagini.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString SETTINGS = QStringLiteral("Settings");

} // namespace

COptions::COptions(QWidget* genitore, int modo) : QDialog(genitore), m_nMode(modo), m_schede(new QTabWidget(this))
{
    CPluvinaApp& app = theApp();
    if (m_nMode == 1) {
        AggiungiPagina(new COptGenerale(this), 12, g_language.GetText(190));
        if (g_nDitta == DITTA_JOV || g_nDitta == DITTA_FENDRIX || g_nDitta == DITTA_NESSUNA)
            AggiungiPagina(new COptJov(this), g_nDitta == DITTA_JOV ? 11 : 16,
                           g_nDitta == DITTA_JOV ? QStringLiteral("JOV") : QStringLiteral("FEN.DRIX"));
        else if (app.GetProfileInt(QStringLiteral("LUMO"), QStringLiteral("Prezzi"), -1) == 1)
            AggiungiPagina(new COptLumo(this), 10, QStringLiteral("LUMO"));
    } else {
        AggiungiPagina(new COptDimens(this), 12, g_language.GetText(190));
        AggiungiPagina(new COptDimens1Page(this), 13, g_language.GetText(70500));
    }
    setWindowTitle(QStringLiteral("Zeduz6-") + g_language.GetText(190));

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &COptions::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_schede);
    layout->addWidget(pulsanti);

    const int scheda = app.GetProfileInt(SETTINGS, QStringLiteral("GenOptions"), 0);
    m_schede->setCurrentIndex(scheda >= 0 && scheda < m_schede->count() ? scheda : 0);
    m_nSchedaPrecedente = m_schede->currentIndex();
    resize(620, sizeHint().height());
    // A page left for another tab saves what it holds.
    connect(m_schede, &QTabWidget::currentChanged, this, [this](int nuova) {
        if (CPaginaOpzioni* lasciata = Pagina(m_nSchedaPrecedente))
            lasciata->OnKillActive();
        m_nSchedaPrecedente = nuova;
    });
}

void COptions::AggiungiPagina(CPaginaOpzioni* pagina, int immagine, const QString& testo)
{
    m_pagine.push_back(pagina);
    m_schede->addTab(pagina, Immagini::Striscia(immagine), testo);
}

CPaginaOpzioni* COptions::Pagina(int indice) const
{
    return indice >= 0 && indice < static_cast<int>(m_pagine.size()) ? m_pagine[indice] : nullptr;
}

void COptions::accept()
{
    // Every page the user has seen is checked, then saved; a page never shown
    // has nothing to save. The edition page goes first, the first page last.
    std::vector<CPaginaOpzioni*> mostrate;
    for (auto it = m_pagine.rbegin(); it != m_pagine.rend(); ++it) {
        if ((*it)->Mostrata() || *it == m_schede->currentWidget())
            mostrate.push_back(*it);
    }
    for (CPaginaOpzioni* pagina : mostrate) {
        if (!pagina->Valida()) {
            m_schede->setCurrentWidget(pagina);
            return;
        }
    }
    for (CPaginaOpzioni* pagina : mostrate) {
        if (!pagina->OnOK()) {
            m_schede->setCurrentWidget(pagina);
            return;
        }
    }
    theApp().WriteProfileInt(SETTINGS, QStringLiteral("GenOptions"), m_schede->currentIndex());
    QDialog::accept();
}
