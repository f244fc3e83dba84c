/*
 * Builds a grid of nine numbers, moves them between the fields and the members, and computes the
 * mixture. The calculate button reads the six inputs with LeggiForm, passes them to the static
 * Mescola and shows the outcome with ScriviForm; OK reads the inputs and closes without mixing
 * again. The field array and the value lists in LeggiForm and ScriviForm share one order, so an
 * index means the same number in each. Mescola touches no widget and reports a failure as a text
 * id, which OnCalcola turns into a message.
 */
#include "CDlgMisceleAria.h"

#include "CEditHNum.h"
#include "CampiMono.h"
#include "CGas.h"
#include "CInvioAvanti.h"
#include "CLabel.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Numeri.h"
#include "TestiMono.h"
#include "TestiViste.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr int TESTO_TITOLO_ARIA = 48000;
constexpr int TESTO_ESTERNA = 48010;
constexpr int TESTO_RICIRCOLO = 48020;
constexpr int TESTO_CONDIZIONI = 48030;
constexpr int TESTO_PORTATA = 48040;
constexpr int TESTO_FUORI_CAMPO = 48050;
constexpr int TESTO_MISCELA = 48060;
constexpr int TESTO_CALCOLA_ARIA = 48080;

const QColor BLU_SCURO(0, 0, 128);

} // namespace

CDlgMisceleAria::CDlgMisceleAria(QWidget* genitore)
    : QDialog(genitore), m_lblEsterna(new CLabel(this)), m_lblRicircolo(new CLabel(this))
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(Testo(TESTO_TITOLO_ARIA));
    // This order fixes the indexes: 0 to 2 are the mixture's flow, temperature and humidity, 3 and
    // 4 the two flows, 5 and 6 the temperatures, 7 and 8 the humidities. LeggiForm and ScriviForm
    // list the members in the same order, so a change here needs the same change there.
    const int ids[9] = {ID_PORTATA_MISCELA,    ID_TEMPERATURA_MISCELA,   ID_UMIDITA_MISCELA,
                        ID_PORTATA_ESTERNA,    ID_PORTATA_RICIRCOLO,     ID_TEMPERATURA_ESTERNA,
                        ID_TEMPERATURA_RICIRCOLO, ID_UMIDITA_ESTERNA, ID_UMIDITA_RICIRCOLO};
    for (int i = 0; i < 9; ++i)
        m_campi[i] = NuovoCampoNumero(this, ids[i], i < 3);
    // Flows are volumes, humidities relative: neither below 0.
    for (int i : {3, 4, 7, 8})
        m_campi[i]->SetLimiti(0.0, 1e9);
    // Temperatures may be negative, so they get a range of their own. The three mixture fields get
    // no limits because LeggiForm never reads them.
    for (int i : {5, 6})
        m_campi[i]->SetLimiti(-100.0, 200.0);

    ImpostaIdControllo(m_lblEsterna, ID_TITOLO_ESTERNA);
    ImpostaIdControllo(m_lblRicircolo, ID_TITOLO_RICIRCOLO);
    for (CLabel* l : {m_lblEsterna, m_lblRicircolo})
        l->SetFontBold(true).SetTextColor(BLU_SCURO);
    m_lblEsterna->SetText(Testo(TESTO_ESTERNA));
    m_lblRicircolo->SetText(Testo(TESTO_RICIRCOLO));
    auto* lblMiscela = new CLabel(this);
    ImpostaIdControllo(lblMiscela, ID_TITOLO_MISCELA);
    lblMiscela->SetText(Testo(TESTO_MISCELA)).SetFontBold(true);

    // One column per stream and one for the mixture; rows: flow, temperature, humidity.
    auto* griglia = new QGridLayout;
    const CLabel* titoli[3] = {m_lblEsterna, m_lblRicircolo, lblMiscela};
    // Each row holds the field indexes of one grid column, from flow to humidity: c = 1 and r = 2
    // give m_campi[8], the recirculated humidity.
    const int colonnaCampi[3][3] = {{3, 5, 7}, {4, 6, 8}, {0, 1, 2}};
    const QString unita[3] = {QStringLiteral("Em³/h"), QStringLiteral("°C"), QStringLiteral("%")};
    for (int c = 0; c < 3; ++c) {
        // A title spans its number and unit columns: c = 0, 1, 2 start at columns 1, 3, 5 and the
        // units stand in 2, 4, 6. The cast is needed because addWidget takes a non-const pointer.
        griglia->addWidget(const_cast<CLabel*>(titoli[c]), 0, 1 + 2 * c, 1, 2);
        for (int r = 0; r < 3; ++r) {
            griglia->addWidget(m_campi[colonnaCampi[c][r]], 1 + r, 1 + 2 * c);
            auto* lblUnita = new CLabel(this);
            lblUnita->SetText(unita[r]);
            griglia->addWidget(lblUnita, 1 + r, 2 + 2 * c);
        }
    }
    griglia->addWidget(new QLabel(Testo(TESTO_PORTATA), this), 1, 0);
    griglia->addWidget(new QLabel(Testo(TESTO_CONDIZIONI), this), 2, 0, 2, 1);
    griglia->setColumnMinimumWidth(3, 12);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // A button with the action role emits neither accepted nor rejected, so it leaves the dialog
    // open and needs its own connection.
    auto* calcola = pulsanti->addButton(Testo(TESTO_CALCOLA_ARIA), QDialogButtonBox::ActionRole);
    ImpostaIdControllo(calcola, ID_CALCOLA);
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Ok), IDOK);
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(calcola, &QPushButton::clicked, this, &CDlgMisceleAria::OnCalcola);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CDlgMisceleAria::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(pulsanti);
    ScriviForm();
    CInvioAvanti::Installa(this);
}

// The streams come by value, so capping their humidity leaves the caller's figures alone.
CDlgMisceleAria::Miscela CDlgMisceleAria::Mescola(Corrente esterna, Corrente ricircolo)
{
    Miscela esito;
    // Refusing empty streams here also keeps the total mass m, a divisor further down, from being
    // zero.
    if (esterna.portata <= 0.0 || ricircolo.portata <= 0.0) {
        esito.idTestoErrore = TM_PORTATE_ARIA_NULLE;
        return esito;
    }
    const double p = PRESSIONE_BAR;
    esterna.umidita = std::min(esterna.umidita, 100.0);
    ricircolo.umidita = std::min(ricircolo.umidita, 100.0);
    const CGas aria;
    const double xe = aria.ClUmAss(esterna.temperatura, esterna.umidita, p);
    const double xr = aria.ClUmAss(ricircolo.temperatura, ricircolo.umidita, p);
    if (xe < 0.0 || xr < 0.0) {
        esito.idTestoErrore = TESTO_FUORI_CAMPO;
        return esito;
    }
    // Dry-air masses of the streams: the humidity and the enthalpy (both per
    // kg of dry air) mix in proportion to them.
    const double me = esterna.portata * aria.Densita(esterna.temperatura, esterna.umidita, p) / (1.0 + xe / 1000.0);
    // Volume times density is the moist mass. The humidity is in grams per kg of dry air, so 1 +
    // x/1000 is the moist mass per kg of dry air: at x = 10, 1.01 kg of moist air holds 1 kg of
    // dry air.
    const double mr = ricircolo.portata * aria.Densita(ricircolo.temperatura, ricircolo.umidita, p) / (1.0 + xr / 1000.0);
    const double m = me + mr;
    // With me = 3, mr = 1, xe = 4 and xr = 8 this gives (12 + 8) / 4 = 5 g/kg.
    const double x = (me * xe + mr * xr) / m;
    double t = 0.0;
    // Streams less than 0.1 °C apart take the plain mean, without going through the enthalpy:
    // 20.00 and 20.06 give 20.03.
    if (std::abs(esterna.temperatura - ricircolo.temperatura) < 0.1) {
        t = (esterna.temperatura + ricircolo.temperatura) / 2.0;
    } else {
        const double he = aria.ClEntalpia(esterna.temperatura, esterna.umidita, p);
        const double hr = aria.ClEntalpia(ricircolo.temperatura, ricircolo.umidita, p);
        t = aria.TemperaturaDaEntalpia((me * he + mr * hr) / m, x);
    }
    // Mixing two saturated streams can land beyond saturation (fog): the
    // humidity shown is then 100 %.
    const double phi = std::min(RoundTo(aria.ClUmRel(t, x, p), 2), 100.0);
    esito.risultato.temperatura = RoundTo(t, 2);
    esito.risultato.umidita = phi;
    // The density is taken at the rounded temperature and the capped humidity, so the flow agrees
    // with the figures shown beside it.
    const double densita = aria.Densita(esito.risultato.temperatura, phi, p);
    esito.risultato.portata = RoundTo(m * (1.0 + x / 1000.0) / densita, 0);
    return esito;
}

void CDlgMisceleAria::OnCalcola()
{
    if (!LeggiForm())
        return;
    m_temperaturaMiscela = 0.0;
    m_umiditaMiscela = 0.0;
    // The recirculated field shows the humidity that counts; the outdoor one
    // keeps what was typed.
    m_umidita[1] = std::min(m_umidita[1], 100.0);
    const Miscela esito = Mescola({m_portata[0], m_temperatura[0], m_umidita[0]},
                                  {m_portata[1], m_temperatura[1], m_umidita[1]});
    if (esito.idTestoErrore != 0) {
        MessageBox(Testo(esito.idTestoErrore), {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    m_portataMiscela = esito.risultato.portata;
    m_temperaturaMiscela = esito.risultato.temperatura;
    m_umiditaMiscela = esito.risultato.umidita;
    ScriviForm();
}

void CDlgMisceleAria::showEvent(QShowEvent* evento)
{
    // The values the caller set before showing the dialog.
    if (!m_bIniziato) {
        // Done at the first showing only; a later one must not overwrite what the user has typed
        // since.
        m_bIniziato = true;
        ScriviForm();
    }
    QDialog::showEvent(evento);
}

void CDlgMisceleAria::accept()
{
    if (LeggiForm())
        QDialog::accept();
}

bool CDlgMisceleAria::LeggiForm()
{
    double* valori[9] = {&m_portataMiscela, &m_temperaturaMiscela, &m_umiditaMiscela, &m_portata[0], &m_portata[1],
                         &m_temperatura[0], &m_temperatura[1],  &m_umidita[0],        &m_umidita[1]};
    // Starts at 3 to skip the mixture, which is a result. A field that can't be read ends the
    // loop, with the inputs before it already stored in their members.
    for (int i = 3; i < 9; ++i) {
        if (!LeggiCampo(m_campi[i], *valori[i]))
            return false;
    }
    return true;
}

void CDlgMisceleAria::ScriviForm()
{
    const double valori[9] = {m_portataMiscela, m_temperaturaMiscela, m_umiditaMiscela, m_portata[0], m_portata[1],
                              m_temperatura[0], m_temperatura[1],  m_umidita[0],        m_umidita[1]};
    for (int i = 0; i < 9; ++i)
        m_campi[i]->SetValore(valori[i]);
}
