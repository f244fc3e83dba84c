#include "CServPage2.h"

#include "ADORecSet.h"
#include "CAcqua.h"
#include "CEditH.h"
#include "CEditHNum.h"
#include "CLiquidiCombo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "Numeri.h"
#include "NumeriUtente.h"
#include "TestiStrumenti.h"
#include "TestiViste.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

namespace {

constexpr int ACQUA_PAGE2 = 1;
constexpr int FASE_MONOFASE = 1;
// The glycol kinds in list order: the index is the kind given to the liquid factory.
constexpr std::array<long, 8> GLICOLI{30120, 30135, 30130, 30145, 30146, 30147, 30148, 30149};
constexpr std::array<std::pair<int, long>, 6> TESTI_PAGE2{{
    {1003, 10130}, {1179, 20460}, {1175, 20540}, {1177, 20600}, {1176, 20570}, {1178, 20630},
}};
constexpr int ID_L_GLICOLE = 1012;
constexpr int ID_L_ALTRI_LIQUIDI = 1040;
constexpr long TESTO_TEMPERATURE_NON_VALIDE = 30150;
constexpr long TESTO_FLUIDO_NON_GESTITO_PAGE2 = 40345;
constexpr double J_PER_KCAL_PAGE2 = 4185.0;
constexpr double KCALH_PER_W_PAGE2 = 0.86;
const QColor ROSSO(255, 0, 0);

} // namespace

CServPage2::CServPage2(ADOConn* connBatterie, ADOConn* connCalcoli, QWidget* genitore)
    : CPaginaProprieta(genitore)
{
    Costruisci(connBatterie);
    CaricaAltriLiquidi(connCalcoli);
    CaricaTesti();
    OnLiquidoAggiorna();
    Completa();
}

void CServPage2::Costruisci(ADOConn* connBatterie)
{
    auto* pagina = new QVBoxLayout(this);
    auto* dati = new QGridLayout;
    m_cbLiquido = new CLiquidiCombo(this);
    ImpostaIdControllo(m_cbLiquido, ID_LIQUIDO);
    m_cbLiquido->SetColumns(connBatterie, 0, 1);
    if (m_cbLiquido->Open(QStringLiteral("LIQUID: FILTRO SU FASE"), CDAOCombo::SORGENTE_QUERY, FASE_MONOFASE))
        m_cbLiquido->Load();
    m_cbLiquido->SetNotifica(true);
    m_cbLiquido->SelectValue(ACQUA_PAGE2);
    dati->addWidget(Etichetta(1003), 0, 0);
    dati->addWidget(m_cbLiquido, 0, 1, 1, 2);

    m_cbGlicole = new QComboBox(this);
    ImpostaIdControllo(m_cbGlicole, ID_GLICOLE);
    dati->addWidget(Etichetta(ID_L_GLICOLE), 1, 0);
    dati->addWidget(m_cbGlicole, 1, 1);
    auto* percentuale = new QHBoxLayout;
    percentuale->addWidget(Ingresso(ID_PERCENTUALE));
    percentuale->addWidget(Etichetta(ID_U_PERCENTUALE));
    dati->addLayout(percentuale, 1, 2);
    dati->addWidget(Etichetta(1179), 2, 0);
    dati->addWidget(Ingresso(ID_TEMPERATURA), 2, 1);
    dati->addWidget(new QLabel(QStringLiteral("°C"), this), 2, 2);
    dati->setColumnStretch(1, 1);
    pagina->addLayout(dati);

    auto* risultati = new QGridLayout;
    RigheRisultati(risultati, {
        {1175, ID_DENSITA, "kg/m³", ID_DENSITA2, "kg/m³"},
        {1177, ID_CONDUCIBILITA, "W/m K", ID_CONDUCIBILITA2, "kcal/h m °C"},
        {1178, ID_CALORE_SPECIFICO, "J/kg K", ID_CALORE_SPECIFICO2, "kcal/kg °C"},
        {1176, ID_VISCOSITA, "mPa s", ID_VISCOSITA2, "cP"},
    });
    pagina->addLayout(risultati);
    m_fuoriCampo = Etichetta(ID_FUORI_CAMPO);
    m_fuoriCampo->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    m_fuoriCampo->setWordWrap(true);
    m_fuoriCampo->hide();
    pagina->addWidget(m_fuoriCampo);
    pagina->addWidget(Etichetta(ID_L_ALTRI_LIQUIDI));
    pagina->addStretch();
    pagina->addWidget(Pulsanti());

    TrovaControllo<CEditHNum>(this, ID_TEMPERATURA)->SetValore(0.0);
    TrovaControllo<CEditHNum>(this, ID_PERCENTUALE)->SetValore(0.0);
}

// The user-defined liquids, read once: a table that cannot be read leaves the
// page without them.
void CServPage2::CaricaAltriLiquidi(ADOConn* connCalcoli)
{
    if (!connCalcoli)
        return;
    ADORecSet righe(connCalcoli);
    if (!righe.Open(adOpenKeyset, QStringLiteral("SELECT * FROM [ALTRI LIQUIDI] ORDER BY NOME, TEMP"),
                    adLockOptimistic, adCmdText))
        return;
    m_altriLiquidi = new QTableWidget(this);
    ImpostaIdControllo(m_altriLiquidi, ID_ALTRI_LIQUIDI);
    m_altriLiquidi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_altriLiquidi->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_altriLiquidi->verticalHeader()->hide();
    // Name, temperature, conductivity, density, specific heat, viscosity.
    constexpr int COLONNE = 6;
    m_altriLiquidi->setColumnCount(COLONNE);
    int riga = 0;
    for (; !righe.IsEOF(); righe.MoveNext(), ++riga) {
        m_altriLiquidi->insertRow(riga);
        for (int c = 0; c < COLONNE; ++c) {
            const QVariant v = righe.GetFieldValue(c + 1);
            auto* cella = new QTableWidgetItem(c == 0 ? v.toString() : TestoNumero(v.toDouble()));
            cella->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            m_altriLiquidi->setItem(riga, c, cella);
        }
    }
    // The name takes the room left by the numbers and their headers.
    m_altriLiquidi->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_altriLiquidi->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->count() - 2, m_altriLiquidi, 1);
}

void CServPage2::CaricaTesti()
{
    for (auto [id, testo] : TESTI_PAGE2)
        ImpostaTesto(id, testo);
    ImpostaTesto(ID_L_GLICOLE, 10450);
    ImpostaTesto(ID_L_ALTRI_LIQUIDI, TS_LIQUIDI_UTENTE);
    TrovaControllo<QLabel>(this, ID_U_PERCENTUALE)->setText(QStringLiteral("%"));
    const int glicole = std::max(0, m_cbGlicole->currentIndex());
    m_cbGlicole->clear();
    for (long testo : GLICOLI)
        m_cbGlicole->addItem(Testo(testo));
    m_cbGlicole->setCurrentIndex(glicole);
    if (m_altriLiquidi) {
        m_altriLiquidi->setHorizontalHeaderLabels(
            {Testo(10130), Testo(20460) + QStringLiteral(" °C"), Testo(20600) + QStringLiteral("\nW/m K"),
             Testo(20540) + QStringLiteral("\nkg/m³"), Testo(20630) + QStringLiteral("\nJ/kg K"),
             Testo(20570) + QStringLiteral("\nmPa s")});
    }
}

bool CServPage2::event(QEvent* evento)
{
    if (CMessaggio::NumeroDi(evento) == WM_LIQUIDO_AGGIORNA) {
        OnLiquidoAggiorna();
        static_cast<CMessaggio*>(evento)->SetRisultato(0);
        return true;
    }
    return CPaginaProprieta::event(evento);
}

void CServPage2::OnLiquidoAggiorna()
{
    const bool acqua = m_cbLiquido->RetrieveValue() == ACQUA_PAGE2;
    for (int id : {int(ID_GLICOLE), ID_L_GLICOLE, int(ID_PERCENTUALE), int(ID_U_PERCENTUALE), ID_L_ALTRI_LIQUIDI})
        TrovaControllo<QWidget>(this, id)->setVisible(acqua);
    if (m_altriLiquidi)
        m_altriLiquidi->setVisible(acqua);
}

void CServPage2::OnCalcola()
{
    const int codice = static_cast<int>(m_cbLiquido->RetrieveValue());
    const bool acqua = codice == ACQUA_PAGE2;
    double t = 0.0, percentuale = 0.0;
    if (!Leggi(ID_TEMPERATURA, TestoDi(1179), t))
        return;
    if (acqua && !Leggi(ID_PERCENTUALE, TestoDi(ID_L_GLICOLE), percentuale))
        return;
    const int glicole = acqua ? std::max(0, m_cbGlicole->currentIndex()) : 0;
    const std::unique_ptr<CLiquido> liquido = CreaLiquido(codice, glicole, percentuale);
    if (!liquido) {
        MessageBox(Testo(TESTO_FLUIDO_NON_GESTITO_PAGE2), {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    // A percentage the glycol's properties do not cover is refused, not read as pure water.
    if (auto* soluzione = dynamic_cast<CAcqua*>(liquido.get());
        soluzione && soluzione->SetGlicole(static_cast<unsigned>(glicole), percentuale) != 0) {
        MessageBox(Testo(TS_GLICOLE_FUORI_CAMPO), {}, MB_OK | MB_ICONWARNING, this);
        TrovaControllo<QWidget>(this, ID_PERCENTUALE)->setFocus();
        return;
    }

    m_temperatura = t;
    m_glicole = percentuale;
    m_densita = RoundTo(liquido->Densita(t), 2);
    m_caloreSpecifico = RoundTo(liquido->CaloreSpecifico(t), 0);
    m_viscosita = RoundTo(liquido->Viscosita(t) * 1000.0, 2);
    m_conducibilita = RoundTo(liquido->Conducivita(t), 2);
    m_densita2 = m_densita;
    m_caloreSpecifico2 = RoundTo(m_caloreSpecifico / J_PER_KCAL_PAGE2, 3);
    m_viscosita2 = RoundTo(m_viscosita, 2);
    m_conducibilita2 = RoundTo(m_conducibilita * KCALH_PER_W_PAGE2, 2);

    const bool fuori = !liquido->InRange(t);
    m_fuoriCampo->setText(Testo(TESTO_TEMPERATURE_NON_VALIDE) + QStringLiteral(": ")
                          + Testo(TS_FUORI_CAMPO).arg(TestoFisso(liquido->GetTMin(), 1), TestoFisso(liquido->GetTMax(), 1)));
    m_fuoriCampo->setVisible(fuori);
    MostraValori(fuori);
}

void CServPage2::MostraValori(bool fuoriCampo)
{
    const std::array<std::pair<int, QString>, 8> valori{{
        {ID_DENSITA, TestoFisso(m_densita, 2)},
        {ID_CONDUCIBILITA, TestoFisso(m_conducibilita, 2)},
        {ID_CALORE_SPECIFICO, TestoFisso(m_caloreSpecifico, 0)},
        {ID_VISCOSITA, TestoFisso(m_viscosita, 2)},
        {ID_DENSITA2, TestoFisso(m_densita2, 2)},
        {ID_CONDUCIBILITA2, TestoFisso(m_conducibilita2, 2)},
        {ID_CALORE_SPECIFICO2, TestoFisso(m_caloreSpecifico2, 3)},
        {ID_VISCOSITA2, TestoFisso(m_viscosita2, 2)},
    }};
    for (const auto& [id, testo] : valori) {
        Scrivi(id, testo);
        TrovaControllo<CEditH>(this, id)->SetTextColor(fuoriCampo ? ROSSO : QColor(Qt::black));
    }
}

CDatiStampaProprieta CServPage2::DatiStampa() const
{
    CDatiStampaProprieta dati;
    dati.tipo = CDatiStampaProprieta::LIQUIDI;
    const double codiceGlicole = m_glicole * 100.0 + std::max(0, m_cbGlicole->currentIndex());
    dati.valori = {m_temperatura, static_cast<double>(m_cbLiquido->RetrieveValue()), codiceGlicole,
                   m_densita,     m_conducibilita,  m_caloreSpecifico, m_viscosita,
                   m_densita2,    m_conducibilita2, m_caloreSpecifico2, m_viscosita2};
    dati.formati = {QStringLiteral("%.2f"), QStringLiteral("%.2f"), QStringLiteral("%.3f")};
    dati.formati.insert(dati.formati.end(), 8, QStringLiteral("%.2f"));
    dati.etichette = {20540, 20600, 20630, 20570, 10130, 20460, 70810};
    dati.percentualeGlicole = m_glicole;
    dati.tipoGlicole = std::max(0, m_cbGlicole->currentIndex());
    return dati;
}

void CServPage2::OnStampa()
{
    StampaProprieta(DatiStampa(), this);
}
