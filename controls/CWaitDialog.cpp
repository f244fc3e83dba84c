#include "CWaitDialog.h"

#include "IdControllo.h"
#include "Interazione.h"
#include "TestiControlli.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

QProgressBar* CWaitDialog::NuovaBarra(QWidget* genitore, int id)
{
    auto* barra = new QProgressBar(genitore);
    barra->setRange(0, 100);
    barra->setValue(0);
    barra->setTextVisible(false);
    ImpostaIdControllo(barra, id);
    return barra;
}

CWaitDialog::CWaitDialog(int* pAnnulla, const QString& titolo, const QString& messaggio, QWidget* genitore)
    : QDialog(genitore ? genitore : QApplication::activeWindow()), m_pAnnulla(pAnnulla)
{
    setWindowTitle(titolo.isEmpty() ? TestoControllo(TC_IN_CORSO, "Working") : titolo);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_riga1 = new QLabel(messaggio.isEmpty()
                             ? TestoControllo(TC_PREMI_ANNULLA, "Click Cancel to cancel the operation")
                             : messaggio,
                         this);
    ImpostaIdControllo(m_riga1, 300);
    m_barra201 = NuovaBarra(this, 201);
    m_riga2 = new QLabel(this);
    ImpostaIdControllo(m_riga2, 301);
    m_barra200 = NuovaBarra(this, 200);
    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* annulla = pulsanti->addButton(TestoControllo(TC_ANNULLA, "Cancel"), QDialogButtonBox::RejectRole);
    ImpostaIdControllo(annulla, IDCANCEL);
    connect(annulla, &QPushButton::clicked, this, &CWaitDialog::reject);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{m_riga1, m_barra201, m_riga2, m_barra200})
        layout->addWidget(w);
    layout->addWidget(pulsanti);
    setMinimumWidth(fontMetrics().averageCharWidth() * 50);

    qApp->installEventFilter(this);
    // Input to the other windows is held while the window is shown.
    setWindowModality(Qt::ApplicationModal);
    show();
    m_bAperta = true;
}

CWaitDialog::~CWaitDialog()
{
    qApp->removeEventFilter(this);
    Chiudi();
}

void CWaitDialog::Chiudi()
{
    if (!m_bAperta)
        return;
    m_bAperta = false;
    // A run that ends at once closes the window before the window system has
    // activated it. That activation is delivered first: landing once the
    // window is gone, it would leave the program with no active window.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool attiva = isActiveWindow();
    hide();
    // The window it was shown over takes the keys back.
    if (attiva && parentWidget())
        parentWidget()->activateWindow();
}

void CWaitDialog::reject()
{
    if (m_bAperta && m_pAnnulla)
        *m_pAnnulla = 0;
    Chiudi();
    QDialog::reject();
}

bool CWaitDialog::SetMessageText(const QString& riga1, const QString& riga2)
{
    if (!m_bAperta)
        return false;
    m_riga1->setText(riga1);
    m_riga2->setText(riga2);
    return true;
}

void CWaitDialog::SetPercentComplete(int primo, int secondo)
{
    if (!m_bAperta)
        return;
    m_barra200->setValue(std::clamp(primo, 0, 100));
    m_barra201->setValue(std::clamp(secondo, 0, 100));
}

bool CWaitDialog::Pump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !m_bFineApplicazione;
}

// The program's quit request passes here on its way to the application; the
// loop of the caller ends at its next Pump.
bool CWaitDialog::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == qApp && evento->type() == QEvent::Quit)
        m_bFineApplicazione = true;
    return QDialog::eventFilter(oggetto, evento);
}
