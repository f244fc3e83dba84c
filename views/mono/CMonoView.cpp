/*
 * Drives the calculation screen of a coil with air outside and a single-phase liquid in the tubes.
 * ScambiaDati moves the form into members, LeggiDati checks them and fills the geometry, the base
 * Calcola prepares the run and LeggiFluido writes the liquid's data; that order matters, because
 * LeggiDati converts typed temperatures itself while LeggiFluido expects °C. CCalcoloDlg then
 * rates the coil, and DopoIlMotore adds the second operating point and the customers' rules before
 * the results are shown. Geometry, duty and results are shared through m_pGeom, m_pDim and
 * m_pRisultati, and some settings travel in globals such as g_nPassaggi. Multiple calculations and
 * the optimisation reuse the same preparation through FormaNelDocumento.
 */
#include "CMonoView.h"
#include "MotoriBatteria.h"

#include "CAltroLiquido.h"
#include "CCalcoloDlg.h"
#include "CDAOCombo.h"
#include "CDlgMiscela.h"
#include "CEditHNum.h"
#include "CErrorDlg.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CollettoriCorsa.h"
#include "CGeometriaC.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "Numeri.h"
#include "NumeriLingua.h"
#include "NumeriUtente.h"
#include "RegoleMono.h"
#include "RifiutoVelocita.h"
#include "RisultatiCalcolo.h"
#include "TestiMono.h"
#include "TestiVista.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int ACQUA = 1;
// Compared with the current index of the gas list, not with its item data, so it depends on the
// order of that list.
constexpr int GAS_SENZA_UMIDITA = 3; // the air-side entry without a humidity (steam)
constexpr double ZERO_ASSOLUTO = -273.15;

// True for the two entries whose properties come from the document's m_altroLiquido instead of the
// columns of the fluid list.
bool LiquidoUtente(long fluido)
{
    return fluido == CMonoView::LIQUIDO_UTENTE || fluido == CMonoView::MISCELA_LIQUIDI;
}

// 100 °F gives 68 * 5 / 9 = 37.78 °C, rounded to 2 decimals.
double ACelsius(double f)
{
    return RoundTo((f - 32.0) * 5.0 / 9.0, 2);
}

// "%1: %2 m/s, allowed from %3 to %4 m/s": the refusal, the velocity and its window.
constexpr long TESTO_VELOCITA_LIQUIDO = 48935;
constexpr long TESTO_DP_SUPERATA = 201001;
constexpr long TESTO_NESSUN_GLICOLE = 201004;
constexpr long TESTO_VELOCITA_NESSUNA = 201006;
// Negative, so it can't equal a glycol kind and fails the "glicole >= 0" test when the list is
// refilled.
constexpr int NESSUN_GLICOLE = -1; // item data of the "no glycol" entry of list 1075
// Glycol kinds of list 1075 (item data 0 to 7).
constexpr long GLICOLI[8] = {30120, 30135, 30130, 30145, 30146, 30147, 30148, 30149};

} // namespace

CMonoView::CMonoView(CPluvinaDoc* doc, QWidget* genitore) : CPluvinaView(doc, TB_MONOFASE, genitore)
{
    CreaControlliMono();
    GestisciComando(ID_NUOVO, [this] { OnNuovo(); });
    GestisciComando(ID_PROPRIETA, [this] { OnProprieta(); });
    GestisciComando(ID_CALCOLI_MULTIPLI, [this] { CalcoliMultipli(); });
    GestisciComando(ID_MODULO_OTTIMIZZAZIONE, [this] { ApriOttimizzazione(); });
    // QComboBox::activated fires on a choice by the user, not on setCurrentIndex. Code that sets
    // these selectors, such as OnNuovo and CaricaCalcolo, therefore has to call the handlers
    // itself.
    connect(m_selTemperatura, &QComboBox::activated, this, &CMonoView::OnSelchangeTipoTemperatura);
    connect(m_tipoDato, &QComboBox::activated, this, &CMonoView::OnSelchangeTipoCalcoloMono);
    connect(m_btnProprieta, &QPushButton::clicked, this, &CMonoView::OnProprieta);
    connect(m_comboGlicole, &QComboBox::activated, this, [this] {
        if (m_comboGlicole->RetrieveValue() != NESSUN_GLICOLE)
            return;
        // An empty selection is the state the other methods read as no glycol chosen, so the "no
        // glycol" entry never stays selected. The share goes to 0 with it, in the member and in
        // the field.
        m_comboGlicole->setCurrentIndex(-1);
        m_percGlicole = 0.0;
        const QSignalBlocker blocco(m_editGlicole);
        m_editGlicole->SetValore(0.0);
    });
    connect(m_checkVerifica, &QCheckBox::clicked, this, &CMonoView::OnVerifica);
}

CMonoView::~CMonoView() = default;

// Extends the fluid group that the base view laid out: the temperature selector and the glycol
// share go into existing rows, the other controls into new rows below. Texts are not set here but
// in CaricaTesti, which finds several labels by the ids given here.
void CMonoView::CreaControlliMono()
{
    QGridLayout* f = LayoutFluido();
    QWidget* gruppo = m_gruppoFluido;
    // Makes a number field with its id and limits; without SetDouble it stays in its default mode,
    // as the number of passes does.
    const auto numero = [gruppo](int id, bool decimali, double minimo, double massimo) {
        auto* campo = new CEditHNum(gruppo);
        ImpostaIdControllo(campo, id);
        if (decimali)
            campo->SetDouble();
        campo->SetLimiti(minimo, massimo);
        return campo;
    };
    m_selTemperatura = new CSelEdit(gruppo);
    ImpostaIdControllo(m_selTemperatura, ID_TIPO_TEMPERATURA);
    m_selTemperatura->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Never narrower than its longer entry, as the other selectors of the form.
    m_selTemperatura->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The selectors of the first column carry the long captions.
    f->setColumnStretch(0, 1);
    // The selector takes the place of the inlet-temperature caption.
    if (auto* etichetta = TrovaControllo<QLabel>(this, 1016))
        etichetta->hide();
    f->addWidget(m_selTemperatura, 1, 0);
    RegistraCampo(m_numTLiquido, m_selTemperatura);

    // The glycol's share under its name, in the columns of the numbers, so that
    // the group stays as narrow as its longest caption and list.
    m_editGlicole = numero(ID_GLICOLE, true, 0.0, 100.0);
    // A fixed row, so it relies on the grid as the base view built it; a row inserted above it
    // there has to be matched here.
    const int rigaGlicole = 5;
    f->addWidget(m_editGlicole, rigaGlicole, 1);
    f->addWidget(new QLabel(QStringLiteral("%"), gruppo), rigaGlicole, 2);

    // Read once, after the widgets above are placed; from here r counts the appended rows, and the
    // last widget of a row advances it.
    int r = f->rowCount();
    m_btnProprieta = new QPushButton(gruppo);
    ImpostaIdControllo(m_btnProprieta, ID_PROPRIETA);
    m_lblNomeLiquido = new CLabel(gruppo);
    ImpostaIdControllo(m_lblNomeLiquido, ID_NOME_LIQUIDO);
    f->addWidget(m_btnProprieta, r, 0);
    f->addWidget(m_lblNomeLiquido, r++, 1, 1, 4);

    auto* lblPassaggi = new QLabel(gruppo);
    ImpostaIdControllo(lblPassaggi, 1531);
    // 0 can be entered here; LeggiFluido and SalvaCalcolo raise it to 1 before it is used.
    m_editPassaggi = numero(ID_PASSAGGI, false, 0, 99);
    f->addWidget(lblPassaggi, r, 0);
    f->addWidget(m_editPassaggi, r++, 1);
    RegistraCampo(m_editPassaggi, lblPassaggi);

    m_checkVerifica = new QCheckBox(gruppo);
    ImpostaIdControllo(m_checkVerifica, ID_VERIFICA);
    f->addWidget(m_checkVerifica, r++, 0, 1, 2);
    m_editVerificaTAria = numero(ID_VERIFICA_T_ARIA, true, ZERO_ASSOLUTO, 1000.0);
    // The range goes below 0 and above 100 because the entry is converted first; VerificaBatteria
    // then accepts a converted humidity from 0 to 100.
    m_editVerificaUmidita = numero(ID_VERIFICA_UMIDITA, true, -200.0, 1000.0);
    m_editVerificaTLiquido = numero(ID_VERIFICA_T_LIQUIDO, true, ZERO_ASSOLUTO, 1000.0);
    m_lblVerificaUmidita = new QLabel(gruppo);
    ImpostaIdControllo(m_lblVerificaUmidita, ID_VERIFICA_TESTO_UMIDITA);
    auto* lblVerificaAria = new QLabel(gruppo);
    ImpostaIdControllo(lblVerificaAria, 1548);
    auto* lblVerificaLiquido = new QLabel(gruppo);
    ImpostaIdControllo(lblVerificaLiquido, 1549);
    auto* gradiAria = new QLabel(QStringLiteral("°C"), gruppo);
    auto* gradiLiquido = new QLabel(QStringLiteral("°C"), gruppo);
    f->addWidget(lblVerificaAria, r, 0);
    f->addWidget(m_editVerificaTAria, r, 1);
    f->addWidget(gradiAria, r, 2);
    f->addWidget(m_editVerificaUmidita, r, 3);
    f->addWidget(m_lblVerificaUmidita, r++, 4);
    f->addWidget(lblVerificaLiquido, r, 0);
    f->addWidget(m_editVerificaTLiquido, r, 1);
    f->addWidget(gradiLiquido, r++, 2);
    // OnVerifica shows and hides this list as one block. A widget added to the verification rows
    // must be added here too, or it stays visible when the box is unchecked.
    m_campiVerifica = {lblVerificaAria,       m_editVerificaTAria, gradiAria,   m_editVerificaUmidita,
                       m_lblVerificaUmidita, lblVerificaLiquido,  m_editVerificaTLiquido, gradiLiquido};
    RegistraCampo(m_editVerificaTAria, lblVerificaAria);
    // The humidity stands in the air row without a caption before it, so it is registered with
    // that row's label.
    RegistraCampo(m_editVerificaUmidita, lblVerificaAria);
    RegistraCampo(m_editVerificaTLiquido, lblVerificaLiquido);
    RegistraCampo(m_editGlicole, TrovaControllo<QLabel>(this, 1215));
    // Must come after m_campiVerifica is filled: the box starts unchecked, and this call hides the
    // block.
    OnVerifica();
}

// The texts are loaded before the indexes are set, because CaricaTesti fills the lists the indexes
// refer to. OnNuovo comes last and brings the form and the document to the same empty state.
void CMonoView::OnInitialUpdate()
{
    CPluvinaView::OnInitialUpdate();
    if (auto* l = TrovaControllo<QWidget>(this, 1027))
        l->hide();
    m_lblFluido->SetFontBold(true);
    SendMessage(window(), WM_AGGIORNA_STATO, 0, 0);
    CaricaTesti();
    // At index 2 the required value is the outlet air temperature, as LeggiDati reads it.
    m_tipoDato->setCurrentIndex(2);
    m_selTemperatura->setCurrentIndex(0);
    OnNuovo();
}

// Refilling a list loses its selection, so for the lists whose choice must last the index is read
// before Init and set again afterwards. An index of -1, from a list with nothing selected, becomes
// the first entry.
void CMonoView::CaricaTesti()
{
    ImpostaTesti();
    TrovaControllo<QLabel>(this, 1011)->setText(TestoVista(10010));
    m_tipoLunghezza->Init(QStringList{TestoVista(10050), TestoVista(10053)});
    {
        // Keeps the refill and the restored index from reaching the list's handlers as if the
        // height type had changed.
        const QSignalBlocker blocco(m_tipoAltezza);
        const int scelta = std::max(0, m_tipoAltezza->currentIndex());
        m_tipoAltezza->Init(QStringList{TestoVista(10055), TestoVista(10054)});
        m_tipoAltezza->setCurrentIndex(scelta);
    }
    m_tipoAltezza->setEnabled(false);
    TrovaControllo<QLabel>(this, 1215)->setText(TestoVista(10450));
    m_btnProprieta->setText(TestoVista(70430));
    m_lblFluido->SetText(TestoVista(10130));
    ListaUnita();
    const int richiesta = std::max(0, m_tipoDatoLiquido->currentIndex());
    m_tipoDatoLiquido->Init(QStringList{TestoVista(10100), TestoVista(10360)});
    m_tipoDatoLiquido->setCurrentIndex(richiesta);
    const int temperatura = std::max(0, m_selTemperatura->currentIndex());
    m_selTemperatura->Init(QStringList{TestoVista(10080), TestoVista(10090)});
    m_selTemperatura->setCurrentIndex(temperatura);
    // The glycol is remembered by item data. Kinds 0 to 7 are added in order, so their item data
    // is also their index and can be set directly below.
    const long glicole = m_comboGlicole->currentIndex() >= 0 ? m_comboGlicole->RetrieveValue() : -1;
    m_comboGlicole->ResetContent();
    for (int i = 0; i < 8; ++i)
        m_comboGlicole->AddItem(TestoVista(GLICOLI[i]), i);
    // The way back to plain water once a glycol was chosen.
    m_comboGlicole->AddItem(TestoVista(TESTO_NESSUN_GLICOLE, "No glycol"), NESSUN_GLICOLE);
    m_comboGlicole->setCurrentIndex(glicole >= 0 ? static_cast<int>(glicole) : -1);
    m_btnConfronta->setText(TestoVista(48070));
    TrovaControllo<QLabel>(this, 1531)->setText(TestoVista(TM_PASSAGGI));
    m_checkVerifica->setText(TestoVista(TM_VERIFICA));
    TrovaControllo<QLabel>(this, 1548)->setText(TestoVista(TM_VERIFICA_ARIA));
    TrovaControllo<QLabel>(this, 1549)->setText(TestoVista(TM_VERIFICA_LIQUIDO));
    m_lblVerificaUmidita->setText(QStringLiteral("%"));
}

// Selector 1061: with the inlet temperature given, the outlet temperature
// and the five flow units; with the outlet temperature, the five flows.
void CMonoView::ListaUnita()
{
    const int scelta = m_unitaPortataLiquido->currentIndex();
    QStringList voci{TestoVista(10270), TestoVista(10280), TestoVista(10290), TestoVista(10300), QStringLiteral("GPM")};
    const bool uscita = m_selTemperatura->currentIndex() == 1;
    // The extra first entry shifts the flow units by one: the first flow is index 1 when the inlet
    // temperature is given and index 0 when the outlet is. An index from this list therefore has a
    // meaning only together with the temperature selector.
    if (!uscita)
        voci.prepend(TestoVista(10260));
    m_unitaPortataLiquido->Init(voci);
    // Keeps the old index inside the new list: index 5 becomes 4 when the list shrinks to five
    // entries, and -1 becomes 0.
    m_unitaPortataLiquido->setCurrentIndex(std::clamp(scelta, 0, static_cast<int>(voci.size()) - 1));
}

void CMonoView::OnSelchangeTipoTemperatura()
{
    ListaUnita();
    // Since the same index names another unit after the switch, the choice is set outright: the
    // outlet temperature when the inlet is given, the second flow unit when the outlet is given.
    m_unitaPortataLiquido->setCurrentIndex(m_selTemperatura->currentIndex() == 1 ? 1 : 0);
}

// Index 3 means that the rows are given. The liquid's datum then becomes the circuits, and the
// length type goes back to its first entry and is locked; any other duty kind unlocks it.
void CMonoView::OnSelchangeTipoCalcoloMono()
{
    if (m_tipoDato->currentIndex() == 3) {
        CambiaSignificato(m_tipoDatoLiquido, 1);
        if (m_tipoLunghezza->currentIndex() == 1) {
            // setCurrentIndex does not fire activated, so the handler that follows a user's change
            // is called by hand.
            m_tipoLunghezza->setCurrentIndex(0);
            OnSelchangeAltezza();
        }
        m_tipoLunghezza->setEnabled(false);
    } else {
        m_tipoLunghezza->setEnabled(true);
    }
}

void CMonoView::OnVerifica()
{
    const bool verifica = m_checkVerifica->isChecked();
    for (QWidget* w : m_campiVerifica)
        w->setVisible(verifica);
}

// Empties the members and the document's data first, then sets the selectors and calls their
// handlers by hand, and writes the members to the fields last. Calling ScambiaDati(false) earlier
// would show figures that are reset after it.
void CMonoView::OnNuovo()
{
    CPluvinaDoc& doc = *GetDocument();
    NuovoCalcolo();
    doc.m_dim2.tAriaIngresso = 0.0;
    doc.m_dim2.umiditaIngresso = 0.0;
    doc.m_dim2.tLiquidoIngresso = 0.0;
    m_verificaTAria = m_verificaUmidita = m_verificaTLiquido = 0.0;
    m_checkVerifica->setChecked(false);
    OnVerifica();
    m_tipoDatoLiquido->setCurrentIndex(0);
    doc.m_altroLiquido.nome.clear();
    doc.m_altroLiquido.coefficienti = {0.0, 0.0, 0.0, 0.0};
    m_percGlicole = 0.0;
    m_nPassaggi = 1;
    m_comboGlicole->setCurrentIndex(-1);
    m_selTemperatura->setCurrentIndex(0);
    OnSelchangeTipoTemperatura();
    m_unitaPortataLiquido->setCurrentIndex(0);
    m_lblNomeLiquido->SetText({});
    OnLiquidoCambiato();
    OnSelchangeTipoCalcoloMono();
    ScambiaDati(false);
}

void CMonoView::OnTabAttivato(int precedente)
{
    CPluvinaDoc& doc = *GetDocument();
    SendMessage(window(), WM_MOSTRA_PANNELLI, 1, 1);
    // Coming from tab 1 or 5 the panels are shown again and nothing else changes; from any other
    // tab the document is set back to this screen's calculation type and the fields are rewritten.
    if (precedente == 1 || precedente == 5)
        return;
    // The construction options are this screen's calculation's again.
    ScambiaOpzioni(true);
    TrovaControllo<QWidget>(this, 1561)->setVisible(m_tipoDato->currentIndex() == 2);
    doc.m_nTipoCalcolo = TB_MONOFASE;
    doc.m_nCategoria = 1;
    // The stored customer id wins; the default of 8 or 3 applies when the setting is absent.
    doc.m_nIdCliente = theApp().GetProfileInt(QStringLiteral("Options"), QStringLiteral("IDCL"),
                                              g_nDitta == DITTA_LUMO ? 8 : 3);
    SendMessage(window(), WM_PROPRIETA_CALCOLO, 1, 1);
    OnLiquidoCambiato();
    ScambiaDati(false);
    RiprendiCampi();
    OnSelchangeDisegno();
}

// Glycol belongs to water and the properties button to the user's liquids, so the fluid's id
// decides which of the two groups is visible.
void CMonoView::OnLiquidoCambiato()
{
    const long fluido = m_comboFluido->RetrieveValue();
    const bool utente = LiquidoUtente(fluido);
    const bool acqua = fluido == ACQUA;
    m_btnProprieta->setVisible(utente);
    m_lblNomeLiquido->setVisible(utente);
    for (QWidget* w : std::initializer_list<QWidget*>{m_comboGlicole, m_editGlicole, TrovaControllo<QWidget>(this, 1215)})
        w->setVisible(acqua);
    // A list fluid other than water loses its glycol for good. A user liquid merely hides it, and
    // LeggiFluido writes a share of 0 for such a liquid.
    if (!acqua && !utente) {
        m_comboGlicole->setCurrentIndex(-1);
        m_percGlicole = 0.0;
        const QSignalBlocker blocco(m_editGlicole);
        m_editGlicole->SetValore(0.0);
    }
}

bool CMonoView::event(QEvent* evento)
{
    // The casts below rely on NumeroDi giving one of these numbers for a CMessaggio and for no
    // other event.
    switch (CMessaggio::NumeroDi(evento)) {
    case WM_LIQUIDO_CAMBIATO:
        OnLiquidoCambiato();
        static_cast<CMessaggio*>(evento)->SetRisultato(0);
        return true;
    case WM_TAB_ATTIVATO:
        OnTabAttivato(static_cast<int>(static_cast<CMessaggio*>(evento)->wParam()));
        return true;
    default:
        return CPluvinaView::event(evento);
    }
}

// The analysis needs a fully given coil: duty kind 3 with rows above 0, and liquid datum 1 with
// circuits above 0. The numbers are read straight from the fields, so the state follows what is
// typed before any ScambiaDati.
std::optional<CVistaTab::StatoComando> CMonoView::OnAggiornaComando(int id) const
{
    if (id == ID_ANALISI_RESA) {
        double ranghi = 0.0, circuiti = 0.0;
        const bool abilitato = m_tipoDato->currentIndex() == 3 && m_numValore->Leggi(ranghi) && ranghi > 0.0
                               && m_tipoDatoLiquido->currentIndex() == 1 && m_numValoreLiquido->Leggi(circuiti)
                               && circuiti > 0.0;
        return StatoComando{abilitato, false};
    }
    return CPluvinaView::OnAggiornaComando(id);
}

QString CMonoView::MotivoComando(int id) const
{
    // The analysis works on a coil whose rows and circuits are given.
    if (id != ID_ANALISI_RESA)
        return CPluvinaView::MotivoComando(id);
    // The placeholders take the list entries at the same indexes that OnAggiornaComando tests, so
    // the text names the choices in the words the form shows.
    return TestoVista(TM_ANALISI_DA_RANGHI, "The capacity analysis works on a given coil: choose \"%1\" with its "
                                            "rows and \"%2\" with its circuits.")
        .arg(m_tipoDato->itemText(3).trimmed(), m_tipoDatoLiquido->itemText(1).trimmed());
}

// Runs the base exchange first, then this screen's five numbers. On saving, the first unreadable
// field returns false, and the members read before it keep their new values.
bool CMonoView::ScambiaDati(bool salva)
{
    if (!CPluvinaView::ScambiaDati(salva))
        return false;
    struct Numero {
        CEditHNum* campo;
        double* valore;
    };
    const Numero numeri[] = {{m_editGlicole, &m_percGlicole},
                             {m_editVerificaTAria, &m_verificaTAria},
                             {m_editVerificaUmidita, &m_verificaUmidita},
                             {m_editVerificaTLiquido, &m_verificaTLiquido}};
    if (salva) {
        // A hidden, empty field is skipped and its member keeps its value; a hidden field with
        // text is still read. isVisibleTo(this) judges visibility within the view, so the outcome
        // is the same while the whole view is hidden.
        for (const Numero& n : numeri)
            if ((n.campo->isVisibleTo(this) || !n.campo->text().isEmpty()) && !LeggiNumero(n.campo, *n.valore))
                return false;
        return LeggiNumero(m_editPassaggi, m_nPassaggi);
    }
    for (const Numero& n : numeri) {
        const QSignalBlocker blocco(n.campo);
        n.campo->SetValore(*n.valore);
    }
    const QSignalBlocker blocco(m_editPassaggi);
    m_editPassaggi->SetValore(m_nPassaggi);
    return true;
}

// Expects a figure as typed. It can't tell a value that is already in °C, so it must not be used
// on members once the preparation has converted them.
double CMonoView::GradiC(double valore) const
{
    return GetDocument()->m_bFahrenheit ? ACelsius(valore) : valore;
}

// Checks the form and, if it holds, fills tube, fin and design limits. False means refused, with
// *pIdTesto holding the text id, or 0 when there is none to give. True can also come with an id,
// which is then a warning and does not stop the run. pIdTesto may be null. Works on typed units
// through GradiC, so it has to run before the base Calcola.
bool CMonoView::LeggiDati(int* pIdTesto)
{
    int idTesto = 0;
    if (pIdTesto)
        *pIdTesto = 0;
    const auto rifiuta = [pIdTesto](int id) {
        if (pIdTesto)
            *pIdTesto = id;
        return false;
    };
    if (!CPluvinaView::LeggiDati(&idTesto)) {
        if (pIdTesto)
            *pIdTesto = idTesto;
        return false;
    }
    // A warning of the base view (the outlet air close to the fluid) goes on.
    const int avviso = idTesto;

    CPluvinaDoc& doc = *GetDocument();
    geom& g = *m_pGeom;
    const double ta = GradiC(m_tAria);
    const double tl = GradiC(m_tLiquido);
    const int c = m_unitaPortataLiquido->currentIndex();
    // m_portataLiquido has two meanings. With the inlet temperature given and the first unit
    // chosen it is the liquid's outlet temperature; otherwise it is a flow, which must not be
    // converted from °F. Index 0 alone is not enough, since with the outlet temperature given it
    // is a flow unit.
    const bool dueTemperature = m_selTemperatura->currentIndex() == 0 && c == 0;
    const double t2 = dueTemperature ? GradiC(m_portataLiquido) : m_portataLiquido;
    const int b = m_tipoDato->currentIndex();
    const int a = m_tipoDatoLiquido->currentIndex();
    // The required value is a temperature for duty kind 2 alone; the other kinds pass through
    // unconverted.
    const double v = b == 2 ? GradiC(m_valoreRichiesto) : m_valoreRichiesto;
    const double d = m_valoreLiquido;
    const int gas = m_comboGas->currentIndex();
    const long fluido = m_comboFluido->RetrieveValue();

    if (ta < ZERO_ASSOLUTO || tl < ZERO_ASSOLUTO || (b == 2 && v < ZERO_ASSOLUTO) || (dueTemperature && t2 < ZERO_ASSOLUTO))
        return rifiuta(0);
    if (m_comboFluido->currentIndex() < 0)
        return rifiuta(70170);

    // A refusal of the temperatures names each figure, its limit and what to change.
    const auto gradi = [](double t) { return TestoNumero(RoundTo(t, 2)); };
    const auto uscitaAria = [&](bool raffreddata) {
        return rifiuta(RifiutaCampo(
            m_numValore, raffreddata ? TestoVista(TV_USCITA_ARIA_RAFFREDDATA).arg(gradi(v), gradi(ta), gradi(tl))
                                     : TestoVista(TV_USCITA_ARIA_RISCALDATA).arg(gradi(v), gradi(ta), gradi(tl))));
    };
    const auto correnti = [&](bool raffreddata) {
        return rifiuta(RifiutaCampo(m_numPortataLiquido,
                                    TestoVista(raffreddata ? TV_CORRENTI_PARALLELE_FREDDO : TV_CORRENTI_PARALLELE_CALDO)
                                        .arg(gradi(t2), gradi(v))));
    };
    const auto gasSenzaUmidita = [&](double minimo) {
        return rifiuta(RifiutaCampo(m_numTAria, TestoVista(TV_VAPORE_LATO_ARIA).arg(gradi(ta), gradi(minimo))));
    };
    // Equal temperatures fall into the heating branch. With a liquid outlet given they are refused
    // there: for ta = tl = 20, t2 is either at least tl or below ta.
    if (ta > tl) {
        // Cooling.
        if (gas == GAS_SENZA_UMIDITA && ta < 90.0)
            return gasSenzaUmidita(90.0);
        if (dueTemperature && tl >= t2)
            return rifiuta(30150);
        // The liquid may warm up to 0.5 °C below the inlet air: with air at 30 °C, 29.5 is
        // accepted and 29.6 refused.
        if (dueTemperature && t2 > ta - 0.5)
            return rifiuta(RifiutaCampo(m_numPortataLiquido,
                                        TestoVista(TV_USCITA_LIQUIDO_VICINA).arg(gradi(t2), gradi(ta), gradi(ta - 0.5))));
        // When cooling, the outlet air must lie strictly between the liquid's inlet and the air's
        // inlet.
        if (b == 2 && (v >= ta || tl >= v))
            return uscitaAria(true);
        // In parallel flow both streams leave at the same end, so the liquid being warmed can't
        // leave at or above the temperature of the air it cools.
        if (b == 2 && dueTemperature && g_tipoCorrenti == 2 && t2 >= v)
            return correnti(true);
    } else {
        // Heating: a thin fin of low grade gives way to the sturdier one in
        // very cold air with a very hot liquid.
        if (g_nDitta != DITTA_LUMO && ta < -20.0 && (tl > 100.0 || (dueTemperature && t2 >= 100.0))
            && m_comboAlette->RetrieveCol(4).toInt() == 2 && m_comboAlette->RetrieveCol(2).toDouble() < 0.2)
            m_comboAlette->SelectValue(3);
        if (gas == GAS_SENZA_UMIDITA && (ta < 100.0 || m_umidita != 0.0))
            return gasSenzaUmidita(100.0);
        // When heating, the liquid has to cool down from tl but not below the inlet air.
        if (dueTemperature && (t2 >= tl || ta > t2))
            return rifiuta(30150);
        if (b == 2 && (ta >= v || (dueTemperature && v >= tl)))
            return uscitaAria(false);
        if (b == 2 && dueTemperature && g_tipoCorrenti == 2 && v >= t2)
            return correnti(false);
    }

    const long geometria = m_comboGeometria->RetrieveValue();
    static constexpr long GEOMETRIE_CONTROLLATE[] = {1, 2, 8, 9, 13, 14, 84, 85, 86, 94};
    if (std::find(std::begin(GEOMETRIE_CONTROLLATE), std::end(GEOMETRIE_CONTROLLATE), geometria)
        != std::end(GEOMETRIE_CONTROLLATE)) {
        const int tubo = static_cast<int>(m_comboTubi->RetrieveValue());
        // For these fluids tubes 1 and 5 stop at 180 °C and the rest at 300 °C: a liquid at 200 °C
        // is refused here on tube 1 and passes this test on tube 3.
        if ((fluido == 1 || fluido == 10 || (fluido >= 20 && fluido <= 24))
            && ((tl > 180.0 && (tubo == 1 || tubo == 5)) || tl > 300.0))
            return rifiuta(60040);
        // Sets an id without returning, so cold water without glycol is a warning and the checks
        // go on. A later refusal replaces the id.
        if (tl < 2.0 && m_percGlicole <= 0.0 && fluido == ACQUA && pIdTesto)
            *pIdTesto = 41170;
        if (tl > 180.0 && m_comboTubi->RetrieveCol(5).toInt() == 10)
            return rifiuta(60040);
    }
    // A flow unit chosen and no flow (in either temperature mode).
    if (!dueTemperature && t2 == 0.0)
        return rifiuta(40290);
    // A result of 0 means that the circuits agree with the connection side and the passes; any
    // other value is the text id of the refusal.
    if (const int rifiuto = RifiutaCircuitiDati(g_latoAttacchi == 1, m_nPassaggi))
        return rifiuta(rifiuto);
    if (b == 3 && a != 1 && d == 0.0)
        return rifiuta(40310);
    // The message names what is missing: the circuits, or the pressure drop.
    if (d == 0.0)
        return rifiuta(a == 1 ? 40300 : 40310);
    if (LiquidoUtente(fluido)) {
        const liq& l = doc.m_altroLiquido;
        // One product tests the four properties together: a property still at 0, as OnNuovo leaves
        // them, makes it 0.
        if (l.densita() * l.viscosita() * l.conducibilita() * l.caloreSpecifico() <= 0.0)
            return rifiuta(72250);
    }

    // The thickness check needs the hottest temperature in play, so the outlet air and the liquid
    // outlet join in when they are given as temperatures. With ta = 20, tl = 90 and t2 = 70 it is
    // 90.
    double tAlta = std::max(tl, ta);
    if (b == 2)
        tAlta = std::max(tAlta, v);
    if (dueTemperature)
        tAlta = std::max(tAlta, t2);
    const int spessori = ControllaSpessori(tAlta);

    // Costs and temperature limits of the chosen tube and fin.
    g.aletta.costoKg = m_comboAlette->RetrieveCol(QStringLiteral("costokg")).toDouble();
    g.aletta.spessore = m_comboAlette->RetrieveCol(2).toDouble();
    g.aletta.tMin = m_comboAlette->RetrieveCol(QStringLiteral("TMIN")).toDouble();
    g.aletta.tMax = m_comboAlette->RetrieveCol(QStringLiteral("TMAX")).toDouble();
    g.tubo.spessore = m_comboTubi->RetrieveCol(3).toDouble();
    g.tubo.costoKgMt = m_comboTubi->RetrieveCol(QStringLiteral("costokgmt")).toDouble();
    g.tubo.tMin = m_comboTubi->RetrieveCol(QStringLiteral("TMIN")).toDouble();
    g.tubo.tMax = m_comboTubi->RetrieveCol(QStringLiteral("TMAX")).toDouble();
    // -1 is shown as a warning and the reading goes on; -2 refuses the data. That refusal sets no
    // id of its own, because its message has already been shown.
    if (spessori == -1)
        AvvisoCalcolo(0, 60000, 60010);
    else if (spessori == -2) {
        AvvisoCalcolo(0, 60030, 60040);
        return false;
    }

    const LimitiProgetto limiti = CalcolaLimitiProgetto(ta, tl);
    doc.m_tMax = limiti.tMax;
    doc.m_tMin = limiti.tMin;
    // Working and maximum pressure start equal; DopoIlMotore can lower them once the coil is
    // known.
    doc.m_pressioneLavoro = doc.m_pressioneMax = limiti.pressione;
    g.pressioneProgetto = limiti.pressione;
    // The base view's warning takes the place only if it is free, so the warning about cold water
    // comes first.
    if (pIdTesto && *pIdTesto == 0)
        *pIdTesto = avviso;
    return true;
}

// Writes the liquid's side of m_pDim. It takes m_tLiquido as °C, so it has to follow the base
// Calcola. No path returns false: a liquid above its maximum temperature gives a warning and the
// reading still counts as done.
bool CMonoView::LeggiFluido()
{
    CPluvinaDoc& doc = *GetDocument();
    dim& d = *m_pDim;
    geom& g = *m_pGeom;
    // 0 means that the typed temperature is the inlet, 1 that it is the outlet; just that one is
    // written here.
    const int s = m_selTemperatura->currentIndex();
    if (s == 0)
        d.tLiquidoIngresso = m_tLiquido;
    else
        d.tLiquidoUscita = m_tLiquido;
    d.temperaturaData = s;

    // Cleared on each reading, because an earlier run may have set it. Here the inlet temperature
    // can be judged if it was given; Calcola looks again once the engine has found the outlet.
    doc.m_maker.m_bBassaTemperatura = false;
    g_esecuzioneBassaTemp = 0;
    const int materialeTubo = g.tubo.tipoMateriale;
    if ((materialeTubo == 1 || materialeTubo == 5) && s == 0 && d.tLiquidoIngresso < -50.0) {
        doc.m_maker.m_bBassaTemperatura = true;
        g_esecuzioneBassaTemp = 1;
    }
    // At least one pass, in the member and in the global that the velocity refusal and the stored
    // calculation use.
    m_nPassaggi = std::max(1, m_nPassaggi);
    g_nPassaggi = m_nPassaggi;
    ImpostaDatoRichiesto(m_tipoDatoLiquido->currentIndex());

    const long id = m_comboFluido->RetrieveValue();
    liq& l = d.liquido;
    l.id = static_cast<int>(id);
    if (LiquidoUtente(id)) {
        // The mixture can carry a vapour's properties, as ApriMiscela may choose, and gets an
        // upper limit of 200 m/s; the other user liquid gets 3 m/s.
        l.velMax = id == MISCELA_LIQUIDI ? 200.0 : 3.0;
        l.velMin = 0.2;
        l.tMax = 500.0;
        l.tMin = -99.0;
        l.nome = doc.m_altroLiquido.nome;
        l.coefficienti = doc.m_altroLiquido.coefficienti;
        d.glicole = 0.0;
        d.tipoGlicole = 0;
        // Points into the document, which keeps ownership. List fluids set it to null below, so a
        // mixture from an earlier run is not carried over.
        d.pMiscelaLiquido = &doc.m_miscelaLiquido;
    } else {
        l.velMax = VelocitaMaxLiquido(l.id, m_comboFluido->RetrieveCol(6).toDouble(), materialeTubo,
                                      s == 0 ? d.tLiquidoIngresso : m_tLiquido);
        l.velMin = m_comboFluido->RetrieveCol(7).toDouble();
        l.valoreLista5 = m_comboFluido->RetrieveCol(5).toDouble();
        l.valoreLista4 = m_comboFluido->RetrieveCol(4).toDouble();
        l.tMax = m_comboFluido->RetrieveCol(2).toDouble();
        l.tMin = m_comboFluido->RetrieveCol(3).toDouble();
        l.nome = m_comboFluido->RetrieveDesc().left(100).toStdString();
        d.glicole = m_percGlicole;
        // No selection gives 0, which is also the first glycol kind. The kind alone therefore
        // can't tell plain water; the share in d.glicole does.
        d.tipoGlicole = m_comboGlicole->currentIndex() >= 0 ? static_cast<int>(m_comboGlicole->RetrieveValue()) : 0;
        // Drops the coefficients that a user liquid may have left in the same structure.
        l.coefficienti = {0.0, 0.0, 0.0, 0.0};
        d.pMiscelaLiquido = nullptr;
    }
    const int modo = ModoLiquido(s, m_unitaPortataLiquido->currentIndex());
    ImpostaPortataLiquido(modo);
    g.configurazioneCircuiti = 1;

    // With a flow given, the typed temperature is tested; with two temperatures given (unit 0),
    // their mean is: 90 and 70 are tested as 80.
    const double tControllo = d.unitaPortataLiquido != 0 ? m_tLiquido : (d.tLiquidoIngresso + d.tLiquidoUscita) / 2.0;
    if (tControllo > l.tMax)
        AvvisoCalcolo(30550, 30550, -1);
    return true;
}

// A dettaglio of 0 or less selects the short form without a second text; callers pass -1 for that.
void CMonoView::AvvisoCalcolo(int numero, long testo, long dettaglio)
{
    CErrorDlg errore(this);
    if (dettaglio > 0)
        errore.SetErrore(numero, TestoVista(testo), TestoVista(dettaglio));
    else
        errore.SetErroreBreve(numero, TestoVista(testo));
    EseguiModale(errore);
}

// A negative text id from the table means nothing to show, and 0 means a message without a main
// text. Types 7, 20 and 130 get figures put into their texts. Types 1 to 9 left without a detail
// show the engine's own cause instead.
void CMonoView::MostraErrore(int numero, int tipo, int idDettaglio)
{
    const TestiErrore t = TestiErroreMotore(tipo, numero, idDettaglio);
    if (t.testo < 0)
        return;
    QString testo = t.testo > 0 ? TestoVista(t.testo) : QString();
    QString dettaglio = t.dettaglio > 0 ? TestoVista(t.dettaglio) : QString();
    // A velocity above 0 is one the engine found and can be set beside the allowed window;
    // otherwise just the window is given.
    if (tipo == 7 && m_pRisultati->velLiquido > 0.0) {
        // The velocity the engine found beside the liquid's window.
        testo = TestoVista(TESTO_VELOCITA_LIQUIDO, "%1: %2 m/s, ammessa da %3 a %4 m/s")
                    .arg(testo)
                    .arg(NumeroFisso(m_pRisultati->velLiquido, 2), NumeroFisso(m_pDim->liquido.velMin, 2),
                         NumeroFisso(m_pDim->liquido.velMax, 2));
    } else if (tipo == 7) {
        // No coil was rated: there is no velocity to show, only the window none met.
        testo = TestoVista(TESTO_VELOCITA_NESSUNA, "%1: no coil within %2 to %3 m/s")
                    .arg(testo, NumeroFisso(m_pDim->liquido.velMin, 2), NumeroFisso(m_pDim->liquido.velMax, 2));
    } else if (tipo == 20) {
        dettaglio += QStringLiteral(" %1 bar").arg(GetDocument()->m_pressioneMax, 0, 'f', 0);
    } else if (tipo == 130) {
        // The number shown comes from the global at this moment, which lets DopoIlMotore put its
        // own limit there for the length of one message.
        testo = QString(testo).replace(QStringLiteral("%d"), QString::number(g_maxFile));
    }
    // The engine's own cause under the screen's message, in the interface language.
    if (dettaglio.isEmpty() && tipo >= 1 && tipo <= 9)
        dettaglio = CausaStato(TB_MONOFASE, tipo * 1000 + numero);
    CErrorDlg errore(this);
    if (dettaglio.isEmpty())
        errore.SetErroreBreve(numero, testo);
    else
        errore.SetErrore(numero, testo, dettaglio);
    EseguiModale(errore);
}

// Splits the engine's status into type and number, which MostraErrore joins again as type * 1000 +
// number when it looks up the cause: 2 and 8 make 2008. The -1 says that there is no detail id.
void CMonoView::MostraErroreCalcolo(int stato)
{
    const ErroreMotore e = DecodificaStato(stato);
    MostraErrore(e.numero, e.tipo, -1);
}

// The preparation of Calcola without the engine run and without the customers' changes to header
// and frame. It stops at the first step that fails, and LeggiFluido comes last because it needs
// the converted temperatures. A warning that comes with accepted data is not shown here.
bool CMonoView::FormaNelDocumento()
{
    if (!ScambiaDati(true))
        return false;
    m_pDim->glicole = m_percGlicole;
    int idTesto = 0;
    if (!LeggiDati(&idTesto)) {
        MostraRifiuto(idTesto);
        return false;
    }
    CPluvinaView::Calcola();
    if (m_bErrore)
        return false;
    m_pDim->battMin = theApp().GetProfileInt(QStringLiteral("Options"), QStringLiteral("BattMin"), 0);
    return LeggiFluido();
}

void CMonoView::CalcoliMultipli()
{
    if (FormaNelDocumento())
        SendMessage(window(), WM_APRI_MULTICALC, TB_MONOFASE, 0);
}

void CMonoView::ApriOttimizzazione()
{
    // The optimisation sizes the coil as the form shows it, calculated or not.
    if (!OnUpdateOttimizza() || !FormaNelDocumento())
        return;
    // Passes on the duty kind selected in the form, since the optimisation window is opened
    // without a calculation having run.
    m_pDim->tipoDato = m_tipoDato->currentIndex();
    SendMessage(window(), WM_APRI_SELECTCOIL, TB_MONOFASE, 0);
}

// Returns 0 when the form is refused before the engine runs, otherwise the engine dialog's own
// result, even if the coil is then rejected. Whether results are on show is told by
// m_bRisultatiMostrati, not by the return value.
int CMonoView::Calcola()
{
    CPluvinaDoc& doc = *GetDocument();
    geom& g = *m_pGeom;
    dim& d = *m_pDim;
    // Cleared first, so each early return below leaves the results marked as not shown.
    m_bRisultatiMostrati = false;
    RiprendiScelteUtente();
    if (!ScambiaDati(true)) {
        m_bErrore = 1;
        return 0;
    }
    SendMessage(window(), WM_PROPRIETA_CALCOLO, 1, 0);

    // Customer rules of the header and the frame.
    const bool raffreddamento = GradiC(m_tAria) > GradiC(m_tLiquido);
    // These rules change selections in the form, so they have to act before LeggiDati and the base
    // Calcola read it.
    if (doc.m_nIdCliente == 1 && raffreddamento) {
        m_comboCollettori->SelectValue(1);
    } else if (doc.m_nIdCliente == 11) {
        m_comboCollettori->SelectValue(1);
        if (raffreddamento)
            m_comboTelaio->SelectValue(15);
    }
    d.glicole = m_percGlicole;
    doc.m_dim2.tLiquidoIngresso = 0.0;
    RegolaCollettoreFreddo();

    int idTesto = 0;
    if (!LeggiDati(&idTesto)) {
        // The error keeps the text id, or 1 when the refusal has none, so it is nonzero either
        // way.
        m_bErrore = idTesto != 0 ? idTesto : 1;
        MostraRifiuto(idTesto);
        return 0;
    }
    // LeggiDati accepted the data, so an id here is a warning: it is shown and the run goes on.
    if (idTesto != 0)
        MessageBox(TestoVista(idTesto), {}, MB_ICONWARNING);
    CPluvinaView::Calcola();
    if (m_bErrore)
        return 0;
    d.battMin = theApp().GetProfileInt(QStringLiteral("Options"), QStringLiteral("BattMin"), 0);
    g.opzioneProprieta1 = static_cast<int16_t>(g_parametroMono1);
    g.opzioneProprieta2 = static_cast<int16_t>(g_parametroMono2);
    // Placed after the base Calcola, because it uses the liquid temperature without converting it.
    LeggiFluido();

    QElapsedTimer tempo;
    tempo.start();
    CCalcoloDlg dlg(m_pGeom, m_pDim, m_pRisultati, TB_MONOFASE, 0, nullptr, GetDocument(), this);
    const int esito = dlg.DoModal();
    // After a cancelled or failed run m_pRisultati is not read at all.
    if (dlg.Annullato() || esito <= 0)
        return esito;
    const int stato = m_pRisultati->errore;
    if (!StatoAccettato(stato)) {
        // A velocity refusal tells the figures of the coil refused and what to change.
        const RifiutoConCifre velocita = RifiutoVelocitaLiquido(dlg.RisultatoMotore(), d, g, g_nPassaggi);
        // An empty refusal means that the status is not about the liquid's velocity, and the
        // general message is used.
        if (velocita.Vuoto()) {
            MostraStatoMotore(stato);
        } else {
            CErrorDlg errore(this);
            errore.SetErrore(stato, velocita.motivo, velocita.suggerimento);
            EseguiModale(errore);
        }
        return esito;
    }
    MaterialeAttacchiMonofase(doc.m_maker, g);
    // Repeats the low-temperature test of LeggiFluido with temperatures the engine has found: a
    // liquid entering at -45 °C and leaving at -52 °C is caught here and not there.
    if ((g.tubo.tipoMateriale == 1 || g.tubo.tipoMateriale == 5)
        && (d.tLiquidoIngresso < -50.0 || m_pRisultati->tUscitaLiquido < -50.0)) {
        doc.m_maker.m_bBassaTemperatura = true;
        g_esecuzioneBassaTemp = 1;
    }
    if (!DopoIlMotore())
        return esito;

    // The engine's status when it came with results, then the remarks.
    if (stato == 2008 || stato == 2102)
        MostraErroreCalcolo(stato);
    // 0 means no remark; any other value serves both as the number and as the text id of the
    // message.
    const int nota = NotaRisultato(m_pRisultati->tUscitaGas, m_pRisultati->rapportoST, g.passoAletta, stato);
    if (nota != 0)
        AvvisoCalcolo(nota, nota, -1);
    // A coil that needs more pressure drop than required, beyond the
    // tolerance allowed, is shown, but not as if it met the requirement.
    if (DpLiquidoOltreRichiesto(d, *m_pRisultati))
        MessageBox(TestoVista(TESTO_DP_SUPERATA, "%1 kPa > %2 kPa")
                       .arg(NumeroFisso(m_pRisultati->dpLiquido, 1), NumeroFisso(d.potenzaLiquido, 1)),
                   {}, MB_ICONWARNING);
    // Set just here, after every step that can end the calculation early.
    m_bRisultatiMostrati = true;
    MostraRisultati(static_cast<int>(tempo.elapsed()));
    return esito;
}

// Completes a rated coil: second operating point, customer length, pressures, codes and remarks.
// False ends the calculation without showing results, and the message for it, where there is one,
// has been shown by then.
bool CMonoView::DopoIlMotore()
{
    CPluvinaDoc& doc = *GetDocument();
    geom& g = *m_pGeom;
    const risultato& r = *m_pRisultati;
    // The result is ignored on purpose: false also stands for a second point that was not asked
    // for, and that must not hold back the first.
    VerificaBatteria();
    if (!AdattaLunghezzaCliente())
        return false;
    if (doc.m_nIdCliente == 11)
        g.lunghezzaAlt += 10.0;

    // Pressure rule of geometry 13 on copper headers when cooling.
    const double ta = m_pDim->tAriaIngresso;
    // Takes the liquid temperature the user gave, inlet or outlet, to tell cooling from heating.
    const double tl = m_pDim->temperaturaData == 0 ? m_pDim->tLiquidoIngresso : m_pDim->tLiquidoUscita;
    if (g.idGeometria == 13 && ta > tl && g.collettoreIn.materiale == 1) {
        const bool parete04 = std::abs(g.tubo.spessore - 0.4) < 1e-9;
        const bool piccolo = g.collettoreIn.dimensione <= 5;
        // A 0.4 wall gives 20 bar on header sizes up to 5 and 16 on larger ones; other walls give
        // 21 and 16. The wall is compared with a tolerance because it is a floating-point number.
        doc.m_pressioneMax = parete04 ? (piccolo ? 20.0 : 16.0) : (piccolo ? 21.0 : 16.0);
        // The working pressure must not stay above a maximum that was just lowered.
        doc.m_pressioneLavoro = std::min(doc.m_pressioneLavoro, doc.m_pressioneMax);
    }
    // Code and description are built from the geometry as it stands, so they come after the steps
    // that can change the length.
    g.codiceBatteria = doc.m_maker.CodiceBatteria(g, 1, m_pDim).toStdString();
    g.descrizioneBatteria = doc.m_maker.DescrizioneBatteria(g, 1, m_pDim).toStdString();
    ScegliDisegnoDoppioCollettore();
    CalcolaPressioneMax();

    // Feeds per tube row on the listed tube materials with the connections on one side.
    const int materiale = g.tubo.tipoMateriale;
    if ((materiale == 3 || materiale == 6 || materiale == 17 || materiale == 22) && m_pDim->latoAttacchi == 1 && g.tubi > 0
        && static_cast<double>(g.circuiti) / g.tubi > 2.0) {
        // The message names the limit through the engines' row limit, which
        // is set back at once: the next runs keep their own.
        const int limite = std::exchange(g_maxFile, 2);
        MostraErrore(-1, 130, -1);
        g_maxFile = limite;
        // With this setting at 1 the message is a remark and the calculation goes on; otherwise
        // the coil is refused.
        if (theApp().GetProfileInt(QStringLiteral("JOV"), QStringLiteral("UsoInterno"), 0) != 1)
            return false;
    }
    // The customer's liquid velocity limits (CLIENTI columns 4 heating, 5 cooling).
    if (doc.m_nIdCliente != -1 && doc.m_nIdCliente != 3) {
        const bool raffreddamento = ta > tl;
        // A limit of 0 or less means that the customer has none. Exceeding a limit gives a message
        // and does not stop the calculation.
        const double limite = doc.m_valoriCliente[raffreddamento ? 3 : 2];
        if (limite > 0.0 && r.velLiquido > limite)
            MostraErrore(41000, 100, raffreddamento ? 41020 : 41010);
    }
    // Counts the tubes in each circuit: 12 tubes by 10 rows over 60 circuits are 2, and with more
    // than 8 rows this brings a remark. The first test keeps the division from meeting 0 circuits.
    if (r.circuiti > 0 && g.tubi * r.ranghi / r.circuiti == 2 && r.ranghi > 8)
        MostraErrore(41030, 100, 41040);
    return true;
}

// The second operating point: the coil just rated (its rows, circuits and
// liquid flow) at the verification air and liquid inlet conditions.
bool CMonoView::VerificaBatteria()
{
    CPluvinaDoc& doc = *GetDocument();
    const risultato& r = *m_pRisultati;
    // The second point works on copies, so the changes below don't reach the first point's data.
    // The pointer to the liquid mixture is copied as a pointer and still refers to the document's
    // mixture.
    doc.m_dim2 = *m_pDim;
    doc.m_geom2 = *m_pGeom;
    dim& d2 = doc.m_dim2;
    geom& g2 = doc.m_geom2;
    // The same codes as the form's selectors: rows given, circuits given, liquid inlet temperature
    // given. The coil is thus rated as it is, not sized again.
    d2.tipoDato = 3;
    d2.tipoDatoLiquido = 1;
    d2.temperaturaData = 0;
    // The first point's flow is in l/h, so that is the unit it is given in.
    d2.unitaPortataLiquido = 4;
    d2.tAriaIngresso = m_verificaTAria;
    // Without the check box the humidity is -1, which the test below rejects along with a
    // conversion that failed.
    const double ur = m_checkVerifica->isChecked()
                          ? ConvertiUmidita(m_verificaTAria, m_verificaUmidita, d2, nullptr, 0)
                          : -1.0;
    d2.umiditaIngresso = ur;
    // Written as a negated range so that a NaN is refused too.
    if (!m_checkVerifica->isChecked() || !(ur >= 0.0 && ur <= 100.0)) {
        g_risultato2 = risultato{};
        // A capacity of -1 marks that there is no second point. After a failed run just this
        // number is set, so it has to be looked at before the other figures of g_risultato2.
        g_risultato2.potenza = -1.0;
        return false;
    }
    d2.tLiquidoIngresso = m_verificaTLiquido;
    d2.portataLiquido = r.portataLiquido;
    g2.ranghi = r.ranghi;
    g2.circuiti = r.circuiti;
    CCalcoloDlg dlg(&g2, &d2, &g_risultato2, TB_MONOFASE, 0, nullptr, GetDocument(), this);
    const int esito = dlg.DoModal();
    if (dlg.Annullato() || esito <= 0 || !dlg.ConRisultati()) {
        g_risultato2.potenza = -1.0;
        return false;
    }
    return true;
}

// Gives the first dimension with this id. Without a drawing or without such a dimension the answer
// is 0, which can't be told from a real 0.
double CMonoView::Quota(int tipo) const
{
    const CPluvinaDoc& doc = *GetDocument();
    if (!doc.m_pDisegno)
        return 0.0;
    for (const valoreQuota& q : doc.m_pDisegno->ElencoQuote())
        if (q.idQuota == tipo)
            return q.valore;
    return 0.0;
}

// The finned length fitted to the customer's model; false (with its
// message) when the model is shorter than the drawing's dimensions.
bool CMonoView::AdattaLunghezzaCliente()
{
    CPluvinaDoc& doc = *GetDocument();
    geom& g = *m_pGeom;
    std::optional<int> lunghezza;
    // Each of these two customers has its own rule, and a missing model width or connection
    // measure switches it off. Everyone else keeps the length as it is, which counts as success.
    if (doc.m_nIdCliente == 1 && doc.m_nLarghezzaModello > 0) {
        lunghezza = LunghezzaModello(doc.m_nLarghezzaModello, doc.m_nIdDisegno, Quota(4), Quota(10), Quota(11),
                                     g.collettoreIn.diametroEsterno);
    } else if (doc.m_nIdCliente == 2 && doc.m_attacchi > 0.0) {
        lunghezza = LunghezzaCliente2(g.lunghezza, Quota(4), Quota(10), doc.m_fuoriTuttoL);
    } else {
        return true;
    }
    if (!lunghezza) {
        MessageBox(TestoVista(TM_LUNGHEZZA_MODELLO), {}, MB_ICONWARNING);
        return false;
    }
    // An unchanged length needs no second engine run; the results already held stay valid.
    if (*lunghezza == g.lunghezza)
        return true;
    // Geometry, member and field have to agree, otherwise the next ScambiaDati(true) would bring
    // the old length back.
    g.lunghezza = *lunghezza;
    m_nLunghezza = *lunghezza;
    {
        const QSignalBlocker blocco(m_numLunghezza);
        m_numLunghezza->SetValore(m_nLunghezza);
    }
    const bool coefficienti = m_pDim->passoAutomatico;
    // The rerun is meant for the coil already chosen, so the coefficients are loaded here and the
    // automatic pitch is switched off for that one run.
    if (coefficienti) {
        doc.CaricaCoefficienti(&g, true);
        m_pDim->passoAutomatico = false;
    }
    // The earlier results belong to the old length; this run replaces them in m_pRisultati.
    CCalcoloDlg dlg(m_pGeom, m_pDim, m_pRisultati, TB_MONOFASE, 0, nullptr, GetDocument(), this);
    const int esito = dlg.DoModal();
    // Restored before any of the returns below, so that a cancelled rerun does not leave the
    // automatic pitch switched off.
    m_pDim->passoAutomatico = coefficienti;
    if (dlg.Annullato() || esito <= 0)
        return false;
    if (!dlg.ConRisultati()) {
        const ErroreMotore e = DecodificaStato(m_pRisultati->errore);
        MostraErrore(e.numero, e.tipo, -1);
        return false;
    }
    return true;
}

std::unique_ptr<CColonneCalcolo> CMonoView::ColonneDaMemorizzare() const
{
    return std::make_unique<CColonneMono>(ColonneDalModulo());
}

// Takes a picture of the members and selectors. It doesn't read the number fields itself, so
// ScambiaDati(true) has to run first, as in SalvaCalcolo.
CColonneMono CMonoView::ColonneDalModulo() const
{
    CColonneMono c;
    c.umidita = m_umidita;
    c.portataAria = m_portataAria;
    c.tLiquido = m_tLiquido;
    c.datoLiquido2 = m_portataLiquido;
    // Temperature selector and unit go into one code because the unit's index depends on the
    // selector; CaricaCalcolo takes them apart again.
    c.modoLiquido = CodiceModoLiquido(ModoLiquido(m_selTemperatura->currentIndex(), m_unitaPortataLiquido->currentIndex()),
                                      m_selTemperatura->currentIndex());
    c.tipoDatoRichiesto = m_tipoDatoLiquido->currentIndex();
    // The circuits or the required pressure drop as entered.
    c.datoLiquido = m_valoreLiquido;
    c.percGlicole = m_percGlicole;
    // No selection is stored as 0, the same as the first kind. On loading, VoceGlicole gets the
    // share as well to tell the two apart.
    c.tipoGlicole = m_comboGlicole->currentIndex() >= 0 ? static_cast<int>(m_comboGlicole->RetrieveValue()) : 0;
    return c;
}

bool CMonoView::SalvaCalcolo(const QString& motivo)
{
    if (!ScambiaDati(true))
        return false;
    // The passes are not among the columns; they go through this global, from which CaricaCalcolo
    // takes them back.
    g_nPassaggi = std::max(1, m_nPassaggi);
    m_colonne = ColonneDalModulo();
    // An empty text means that the columns can be stored; otherwise the text is the reason shown
    // and nothing is saved.
    const QString errore = m_colonne.Controlla();
    if (!errore.isEmpty()) {
        MessageBox(errore, {}, MB_ICONWARNING);
        return false;
    }
    return SalvaCalcoloDocumento(m_colonne, motivo);
}

// Restores in the order in which the controls depend on each other: temperature selector before
// unit, fluid before its visibility rules, duty kind before the stored requirement. The fields are
// written at the end from the members.
void CMonoView::CaricaCalcolo()
{
    CPluvinaDoc& doc = *GetDocument();
    CColonneMono colonne;
    if (!CaricaCalcoloMemorizzato(colonne, colonne.umidita, colonne.portataAria))
        return;
    m_tLiquido = colonne.tLiquido;
    m_portataLiquido = colonne.datoLiquido2;
    m_percGlicole = colonne.percGlicole;
    m_nPassaggi = std::max(1, g_nPassaggi);
    g_nPassaggi = m_nPassaggi;
    const SelezioniLiquido sel = DecodificaModoLiquido(colonne.modoLiquido);
    // The unit list is rebuilt before its index is set, because its length and meaning follow this
    // selector. A code that names no temperature mode leaves the selector alone.
    if (sel.selTemperatura) {
        m_selTemperatura->setCurrentIndex(*sel.selTemperatura);
        ListaUnita();
    }
    // An index beyond the list, such as 5 in a list of five, falls on the last entry.
    m_unitaPortataLiquido->setCurrentIndex(std::clamp(sel.selUnita, 0, m_unitaPortataLiquido->count() - 1));
    const std::optional<int> glicole = VoceGlicole(colonne.tipoGlicole, m_percGlicole);
    m_comboGlicole->setCurrentIndex(glicole ? std::clamp(*glicole, 0, m_comboGlicole->count() - 1) : -1);
    m_comboFluido->SelectValue(m_pDim->liquido.id);
    if (LiquidoUtente(m_pDim->liquido.id))
        m_lblNomeLiquido->SetText(QString::fromStdString(doc.m_altroLiquido.nome));
    OnLiquidoCambiato();
    m_tipoDato->setCurrentIndex(std::clamp(m_pDim->tipoDato, 0, m_tipoDato->count() - 1));
    OnSelchangeTipoCalcolo();
    OnSelchangeTipoCalcoloMono();
    // The stored requirement and its number stand as they were saved: the
    // rows rule above answers a user's change of the duty kind.
    m_tipoDatoLiquido->setCurrentIndex(std::clamp(colonne.tipoDatoRichiesto, 0, 1));
    m_valoreLiquido = colonne.datoLiquido;
    m_colonne = colonne;
    ScambiaDati(false);
    doc.m_bCaricato = false;
    PostMessage(window(), WM_AGGIORNA_STATO, doc.m_nIdCalcolo, 0);
    update();
}

void CMonoView::CaricaOpzioni()
{
    CPluvinaView::CaricaOpzioni();
    CaricaOpzioniSchermata();
}

// In very cold conditions header entry 6 gives way to entry 1, if either typed temperature is
// below -20 °C. It converts through GradiC, so callers run it before the base Calcola.
void CMonoView::RegolaCollettoreFreddo()
{
    if (g_nDitta != DITTA_LUMO && (GradiC(m_tAria) < -20.0 || GradiC(m_tLiquido) < -20.0)
        && m_comboCollettori->RetrieveValue() == 6)
        m_comboCollettori->SelectValue(1);
}

void CMonoView::PassaDati(QWidget* vista)
{
    // Anything but the multiple-calculation window is ignored, since the cast gives null for it.
    if (!dynamic_cast<CMultiCalc*>(vista) || !ScambiaDati(true))
        return;
    RegolaCollettoreFreddo();
    CPluvinaView::Calcola();
    if (m_bErrore)
        return;
    const bool letto = LeggiFluido();
    // The preparation worked in °C; the form keeps what the user typed.
    if (GetDocument()->m_bFahrenheit) {
        // Comes after LeggiFluido, which needs the °C values, and before the test of its result,
        // so that an early return can't leave converted figures in the form.
        m_tAria = m_copiaTAria;
        m_tLiquido = m_copiaTLiquido;
        m_valoreRichiesto = m_copiaValoreRichiesto;
        m_portataLiquido = m_copiaPortataLiquido;
    }
    if (!letto)
        return;
    dim& d = *m_pDim;
    std::unique_ptr<CLiquido> liquido = CreaLiquido(d.liquido.id, d.tipoGlicole, d.glicole);
    // Without a ready-made liquid for this id a general one takes the properties already held in
    // the duty data.
    if (!liquido) {
        liquido = std::make_unique<CLiquido>();
        liquido->SetProprieta(d.liquido);
    }
    // With a flow given the properties are taken at the inlet temperature, with two temperatures
    // at their mean: 80 and 60 give 70.
    const double t = d.unitaPortataLiquido != 0 ? d.tLiquidoIngresso : (d.tLiquidoIngresso + d.tLiquidoUscita) / 2.0;
    // Writes the properties back into the duty data, so it must precede the base call that hands
    // the data over.
    liquido->Proprieta(t, d.liquido);
    CPluvinaView::PassaDati(vista);
}

// LeggiDati refuses first, without its text being shown here. Data that pass but lack given rows
// (duty kind 3) get a message of their own.
bool CMonoView::VerificaRanghiCircuiti()
{
    int idTesto = 0;
    if (!LeggiDati(&idTesto))
        return false;
    if (m_tipoDato->currentIndex() == 3)
        return true;
    MessageBox(TestoVista(TM_RANGHI_CIRCUITI), {}, MB_ICONWARNING);
    return false;
}

void CMonoView::OnProprieta()
{
    if (m_comboFluido->RetrieveValue() == MISCELA_LIQUIDI) {
        ApriMiscela();
        return;
    }
    CPluvinaDoc& doc = *GetDocument();
    liq& l = doc.m_altroLiquido;
    CAltroLiquido dlg(this);
    // An empty name means that no liquid has been entered yet, and the dialog keeps its own
    // starting values.
    if (!l.nome.empty()) {
        dlg.m_strNome = QString::fromStdString(l.nome);
        dlg.m_densita = std::max(0.0, l.densita());
        // The dialog works with a viscosity a thousand times the stored one: 0.001 appears as 1.
        // Negative figures are shown as 0.
        dlg.m_viscosita = std::max(0.0, l.viscosita() * 1000.0);
        dlg.m_calSpec = std::max(0.0, l.caloreSpecifico());
        dlg.m_conducibilita = std::max(0.0, l.conducibilita());
    }
    if (EseguiModale(dlg) != IDOK)
        return;
    // The document's liquid is changed from here on, after OK; leaving the dialog any other way
    // keeps the old one.
    l.id = static_cast<int>(m_comboFluido->RetrieveValue());
    l.coefficienti[liq::DENSITA] = dlg.GetDensita();
    l.coefficienti[liq::VISCOSITA] = dlg.GetViscosita();
    l.coefficienti[liq::CP] = dlg.GetCalSpec();
    l.coefficienti[liq::CONDUCIBILITA] = dlg.GetConducibilita();
    l.nome = dlg.m_strNome.left(100).toStdString();
    m_lblNomeLiquido->SetText(dlg.m_strNome.left(100));
}

void CMonoView::ApriMiscela()
{
    CPluvinaDoc& doc = *GetDocument();
    CDlgMiscela dlg(this);
    // The dialog is given the document's own mixture, the object LeggiFluido points the duty data
    // to.
    dlg.m_pMiscela = &doc.m_miscelaLiquido;
    if (EseguiModale(dlg) != IDOK)
        return;
    // The vapour's properties when the mixture is all vapour, else the liquid's.
    const bool vapore = dlg.m_stato == 0.0;
    const auto scegli = [vapore](const CMisceleLiq::Coppia& c) { return vapore ? c.vapore : c.liquido; };
    liq& l = doc.m_altroLiquido;
    l.id = MISCELA_LIQUIDI;
    // The dialog's pairs come as viscosity, specific heat, density and conductivity; the index of
    // each pair must stay matched to its coefficient.
    l.coefficienti[liq::VISCOSITA] = scegli(dlg.m_proprieta[0]);
    l.coefficienti[liq::CP] = scegli(dlg.m_proprieta[1]);
    l.coefficienti[liq::DENSITA] = scegli(dlg.m_proprieta[2]);
    l.coefficienti[liq::CONDUCIBILITA] = scegli(dlg.m_proprieta[3]);
    l.nome = TestoVista(TM_MISCELA_FLUIDI).toStdString();
    m_lblNomeLiquido->SetText(TestoVista(TM_MISCELA_FLUIDI));
}
