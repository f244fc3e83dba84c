#include "CLoadDataRec.h"

#include "ADORecSet.h"
#include "CEditH.h"
#include "CElenchiCalcoli.h"
#include "CLoadCalcoloRec.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "LarghezzeColonne.h"
#include "Messaggi.h"
#include "TestiControlli.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString SEZIONE_LARGHEZZE = QStringLiteral("LoadCalcoloGrid");

} // namespace

CLoadDataRec::CLoadDataRec(QWidget* genitore)
    : QDialog(genitore), m_editNumero(new CEditH(this)), m_gridProgetti(new CLoadCalcoloRec(this)),
      m_labelOperatore(new QLabel(this))
{
    setWindowTitle(TestoControllo(280, "Load calculation"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ImpostaIdControllo(m_editNumero, 1017);
    ImpostaIdControllo(m_gridProgetti, 1041);
    ImpostaIdControllo(m_labelOperatore, 1130);
    auto* operatore = new QLabel(TestoControllo(70240, "Operator"), this);
    ImpostaIdControllo(operatore, 1043);
    QFont grassetto(QStringLiteral("Arial"), 8);
    grassetto.setWeight(QFont::Bold);
    m_labelOperatore->setFont(grassetto);

    auto* testa = new QGridLayout;
    testa->addWidget(operatore, 0, 0);
    testa->addWidget(m_labelOperatore, 0, 1);
    testa->addWidget(new QLabel(QStringLiteral("N°"), this), 0, 2);
    testa->addWidget(m_editNumero, 0, 3);
    testa->setColumnStretch(1, 1);
    m_editNumero->setMaximumWidth(90);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CLoadDataRec::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(testa);
    layout->addWidget(m_gridProgetti, 1);
    layout->addWidget(pulsanti);
    resize(800, 440);
}

void CLoadDataRec::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!m_bIniziato && !OnInitDialog())
        QTimer::singleShot(0, this, [this] { done(0); });
}

bool CLoadDataRec::OnInitDialog()
{
    m_bIniziato = true;
    if (!m_pRecordset || m_pRecordset->IsEOF()) {
        MessageBox(TestoControllo(222111, "No calculation available"), {}, MB_OK, this);
        return false;
    }
    CElenchiCalcoli::ApriProgettiRecupero(*m_pRecordset);
    m_gridProgetti->Mostra(*m_pRecordset);
    CParametriGriglia& g = *m_gridProgetti->Parametri();
    const long testi[] = {20020, 20010, 20030};
    g.SetTesto(0, 1, QStringLiteral("ID"));
    for (int c = 0; c < 3 && c + 2 <= g.NumeroColonne(); ++c)
        g.SetTesto(0, c + 2, g_language.GetText(testi[c]));
    LeggiLarghezzeColonne(theApp().Profilo(), SEZIONE_LARGHEZZE, g);
    m_labelOperatore->setText(g_strUserName);
    if (m_gridProgetti->Righe() > 0)
        m_gridProgetti->SetCellaCorrente(1, 1);
    return true;
}

bool CLoadDataRec::event(QEvent* evento)
{
    if (CMessaggio::NumeroDi(evento) == WM_LBUTTONDBLCLK) {
        Conferma();
        return true;
    }
    return QDialog::event(evento);
}

void CLoadDataRec::accept()
{
    Conferma();
}

void CLoadDataRec::Conferma()
{
    ScriviLarghezzeColonne(theApp().Profilo(), SEZIONE_LARGHEZZE, *m_gridProgetti->Parametri());
    m_nNumero = m_editNumero->text().trimmed().toLong();
    if (m_nNumero != 0) {
        if (m_pRecordset->FindFirst(QStringLiteral("IDPROGETTO = %1").arg(m_nNumero))) {
            m_nIdProgetto = static_cast<int>(m_nNumero);
            QDialog::accept();
        } else {
            MessageBox(TestoControllo(222112, "Calculation not stored."), {}, MB_OK, this);
        }
        return;
    }
    m_nIdProgetto = static_cast<int>(m_gridProgetti->IdRigaCorrente());
    QDialog::accept();
}
