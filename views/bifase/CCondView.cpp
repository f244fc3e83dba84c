#include "CCondView.h"

#include "CBattCond.h"
#include "CCalcoloDlg.h"
#include "CampiBifase.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CGeometriaC.h"
#include "CErrorDlg.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CStampaRigheBatch.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "NumeriUtente.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "MotoriBatteria.h"
#include "Numeri.h"
#include "PassaggioBifase.h"
#include "PortataRefrigerante.h"
#include "TuboVista.h"
#include "Refrigeranti.h"
#include "RisultatiCalcolo.h"
#include "TestiControlli.h"
#include "TestiVista.h"
#include "refrigeranti/CFreon.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace {

constexpr int GAS_VAPORE = 3;          // air-side entry: steam
constexpr double P_MIN_BAR = 0.1;
constexpr int ERRORE_PRESSIONE_TUBO = 19;
constexpr int ERRORE_ALIMENTAZIONI = 130;
constexpr int ERRORE_VELOCITA = 131;
constexpr int ERRORE_CATEGORIA = 132;
// Texts of this screen (data/db/nimblang/seed-6x-bifase.sql, seed-6x-viste.sql).
constexpr int TB_SOTTORAFFREDDAMENTO = 48951;
constexpr long TB_REFRIGERANTE_PIU_FREDDO = 202101;
constexpr long TB_CONDENSA_PIU_FREDDO = 214200; // data/db/nimblang/seed-7x-schede.sql

// Message and detail of the condenser's run errors (language text ids).
struct TestiErroreCond {
    long messaggio;
    long dettaglio;
};

TestiErroreCond TestiErrore(int codice)
{
    switch (codice) {
    case 1: return {70020, 0};
    // No wall of the tube's material holds the design pressure: said as the evaporator says it.
    case ERRORE_PRESSIONE_TUBO: return {70900, 70910};
    case 5: return {70030, 0};
    case 15: return {70085, 70086};
    case 101: return {70010, 0};
    case 102: return {0, 70178};
    case 110: return {60000, 60010};
    case 120: return {60030, 60040};
    case 130: return {TB_ALIMENTAZIONI_VAPORE, 0};
    case 131: return {0, TB_VELOCITA_VAPORE};
    case 132: return {0, TB_CATEGORIA_VAPORE};
    case 19000: return {70900, 70910};
    case 20000: return {70900, 70930};
    default: return {70020, 0};
    }
}

} // namespace

CCondView::CCondView(CPluvinaDoc* doc, QWidget* genitore) : CPluvinaView(doc, TB_CONDENSATORE, genitore)
{
    CreaControlliCond();
    GestisciComando(ID_NUOVO, [this] { OnNuovo(); });
    GestisciComando(ID_CALCOLI_MULTIPLI_BIFASE, [this] { CalcoliMultipli(); });
    // Leaving a field the user changed brings the other half of the pair in
    // step; passing through it changes nothing.
    for (CEditHNum* campo : {m_editTCondensazione, m_numTLiquido})
        connect(campo, &QLineEdit::editingFinished, this, [this, campo] {
            if (!campo->isModified())
                return;
            campo->setModified(false);
            OnLiquidoAggiorna(campo == m_editTCondensazione);
        });
    // The pressure follows the temperature as it is typed, except while a
    // decimal point waits for its digits; a typed pressure rules until the
    // temperature is typed again.
    connect(m_editTCondensazione, &QLineEdit::textEdited, this, [this](const QString& testo) {
        m_bPressioneData = false;
        if (!testo.endsWith(QLatin1Char('.')))
            OnLiquidoAggiorna(true);
    });
    connect(m_numTLiquido, &QLineEdit::textEdited, this, [this] { m_bPressioneData = true; });
    // The desuperheater asks for the desuperheating in place of the subcooling.
    connect(m_tipoDato, &QComboBox::activated, this, [this] {
        if (auto* l = TrovaControllo<QLabel>(this, 1230))
            l->setText(TestoVista(m_tipoDato->currentIndex() == DESURRISCALDAMENTO ? 72490 : 10410));
    });
}

CCondView::~CCondView()
{
    // Closing the screen takes the focus from its field: nothing of the
    // screen answers that any more.
    for (QLineEdit* campo : findChildren<QLineEdit*>())
        campo->disconnect(this);
}

void CCondView::CreaControlliCond()
{
    QGridLayout* f = LayoutFluido();
    QWidget* g = m_gruppoFluido;
    // The glycol has no place on a refrigerant coil; the base's flow unit list
    // gives way to the condenser's own.
    for (QWidget* w : std::initializer_list<QWidget*>{m_comboGlicole, TrovaControllo<QWidget>(this, 1215),
                                                      m_unitaPortataLiquido})
        if (w)
            w->hide();
    // Field 1022 holds the condensing pressure here. The refrigerant
    // temperatures are entered in °C only, so the degree switch stays off.
    if (auto* gradi = TrovaControllo<QLabel>(this, 1560))
        gradi->hide();
    f->addWidget(new QLabel(QStringLiteral("bar (a)"), g), 1, 2);
    m_checkGradi->setChecked(false);
    m_checkGradi->hide();
    m_editTCondensazione = NumeroDecimale(g, ID_T_CONDENSAZIONE, ZERO_ASSOLUTO, 400.0);
    m_editSurriscaldamento = NumeroDecimale(g, ID_SURRISCALDAMENTO, -1000.0, 1000.0);
    m_editSottoraffreddamento = NumeroDecimale(g, ID_SOTTORAFFREDDAMENTO, -1000.0, 1000.0);
    // The base's fields 1022 and 1023 hold a pressure (bar abs, as the
    // evaporator's) and a flow (0: the rating finds it), not temperatures.
    m_numTLiquido->SetLimiti(0.0, 200.0);
    m_numPortataLiquido->SetLimiti(0.0, m_numPortataLiquido->Massimo());
    m_unitaPortata = new CSelEdit(g);
    ImpostaIdControllo(m_unitaPortata, ID_UNITA_PORTATA);
    m_circuitiGas = new CSelEdit(g);
    ImpostaIdControllo(m_circuitiGas, ID_CIRCUITI_GAS);
    f->addWidget(m_unitaPortata, 2, 0);
    int r = f->rowCount();
    const auto riga = [&](int idEtichetta, QWidget* campo, const QString& unita) {
        auto* etichetta = new QLabel(g);
        ImpostaIdControllo(etichetta, idEtichetta);
        f->addWidget(etichetta, r, 0);
        f->addWidget(campo, r, 1);
        if (!unita.isEmpty())
            f->addWidget(new QLabel(unita, g), r, 2);
        ++r;
        RegistraCampo(campo, etichetta);
    };
    riga(1227, m_editTCondensazione, QStringLiteral("°C"));
    riga(1228, m_editSurriscaldamento, QStringLiteral("K"));
    riga(1230, m_editSottoraffreddamento, QStringLiteral("K"));
    riga(1080, m_circuitiGas, {});
    RegistraCampo(m_numPortataLiquido, m_unitaPortata);
}

void CCondView::OnInitialUpdate()
{
    CPluvinaView::OnInitialUpdate();
    m_comboFluido->SetColumns(theApp().m_pConnBatterie, 0, 1);
    if (m_comboFluido->Open(SqlRefrigeranti(true), CDAOCombo::SORGENTE_SQL))
        m_comboFluido->Load();
    CaricaTesti();
    PreparaDietro([this] { OnNuovo(); });
}

void CCondView::CaricaTesti()
{
    ImpostaTesti();
    const auto testo = [this](int id, long idTesto) {
        if (auto* l = TrovaControllo<QLabel>(this, id))
            l->setText(TestoVista(idTesto));
    };
    testo(1011, 10010);
    testo(1016, 20820);
    testo(1227, 10430);
    testo(1228, 10400);
    testo(1230, m_tipoDato->currentIndex() == DESURRISCALDAMENTO ? 72490 : 10410);
    testo(1080, 55060);
    m_lblFluido->SetText(TestoVista(30970));
    const int unita = std::max(0, m_unitaPortata->currentIndex());
    m_unitaPortata->Init(QStringList{TestoVista(30980), TestoVista(30990)});
    m_unitaPortata->setCurrentIndex(unita);
    const int config = std::max(0, m_circuitiGas->currentIndex());
    m_circuitiGas->Init(QStringList{TestoVista(55000), TestoVista(55010), TestoVista(55020), TestoVista(55030),
                                    TestoVista(55040), TestoVista(55050)});
    m_circuitiGas->setCurrentIndex(config);
    const int richiesta = std::max(0, m_tipoDatoLiquido->currentIndex());
    m_tipoDatoLiquido->Init(QStringList{TestoVista(10100), TestoVista(10360)});
    m_tipoDatoLiquido->setCurrentIndex(richiesta);
    if (m_tipoDato->count() == 5)
        m_tipoDato->addItem(TestoVista(222120, "Desuperheating"), DESURRISCALDAMENTO);
}

void CCondView::OnNuovo()
{
    NuovoCalcolo();
    m_tCondensazione = 0.0;
    m_surriscaldamento = 0.0;
    m_sottoraffreddamento = 0.0;
    m_bPressioneData = true;
    m_comboFluido->SelectValue(CODICE_VAPORE);
    m_unitaPortata->setCurrentIndex(0);
    m_circuitiGas->setCurrentIndex(0);
    m_tipoDatoLiquido->setCurrentIndex(1);
    OnLiquidoCambiato();
    ScambiaDati(false);
}

void CCondView::OnLiquidoCambiato()
{
    m_freon = CreaRefrigerante(static_cast<int>(m_comboFluido->RetrieveValue()));
    OnLiquidoAggiorna(!m_bPressioneData);
    // Steam and refrigerants have construction options and drawings of
    // their own: the lists follow a change from one to the other.
    if (CategoriaDisegni() != GetDocument()->m_nCategoria)
        CaricaOpzioni();
}

void CCondView::OnLiquidoAggiorna(bool daTemperatura)
{
    if (!m_freon)
        return;
    double valore = 0.0;
    CEditHNum* origine = daTemperatura ? m_editTCondensazione : m_numTLiquido;
    if (origine->text().trimmed().isEmpty() || !origine->Leggi(valore))
        return;
    CEditHNum* destinazione = daTemperatura ? m_numTLiquido : m_editTCondensazione;
    double attuale = 0.0;
    const bool conAttuale = destinazione->Leggi(attuale);
    // Nothing given yet.
    if (valore == 0.0 && conAttuale && attuale == 0.0)
        return;
    const std::optional<double> altro = daTemperatura ? PressioneSaturazione(*m_freon, valore)
                                                      : TemperaturaSaturazione(*m_freon, valore);
    if (!altro)
        return;
    m_bPressioneData = !daTemperatura;
    // A pressure within 0.02 bar of the shown one stays as shown.
    if (daTemperatura && conAttuale && std::abs(*altro - attuale) <= 0.02)
        return;
    const QSignalBlocker blocco(destinazione);
    destinazione->SetValore(ValoreCoppia(*altro));
}

bool CCondView::event(QEvent* evento)
{
    if (CMessaggio::NumeroDi(evento) == WM_LIQUIDO_CAMBIATO) {
        OnLiquidoCambiato();
        static_cast<CMessaggio*>(evento)->SetRisultato(0);
        return true;
    }
    return CPluvinaView::event(evento);
}

bool CCondView::ScambiaDati(bool salva)
{
    if (!CPluvinaView::ScambiaDati(salva))
        return false;
    return ScambiaNumeri(salva, {{m_editTCondensazione, &m_tCondensazione},
                                        {m_editSurriscaldamento, &m_surriscaldamento},
                                        {m_editSottoraffreddamento, &m_sottoraffreddamento}});
}

bool CCondView::LeggiDati(int* pIdTesto)
{
    int idTesto = 0;
    if (!CPluvinaView::LeggiDati(&idTesto)) {
        if (pIdTesto)
            *pIdTesto = idTesto;
        return false;
    }
    const auto rifiuta = [pIdTesto](int id) {
        if (pIdTesto)
            *pIdTesto = id;
        return false;
    };
    if (pIdTesto)
        *pIdTesto = -1;
    dim& d = *m_pDim;
    const double ta = m_tAria;
    const double tc = m_tCondensazione;
    const double p = m_tLiquido; // 1022 holds the condensing pressure here
    const int kind = m_tipoDato->currentIndex();
    const double v = m_valoreRichiesto;
    const int codice = static_cast<int>(m_comboFluido->RetrieveValue());

    const auto cifra = [](double t) { return TestoNumero(RoundTo(t, 2)); };
    if (m_comboGas->currentIndex() == GAS_VAPORE && (ta < 100.0 || g_pressioneGas != 1.013))
        return rifiuta(RifiutaCampo(m_numTAria, TestoVista(TV_VAPORE_LATO_ARIA).arg(cifra(ta), cifra(100.0))));
    if (ta < ZERO_ASSOLUTO || tc < ZERO_ASSOLUTO || (kind == 2 && v < ZERO_ASSOLUTO))
        return rifiuta(-1);
    // A condenser warms the air: it leaves above its inlet, below the condensing temperature.
    if (kind == 2 && ta >= v)
        return rifiuta(RifiutaCampo(m_numValore, TestoVista(TV_USCITA_ARIA_RISCALDATA).arg(cifra(v), cifra(ta), cifra(tc))));
    d.liquido.id = codice;
    // A refrigerant outside the pressure-equipment table cannot be rated.
    if (m_comboFluido->currentIndex() < 0 || (!IsFluidoGruppoSpeciale(codice) && codice != CODICE_VAPORE))
        return rifiuta(40345);
    if (const int rifiuto = RifiutaCircuitiDati(g_latoAttacchi == 1, 1))
        return rifiuta(rifiuto);
    if (m_valoreLiquido < 0.0)
        return rifiuta(30610);
    // The refrigerant flow (0: the one the rating finds) up to the most the
    // engine takes, said in the unit chosen (entry 1 kg/s, else kg/h).
    const double portataMax = CBattRefrigerante::kPortataMax * (m_unitaPortata->currentIndex() == 1 ? 1.0 : 3600.0);
    if (m_portataLiquido > portataMax)
        return rifiuta(RifiutaCampo(m_numPortataLiquido,
                                    TestoControllo(TC_TROPPO_GRANDE, "%1 is too large for this field: at most %2.")
                                        .arg(TestoNumero(m_portataLiquido), TestoNumero(portataMax))));
    if (p < P_MIN_BAR)
        return rifiuta(RifiutaCampo(m_numTLiquido,
                                    TestoControllo(TC_TROPPO_PICCOLO, "%1 is too small for this field: at least %2.")
                                        .arg(TestoNumero(p), TestoNumero(P_MIN_BAR))));
    // Superheat and subcooling cannot be negative, and the subcooled liquid
    // must stay above the refrigerant's lowest temperature.
    const double tMinFluido = m_comboFluido->RetrieveCol(3).toDouble();
    if (m_surriscaldamento < 0.0 || m_sottoraffreddamento < 0.0)
        return rifiuta(TB_NEGATIVI);
    if (kind != DESURRISCALDAMENTO && tc - m_sottoraffreddamento < tMinFluido)
        return rifiuta(TB_SOTTORAFFREDDAMENTO);
    const double tIngresso = tc + m_surriscaldamento;
    if (kind == 2 && v > tIngresso)
        return rifiuta(30160);
    // Condensing colder than the air: said on the condensing temperature,
    // naming it and the air temperature it must pass. A desuperheater only
    // cools the vapour, which must enter warmer than the air.
    const auto gradi = [](double t) { return TestoNumero(t) + QStringLiteral(" °C"); };
    if (kind != DESURRISCALDAMENTO && ta >= tc)
        return rifiuta(RifiutaCampo(m_editTCondensazione, TestoVista(TB_CONDENSA_PIU_FREDDO).arg(gradi(tc), gradi(ta))));
    if (ta >= tIngresso)
        return rifiuta(RifiutaCampo(m_editTCondensazione, TestoVista(TB_REFRIGERANTE_PIU_FREDDO).arg(gradi(ta))));
    const long geometria = m_comboGeometria->RetrieveValue();
    if ((geometria == 2 || geometria == 9 || geometria == 85) && tc > 140.0)
        return rifiuta(40200);
    if (pIdTesto)
        *pIdTesto = 0;
    return true;
}

bool CCondView::LeggiFluido()
{
    dim& d = *m_pDim;
    geom& g = *m_pGeom;
    const int codice = static_cast<int>(m_comboFluido->RetrieveValue());
    m_freon = CreaRefrigerante(codice);
    if (!m_freon) {
        MostraErroreCalcolo(1);
        return false;
    }
    RefrigeranteScelto(*m_comboFluido, d);
    d.pCondensazione = m_tLiquido;
    d.tCondensazione = m_tCondensazione;
    // A pressure typed is rated at its own saturation temperature, which
    // the temperature field shows rounded.
    if (m_bPressioneData) {
        if (const std::optional<double> t = TemperaturaSaturazione(*m_freon, m_tLiquido))
            d.tCondensazione = *t;
    }
    d.surriscaldamento = m_surriscaldamento;
    d.sottoraffreddamento = m_sottoraffreddamento;
    d.tLiquidoIngresso = d.tCondensazione + m_surriscaldamento;
    d.flagCondensatore = codice == CODICE_VAPORE && g_tubiNonFissati;
    ImpostaDatoRichiesto(m_tipoDatoLiquido->currentIndex());
    // 1023 is the refrigerant mass flow, kg/h or kg/s.
    d.portataLiquido = m_unitaPortata->currentIndex() == 1 ? m_portataLiquido : PortataRefrigeranteMotore(m_portataLiquido);
    d.unitaPortataLiquido = 2;
    g.configurazioneGas = std::max(0, m_circuitiGas->currentIndex());
    return true;
}

bool CCondView::LeggiModulo()
{
    // The field being typed in is finished first (its pair, the tubes and
    // height), as when the user leaves it.
    if (QWidget* fuoco = QApplication::focusWidget(); fuoco && isAncestorOf(fuoco))
        fuoco->clearFocus();
    // The pair as the user left it, also when Calculate is pressed with
    // the focus still in one of its fields.
    OnLiquidoAggiorna(!m_bPressioneData);
    if (!ScambiaDati(true)) {
        m_bErrore = 1;
        return false;
    }
    return DatiAccettati(*this);
}

bool CCondView::PreparaCalcolo()
{
    CPluvinaDoc& doc = *GetDocument();
    dim& d = *m_pDim;
    geom& g = *m_pGeom;
    RiprendiScelteUtente();
    if (!LeggiModulo())
        return false;
    CPluvinaView::Calcola();
    if (m_bErrore)
        return false;
    // A refrigerant the program cannot evaluate stops here: the engine is
    // never given an empty fluid.
    if (!LeggiFluido())
        return false;
    double tProgetto = d.tLiquidoIngresso;
    tProgetto = std::max(tProgetto, m_tAria);
    if (m_tipoDato->currentIndex() == 2)
        tProgetto = std::max(tProgetto, m_valoreRichiesto);
    const int spessori = ControllaSpessori(tProgetto);
    if (spessori == -1 || spessori == -2) {
        MostraErroreCalcolo(spessori == -1 ? 110 : 120);
        return false;
    }
    const std::optional<double> ps = PressioneProgettoVista(*this, [&d](const TuboProgetto& t, const SelezionaParete& s) {
        return PressioneProgettoCondensatore(t, d.pCondensazione, d.liquido.id == CODICE_VAPORE, s);
    });
    // The tube rows the wall rules chose are the ones rated.
    RigheInGeometria();
    if (!ps) {
        MostraErroreCalcolo(ERRORE_PRESSIONE_TUBO);
        return false;
    }
    doc.m_tMax = TemperaturaProgetto(tProgetto);
    doc.m_tMin = std::min(-10.0, 5.0 * (static_cast<int>(m_tAria) / 5) - 5.0);
    doc.m_pressioneMax = g.pressioneProgetto = *ps;
    // The coil works at its condensing pressure (gauge, as the evaporator's),
    // not at the pressure its tubes are rated for.
    doc.m_pressioneLavoro = RoundTo(d.pCondensazione, 2) - 1.0;
    return true;
}

int CCondView::Calcola()
{
    CPluvinaDoc& doc = *GetDocument();
    dim& d = *m_pDim;
    geom& g = *m_pGeom;
    g_risultato2 = risultato{};
    g_risultato2.potenza = -1.0;
    if (!PreparaCalcolo())
        return 0;
    const int codice = d.liquido.id;
    CCalcoloDlg dlg(m_pGeom, m_pDim, m_pRisultati, TB_CONDENSATORE, 0, m_freon.get(), &doc, this);
    dlg.SetFreon(m_freon.get());
    if (CGenBatt* motore = dlg.Motore())
        ImpostaLimitiCircuiti(*motore, LimitiVapore());
    const int esito = dlg.DoModal();
    if (dlg.Annullato() || esito <= 0)
        return esito;
    if (!dlg.ConRisultati()) {
        // No count within the steam's limits: the coil the engine rated with
        // the most circuits says which limit it breaks.
        const risultato& rifiutato = dlg.RisultatoMotore();
        if (!RifiutoCircuitiVapore(LimitiVapore(), rifiutato, *m_pGeom, m_pDim->latoAttacchi == 1).isEmpty()
            && rifiutato.velLiquido > VELOCITA_MAX_VAPORE)
            MostraVelocitaVapore(rifiutato);
        else
            MostraStatoMotore(dlg.Stato(), m_freon.get(), LimitiVapore());
        return esito;
    }
    // The design pressure finally kept is the one of the tube wall the run selected.
    if (g.pressioneProgetto > 0.0 && doc.m_pressioneMax < 0.0)
        doc.m_pressioneMax = g.pressioneProgetto;
    if (codice == CODICE_VAPORE && !ControlliVapore())
        return esito;
    g.pressioneProgetto = doc.m_pressioneMax;
    MostraRisultati(dlg.TempoMs());
    return esito;
}

bool CCondView::VerificaRanghiCircuiti()
{
    return RanghiDati(*this) && LeggiModulo();
}

void CCondView::PassaDati(QWidget* vista)
{
    PassaBatteria(*this, vista, [this] { return PreparaCalcolo(); });
}

void CCondView::CalcoliMultipli()
{
    if (!LeggiModulo())
        return;
    CPluvinaView::Calcola();
    if (m_bErrore || !LeggiFluido())
        return;
    m_pDim->battMin = theApp().GetProfileInt(QStringLiteral("Options"), QStringLiteral("BattMin"), 0);
    // Every row of the multi-calculation makes the refrigerant objects of
    // its own fluid: this screen's object stays its own.
    SendMessage(window(), WM_APRI_MULTICALC, TB_CONDENSATORE, 0);
}

std::optional<CVistaTab::StatoComando> CCondView::OnAggiornaComando(int id) const
{
    switch (id) {
    case ID_ANALISI_RESA_BIFASE: return StatoComando{AnalisiResaAbilitata(*this), false};
    default: return CPluvinaView::OnAggiornaComando(id);
    }
}

LimitiCircuiti CCondView::LimitiVapore() const
{
    return LimitiCircuitiVapore(TB_CONDENSATORE, m_pDim->liquido.id, GetDocument()->m_nIdDisegno,
                                m_pGeom->tubo.tipoMateriale, m_pDim->latoAttacchi);
}

// The rated steam coil against its limits: feeds per tube, steam velocity
// and pressure-equipment category. False after saying which one failed.
bool CCondView::ControlliVapore()
{
    const CPluvinaDoc& doc = *GetDocument();
    const geom& g = *m_pGeom;
    const int materiale = g.tubo.tipoMateriale;
    // The limit is the screen's own: the engines' row limit in the settings stays as it is.
    m_maxAlimentazioni = MassimoAlimentazioniVapore(doc.m_nIdDisegno, materiale, m_pDim->latoAttacchi);
    const int circuiti = m_pRisultati->circuiti > 0 ? m_pRisultati->circuiti : g.circuiti;
    if (!AlimentazioniVaporeAmmesse(circuiti, g.tubi, m_maxAlimentazioni)) {
        MostraErroreCalcolo(ERRORE_ALIMENTAZIONI);
        if (LimitiVapore().perTuboMax != 0)
            return false;
    }
    if (m_pRisultati->velLiquido > VELOCITA_MAX_VAPORE) {
        MostraVelocitaVapore(*m_pRisultati);
        return false;
    }
    if (!CategoriaAmmessa()) {
        MostraErroreCalcolo(ERRORE_CATEGORIA);
        return false;
    }
    return true;
}

// A steam coil of the highest pressure-equipment category is built for a
// lower design pressure while that still covers the working pressure.
bool CCondView::CategoriaAmmessa()
{
    CPluvinaDoc& doc = *GetDocument();
    return CategoriaVaporeAmmessa(doc.m_pressioneMax, m_pDim->pCondensazione, [&doc] { return doc.CategoriaPED(); });
}

void CCondView::MostraErroreCalcolo(int stato)
{
    if (stato == 200)
        return;
    const TestiErroreCond t = TestiErrore(stato);
    QString dettaglio = t.dettaglio > 0 ? TestoVista(t.dettaglio) : QString();
    if (stato == 20000)
        dettaglio += QStringLiteral(" %1 bar").arg(GetDocument()->m_pressioneMax, 0, 'f', 0);
    // An engine status says its cause under the screen's message (1 is also
    // the screen's own "no refrigerant object").
    if (dettaglio.isEmpty() && stato != 1)
        dettaglio = CausaStato(TB_CONDENSATORE, stato);
    CErrorDlg errore(this);
    QString messaggio = t.messaggio > 0 ? TestoVista(t.messaggio) : QString();
    if (stato == ERRORE_ALIMENTAZIONI)
        messaggio = TestoAlimentazioniVapore(m_maxAlimentazioni);

    // A refusal with no message of its own says its cause on the first line,
    // where the user reads first, rather than a bare code.
    if (messaggio.isEmpty())
        std::swap(messaggio, dettaglio);
    if (dettaglio.isEmpty())
        errore.SetErroreBreve(stato, messaggio);
    else
        errore.SetErrore(stato, messaggio, dettaglio);
    EseguiModale(errore);
}

void CCondView::MostraVelocitaVapore(const risultato& r)
{
    const LimitiCircuiti limiti = LimitiVapore();
    const bool stessoLato = m_pDim->latoAttacchi == 1;
    QString suggerimento;
    if (m_tipoDatoLiquido->currentIndex() == 1 && m_valoreLiquido > 0.0) {
        // The same coil with its circuits left to the calculation, on copies
        // of the records: the form and the refused rating stay as they are.
        geom g = *m_pGeom;
        dim d = *m_pDim;
        risultato scelto;
        g.circuiti = 0;
        CCalcoloDlg dlg(&g, &d, &scelto, TB_CONDENSATORE, 0, m_freon.get(), GetDocument(), this);
        dlg.SetFreon(m_freon.get());
        if (CGenBatt* motore = dlg.Motore())
            ImpostaLimitiCircuiti(*motore, limiti);
        if (dlg.DoModal() > 0 && dlg.ConRisultati() && scelto.circuiti > 0
            && RifiutoCircuitiVapore(limiti, scelto, g, stessoLato).isEmpty())
            suggerimento = TestoVista(TB_CIRCUITI_SCELTI_VAPORE,
                                      "With %1 circuits, the count the calculation chooses itself with the circuits "
                                      "at 0, the steam runs at %2 m/s (within %3 m/s) on %4 rows.")
                               .arg(scelto.circuiti)
                               .arg(RoundTo(scelto.velLiquido, 1), 0, 'f', 1)
                               .arg(limiti.velocitaMax, 0, 'f', 0)
                               .arg(scelto.ranghi);
    }
    if (suggerimento.isEmpty())
        suggerimento = SuggerimentoVelocitaVapore(r.circuiti > 0 ? r.circuiti : m_pGeom->circuiti, r.velLiquido,
                                                  m_pGeom->tubi, r.ranghi > 0 ? r.ranghi : m_pGeom->ranghi,
                                                  stessoLato, limiti.perTuboMax);
    CErrorDlg errore(this);
    errore.SetErrore(ERRORE_VELOCITA, TestoVelocitaVapore(r.velLiquido), suggerimento);
    EseguiModale(errore);
}

std::unique_ptr<CColonneCalcolo> CCondView::ColonneDaMemorizzare() const
{
    return std::make_unique<CColonneCond>(ColonneDalModulo());
}

CColonneCond CCondView::ColonneDalModulo() const
{
    CColonneCond c;
    c.umidita = m_umidita;
    c.portataAria = m_portataAria;
    c.portataRefrigerante = m_portataLiquido;
    c.unitaPortata = std::max(0, m_unitaPortata->currentIndex());
    c.circuiti = m_valoreLiquido;
    c.circuitiDati = m_tipoDatoLiquido->currentIndex() == 1;
    c.tCondensazione = m_tCondensazione;
    c.pCondensazione = m_tLiquido;
    c.pressioneData = m_bPressioneData;
    c.surriscaldamento = m_surriscaldamento;
    c.sottoraffreddamento = m_sottoraffreddamento;
    return c;
}

bool CCondView::SalvaCalcolo(const QString& motivo)
{
    if (!ScambiaDati(true))
        return false;
    m_pDim->liquido.id = static_cast<int>(m_comboFluido->RetrieveValue());
    m_pGeom->configurazioneGas = std::max(0, m_circuitiGas->currentIndex());
    m_colonne = ColonneDalModulo();
    const QString errore = m_colonne.Controlla();
    if (!errore.isEmpty()) {
        MessageBox(errore, {}, MB_ICONWARNING);
        return false;
    }
    return SalvaCalcoloDocumento(m_colonne, motivo);
}

void CCondView::CaricaCalcolo()
{
    CPluvinaDoc& doc = *GetDocument();
    CColonneCond c;
    m_bCaricamento = true;
    const bool caricato = CaricaCalcoloMemorizzato(c, c.umidita, c.portataAria);
    m_bCaricamento = false;
    if (!caricato)
        return;
    m_tLiquido = c.pCondensazione;
    // Rounded up as the field shows it: a batch row stores the saturation
    // temperature of its pressure with every digit.
    m_tCondensazione = ValoreCoppia(c.tCondensazione);
    m_portataLiquido = c.portataRefrigerante;
    m_valoreLiquido = c.circuiti;
    m_surriscaldamento = c.surriscaldamento;
    m_sottoraffreddamento = c.sottoraffreddamento;
    m_bPressioneData = c.pressioneData;
    m_unitaPortata->setCurrentIndex(std::clamp(c.unitaPortata, 0, 1));
    m_tipoDatoLiquido->setCurrentIndex(c.circuitiDati ? 1 : 0);
    m_circuitiGas->setCurrentIndex(std::clamp(m_pGeom->configurazioneGas, 0, 5));
    {
        const QSignalBlocker blocco(m_comboFluido);
        m_comboFluido->SelectValue(m_pDim->liquido.id);
    }
    m_freon = CreaRefrigerante(m_pDim->liquido.id);
    m_tipoDato->setCurrentIndex(std::clamp(m_pDim->tipoDato, 0, m_tipoDato->count() - 1));
    OnSelchangeTipoCalcolo();
    m_colonne = c;
    ScambiaDati(false);
    doc.m_bCaricato = false;
    PostMessage(window(), WM_AGGIORNA_STATO, doc.m_nIdCalcolo, 0);
    update();
}

int CCondView::CategoriaDisegni() const
{
    // The standard customers draw steam coils from their own category. While
    // a stored calculation is being loaded its fluid is in the record, not
    // yet in the list.
    const long fluido = m_bCaricamento ? m_pDim->liquido.id : m_comboFluido->RetrieveValue();
    return CategoriaDisegniBatteria(TB_CONDENSATORE, fluido, GetDocument()->m_nIdCliente);
}

void CCondView::CaricaOpzioni()
{
    CPluvinaView::CaricaOpzioni();
    CPluvinaDoc& doc = *GetDocument();
    const int cliente = doc.m_nIdCliente;
    if (g_nDitta != DITTA_LUMO && (cliente == 3 || cliente == -1)) {
        doc.m_nCategoria = CategoriaDisegni();
        doc.m_nOpzione2 = doc.m_nCategoria;
        if (const auto img = DisegnoStandardOpzione(doc.m_nOpzione2))
            doc.m_nIdDisegno = static_cast<int>(*img);
    }
    CaricaOpzioniSchermata();
}
