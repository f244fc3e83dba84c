#include "CDlgModelliClienti.h"

#include "CDAOCombo.h"
#include "IdControllo.h"
#include "TestiControlli.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

CDAOCombo* NuovaLista(QWidget* genitore, int id)
{
    auto* combo = new CDAOCombo(genitore);
    ImpostaIdControllo(combo, id);
    combo->setMinimumContentsLength(24);
    return combo;
}

} // namespace

CDlgModelliClienti::CDlgModelliClienti(ADOConn* connBatterie, ADOConn* connDisegni, ModelloCliente& modello,
                                       QWidget* genitore)
    : QDialog(genitore),
      m_pConnBatterie(connBatterie),
      m_pConnDisegni(connDisegni),
      m_modello(modello),
      m_comboAltezza(NuovaLista(this, 1014)),
      m_comboDisegni(NuovaLista(this, 1010)),
      m_comboLarghezza(NuovaLista(this, 1013)),
      m_lblDimensioni(new QLabel(this))
{
    setWindowTitle(TestoControllo(TC_TITOLO_MODELLI, "Customer's model selection"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ImpostaIdControllo(m_lblDimensioni, 1237);
    // The flange type belongs to the modular units' picker: here it stays off.
    auto* flangia = NuovaLista(this, 1469);
    flangia->setEnabled(false);
    auto* lblFlangia = new QLabel(TestoControllo(TC_TIPO_FLANGIA, "Flange type"), this);
    ImpostaIdControllo(lblFlangia, 1470);
    lblFlangia->setEnabled(false);

    auto* campi = new QFormLayout;
    campi->addRow(TestoControllo(TC_MODELLO_LARGHEZZA, "Width model (B)"), m_comboLarghezza);
    campi->addRow(TestoControllo(TC_MODELLO_ALTEZZA, "Height model (H)"), m_comboAltezza);
    campi->addRow(TestoControllo(TC_DIMENSIONI, "Size (mm)"), m_lblDimensioni);
    campi->addRow(TestoControllo(TC_ESECUZIONE, "Execution"), m_comboDisegni);
    campi->addRow(lblFlangia, flangia);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(pulsanti);

    connect(m_comboLarghezza, &QComboBox::activated, this, &CDlgModelliClienti::MostraDimensioni);
    connect(m_comboAltezza, &QComboBox::activated, this, &CDlgModelliClienti::MostraDimensioni);
}

void CDlgModelliClienti::showEvent(QShowEvent* evento)
{
    if (!m_bIniziato)
        OnInitDialog();
    QDialog::showEvent(evento);
}

// Column order: 0 IDSTANDARD, 1 SIGLA, 2 ALTEZZA, 3 LARGHEZZA, 4 FUORITUTTOL,
// 5 FUORITUTTOH, 6 ATTACCHI, 7 TELAIOX.
void CDlgModelliClienti::ApriModelli(CDAOCombo* combo, const QString& condizione)
{
    combo->SetColumns(m_pConnBatterie, 0, 1);
    const QString sql = QStringLiteral("SELECT IDSTANDARD, SIGLA, ALTEZZA, LARGHEZZA, FUORITUTTOL, FUORITUTTOH, "
                                       "ATTACCHI, TELAIOX FROM STANDARD WHERE IDCLIENTE = %1%2 ORDER BY IDSTANDARD")
                            .arg(m_modello.idCliente)
                            .arg(condizione);
    if (combo->Open(sql, CDAOCombo::SORGENTE_SQL))
        combo->Load();
}

void CDlgModelliClienti::OnInitDialog()
{
    m_bIniziato = true;
    ApriModelli(m_comboLarghezza, {});
    ApriModelli(m_comboAltezza, QStringLiteral(" AND ALTEZZA > 0"));
    if (m_modello.idModello != -1)
        m_comboLarghezza->SelectValue(m_modello.idModello);
    if (m_modello.idCliente != 1)
        m_comboAltezza->SelectColValue(2, m_modello.altezzaModello);

    // A drawing listed under several options of the kind shows once; the
    // customer's standard drawings come first.
    m_comboDisegni->SetColumns(m_pConnDisegni, 0, 1);
    const QString sql =
        QStringLiteral("SELECT DISTINCT D.IDIMG, D.DESCR, D.STANDARD, D.[ORDER] FROM (OPZIONI AS O "
                       "INNER JOIN [OPZIONI PER DISEGNO] AS OD ON O.IDOPZIONE = OD.IDOPZIONE) "
                       "INNER JOIN [ARCHIVIO DISEGNI] AS D ON OD.IDIMG = D.IDIMG "
                       "WHERE D.IDCLIENTE = %1 AND O.TIPOCALCOLO = %2 AND D.IDCATEGORIA = %3 "
                       "ORDER BY D.STANDARD DESC, D.[ORDER], D.IDIMG")
            .arg(m_modello.idCliente)
            .arg(m_modello.tipoCalcolo)
            .arg(m_modello.categoria);
    if (m_comboDisegni->Open(sql, CDAOCombo::SORGENTE_SQL))
        m_comboDisegni->Load();
    if (m_modello.idDisegno == -1)
        m_comboDisegni->setCurrentIndex(m_comboDisegni->count() > 0 ? 0 : -1);
    else
        m_comboDisegni->SelectValue(m_modello.idDisegno);
    MostraDimensioni();
}

void CDlgModelliClienti::MostraDimensioni()
{
    m_lblDimensioni->setText(QStringLiteral("%1 x %2")
                                 .arg(m_comboLarghezza->RetrieveCol(3).toDouble(), 0, 'f', 0)
                                 .arg(m_comboAltezza->RetrieveCol(2).toDouble(), 0, 'f', 0));
}

void CDlgModelliClienti::accept()
{
    m_strModello = m_comboLarghezza->RetrieveDesc() + QLatin1Char('/') + m_comboAltezza->RetrieveDesc();
    m_modello.larghezzaModello = static_cast<int>(m_comboLarghezza->RetrieveCol(3).toDouble());
    m_modello.altezzaModello = static_cast<int>(m_comboAltezza->RetrieveCol(2).toDouble());
    m_modello.idDisegno = static_cast<int>(m_comboDisegni->RetrieveValue());
    m_modello.idModello = static_cast<int>(m_comboLarghezza->RetrieveValue());
    m_modello.fuoriTuttoL = m_comboLarghezza->RetrieveCol(4).toInt();
    m_modello.attacchi = m_comboLarghezza->RetrieveCol(6).toInt();
    m_modello.telaioX = m_comboLarghezza->RetrieveCol(7).toInt();
    m_modello.fuoriTuttoH = m_comboAltezza->RetrieveCol(5).toInt();
    QDialog::accept();
}
