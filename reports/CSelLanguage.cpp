/*
 * Asks for the language to print in. The constructor fills the list from the LINGUAGGI table and
 * preselects the language saved in the profile; confirming leaves the chosen description in
 * m_strLingua.
 */
#include "CSelLanguage.h"

#include "CDAOCombo.h"
#include "CProfilo.h"
#include "IdControllo.h"
#include "TestiControlli.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CSelLanguage::CSelLanguage(CAmbienteReport ambiente, QWidget* genitore)
    : QDialog(genitore), m_ambiente(std::move(ambiente)), m_combo(new CDAOCombo(this))
{
    ImpostaIdControllo(m_combo, 1010);
    auto* etichetta = new QLabel(TestoControllo(30110, "Stampa in ..."), this);
    ImpostaIdControllo(etichetta, 1329);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CSelLanguage::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &CSelLanguage::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(etichetta);
    layout->addWidget(m_combo);
    layout->addWidget(pulsanti);
    setWindowTitle(TestoControllo(20650, "Stampa proprietà fluido"));
    setMinimumWidth(300);

    // Without a connection, or when the query does not open, the list is not loaded.
    m_combo->SetColumns(m_ambiente.connLingua, 0, 1);
    if (m_ambiente.connLingua
        && m_combo->Open(QStringLiteral("SELECT IDLANG, DESCR FROM LINGUAGGI"), CDAOCombo::SORGENTE_SQL))
        m_combo->Load();
    const QString lingua = m_ambiente.profilo
                               ? m_ambiente.profilo->GetProfileString(QStringLiteral("Options"),
                                                                      QStringLiteral("StampaLang"))
                               : QString();
    // Must follow the loading. The match ignores case; a saved language that is not in the list
    // gives -1, which selects nothing.
    m_combo->setCurrentIndex(m_combo->findText(lingua, Qt::MatchFixedString));
}

void CSelLanguage::accept()
{
    // Stored before the base accept closes the dialog; empty when nothing is selected.
    m_strLingua = m_combo->currentIndex() >= 0 ? m_combo->currentText() : QString();
    QDialog::accept();
}
