#include "CDlgStampaProgetto.h"

#include "TestiReport.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

CDlgStampaProgetto::CDlgStampaProgetto(CDocumentoReport* documento, CAmbienteReport ambiente, QWidget* genitore)
    : CDlgStampa(254, documento, std::move(ambiente), genitore)
{
    auto* come = new QLabel(TestoControllo(TR_STAMPA_COME_PROPRIA, "Each calculation prints as its own print printed "
                                                                   "it: its sheet, language, terms and currency."),
                            this);
    come->setWordWrap(true);
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(come);
    sinistra->addStretch(1);

    QGroupBox* uscite = GruppoUscite({m_chkAnteprima, m_chkPdf, m_chkStampantePdf, m_chkRtf, m_chkFax});

    Componi(sinistra, uscite);
    setWindowTitle(TestoControllo(70310, "Stampa risultato calcolo"));
    setMinimumWidth(520);
}
