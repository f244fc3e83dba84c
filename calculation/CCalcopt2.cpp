#include "CCalcopt2.h"

#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CPluvinaApp.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "Pressione.h"
#include "TestiControlli.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The unit list of the page, in the order of the unit codes 1 to 8.
constexpr const char* UNITA[] = {"bar", "atm", "kpa", "kg/m²", "mmHg", "mmH2O", "mt. s.l.m.", "PSI"};

constexpr double FOULING_MASSIMO = 0.01;  // m2K/W, far beyond any real deposit
constexpr double MARGINE_MASSIMO = 100.0; // %

QLabel* Etichetta(QWidget* genitore, int id, long testo, const char* predefinito)
{
    auto* etichetta = new QLabel(TestoControllo(testo, predefinito), genitore);
    ImpostaIdControllo(etichetta, id);
    return etichetta;
}

template <typename T>
T* ConId(T* controllo, int id)
{
    ImpostaIdControllo(controllo, id);
    return controllo;
}

} // namespace

CCalcopt2::CCalcopt2(QWidget* genitore)
    : QWidget(genitore), m_editPressione(ConId(new CEditHNum(this), 1020)), m_comboUnita(ConId(new CDAOCombo(this), 1226)),
      m_editFoulingTubi(ConId(new CEditHNum(this), 1019)), m_editSicurezzaPotenza(ConId(new CEditHNum(this), 1018)),
      m_editSicurezzaSuperficie(ConId(new CEditHNum(this), 1017)), m_editFoulingGas(ConId(new CEditHNum(this), 1021)),
      m_checkTubi(ConId(new QCheckBox(TestoControllo(70380, "Tubes per circuit not fixed"), this), 1222)),
      m_checkPasso(ConId(new QCheckBox(TestoControllo(40460, "Automatic fin pitch"), this), 1034)),
      m_checkDpMedia(ConId(new QCheckBox(TestoControllo(72280, "Water pressure drop at the mean temperature"), this), 1373)),
      m_radioControcorrente(ConId(new QRadioButton(TestoControllo(10470, "Counter-flow"), this), 1199)),
      m_radioEquicorrente(ConId(new QRadioButton(TestoControllo(10480, "Parallel flow"), this), 1200)),
      m_radioCrociate(ConId(new QRadioButton(TestoControllo(10490, "Cross-flow"), this), 1201)),
      m_radioStessoLato(ConId(new QRadioButton(TestoControllo(10510, "Same side"), this), 1197)),
      m_radioLatiOpposti(ConId(new QRadioButton(TestoControllo(10520, "Opposite sides"), this), 1198))
{
    setWindowTitle(TestoControllo(70330, "Calculation options"));
    for (const char* unita : UNITA)
        m_comboUnita->AddItem(QString::fromUtf8(unita), m_comboUnita->count() + 1);

    auto* valori = new QGridLayout;
    valori->addWidget(Etichetta(this, 1238, 70350, "Gas working pressure"), 0, 0);
    valori->addWidget(m_editPressione, 0, 1);
    valori->addWidget(m_comboUnita, 0, 2);
    const struct {
        int idEtichetta;
        long testo;
        const char* predefinito;
        CEditHNum* edit;
        const char* unita;
    } righe[] = {
        {1223, 20550, "Surface safety margin (%)", m_editSicurezzaSuperficie, nullptr},
        {1224, 20580, "Capacity safety margin (%)", m_editSicurezzaPotenza, nullptr},
        {1225, 70360, "Tube-side fouling factor (m²K/W)", m_editFoulingTubi, nullptr},
        {1237, 70370, "Air-side fouling factor (m²K/W)", m_editFoulingGas, nullptr},
    };
    int riga = 1;
    for (const auto& r : righe) {
        valori->addWidget(Etichetta(this, r.idEtichetta, r.testo, r.predefinito), riga, 0);
        valori->addWidget(r.edit, riga++, 1);
    }
    valori->setColumnStretch(0, 1);

    auto* correnti = ConId(new QGroupBox(TestoControllo(10460, "Calculation in ..."), this), 1240);
    auto* layoutCorrenti = new QVBoxLayout(correnti);
    for (QRadioButton* r : {m_radioControcorrente, m_radioEquicorrente, m_radioCrociate})
        layoutCorrenti->addWidget(r);
    auto* lato = ConId(new QGroupBox(TestoControllo(10500, "Connection side"), this), 1239);
    auto* layoutLato = new QVBoxLayout(lato);
    layoutLato->addWidget(m_radioStessoLato);
    layoutLato->addWidget(m_radioLatiOpposti);
    layoutLato->addStretch();
    auto* gruppi = new QHBoxLayout;
    gruppi->addWidget(correnti);
    gruppi->addWidget(lato);

    auto* ripristina = ConId(new QPushButton(TestoControllo(222110, "Reset to default"), this), 1395);
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    basso->addWidget(ripristina);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(valori);
    layout->addWidget(m_checkTubi);
    layout->addWidget(m_checkPasso);
    layout->addLayout(gruppi);
    layout->addWidget(m_checkDpMedia);
    layout->addStretch();
    layout->addLayout(basso);

    for (CEditHNum* e : {m_editPressione, m_editFoulingTubi, m_editSicurezzaPotenza, m_editSicurezzaSuperficie, m_editFoulingGas})
        e->SetDouble();
    m_editSicurezzaSuperficie->SetLimiti(0.0, MARGINE_MASSIMO);
    m_editSicurezzaPotenza->SetLimiti(0.0, MARGINE_MASSIMO);
    m_editFoulingTubi->SetLimiti(0.0, FOULING_MASSIMO);
    m_editFoulingGas->SetLimiti(0.0, FOULING_MASSIMO);

    connect(m_comboUnita, &QComboBox::currentIndexChanged, this, &CCalcopt2::ConvertiDaBar);
    connect(ripristina, &QPushButton::clicked, this, &CCalcopt2::RipristinaDefault);
}

// An altitude may lie below sea level; every other unit is a pressure above 0.
void CCalcopt2::LimitiPressione(int indice)
{
    if (indice + 1 == UP_ALTITUDINE)
        m_editPressione->SetLimiti(-500.0, 10000.0);
    else
        m_editPressione->SetLimiti(1e-6, 1e7);
}

void CCalcopt2::ConvertiDaBar(int indice)
{
    // What the user typed in the unit shown until now carries over; without
    // a readable value the stored pressure is shown.
    double bar = g_pressioneGas;
    const int precedente = m_comboUnita->property("unitaMostrata").toInt();
    if (double valore = 0.0; precedente >= 1 && m_editPressione->Leggi(valore))
        bar = PressioneInBar(valore, precedente);
    m_dPressione = PressioneDaBar(bar, indice + 1);
    m_comboUnita->setProperty("unitaMostrata", indice + 1);
    LimitiPressione(indice);
    m_editPressione->SetValore(m_dPressione);
}

void CCalcopt2::OnInitDialog()
{
    const int indice = std::clamp(g_unitaPressioneGas, 1, 8) - 1;
    m_comboUnita->setProperty("unitaMostrata", 0);
    {
        const QSignalBlocker blocca(m_comboUnita);
        m_comboUnita->setCurrentIndex(indice);
    }
    ConvertiDaBar(indice);
    m_comboUnita->setEditable(false);
    if (m_bVapore)
        m_radioEquicorrente->setEnabled(false);
    else
        m_checkTubi->setEnabled(false);
    if (m_nTipoBatteria == 1) {
        m_radioCrociate->setEnabled(false);
        if (g_nDitta != DITTA_LUMO)
            m_radioEquicorrente->setEnabled(false);
    }
    MostraImpostazioni();
}

void CCalcopt2::MostraImpostazioni()
{
    m_checkTubi->setChecked(g_tubiNonFissati);
    m_radioStessoLato->setChecked(g_latoAttacchi == 1);
    m_radioLatiOpposti->setChecked(g_latoAttacchi == 2);
    m_checkPasso->setChecked(g_passoAletteAuto);
    m_radioControcorrente->setChecked(g_tipoCorrenti == 1);
    m_radioEquicorrente->setChecked(g_tipoCorrenti == 2);
    m_radioCrociate->setChecked(g_tipoCorrenti != 1 && g_tipoCorrenti != 2);
    m_checkDpMedia->setChecked(g_dpAcquaTempMedia);
    m_editSicurezzaSuperficie->SetValore(g_sicurezzaSuperficie);
    m_editSicurezzaPotenza->SetValore(g_sicurezzaPotenza);
    m_editFoulingTubi->SetValore(g_foulingTubi);
    m_editFoulingGas->SetValore(g_foulingGas);
}

bool CCalcopt2::OnOK()
{
    double pressione = 0.0, superficie = 0.0, potenza = 0.0, foulingTubi = 0.0, foulingGas = 0.0;
    const std::pair<CEditHNum*, double*> campi[] = {{m_editPressione, &pressione},
                                                    {m_editSicurezzaSuperficie, &superficie},
                                                    {m_editSicurezzaPotenza, &potenza},
                                                    {m_editFoulingTubi, &foulingTubi},
                                                    {m_editFoulingGas, &foulingGas}};
    for (const auto& [edit, valore] : campi) {
        QString motivo;
        if (!edit->Leggi(*valore, &motivo)) {
            edit->setFocus();
            edit->setToolTip(motivo);
            emit edit->Rifiutato(motivo);
            return false;
        }
    }
    const int indice = m_comboUnita->currentIndex();
    m_dPressione = pressione;
    g_dpAcquaTempMedia = m_checkDpMedia->isChecked();
    g_foulingTubi = foulingTubi;
    g_foulingGas = foulingGas;
    g_sicurezzaPotenza = potenza;
    g_sicurezzaSuperficie = static_cast<int>(std::lround(superficie));
    g_latoAttacchi = m_radioStessoLato->isChecked() ? 1 : 2;
    g_tubiNonFissati = m_checkTubi->isChecked();
    g_passoAletteAuto = m_checkPasso->isChecked();
    g_tipoCorrenti = m_radioControcorrente->isChecked() ? 1 : m_radioEquicorrente->isChecked() ? 2 : 3;
    g_unitaPressioneGas = indice + 1;
    g_pressioneGas = PressioneInBar(m_dPressione, indice + 1);
    return true;
}

void CCalcopt2::RipristinaDefault()
{
    g_sicurezzaPotenza = 0;
    g_foulingTubi = g_foulingGas = 0;
    g_tipoCorrenti = 1;
    g_latoAttacchi = 1;
    g_passoAletteAuto = false;
    g_tubiNonFissati = false;
    g_dpAcquaTempMedia = false;
    g_sicurezzaSuperficie = 0;
    g_pressioneGas = 1.013;
    g_unitaPressioneGas = 1;
    m_comboUnita->setProperty("unitaMostrata", 0);
    {
        const QSignalBlocker blocca(m_comboUnita);
        m_comboUnita->setCurrentIndex(0);
    }
    ConvertiDaBar(0);
    MostraImpostazioni();
}

// Enter moves to the next control, as the page's own key table does.
void CCalcopt2::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(evento);
}
