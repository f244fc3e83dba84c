#include "CSolventiInputDlg.h"

#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CampiMono.h"
#include "CGas.h"
#include "CInvioAvanti.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "TestiMono.h"
#include "TestiViste.h"
#include "dim.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <utility>

namespace {

constexpr int GAS_MISCELA = 3;
constexpr int VAPORE_PREDEFINITO = 100;
constexpr int TESTO_TEMPERATURA_SOLVENTI = 20460;

// Carrier gases and vapours: (text id of the name, fluid code).
constexpr std::array<std::pair<int, int>, 3> GAS{{{52010, 1}, {52050, 2}, {52250, 8}}};
constexpr std::array<std::pair<int, int>, 16> VAPORI{{{52070, 100}, {52090, 102}, {52100, 103}, {52110, 104},
                                                      {52080, 105}, {52120, 101}, {52220, 113}, {52230, 114},
                                                      {52140, 107}, {52150, 108}, {50090, 106}, {52160, 109},
                                                      {52170, 110}, {52200, 111}, {52210, 112}, {52240, 115}}};

CEditHNum* NuovoCampo(QWidget* genitore, int id)
{
    auto* campo = new CEditHNum(genitore);
    ImpostaIdControllo(campo, id);
    campo->SetLimiti(0.0, 1e9);
    return campo;
}

} // namespace

CSolventiInputDlg::CSolventiInputDlg(dim& d, QWidget* genitore)
    : QDialog(genitore),
      m_dim(d),
      m_comboGas(new CDAOCombo(this)),
      m_comboVapore(new CDAOCombo(this)),
      m_editPortataGas(NuovoCampo(this, ID_PORTATA_GAS)),
      m_editPortataVapore(NuovoCampo(this, ID_PORTATA_VAPORE)),
      m_editVolume(NuovoCampo(this, ID_VOLUME)),
      m_editContenuto(NuovoCampo(this, ID_CONTENUTO)),
      m_editTemperatura(NuovoCampo(this, ID_TEMPERATURA))
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(Testo(TM_TITOLO_SOLVENTI));
    ImpostaIdControllo(m_comboGas, ID_GAS);
    ImpostaIdControllo(m_comboVapore, ID_VAPORE);
    m_comboVapore->setMinimumContentsLength(24);
    m_editTemperatura->SetDouble();
    m_editTemperatura->SetLimiti(-100.0, 1000.0);

    auto* griglia = new QGridLayout;
    const auto riga = [&](int r, long testo, QWidget* campo, const QString& unita) {
        griglia->addWidget(new QLabel(Testo(testo), this), r, 0);
        griglia->addWidget(campo, r, 1);
        if (!unita.isEmpty())
            griglia->addWidget(new QLabel(unita, this), r, 2);
    };
    riga(0, TM_TIPO_GAS, m_comboGas, {});
    riga(1, TM_PORTATA, m_editPortataGas, QStringLiteral("kg/h"));
    riga(2, TM_TIPO_VAPORE, m_comboVapore, {});
    riga(3, TM_PORTATA, m_editPortataVapore, QStringLiteral("kg/h"));
    riga(4, TM_VOLUME_TOTALE, m_editVolume, QStringLiteral("m³/h"));
    riga(5, TM_CONTENUTO_VAPORE, m_editContenuto, QStringLiteral("g/m³"));
    riga(6, TESTO_TEMPERATURA_SOLVENTI, m_editTemperatura, QStringLiteral("°C"));

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Ok), IDOK);
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CSolventiInputDlg::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(pulsanti);
    CInvioAvanti::Installa(this);
}

void CSolventiInputDlg::showEvent(QShowEvent* evento)
{
    if (!m_bIniziato)
        OnInitDialog();
    QDialog::showEvent(evento);
}

void CSolventiInputDlg::OnInitDialog()
{
    m_bIniziato = true;
    const std::vector<misc>& miscela = m_dim.miscela;
    for (const auto& [testo, codice] : GAS)
        m_comboGas->AddItem(Testo(testo), codice);
    if (miscela.empty() || !m_comboGas->SelectValue(miscela[0].idGas))
        m_comboGas->SelectValue(GAS[0].second);
    if (!miscela.empty())
        m_portataGas = static_cast<int>(miscela[0].kg);
    for (const auto& [testo, codice] : VAPORI)
        m_comboVapore->AddItem(Testo(testo), codice);
    // A mixture stored with its gas alone shows the first vapour without flow.
    if (miscela.size() < 2 || !m_comboVapore->SelectValue(miscela[1].idGas))
        m_comboVapore->SelectValue(VAPORE_PREDEFINITO);
    if (miscela.size() >= 2)
        m_portataVapore = static_cast<int>(miscela[1].kg);
    m_editPortataGas->setEnabled(true);
    m_editPortataVapore->setEnabled(true);
    m_editVolume->setEnabled(false);
    m_editContenuto->setEnabled(false);
    ScriviForm();
}

void CSolventiInputDlg::accept()
{
    if (m_comboGas->currentIndex() < 0 || m_comboVapore->currentIndex() < 0) {
        MessageBox(Testo(TM_SCEGLI_GAS_VAPORE), {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    if (!LeggiForm())
        return;
    if (m_portataGas == 0 || m_portataVapore == 0) {
        MessageBox(Testo(TM_DATI_INGRESSO_ERRATI), {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    std::vector<misc> miscela{misc{static_cast<int>(m_comboGas->RetrieveValue()), static_cast<double>(m_portataGas),
                                   0.0, -1, {}},
                              misc{static_cast<int>(m_comboVapore->RetrieveValue()),
                                   static_cast<double>(m_portataVapore), 0.0, -1, {}}};
    const liq limiti; // the default limits (500, -99, 0.2, 3, 3, 0.5)
    const std::unique_ptr<CGas> gas = CreaGas(GAS_MISCELA, &miscela, &limiti);
    if (!gas) {
        MessageBox(Testo(TM_DATI_INGRESSO_ERRATI), {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    const double contenuto = static_cast<double>(m_portataVapore) / m_portataGas * 1000.0; // g/kg
    // To 2 decimals, as the coil screen's humidity field shows and rates it.
    m_umiditaRelativa = ValoreArrotondato(gas->ClUmRel(m_temperatura, contenuto, g_pressioneGas), 2);
    miscela[0].nome = m_comboGas->RetrieveDesc().toStdString();
    miscela[1].nome = m_comboVapore->RetrieveDesc().toStdString();
    m_strComposizione = m_comboGas->RetrieveDesc() + QStringLiteral(" + ") + m_comboVapore->RetrieveDesc();
    m_dim.miscela = std::move(miscela);
    QDialog::accept();
}

bool CSolventiInputDlg::LeggiForm()
{
    return LeggiCampo(m_editPortataGas, m_portataGas) && LeggiCampo(m_editPortataVapore, m_portataVapore)
           && LeggiCampo(m_editVolume, m_volumeTotale) && LeggiCampo(m_editContenuto, m_contenutoVapore)
           && LeggiCampo(m_editTemperatura, m_temperatura);
}

void CSolventiInputDlg::ScriviForm()
{
    m_editPortataGas->SetValore(m_portataGas);
    m_editPortataVapore->SetValore(m_portataVapore);
    m_editVolume->SetValore(m_volumeTotale);
    m_editContenuto->SetValore(m_contenutoVapore);
    m_editTemperatura->SetValore(m_temperatura);
}
