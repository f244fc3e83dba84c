#include "CRisultatoSheet.h"

#include "CPluvinaApp.h"
#include "CRisCondPage.h"
#include "CRisDrawingPage.h"
#include "CRisEvapPage.h"
#include "CRisGenPage.h"
#include "CRisMoreInfoPage.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "TestiRisultati.h"
#include "TestiViste.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr long TESTO_GENERALE = 70450;
constexpr long TESTO_REFRIGERANTE = 70460;
constexpr long TESTO_ALTRE_INFORMAZIONI = 70470;
constexpr long TESTO_STAMPA = 40430;
constexpr int CODICE_VAPORE = 9;

} // namespace

CRisultatoSheet::CRisultatoSheet(const CContestoRisultati& contesto, QWidget* genitore)
    : QDialog(genitore), m_contesto(contesto)
{
    m_schede = new QTabWidget(this);
    m_gen = new CRisGenPage(m_contesto, this);
    m_evap = new CRisEvapPage(m_contesto, this);
    m_cond = new CRisCondPage(m_contesto, this);
    m_info = new CRisMoreInfoPage(m_contesto, this);
    m_disegno = new CRisDrawingPage(m_contesto, this);
    for (QWidget* pagina : {static_cast<QWidget*>(m_evap), static_cast<QWidget*>(m_cond),
                            static_cast<QWidget*>(m_info), static_cast<QWidget*>(m_disegno)})
        pagina->hide();

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    ImpostaIdControllo(m_ok, ID_OK);
    m_stampa = new QPushButton(Testo(TESTO_STAMPA), this);
    ImpostaIdControllo(m_stampa, ID_STAMPA);
    m_stampa->setMinimumWidth(2 * m_ok->sizeHint().width());
    m_stampaTutti = new QPushButton(Testo(TR_STAMPA_TUTTI), this);
    ImpostaIdControllo(m_stampaTutti, ID_STAMPA_TUTTI);
    m_stampaTutti->hide();
    for (QPushButton* p : {m_ok, m_stampa, m_stampaTutti})
        p->setAutoDefault(false);

    connect(m_ok, &QPushButton::clicked, this, [this] { Termina(IDOK); });
    connect(m_stampa, &QPushButton::clicked, this, [this] { Termina(IDCANCEL); });
    connect(m_stampaTutti, &QPushButton::clicked, this, [this] { Termina(RISULTATO_STAMPA_TUTTI); });

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(m_ok);
    pulsanti->addWidget(m_stampa);
    pulsanti->addWidget(m_stampaTutti);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_schede);
    layout->addLayout(pulsanti);
}

CRisultatoSheet::~CRisultatoSheet() = default;

int CRisultatoSheet::DoModal()
{
    OnInitDialog();
    return EseguiModale(*this);
}

void CRisultatoSheet::OnInitDialog()
{
    if (m_bIniziato || !m_pRisultato)
        return;
    m_bIniziato = true;

    m_gen->Imposta(m_pRisultato, m_pRisultato2, m_tempoCalcolo, m_nTipo);
    m_schede->addTab(m_gen, Testo(TESTO_GENERALE));
    if (m_nTipo == TB_EVAPORATORE) {
        m_evap->Imposta(m_pRisultato);
        m_schede->addTab(m_evap, Testo(TESTO_REFRIGERANTE));
    } else if (m_nTipo == TB_CONDENSATORE) {
        m_cond->Imposta(m_pRisultato, m_nTipo);
        m_schede->addTab(m_cond, Testo(TESTO_REFRIGERANTE));
    }
    m_info->Imposta(m_pRisultato, m_nTipo);
    m_schede->addTab(m_info, Testo(TESTO_ALTRE_INFORMAZIONI));
    // LUMO's print window offers no drawing choice: its user picks the
    // drawing of the screen's coil and asks for it on paper here.
    if (g_nDitta == DITTA_LUMO && m_contesto.pStampaDisegno && m_contesto.pDisegno)
        m_schede->addTab(m_disegno, Testo(TR_SELEZIONE_DISEGNO));
    m_schede->setCurrentIndex(0);

    QString titolo;
    if (m_contesto.pGeom) {
        titolo = QString::fromStdString(m_contesto.pGeom->codiceBatteria);
        if ((g_nDitta == DITTA_JOV || g_nDitta == DITTA_FENDRIX) && m_contesto.servizi.sporgenzaCollettore) {
            const bool vapore = m_contesto.pDim && m_contesto.pDim->liquido.id == CODICE_VAPORE;
            const int sporgenza = m_contesto.servizi.sporgenzaCollettore(*m_contesto.pGeom, vapore ? 4 : m_nTipo);
            titolo += QStringLiteral(" D%1").arg(sporgenza);
        }
    }
    setWindowTitle(titolo);

    // The warnings wrap: at its narrowest the sheet is still as high as they
    // and the figures above them need, so that no figure is squeezed.
    if (layout()->hasHeightForWidth())
        setMinimumHeight(layout()->totalHeightForWidth(layout()->totalMinimumSize().width()));
}

void CRisultatoSheet::reject()
{
    // Esc and the close box only close: printing is asked with its own button.
    Termina(IDOK);
}

void CRisultatoSheet::Termina(int risultato)
{
    if (m_info->Mostrata() && !m_info->SalvaDati())
        return;
    // The drawing choice made on the sheet stays with the calculation however the sheet closes.
    if (m_schede->indexOf(m_disegno) >= 0)
        m_disegno->AggiornaDati();
    done(risultato);
}
