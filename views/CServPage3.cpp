#include "CServPage3.h"

#include "CEditHNum.h"
#include "CFreon.h"
#include "CLiquidiCombo.h"
#include "CPresCombo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "Numeri.h"
#include "TestiStrumenti.h"
#include "TestiViste.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace {

constexpr int FASE_BIFASE_PAGE3 = 2;
constexpr std::array<std::pair<int, long>, 10> TESTI_PAGE3{{
    {1006, 10160}, {1179, 20460}, {1180, 10130}, {1189, 20700}, {1190, 71960}, {1192, 71970}, {1191, 71980},
    {1188, 70770}, {1186, 70780}, {1187, 70790},
}};
// Rows of the property table: the saturated liquid, the saturated vapour, the superheated vapour.
constexpr int RIGA_LIQUIDO = 2, RIGA_VAPORE = 3, RIGA_SURRISCALDATO = 4;
constexpr std::array<long, 3> TESTI_RIGHE{70160, 70150, 70140};
constexpr std::array<const char*, 6> UNITA_TABELLA{"kg/m³", "W/m K", "kcal/h m °C", "mPa s", "J/kg K", "kcal/kg °C"};
constexpr long TESTO_FLUIDO_NON_GESTITO_PAGE3 = 40345;
constexpr double ZERO_ASSOLUTO = 273.15;
constexpr double J_PER_KCAL_PAGE3 = 4185.0;
constexpr double KCALH_PER_W_PAGE3 = 0.86;

bool Fallito(double v) { return v == CFreon::kFallito || !std::isfinite(v); }

} // namespace

CServPage3::CServPage3(ADOConn* connBatterie, QWidget* genitore) : CPaginaProprieta(genitore)
{
    Costruisci(connBatterie);
    CaricaTesti();
    OnLiquidoAggiorna();
    Completa();
}

void CServPage3::Costruisci(ADOConn* connBatterie)
{
    auto* pagina = new QVBoxLayout(this);
    auto* dati = new QGridLayout;
    m_cbFluido = new CLiquidiCombo(this);
    ImpostaIdControllo(m_cbFluido, ID_FLUIDO);
    m_cbFluido->SetColumns(connBatterie, 0, 1);
    if (m_cbFluido->Open(QStringLiteral("LIQUID: FILTRO SU FASE"), CDAOCombo::SORGENTE_QUERY, FASE_BIFASE_PAGE3))
        m_cbFluido->Load();
    m_cbFluido->SetNotifica(true);
    m_cbFluido->setCurrentIndex(m_cbFluido->count() > 0 ? 0 : -1);
    dati->addWidget(Etichetta(1180), 0, 0);
    dati->addWidget(m_cbFluido, 0, 1, 1, 2);
    m_cbUnitaPressione = PressioneETemperatura(dati, 1, ID_PRESSIONE, ID_UNITA_PRESSIONE, ID_TEMPERATURA);
    dati->setColumnStretch(1, 1);
    pagina->addLayout(dati);

    // The saturation state.
    auto* saturazione = new QGridLayout;
    RigheRisultati(saturazione, {
        {1189, ID_P_SATURAZIONE, "bar"},
        {1190, ID_T_SATURAZIONE, "°C", 0, nullptr, ID_U_T_SATURAZIONE},
        {1191, ID_T_BOLLA, "°C"},
        {1192, ID_T_RUGIADA, "°C"},
        {1186, ID_H_LIQUIDO, "J/kg", ID_H_LIQUIDO_KCAL, "kcal/kg"},
        {1187, ID_H_VAPORE, "J/kg", ID_H_VAPORE_KCAL, "kcal/kg"},
        {1188, ID_CALORE_LATENTE, "J/kg", ID_CALORE_LATENTE_KCAL, "kcal/kg"},
    });
    pagina->addLayout(saturazione);

    // Header row, units row, then the three states; a header column.
    m_tabella = new QTableWidget(5, 7, this);
    ImpostaIdControllo(m_tabella, ID_TABELLA);
    m_tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabella->horizontalHeader()->hide();
    m_tabella->verticalHeader()->hide();
    m_tabella->setSpan(0, 2, 1, 2);
    m_tabella->setSpan(0, 5, 1, 2);
    for (int riga = 0; riga < 5; ++riga)
        for (int c = 0; c < 7; ++c) {
            auto* cella = new QTableWidgetItem(riga >= RIGA_LIQUIDO && c > 0 ? QStringLiteral("0") : QString());
            cella->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (riga < RIGA_LIQUIDO || c == 0) {
                cella->setBackground(palette().color(QPalette::Button));
                cella->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            }
            m_tabella->setItem(riga, c, cella);
        }
    for (int c = 1; c < 7; ++c)
        m_tabella->item(1, c)->setText(QString::fromUtf8(UNITA_TABELLA[c - 1]));
    // Every column in sight: the states' names as wide as they need, the values sharing the rest.
    m_tabella->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_tabella->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    const int colonna = QFontMetrics(font()).horizontalAdvance(QStringLiteral("kcal/h m °C")) + 8;
    m_tabella->horizontalHeader()->setMinimumSectionSize(colonna);
    m_tabella->setMinimumWidth(7 * colonna + QFontMetrics(font()).horizontalAdvance(Testo(70140)) + 2 * m_tabella->frameWidth());
    m_tabella->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabella->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabella->setFixedHeight(m_tabella->rowHeight(0) * 5 + 2 * m_tabella->frameWidth());
    pagina->addWidget(m_tabella);
    pagina->addStretch();
    pagina->addWidget(Pulsanti());

    TrovaControllo<CEditHNum>(this, ID_PRESSIONE)->SetValore(0.0);
    TrovaControllo<CEditHNum>(this, ID_TEMPERATURA)->SetValore(0.0);
}

void CServPage3::CaricaTesti()
{
    for (auto [id, testo] : TESTI_PAGE3)
        ImpostaTesto(id, testo);
    m_tabella->item(0, 1)->setText(Testo(20540));
    m_tabella->item(0, 2)->setText(Testo(20600));
    m_tabella->item(0, 4)->setText(Testo(20570));
    m_tabella->item(0, 5)->setText(Testo(20630));
    for (int i = 0; i < 3; ++i)
        m_tabella->item(RIGA_LIQUIDO + i, 0)->setText(Testo(TESTI_RIGHE[i]));
}

bool CServPage3::event(QEvent* evento)
{
    if (CMessaggio::NumeroDi(evento) == WM_LIQUIDO_AGGIORNA) {
        OnLiquidoAggiorna();
        static_cast<CMessaggio*>(evento)->SetRisultato(1);
        return true;
    }
    return CPaginaProprieta::event(evento);
}

void CServPage3::OnLiquidoAggiorna()
{
    const long codice = m_cbFluido->RetrieveValue();
    const bool intervallo = codice == 12 || codice == 13; // R407C, R404A
    for (int id : {ID_L_T_SATURAZIONE, ID_T_SATURAZIONE, ID_U_T_SATURAZIONE})
        TrovaControllo<QWidget>(this, id)->setVisible(!intervallo);
}

QString CServPage3::Cella(int riga, int colonna) const
{
    const QTableWidgetItem* cella = m_tabella->item(riga, colonna);
    return cella ? cella->text() : QString();
}

void CServPage3::OnCalcola()
{
    double pressione = 0.0, t = 0.0;
    if (!Leggi(ID_PRESSIONE, TestoDi(1006), pressione) || !Leggi(ID_TEMPERATURA, TestoDi(1179), t))
        return;
    const std::unique_ptr<CFreon> freon = CreaRefrigerante(static_cast<int>(m_cbFluido->RetrieveValue()));
    if (!freon) {
        MessageBox(Testo(TESTO_FLUIDO_NON_GESTITO_PAGE3), {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    double p = 0.0, ts = 0.0;
    if (pressione == 0.0) {
        p = freon->psat(t, 2.0f);
        ts = t;
    } else {
        m_cbUnitaPressione->ConvertiInBar(pressione, &p);
        ts = freon->tsat(p);
    }
    const double bolla = freon->Errore() == 0.0 ? freon->BubblePoint(p) : CFreon::kFallito;
    const double rugiada = freon->Errore() == 0.0 ? freon->DewPoint(p) : CFreon::kFallito;
    const double hL = freon->hprimt(ts), hV = freon->hbist(ts), r = freon->rcondp(p);
    if (std::ranges::any_of(std::array{p, ts, bolla, rugiada, hL, hV, r}, Fallito) || p <= 0.0) {
        MessageBox(Testo(TS_STATO_NON_CALCOLABILE), {}, MB_OK | MB_ICONWARNING, this);
        return;
    }

    m_pressione = pressione;
    m_temperatura = t;
    m_tGorgogliamento = RoundTo(bolla - ZERO_ASSOLUTO, 2);
    m_tRugiada = RoundTo(rugiada - ZERO_ASSOLUTO, 2);
    m_hLiquido = RoundTo(hL, 0);
    m_hLiquidoKcal = RoundTo(m_hLiquido / J_PER_KCAL_PAGE3, 2);
    m_hVapore = RoundTo(hV, 0);
    m_hVaporeKcal = RoundTo(m_hVapore / J_PER_KCAL_PAGE3, 2);
    m_caloreLatente = RoundTo(r, 0);
    m_caloreLatenteKcal = RoundTo(m_caloreLatente / J_PER_KCAL_PAGE3, 2);
    m_pSaturazione = RoundTo(p, 2);
    m_tSaturazione = RoundTo(ts, 2);

    // Density, conductivity (W/m K and kcal/h m °C), viscosity, specific heat (J/kg K and kcal/kg °C).
    struct Stato {
        double v, k, mu, cp;
    };
    auto scrivi = [&](int riga, const Stato& s, int decimali) {
        auto testo = [&](double valore, double fattore, int d) {
            return Fallito(valore) ? TestoMancante() : TestoFisso(valore * fattore, d);
        };
        m_tabella->item(riga, 1)->setText(Fallito(s.v) || s.v <= 0.0 ? TestoMancante() : TestoFisso(1.0 / s.v, decimali));
        m_tabella->item(riga, 2)->setText(testo(s.k, 1.0, 3));
        m_tabella->item(riga, 3)->setText(testo(s.k, KCALH_PER_W_PAGE3, 3));
        m_tabella->item(riga, 4)->setText(testo(s.mu, 1000.0, 3));
        m_tabella->item(riga, 5)->setText(testo(s.cp, 1000.0, decimali));
        m_tabella->item(riga, 6)->setText(testo(s.cp, 1000.0 / J_PER_KCAL_PAGE3, 3));
    };
    scrivi(RIGA_LIQUIDO, {freon->vprimp(p), freon->condlp(p), freon->vilp(p), freon->cplp(p)}, 2);
    scrivi(RIGA_VAPORE, {freon->vbisp(p), freon->condvp(p), freon->vivp(p), freon->cpbisp(p)}, 3);
    if (m_temperatura > m_tSaturazione) {
        scrivi(RIGA_SURRISCALDATO,
               {freon->vvap(t, p), freon->condvap(t, p), freon->vivap(t, p), freon->cpvap(t, p)}, 3);
    } else {
        for (int c = 1; c < 7; ++c)
            m_tabella->item(RIGA_SURRISCALDATO, c)->setText(QStringLiteral("0"));
    }
    MostraValori();
}

void CServPage3::MostraValori()
{
    Scrivi(ID_P_SATURAZIONE, TestoFisso(m_pSaturazione, 2));
    Scrivi(ID_T_SATURAZIONE, TestoFisso(m_tSaturazione, 2));
    Scrivi(ID_T_BOLLA, TestoFisso(m_tGorgogliamento, 2));
    Scrivi(ID_T_RUGIADA, TestoFisso(m_tRugiada, 2));
    Scrivi(ID_H_LIQUIDO, TestoFisso(m_hLiquido, 0));
    Scrivi(ID_H_LIQUIDO_KCAL, TestoFisso(m_hLiquidoKcal, 2));
    Scrivi(ID_H_VAPORE, TestoFisso(m_hVapore, 0));
    Scrivi(ID_H_VAPORE_KCAL, TestoFisso(m_hVaporeKcal, 2));
    Scrivi(ID_CALORE_LATENTE, TestoFisso(m_caloreLatente, 0));
    Scrivi(ID_CALORE_LATENTE_KCAL, TestoFisso(m_caloreLatenteKcal, 2));
}

CDatiStampaProprieta CServPage3::DatiStampa() const
{
    // The table's values as shown (a cell without a value reads 0).
    auto cella = [this](int riga, int colonna) {
        QString testo = Cella(riga, colonna);
        testo.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = QLocale::c().toDouble(testo, &ok);
        return ok ? v : 0.0;
    };
    CDatiStampaProprieta dati;
    dati.tipo = CDatiStampaProprieta::BIFASE;
    dati.valori = {static_cast<double>(m_cbFluido->RetrieveValue()), m_pressione, m_temperatura};
    for (int riga : {RIGA_LIQUIDO, RIGA_VAPORE, RIGA_SURRISCALDATO})
        for (int colonna : {1, 2, 5, 4})
            dati.valori.push_back(cella(riga, colonna));
    dati.valori.insert(dati.valori.end(), {m_hLiquido, m_hVapore, m_caloreLatente, m_tSaturazione, m_tRugiada,
                                           m_tGorgogliamento});
    for (int riga : {RIGA_LIQUIDO, RIGA_VAPORE, RIGA_SURRISCALDATO})
        for (int colonna : {1, 3, 6, 4})
            dati.valori.push_back(cella(riga, colonna));
    dati.valori.insert(dati.valori.end(), {m_hLiquidoKcal, m_hVaporeKcal, m_caloreLatenteKcal});
    dati.formati.assign(dati.valori.size(), QStringLiteral("%.2f"));
    dati.etichette = {20540, 20600, 20630, 20570, 70780, 70790, 70770, 71960, 71970,
                      71980, 10160, 70820, 70160, 70150, 70140, 20460, 10130};
    return dati;
}

void CServPage3::OnStampa()
{
    StampaProprieta(DatiStampa(), this);
}
