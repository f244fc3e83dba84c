#include "CSalvaDisegno.h"

#include "CPluvinaApp.h"
#include "IdControllo.h"
#include "Interazione.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CSalvaDisegno::CSalvaDisegno(int scelte, QWidget* genitore)
    : QDialog(genitore), m_nScelte(scelte), m_nuovo(new QRadioButton(g_language.GetText(170890))),
      m_corrente(new QRadioButton(g_language.GetText(170900))), m_revisione(new QRadioButton(g_language.GetText(170910)))
{
    setWindowTitle(g_language.GetText(170870));
    auto* gruppo = new QGroupBox(g_language.GetText(170880), this);
    ImpostaIdControllo(gruppo, 1073);
    auto* colonna = new QVBoxLayout(gruppo);
    const std::pair<QRadioButton*, int> scelta[] = {{m_nuovo, 1064}, {m_corrente, 1067}, {m_revisione, 1069}};
    for (int i = 0; i < 3; ++i) {
        auto [radio, id] = scelta[i];
        ImpostaIdControllo(radio, id);
        radio->setEnabled((m_nScelte & (1 << i)) != 0);
        colonna->addWidget(radio);
    }
    // The first choice offered is ticked: a choice that is not offered is
    // never the one saved.
    for (const auto& [radio, id] : scelta)
        if (radio->isEnabled()) {
            radio->setChecked(true);
            break;
        }

    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* salva = pulsanti->addButton(g_language.GetText(310), QDialogButtonBox::AcceptRole);
    QPushButton* annulla = pulsanti->addButton(g_language.GetText(170080), QDialogButtonBox::RejectRole);
    ImpostaIdControllo(salva, IDOK);
    ImpostaIdControllo(annulla, IDCANCEL);
    salva->setDefault(true);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CSalvaDisegno::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &CSalvaDisegno::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppo);
    layout->addWidget(pulsanti);
}

void CSalvaDisegno::accept()
{
    int esito = 0;
    if (m_revisione->isChecked() && m_revisione->isEnabled())
        esito = 4;
    else if (m_corrente->isChecked() && m_corrente->isEnabled())
        esito = 2;
    else if (m_nuovo->isChecked() && m_nuovo->isEnabled())
        esito = 1;
    done(esito);
}

void CSalvaDisegno::reject()
{
    done(-1);
}
