#include "CDlgSelMateriali.h"

#include "CDAOCombo.h"
#include "CPluvinaApp.h"
#include "IdControllo.h"
#include "TestiControlli.h"
#include "geom.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

constexpr int GRUPPO_TUBI = 1;
constexpr int GRUPPO_ALETTE = 2;

CDAOCombo* NuovaListaMateriali(QWidget* genitore, int id)
{
    auto* combo = new CDAOCombo(genitore);
    ImpostaIdControllo(combo, id);
    combo->setMinimumContentsLength(30);
    return combo;
}

} // namespace

CDlgSelMateriali::CDlgSelMateriali(ADOConn* connBatterie, const geom& geometria, QWidget* genitore)
    : QDialog(genitore),
      m_pConn(connBatterie),
      m_geom(geometria),
      m_comboTelaio(NuovaListaMateriali(this, 1013)),
      m_comboCollettore(NuovaListaMateriali(this, 1012)),
      m_comboAletta(NuovaListaMateriali(this, 1011)),
      m_comboTubo(NuovaListaMateriali(this, 1010))
{
    setWindowTitle(TestoControllo(TC_TITOLO_MATERIALI, "Material selection"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_comboTelaio->setEnabled(false);
    m_comboCollettore->setEnabled(false);
    auto* campi = new QFormLayout;
    campi->addRow(TestoControllo(TC_MATERIALE_TUBO, "Tube material"), m_comboTubo);
    campi->addRow(TestoControllo(TC_MATERIALE_ALETTA, "Fin material"), m_comboAletta);
    campi->addRow(TestoControllo(TC_MATERIALE_COLLETTORE, "Header material"), m_comboCollettore);
    campi->addRow(TestoControllo(TC_MATERIALE_TELAIO, "Frame material"), m_comboTelaio);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(pulsanti);
}

void CDlgSelMateriali::showEvent(QShowEvent* evento)
{
    if (!m_bIniziato)
        OnInitDialog();
    QDialog::showEvent(evento);
}

void CDlgSelMateriali::OnInitDialog()
{
    m_bIniziato = true;
    CaricaVarianti(m_comboAletta, m_geom.aletta.tipoMateriale, GRUPPO_ALETTE, m_geom.aletta.idTestoMateriale);
    CaricaVarianti(m_comboTubo, m_geom.tubo.tipoMateriale, GRUPPO_TUBI, m_geom.tubo.idTestoMateriale);
}

// The variants of the material, then the plain material (whose item value is
// the text id of its name), selected.
void CDlgSelMateriali::CaricaVarianti(CDAOCombo* combo, int tipoMateriale, int gruppo, long idTestoMateriale)
{
    combo->SetColumns(m_pConn, 0, 1);
    if (combo->Open(QStringLiteral("SELECT IDSUBMATER, [DESC] FROM SUBMATER WHERE IDMATER = %1 AND GRUPPO = %2 "
                                   "ORDER BY IDSUBMATER")
                        .arg(tipoMateriale)
                        .arg(gruppo),
                    CDAOCombo::SORGENTE_SQL))
        combo->Load();
    combo->setCurrentIndex(combo->AddItem(g_language.GetText(idTestoMateriale), static_cast<qlonglong>(idTestoMateriale)));
}

void CDlgSelMateriali::accept()
{
    m_strTubo = m_comboTubo->RetrieveDesc();
    m_strAletta = m_comboAletta->RetrieveDesc();
    QDialog::accept();
}
