#include "CRisGenPage.h"

#include "CEditH.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CPluvinaApp.h"
#include "CProfilo.h"
#include "CalcoliRisultati.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Glicoli.h"
#include "IdControllo.h"
#include "LimitiRisultati.h"
#include "Numeri.h"
#include "NumeriUtente.h"
#include "PrezziEdizione.h"
#include "ServiziCostruzione.h"
#include "TestiRisultati.h"
#include "TestiViste.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

// Value fields.
enum : int {
    ID_KW = 1002, ID_KCAL = 1001, ID_RANGHI = 1032, ID_CIRCUITI = 1033, ID_PASSO = 1034, ID_MARGINE = 1037,
    ID_TEMPO = 1003, ID_PORTATA_ARIA = 1028, ID_VEL_ARIA = 1004, ID_DP_ARIA = 1020, ID_T_ARIA_IN = 1024,
    ID_UR_IN = 1025, ID_T_ARIA_OUT = 1026, ID_UR_OUT = 1027, ID_T_ARIA_IN2 = 1042, ID_UR_IN2 = 1043,
    ID_T_ARIA_OUT2 = 1044, ID_UR_OUT2 = 1045, ID_PORTATA_LIQ = 1031, ID_VEL_LIQ = 1005, ID_DP_LIQ = 1021,
    ID_T_LIQ_IN = 1029, ID_T_LIQ_OUT = 1030, ID_T_LIQ_IN2 = 1041, ID_T_LIQ_OUT2 = 1040, ID_RAPPORTO_ST = 1127,
    ID_CONDENSA = 1128, ID_RANGHI_MIN = 1017, ID_CIRCUITI_MIN = 1018, ID_VEL_MIN = 1019, ID_DP_MIN = 1022,
    ID_RE_USCITA = 1035, ID_RE_INGRESSO = 1036, ID_DP_SECCO = 1023,
    // Captions, units and bands.
    ID_U_KCAL = 1277, ID_U_PORTATA_ARIA = 1129, ID_U_PORTATA_LIQ = 1130, ID_U_VEL_ARIA = 1479,
    ID_U_VEL_LIQ = 1480, ID_U_DP_ARIA = 1117, ID_U_DP_LIQ = 1123, ID_U_T_ARIA_IN = 1118, ID_U_T_ARIA_OUT = 1120,
    ID_U_T_LIQ_IN = 1124, ID_U_T_LIQ_OUT = 1125, ID_U_CONDENSA = 1361, ID_LATO_ARIA = 1161, ID_LATO_TUBI = 1162,
    ID_FLUIDO = 1122, ID_NOME_FLUIDO = 1116, ID_BATT_MIN = 1323, ID_L_RANGHI_MIN = 1326,
    ID_L_CIRCUITI_MIN = 1327, ID_L_VEL_MIN = 1334, ID_L_DP_MIN = 1126, ID_L_REYNOLDS = 1429,
    ID_L_DP_SECCO = 1325, ID_CERTIFICAZIONE = 1328, ID_SECONDO_ARIA = 1359, ID_SECONDO_LIQ = 1360,
    ID_BANDA = 1324, ID_FUORI_DATI = 1329, ID_VALORI_ROSSI = 1330,
    // Frost: its share of the condensate and the warning that goes with it.
    ID_BRINA = 1340, ID_L_BRINA = 1341, ID_U_BRINA = 1342, ID_AVVISO_BRINA = 1343,
    // Units and captions that follow the imperial switch too.
    ID_U_DP_SECCO = 1344, ID_U_VEL_MIN = 1345, ID_U_DP_MIN = 1346, ID_L_PASSO = 1274,
};
// Caption of the fin pitch as fins per inch, the imperial way of giving it.
constexpr long TESTO_ALETTE_PER_POLLICE = 280180;
constexpr double MM_PER_POLLICE = 25.4;
// Column headers of the air and tube side table, with their texts.
constexpr std::array<std::pair<int, long>, 5> INTESTAZIONI{{
    {1279, 30380}, {1280, 30400}, {1160, TR_PERDITA_CARICO}, {1282, 30300}, {1283, 30320},
}};
// The tube side's own headers: fluid flow, velocity, pressure drop, inlet and outlet temperatures.
constexpr std::array<std::pair<int, long>, 5> INTESTAZIONI_TUBI{{
    {0, 30390}, {0, 30410}, {0, 30370}, {0, 30340}, {0, 30350},
}};
constexpr long TESTO_CERTIFICAZIONE = 74370;
// The groups of an air-side correlation's data a coil can lie outside of, by
// their bits in risultato::fuoriDatiAria: their symbols, or the text of rows.
struct GruppoDati {
    unsigned bit;
    const char* simbolo;
};
constexpr std::array<GruppoDati, 6> GRUPPI_DATI{{
    {1u, "Re"}, {2u, "Fp/Dc"}, {4u, "Pd/Xf"}, {8u, nullptr}, {16u, "Pt/Dc, Pl/Dc"}, {32u, "s/l, s/t"},
}};
const QColor GRIGIO_INTESTAZIONE(0x80, 0x80, 0x80);

// Decimals of an air flow by the tens digit of its unit code: m3/h, m3/s,
// kg/h, kg/s, m/s, ft3/h, CFM. A face velocity keeps two decimals.
constexpr std::array<int, 8> DECIMALI_PORTATA_ARIA{0, 0, 2, 0, 2, 2, 0, 0};
// Names of the liquid-flow units by index (the second column in every
// edition but LUMO).
constexpr std::array<const char*, 6> UNITA_LIQUIDO{"dm³/h", "kg/s", "kg/h", "dm³/s", "dm³/h", "GPM"};
constexpr std::array<const char*, 6> UNITA_LIQUIDO_ALTRE{"dm³/h", "kg/s", "kg/h", "l/s", "l/h", "GPM"};

QString Gradi(bool si) { return si ? QStringLiteral("°C") : QStringLiteral("°F"); }

// A temperature in the unit shown, 2 decimals.
QString Temperatura(double t, bool si) { return TestoArrotondato(si ? t : Fahrenheit(t), 2); }

} // namespace

CRisGenPage::CRisGenPage(const CContestoRisultati& contesto, QWidget* genitore)
    : CPaginaRisultati(genitore), m_contesto(contesto)
{
    Costruisci();
}

void CRisGenPage::Costruisci()
{
    auto* pagina = new QVBoxLayout(this);

    // Capacity and run time.
    auto* banda = new QWidget(this);
    ImpostaIdControllo(banda, ID_BANDA);
    banda->setAutoFillBackground(true);
    auto* potenza = new QHBoxLayout(banda);
    potenza->addWidget(Etichetta(0, 30290));
    potenza->addWidget(Valore(ID_KW));
    potenza->addWidget(Unita(0, QStringLiteral("kW")));
    potenza->addWidget(Valore(ID_KCAL));
    potenza->addWidget(Unita(ID_U_KCAL, QStringLiteral("kcal/h")));
    potenza->addStretch();
    potenza->addWidget(Etichetta(0, TR_TEMPO_CALCOLO));
    potenza->addWidget(Valore(ID_TEMPO));
    pagina->addWidget(banda);

    // The coil.
    auto* batteria = new QGridLayout;
    Riga(batteria, 0, 0, 1273, 10200, ID_RANGHI);
    Riga(batteria, 0, 3, 1275, 40070, ID_CIRCUITI);
    Riga(batteria, 1, 0, ID_L_PASSO, 10020, ID_PASSO);
    Riga(batteria, 1, 3, 1276, 40080, ID_MARGINE);
    pagina->addLayout(batteria);

    // Air and tube sides: one row each, flows, velocities, pressure drops, temperatures.
    auto* lati = new QGridLayout;
    auto intestazioni = [&](int riga, const std::array<std::pair<int, long>, 5>& testi) {
        for (int c = 0; c < static_cast<int>(testi.size()); ++c) {
            CLabel* intestazione = Etichetta(testi[c].first, testi[c].second);
            intestazione->SetTextColor(Qt::white).SetBkColor(GRIGIO_INTESTAZIONE).SetFontBold(true);
            intestazione->setAlignment(Qt::AlignCenter);
            lati->addWidget(intestazione, riga, 1 + 2 * c, 1, 2);
        }
    };
    intestazioni(0, INTESTAZIONI);
    auto lato = [&](int riga, int idLato, long testo, const std::array<std::pair<int, int>, 5>& campi) {
        CLabel* etichetta = Etichetta(idLato, testo);
        etichetta->SetBkColor(palette().color(QPalette::Light)).SetFontBold(true);
        lati->addWidget(etichetta, riga, 0);
        for (int c = 0; c < 5; ++c) {
            lati->addWidget(Valore(campi[c].first), riga, 1 + 2 * c);
            lati->addWidget(Unita(campi[c].second, {}), riga, 2 + 2 * c);
        }
    };
    lato(1, ID_LATO_ARIA, 40040,
         {{{ID_PORTATA_ARIA, ID_U_PORTATA_ARIA}, {ID_VEL_ARIA, ID_U_VEL_ARIA}, {ID_DP_ARIA, ID_U_DP_ARIA},
           {ID_T_ARIA_IN, ID_U_T_ARIA_IN}, {ID_T_ARIA_OUT, ID_U_T_ARIA_OUT}}});
    // Relative humidities under the air temperatures.
    lati->addWidget(Etichetta(0, 10310), 2, 5, 1, 2, Qt::AlignRight);
    lati->addWidget(Valore(ID_UR_IN), 2, 7);
    lati->addWidget(Unita(0, QStringLiteral("%")), 2, 8);
    lati->addWidget(Valore(ID_UR_OUT), 2, 9);
    lati->addWidget(Unita(0, QStringLiteral("%")), 2, 10);
    // The second operating point, air side.
    lati->addWidget(Etichetta(ID_SECONDO_ARIA, TR_SECONDO_PUNTO), 3, 0, 1, 7, Qt::AlignRight);
    lati->addWidget(Valore(ID_T_ARIA_IN2), 3, 7);
    lati->addWidget(Valore(ID_UR_IN2), 3, 8);
    lati->addWidget(Valore(ID_T_ARIA_OUT2), 3, 9);
    lati->addWidget(Valore(ID_UR_OUT2), 3, 10);
    intestazioni(4, INTESTAZIONI_TUBI);
    lato(5, ID_LATO_TUBI, 40050,
         {{{ID_PORTATA_LIQ, ID_U_PORTATA_LIQ}, {ID_VEL_LIQ, ID_U_VEL_LIQ}, {ID_DP_LIQ, ID_U_DP_LIQ},
           {ID_T_LIQ_IN, ID_U_T_LIQ_IN}, {ID_T_LIQ_OUT, ID_U_T_LIQ_OUT}}});
    lati->addWidget(Etichetta(ID_SECONDO_LIQ, TR_SECONDO_PUNTO), 6, 0, 1, 7, Qt::AlignRight);
    lati->addWidget(Valore(ID_T_LIQ_IN2), 6, 7);
    lati->addWidget(Valore(ID_T_LIQ_OUT2), 6, 9);
    lati->addWidget(Etichetta(ID_FLUIDO, 10130), 7, 0);
    CLabel* nome = Unita(ID_NOME_FLUIDO, {});
    nome->SetFontBold(true);
    lati->addWidget(nome, 7, 1, 1, 6);
    pagina->addLayout(lati);

    // Sensible ratio, condensate, dry pressure drop, Reynolds numbers.
    auto* altri = new QGridLayout;
    Riga(altri, 0, 0, 0, 20610, ID_RAPPORTO_ST);
    Riga(altri, 0, 3, 0, TR_CONDENSA, ID_CONDENSA, ID_U_CONDENSA, QStringLiteral("kg/h"));
    Riga(altri, 1, 0, ID_L_DP_SECCO, TR_DP_GAS_SECCO, ID_DP_SECCO, ID_U_DP_SECCO, QStringLiteral("Pa"));
    Riga(altri, 1, 3, ID_L_BRINA, TR_BRINA, ID_BRINA, ID_U_BRINA, QStringLiteral("kg/h"));
    altri->addWidget(Etichetta(ID_L_REYNOLDS, TR_REYNOLDS), 2, 0);
    altri->addWidget(Valore(ID_RE_INGRESSO), 2, 1);
    altri->addWidget(Valore(ID_RE_USCITA), 2, 4);
    pagina->addLayout(altri);

    // The smallest coil that meets the duty.
    QGroupBox* minima = nullptr;
    QGridLayout* griglia = Gruppo(ID_BATT_MIN, 30560, &minima);
    Riga(griglia, 0, 0, ID_L_RANGHI_MIN, TR_RANGHI, ID_RANGHI_MIN);
    Riga(griglia, 0, 3, ID_L_CIRCUITI_MIN, 40070, ID_CIRCUITI_MIN);
    Riga(griglia, 1, 0, ID_L_VEL_MIN, TR_VELOCITA, ID_VEL_MIN, ID_U_VEL_MIN, QStringLiteral("m/s"));
    Riga(griglia, 1, 3, ID_L_DP_MIN, TR_PERDITA_CARICO, ID_DP_MIN, ID_U_DP_MIN, QStringLiteral("kPa"));
    pagina->addWidget(minima);

    CLabel* certificazione = Etichetta(ID_CERTIFICAZIONE, TESTO_CERTIFICAZIONE);
    certificazione->SetTextColor(ROSSO).SetFontBold(true);
    certificazione->hide();
    pagina->addWidget(certificazione);

    // A warning, not a refusal: the air side was rated with groups held at the
    // edge of its correlation's data.
    CLabel* fuoriDati = Etichetta(ID_FUORI_DATI);
    fuoriDati->SetTextColor(ROSSO).SetFontBold(true);
    fuoriDati->setWordWrap(true);
    fuoriDati->hide();
    pagina->addWidget(fuoriDati);

    // Frost on fins below 0 °C: its share and what it does to the capacity.
    CLabel* brina = Etichetta(ID_AVVISO_BRINA);
    brina->SetTextColor(ROSSO).SetFontBold(true);
    brina->setWordWrap(true);
    brina->hide();
    pagina->addWidget(brina);

    // Each figure shown in red, with the limit it breaks.
    CLabel* rossi = Etichetta(ID_VALORI_ROSSI);
    rossi->SetTextColor(ROSSO).SetFontBold(true);
    rossi->setWordWrap(true);
    rossi->hide();
    pagina->addWidget(rossi);

    auto* comandi = new QHBoxLayout;
    m_imperiali = new QCheckBox(Testo(TR_UNITA_IMPERIALI), this);
    ImpostaIdControllo(m_imperiali, ID_UNITA_IMPERIALI);
    connect(m_imperiali, &QCheckBox::toggled, this, &CRisGenPage::OnUnitaImperiali);
    m_prezzi = new QPushButton(Testo(70580), this);
    ImpostaIdControllo(m_prezzi, ID_PREZZI);
    connect(m_prezzi, &QPushButton::clicked, this, &CRisGenPage::OnPrezzi);
    m_ventilatore = new QPushButton(Testo(TR_VENTILATORE), this);
    ImpostaIdControllo(m_ventilatore, ID_VENTILATORE);
    connect(m_ventilatore, &QPushButton::clicked, this, &CRisGenPage::OnVentilatore);
    comandi->addWidget(m_imperiali);
    comandi->addStretch();
    comandi->addWidget(m_prezzi);
    comandi->addWidget(m_ventilatore);
    pagina->addLayout(comandi);
    pagina->addStretch();
}

void CRisGenPage::Imposta(const risultato* r, const risultato* r2, long tempoCalcolo, int tipo)
{
    m_pRisultato = r;
    m_pRisultato2 = r2;
    m_tempoCalcolo = tempoCalcolo;
    m_nTipo = tipo;
    if (!m_pRisultato || !m_contesto.pDim || !m_contesto.pGeom)
        return;
    const risultato& ris = *m_pRisultato;
    const dim& d = *m_contesto.pDim;

    m_potenzaKcal = RoundTo(ris.potenza, 0);
    m_potenzaKW = RoundTo(ris.potenza / KCALH_PER_KW, 2);
    CalcolaPortate();

    // The smallest coil exists only when the engine looked for one.
    const bool minima = ris.ranghiMin != 0 && d.tipoDato != 3;
    Mostra(ID_BATT_MIN, minima);

    ImpostaPulsanti();
    Reynolds();

    const ImpostazioniCalcolo& imp = m_contesto.pImpostazioni ? *m_contesto.pImpostazioni : g_datiCalcolo;
    Mostra(ID_CERTIFICAZIONE, m_nTipo == TB_MONOFASE && imp.tipoCertificazione == 1
                                  && m_contesto.pGeom->fuoriCertificazione && g_nDitta != DITTA_LUMO);
    QStringList gruppi;
    for (const GruppoDati& gruppo : GRUPPI_DATI)
        if (ris.fuoriDatiAria & gruppo.bit)
            gruppi << (gruppo.simbolo ? QString::fromLatin1(gruppo.simbolo) : Testo(TR_RANGHI).trimmed());
    ImpostaTesto(ID_FUORI_DATI, Testo(TR_FUORI_DATI_ARIA).arg(gruppi.join(QStringLiteral(", "))));
    Mostra(ID_FUORI_DATI, !gruppi.isEmpty());
    const bool gelo = ris.brina > 0.0;
    for (const int id : {ID_BRINA, ID_L_BRINA, ID_U_BRINA, ID_AVVISO_BRINA})
        Mostra(id, gelo);
    ImpostaTesto(ID_AVVISO_BRINA, Testo(TR_AVVISO_BRINA).arg(TestoArrotondato(ris.brina, 2)));

    QString nome = Testo(CLiquidiCombo::TestoFluido(d.liquido.id)).trimmed();
    if (nome.isEmpty())
        nome = QString::fromStdString(d.liquido.nome);
    // Water with glycol is named with its glycol, as on the data sheet.
    if (m_nTipo == TB_MONOFASE && d.glicole != 0.0)
        nome += QLatin1Char(' ') + NotaGlicole(d.tipoGlicole, d.glicole, [](long id) { return Testo(id); });
    ImpostaTesto(ID_NOME_FLUIDO, nome.trimmed());

    MostraValori();
}

void CRisGenPage::CalcolaPortate()
{
    const risultato& ris = *m_pRisultato;
    const dim& d = *m_contesto.pDim;
    const geom& g = *m_contesto.pGeom;

    std::string unita;
    const liq* gas = m_contesto.pLiquidoCalcolo ? m_contesto.pLiquidoCalcolo : &d.gas;
    m_portataAria = ConvertiPortataAria(d.portataAria, d, d.tAriaIngresso, d.umiditaIngresso, &unita, true, gas);
    const int decina = d.unitaPortataAria / 10;
    if (unita.empty() || decina < 1 || decina > 7) {
        m_portataAria = d.portataAria; // a unit the record does not know: standard m3/h
        unita = "Sm³/h";
    } else if (decina == 5) {
        // A face velocity: the volume flow over the finned face.
        const double area = g.lunghezza * g.altezza / 1e6;
        m_portataAria = area > 0.0 ? m_portataAria / (3600.0 * area) : 0.0;
        unita = "m/s";
    }
    m_portataAria = RoundTo(m_portataAria, DECIMALI_PORTATA_ARIA[std::clamp(decina, 0, 7)]);
    m_unitaPortataAria = QString::fromStdString(unita);

    if (m_nTipo == TB_MONOFASE) {
        int indice = d.unitaPortataLiquido;
        if (indice < 0 || indice > 5)
            indice = 0;
        if (indice == 0)
            m_portataLiquido = ris.portataLiquido;
        else if (indice == 4)
            m_portataLiquido = d.portataLiquido;
        else
            m_portataLiquido = RoundTo(ConvertiPortataLiquido(ris.portataLiquido, d, d.tLiquidoIngresso, true), 2);
        if (m_portataLiquido > 100.0)
            m_portataLiquido = RoundTo(m_portataLiquido, 0);
        m_unitaPortataLiquido = QString::fromUtf8(g_nDitta == DITTA_LUMO ? UNITA_LIQUIDO[indice]
                                                                         : UNITA_LIQUIDO_ALTRE[indice]);
    } else {
        m_portataLiquido = RoundTo(ris.portataLiquido, 0);
        m_unitaPortataLiquido = QStringLiteral("kg/h");
    }
}

void CRisGenPage::Reynolds()
{
    const bool monofase = m_nTipo == TB_MONOFASE;
    for (int id : {ID_RE_INGRESSO, ID_RE_USCITA, ID_L_REYNOLDS})
        Mostra(id, monofase);
    if (!monofase)
        return;
    const dim& d = *m_contesto.pDim;
    const risultato& ris = *m_pRisultato;
    const double di = m_contesto.pGeom->tubo.diametroInterno / 1000.0;
    const bool utente = d.liquido.id == 3 || d.liquido.id == 32;
    const std::unique_ptr<CLiquido> liquido = utente ? nullptr : CreaLiquido(d.liquido.id, d.tipoGlicole, d.glicole);
    auto numero = [&](double t) -> QString {
        liq proprieta = d.liquido;
        if (!utente) {
            if (!liquido)
                return TestoMancante();
            liquido->Proprieta(t, proprieta);
        }
        if (proprieta.viscosita() <= 0.0 || proprieta.densita() <= 0.0)
            return TestoMancante();
        return TestoFisso(di * proprieta.densita() * ris.velLiquido / proprieta.viscosita(), 0);
    };
    Scrivi(ID_RE_INGRESSO, numero(d.tLiquidoIngresso));
    Scrivi(ID_RE_USCITA, numero(ris.tUscitaLiquido));
}

void CRisGenPage::ImpostaPulsanti()
{
    const geom& g = *m_contesto.pGeom;
    const bool prezzi = m_contesto.pProfilo && PrezziDellaGeometria(*m_contesto.pProfilo, g_nDitta, g.idGeometria);
    m_prezzi->setVisible(prezzi);
    m_prezzi->setEnabled(static_cast<bool>(m_contesto.servizi.prezzi));
    // Every coil is offered the fan selection: several small fans serve a
    // face too low for one large one, and the selection says why when no fan fits.
    m_ventilatore->setEnabled(static_cast<bool>(m_contesto.servizi.ventilatore));
}

bool CRisGenPage::SecondoPunto() const
{
    return m_pRisultato2 && m_pRisultato2->potenza > 0.0;
}

void CRisGenPage::MostraValori()
{
    if (!m_pRisultato || !m_contesto.pDim)
        return;
    const risultato& ris = *m_pRisultato;
    const dim& d = *m_contesto.pDim;
    const bool si = m_bUnitaSI;

    QString kw = TestoFisso(m_potenzaKW, 2);
    if (si && SecondoPunto() && m_pRisultato2->errore == 0)
        kw += QLatin1Char('/') + TestoFisso(RoundTo(m_pRisultato2->potenza / KCALH_PER_KW, 2), 2);
    Scrivi(ID_KW, si ? kw : TestoNumero(m_potenzaKW));
    Scrivi(ID_KCAL, TestoNumero(si ? m_potenzaKcal : RoundTo(m_potenzaKcal / KCALH_PER_BTUH, 0)));
    ImpostaTesto(ID_U_KCAL, si ? QStringLiteral("kcal/h") : QStringLiteral("BTU/h"));

    Scrivi(ID_RANGHI, QString::number(ris.ranghi));
    Scrivi(ID_CIRCUITI, QString::number(ris.circuiti));
    // The fin pitch, or in imperial units the fins an inch holds.
    ImpostaTesto(ID_L_PASSO, Testo(si ? 10020 : TESTO_ALETTE_PER_POLLICE));
    Scrivi(ID_PASSO, si || ris.passoAlette <= 0.0 ? TestoArrotondato(ris.passoAlette, 2)
                                                  : TestoArrotondato(MM_PER_POLLICE / ris.passoAlette, 1));
    Scrivi(ID_MARGINE, TestoArrotondato(ris.margine, 2));
    Scrivi(ID_TEMPO, QString::number(m_tempoCalcolo));

    // Air side.
    Scrivi(ID_PORTATA_ARIA, si ? TestoNumero(m_portataAria) : TestoArrotondato(d.portataAria * CFM_PER_M3H, 0));
    ImpostaTesto(ID_U_PORTATA_ARIA, si ? m_unitaPortataAria : QStringLiteral("CFM"));
    Scrivi(ID_VEL_ARIA, si ? TestoArrotondato(ris.velGas, 2) : TestoArrotondato(ris.velGas * FPM_PER_MS, 1));
    ImpostaTesto(ID_U_VEL_ARIA, si ? QStringLiteral("m/s") : QStringLiteral("fpm"));
    Scrivi(ID_DP_ARIA, si ? TestoArrotondato(ris.dpGas, 1) : TestoArrotondato(ris.dpGas * INH2O_PER_PA, 3));
    ImpostaTesto(ID_U_DP_ARIA, si ? QStringLiteral("Pa") : QStringLiteral("\"H2O"));
    Scrivi(ID_DP_SECCO, si ? TestoFisso(ris.dpGasSecco, 2) : TestoArrotondato(ris.dpGasSecco * INH2O_PER_PA, 3));
    ImpostaTesto(ID_U_DP_SECCO, si ? QStringLiteral("Pa") : QStringLiteral("\"H2O"));
    Scrivi(ID_T_ARIA_IN, Temperatura(d.tAriaIngresso, si));
    Scrivi(ID_UR_IN, TestoArrotondato(d.umiditaIngresso, 2));
    Scrivi(ID_T_ARIA_OUT, Temperatura(ris.tUscitaGas, si));
    Scrivi(ID_UR_OUT, TestoArrotondato(ris.urUscitaGas, 2));

    // Tube side: a liquid's volume flow in gallons, a refrigerant's mass flow in pounds.
    QString portata = TestoNumero(m_portataLiquido);
    QString unitaPortata = m_unitaPortataLiquido;
    if (!si && m_nTipo == TB_MONOFASE) {
        portata = TestoArrotondato(ris.portataLiquido * GAL_PER_L / 60.0, 2);
        unitaPortata = QStringLiteral("GPM");
    } else if (!si) {
        portata = TestoArrotondato(ris.portataLiquido * LB_PER_KG, 0);
        unitaPortata = QStringLiteral("lb/h");
    }
    Scrivi(ID_PORTATA_LIQ, portata);
    ImpostaTesto(ID_U_PORTATA_LIQ, unitaPortata);
    Scrivi(ID_VEL_LIQ, si ? TestoArrotondato(ris.velLiquido, 2) : TestoArrotondato(ris.velLiquido * FPM_PER_MS, 1));
    ImpostaTesto(ID_U_VEL_LIQ, si ? QStringLiteral("m/s") : QStringLiteral("fpm"));
    Scrivi(ID_DP_LIQ, si ? TestoArrotondato(ris.dpLiquido, 1) : TestoArrotondato(ris.dpLiquido / KPA_PER_FTH2O, 2));
    ImpostaTesto(ID_U_DP_LIQ, si ? QStringLiteral("kPa") : QStringLiteral("'H2O"));
    Scrivi(ID_T_LIQ_IN, Temperatura(d.tLiquidoIngresso, si));
    Scrivi(ID_T_LIQ_OUT, Temperatura(ris.tUscitaLiquido, si));
    for (int id : {ID_U_T_ARIA_IN, ID_U_T_ARIA_OUT, ID_U_T_LIQ_IN, ID_U_T_LIQ_OUT})
        ImpostaTesto(id, Gradi(si));

    Scrivi(ID_RAPPORTO_ST, TestoArrotondato(ris.rapportoST, 2));
    // The water that freezes on the fins is frost, not condensate.
    const double acqua = std::max(0.0, ris.condensa - ris.brina);
    Scrivi(ID_CONDENSA, si ? TestoArrotondato(acqua, 1) : TestoArrotondato(acqua * LB_PER_KG, 2));
    ImpostaTesto(ID_U_CONDENSA, si ? QStringLiteral("kg/h") : QStringLiteral("lb/h"));
    Scrivi(ID_BRINA, si ? TestoArrotondato(ris.brina, 2) : TestoArrotondato(ris.brina * LB_PER_KG, 2));
    ImpostaTesto(ID_U_BRINA, si ? QStringLiteral("kg/h") : QStringLiteral("lb/h"));

    Scrivi(ID_RANGHI_MIN, QString::number(ris.ranghiMin));
    Scrivi(ID_CIRCUITI_MIN, QString::number(ris.circuitiMin));
    Scrivi(ID_VEL_MIN, si ? TestoArrotondato(ris.velLiquidoMin, 2) : TestoArrotondato(ris.velLiquidoMin * FPM_PER_MS, 1));
    ImpostaTesto(ID_U_VEL_MIN, si ? QStringLiteral("m/s") : QStringLiteral("fpm"));
    Scrivi(ID_DP_MIN, si ? TestoArrotondato(ris.dpLiquidoMin, 1) : TestoArrotondato(ris.dpLiquidoMin / KPA_PER_FTH2O, 2));
    ImpostaTesto(ID_U_DP_MIN, si ? QStringLiteral("kPa") : QStringLiteral("'H2O"));

    MostraSecondoPunto();
    Colori();
}

void CRisGenPage::MostraSecondoPunto()
{
    const bool secondo = SecondoPunto();
    for (int id : {ID_SECONDO_ARIA, ID_T_ARIA_IN2, ID_UR_IN2, ID_T_ARIA_OUT2, ID_UR_OUT2, ID_SECONDO_LIQ,
                   ID_T_LIQ_IN2, ID_T_LIQ_OUT2})
        Mostra(id, secondo);
    if (!secondo)
        return;
    // The second point's temperatures stand under the first's: in their unit.
    const bool si = m_bUnitaSI;
    const risultato& r2 = *m_pRisultato2;
    const dim* d2 = m_contesto.pDim2;
    Scrivi(ID_T_ARIA_IN2, d2 ? Temperatura(d2->tAriaIngresso, si) : TestoMancante());
    Scrivi(ID_UR_IN2, d2 ? TestoArrotondato(d2->umiditaIngresso, 2) : TestoMancante());
    Scrivi(ID_T_ARIA_OUT2, Temperatura(r2.tUscitaGas, si));
    Scrivi(ID_UR_OUT2, TestoArrotondato(r2.urUscitaGas, 2));
    Scrivi(ID_T_LIQ_IN2, d2 ? Temperatura(d2->tLiquidoIngresso, si) : TestoMancante());
    Scrivi(ID_T_LIQ_OUT2, si ? TestoArrotondato(r2.tUscitaLiquido, 1) : Temperatura(r2.tUscitaLiquido, si));
}

void CRisGenPage::Colori()
{
    const risultato& ris = *m_pRisultato;
    const dim& d = *m_contesto.pDim;
    const geom& g = *m_contesto.pGeom;

    // A red figure names the limit it breaks where the pointer rests on it,
    // and among the page's warnings, in the page's units.
    using F = FiguraFuoriLimite::Figura;
    const std::pair<F, int> campi[] = {
        {F::VelocitaAria, ID_VEL_ARIA}, {F::VelocitaFluido, ID_VEL_LIQ}, {F::Margine, ID_MARGINE},
        {F::Circuiti, ID_CIRCUITI}};
    for (const auto& [figura, id] : campi) {
        ImpostaColore(id, QColor(Qt::black));
        if (CEditH* campo = Campo(id))
            campo->setToolTip({});
    }
    const CLimitiProgetto& limiti = m_contesto.limiti;
    QStringList avvisi, note;
    for (const FiguraFuoriLimite& f : FigureFuoriLimite(m_nTipo, d, g, ris, limiti.Presenti() ? limiti.tMax : nullptr, m_bUnitaSI)) {
        // A note (a coil of whole rows above its duty) is said, not drawn red.
        (f.nota ? note : avvisi) << Testo(TR_VALORE_ROSSO).arg(f.nome, f.valore, f.perche);
        if (f.nota)
            continue;
        for (const auto& [figura, id] : campi)
            if (figura == f.figura) {
                ImpostaColore(id, ROSSO);
                if (CEditH* campo = Campo(id))
                    campo->setToolTip(f.perche);
            }
    }
    if (!avvisi.isEmpty())
        avvisi.prepend(Testo(TR_VALORI_ROSSI));
    ImpostaTesto(ID_VALORI_ROSSI, (avvisi + note).join(QLatin1Char('\n')));
    Mostra(ID_VALORI_ROSSI, !avvisi.isEmpty() || !note.isEmpty());
}

void CRisGenPage::OnUnitaImperiali()
{
    m_bUnitaSI = !m_imperiali->isChecked();
    MostraValori();
}

void CRisGenPage::OnPrezzi()
{
    if (!m_contesto.servizi.prezzi || !m_pRisultato)
        return;
    const dim& d = *m_contesto.pDim;
    m_contesto.servizi.prezzi(*m_contesto.pGeom, d, CodicePrezzi(m_nTipo, d));
}

void CRisGenPage::OnVentilatore()
{
    if (!m_contesto.servizi.ventilatore || !m_pRisultato)
        return;
    const dim& d = *m_contesto.pDim;
    const geom& g = *m_contesto.pGeom;
    m_contesto.servizi.ventilatore(d.portataAria, d.tAriaIngresso, m_pRisultato->dpGas, g.lunghezza,
                                   static_cast<int>(g.altezza));
}
