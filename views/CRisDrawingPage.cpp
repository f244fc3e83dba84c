#include "CRisDrawingPage.h"

#include "CDisegnoRisultati.h"
#include "IdControllo.h"
#include "TestiRisultati.h"
#include "TestiViste.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The area the drawing library paints, or the reason it shows nothing.
class CAreaDisegno : public QWidget {
public:
    CAreaDisegno(CDisegnoRisultati* disegno, QWidget* genitore) : QWidget(genitore), m_disegno(disegno)
    {
        setMinimumSize(300, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        if (m_disegno)
            m_disegno->Disegna(pittore, rect());
        else
            pittore.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, Testo(TR_NESSUN_DISEGNO));
    }

private:
    CDisegnoRisultati* m_disegno;
};

} // namespace

CRisDrawingPage::CRisDrawingPage(const CContestoRisultati& contesto, QWidget* genitore)
    : QWidget(genitore), m_contesto(contesto)
{
    m_disegno = new CAreaDisegno(m_contesto.pDisegno, this);
    ImpostaIdControllo(m_disegno, ID_DISEGNO);
    m_selezione = new QPushButton(Testo(TR_SELEZIONE_DISEGNO), this);
    ImpostaIdControllo(m_selezione, ID_SELEZIONE);
    m_selezione->setEnabled(m_contesto.pDisegno != nullptr);
    connect(m_selezione, &QPushButton::clicked, this, &CRisDrawingPage::OnSelezioneDisegno);
    m_stampa = new QCheckBox(Testo(40440), this);
    ImpostaIdControllo(m_stampa, ID_STAMPA_DISEGNO);
    m_stampa->setChecked(m_contesto.pStampaDisegno && *m_contesto.pStampaDisegno != 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_disegno, 1);
    layout->addWidget(m_selezione);
    layout->addWidget(m_stampa);
}

void CRisDrawingPage::showEvent(QShowEvent* evento)
{
    if (!m_bPreparato && m_contesto.pDisegno) {
        m_bPreparato = true;
        m_contesto.pDisegno->Prepara();
    }
    QWidget::showEvent(evento);
}

void CRisDrawingPage::AggiornaDati()
{
    if (m_contesto.pStampaDisegno)
        *m_contesto.pStampaDisegno = m_stampa->isChecked() ? 1 : 0;
}

void CRisDrawingPage::OnSelezioneDisegno()
{
    if (m_contesto.pDisegno && m_contesto.pDisegno->SelezionaDisegno(this))
        m_disegno->update();
}
