#include "CServPage1.h"

#include "CDAOCombo.h"
#include "CEditH.h"
#include "CEditHNum.h"
#include "CGas.h"
#include "CPresCombo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Numeri.h"
#include "TestiStrumenti.h"
#include "TestiViste.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The gases of list 1014 in list order: text id, fluid code.
constexpr std::array<std::pair<long, int>, 18> GAS{{
    {52010, 1},   {52050, 2},   {52070, 100}, {52090, 102}, {52100, 103}, {52110, 104},
    {52220, 113}, {52230, 114}, {52210, 112}, {52200, 111}, {52080, 105}, {52120, 101},
    {52130, 4},   {52140, 107}, {52150, 108}, {52160, 109}, {52240, 115}, {52250, 8},
}};
// Humidity kinds of list 1013: text id and unit.
constexpr std::array<std::pair<long, const char*>, 4> UMIDITA{{
    {10310, "%"}, {10320, "°C"}, {10330, "g/kg"}, {10340, "°C"},
}};
// Captions: control id, text id.
constexpr std::array<std::pair<int, long>, 11> TESTI{{
    {1006, 10160}, {1179, 20460}, {1186, 20710}, {1187, 10340}, {1188, 10320}, {1189, 20700},
    {1190, 10330}, {1175, 20540}, {1177, 20600}, {1176, 20570}, {1178, 20630},
}};
constexpr int ID_L_GAS = 1015;
constexpr long TESTO_DATI_NON_VALIDI = 70170;
constexpr long TESTO_FLUIDO_NON_GESTITO = 40345;
constexpr double J_PER_KCAL = 4185.0;
constexpr double KCALH_PER_W = 0.86;

bool Errore(double v) { return v == CGas::kErrore || !std::isfinite(v); }

} // namespace

CServPage1::CServPage1(QWidget* genitore) : CPaginaProprieta(genitore)
{
    Costruisci();
    CaricaTesti();
    Completa();
}

void CServPage1::Costruisci()
{
    auto* pagina = new QVBoxLayout(this);
    auto* dati = new QGridLayout;
    m_cbGas = new CDAOCombo(this);
    ImpostaIdControllo(m_cbGas, ID_GAS);
    dati->addWidget(Etichetta(ID_L_GAS), 0, 0);
    dati->addWidget(m_cbGas, 0, 1, 1, 2);

    m_cbUnitaPressione = PressioneETemperatura(dati, 1, ID_PRESSIONE, ID_UNITA_PRESSIONE, ID_TEMPERATURA);

    m_cbTipoUmidita = new QComboBox(this);
    ImpostaIdControllo(m_cbTipoUmidita, ID_TIPO_UMIDITA);
    connect(m_cbTipoUmidita, &QComboBox::currentIndexChanged, this, &CServPage1::OnTipoUmidita);
    dati->addWidget(m_cbTipoUmidita, 3, 0);
    dati->addWidget(Ingresso(ID_UMIDITA), 3, 1);
    dati->addWidget(Etichetta(ID_UNITA_UMIDITA), 3, 2);
    dati->addWidget(Etichetta(ID_L_UMIDITA_RELATIVA), 4, 0);
    dati->addWidget(Risultato(ID_UMIDITA_RELATIVA), 4, 1);
    QLabel* percento = Etichetta(ID_U_UMIDITA_RELATIVA);
    percento->setText(QStringLiteral("%"));
    dati->addWidget(percento, 4, 2);
    dati->setColumnStretch(1, 1);
    pagina->addLayout(dati);

    // Results: SI value and unit, then the technical unit's.
    auto* risultati = new QGridLayout;
    RigheRisultati(risultati, {
        {1175, ID_DENSITA, "kg/m³", ID_DENSITA2, "kg/m³"},
        {1177, ID_CONDUCIBILITA, "W/m K", ID_CONDUCIBILITA_KCAL, "kcal/h m °C"},
        {1178, ID_CALORE_SPECIFICO, "J/kg K", ID_CALORE_SPECIFICO_KCAL, "kcal/kg °C"},
        {1176, ID_VISCOSITA, "mPa s", ID_VISCOSITA_CP, "cP"},
        {1186, ID_ENTALPIA, "J/kg", ID_ENTALPIA_KCAL, "kcal/kg"},
        {1187, ID_BULBO_UMIDO, "°C"},
        {1188, ID_RUGIADA, "°C"},
        {1189, ID_P_SATURAZIONE, "kPa"},
        {1190, ID_UMIDITA_ASSOLUTA, "g/kg"},
    });
    pagina->addLayout(risultati);
    pagina->addStretch();
    pagina->addWidget(Pulsanti());

    TrovaControllo<CEditHNum>(this, ID_PRESSIONE)->SetValore(m_pressione);
    TrovaControllo<CEditHNum>(this, ID_TEMPERATURA)->SetValore(m_temperatura);
    TrovaControllo<CEditHNum>(this, ID_UMIDITA)->SetValore(m_umidita);
}

void CServPage1::CaricaTesti()
{
    for (auto [id, testo] : TESTI)
        ImpostaTesto(id, testo);
    ImpostaTesto(ID_L_GAS, TS_GAS);
    ImpostaTesto(ID_L_UMIDITA_RELATIVA, 10310);

    const int gas = m_cbGas->count() > 0 ? static_cast<int>(m_cbGas->RetrieveValue()) : 1;
    m_cbGas->ResetContent();
    for (auto [testo, codice] : GAS)
        m_cbGas->AddItem(Testo(testo), codice);
    m_cbGas->SelectValue(gas);

    const int tipo = std::max(0, m_cbTipoUmidita->currentIndex());
    const QSignalBlocker blocco(m_cbTipoUmidita);
    m_cbTipoUmidita->clear();
    for (auto [testo, unita] : UMIDITA)
        m_cbTipoUmidita->addItem(Testo(testo));
    m_cbTipoUmidita->setCurrentIndex(tipo);
    OnTipoUmidita();
}

void CServPage1::OnTipoUmidita()
{
    const int tipo = std::clamp(m_cbTipoUmidita->currentIndex(), 0, 3);
    TrovaControllo<QLabel>(this, ID_UNITA_UMIDITA)->setText(QString::fromUtf8(UMIDITA[tipo].second));
    if (tipo == UR)
        MostraUmiditaRelativa(false);
}

void CServPage1::MostraUmiditaRelativa(bool mostra)
{
    for (int id : {int(ID_UMIDITA_RELATIVA), int(ID_L_UMIDITA_RELATIVA), int(ID_U_UMIDITA_RELATIVA)})
        TrovaControllo<QWidget>(this, id)->setVisible(mostra);
}

void CServPage1::OnCalcola()
{
    const std::unique_ptr<CGas> gas = CreaGasCalcolatore(static_cast<int>(m_cbGas->RetrieveValue()));
    if (!gas) {
        MessageBox(Testo(TESTO_FLUIDO_NON_GESTITO), {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    double pressione = 0.0, t = 0.0, u = 0.0;
    if (!Leggi(ID_PRESSIONE, TestoDi(1006), pressione) || !Leggi(ID_TEMPERATURA, TestoDi(1179), t)
        || !Leggi(ID_UMIDITA, m_cbTipoUmidita->currentText(), u))
        return;
    double p = 0.0;
    m_cbUnitaPressione->ConvertiInBar(pressione, &p);

    // The relative humidity of the state, through the gas's own inverse of each humidity kind.
    const int tipo = std::clamp(m_cbTipoUmidita->currentIndex(), 0, 3);
    double ur = u;
    switch (tipo) {
    case RUGIADA: {
        const double x = gas->ClUmAss(u, 100.0, p);
        ur = Errore(x) ? CGas::kErrore : gas->ClUmRel(t, x, p);
        break;
    }
    case ASSOLUTA: ur = gas->ClUmRel(t, u, p); break;
    case BULBO_UMIDO:
        if (u == t) {
            ur = 100.0;
        } else {
            const double x = gas->ClUmSpec(u, t, p);
            ur = Errore(x) || x < 0.0 ? CGas::kErrore : gas->ClUmRel(t, x, p);
        }
        break;
    default: break;
    }
    // Round-off of an inverse may leave a saturated state a hair above 100 %.
    if (ur > 100.0 && ur < 100.0 + 1e-7)
        ur = 100.0;
    const double x = Errore(ur) ? CGas::kErrore : gas->ClUmAss(t, ur, p);
    if (Errore(ur) || ur < 0.0 || ur > 100.0 || Errore(x) || p <= 0.0) {
        QString testo = Testo(TESTO_DATI_NON_VALIDI);
        testo += QLatin1Char('\n')
                 + Testo(TS_UMIDITA_IMPOSSIBILE)
                       .arg(TestoFisso(t, 2), TestoFisso(p, 4), Errore(ur) ? TestoMancante() : TestoFisso(ur, 2));
        MessageBox(testo, {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    if (tipo != UR)
        MostraUmiditaRelativa(true);

    m_pressione = pressione;
    m_temperatura = t;
    m_umidita = u;
    m_umiditaRelativa = ur;
    m_densita = RoundTo(gas->Densita(t, ur, p), 3);
    m_caloreSpecifico = RoundTo(gas->CaloreSpecifico(t, ur, p), 0);
    m_viscosita = RoundTo(gas->Viscosita(t, p) * 1000.0, 3);
    m_conducibilita = RoundTo(gas->Conducivita(t), 3);
    m_pSaturazione = RoundTo(gas->ClPresSat(t), 3);
    m_densita2 = m_densita;
    m_caloreSpecificoKcal = RoundTo(m_caloreSpecifico / J_PER_KCAL, 2);
    m_viscositaCP = RoundTo(m_viscosita, 2);
    m_conducibilitaKcal = RoundTo(m_conducibilita * KCALH_PER_W, 2);

    // Dry gas has an enthalpy and a wet bulb but no dew point.
    m_entalpia = RoundTo(gas->ClEntalpia(t, ur, p), 0);
    m_entalpiaKcal = RoundTo(m_entalpia / J_PER_KCAL, 2);
    m_umiditaAssoluta = RoundTo(x, 3);
    // A wet bulb is shown only when it meets the psychrometric balance of the state.
    double bulbo = gas->ClTBulboUmido(t, ur, p);
    if (!Errore(bulbo) && std::fabs(gas->ClUmSpec(bulbo, t, p) - x) > 1e-6 * std::max(1.0, x))
        bulbo = CGas::kErrore;
    m_tBulboUmido = Errore(bulbo) ? 0.0 : RoundTo(bulbo, 2);
    const double rugiada = ur > 0.0 ? gas->ClTRug1(t, ur, p) : CGas::kErrore;
    m_tRugiada = Errore(rugiada) ? 0.0 : RoundTo(rugiada, 2);
    MostraValori(!Errore(rugiada));
    if (Errore(bulbo))
        Scrivi(ID_BULBO_UMIDO, TestoMancante());
}

void CServPage1::MostraValori(bool conRugiada)
{
    Scrivi(ID_UMIDITA_RELATIVA, TestoFisso(m_umiditaRelativa, 2));
    Scrivi(ID_DENSITA, TestoFisso(m_densita, 3));
    Scrivi(ID_CALORE_SPECIFICO, TestoFisso(m_caloreSpecifico, 0));
    Scrivi(ID_VISCOSITA, TestoFisso(m_viscosita, 3));
    Scrivi(ID_CONDUCIBILITA, TestoFisso(m_conducibilita, 3));
    Scrivi(ID_P_SATURAZIONE, TestoFisso(m_pSaturazione, 3));
    Scrivi(ID_DENSITA2, TestoFisso(m_densita2, 3));
    Scrivi(ID_CALORE_SPECIFICO_KCAL, TestoFisso(m_caloreSpecificoKcal, 2));
    Scrivi(ID_VISCOSITA_CP, TestoFisso(m_viscositaCP, 2));
    Scrivi(ID_CONDUCIBILITA_KCAL, TestoFisso(m_conducibilitaKcal, 2));
    Scrivi(ID_ENTALPIA, TestoFisso(m_entalpia, 0));
    Scrivi(ID_ENTALPIA_KCAL, TestoFisso(m_entalpiaKcal, 2));
    Scrivi(ID_UMIDITA_ASSOLUTA, TestoFisso(m_umiditaAssoluta, 3));
    Scrivi(ID_BULBO_UMIDO, TestoFisso(m_tBulboUmido, 2));
    Scrivi(ID_RUGIADA, conRugiada ? TestoFisso(m_tRugiada, 2) : TestoMancante());
}

CDatiStampaProprieta CServPage1::DatiStampa() const
{
    CDatiStampaProprieta dati;
    dati.tipo = CDatiStampaProprieta::GAS_UMIDI;
    dati.valori = {m_temperatura,  m_umidita,       m_pressione,       m_densita,       m_conducibilita,
                   m_caloreSpecifico, m_viscosita,  m_entalpia,        m_tBulboUmido,   m_tRugiada,
                   m_pSaturazione, m_umiditaAssoluta, m_densita2,      m_conducibilitaKcal,
                   m_caloreSpecificoKcal, m_viscositaCP, m_entalpiaKcal};
    for (const char* f : {"%.2f", "%.2f", "%.3f", "%.3f", "%.2f", "%.2f", "%.2f", "%.0f", "%.2f", "%.2f", "%.2f",
                          "%.2f", "%.3f", "%.3f", "%.2f", "%.2f", "%.2f"})
        dati.formati.push_back(QString::fromLatin1(f));
    dati.etichette = {20540, 20600, 20630, 20570, 20710, 10340, 10320, 20700, 10330, 20460, 10160, 70800};
    return dati;
}

void CServPage1::OnStampa()
{
    StampaProprieta(DatiStampa(), this);
}
