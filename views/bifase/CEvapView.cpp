/*
 * Drives the evaporator form from typed values to a rated coil. Each saturation pair is a
 * temperature and a pressure of which the user types one; AggiornaCoppia works out the other with
 * m_freon, and a direction flag remembers which was typed. A run goes from Calcola to
 * PreparaCalcolo, which has LeggiModulo read and check the form, lets the base prepare the coil
 * and has LeggiFluido fill the shared dim and geom before the walls and the design pressure are
 * settled. ScambiaDati(true) copies fields to members and ScambiaDati(false) copies them back, so
 * code that uses members must run after the first and code that sets them before the second. The
 * feed list decides whether the condensing side counts at all, and whether m_surriscaldamento is a
 * superheat or a circulation ratio.
 */
#include "CEvapView.h"

#include "NumeriUtente.h"

#include "CDAOCombo.h"
#include "CampiBifase.h"
#include "CEditHNum.h"
#include "CGeometriaC.h"
#include "CErrorDlg.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "Numeri.h"
#include "PassaggioBifase.h"
#include "TuboVista.h"
#include "Refrigeranti.h"
#include "RisultatiCalcolo.h"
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
#include <tuple>
#include <utility>

namespace {

// Value that OnNuovo selects in the refrigerant list for a new calculation.
constexpr int R404A = 13;

// Circuit arrangement code of the engine for a gas circuit configuration.
int CodiceConfigurazione(int indice)
{
    // Several list positions share a code: 2 and 4 both give 2, while 0, 1 and anything outside
    // the list give 1. The position cannot be recovered from the code, which is why LeggiFluido
    // also stores the position itself in configurazioneGas.
    switch (indice) {
    case 2: case 4: return 2;
    case 3: return 3;
    case 5: return 4;
    case 6: return 6;
    default: return 1;
    }
}

} // namespace

// The controls are created before any connection because the connections use their pointers.
// QComboBox emits activated for a choice by the user and not for setCurrentIndex, so OnNuovo and
// CaricaCalcolo call OnSelchangeAlimentazione themselves.
CEvapView::CEvapView(CPluvinaDoc* doc, QWidget* genitore) : CPluvinaView(doc, TB_EVAPORATORE, genitore)
{
    CreaControlliEvap();
    GestisciComando(ID_NUOVO, [this] { OnNuovo(); });
    connect(m_alimentazione, &QComboBox::activated, this, &CEvapView::OnSelchangeAlimentazione);
    for (CEditHNum* campo : {m_editTEvaporazione, m_editPEvaporazione, m_editTCondensazione, m_numTLiquido})
        connect(campo, &QLineEdit::editingFinished, this, [this, campo] {
            // Passing through a field the user did not change changes nothing.
            if (!campo->isModified())
                return;
            // Cleared before the pair is updated, so leaving the field again without typing does
            // not recompute the other half from this one.
            campo->setModified(false);
            AggiornaCoppia(campo);
        });
    // The field typed last rules its pair, also when Calculate is pressed
    // with the focus still in it.
    connect(m_editTEvaporazione, &QLineEdit::textEdited, this, [this] { m_nDirEvaporazione = 0; });
    // Direction 1 means that the pressure rules and 0 the temperature. The last connection sets 1
    // as well, because m_numTLiquido holds the condensing pressure on this screen.
    connect(m_editPEvaporazione, &QLineEdit::textEdited, this, [this] { m_nDirEvaporazione = 1; });
    connect(m_editTCondensazione, &QLineEdit::textEdited, this, [this] { m_nDirCondensazione = 0; });
    connect(m_numTLiquido, &QLineEdit::textEdited, this, [this] { m_nDirCondensazione = 1; });
}

// The fields are child widgets, deleted by the QWidget destructor after the members of this class
// are gone. A handler run at that point would work on a destroyed view, so the connections are cut
// while the object is still whole.
CEvapView::~CEvapView()
{
    // Closing the screen takes the focus from its field: nothing of the
    // screen answers that any more.
    for (QLineEdit* campo : findChildren<QLineEdit*>())
        campo->disconnect(this);
}

// Adapts the base's fluid group to a refrigerant and appends the evaporator rows below the rows
// already there. Labels are created without text; CaricaTesti finds them by their control id and
// fills them in, also after a change of language.
void CEvapView::CreaControlliEvap()
{
    QGridLayout* f = LayoutFluido();
    QWidget* g = m_gruppoFluido;
    for (QWidget* w : std::initializer_list<QWidget*>{m_comboGlicole, TrovaControllo<QWidget>(this, 1215),
                                                      m_unitaPortataLiquido, m_numPortataLiquido})
        if (w)
            w->hide();
    // Field 1022 holds the condensing pressure here. The refrigerant
    // temperatures are entered in °C only, so the degree switch stays off.
    if (auto* gradi = TrovaControllo<QLabel>(this, 1560))
        gradi->hide();
    auto* barCondensazione = new QLabel(QStringLiteral("bar (a)"), g);
    f->addWidget(barCondensazione, 1, 2);
    m_checkGradi->setChecked(false);
    m_checkGradi->hide();
    m_alimentazione = new CSelEdit(g);
    ImpostaIdControllo(m_alimentazione, ID_ALIMENTAZIONE);
    m_editTEvaporazione = NumeroDecimale(g, ID_T_EVAPORAZIONE, ZERO_ASSOLUTO, 200.0);
    m_editPEvaporazione = NumeroDecimale(g, ID_P_EVAPORAZIONE, 0.0, 200.0);
    m_editTCondensazione = NumeroDecimale(g, ID_T_CONDENSAZIONE, ZERO_ASSOLUTO, 200.0);
    // The range admits negative numbers for superheat and subcooling, so it is LeggiDati that
    // turns them down, with a text that fits the feed in use.
    m_editSurriscaldamento = NumeroDecimale(g, ID_SURRISCALDAMENTO, -1000.0, 1000.0);
    m_editSottoraffreddamento = NumeroDecimale(g, ID_SOTTORAFFREDDAMENTO, -1000.0, 1000.0);
    // The base's field 1022 holds the condensing pressure, not a temperature.
    m_numTLiquido->SetLimiti(0.0, 200.0);
    m_configCircuiti = new CSelEdit(g);
    ImpostaIdControllo(m_configCircuiti, ID_CONFIG_CIRCUITI);
    int r = f->rowCount();
    f->addWidget(m_alimentazione, r++, 0, 1, 3);
    // The widgets of a row; its unit label is null without a unit.
    const auto riga = [&](int idEtichetta, QWidget* campo, const QString& unita) {
        auto* etichetta = new QLabel(g);
        ImpostaIdControllo(etichetta, idEtichetta);
        f->addWidget(etichetta, r, 0);
        f->addWidget(campo, r, 1);
        QLabel* etichettaUnita = nullptr;
        if (!unita.isEmpty()) {
            etichettaUnita = new QLabel(unita, g);
            f->addWidget(etichettaUnita, r, 2);
        }
        ++r;
        RegistraCampo(campo, etichetta);
        return std::vector<QWidget*>{etichetta, campo, etichettaUnita};
    };
    riga(1227, m_editTEvaporazione, QStringLiteral("°C"));
    riga(1228, m_editPEvaporazione, QStringLiteral("bar (a)"));
    // The condensing side exists only with direct expansion.
    m_soloEspansioneDiretta = riga(1229, m_editTCondensazione, QStringLiteral("°C"));
    riga(1079, m_editSurriscaldamento, {});
    const std::vector<QWidget*> sottoraffreddamento = riga(1230, m_editSottoraffreddamento, QStringLiteral("K"));
    m_soloEspansioneDiretta.insert(m_soloEspansioneDiretta.end(), sottoraffreddamento.begin(), sottoraffreddamento.end());
    m_soloEspansioneDiretta.insert(m_soloEspansioneDiretta.end(),
                                   {barCondensazione, m_numTLiquido, TrovaControllo<QWidget>(this, 1016)});
    // TrovaControllo may find nothing, and OnSelchangeAlimentazione uses each entry without
    // testing it, so nulls are dropped here once.
    std::erase(m_soloEspansioneDiretta, nullptr);
    riga(1080, m_configCircuiti, {});
}

// The order matters: the refrigerant list is loaded and CaricaTesti has filled the other lists
// before OnNuovo is handed over, because OnNuovo selects entries and a selection in an empty list
// has no effect.
void CEvapView::OnInitialUpdate()
{
    CPluvinaView::OnInitialUpdate();
    m_comboFluido->SetColumns(theApp().m_pConnBatterie, 0, 1);
    if (m_comboFluido->Open(SqlRefrigeranti(false), CDAOCombo::SORGENTE_SQL))
        m_comboFluido->Load();
    CaricaTesti();
    PreparaDietro([this] { OnNuovo(); });
}

void CEvapView::CaricaTesti()
{
    ImpostaTesti();
    const auto testo = [this](int id, long idTesto) {
        if (auto* l = TrovaControllo<QLabel>(this, id))
            l->setText(TestoVista(idTesto));
    };
    testo(1011, 10010);
    testo(1016, 20820);
    testo(1227, 10420);
    testo(1228, 20830);
    testo(1229, 10430);
    testo(1230, 10410);
    testo(1079, Sovralimentato() ? 10350 : 10400);
    testo(1080, 55060);
    m_lblFluido->SetText(TestoVista(30970));
    // Refilling a list loses its selection, so the position is saved and put back for each of the
    // three lists. On the first call the lists are empty and give -1, which becomes the first
    // entry.
    const int feed = std::max(0, m_alimentazione->currentIndex());
    m_alimentazione->Init(QStringList{TestoVista(72530), TestoVista(72540)});
    m_alimentazione->setCurrentIndex(feed);
    const int config = std::max(0, m_configCircuiti->currentIndex());
    m_configCircuiti->Init(QStringList{TestoVista(55000), TestoVista(55010), TestoVista(55020), TestoVista(55030),
                                       TestoVista(55040), TestoVista(55050), TestoVista(55070)});
    m_configCircuiti->setCurrentIndex(config);
    const int richiesta = std::max(0, m_tipoDatoLiquido->currentIndex());
    m_tipoDatoLiquido->Init(QStringList{TestoVista(10100), TestoVista(10360)});
    m_tipoDatoLiquido->setCurrentIndex(richiesta);
}

// Resets the members first, then the lists, and writes the fields last. OnLiquidoCambiato still
// reads the temperatures of the previous calculation from the fields and may fill in pressures
// from them; the closing ScambiaDati(false) overwrites these with the reset values, so it has to
// stay at the end.
void CEvapView::OnNuovo()
{
    NuovoCalcolo();
    m_tEvaporazione = m_pEvaporazione = m_tCondensazione = 0.0;
    m_surriscaldamento = 5.0;
    m_sottoraffreddamento = 2.0;
    m_nDirEvaporazione = m_nDirCondensazione = 0;
    m_alimentazione->setCurrentIndex(ESPANSIONE_DIRETTA);
    m_configCircuiti->setCurrentIndex(0);
    // Position 1 means that the number of circuits is given, as ColonneDalModulo reads it.
    m_tipoDatoLiquido->setCurrentIndex(1);
    m_comboFluido->SelectValue(R404A);
    OnLiquidoCambiato();
    OnSelchangeAlimentazione();
    ScambiaDati(false);
}

// Asks the list itself rather than a copied member, so the answer is right even before ScambiaDati
// has run.
bool CEvapView::Sovralimentato() const
{
    return m_alimentazione->currentIndex() == SOVRALIMENTATO;
}

// Shows or hides the condensing side and renames field 1079, whose number is kept: a superheat of
// 5 K becomes a circulation ratio of 5 until the user changes it. CaricaCalcolo relies on the
// zeroing below to clear m_tLiquido for a stored overfeed coil.
void CEvapView::OnSelchangeAlimentazione()
{
    const bool sovra = Sovralimentato();
    for (QWidget* w : m_soloEspansioneDiretta)
        w->setVisible(!sovra);
    if (auto* l = TrovaControllo<QLabel>(this, 1079))
        l->setText(TestoVista(sovra ? 10350 : 10400));
    // A pump feeds the coil: there is no condensing side to keep.
    if (sovra) {
        m_tCondensazione = m_tLiquido = 0.0;
        for (CEditHNum* campo : {m_editTCondensazione, m_numTLiquido}) {
            const QSignalBlocker blocco(campo);
            campo->SetValore(0.0);
        }
    }
}

// Both pairs are recomputed from their temperatures, even when a pressure was typed last: at a
// change of refrigerant the temperature is kept and the pressure follows. Where that succeeds,
// AggiornaCoppia also sets the direction back to 0.
void CEvapView::OnLiquidoCambiato()
{
    m_freon = CreaRefrigerante(static_cast<int>(m_comboFluido->RetrieveValue()));
    AggiornaCoppia(m_editTEvaporazione);
    if (!Sovralimentato())
        AggiornaCoppia(m_editTCondensazione);
}

// Changes the fields and the direction flag but not the value members, which follow at the next
// ScambiaDati(true). Without a refrigerant, with an empty or unreadable field, or when no
// saturation value exists, it leaves the other field and the flag as they were.
void CEvapView::AggiornaCoppia(CEditHNum* origine)
{
    if (!m_freon || !origine)
        return;
    double valore = 0.0;
    if (origine->text().trimmed().isEmpty() || !origine->Leggi(valore))
        return;
    const bool daTemperatura = origine == m_editTEvaporazione || origine == m_editTCondensazione;
    const bool evaporazione = origine == m_editTEvaporazione || origine == m_editPEvaporazione;
    const std::optional<double> altro = daTemperatura ? PressioneSaturazione(*m_freon, valore)
                                                      : TemperaturaSaturazione(*m_freon, valore);
    if (!altro)
        return;
    (evaporazione ? m_nDirEvaporazione : m_nDirCondensazione) = daTemperatura ? 0 : 1;
    // Picks the other field of the same pair. A condensing temperature typed in
    // m_editTCondensazione, for instance, writes its pressure to m_numTLiquido.
    CEditHNum* destinazione = evaporazione ? (daTemperatura ? m_editPEvaporazione : m_editTEvaporazione)
                                           : (daTemperatura ? m_numTLiquido : m_editTCondensazione);
    // Signals of the target are held so that writing it is not taken for an entry by the user,
    // which would turn the pair round.
    const QSignalBlocker blocco(destinazione);
    destinazione->SetValore(ValoreCoppia(*altro));
}

// Handles the refrigerant list's change message here; other events go on to the base.
bool CEvapView::event(QEvent* evento)
{
    if (CMessaggio::NumeroDi(evento) == WM_LIQUIDO_CAMBIATO) {
        OnLiquidoCambiato();
        static_cast<CMessaggio*>(evento)->SetRisultato(0);
        return true;
    }
    return CPluvinaView::event(evento);
}


// The condensing pressure is missing from this list because it lives in the base's field 1022,
// with m_tLiquido as its member. The base runs first, and its failure stops the exchange before
// the evaporator's own numbers.
bool CEvapView::ScambiaDati(bool salva)
{
    if (!CPluvinaView::ScambiaDati(salva))
        return false;
    return ScambiaNumeri(salva, {{m_editTEvaporazione, &m_tEvaporazione},
                                        {m_editPEvaporazione, &m_pEvaporazione},
                                        {m_editTCondensazione, &m_tCondensazione},
                                        {m_editSurriscaldamento, &m_surriscaldamento},
                                        {m_editSottoraffreddamento, &m_sottoraffreddamento}});
}

// Works on the members, so ScambiaDati(true) must have run. The checks go in order and the first
// refusal ends them, with its text id in *pIdTesto; acceptance leaves 0 there. The pointer may be
// null when the caller wants just the answer.
bool CEvapView::LeggiDati(int* pIdTesto)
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
        *pIdTesto = 0;
    const double ta = m_tAria;
    const double te = m_tEvaporazione;
    const double tc = m_tCondensazione;
    const int kind = m_tipoDato->currentIndex();
    const double v = m_valoreRichiesto;
    const bool sovra = Sovralimentato();
    const int codice = static_cast<int>(m_comboFluido->RetrieveValue());
    // With overfeed the condensing temperature is not looked at, since that side is hidden and
    // zeroed. Kind 2 asks for an outlet air temperature, so only then is the requested value held
    // to the limit for temperatures.
    if (ta < ZERO_ASSOLUTO || te < ZERO_ASSOLUTO || (!sovra && tc < ZERO_ASSOLUTO) || (kind == 2 && v < ZERO_ASSOLUTO))
        return rifiuta(-1);
    // A refrigerant outside the pressure-equipment table cannot be rated.
    if (m_comboFluido->currentIndex() < 0 || !IsFluidoGruppoSpeciale(codice))
        return rifiuta(40345);
    const auto gradi = [](double t) { return TestoNumero(RoundTo(t, 2)); };
    // The coil cools the air, so an outlet at or above the inlet is refused: with air entering at
    // 25 °C, a request for 25 °C does not pass.
    if (kind == 2 && v >= ta)
        return rifiuta(RifiutaCampo(m_numValore, TestoVista(TV_USCITA_ARIA_RAFFREDDATA).arg(gradi(v), gradi(ta), gradi(te))));
    // With direct expansion the superheated gas must also stay colder than the air. Evaporating at
    // 6 °C with 5 K of superheat gives 11 °C, refused for air at 10 °C; with overfeed the 6 °C
    // alone is compared and passes.
    if (te >= ta || (!sovra && te + m_surriscaldamento >= ta))
        return rifiuta(RifiutaCampo(m_editTEvaporazione, TestoVista(TV_EVAPORAZIONE_SOPRA_ARIA)
                                                             .arg(gradi(sovra ? te : te + m_surriscaldamento), gradi(ta))));
    const long geometria = m_comboGeometria->RetrieveValue();
    if ((geometria == 2 || geometria == 9 || geometria == 85) && m_tLiquido > 130.0)
        return rifiuta(40200);
    // Direct expansion: the liquid comes from a condenser above the coil.
    if (!sovra && (te >= tc || m_pEvaporazione >= m_tLiquido))
        return rifiuta(40445);
    // The evaporator's connections are always on one side (LeggiFluido).
    if (const int rifiuto = RifiutaCircuitiDati(true, 1))
        return rifiuta(rifiuto);
    if (m_valoreLiquido < 0.0)
        return rifiuta(30610);
    // LeggiFluido divides by the circulation ratio, so zero must not get through. Direct expansion
    // accepts zero for superheat and subcooling and refuses negative values.
    if (sovra && !(m_surriscaldamento > 0.0))
        return rifiuta(73120);
    if (!sovra && (m_surriscaldamento < 0.0 || m_sottoraffreddamento < 0.0))
        return rifiuta(TB_NEGATIVI);
    return true;
}

// Turns the checked members into the fluid data of dim and geom. A new refrigerant object is built
// from the list's current choice, and CalcolaBatteria later receives that same object. On false a
// message has been shown, m_freon is empty and dim may be partly filled, so the run must not go
// on; the next call builds the object again.
bool CEvapView::LeggiFluido()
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
    g.configurazioneGas = std::max(0, m_configCircuiti->currentIndex());
    // Each pair is rated on the value typed last: a pressure at its own
    // saturation temperature (the temperature field shows it rounded), a
    // temperature at its saturation pressure.
    const auto coppia = [this](int direzione, double t, double p) -> std::optional<std::pair<double, double>> {
        if (direzione == 1) {
            const std::optional<double> ts = TemperaturaSaturazione(*m_freon, p);
            return ts ? std::optional(std::pair{*ts, p}) : std::nullopt;
        }
        const std::optional<double> ps = PressioneSaturazione(*m_freon, t);
        return ps ? std::optional(std::pair{t, *ps}) : std::nullopt;
    };
    const auto evaporazione = coppia(m_nDirEvaporazione, m_tEvaporazione, m_pEvaporazione);
    if (!evaporazione) {
        MostraErroreCalcolo(1);
        return false;
    }
    std::tie(d.tEvaporazione, d.pEvaporazione) = *evaporazione;
    d.tLiquidoIngresso = d.tEvaporazione;
    d.portataLiquido = 0.0;
    d.latoAttacchi = 1;
    if (!Sovralimentato()) {
        // m_tLiquido goes in as the pressure of the condensing pair.
        const auto condensazione = coppia(m_nDirCondensazione, m_tCondensazione, m_tLiquido);
        if (!condensazione) {
            MostraErroreCalcolo(1);
            return false;
        }
        std::tie(d.tCondensazione, d.pCondensazione) = *condensazione;
        // The liquid reaches the expansion at the condensing temperature less the subcooling:
        // condensing at 40 °C with 2 K gives 38 °C. The quality follows from that temperature and
        // the evaporating one.
        const std::optional<double> x
            = TitoloIngresso(*m_freon, d.tCondensazione - m_sottoraffreddamento, d.tEvaporazione);
        if (!x) {
            MessageBox(TestoVista(TV_TITOLO_INGRESSO, "Error computing the inlet vapour quality"), {}, MB_ICONWARNING);
            m_freon.reset();
            return false;
        }
        d.titoloIngresso = *x;
        d.surriscaldamento = m_surriscaldamento;
        d.sottoraffreddamento = m_sottoraffreddamento;
        d.statoRefrigerante808 = 1.0;
        d.bTempIngresso = true;
        g.configurazioneCircuiti = CodiceConfigurazione(m_configCircuiti->currentIndex());
    } else {
        d.bTempIngresso = false;
        // Here m_surriscaldamento is the circulation ratio, so its inverse is the share of the
        // pumped flow that evaporates: a ratio of 4 gives 0.25. Direct expansion sets 1.0, as all
        // of the flow evaporates.
        d.statoRefrigerante808 = 1.0 / m_surriscaldamento;
        // The dim is shared between runs, so the values of an earlier direct-expansion run are
        // cleared. The zero condensing pressure is also what the design pressure receives in
        // PreparaCalcolo.
        d.surriscaldamento = d.sottoraffreddamento = d.titoloIngresso = 0.0;
        d.tCondensazione = d.pCondensazione = 0.0;
        d.flagEvaporatore841 = true;
        d.valoreEvaporatore832 = 0.0;
    }
    ImpostaDatoRichiesto(m_tipoDatoLiquido->currentIndex());
    return true;
}

// Brings fields, pairs and members into step and then has the data judged.
bool CEvapView::LeggiModulo()
{
    // The field being typed in is finished first (its pair, the tubes and
    // height), as when the user leaves it.
    if (QWidget* fuoco = QApplication::focusWidget(); fuoco && isAncestorOf(fuoco))
        fuoco->clearFocus();
    if (!ScambiaDati(true)) {
        m_bErrore = 1;
        return false;
    }
    // The pairs as the user left them before anything is checked; an
    // overfeed coil has no condensing side.
    AggiornaCoppia(m_nDirEvaporazione == 1 ? m_editPEvaporazione : m_editTEvaporazione);
    if (!Sovralimentato())
        AggiornaCoppia(m_nDirCondensazione == 1 ? m_numTLiquido : m_editTCondensazione);
    // The first reading took the fields before AggiornaCoppia rewrote half of each pair. This
    // second one brings the new halves into the members, which the checks would otherwise see out
    // of date.
    ScambiaDati(true);
    return DatiAccettati(*this);
}

// Each step needs the one before: the checked form, the base's preparation, the fluid, the wall
// thickness and finally the design pressure. Any failure returns false and leaves the remaining
// steps undone.
bool CEvapView::PreparaCalcolo()
{
    CPluvinaDoc& doc = *GetDocument();
    geom& g = *m_pGeom;
    RiprendiScelteUtente();
    if (!LeggiModulo())
        return false;
    // Qualified, so that the base's preparation runs and not this class's own Calcola, which would
    // call back here. Its outcome is read from m_bErrore and not from the return value.
    CPluvinaView::Calcola();
    if (m_bErrore)
        return false;
    // A refrigerant that cannot be evaluated stops here (LeggiFluido says
    // why): the engine is never given an empty fluid.
    if (!LeggiFluido())
        return false;
    // The warmest temperature the tubes can meet: with air at 25 °C and evaporation at 5 °C the
    // walls are checked at 25 °C.
    double tProgetto = std::max(m_tEvaporazione, m_tAria);
    if (m_tipoDato->currentIndex() == 2)
        tProgetto = std::max(tProgetto, m_valoreRichiesto);
    const int spessori = ControllaSpessori(tProgetto);
    // The two failures have a message each: -1 shows 110 and -2 shows 120.
    if (spessori == -1 || spessori == -2) {
        MostraErroreCalcolo(spessori == -1 ? 110 : 120);
        return false;
    }
    const dim& d = *m_pDim;
    const std::optional<double> ps = PressioneProgettoVista(*this, [&d](const TuboProgetto& t, const SelezionaParete& s) {
        return PressioneProgettoEvaporatore(t, d.pEvaporazione, d.pCondensazione, s);
    });
    // The tube rows the wall rules chose are the ones rated.
    RigheInGeometria();
    if (!ps) {
        CErrorDlg errore(this);
        errore.SetErrore(0, TestoVista(70900), TestoVista(70910));
        EseguiModale(errore);
        return false;
    }
    doc.m_pressioneMax = g.pressioneProgetto = *ps;
    doc.m_tMax = std::max(80.0, TemperaturaProgetto(tProgetto));
    // The cast and the integer division both round towards zero, and the extra 5 degrees keep the
    // result below the coldest temperature. At -12.4 °C, m is -12, m / 5 is -2 and the minimum
    // becomes -15; at 5 °C the formula gives 0 and the cap of -10 applies.
    const int m = static_cast<int>(std::min(m_tAria, m_tEvaporazione));
    doc.m_tMin = std::min(-10.0, 5.0 * (m / 5) - 5.0);
    // From absolute to gauge pressure: 6.054 bar is rounded to 6.05 and gives 5.05.
    doc.m_pressioneLavoro = RoundTo(m_pDim->pEvaporazione, 2) - 1.0;
    return true;
}

// The shared result is cleared and its capacity set to -1 before anything can fail, so a refused
// run does not leave the previous coil's figures behind. CalcolaBatteria gets a plain pointer; the
// view keeps ownership of the refrigerant.
int CEvapView::Calcola()
{
    g_risultato2 = risultato{};
    g_risultato2.potenza = -1.0;
    if (!PreparaCalcolo())
        return 0;
    return CalcolaBatteria(m_freon.get());
}

// The form is read and checked only if RanghiDati has accepted the rows first.
bool CEvapView::VerificaRanghiCircuiti()
{
    return RanghiDati(*this) && LeggiModulo();
}

// The preparation is passed as a callback, so the analysis goes through the same checks as a run.
void CEvapView::PassaDati(QWidget* vista)
{
    PassaBatteria(*this, vista, [this] { return PreparaCalcolo(); });
}

std::optional<CVistaTab::StatoComando> CEvapView::OnAggiornaComando(int id) const
{
    if (id == ID_ANALISI_RESA_BIFASE)
        return StatoComando{AnalisiResaAbilitata(*this), false};
    return CPluvinaView::OnAggiornaComando(id);
}

std::unique_ptr<CColonneCalcolo> CEvapView::ColonneDaMemorizzare() const
{
    return std::make_unique<CColonneEvap>(ColonneDalModulo());
}

// Takes the numbers from the members and the choices from the lists, so the fields must have been
// read before, as SalvaCalcolo does.
CColonneEvap CEvapView::ColonneDalModulo() const
{
    CColonneEvap c;
    c.umidita = m_umidita;
    c.portataAria = m_portataAria;
    c.sovralimentato = Sovralimentato();
    c.circuiti = m_valoreLiquido;
    c.circuitiDati = m_tipoDatoLiquido->currentIndex() == 1;
    c.tEvaporazione = m_tEvaporazione;
    c.pEvaporazione = m_pEvaporazione;
    c.direzioneEvaporazione = m_nDirEvaporazione;
    c.direzioneCondensazione = m_nDirCondensazione;
    // The stored record has no column of its own for the circulation ratio. With overfeed the
    // ratio travels in pCondensazione, and CaricaCalcolo has to take it back from there.
    if (c.sovralimentato) {
        c.tCondensazione = -1.0;
        c.pCondensazione = m_surriscaldamento;
        c.surriscaldamento = 0.0;
        c.sottoraffreddamento = -1.0;
    } else {
        c.tCondensazione = m_tCondensazione;
        c.pCondensazione = m_tLiquido;
        c.surriscaldamento = m_surriscaldamento;
        c.sottoraffreddamento = m_sottoraffreddamento;
    }
    c.configurazioneCircuiti = std::max(0, m_configCircuiti->currentIndex());
    const geom& g = *m_pGeom;
    // Only the first distributor is recorded; a coil without distributors stores zeros.
    c.diametroCapillare = g.nDistributori > 0 ? g.diametroAttaccoDistributore[0] : 0.0;
    c.lunghezzaCapillare = g.nDistributori > 0 ? g.lunghezzaCapillare[0] : 0.0;
    return c;
}

bool CEvapView::SalvaCalcolo(const QString& motivo)
{
    if (!ScambiaDati(true))
        return false;
    // The refrigerant is stored through the dim: CaricaCalcolo selects the list entry from this
    // same id.
    m_pDim->liquido.id = static_cast<int>(m_comboFluido->RetrieveValue());
    m_colonne = ColonneDalModulo();
    const QString errore = m_colonne.Controlla();
    if (!errore.isEmpty()) {
        MessageBox(errore, {}, MB_ICONWARNING);
        return false;
    }
    return SalvaCalcoloDocumento(m_colonne, motivo);
}

// Rebuilds the screen from a stored calculation in the reverse of ColonneDalModulo. Members and
// lists are set first and the fields written at the end by ScambiaDati(false); if nothing could be
// loaded the screen stays as it was.
void CEvapView::CaricaCalcolo()
{
    CPluvinaDoc& doc = *GetDocument();
    CColonneEvap c;
    if (!CaricaCalcoloMemorizzato(c, c.umidita, c.portataAria))
        return;
    m_alimentazione->setCurrentIndex(c.sovralimentato ? SOVRALIMENTATO : ESPANSIONE_DIRETTA);
    m_tEvaporazione = c.tEvaporazione;
    m_pEvaporazione = c.pEvaporazione;
    m_nDirEvaporazione = c.direzioneEvaporazione;
    m_nDirCondensazione = c.direzioneCondensazione;
    if (c.sovralimentato) {
        m_surriscaldamento = c.pCondensazione;
        m_tCondensazione = 0.0;
    } else {
        m_tCondensazione = c.tCondensazione;
        m_tLiquido = c.pCondensazione;
        m_surriscaldamento = c.surriscaldamento;
        m_sottoraffreddamento = c.sottoraffreddamento;
    }
    m_valoreLiquido = c.circuiti;
    m_tipoDatoLiquido->setCurrentIndex(c.circuitiDati ? 1 : 0);
    // The list has seven entries, so a stored position outside 0 to 6 is brought to the nearest
    // end.
    m_configCircuiti->setCurrentIndex(std::clamp(c.configurazioneCircuiti, 0, 6));
    {
        // Selecting the entry must not set off the handling of a refrigerant change: the fields
        // still show the previous calculation, and pairs worked out from them would reset the
        // stored directions. The object is created directly below instead.
        const QSignalBlocker blocco(m_comboFluido);
        m_comboFluido->SelectValue(m_pDim->liquido.id);
    }
    m_freon = CreaRefrigerante(m_pDim->liquido.id);
    m_tipoDato->setCurrentIndex(std::clamp(m_pDim->tipoDato, 0, m_tipoDato->count() - 1));
    OnSelchangeTipoCalcolo();
    // Must come after the feed is selected and before the fields are written: it shows the right
    // rows and, for overfeed, zeroes the condensing members.
    OnSelchangeAlimentazione();
    m_colonne = c;
    ScambiaDati(false);
    doc.m_bCaricato = false;
    PostMessage(window(), WM_AGGIORNA_STATO, doc.m_nIdCalcolo, 0);
    update();
}

void CEvapView::CaricaOpzioni()
{
    CPluvinaView::CaricaOpzioni();
    CaricaOpzioniSchermata();
}
