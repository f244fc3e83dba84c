#include "CInfoStampaDlg.h"

#include "CDAOCombo.h"
#include "CGrigliaWnd.h"
#include "CLanguage.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "TestiControlli.h"
#include "TestiDisegno.h"

#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int RIGHE = 12;
constexpr int CLIENTE_INGLESE = 9; // a customer whose drawings are printed in English
constexpr int LARGHEZZA_ETICHETTE = 150;
// The label of each row of the title block.
constexpr long ETICHETTE[RIGHE] = {171100, 171010, 171020, 171030, 171040, 171050,
                                   171060, 171070, 171080, 171090, 172030, 172040};
constexpr long TESTO_FLUIDO = 50000; // + 10 x fluid id

QString TestoInfoStampa(long id)
{
    return g_language.GetText(id);
}

} // namespace

CInfoStampaDlg::CInfoStampaDlg(CPluvinaDoc* doc, QWidget* genitore)
    : QDialog(genitore), m_pDoc(doc), m_griglia(new CGrigliaWnd(this)), m_comboLingua(new CDAOCombo(this)),
      m_checkPosizioni(new QCheckBox(TestoInfoStampa(testiDisegno::STAMPA_POSIZIONI), this)),
      m_labelAggiuntivo(new QLabel(this)), m_editNomeFile(new QLineEdit(this)),
      m_labelNomeFile(new QLabel(TestoInfoStampa(testiDisegno::NOME_FILE_STAMPA), this)), m_btnFile(new QPushButton(this))
{
    setWindowTitle(TestoInfoStampa(testiDisegno::INFO_STAMPA));
    ImpostaIdControllo(m_comboLingua, 1010);
    ImpostaIdControllo(m_checkPosizioni, 1222);
    ImpostaIdControllo(m_labelAggiuntivo, 1075);
    ImpostaIdControllo(m_editNomeFile, 1017);
    ImpostaIdControllo(m_labelNomeFile, 1077);
    ImpostaIdControllo(m_griglia, 1076);
    ImpostaIdControllo(m_btnFile, 1144);
    m_btnFile->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_labelAggiuntivo->setFrameShape(QFrame::StyledPanel);
    m_labelAggiuntivo->setMinimumWidth(260);
    m_griglia->setMinimumSize(560, 12 * 24 + 4);
    m_griglia->viewport()->installEventFilter(this);

    auto* campi = new QFormLayout;
    campi->addRow(TestoInfoStampa(150), m_comboLingua);
    campi->addRow(QString(), m_checkPosizioni);
    auto* aggiuntivo = new QHBoxLayout;
    aggiuntivo->addWidget(m_labelAggiuntivo, 1);
    aggiuntivo->addWidget(m_btnFile);
    campi->addRow(TestoInfoStampa(testiDisegno::DISEGNO_AGGIUNTIVO), aggiuntivo);
    campi->addRow(m_labelNomeFile, m_editNomeFile);
    auto* pulsanti = new QDialogButtonBox(this);
    ImpostaIdControllo(pulsanti->addButton(TestoInfoStampa(310), QDialogButtonBox::AcceptRole), IDOK);
    ImpostaIdControllo(pulsanti->addButton(TestoInfoStampa(170080), QDialogButtonBox::RejectRole), IDCANCEL);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(m_griglia, 1);
    layout->addWidget(pulsanti);

    connect(pulsanti, &QDialogButtonBox::accepted, this, &CInfoStampaDlg::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_comboLingua, &QComboBox::activated, this, &CInfoStampaDlg::OnCambioLingua);
    connect(m_btnFile, &QPushButton::clicked, this, &CInfoStampaDlg::OnDisegnoAggiuntivo);
}

CInfoStampaDlg::~CInfoStampaDlg() = default;

void CInfoStampaDlg::Scrivi(int riga, int colonna, const QString& testo)
{
    m_griglia->Parametri()->SetTesto(riga, colonna, testo);
}

QString CInfoStampaDlg::Valore(int riga) const
{
    return m_griglia->Parametri()->Testo(riga, 2);
}

int CInfoStampaDlg::OnInitDialog()
{
    m_labelNomeFile->setVisible(m_bMostraNomeFile != 0);
    m_editNomeFile->setVisible(m_bMostraNomeFile != 0);
    m_editNomeFile->setText(m_strNomeFile);
    m_checkPosizioni->setChecked(m_bStampaPosizioni != 0);
    m_labelAggiuntivo->setText(m_strDisegnoAggiuntivo);

    m_comboLingua->SetColumns(theApp().m_pConnLang, 0, 1);
    m_comboLingua->Open(QStringLiteral("SELECT * FROM LINGUAGGI"), CDAOCombo::SORGENTE_SQL);
    m_comboLingua->Load();
    m_comboLingua->SelectValue(g_language.Tabella());

    // The title block: labels in the working language, values from the calculation.
    CParametriGriglia& p = *m_griglia->Parametri();
    p.SetNumeroRighe(RIGHE);
    p.SetNumeroColonne(2);
    p.SetSolaLettura(true);
    const CPluvinaDoc& doc = *m_pDoc;
    const geom& g = doc.m_geom;
    auto materiale = [](const componente& c) {
        const QString t = c.tipoMateriale > 0 ? TestoInfoStampa(51000 + 10L * c.tipoMateriale) : QString();
        return t.trimmed().isEmpty() ? QString::fromStdString(c.materiale) : t;
    };
    QString provaPressione;
    if (doc.m_pressioneProva != 0.0)
        provaPressione = QString::asprintf("%.0f bar g", doc.m_pressioneProva);
    else
        provaPressione = doc.m_nIdCliente == CLIENTE_INGLESE ? QStringLiteral("18 bar g") : QStringLiteral("- bar g");
    const QString valori[RIGHE] = {
        TestoInfoStampa(171000),
        materiale(g.aletta) + QLatin1Char('/') + materiale(g.tubo) + QLatin1Char(' ') + TestoInfoStampa(170990),
        QString::fromStdString(doc.m_dim.liquido.nome),
        QString::fromStdString(g.codiceBatteria),
        {},
        g_strUserName,
        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
        doc.m_strPosizione,
        provaPressione,
        QStringLiteral("SD-%1.%2/%3").arg(doc.m_nIdDisegni).arg(QDate::currentDate().toString(QStringLiteral("yy")),
                                                                 QStringLiteral("00")),
        QString::asprintf("%.0f°C", doc.m_temperaturaRevisione),
        QString::asprintf("%.0f bar g", doc.m_pressioneRevisione),
    };
    for (int r = 0; r < RIGHE; ++r) {
        Scrivi(r + 1, 1, TestoInfoStampa(ETICHETTE[r]));
        Scrivi(r + 1, 2, valori[r]);
    }
    m_griglia->Inizializza();
    p.SetLarghezzaColonna(0, 0);
    p.SetAltezzaRiga(0, 0);
    p.SetLarghezzaColonna(1, LARGHEZZA_ETICHETTE);
    Larghezze();

    if (doc.m_nIdCliente == CLIENTE_INGLESE && m_comboLingua->SelectValue(QStringLiteral("English")))
        OnCambioLingua();
    return 1;
}

void CInfoStampaDlg::Larghezze()
{
    // The values take the grid's width beyond the labels.
    const int larghezza = m_griglia->viewport()->width();
    m_griglia->Parametri()->SetLarghezzaColonna(2, std::max(100, larghezza - LARGHEZZA_ETICHETTE - 1));
}

bool CInfoStampaDlg::eventFilter(QObject* oggetto, QEvent* e)
{
    if (oggetto == m_griglia->viewport() && e->type() == QEvent::Resize && m_griglia->Parametri()->NumeroColonne() == 2)
        Larghezze();
    return QDialog::eventFilter(oggetto, e);
}

void CInfoStampaDlg::OnCambioLingua()
{
    m_strLingua = m_comboLingua->RetrieveDesc();
    m_linguaStampa = std::make_unique<CLanguage>();
    if (!m_linguaStampa->Open(m_strLingua, theApp().m_pConnLang))
        return;
    Scrivi(3, 2, m_linguaStampa->GetText(TESTO_FLUIDO + 10L * m_pDoc->m_dim.liquido.id));
    Scrivi(1, 2, m_linguaStampa->GetText(171000));
}

void CInfoStampaDlg::OnDisegnoAggiuntivo()
{
    QFileDialog scelta(this);
    scelta.setNameFilter(TestoControllo(TC_FILTRO_DWG, "AutoCAD R12 files (*.dwg)"));
    scelta.setDefaultSuffix(QStringLiteral("dwg"));
    scelta.setFileMode(QFileDialog::AnyFile);
    scelta.setAcceptMode(QFileDialog::AcceptOpen);
    const bool scelto = EseguiModale(scelta) == QDialog::Accepted && !scelta.selectedFiles().isEmpty();
    m_strDisegnoAggiuntivo = scelto ? scelta.selectedFiles().constFirst() : QString();
    m_labelAggiuntivo->setText(m_strDisegnoAggiuntivo);
}

void CInfoStampaDlg::accept()
{
    m_strLingua = m_comboLingua->RetrieveDesc();
    m_bStampaPosizioni = m_checkPosizioni->isChecked() ? 1 : 0;
    m_strNomeFile = m_editNomeFile->text();
    QDialog::accept();
}
